// IEEE numeric_std: the package object and the body's integer, addition
// and comparison helpers.
#include "numeric_std.h"

#include "numeric_std_body.h"
#include "package_members.h"

using namespace numeric_std_body;
using package_members::rebuild;

// Null until a package build step assigns it; the constructor below does not set it, so code run
// during construction cannot reach the object through this pointer.
Ieee_numeric_std* IeeeNumeric_std = nullptr;

namespace {

// The package's VHDL source path; nothing reads it.
[[maybe_unused]] const char filename[] = "C:/vanta/vhdl/src/ieee/numeric_std.vhd";

const char lp0[] = "Copyright 1995 IEEE. All rights reserved.";

// Rows are the left operand, columns the right one, both in the order
// U X 0 1 Z W L H -; 1 is TRUE.
constexpr char matchTable[81] = {
    0, 0, 0, 0, 0, 0, 0, 0, 1,  //
    0, 0, 0, 0, 0, 0, 0, 0, 1,  //
    0, 0, 1, 0, 0, 0, 1, 0, 1,  //
    0, 0, 0, 1, 0, 0, 0, 1, 1,  //
    0, 0, 0, 0, 0, 0, 0, 0, 1,  //
    0, 0, 0, 0, 0, 0, 0, 0, 1,  //
    0, 0, 1, 0, 0, 0, 1, 0, 1,  //
    0, 0, 0, 1, 0, 0, 0, 1, 1,  //
    1, 1, 1, 1, 1, 1, 1, 1, 1,  //
};

// ADD_UNSIGNED and ADD_SIGNED: ripple carry from the rightmost element,
// the carry out dropped. R is read through L's bounds, so a length
// mismatch is refused before any element of R is read.
char* addVectors(Tova__s4& lLeftConst, Tova__s4& result, Tova__s4& cbit, TovaConstraints* out, const char* l,
                 const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds, char c) {
  Ieee_std_logic_1164& lg = logic();
  // The left operand alone fixes the result's length. For an empty one lLeft is -1, the result's
  // range is null and the loop body never runs.
  const int lLeft = setInt(lLeftConst, lBounds->length() - 1);
  resetArray(result, lLeft, 0, Tova::Downto, SL::U);
  // The carry in counts as one more unit at the rightmost element, so a caller can pass '1' with a
  // complemented operand to subtract.
  cbit.value[0] = c;
  COMPAREDIMSIZE(lBounds->length(), rBounds->length(), 1);
  for (int i = 0; i <= lLeft; ++i) {
    // Offset 0 is the leftmost element whatever the direction of the bounds, so lLeft - i walks
    // from the least significant element to the left.
    const char xl = l[lLeft - i];
    const char xr = r[lLeft - i];
    // The sum needs the carry from the element to the right, so it is formed before the next line
    // overwrites cbit. Adding "01" and "11" with carry '0' gives '0' carry '1', then '0' carry '1'
    // again; the last carry is lost and the result is "00", which is 1 + 3 modulo 4.
    result.value[lLeft - i] = lg.G1y(lg.G1y(cbit.value[0], xl), xr);
    cbit.value[0] = lg.G1g(lg.G1g(lg.G10(cbit.value[0], xl), lg.G10(cbit.value[0], xr)), lg.G10(xl, xr));
  }
  return returnArray(out, result);
}

// SIGNED_LESS and SIGNED_LESS_OR_EQUAL: ascending copies with their sign
// elements inverted, which turns two's-complement order into unsigned order.
void invertSigns(Tova__s4& internL, Tova__s4& internR, const char* l, const TovaConstraints* lBounds, const char* r,
                 const TovaConstraints* rBounds) {
  Ieee_std_logic_1164& lg = logic();
  // Ascending bounds from 0 put the sign element at index 0 for any direction of the operand. The
  // inversion works on these copies because the operands themselves are const.
  resetArray(internL, 0, lBounds->length() - 1, Tova::To, SL::U);
  TOVAMEMARRAYCPY(internL.value, internL.byteSize, l, lBounds->length());
  resetArray(internR, 0, rBounds->length() - 1, Tova::To, SL::U);
  TOVAMEMARRAYCPY(internR.value, internR.byteSize, r, rBounds->length());
  // An empty operand has the range 0 to -1, which holds no index 0, so the check has to come
  // before the sign element is touched.
  TovaBaseArrayType::checkRangeOfIndexOp(0, lBounds->length() - 1, Tova::To, 0);
  // With four elements, -1 is "1111" and 1 is "0001"; inverted they become "0111" and "1001",
  // which an unsigned comparison puts in the right order.
  internL.value[0] = lg.G1M(internL.value[0]);
  TovaBaseArrayType::checkRangeOfIndexOp(0, rBounds->length() - 1, Tova::To, 0);
  internR.value[0] = lg.G1M(internR.value[0]);
}

}  // namespace

// The std_logic_1164 package must already exist, since its std_logic type is used here. Within the
// body, types come before the constants that point to them: UNSIGNED before nau, SIGNED before
// nas, and the table types before match_table.
Ieee_numeric_std::Ieee_numeric_std(const TovaString& instanceName)
    : Tova__s6(false, instanceName.c_str(), "NUMERIC_STD", nullptr, nullptr, Tova::PackageBlk, 290),
      unmodelled0{}, unmodelled1{} {
  TovaEnumType* const sul = TovaStdLogic::Std_ulogic;
  rebuild(copyrightnotice, "copyrightnotice", TovaStandardPkg::String, MKConstr(1, 41, 1), nullptr, false);
  // The literal has 41 characters, matching the bounds 1 to 41; its terminating zero is not
  // copied.
  TOVAMEMARRAYCPY(copyrightnotice.value, copyrightnotice.byteSize, lp0, 41);
  rebuild(UNSIGNED, "UNSIGNED", "", &IeeeStd_logic_1164->std_logic, TovaStandardPkg::Natural);
  rebuild(SIGNED, "SIGNED", "", &IeeeStd_logic_1164->std_logic, TovaStandardPkg::Natural);
  // The range 0 downto 1 is null, so this array has no elements; nas is built the same way.
  rebuild(nau, "nau", &UNSIGNED, MKConstr(0, 1, Tova::Downto), nullptr, false);
  resetArray(nau, 0, 1, Tova::Downto, SL::Zero);
  rebuild(nas, "nas", &SIGNED, MKConstr(0, 1, Tova::Downto), nullptr, false);
  resetArray(nas, 0, 1, Tova::Downto, SL::Zero);
  rebuild(no_warning, "no_warning", TovaStandardPkg::Boolean, TovaSA::charToMem(0), false);
  rebuild(BOOLEAN_TABLEBase, "BOOLEAN_TABLEBase", "", TovaStandardPkg::Boolean, 2, false, sul, sul);
  rebuild(BOOLEAN_TABLE, "BOOLEAN_TABLE", "", true, &BOOLEAN_TABLEBase, 0, 8, 1, 0, 8, 1);
  rebuild(BOOLEAN_TABLESub1, "BOOLEAN_TABLESub1", "", TovaStandardPkg::Boolean, sul);
  rebuild(match_table, "match_table", &BOOLEAN_TABLE, nullptr, false);
  // The 81 bytes are 9 rows of 9, copied row by row: left '1' (position 3) and right 'H' (position
  // 7) are at offset 3 * 9 + 7 = 34, which holds 1.
  TOVAMEMARRAYCPY(match_table.value, match_table.byteSize, matchTable, 81);
}

Ieee_numeric_std::~Ieee_numeric_std() = default;

// ---- MAX, MIN and the bit counts of integers

int Ieee_numeric_std::FG(int l, int r) { return r < l ? l : r; }

int Ieee_numeric_std::FX(int l, int r) { return l < r ? l : r; }

// Counts the bits of a two's-complement number, sign bit included. The loop runs until n is 0: 5
// goes 5, 2, 1, 0 and gives 4, while -8 starts from 7 and also gives 4. Both 0 and -1 give 1.
int Ieee_numeric_std::F1b(int arg) {
  static Tova__s4 V1f("nbits", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 V1h("n", TovaStandardPkg::Natural, nullptr, true);
  V1f.setDefaultValue(nullptr);
  V1h.setDefaultValue(nullptr);
  // -(ARG + 1) is the complement: no overflow for INTEGER'LOW.
  setInt(V1h, arg >= 0 ? arg : -(arg + 1));
  setInt(V1f, 1);
  while (intOf(V1h) > 0) {
    setInt(V1f, intOf(V1f) + 1);
    setInt(V1h, intOf(V1h) / 2);
  }
  return intOf(V1f);
}

// Counts the bits of an unsigned number. It stops at 1 rather than 0 because no sign bit is
// needed: 5 goes 5, 2, 1 and gives 3. An argument of 0 still gives 1.
int Ieee_numeric_std::F1N(int arg) {
  static Tova__s4 V1R("nbits", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 V1T("n", TovaStandardPkg::Natural, nullptr, true);
  V1R.setDefaultValue(nullptr);
  V1T.setDefaultValue(nullptr);
  setInt(V1T, arg);
  setInt(V1R, 1);
  while (intOf(V1T) > 1) {
    setInt(V1R, intOf(V1R) + 1);
    setInt(V1T, intOf(V1T) / 2);
  }
  return intOf(V1R);
}

// ---- ADD_UNSIGNED, ADD_SIGNED

char* Ieee_numeric_std::F2k(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds, char c) {
  static Tova__s4 C2s("l_left", TovaStandardPkg::Integer, nullptr, true);
  // A static is initialised once, so these bounds reflect only the first call's length. addVectors
  // sets them anew on each call, which lets one object serve operands of different lengths.
  static Tova__s4 V2I("result", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V2K("cbit", &IeeeStd_logic_1164->std_logic, nullptr, true);
  return addVectors(C2s, V2I, V2K, out, l, lBounds, r, rBounds, c);
}

char* Ieee_numeric_std::F3A(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds, char c) {
  static Tova__s4 C3G("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V3X("result", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V3Z("cbit", &IeeeStd_logic_1164->std_logic, nullptr, true);
  return addVectors(C3G, V3X, V3Z, out, l, lBounds, r, rBounds, c);
}

// ---- comparison kernels: operands of equal length without metavalues

char Ieee_numeric_std::Fbw(const char* l, const TovaConstraints* lBounds, const char* r,
                           const TovaConstraints* rBounds) {
  // Equal bit patterns of one length mean equal numbers in either interpretation, so the unsigned
  // and signed kernels can both compare elements directly.
  return TovaBaseArrayType::Equal(l, lBounds->length(), r, rBounds->length());
}

char Ieee_numeric_std::FbN(const char* l, const TovaConstraints* lBounds, const char* r,
                           const TovaConstraints* rBounds) {
  return TovaBaseArrayType::Equal(l, lBounds->length(), r, rBounds->length());
}

char Ieee_numeric_std::Fc2(const char* l, const TovaConstraints* lBounds, const char* r,
                           const TovaConstraints* rBounds) {
  // VHDL orders arrays element by element from the left, which agrees with numeric order only at
  // equal length: "011" would sort before "10" although 3 is greater than 2.
  return logic().std_logic_vector.lessthan(l, lBounds->length(), r, rBounds->length());
}

char Ieee_numeric_std::Fcj(const char* l, const TovaConstraints* lBounds, const char* r,
                           const TovaConstraints* rBounds) {
  static Tova__s4 Vcv("intern_l", &SIGNED, MKConstr(0, lBounds->length() - 1, Tova::To), nullptr, true);
  static Tova__s4 VcE("intern_r", &SIGNED, MKConstr(0, rBounds->length() - 1, Tova::To), nullptr, true);
  invertSigns(Vcv, VcE, l, lBounds, r, rBounds);
  // The lengths are read from the copies' current bounds, set by invertSigns in this call, not
  // from those given when the statics were first built.
  return logic().std_logic_vector.lessthan(Vcv.value, Vcv.bounds->length(), VcE.value, VcE.bounds->length());
}

char Ieee_numeric_std::Fd8(const char* l, const TovaConstraints* lBounds, const char* r,
                           const TovaConstraints* rBounds) {
  return logic().std_logic_vector.lessthanEqual(l, lBounds->length(), r, rBounds->length());
}

char Ieee_numeric_std::Fdr(const char* l, const TovaConstraints* lBounds, const char* r,
                           const TovaConstraints* rBounds) {
  static Tova__s4 VdB("intern_l", &SIGNED, MKConstr(0, lBounds->length() - 1, Tova::To), nullptr, true);
  static Tova__s4 VdK("intern_r", &SIGNED, MKConstr(0, rBounds->length() - 1, Tova::To), nullptr, true);
  invertSigns(VdB, VdK, l, lBounds, r, rBounds);
  // Inverting both signs keeps equal operands equal, so the "or equal" case survives the
  // transformation.
  return logic().std_logic_vector.lessthanEqual(VdB.value, VdB.bounds->length(), VdK.value, VdK.bounds->length());
}
