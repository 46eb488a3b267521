// IEEE numeric_std: the restoring division DIVMOD, and "/", rem and mod on
// UNSIGNED and SIGNED, with each other and with NATURAL and INTEGER
// operands.
#include "numeric_std_body.h"

using namespace numeric_std_body;

namespace {

// The first three go to warn when a result is cut to the length of the array operand; the last two
// go from DIVMOD to report with SevError.
const char lp0[] = "NUMERIC_STD.\"/\": Quotient Truncated";
const char lp1[] = "NUMERIC_STD.\"rem\": Remainder Truncated";
const char lp2[] = "NUMERIC_STD.\"mod\": Modulus Truncated";
const char lp3[] = "DIV, MOD, or REM by zero";
const char lp4[] = "internal error in the division algorithm";
// The one-element literal "0", bounded (0 to 0).
const char lp5[] = {SL::Zero};
const TovaConstraints kZeroBounds = range(0, 0, Tova::To);

// The operation decides which operator is called, the text of a truncation warning, which of
// DIVMOD's two outputs is returned and how the signs are applied.
enum class Division { Quotient, Remainder, Modulus };

// Picks the form that takes two arrays, which the integer forms call once their integer is
// converted. default stands for Modulus, so a new enumerator without a case would run as mod.
Profile::Binary operatorOf(const Profile& t, Division op) {
  switch (op) {
    case Division::Quotient:
      return t.quotient;
    case Division::Remainder:
      return t.remainder;
    default:
      return t.modulus;
  }
}

// The views refer to static arrays and stay valid after the return. The quotient text is used
// through divideInteger alone, since divideByInteger skips the test for "/".
std::string_view truncationText(Division op) {
  switch (op) {
    case Division::Quotient:
      return lp0;
    case Division::Remainder:
      return lp1;
    default:
      return lp2;
  }
}

// "0" & DENOM(topbit downto 0), the divisor aligned under TEMP's window.
char* divisor(char*& scratch, TovaConstraints* out, const TovaArrayType& type, const char* denom, int denomLeft,
              int topbit) {
  // The divisor is cut at its highest '1' and gets one '0' in front, which makes it topbit + 2
  // elements long, the same as the window it is compared with. "0011" with topbit 1 gives "011";
  // with topbit -1 the slice is null and just "0" is left.
  const TovaConstraints slice = downtoZero(topbit);
  const char* bytes = denom + sliceAt(denomLeft, topbit, 0);
  // scratch goes into conCat and takes its result, so a pointer kept from an earlier call must not
  // be used after this.
  scratch = TovaBaseArrayType::conCat(scratch, out, &type, 'a', lp5, &kZeroBounds, 'a', bytes, &slice, 'e');
  return scratch;
}

// v := "0" - v and v /= "0", on UNSIGNED.
void negate(Ieee_numeric_std& p, Tova__s4& v) {
  // UNSIGNED subtraction wraps at the length of v, which gives the two's complement: "0011"
  // becomes "1101". The static keeps its UNSIGNED type, but its bits are now those of the SIGNED
  // result.
  TovaConstraints b;
  assign(v, p.Subtract96(&b, lp5, &kZeroBounds, v.value, v.bounds), b);
}
// mod asks this before correcting a remainder by the divisor, since an exact division has to stay
// at zero.
bool nonZero(Ieee_numeric_std& p, const Tova__s4& v) { return p.notEqual576(v.value, v.bounds, lp5, &kZeroBounds); }

// The statics of a division on two arrays; rem on SIGNED translates its
// operands straight into XNUM and XDENOM and has no XL and XR, UNSIGNED
// has no magnitudes and no sign flag.
struct DivisionStatics {
  // Callers fill this struct by position. Members such as fquot and fremain have the same type, so
  // swapping two of them would compile and return the wrong value.
  Tova__s4 &lLeft, &rLeft;
  Tova__s4 *xl, *xr;
  // fquot has the length of L and fremain that of R, and DIVMOD sizes its outputs by these bounds.
  Tova__s4 &fquot, &fremain;
  // Null for UNSIGNED. divideArrays follows these pointers when t.isSigned holds, so the profile
  // and the pointers passed must agree.
  Tova__s4 *xnum, *xdenom, *negative;
};

// "/", rem and mod on two arrays: DIVMOD on the magnitudes, then the signs.
// The quotient is truncated towards zero, the remainder takes the sign of
// L and the modulus that of R.
char* divideArrays(Ieee_numeric_std& p, const Profile& t, Division op, const DivisionStatics& s, TovaConstraints* out,
                   const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds) {
  const int lLength = lBounds->length(), rLength = rBounds->length();
  const int lLeft = setInt(s.lLeft, lLength - 1);
  const int rLeft = setInt(s.rLeft, rLength - 1);
  // The statics still have the bounds and elements of an earlier call, so they are reset before
  // the null test and before anything is assigned to them.
  if (s.xl) resetArray(*s.xl, lLeft, 0, Tova::Downto, SL::U);
  if (s.xr) resetArray(*s.xr, rLeft, 0, Tova::Downto, SL::U);
  resetArray(s.fquot, lLength - 1, 0, Tova::Downto, SL::U);
  resetArray(s.fremain, rLength - 1, 0, Tova::Downto, SL::U);
  if (t.isSigned) {
    resetArray(*s.xnum, lLength - 1, 0, Tova::Downto, SL::U);
    resetArray(*s.xdenom, rLength - 1, 0, Tova::Downto, SL::U);
    // The flag is written below just when an operand is negative; a 1 left from an earlier call
    // would flip the sign of this result.
    s.negative->value[0] = 0;
  }
  if (lLength < 1 || rLength < 1) return returnNull(out);
  // For rem on SIGNED these are xnum and xdenom themselves, so the magnitudes replace the
  // translated operands in the same static.
  Tova__s4& xl = s.xl ? *s.xl : *s.xnum;
  Tova__s4& xr = s.xr ? *s.xr : *s.xdenom;
  const bool lMeta = assignX01(p, t, xl, l, downtoZero(lLeft));
  const bool rMeta = assignX01(p, t, xr, r, downtoZero(rLeft));
  Tova__s4& result = op == Division::Quotient ? s.fquot : s.fremain;
  // A metavalue in either operand makes the whole result 'X', at the length it would have had
  // anyway, and DIVMOD is not run.
  if (lMeta || rMeta) {
    std::memset(result.value, SL::X, static_cast<std::size_t>(result.byteSize));
    return returnArray(out, result);
  }
  // Without signs rem and mod agree, so both hand back fremain as DIVMOD left it.
  if (!t.isSigned) {
    p.F4P(nullptr, xl.value, xl.bounds, xr.value, xr.bounds, s.fquot.value, s.fquot.bounds, s.fremain.value,
          s.fremain.bounds);
    return returnArray(out, result);
  }
  Tova__s4 &xnum = *s.xnum, &xdenom = *s.xdenom;
  char& negative = s.negative->value[0];
  TovaConstraints b;
  // The magnitude is held as UNSIGNED because the lowest SIGNED value has no positive counterpart:
  // "1000" negates to "1000", which reads as 8 in xnum.
  if (xl.value[0] == SL::One) {
    assign(xnum, p.Subtract37(&b, xl.value, xl.bounds), b);
    // For mod the flag is kept free for the sign of R; the sign of L is looked up after the
    // division.
    if (op != Division::Modulus) negative = 1;
  } else {
    assign(xnum, xl.value, *xl.bounds);
  }
  if (xr.value[0] == SL::One) {
    assign(xdenom, p.Subtract37(&b, xr.value, xr.bounds), b);
    // Two negative operands cancel: for -7 / -2 the flag goes to 1 and back to 0.
    if (op == Division::Quotient) negative = TovaBitType::Not(negative);
    if (op == Division::Modulus) negative = 1;
  } else {
    assign(xdenom, xr.value, *xr.bounds);
  }
  p.F4P(nullptr, xnum.value, xnum.bounds, xdenom.value, xdenom.bounds, s.fquot.value, s.fquot.bounds, s.fremain.value,
        s.fremain.bounds);
  if (op != Division::Modulus) {
    // -7 / 2 arrives here as the quotient 3 and -7 rem 2 as the remainder 1, both with the flag
    // set; negated they are -3 and -1.
    if (negative) negate(p, result);
    return returnArray(out, result);
  }
  // The dividend's sign is L's leftmost element as passed: 'H' is no '1'.
  const bool lNegative = l[0] == SL::One;
  Tova__s4& fremain = s.fremain;
  // Both operands are negative: -7 mod -3 has the remainder 1 and gives -1.
  if (negative && lNegative) {
    negate(p, fremain);
  } else if (negative && nonZero(p, fremain)) {
    // R alone is negative: 7 mod -3 has the remainder 1, and 1 - 3 gives -2. Without the zero test
    // 6 mod -3 would give -3 instead of 0.
    assign(fremain, p.Subtract96(&b, fremain.value, fremain.bounds, xdenom.value, xdenom.bounds), b);
  } else if (lNegative && nonZero(p, fremain)) {
    // L alone is negative: -7 mod 3 has the remainder 1, and 3 - 1 gives 2.
    assign(fremain, p.Subtract96(&b, xdenom.value, xdenom.bounds, fremain.value, fremain.bounds), b);
  }
  return returnArray(out, fremain);
}

// Warns when WIDE's elements above the kept length carry value: on
// UNSIGNED when they are not all '0', on SIGNED when they do not all
// repeat the kept sign. An all-'X' result (its rightmost element 'X') is
// never tested.
void testTruncation(Ieee_numeric_std& p, const Profile& t, const Tova__s4& wide, int kept, std::string_view text) {
  // kept must be 1 or more, as kept - 1 serves as an index on SIGNED. Both callers have returned
  // for a null array operand before they come here.
  const int wideLeft = wide.bounds->length() - 1;
  if (wideLeft + 1 <= kept) return;
  TovaBaseArrayType::checkRangeOfIndexOp(wideLeft, 0, Tova::Downto, 0);
  if (wide.value[wideLeft] == SL::X) return;
  char fill = SL::Zero;
  if (t.isSigned) {
    TovaBaseArrayType::checkRangeOfIndexOp(wideLeft, 0, Tova::Downto, kept - 1);
    // The element at kept - 1 becomes the sign once WIDE is cut. With kept 4, "111010" passes,
    // while "001010" would turn from positive to negative and draws the warning.
    fill = wide.value[wideLeft - (kept - 1)];
  }
  const TovaConstraints upper = range(wideLeft, kept, Tova::Downto);
  const char* filled = aggregate(upper.length(), fill);
  if ((p.*t.notEqual)(wide.value + sliceAt(wideLeft, wideLeft, kept), &upper, filled, &upper)) warn(text);
}

// "/", rem and mod with an integer right operand. "/" by an integer wider
// than L gives zero without dividing.
char* divideByInteger(Ieee_numeric_std& p, const Profile& t, Division op, Tova__s4& rLengthConst, Tova__s4& xr,
                      Tova__s4& wide, TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r) {
  const int lLength = lBounds->length();
  // R_LENGTH sizes both statics: R is converted to it and the result is built in it, before the
  // last resize brings the result to L's length.
  const int rLength = setInt(rLengthConst, p.FG(lLength, (p.*t.bits)(r)));
  resetArray(xr, rLength - 1, 0, Tova::Downto, SL::U);
  resetArray(wide, rLength - 1, 0, Tova::Downto, SL::U);
  if (lLength < 1) return returnNull(out);
  TovaConstraints b, resized;
  if (op == Division::Quotient && rLength > lLength) {
    // wide has R_LENGTH elements at this point, and the resize at the end turns them into a zero
    // of L's length.
    std::memset(wide.value, SL::Zero, static_cast<std::size_t>(wide.byteSize));
  } else {
    assign(xr, (p.*t.convert)(&b, r, rLength), b);
    // The work is left to the operator on two arrays, so metavalues, signs and a zero divisor are
    // dealt with there and not here.
    const char* bytes = (p.*operatorOf(t, op))(&b, l, lBounds, xr.value, xr.bounds);
    // rem on UNSIGNED has R_LENGTH elements already; the others are resized.
    if (t.isSigned || op != Division::Remainder) {
      bytes = (p.*t.resize)(&resized, bytes, &b, rLength);
      // b describes bytes for the assign below, so it has to follow them when they are resized.
      b = resized;
    }
    assign(wide, bytes, b);
    // A quotient of two arrays has L's length, so going back to that length loses nothing. mod can
    // lose something: "1111", which is -1, mod 20 gives 19, or "010011" with R_LENGTH 6, and is
    // cut to "0011" after a warning.
    if (op != Division::Quotient) testTruncation(p, t, wide, lLength, truncationText(op));
  }
  const char* bytes = (p.*t.resize)(&resized, wide.value, wide.bounds, lLength);
  return transientCopy(out, bytes, resized);
}

// "/", rem and mod with an integer left operand, converted to the longer of
// its own width and R's.
char* divideInteger(Ieee_numeric_std& p, const Profile& t, Division op, Tova__s4& lLengthConst, Tova__s4& xl,
                    Tova__s4& wide, TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds) {
  const int rLength = rBounds->length();
  // L_LENGTH has to hold L itself, or the conversion would cut the dividend before it is divided.
  const int lLength = setInt(lLengthConst, p.FG((p.*t.bits)(l), rLength));
  resetArray(xl, lLength - 1, 0, Tova::Downto, SL::U);
  resetArray(wide, lLength - 1, 0, Tova::Downto, SL::U);
  if (rLength < 1) return returnNull(out);
  TovaConstraints b, resized;
  assign(xl, (p.*t.convert)(&b, l, lLength), b);
  const char* bytes = (p.*operatorOf(t, op))(&b, xl.value, xl.bounds, r, rBounds);
  // A remainder comes back with R's length and is extended here, so cutting it again loses
  // nothing. A quotient can be longer than R.
  assign(wide, (p.*t.resize)(&resized, bytes, &b, lLength), resized);
  // On UNSIGNED, 100 / "0011" with L_LENGTH 7 gives 33, which is "0100001". The upper "010" draws
  // the warning and "0001" is returned.
  testTruncation(p, t, wide, rLength, truncationText(op));
  bytes = (p.*t.resize)(&resized, wide.value, wide.bounds, rLength);
  return transientCopy(out, bytes, resized);
}

}  // namespace

// ---- "/"

char* Ieee_numeric_std::Divide192(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                                  const TovaConstraints* rBounds) {
  // The operators from here to DIVMOD own their statics and pass them to the helpers, so one
  // operator's intermediate values are not touched by a call of another. The initializers see the
  // operands of the first call; the helpers set the bounds anew on each call.
  static Tova__s4 CvN("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 CvU("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 Vwa("xl", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 Vwf("xr", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 Vwq("fquot", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 Vwz("fremain", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return divideArrays(*this, kUnsigned, Division::Quotient, {CvN, CvU, &Vwa, &Vwf, Vwq, Vwz, nullptr, nullptr, nullptr},
                      out, l, lBounds, r, rBounds);
}

// Quotient and magnitudes are UNSIGNED statics although the operands are SIGNED. "1000" / "1111",
// which is -8 by -1, gives 8; it comes back as "1000" and reads as -8, with no truncation test on
// this path.
char* Ieee_numeric_std::Divide200(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                                  const TovaConstraints* rBounds) {
  static Tova__s4 Cxx("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 CxD("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 VxU("xl", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VxZ("xr", &SIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 Vy8("fquot", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 Vyh("fremain", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 Vys("xnum", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VyB("xdenom", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VyD("qneg", TovaStandardPkg::Boolean, nullptr, true);
  return divideArrays(*this, kSigned, Division::Quotient, {Cxx, CxD, &VxU, &VxZ, Vy8, Vyh, &Vys, &VyB, &VyD}, out, l,
                      lBounds, r, rBounds);
}

// The result has L's length. The length expression in the initializers counts for the first call;
// divideByInteger works it out again from the operands at hand.
char* Ieee_numeric_std::Divide208(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 CAe("r_length", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 VAr("xr", &UNSIGNED, MKConstr(FG(lBounds->length(), F1N(r)) - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VAt("quot", &UNSIGNED, MKConstr(FG(lBounds->length(), F1N(r)) - 1, 0, Tova::Downto), nullptr, true);
  return divideByInteger(*this, kUnsigned, Division::Quotient, CAe, VAr, VAt, out, l, lBounds, r);
}

// The result has R's length, which may be too short for the quotient of a large L; divideInteger
// then warns and returns the low elements.
char* Ieee_numeric_std::Divide216(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 CBq("l_length", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 VBB("xl", &UNSIGNED, MKConstr(FG(F1N(l), rBounds->length()) - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VBD("quot", &UNSIGNED, MKConstr(FG(F1N(l), rBounds->length()) - 1, 0, Tova::Downto), nullptr, true);
  return divideInteger(*this, kUnsigned, Division::Quotient, CBq, VBB, VBD, out, l, r, rBounds);
}

// "1001" / 2 is -7 / 2 and gives -3 as "1101", in L's length and rounded towards zero.
char* Ieee_numeric_std::Divide224(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 CCQ("r_length", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 VD1("xr", &SIGNED, MKConstr(FG(lBounds->length(), F1b(r)) - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VD3("quot", &SIGNED, MKConstr(FG(lBounds->length(), F1b(r)) - 1, 0, Tova::Downto), nullptr, true);
  return divideByInteger(*this, kSigned, Division::Quotient, CCQ, VD1, VD3, out, l, lBounds, r);
}

// The sign takes up an element, so SIGNED overflows sooner than UNSIGNED: 24 / "0011" is 8, which
// with L_LENGTH 6 is "001000". Cut to four elements it would be "1000", or -8, hence the warning.
char* Ieee_numeric_std::Divide232(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 CE0("l_length", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 VEb("xl", &SIGNED, MKConstr(FG(F1b(l), rBounds->length()) - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VEd("quot", &SIGNED, MKConstr(FG(F1b(l), rBounds->length()) - 1, 0, Tova::Downto), nullptr, true);
  return divideInteger(*this, kSigned, Division::Quotient, CE0, VEb, VEd, out, l, r, rBounds);
}

// ---- rem

char* Ieee_numeric_std::G44(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds) {
  // The result has R's length whatever the length of L: "11001" rem "011", 25 by 3, gives "001".
  static Tova__s4 CFt("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 CFz("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 VFQ("xl", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VFV("xr", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VG4("fquot", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VGd("fremain", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return divideArrays(*this, kUnsigned, Division::Remainder,
                      {CFt, CFz, &VFQ, &VFV, VG4, VGd, nullptr, nullptr, nullptr}, out, l, lBounds, r, rBounds);
}

// The null entries for xl and xr make divideArrays translate the operands straight into VHW and
// VI5. The sign of R has no effect: -7 rem 2 and -7 rem -2 both give -1.
char* Ieee_numeric_std::G4c(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds) {
  static Tova__s4 CHb("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 CHh("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 VHD("fquot", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VHM("fremain", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VHW("xnum", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VI5("xdenom", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VI7("rneg", TovaStandardPkg::Boolean, nullptr, true);
  return divideArrays(*this, kSigned, Division::Remainder, {CHb, CHh, nullptr, nullptr, VHD, VHM, &VHW, &VI5, &VI7},
                      out, l, lBounds, r, rBounds);
}

// With a divisor other than zero the remainder is not larger than L and so fits L's length: 7 rem
// 20 is "00111" in five elements and "0111" in four.
char* Ieee_numeric_std::G4k(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 CJL("r_length", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 VJX("xr", &UNSIGNED, MKConstr(FG(lBounds->length(), F1N(r)) - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VJZ("xrem", &UNSIGNED, MKConstr(FG(lBounds->length(), F1N(r)) - 1, 0, Tova::Downto), nullptr, true);
  return divideByInteger(*this, kUnsigned, Division::Remainder, CJL, VJX, VJZ, out, l, lBounds, r);
}

// L may need more elements than R has, but the remainder does not: 100 rem "0011" is 1, built in
// L_LENGTH elements and returned as "0001".
char* Ieee_numeric_std::G4u(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 CL3("l_length", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 VLe("xl", &UNSIGNED, MKConstr(FG(F1N(l), rBounds->length()) - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VLg("xrem", &UNSIGNED, MKConstr(FG(F1N(l), rBounds->length()) - 1, 0, Tova::Downto), nullptr, true);
  return divideInteger(*this, kUnsigned, Division::Remainder, CL3, VLe, VLg, out, l, r, rBounds);
}

// The remainder has L's sign and is not larger than L in magnitude, so L's length holds it: "1001"
// rem 20 is "1001" again, -7.
char* Ieee_numeric_std::G4C(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 CMd("r_length", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 VMq("xr", &SIGNED, MKConstr(FG(lBounds->length(), F1b(r)) - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VMs("xrem", &SIGNED, MKConstr(FG(lBounds->length(), F1b(r)) - 1, 0, Tova::Downto), nullptr, true);
  return divideByInteger(*this, kSigned, Division::Remainder, CMd, VMq, VMs, out, l, lBounds, r);
}

// The sign comes from the integer and the length from R: -100 rem "0011" is -1, returned as
// "1111".
char* Ieee_numeric_std::G4K(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 CNG("l_length", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 VNS("xl", &SIGNED, MKConstr(FG(F1b(l), rBounds->length()) - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VNU("xrem", &SIGNED, MKConstr(FG(F1b(l), rBounds->length()) - 1, 0, Tova::Downto), nullptr, true);
  return divideInteger(*this, kSigned, Division::Remainder, CNG, VNS, VNU, out, l, r, rBounds);
}

// ---- mod

char* Ieee_numeric_std::G4T(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds) {
  // This takes the same path as rem on UNSIGNED and gives the same elements, held in statics of
  // its own.
  static Tova__s4 CQ8("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 CQe("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 VQw("xl", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VQB("xr", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VQK("fquot", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VQU("fremain", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return divideArrays(*this, kUnsigned, Division::Modulus, {CQ8, CQe, &VQw, &VQB, VQK, VQU, nullptr, nullptr, nullptr},
                      out, l, lBounds, r, rBounds);
}

// Unlike rem on SIGNED, this passes xl and xr, so the translated operands and their magnitudes are
// held apart. The flag in VSY records the sign of R, not that of L.
char* Ieee_numeric_std::G51(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds) {
  static Tova__s4 CRS("l_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 CRY("r_left", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 VSe("xl", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VSj("xr", &SIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VSu("fquot", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VSD("fremain", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VSM("xnum", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VSW("xdenom", &UNSIGNED, MKConstr(rBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VSY("rneg", TovaStandardPkg::Boolean, nullptr, true);
  return divideArrays(*this, kSigned, Division::Modulus, {CRS, CRY, &VSe, &VSj, VSu, VSD, &VSM, &VSW, &VSY}, out, l,
                      lBounds, r, rBounds);
}

// The value is the one G4k gives; a warning would carry the mod text.
char* Ieee_numeric_std::G59(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 CV2("r_length", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 VVd("xr", &UNSIGNED, MKConstr(FG(lBounds->length(), F1N(r)) - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VVf("xrem", &UNSIGNED, MKConstr(FG(lBounds->length(), F1N(r)) - 1, 0, Tova::Downto), nullptr, true);
  return divideByInteger(*this, kUnsigned, Division::Modulus, CV2, VVd, VVf, out, l, lBounds, r);
}

// As with G4u, the result is below a nonzero R and fits its length: 10 mod "0100" gives "0010".
char* Ieee_numeric_std::G5h(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 CWq("l_length", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 VWB("xl", &UNSIGNED, MKConstr(FG(F1N(l), rBounds->length()) - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VWD("xrem", &UNSIGNED, MKConstr(FG(F1N(l), rBounds->length()) - 1, 0, Tova::Downto), nullptr, true);
  return divideInteger(*this, kUnsigned, Division::Modulus, CWq, VWB, VWD, out, l, r, rBounds);
}

// The result takes the sign of R and can be larger in magnitude than L, unlike that of rem, so a
// correct modulus may not fit L's length and is then cut with a warning.
char* Ieee_numeric_std::G5r(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r) {
  static Tova__s4 CXM("r_length", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 VXY("xr", &SIGNED, MKConstr(FG(lBounds->length(), F1b(r)) - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VY0("xrem", &SIGNED, MKConstr(FG(lBounds->length(), F1b(r)) - 1, 0, Tova::Downto), nullptr, true);
  return divideByInteger(*this, kSigned, Division::Modulus, CXM, VXY, VY0, out, l, lBounds, r);
}

// The result has the sign of R and a smaller magnitude, so R's length holds it: -7 mod "0011"
// gives "0010".
char* Ieee_numeric_std::G5z(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds) {
  static Tova__s4 CZe("l_length", TovaStandardPkg::Natural, nullptr, true);
  static Tova__s4 VZr("xl", &SIGNED, MKConstr(FG(F1b(l), rBounds->length()) - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 VZt("xrem", &SIGNED, MKConstr(FG(F1b(l), rBounds->length()) - 1, 0, Tova::Downto), nullptr, true);
  return divideInteger(*this, kSigned, Division::Modulus, CZe, VZr, VZt, out, l, r, rBounds);
}

// ---- DIVMOD

void Ieee_numeric_std::F4P(Tova__s7*, const char* num, const TovaConstraints* numBounds, const char* xdenom,
                           const TovaConstraints* xdenomBounds, char* xquot, const TovaConstraints* xquotBounds,
                           char* xremain, const TovaConstraints* xremainBounds) {
  // Binary long division: the divisor, from its highest '1' down, slides along TEMP from the left
  // and is subtracted where it fits, and TEMP ends up as the remainder. For "0111" by "0010" the
  // windows read "001", "011" and "011"; the last two take a subtraction, so QUOT is 3 and TEMP is
  // 1.
  const int numLength = numBounds->length();
  const int quotLeft = FG(numLength, xdenomBounds->length()) - 1;
  // TEMP is one element longer than NUM, so that the first window has room for the '0' in front of
  // the aligned divisor.
  static Tova__s4 V4X("temp", &UNSIGNED, MKConstr(numLength, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V5d("quot", &UNSIGNED, MKConstr(quotLeft, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V5q("topbit", TovaStandardPkg::Integer, nullptr, true);
  resetArray(V4X, numLength, 0, Tova::Downto, SL::U);
  resetArray(V5d, quotLeft, 0, Tova::Downto, SL::U);
  V5q.setDefaultValue(nullptr);
  const int denomLeft = xdenomBounds->length() - 1;
  char* scratch = nullptr;
  TovaConstraints b;
  scratch = TovaBaseArrayType::conCat(scratch, &b, &UNSIGNED, 'a', lp5, &kZeroBounds, 'a', num, numBounds, 'e');
  assign(V4X, scratch, b);
  TOVAMEMARRAYCPY(V5d.value, V5d.byteSize, aggregate(V5d.byteSize, SL::Zero), V5d.byteSize);
  // -1 stands for a divisor without a '1' and is what remains when the search below finds none.
  setInt(V5q, -1);
  for (int j = denomLeft; j >= 0; --j) {
    if (xdenom[denomLeft - j] == SL::One) {
      setInt(V5q, j);
      break;
    }
  }
  const int topbit = intOf(V5q);
  if (topbit < 0) report(lp3, SevError);
  // A zero divisor not longer than NUM makes the first step set
  // QUOT(NUM'LENGTH), outside QUOT: the index check ends the run there.
  for (int j = numLength - (topbit + 1); j >= 0; --j) {
    // The window is one element wider than the divisor proper, because the rest of the step before
    // gains an element on the right and can come close to twice the divisor. If the divisor has
    // more significant elements than NUM has in all, j starts below 0, no step is taken and NUM is
    // the remainder.
    const int top = topbit + j + 1;
    const TovaConstraints window = range(top, j, Tova::Downto);
    // w points into TEMP itself, so the difference written through it is what the next window
    // reads.
    char* const w = V4X.value + sliceAt(numLength, top, j);
    TovaConstraints d;
    const char* aligned = divisor(scratch, &d, UNSIGNED, xdenom, denomLeft, topbit);
    if (GreaterEqual480(w, &window, aligned, &d)) {
      TovaConstraints difference;
      const char* bytes = Subtract96(&difference, w, &window, aligned, &d);
      TOVAMEMARRAYCPY(w, window.length(), bytes, difference.length());
      TovaBaseArrayType::checkRangeOfIndexOp(quotLeft, 0, Tova::Downto, j);
      V5d.value[quotLeft - j] = SL::One;
    }
    // After the step the window holds less than the divisor, so its top element must be '0'. The
    // next window starts one element lower, and a '1' left here would drop out of the division.
    TovaBaseArrayType::checkRangeOfIndexOp(numLength, 0, Tova::Downto, top);
    if (V4X.value[numLength - top] != SL::Zero) report(lp4, SevError);
  }
  // GcT builds both results in the same static, so the quotient is copied out before the remainder
  // is resized. In the calls from divideArrays xquot has NUM's length and xremain XDENOM's; with a
  // nonzero divisor the quotient is at most NUM and the remainder below XDENOM, so neither loses
  // value.
  const char* bytes = GcT(&b, V5d.value, V5d.bounds, xquotBounds->length());
  TOVAMEMARRAYCPY(xquot, xquotBounds->length(), bytes, b.length());
  bytes = GcT(&b, V4X.value, V4X.bounds, xremainBounds->length());
  TOVAMEMARRAYCPY(xremain, xremainBounds->length(), bytes, b.length());
}
