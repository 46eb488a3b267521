#include "std_logic_bits.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
