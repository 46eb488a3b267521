// IEEE numeric_std: the vector shift and rotate kernels of the package
// body, SHIFT_LEFT/SHIFT_RIGHT/ROTATE_LEFT/ROTATE_RIGHT and sll/srl/rol/ror.
#include <climits>
#include <string>

#include "numeric_std_body.h"

using namespace numeric_std_body;

namespace {

// Shifts and rotates logic vectors held one byte per element, leftmost element first. The kernels
// view the argument as ARG_L downto 0, build the result in function statics by block copies and
// return a transient copy of it. Functions with a NATURAL count reach them through byNatural,
// which answers a null argument itself. Operators with an INTEGER count go through byInteger,
// which turns a negative count into a positive one for the opposite function. Because the statics
// persist between calls, resetKernel has to run before a kernel writes its result.
const char lp0[] = "Divide by zero (mod) error";

using Shift = char* (Ieee_numeric_std::*)(TovaConstraints*, const char*, const TovaConstraints*, int);

// COUNT is a NATURAL: a negative one is refused before any slice is formed.
void checkCount(int count) {
  // Slice lengths are computed as argL - count + 1, so a negative count would reach past the
  // vector: 8 elements and a count of -2 would give 10.
  if (count < 0)
    globalKernel->error(("NUMERIC_STD: shift or rotate count " + std::to_string(count) + " is negative").c_str(), "",
                        "", "");
}

// The kernels' ARG_L constant and RESULT (ARG_L downto 0) of this call.
int resetKernel(Tova__s4& argL, Tova__s4& result, const TovaConstraints* argBounds, char fill) {
  // A null argument gives -1 here, and the result range -1 downto 0 then has no elements.
  const int left = setInt(argL, argBounds->length() - 1);
  // The static still has the bounds and bytes of the previous call. The fill is '0' for the
  // logical shifts, whose vacated positions are written nowhere else, and 'U' for the other
  // kernels.
  resetArray(result, left, 0, Tova::Downto, fill);
  return left;
}

// COUNT mod ARG'LENGTH of the rotates; a null ARG has no modulus and is a
// hard error before any division.
int rotateModulus(int count, int argL) {
  // A null argument has argL -1, which makes the divisor 0. Calls that come through byNatural have
  // already returned in that case.
  if (argL + 1 == 0) globalKernel->error(lp0, "", "", "");
  // For 8 elements argL is 7, so a count of 11 becomes 3. With a count of 0 or more the remainder
  // lies in 0 to argL.
  return TovaType::Mod(count, argL + 1);
}

// A NATURAL-count function: the null result for a null ARG, else the
// kernel's result copied out.
char* byNatural(Ieee_numeric_std& pkg, Shift kernel, TovaConstraints* out, const char* arg,
                const TovaConstraints* argBounds, int count) {
  if (argBounds->length() < 1) return returnNull(out);
  TovaConstraints b;
  // The kernel sets b, which need not be ARG_L downto 0, since F8B can hand back the argument's
  // own bounds. The copy below therefore takes its bounds from b.
  const char* bytes = (pkg.*kernel)(&b, arg, argBounds, count);
  return transientCopy(out, bytes, b);
}

// -COUNT as a NATURAL count with the same effect on this ARG. INTEGER'LOW
// has no negation: a shift by 2**31 clears every element as INTEGER'HIGH
// does, and a rotate by it equals one by 2**31 mod ARG'LENGTH.
int oppositeCount(int count, int length, bool rotate) {
  if (count != INT_MIN) return -count;
  // ARG_L is at most INT_MAX - 1, so this count exceeds it and the logical kernels skip their
  // copy.
  if (!rotate) return INT_MAX;
  // The negation is done in long long, where 2147483648 fits. With 6 elements the remainder is 2,
  // and a null argument gets 0 instead of a division by zero.
  return length > 0 ? static_cast<int>(-static_cast<long long>(INT_MIN) % length) : 0;
}

// An INTEGER-count operator: a negative count asks for the opposite function.
char* byInteger(Ieee_numeric_std& pkg, Shift ahead, Shift back, bool rotate, TovaConstraints* out, const char* arg,
                const TovaConstraints* argBounds, int count) {
  TovaConstraints b;
  // A count of -3 calls back with 3, while 0 goes to ahead.
  const char* bytes = count >= 0 ? (pkg.*ahead)(&b, arg, argBounds, count)
                                 : (pkg.*back)(&b, arg, argBounds, oppositeCount(count, argBounds->length(), rotate));
  return transientCopy(out, bytes, b);
}

}  // namespace

// ---- XSLL, XSRL, XSRA, XROL, XROR

char* Ieee_numeric_std::F7e(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  // The statics are constructed on the first call, with that call's length; resetKernel fits them
  // to later ones.
  static Tova__s4 C7k("arg_l", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V7A("result", &IeeeStd_logic_1164->std_logic_vector,
                      MKConstr(argBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  const int argL = resetKernel(C7k, V7A, argBounds, SL::Zero);
  checkCount(count);
  // With 8 elements and a count of 3, n is 5: elements 4 downto 0 move to 7 downto 3, and 2 downto
  // 0 keep the '0' fill. A count above ARG_L copies nothing, which leaves '0' everywhere.
  if (count <= argL) {
    const int n = argL - count + 1;
    TOVAMEMARRAYCPY(V7A.value + sliceAt(argL, argL, count), n, arg + sliceAt(argL, argL - count, 0), n);
  }
  return returnArray(out, V7A);
}

char* Ieee_numeric_std::F7V(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  static Tova__s4 C81("arg_l", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V8f("result", &IeeeStd_logic_1164->std_logic_vector,
                      MKConstr(argBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  const int argL = resetKernel(C81, V8f, argBounds, SL::Zero);
  checkCount(count);
  // The mirror of F7e: with 8 elements and a count of 3, elements 7 downto 3 move to 4 downto 0
  // and the three leftmost stay '0'.
  if (count <= argL) {
    const int n = argL - count + 1;
    TOVAMEMARRAYCPY(V8f.value + sliceAt(argL, argL - count, 0), n, arg + sliceAt(argL, argL, count), n);
  }
  return returnArray(out, V8f);
}

char* Ieee_numeric_std::F8B(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  static Tova__s4 C8H("arg_l", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V8T("result", &IeeeStd_logic_1164->std_logic_vector,
                      MKConstr(argBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V8V("xcount", TovaStandardPkg::Natural, nullptr, true);
  const int argL = resetKernel(C8H, V8T, argBounds, SL::U);
  checkCount(count);
  setInt(V8V, count);
  // This exit returns the argument with its own bounds. It also keeps a null argument away from
  // the read of arg[0] below.
  if (argBounds->length() <= 1 || intOf(V8V) == 0) return transientCopy(out, arg, *argBounds);
  // For 8 elements a count of 100 becomes 7. Then n is 1, the leftmost element lands in position
  // 0, and the fill below covers 7 downto 1 with the same value.
  if (intOf(V8V) > argL) setInt(V8V, argL);
  const int xcount = intOf(V8V);
  const int n = argL - xcount + 1;
  TOVAMEMARRAYCPY(V8T.value + sliceAt(argL, argL - xcount, 0), n, arg + sliceAt(argL, argL, xcount), n);
  char* sign = TovaMemPool::getTransientMemory(static_cast<std::size_t>(xcount));
  // arg[0] is the leftmost element, the sign, and it is repeated over the positions the shift
  // vacates.
  std::memset(sign, arg[0], static_cast<std::size_t>(xcount));
  TOVAMEMARRAYCPY(V8T.value + sliceAt(argL, argL, argL - xcount + 1), xcount, sign, xcount);
  return returnArray(out, V8T);
}

char* Ieee_numeric_std::F9E(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  static Tova__s4 C9K("arg_l", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V9W("result", &IeeeStd_logic_1164->std_logic_vector,
                      MKConstr(argBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V9Y("countm", TovaStandardPkg::Integer, nullptr, true);
  const int argL = resetKernel(C9K, V9W, argBounds, SL::U);
  // This must follow resetKernel, which overwrites the elements with 'U'. Starting from arg means
  // a remainder of 0 needs no copying.
  V9W.resetValue(arg);
  V9Y.setDefaultValue(nullptr);
  checkCount(count);
  const int m = setInt(V9Y, rotateModulus(count, argL));
  if (m != 0) {
    // Rotating 8 elements left by 3 moves 4 downto 0 to 7 downto 3, and the next copy wraps 7
    // downto 5 round to 2 downto 0.
    TOVAMEMARRAYCPY(V9W.value + sliceAt(argL, argL, m), argL - m + 1, arg + sliceAt(argL, argL - m, 0), argL - m + 1);
    TOVAMEMARRAYCPY(V9W.value + sliceAt(argL, m - 1, 0), m, arg + sliceAt(argL, argL, argL - m + 1), m);
  }
  return returnArray(out, V9W);
}

char* Ieee_numeric_std::FaA(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  static Tova__s4 CaG("arg_l", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 VaS("result", &IeeeStd_logic_1164->std_logic_vector,
                      MKConstr(argBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VaU("countm", TovaStandardPkg::Integer, nullptr, true);
  const int argL = resetKernel(CaG, VaS, argBounds, SL::U);
  VaS.resetValue(arg);
  VaU.setDefaultValue(nullptr);
  checkCount(count);
  const int m = setInt(VaU, rotateModulus(count, argL));
  if (m != 0) {
    // Rotating 8 elements right by 3 moves 7 downto 3 to 4 downto 0, and the next copy wraps 2
    // downto 0 round to 7 downto 5.
    TOVAMEMARRAYCPY(VaS.value + sliceAt(argL, argL - m, 0), argL - m + 1, arg + sliceAt(argL, argL, m), argL - m + 1);
    TOVAMEMARRAYCPY(VaS.value + sliceAt(argL, argL, argL - m + 1), m, arg + sliceAt(argL, m - 1, 0), m);
  }
  return returnArray(out, VaS);
}

// ---- SHIFT_LEFT, SHIFT_RIGHT, ROTATE_LEFT, ROTATE_RIGHT

char* Ieee_numeric_std::GaA(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  return byNatural(*this, &Ieee_numeric_std::F7e, out, arg, argBounds, count);
}

char* Ieee_numeric_std::GaI(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  return byNatural(*this, &Ieee_numeric_std::F7V, out, arg, argBounds, count);
}

// Shares the kernel of GaA, because a left shift brings in '0' at the right whatever the sign
// element is.
char* Ieee_numeric_std::GaR(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  return byNatural(*this, &Ieee_numeric_std::F7e, out, arg, argBounds, count);
}

// Uses the sign-filling kernel, unlike GaI, which fills with '0'.
char* Ieee_numeric_std::GaZ(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  return byNatural(*this, &Ieee_numeric_std::F8B, out, arg, argBounds, count);
}

char* Ieee_numeric_std::Gb7(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  return byNatural(*this, &Ieee_numeric_std::F9E, out, arg, argBounds, count);
}

char* Ieee_numeric_std::Gbf(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  return byNatural(*this, &Ieee_numeric_std::FaA, out, arg, argBounds, count);
}

char* Ieee_numeric_std::Gbp(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  return byNatural(*this, &Ieee_numeric_std::F9E, out, arg, argBounds, count);
}

char* Ieee_numeric_std::Gbx(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  return byNatural(*this, &Ieee_numeric_std::FaA, out, arg, argBounds, count);
}

// ---- sll, srl, rol, ror; on SIGNED sll and srl shift logically (GaI)

char* Ieee_numeric_std::GbF(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  return byInteger(*this, &Ieee_numeric_std::GaA, &Ieee_numeric_std::GaI, false, out, arg, argBounds, count);
}

char* Ieee_numeric_std::GbN(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  // A negative count goes to GaI and not to GaZ, so it brings in '0' at the left instead of the
  // sign.
  return byInteger(*this, &Ieee_numeric_std::GaR, &Ieee_numeric_std::GaI, false, out, arg, argBounds, count);
}

char* Ieee_numeric_std::GbW(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  return byInteger(*this, &Ieee_numeric_std::GaI, &Ieee_numeric_std::GaA, false, out, arg, argBounds, count);
}

char* Ieee_numeric_std::Gc4(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  return byInteger(*this, &Ieee_numeric_std::GaI, &Ieee_numeric_std::GaR, false, out, arg, argBounds, count);
}

char* Ieee_numeric_std::Gcc(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  return byInteger(*this, &Ieee_numeric_std::Gb7, &Ieee_numeric_std::Gbf, true, out, arg, argBounds, count);
}

char* Ieee_numeric_std::Gck(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  return byInteger(*this, &Ieee_numeric_std::Gbp, &Ieee_numeric_std::Gbx, true, out, arg, argBounds, count);
}

char* Ieee_numeric_std::Gcu(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  // The pair of Gcc in reverse order: a count of -3 here rotates left by 3.
  return byInteger(*this, &Ieee_numeric_std::Gbf, &Ieee_numeric_std::Gb7, true, out, arg, argBounds, count);
}

char* Ieee_numeric_std::GcC(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count) {
  return byInteger(*this, &Ieee_numeric_std::Gbx, &Ieee_numeric_std::Gbp, true, out, arg, argBounds, count);
}
