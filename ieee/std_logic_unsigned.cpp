// std_logic_unsigned: each overload views its std_logic_vector operands as
// UNSIGNED (same bytes, same bounds) and forwards to std_logic_arith; vector
// results are assigned to the overload's static "result" and returned as a
// transient copy with the bounds the package body declares.
#include "std_logic_unsigned.h"

#include "package_members.h"
#include "std_logic_1164.h"
#include "std_logic_arith.h"

// Gives std_logic_vector its unsigned arithmetic, comparisons, shifts and integer conversion by
// calling the matching overloads of IeeeStd_logic_arith, where the real work is done. An
// arithmetic overload works out its result bounds, resets its static result to them, calls arith
// and lets deliver copy the bytes into result and hand back a copy. Comparisons return the
// callee's byte as it is, and the two shifts need no static result. The methods ending in
// ThroughArith are the slow half of inline operators in the header, reached when those cannot
// treat an operand as plain bits. The arith and std_logic_1164 package objects must exist before
// the first arithmetic call.
Ieee_std_logic_unsigned* IeeeStd_logic_unsigned = nullptr;

Ieee_std_logic_unsigned::Ieee_std_logic_unsigned(const TovaString& instanceName)
    : Tova__s6(false, instanceName, "STD_LOGIC_UNSIGNED", nullptr, nullptr, Tova::PackageBlk, 75) {}

Ieee_std_logic_unsigned::~Ieee_std_logic_unsigned() = default;

namespace {

// The package's VHDL source path; nothing reads it.
[[maybe_unused]] const char filename[] = "C:/vanta/vhdl/src/ieee/std_logic_unsigned.vhd";

// Looks the type up through the package pointer at call time. The static results that use it are
// built on the first call of their overload and not at program start, so the std_logic_1164
// package has to be set up by then and no earlier.
const TovaType* stdLogicVector() { return &IeeeStd_logic_1164->std_logic_vector; }

// The static "result" takes this call's bounds and the element default 'U'
// (resetResult).
using package_members::intOf;
using package_members::resetResult;
using package_members::returnArray;
using package_members::transientCopy;

// result := the callee's value; a transient copy of result is returned.
char* deliver(Tova__s4& result, TovaConstraints* out, const char* bytes, const TovaConstraints& bounds) {
  // Assignment goes by position: of the callee's bounds just the length matters here, and result
  // keeps the bounds the overload gave it. A callee value with bounds 3 downto 0 fills a result
  // declared 0 to 3 from the left.
  TOVAMEMARRAYCPY(result.value, result.byteSize, bytes, bounds.length());
  // The caller gets a copy because result is static: the next call of the same overload resets and
  // overwrites it, which would change a value still in use within a larger expression.
  return returnArray(out, result);
}

}  // namespace

// Used on operand lengths, to size the result of the vector-with-vector "+" and "-" by the longer
// operand.
int Ieee_std_logic_unsigned::Fg(int L, int R) { return L > R ? L : R; }

// ---- "+" and "-"

char* Ieee_std_logic_unsigned::Add17(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                                     const TovaConstraints* RB) {
  // The result is as long as the longer operand: lengths 4 and 8 give 8, hence bounds 7 downto 0.
  // Two empty operands give 0 and bounds -1 downto 0, a null range.
  int length = Fg(LB->length(), RB->length());
  // The initialiser of a function-local static runs on the first call alone, so the length of the
  // present call has to be stored by resetValue below.
  static Tova__s4 CF("length", TovaStandardPkg::Integer, nullptr, true);
  CF.resetValue(TovaSA::intToMem(length));
  // These bounds come from the first call. Later calls may bring operands of other lengths, which
  // is why resetResult follows on every call.
  static Tova__s4 VR("result", stdLogicVector(), MKConstr(length - 1, 0, Tova::Downto), nullptr, true);
  resetResult(VR, intOf(CF) - 1, 0, Tova::Downto);
  TovaConstraints b;
  const char* s = IeeeStd_logic_arith->Add129(&b, L, LB, R, RB);
  return deliver(VR, out, s, b);
}

// The slow path of Add26, taken for an empty vector, one longer than 62 elements, or one such as
// "01X0" that is not made of plain bits. Both paths have to give the result L's bounds, since the
// caller cannot tell which one ran.
char* Ieee_std_logic_unsigned::addThroughArith(TovaConstraints* out, const char* L, const TovaConstraints* LB,
                                               int R) {
  static Tova__s4 V1f("result", stdLogicVector(), MKConstr(LB->left, LB->right, LB->direction), nullptr, true);
  resetResult(V1f, LB->left, LB->right, LB->direction);
  TovaConstraints b;
  const char* s = IeeeStd_logic_arith->Add161(&b, L, LB, R);
  return deliver(V1f, out, s, b);
}

// The integer has no length of its own, so the result takes the bounds of the vector, here R. A
// sum that needs more elements than R has does not widen it.
char* Ieee_std_logic_unsigned::Add34(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 V1E("result", stdLogicVector(), MKConstr(RB->left, RB->right, RB->direction), nullptr, true);
  resetResult(V1E, RB->left, RB->right, RB->direction);
  TovaConstraints b;
  const char* s = IeeeStd_logic_arith->Add169(&b, L, R, RB);
  return deliver(V1E, out, s, b);
}

// R is a single STD_LOGIC code passed by value and not a vector, so it comes without bounds and L
// alone shapes the result.
char* Ieee_std_logic_unsigned::Add43(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R) {
  static Tova__s4 V23("result", stdLogicVector(), MKConstr(LB->left, LB->right, LB->direction), nullptr, true);
  resetResult(V23, LB->left, LB->right, LB->direction);
  TovaConstraints b;
  const char* s = IeeeStd_logic_arith->Add193(&b, L, LB, R);
  return deliver(V23, out, s, b);
}

char* Ieee_std_logic_unsigned::Add51(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 V2s("result", stdLogicVector(), MKConstr(RB->left, RB->right, RB->direction), nullptr, true);
  resetResult(V2s, RB->left, RB->right, RB->direction);
  TovaConstraints b;
  const char* s = IeeeStd_logic_arith->Add201(&b, L, R, RB);
  return deliver(V2s, out, s, b);
}

char* Ieee_std_logic_unsigned::Subtract59(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                                          const TovaConstraints* RB) {
  // Sized as in Add17: the difference of a 4-element and an 8-element vector has bounds 7 downto
  // 0, whichever of the two is on the left.
  int length = Fg(LB->length(), RB->length());
  static Tova__s4 C2P("length", TovaStandardPkg::Integer, nullptr, true);
  C2P.resetValue(TovaSA::intToMem(length));
  static Tova__s4 V30("result", stdLogicVector(), MKConstr(length - 1, 0, Tova::Downto), nullptr, true);
  resetResult(V30, intOf(C2P) - 1, 0, Tova::Downto);
  TovaConstraints b;
  const char* s = IeeeStd_logic_arith->Subtract321(&b, L, LB, R, RB);
  return deliver(V30, out, s, b);
}

char* Ieee_std_logic_unsigned::Subtract67(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 V3q("result", stdLogicVector(), MKConstr(LB->left, LB->right, LB->direction), nullptr, true);
  resetResult(V3q, LB->left, LB->right, LB->direction);
  TovaConstraints b;
  const char* s = IeeeStd_logic_arith->Subtract353(&b, L, LB, R);
  return deliver(V3q, out, s, b);
}

// The operands go on in their written order, which matters for "-" although the bounds come from
// the right one: 5 - "0011" gives "0010" with R's bounds.
char* Ieee_std_logic_unsigned::Subtract75(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 V3N("result", stdLogicVector(), MKConstr(RB->left, RB->right, RB->direction), nullptr, true);
  resetResult(V3N, RB->left, RB->right, RB->direction);
  TovaConstraints b;
  const char* s = IeeeStd_logic_arith->Subtract361(&b, L, R, RB);
  return deliver(V3N, out, s, b);
}

char* Ieee_std_logic_unsigned::Subtract83(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R) {
  static Tova__s4 V4b("result", stdLogicVector(), MKConstr(LB->left, LB->right, LB->direction), nullptr, true);
  resetResult(V4b, LB->left, LB->right, LB->direction);
  TovaConstraints b;
  const char* s = IeeeStd_logic_arith->Subtract385(&b, L, LB, R);
  return deliver(V4b, out, s, b);
}

char* Ieee_std_logic_unsigned::Subtract91(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 V4A("result", stdLogicVector(), MKConstr(RB->left, RB->right, RB->direction), nullptr, true);
  resetResult(V4A, RB->left, RB->right, RB->direction);
  TovaConstraints b;
  const char* s = IeeeStd_logic_arith->Subtract393(&b, L, R, RB);
  return deliver(V4A, out, s, b);
}

// The unary "+": one operand, whose bounds the result repeats.
char* Ieee_std_logic_unsigned::Add97(TovaConstraints* out, const char* L, const TovaConstraints* LB) {
  static Tova__s4 V4W("result", stdLogicVector(), MKConstr(LB->left, LB->right, LB->direction), nullptr, true);
  resetResult(V4W, LB->left, LB->right, LB->direction);
  TovaConstraints b;
  const char* s = IeeeStd_logic_arith->Add439(&b, L, LB);
  return deliver(V4W, out, s, b);
}

char* Ieee_std_logic_unsigned::Multiply105(TovaConstraints* out, const char* L, const TovaConstraints* LB,
                                           const char* R, const TovaConstraints* RB) {
  // A product needs as many elements as both operands together: lengths 4 and 8 give bounds 11
  // downto 0, and the largest product, 15 * 255 = 3825, fits in those 12 bits.
  int left = LB->length() + RB->length() - 1;
  static Tova__s4 V5z("result", stdLogicVector(), MKConstr(left, 0, Tova::Downto), nullptr, true);
  resetResult(V5z, left, 0, Tova::Downto);
  TovaConstraints b;
  const char* s = IeeeStd_logic_arith->Multiply497(&b, L, LB, R, RB);
  return deliver(V5z, out, s, b);
}

// ---- comparisons: the BOOLEAN of the UNSIGNED overload, unchanged

char Ieee_std_logic_unsigned::lessThroughArith(const char* L, const TovaConstraints* LB, const char* R,
                                               const TovaConstraints* RB) {
  // Reached from Less113 when an operand holds a metavalue or has more than 64 elements. Plain
  // operands up to that length are compared in the header.
  return IeeeStd_logic_arith->Less529(L, LB, R, RB);
}

char Ieee_std_logic_unsigned::Less121(const char* L, const TovaConstraints* LB, int R) {
  return IeeeStd_logic_arith->Less561(L, LB, R);
}

char Ieee_std_logic_unsigned::Less129(int L, const char* R, const TovaConstraints* RB) {
  return IeeeStd_logic_arith->Less569(L, R, RB);
}

// Unlike Less113, this overload has no inline path, so operands of plain bits go through arith as
// well.
char Ieee_std_logic_unsigned::LessEqual137(const char* L, const TovaConstraints* LB, const char* R,
                                           const TovaConstraints* RB) {
  return IeeeStd_logic_arith->LessEqual593(L, LB, R, RB);
}

char Ieee_std_logic_unsigned::LessEqual145(const char* L, const TovaConstraints* LB, int R) {
  return IeeeStd_logic_arith->LessEqual625(L, LB, R);
}

char Ieee_std_logic_unsigned::LessEqual153(int L, const char* R, const TovaConstraints* RB) {
  return IeeeStd_logic_arith->LessEqual633(L, R, RB);
}

// The counterpart of lessThroughArith for Greater_StdV_StdV, entered under the same conditions.
char Ieee_std_logic_unsigned::greaterThroughArith(const char* L, const TovaConstraints* LB, const char* R,
                                                  const TovaConstraints* RB) {
  return IeeeStd_logic_arith->Greater_Unsigned_Unsigned(L, LB, R, RB);
}

char Ieee_std_logic_unsigned::Greater169(const char* L, const TovaConstraints* LB, int R) {
  return IeeeStd_logic_arith->Greater689(L, LB, R);
}

char Ieee_std_logic_unsigned::Greater177(int L, const char* R, const TovaConstraints* RB) {
  return IeeeStd_logic_arith->Greater697(L, R, RB);
}

char Ieee_std_logic_unsigned::GreaterEqual185(const char* L, const TovaConstraints* LB, const char* R,
                                              const TovaConstraints* RB) {
  return IeeeStd_logic_arith->GreaterEqual721(L, LB, R, RB);
}

char Ieee_std_logic_unsigned::GreaterEqual193(const char* L, const TovaConstraints* LB, int R) {
  return IeeeStd_logic_arith->GreaterEqual753(L, LB, R);
}

char Ieee_std_logic_unsigned::GreaterEqual201(int L, const char* R, const TovaConstraints* RB) {
  return IeeeStd_logic_arith->GreaterEqual761(L, R, RB);
}

// Entered from Equal_StdV_StdV for operands that hold a metavalue. Length alone does not lead
// here, because plainEqual takes vectors of any length.
char Ieee_std_logic_unsigned::equalThroughArith(const char* L, const TovaConstraints* LB, const char* R,
                                                const TovaConstraints* RB) {
  return IeeeStd_logic_arith->Equal_Unsigned_Unsigned(L, LB, R, RB);
}

char Ieee_std_logic_unsigned::Equal217(const char* L, const TovaConstraints* LB, int R) {
  return IeeeStd_logic_arith->Equal817(L, LB, R);
}

char Ieee_std_logic_unsigned::Equal225(int L, const char* R, const TovaConstraints* RB) {
  return IeeeStd_logic_arith->Equal825(L, R, RB);
}

// Arith's own "/=" is asked, not the negated result of equalThroughArith, so its answer for
// metavalues is passed on unchanged.
char Ieee_std_logic_unsigned::notEqualThroughArith(const char* L, const TovaConstraints* LB, const char* R,
                                                   const TovaConstraints* RB) {
  return IeeeStd_logic_arith->notEqual849(L, LB, R, RB);
}

char Ieee_std_logic_unsigned::notEqual241(const char* L, const TovaConstraints* LB, int R) {
  return IeeeStd_logic_arith->notEqual881(L, LB, R);
}

char Ieee_std_logic_unsigned::notEqual249(int L, const char* R, const TovaConstraints* RB) {
  return IeeeStd_logic_arith->notEqual889(L, R, RB);
}

// ---- SHL, SHR, CONV_INTEGER

char* Ieee_std_logic_unsigned::G4m(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB,
                                   const char* COUNT, const TovaConstraints* COUNTB) {
  TovaConstraints b;
  const char* s = IeeeStd_logic_arith->Gfu(&b, ARG, ARGB, COUNT, COUNTB);
  // No result variable stands between: the copy takes the bounds that arith returned in b, not
  // those of ARG.
  return transientCopy(out, s, b);
}

// Works like G4m and differs just in the arith function it calls.
char* Ieee_std_logic_unsigned::G4v(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB,
                                   const char* COUNT, const TovaConstraints* COUNTB) {
  TovaConstraints b;
  const char* s = IeeeStd_logic_arith->GfK(&b, ARG, ARGB, COUNT, COUNTB);
  return transientCopy(out, s, b);
}

// Converts by way of a static variable of type UNSIGNED, because the operand arrives as a
// std_logic_vector. The bytes and bounds stay the same.
int Ieee_std_logic_unsigned::G4B(const char* ARG, const TovaConstraints* ARGB) {
  static Tova__s4 VaL("result", &IeeeStd_logic_arith->UNSIGNED, MKConstr(ARGB->left, ARGB->right, ARGB->direction),
                      nullptr, true);
  // The bounds must be reset before the copy, so that the variable has room for this call's ARG,
  // which may be longer than the one before.
  resetResult(VaL, ARGB->left, ARGB->right, ARGB->direction);
  TOVAMEMARRAYCPY(VaL.value, VaL.byteSize, ARG, ARGB->length());
  return IeeeStd_logic_arith->Conv_Integer_Unsigned(VaL.value, VaL.bounds);
}
