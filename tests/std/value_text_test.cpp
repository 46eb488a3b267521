// The kernel's value texts: the forms WRITE appends.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "tova.h"

namespace {

// The tests call the kernel's conversion functions directly, without a line or a file. Most are
// tables of a value and its expected text, and this helper turns the returned TovaString into a
// std::string so that comparisons look at characters, not pointers. The later Numbers tests go the
// opposite way and parse tokens with getInt and getReal, checking both the success flag and what
// is left in the output variable.
std::string text(const TovaString& s) { return s.c_str(); }

// Whole numbers get no ".0", unlike the texts of TovaFloatType. Large values are positional at
// 9223372036854775808 and have an exponent at 1e+21, while the small ones here stay positional
// even with 18 zeros after the point.
TEST(ValueText, DtoaIsTheShortestPositionalDecimalThatReadsBack) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{20.0, "20"},       {1.5, "1.5"},     {1060.5, "1060.5"}, {0.001, "0.001"}, {0.0, "0"},
               {-3.0, "-3"},       {0.1, "0.1"},     {1e300, "1e+300"},  {1e21, "1e+21"},  {123456789.0, "123456789"},
               {1.0 / 3, "0.3333333333333333"}, {9.223372036854775807e18, "9223372036854775808"}, {1.5e22, "1.5e+22"},
               {0.0005, "0.0005"}, {1e-6, "0.000001"}, {-2.5e-5, "-0.000025"}, {1.0 / 3600000000000000000.0, "0.0000000000000000002777777777777778"}};
  // The value is added to the message because all rows fail at the same place in the source.
  for (const auto& c : cases) EXPECT_EQ(text(TovaString::dtoa(c.value)), c.text) << c.value;
}

// A finite value has a point even before an exponent, so 1e5 becomes "1.0e+05", whereas 123456 is
// shorter written out and becomes "123456.0". Infinity is the exception and gives "inf".
TEST(ValueText, RealTextIsAShortestRealLiteral) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{1.0, "1.0"},        {0.1, "0.1"},      {1.5, "1.5"},           {-2.0, "-2.0"},
               {0.0, "0.0"},        {1e300, "1.0e+300"}, {2.5e-300, "2.5e-300"}, {1e5, "1.0e+05"},
               {123456.0, "123456.0"}, {DBL_MAX, "1.7976931348623157e+308"}, {INFINITY, "inf"}};
  for (const auto& c : cases) EXPECT_EQ(text(TovaFloatType::toString(c.value)), c.text) << c.value;
  // Every text reads back to the same double.
  for (double v : {0.1, 1.0 / 3, 6.02214076e23, 5e-324, -1234.5678}) {
    const std::string t = text(TovaFloatType::toString(v));
    // from_chars leaves its output alone when it fails, and no tested value is 0, so a failed
    // parse cannot pass as a match.
    double back = 0;
    std::from_chars(t.data(), t.data() + t.size(), back);
    EXPECT_EQ(back, v) << t;
    EXPECT_NE(t.find('.'), std::string::npos) << t;
  }
}

TEST(ValueText, IntegerBooleanBitAndBitVector) {
  EXPECT_EQ(text(TovaIntegerType::toString(0)), "0");
  // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
  // would not give an int.
  EXPECT_EQ(text(TovaIntegerType::toString(-2147483647 - 1)), "-2147483648");
  EXPECT_EQ(text(TovaString::itoa(9223372036854775807LL)), "9223372036854775807");
  EXPECT_EQ(text(TovaStandardPkg::Boolean->toString(1)), "TRUE");
  EXPECT_EQ(text(TovaStandardPkg::Boolean->toString(0)), "FALSE");
  // toString gives the character literal with its quotes; textIoString below gives bare digits.
  EXPECT_EQ(text(TovaStandardPkg::Bit->toString(1)), "'1'");
  EXPECT_EQ(TovaBitType::Not(0), 1);
  EXPECT_EQ(TovaBitType::Not(1), 0);
  const char bits[] = {1, 1, 0, 1, 0};
  TovaConstraints b;
  // 4 downto 0 makes five elements, printed in the order in which they are stored.
  b.setConstraints(4, 0, Tova::Downto);
  EXPECT_EQ(text(TovaBitVectorType::textIoString(bits, &b)), "11010");
  // 0 to -1 is a null range, so none of the bytes in bits belong to the value.
  b.setConstraints(0, -1, Tova::To);
  EXPECT_EQ(text(TovaBitVectorType::textIoString(bits, &b)), "");
}

TEST(ValueText, UnitNamesOfTime) {
  const TovaPhysicalType* time = TovaStandardPkg::Time;
  const struct {
    long long fs;
    const char* name;
  } units[] = {{1, "fs"},
               {1000, "ps"},
               {1000000, "ns"},
               {1000000000, "us"},
               {1000000000000, "ms"},
               {1000000000000000, "sec"},
               {60000000000000000, "min"},
               {3600000000000000000, "hr"}};
  for (const auto& u : units) EXPECT_STREQ(time->getEquivalentUnitLiteralName(u.fs), u.name);
  // Only the exact length of a unit has a name: 1000001 is one femtosecond more than ns and gives
  // a null pointer.
  for (long long none : {0LL, -1LL, 2LL, 999LL, 1000001LL}) EXPECT_EQ(time->getEquivalentUnitLiteralName(none), nullptr);
  // A type built on Time answers with the units of Time.
  TovaPhysicalType delayLength("DELAY_LENGTH", "", TovaStandardPkg::Time);
  EXPECT_STREQ(delayLength.getEquivalentUnitLiteralName(1000), "ps");
  // Without such a base even 1, which Time calls fs, has no name.
  TovaPhysicalType other("distance", "", 0, 1000);
  EXPECT_EQ(other.getEquivalentUnitLiteralName(1), nullptr);
}

TEST(ValueText, KernelStrings) {
  // The two parts are joined with no separator, 34 + 4 = 38 characters, which is why the expected
  // report in the READLINE tests ends in "modeText".
  TovaString joined("This file is not open in read mode", "Text");
  EXPECT_STREQ(~joined, "This file is not open in read modeText");
  EXPECT_EQ(joined.length(), 38);
  TovaString quoted("'0'");
  EXPECT_STREQ(~quoted.removeLeading(1), "0'");
  // Asking for more characters than the string has must stop at its end.
  EXPECT_STREQ(~quoted.removeLeading(5), "");
  // A null second part adds nothing.
  EXPECT_STREQ(TovaString("a", nullptr), "a");
  EXPECT_STREQ(TovaStandardPkg::String->declName(), "STRING");
}

}  // namespace

namespace {

// The entire token must be a number, so a trailing blank, an underscore or a second sign rejects
// it. A malformed token leaves the output alone, but one out of range sets it to the nearest limit
// and still returns false: 2147483648 leaves INT_MAX. The output is therefore meaningful only
// together with the result.
TEST(Numbers, GetIntTakesOneWholeDecimalToken) {
  const struct {
    const char* text;
    bool ok;
    int value;  // afterwards, from 0
  } cases[] = {{"12", true, 12},          {"-0", true, 0},        {"+5", true, 5},
               {"-2147483648", true, INT_MIN}, {"2147483647", true, INT_MAX},
               {"", false, 0},            {"-", false, 0},        {"12 ", false, 0},
               {"1_000", false, 0},       {"12abc", false, 0},    {"+-5", false, 0},
               {"1.0", false, 0},         {"2147483648", false, INT_MAX},
               {"-2147483649", false, INT_MIN}, {"123456789012345678901234567890", false, INT_MAX}};
  for (const auto& c : cases) {
    int v = 0;
    EXPECT_EQ(TovaUtils::getInt(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

// A point may come first and the exponent may be in either case, but nan, inf and hexadecimal are
// refused. Overflow differs from getInt: 1e400 fails and the output keeps its old value.
TEST(Numbers, GetRealTakesOneWholeDecimalToken) {
  const struct {
    const char* text;
    bool ok;
    double value;  // afterwards, from 0
  } cases[] = {{"1.5", true, 1.5}, {"-2", true, -2},   {"1e30", true, 1e30}, {"+3.5", true, 3.5},
               {".5", true, 0.5},  {"1E-3", true, 1e-3}, {"", false, 0},     {"e5", false, 0},
               {"1.5x", false, 0}, {"nan", false, 0},  {"inf", false, 0},    {"-inf", false, 0},
               {"0x10", false, 0}, {"1e400", false, 0}, {"+-1", false, 0},   {"1.5 ", false, 0}};
  for (const auto& c : cases) {
    // Starts at 0 for every row, so the expected 0 of a rejected token shows that nothing was
    // written.
    double v = 0;
    EXPECT_EQ(TovaUtils::getReal(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

}  // namespace
