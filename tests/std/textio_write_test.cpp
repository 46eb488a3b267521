// The WRITE overloads: value texts, justification, fields, line creation
// and appending.
#include <cfloat>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "textio_testing.h"

namespace {

using namespace textio_testing;
// Most checks here are rows of a table: a WriteCase pairs a call of one Write overload with the
// text it must produce. Small helper functions build the rows, one helper per overload, and the
// INSTANTIATE blocks feed them to the Writes fixture. Each row runs twice, once on a null line
// that the call must create and once on a line that already holds a character. The plain tests at
// the end cover very long numbers, an invalid unit and several writes into one line.
constexpr char R = Std_textio::Right, L = Std_textio::Left;
// Times are counted in femtoseconds and ns is 1000000 of them, so 1500000 written in this unit
// reads 1.5 ns.
constexpr long long ns = Std_textio::ns;

// The call is stored as a function of the line because the same case is applied to different
// lines; what serves only to label it in test output.
struct WriteCase {
  const char* what;
  std::function<void(Line&)> write;
  std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WriteCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.what; }

class Writes : public testing::TestWithParam<WriteCase> {};

TEST_P(Writes, CreateANullLineHoldingTheText) {
  Line line;
  std::vector<Report> reports = reportsOf([&] { GetParam().write(line); });
  // The message is evaluated only when the check fails, and then reports has at least one element,
  // so reports[0] is valid.
  EXPECT_TRUE(reports.empty()) << reports[0];
  // Stops the test here, because the lines below dereference the string.
  ASSERT_FALSE(line.isPointerNull());
  EXPECT_EQ(line.text(), GetParam().text);
  const TovaStringVar* s = line.string();
  EXPECT_STREQ(s->name(), "tline");
  EXPECT_EQ(s->type, TovaStandardPkg::String);
  EXPECT_EQ(s->bounds->left, 1);
  EXPECT_EQ(s->bounds->right, static_cast<int>(GetParam().text.size()));
  EXPECT_EQ(s->bounds->direction, Tova::To);
  EXPECT_EQ(s->byteSize, static_cast<int>(GetParam().text.size()));
}

TEST_P(Writes, AppendToAnExistingLine) {
  Line line;
  // Makes the string with one character, so the write under test has to append rather than create.
  textio()->Write4(nullptr, line, '<', R, 0);
  const Tova__s4* first = line.all();
  GetParam().write(line);
  // The line must still designate the same object; appending grows the string without replacing
  // it.
  EXPECT_EQ(line.all(), first);
  EXPECT_EQ(line.text(), "<" + GetParam().text);
  EXPECT_EQ(line.all()->bounds->right, static_cast<int>(GetParam().text.size()) + 1);
}

// The cases store the address of these bounds, not a copy, so they need static lifetime.
const TovaConstraints kFour = bounds(1, 4, Tova::To);
const TovaConstraints kFourDown = bounds(3, 0, Tova::Downto);
const TovaConstraints kThree = bounds(1, 3, Tova::To);

// The lambda copies its arguments, so the case stays usable after this function has returned.
WriteCase write5(int v, char j, int field, std::string text) {
  return {"INTEGER", [=](Line& l) { textio()->Write5(nullptr, l, v, j, field); }, text};
}
WriteCase write8(long long v, char j, int field, long long unit, std::string text) {
  return {"TIME", [=](Line& l) { textio()->Write8(nullptr, l, v, j, field, unit); }, text};
}
// With digits at 0 or below the text is the shortest real literal, so 2.0 with -1 gives "2.0"; a
// positive value fixes the number of decimals.
WriteCase write6(double v, char j, int field, int digits, std::string text) {
  return {"REAL", [=](Line& l) { textio()->Write6(nullptr, l, v, j, field, digits); }, text};
}
// Only the pointers v and b are copied into the case; both must point to data that outlives it,
// such as a literal and a namespace constant.
WriteCase write7(const char* v, const TovaConstraints* b, char j, int field, std::string text) {
  return {"STRING", [=](Line& l) { textio()->Write7(nullptr, l, v, b, j, field); }, text};
}
WriteCase character(char v, char j, int field, std::string text) {
  return {"CHARACTER", [=](Line& l) { textio()->Write4(nullptr, l, v, j, field); }, text};
}
WriteCase bit(char v, char j, int field, std::string text) {
  return {"BIT", [=](Line& l) { textio()->Write1(nullptr, l, v, j, field); }, text};
}
WriteCase boolean(char v, char j, int field, std::string text) {
  return {"BOOLEAN", [=](Line& l) { textio()->Write3(nullptr, l, v, j, field); }, text};
}
WriteCase bits(const char* v, const TovaConstraints* b, char j, int field, std::string text) {
  return {"BIT_VECTOR", [=](Line& l) { textio()->Write2(nullptr, l, v, b, j, field); }, text};
}

// A field narrower than the text, zero or even negative adds no padding and cuts nothing off: 42
// in a field of 1 is still "42".
INSTANTIATE_TEST_SUITE_P(
    Integer, Writes,
    testing::Values(write5(42, R, 5, "   42"), write5(42, L, 5, "42   "), write5(42, R, 1, "42"),
                    write5(42, R, 0, "42"), write5(42, L, -3, "42"), write5(-7, R, 3, " -7"), write5(0, R, 0, "0"),
                    write5(INT_MIN, R, 0, "-2147483648"), write5(INT_MAX, L, 12, "2147483647  ")));

INSTANTIATE_TEST_SUITE_P(
    Time, Writes,
    testing::Values(write8(20 * ns, R, 0, ns, "20 ns"), write8(1500000, R, 0, ns, "1.5 ns"),
                    write8(1060500000, R, 0, ns, "1060.5 ns"), write8(1000, R, 0, ns, "0.001 ns"),
                    write8(0, R, 0, ns, "0 ns"), write8(-3 * ns, R, 0, ns, "-3 ns"),
                    // FIELD pads the number only.
                    write8(20 * ns, R, 6, ns, "    20 ns"), write8(20 * ns, L, 6, ns, "20     ns"),
                    write8(20 * ns, R, 1, ns, "20 ns"), write8(20 * ns, R, 0, 1000, "20000 ps"),
                    write8(1, R, 0, 1, "1 fs"), write8(90 * 60000000000000000LL, R, 0, 3600000000000000000LL, "1.5 hr"),
                    write8(2000000000000000LL, R, 0, 1000000000000000LL, "2 sec"),
                    write8(120000000000000000LL, R, 0, 60000000000000000LL, "2 min"),
                    write8(5000000000000LL, R, 0, 1000000000000LL, "5 ms"), write8(7000000000LL, R, 0, 1000000000LL, "7 us")));

INSTANTIATE_TEST_SUITE_P(
    Real, Writes,
    testing::Values(write6(1.0, R, 0, 0, "1.0"), write6(0.1, R, 0, 0, "0.1"), write6(1.5, R, 0, 0, "1.5"),
                    write6(-2.5, R, 0, 0, "-2.5"), write6(0.0, R, 0, 0, "0.0"), write6(123456.0, R, 0, 0, "123456.0"),
                    write6(1e300, R, 0, 0, "1.0e+300"), write6(1.25e-300, R, 0, 0, "1.25e-300"),
                    write6(3.14159, R, 0, 3, "3.142"), write6(3.14159, R, 8, 3, "   3.142"),
                    write6(3.14159, L, 8, 3, "3.142   "), write6(1.5, R, 5, 0, "  1.5"), write6(-0.5, R, 0, 1, "-0.5"),
                    write6(2.0, R, 0, -1, "2.0")));

// BIT is written as a bare digit here, although the type's own toString puts quotes around it.
INSTANTIATE_TEST_SUITE_P(
    Enumerations, Writes,
    testing::Values(bit(0, R, 0, "0"), bit(1, R, 0, "1"), bit(1, R, 3, "  1"), bit(0, L, 3, "0  "),
                    boolean(1, R, 0, "TRUE"), boolean(0, R, 0, "FALSE"), boolean(1, L, 6, "TRUE  "),
                    boolean(0, R, 7, "  FALSE"), boolean(0, R, 2, "FALSE"), character('a', R, 0, "a"),
                    character('a', R, 3, "  a"), character('a', L, 3, "a  "),
                    // NUL appends only the padding.
                    character('\0', R, 3, "   "), character('\0', R, 0, "")));

// For "ab\0d" the length is 4 but only two characters come out, so right justification fills in
// two blanks even with a field of 0. Bit vectors differ: their zero bytes are elements and print
// as 0. A descending range changes nothing in the order, since elements are written as stored,
// leftmost first.
INSTANTIATE_TEST_SUITE_P(
    Arrays, Writes,
    testing::Values(write7("abc", &kThree, R, 0, "abc"), write7("abc", &kThree, R, 5, "  abc"),
                    write7("abc", &kThree, L, 5, "abc  "), write7("abc", &kThree, R, 2, "abc"),
                    // A NUL ends the text; the field still counts all four characters.
                    write7("ab\0d", &kFour, R, 0, "  ab"), write7("ab\0d", &kFour, L, 0, "ab  "),
                    write7("\0bcd", &kFour, R, 6, "      "), bits("\1\0\1\1", &kFour, R, 0, "1011"),
                    bits("\1\0\1\1", &kFourDown, L, 6, "1011  "), bits("\0\0\0", &kThree, R, 0, "000")));

TEST(Write, RealWithDigitsSizesItsBufferForAnyValue) {
  Line line;
  textio()->Write6(nullptr, line, 1e300, R, 0, 3);
  const std::string text = line.text();
  // 1e300 has 301 digits before the point, followed by ".000". The check must stop the test on a
  // mismatch, because the substr calls below rely on the length.
  ASSERT_EQ(text.size(), 301u + 4u);
  EXPECT_EQ(text.substr(0, 8), "10000000");
  EXPECT_EQ(text.substr(text.size() - 4), ".000");
  Line most;
  textio()->Write6(nullptr, most, -DBL_MAX, R, 0, 20);
  // One character for the sign, 309 for the integer digits, and 21 for the point and its 20
  // decimals.
  EXPECT_EQ(most.text().size(), 1u + 309u + 21u);
}

TEST(Write, TimeWithAnInvalidUnitReportsAndStillAppendsTheNumber) {
  Line line;
  // No unit is 3 fs long. The number is still computed as 6 / 3 = 2, padded to 3 and followed by
  // the separator blank, but no unit name comes after it.
  std::vector<Report> reports = reportsOf([&] { textio()->Write8(nullptr, line, 6, R, 3, 3); });
  EXPECT_EQ(reports, (std::vector<Report>{{"Error", "invalid UNIT"}}));
  EXPECT_EQ(line.text(), "  2 ");
}

TEST(Write, PiecesBuildAMessageInOneLine) {
  Line line;
  const char name[] = "addra";
  const TovaConstraints nameBounds = bounds(1, 5, Tova::To);
  Std_textio* t = textio();
  // The bounds cover the five letters and leave out the array's terminating NUL.
  t->Write7(nullptr, line, name, &nameBounds, R, 0);
  t->Write4(nullptr, line, ':', R, 0);
  t->Write5(nullptr, line, 12, R, 4);
  t->Write4(nullptr, line, ' ', R, 0);
  t->Write8(nullptr, line, 140 * ns, R, 0, ns);
  t->Write3(nullptr, line, 1, L, 5);
  t->Write1(nullptr, line, 0, R, 2);
  // Nothing is put between pieces except what a field or an explicit blank supplies, so TRUE
  // directly follows ns. Its field of 5 and the next field of 2 together leave two blanks before
  // the 0.
  EXPECT_EQ(line.text(), "addra:  12 140 nsTRUE  0");
}

}  // namespace
