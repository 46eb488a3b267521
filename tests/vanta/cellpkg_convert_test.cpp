// Cellpkg's conversions of vectors and hexadecimal texts, and the bit
// overlap of two memory ports.
#include <string>
#include <vector>

#include "cellpkg_testing.h"

namespace {

using namespace cellpkg_testing;
using ieee_testing::literalsOf;
using ieee_testing::Report;
using ieee_testing::reportsOf;

// Runs tables of literals through the conversions of cellpkg() and compares the value, the text or
// the bits that come back. A case is turned into a Vec, whose data and bounds go to the method;
// methods that return an array also fill a TovaConstraints, which must be read after the call to
// know the length of the result. The expected values fix how index direction, metavalues, null
// vectors and lengths that are no multiple of a word or nibble are treated. Warnings are captured
// along with the result, and range errors are expected as TovaError.
struct VectorCase {
  const char* literals;
  int left;
  int direction;
};

Vec vectorOf(const VectorCase& c) { return vec(c.literals, c.left, c.direction); }

std::string describe(const VectorCase& c) {
  return std::string("\"") + c.literals + "\" from " + std::to_string(c.left) + (c.direction < 0 ? " downto" : " to");
}

// The index decides the weight, not the position in the text. "0101" from 3 downto reads as 4 + 1
// = 5, but from 0 to its ones stand at indices 1 and 3, giving 2 + 8 = 10. H counts as zero too,
// so "HLH1" is 1, and a null vector is 0.
TEST(CellpkgVectorValue, HighestIndexIsMostSignificantAndMetavaluesCountAsZero) {
  struct Case {
    VectorCase v;
    int value;
  } cases[] = {
      {{"0101", 3, Tova::Downto}, 5},
      {{"0101", 0, Tova::To}, 10},
      {{"01X1", 3, Tova::Downto}, 5},
      {{"HLH1", 3, Tova::Downto}, 1},
      {{"UZW-", 3, Tova::Downto}, 0},
      {{"", 0, Tova::To}, 0},
      {{"10000000000001", 13, Tova::Downto}, 8193},
      {{"1", -5, Tova::Downto}, 1},
      // Eight elements at a time, the rest from a last word that overlaps.
      {{"11010010101", 10, Tova::Downto}, 1685},
      {{"1H0100X0101", 10, Tova::Downto}, 1157},
      {{"00000000011", 0, Tova::To}, 1536},
      {{"0110100111010011", 15, Tova::Downto}, 27091},
      {{"10110011100011110", 16, Tova::Downto}, 91934},
  };
  for (const Case& c : cases) {
    const Vec v = vectorOf(c.v);
    EXPECT_EQ(cellpkg()->G1Lc(v.data(), v.b()), c.value) << describe(c.v);
  }
}

// The result is the low 32 bits taken as a signed integer: 32 ones give -1, and a lone one at
// index 31 gives INT32_MIN. In the 37-element vector the two leading ones stand at indices 36 and
// 35 and drop out, leaving 101, which is 5.
TEST(CellpkgVectorValue, MoreThanThirtyOneElementsWrapInsteadOfOverflowing) {
  const Vec ones = vec(std::string(32, '1'));
  EXPECT_EQ(cellpkg()->G1Lc(ones.data(), ones.b()), -1);
  const Vec top = vec("1" + std::string(31, '0'));
  EXPECT_EQ(cellpkg()->G1Lc(top.data(), top.b()), INT32_MIN);
  const Vec beyond = vec("11" + std::string(32, '0') + "101");
  EXPECT_EQ(cellpkg()->G1Lc(beyond.data(), beyond.b()), 5);
}

// The weak values L and H are not known, even though they stand for logic levels. A null vector
// holds no metavalue and so counts as known.
TEST(CellpkgVectorIsKnown, OnlyZeroAndOneAreKnown) {
  struct Case {
    VectorCase v;
    char known;
  } cases[] = {
      {{"0101", 3, Tova::Downto}, 1}, {{"01L1", 3, Tova::Downto}, 0}, {{"U000", 3, Tova::Downto}, 0},
      {{"000H", 0, Tova::To}, 0},     {{"", 0, Tova::To}, 1},         {{"1", 7, Tova::Downto}, 1},
      // A metavalue in the first word, in the last (overlapping) one, or
      // in neither.
      {{"01010101", 7, Tova::Downto}, 1}, {{"0101X101", 7, Tova::Downto}, 0},
      {{"X1010101010101", 13, Tova::Downto}, 0}, {{"0101010101Z101", 13, Tova::Downto}, 0},
      {{"01010101010H", 0, Tova::To}, 0}, {{"1111111111111111101", 18, Tova::Downto}, 1},
  };
  for (const Case& c : cases) {
    const Vec v = vectorOf(c.v);
    EXPECT_EQ(cellpkg()->G1Li(v.data(), v.b()), c.known) << describe(c.v);
  }
}

struct HexCase {
  const char* text;
  const char* bits;  // the result, leftmost first
  std::vector<Report> reports;
};

std::string warningFor(char c) { return std::string("WARNING: Unknown Hex digit in INIT: ") + c; }

// Runs one conversion and checks its bits, its bounds (width - 1 downto 0) and its warnings. The
// trace names the text, because a failure in this shared helper would otherwise not tell which
// case it came from.
template <class F>
void expectHex(F convert, int width, const HexCase& c) {
  SCOPED_TRACE(c.text);
  TovaConstraints out;
  std::string bits;
  // convert has to run before out.length() is read, since it is the call that fills out. The bits
  // are copied while the reports are still being captured, so one call yields both.
  const std::vector<Report> reports = reportsOf([&] {
    const char* result = convert(&out, c.text);
    bits = literalsOf(result, out.length());
  });
  EXPECT_EQ(bits, c.bits);
  EXPECT_EQ(out.left, width - 1);
  EXPECT_EQ(out.right, 0);
  EXPECT_EQ(out.direction, Tova::Downto);
  EXPECT_EQ(reports, c.reports);
}

// Each digit becomes four bits, and a character that is no hex digit becomes XXXX with one warning
// of its own. In "z9 -" only the 9 converts, to 1001, and three warnings follow.
TEST(CellpkgHexToVector, FourDigitsInEitherCase) {
  const HexCase cases[] = {
      {"1aF0", "0001101011110000", {}},
      {"1G00", "0001XXXX00000000", {{"Warning", warningFor('G')}}},
      {"ffFF", "1111111111111111", {}},
      // Characters are taken from the right: the reports come in that order.
      {"z9 -",
       "XXXX1001XXXXXXXX",
       {{"Warning", warningFor('-')}, {"Warning", warningFor(' ')}, {"Warning", warningFor('z')}}},
  };
  for (const HexCase& c : cases)
    expectHex([](TovaConstraints* out, const char* t) { return cellpkg()->G1KA(out, t); }, 16, c);
}

// The same rules hold at 32 bits, and the warning shows the character in the case it was given,
// here a small g.
TEST(CellpkgHexToVector, EightDigits) {
  const HexCase cases[] = {
      {"0000000g", "0000000000000000000000000000XXXX", {{"Warning", warningFor('g')}}},
      {"12345678", "00010010001101000101011001111000", {}},
      {"9ABCDEF0", "10011010101111001101111011110000", {}},
  };
  for (const HexCase& c : cases)
    expectHex([](TovaConstraints* out, const char* t) { return cellpkg()->G1KK(out, t); }, 32, c);
}

// Compares the raw printed line instead of parsed reports, so extra output would fail the test as
// well. The count confirms that the one bad digit raised one warning.
TEST(CellpkgHexToVector, WarningIsASingleWarningOfItsExactText) {
  TovaDesign::initDesign();
  TovaConstraints out;
  const std::string output = outputOf([&] { cellpkg()->G1KA(&out, "0G00"); });
  EXPECT_EQ(output, reportLine("Warning", "WARNING: Unknown Hex digit in INIT: G"));
  EXPECT_EQ(globalKernel->reportCount(SevWarning), 1);
}

// A metavalue anywhere gives the first number beyond the valid range: 16 for four elements, 32 for
// five. L and H are metavalues here, so "000L" is 16 and not 0. The methods get no bounds, so the
// caller must pass at least four or five codes, leftmost most significant.
TEST(CellpkgPatternValue, NibblesAndQuintsWithMetavalues) {
  struct Case {
    const char* literals;
    int value;
  } nibbles[] = {{"0000", 0}, {"0101", 5}, {"1111", 15}, {"1H11", 16}, {"U000", 16}, {"000L", 16}},
    quints[] = {{"00000", 0}, {"10000", 16}, {"11111", 31}, {"01011", 11}, {"1000X", 32}, {"-0000", 32}};
  for (const Case& c : nibbles)
    EXPECT_EQ(cellpkg()->G1KV(ieee_testing::codesOf(c.literals).data()), c.value) << c.literals;
  for (const Case& c : quints)
    EXPECT_EQ(cellpkg()->G1L5(ieee_testing::codesOf(c.literals).data()), c.value) << c.literals;
}

// Characters come out from the highest index down, so "01ZU" from 0 to is read backwards as
// "UX10". U is kept, while Z, W, L, H and - all print as X.
TEST(CellpkgVectorToText, HighestIndexFirstAndOnlyUX01Printed) {
  struct Case {
    VectorCase v;
    const char* text;
  } cases[] = {
      {{"01ZU", 3, Tova::Downto}, "01XU"},
      {{"01ZU", 0, Tova::To}, "UX10"},
      {{"WLH-X", 9, Tova::Downto}, "XXXXX"},
      {{"", 0, Tova::To}, ""},
  };
  for (const Case& c : cases) {
    const Vec v = vectorOf(c.v);
    TovaConstraints out;
    const char* text = cellpkg()->G1Lq(&out, v.data(), v.b());
    const int n = static_cast<int>(std::string(c.v.literals).size());
    // The length comes from out, not from a terminating NUL.
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(out.length())), c.text) << describe(c.v);
    // The result is always n downto 1, whatever the range of the argument: the vector from 9
    // downto still gives 5 downto 1. A null vector gives 0 downto 1, which is a null range.
    EXPECT_EQ(out.left, n);
    EXPECT_EQ(out.right, 1);
    EXPECT_EQ(out.direction, Tova::Downto);
  }
}

// The n low bits of value as a vector (n - 1 downto 0).
Vec bitsOf(long long value, int n) { return vec(ieee_testing::bitsOf(value, n)); }

// Returns the text of len characters and checks on each call that its range is len downto 1. The
// string is built with an explicit length because it may hold NUL characters, at which a plain C
// string would end.
std::string hexText(const Vec& v, int len) {
  TovaConstraints out;
  const char* text = cellpkg()->G1Ly(&out, v.data(), v.b(), len);
  EXPECT_EQ(out.left, len);
  EXPECT_EQ(out.right, 1);
  EXPECT_EQ(out.direction, Tova::Downto);
  return std::string(text, static_cast<std::size_t>(out.length()));
}

// Digits are cut from the right, so 14 elements give a first digit from the top two alone: 10 1011
// 1100 0011 is "2bc3". The s suffix keeps the NULs in the expected strings, and the literal is
// split after \0 because "\03" would be read as a single octal escape.
TEST(CellpkgVectorToHexText, LowerCaseDigitsMostSignificantFirst) {
  using namespace std::string_literals;
  EXPECT_EQ(hexText(bitsOf(0x2BC3, 14), 4), "2bc3");
  EXPECT_EQ(hexText(bitsOf(7, 8), 2), "07");
  EXPECT_EQ(hexText(bitsOf(0xFFFF, 16), 4), "ffff");
  // 11 elements: the first digit comes from the top three alone.
  EXPECT_EQ(hexText(bitsOf(0x701, 11), 3), "701");
  EXPECT_EQ(hexText(bitsOf(0x5, 3), 1), "5");
  // A nibble with a metavalue leaves its character at CHARACTER'LEFT.
  EXPECT_EQ(hexText(vec("10"
                        "1011"
                        "X100"
                        "0011"),
                    4),
            "2b\0"s
            "3");
  EXPECT_EQ(hexText(vec("1H"
                        "1011"
                        "1100"
                        "0011"),
                    4),
            "\0"s
            "bc3");
  // Characters beyond the vector's digits keep that default too.
  EXPECT_EQ(hexText(bitsOf(0xA5, 8), 4),
            "\0\0"s
            "a5");
  EXPECT_EQ(hexText(vec(""), 2), "\0\0"s);
}

// The vector must run downto 0. Fourteen elements from 14 end at index 1 and from 12 at index -1,
// and both are refused. Fourteen elements also need four characters, so a length of 3 fails.
TEST(CellpkgVectorToHexText, OtherIndexRangesAndShortTextsAreRangeErrors) {
  struct Case {
    const char* what;
    Vec v;
    int len;
  } cases[] = {
      {"ascending", vec("10101011110000", 0, Tova::To), 4},
      {"ascending, fewer than four elements", vec("101", 0, Tova::To), 1},
      {"right bound above 0", vec("10101011110000", 14, Tova::Downto), 4},
      {"right bound below 0", vec("10101011110000", 12, Tova::Downto), 4},
      {"text too short", bitsOf(0x2BC3, 14), 3},
  };
  for (const Case& c : cases) {
    // Keeps the text of the expected error out of the test's output. Each capture has to be ended
    // before the next case starts another.
    testing::internal::CaptureStderr();
    EXPECT_THROW(hexText(c.v, c.len), TovaError) << c.what;
    testing::internal::GetCapturedStderr();
  }
}

// Gathers the outputs of one call so that a case can be compared as a whole; the expected values
// in the table follow this member order.
struct Overlap {
  char overlap;
  int lsb, msb, a_lsb_offset, a_msb_offset, b_lsb_offset, b_msb_offset;
  bool operator==(const Overlap&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Overlap& o) {
  // The flag is a char holding 0 or 1, so it is cast to print as a number and not as a control
  // character.
  return os << int(o.overlap) << " [" << o.lsb << ", " << o.msb << "] a " << o.a_lsb_offset << ".." << o.a_msb_offset
            << " b " << o.b_lsb_offset << ".." << o.b_msb_offset;
}

// An address counts words of its own port's width, so a port covers the bits from address * width
// up to address * width + width - 1. Address 1 at width 4 is bits 4 to 7 and address 0 at width 8
// is bits 0 to 7: they share 4 to 7, which are offsets 0 to 3 in the first word and 4 to 7 in the
// second.
TEST(CellpkgPortBitOverlap, SharedBitsAndTheirPositionsInEachWord) {
  constexpr int kUntouched = -7;
  struct Case {
    int addr_a, addr_b, width_a, width_b;
    Overlap expected;
  } cases[] = {
      {9, 1, 1, 8, {1, 9, 9, 0, 0, 1, 1}},
      {8, 1, 1, 8, {1, 8, 8, 0, 0, 0, 0}},
      {15, 1, 1, 8, {1, 15, 15, 0, 0, 7, 7}},
      {3, 3, 8, 8, {1, 24, 31, 0, 7, 0, 7}},
      {1, 9, 8, 1, {1, 9, 9, 1, 1, 0, 0}},
      {0, 0, 4, 8, {1, 0, 3, 0, 3, 0, 3}},
      {1, 0, 4, 8, {1, 4, 7, 0, 3, 4, 7}},
      // No overlap: the integer outputs keep what the caller had.
      {16, 1, 1, 8, {0, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched}},
      {7, 1, 1, 8, {0, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched}},
  };
  for (const Case& c : cases) {
    // The flag starts at 9, neither of its two results, so the test also shows that it is written
    // when there is no overlap.
    Overlap o{9, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched};
    cellpkg()->G1M5(nullptr, c.addr_a, c.addr_b, c.width_a, c.width_b, o.overlap, o.lsb, o.msb, o.a_lsb_offset,
                    o.a_msb_offset, o.b_lsb_offset, o.b_msb_offset);
    EXPECT_EQ(o, c.expected) << c.addr_a << ", " << c.addr_b << ", " << c.width_a << ", " << c.width_b;
  }
}

}  // namespace
