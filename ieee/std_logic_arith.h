// IEEE std_logic_arith: UNSIGNED and SIGNED arithmetic on std_logic vectors.
#pragma once

#include "tova.h"

class Ieee_std_logic_arith : public Tova__s6 {
 public:
  explicit Ieee_std_logic_arith(const TovaString& instanceName);
  ~Ieee_std_logic_arith() override;

  // ---- package object members, native core, shifts, conversions, extension

  // Types and tables, in declaration order.
  TovaArrayType UNSIGNED;
  TovaArrayType SIGNED;
  TovaIntegerType SMALL_INT;
  TovaArrayType tbl_typeBase;
  TovaArrayType tbl_type;
  Tova__s4 tbl_binary;
  TovaBitVectorType tbl_mvl9_booleanBase;
  TovaBitVectorType tbl_mvl9_boolean;
  Tova__s4 is_x;

  // Body helpers: metavalue test, max, min.
  char Fd(const char* A, const TovaConstraints* AB);
  int FP(int L, int R);
  int F15(int L, int R);

  // MAKE_BINARY of one element and of vectors.
  char F24(char A);
  char* F2k(TovaConstraints* out, const char* A, const TovaConstraints* AB);
  char* F2X(TovaConstraints* out, const char* A, const TovaConstraints* AB);
  char* F3A(TovaConstraints* out, const char* A, const TovaConstraints* AB);
  char* F4b(TovaConstraints* out, const char* A, const TovaConstraints* AB);
  char* F4P(TovaConstraints* out, const char* A, const TovaConstraints* AB);
  char* F5r(TovaConstraints* out, const char* A, const TovaConstraints* AB);
  char* F62(TovaConstraints* out, const char* A, const TovaConstraints* AB);

  // Type-propagation functions.
  char* F6G(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  char* F6Z(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  char* F7h(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  char* F7G(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  char FMM(const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  char FN0(const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);

  // Native arithmetic core: results (n-1 downto 0) in transient memory.
  char* Mult_Signed(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B,
                    const TovaConstraints* BB);
  char* Mult_Unsigned(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B,
                      const TovaConstraints* BB);
  char* Plus_Signed(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B,
                    const TovaConstraints* BB);
  char* Minus_Signed(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B,
                     const TovaConstraints* BB);
  char* Plus_Unsigned(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B,
                      const TovaConstraints* BB);
  char* Minus_Unsigned(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B,
                       const TovaConstraints* BB);

  // Native comparison kernels; both operands have A's length.
  char Signed_Is_Less(const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  char Signed_Is_Less_Or_Equal(const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  char UnSigned_Is_Less(const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  char UnSigned_Is_Less_Or_Equal(const char* A, const TovaConstraints* AB, const char* B,
                                 const TovaConstraints* BB);

  // SHL, SHR.
  char* Gfu(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, const char* COUNT,
            const TovaConstraints* COUNTB);
  char* GfC(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, const char* COUNT,
            const TovaConstraints* COUNTB);
  char* GfK(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, const char* COUNT,
            const TovaConstraints* COUNTB);
  char* GfT(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, const char* COUNT,
            const TovaConstraints* COUNTB);

  // CONV_INTEGER.
  int GfZ(int ARG);
  int Conv_Integer_Unsigned(const char* ARG, const TovaConstraints* ARGB);
  int Conv_Integer_Signed(const char* ARG, const TovaConstraints* ARGB);
  int Conv_Integer_Ulogic(char ARG);

  // CONV_UNSIGNED, CONV_SIGNED.
  char* Conv_Unsigned_Integer(TovaConstraints* out, int ARG, int SIZE);
  char* Conv_Unsigned_ZeroExt(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE);
  char* Conv_Unsigned_SignExt(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE);
  char* GgQ(TovaConstraints* out, char ARG, int SIZE);
  char* Conv_Signed_Integer(TovaConstraints* out, int ARG, int SIZE);
  char* Conv_Signed_ZeroExt(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE);
  char* Conv_Signed_SignExt(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE);
  char* Ghn(TovaConstraints* out, char ARG, int SIZE);

  // CONV_STD_LOGIC_VECTOR, EXT, SXT.
  char* Ghw(TovaConstraints* out, int ARG, int SIZE);
  char* GhE(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE);
  char* GhM(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE);
  char* GhV(TovaConstraints* out, char ARG, int SIZE);
  char* Gi4(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE);
  char* Gic(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE);

  // ---- arithmetic operators and comparisons
};

// Bit-level helpers of the native core, on std_ulogic codes.
int PellXor(int a, int b);
int PellAnd(int a, int b);
int PellOr(int a, int b);
int PellExpo(int base, int exponent);
void PellTwosComp(char* bytes, int length);

extern Ieee_std_logic_arith* IeeeStd_logic_arith;
