// std_logic_unsigned: the package object, every overload against exact
// unsigned arithmetic with the result bounds of each, and the calls the
// design units make on slices of signal values and on literals.
#include "std_logic_unsigned.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ieee_testing.h"
#include "std_logic_arith.h"

namespace {

using Unsigned = Ieee_std_logic_unsigned;

using ieee_testing::ArrayCall;
using ieee_testing::bind;
using ieee_testing::bitsOf;
using ieee_testing::bitsWithValueOf;
using ieee_testing::BoolCall;
using ieee_testing::codesOf;
using ieee_testing::CompareRow;
using ieee_testing::exactCompare;
using ieee_testing::integer;
using ieee_testing::Kind;
using ieee_testing::literalsOf;
using ieee_testing::Operand;
using ieee_testing::operandsOf;
using ieee_testing::randomBits;
using ieee_testing::reportsOf;
using ieee_testing::Result;
using ieee_testing::run;
using ieee_testing::unsignedValueOf;
using ieee_testing::warnings;
using ieee_testing::wrapSigned;

// Several tests call this as a bare statement at their head and then go through bind, whose calls
// name no package object themselves.
Unsigned* pkg() { return ieee_testing::unsignedPackage(); }

// Equal lengths are not enough to pass: 7 downto 0 and 1 to 8 both span eight elements but differ
// in all three fields.
bool sameBounds(const TovaConstraints& a, const TovaConstraints& b) {
  return a.left == b.left && a.right == b.right && a.direction == b.direction;
}

// The bounds a result gets when it does not inherit an operand's own: 6 gives 5 downto 0, and 0
// gives -1 downto 0, which is a null range in VHDL.
TovaConstraints downTo(int n) {
  TovaConstraints b;
  b.setConstraints(n - 1, 0, Tova::Downto);
  return b;
}

// ---- operands

Operand vec(std::string_view s, int left, int direction) { return ieee_testing::vectorOf(Kind::V, s, left, direction); }
// The size is cast to int before 1 is taken off, so an empty literal gets the left bound -1
// instead of a wrapped unsigned number.
Operand vec(std::string_view s) { return vec(s, static_cast<int>(s.size()) - 1, Tova::Downto); }

// ---- the package object

TEST(StdLogicUnsigned, PackageObject) {
  Unsigned* p = pkg();
  EXPECT_EQ(p->name(), "Std_logic_unsigned");
  EXPECT_EQ(p->unitName(), "STD_LOGIC_UNSIGNED");
  EXPECT_EQ(p->kind(), Tova::PackageBlk);
  EXPECT_EQ(p->archName(), "");
  EXPECT_EQ(p->location(), "");

  // A second instance takes its name from the argument of tovaCreate, so the name is not fixed by
  // the class. The test owns this instance and deletes it, while the one from pkg() is left alone
  // because later tests go on using it.
  Unsigned* other = tovaCreate<Unsigned>(TovaString("Another"));
  EXPECT_EQ(other->name(), "Another");
  delete other;

  EXPECT_EQ(p->Fg(3, 5), 5);
  EXPECT_EQ(p->Fg(5, 3), 5);
  EXPECT_EQ(p->Fg(-2, -2), -2);
}

// ---- "+", "-" and "*" against exact arithmetic

enum class Bounds { Max, LeftRange, RightRange, Product };

// One overload under test. The kinds l and r choose the operand lists it is run over, op chooses
// the exact arithmetic it is held against, and bounds chooses the rule for the bounds of its
// result. A new overload needs only a new row, as long as one of the four rules fits it.
struct ArithRow {
  const char* name;
  ArrayCall call;
  Kind l, r;
  char op;
  Bounds bounds;
};

// Widths 4 and 6 give 5 downto 0 under Max, and widths 3 and 5 give 7 downto 0 under Product. The
// two range rules hand back the vector operand's bounds untouched, direction included, so a vector
// bounded 1 to 8 expects 1 to 8 again.
TovaConstraints expectedBounds(const ArithRow& row, const Operand& l, const Operand& r) {
  switch (row.bounds) {
    case Bounds::Max:
      return downTo(std::max(l.width(), r.width()));
    case Bounds::LeftRange:
      return l.b;
    case Bounds::RightRange:
      return r.b;
    case Bounds::Product:
      return downTo(l.width() + r.width());
  }
  // Each enumerator returns inside the switch, so this is reached only by a value outside the
  // enumeration. A new rule added to Bounds without a case would end up here and be compared with
  // default bounds.
  return {};
}

// Runs each overload over the full cross product of its two operand lists. The elements and the
// bounds are checked apart, because the literal text of a result shows neither its direction nor
// its left bound.
TEST(StdLogicUnsigned, SumsDifferencesAndProductsMatchExactArithmetic) {
  pkg();
  using K = Kind;
  const ArithRow rows[] = {
      {"Add17", bind(&Unsigned::Add17), K::V, K::V, '+', Bounds::Max},
      {"Add26", bind(&Unsigned::Add26), K::V, K::I, '+', Bounds::LeftRange},
      {"Add34", bind(&Unsigned::Add34), K::I, K::V, '+', Bounds::RightRange},
      {"Add43", bind(&Unsigned::Add43), K::V, K::B, '+', Bounds::LeftRange},
      {"Add51", bind(&Unsigned::Add51), K::B, K::V, '+', Bounds::RightRange},
      {"Subtract59", bind(&Unsigned::Subtract59), K::V, K::V, '-', Bounds::Max},
      {"Subtract67", bind(&Unsigned::Subtract67), K::V, K::I, '-', Bounds::LeftRange},
      {"Subtract75", bind(&Unsigned::Subtract75), K::I, K::V, '-', Bounds::RightRange},
      {"Subtract83", bind(&Unsigned::Subtract83), K::V, K::B, '-', Bounds::LeftRange},
      {"Subtract91", bind(&Unsigned::Subtract91), K::B, K::V, '-', Bounds::RightRange},
      {"Multiply105", bind(&Unsigned::Multiply105), K::V, K::V, '*', Bounds::Product},
  };
  // The count is taken before the first call and compared after the last, so one warning from any
  // row fails the test. The operand lists must therefore hold nothing that makes an operator
  // report.
  int before = warnings();
  for (const ArithRow& row : rows) {
    for (const Operand& l : operandsOf(row.l)) {
      for (const Operand& r : operandsOf(row.r)) {
        TovaConstraints eb = expectedBounds(row, l, r);
        // Worked out in long long, so the value may be negative or need more elements than the
        // result has. The comparison below asks bitsOf for just eb.length() elements of it, which
        // is where the wrap-around comes in: 254 + 3 is 257 here and 00000001 in eight elements.
        long long v = row.op == '+' ? l.value + r.value : row.op == '-' ? l.value - r.value : l.value * r.value;
        Result got = run(row.call, l, r);
        EXPECT_EQ(got.text, bitsOf(v, eb.length())) << row.name << "(" << l.text() << ", " << r.text() << ")";
        EXPECT_TRUE(sameBounds(got.b, eb)) << row.name << "(" << l.text() << ", " << r.text() << ") bounds "
                                           << got.b.left << " " << got.b.right << " " << got.b.direction;
      }
    }
  }
  EXPECT_EQ(warnings(), before);
}

TEST(StdLogicUnsigned, UnaryPlusCopiesWithTheOperandsBounds) {
  pkg();
  for (const Operand& l : operandsOf(Kind::V)) {
    TovaConstraints out;
    // The operator returns the element bytes and writes the bounds through its first argument, so
    // out can be read only once the call is done. That is why the call has a statement of its own
    // here.
    const char* bytes = pkg()->Add97(&out, l.bytes.data(), &l.b);
    EXPECT_EQ(literalsOf(bytes, out.length()), literalsOf(l.bytes.data(), l.width()));
    EXPECT_TRUE(sameBounds(out, l.b));
  }
  // Weak elements and a metavalue in one operand: the copy has to keep 'L' and 'H' as they are,
  // not turn them into '0' and '1', and must not spread the '-' over the other elements.
  Operand lh = vec("LH-", 2, Tova::To);
  TovaConstraints out;
  // The length is written as 3 because C++ does not fix the order in which arguments are
  // evaluated; out.length() beside the call that fills out might be read too early.
  EXPECT_EQ(literalsOf(pkg()->Add97(&out, lh.bytes.data(), &lh.b), 3), "LH-") << "copied unchanged";
}

// ---- comparisons against exact arithmetic

TEST(StdLogicUnsigned, ComparisonsMatchExactArithmetic) {
  pkg();
  using K = Kind;
  // The operator text in the last column is what exactCompare evaluates, so it has to agree with
  // the method in the same row. Each operator has three rows: two vectors, a vector with an
  // INTEGER, and an INTEGER with a vector.
  const CompareRow rows[] = {
      {"Less113", bind(&Unsigned::Less113), K::V, K::V, "<"},
      {"Less121", bind(&Unsigned::Less121), K::V, K::I, "<"},
      {"Less129", bind(&Unsigned::Less129), K::I, K::V, "<"},
      {"LessEqual137", bind(&Unsigned::LessEqual137), K::V, K::V, "<="},
      {"LessEqual145", bind(&Unsigned::LessEqual145), K::V, K::I, "<="},
      {"LessEqual153", bind(&Unsigned::LessEqual153), K::I, K::V, "<="},
      {"Greater_StdV_StdV", bind(&Unsigned::Greater_StdV_StdV), K::V, K::V, ">"},
      {"Greater169", bind(&Unsigned::Greater169), K::V, K::I, ">"},
      {"Greater177", bind(&Unsigned::Greater177), K::I, K::V, ">"},
      {"GreaterEqual185", bind(&Unsigned::GreaterEqual185), K::V, K::V, ">="},
      {"GreaterEqual193", bind(&Unsigned::GreaterEqual193), K::V, K::I, ">="},
      {"GreaterEqual201", bind(&Unsigned::GreaterEqual201), K::I, K::V, ">="},
      {"Equal_StdV_StdV", bind(&Unsigned::Equal_StdV_StdV), K::V, K::V, "="},
      {"Equal217", bind(&Unsigned::Equal217), K::V, K::I, "="},
      {"Equal225", bind(&Unsigned::Equal225), K::I, K::V, "="},
      {"notEqual233", bind(&Unsigned::notEqual233), K::V, K::V, "/="},
      {"notEqual241", bind(&Unsigned::notEqual241), K::V, K::I, "/="},
      {"notEqual249", bind(&Unsigned::notEqual249), K::I, K::V, "/="},
  };
  int before = warnings();
  for (const CompareRow& row : rows) {
    for (const Operand& l : operandsOf(row.l)) {
      for (const Operand& r : operandsOf(row.r)) {
        // An INTEGER is cut to one element more than the vector and read
        // as a signed number.
        long long a = row.l == K::I ? wrapSigned(l.i, r.width() + 1) : l.value;
        // The extra element leaves room for a sign, so a vector's own value stays non-negative.
        // Against three elements, the INTEGER 9 is cut to 1001 and compares as -7, which makes it
        // less than any vector value from 0 to 7. Comparing with the uncut INTEGER would give the
        // wrong expectation for such operands.
        long long b = row.r == K::I ? wrapSigned(r.i, l.width() + 1) : r.value;
        EXPECT_EQ(row.call(l, r), exactCompare(row.op, a, b) ? 1 : 0)
            << row.name << "(" << l.text() << ", " << r.text() << ")";
      }
    }
  }
  EXPECT_EQ(warnings(), before);
}

// ---- "=" and "/=" of vectors against the full operators they fall back to

// Equal_StdV_StdV and notEqual233 give what the UNSIGNED operators of
// std_logic_arith give, with the same reports.
void expectAsTheFullOperators(const Operand& l, const Operand& r) {
  // Each operator runs inside its own reportsOf, which yields the reports of that call alone,
  // while the result comes out through the captured variable. Results and reports are compared
  // before the same variables are used again for "/=".
  Ieee_std_logic_arith* arith = ieee_testing::arithPackage();
  const char *a = l.bytes.data(), *b = r.bytes.data();
  char fast = 0, full = 0;
  auto fastReports = reportsOf([&] { fast = pkg()->Equal_StdV_StdV(a, &l.b, b, &r.b); });
  auto fullReports = reportsOf([&] { full = arith->Equal_Unsigned_Unsigned(a, &l.b, b, &r.b); });
  EXPECT_EQ(fast, full) << l.text() << " = " << r.text();
  EXPECT_EQ(fastReports, fullReports) << l.text() << " = " << r.text();
  fastReports = reportsOf([&] { fast = pkg()->notEqual233(a, &l.b, b, &r.b); });
  fullReports = reportsOf([&] { full = arith->notEqual849(a, &l.b, b, &r.b); });
  EXPECT_EQ(fast, full) << l.text() << " /= " << r.text();
  EXPECT_EQ(fastReports, fullReports) << l.text() << " /= " << r.text();
}

TEST(StdLogicUnsigned, EqualityOfVectorsAsTheFullOperators) {
  pkg();
  // The full "/=" warns at the first metavalue of the run only; with that
  // used up, each call below shows only the reports it makes itself.
  Operand x = vec("X");
  reportsOf([&] { IeeeStd_logic_arith->notEqual849(x.bytes.data(), &x.b, x.bytes.data(), &x.b); });

  // The table holds no expected answers, since the full operators supply them. A pair can be added
  // without working out its result, but a mistake shared by both implementations would not show
  // here; the random test that follows computes its expectations independently.
  const char* const cases[][2] = {
      {"", ""}, {"", "0"}, {"", "L"}, {"", "1"}, {"", "H"}, {"", "X"},
      // 'L' and 'H' against '0' and '1'.
      {"0", "L"}, {"1", "H"}, {"H", "L"}, {"HLHLHLHL", "10101010"}, {"LLLH", "01"},
      // Different lengths: the extra elements count against '0'.
      {"0001", "1"}, {"1000", "1"}, {"0100", "100"}, {"000000001", "1"}, {"100000000", "0"},
      {"000000000000000000001", "H"}, {"100000000000000000000", "0"},
      // The test bench's 16 elements against 12.
      {"0000111111111111", "111111111111"}, {"0001111111111111", "111111111111"},
      // Tails: the last, the first and an element read by both words.
      {"101010101010", "101010101011"}, {"101010101010", "001010101010"}, {"101010101010", "101000101010"},
      // Metavalues in either operand, in its extra elements, in both.
      {"X", "X"}, {"U", "0"}, {"0", "Z"}, {"W0001", "1"}, {"0001", "-"}, {"01X1", "0101"},
      {"0000000X0000", "0"}, {"ZZ", "UU"}, {"1111111111111111X", "1"},
  };
  for (const auto& c : cases) {
    // Both orders are run, so extra elements and metavalues turn up on either side. The right
    // operand ascends from 0 while the left one descends, so the two directions differ in each
    // call.
    expectAsTheFullOperators(vec(c[0]), vec(c[1], 0, Tova::To));
    expectAsTheFullOperators(vec(c[1]), vec(c[0], 0, Tova::To));
  }
}

// Covers 71 by 71 length pairs with two trials each, 10082 operand pairs in all, and puts four
// operators to each pair. The lengths run past 64, so operands wider than a 64-bit word are
// included.
TEST(StdLogicUnsigned, EqualityOfRandomPlainVectorsUpTo70Elements) {
  pkg();
  Ieee_std_logic_arith* arith = ieee_testing::arithPackage();
  // The fixed seed gives the same operands on each run, so a failure can be repeated. Adding or
  // moving a draw changes all the operands after it.
  std::mt19937_64 random(2718);
  const int before = warnings();
  for (int nl = 0; nl <= 70; ++nl) {
    for (int nr = 0; nr <= 70; ++nr) {
      for (int trial = 0; trial < 2; ++trial) {
        const std::string l = randomBits(random, nl);
        // Every other right operand holds the left one's value, when it fits.
        const std::string r = trial ? randomBits(random, nr) : bitsWithValueOf(random, l, nr);
        const Operand a = vec(l), b = vec(r, 3, Tova::To);
        // Taken from the literals, not from either operator, so it also catches an error that the
        // two implementations have in common.
        const char equal = unsignedValueOf(l) == unsignedValueOf(r);
        const char *x = a.bytes.data(), *y = b.bytes.data();
        // ASSERT ends the test at the first mismatch, where EXPECT could print thousands of
        // similar failures.
        ASSERT_EQ(pkg()->Equal_StdV_StdV(x, &a.b, y, &b.b), equal) << a.text() << " = " << b.text();
        ASSERT_EQ(arith->Equal_Unsigned_Unsigned(x, &a.b, y, &b.b), equal) << a.text() << " = " << b.text();
        ASSERT_EQ(pkg()->notEqual233(x, &a.b, y, &b.b), !equal) << a.text() << " /= " << b.text();
        ASSERT_EQ(arith->notEqual849(x, &a.b, y, &b.b), !equal) << a.text() << " /= " << b.text();
      }
    }
  }
  EXPECT_EQ(warnings(), before);
}

// ---- SHL, SHR and CONV_INTEGER

TEST(StdLogicUnsigned, ShiftsMoveBitsByTheCountsValue) {
  pkg();
  using Shift =
      char* (Unsigned::*)(TovaConstraints*, const char*, const TovaConstraints*, const char*, const TovaConstraints*);
  const struct {
    const char* name;
    Shift f;
    bool left;
  } rows[] = {{"G4m", &Unsigned::G4m, true}, {"G4v", &Unsigned::G4v, false}};
  for (const auto& row : rows) {
    for (const Operand& arg : operandsOf(Kind::V)) {
      for (const Operand& count : operandsOf(Kind::V)) {
        // A count without elements is left out, so this test says nothing about what the shifts do
        // with one.
        if (count.width() == 0) continue;
        int w = arg.width();
        // C++ defines these shifts only for counts from 0 to 63, so the vector values in
        // operandsOf must stay within that range. The result is then cut to the argument's width:
        // 5 shifted left by 2 is 20, or 10100, of which three elements keep 100.
        long long expected = row.left ? arg.value << count.value : arg.value >> count.value;
        TovaConstraints out;
        const char* bytes = (pkg()->*row.f)(&out, arg.bytes.data(), &arg.b, count.bytes.data(), &count.b);
        EXPECT_EQ(literalsOf(bytes, out.length()), bitsOf(expected, w))
            << row.name << "(" << arg.text() << ", " << count.text() << ")";
        // The result is bounded from w - 1 down to 0 even when the argument ascends or starts
        // elsewhere, unlike the sums with an INTEGER, which keep the vector's bounds.
        EXPECT_TRUE(sameBounds(out, downTo(w))) << row.name << "(" << arg.text() << ", " << count.text() << ")";
      }
    }
  }
}

TEST(StdLogicUnsigned, ConvIntegerReadsTheVectorAsUnsigned) {
  pkg();
  for (const Operand& arg : operandsOf(Kind::V))
    EXPECT_EQ(pkg()->G4B(arg.bytes.data(), &arg.b), arg.value) << arg.text();
  // Thirty-two ones are 4294967295 as an unsigned number, which a 32-bit int cannot hold. The
  // expected -1 is the int with the same bit pattern.
  Operand ones = vec(std::string(32, '1'), 0, Tova::To);
  EXPECT_EQ(pkg()->G4B(ones.bytes.data(), &ones.b), -1);
  // 'H' and 'L' count as 1 and 0, so HL1 is read as 101, which is 5. The left bound of 7 has no
  // influence on the value.
  Operand lh = vec("HL1", 7, Tova::Downto);
  EXPECT_EQ(pkg()->G4B(lh.bytes.data(), &lh.b), 5);

  // The metavalue makes the whole result 0; the plain '1' beside it does not count. The report
  // goes to standard output, so the capture has to begin before the call and end before the text
  // is searched.
  Operand x = vec("1X");
  testing::internal::CaptureStdout();
  int got = pkg()->G4B(x.bytes.data(), &x.b);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(got, 0);
  EXPECT_NE(out.find("CONV_INTEGER: There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, and it has been "
                     "converted to 0."),
            std::string::npos);
}

// ---- the edge cases of the package

TEST(StdLogicUnsigned, ResultBoundsFollowThePackageBody) {
  pkg();
  // 3 + 1 in six elements, the longer length. One operand starts at 9 and ascends, the other
  // starts at 2 and descends, so 5 downto 0 cannot have been taken from either.
  Operand four = vec("0011", 9, Tova::To), six = vec("000001", 2, Tova::Downto);
  Result sum = run(bind(&Unsigned::Add17), four, six);
  EXPECT_EQ(sum.text, "000100");
  EXPECT_TRUE(sameBounds(sum.b, downTo(6))) << "whatever the operands' bounds";

  Operand up = vec("11111110", 1, Tova::To);
  Result wrapped = run(bind(&Unsigned::Add26), up, integer(3));
  EXPECT_EQ(wrapped.text, "00000001") << "254 + 3 modulo 256";
  EXPECT_TRUE(sameBounds(wrapped.b, up.b)) << "1 to 8, ascending";

  // 7 * 31 is 217, or 11011001, which fills all eight elements that the widths 3 and 5 add up to.
  Result product = run(bind(&Unsigned::Multiply105), vec("111"), vec("11111"));
  EXPECT_EQ(product.text, bitsOf(7 * 31, 8));
  EXPECT_TRUE(sameBounds(product.b, downTo(8)));

  // Operands of unequal length are compared by value, so "01" equals "1". VHDL's predefined "=" on
  // arrays would call these two different because their lengths differ.
  Operand one = vec("1"), zeros = vec("00"), zeroOne = vec("01");
  EXPECT_EQ(pkg()->Greater_StdV_StdV(one.bytes.data(), &one.b, zeros.bytes.data(), &zeros.b), 1);
  EXPECT_EQ(pkg()->Equal_StdV_StdV(zeroOne.bytes.data(), &zeroOne.b, one.bytes.data(), &one.b), 1);
}

TEST(StdLogicUnsigned, MetavaluesGiveXOrCompareAsTheNativeBodiesSay) {
  pkg();
  // One metavalue turns all the elements of the sum into 'X', not just its own position. The
  // length and bounds still follow the usual rules: the vector's own bounds here, and the longer
  // length of three in the next sum.
  Result sum = run(bind(&Unsigned::Add26), vec("01X1", 3, Tova::To), integer(1));
  EXPECT_EQ(sum.text, "XXXX");
  EXPECT_TRUE(sameBounds(sum.b, vec("01X1", 3, Tova::To).b));
  EXPECT_EQ(run(bind(&Unsigned::Add17), vec("0U"), vec("011")).text, "XXX");

  // The count is taken after the two sums above, so anything they report is not charged to the
  // comparisons.
  int before = warnings();
  Operand x = vec("X"), uu = vec("UU"), a = vec("01X"), b = vec("001");
  // These results are not numeric ones: 'X' equals "UU" in spite of the different lengths and
  // elements, and "/=" of 'X' with itself is false. They pin down existing behaviour, so a faster
  // path must not answer differently for metavalues.
  EXPECT_EQ(pkg()->Equal_StdV_StdV(x.bytes.data(), &x.b, uu.bytes.data(), &uu.b), 1);
  EXPECT_EQ(pkg()->Greater_StdV_StdV(a.bytes.data(), &a.b, b.bytes.data(), &b.b), 1);
  EXPECT_EQ(pkg()->notEqual233(x.bytes.data(), &x.b, x.bytes.data(), &x.b), 0);
  EXPECT_EQ(warnings() - before, 0) << "one earlier metavalue call has used up the generic warning";
}

// ---- the calls of the design units: slices of a signal's value bytes and
// literals bounded 0 to length - 1

// A 27-element value in a buffer with guard bytes around it. Elements
// outside the slice under test hold 'U', so reading one of them would turn
// the result into 'X'.
struct SignalValue {
  static constexpr int kGuard = 16;
  static constexpr char kGuardByte = 0x5a;
  std::vector<char> buffer;

  // The whole buffer is filled with the guard byte first, and then the n elements in the middle
  // are overwritten with 'U'. For 27 elements the buffer has 59 bytes, with the value at 16 to 42
  // and a guard of 16 bytes on each side.
  explicit SignalValue(int n) : buffer(static_cast<std::size_t>(n + 2 * kGuard), kGuardByte) {
    std::fill(elements(), elements() + n, TovaStdLogic::U);
  }
  char* elements() { return buffer.data() + kGuard; }
  // The offset counts from the leftmost element. In a value bounded n - 1 downto 0, index i lies
  // at offset n - 1 - i, so element 11 of 27 is at 15. The offset plus the length of s must not
  // exceed n, or the guard bytes would be overwritten.
  void set(int offset, std::string_view s) {
    std::string codes = codesOf(s);
    std::memcpy(elements() + offset, codes.data(), codes.size());
  }
};

TEST(StdLogicUnsigned, Add26OnASliceReadsAndWritesOnlyTheSlice) {
  pkg();
  SignalValue cntr(27);
  cntr.set(15, "011111111111");  // cntr(11 downto 0)
  // Copied after the slice is set and with both guards included, so the later comparison catches a
  // write anywhere in the buffer, also one into the operand itself.
  std::vector<char> before = cntr.buffer;
  TovaConstraints slice;
  slice.setConstraints(11, 0, Tova::Downto);
  TovaConstraints out;
  // 2047 + 1 carries through eleven ones into the top element, so the sum depends on each element
  // of the slice.
  const char* sum = pkg()->Add26(&out, cntr.elements() + 15, &slice, 1);
  EXPECT_EQ(out.length(), 12);
  EXPECT_TRUE(sameBounds(out, slice));
  EXPECT_EQ(literalsOf(sum, 12), "100000000000");
  EXPECT_EQ(cntr.buffer, before) << "no byte of the signal value or its guards changed";

  cntr.set(15, "111111111111");
  EXPECT_EQ(literalsOf(pkg()->Add26(&out, cntr.elements() + 15, &slice, 1), 12), "000000000000") << "wraps";

  // cntr(26 downto 12) + step, from element 0.
  cntr.set(0, "000000000000101");
  TovaConstraints high;
  // The bounds only describe the range; the pointer alone locates the slice. Index 26 is the
  // leftmost element, so the call passes elements() without an offset. The sum is 5 + 3 = 8, and
  // the result keeps 26 downto 12.
  high.setConstraints(26, 12, Tova::Downto);
  EXPECT_EQ(literalsOf(pkg()->Add26(&out, cntr.elements(), &high, 3), 15), "000000000001000");
  EXPECT_TRUE(sameBounds(out, high));
}

TEST(StdLogicUnsigned, ComparisonsOfSlicesAndLiterals) {
  pkg();
  // With 24 elements, index 4 lies at offset 19 and index 23 at offset 0. Offsets 3 to 18 keep the
  // 'U' they were built with, so a read that runs over the inner edge of either slice meets a
  // metavalue.
  SignalValue cntr(24);
  cntr.set(19, "00101");  // cntr(4 downto 0)
  cntr.set(0, "111");     // cntr(23 downto 21)
  TovaConstraints low, low41, top, lit5, lit4, lit3;
  low.setConstraints(4, 0, Tova::Downto);
  low41.setConstraints(4, 1, Tova::Downto);
  top.setConstraints(23, 21, Tova::Downto);
  lit5.setConstraints(0, 4, Tova::To);
  lit4.setConstraints(0, 3, Tova::To);
  lit3.setConstraints(0, 2, Tova::To);
  const std::string la1 = codesOf("00101"), la2 = codesOf("00110"), la4 = codesOf("111"), la5 = codesOf("1111");
  const char* c = cntr.elements();

  int before = warnings();
  EXPECT_EQ(pkg()->Equal_StdV_StdV(c + 19, &low, la1.data(), &lit5), 1);
  EXPECT_EQ(pkg()->Equal_StdV_StdV(c + 19, &low, la2.data(), &lit5), 0);
  EXPECT_EQ(pkg()->notEqual233(c + 19, &low, la2.data(), &lit5), 1);
  EXPECT_EQ(pkg()->notEqual233(c + 19, &low, la1.data(), &lit5), 0);
  EXPECT_EQ(pkg()->Equal_StdV_StdV(c, &top, la4.data(), &lit3), 1);
  // Elements 4 downto 1 start at the same byte as 4 downto 0, and only the length is shorter. The
  // slice is therefore 0010, which differs from 1111.
  EXPECT_EQ(pkg()->Equal_StdV_StdV(c + 19, &low41, la5.data(), &lit4), 0);
  EXPECT_EQ(pkg()->Less113(c + 19, &low, la2.data(), &lit5), 1);
  EXPECT_EQ(pkg()->Less113(la2.data(), &lit5, c + 19, &low), 0);
  EXPECT_EQ(pkg()->Greater_StdV_StdV(la2.data(), &lit5, c + 19, &low), 1);
  EXPECT_EQ(pkg()->Greater_StdV_StdV(c + 19, &low, la1.data(), &lit5), 0);
  EXPECT_EQ(warnings(), before) << "no element outside the slices was read";

  // "+" of a slice and a literal: the longer length, (n-1 downto 0).
  TovaConstraints out;
  // 5 + 7 is 12, or 01100 in five elements. The three-element literal is extended with zeros on
  // the left, and its ascending bounds do not carry over to the result.
  const char* sum = pkg()->Add17(&out, c + 19, &low, la4.data(), &lit3);
  EXPECT_EQ(literalsOf(sum, out.length()), "01100");
  EXPECT_TRUE(sameBounds(out, downTo(5)));
}

// "<" and ">" of two vectors give what the UNSIGNED operators of
// std_logic_arith give, whether the operands take the plain-bit path (any
// length up to 64, 'L' and 'H' as bits) or not (a metavalue, or longer).
TEST(StdLogicUnsigned, OrderingsAgreeWithTheUnsignedOperators) {
  pkg();
  // Literals built by their runs of equal elements.
  auto runs = [](std::initializer_list<std::pair<int, char>> parts) {
    std::string s;
    for (const auto& [count, c] : parts) s.append(static_cast<std::size_t>(count), c);
    return s;
  };
  // Three entries hold the value 6 in different lengths and strengths, and 1235 stands beside
  // 1234, which differs only in its last element. The 64-element entries differ only in the top
  // bit, so a signed comparison of words would order them the wrong way round. The entries of 70
  // elements and those with a metavalue lie outside the plain-bit path.
  const Operand ops[] = {
      vec(""),
      vec("0"),
      vec("H"),
      vec("0110", 0, Tova::To),
      vec("00000110"),
      vec("0000LHHL"),
      vec("10011010011"),
      vec("1001101001L", 3, Tova::To),
      vec(runs({{64, '1'}})),
      vec(runs({{1, '0'}, {63, '1'}})),
      vec(runs({{1, '1'}, {69, '0'}})),
      vec(runs({{69, '1'}, {1, '0'}})),
      vec("10X1"),
      vec("0000000U011"),
      vec(runs({{1, 'W'}, {69, '0'}})),
  };
  Ieee_std_logic_arith& arith = *IeeeStd_logic_arith;
  for (const Operand& l : ops) {
    // All 225 ordered pairs are run, including each operand with itself, where "<" and ">" must
    // both agree on equal values.
    for (const Operand& r : ops) {
      const char* a = l.bytes.data();
      const char* b = r.bytes.data();
      EXPECT_EQ(pkg()->Less113(a, &l.b, b, &r.b), arith.Less529(a, &l.b, b, &r.b)) << l.text() << " < " << r.text();
      EXPECT_EQ(pkg()->Greater_StdV_StdV(a, &l.b, b, &r.b), arith.Greater_Unsigned_Unsigned(a, &l.b, b, &r.b))
          << l.text() << " > " << r.text();
    }
  }
  const Operand small = vec("0000LHHL"), big = vec("10011010011");
  // The pairs above include metavalues, which may warn, so the count starts only here. The values
  // compared are 6 and 1235.
  int before = warnings();
  EXPECT_EQ(pkg()->Less113(small.bytes.data(), &small.b, big.bytes.data(), &big.b), 1);
  EXPECT_EQ(pkg()->Greater_StdV_StdV(big.bytes.data(), &big.b, small.bytes.data(), &small.b), 1);
  EXPECT_EQ(warnings(), before) << "plain bits warn of nothing";
}

// Steady state on the hot path: the transient arena serves every call after
// its reset from the memory it already holds.
TEST(StdLogicUnsigned, HotPathCallsNeedNoNewTransientMemory) {
  pkg();
  SignalValue cntr(27);
  cntr.set(0, std::string(27, '0'));
  TovaConstraints low, high, lit;
  low.setConstraints(11, 0, Tova::Downto);
  high.setConstraints(26, 0, Tova::Downto);
  lit.setConstraints(0, 11, Tova::To);
  const std::string la3 = codesOf(std::string(12, '1'));
  TovaConstraints out;
  TovaMemPool::resetTransient();
  // The warm-up makes the same two sums as the loop, 12 and 27 elements wide, after a reset, so
  // the capacity read next already covers one round. A larger call added to the loop has to be
  // added here as well, or the capacity check would fail for growth that happens only once.
  pkg()->Add26(&out, cntr.elements() + 15, &low, 1);
  pkg()->Add26(&out, cntr.elements(), &high, 1);
  std::size_t capacity = TovaMemPool::transientCapacity();
  for (int i = 0; i < 10000; ++i) {
    // The reset comes at the start of a round, after the previous sum has been copied into cntr.
    // Between the call that returns sum and the memcpy there must be no reset, since the bytes
    // belong to the transient arena.
    TovaMemPool::resetTransient();
    const char* sum = pkg()->Add26(&out, cntr.elements() + 15, &low, 1);
    std::memcpy(cntr.elements() + 15, sum, 12);
    // The result is dropped on purpose: this call is here for the memory it takes, and cntr must
    // change only through the twelve-element sum.
    pkg()->Add26(&out, cntr.elements(), &high, i);
    pkg()->Equal_StdV_StdV(cntr.elements() + 15, &low, la3.data(), &lit);
  }
  EXPECT_EQ(TovaMemPool::transientCapacity(), capacity);
  // Shows that the loop did real work. The warm-up sums were not copied back, so the counter
  // starts at 0 and is stepped 10000 times; 10000 - 2 * 4096 leaves 1808, or 011100010000.
  EXPECT_EQ(literalsOf(cntr.elements() + 15, 12), bitsOf(10000, 12));
}

}  // namespace
