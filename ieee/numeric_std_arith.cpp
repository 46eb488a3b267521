// IEEE numeric_std: abs, negation, and "+", "-" and "*" on UNSIGNED and
// SIGNED, with each other and with NATURAL and INTEGER operands.
#include "numeric_std_body.h"

using namespace numeric_std_body;

namespace {

// "+" and "-" on two arrays: both operands resized to the longer length,
// freed of 'L' and 'H'; a metavalue in either gives that operand's all-'X'
// value. L - R is L + not R + 1.
char* addArrays(Ieee_numeric_std& p, const Profile& t, bool subtract, Tova__s4& sizeConst, Tova__s4& l01, Tova__s4& r01,
                TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                const TovaConstraints* rBounds) {
  // The length is stored in the VHDL constant and also kept as a C++ int for the steps below.
  // Operands of 4 and 8 elements give 8.
  const int size = setInt(sizeConst, p.FG(lBounds->length(), rBounds->length()));
  // The working arrays are function statics built with the ranges of the first call, so each later
  // call must give them its own range before they are used.
  resetArray(l01, size - 1, 0, Tova::Downto, SL::U);
  resetArray(r01, size - 1, 0, Tova::Downto, SL::U);
  // One null operand makes the result null even if the other has elements; size alone would not
  // show this, as it follows the longer one.
  if (lBounds->length() < 1 || rBounds->length() < 1) return returnNull(out);
  TovaConstraints resized;
  const char* bytes = (p.*t.resize)(&resized, l, lBounds, size);
  // A true result means l01 already holds the all-'X' value at full length, so it is the answer
  // and R is not looked at.
  if (assignX01(p, t, l01, bytes, resized)) return returnArray(out, l01);
  bytes = (p.*t.resize)(&resized, r, rBounds, size);
  if (assignX01(p, t, r01, bytes, resized)) return returnArray(out, r01);
  TovaConstraints sum;
  if (subtract) {
    TovaConstraints inverted;
    const char* notR = (p.*t.invert)(&inverted, r01.value, r01.bounds);
    // In 4 bits 5 - 3 is 0101 + 1100 + 1; the carry out is dropped and 0010 remains. Inverting
    // after the resize matters, since the extended elements must be inverted as well.
    bytes = (p.*t.add)(&sum, l01.value, l01.bounds, notR, &inverted, SL::One);
  } else {
    // The sum stays at size elements: 1111 plus 0001 gives 0000.
    bytes = (p.*t.add)(&sum, l01.value, l01.bounds, r01.value, r01.bounds, SL::Zero);
  }
  // The range of the sum sits in a local, so it has to reach out before this call ends.
  return transientCopy(out, bytes, sum);
}

// An operator with an integer operand: the integer converted to the
// array's length (which warns when it does not fit), then the operator on
// two arrays, the operands in their own order.
char* withIntegerRight(Ieee_numeric_std& p, const Profile& t, Profile::Binary op, TovaConstraints* out, const char* l,
                       const TovaConstraints* lBounds, int r) {
  TovaConstraints rb, result;
  // The array sets the length, not the integer: 20 against a 4-element unsigned array becomes
  // 0100, and the operator then works with 4.
  const char* rBytes = (p.*t.convert)(&rb, r, lBounds->length());
  const char* bytes = (p.*op)(&result, l, lBounds, rBytes, &rb);
  return transientCopy(out, bytes, result);
}

char* withIntegerLeft(Ieee_numeric_std& p, const Profile& t, Profile::Binary op, TovaConstraints* out, int l,
                      const char* r, const TovaConstraints* rBounds) {
  TovaConstraints lb, result;
  const char* lBytes = (p.*t.convert)(&lb, l, rBounds->length());
  // The converted integer stays on the left, which matters for "-": swapping the operands would
  // negate the difference.
  const char* bytes = (p.*op)(&result, lBytes, &lb, r, rBounds);
  return transientCopy(out, bytes, result);
}

// "*" on two arrays: shift and add over the elements of L, from the
// right. On SIGNED the sign element of L weighs -2**(L'LENGTH-1), so its
// partial product is subtracted.
char* multiplyArrays(Ieee_numeric_std& p, const Profile& t, Tova__s4& lLeftConst, Tova__s4& rLeftConst, Tova__s4& xl,
                     Tova__s4& xr, Tova__s4& result, Tova__s4& adval, TovaConstraints* out, const char* l,
                     const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds) {
  // A null operand gives -1 here, which the test below relies on.
  const int lLeft = setInt(lLeftConst, lBounds->length() - 1);
  const int rLeft = setInt(rLeftConst, rBounds->length() - 1);
  // The highest index of the product, so its length is the sum of the two lengths: 4 and 3
  // elements give 3 + 2 + 1 = 6, or seven elements.
  const int resultLeft = lLeft + rLeft + 1;
  resetArray(xl, lLeft, 0, Tova::Downto, SL::U);
  resetArray(xr, rLeft, 0, Tova::Downto, SL::U);
  // This is the accumulator and must start at zero; a start of 'U' would make the first addition
  // return all 'X'. The other arrays are overwritten before they are read.
  resetArray(result, resultLeft, 0, Tova::Downto, SL::Zero);
  resetArray(adval, resultLeft, 0, Tova::Downto, SL::U);
  if (lLeft < 0 || rLeft < 0) return returnNull(out);
  // UNSIGNED translates through the aliases, SIGNED on the operands' own
  // bounds; TO_01 reads both by position.
  const bool lMeta = assignX01(p, t, xl, l, t.isSigned ? *lBounds : downtoZero(lLeft));
  // Both translations run before either flag is tested, so xl and xr are both set for this call.
  const bool rMeta = assignX01(p, t, xr, r, t.isSigned ? *rBounds : downtoZero(rLeft));
  if (lMeta || rMeta) {
    // The sum can return the operand that held the metavalue, but here neither operand has the
    // product's length, so the product itself is filled.
    std::memset(result.value, SL::X, static_cast<std::size_t>(result.byteSize));
    return returnArray(out, result);
  }
  TovaConstraints b;
  // R is widened to the product's length before any shifting, so its partial products keep their
  // high bits. For SIGNED the widening also carries the sign along.
  assign(adval, (p.*t.resize)(&b, xr.value, xr.bounds, result.bounds->length()), b);
  // The sign element of a signed L is left for the subtraction after the loop. With one element
  // this is -1 and the loop does not run.
  const int lastAdded = t.isSigned ? lLeft - 1 : lLeft;
  for (int i = 0; i <= lastAdded; ++i) {
    // Element i from the right has weight 2**i and adval holds R * 2**i at this point. For 0101
    // times 011, passes 0 and 2 add 3 and 12, giving 15.
    if (xl.value[lLeft - i] == SL::One)
      assign(result, (p.*t.plus)(&b, result.value, result.bounds, adval.value, adval.bounds), b);
    // The shift must also happen when the element was '0', or adval would no longer match the
    // weight of the next one.
    assign(adval, (p.*t.shiftLeft)(&b, adval.value, adval.bounds, 1), b);
  }
  // The loop has shifted adval lLeft times, so it carries exactly the weight of the sign element.
  // For 1101 (-3) times 2 the loop adds 2 and 8, and subtracting 16 leaves -6.
  if (t.isSigned && xl.value[0] == SL::One)
    assign(result, (p.*t.minus)(&b, result.value, result.bounds, adval.value, adval.bounds), b);
  return returnArray(out, result);
}

}  // namespace

// ---- abs, unary "-"

char* Ieee_numeric_std::Gx(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds) {
  static Tova__s4 Cei("arg_left", TovaStandardPkg::Integer, nullptr, true);
  const int argLeft = setInt(Cei, argBounds->length() - 1);
  // Its range argument is evaluated on the first call only, which is why the reset below repeats
  // it with the current length.
  static Tova__s4 Vev("result", &SIGNED, MKConstr(argLeft, 0, Tova::Downto), nullptr, true);
  resetArray(Vev, argLeft, 0, Tova::Downto, SL::U);
  if (argBounds->length() < 1) return returnNull(out);
  // The argument is copied into the result with 'L' and 'H' translated, so a non-negative value
  // needs no further work.
  if (assignX01(*this, kSigned, Vev, arg, downtoZero(argLeft))) return returnArray(out, Vev);
  // Byte 0 is the leftmost element, which is the sign.
  if (Vev.value[0] == SL::One) {
    TovaConstraints b;
    // Negation works in its own statics, so it may read Vev here while Vev waits for the answer.
    // The value 1000 comes back unchanged, so the absolute value of -8 in 4 bits is still negative
    // when read as SIGNED.
    assign(Vev, Subtract37(&b, Vev.value, Vev.bounds), b);
  }
  return returnArray(out, Vev);
}

// Negates by inverting each element and adding one, with the carry rippling from the right. The
// addition is done element by element here rather than through the profile's add.
char* Ieee_numeric_std::Subtract37(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds) {
  Ieee_std_logic_1164& lg = logic();
  static Tova__s4 Cfb("arg_left", TovaStandardPkg::Integer, nullptr, true);
  const int argLeft = setInt(Cfb, argBounds->length() - 1);
  static Tova__s4 Vfn("result", &SIGNED, MKConstr(argLeft, 0, Tova::Downto), nullptr, true);
  static Tova__s4 Vfq("xarg01", &SIGNED, MKConstr(argLeft, 0, Tova::Downto), nullptr, true);
  static Tova__s4 Vfs("cbit", &IeeeStd_logic_1164->std_logic, nullptr, true);
  resetArray(Vfn, argLeft, 0, Tova::Downto, SL::U);
  resetArray(Vfq, argLeft, 0, Tova::Downto, SL::U);
  // The starting carry is the one that two's complement adds. As a static it still holds the last
  // carry of the previous call, so it must be set each time.
  Vfs.value[0] = SL::One;
  if (argLeft < 0) return returnNull(out);
  // The all-'X' array is returned before the loop, so the ripple below sees just '0' and '1'.
  if (assignX01(*this, kSigned, Vfq, arg, *argBounds)) return returnArray(out, Vfq);
  for (int i = 0; i <= argLeft; ++i) {
    // The sum element needs the carry from its right neighbour, so it is formed before the carry
    // is updated. For 0011 the inverted elements from the right are 0, 0, 1, 1; the first takes
    // the carry and the result is 1101, or -3.
    Vfn.value[argLeft - i] = lg.G1y(lg.G1M(Vfq.value[argLeft - i]), Vfs.value[0]);
    // The carry survives only while the inverted elements are '1'. For 0000 it runs through and
    // off the left end, leaving 0000.
    Vfs.value[0] = lg.G10(Vfs.value[0], lg.G1M(Vfq.value[argLeft - i]));
  }
  return returnArray(out, Vfn);
}

// ---- "+"

char* Ieee_numeric_std::Add46(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                              const TovaConstraints* rBounds) {
  static Tova__s4 Cgq("size", TovaStandardPkg::Natural, nullptr, true);
  // Each operator owns its working arrays, so one that calls another, as "*" does with "+", does
  // not overwrite its own operands.
  static Tova__s4 VgB("l01", &UNSIGNED, MKConstr(FG(lBounds->length(), rBounds->length()) - 1, 0, Tova::Downto),
                      nullptr, true);
  static Tova__s4 VgI("r01", &UNSIGNED, MKConstr(FG(lBounds->length(), rBounds->length()) - 1, 0, Tova::Downto),
                      nullptr, true);
  return addArrays(*this, kUnsigned, false, Cgq, VgB, VgI, out, l, lBounds, r, rBounds);
}

char* Ieee_numeric_std::Add54(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                              const TovaConstraints* rBounds) {
  static Tova__s4 ChJ("size", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 VhV("l01", &SIGNED, MKConstr(FG(lBounds->length(), rBounds->length()) - 1, 0, Tova::Downto), nullptr,
                      true);
  static Tova__s4 Vi2("r01", &SIGNED, MKConstr(FG(lBounds->length(), rBounds->length()) - 1, 0, Tova::Downto), nullptr,
                      true);
  // The signed profile makes the resize extend by the sign: 1111 plus 00000001 becomes 11111111
  // plus 00000001, giving 00000000, as -1 + 1 should.
  return addArrays(*this, kSigned, false, ChJ, VhV, Vi2, out, l, lBounds, r, rBounds);
}

char* Ieee_numeric_std::Add63(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r) {
  return withIntegerRight(*this, kUnsigned, &Ieee_numeric_std::Add46, out, l, lBounds, r);
}

char* Ieee_numeric_std::Add71(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds) {
  return withIntegerLeft(*this, kUnsigned, &Ieee_numeric_std::Add46, out, l, r, rBounds);
}

char* Ieee_numeric_std::Add80(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds) {
  // The integer is on the left in this overload and on the right in the next, the reverse of the
  // unsigned pair above.
  return withIntegerLeft(*this, kSigned, &Ieee_numeric_std::Add54, out, l, r, rBounds);
}

char* Ieee_numeric_std::Add88(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r) {
  return withIntegerRight(*this, kSigned, &Ieee_numeric_std::Add54, out, l, lBounds, r);
}

// ---- "-"

char* Ieee_numeric_std::Subtract96(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                                   const TovaConstraints* rBounds) {
  static Tova__s4 Ckk("size", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 Vkx("l01", &UNSIGNED, MKConstr(FG(lBounds->length(), rBounds->length()) - 1, 0, Tova::Downto),
                      nullptr, true);
  static Tova__s4 VkE("r01", &UNSIGNED, MKConstr(FG(lBounds->length(), rBounds->length()) - 1, 0, Tova::Downto),
                      nullptr, true);
  // The flag true selects subtraction; the rest of the path is shared with "+", including the
  // handling of null and metavalues.
  return addArrays(*this, kUnsigned, true, Ckk, Vkx, VkE, out, l, lBounds, r, rBounds);
}

char* Ieee_numeric_std::Subtract104(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                                    const TovaConstraints* rBounds) {
  static Tova__s4 CmH("size", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 VmT("l01", &SIGNED, MKConstr(FG(lBounds->length(), rBounds->length()) - 1, 0, Tova::Downto), nullptr,
                      true);
  static Tova__s4 Vn0("r01", &SIGNED, MKConstr(FG(lBounds->length(), rBounds->length()) - 1, 0, Tova::Downto), nullptr,
                      true);
  // With unequal lengths, 1111 minus 00000001 is 11111111 + 11111110 + 1, which leaves 11111110,
  // or -2.
  return addArrays(*this, kSigned, true, CmH, VmT, Vn0, out, l, lBounds, r, rBounds);
}

char* Ieee_numeric_std::Subtract112(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r) {
  return withIntegerRight(*this, kUnsigned, &Ieee_numeric_std::Subtract96, out, l, lBounds, r);
}

char* Ieee_numeric_std::Subtract120(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds) {
  // The integer is cut to the array's length before subtracting: 20 minus a 4-element 0001 is 0100
  // minus 0001, giving 0011.
  return withIntegerLeft(*this, kUnsigned, &Ieee_numeric_std::Subtract96, out, l, r, rBounds);
}

char* Ieee_numeric_std::Subtract128(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r) {
  return withIntegerRight(*this, kSigned, &Ieee_numeric_std::Subtract104, out, l, lBounds, r);
}

char* Ieee_numeric_std::Subtract136(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds) {
  return withIntegerLeft(*this, kSigned, &Ieee_numeric_std::Subtract104, out, l, r, rBounds);
}

// ---- "*"

char* Ieee_numeric_std::Multiply144(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                                    const TovaConstraints* rBounds) {
  // Worked out here as well as in multiplyArrays because the static arrays below need a range when
  // they are first built.
  const int resultLeft = lBounds->length() + rBounds->length() - 1;
  static Tova__s4 Cqk("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 Cqs("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 VqI("xl", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VqN("xr", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 Vr3("result", &UNSIGNED, MKConstr(resultLeft, 0, Tova::Downto), nullptr, true);
  static Tova__s4 Vrf("adval", &UNSIGNED, MKConstr(resultLeft, 0, Tova::Downto), nullptr, true);
  // The six working objects have one C++ type, so the compiler will not notice if two are swapped;
  // their order must follow the parameter list of multiplyArrays.
  return multiplyArrays(*this, kUnsigned, Cqk, Cqs, VqI, VqN, Vr3, Vrf, out, l, lBounds, r, rBounds);
}

char* Ieee_numeric_std::Multiply152(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                                    const TovaConstraints* rBounds) {
  const int resultLeft = lBounds->length() + rBounds->length() - 1;
  static Tova__s4 Csz("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 CsF("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 VsL("xl", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VsR("xr", &SIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 Vt2("result", &SIGNED, MKConstr(resultLeft, 0, Tova::Downto), nullptr, true);
  static Tova__s4 Vta("adval", &SIGNED, MKConstr(resultLeft, 0, Tova::Downto), nullptr, true);
  // The signed profile brings in the final subtraction for the sign element. Even -8 * -8 fits:
  // the loop adds nothing, and 0 - (-64) gives 01000000 in 8 elements.
  return multiplyArrays(*this, kSigned, Csz, CsF, VsL, VsR, Vt2, Vta, out, l, lBounds, r, rBounds);
}

char* Ieee_numeric_std::Multiply160(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r) {
  // The product has twice the array's length, but an integer already cut stays cut: 0011 times 20
  // multiplies by 0100 and gives 12, not 60.
  return withIntegerRight(*this, kUnsigned, &Ieee_numeric_std::Multiply144, out, l, lBounds, r);
}

char* Ieee_numeric_std::Multiply168(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds) {
  return withIntegerLeft(*this, kUnsigned, &Ieee_numeric_std::Multiply144, out, l, r, rBounds);
}

char* Ieee_numeric_std::Multiply176(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r) {
  // Cutting can also change the sign: 9 in 4 elements is 1001, so the array is multiplied by -7.
  return withIntegerRight(*this, kSigned, &Ieee_numeric_std::Multiply152, out, l, lBounds, r);
}

char* Ieee_numeric_std::Multiply184(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds) {
  // The integer becomes L, so its bits select the partial products and its sign element drives the
  // final subtraction.
  return withIntegerLeft(*this, kSigned, &Ieee_numeric_std::Multiply152, out, l, r, rBounds);
}
