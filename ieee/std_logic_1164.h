// IEEE std_logic_1164: nine-valued logic, its vectors and subtypes, the
// logic tables, resolution, conversions and edge detection.
#pragma once

#include <cstdint>

#include "tova.h"

class Ieee_std_logic_1164 : public Tova__s6 {
 public:
  explicit Ieee_std_logic_1164(const TovaString& instanceName);
  ~Ieee_std_logic_1164() override;

  // ---- types and constants, in declaration order
  TovaEnumType std_ulogic;
  TovaArrayType std_ulogic_vector;
  TovaEnumType std_logic;
  TovaArrayType std_logic_vector;
  TovaEnumType X01;
  TovaEnumType X01Z;
  TovaEnumType UX01;
  TovaEnumType UX01Z;
  TovaArrayType stdlogic_1dBase;
  TovaArrayType stdlogic_1d;
  TovaArrayType stdlogic_tableBase;
  TovaArrayType stdlogic_table;
  TovaArrayType stdlogic_tableSub1;
  // Words the kernel does not model; zero, never used, kept so that the
  // members after them sit where other units expect them.
  std::int32_t unmodelled[10];
  Tova__s4 resolution_table;
  Tova__s4 and_table;
  Tova__s4 or_table;
  Tova__s4 xor_table;
  Tova__s4 not_table;
  TovaArrayType logic_x01_tableBase;
  TovaArrayType logic_x01_table;
  TovaArrayType logic_x01z_tableBase;
  TovaArrayType logic_x01z_table;
  TovaArrayType logic_ux01_tableBase;
  TovaArrayType logic_ux01_table;
  Tova__s4 cvt_to_x01;
  Tova__s4 cvt_to_x01z;
  Tova__s4 cvt_to_ux01;

  // ---- resolution: resolved(s: std_ulogic_vector) return std_ulogic
  int Gx(const char* s, const TovaConstraints* sBounds);

  // ---- and, nand, or, nor, xor, xnor, not on std_ulogic: one table read,
  // inline in the units that call them
  char G10(char l, char r) { return and_table.value[l * 9 + r]; }
  char G18(char l, char r) { return G1M(G10(l, r)); }
  char G1g(char l, char r) { return or_table.value[l * 9 + r]; }
  char G1q(char l, char r) { return G1M(G1g(l, r)); }
  char G1y(char l, char r) { return xor_table.value[l * 9 + r]; }
  char G1G(char l, char r) { return G1M(G1y(l, r)); }
  char G1M(char l) { return not_table.value[static_cast<int>(l)]; }

  // ---- the same operators on std_logic_vector and std_ulogic_vector, in
  // pairs; results are bounded 1 to l'length
  char* G1W(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* G24(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* G2c(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* G2k(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* G2u(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* G2C(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* G2K(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* G2T(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* G31(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* G39(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* G3h(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* G3r(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* G3x(TovaConstraints* out, const char* l, const TovaConstraints* lBounds);
  char* G3D(TovaConstraints* out, const char* l, const TovaConstraints* lBounds);

  // ---- To_bit, To_bitvector, To_StdULogic, To_StdLogicVector,
  // To_StdULogicVector
  char G3M(char s, char xmap);
  char* G3V(TovaConstraints* out, const char* s, const TovaConstraints* sBounds, char xmap);
  char* G43(TovaConstraints* out, const char* s, const TovaConstraints* sBounds, char xmap);
  char G49(char b);
  char* G4g(TovaConstraints* out, const char* b, const TovaConstraints* bBounds);
  char* G4n(TovaConstraints* out, const char* s, const TovaConstraints* sBounds);
  char* G4u(TovaConstraints* out, const char* b, const TovaConstraints* bBounds);
  char* G4A(TovaConstraints* out, const char* s, const TovaConstraints* sBounds);

  // ---- To_X01: std_logic_vector, std_ulogic_vector, std_ulogic,
  // BIT_VECTOR to std_logic_vector, BIT_VECTOR to std_ulogic_vector, BIT
  char* G4G(TovaConstraints* out, const char* s, const TovaConstraints* sBounds);
  char* G4M(TovaConstraints* out, const char* s, const TovaConstraints* sBounds);
  char G4T(char s);
  char* G4Z(TovaConstraints* out, const char* b, const TovaConstraints* bBounds);
  char* G55(TovaConstraints* out, const char* b, const TovaConstraints* bBounds);
  char G5b(char b);

  // ---- To_X01Z, same six forms
  char* G5h(TovaConstraints* out, const char* s, const TovaConstraints* sBounds);
  char* G5p(TovaConstraints* out, const char* s, const TovaConstraints* sBounds);
  char G5v(char s);
  char* G5B(TovaConstraints* out, const char* b, const TovaConstraints* bBounds);
  char* G5H(TovaConstraints* out, const char* b, const TovaConstraints* bBounds);
  char G5N(char b);

  // ---- To_UX01, same six forms
  char* G5U(TovaConstraints* out, const char* s, const TovaConstraints* sBounds);
  char* G60(TovaConstraints* out, const char* s, const TovaConstraints* sBounds);
  char G66(char s);
  char* G6c(TovaConstraints* out, const char* b, const TovaConstraints* bBounds);
  char* G6i(TovaConstraints* out, const char* b, const TovaConstraints* bBounds);
  char G6q(char b);

  // ---- rising_edge, falling_edge (signal, unused offset, value offset)
  char G6w(Tova__s1* s, int, int offset);
  char G6C(Tova__s1* s, int, int offset);

  // ---- Is_X: std_ulogic_vector, std_logic_vector, std_ulogic
  char G6I(const char* s, const TovaConstraints* sBounds);
  char G6P(const char* s, const TovaConstraints* sBounds);
  char G6V(char s);
};

extern Ieee_std_logic_1164* IeeeStd_logic_1164;
