// IEEE numeric_std: RESIZE, TO_INTEGER, TO_UNSIGNED and TO_SIGNED.
#include <climits>
#include <string>

#include "numeric_std_body.h"

using namespace numeric_std_body;

namespace {

// These four texts go to warn, after which the functions still return a value; a value outside
// INTEGER goes to globalKernel->error instead.
const char lp0[] = "NUMERIC_STD.TO_INTEGER: null detected, returning 0";
const char lp1[] = "NUMERIC_STD.TO_INTEGER: metavalue detected, returning 0";
const char lp2[] = "NUMERIC_STD.TO_UNSIGNED: vector truncated";
const char lp3[] = "NUMERIC_STD.TO_SIGNED: vector truncated";

// A value that INTEGER cannot hold is a hard error, not a wrapped result.
[[noreturn]] void outsideInteger(const char* typeName, int length) {
  // Callers put nothing after this call to handle a return, since the attribute promises there is
  // none, so error has to end the run.
  globalKernel->error(("NUMERIC_STD.TO_INTEGER: the value of a " + std::to_string(length) + "-element " + typeName +
                       " lies outside INTEGER")
                          .c_str(),
                      "", "", "");
}

}  // namespace

// ---- RESIZE

char* Ieee_numeric_std::GcK(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int newSize) {
  // The initializer of a function static runs on the first call, with that call's newSize.
  // resetArray below gives the static the bounds of the current call, and the other functions
  // follow the same pattern.
  static Tova__s4 V1ZC("result", &SIGNED, MKConstr(leftOf(newSize), 0, Tova::Downto), nullptr, true);
  static Tova__s4 C1ZJ("bound", TovaStandardPkg::Integer, nullptr, true);
  const int resultLeft = leftOf(newSize);
  resetArray(V1ZC, resultLeft, 0, Tova::Downto, SL::Zero);
  const int bound = setInt(C1ZJ, FX(argBounds->length(), V1ZC.bounds->length()) - 2);
  if (newSize < 1) return returnNull(out);
  // An empty argument has no sign element, so this return must come before the read of arg[0]. The
  // result is the '0' fill from resetArray.
  if (argBounds->length() == 0) return returnArray(out, V1ZC);
  // The sign goes into the whole result first, then the elements below it are laid over the right
  // end. "1010" resized to 6 with bound 2 goes from "111111" to "111010". Resized to 3 with bound
  // 1 it gives "110", so narrowing keeps the sign and drops the elements next to it.
  TOVAMEMARRAYCPY(V1ZC.value, V1ZC.byteSize, aggregate(V1ZC.byteSize, arg[0]), V1ZC.byteSize);
  // A bound of -1 means that the sign alone is kept and nothing more is to be copied.
  if (bound >= 0) {
    const int argLeft = argBounds->length() - 1;
    TOVAMEMARRAYCPY(V1ZC.value + sliceAt(resultLeft, bound, 0), bound + 1, arg + sliceAt(argLeft, bound, 0),
                    bound + 1);
  }
  return returnArray(out, V1ZC);
}

// Narrowing keeps the rightmost elements and widening puts '0' on the left: "101" becomes "01" at
// size 2 and "00101" at size 5. A dropped '1' is not reported, so a caller that cares must test
// for it.
char* Ieee_numeric_std::GcT(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int newSize) {
  static Tova__s4 C20A("arg_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V20R("result", &UNSIGNED, MKConstr(leftOf(newSize), 0, Tova::Downto), nullptr, true);
  const int argLeft = setInt(C20A, argBounds->length() - 1);
  const int resultLeft = leftOf(newSize);
  resetArray(V20R, resultLeft, 0, Tova::Downto, SL::Zero);
  if (newSize < 1) return returnNull(out);
  if (argLeft == -1) return returnArray(out, V20R);
  if (V20R.bounds->length() < argBounds->length()) {
    TOVAMEMARRAYCPY(V20R.value + sliceAt(resultLeft, resultLeft, 0), resultLeft + 1,
                    arg + sliceAt(argLeft, resultLeft, 0), resultLeft + 1);
  } else {
    // With equal lengths this is 0, and the copy of arg below fills the whole result.
    const int zeros = resultLeft - argLeft;
    TOVAMEMARRAYCPY(V20R.value + sliceAt(resultLeft, resultLeft, argLeft + 1), zeros, aggregate(zeros, SL::Zero),
                    zeros);
    TOVAMEMARRAYCPY(V20R.value + sliceAt(resultLeft, argLeft, 0), argLeft + 1, arg, argLeft + 1);
  }
  return returnArray(out, V20R);
}

// ---- TO_INTEGER

int Ieee_numeric_std::GcZ(const char* arg, const TovaConstraints* argBounds) {
  static Tova__s4 C1UZ("arg_left", TovaStandardPkg::Integer, nullptr, true);
  const int argLeft = setInt(C1UZ, argBounds->length() - 1);
  static Tova__s4 V1Va("xarg", &UNSIGNED, MKConstr(argLeft, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1Vd("result", TovaStandardPkg::Natural, nullptr, true);
  resetArray(V1Va, argLeft, 0, Tova::Downto, SL::U);
  setInt(V1Vd, 0);
  if (argBounds->length() < 1) {
    warn(lp0);
    return 0;
  }
  TovaConstraints xxarg, x01;
  // The argument is renumbered argLeft downto 0, so its declared direction plays no part from here
  // on.
  xxarg.setConstraints(argLeft, 0, Tova::Downto);
  const char* bytes = Gg3(&x01, arg, &xxarg, SL::X);
  TOVAMEMARRAYCPY(V1Va.value, V1Va.byteSize, bytes, x01.length());
  // Gg3 fills the whole vector with the map value when it meets a metavalue, so testing the
  // leftmost element is enough.
  if (V1Va.value[0] == SL::X) {
    warn(lp1);
    return 0;
  }
  // Doubling in 64 bits: the sum is tested before it could leave INTEGER.
  for (int i = argLeft; i >= 0; --i) {
    // Read from the left, "101" runs through 1, 2 and 5. next is at most 2 * INT_MAX + 1, which
    // long long holds. Leading '0' elements keep it at 0, so a long vector with a small value
    // passes.
    const long long next = 2LL * intOf(V1Vd) + (V1Va.value[argLeft - i] == SL::One ? 1 : 0);
    if (next > INT_MAX) outsideInteger("UNSIGNED", argBounds->length());
    setInt(V1Vd, static_cast<int>(next));
  }
  return intOf(V1Vd);
}

// A non-negative value goes to GcZ as it is, a negative one by way of its complement. GcZ
// translates the elements again but finds no metavalue, as they are '0' and '1' by then.
int Ieee_numeric_std::Gd5(const char* arg, const TovaConstraints* argBounds) {
  const int length = argBounds->length();
  static Tova__s4 V1Wb("xarg", &SIGNED, MKConstr(length - 1, 0, Tova::Downto), nullptr, true);
  resetArray(V1Wb, length - 1, 0, Tova::Downto, SL::U);
  if (length < 1) {
    warn(lp0);
    return 0;
  }
  TovaConstraints x01;
  const char* bytes = Ggb(&x01, arg, argBounds, SL::X);
  TOVAMEMARRAYCPY(V1Wb.value, V1Wb.byteSize, bytes, x01.length());
  if (V1Wb.value[0] == SL::X) {
    warn(lp1);
    return 0;
  }
  // The value fits INTEGER when every element above the low 32 repeats
  // the sign; then neither branch below can overflow.
  for (int i = 1; i <= length - 32; ++i)
    if (V1Wb.value[i] != V1Wb.value[0]) outsideInteger("SIGNED", length);
  if (V1Wb.value[0] == SL::Zero) return GcZ(V1Wb.value, V1Wb.bounds);
  TovaConstraints sum, negated;
  // Adding 1 before the negation keeps the lowest INTEGER in range: its plain magnitude is INT_MAX
  // + 1, which GcZ rejects. For "1000" the steps are -7, then 7, then -7 - 1 = -8.
  bytes = Add88(&sum, V1Wb.value, V1Wb.bounds, 1);
  bytes = Subtract37(&negated, bytes, &sum);
  return -GcZ(bytes, &negated) - 1;
}

// ---- TO_UNSIGNED, TO_SIGNED

char* Ieee_numeric_std::Gdd(TovaConstraints* out, int arg, int size) {
  const int resultLeft = leftOf(size);
  static Tova__s4 V1Xh("result", &UNSIGNED, MKConstr(resultLeft, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1Xj("i_val", TovaStandardPkg::Natural, nullptr, true);
  resetArray(V1Xh, resultLeft, 0, Tova::Downto, SL::U);
  setInt(V1Xj, arg);
  if (size < 1) return returnNull(out);
  // Halving yields the lowest bit first, so the result fills from the right: 5 in size 4 gives
  // '1', '0', '1', '0', which is "0101".
  for (int i = 0; i <= resultLeft; ++i) {
    TovaBaseArrayType::checkRangeOfIndexOp(resultLeft, 0, Tova::Downto, i);
    V1Xh.value[resultLeft - i] = TovaType::Mod(intOf(V1Xj), 2) == 0 ? SL::Zero : SL::One;
    setInt(V1Xj, intOf(V1Xj) / 2);
  }
  // Whatever is left after the last halving did not fit: 5 in size 2 leaves 1, and "01" is
  // returned after the warning.
  if (intOf(V1Xj) != 0) warn(lp2);
  return returnArray(out, V1Xh);
}

// Halves a non-negative number as Gdd does; for a negative ARG that number is the complement and
// its bits are inverted on the way out. b_val is the element written for a 0 bit.
char* Ieee_numeric_std::Gdm(TovaConstraints* out, int arg, int size) {
  Ieee_std_logic_1164& lg = logic();
  const int resultLeft = leftOf(size);
  static Tova__s4 V1Yc("result", &SIGNED, MKConstr(resultLeft, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1Ye("b_val", &IeeeStd_logic_1164->std_logic, nullptr, true);
  static Tova__s4 V1Yg("i_val", TovaStandardPkg::Integer, nullptr, true);
  resetArray(V1Yc, resultLeft, 0, Tova::Downto, SL::U);
  V1Ye.value[0] = SL::Zero;
  setInt(V1Yg, arg);
  if (size < 1) return returnNull(out);
  // -(ARG + 1), the complement, holds the magnitude without overflow.
  if (arg < 0) {
    V1Ye.value[0] = SL::One;
    setInt(V1Yg, -(arg + 1));
  }
  for (int i = 0; i <= resultLeft; ++i) {
    TovaBaseArrayType::checkRangeOfIndexOp(resultLeft, 0, Tova::Downto, i);
    // -5 is held as 4, whose bits from the right are 0, 0, 1, 0. With b_val '1' they become '1',
    // '1', '0', '1', which is "1011".
    V1Yc.value[resultLeft - i] = TovaType::Mod(intOf(V1Yg), 2) == 0 ? V1Ye.value[0] : lg.G1M(V1Ye.value[0]);
    setInt(V1Yg, intOf(V1Yg) / 2);
  }
  // A leftover means too few elements, and so does a leftmost element that is not the sign: 5 in
  // size 3 leaves nothing over but yields "101", which reads as -3.
  if (intOf(V1Yg) != 0 || V1Ye.value[0] != V1Yc.value[0]) warn(lp3);
  return returnArray(out, V1Yc);
}
