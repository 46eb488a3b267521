// numeric_std arithmetic: abs, negation, "+", "-", "*", "/", rem and mod at
// their edges, the restoring division DIVMOD, and a zero divisor in a
// running design.
#include <unistd.h>

#include <climits>
#include <functional>
#include <span>

#include "numeric_std_testing.h"

namespace {

using namespace numeric_std_testing;
using P = Ieee_numeric_std;
using Unary = char* (P::*)(TovaConstraints*, const char*, const TovaConstraints*);
using ArrayArray = char* (P::*)(TovaConstraints*, const char*, const TovaConstraints*, const char*,
                                const TovaConstraints*);
using ArrayInteger = char* (P::*)(TovaConstraints*, const char*, const TovaConstraints*, int);
using IntegerArray = char* (P::*)(TovaConstraints*, int, const char*, const TovaConstraints*);

// The result comes back as a pointer to element bytes plus bounds written into out, so show reads
// both at once and returns one string such as "0000 (3 downto 0)". A wrong length, direction or
// bound therefore fails a comparison just as a wrong element does.
std::string apply(Unary f, const Vec& a) {
  TovaConstraints out;
  const char* bytes = (pkg().*f)(&out, a.data(), a.b());
  return show(bytes, out);
}
// The two arrays keep their own bounds, so a case can mix lengths and directions, for example (0
// to 1) against (3 downto 0).
std::string apply(ArrayArray f, const Vec& l, const Vec& r) {
  TovaConstraints out;
  const char* bytes = (pkg().*f)(&out, l.data(), l.b(), r.data(), r.b());
  return show(bytes, out);
}
// The integer goes in unconverted. Fitting it to the length of l, and any truncation warning, is
// left to the overload under test.
std::string apply(ArrayInteger f, const Vec& l, int r) {
  TovaConstraints out;
  const char* bytes = (pkg().*f)(&out, l.data(), l.b(), r);
  return show(bytes, out);
}
// The mirror of the array and integer form. The order of operands matters for "-", "/", rem and
// mod, so each side has its own overloads.
std::string apply(IntegerArray f, int l, const Vec& r) {
  TovaConstraints out;
  const char* bytes = (pkg().*f)(&out, l, r.data(), r.b());
  return show(bytes, out);
}

// Expected reports are written as severity, colon and message, the form in which ReportLog hands
// them back. The length checks in TruncationWarningTexts cut off the severity by position, so a
// change to the prefix has to be carried over there.
const char kQuotientTruncated[] = "Warning: NUMERIC_STD.\"/\": Quotient Truncated";
const char kRemainderTruncated[] = "Warning: NUMERIC_STD.\"rem\": Remainder Truncated";
const char kModulusTruncated[] = "Warning: NUMERIC_STD.\"mod\": Modulus Truncated";
const char kByZero[] = "Error: DIV, MOD, or REM by zero";
const char kInternal[] = "Error: internal error in the division algorithm";
const char kUnsignedTruncated[] = "Warning: NUMERIC_STD.TO_UNSIGNED: vector truncated";
const char kSignedTruncated[] = "Warning: NUMERIC_STD.TO_SIGNED: vector truncated";

// One call, its result with bounds and the reports it makes.
struct Case {
  // The call is deferred. The whole table is built first, and each call runs later inside the
  // lifetime of its own ReportLog; a result computed while building the table would make its
  // reports too early to be matched to its case.
  std::function<std::string()> call;
  std::string result;
  Texts reports;
};

// A fresh log for each case keeps one case's warnings out of the next. The call has to come before
// log.take(), since the reports exist only once it has run. An empty reports list is a real
// expectation: the call must be silent.
void expectCases(std::span<const Case> cases) {
  for (std::size_t i = 0; i < cases.size(); ++i) {
    ReportLog log;
    EXPECT_EQ(cases[i].call(), cases[i].result) << "case " << i;
    EXPECT_EQ(log.take(), cases[i].reports) << "case " << i;
  }
}

// ---- values, bounds and messages at the edges

TEST(NumericStdArithmetic, SumsDifferencesAndProducts) {
  // Traces of the less obvious rows: SIGNED "0111" + "1" is 7 + (-1) = 6. 9 cut to four elements
  // is "1001", or -7, and adding 1 gives -6, "1010". INT_MIN has four zero low bits, so
  // subtracting 1 leaves "1111". A product is as long as both operands together, so "1" * "011" is
  // -1 * 3 = -3 in four elements. 5 is first cut to "01" to match "11", giving 3 * 1 = 3.
  const Case cases[] = {
      // The shorter operand is extended, the carry dropped.
      {[] { return apply(&P::Add46, vec("1111"), vec("1")); }, "0000 (3 downto 0)", {}},
      {[] { return apply(&P::Add54, vec("0111"), vec("1")); }, "0110 (3 downto 0)", {}},
      {[] { return apply(&P::Add46, vec("0U01"), vec("0001")); }, "XXXX (3 downto 0)", {}},
      {[] { return apply(&P::Add46, vec("01"), vec("0-01")); }, "XXXX (3 downto 0)", {}},
      {[] { return apply(&P::Subtract96, vec("0000"), vec("0001")); }, "1111 (3 downto 0)", {}},
      {[] { return apply(&P::Subtract104, vec("10", 0, 1), vec("0001")); }, "1101 (3 downto 0)", {}},
      {[] { return apply(&P::Subtract104, vec("HL"), vec("1")); }, "11 (1 downto 0)", {}},
      // An integer that does not fit warns, and the truncated value is used.
      {[] { return apply(&P::Add63, vec("0000"), 16); }, "0000 (3 downto 0)", {kUnsignedTruncated}},
      {[] { return apply(&P::Add80, 9, vec("0001")); }, "1010 (3 downto 0)", {kSignedTruncated}},
      {[] { return apply(&P::Subtract120, 1, vec("0011")); }, "1110 (3 downto 0)", {}},
      {[] { return apply(&P::Subtract128, vec("0000"), INT_MIN); }, "0000 (3 downto 0)", {kSignedTruncated}},
      {[] { return apply(&P::Subtract136, INT_MIN, vec("0001", 0, 1)); }, "1111 (3 downto 0)", {kSignedTruncated}},
      {[] { return apply(&P::Multiply144, vec("11"), vec("11")); }, "1001 (3 downto 0)", {}},
      {[] { return apply(&P::Multiply152, vec("11"), vec("11")); }, "0001 (3 downto 0)", {}},
      {[] { return apply(&P::Multiply144, vec("101"), vec("1")); }, "0101 (3 downto 0)", {}},
      {[] { return apply(&P::Multiply152, vec("1"), vec("011")); }, "1101 (3 downto 0)", {}},
      {[] { return apply(&P::Multiply152, vec("1000"), vec("1000")); }, "01000000 (7 downto 0)", {}},
      {[] { return apply(&P::Multiply144, vec("1X"), vec("111")); }, "XXXXX (4 downto 0)", {}},
      {[] { return apply(&P::Multiply152, vec("11"), vec("W1")); }, "XXXX (3 downto 0)", {}},
      {[] { return apply(&P::Multiply160, vec("11"), 5); }, "0011 (3 downto 0)", {kUnsignedTruncated}},
      {[] { return apply(&P::Multiply184, -1, vec("0111")); }, "11111001 (7 downto 0)", {}},
  };
  expectCases(cases);
}

TEST(NumericStdArithmetic, NegationAndAbsWrapAtTheMostNegativeValue) {
  // In four elements -8 has no positive counterpart: inverting "1000" gives "0111", and adding 1
  // gives "1000" again, with no report. "HL1" reads as "101", -3, and comes back as "011" in plain
  // '0' and '1'. The operand bounded (2 to 5) shows that results are renumbered to (n-1 downto 0).
  const Case cases[] = {
      {[] { return apply(&P::Subtract37, vec("1000")); }, "1000 (3 downto 0)", {}},
      {[] { return apply(&P::Gx, vec("1000")); }, "1000 (3 downto 0)", {}},
      {[] { return apply(&P::Gx, vec("1111")); }, "0001 (3 downto 0)", {}},
      {[] { return apply(&P::Gx, vec("0110", 2, 1)); }, "0110 (3 downto 0)", {}},
      {[] { return apply(&P::Gx, vec("HL1")); }, "011 (2 downto 0)", {}},
      {[] { return apply(&P::Gx, vec("1Z")); }, "XX (1 downto 0)", {}},
      {[] { return apply(&P::Subtract37, vec("0X00")); }, "XXXX (3 downto 0)", {}},
      {[] { return apply(&P::Gx, vec("")); }, " (0 downto 1)", {}},
  };
  expectCases(cases);
}

TEST(NumericStdArithmetic, DivisionRemainderAndModulus) {
  // 13 / 3 is 4 with 1 left over. The quotient keeps the dividend's length and the remainder the
  // divisor's, which is why "1101" rem "11" is just "01". The signed rows separate rem, which
  // follows the dividend's sign, from mod, which follows the divisor's: 7 mod -2 has the magnitude
  // remainder 1, and 1 + (-2) = -1.
  const Case cases[] = {
      {[] { return apply(&P::Divide192, vec("1101"), vec("0011")); }, "0100 (3 downto 0)", {}},
      {[] { return apply(&P::G44, vec("1101"), vec("0011")); }, "0001 (3 downto 0)", {}},
      {[] { return apply(&P::G4T, vec("1101"), vec("0011")); }, "0001 (3 downto 0)", {}},
      {[] { return apply(&P::G44, vec("1101"), vec("11", 0, 1)); }, "01 (1 downto 0)", {}},
      {[] { return apply(&P::Divide192, vec("1101", 0, 1), vec("101")); }, "0010 (3 downto 0)", {}},
      // -7 / 2 = -3, -7 rem 2 = -1, -7 mod 2 = 1, 7 mod -2 = -1.
      {[] { return apply(&P::Divide200, vec("1001"), vec("0010")); }, "1101 (3 downto 0)", {}},
      {[] { return apply(&P::G4c, vec("1001"), vec("0010")); }, "1111 (3 downto 0)", {}},
      {[] { return apply(&P::G51, vec("1001"), vec("0010")); }, "0001 (3 downto 0)", {}},
      {[] { return apply(&P::G51, vec("0111"), vec("1110")); }, "1111 (3 downto 0)", {}},
      // -8 / -1 wraps to -8.
      {[] { return apply(&P::Divide200, vec("1000"), vec("1111")); }, "1000 (3 downto 0)", {}},
      // mod on SIGNED reads the dividend's sign from L as passed: "H001" is
      // -7, whose magnitude 7 mod 3 is 1, but 'H' is not '1', so 1 stays.
      {[] { return apply(&P::G51, vec("H001"), vec("0011")); }, "0001 (3 downto 0)", {}},
      {[] { return apply(&P::G51, vec("1001"), vec("0011")); }, "0010 (3 downto 0)", {}},
      // Metavalues give all 'X': the quotient has L's length, the rest R's.
      {[] { return apply(&P::Divide192, vec("1101"), vec("0X")); }, "XXXX (3 downto 0)", {}},
      {[] { return apply(&P::G44, vec("1U01"), vec("011")); }, "XXX (2 downto 0)", {}},
      {[] { return apply(&P::Divide200, vec("-0"), vec("011")); }, "XX (1 downto 0)", {}},
      {[] { return apply(&P::G4c, vec("10"), vec("01Z")); }, "XXX (2 downto 0)", {}},
      {[] { return apply(&P::G51, vec("W0"), vec("011")); }, "XXX (2 downto 0)", {}},
  };
  expectCases(cases);
}

TEST(NumericStdArithmetic, DivisionWithAnIntegerOperand) {
  // With an integer operand the result has the array's length, so the answer itself may not fit.
  // 100 / 1 is 1100100 in binary, which leaves "00" in two elements and "0100" in four, each with
  // a warning. 1 mod -100 is -99, whose low four bits are "1101". By contrast -8 / -1 wraps to
  // "1000" silently, and a metavalue gives 'X' without a truncation warning even beside -100.
  const Case cases[] = {
      // A divisor wider than L gives zeros without dividing, even for a
      // metavalue L; 8 needs five SIGNED elements, so -8 / 8 is 0 here.
      {[] { return apply(&P::Divide208, vec("0110"), 16); }, "0000 (3 downto 0)", {}},
      {[] { return apply(&P::Divide208, vec("0X10"), 16); }, "0000 (3 downto 0)", {}},
      {[] { return apply(&P::Divide224, vec("1000"), 8); }, "0000 (3 downto 0)", {}},
      {[] { return apply(&P::Divide224, vec("1000"), -8); }, "0001 (3 downto 0)", {}},
      {[] { return apply(&P::Divide208, vec("0X10"), 3); }, "XXXX (3 downto 0)", {}},
      {[] { return apply(&P::Divide216, 100, vec("01")); }, "00 (1 downto 0)", {kQuotientTruncated}},
      {[] { return apply(&P::Divide216, 100, vec("0000111")); }, "0001110 (6 downto 0)", {}},
      {[] { return apply(&P::Divide232, 100, vec("0001")); }, "0100 (3 downto 0)", {kQuotientTruncated}},
      {[] { return apply(&P::Divide232, -100, vec("1111")); }, "0100 (3 downto 0)", {kQuotientTruncated}},
      {[] { return apply(&P::Divide232, -8, vec("1111")); }, "1000 (3 downto 0)", {}},
      {[] { return apply(&P::G4u, 13, vec("11")); }, "01 (1 downto 0)", {}},
      {[] { return apply(&P::G4u, 5, vec("")); }, " (0 downto 1)", {}},
      {[] { return apply(&P::G4k, vec("1101"), 300); }, "1101 (3 downto 0)", {}},
      {[] { return apply(&P::G4C, vec("1001"), -2); }, "1111 (3 downto 0)", {}},
      {[] { return apply(&P::G4K, -7, vec("010")); }, "111 (2 downto 0)", {}},
      // -99 does not fit four elements.
      {[] { return apply(&P::G5r, vec("0001"), -100); }, "1101 (3 downto 0)", {kModulusTruncated}},
      {[] { return apply(&P::G5r, vec("0001"), -5); }, "1100 (3 downto 0)", {}},
      {[] { return apply(&P::G59, vec("0111"), 5); }, "0010 (3 downto 0)", {}},
      {[] { return apply(&P::G5h, 300, vec("0111")); }, "0110 (3 downto 0)", {}},
      {[] { return apply(&P::G5z, -7, vec("011")); }, "010 (2 downto 0)", {}},
      {[] { return apply(&P::G5r, vec("X001"), -100); }, "XXXX (3 downto 0)", {}},
  };
  expectCases(cases);
}

// Every arithmetic function gives the null result for a null array operand,
// without a message.
TEST(NumericStdArithmetic, NullOperandsGiveTheNullResultSilently) {
  // The null operands differ in direction and position: none is (-1 downto 0) and noneUp is (3 to
  // 2). Both must lead to (0 downto 1), so a result that borrowed its operand's bounds would fail.
  const Vec none = vec(""), noneUp = vec("", 3, 1), two = vec("01");
  const Unary unary[] = {&P::Gx, &P::Subtract37};
  // The tables are grouped by signature, because a member pointer's type selects the matching
  // apply overload. A new overload belongs in the table for the side on which its array stands.
  const ArrayArray arrays[] = {&P::Add46,       &P::Add54,       &P::Subtract96, &P::Subtract104,
                               &P::Multiply144, &P::Multiply152, &P::Divide192,  &P::Divide200,
                               &P::G44,         &P::G4c,         &P::G4T,        &P::G51};
  // Here the array is the left operand and the integer the right one.
  const ArrayInteger right[] = {&P::Add63,       &P::Add88,       &P::Subtract112, &P::Subtract128,
                                &P::Multiply160, &P::Multiply176, &P::Divide208,   &P::Divide224,
                                &P::G4k,         &P::G4C,         &P::G59,         &P::G5r};
  // Here the integer is the left operand and the array the right one.
  const IntegerArray left[] = {&P::Add71,       &P::Add80,       &P::Subtract120, &P::Subtract136,
                               &P::Multiply168, &P::Multiply184, &P::Divide216,   &P::Divide232,
                               &P::G4u,         &P::G4K,         &P::G5h,         &P::G5z};
  const std::string null = " (0 downto 1)";
  // One log spans all the loops and is read once at the end, so a message from any of these calls
  // fails the last check, though without telling which call made it.
  ReportLog log;
  for (Unary f : unary) EXPECT_EQ(apply(f, noneUp), null);
  for (ArrayArray f : arrays) {
    EXPECT_EQ(apply(f, none, two), null);
    EXPECT_EQ(apply(f, two, noneUp), null);
    // A metavalue beside a null operand must not turn the result into 'X': the null case takes
    // precedence.
    EXPECT_EQ(apply(f, none, vec("X")), null);
  }
  // 1000 cannot be held in zero elements, yet no truncation warning may appear, so the null case
  // must also come before the integer is converted.
  for (ArrayInteger f : right) EXPECT_EQ(apply(f, none, 1000), null);
  for (IntegerArray f : left) EXPECT_EQ(apply(f, 1000, noneUp), null);
  EXPECT_EQ(log.take(), Texts{});
}

TEST(NumericStdArithmetic, TruncationWarningTexts) {
  // The offset 9 skips "Warning: " and 7 skips "Error: ", leaving the message alone. The lengths
  // are a second check on the constants, independent of the tests that compare whole texts.
  EXPECT_EQ(std::string_view(kQuotientTruncated).substr(9).size(), 35u);
  EXPECT_EQ(std::string_view(kRemainderTruncated).substr(9).size(), 38u);
  EXPECT_EQ(std::string_view(kModulusTruncated).substr(9).size(), 36u);
  EXPECT_EQ(std::string_view(kByZero).substr(7).size(), 24u);
  EXPECT_EQ(std::string_view(kInternal).substr(7).size(), 40u);
  // rem never truncates with NATURAL and INTEGER operands: its magnitude is
  // below both the divisor's and the dividend's.
  ReportLog log;
  // INT_MIN is the hard input because its magnitude, 2147483648, does not fit an int. That
  // magnitude leaves 2 when divided by 3, so the remainder is -2, "110".
  EXPECT_EQ(apply(&P::G4K, INT_MIN, vec("011")), "110 (2 downto 0)");
  // The divisor's magnitude is far above 8, so the dividend -8 comes back unchanged.
  EXPECT_EQ(apply(&P::G4C, vec("1000"), INT_MIN + 1), "1000 (3 downto 0)");
  EXPECT_EQ(log.take(), Texts{});
}

// ---- DIVMOD

struct DivModResult {
  // Both members hold literals, leftmost element first, not the raw element codes.
  std::string quot, remain;
};

// Calls the division procedure directly, with output lengths chosen by the test instead of by an
// operator. The buffers belong to this function and must be exactly as long as the bounds passed
// with them.
DivModResult divmod(const Vec& num, const Vec& denom, int quotLength, int remainLength) {
  // Starting from 'U' makes an element that the procedure leaves unwritten show up in the
  // comparison, where a '0' could pass as a computed value.
  std::string quot(static_cast<std::size_t>(quotLength), code('U')),
      remain(static_cast<std::size_t>(remainLength), code('U'));
  // The two outputs run in opposite directions on purpose of coverage: quot is (n-1 downto 0) and
  // remain is (0 to n-1). The expected strings read left to right in both cases, so the highest
  // bit comes first whatever the direction.
  const TovaConstraints qb = ieee_testing::bounds(quotLength - 1, 0, Tova::Downto),
                        rb = ieee_testing::bounds(0, remainLength - 1, Tova::To);
  pkg().F4P(nullptr, num.data(), num.b(), denom.data(), denom.b(), quot.data(), &qb, remain.data(), &rb);
  return {ieee_testing::literalsOf(quot.data(), quotLength), ieee_testing::literalsOf(remain.data(), remainLength)};
}

TEST(NumericStdDivMod, RestoringDivision) {
  // Output lengths need not match the operands. 15 / 1 into two elements keeps the low "11"
  // without a report, and a zero remainder fills six elements with '0'. In the fourth-to-last kind
  // of row, "11" / "1000", the quotient is 0 and the dividend 3 is left as "0011".
  const struct {
    Vec num, denom;
    int quotLength, remainLength;
    std::string quot, remain;
    Texts reports;
  } cases[] = {
      {vec("1101"), vec("0011"), 4, 4, "0100", "0001", {}},
      {vec("1101", 0, 1), vec("11"), 4, 2, "0100", "01", {}},
      {vec("1111"), vec("1"), 4, 4, "1111", "0000", {}},
      {vec("1111"), vec("1"), 2, 6, "11", "000000", {}},
      // The divisor's '1' lies above the dividend: no step at all.
      {vec("11"), vec("1000"), 2, 4, "00", "0011", {}},
      {vec("0"), vec("01"), 1, 1, "0", "0", {}},
      // A zero divisor longer than the dividend: every quotient element
      // from NUM'LENGTH down is '1', TEMP stays "0" & NUM, and each '1' of
      // NUM is an internal error.
      {vec("101"), vec("0000"), 4, 4, "1111", "0101", {kByZero, kInternal, kInternal}},
      {vec("000"), vec("0000"), 4, 3, "1111", "000", {kByZero}},
  };
  // The call must precede log.take(). The operands are printed on failure because the rows carry
  // no names.
  for (const auto& c : cases) {
    ReportLog log;
    const DivModResult r = divmod(c.num, c.denom, c.quotLength, c.remainLength);
    EXPECT_EQ(r.quot, c.quot) << show(c.num.data(), c.num.bounds) << " / " << show(c.denom.data(), c.denom.bounds);
    EXPECT_EQ(r.remain, c.remain) << show(c.num.data(), c.num.bounds);
    EXPECT_EQ(log.take(), c.reports) << show(c.num.data(), c.num.bounds);
  }
}

// The operators reach DIVMOD with the zero divisor unchanged.
TEST(NumericStdDivMod, ZeroDivisorLongerThanTheDividendThroughTheOperators) {
  // The same operands as in RestoringDivision, now with lengths set by the operators: "101" /
  // "0000" keeps three of the '1' quotient elements, and the remainder has the divisor's four. The
  // last row has a single '1' in its dividend and so a single internal error.
  const Case cases[] = {
      {[] { return apply(&P::Divide192, vec("101"), vec("0000")); },
       "111 (2 downto 0)",
       {kByZero, kInternal, kInternal}},
      {[] { return apply(&P::G44, vec("101"), vec("0000")); }, "0101 (3 downto 0)", {kByZero, kInternal, kInternal}},
      // -3 has the magnitude 011, so the quotient 111 is negated to 001.
      {[] { return apply(&P::Divide200, vec("101"), vec("0000")); },
       "001 (2 downto 0)",
       {kByZero, kInternal, kInternal}},
      {[] { return apply(&P::G51, vec("01"), vec("000")); }, "001 (2 downto 0)", {kByZero, kInternal}},
  };
  expectCases(cases);
}

// A zero divisor not longer than the dividend: after the report the first
// step would set QUOT(NUM'LENGTH), outside QUOT, and the index check stops
// the call before anything is written.
TEST(NumericStdDivMod, ZeroDivisorNotLongerThanTheDividendIsAnIndexError) {
  // The calls return nothing because there is no result to compare: each one has to throw. The
  // rows reach the division directly, through array operators and through integer operands, where
  // 0 is converted to a vector first.
  const struct {
    std::function<void()> call;
  } cases[] = {
      {[] { divmod(vec("1101"), vec("0000"), 4, 4); }}, {[] { apply(&P::Divide192, vec("1101"), vec("0")); }},
      {[] { apply(&P::G4c, vec("1101"), vec("00")); }}, {[] { apply(&P::G4T, vec("01"), vec("00")); }},
      {[] { apply(&P::Divide208, vec("0110"), 0); }},   {[] { apply(&P::G5z, 7, vec("000")); }},
  };
  for (const auto& c : cases) {
    // Two channels are watched: the log collects the kernel's reports, while the index error's
    // text goes to standard error. Both captures must be in place before the call.
    ReportLog log;
    testing::internal::CaptureStderr();
    EXPECT_THROW(c.call(), TovaError);
    // The capture is ended after EXPECT_THROW has caught the exception, so it is closed whether or
    // not the call threw.
    const std::string err = testing::internal::GetCapturedStderr();
    // Exactly one report is expected. "1101" has three '1's that could each raise an internal
    // error, so their absence shows that the division stopped at its first step.
    EXPECT_EQ(log.take(), Texts{kByZero});
    EXPECT_NE(err.find("out of range"), std::string::npos) << err;
  }
}

// ---- a zero divisor in a running design ends the run with status 1
//
//   architecture bench of divide is
//   begin
//     process begin q := unsigned'("1101") / unsigned'("0000"); wait; end process;
//   end;

class Work_divide_bench : public Tova__s6 {
 public:
  // The bench is built as an ordinary design unit so that the error passes through the kernel's
  // own run, not through a test's try block.
  explicit Work_divide_bench(const char* instanceName)
      : Tova__s6(false, instanceName, "divide", "bench", "divide.vhd:3", Tova::ArchBlk, 1) {}
  ~Work_divide_bench() override = default;
  // The entity has no ports, so marking the interface as constructed is all there is to do.
  void constructPorts() override { setInterfaceConstructed(); }
  void vhdlArchImplement() override;
};

// The process of the VHDL text above, written by hand as a kernel process.
class Work_divide_bench_p5 : public Tova__s7 {
 public:
  Work_divide_bench_p5(const char* label, Work_divide_bench* owner) : Tova__s7("divide.vhd", label, owner) {}
  ~Work_divide_bench_p5() override = default;

  // resumeState stands in for the final wait: the first call does the work and any later one
  // returns at once. It is set before the division because the division throws and nothing after
  // it would run.
  void execute() override {
    if (resumeState != 0) return;
    resumeState = 1;
    const Vec l = vec("1101"), r = vec("0000");
    TovaConstraints out;
    // Both operands have four elements, so the first quotient index is 4, outside (3 downto 0).
    // This is the source of the "index 4" in the expected fatal message. The assignment to q has
    // no counterpart here, since control does not come back from the call.
    IeeeNumeric_std->Divide192(&out, l.data(), l.b(), r.data(), r.b());
  }
};

// Defined after the process class because creating the process needs its complete type.
void Work_divide_bench::vhdlArchImplement() {
  globalDesign->addProcess(tovaCreate<Work_divide_bench_p5>(":5", this), 255);
}

// The root region above the bench; topModuleInstantiate is where the run obtains the design and
// its configuration.
class DivideRoot : public Tova__s6 {
 public:
  DivideRoot() : Tova__s6(false, "_top", "_top", nullptr, nullptr, Tova::ArchBlk, 0) {}
  TovaConfigDecl* topModuleInstantiate() override { return tovaInstantiateTop<Work_divide_bench>(this, "divide"); }
};

// Order matters: Numeric_std uses Std_logic_1164, so that package must be built first, as
// numericPackage also does.
constexpr TovaPackageStep kPackages[] = {
    {"Std_logic_1164", tovaConstructPackage<Ieee_std_logic_1164, IeeeStd_logic_1164>},
    {"Numeric_std", tovaConstructPackage<Ieee_numeric_std, IeeeNumeric_std>},
};

// The program: its reports go to standard error too, in their order.
[[noreturn]] void runDivideProgram() {
  // A writable array, because argv takes char* and a string literal is const.
  char name[] = "divide";
  char* argv[] = {name, nullptr};
  // Death tests match against standard error alone. Pointing descriptor 1 at it before the run
  // puts the report and the fatal message into one stream.
  dup2(2, 1);
  // The snapshot's return value becomes the process's exit status, which is what the death test
  // checks.
  std::exit(tovaRunSnapshot<DivideRoot>(1, argv, kPackages));
}

TEST(NumericStdDivModDeathTest, ZeroDivisorEndsTheRunWithStatusOne) {
  // In this style the child process starts the test program afresh and runs just this test, so
  // packages and designs built by earlier tests do not exist in it and the snapshot can build its
  // own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The pattern fixes the order as well as the texts: the zero divisor is reported first, at time
  // 0, and the index error then ends the run with status 1.
  EXPECT_EXIT(runDivideProgram(), testing::ExitedWithCode(1),
              "\\*\\* Error: 0 fs\\+0: DIV, MOD, or REM by zero\n.*\n"
              "\\*\\* Fatal: 0 fs\\+0: index 4 out of range 3 downto 0\n");
}

}  // namespace
