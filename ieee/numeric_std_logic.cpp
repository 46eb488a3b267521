// IEEE numeric_std: the logic operators on UNSIGNED and SIGNED, STD_MATCH
// and TO_01.
#include "numeric_std_body.h"

using namespace numeric_std_body;

namespace {

// These texts go to warn; after them matchVectors returns 0 and toX01 returns a null array.
const char lp0[] = "NUMERIC_STD.STD_MATCH: null detected, returning FALSE";
const char lp1[] = "NUMERIC_STD.STD_MATCH: L'LENGTH /= R'LENGTH, returning FALSE";
const char lp2[] = "NUMERIC_STD.TO_01: null detected, returning NAU";
const char lp3[] = "NUMERIC_STD.TO_01: null detected, returning NAS";

using VectorOp1 = char* (Ieee_std_logic_1164::*)(TovaConstraints*, const char*, const TovaConstraints*);
using VectorOp2 = char* (Ieee_std_logic_1164::*)(TovaConstraints*, const char*, const TovaConstraints*, const char*,
                                                 const TovaConstraints*);

// The std_logic_1164 operator's elements (bounded 1 to L'LENGTH) in the
// result static, handed back bounded (L'LENGTH - 1 downto 0).
char* rebound(Tova__s4& result, TovaConstraints* out, const char* bytes, const TovaConstraints& b) {
  // The elements are copied by position, leftmost to leftmost, so their order stays and just the
  // numbering changes.
  TOVAMEMARRAYCPY(result.value, result.byteSize, bytes, b.length());
  return returnArray(out, result);
}

// The static may still have the length of an earlier operand, so it is reset to L's before the
// operator runs. A null L gets no early return: the operator is called with it.
char* unaryLogic(Tova__s4& result, VectorOp1 op, TovaConstraints* out, const char* l, const TovaConstraints* lBounds) {
  resetArray(result, lBounds->length() - 1, 0, Tova::Downto, SL::U);
  TovaConstraints b;
  const char* bytes = (logic().*op)(&b, l, lBounds);
  return rebound(result, out, bytes, b);
}

// The result is sized by L. The length of R is not compared here, so a mismatch is left to the
// std_logic_1164 operator.
char* binaryLogic(Tova__s4& result, VectorOp2 op, TovaConstraints* out, const char* l, const TovaConstraints* lBounds,
                  const char* r, const TovaConstraints* rBounds) {
  resetArray(result, lBounds->length() - 1, 0, Tova::Downto, SL::U);
  TovaConstraints b;
  // op is a member pointer applied to the package object from logic(), which lets the twelve
  // operators on two vectors share this one body.
  const char* bytes = (logic().*op)(&b, l, lBounds, r, rBounds);
  return rebound(result, out, bytes, b);
}

// STD_MATCH on vectors: position by position from the left, whatever the
// directions.
char matchVectors(const Tova__s4& table, const char* l, const TovaConstraints* lBounds, const char* r,
                  const TovaConstraints* rBounds) {
  const int n = lBounds->length();
  // The null test comes before the length test, so two empty vectors give FALSE and not a match,
  // and an empty vector against a longer one gets the null text.
  if (n < 1 || rBounds->length() < 1) {
    warn(lp0);
    return 0;
  }
  if (n != rBounds->length()) {
    warn(lp1);
    return 0;
  }
  for (int i = 1; i <= n; ++i) {
    TovaBaseArrayType::checkRangeOfIndexOp(1, n, Tova::To, i);
    TovaBaseArrayType::checkRangeOfIndexOp(1, rBounds->length(), Tova::To, i);
    // The table has nine entries for each code of L, and R picks one of them: codes 2 and 8 meet
    // at 2 * 9 + 8 = 26. The first pair that does not match ends the search, whatever stands
    // further right.
    if (!table.value[l[i - 1] * 9 + r[i - 1]]) return 0;
  }
  return 1;
}

// TO_01: 'L' and 'H' become '0' and '1'; any other metavalue turns the
// whole result into XMAP.
template <std::size_t N>
char* toX01(Tova__s4& result, Tova__s4& badElement, TovaConstraints* out, const char* s,
            const TovaConstraints* sBounds, char xmap, const char (&nullText)[N]) {
  // Elements are read by their offset from the left, so the direction of S plays no part. "1LH0"
  // gives "1010", numbered 3 downto 0.
  const int n = sBounds->length();
  resetArray(result, n - 1, 0, Tova::Downto, SL::U);
  // The flag is a static, and a 1 left by an earlier call would turn a good vector into XMAP.
  badElement.value[0] = 0;
  if (n < 1) {
    warn(nullText);
    return returnNull(out);
  }
  for (int i = n - 1; i >= 0; --i) {
    TovaBaseArrayType::checkRangeOfIndexOp(n - 1, 0, Tova::Downto, i);
    switch (s[n - 1 - i]) {
      case SL::Zero:
      case SL::L:
        result.value[n - 1 - i] = SL::Zero;
        break;
      case SL::One:
      case SL::H:
        result.value[n - 1 - i] = SL::One;
        break;
      default:
        // The loop runs on after a metavalue; the elements already written do not matter, as the
        // fill below replaces them.
        badElement.value[0] = 1;
    }
  }
  // Filling the whole vector lets a caller test a single element, as GcZ and Gd5 do with 'X':
  // "1Z0" becomes "XXX". With '0' as XMAP the caller could not tell such a result from a true
  // zero.
  if (badElement.value[0]) std::memset(result.value, xmap, static_cast<std::size_t>(n));
  return returnArray(out, result);
}

}  // namespace

// ---- logic operators on UNSIGNED

char* Ieee_numeric_std::Gdt(TovaConstraints* out, const char* l, const TovaConstraints* lBounds) {
  // The static is declared here and not in unaryLogic, where the UNSIGNED and the SIGNED operator
  // would have to share one object of one type.
  static Tova__s4 V220("result", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return unaryLogic(V220, &Ieee_std_logic_1164::G3x, out, l, lBounds);
}

// The bounds in the initializer count for the first call, after which binaryLogic sets them from
// the current L.
char* Ieee_numeric_std::GdB(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds) {
  static Tova__s4 V22r("result", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return binaryLogic(V22r, &Ieee_std_logic_1164::G1W, out, l, lBounds, r, rBounds);
}

// This result static is separate from that of GdB, so calling one of the two does not overwrite
// the static of the other.
char* Ieee_numeric_std::GdJ(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds) {
  static Tova__s4 V22T("result", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return binaryLogic(V22T, &Ieee_std_logic_1164::G2u, out, l, lBounds, r, rBounds);
}

char* Ieee_numeric_std::GdS(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds) {
  static Tova__s4 V23k("result", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return binaryLogic(V23k, &Ieee_std_logic_1164::G2c, out, l, lBounds, r, rBounds);
}

char* Ieee_numeric_std::Ge0(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds) {
  static Tova__s4 V23N("result", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return binaryLogic(V23N, &Ieee_std_logic_1164::G2K, out, l, lBounds, r, rBounds);
}

char* Ieee_numeric_std::Ge8(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds) {
  static Tova__s4 V24f("result", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return binaryLogic(V24f, &Ieee_std_logic_1164::G31, out, l, lBounds, r, rBounds);
}

// The std_logic_1164 member passed is what sets this operator apart from the others on two
// UNSIGNED vectors; lengths, bounds and the copy are handled alike in binaryLogic.
char* Ieee_numeric_std::Geg(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds) {
  static Tova__s4 V24I("result", &UNSIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return binaryLogic(V24I, &Ieee_std_logic_1164::G3h, out, l, lBounds, r, rBounds);
}

// ---- logic operators on SIGNED

char* Ieee_numeric_std::Gen(TovaConstraints* out, const char* l, const TovaConstraints* lBounds) {
  // The SIGNED operators pass the same seven std_logic_1164 members, in the same order, as the
  // UNSIGNED ones above. The sign element is combined like its neighbours, and what differs is the
  // type of the result static, so a change to one group usually belongs in the other too.
  static Tova__s4 V258("result", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return unaryLogic(V258, &Ieee_std_logic_1164::G3x, out, l, lBounds);
}

// Counterpart of GdB. Operands of different lengths are not sign-extended first; they reach the
// std_logic_1164 operator as they are.
char* Ieee_numeric_std::Gew(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds) {
  static Tova__s4 V25z("result", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return binaryLogic(V25z, &Ieee_std_logic_1164::G1W, out, l, lBounds, r, rBounds);
}

char* Ieee_numeric_std::GeE(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds) {
  static Tova__s4 V261("result", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return binaryLogic(V261, &Ieee_std_logic_1164::G2u, out, l, lBounds, r, rBounds);
}

char* Ieee_numeric_std::GeM(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds) {
  static Tova__s4 V26u("result", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return binaryLogic(V26u, &Ieee_std_logic_1164::G2c, out, l, lBounds, r, rBounds);
}

char* Ieee_numeric_std::GeV(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds) {
  static Tova__s4 V26W("result", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return binaryLogic(V26W, &Ieee_std_logic_1164::G2K, out, l, lBounds, r, rBounds);
}

char* Ieee_numeric_std::Gf3(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds) {
  static Tova__s4 V27p("result", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return binaryLogic(V27p, &Ieee_std_logic_1164::G31, out, l, lBounds, r, rBounds);
}

// Counterpart of Geg: both pass G3h, and just the type of the result static differs.
char* Ieee_numeric_std::Gfb(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                            const TovaConstraints* rBounds) {
  static Tova__s4 V27R("result", &SIGNED, MKConstr(lBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  return binaryLogic(V27R, &Ieee_std_logic_1164::G3h, out, l, lBounds, r, rBounds);
}

// ---- STD_MATCH

char Ieee_numeric_std::Gfk(char l, char r) {
  // Declared by the standard's body and never read.
  static Tova__s4 V2aa("value", TovaStdLogic::Std_ulogic, nullptr, true);
  V2aa.value[0] = SL::U;
  // This is the same lookup as one step of matchVectors, with L choosing the group of nine, so
  // scalars and vectors agree on a pair. Both arguments have to be codes from 0 to 8, or the index
  // falls outside the entries meant for them.
  return match_table.value[l * 9 + r];
}

// The four vector forms run the same code on the same table, since their operands share one
// layout: a code for each element, with the bounds kept apart.
char Ieee_numeric_std::Gfu(const char* l, const TovaConstraints* lBounds, const char* r,
                           const TovaConstraints* rBounds) {
  return matchVectors(match_table, l, lBounds, r, rBounds);
}

char Ieee_numeric_std::GfC(const char* l, const TovaConstraints* lBounds, const char* r,
                           const TovaConstraints* rBounds) {
  return matchVectors(match_table, l, lBounds, r, rBounds);
}

// Elements are compared by place and not as numbers, so "0011" and "011" do not match, although
// both would read as 3.
char Ieee_numeric_std::GfL(const char* l, const TovaConstraints* lBounds, const char* r,
                           const TovaConstraints* rBounds) {
  return matchVectors(match_table, l, lBounds, r, rBounds);
}

char Ieee_numeric_std::GfV(const char* l, const TovaConstraints* lBounds, const char* r,
                           const TovaConstraints* rBounds) {
  return matchVectors(match_table, l, lBounds, r, rBounds);
}

// ---- TO_01

char* Ieee_numeric_std::Gg3(TovaConstraints* out, const char* s, const TovaConstraints* sBounds, char xmap) {
  // GcZ calls this with 'X' and copies the elements into its own static before it goes on. The
  // next call resets V2f5 and builds its result there.
  static Tova__s4 V2f5("result", &UNSIGNED, MKConstr(sBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V2f7("bad_element", TovaStandardPkg::Boolean, nullptr, true);
  return toX01(V2f5, V2f7, out, s, sBounds, xmap, lp2);
}

char* Ieee_numeric_std::Ggb(TovaConstraints* out, const char* s, const TovaConstraints* sBounds, char xmap) {
  // The sign element is translated like the rest, so an 'H' on the left comes back as '1'. Gd5
  // depends on this, as it tests the sign on the translated vector and compares with '1' and '0'
  // alone.
  static Tova__s4 V2gg("result", &SIGNED, MKConstr(sBounds->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V2gi("bad_element", TovaStandardPkg::Boolean, nullptr, true);
  return toX01(V2gg, V2gi, out, s, sBounds, xmap, lp3);
}
