// IEEE std_logic_unsigned: unsigned arithmetic and comparison on
// std_logic_vector, forwarded to the UNSIGNED overloads of std_logic_arith.
#pragma once

#include "std_logic_bits.h"
#include "tova.h"

class Ieee_std_logic_unsigned : public Tova__s6 {
 public:
  explicit Ieee_std_logic_unsigned(const TovaString& instanceName);
  ~Ieee_std_logic_unsigned() override;

  // Vectors as (bytes, bounds), INTEGER as int, STD_LOGIC as its code; a
  // vector result takes its out bounds first, a BOOLEAN is one byte.

  // "+" and "-".
  char* Add17(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  // Operands of plain bits add as machine integers; the result has L's bounds.
  char* Add26(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R) {
    // Has no value until plainValue has succeeded, so nothing may read it before the test below
    // has passed.
    std::uint64_t l;
    const int n = LB->length();
    // The length is tested before plainValue looks at an element, so an empty vector or one of
    // more than 62 elements goes straight to the full operator. A vector of 62 elements is still
    // added here, one of 63 is not.
    if (n <= 0 || n > 62 || !std_logic_bits::plainValue(L, n, &l)) return addThroughArith(out, L, LB, R);
    // One byte per element. The test above leaves n between 1 and 62, so the cast cannot turn a
    // negative length into a huge size.
    char* sum = TovaMemPool::getTransientMemory(static_cast<std::size_t>(n));
    // R is sign-extended before it becomes unsigned, so a negative R subtracts by wrap-around: L =
    // 3 and R = -1 give 3 + (2^64 - 1), which wraps to 2.
    std_logic_bits::writeBits(sum, l + static_cast<std::uint64_t>(static_cast<std::int64_t>(R)), n);
    *out = *LB;
    return sum;
  }
  char* Add34(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB);
  char* Add43(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R);
  char* Add51(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB);
  char* Subtract59(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                   const TovaConstraints* RB);
  char* Subtract67(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R);
  char* Subtract75(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB);
  char* Subtract83(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R);
  char* Subtract91(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB);
  char* Add97(TovaConstraints* out, const char* L, const TovaConstraints* LB);
  char* Multiply105(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB);

  // Comparisons. Operands of plain bits compare as machine integers.
  char Less113(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
    std::uint64_t l, r;
    if (std_logic_bits::plainValue(L, LB->length(), &l) && std_logic_bits::plainValue(R, RB->length(), &r))
      return l < r;
    return lessThroughArith(L, LB, R, RB);
  }
  char Less121(const char* L, const TovaConstraints* LB, int R);
  char Less129(int L, const char* R, const TovaConstraints* RB);
  char LessEqual137(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char LessEqual145(const char* L, const TovaConstraints* LB, int R);
  char LessEqual153(int L, const char* R, const TovaConstraints* RB);
  char Greater_StdV_StdV(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
    std::uint64_t l, r;
    if (std_logic_bits::plainValue(L, LB->length(), &l) && std_logic_bits::plainValue(R, RB->length(), &r))
      return l > r;
    return greaterThroughArith(L, LB, R, RB);
  }
  char Greater169(const char* L, const TovaConstraints* LB, int R);
  char Greater177(int L, const char* R, const TovaConstraints* RB);
  char GreaterEqual185(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char GreaterEqual193(const char* L, const TovaConstraints* LB, int R);
  char GreaterEqual201(int L, const char* R, const TovaConstraints* RB);
  // Operands of plain bits compare a word of elements at a time, inline
  // wherever the operators are used.
  [[gnu::always_inline]] char Equal_StdV_StdV(const char* L, const TovaConstraints* LB, const char* R,
                                              const TovaConstraints* RB) {
    bool equal;
    if (std_logic_bits::plainEqual(L, LB->length(), R, RB->length(), &equal)) return equal;
    return equalThroughArith(L, LB, R, RB);
  }
  char Equal217(const char* L, const TovaConstraints* LB, int R);
  char Equal225(int L, const char* R, const TovaConstraints* RB);
  [[gnu::always_inline]] char notEqual233(const char* L, const TovaConstraints* LB, const char* R,
                                          const TovaConstraints* RB) {
    bool equal;
    if (std_logic_bits::plainEqual(L, LB->length(), R, RB->length(), &equal)) return !equal;
    return notEqualThroughArith(L, LB, R, RB);
  }
  char notEqual241(const char* L, const TovaConstraints* LB, int R);
  char notEqual249(int L, const char* R, const TovaConstraints* RB);

  // SHL, SHR, CONV_INTEGER.
  char* G4m(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, const char* COUNT,
            const TovaConstraints* COUNTB);
  char* G4v(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, const char* COUNT,
            const TovaConstraints* COUNTB);
  int G4B(const char* ARG, const TovaConstraints* ARGB);

  // maximum(L, R: INTEGER) of the package body.
  int Fg(int L, int R);

 private:
  // The full operators, for operands with metavalues or too long for a word.
  char* addThroughArith(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R);
  char lessThroughArith(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char greaterThroughArith(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char equalThroughArith(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char notEqualThroughArith(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
};

// A pointer, not an object: it has to be set before an operator is called through it.
extern Ieee_std_logic_unsigned* IeeeStd_logic_unsigned;
