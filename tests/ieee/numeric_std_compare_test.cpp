// numeric_std comparisons: the six operators in their six forms at their
// edges: resizing, 'L' and 'H', metavalues and null operands with their
// warnings, and integers too wide for the array.
#include <climits>
#include <string>

#include "numeric_std_testing.h"

namespace {

using namespace numeric_std_testing;
using P = Ieee_numeric_std;
using ArrayArray = char (P::*)(const char*, const TovaConstraints*, const char*, const TovaConstraints*);
using IntegerArray = char (P::*)(int, const char*, const TovaConstraints*);
using ArrayInteger = char (P::*)(const char*, const TovaConstraints*, int);

// One operator in its six forms, in declaration order, with its warnings.
struct Operator {
  const char* symbol;
  ArrayArray onUnsigned, onSigned;
  // The natural forms pair a NATURAL with an UNSIGNED, the integer forms an INTEGER with a SIGNED.
  IntegerArray naturalLeft, integerLeft;
  ArrayInteger naturalRight, integerRight;
  bool warnedAnswer;  // what it returns with a warning
};

// The order counts: op() falls back to the first entry, and the last test matches its length
// tables to these entries by index.
const Operator kOperators[] = {
    {">", &P::Greater336, &P::Greater344, &P::Greater352, &P::Greater360, &P::Greater368, &P::Greater376, false},
    {"<", &P::Less384, &P::Less392, &P::Less400, &P::Less408, &P::Less416, &P::Less424, false},
    {"<=", &P::LessEqual432, &P::LessEqual440, &P::LessEqual448, &P::LessEqual456, &P::LessEqual464, &P::LessEqual472,
     false},
    {">=", &P::GreaterEqual480, &P::GreaterEqual488, &P::GreaterEqual496, &P::GreaterEqual504, &P::GreaterEqual512,
     &P::GreaterEqual520, false},
    {"=", &P::Equal528, &P::Equal536, &P::Equal544, &P::Equal552, &P::Equal560, &P::Equal568, false},
    {"/=", &P::notEqual576, &P::notEqual584, &P::notEqual592, &P::notEqual600, &P::notEqual608, &P::notEqual616, true},
};

// Compares the text of the symbols, not the pointers. A symbol missing from the table yields the
// ">" entry.
const Operator& op(std::string_view symbol) {
  for (const Operator& o : kOperators)
    if (o.symbol == symbol) return o;
  return kOperators[0];
}

std::string answer(const Operator& o) { return o.warnedAnswer ? "TRUE" : "FALSE"; }

// Builds the text as ReportLog hands it back, severity prefix included, so tests can compare whole
// strings.
std::string nullWarning(const Operator& o) {
  return std::string("Warning: NUMERIC_STD.\"") + o.symbol + "\": null argument detected, returning " + answer(o);
}
std::string metaWarning(const Operator& o) {
  return std::string("Warning: NUMERIC_STD.\"") + o.symbol + "\": metavalue detected, returning " + answer(o);
}

// The type of the member pointer selects the overload. Returning int widens the char result, so
// the expectations compare it with 0 and 1 and a failure prints a number.
int call(ArrayArray f, const Vec& l, const Vec& r) { return (pkg().*f)(l.data(), l.b(), r.data(), r.b()); }
int call(IntegerArray f, int l, const Vec& r) { return (pkg().*f)(l, r.data(), r.b()); }
int call(ArrayInteger f, const Vec& l, int r) { return (pkg().*f)(l.data(), l.b(), r); }

TEST(NumericStdCompare, OperandsOfDifferentLengthsAreResized) {
  ReportLog log;
  // Both operands are 5. The shorter one has to be extended on the left with '0' before the
  // elements are compared.
  EXPECT_EQ(call(op("=").onUnsigned, vec("0101"), vec("00101")), 1);
  EXPECT_EQ(call(op("<").onUnsigned, vec("0101"), vec("00101")), 0);
  EXPECT_EQ(call(op("<=").onUnsigned, vec("0101", 0, 1), vec("00101")), 1);
  // SIGNED extends with the sign element: "11" is -1 and becomes "1111". Filling with '0' would
  // make it 3 and the comparison false.
  EXPECT_EQ(call(op("=").onSigned, vec("11"), vec("1111")), 1);
  EXPECT_EQ(call(op(">").onSigned, vec("01"), vec("1111")), 1);
  // This is -8 < 7. Read as UNSIGNED the same elements would be 8 and 7, and the answer would
  // flip.
  EXPECT_EQ(call(op("<").onSigned, vec("1000"), vec("0111")), 1);
  EXPECT_EQ(call(op(">=").onSigned, vec("1"), vec("0")), 0);  // -1 >= 0
  EXPECT_EQ(call(op("/=").onUnsigned, vec("1"), vec("01")), 0);
  // 'L' and 'H' count as '0' and '1'.
  EXPECT_EQ(call(op("=").onUnsigned, vec("HL"), vec("10")), 1);
  EXPECT_EQ(call(op("=").onSigned, vec("HL"), vec("10", 5, 1)), 1);
  // 'H' also counts as a sign element: "HLLL" is -8, below 0.
  EXPECT_EQ(call(op("<").onSigned, vec("HLLL"), vec("0")), 1);
  EXPECT_EQ(log.take(), Texts{});
}

// A metavalue anywhere gives the warning and the fixed answer; a null
// operand gives its own warning first, whatever the other holds.
TEST(NumericStdCompare, NullAndMetavalueOperands) {
  for (const Operator& o : kOperators) {
    // Becomes 1 for "/=" and 0 for the other operators, in the int form that call() returns.
    const int fixed = o.warnedAnswer;
    // Each string holds one metavalue, first or last, beside an ordinary element.
    for (std::string_view meta : {"U0", "0X", "1Z", "W1", "-0"}) {
      for (ArrayArray f : {o.onUnsigned, o.onSigned}) {
        ReportLog log;
        EXPECT_EQ(call(f, vec(meta), vec("01")), fixed) << o.symbol << meta;
        // Here the metavalue sits in the shorter right operand, so the test has to cover both
        // operands and not just the left one.
        EXPECT_EQ(call(f, vec("0001"), vec(meta)), fixed) << o.symbol << meta;
        EXPECT_EQ(log.take(), (Texts{metaWarning(o), metaWarning(o)})) << o.symbol << meta;
      }
      ReportLog log;
      EXPECT_EQ(call(o.naturalLeft, 1, vec(meta)), fixed) << o.symbol;
      EXPECT_EQ(call(o.integerLeft, -1, vec(meta)), fixed) << o.symbol;
      EXPECT_EQ(call(o.naturalRight, vec(meta), 0), fixed) << o.symbol;
      // 5 does not fit a two-element SIGNED. Judged by sign alone, "<" would answer 1, so the
      // fixed 0 shows that the metavalue was noticed first.
      EXPECT_EQ(call(o.integerRight, vec(meta), 5), fixed) << o.symbol;
      // The parentheses ask for four copies of the warning, one for each integer form called
      // above.
      EXPECT_EQ(log.take(), Texts(4, metaWarning(o))) << o.symbol;
    }
    ReportLog log;
    // The other operand holds a metavalue, yet one null warning per call is expected and no
    // metavalue warning.
    EXPECT_EQ(call(o.onUnsigned, vec(""), vec("X1")), fixed);
    EXPECT_EQ(call(o.onSigned, vec("U"), vec("", 2, 1)), fixed);
    EXPECT_EQ(call(o.onUnsigned, vec(""), vec("")), fixed);
    EXPECT_EQ(call(o.naturalLeft, 3, vec("")), fixed);
    EXPECT_EQ(call(o.integerLeft, -3, vec("")), fixed);
    EXPECT_EQ(call(o.naturalRight, vec(""), 3), fixed);
    // INT_MIN would be too wide for nearly any array. By sign, ">" would answer 1, so the fixed 0
    // shows the null test precedes the width test.
    EXPECT_EQ(call(o.integerRight, vec("", 4, 1), INT_MIN), fixed);
    EXPECT_EQ(log.take(), Texts(7, nullWarning(o))) << o.symbol;
  }
}

// An integer that needs more elements than the array has is compared by
// its sign, without a conversion and without a warning; the metavalue test
// comes first.
TEST(NumericStdCompare, IntegersTooWideForTheArray) {
  // As UNSIGNED, "1111" is 15, the largest four-element value. As SIGNED, "0111" is 7 in a range
  // of -8 to 7. So 16 and -9 are the nearest integers that do not fit.
  const Vec four = vec("1111"), signedFour = vec("0111");
  const struct {
    const char* symbol;
    int sixteenLeft, sixteenRight, minusNineLeft, minusNineRight;
  } cases[] = {
      // NATURAL 16 op UNSIGNED, UNSIGNED op 16, INTEGER -9 op SIGNED, SIGNED op -9.
      {">", 1, 0, 0, 1},  {"<", 0, 1, 1, 0}, {"<=", 0, 1, 1, 0},
      {">=", 1, 0, 0, 1}, {"=", 0, 0, 0, 0}, {"/=", 1, 1, 1, 1},
  };
  ReportLog log;
  for (const auto& c : cases) {
    const Operator& o = op(c.symbol);
    EXPECT_EQ(call(o.naturalLeft, 16, four), c.sixteenLeft) << c.symbol;
    EXPECT_EQ(call(o.naturalRight, four, 16), c.sixteenRight) << c.symbol;
    EXPECT_EQ(call(o.integerLeft, -9, signedFour), c.minusNineLeft) << c.symbol;
    EXPECT_EQ(call(o.integerRight, signedFour, -9), c.minusNineRight) << c.symbol;
    // INT_MIN lies below the whole range just as -9 does, so the same expected column serves.
    // Likewise INT_MAX on the right shares the column of 16.
    EXPECT_EQ(call(o.integerLeft, INT_MIN, signedFour), c.minusNineLeft) << c.symbol;
    EXPECT_EQ(call(o.integerRight, signedFour, INT_MAX), c.sixteenRight) << c.symbol;
  }
  // 15 and -8 fit and are converted.
  EXPECT_EQ(call(op("=").naturalLeft, 15, four), 1);
  // 15 equals the array's value, so "<" is false. Treating 15 as too wide would make it true.
  EXPECT_EQ(call(op("<").naturalRight, four, 15), 0);
  EXPECT_EQ(call(op("=").integerLeft, -8, vec("1000")), 1);
  EXPECT_EQ(call(op("<=").integerRight, vec("1000"), -8), 1);
  EXPECT_EQ(call(op("<").integerRight, vec("1000"), -8), 0);
  EXPECT_EQ(log.take(), Texts{});
  // The metavalue test comes before the width test.
  ReportLog metaLog;
  // The width test would also give 0 here, and 1 for the "/=" call below. The answers alone cannot
  // show the order; the three logged warnings do.
  EXPECT_EQ(call(op(">=").naturalRight, vec("0X"), 16), 0);
  EXPECT_EQ(call(op("<").naturalRight, vec("0X"), 0), 0);
  EXPECT_EQ(call(op("/=").integerLeft, INT_MIN, vec("Z")), 1);
  EXPECT_EQ(metaLog.take(), (Texts{metaWarning(op(">=")), metaWarning(op("<")), metaWarning(op("/="))}));
}

TEST(NumericStdCompare, WarningTextsHaveTheirLengths) {
  // Entries follow kOperators. The two-character symbols add one, but "/=" returns TRUE, one
  // letter shorter than FALSE, and so ends at 56 and 52 again.
  const std::size_t nullLengths[] = {56, 56, 57, 57, 56, 56}, metaLengths[] = {52, 52, 53, 53, 52, 52};
  for (std::size_t i = 0; i < std::size(kOperators); ++i) {
    // The 9 removes the "Warning: " prefix, leaving the length of the message itself.
    EXPECT_EQ(nullWarning(kOperators[i]).size() - 9, nullLengths[i]) << kOperators[i].symbol;
    EXPECT_EQ(metaWarning(kOperators[i]).size() - 9, metaLengths[i]) << kOperators[i].symbol;
  }
}

}  // namespace
