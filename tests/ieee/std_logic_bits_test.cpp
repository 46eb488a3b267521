#include "std_logic_bits.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "ieee_testing.h"

namespace {

using SL = TovaStdLogic;

// n codes of v, the highest bit first; odd positions as 'L'/'H' when weak.
std::string codesOf(std::uint64_t v, int n, bool weak) {
  std::string s(static_cast<std::size_t>(n), SL::Zero);
  for (int i = 0; i < n; ++i) {
    const bool one = (v >> (n - 1 - i)) & 1u;
    const bool w = weak && (i % 2);
    s[static_cast<std::size_t>(i)] = one ? (w ? SL::H : SL::One) : (w ? SL::L : SL::Zero);
  }
  return s;
}

// Widths on both sides of each word boundary: whole words, and tails that
// the word reader takes from an overlapping last word.
TEST(StdLogicBits, PlainValueReadsEveryWidthAndFindsAMetavalueAnywhere) {
  const std::uint64_t pattern = 0xB5E3'96C1'7A4D'2F08ull;
  for (int n : {1, 7, 8, 9, 12, 15, 16, 17, 24, 26, 31, 33, 63, 64}) {
    const std::uint64_t v = n == 64 ? pattern : pattern & ((std::uint64_t{1} << n) - 1);
    for (bool weak : {false, true}) {
      std::string s = codesOf(v, n, weak);
      std::uint64_t got = 0;
      ASSERT_TRUE(std_logic_bits::plainValue(s.data(), n, &got)) << n;
      EXPECT_EQ(got, v) << "width " << n << (weak ? " weak" : "");
      for (int at = 0; at < n; ++at)
        for (char meta : {SL::U, SL::X, SL::Z, SL::W, SL::DontCare}) {
          std::string m = s;
          m[static_cast<std::size_t>(at)] = meta;
          EXPECT_FALSE(std_logic_bits::plainValue(m.data(), n, &got)) << "width " << n << " at " << at;
        }
    }
  }
  std::string wide(65, SL::One);
  std::uint64_t got = 0;
  EXPECT_FALSE(std_logic_bits::plainValue(wide.data(), 65, &got)) << "more than a word of bits";
}

// Every width up to a word: the overlapping first word and the whole words
// after it hold the bits highest first, and nothing around the n codes is
// written.
TEST(StdLogicBits, WriteBitsWritesExactlyTheCodesOfEveryWidth) {
  const std::uint64_t pattern = 0xB5E3'96C1'7A4D'2F08ull;
  for (int n = 1; n <= 64; ++n) {
    const std::uint64_t v = n == 64 ? pattern : pattern & ((std::uint64_t{1} << n) - 1);
    std::string out(static_cast<std::size_t>(n) + 16, SL::U);
    std_logic_bits::writeBits(out.data() + 8, pattern, n);
    EXPECT_EQ(out, std::string(8, SL::U) + codesOf(v, n, false) + std::string(8, SL::U)) << "width " << n;
  }
}

// ---- plainEqual

using ieee_testing::bitsWithValueOf;
using ieee_testing::randomBits;
using ieee_testing::unsignedValueOf;

// An operand between guard elements of 'U': a read of one element outside
// it would meet a metavalue.
struct Guarded {
  static constexpr int kGuard = 8;
  std::string bytes;
  explicit Guarded(std::string_view literals)
      : bytes(ieee_testing::codesOf(std::string(kGuard, 'U') + std::string(literals) + std::string(kGuard, 'U'))) {}
  const char* data() const { return bytes.data() + kGuard; }
  int size() const { return static_cast<int>(bytes.size()) - 2 * kGuard; }
};

// 1 or 0 for equal or not, -1 when plainEqual finds a metavalue.
int plainEqualOf(std::string_view a, std::string_view b) {
  const Guarded x(a), y(b);
  bool equal = false;
  if (!std_logic_bits::plainEqual(x.data(), x.size(), y.data(), y.size(), &equal)) return -1;
  return equal;
}

// Every pair of lengths across the first three word boundaries: extra
// elements of either operand, whole words, overlapping last words and the
// halves of short operands, with values equal or not.
TEST(StdLogicBits, PlainEqualComparesZeroExtendedValuesAtEveryLengthPair) {
  std::mt19937_64 random(1717);
  for (int na = 0; na <= 24; ++na) {
    for (int nb = 0; nb <= 24; ++nb) {
      for (int trial = 0; trial < 8; ++trial) {
        const std::string a = randomBits(random, na);
        std::string b = trial % 2 ? randomBits(random, nb) : bitsWithValueOf(random, a, nb);
        if (trial == 4 && nb > 0) {
          char& c = b[random() % static_cast<std::size_t>(nb)];
          c = c == '0' ? 'H' : c == 'L' ? '1' : '0';  // another value
        }
        const int expected = unsignedValueOf(a) == unsignedValueOf(b);
        EXPECT_EQ(plainEqualOf(a, b), expected) << '"' << a << "\" = \"" << b << '"';
        EXPECT_EQ(plainEqualOf(b, a), expected) << '"' << b << "\" = \"" << a << '"';
      }
    }
  }
}

TEST(StdLogicBits, PlainEqualFindsAMetavalueInEitherOperandAnywhere) {
  for (int na : {0, 1, 2, 3, 4, 7, 8, 9, 12, 16, 17, 24, 65, 70}) {
    for (int nb : {0, 1, 3, 5, 8, 12, 16, 70}) {
      const std::string a(static_cast<std::size_t>(na), '0'), b(static_cast<std::size_t>(nb), 'L');
      EXPECT_EQ(plainEqualOf(a, b), 1) << na << " and " << nb << " zeros";
      for (int at = 0; at < na + nb; ++at) {
        for (char meta : {'U', 'X', 'Z', 'W', '-'}) {
          std::string x = a, y = b;
          (at < na ? x[static_cast<std::size_t>(at)] : y[static_cast<std::size_t>(at - na)]) = meta;
          EXPECT_EQ(plainEqualOf(x, y), -1) << '"' << x << "\" = \"" << y << '"';
        }
      }
    }
  }
}

}  // namespace
