// The "+", "-", "*", unary, ABS and comparison overloads of std_logic_arith
// against exact arithmetic, with their result bounds, metavalue results and
// warnings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ieee_testing.h"

namespace {

using Arith = Ieee_std_logic_arith;

using ieee_testing::ArithRow;
using ieee_testing::ArrayCall;
using ieee_testing::bind;
using ieee_testing::bitsOf;
using ieee_testing::BoolCall;
using ieee_testing::codesOf;
using ieee_testing::CompareRow;
using ieee_testing::exactCompare;
using ieee_testing::integer;
using ieee_testing::Kind;
using ieee_testing::kLiterals;
using ieee_testing::literalsOf;
using ieee_testing::Operand;
using ieee_testing::operandsOf;
using ieee_testing::Result;
using ieee_testing::run;
using ieee_testing::warnings;
using ieee_testing::wrapSigned;

// The tests that count warnings call this before they first read the counter, so whatever fetching
// the package reports stays out of the difference.
Arith* arith() { return ieee_testing::arithPackage(); }

// Only these two kinds have a length of their own; an INTEGER or a single std_ulogic takes its
// length from the other operand.
bool isVector(Kind k) { return k == Kind::U || k == Kind::S; }

using CVV = char (Arith::*)(const char*, const TovaConstraints*, const char*, const TovaConstraints*);

// ---- "+", "-" and "*" against exact arithmetic

int resultLength(const ArithRow& row, const Operand& l, const Operand& r) {
  // Gives the length the result must have, which is also the modulus for sums and differences. In
  // a mixed pair the UNSIGNED side counts one element more, so that its value stays non-negative
  // when read as signed: a 2-element UNSIGNED plus a 1-element SIGNED gives max(3, 1) = 3.
  int lw = l.width(), rw = r.width();
  bool mixed = row.l != row.r;
  // The product of two vectors is as long as both together, plus one for a mixed pair: 2 by 2
  // elements gives 5. Rows with a scalar also count as mixed, but none of them multiplies.
  if (row.op == '*') return lw + rw + (mixed ? 1 : 0);
  if (!isVector(row.l)) return rw;
  if (!isVector(row.r)) return lw;
  if (row.l == Kind::U && row.r == Kind::S) return std::max(lw + 1, rw);
  if (row.l == Kind::S && row.r == Kind::U) return std::max(lw, rw + 1);
  return std::max(lw, rw);
}

// Any operator other than '+' and '-' multiplies, so a new row with another character would be
// computed as a product without notice.
long long exact(char op, long long a, long long b) { return op == '+' ? a + b : op == '-' ? a - b : a * b; }

// The kinds in a row do double duty: they select the operands passed to the call and they fix the
// expected length. A row whose kinds don't match its member's signature would therefore test the
// wrong thing.
std::vector<ArithRow> arithRows() {
  using K = Kind;
  // Each combination of operator and operand kinds is listed under two members. As the expectation
  // depends only on the operator and the kinds, both members must return the same text and bounds.
  return {
      {"Add30", bind(&Arith::Add30), K::U, K::U, '+'},
      {"Add129", bind(&Arith::Add129), K::U, K::U, '+'},
      {"Add39", bind(&Arith::Add39), K::S, K::S, '+'},
      {"Add137", bind(&Arith::Add137), K::S, K::S, '+'},
      {"Add47", bind(&Arith::Add47), K::U, K::S, '+'},
      {"Add145", bind(&Arith::Add145), K::U, K::S, '+'},
      {"Add55", bind(&Arith::Add55), K::S, K::U, '+'},
      {"Add153", bind(&Arith::Add153), K::S, K::U, '+'},
      {"Add64", bind(&Arith::Add64), K::U, K::I, '+'},
      {"Add161", bind(&Arith::Add161), K::U, K::I, '+'},
      {"Add72", bind(&Arith::Add72), K::I, K::U, '+'},
      {"Add169", bind(&Arith::Add169), K::I, K::U, '+'},
      {"Add80", bind(&Arith::Add80), K::S, K::I, '+'},
      {"Add177", bind(&Arith::Add177), K::S, K::I, '+'},
      {"Add88", bind(&Arith::Add88), K::I, K::S, '+'},
      {"Add185", bind(&Arith::Add185), K::I, K::S, '+'},
      {"Add97", bind(&Arith::Add97), K::U, K::B, '+'},
      {"Add193", bind(&Arith::Add193), K::U, K::B, '+'},
      {"Add105", bind(&Arith::Add105), K::B, K::U, '+'},
      {"Add201", bind(&Arith::Add201), K::B, K::U, '+'},
      {"Add113", bind(&Arith::Add113), K::S, K::B, '+'},
      {"Add209", bind(&Arith::Add209), K::S, K::B, '+'},
      {"Add121", bind(&Arith::Add121), K::B, K::S, '+'},
      {"Add217", bind(&Arith::Add217), K::B, K::S, '+'},
      {"Subtract225", bind(&Arith::Subtract225), K::U, K::U, '-'},
      {"Subtract321", bind(&Arith::Subtract321), K::U, K::U, '-'},
      {"Subtract233", bind(&Arith::Subtract233), K::S, K::S, '-'},
      {"Subtract329", bind(&Arith::Subtract329), K::S, K::S, '-'},
      {"Subtract241", bind(&Arith::Subtract241), K::U, K::S, '-'},
      {"Subtract337", bind(&Arith::Subtract337), K::U, K::S, '-'},
      {"Subtract249", bind(&Arith::Subtract249), K::S, K::U, '-'},
      {"Subtract345", bind(&Arith::Subtract345), K::S, K::U, '-'},
      {"Subtract257", bind(&Arith::Subtract257), K::U, K::I, '-'},
      {"Subtract353", bind(&Arith::Subtract353), K::U, K::I, '-'},
      {"Subtract265", bind(&Arith::Subtract265), K::I, K::U, '-'},
      {"Subtract361", bind(&Arith::Subtract361), K::I, K::U, '-'},
      {"Subtract273", bind(&Arith::Subtract273), K::S, K::I, '-'},
      {"Subtract369", bind(&Arith::Subtract369), K::S, K::I, '-'},
      {"Subtract281", bind(&Arith::Subtract281), K::I, K::S, '-'},
      {"Subtract377", bind(&Arith::Subtract377), K::I, K::S, '-'},
      {"Subtract289", bind(&Arith::Subtract289), K::U, K::B, '-'},
      {"Subtract385", bind(&Arith::Subtract385), K::U, K::B, '-'},
      {"Subtract297", bind(&Arith::Subtract297), K::B, K::U, '-'},
      {"Subtract393", bind(&Arith::Subtract393), K::B, K::U, '-'},
      {"Subtract305", bind(&Arith::Subtract305), K::S, K::B, '-'},
      {"Subtract401", bind(&Arith::Subtract401), K::S, K::B, '-'},
      {"Subtract313", bind(&Arith::Subtract313), K::B, K::S, '-'},
      {"Subtract409", bind(&Arith::Subtract409), K::B, K::S, '-'},
      {"Multiply465", bind(&Arith::Multiply465), K::U, K::U, '*'},
      {"Multiply497", bind(&Arith::Multiply497), K::U, K::U, '*'},
      {"Multiply473", bind(&Arith::Multiply473), K::S, K::S, '*'},
      {"Multiply505", bind(&Arith::Multiply505), K::S, K::S, '*'},
      {"Multiply481", bind(&Arith::Multiply481), K::S, K::U, '*'},
      {"Multiply513", bind(&Arith::Multiply513), K::S, K::U, '*'},
      {"Multiply489", bind(&Arith::Multiply489), K::U, K::S, '*'},
      {"Multiply521", bind(&Arith::Multiply521), K::U, K::S, '*'},
  };
}

TEST(ArithOperators, SumsDifferencesAndProductsMatchExactArithmetic) {
  arith();
  // Read after the package is fetched and compared once after all the loops, so a single stray
  // warning in any row fails the test.
  int before = warnings();
  for (const ArithRow& row : arithRows()) {
    for (const Operand& l : operandsOf(row.l)) {
      for (const Operand& r : operandsOf(row.r)) {
        // Computed for each pair, because the operands of one kind may differ in length.
        int n = resultLength(row, l, r);
        Result got = run(row.call, l, r);
        // A product always fits its result, so the modulus only matters
        // for sums and differences.
        EXPECT_EQ(got.text, bitsOf(exact(row.op, l.value, r.value), n))
            << row.name << "(" << l.text() << ", " << r.text() << ")";
        // The result is numbered n - 1 downto 0 whatever bounds the operands have; for an empty
        // result that means -1 downto 0.
        EXPECT_TRUE(got.b.left == n - 1 && got.b.right == 0 && got.b.direction == Tova::Downto)
            << row.name << "(" << l.text() << ", " << r.text() << ") bounds " << got.b.left << " " << got.b.right << " "
            << got.b.direction;
      }
    }
  }
  EXPECT_EQ(warnings(), before) << "operands of '0' and '1' never warn";
}

// ---- comparisons against exact arithmetic

std::vector<CompareRow> compareRows() {
  using K = Kind;
  // Each of the six operators has the same eight pairings: the four of UNSIGNED and SIGNED, and
  // each of these kinds with an INTEGER on either side. There are no rows for a single std_ulogic.
  std::vector<CompareRow> rows = {
      {"Less529", bind(&Arith::Less529), K::U, K::U, "<"},
      {"Less537", bind(&Arith::Less537), K::S, K::S, "<"},
      {"Less545", bind(&Arith::Less545), K::U, K::S, "<"},
      {"Less553", bind(&Arith::Less553), K::S, K::U, "<"},
      {"Less561", bind(&Arith::Less561), K::U, K::I, "<"},
      {"Less569", bind(&Arith::Less569), K::I, K::U, "<"},
      {"Less577", bind(&Arith::Less577), K::S, K::I, "<"},
      {"Less585", bind(&Arith::Less585), K::I, K::S, "<"},
      {"LessEqual593", bind(&Arith::LessEqual593), K::U, K::U, "<="},
      {"LessEqual601", bind(&Arith::LessEqual601), K::S, K::S, "<="},
      {"LessEqual609", bind(&Arith::LessEqual609), K::U, K::S, "<="},
      {"LessEqual617", bind(&Arith::LessEqual617), K::S, K::U, "<="},
      {"LessEqual625", bind(&Arith::LessEqual625), K::U, K::I, "<="},
      {"LessEqual633", bind(&Arith::LessEqual633), K::I, K::U, "<="},
      {"LessEqual641", bind(&Arith::LessEqual641), K::S, K::I, "<="},
      {"LessEqual649", bind(&Arith::LessEqual649), K::I, K::S, "<="},
      {"Greater_Unsigned_Unsigned", bind(&Arith::Greater_Unsigned_Unsigned), K::U, K::U, ">"},
      {"Greater665", bind(&Arith::Greater665), K::S, K::S, ">"},
      {"Greater673", bind(&Arith::Greater673), K::U, K::S, ">"},
      {"Greater681", bind(&Arith::Greater681), K::S, K::U, ">"},
      {"Greater689", bind(&Arith::Greater689), K::U, K::I, ">"},
      {"Greater697", bind(&Arith::Greater697), K::I, K::U, ">"},
      {"Greater705", bind(&Arith::Greater705), K::S, K::I, ">"},
      {"Greater713", bind(&Arith::Greater713), K::I, K::S, ">"},
      {"GreaterEqual721", bind(&Arith::GreaterEqual721), K::U, K::U, ">="},
      {"GreaterEqual729", bind(&Arith::GreaterEqual729), K::S, K::S, ">="},
      {"GreaterEqual737", bind(&Arith::GreaterEqual737), K::U, K::S, ">="},
      {"GreaterEqual745", bind(&Arith::GreaterEqual745), K::S, K::U, ">="},
      {"GreaterEqual753", bind(&Arith::GreaterEqual753), K::U, K::I, ">="},
      {"GreaterEqual761", bind(&Arith::GreaterEqual761), K::I, K::U, ">="},
      {"GreaterEqual769", bind(&Arith::GreaterEqual769), K::S, K::I, ">="},
      {"GreaterEqual777", bind(&Arith::GreaterEqual777), K::I, K::S, ">="},
      {"Equal_Unsigned_Unsigned", bind(&Arith::Equal_Unsigned_Unsigned), K::U, K::U, "="},
      {"Equal793", bind(&Arith::Equal793), K::S, K::S, "="},
      {"Equal801", bind(&Arith::Equal801), K::U, K::S, "="},
      {"Equal809", bind(&Arith::Equal809), K::S, K::U, "="},
      {"Equal817", bind(&Arith::Equal817), K::U, K::I, "="},
      {"Equal825", bind(&Arith::Equal825), K::I, K::U, "="},
      {"Equal833", bind(&Arith::Equal833), K::S, K::I, "="},
      {"Equal841", bind(&Arith::Equal841), K::I, K::S, "="},
      {"notEqual849", bind(&Arith::notEqual849), K::U, K::U, "/="},
      {"notEqual857", bind(&Arith::notEqual857), K::S, K::S, "/="},
      {"notEqual865", bind(&Arith::notEqual865), K::U, K::S, "/="},
      {"notEqual873", bind(&Arith::notEqual873), K::S, K::U, "/="},
      {"notEqual881", bind(&Arith::notEqual881), K::U, K::I, "/="},
      {"notEqual889", bind(&Arith::notEqual889), K::I, K::U, "/="},
      {"notEqual897", bind(&Arith::notEqual897), K::S, K::I, "/="},
      {"notEqual905", bind(&Arith::notEqual905), K::I, K::S, "/="},
  };
  return rows;
}

// An INTEGER operand is cut to the working length (the vector's length,
// one more for UNSIGNED) and read as a signed number.
long long integerAsCompared(const CompareRow& row, const Operand& i, const Operand& v) {
  // The vector may stand on either side, and its kind decides the working length.
  Kind vk = row.l == Kind::I ? row.r : row.l;
  // Against UNSIGNED "11" the integer 4 is cut to 3 elements, "100", and becomes -4. Against
  // SIGNED "01" the integer 2 is cut to 2 elements, "10", and becomes -2. The expected result
  // follows this reading, not the integer's mathematical value.
  return wrapSigned(i.i, v.width() + (vk == Kind::U ? 1 : 0));
}

TEST(ArithComparisons, AllOperatorsMatchExactArithmetic) {
  arith();
  int before = warnings();
  for (const CompareRow& row : compareRows()) {
    for (const Operand& l : operandsOf(row.l)) {
      for (const Operand& r : operandsOf(row.r)) {
        // Only the INTEGER side is reinterpreted; a vector keeps its exact value. The arguments
        // are swapped between this line and the next, so that the integer comes first in both
        // calls.
        long long a = row.l == Kind::I ? integerAsCompared(row, l, r) : l.value;
        long long b = row.r == Kind::I ? integerAsCompared(row, r, l) : r.value;
        // The members return a char, so the expected truth value is written as 1 or 0 to compare
        // exactly.
        EXPECT_EQ(row.call(l, r), exactCompare(row.op, a, b) ? 1 : 0)
            << row.name << "(" << l.text() << ", " << r.text() << ")";
      }
    }
  }
  EXPECT_EQ(warnings(), before);
}

// ---- cases that the tables above do not reach

Operand vec(std::string_view s, int left, int direction) { return ieee_testing::vectorOf(Kind::U, s, left, direction); }
// Numbers the elements size - 1 downto 0; an empty string gives -1 downto 0, a null range.
Operand vec(std::string_view s) { return vec(s, static_cast<int>(s.size()) - 1, Tova::Downto); }
// The element's code is its position in kLiterals, so c must be one of those characters. The other
// numeric fields stay 0 even for '1', which suits cases with a written-out result but not the
// exact arithmetic above.
Operand ulogic(char c) { return Operand{Kind::B, "", {}, 0, static_cast<char>(kLiterals.find(c)), 0}; }

// The length of expected is checked too, since the test derives the result bounds from it.
struct EdgeCase {
  const char* name;
  ArrayCall call;
  Operand l, r;
  const char* expected;
};

TEST(ArithOperators, EdgeCasesKeepValuesAndBounds) {
  arith();
  // The first case computes 15 + 1 = 16, which is 0 in 4 elements, and gives its operands unusual
  // bounds to show that they don't reach the result. In the Add47 case 3 - 1 = 2 needs 3 elements,
  // "010", because the UNSIGNED side counts one more. In the Multiply489 case 3 * -1 = -3 fills 2
  // + 2 + 1 elements as "11101".
  const EdgeCase cases[] = {
      {"Add30 wraps", bind(&Arith::Add30), vec("1111", 7, Tova::To), vec("01", 9, Tova::Downto), "0000"},
      {"Add64 of 5 and -1", bind(&Arith::Add64), vec("0101"), integer(-1), "0100"},
      {"Subtract225 wraps", bind(&Arith::Subtract225), vec("0000"), vec("0001"), "1111"},
      {"Add47 of 3 and -1", bind(&Arith::Add47), vec("11"), vec("1"), "010"},
      {"Multiply489 of 3 and -1", bind(&Arith::Multiply489), vec("11"), vec("11"), "11101"},
      {"Add30 reads L and H as bits", bind(&Arith::Add30), vec("LH"), vec("H"), "10"},
      {"Subtract289 of 0 and 1", bind(&Arith::Subtract289), vec("00"), ulogic('1'), "11"},
      {"Add97 of 3 and 1", bind(&Arith::Add97), vec("11"), ulogic('H'), "00"},
  };
  for (const EdgeCase& c : cases) {
    Result got = run(c.call, c.l, c.r);
    // Taken from the expected text rather than from resultLength, so these cases don't depend on
    // that model.
    int n = static_cast<int>(std::string_view(c.expected).size());
    EXPECT_EQ(got.text, c.expected) << c.name;
    EXPECT_TRUE(got.b.left == n - 1 && got.b.right == 0 && got.b.direction == Tova::Downto) << c.name;
  }
}

using Unary = char* (Arith::*)(TovaConstraints*, const char*, const TovaConstraints*);

// Runs a one-operand member and returns its text together with the bounds it set.
Result runUnary(Unary f, const Operand& l) {
  TovaConstraints out;
  // The bounds start at values that no expected result has, so a member that left them unset would
  // fail the checks of the callers.
  out.setConstraints(-99, -99, Tova::To);
  const char* bytes = (arith()->*f)(&out, l.bytes.data(), &l.b);
  // The length has to be read after the call, because the member sets it through out.
  return Result{literalsOf(bytes, out.length()), out};
}

TEST(ArithUnary, PlusCopiesMinusAndAbsNegateOverAllSmallOperands) {
  arith();
  struct Row {
    const char* name;
    Unary f;
    Kind k;
    char op;  // '+' copy, '-' negate, 'a' ABS
  };
  // The op column selects the expectation: '+' copies, '-' negates, and 'a' does one or the other
  // depending on the sign of the operand.
  const Row rows[] = {
      {"Add415", &Arith::Add415, Kind::U, '+'},
      {"Add421", &Arith::Add421, Kind::S, '+'},
      {"Add439", &Arith::Add439, Kind::U, '+'},
      {"Add445", &Arith::Add445, Kind::S, '+'},
      {"Subtract427", &Arith::Subtract427, Kind::S, '-'},
      {"Subtract451", &Arith::Subtract451, Kind::S, '-'},
      {"G7k", &Arith::G7k, Kind::S, 'a'},
      {"G7K", &Arith::G7K, Kind::S, 'a'},
  };
  for (const Row& row : rows) {
    for (const Operand& l : operandsOf(row.k)) {
      int n = l.width();
      // ABS of a non-negative operand, zero included, is treated as a copy, so it shares the
      // expectation of unary plus.
      bool copies = row.op == '+' || (row.op == 'a' && l.value >= 0);
      Result got = runUnary(row.f, l);
      if (copies) {
        EXPECT_EQ(got.text, literalsOf(l.bytes.data(), n)) << row.name << "(" << l.text() << ")";
        // A copy keeps the operand's own numbering, unlike the binary operators, which renumber
        // their result.
        EXPECT_TRUE(got.b.left == l.b.left && got.b.right == l.b.right && got.b.direction == l.b.direction)
            << row.name << "(" << l.text() << ") keeps L's bounds";
      } else {
        // The negation is taken modulo 2**n, so the minimum maps to itself: -4 in 3 elements
        // becomes 4, again "100".
        EXPECT_EQ(got.text, bitsOf(-l.value, n)) << row.name << "(" << l.text() << ")";
        // A negated result is always renumbered, even when the operand is zero and its value
        // doesn't change.
        EXPECT_TRUE(got.b.left == n - 1 && got.b.right == 0 && got.b.direction == Tova::Downto)
            << row.name << "(" << l.text() << ")";
      }
    }
  }
}

TEST(ArithUnary, EdgeCases) {
  arith();
  // 'L' and 'H' must come through as they are, not as '0' and '1', and the ascending bounds 1 to 2
  // must be kept.
  Result plus = runUnary(&Arith::Add415, vec("LH", 1, Tova::To));
  EXPECT_EQ(plus.text, "LH");
  EXPECT_TRUE(plus.b.left == 1 && plus.b.right == 2 && plus.b.direction == Tova::To);

  // The positive operand is numbered 5 downto 4, and ABS hands back exactly that numbering.
  Result absPositive = runUnary(&Arith::G7k, vec("01", 5, Tova::Downto));
  EXPECT_EQ(absPositive.text, "01");
  EXPECT_TRUE(absPositive.b.left == 5 && absPositive.b.right == 4);

  // The same numbering with the value -1 takes the other path: the result is 1, written "01", and
  // numbered 1 downto 0.
  Result absNegative = runUnary(&Arith::G7k, vec("11", 5, Tova::Downto));
  EXPECT_EQ(absNegative.text, "01");
  EXPECT_TRUE(absNegative.b.left == 1 && absNegative.b.right == 0);

  EXPECT_EQ(runUnary(&Arith::Subtract427, vec("100")).text, "100") << "the negation of the minimum wraps";
  EXPECT_EQ(runUnary(&Arith::G7K, vec("L1")).text, "L1") << "a leading 'L' is non-negative and copied as it is";

  // A metavalue sign takes the negation, which makes the result all 'X'.
  EXPECT_EQ(runUnary(&Arith::G7k, vec("X0")).text, "XX");
  // 'Z' in the sign position behaves like 'X' above, and the valid '1' behind it does not survive.
  EXPECT_EQ(runUnary(&Arith::G7K, vec("Z1")).text, "XX");
}

// ---- metavalues

TEST(ArithMetavalues, AnyMetavalueMakesTheWholeResultX) {
  arith();
  // The result keeps the length it would have without metavalues, here max(4, 2) = 4. The lines
  // below repeat this with a metavalue in either operand, next to an INTEGER, and in products.
  EXPECT_EQ(run(bind(&Arith::Add30), vec("01X1"), vec("01")).text, "XXXX");
  EXPECT_EQ(run(bind(&Arith::Add39), vec("0Z"), vec("011")).text, "XXX");
  EXPECT_EQ(run(bind(&Arith::Subtract257), vec("U10"), integer(1)).text, "XXX");
  EXPECT_EQ(run(bind(&Arith::Add169), integer(1), vec("1-")).text, "XX");
  // 'W' counts as a metavalue although 'L' and 'H' do not, and a product of 2 by 2 elements gives
  // four 'X's.
  EXPECT_EQ(run(bind(&Arith::Multiply505), vec("0W"), vec("01")).text, "XXXX");
  // The mixed product has its extra element here as well, so five 'X's are expected.
  EXPECT_EQ(run(bind(&Arith::Multiply489), vec("11"), vec("X1")).text, "XXXXX");

  // The second metavalue call of the run warns no more.
  int before = warnings();
  // The calls above have already used up the single report, so this holds whether the test runs
  // alone or after others.
  EXPECT_EQ(run(bind(&Arith::Add129), vec("X"), vec("1")).text, "X");
  EXPECT_EQ(warnings(), before);
}

// In contrast to a metavalue inside a vector, one given as a single std_ulogic is reported each
// time, so the result doesn't depend on which tests ran before.
TEST(ArithMetavalues, StdUlogicOperandWarnsOnEveryCall) {
  arith();
  // Two rounds are needed: one alone could not tell a warning on every call from a warning once
  // per run.
  for (int call = 0; call < 2; ++call) {
    int before = warnings();
    EXPECT_EQ(run(bind(&Arith::Add97), vec("01"), ulogic('X')).text, "XX");
    EXPECT_EQ(warnings(), before + 1) << "call " << call;
  }
}

// A fresh process, so that no earlier metavalue has used up the one report.
TEST(ArithMetavaluesDeathTest, VectorMetavalueWarnsOncePerRun) {
  // The threadsafe style starts the test binary anew for the child process, whereas the fast style
  // forks and would inherit a report that has already been used up.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child captures standard output, where the warning is printed, and passes its findings on
  // through stderr, which is what EXPECT_EXIT matches. "once" holds if a warning marker is found,
  // the full message follows it, and no second "** " comes after; the search from at + 1 steps
  // past the first marker. Both results are printed as well, so the second call is shown to give
  // 'X's although it stays silent.
  EXPECT_EXIT(
      {
        arith();
        testing::internal::CaptureStdout();
        Result first = run(bind(&Arith::Add30), vec("0X01"), vec("01"));
        Result second = run(bind(&Arith::Subtract233), vec("U1"), vec("01"));
        std::string out = testing::internal::GetCapturedStdout();
        std::string text = "There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, the result will be 'X'(es).";
        std::size_t at = out.find("** Warning: ");
        bool once = at != std::string::npos && out.find(text, at) != std::string::npos &&
                    out.find("** ", at + 1) == std::string::npos;
        std::fprintf(stderr, "results %s %s once %d\n", first.text.c_str(), second.text.c_str(), once ? 1 : 0);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "results XXXX XX once 1");
}

// ---- comparisons with metavalues and the native departures

Operand svec(std::string_view s) {
  // Only the kind changes; everything else is what vec set up for UNSIGNED. That is enough here
  // because the callers pass just the bytes and the bounds to the member.
  Operand o = vec(s);
  o.kind = Kind::S;
  return o;
}

TEST(ArithComparisons, NativeGreaterAndEqualDecideWithoutWarning) {
  arith();
  struct Case {
    const char* name;
    CVV f;
    const char* l;
    const char* r;
    char expected;
  };
  // For ">" operands are aligned at the low end, so "1" exceeds "00". The highest position that
  // differs decides: "01X" beats "001" before the 'X' is reached, while a metavalue met first, as
  // in "X1" or "Z0", gives 0. For "=" a metavalue in both operands makes them equal whatever the
  // other elements are, and one in a single operand makes them unequal. An empty operand compares
  // as zero, so "00" equals "" but "" does not equal 'H'.
  const Case cases[] = {
      {">", &Arith::Greater_Unsigned_Unsigned, "1", "00", 1},
      {">", &Arith::Greater_Unsigned_Unsigned, "001", "1", 0},
      {">", &Arith::Greater_Unsigned_Unsigned, "01X", "001", 1},
      {">", &Arith::Greater_Unsigned_Unsigned, "X1", "00", 0},
      {">", &Arith::Greater_Unsigned_Unsigned, "", "", 0},
      {">", &Arith::Greater_Unsigned_Unsigned, "H", "1", 0},
      {">", &Arith::Greater_Unsigned_Unsigned, "0X", "1U", 0},
      {">", &Arith::Greater_Unsigned_Unsigned, "01", "Z0", 0},
      {">", &Arith::Greater_Unsigned_Unsigned, "H0", "01", 1},
      {"=", &Arith::Equal_Unsigned_Unsigned, "0L1", "01", 1},
      {"=", &Arith::Equal_Unsigned_Unsigned, "H0", "1L", 1},
      {"=", &Arith::Equal_Unsigned_Unsigned, "101", "01", 0},
      {"=", &Arith::Equal_Unsigned_Unsigned, "X", "UU", 1},
      {"=", &Arith::Equal_Unsigned_Unsigned, "1X", "0-", 1},
      {"=", &Arith::Equal_Unsigned_Unsigned, "X", "0", 0},
      {"=", &Arith::Equal_Unsigned_Unsigned, "0", "W", 0},
      {"=", &Arith::Equal_Unsigned_Unsigned, "", "", 1},
      {"=", &Arith::Equal_Unsigned_Unsigned, "00", "", 1},
      {"=", &Arith::Equal_Unsigned_Unsigned, "", "H", 0},
  };
  // Many of the cases contain metavalues, so an unchanged counter shows that these two members
  // decide silently.
  int before = warnings();
  for (const Case& c : cases) {
    Operand l = vec(c.l), r = vec(c.r);
    EXPECT_EQ((arith()->*c.f)(l.bytes.data(), &l.b, r.bytes.data(), &r.b), c.expected)
        << '"' << c.l << "\" " << c.name << " \"" << c.r << '"';
  }
  EXPECT_EQ(warnings(), before);
}

TEST(ArithComparisons, GeneratedOperatorsCompareConvertedOperands) {
  arith();
  Operand x = vec("X"), z = vec("Z"), w = vec("W");
  EXPECT_EQ(arith()->notEqual849(x.bytes.data(), &x.b, x.bytes.data(), &x.b), 0) << "'X' equals 'X' after conversion";
  // Neither operand is 'X' itself, yet ">=" on UNSIGNED must return 0 here, although "/=" above
  // treats 'X' and 'X' as equal.
  EXPECT_EQ(arith()->GreaterEqual721(z.bytes.data(), &z.b, w.bytes.data(), &w.b), 0);

  Operand m2 = svec("10"), x1 = svec("X1");
  // The left sign is '1', so the left side counts as negative and is the smaller one; the ">"
  // below must then be 0 for the same pair.
  EXPECT_EQ(arith()->Less537(m2.bytes.data(), &m2.b, x1.bytes.data(), &x1.b), 1) << "the signs '1' and 'X' differ";
  EXPECT_EQ(arith()->Greater665(m2.bytes.data(), &m2.b, x1.bytes.data(), &x1.b), 0);
  EXPECT_EQ(arith()->LessEqual601(x.bytes.data(), &x.b, x.bytes.data(), &x.b), 1) << "one-element SIGNED 'X' <= 'X'";
  // The strict comparison of the same one-element operand with itself gives 0, the opposite of
  // "<=" on the line above.
  EXPECT_EQ(arith()->Less529(x.bytes.data(), &x.b, x.bytes.data(), &x.b), 0);

  Operand one = vec("1"), u3 = vec("11");
  // Both operands were made by vec as UNSIGNED, but the member only receives bytes and bounds, so
  // calling a SIGNED overload is what makes them signed. The shorter one is extended with its
  // sign, which turns "1" into "11".
  EXPECT_EQ(arith()->Equal793(one.bytes.data(), &one.b, u3.bytes.data(), &u3.b), 1) << "both -1";
  // The same bytes are now UNSIGNED: 3 becomes "011" and -1 becomes "111", so they differ.
  EXPECT_EQ(arith()->Equal817(u3.bytes.data(), &u3.b, -1), 0) << "3 against -1 in 3 elements";
  EXPECT_EQ(arith()->Less561(u3.bytes.data(), &u3.b, 4), 0) << "4 reads as -4 in 3 elements";
  // 3 is not less than -1, so the result is 0 although 3 is less than 7 as plain integers.
  EXPECT_EQ(arith()->Less561(u3.bytes.data(), &u3.b, 7), 0) << "7 reads as -1 in 3 elements";
}

TEST(ArithComparisons, BitwiseEqualityFollowsTheIndicesOfL) {
  arith();
  Operand a = vec("01X", 2, Tova::Downto), b = vec("01X", 2, Tova::Downto), c = vec("011", 2, Tova::Downto);
  Operand none = vec("");
  // Elements are compared as they stand, so 'X' matches 'X' and the whole comparison is true, with
  // no metavalue rule applied.
  EXPECT_EQ(arith()->F16h(a.bytes.data(), &a.b, b.bytes.data(), &b.b), 1);
  // F16G must give the opposite of F16h for each pair tried here.
  EXPECT_EQ(arith()->F16G(a.bytes.data(), &a.b, b.bytes.data(), &b.b), 0);
  EXPECT_EQ(arith()->F16h(a.bytes.data(), &a.b, c.bytes.data(), &c.b), 0);
  EXPECT_EQ(arith()->F16G(a.bytes.data(), &a.b, c.bytes.data(), &c.b), 1);
  // An empty left operand has no index at which the two could differ, so the result is true even
  // though the right operand has three elements.
  EXPECT_EQ(arith()->F16h(none.bytes.data(), &none.b, c.bytes.data(), &c.b), 1);
  EXPECT_EQ(arith()->F16G(none.bytes.data(), &none.b, c.bytes.data(), &c.b), 0);
  // Elements are matched by index: R's element 2 is its last here.
  Operand up = vec("X10", 0, Tova::To);
  // Index 2 holds '0' in both, index 1 holds '1' and index 0 holds 'X', although the two strings
  // read in opposite orders.
  EXPECT_EQ(arith()->F16h(a.bytes.data(), &a.b, up.bytes.data(), &up.b), 1);
}

}  // namespace

namespace {

// Wide UNSIGNED operands of '0', '1', 'L' and 'H' with INTEGERs: the sums
// and differences modulo 2**width, eight-element chunks and all.
TEST(ArithWide, UnsignedPlusAndMinusIntegerModuloTheWidth) {
  Arith* a = arith();
  // A fixed seed repeats the same operands on every run with the same C library.
  std::srand(7);
  // Stopping at 62 keeps both the value and the shift that builds the mask within 64 bits.
  for (int width = 1; width <= 62; ++width) {
    for (int trial = 0; trial < 20; ++trial) {
      std::string text;
      unsigned long long value = 0;
      for (int k = 0; k < width; ++k) {
        int bit = std::rand() & 1;
        value = (value << 1) | static_cast<unsigned>(bit);
        // A second draw picks the spelling, so the strong and weak forms of the same bit are mixed
        // within one operand.
        text += (std::rand() & 1) ? (bit ? 'H' : 'L') : (bit ? '1' : '0');
      }
      std::string bytes = codesOf(text);
      TovaConstraints lb;
      // The length is still width, but the range ends at 3 instead of 0, which would expose code
      // that takes an element's index for its weight.
      lb.setConstraints(width + 2, 3, Tova::Downto);
      // Every third trial is negative. The negation can't overflow, because rand() returns between
      // 0 and RAND_MAX, which fits an int.
      int r = (trial % 3 == 0) ? -std::rand() : std::rand();
      unsigned long long mask = (1ull << width) - 1;
      for (bool minus : {false, true}) {
        TovaConstraints out;
        const char* s = minus ? a->Subtract257(&out, bytes.data(), &lb, r) : a->Add161(&out, bytes.data(), &lb, r);
        // The integer is sign-extended to 64 bits and then added or subtracted with unsigned
        // wraparound. As 2**width divides 2**64, masking gives the right remainder: at width 3, 1
        // + (-2) wraps to all ones and is masked to 7, "111".
        unsigned long long expected =
            (minus ? value - static_cast<unsigned long long>(static_cast<long long>(r))
                   : value + static_cast<unsigned long long>(static_cast<long long>(r))) &
            mask;
        std::string want;
        for (int k = width - 1; k >= 0; --k) want += ((expected >> k) & 1) ? '1' : '0';
        EXPECT_EQ(literalsOf(s, out.length()), want) << text << (minus ? " - " : " + ") << r;
        // Together with the direction below and the length of the text above, this also fixes the
        // right bound at 0.
        EXPECT_EQ(out.left, width - 1);
        EXPECT_EQ(out.direction, Tova::Downto);
      }
    }
  }
}

}  // namespace
