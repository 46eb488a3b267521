// std_logic_arith against exact arithmetic: every operand of up to four
// elements and random operands of 17, 32, 33 and 40 elements, made of '0',
// '1', 'L' and 'H', checked against a big-integer model.
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "std_logic_arith_support.h"

using namespace arith_test;

namespace {

using u128 = unsigned __int128;
using i128 = __int128;

// ---- the model: operands written with '0', '1', 'L', 'H', MSB first

bool oneLike(char c) { return c == '1' || c == 'H'; }

// Builds the value from the most significant element down, doubling at each step: "1L1" gives 1,
// 2, 5. An empty operand is 0. More than 128 elements would push the high ones out, so longer
// operands go through Limbs instead.
u128 unsignedValue(const std::string& s) {
  u128 v = 0;
  for (char c : s) v = (v << 1) | (oneLike(c) ? 1 : 0);
  return v;
}

// When the leading element is set, 2**size is subtracted from the unsigned value: "1L1" is 5 - 8 =
// -3 and a lone '1' is -1. The shift limits this to widths well under 128.
i128 signedValue(const std::string& s) {
  const u128 u = unsignedValue(s);
  if (s.empty() || !oneLike(s[0])) return static_cast<i128>(u);
  return static_cast<i128>(u) - (static_cast<i128>(1) << s.size());
}

// The n low-order bits of v (two's complement beyond 128 bits).
std::string bitsOf(u128 v, int n) {
  std::string s;
  // Shifting a 128-bit value by 128 or more is undefined, so positions that high repeat bit 127,
  // which extends the sign of a converted negative number.
  for (int k = n - 1; k >= 0; --k) s += (k >= 128 ? (v >> 127) & 1 : (v >> k) & 1) ? '1' : '0';
  return s;
}
// The cast keeps the two's complement pattern, so -3 in 4 elements becomes "1101".
std::string bitsOf(i128 v, int n) { return bitsOf(static_cast<u128>(v), n); }

// Changes 'L' and 'H' to '0' and '1' without changing the value, for callees that look at element
// codes instead of values.
std::string normalised(const std::string& s) {
  std::string r;
  for (char c : s) r += oneLike(c) ? '1' : '0';
  return r;
}

// The count is compared at full 128-bit width before it is narrowed, so a huge count cannot wrap
// to a small one. "1011" by 1 with fill '0' gives "0110"; an empty string takes the early return
// and stays empty.
std::string shiftedLeft(const std::string& s, u128 by, char fill) {
  const std::size_t n = s.size();
  if (by >= n) return std::string(n, fill);
  const auto k = static_cast<std::size_t>(by);
  return s.substr(k) + std::string(k, fill);
}

// The caller picks the fill, which makes the shift logical or arithmetic: "1011" by 2 gives "0010"
// with '0' and "1110" with '1'.
std::string shiftedRight(const std::string& s, u128 by, char fill) {
  const std::size_t n = s.size();
  if (by >= n) return std::string(n, fill);
  const auto k = static_cast<std::size_t>(by);
  return std::string(k, fill) + s.substr(0, n - k);
}

// Every operand of width w over the alphabet.
std::vector<std::string> allOperands(int w, std::string_view alphabet) {
  // Seeding with the empty string makes width 0 yield one operand, the null vector, rather than
  // none. Each pass multiplies the list by the alphabet size, so four letters and width 4 give 256
  // strings.
  std::vector<std::string> all{""};
  for (int i = 0; i < w; ++i) {
    std::vector<std::string> longer;
    for (const std::string& s : all)
      for (char c : alphabet) longer.push_back(s + c);
    all = std::move(longer);
  }
  return all;
}

// Uses one draw per element, so adding or reordering calls changes all later operands of the same
// generator.
std::string randomOperand(std::mt19937_64& rng, int w, std::string_view alphabet) {
  std::string s;
  for (int i = 0; i < w; ++i) s += alphabet[rng() % alphabet.size()];
  return s;
}

constexpr std::string_view kBits = "01LH";
// 32 and 33 lie on either side of the INTEGER width.
constexpr int kRandomWidths[] = {17, 32, 33, 40};

// ---- calls

using Binary = char* (Ieee_std_logic_arith::*)(TovaConstraints*, const char*, const TovaConstraints*, const char*,
                                               const TovaConstraints*);
using Resize = char* (Ieee_std_logic_arith::*)(TovaConstraints*, const char*, const TovaConstraints*, int);

// Taking a member pointer lets one helper serve products, sums, differences and shifts. Only the
// result's text is returned, so bounds are not checked by this model.
std::string binary(Binary f, const std::string& a, const std::string& b) {
  Ieee_std_logic_arith* p = arith();
  const Vec va = vecTo(a, 1), vb = vec(b);
  return call([&](TovaConstraints* o) { return (p->*f)(o, va.data(), va.b(), vb.data(), vb.b()); }).text;
}

// The counterpart of binary for members that take a vector and a target length.
std::string resize(Resize f, const std::string& a, int size) {
  Ieee_std_logic_arith* p = arith();
  const Vec va = vec(a, 30);
  return call([&](TovaConstraints* o) { return (p->*f)(o, va.data(), va.b(), size); }).text;
}

// ---- checks shared by the exhaustive and the random runs

void checkProducts(const std::string& a, const std::string& b) {
  // A product has as many elements as both operands together. The widest pair used here needs 40 +
  // 40 = 80 bits, which the 128-bit model holds exactly. Even the signed extreme fits: "10" * "10"
  // is -2 * -2 = 4, or "0100".
  const int n = static_cast<int>(a.size() + b.size());
  EXPECT_EQ(binary(&Ieee_std_logic_arith::Mult_Unsigned, a, b), bitsOf(unsignedValue(a) * unsignedValue(b), n))
      << a << " * " << b;
  EXPECT_EQ(binary(&Ieee_std_logic_arith::Mult_Signed, a, b), bitsOf(signedValue(a) * signedValue(b), n))
      << a << " * " << b << " signed";
}

// Both operands must have the same length, because the result length is taken from a alone. Two's
// complement addition and subtraction give the same low bits for either reading, so one expected
// string serves the signed and unsigned members.
void checkSums(const std::string& a, const std::string& b) {
  const int n = static_cast<int>(a.size());
  const std::string sum = bitsOf(unsignedValue(a) + unsignedValue(b), n);
  // The u128 subtraction may wrap below zero; its low n bits are still right, as in "0000" -
  // "0001" giving "1111".
  const std::string difference = bitsOf(unsignedValue(a) - unsignedValue(b), n);
  EXPECT_EQ(binary(&Ieee_std_logic_arith::Plus_Unsigned, a, b), sum) << a << " + " << b;
  EXPECT_EQ(binary(&Ieee_std_logic_arith::Plus_Signed, a, b), sum) << a << " + " << b;
  EXPECT_EQ(binary(&Ieee_std_logic_arith::Minus_Unsigned, a, b), difference) << a << " - " << b;
  EXPECT_EQ(binary(&Ieee_std_logic_arith::Minus_Signed, a, b), difference) << a << " - " << b;
}

// The unsigned members get the operands as written, 'L' and 'H' included, while the signed ones
// get normalised copies.
void checkComparisons(const std::string& a, const std::string& b) {
  Ieee_std_logic_arith* p = arith();
  const Vec va = vec(a), vb = vecTo(b, 3);
  const u128 ua = unsignedValue(a), ub = unsignedValue(b);
  EXPECT_EQ(p->UnSigned_Is_Less(va.data(), va.b(), vb.data(), vb.b()), ua < ub) << a << " < " << b;
  EXPECT_EQ(p->UnSigned_Is_Less_Or_Equal(va.data(), va.b(), vb.data(), vb.b()), ua <= ub) << a << " <= " << b;
  // The signed kernels test the signs by their codes; the operators hand
  // them resized operands, made of '0' and '1' only.
  const std::string na = normalised(a), nb = normalised(b);
  const Vec sa = vec(na), sb = vec(nb);
  EXPECT_EQ(p->Signed_Is_Less(sa.data(), sa.b(), sb.data(), sb.b()), signedValue(na) < signedValue(nb)) << na;
  EXPECT_EQ(p->Signed_Is_Less_Or_Equal(sa.data(), sa.b(), sb.data(), sb.b()), signedValue(na) <= signedValue(nb))
      << na << " <= " << nb;
}

// Half of the members must extend with zeros and half with the sign: "H0" to 4 elements is "0010"
// or "1110". When size is smaller than the operand both expectations keep the same low bits, and
// size 0 expects an empty result.
void checkResizing(const std::string& a, int size) {
  const std::string zero = bitsOf(unsignedValue(a), size), sign = bitsOf(signedValue(a), size);
  EXPECT_EQ(resize(&Ieee_std_logic_arith::Conv_Unsigned_ZeroExt, a, size), zero) << a << " to " << size;
  EXPECT_EQ(resize(&Ieee_std_logic_arith::Conv_Signed_ZeroExt, a, size), zero) << a << " to " << size;
  EXPECT_EQ(resize(&Ieee_std_logic_arith::Conv_Unsigned_SignExt, a, size), sign) << a << " to " << size;
  EXPECT_EQ(resize(&Ieee_std_logic_arith::Conv_Signed_SignExt, a, size), sign) << a << " to " << size;
  EXPECT_EQ(resize(&Ieee_std_logic_arith::GhE, a, size), zero) << a << " to " << size;
  EXPECT_EQ(resize(&Ieee_std_logic_arith::Gi4, a, size), zero) << a << " to " << size;
  EXPECT_EQ(resize(&Ieee_std_logic_arith::GhM, a, size), sign) << a << " to " << size;
  EXPECT_EQ(resize(&Ieee_std_logic_arith::Gic, a, size), sign) << a << " to " << size;
}

// Callers pass at most 32 elements, so the signed value fits an int. Thirty-two '1's are
// 4294967295 unsigned, which comes back as -1.
void checkConvInteger(const std::string& a) {
  Ieee_std_logic_arith* p = arith();
  const Vec va = vecTo(a, 0);
  // 32-bit INTEGER: the value modulo 2**32, read as two's complement.
  EXPECT_EQ(p->Conv_Integer_Unsigned(va.data(), va.b()), static_cast<int>(static_cast<std::uint32_t>(unsignedValue(a))))
      << a;
  EXPECT_EQ(p->Conv_Integer_Signed(va.data(), va.b()), static_cast<int>(signedValue(a))) << a;
}

void checkShifts(const std::string& arg, const std::string& count) {
  // The count is read as unsigned for all four members: "11" shifts by 3 even when the argument is
  // signed.
  const u128 by = unsignedValue(count);
  // The raw leading element is the fill, so an 'H' is copied as 'H': "H0" shifted right by 1 must
  // be "HH", not "11".
  const char sign = arg.empty() ? '0' : arg[0];
  // SHL of UNSIGNED reads COUNT through CONV_INTEGER (32 elements at most).
  EXPECT_EQ(binary(&Ieee_std_logic_arith::Gfu, arg, count), shiftedLeft(arg, by, '0')) << arg << " shl " << count;
  EXPECT_EQ(binary(&Ieee_std_logic_arith::GfC, arg, count), shiftedLeft(arg, by, '0')) << arg << " shl " << count;
  EXPECT_EQ(binary(&Ieee_std_logic_arith::GfK, arg, count), shiftedRight(arg, by, '0')) << arg << " shr " << count;
  EXPECT_EQ(binary(&Ieee_std_logic_arith::GfT, arg, count), shiftedRight(arg, by, sign)) << arg << " shr " << count;
}

void checkIntegerConversions(int v, int size) {
  Ieee_std_logic_arith* p = arith();
  // Widening to i128 first carries the sign past bit 31: -1 to 33 elements is 33 '1's, while 5 to
  // 2 elements is cut to "01".
  const std::string expected = bitsOf(static_cast<i128>(v), size);
  for (auto f : {&Ieee_std_logic_arith::Conv_Unsigned_Integer, &Ieee_std_logic_arith::Conv_Signed_Integer,
                 &Ieee_std_logic_arith::Ghw})
    EXPECT_EQ(call([&](TovaConstraints* o) { return (p->*f)(o, v, size); }).text, expected) << v << " to " << size;
}

// ---- exhaustive: widths 0 to 4

TEST(ArithModel, AllSmallProducts) {
  for (int la = 0; la <= 4; ++la)
    for (int lb = 0; lb <= 4; ++lb)
      for (const std::string& a : allOperands(la, kBits)) {
        // Widths 0 to 4 give 1 + 4 + 16 + 64 + 256 = 341 operands on each side, with unequal
        // lengths included.
        for (const std::string& b : allOperands(lb, kBits)) checkProducts(a, b);
        // By this point the results have been copied into std::string and compared, so nothing
        // still points into the pool.
        TovaMemPool::resetTransient();
      }
}

TEST(ArithModel, AllSmallSumsDifferencesAndComparisons) {
  for (int w = 0; w <= 4; ++w)
    for (const std::string& a : allOperands(w, kBits)) {
      // Only equal widths are paired, as checkSums requires.
      for (const std::string& b : allOperands(w, kBits)) {
        checkSums(a, b);
        checkComparisons(a, b);
      }
      TovaMemPool::resetTransient();
    }
}

TEST(ArithModel, AllSmallConversionsAndExtensions) {
  for (int w = 0; w <= 4; ++w)
    for (const std::string& a : allOperands(w, kBits)) {
      // Sizes 0 to 6 cover cutting, keeping and extending for widths up to 4.
      for (int size = 0; size <= 6; ++size) checkResizing(a, size);
      checkConvInteger(a);
      TovaMemPool::resetTransient();
    }
  // Values beyond the signed range of 6 elements make the conversion wrap: 40 must become
  // "101000".
  for (int v = -40; v <= 40; ++v)
    for (int size = 0; size <= 6; ++size) checkIntegerConversions(v, size);
}

TEST(ArithModel, AllSmallShifts) {
  for (int w = 0; w <= 4; ++w)
    for (const std::string& arg : allOperands(w, kBits))
      for (int c = 0; c <= 3; ++c) {
        for (const std::string& count : allOperands(c, kBits)) checkShifts(arg, count);
        TovaMemPool::resetTransient();
      }
}

// ---- random: 17, 32, 33 and 40 elements

class ArithRandom : public testing::Test {
 protected:
  // The seed is fixed and googletest builds a new fixture for each test, so a test draws the same
  // sequence whether it runs alone or with others.
  std::mt19937_64 rng{20240611};
  std::string operand(int w) { return randomOperand(rng, w, kBits); }
  void TearDown() override { TovaMemPool::resetTransient(); }
};

TEST_F(ArithRandom, ProductsTakeTheShiftAndAddPath) {
  for (int la : kRandomWidths)
    for (int lb : kRandomWidths)
      for (int i = 0; i < 40; ++i) checkProducts(operand(la), operand(lb));
  // Mixed with the integer path's widths.
  for (int i = 0; i < 40; ++i) {
    checkProducts(operand(17), operand(3));
    // The total lengths 32 and 31 here, and 20 above, stay close to or below the width of an
    // INTEGER.
    checkProducts(operand(16), operand(16));
    checkProducts(operand(15), operand(16));
  }
  const std::string full(17, '1');
  // The same string is 131071 * 131071 unsigned but -1 * -1 = 1 signed.
  checkProducts(full, full);
}

TEST_F(ArithRandom, SumsDifferencesAndComparisons) {
  for (int w : kRandomWidths)
    for (int i = 0; i < 100; ++i) {
      const std::string a = operand(w), b = operand(w);
      checkSums(a, b);
      checkComparisons(a, b);
      // Random wide operands seldom coincide, so equality is forced: "<" must be false and "<="
      // true.
      checkComparisons(a, a);
    }
}

TEST_F(ArithRandom, ConversionsAndExtensions) {
  for (int w : kRandomWidths)
    for (int i = 0; i < 30; ++i) {
      const std::string a = operand(w);
      for (int size : {0, 1, 16, 17, 31, 32, 33, 40, 41}) checkResizing(a, size);
      // Wider operands would not fit the int that checkConvInteger expects.
      if (w <= 32) checkConvInteger(a);
    }
  for (int i = 0; i < 200; ++i) {
    // Keeping the low 32 bits of the draw covers the whole int range, negatives included.
    const int v = static_cast<int>(static_cast<std::uint32_t>(rng()));
    for (int size : kRandomWidths) checkIntegerConversions(v, size);
  }
  // INT_MIN has no positive counterpart in int. Its low 31 bits are zero, so size 31 expects only
  // '0's.
  for (int v : {INT_MIN, INT_MIN + 1, INT_MIN + 2, -1, 0, INT_MAX})
    for (int size : {1, 31, 32, 33, 40}) checkIntegerConversions(v, size);
}

TEST_F(ArithRandom, Shifts) {
  for (int w : kRandomWidths)
    for (int i = 0; i < 30; ++i) {
      const std::string arg = operand(w);
      // Counts run from 0 to w + 2, at most 42, which 6 elements can hold; they fall on both sides
      // of the argument's length.
      checkShifts(arg, bitsOf(static_cast<u128>(rng() % (w + 3)), 6));
      checkShifts(arg, operand(3));
      // Large counts, 2**31 and more included, leave only the fill.
      checkShifts(arg, operand(32));
      // The leading '1' puts the count at 2**31 or above, where a 32-bit signed reading would be
      // negative.
      checkShifts(arg, '1' + bitsOf(static_cast<u128>(rng()), 31));
    }
  // Wider counts for the published bodies, which read COUNT bit by bit.
  for (int w : kRandomWidths)
    for (int i = 0; i < 30; ++i) {
      const std::string arg = operand(w), count = operand(40);
      const u128 by = unsignedValue(count);
      EXPECT_EQ(binary(&Ieee_std_logic_arith::GfC, arg, count), shiftedLeft(arg, by, '0'));
      EXPECT_EQ(binary(&Ieee_std_logic_arith::GfK, arg, count), shiftedRight(arg, by, '0'));
      EXPECT_EQ(binary(&Ieee_std_logic_arith::GfT, arg, count), shiftedRight(arg, by, arg[0]));
      // Random 40-element counts almost surely exceed the argument, so this one is kept within 0
      // to w to exercise a long count with leading zeros.
      const std::string small = bitsOf(static_cast<u128>(rng() % (w + 1)), 40);
      EXPECT_EQ(binary(&Ieee_std_logic_arith::GfT, arg, small), shiftedRight(arg, unsignedValue(small), arg[0]));
    }
}

// ---- long products: the work array on the stack and on the heap

// Unsigned numbers of any width as 32-bit limbs, low limb first.
struct Limbs {
  std::vector<std::uint32_t> v;

  // The bits of s, sign-extended to n bits when asked.
  static Limbs of(const std::string& s, int n, bool signExtend) {
    // The extra limb keeps the vector non-empty for n = 0 and large enough when n is not a
    // multiple of 32.
    Limbs r{std::vector<std::uint32_t>(static_cast<std::size_t>(n / 32 + 1), 0)};
    const bool negative = signExtend && !s.empty() && oneLike(s[0]);
    for (int k = 0; k < n; ++k) {
      // Bit k counts from the low end while the string starts at the high end. Once i turns
      // negative the string is used up, and the sign or zero fills the rest.
      const int i = static_cast<int>(s.size()) - 1 - k;
      if (i >= 0 ? oneLike(s[static_cast<std::size_t>(i)]) : negative)
        r.v[static_cast<std::size_t>(k / 32)] |= 1u << (k % 32);
    }
    return r;
  }

  // This times o, modulo 2**n.
  std::string times(const Limbs& o, int n) const {
    std::vector<std::uint32_t> p(v.size() + o.v.size() + 1, 0);
    for (std::size_t i = 0; i < v.size(); ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; j < o.v.size(); ++j) {
        // This cannot overflow: (2**32 - 1)**2 plus two further terms of 2**32 - 1 is exactly
        // 2**64 - 1.
        const std::uint64_t t = static_cast<std::uint64_t>(v[i]) * o.v[j] + p[i + j] + carry;
        p[i + j] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
      }
      // Earlier rows stopped one limb lower, so the carry lands in a limb that is still zero.
      for (std::size_t k = i + o.v.size(); carry; ++k) {
        const std::uint64_t t = static_cast<std::uint64_t>(p[k]) + carry;
        p[k] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
      }
    }
    std::string s;
    // Reading only bits n - 1 down to 0 does the reduction modulo 2**n.
    for (int k = n - 1; k >= 0; --k) s += (p[static_cast<std::size_t>(k / 32)] >> (k % 32)) & 1 ? '1' : '0';
    return s;
  }
};

void checkLongProducts(const std::string& a, const std::string& b) {
  const int n = static_cast<int>(a.size() + b.size());
  // The products are far too long for 128 bits, so the expected values come from Limbs.
  EXPECT_EQ(binary(&Ieee_std_logic_arith::Mult_Unsigned, a, b),
            Limbs::of(a, n, false).times(Limbs::of(b, n, false), n));
  // The signed product fits its n bits, so it is the product modulo 2**n of
  // the operands sign-extended to n bits.
  EXPECT_EQ(binary(&Ieee_std_logic_arith::Mult_Signed, a, b), Limbs::of(a, n, true).times(Limbs::of(b, n, true), n));
}

TEST_F(ArithRandom, LongProducts) {
  EXPECT_EQ(Limbs::of("1101", 8, false).times(Limbs::of("11", 8, false), 8), "00100111");  // the model: 13 * 3
  // The first two pairs total 1024 and 1025 elements; the others add longer, uneven and very
  // lopsided products.
  const std::pair<int, int> widths[] = {{512, 512}, {512, 513}, {1000, 1000}, {1500, 500}, {7, 1200}};
  for (const auto& [la, lb] : widths) {
    SCOPED_TRACE(std::to_string(la) + " x " + std::to_string(lb));
    checkLongProducts(operand(la), operand(lb));
    // All ones make carries run the full length in the unsigned product, while the signed one is
    // -1 * -1 = 1.
    checkLongProducts(std::string(static_cast<std::size_t>(la), '1'), std::string(static_cast<std::size_t>(lb), 'H'));
    // The most negative value on both sides gives 2**(la + lb - 2), the largest signed product,
    // which still fits.
    checkLongProducts('1' + std::string(static_cast<std::size_t>(la - 1), '0'),
                      '1' + std::string(static_cast<std::size_t>(lb - 1), 'L'));
  }
}

}  // namespace
