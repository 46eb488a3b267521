// The kernel's value texts: the forms WRITE appends.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

#include "tova.h"

namespace {

std::string text(const TovaString& s) { return s.c_str(); }

TEST(ValueText, DtoaIsTheShortestDecimalThatReadsBack) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{20.0, "20"},       {1.5, "1.5"},     {1060.5, "1060.5"}, {0.001, "0.001"}, {0.0, "0"},
               {-3.0, "-3"},       {0.1, "0.1"},     {1e300, "1e+300"},  {1e21, "1e+21"},  {123456789.0, "123456789"},
               {1.0 / 3, "0.3333333333333333"}, {9.223372036854775807e18, "9223372036854775808"}, {1.5e22, "1.5e+22"}};
  for (const auto& c : cases) EXPECT_EQ(text(TovaString::dtoa(c.value)), c.text) << c.value;
}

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
    double back = 0;
    std::from_chars(t.data(), t.data() + t.size(), back);
    EXPECT_EQ(back, v) << t;
    EXPECT_NE(t.find('.'), std::string::npos) << t;
  }
}

TEST(ValueText, IntegerBooleanBitAndBitVector) {
  EXPECT_EQ(text(TovaIntegerType::toString(0)), "0");
  EXPECT_EQ(text(TovaIntegerType::toString(-2147483647 - 1)), "-2147483648");
  EXPECT_EQ(text(TovaString::itoa(9223372036854775807LL)), "9223372036854775807");
  EXPECT_EQ(text(TovaStandardPkg::Boolean->toString(1)), "TRUE");
  EXPECT_EQ(text(TovaStandardPkg::Boolean->toString(0)), "FALSE");
  EXPECT_EQ(text(TovaStandardPkg::Bit->toString(1)), "'1'");
  EXPECT_EQ(TovaBitType::Not(0), 1);
  EXPECT_EQ(TovaBitType::Not(1), 0);
  const char bits[] = {1, 1, 0, 1, 0};
  TovaConstraints b;
  b.setConstraints(4, 0, Tova::Downto);
  EXPECT_EQ(text(TovaBitVectorType::textIoString(bits, &b)), "11010");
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
  for (long long none : {0LL, -1LL, 2LL, 999LL, 1000001LL}) EXPECT_EQ(time->getEquivalentUnitLiteralName(none), nullptr);
  TovaPhysicalType delayLength("DELAY_LENGTH", "", TovaStandardPkg::Time);
  EXPECT_STREQ(delayLength.getEquivalentUnitLiteralName(1000), "ps");
  TovaPhysicalType other("distance", "", 0, 1000);
  EXPECT_EQ(other.getEquivalentUnitLiteralName(1), nullptr);
}

TEST(ValueText, KernelStrings) {
  TovaString joined("This file is not open in read mode", "Text");
  EXPECT_STREQ(~joined, "This file is not open in read modeText");
  EXPECT_EQ(joined.length(), 38);
  TovaString quoted("'0'");
  EXPECT_STREQ(~quoted.removeLeading(1), "0'");
  EXPECT_STREQ(~quoted.removeLeading(5), "");
  EXPECT_STREQ(TovaString("a", nullptr), "a");
  EXPECT_STREQ(TovaStandardPkg::String->declName(), "STRING");
}

}  // namespace
