// IEEE numeric_std: the relational operators on UNSIGNED and SIGNED, with
// each other and with NATURAL and INTEGER operands.
#include "numeric_std_body.h"

using namespace numeric_std_body;

namespace {

const char lp0[] = "NUMERIC_STD.\">\": null argument detected, returning FALSE";
const char lp1[] = "NUMERIC_STD.\">\": metavalue detected, returning FALSE";
const char lp2[] = "NUMERIC_STD.\"<\": null argument detected, returning FALSE";
const char lp3[] = "NUMERIC_STD.\"<\": metavalue detected, returning FALSE";
const char lp4[] = "NUMERIC_STD.\"<=\": null argument detected, returning FALSE";
const char lp5[] = "NUMERIC_STD.\"<=\": metavalue detected, returning FALSE";
const char lp6[] = "NUMERIC_STD.\">=\": null argument detected, returning FALSE";
const char lp7[] = "NUMERIC_STD.\">=\": metavalue detected, returning FALSE";
const char lp8[] = "NUMERIC_STD.\"=\": null argument detected, returning FALSE";
const char lp9[] = "NUMERIC_STD.\"=\": metavalue detected, returning FALSE";
const char lp10[] = "NUMERIC_STD.\"/=\": null argument detected, returning TRUE";
const char lp11[] = "NUMERIC_STD.\"/=\": metavalue detected, returning TRUE";

// One relational operator: the kernel it decides by, whether it negates
// the kernel's answer, its warnings and the answer it gives with them, and
// the integer comparison it stands for.
struct Relation {
  Profile::Kernel Profile::*kernel;
  bool negated;
  char onWarning;
  const char* nullText;
  const char* metaText;
  // Takes the operands in the order they stand around the operator and gives the operator's own
  // answer, negation included. It is used just for integers too wide for the array, with 0
  // standing in for the array.
  bool (*holds)(long long, long long);
};

constexpr Relation kGreater{&Profile::lessEqual, true, 0, lp0, lp1, [](long long a, long long b) { return a > b; }};
constexpr Relation kLess{&Profile::less, false, 0, lp2, lp3, [](long long a, long long b) { return a < b; }};
constexpr Relation kLessEqual{&Profile::lessEqual, false, 0, lp4, lp5, [](long long a, long long b) { return a <= b; }};
constexpr Relation kGreaterEqual{&Profile::less, true, 0, lp6, lp7, [](long long a, long long b) { return a >= b; }};
constexpr Relation kEqual{&Profile::equal, false, 0, lp8, lp9, [](long long a, long long b) { return a == b; }};
constexpr Relation kNotEqual{&Profile::equal, true, 1, lp10, lp11, [](long long a, long long b) { return a != b; }};

// The statics of an array-array form.
struct ArrayStatics {
  // References to the static objects of the calling operator, filled by position from a braced
  // list. All five have the same type, so the compiler does not notice a wrong order: left bound
  // of l, left bound of r, size, then the two translated arrays.
  Tova__s4 &lLeft, &rLeft, &size, &l01, &r01;
};

// The kernel on two operands of equal length, negated where the operator
// asks; the left operand goes first.
char decide(Ieee_numeric_std& p, const Profile& t, const Relation& rel, const char* l, const TovaConstraints& lb,
            const char* r, const TovaConstraints& rb) {
  // First rel.kernel selects the entry of the profile, then that entry is called on the package
  // object. Both operands must have the same length by now, and swapping them would change the
  // answer of less and lessEqual.
  const char answer = (p.*(t.*rel.kernel))(l, &lb, r, &rb);
  return rel.negated ? TovaBitType::Not(answer) : answer;
}

// Shared exit for operands that can't be compared. It bypasses decide, so onWarning reaches the
// caller without negation.
char warnedAnswer(const Relation& rel, std::string_view text) {
  warn(text);
  return rel.onWarning;
}

// Both operands resized to the longer length and compared.
char compareArrays(Ieee_numeric_std& p, const Profile& t, const Relation& rel, const ArrayStatics& s, const char* l,
                   const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds) {
  // An operand of 8 elements gives 7. An empty one gives -1, which makes (-1 downto 0) below a
  // null range, so these statics can be set before the null test.
  const int lLeft = setInt(s.lLeft, lBounds->length() - 1);
  const int rLeft = setInt(s.rLeft, rBounds->length() - 1);
  const int size = setInt(s.size, p.FG(lBounds->length(), rBounds->length()));
  // The static array is constructed once, with the bounds of the first call, while later calls may
  // bring operands of other lengths. It therefore gets this call's bounds here, and 'U' elements
  // so that nothing of the previous call remains.
  resetArray(s.l01, lLeft, 0, Tova::Downto, SL::U);
  resetArray(s.r01, rLeft, 0, Tova::Downto, SL::U);
  // Has to come before the translation, because assignX01 reads element 0 of its result, which a
  // null array does not have. Two empty operands are not treated as equal either: they take the
  // warning path too.
  if (lBounds->length() < 1 || rBounds->length() < 1) return warnedAnswer(rel, rel.nullText);
  // The operand is renumbered to (lLeft downto 0) whatever its declared range, so its leftmost
  // element is the most significant one.
  const bool lMeta = assignX01(p, t, s.l01, l, downtoZero(lLeft));
  // Kept as a separate statement and not joined to the line above with a short-circuit test, so
  // that r01 is assigned even when the left operand already holds a metavalue. Metavalues in both
  // operands still give a single warning.
  const bool rMeta = assignX01(p, t, s.r01, r, downtoZero(rLeft));
  if (lMeta || rMeta) return warnedAnswer(rel, rel.metaText);
  TovaConstraints lb, rb;
  // Brings the shorter operand to the common length by the profile's rule. UNSIGNED "101" against
  // "0011" becomes "0101", still 5; as SIGNED it becomes "1101", still -3. The bounds of each
  // result come back in lb and rb, which the kernel needs.
  const char* lResized = (p.*t.resize)(&lb, s.l01.value, s.l01.bounds, size);
  const char* rResized = (p.*t.resize)(&rb, s.r01.value, s.r01.bounds, size);
  return decide(p, t, rel, lResized, lb, rResized, rb);
}

// An array against an integer operand, on the left of the operator when
// integerLeft. An integer too wide for the array lies beyond every value
// the array can hold, so it compares with the array as it compares with 0.
char compareWithInteger(Ieee_numeric_std& p, const Profile& t, const Relation& rel, Tova__s4& leftConst,
                        Tova__s4& x01, const char* array, const TovaConstraints* arrayBounds, int integer,
                        bool integerLeft) {
  // The constant is l_left or r_left, depending on the side the array stands on in the calling
  // operator.
  const int left = setInt(leftConst, arrayBounds->length() - 1);
  resetArray(x01, left, 0, Tova::Downto, SL::U);
  // The null test precedes the translation for the same reason as in compareArrays, and it also
  // ensures a length of at least 1 for the width test below.
  if (arrayBounds->length() < 1) return warnedAnswer(rel, rel.nullText);
  // Tested before the width of the integer, so an array with a metavalue gives the warning even
  // where the integer alone would settle the answer.
  if (assignX01(p, t, x01, array, downtoZero(left))) return warnedAnswer(rel, rel.metaText);
  // Converting a too wide integer would drop its high bits: 20 in 4 elements becomes "0100" and
  // would equal 4. Instead 20 needs 5 bits, more than 4, so array < 20 becomes 0 < 20, which is
  // TRUE. For SIGNED, -9 lies below the smallest value -8, and 0 > -9 answers array > -9
  // correctly. Zero itself needs 1 bit and so does not come here, which keeps "=" FALSE and "/="
  // TRUE.
  if ((p.*t.bits)(integer) > arrayBounds->length()) return integerLeft ? rel.holds(integer, 0) : rel.holds(0, integer);
  TovaConstraints ib;
  // The integer is converted to exactly the array's length, so the kernel's equal length rule
  // holds without a resize.
  const char* converted = (p.*t.convert)(&ib, integer, x01.bounds->length());
  // The kernel must see the operator's left operand first. For 3 < array it gets the converted 3
  // and then the array; the other order would answer array < 3.
  return integerLeft ? decide(p, t, rel, converted, ib, x01.value, *x01.bounds)
                     : decide(p, t, rel, x01.value, *x01.bounds, converted, ib);
}

}  // namespace

// ---- ">"

char Ieee_numeric_std::Greater336(const char* l, const TovaConstraints* lBounds, const char* r,
                                  const TovaConstraints* rBounds) {
  // These objects are constructed on the first call and kept for later ones. Each form of an
  // operator has its own set, so calls to different forms do not overwrite each other's values.
  static Tova__s4 C10H("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C10N("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C114("size", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 V11d("l01", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V11i("r01", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  // The list must follow the member order of ArrayStatics.
  return compareArrays(*this, kUnsigned, kGreater, {C10H, C10N, C114, V11d, V11i}, l, lBounds, r, rBounds);
}

// The profile decides how the bits are read: "1111" > "0001" is -1 > 1 here and gives 0, while the
// UNSIGNED form reads 15 > 1 and gives 1.
char Ieee_numeric_std::Greater344(const char* l, const TovaConstraints* lBounds, const char* r,
                                  const TovaConstraints* rBounds) {
  static Tova__s4 C12m("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C12t("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C12J("size", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 V12T("l01", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V12Y("r01", &SIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareArrays(*this, kSigned, kGreater, {C12m, C12t, C12J, V12T, V12Y}, l, lBounds, r, rBounds);
}

// The array is the right operand, yet it is passed in the array position; the final true puts the
// integer back on the left. For 20 against 4 elements the width test answers 20 > 0, so 1.
char Ieee_numeric_std::Greater352(int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 C141("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V14c("r01", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kUnsigned, kGreater, C141, V14c, r, rBounds, l, true);
}

// Negative integers too wide for the array also work: -9 against 4 elements answers -9 > 0, which
// is 0, as no such array is below -8.
char Ieee_numeric_std::Greater360(int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 C158("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V15j("r01", &SIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kSigned, kGreater, C158, V15j, r, rBounds, l, true);
}

// For "0110" > 5 the integer becomes "0101", lessEqual on 6 and 5 answers 0, and the negation
// gives 1.
char Ieee_numeric_std::Greater368(const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 C16h("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V16u("l01", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kUnsigned, kGreater, C16h, V16u, l, lBounds, r, false);
}

// With 4 elements, array > -9 is 1 for each value without a metavalue; an 'X' in the array still
// gives 0 with the warning.
char Ieee_numeric_std::Greater376(const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 C17q("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V17B("l01", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kSigned, kGreater, C17q, V17B, l, lBounds, r, false);
}

// ---- "<"

char Ieee_numeric_std::Less384(const char* l, const TovaConstraints* lBounds, const char* r,
                               const TovaConstraints* rBounds) {
  // Lengths may differ: "011" < "0100" is compared as "0011" against "0100", 3 < 4, and gives 1.
  static Tova__s4 C18z("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C18F("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C18W("size", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 V195("l01", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V19a("r01", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareArrays(*this, kUnsigned, kLess, {C18z, C18F, C18W, V195, V19a}, l, lBounds, r, rBounds);
}

// Sign extension matters here: "10" < "0001" is compared as "1110" against "0001", -2 < 1, and
// gives 1. Filling with zeros would turn -2 into 2 and the answer into 0.
char Ieee_numeric_std::Less392(const char* l, const TovaConstraints* lBounds, const char* r,
                               const TovaConstraints* rBounds) {
  static Tova__s4 C1ac("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1ai("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1aA("size", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 V1aJ("l01", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1aP("r01", &SIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareArrays(*this, kSigned, kLess, {C1ac, C1ai, C1aA, V1aJ, V1aP}, l, lBounds, r, rBounds);
}

// For 16 < array with 4 elements the width test answers 16 < 0, so 0, which is right since the
// array reaches 15 at most.
char Ieee_numeric_std::Less400(int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 C1bR("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1c2("r01", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kUnsigned, kLess, C1bR, V1c2, r, rBounds, l, true);
}

// For -1 < "0000" the integer becomes "1111", read as -1 by the signed kernel, and the result is
// 1.
char Ieee_numeric_std::Less408(int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 C1cZ("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1da("r01", &SIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kSigned, kLess, C1cZ, V1da, r, rBounds, l, true);
}

// The mirror of the form with the integer on the left: array < 16 with 4 elements answers 0 < 16,
// so 1.
char Ieee_numeric_std::Less416(const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 C1e7("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1ei("l01", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kUnsigned, kLess, C1e7, V1ei, l, lBounds, r, false);
}

// For "1000" < -7 the integer fits and becomes "1001"; the kernel compares -8 with -7 and gives 1.
char Ieee_numeric_std::Less424(const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 C1ff("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1fs("l01", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kSigned, kLess, C1ff, V1fs, l, lBounds, r, false);
}

// ---- "<="

char Ieee_numeric_std::LessEqual432(const char* l, const TovaConstraints* lBounds, const char* r,
                                    const TovaConstraints* rBounds) {
  // Equal values of different lengths satisfy the relation: "0101" <= "101" is compared as 5
  // against 5 and gives 1.
  static Tova__s4 C1gp("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1gv("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1gL("size", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 V1gV("l01", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1h0("r01", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareArrays(*this, kUnsigned, kLessEqual, {C1gp, C1gv, C1gL, V1gV, V1h0}, l, lBounds, r, rBounds);
}

// "1100" <= "100" extends the right operand to "1100", so -4 meets -4 and the result is 1.
char Ieee_numeric_std::LessEqual440(const char* l, const TovaConstraints* lBounds, const char* r,
                                    const TovaConstraints* rBounds) {
  static Tova__s4 C1i2("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1i8("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1iq("size", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 V1iz("l01", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1iE("r01", &SIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareArrays(*this, kSigned, kLessEqual, {C1i2, C1i8, C1iq, V1iz, V1iE}, l, lBounds, r, rBounds);
}

// 0 <= array is 1 for each array value, but an empty array or one with a metavalue still gives 0
// with a warning.
char Ieee_numeric_std::LessEqual448(int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 C1jG("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1jS("r01", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kUnsigned, kLessEqual, C1jG, V1jS, r, rBounds, l, true);
}

// The limit of 4 elements is 7: 7 <= "0111" goes through the kernel and gives 1, while 8 needs 5
// bits as a signed number and answers 8 <= 0, so 0.
char Ieee_numeric_std::LessEqual456(int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 C1kP("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1m0("r01", &SIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kSigned, kLessEqual, C1kP, V1m0, r, rBounds, l, true);
}

// An integer that needs exactly the array's length is still converted: "1111" <= 15 compares 15
// with 15. Just from 16 on does the width test answer, with 0 <= 16.
char Ieee_numeric_std::LessEqual464(const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 C1mX("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1n8("l01", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kUnsigned, kLessEqual, C1mX, V1n8, l, lBounds, r, false);
}

// -8 needs exactly 4 bits, so "1000" <= -8 is decided by the kernel and gives 1.
char Ieee_numeric_std::LessEqual472(const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 C1p3("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1pe("l01", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kSigned, kLessEqual, C1p3, V1pe, l, lBounds, r, false);
}

// ---- ">="

char Ieee_numeric_std::GreaterEqual480(const char* l, const TovaConstraints* lBounds, const char* r,
                                       const TovaConstraints* rBounds) {
  static Tova__s4 C1q9("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1qf("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1qx("size", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 V1qG("l01", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1qL("r01", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  // Decided by the less kernel and negated: for "0011" >= "100" the kernel finds 3 < 4 and the
  // result is 0.
  return compareArrays(*this, kUnsigned, kGreaterEqual, {C1q9, C1qf, C1qx, V1qG, V1qL}, l, lBounds, r, rBounds);
}

// For "0000" >= "1111" the signed kernel finds that 0 < -1 does not hold, and the negation gives
// 1.
char Ieee_numeric_std::GreaterEqual488(const char* l, const TovaConstraints* lBounds, const char* r,
                                       const TovaConstraints* rBounds) {
  static Tova__s4 C1rP("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1rV("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1sb("size", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 V1sk("l01", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1sr("r01", &SIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareArrays(*this, kSigned, kGreaterEqual, {C1rP, C1rV, C1sb, V1sk, V1sr}, l, lBounds, r, rBounds);
}

// Equality counts: for 4 >= "0100" the less kernel answers 0 on two equal values, so the result is
// 1.
char Ieee_numeric_std::GreaterEqual496(int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 C1tu("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1tF("r01", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kUnsigned, kGreaterEqual, C1tu, V1tF, r, rBounds, l, true);
}

char Ieee_numeric_std::GreaterEqual504(int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 C1uD("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1uP("r01", &SIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kSigned, kGreaterEqual, C1uD, V1uP, r, rBounds, l, true);
}

// For 4 elements, array >= 16 is answered by 0 >= 16, so 0, without negation.
char Ieee_numeric_std::GreaterEqual512(const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 C1vM("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1vY("l01", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kUnsigned, kGreaterEqual, C1vM, V1vY, l, lBounds, r, false);
}

// For 4 elements, array >= -9 is answered by 0 >= -9, so 1.
char Ieee_numeric_std::GreaterEqual520(const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 C1wW("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1x7("l01", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kSigned, kGreaterEqual, C1wW, V1x7, l, lBounds, r, false);
}

// ---- "="

char Ieee_numeric_std::Equal528(const char* l, const TovaConstraints* lBounds, const char* r,
                                const TovaConstraints* rBounds) {
  static Tova__s4 C1y5("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1yb("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1yt("size", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 V1yC("l01", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1yH("r01", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  // Equality is by value and not by length: "0101" and "101" both become "0101" and the result is
  // 1.
  return compareArrays(*this, kUnsigned, kEqual, {C1y5, C1yb, C1yt, V1yC, V1yH}, l, lBounds, r, rBounds);
}

// The same pair differs here: "101" is -3 and extends to "1101", so "0101" = "101" gives 0, while
// "1101" = "101" gives 1.
char Ieee_numeric_std::Equal536(const char* l, const TovaConstraints* lBounds, const char* r,
                                const TovaConstraints* rBounds) {
  static Tova__s4 C1zJ("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1zQ("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1A6("size", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 V1Af("l01", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1Ak("r01", &SIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareArrays(*this, kSigned, kEqual, {C1zJ, C1zQ, C1A6, V1Af, V1Ak}, l, lBounds, r, rBounds);
}

// 20 = "0100" gives 0 through the width test; comparing the low 4 bits of 20 would have found a
// match.
char Ieee_numeric_std::Equal544(int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 C1Bn("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1Bz("r01", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kUnsigned, kEqual, C1Bn, V1Bz, r, rBounds, l, true);
}

// -1 equals an array of ones at each length, since the conversion fills all the elements: -1 =
// "1111" gives 1.
char Ieee_numeric_std::Equal552(int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 C1Cu("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1CF("r01", &SIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kSigned, kEqual, C1Cu, V1CF, r, rBounds, l, true);
}

char Ieee_numeric_std::Equal560(const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 C1DA("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1DL("l01", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kUnsigned, kEqual, C1DA, V1DL, l, lBounds, r, false);
}

// "1111" = 15 gives 0 here, because 15 needs 5 bits as a signed number; the UNSIGNED form converts
// 15 to "1111" and gives 1.
char Ieee_numeric_std::Equal568(const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 C1EG("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1ES("l01", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kSigned, kEqual, C1EG, V1ES, l, lBounds, r, false);
}

// ---- "/="

char Ieee_numeric_std::notEqual576(const char* l, const TovaConstraints* lBounds, const char* r,
                                   const TovaConstraints* rBounds) {
  static Tova__s4 C1FM("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1FT("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1G9("size", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 V1Gi("l01", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1Gp("r01", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  // This operator is also the notEqual entry of kUnsigned, so its signature must stay that of
  // Profile::Kernel. Callers through the profile get 1, not 0, for null or metavalue operands.
  return compareArrays(*this, kUnsigned, kNotEqual, {C1FM, C1FT, C1G9, V1Gi, V1Gp}, l, lBounds, r, rBounds);
}

// The notEqual entry of kSigned. "0101" /= "101" compares 5 with -3: the equal kernel answers 0
// and the negation gives 1.
char Ieee_numeric_std::notEqual584(const char* l, const TovaConstraints* lBounds, const char* r,
                                   const TovaConstraints* rBounds) {
  static Tova__s4 C1Hs("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1Hy("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1HP("size", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 V1HY("l01", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1I3("r01", &SIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareArrays(*this, kSigned, kNotEqual, {C1Hs, C1Hy, C1HP, V1HY, V1I3}, l, lBounds, r, rBounds);
}

// For 20 against 4 elements the width test answers 20 != 0, so 1, and that answer is not negated
// again.
char Ieee_numeric_std::notEqual592(int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 C1J6("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1Jh("r01", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kUnsigned, kNotEqual, C1J6, V1Jh, r, rBounds, l, true);
}

// For -1 /= "1111" the converted integer matches the array, the kernel answers 1 and the result is
// 0.
char Ieee_numeric_std::notEqual600(int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 C1Kd("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1Kq("r01", &SIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kSigned, kNotEqual, C1Kd, V1Kq, r, rBounds, l, true);
}

// "0X10" /= 2 warns and gives 1, where "=" on the same operands warns and gives 0; these two
// operators stay opposite even on their warning paths.
char Ieee_numeric_std::notEqual608(const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 C1Lk("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1Lx("l01", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kUnsigned, kNotEqual, C1Lk, V1Lx, l, lBounds, r, false);
}

// "1000" /= 8 gives 1: the array is -8, and 8 needs 5 bits as a signed number, so the width test
// answers 0 != 8.
char Ieee_numeric_std::notEqual616(const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 C1Mt("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1ME("l01", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return compareWithInteger(*this, kSigned, kNotEqual, C1Mt, V1ME, l, lBounds, r, false);
}
