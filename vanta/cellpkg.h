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
            const char* instance, const TovaConstraints* instanceBounds, char* data,
            const TovaConstraints* dataBounds);
};

extern Vanta_cellpkg* VantaCellpkg;
