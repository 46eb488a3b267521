// std_logic_arith: the "+", "-", "*", unary, ABS and comparison overloads.
// Each two-operand overload brings its operands to one working length with
// the package's conversions and hands them to a native of the arithmetic
// core; the conversions turn 'L'/'H' into '0'/'1' and an operand holding a
// metavalue into all 'X'.
#include <array>
#include <cstdint>
#include <cstring>

#include "package_members.h"
#include "std_logic_arith.h"
#include "std_logic_bits.h"

namespace {

using Arith = Ieee_std_logic_arith;
using Native = char* (Arith::*)(TovaConstraints*, const char*, const TovaConstraints*, const char*,
                                const TovaConstraints*);
using Conversion = char* (Arith::*)(TovaConstraints*, const char*, const TovaConstraints*, int);

using SL = TovaStdLogic;

// The static "length" of an operator takes this call's working length
// (setInt); the conversions read it back from there (intOf). Array results
// are transient copies.
using package_members::intOf;
using package_members::setInt;
using package_members::transientCopy;

// ---- two-operand "+" and "-", one function per operand profile

char* vectorVector(Arith& p, Tova__s4& length, int n, Conversion convL, Conversion convR, Native native,
                   TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                   const TovaConstraints* RB) {
  // The working length must be in the static before either conversion runs, since both read it
  // back through intOf. The static outlives the call, so until this line it still holds the length
  // of the previous call.
  setInt(length, n);
  TovaConstraints lb, rb, sb;
  // Each conversion fills its own bounds record and the native takes codes and bounds in pairs, so
  // lb has to stay with l and rb with r. The native's result is copied out last, with sb as the
  // bounds handed on through out.
  const char* l = (p.*convL)(&lb, L, LB, intOf(length));
  const char* r = (p.*convR)(&rb, R, RB, intOf(length));
  const char* s = (p.*native)(&sb, l, &lb, r, &rb);
  return transientCopy(out, s, sb);
}

// Zero extension on both sides needs no spare element, so a carry out of the top is dropped: at
// four elements "1111" plus "0001" gives "0000".
char* unsignedUnsigned(Arith& p, Tova__s4& length, Native native, TovaConstraints* out, const char* L,
                       const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  return vectorVector(p, length, p.FP(LB->length(), RB->length()), &Arith::Conv_Unsigned_ZeroExt,
                      &Arith::Conv_Unsigned_ZeroExt, native, out, L, LB, R, RB);
}

// Sign extension keeps the value of the shorter operand: "11" is -1 and becomes "1111" at four
// elements, still -1, where zero extension would turn it into 3.
char* signedSigned(Arith& p, Tova__s4& length, Native native, TovaConstraints* out, const char* L,
                   const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  return vectorVector(p, length, p.FP(LB->length(), RB->length()), &Arith::Conv_Signed_SignExt,
                      &Arith::Conv_Signed_SignExt, native, out, L, LB, R, RB);
}

// The UNSIGNED side offers its length plus one and is zero-extended, so that its top bit is not
// taken for a sign. "1000" is 8 as UNSIGNED but would read as -8 in four signed elements; as
// "01000" it stays 8.
char* unsignedSigned(Arith& p, Tova__s4& length, Native native, TovaConstraints* out, const char* L,
                     const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  return vectorVector(p, length, p.FP(LB->length() + 1, RB->length()), &Arith::Conv_Signed_ZeroExt,
                      &Arith::Conv_Signed_SignExt, native, out, L, LB, R, RB);
}

// Mirror image of unsignedSigned. The added element and Conv_Signed_ZeroExt must stay together on
// the UNSIGNED side, here the right one; with two operands of eight elements the lengths offered
// to FP are 8 and 9.
char* signedUnsigned(Arith& p, Tova__s4& length, Native native, TovaConstraints* out, const char* L,
                     const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  return vectorVector(p, length, p.FP(LB->length(), RB->length() + 1), &Arith::Conv_Signed_SignExt,
                      &Arith::Conv_Signed_ZeroExt, native, out, L, LB, R, RB);
}

// The signed sum of an UNSIGNED operand one element wider cut back to the
// UNSIGNED operand's length.
char* cutToUnsigned(Arith& p, const Tova__s4& length, TovaConstraints* out, const char* s, const TovaConstraints& sb) {
  // Relies on the static still holding the UNSIGNED operand's length plus one, as its callers set
  // it, so subtracting one gives the result length. For "1111" plus 1 the signed sum is "10000" in
  // five elements, and the cut leaves "0000".
  TovaConstraints cb;
  const char* c = p.Conv_Unsigned_SignExt(&cb, s, &sb, intOf(length) - 1);
  return transientCopy(out, c, cb);
}

using std_logic_bits::kBit;
using std_logic_bits::kMask;
using std_logic_bits::kValue;

// "+" and "-" of an UNSIGNED of plain bits and an INTEGER, as machine
// integers: the low bits of the sum that the conversions and the adder give,
// (L +/- R) mod 2**L'length, bounded (L'length-1 downto 0).
char* unsignedIntegerBits(TovaConstraints* out, std::uint64_t l, int n, int R, bool subtract) {
  // Widening R with its sign first makes a negative R wrap modulo 2**64, and the low n bits of
  // that are also right modulo 2**n. With l = 3, R = -5 and n = 4 the sum is 2**64 - 2, whose low
  // four bits are 1110, that is 14 or -2 mod 16.
  std::uint64_t r = static_cast<std::uint64_t>(static_cast<std::int64_t>(R));
  std::uint64_t sum = subtract ? l - r : l + r;
  char* result = TovaMemPool::getTransientMemory(static_cast<std::size_t>(n));
  std_logic_bits::writeBits(result, sum, n);
  // The result counts down to 0 whatever direction or bounds the operand had, so a caller must
  // take the bounds from out and not from L.
  out->setConstraints(n - 1, 0, Tova::Downto);
  return result;
}

// Takes one of two routes to the same low bits: machine arithmetic for a short operand of plain
// bits, or the two conversions, the signed native and the cut for everything else. A change to the
// result of one route has to be made in the other as well.
char* unsignedInteger(Arith& p, Tova__s4& length, Native native, TovaConstraints* out, const char* L,
                      const TovaConstraints* LB, int R) {
  // Set ahead of the shortcut so that the static holds the same length whichever route is taken;
  // the slow route and cutToUnsigned both read it.
  setInt(length, LB->length() + 1);
  std::uint64_t bits;
  const int n = LB->length();
  // A null operand fails n > 0 and goes the long way, and the upper limit keeps the value of L
  // within the 64-bit integer. The native is compared with Minus_Signed only, so the callers must
  // pass either that or Plus_Signed; a third native would be treated as an addition here.
  if (n > 0 && n <= 62 && std_logic_bits::plainValue(L, n, &bits))
    return unsignedIntegerBits(out, bits, n, R, native == &Arith::Minus_Signed);
  TovaConstraints lb, rb, sb;
  const char* l = p.Conv_Signed_ZeroExt(&lb, L, LB, intOf(length));
  const char* r = p.Conv_Signed_Integer(&rb, R, intOf(length));
  const char* s = (p.*native)(&sb, l, &lb, r, &rb);
  return cutToUnsigned(p, length, out, s, sb);
}

// Has no machine-integer shortcut; each call converts. The INTEGER stays on the left because the
// order counts for "-": 2 minus "0101" is "00010" minus "00101", giving "11101", and the cut
// leaves "1101", which is 13 or -3 mod 16.
char* integerUnsigned(Arith& p, Tova__s4& length, Native native, TovaConstraints* out, int L, const char* R,
                      const TovaConstraints* RB) {
  setInt(length, RB->length() + 1);
  TovaConstraints lb, rb, sb;
  const char* l = p.Conv_Signed_Integer(&lb, L, intOf(length));
  const char* r = p.Conv_Signed_ZeroExt(&rb, R, RB, intOf(length));
  const char* s = (p.*native)(&sb, l, &lb, r, &rb);
  return cutToUnsigned(p, length, out, s, sb);
}

// A SIGNED operand already has its sign element, so the working length is its own length and no
// cut follows. The INTEGER is brought to that length too, and the sum wraps within it: "0111" plus
// 1 gives "1000", which reads as -8.
char* signedInteger(Arith& p, Tova__s4& length, Native native, TovaConstraints* out, const char* L,
                    const TovaConstraints* LB, int R) {
  setInt(length, LB->length());
  TovaConstraints lb, rb, sb;
  const char* l = p.Conv_Signed_SignExt(&lb, L, LB, intOf(length));
  const char* r = p.Conv_Signed_Integer(&rb, R, intOf(length));
  const char* s = (p.*native)(&sb, l, &lb, r, &rb);
  return transientCopy(out, s, sb);
}

// The length comes from the right operand here. Negation and ABS reach this function through
// Subtract281 with L = 0, so a change in the result's length or bounds shows up in them too.
char* integerSigned(Arith& p, Tova__s4& length, Native native, TovaConstraints* out, int L, const char* R,
                    const TovaConstraints* RB) {
  setInt(length, RB->length());
  TovaConstraints lb, rb, sb;
  const char* l = p.Conv_Signed_Integer(&lb, L, intOf(length));
  const char* r = p.Conv_Signed_SignExt(&rb, R, RB, intOf(length));
  const char* s = (p.*native)(&sb, l, &lb, r, &rb);
  return transientCopy(out, s, sb);
}

// "+" of UNSIGNED and STD_ULOGIC stays unsigned in the vector's length.
char* unsignedUlogicPlus(Arith& p, Tova__s4& length, TovaConstraints* out, const char* L, const TovaConstraints* LB,
                         char R) {
  // The STD_ULOGIC does not add to the working length, so the sum wraps in the vector's own
  // length: "1111" plus '1' gives "0000".
  setInt(length, LB->length());
  TovaConstraints lb, rb, sb;
  const char* l = p.Conv_Unsigned_ZeroExt(&lb, L, LB, intOf(length));
  const char* r = p.GgQ(&rb, R, intOf(length));
  const char* s = p.Plus_Unsigned(&sb, l, &lb, r, &rb);
  return transientCopy(out, s, sb);
}

// Mirror of unsignedUlogicPlus. Both name Plus_Unsigned directly instead of taking a native,
// because the "-" of the same operand types follows another path, with signed operands one element
// wider.
char* ulogicUnsignedPlus(Arith& p, Tova__s4& length, TovaConstraints* out, char L, const char* R,
                         const TovaConstraints* RB) {
  setInt(length, RB->length());
  TovaConstraints lb, rb, sb;
  const char* l = p.GgQ(&lb, L, intOf(length));
  const char* r = p.Conv_Unsigned_ZeroExt(&rb, R, RB, intOf(length));
  const char* s = p.Plus_Unsigned(&sb, l, &lb, r, &rb);
  return transientCopy(out, s, sb);
}

// "-" of UNSIGNED and STD_ULOGIC works signed, one element wider, and cuts.
char* unsignedUlogicMinus(Arith& p, Tova__s4& length, TovaConstraints* out, const char* L, const TovaConstraints* LB,
                          char R) {
  // The added element is what cutToUnsigned takes off again, so the two must change together.
  // "0000" minus '1' becomes "00000" minus "00001", which is "11111", and the cut leaves "1111".
  setInt(length, LB->length() + 1);
  TovaConstraints lb, rb, sb;
  const char* l = p.Conv_Signed_ZeroExt(&lb, L, LB, intOf(length));
  const char* r = p.Ghn(&rb, R, intOf(length));
  const char* s = p.Minus_Signed(&sb, l, &lb, r, &rb);
  return cutToUnsigned(p, length, out, s, sb);
}

// The STD_ULOGIC is the minuend, so it must reach Minus_Signed first. '1' minus "0011" is "00001"
// minus "00011", giving "11110"; after the cut "1110" remains, which is 14 or -2 mod 16.
char* ulogicUnsignedMinus(Arith& p, Tova__s4& length, TovaConstraints* out, char L, const char* R,
                          const TovaConstraints* RB) {
  setInt(length, RB->length() + 1);
  TovaConstraints lb, rb, sb;
  const char* l = p.Ghn(&lb, L, intOf(length));
  const char* r = p.Conv_Signed_ZeroExt(&rb, R, RB, intOf(length));
  const char* s = p.Minus_Signed(&sb, l, &lb, r, &rb);
  return cutToUnsigned(p, length, out, s, sb);
}

// Serves both "+" and "-", since the two differ only in the native passed in. The STD_ULOGIC goes
// through Ghn, which the signed paths use, while the unsigned "+" uses GgQ.
char* signedUlogic(Arith& p, Tova__s4& length, Native native, TovaConstraints* out, const char* L,
                   const TovaConstraints* LB, char R) {
  setInt(length, LB->length());
  TovaConstraints lb, rb, sb;
  const char* l = p.Conv_Signed_SignExt(&lb, L, LB, intOf(length));
  const char* r = p.Ghn(&rb, R, intOf(length));
  const char* s = (p.*native)(&sb, l, &lb, r, &rb);
  return transientCopy(out, s, sb);
}

// The working length is taken from the vector on the right, and l still goes to the native ahead
// of r, which matters when that native is Minus_Signed.
char* ulogicSigned(Arith& p, Tova__s4& length, Native native, TovaConstraints* out, char L, const char* R,
                   const TovaConstraints* RB) {
  setInt(length, RB->length());
  TovaConstraints lb, rb, sb;
  const char* l = p.Ghn(&lb, L, intOf(length));
  const char* r = p.Conv_Signed_SignExt(&rb, R, RB, intOf(length));
  const char* s = (p.*native)(&sb, l, &lb, r, &rb);
  return transientCopy(out, s, sb);
}

// ---- "*": no statics; the mixed forms put a '0' in front of the UNSIGNED
// operand so that it reads as a non-negative SIGNED value.

char* product(Arith& p, Conversion convL, int nl, Conversion convR, int nr, Native native, TovaConstraints* out,
              const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  // Unlike in the sums, the operands are not brought to a common length: nl and nr are passed
  // separately and each conversion gets its own. No static is involved, so nothing is kept from
  // one product to the next.
  TovaConstraints lb, rb, pb;
  const char* l = (p.*convL)(&lb, L, LB, nl);
  const char* r = (p.*convR)(&rb, R, RB, nr);
  const char* m = (p.*native)(&pb, l, &lb, r, &rb);
  return transientCopy(out, m, pb);
}

// ---- unary operators

bool nonNegative(const char* L, const TovaConstraints* LB) {
  // A null operand has no sign element and counts as non-negative.
  return LB->length() == 0 || L[0] == SL::Zero || L[0] == SL::L;
}

// ---- comparisons

// One pass over a longer and a shorter operand aligned at their right ends,
// eight elements at a time: whether each holds a metavalue, and whether
// their values differ ('L' counting as '0', 'H' as '1', and the longer
// operand's extra leading elements against '0').
struct EqualScan {
  // The flag differ has a meaning only when both meta flags are clear, because the scan also folds
  // in the value bits of metavalue codes. A reader of the struct must test the meta flags first.
  bool metaLonger, metaShorter, differ;
};

// Needs ll >= sl, since d = ll - sl is used as an offset into the longer operand. Equal lengths
// give d = 0 and skip the leading part; two null operands run no loop and leave all three flags
// false.
EqualScan scanEqual(const char* longer, int ll, const char* shorter, int sl) {
  // The memcpy allows a load from any address, as element arrays need not start on an eight-byte
  // boundary. Byte order does not matter, because each byte is only masked, XORed and ORed in its
  // own place.
  auto word = [](const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
  };
  const int d = ll - sl;
  // The findings are collected with OR and tested once at the end, so the loops have no early exit
  // and a difference found early does not hide a metavalue further right.
  std::uint64_t metaLonger = 0, metaShorter = 0, differ = 0;
  int i = 0;
  // Covers the leading elements that have no partner. The bound i + 8 <= d keeps the load inside
  // that part, so aligned elements are left to the later loops.
  for (; i + 8 <= d; i += 8) {
    std::uint64_t x = word(longer + i);
    // A byte of this result is zero just when the element is one of '0', '1', 'L' and 'H'. The
    // constants do for eight elements what 0xFA and 2 do for one in the loop below.
    metaLonger |= (x & kMask) ^ kBit;
    differ |= x & kValue;
  }
  for (; i < d; ++i) {
    // The codes 2, 3, 6 and 7 of '0', '1', 'L' and 'H' all give 2 under the mask 0xFA, so the XOR
    // leaves 0. The code 1 gives 0 under the mask and 2 after the XOR, which marks a metavalue.
    // The lowest bit is the value, so a 1 here differs from the implied '0'.
    unsigned x = static_cast<unsigned char>(longer[i]);
    metaLonger |= (x & 0xFAu) ^ 2u;
    differ |= x & 1u;
  }
  int k = 0;
  for (; k + 8 <= sl; k += 8) {
    // Element d + k of the longer operand lines up with element k of the shorter one, which puts
    // both right ends together. With lengths 12 and 9, d is 3, and this load pairs elements 3 to
    // 10 with 0 to 7, leaving one pair for the last loop.
    std::uint64_t x = word(longer + d + k), y = word(shorter + k);
    metaLonger |= (x & kMask) ^ kBit;
    metaShorter |= (y & kMask) ^ kBit;
    differ |= (x ^ y) & kValue;
  }
  for (; k < sl; ++k) {
    // The cast to unsigned char comes before the masks so that a char that is signed on the
    // platform does not spread its top bit into the wider integer.
    unsigned x = static_cast<unsigned char>(longer[d + k]), y = static_cast<unsigned char>(shorter[k]);
    metaLonger |= (x & 0xFAu) ^ 2u;
    metaShorter |= (y & 0xFAu) ^ 2u;
    differ |= (x ^ y) & 1u;
  }
  return EqualScan{metaLonger != 0, metaShorter != 0, differ != 0};
}

// "=" of the native UNSIGNED body (it runs on every counter test of the
// design units): any metavalue decides alone, both operands holding one
// comparing equal and one alone not; otherwise numeric equality.
bool equalLonger(const char* longer, int ll, const char* shorter, int sl) {
  // The metavalue test has to precede the use of differ. "1X" against "0X" is TRUE although the
  // first elements differ, "1X" against "11" is FALSE, and "0011" against "11" is TRUE because the
  // extra elements are zeros. A null operand equals any operand of zeros.
  EqualScan s = scanEqual(longer, ll, shorter, sl);
  if (s.metaLonger || s.metaShorter) return s.metaLonger && s.metaShorter;
  return !s.differ;
}

// The relation as written in the source. Greater and GreaterEqual have no native of their own in
// decide and are answered by the "less" natives with the operands exchanged.
enum class Op { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };
// Selects between the unsigned and signed ordering natives. A mixed pair counts as Signed, since
// its UNSIGNED operand has been given a leading '0' by then.
enum class Domain { Unsigned, Signed };

// Both operands converted to the working length, in the order the operator
// converts them.
struct Converted {
  // The bounds are held beside the codes because decide passes their addresses to the natives, so
  // the struct has to live until decide has returned.
  const char* l;
  TovaConstraints lb;
  const char* r;
  TovaConstraints rb;
};

// a > b is worked out as b < a, and a >= b as b <= a. The right operand is then the first
// argument, and it is also the first to be converted.
bool rightFirst(Op op) { return op == Op::Greater || op == Op::GreaterEqual; }

// Expects both operands already converted to the same working length. The domain matters for the
// four orderings only; for "=" and "/=" the extension has already settled the sign, and comparing
// the elements is enough.
char decide(Arith& p, Op op, Domain d, Converted& c) {
  bool u = d == Domain::Unsigned;
  switch (op) {
    case Op::Less:
      return u ? p.UnSigned_Is_Less(c.l, &c.lb, c.r, &c.rb) : p.Signed_Is_Less(c.l, &c.lb, c.r, &c.rb);
    case Op::LessEqual:
      return u ? p.UnSigned_Is_Less_Or_Equal(c.l, &c.lb, c.r, &c.rb)
               : p.Signed_Is_Less_Or_Equal(c.l, &c.lb, c.r, &c.rb);
    case Op::Greater:
      // The right operand goes in first, with its own bounds: 5 > 3 is asked as 3 < 5. Codes and
      // bounds must be exchanged together.
      return u ? p.UnSigned_Is_Less(c.r, &c.rb, c.l, &c.lb) : p.Signed_Is_Less(c.r, &c.rb, c.l, &c.lb);
    case Op::GreaterEqual:
      return u ? p.UnSigned_Is_Less_Or_Equal(c.r, &c.rb, c.l, &c.lb)
               : p.Signed_Is_Less_Or_Equal(c.r, &c.rb, c.l, &c.lb);
    case Op::Equal:
      // Compares codes exactly, which works because the conversions have already turned 'L' and
      // 'H' into '0' and '1'. Two operands that became all 'X' therefore compare equal.
      return p.F16h(c.l, &c.lb, c.r, &c.rb);
    case Op::NotEqual:
      return p.F16G(c.l, &c.lb, c.r, &c.rb);
  }
  // Each enumerator returns from the switch, so this line serves only a value outside Op and gives
  // the function a result on that path.
  return 0;
}

// Shared path of the comparisons between two vectors: store the length, convert both operands in
// the order the operator asks for, then decide. The callers choose the length and conversions, and
// these must agree with the domain they pass.
char compareVectors(Arith& p, Tova__s4& length, int n, Conversion convL, Conversion convR, Domain d, Op op,
                    const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  setInt(length, n);
  Converted c;
  // Both branches do the same two conversions and differ only in order. They look interchangeable,
  // but they keep the sequence of calls in step with the exchanged operands in decide.
  if (rightFirst(op)) {
    c.r = (p.*convR)(&c.rb, R, RB, intOf(length));
    c.l = (p.*convL)(&c.lb, L, LB, intOf(length));
  } else {
    c.l = (p.*convL)(&c.lb, L, LB, intOf(length));
    c.r = (p.*convR)(&c.rb, R, RB, intOf(length));
  }
  return decide(p, op, d, c);
}

char compareUU(Arith& p, Tova__s4& length, Op op, const char* L, const TovaConstraints* LB, const char* R,
               const TovaConstraints* RB) {
  // Operands of plain bits: zero extension and "=" or "/=" are numeric
  // equality, which one pass decides without the conversions.
  bool equal;
  // Only "=" and "/=" may take the shortcut; the orderings go on to the conversions. When
  // plainEqual declines the operands, equal is not read and the general path below decides.
  if ((op == Op::Equal || op == Op::NotEqual) &&
      std_logic_bits::plainEqual(L, LB->length(), R, RB->length(), &equal)) {
    // The shortcut does not need the length itself, but stores it so that the static ends up with
    // the same value as on the general path.
    setInt(length, p.FP(LB->length(), RB->length()));
    // Gives equal itself for "=" and its opposite for "/=": with "/=" and equal true, the
    // comparison is false == true, so the result is 0.
    return (op == Op::Equal) == equal;
  }
  return compareVectors(p, length, p.FP(LB->length(), RB->length()), &Arith::Conv_Unsigned_ZeroExt,
                        &Arith::Conv_Unsigned_ZeroExt, Domain::Unsigned, op, L, LB, R, RB);
}

// Sign extension lets operands of different lengths compare by value: "11" and "1110" are -1 and
// -2, and at four elements "1111" is compared with "1110".
char compareSS(Arith& p, Tova__s4& length, Op op, const char* L, const TovaConstraints* LB, const char* R,
               const TovaConstraints* RB) {
  return compareVectors(p, length, p.FP(LB->length(), RB->length()), &Arith::Conv_Signed_SignExt,
                        &Arith::Conv_Signed_SignExt, Domain::Signed, op, L, LB, R, RB);
}

// The added element keeps a large UNSIGNED positive in the signed comparison. "1111" on both sides
// means 15 on the left and -1 on the right; extended, these are "01111" and "11111".
char compareUS(Arith& p, Tova__s4& length, Op op, const char* L, const TovaConstraints* LB, const char* R,
               const TovaConstraints* RB) {
  return compareVectors(p, length, p.FP(LB->length() + 1, RB->length()), &Arith::Conv_Signed_ZeroExt,
                        &Arith::Conv_Signed_SignExt, Domain::Signed, op, L, LB, R, RB);
}

// As compareUS with the sides exchanged; the added element and the zero extension belong to the
// right operand. Using the sign extension there would make an UNSIGNED "1000" count as -8 instead
// of 8.
char compareSU(Arith& p, Tova__s4& length, Op op, const char* L, const TovaConstraints* LB, const char* R,
               const TovaConstraints* RB) {
  return compareVectors(p, length, p.FP(LB->length(), RB->length() + 1), &Arith::Conv_Signed_SignExt,
                        &Arith::Conv_Signed_ZeroExt, Domain::Signed, op, L, LB, R, RB);
}

// A vector against an INTEGER: the INTEGER is cut to the working length
// and read as a signed number.
char compareVectorInteger(Arith& p, Tova__s4& length, int n, Conversion conv, Op op, const char* L,
                          const TovaConstraints* LB, int R) {
  // The length depends on the vector alone, so an INTEGER outside its range wraps before the
  // comparison. Against a four-element UNSIGNED the length is 5, and 20 becomes "10100", which
  // reads as -12.
  setInt(length, n);
  Converted c;
  if (rightFirst(op)) {
    c.r = p.Conv_Signed_Integer(&c.rb, R, intOf(length));
    c.l = (p.*conv)(&c.lb, L, LB, intOf(length));
  } else {
    c.l = (p.*conv)(&c.lb, L, LB, intOf(length));
    c.r = p.Conv_Signed_Integer(&c.rb, R, intOf(length));
  }
  return decide(p, op, Domain::Signed, c);
}

char compareIntegerVector(Arith& p, Tova__s4& length, int n, Conversion conv, Op op, int L, const char* R,
                          const TovaConstraints* RB) {
  // Same scheme as compareVectorInteger with the INTEGER on the left. The names l and r follow the
  // written operands, not the order of conversion, so that decide can exchange them itself.
  setInt(length, n);
  Converted c;
  if (rightFirst(op)) {
    c.r = (p.*conv)(&c.rb, R, RB, intOf(length));
    c.l = p.Conv_Signed_Integer(&c.lb, L, intOf(length));
  } else {
    c.l = p.Conv_Signed_Integer(&c.lb, L, intOf(length));
    c.r = (p.*conv)(&c.rb, R, RB, intOf(length));
  }
  return decide(p, op, Domain::Signed, c);
}

// One element more than the vector lets its full range stay non-negative: "1111" is compared as
// "01111", 15. Without it the same operand would compare as -1.
char compareUI(Arith& p, Tova__s4& length, Op op, const char* L, const TovaConstraints* LB, int R) {
  return compareVectorInteger(p, length, LB->length() + 1, &Arith::Conv_Signed_ZeroExt, op, L, LB, R);
}

char compareIU(Arith& p, Tova__s4& length, Op op, int L, const char* R, const TovaConstraints* RB) {
  return compareIntegerVector(p, length, RB->length() + 1, &Arith::Conv_Signed_ZeroExt, op, L, R, RB);
}

// No spare element is added, as the vector carries its own sign. With four elements the INTEGER is
// read within -8 to 7, so 9 becomes "1001" and counts as -7.
char compareSI(Arith& p, Tova__s4& length, Op op, const char* L, const TovaConstraints* LB, int R) {
  return compareVectorInteger(p, length, LB->length(), &Arith::Conv_Signed_SignExt, op, L, LB, R);
}

char compareIS(Arith& p, Tova__s4& length, Op op, int L, const char* R, const TovaConstraints* RB) {
  return compareIntegerVector(p, length, RB->length(), &Arith::Conv_Signed_SignExt, op, L, R, RB);
}

// ---- the native UNSIGNED ">" and "="

// Clearing the weak bit maps 'L' and 'H' onto '0' and '1'; among the bit
// values the lowest bit is then the value itself.
unsigned strong(char c) { return static_cast<unsigned char>(c) & ~4u; }
bool isZeroLike(char c) { return strong(c) == 2; }
bool isOneLike(char c) { return strong(c) == 3; }
// One unsigned comparison tests for codes 2 and 3: smaller codes wrap to a huge number when 2 is
// taken away. After the weak bit is cleared, 'H' is 7 - 4 = 3 and passes, while code 1 does not.
bool isBit(char c) { return strong(c) - 2 < 2; }

// a > b over n aligned positions, decided at the first that differs; a
// metavalue met first gives FALSE.
bool greaterAligned(const char* a, const char* b, int n) {
  for (int i = 0; i < n; ++i) {
    // Tested before the values at each position, so only a metavalue at or before the deciding
    // position matters. "10X" against "01X" is TRUE at the first position, while "1X0" against
    // "100" stops at the second and is FALSE.
    if (!isBit(a[i]) || !isBit(b[i])) return false;
    if (isOneLike(a[i]) != isOneLike(b[i])) return isOneLike(a[i]);
  }
  // Equal operands, and n = 0, end here: ">" is strict, so no difference means FALSE.
  return false;
}

}  // namespace

// ---- "+"

char* Arith::Add30(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                   const TovaConstraints* RB) {
  // The static is built on the first call and reused afterwards. Each overload owns one, so an
  // operator that calls another does not overwrite its own working length.
  static Tova__s4 Cmy("length", TovaStandardPkg::Integer, nullptr, true);
  return unsignedUnsigned(*this, Cmy, &Arith::Plus_Unsigned, out, L, LB, R, RB);
}

char* Arith::Add39(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                   const TovaConstraints* RB) {
  static Tova__s4 Cn2("length", TovaStandardPkg::Integer, nullptr, true);
  return signedSigned(*this, Cn2, &Arith::Plus_Signed, out, L, LB, R, RB);
}

// UNSIGNED on the left and SIGNED on the right. The signed native is right for this pair because
// the UNSIGNED gets a leading '0' on the way; Plus_Unsigned is kept for operands that are both
// unsigned.
char* Arith::Add47(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                   const TovaConstraints* RB) {
  static Tova__s4 Cnz("length", TovaStandardPkg::Integer, nullptr, true);
  return unsignedSigned(*this, Cnz, &Arith::Plus_Signed, out, L, LB, R, RB);
}

char* Arith::Add55(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                   const TovaConstraints* RB) {
  static Tova__s4 Cp5("length", TovaStandardPkg::Integer, nullptr, true);
  return signedUnsigned(*this, Cp5, &Arith::Plus_Signed, out, L, LB, R, RB);
}

// Can take the machine-integer shortcut in unsignedInteger, which tells "+" from "-" by the native
// passed here. That argument therefore selects the operation even when the native is never called.
char* Arith::Add64(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 CpA("length", TovaStandardPkg::Integer, nullptr, true);
  return unsignedInteger(*this, CpA, &Arith::Plus_Signed, out, L, LB, R);
}

char* Arith::Add72(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 Cq6("length", TovaStandardPkg::Integer, nullptr, true);
  return integerUnsigned(*this, Cq6, &Arith::Plus_Signed, out, L, R, RB);
}

char* Arith::Add80(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 CqB("length", TovaStandardPkg::Integer, nullptr, true);
  return signedInteger(*this, CqB, &Arith::Plus_Signed, out, L, LB, R);
}

char* Arith::Add88(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 Cr0("length", TovaStandardPkg::Integer, nullptr, true);
  return integerSigned(*this, Cr0, &Arith::Plus_Signed, out, L, R, RB);
}

char* Arith::Add97(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R) {
  static Tova__s4 Crq("length", TovaStandardPkg::Integer, nullptr, true);
  return unsignedUlogicPlus(*this, Crq, out, L, LB, R);
}

char* Arith::Add105(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CrP("length", TovaStandardPkg::Integer, nullptr, true);
  return ulogicUnsignedPlus(*this, CrP, out, L, R, RB);
}

char* Arith::Add113(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R) {
  static Tova__s4 Csd("length", TovaStandardPkg::Integer, nullptr, true);
  return signedUlogic(*this, Csd, &Arith::Plus_Signed, out, L, LB, R);
}

char* Arith::Add121(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CsD("length", TovaStandardPkg::Integer, nullptr, true);
  return ulogicSigned(*this, CsD, &Arith::Plus_Signed, out, L, R, RB);
}

// Starts a second run of the same twelve operand profiles. The work is that of Add30 and the
// overloads after it, through the same helpers; only the static differs, so a change in a helper
// reaches both runs.
char* Arith::Add129(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB) {
  static Tova__s4 Ct4("length", TovaStandardPkg::Integer, nullptr, true);
  return unsignedUnsigned(*this, Ct4, &Arith::Plus_Unsigned, out, L, LB, R, RB);
}

char* Arith::Add137(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB) {
  static Tova__s4 CtA("length", TovaStandardPkg::Integer, nullptr, true);
  return signedSigned(*this, CtA, &Arith::Plus_Signed, out, L, LB, R, RB);
}

char* Arith::Add145(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB) {
  static Tova__s4 Cu7("length", TovaStandardPkg::Integer, nullptr, true);
  return unsignedSigned(*this, Cu7, &Arith::Plus_Signed, out, L, LB, R, RB);
}

char* Arith::Add153(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB) {
  static Tova__s4 CuF("length", TovaStandardPkg::Integer, nullptr, true);
  return signedUnsigned(*this, CuF, &Arith::Plus_Signed, out, L, LB, R, RB);
}

char* Arith::Add161(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 Cva("length", TovaStandardPkg::Integer, nullptr, true);
  return unsignedInteger(*this, Cva, &Arith::Plus_Signed, out, L, LB, R);
}

char* Arith::Add169(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CvI("length", TovaStandardPkg::Integer, nullptr, true);
  return integerUnsigned(*this, CvI, &Arith::Plus_Signed, out, L, R, RB);
}

char* Arith::Add177(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 Cwd("length", TovaStandardPkg::Integer, nullptr, true);
  return signedInteger(*this, Cwd, &Arith::Plus_Signed, out, L, LB, R);
}

char* Arith::Add185(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CwE("length", TovaStandardPkg::Integer, nullptr, true);
  return integerSigned(*this, CwE, &Arith::Plus_Signed, out, L, R, RB);
}

char* Arith::Add193(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R) {
  static Tova__s4 Cx4("length", TovaStandardPkg::Integer, nullptr, true);
  return unsignedUlogicPlus(*this, Cx4, out, L, LB, R);
}

char* Arith::Add201(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 Cxv("length", TovaStandardPkg::Integer, nullptr, true);
  return ulogicUnsignedPlus(*this, Cxv, out, L, R, RB);
}

char* Arith::Add209(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R) {
  static Tova__s4 CxV("length", TovaStandardPkg::Integer, nullptr, true);
  return signedUlogic(*this, CxV, &Arith::Plus_Signed, out, L, LB, R);
}

char* Arith::Add217(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 Cyk("length", TovaStandardPkg::Integer, nullptr, true);
  return ulogicSigned(*this, Cyk, &Arith::Plus_Signed, out, L, R, RB);
}

// ---- "-"

char* Arith::Subtract225(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                         const TovaConstraints* RB) {
  // Both sides are zero-extended and subtracted in the working length without a sign element, so a
  // negative difference wraps: "0011" minus "0101" gives "1110", 14, which is -2 mod 16.
  static Tova__s4 CyN("length", TovaStandardPkg::Integer, nullptr, true);
  return unsignedUnsigned(*this, CyN, &Arith::Minus_Unsigned, out, L, LB, R, RB);
}

char* Arith::Subtract233(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                         const TovaConstraints* RB) {
  static Tova__s4 Czh("length", TovaStandardPkg::Integer, nullptr, true);
  return signedSigned(*this, Czh, &Arith::Minus_Signed, out, L, LB, R, RB);
}

char* Arith::Subtract241(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                         const TovaConstraints* RB) {
  static Tova__s4 CzP("length", TovaStandardPkg::Integer, nullptr, true);
  return unsignedSigned(*this, CzP, &Arith::Minus_Signed, out, L, LB, R, RB);
}

char* Arith::Subtract249(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                         const TovaConstraints* RB) {
  static Tova__s4 CAk("length", TovaStandardPkg::Integer, nullptr, true);
  return signedUnsigned(*this, CAk, &Arith::Minus_Signed, out, L, LB, R, RB);
}

// Passing Minus_Signed is what makes the shortcut in unsignedInteger subtract. "0000" minus 1
// comes out as "1111" on either route.
char* Arith::Subtract257(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 CAQ("length", TovaStandardPkg::Integer, nullptr, true);
  return unsignedInteger(*this, CAQ, &Arith::Minus_Signed, out, L, LB, R);
}

char* Arith::Subtract265(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CBm("length", TovaStandardPkg::Integer, nullptr, true);
  return integerUnsigned(*this, CBm, &Arith::Minus_Signed, out, L, R, RB);
}

char* Arith::Subtract273(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 CBR("length", TovaStandardPkg::Integer, nullptr, true);
  return signedInteger(*this, CBR, &Arith::Minus_Signed, out, L, LB, R);
}

// Also does the work of unary "-" and of both ABS forms, which call it with L = 0. Its static is
// thus rewritten by those operators too, and its result must keep the length of R.
char* Arith::Subtract281(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CCf("length", TovaStandardPkg::Integer, nullptr, true);
  return integerSigned(*this, CCf, &Arith::Minus_Signed, out, L, R, RB);
}

// Goes to the minus helper with the spare element, not to a counterpart of unsignedUlogicPlus, so
// "+" and "-" of these operand types do not share a path.
char* Arith::Subtract289(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R) {
  static Tova__s4 CCH("length", TovaStandardPkg::Integer, nullptr, true);
  return unsignedUlogicMinus(*this, CCH, out, L, LB, R);
}

char* Arith::Subtract297(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CDd("length", TovaStandardPkg::Integer, nullptr, true);
  return ulogicUnsignedMinus(*this, CDd, out, L, R, RB);
}

char* Arith::Subtract305(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R) {
  static Tova__s4 CDI("length", TovaStandardPkg::Integer, nullptr, true);
  return signedUlogic(*this, CDI, &Arith::Minus_Signed, out, L, LB, R);
}

char* Arith::Subtract313(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CE7("length", TovaStandardPkg::Integer, nullptr, true);
  return ulogicSigned(*this, CE7, &Arith::Minus_Signed, out, L, R, RB);
}

char* Arith::Subtract321(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                         const TovaConstraints* RB) {
  static Tova__s4 CEz("length", TovaStandardPkg::Integer, nullptr, true);
  return unsignedUnsigned(*this, CEz, &Arith::Minus_Unsigned, out, L, LB, R, RB);
}

char* Arith::Subtract329(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                         const TovaConstraints* RB) {
  static Tova__s4 CF4("length", TovaStandardPkg::Integer, nullptr, true);
  return signedSigned(*this, CF4, &Arith::Minus_Signed, out, L, LB, R, RB);
}

char* Arith::Subtract337(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                         const TovaConstraints* RB) {
  static Tova__s4 CFC("length", TovaStandardPkg::Integer, nullptr, true);
  return unsignedSigned(*this, CFC, &Arith::Minus_Signed, out, L, LB, R, RB);
}

char* Arith::Subtract345(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                         const TovaConstraints* RB) {
  static Tova__s4 CG9("length", TovaStandardPkg::Integer, nullptr, true);
  return signedUnsigned(*this, CG9, &Arith::Minus_Signed, out, L, LB, R, RB);
}

char* Arith::Subtract353(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 CGF("length", TovaStandardPkg::Integer, nullptr, true);
  return unsignedInteger(*this, CGF, &Arith::Minus_Signed, out, L, LB, R);
}

char* Arith::Subtract361(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CHc("length", TovaStandardPkg::Integer, nullptr, true);
  return integerUnsigned(*this, CHc, &Arith::Minus_Signed, out, L, R, RB);
}

char* Arith::Subtract369(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 CHI("length", TovaStandardPkg::Integer, nullptr, true);
  return signedInteger(*this, CHI, &Arith::Minus_Signed, out, L, LB, R);
}

char* Arith::Subtract377(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CI8("length", TovaStandardPkg::Integer, nullptr, true);
  return integerSigned(*this, CI8, &Arith::Minus_Signed, out, L, R, RB);
}

char* Arith::Subtract385(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R) {
  static Tova__s4 CIB("length", TovaStandardPkg::Integer, nullptr, true);
  return unsignedUlogicMinus(*this, CIB, out, L, LB, R);
}

char* Arith::Subtract393(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CJ8("length", TovaStandardPkg::Integer, nullptr, true);
  return ulogicUnsignedMinus(*this, CJ8, out, L, R, RB);
}

char* Arith::Subtract401(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R) {
  static Tova__s4 CJE("length", TovaStandardPkg::Integer, nullptr, true);
  return signedUlogic(*this, CJE, &Arith::Minus_Signed, out, L, LB, R);
}

char* Arith::Subtract409(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CK4("length", TovaStandardPkg::Integer, nullptr, true);
  return ulogicSigned(*this, CK4, &Arith::Minus_Signed, out, L, R, RB);
}

// ---- unary "+", "-" and ABS

char* Arith::Add415(TovaConstraints* out, const char* L, const TovaConstraints* LB) {
  // The operand is returned as a transient copy under its own bounds, without any conversion, so
  // weak values and metavalues come back unchanged. This differs from the two-operand "+", whose
  // conversions normalise them.
  return transientCopy(out, L, *LB);
}

char* Arith::Add421(TovaConstraints* out, const char* L, const TovaConstraints* LB) {
  return transientCopy(out, L, *LB);
}

// Negates as 0 - L in L'length elements. The most negative value has no positive counterpart in
// that length: 0 minus "1000" gives "1000" again, -8.
char* Arith::Subtract427(TovaConstraints* out, const char* L, const TovaConstraints* LB) {
  TovaConstraints nb;
  const char* n = Subtract281(&nb, 0, L, LB);
  return transientCopy(out, n, nb);
}

// A non-negative operand comes back untouched, with its own bounds and any weak elements.
// Otherwise the result is a difference with the bounds of the subtraction, so the two paths can
// give different bounds. A leading metavalue does not count as non-negative and is sent through
// the subtraction.
char* Arith::G7k(TovaConstraints* out, const char* L, const TovaConstraints* LB) {
  if (nonNegative(L, LB)) return transientCopy(out, L, *LB);
  TovaConstraints nb;
  const char* n = Subtract281(&nb, 0, L, LB);
  return transientCopy(out, n, nb);
}

char* Arith::Add439(TovaConstraints* out, const char* L, const TovaConstraints* LB) {
  return transientCopy(out, L, *LB);
}

char* Arith::Add445(TovaConstraints* out, const char* L, const TovaConstraints* LB) {
  return transientCopy(out, L, *LB);
}

namespace {

// tmp := 0 - L into the static "tmp" (L'length - 1 downto 0).
char* negateInto(Arith& p, Tova__s4& tmp, TovaConstraints* out, const char* L, const TovaConstraints* LB) {
  // Needs resetTmp to have sized tmp for this operand first: the difference has L'length elements
  // and is copied into tmp's storage. The caller then gets a copy of tmp under tmp's own bounds,
  // not under nb, so later calls may reuse the static.
  TovaConstraints nb;
  const char* n = p.Subtract281(&nb, 0, L, LB);
  TOVAMEMARRAYCPY(tmp.value, tmp.byteSize, n, nb.length());
  return transientCopy(out, tmp.value, *tmp.bounds);
}

void resetTmp(Tova__s4& tmp, const TovaConstraints* LB) {
  // The static keeps the bounds of an earlier operand, so it must be resized on each call. A null
  // operand gives bounds -1 downto 0 and no bytes, which is why the fill is guarded. Code 0 is 'U'
  // in the std_logic_1164 order, the start value of a VHDL variable.
  tmp.resetConstr(LB->length() - 1, 0, Tova::Downto);
  if (tmp.byteSize > 0) std::memset(tmp.value, 0, static_cast<std::size_t>(tmp.byteSize));
}

}  // namespace

char* Arith::Subtract451(TovaConstraints* out, const char* L, const TovaConstraints* LB) {
  // The bounds in this initialiser apply only to the first call; after that resetTmp alone fits
  // tmp to the operand, so it must run before negateInto each time.
  static Tova__s4 VLS("tmp", &SIGNED, MKConstr(LB->length() - 1, 0, Tova::Downto), nullptr, true);
  resetTmp(VLS, LB);
  return negateInto(*this, VLS, out, L, LB);
}

char* Arith::G7K(TovaConstraints* out, const char* L, const TovaConstraints* LB) {
  static Tova__s4 VMg("tmp", &SIGNED, MKConstr(LB->length() - 1, 0, Tova::Downto), nullptr, true);
  // The reset comes ahead of the sign test, so tmp takes the new size even when the operand is
  // non-negative and tmp is not used for the result.
  resetTmp(VMg, LB);
  if (nonNegative(L, LB)) return transientCopy(out, L, *LB);
  return negateInto(*this, VMg, out, L, LB);
}

// ---- "*"

char* Arith::Multiply465(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                         const TovaConstraints* RB) {
  return product(*this, &Arith::Conv_Unsigned_ZeroExt, LB->length(), &Arith::Conv_Unsigned_ZeroExt, RB->length(),
                 &Arith::Mult_Unsigned, out, L, LB, R, RB);
}

char* Arith::Multiply473(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                         const TovaConstraints* RB) {
  return product(*this, &Arith::Conv_Signed_SignExt, LB->length(), &Arith::Conv_Signed_SignExt, RB->length(),
                 &Arith::Mult_Signed, out, L, LB, R, RB);
}

// SIGNED is on the left and UNSIGNED on the right, the opposite of the order in Add47 and
// Subtract241, where the mixed pair starts with UNSIGNED. The added element belongs to the right
// operand: "1111" enters Mult_Signed as "01111", 15.
char* Arith::Multiply481(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                         const TovaConstraints* RB) {
  return product(*this, &Arith::Conv_Signed_SignExt, LB->length(), &Arith::Conv_Signed_ZeroExt, RB->length() + 1,
                 &Arith::Mult_Signed, out, L, LB, R, RB);
}

// The other mixed order: the left operand is UNSIGNED and takes the extra '0'. Length and
// conversion are passed as a pair for each side and must be changed together.
char* Arith::Multiply489(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                         const TovaConstraints* RB) {
  return product(*this, &Arith::Conv_Signed_ZeroExt, LB->length() + 1, &Arith::Conv_Signed_SignExt, RB->length(),
                 &Arith::Mult_Signed, out, L, LB, R, RB);
}

char* Arith::Multiply497(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                         const TovaConstraints* RB) {
  return product(*this, &Arith::Conv_Unsigned_ZeroExt, LB->length(), &Arith::Conv_Unsigned_ZeroExt, RB->length(),
                 &Arith::Mult_Unsigned, out, L, LB, R, RB);
}

char* Arith::Multiply505(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                         const TovaConstraints* RB) {
  return product(*this, &Arith::Conv_Signed_SignExt, LB->length(), &Arith::Conv_Signed_SignExt, RB->length(),
                 &Arith::Mult_Signed, out, L, LB, R, RB);
}

char* Arith::Multiply513(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                         const TovaConstraints* RB) {
  return product(*this, &Arith::Conv_Signed_SignExt, LB->length(), &Arith::Conv_Signed_ZeroExt, RB->length() + 1,
                 &Arith::Mult_Signed, out, L, LB, R, RB);
}

char* Arith::Multiply521(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                         const TovaConstraints* RB) {
  return product(*this, &Arith::Conv_Signed_ZeroExt, LB->length() + 1, &Arith::Conv_Signed_SignExt, RB->length(),
                 &Arith::Mult_Signed, out, L, LB, R, RB);
}

// ---- "<"

char Arith::Less529(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CRt("length", TovaStandardPkg::Integer, nullptr, true);
  return compareUU(*this, CRt, Op::Less, L, LB, R, RB);
}

char Arith::Less537(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CRX("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSS(*this, CRX, Op::Less, L, LB, R, RB);
}

// Compares by value across the two types: UNSIGNED "1000" is 8 and is not below SIGNED "0111",
// which is 7, although both have four elements.
char Arith::Less545(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CSu("length", TovaStandardPkg::Integer, nullptr, true);
  return compareUS(*this, CSu, Op::Less, L, LB, R, RB);
}

char Arith::Less553(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CT0("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSU(*this, CT0, Op::Less, L, LB, R, RB);
}

// A negative INTEGER compares below the vector's values while it fits the working length: against
// four elements, -1 becomes "11111" and "0000" becomes "00000", so "<" is FALSE.
char Arith::Less561(const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 CTv("length", TovaStandardPkg::Integer, nullptr, true);
  return compareUI(*this, CTv, Op::Less, L, LB, R);
}

char Arith::Less569(int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CTW("length", TovaStandardPkg::Integer, nullptr, true);
  return compareIU(*this, CTW, Op::Less, L, R, RB);
}

char Arith::Less577(const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 CUk("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSI(*this, CUk, Op::Less, L, LB, R);
}

char Arith::Less585(int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CUK("length", TovaStandardPkg::Integer, nullptr, true);
  return compareIS(*this, CUK, Op::Less, L, R, RB);
}

// ---- "<="

char Arith::LessEqual593(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CVb("length", TovaStandardPkg::Integer, nullptr, true);
  return compareUU(*this, CVb, Op::LessEqual, L, LB, R, RB);
}

char Arith::LessEqual601(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CVG("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSS(*this, CVG, Op::LessEqual, L, LB, R, RB);
}

char Arith::LessEqual609(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CWc("length", TovaStandardPkg::Integer, nullptr, true);
  return compareUS(*this, CWc, Op::LessEqual, L, LB, R, RB);
}

// The SIGNED operand is on the left, so "1111" counts as -1 there and as 15 on the right; "<=" is
// TRUE for that pair.
char Arith::LessEqual617(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CWJ("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSU(*this, CWJ, Op::LessEqual, L, LB, R, RB);
}

char Arith::LessEqual625(const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 CXd("length", TovaStandardPkg::Integer, nullptr, true);
  return compareUI(*this, CXd, Op::LessEqual, L, LB, R);
}

char Arith::LessEqual633(int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CXF("length", TovaStandardPkg::Integer, nullptr, true);
  return compareIU(*this, CXF, Op::LessEqual, L, R, RB);
}

char Arith::LessEqual641(const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 CY4("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSI(*this, CY4, Op::LessEqual, L, LB, R);
}

char Arith::LessEqual649(int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CYu("length", TovaStandardPkg::Integer, nullptr, true);
  return compareIS(*this, CYu, Op::LessEqual, L, R, RB);
}

// ---- ">"

// Compares UNSIGNED operands of any lengths directly: no conversion, no
// warning; a metavalue counts only where it decides.
char Arith::Greater_Unsigned_Unsigned(const char* A, const TovaConstraints* AB, const char* B,
                                      const TovaConstraints* BB) {
  // Extra leading elements are dealt with first, then the aligned rest. If A is longer, a leading
  // one makes it greater at once: "0101" against "11" is TRUE at the second element, as 5 > 3. A
  // metavalue met before any one gives FALSE.
  int la = AB->length();
  int lb = BB->length();
  if (la > lb) {
    int d = la - lb;
    for (int i = 0; i < d; ++i) {
      if (isOneLike(A[i])) return 1;
      if (!isZeroLike(A[i])) return 0;
    }
    return greaterAligned(A + d, B, lb);
  }
  // Covers equal lengths too, with d = 0. An extra element of B that is a one makes B the larger,
  // and a metavalue gives FALSE as well, so a single test is enough. "11" against "0010" skips two
  // zeros and then finds "11" above "10".
  int d = lb - la;
  for (int i = 0; i < d; ++i)
    if (!isZeroLike(B[i])) return 0;
  return greaterAligned(A, B + d, la);
}

// Only the purely UNSIGNED ">" compares its operands directly; this and the following overloads
// convert, so a metavalue anywhere in an operand takes effect, not just one at the deciding
// position.
char Arith::Greater665(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CZq("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSS(*this, CZq, Op::Greater, L, LB, R, RB);
}

char Arith::Greater673(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 CZW("length", TovaStandardPkg::Integer, nullptr, true);
  return compareUS(*this, CZW, Op::Greater, L, LB, R, RB);
}

char Arith::Greater681(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C10t("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSU(*this, C10t, Op::Greater, L, LB, R, RB);
}

char Arith::Greater689(const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 C10X("length", TovaStandardPkg::Integer, nullptr, true);
  return compareUI(*this, C10X, Op::Greater, L, LB, R);
}

char Arith::Greater697(int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C11p("length", TovaStandardPkg::Integer, nullptr, true);
  return compareIU(*this, C11p, Op::Greater, L, R, RB);
}

char Arith::Greater705(const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 C11N("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSI(*this, C11N, Op::Greater, L, LB, R);
}

char Arith::Greater713(int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C12c("length", TovaStandardPkg::Integer, nullptr, true);
  return compareIS(*this, C12c, Op::Greater, L, R, RB);
}

// ---- ">="

char Arith::GreaterEqual721(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C12E("length", TovaStandardPkg::Integer, nullptr, true);
  return compareUU(*this, C12E, Op::GreaterEqual, L, LB, R, RB);
}

char Arith::GreaterEqual729(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C138("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSS(*this, C138, Op::GreaterEqual, L, LB, R, RB);
}

char Arith::GreaterEqual737(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C13F("length", TovaStandardPkg::Integer, nullptr, true);
  return compareUS(*this, C13F, Op::GreaterEqual, L, LB, R, RB);
}

char Arith::GreaterEqual745(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C14b("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSU(*this, C14b, Op::GreaterEqual, L, LB, R, RB);
}

char Arith::GreaterEqual753(const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 C14G("length", TovaStandardPkg::Integer, nullptr, true);
  return compareUI(*this, C14G, Op::GreaterEqual, L, LB, R);
}

char Arith::GreaterEqual761(int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C157("length", TovaStandardPkg::Integer, nullptr, true);
  return compareIU(*this, C157, Op::GreaterEqual, L, R, RB);
}

char Arith::GreaterEqual769(const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 C15x("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSI(*this, C15x, Op::GreaterEqual, L, LB, R);
}

char Arith::GreaterEqual777(int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C15W("length", TovaStandardPkg::Integer, nullptr, true);
  return compareIS(*this, C15W, Op::GreaterEqual, L, R, RB);
}

// ---- "="

// Compares UNSIGNED operands of any lengths directly: no conversion, no
// warning. Two operands that both hold a metavalue compare equal.
char Arith::Equal_Unsigned_Unsigned(const char* A, const TovaConstraints* AB, const char* B,
                                    const TovaConstraints* BB) {
  // The scan needs the longer operand first. Exchanging the two is harmless because equality is
  // symmetric, and its metavalue rule treats both sides alike.
  int la = AB->length();
  int lb = BB->length();
  return la >= lb ? equalLonger(A, la, B, lb) : equalLonger(B, lb, A, la);
}

// Sign extension makes "11" and "1111" equal, both being -1, while Equal_Unsigned_Unsigned sees 3
// and 15 and finds them different.
char Arith::Equal793(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C17H("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSS(*this, C17H, Op::Equal, L, LB, R, RB);
}

// The same element pattern can be unequal across the types: "1111" is 15 on the left and -1 on the
// right, and the extended forms "01111" and "11111" differ in the first element.
char Arith::Equal801(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C18f("length", TovaStandardPkg::Integer, nullptr, true);
  return compareUS(*this, C18f, Op::Equal, L, LB, R, RB);
}

char Arith::Equal809(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C18P("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSU(*this, C18P, Op::Equal, L, LB, R, RB);
}

char Arith::Equal817(const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 C19k("length", TovaStandardPkg::Integer, nullptr, true);
  return compareUI(*this, C19k, Op::Equal, L, LB, R);
}

char Arith::Equal825(int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C19P("length", TovaStandardPkg::Integer, nullptr, true);
  return compareIU(*this, C19P, Op::Equal, L, R, RB);
}

char Arith::Equal833(const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 C1af("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSI(*this, C1af, Op::Equal, L, LB, R);
}

char Arith::Equal841(int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C1aH("length", TovaStandardPkg::Integer, nullptr, true);
  return compareIS(*this, C1aH, Op::Equal, L, R, RB);
}

// ---- "/="

char Arith::notEqual849(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C1ba("length", TovaStandardPkg::Integer, nullptr, true);
  return compareUU(*this, C1ba, Op::NotEqual, L, LB, R, RB);
}

char Arith::notEqual857(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C1bH("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSS(*this, C1bH, Op::NotEqual, L, LB, R, RB);
}

char Arith::notEqual865(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C1cf("length", TovaStandardPkg::Integer, nullptr, true);
  return compareUS(*this, C1cf, Op::NotEqual, L, LB, R, RB);
}

char Arith::notEqual873(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C1cP("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSU(*this, C1cP, Op::NotEqual, L, LB, R, RB);
}

// The vector's leading '0' keeps it apart from -1: even "1111" is compared as "01111" with
// "11111", so "/=" is TRUE.
char Arith::notEqual881(const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 C1dk("length", TovaStandardPkg::Integer, nullptr, true);
  return compareUI(*this, C1dk, Op::NotEqual, L, LB, R);
}

char Arith::notEqual889(int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C1dP("length", TovaStandardPkg::Integer, nullptr, true);
  return compareIU(*this, C1dP, Op::NotEqual, L, R, RB);
}

char Arith::notEqual897(const char* L, const TovaConstraints* LB, int R) {
  static Tova__s4 C1ef("length", TovaStandardPkg::Integer, nullptr, true);
  return compareSI(*this, C1ef, Op::NotEqual, L, LB, R);
}

char Arith::notEqual905(int L, const char* R, const TovaConstraints* RB) {
  static Tova__s4 C1eH("length", TovaStandardPkg::Integer, nullptr, true);
  return compareIS(*this, C1eH, Op::NotEqual, L, R, RB);
}

// ---- bitwise equality of the package body: codes compared exactly, so
// after the conversions 'X' equals 'X'.

namespace {

// Index by index along L; an index outside R (reported by the range check)
// counts as a difference and is never read.
bool bitwiseEqual(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  // The length of L alone controls the loop, so a null L gives TRUE and further elements of R are
  // not looked at. The comparisons here depend on the conversions having given both operands the
  // same length.
  for (int i = 0; i < LB->length(); ++i) {
    // Elements are paired by index and not by position. If L runs 3 downto 0 and R runs 0 to 3,
    // the first element of L has index 3 and is compared with the last element of R.
    int index = LB->left + i * LB->direction;
    TovaBaseArrayType::checkRangeOfIndexOp(RB->left, RB->right, RB->direction, index);
    int at = RB->offsetOf(index);
    // The two offset tests must stand before the element test, since the || stops there and keeps
    // R[at] from being read with an offset outside the array.
    if (at < 0 || at >= RB->length() || L[i] != R[at]) return false;
  }
  return true;
}

}  // namespace

// Used by decide for "=" after the conversions. Called on unconverted operands it would treat 'L'
// and '0' as different, because it compares codes and not values.
char Arith::F16h(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  return bitwiseEqual(L, LB, R, RB);
}

// The exact opposite of F16h for the same operands, including the cases where an index lies
// outside R, which make this one TRUE.
char Arith::F16G(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB) {
  return !bitwiseEqual(L, LB, R, RB);
}
