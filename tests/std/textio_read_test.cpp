// The READ overloads: every case of a null line, an empty line, success
// and failure, with the reports and what is left of the line.
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "textio_testing.h"

namespace {

using namespace textio_testing;

// The expected texts are compared in full, so a change in wording, even of a double colon, fails
// the cases that use them.
const char kEmpty[] = "Textio read:: called on empty string or line";
const char kNull[] = "TEXTIO function READ: Line Type of parameter is NULL";
const char kBitData[] = "Invalid data, only \"0\" and \"1\" are allowed";
const char kBooleanData[] = "Invalid data, only \"true\" and \"false\" are allowed";
const char kNotReal[] = "Read a non-real, a real is expected";
const char kNotInteger[] = "Read a non-integer, a integer is expected";

// One row of the table. The reader turns VALUE, and GOOD where the overload has it, into one
// string, so overloads with different value types share a single test body.
struct ReadCase {
  const char* name;
  std::optional<std::string> line;  // none: a null line
  std::function<std::string(Line&)> read;
  std::string outcome;  // VALUE and GOOD afterwards
  std::vector<Report> reports;
  std::string rest;
};

// Found by GoogleTest through the namespace of ReadCase; without it a failing row would be shown
// as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name << " on \"" << c.line.value_or("<null>") << "\""; }

// to_string promotes the char to int, so GOOD prints as 0, 1 or the untouched 9.
std::string good(char g) { return " g=" + std::to_string(g); }
std::string number(char v) { return "v=" + std::to_string(v); }

// VALUE starts as a mark the read must overwrite or leave: 7 for a bit or
// BOOLEAN, '#' for a character, 99 for numbers; GOOD starts as 9.
std::string read1(Line& l) { char v = 7, g = 9; textio()->Read1(nullptr, l, v, g); return number(v) + good(g); }
// Without GOOD, bad data is reported instead: " 2" gives an error, keeps 7 and leaves "2". A line
// of blanks alone is used up without a report.
std::string read2(Line& l) { char v = 7; textio()->Read2(nullptr, l, v); return number(v); }
// Prints the elements as four digits, so one that was never stored shows up as 7.
std::string bitsOf(const char* v) {
  std::string s = "v=";
  for (int i = 0; i < 4; ++i) s += std::to_string(v[i]);
  return s;
}
const TovaConstraints kFour = bounds(0, 3, Tova::To);
// Elements are stored as they are checked: "10x1" stores 1 and 0, stops at the x and gives 1077,
// with the line left whole. "101" is too short and is rejected before anything is stored, giving
// 7777.
std::string read3(Line& l) { char v[4] = {7, 7, 7, 7}, g = 9; textio()->Read3(nullptr, l, v, &kFour, g); return bitsOf(v) + good(g); }
// Like read3, but bad data is reported with severity Failure. The length is counted after leading
// blanks are removed, so " 101" has 3 characters and "101" remains.
std::string read4(Line& l) { char v[4] = {7, 7, 7, 7}; textio()->Read4(nullptr, l, v, &kFour); return bitsOf(v); }
// Matches a prefix in any letter case, not a whole word: "falsehood" reads as false and leaves
// "hood".
std::string read5(Line& l) { char v = 7, g = 9; textio()->Read5(nullptr, l, v, g); return number(v) + good(g); }
// On bad data the leading blank is gone but the word stays, so " maybe" leaves "maybe".
std::string read6(Line& l) { char v = 7; textio()->Read6(nullptr, l, v); return number(v); }
// This overload skips leading blanks, so " a" yields 'a' and a line of blanks yields nothing. An
// empty line fails without a report.
std::string read7(Line& l) { char v = '#', g = 9; textio()->Read7(nullptr, l, v, g); return std::string("v=") + v + good(g); }
// Unlike read7 it takes the very next character, so " a" yields the blank and leaves "a". On an
// empty line VALUE is overwritten with '?' as well as the error being reported.
std::string read8(Line& l) { char v = '#'; textio()->Read8(nullptr, l, v); return std::string("v=") + v; }
// The token is consumed even if it is no integer: "4x2 5" leaves " 5", with VALUE still 99 and
// GOOD 0.
std::string read9(Line& l) { int v = 99; char g = 9; textio()->Read9(nullptr, l, v, g); return "v=" + std::to_string(v) + good(g); }
// Both ends of the 32-bit range are tried: -2147483648 is read, while 2147483648 and -2147483649
// are reported as out of range and do not wrap.
std::string read10(Line& l) { int v = 99; textio()->Read10(nullptr, l, v); return "v=" + std::to_string(v); }
std::string real(double v) { return "v=" + std::string(TovaString::dtoa(v)); }
// The whole token must be one finite number, so "1.5.2", "inf" and "1e400" all fail and are
// consumed, while "1.5e3" gives 1500.
std::string read11(Line& l) { double v = 99; char g = 9; textio()->Read11(nullptr, l, v, g); return real(v) + good(g); }
std::string read12(Line& l) { double v = 99; textio()->Read12(nullptr, l, v); return real(v); }
const TovaConstraints kThree = bounds(1, 3, Tova::To);
// A null range of length 0, for a STRING parameter with no characters.
const TovaConstraints kNone = bounds(1, 0, Tova::To);
// The fourth byte of v is the terminator that lets it be printed as text; the read may fill only
// the first three. Leading blanks are skipped, so "  abcd" gives "abc" and leaves "d".
std::string read13(Line& l) { char v[4] = "###"; char g = 9; textio()->Read13(nullptr, l, v, &kThree, g); return std::string("v=") + v + good(g); }
// With nothing to read the line is not touched: the blanks of "  ab" stay, and GOOD is 0.
std::string read13None(Line& l) { char v[4] = "###"; char g = 9; textio()->Read13(nullptr, l, v, &kNone, g); return std::string("v=") + v + good(g); }
std::string read14(Line& l) { char v[4] = "###"; textio()->Read14(nullptr, l, v, &kThree); return std::string("v=") + v; }
// A null line is no error when no characters are wanted, whereas read14 reports it.
std::string read14None(Line& l) { char v[4] = "###"; textio()->Read14(nullptr, l, v, &kNone); return std::string("v=") + v; }
// Value and unit are separate tokens, and the result is in femtoseconds: "1.5 ns" is 1500000. A
// bad value stops the read before its unit, so "x ns" leaves " ns", while "3 weeks" loses both
// tokens.
std::string read15(Line& l) { long long v = 99; char g = 9; textio()->Read15(nullptr, l, v, g); return "v=" + std::to_string(v) + good(g); }
// The limit is the 64-bit range, about 9.22e18 fs: "2 hr" is 7.2e18 and fits, "9.3e18 fs" does
// not. "2.01 ns" must give exactly 2010000, since cutting off a product in binary floating point
// could yield 2009999.
std::string read16(Line& l) { long long v = 99; textio()->Read16(nullptr, l, v); return "v=" + std::to_string(v); }

// Lets a row say null for a line that was never allocated, as distinct from "", an allocated line
// of length 0; many overloads treat the two differently.
const std::nullopt_t null = std::nullopt;
std::vector<Report> error(const char* text) { return {{"Error", text}}; }
std::vector<Report> failure(const char* text) { return {{"Failure", text}}; }

// Rows are grouped by value type, the overload with GOOD before the one without. Typically the
// first signals bad data through GOOD alone and the second reports it, but an empty line is
// reported by most overloads of either sort. When adding a row, give the remaining text exactly,
// since failed reads differ in how much they consume.
const ReadCase kCases[] = {
    // BIT
    {"Read1", null, read1, "v=7 g=0", {}, "<null>"},
    {"Read1", "", read1, "v=7 g=0", error(kEmpty), ""},
    {"Read1", "  1x", read1, "v=1 g=1", {}, "x"},
    {"Read1", "0", read1, "v=0 g=1", {}, ""},
    {"Read1", "   ", read1, "v=7 g=0", {}, ""},
    {"Read1", " x1", read1, "v=7 g=0", {}, "x1"},
    {"Read2", null, read2, "v=7", error(kBitData), "<null>"},
    {"Read2", "", read2, "v=7", error(kEmpty), ""},
    {"Read2", " 0 1", read2, "v=0", {}, " 1"},
    {"Read2", "   ", read2, "v=7", {}, ""},
    {"Read2", " 2", read2, "v=7", error(kBitData), "2"},
    // BIT_VECTOR of four
    {"Read3", null, read3, "v=7777 g=0", {}, "<null>"},
    {"Read3", "", read3, "v=7777 g=0", error(kEmpty), ""},
    {"Read3", " 1011 0", read3, "v=1011 g=1", {}, " 0"},
    {"Read3", "10x1", read3, "v=1077 g=0", {}, "10x1"},
    {"Read3", "101", read3, "v=7777 g=0", {}, "101"},
    {"Read4", null, read4, "v=7777", {}, "<null>"},
    {"Read4", "", read4, "v=7777", error(kEmpty), ""},
    {"Read4", "0110", read4, "v=0110", {}, ""},
    {"Read4", " 101", read4, "v=7777",
     failure("read(Line,Bit_Vector) -- line has too few characters, 3, for bit_vector of 4 bits"), "101"},
    {"Read4", "10x1", read4, "v=1077", failure("read(Line,Bit_Vector) -- Invalid data, only \"0\" and \"1\" are allowed"),
     "10x1"},
    // BOOLEAN
    {"Read5", null, read5, "v=7 g=0", {}, "<null>"},
    {"Read5", "", read5, "v=7 g=0", error(kEmpty), ""},
    {"Read5", "  TRUE x", read5, "v=1 g=1", {}, " x"},
    {"Read5", "falsehood", read5, "v=0 g=1", {}, "hood"},
    {"Read5", "True", read5, "v=1 g=1", {}, ""},
    {"Read5", "FaLsE", read5, "v=0 g=1", {}, ""},
    {"Read5", "fals", read5, "v=7 g=0", {}, "fals"},
    {"Read5", "tru", read5, "v=7 g=0", {}, "tru"},
    {"Read6", null, read6, "v=7", error(kBooleanData), "<null>"},
    {"Read6", "", read6, "v=7", error(kEmpty), ""},
    {"Read6", " false", read6, "v=0", {}, ""},
    {"Read6", " maybe", read6, "v=7", error(kBooleanData), "maybe"},
    // CHARACTER
    {"Read7", null, read7, "v=# g=0", {}, "<null>"},
    {"Read7", "", read7, "v=# g=0", {}, ""},
    {"Read7", " a", read7, "v=a g=1", {}, ""},
    {"Read7", "   ", read7, "v=# g=0", {}, ""},
    {"Read8", null, read8, "v=#", {}, "<null>"},
    {"Read8", "", read8, "v=?", error(kEmpty), ""},
    {"Read8", " a", read8, "v= ", {}, "a"},
    // INTEGER
    {"Read9", null, read9, "v=99 g=0", {}, "<null>"},
    {"Read9", "", read9, "v=99 g=0", error(kEmpty), ""},
    {"Read9", " 42 x", read9, "v=42 g=1", {}, " x"},
    {"Read9", "4x2 5", read9, "v=99 g=0", {}, " 5"},
    {"Read9", "   ", read9, "v=99 g=0", {}, ""},
    {"Read10", null, read10, "v=99", error(kNull), "<null>"},
    {"Read10", "", read10, "v=99", error(kEmpty), ""},
    {"Read10", "-17", read10, "v=-17", {}, ""},
    {"Read10", "+8", read10, "v=8", {}, ""},
    {"Read10", "-2147483648", read10, "v=-2147483648", {}, ""},
    {"Read10", "abc", read10, "v=99", error(kNotInteger), ""},
    {"Read10", "  ", read10, "v=99", error(kNotInteger), ""},
    {"Read10", "2147483648", read10, "v=99", error("integer value is out of range"), ""},
    {"Read10", "-2147483649", read10, "v=99", error("integer value is out of range"), ""},
    {"Read10", "99999999999999999999999", read10, "v=99", error("integer value is out of range"), ""},
    // REAL
    {"Read11", null, read11, "v=99 g=0", {}, "<null>"},
    {"Read11", "", read11, "v=99 g=0", error(kEmpty), ""},
    {"Read11", " 1.5e3 y", read11, "v=1500 g=1", {}, " y"},
    {"Read11", "1.5.2", read11, "v=99 g=0", {}, ""},
    {"Read11", "inf", read11, "v=99 g=0", {}, ""},
    {"Read11", "1e400", read11, "v=99 g=0", {}, ""},
    {"Read12", null, read12, "v=99", error(kNotReal), "<null>"},
    {"Read12", "", read12, "v=99", error(kEmpty), ""},
    {"Read12", "-0.25", read12, "v=-0.25", {}, ""},
    {"Read12", "x", read12, "v=99", error(kNotReal), ""},
    // STRING of three
    {"Read13", null, read13, "v=### g=0", {}, "<null>"},
    {"Read13", "", read13, "v=### g=0", {}, ""},
    {"Read13", "  abcd", read13, "v=abc g=1", {}, "d"},
    {"Read13", " ab", read13, "v=### g=0", {}, "ab"},
    {"Read13 of none", "  ab", read13None, "v=### g=0", {}, "  ab"},
    {"Read14", null, read14, "v=###", error(kNull), "<null>"},
    {"Read14", "", read14, "v=###", error(kEmpty), ""},
    {"Read14", "  abcd", read14, "v=abc", {}, "d"},
    {"Read14", " ab", read14, "v=###", error("length of string read is less than the string size"), "ab"},
    {"Read14 of none", null, read14None, "v=###", {}, "<null>"},
    // TIME
    {"Read15", null, read15, "v=99 g=0", {}, "<null>"},
    {"Read15", "", read15, "v=99 g=0", {}, ""},
    {"Read15", "1.5 ns", read15, "v=1500000 g=1", {}, ""},
    {"Read15", " 2 MIN x", read15, "v=120000000000000000 g=1", {}, " x"},
    {"Read15", "3 weeks", read15, "v=99 g=0", {}, ""},
    {"Read15", "x ns", read15, "v=99 g=0", {}, " ns"},
    {"Read15", "5", read15, "v=99 g=0", {}, ""},
    {"Read15", "1e30 hr", read15, "v=99 g=0", {}, ""},
    {"Read15", "2.01 ns", read15, "v=2010000 g=1", {}, ""},
    {"Read16", null, read16, "v=99", error("TEXTIO read: empty line is read"), "<null>"},
    {"Read16", "", read16, "v=99", error(kEmpty), ""},
    {"Read16", "1.5 ns", read16, "v=1500000", {}, ""},
    {"Read16", "2 min", read16, "v=120000000000000000", {}, ""},
    {"Read16", "3 weeks", read16, "v=99", error("read weeks a unit is expected"), ""},
    {"Read16", "ns", read16, "v=99", error("value is missing"), ""},
    {"Read16", "5 ", read16, "v=99", error("unit is missing"), ""},
    {"Read16", "1e30 hr", read16, "v=99", error("value is out of range"), ""},
    {"Read16", "2.01 ns", read16, "v=2010000", {}, ""},
    {"Read16", "-1 ps", read16, "v=-1000", {}, ""},
    {"Read16", "10 FS", read16, "v=10", {}, ""},
    {"Read16", "0.5 sec", read16, "v=500000000000000", {}, ""},
    {"Read16", "1 us 2 ms", read16, "v=1000000000", {}, " 2 ms"},
    {"Read16", "2 hr", read16, "v=7200000000000000000", {}, ""},
    {"Read16", "-9e18 fs", read16, "v=-9000000000000000000", {}, ""},
    {"Read16", "9.3e18 fs", read16, "v=99", error("value is out of range"), ""},
};

class Reads : public testing::TestWithParam<ReadCase> {};

TEST_P(Reads, ValueGoodReportsAndTheRestOfTheLine) {
  const ReadCase& c = GetParam();
  Line line;
  // Without a text the line stays null, which is the state the null rows need.
  if (c.line) line.hold(*c.line);
  std::string outcome;
  // The outcome is stored through the capture because reportsOf returns the reports, not the
  // result of the read.
  std::vector<Report> reports = reportsOf([&] { outcome = c.read(line); });
  EXPECT_EQ(outcome, c.outcome);
  EXPECT_EQ(reports, c.reports);
  // A null line compares as "<null>", so a read that allocated an empty line in its place would
  // fail here.
  EXPECT_EQ(line.text(), c.rest);
  // Only an allocated line has bounds to check. They must again run from 1 to the length of what
  // is left, so "TRUE x" cut down to " x" ends at 2.
  if (!line.isPointerNull()) {
    EXPECT_EQ(line.all()->bounds->left, 1);
    EXPECT_EQ(line.all()->bounds->right, static_cast<int>(c.rest.size()));
  }
}

// Makes one test per row, so a failing row does not hide those after it.
INSTANTIATE_TEST_SUITE_P(Table, Reads, testing::ValuesIn(kCases));

}  // namespace
