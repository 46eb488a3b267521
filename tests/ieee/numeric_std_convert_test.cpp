// Conversions of numeric_std: TO_INTEGER, TO_UNSIGNED, TO_SIGNED and RESIZE.
#include <climits>
#include <random>

#include "numeric_std_testing.h"

namespace {

using namespace numeric_std_testing;

// The expected texts carry the severity prefix because they are compared whole with what ReportLog
// collected.
const char kNull[] = "Warning: NUMERIC_STD.TO_INTEGER: null detected, returning 0";
const char kMeta[] = "Warning: NUMERIC_STD.TO_INTEGER: metavalue detected, returning 0";
const char kUnsignedTruncated[] = "Warning: NUMERIC_STD.TO_UNSIGNED: vector truncated";
const char kSignedTruncated[] = "Warning: NUMERIC_STD.TO_SIGNED: vector truncated";

// The call returns the elements and writes the bounds to out. show() joins both into one string,
// so a wrong range fails a test just as a wrong element does.
std::string toUnsigned(int arg, int size) {
  TovaConstraints out;
  const char* bytes = pkg().Gdd(&out, arg, size);
  return show(bytes, out);
}

std::string toSigned(int arg, int size) {
  TovaConstraints out;
  const char* bytes = pkg().Gdm(&out, arg, size);
  return show(bytes, out);
}

std::string resizeUnsigned(const Vec& arg, int size) {
  TovaConstraints out;
  const char* bytes = pkg().GcT(&out, arg.data(), arg.b(), size);
  return show(bytes, out);
}

// Same pattern as resizeUnsigned, but through the SIGNED form, which treats the sign element
// specially.
std::string resizeSigned(const Vec& arg, int size) {
  TovaConstraints out;
  const char* bytes = pkg().GcK(&out, arg.data(), arg.b(), size);
  return show(bytes, out);
}

// The value of the low w bits of v read as two's complement (w <= 64).
long long signedValue(unsigned __int128 v, int w) {
  // Without this exit the shift below would be by 128, the full width of the type, which is
  // undefined.
  if (w == 0) return 0;
  // Moves bit w - 1 to the top, then shifts back arithmetically so that it fills the upper bits.
  // With v = 11 and w = 4, "1011" goes up by 124 and comes back as -5.
  return static_cast<long long>(static_cast<__int128>(v << (128 - w)) >> (128 - w));
}

// Runs the call and returns the text of the TovaError it throws. "no error" matches none of the
// expected texts, so a call that returns normally fails the comparison. Other exception types pass
// through.
std::string errorOf(auto call) {
  try {
    call();
  } catch (const TovaError& e) {
    return e.c_str();
  }
  return "no error";
}

// ---- TO_INTEGER

TEST(NumericStdToInteger, EdgeCases) {
  Ieee_numeric_std& p = pkg();
  // Each vector is read twice, as UNSIGNED and as SIGNED, and reports lists the warnings of both
  // reads in that order. Null and metavalue inputs therefore expect two texts. "HL0H" reads as
  // "1001": 9, or 9 - 16 = -7.
  const struct {
    Vec arg;
    int asUnsigned, asSigned;
    Texts reports;
  } cases[] = {
      {vec("1011"), 11, -5, {}},
      {vec("1011", 0, 1), 11, -5, {}},
      {vec("1000"), 8, -8, {}},
      {vec("1000", 2, 1), 8, -8, {}},
      {vec("HL0H"), 9, -7, {}},
      {vec("0"), 0, 0, {}},
      {vec("1X01"), 0, 0, {kMeta, kMeta}},
      {vec("0-00"), 0, 0, {kMeta, kMeta}},
      {vec(""), 0, 0, {kNull, kNull}},
      {vec("", 4, 1), 0, 0, {kNull, kNull}},
      // The addition of 1 converts the INTEGER 1 to a one-element SIGNED.
      {vec("1"), 1, -1, {kSignedTruncated}},
  };
  for (const auto& c : cases) {
    // A fresh log per case keeps one case's warnings out of the next comparison.
    ReportLog log;
    EXPECT_EQ(p.GcZ(c.arg.data(), c.arg.b()), c.asUnsigned) << show(c.arg.data(), c.arg.bounds);
    EXPECT_EQ(p.Gd5(c.arg.data(), c.arg.b()), c.asSigned) << show(c.arg.data(), c.arg.bounds);
    EXPECT_EQ(log.take(), c.reports) << show(c.arg.data(), c.arg.bounds);
  }
}

TEST(NumericStdToInteger, LimitsOfInteger) {
  Ieee_numeric_std& p = pkg();
  // The wide vectors hold the same values with more elements than INTEGER has bits, so width alone
  // must not cause an error. wideLow has 70 elements, all '1' but the lowest 31, which is INT_MIN
  // with its sign extended.
  const Vec high = bitsOf(INT_MAX, 31), wideHigh = bitsOf(INT_MAX, 70), low = bitsOf(0x80000000u, 32),
            wideLow = bitsOf(mask(70) & ~static_cast<unsigned __int128>(INT_MAX), 70), minusOne = bitsOf(mask(90), 90);
  EXPECT_EQ(p.GcZ(high.data(), high.b()), INT_MAX);
  EXPECT_EQ(p.GcZ(wideHigh.data(), wideHigh.b()), INT_MAX);
  EXPECT_EQ(p.Gd5(wideHigh.data(), wideHigh.b()), INT_MAX);
  // The elements are '1' and 31 zeros. As SIGNED that is INT_MIN; as UNSIGNED it is 2**31, which
  // the next test expects to be an error.
  EXPECT_EQ(p.Gd5(low.data(), low.b()), INT_MIN);
  EXPECT_EQ(p.Gd5(wideLow.data(), wideLow.b()), INT_MIN);
  EXPECT_EQ(p.Gd5(minusOne.data(), minusOne.b()), -1);
}

// A value outside INTEGER is a hard error naming the function and the
// vector's width, never a wrapped result.
TEST(NumericStdToInteger, ValueOutsideIntegerIsAnError) {
  Ieee_numeric_std& p = pkg();
  // two31 is one more than INT_MAX. wide has 64 ones below 136 zeros, so it is positive and too
  // large in both readings.
  const Vec ones33 = bitsOf(mask(33), 33), two31 = bitsOf(0x80000000u, 32), wide = bitsOf(mask(64), 200);
  // 2**31 and -2**31 - 1 in 33 elements.
  const Vec above = bitsOf(0x80000000u, 33), below = bitsOf(0x17fffffffULL, 33);
  const std::string unsignedText = "NUMERIC_STD.TO_INTEGER: the value of a 33-element UNSIGNED lies outside INTEGER";
  EXPECT_EQ(errorOf([&] { p.GcZ(ones33.data(), ones33.b()); }), unsignedText);
  EXPECT_EQ(errorOf([&] { p.GcZ(two31.data(), two31.b()); }),
            "NUMERIC_STD.TO_INTEGER: the value of a 32-element UNSIGNED lies outside INTEGER");
  EXPECT_EQ(errorOf([&] { p.GcZ(wide.data(), wide.b()); }),
            "NUMERIC_STD.TO_INTEGER: the value of a 200-element UNSIGNED lies outside INTEGER");
  // The 33rd element is '0', so the value is +2**31, one above INT_MAX. In 32 elements the same
  // bits would be INT_MIN and acceptable.
  EXPECT_EQ(errorOf([&] { p.Gd5(above.data(), above.b()); }),
            "NUMERIC_STD.TO_INTEGER: the value of a 33-element SIGNED lies outside INTEGER");
  // Element 32 is set, element 31 is clear and the lower 31 are ones: -4294967296 + 2147483647 =
  // -2147483649, one below INT_MIN.
  EXPECT_EQ(errorOf([&] { p.Gd5(below.data(), below.b()); }),
            "NUMERIC_STD.TO_INTEGER: the value of a 33-element SIGNED lies outside INTEGER");
  EXPECT_EQ(errorOf([&] { p.Gd5(wide.data(), wide.b()); }),
            "NUMERIC_STD.TO_INTEGER: the value of a 200-element SIGNED lies outside INTEGER");
}

// ---- TO_UNSIGNED, TO_SIGNED

TEST(NumericStdToVector, EdgeCases) {
  // A value that does not fit keeps its rightmost elements and warns: 300 is 256 + 44, so eight
  // elements show 44, and -9 in four shows "0111". A size of zero or less gives the null range "0
  // downto 1" without a warning, whatever the value.
  const struct {
    bool isSigned;
    int arg, size;
    std::string result;
    Texts reports;
  } cases[] = {
      {false, 300, 8, "00101100 (7 downto 0)", {kUnsignedTruncated}},
      {false, 255, 8, "11111111 (7 downto 0)", {}},
      {false, 5, 0, " (0 downto 1)", {}},
      {false, 5, -3, " (0 downto 1)", {}},
      {false, 5, INT_MIN, " (0 downto 1)", {}},
      {false, INT_MAX, 31, std::string(31, '1') + " (30 downto 0)", {}},
      {false, 0, 1, "0 (0 downto 0)", {}},
      {true, -1, 4, "1111 (3 downto 0)", {}},
      {true, 8, 4, "1000 (3 downto 0)", {kSignedTruncated}},
      {true, -9, 4, "0111 (3 downto 0)", {kSignedTruncated}},
      {true, -8, 4, "1000 (3 downto 0)", {}},
      {true, 7, 0, " (0 downto 1)", {}},
      {true, 7, INT_MIN, " (0 downto 1)", {}},
      {true, INT_MIN, 32, "1" + std::string(31, '0') + " (31 downto 0)", {}},
      {true, INT_MIN, 8, "00000000 (7 downto 0)", {kSignedTruncated}},
      {true, 1, 1, "1 (0 downto 0)", {kSignedTruncated}},
  };
  for (const auto& c : cases) {
    ReportLog log;
    // isSigned selects the conversion, and the log then has to hold just that conversion's
    // warnings.
    EXPECT_EQ(c.isSigned ? toSigned(c.arg, c.size) : toUnsigned(c.arg, c.size), c.result) << c.arg << "," << c.size;
    EXPECT_EQ(log.take(), c.reports) << c.arg << "," << c.size;
  }
}

// ---- RESIZE

TEST(NumericStdResize, EdgeCases) {
  // When narrowing, UNSIGNED keeps the rightmost elements, while SIGNED keeps the sign element and
  // fills the rest from the right: "0110" to two elements gives "00", not "10". When widening,
  // SIGNED repeats its first element even if it is a metavalue, so "X01" becomes "XXX01". A null
  // operand widens to zeros.
  const struct {
    bool isSigned;
    Vec arg;
    int size;
    std::string_view result;
  } cases[] = {
      {false, vec("1011"), 6, "001011 (5 downto 0)"}, {false, vec("1011"), 2, "11 (1 downto 0)"},
      {false, vec("1011", 0, 1), 4, "1011 (3 downto 0)"}, {false, vec("1011"), 0, " (0 downto 1)"},
      {false, vec(""), 3, "000 (2 downto 0)"},          {false, vec("1011"), INT_MIN, " (0 downto 1)"},
      {true, vec("1011"), 6, "111011 (5 downto 0)"},    {true, vec("1011"), 2, "11 (1 downto 0)"},
      {true, vec("0110"), 2, "00 (1 downto 0)"},        {true, vec("0110", 3, 1), 1, "0 (0 downto 0)"},
      {true, vec(""), 3, "000 (2 downto 0)"},           {true, vec("1011"), 0, " (0 downto 1)"},
      {true, vec("1011"), -5, " (0 downto 1)"},         {true, vec("X01"), 5, "XXX01 (4 downto 0)"},
  };
  for (const auto& c : cases) {
    ReportLog log;
    EXPECT_EQ(c.isSigned ? resizeSigned(c.arg, c.size) : resizeUnsigned(c.arg, c.size), c.result)
        << show(c.arg.data(), c.arg.bounds) << " to " << c.size;
    // RESIZE is expected to stay silent even where it drops elements or meets a metavalue, unlike
    // TO_UNSIGNED and TO_SIGNED.
    EXPECT_EQ(log.take(), Texts{});
  }
}

// ---- exact arithmetic on '0'/'1' vectors

void expectResizesExact(unsigned __int128 v, int w, int n, const Vec& arg) {
  const std::string nullShown = " (0 downto 1)";
  // A size of 0 is compared with the null range text, because the result then has no elements for
  // shown() to describe.
  EXPECT_EQ(resizeUnsigned(arg, n), n == 0 ? nullShown : shown(v & mask(n), n));
  // SIGNED keeps the sign element and the n - 1 rightmost ones.
  const bool negative = w > 0 && ((v >> (w - 1)) & 1);
  // Builds the expected SIGNED bits. Widening sets bits w to n - 1 when the value is negative.
  // Narrowing joins the low n - 1 bits with the old sign: "10110" to three elements takes "10" and
  // puts '1' in front, giving "110".
  unsigned __int128 s = 0;
  if (n >= w)
    s = negative ? (v | (mask(n) & ~mask(w))) : v;
  else if (n > 0)
    s = (v & mask(n - 1)) | (negative ? static_cast<unsigned __int128>(1) << (n - 1) : 0);
  EXPECT_EQ(resizeSigned(arg, n), n == 0 ? nullShown : shown(s, n));
}

TEST(NumericStdExact, AllVectorsOfWidthsZeroToFive) {
  Ieee_numeric_std& p = pkg();
  for (int w = 0; w <= 5; ++w) {
    // Number of distinct vectors of width w. At w = 0 it is 1, so the null vector is still visited
    // once.
    const long long span = 1LL << w;
    for (long long v = 0; v < span; ++v) {
      for (int direction : {-1, 1}) {
        // Runs every value with a falling range down to 0 and with a rising range that starts at
        // 2, since bounds must not influence the value.
        const Vec arg = bitsOf(static_cast<unsigned __int128>(v), w, direction == -1 ? w - 1 : 2, direction);
        ReportLog log;
        EXPECT_EQ(p.GcZ(arg.data(), arg.b()), v);
        // The vector "1" is the one non-null case that warns, and does so in the SIGNED reading.
        const bool oneElementNegative = w == 1 && v == 1;
        EXPECT_EQ(p.Gd5(arg.data(), arg.b()), signedValue(static_cast<unsigned __int128>(v), w));
        const Texts expected = w == 0                ? Texts{kNull, kNull}
                               : oneElementNegative ? Texts{kSignedTruncated}
                                                    : Texts{};
        EXPECT_EQ(log.take(), expected);
        for (int n = 0; n <= 7; ++n) expectResizesExact(static_cast<unsigned __int128>(v), w, n, arg);
      }
      // Comes after the last use of this value's vectors and results, so nothing read later
      // depends on transient storage.
      TovaMemPool::resetTransient();
    }
    // Reaches past the limits of both types on either side. For w = 3 it runs from -17 to 17,
    // while UNSIGNED holds 0 to 7 and SIGNED -4 to 3.
    for (long long v = -2 * span - 1; v <= 2 * span + 1; ++v) {
      ReportLog log;
      const int arg = static_cast<int>(v);
      // Conversion to the unsigned type wraps modulo 2**128, so the mask leaves the low w bits in
      // two's complement, for negative v too: -5 in three bits is "011".
      const unsigned __int128 bits = static_cast<unsigned __int128>(v) & mask(w);
      Texts expected;
      // TO_UNSIGNED takes a NATURAL, so negative values go to TO_SIGNED alone. Its warning is
      // pushed first because it is called first.
      if (v >= 0) {
        EXPECT_EQ(toUnsigned(arg, w), shown(bits, w)) << v;
        if (w > 0 && v >= span) expected.push_back(kUnsignedTruncated);
      }
      EXPECT_EQ(toSigned(arg, w), shown(bits, w)) << v;
      // For w = 3, 4 is already truncated as SIGNED though it fits UNSIGNED. The w > 0 test is
      // needed because a null result gives no warning.
      if (w > 0 && (v < -span / 2 || v >= span / 2)) expected.push_back(kSignedTruncated);
      EXPECT_EQ(log.take(), expected) << v << " in " << w;
      TovaMemPool::resetTransient();
    }
  }
}

TEST(NumericStdExact, RandomWideVectors) {
  Ieee_numeric_std& p = pkg();
  // The constant seed makes each run use the same sequence, so a failing trial can be repeated.
  std::mt19937_64 random(7771);
  for (int trial = 0; trial < 400; ++trial) {
    // Values that INTEGER holds, in vectors up to 120 elements.
    const int value = static_cast<int>(static_cast<std::uint32_t>(random()));
    // Gives widths from 32 to 120, enough for any INTEGER in either reading.
    const int w = 32 + static_cast<int>(random() % 89);
    // Widening through the signed 128-bit type copies the sign into the upper bits. Going through
    // a 32-bit unsigned type would put zeros there and turn -1 into 4294967295.
    const Vec s = bitsOf(static_cast<unsigned __int128>(static_cast<__int128>(value)), w);
    EXPECT_EQ(p.Gd5(s.data(), s.b()), value);
    // Clearing the sign bit yields a value from 0 to INT_MAX, as NATURAL requires.
    const int natural = value & INT_MAX;
    const Vec u = bitsOf(static_cast<unsigned>(natural), w);
    EXPECT_EQ(p.GcZ(u.data(), u.b()), natural);
    // Conversions to random widths, truncating or not.
    const int size = 1 + static_cast<int>(random() % 64);
    {
      ReportLog log;
      EXPECT_EQ(toUnsigned(natural, size), shown(static_cast<unsigned>(natural), size));
      EXPECT_EQ(toSigned(value, size), shown(static_cast<unsigned __int128>(static_cast<__int128>(value)), size));
      // Any NATURAL fits in 31 elements. Testing the size first also keeps the int shift at 30 or
      // less, where it cannot overflow.
      const bool uFits = size >= 31 || natural < (1 << size);
      // With size 8 the range is -128 to 127. The long long shift covers sizes up to 31, and from
      // 32 on every INTEGER fits.
      const bool sFits = size >= 32 || (value >= -(1LL << (size - 1)) && value < (1LL << (size - 1)));
      Texts expected;
      if (!uFits) expected.push_back(kUnsignedTruncated);
      if (!sFits) expected.push_back(kSignedTruncated);
      EXPECT_EQ(log.take(), expected) << value << " in " << size;
    }
    // Resizes of random wide vectors.
    const int aw = 6 + static_cast<int>(random() % 115);
    const unsigned __int128 bits = ((static_cast<unsigned __int128>(random()) << 64) | random()) & mask(aw);
    // Target sizes run from 1 to 127, which keeps the shifts in expectResizesExact below 128. The
    // source has a rising range from 0, while the results must still be "downto 0".
    expectResizesExact(bits, aw, 1 + static_cast<int>(random() % 127), bitsOf(bits, aw, 0, 1));
    TovaMemPool::resetTransient();
  }
}

}  // namespace
