// Utility package of the vendor cell library: its types and state tables,
// vector and hexadecimal conversions, the bit overlap of two memory ports,
// and the attribute, collision and time-resolution messages of its models.
#pragma once

#include "tova.h"

class Vanta_cellpkg : public Tova__s6 {
 public:
  explicit Vanta_cellpkg(const TovaString& instanceName);
  ~Vanta_cellpkg() override;

  // ---- types, in declaration order
  TovaRecordType OtherGenericsType;
  TovaEnumType memory_collision_type;
  TovaArrayType std_logic_vector1;
  TovaArrayType std_logic_vector2Sub1;
  TovaArrayType std_logic_vector2;
  TovaArrayType std_logic_vector3Sub2;
  TovaArrayType std_logic_vector3Sub1;
  TovaArrayType std_logic_vector3;
  TovaArrayType std_logic_vector4Sub3;
  TovaArrayType std_logic_vector4Sub2;
  TovaArrayType std_logic_vector4Sub1;
  TovaArrayType std_logic_vector4;

  // ---- constants of VITAL's VitalTableSymbolType: '0', '1', '-', 'S', '/',
  // 'X', 'B'
  Tova__s4 l, h, x, s, r, u, v;

  // ---- VITAL state tables (VitalStateTableType, both ranges from 0): the
  // cell's inputs, its present state and its next state in each row
  Tova__s4 state_table_01, state_table_02, state_table_03, state_table_04, state_table_05, state_table_06;
  Tova__s4 state_table_07, state_table_08, state_table_09, state_table_10, state_table_11, state_table_12;
  Tova__s4 state_table_13, state_table_14, state_table_15, state_table_16, state_table_17, state_table_18;
  Tova__s4 state_table_19, state_table_20, state_table_21, state_table_22, state_table_23, state_table_24;
  Tova__s4 state_table_25, state_table_26, state_table_27, state_table_28, state_table_29, state_table_30;
  Tova__s4 state_table_31, state_table_32, state_table_33, state_table_34, state_table_35, state_table_36;
  Tova__s4 state_table_37, state_table_38, state_table_39, state_table_40, state_table_41, state_table_42;
  Tova__s4 state_table_43, state_table_44, state_table_45, state_table_46, state_table_47, state_table_48;
  Tova__s4 state_table_49;

  // ---- conversions (functions)
  // vector_value: unsigned value, the highest index most significant;
  // elements other than '1' count as 0.
  int G1Lc(const char* vector, const TovaConstraints* vectorBounds);
  // vector_is_known: every element is '0' or '1'.
  char G1Li(const char* vector, const TovaConstraints* vectorBounds);
  // hex4_to_vector, hex8_to_vector: text STRING(4 downto 1) or (8 downto 1)
  // to std_logic_vector(15 downto 0) or (31 downto 0).
  char* G1KA(TovaConstraints* out, const char* text);
  char* G1KK(TovaConstraints* out, const char* text);
  // nibble_value, quint_value: std_logic_vector(3 downto 0) or (4 downto 0)
  // to 0..15 or 0..31; 16 or 32 for a metavalue.
  int G1KV(const char* vector);
  int G1L5(const char* vector);
  // vector_to_text: STRING(length downto 1), highest index first.
  char* G1Lq(TovaConstraints* out, const char* vector, const TovaConstraints* vectorBounds);
  // vector_to_hex_text: STRING(Len downto 1) of a (N - 1 downto 0) vector.
  char* G1Ly(TovaConstraints* out, const char* vector, const TovaConstraints* vectorBounds, int Len);

  // ---- port_bit_overlap (procedure): the bits that port A's word at addr_a
  // and port B's word at addr_b share; the outputs other than overlap are
  // written only when they do.
  void G1M5(Tova__s7* process, int addr_a, int addr_b, int width_a, int width_b, char& overlap, int& lsb, int& msb,
            int& a_lsb_offset, int& a_msb_offset, int& b_lsb_offset, int& b_msb_offset);

  // ---- messages (procedures)
  // report_invalid_address: a warning, then data set to 'X'.
  void G1LF(Tova__s7* process, const char* address, const TovaConstraints* addressBounds, char* data,
            const TovaConstraints* dataBounds);
  // report_port_collision: operation "write" warns and sets data(high
  // downto low) to 'X'; "read" only warns; anything else does nothing.
  void G1Mr(Tova__s7* process, const char* address, const TovaConstraints* addressBounds, int low, int high,
            const char* operation, const TovaConstraints* operationBounds, const char* write_port,
            const TovaConstraints* write_portBounds, const char* read_port, const TovaConstraints* read_portBounds,
            const char* instance, const TovaConstraints* instanceBounds, char* data, const TovaConstraints* dataBounds);

  // report_attribute_value and its overloads: a model parameter has a value
  // outside its legal set. The text reads header, " The attribute ",
  // attribute, " on ", entity, " instance ", instance, " is set to  ",
  // value, unit, ".", a line feed, expected_text, expected, unit, tail.
  void G1MY(Tova__s7* process, const char* header, const TovaConstraints* headerBounds, const char* attribute,
            const TovaConstraints* attributeBounds, const char* entity, const TovaConstraints* entityBounds,
            const char* instance, const TovaConstraints* instanceBounds, const char* value,
            const TovaConstraints* valueBounds, const char* unit, const TovaConstraints* unitBounds,
            const char* expected_text, const TovaConstraints* expected_textBounds, const char* expected,
            const TovaConstraints* expectedBounds, const char* tail, const TovaConstraints* tailBounds, char severity);
  void G1Nt(Tova__s7* process, const char* header, const TovaConstraints* headerBounds, const char* attribute,
            const TovaConstraints* attributeBounds, const char* entity, const TovaConstraints* entityBounds,
            const char* instance, const TovaConstraints* instanceBounds, int value, const char* unit,
            const TovaConstraints* unitBounds, const char* expected_text, const TovaConstraints* expected_textBounds,
            int expected, const char* tail, const TovaConstraints* tailBounds, char severity);
  void G1NY(Tova__s7* process, const char* header, const TovaConstraints* headerBounds, const char* attribute,
            const TovaConstraints* attributeBounds, const char* entity, const TovaConstraints* entityBounds,
            const char* instance, const TovaConstraints* instanceBounds, char value, const char* unit,
            const TovaConstraints* unitBounds, const char* expected_text, const TovaConstraints* expected_textBounds,
            const char* expected, const TovaConstraints* expectedBounds, const char* tail,
            const TovaConstraints* tailBounds, char severity);
  void G1Pu(Tova__s7* process, const char* header, const TovaConstraints* headerBounds, const char* attribute,
            const TovaConstraints* attributeBounds, const char* entity, const TovaConstraints* entityBounds,
            const char* instance, const TovaConstraints* instanceBounds, int value, const char* unit,
            const TovaConstraints* unitBounds, const char* expected_text, const TovaConstraints* expected_textBounds,
            const char* expected, const TovaConstraints* expectedBounds, const char* tail,
            const TovaConstraints* tailBounds, char severity);
  void G1Q0(Tova__s7* process, const char* header, const TovaConstraints* headerBounds, const char* attribute,
            const TovaConstraints* attributeBounds, const char* entity, const TovaConstraints* entityBounds,
            const char* instance, const TovaConstraints* instanceBounds, double value, const char* unit,
            const TovaConstraints* unitBounds, const char* expected_text, const TovaConstraints* expected_textBounds,
            const char* expected, const TovaConstraints* expectedBounds, const char* tail,
            const TovaConstraints* tailBounds, char severity);

  // report_memory_collision: kind is a memory_collision_type position;
  // the addresses are printed in hexadecimal, read_a_write_b and
  // read_b_write_a the reading port's only.
  void G1Qm(Tova__s7* process, const char* header, const TovaConstraints* headerBounds, const char* entity,
            const TovaConstraints* entityBounds, const char* instance, const TovaConstraints* instanceBounds, char kind,
            const char* address_a, const TovaConstraints* address_aBounds, const char* address_b,
            const TovaConstraints* address_bBounds, char severity);

  // check_time_resolution: an error when 1 ps is 0 in the simulator's
  // resolution, which femtosecond time never is.
  void G1Qs(Tova__s7* process, const char* model, const TovaConstraints* modelBounds);
};

extern Vanta_cellpkg* VantaCellpkg;
