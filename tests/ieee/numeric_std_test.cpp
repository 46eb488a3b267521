// The numeric_std package object, its body helpers, the negation and
// additions on SIGNED, the logic operators, STD_MATCH and TO_01.
#include <array>
#include <climits>
#include <cstring>
#include <functional>
#include <utility>

#include "numeric_std_testing.h"

namespace {

using namespace numeric_std_testing;

// A package object of its own, built and destroyed by one test.
Ieee_numeric_std* secondNumericStd = nullptr;

// MATCH_TABLE of IEEE Std 1076.3, rows and columns in the order
// U X 0 1 Z W L H -; 1 is TRUE.
constexpr std::array<std::string_view, 9> kMatch = {
    "000000001", "000000001", "001000101", "000100011", "000000001",
    "000000001", "001000101", "000100011", "111111111",
};

TEST(NumericStdPackage, ConstructsAfterStdLogic1164WithItsMembers) {
  pkg();  // std_logic_1164 first, as the entry does
  // The pointer is a template argument, so the call itself fills secondNumericStd, and the object
  // behind pkg() that other tests use is left alone.
  tovaConstructPackage<Ieee_numeric_std, secondNumericStd>("Numeric_std");
  Ieee_numeric_std& p = *secondNumericStd;

  EXPECT_EQ(p.name(), "Numeric_std");
  EXPECT_EQ(p.unitName(), "NUMERIC_STD");
  EXPECT_EQ(p.kind(), Tova::PackageBlk);

  EXPECT_EQ(std::string(p.copyrightnotice.name()), "copyrightnotice");
  EXPECT_EQ(p.copyrightnotice.type, TovaStandardPkg::String);
  EXPECT_EQ(p.copyrightnotice.bounds->left, 1);
  EXPECT_EQ(p.copyrightnotice.bounds->right, 41);
  EXPECT_EQ(p.copyrightnotice.bounds->direction, Tova::To);
  // The value is read by its length, 41 characters to match the bounds 1 to 41, and not up to a
  // terminator.
  EXPECT_EQ(std::string(p.copyrightnotice.value, 41), "Copyright 1995 IEEE. All rights reserved.");
  EXPECT_FALSE(p.copyrightnotice.isLocal());

  // Both types must refer to the very std_logic object of the std_logic_1164 package, compared by
  // address, which is why that package has to exist first.
  for (const TovaArrayType* t : {&p.UNSIGNED, &p.SIGNED}) {
    EXPECT_EQ(t->elementType(), &IeeeStd_logic_1164->std_logic);
    EXPECT_EQ(t->indexType(1), TovaStandardPkg::Natural);
    EXPECT_FALSE(t->isConstrained());
    EXPECT_EQ(t->dims(), 1);
  }
  EXPECT_STREQ(p.UNSIGNED.name(), "UNSIGNED");
  EXPECT_STREQ(p.SIGNED.name(), "SIGNED");

  // The null constants have bounds 0 downto 1, hence length 0 and no bytes. The functions tested
  // below that return a null vector of this kind show the same " (0 downto 1)".
  for (auto [constant, type] : {std::pair{&p.nau, &p.UNSIGNED}, std::pair{&p.nas, &p.SIGNED}}) {
    EXPECT_EQ(constant->type, type);
    EXPECT_EQ(constant->bounds->left, 0);
    EXPECT_EQ(constant->bounds->right, 1);
    EXPECT_EQ(constant->bounds->direction, Tova::Downto);
    EXPECT_EQ(constant->bounds->length(), 0);
    EXPECT_EQ(constant->byteSize, 0);
  }
  EXPECT_STREQ(p.nau.name(), "nau");
  EXPECT_STREQ(p.nas.name(), "nas");

  // FALSE leaves warnings on, and the tests of report texts further down expect them.
  EXPECT_EQ(p.no_warning.type, TovaStandardPkg::Boolean);
  EXPECT_EQ(p.no_warning.value[0], 0);

  // The table type is a constrained subtype of an unconstrained two-dimensional base. Both
  // dimensions run 0 to 8, one place for each std_ulogic value, so the size is 9 * 9 = 81; the
  // Sub1 type has the one remaining dimension.
  EXPECT_EQ(p.BOOLEAN_TABLEBase.dims(), 2);
  EXPECT_FALSE(p.BOOLEAN_TABLEBase.isConstrained());
  EXPECT_EQ(p.BOOLEAN_TABLEBase.elementType(), TovaStandardPkg::Boolean);
  EXPECT_EQ(p.BOOLEAN_TABLEBase.indexType(1), TovaStdLogic::Std_ulogic);
  EXPECT_EQ(p.BOOLEAN_TABLEBase.indexType(2), TovaStdLogic::Std_ulogic);
  EXPECT_TRUE(p.BOOLEAN_TABLE.isConstrained());
  EXPECT_EQ(p.BOOLEAN_TABLE.base(), &p.BOOLEAN_TABLEBase);
  for (int d = 1; d <= 2; ++d) {
    EXPECT_EQ(p.BOOLEAN_TABLE.constraints(d)->left, 0);
    EXPECT_EQ(p.BOOLEAN_TABLE.constraints(d)->right, 8);
    EXPECT_EQ(p.BOOLEAN_TABLE.constraints(d)->direction, Tova::To);
  }
  EXPECT_EQ(p.BOOLEAN_TABLE.size(), 81);
  EXPECT_EQ(p.BOOLEAN_TABLESub1.dims(), 1);
  EXPECT_EQ(p.BOOLEAN_TABLESub1.elementType(), TovaStandardPkg::Boolean);
  EXPECT_EQ(p.BOOLEAN_TABLESub1.indexType(1), TovaStdLogic::Std_ulogic);

  EXPECT_EQ(p.match_table.type, &p.BOOLEAN_TABLE);
  EXPECT_EQ(p.match_table.byteSize, 81);
  EXPECT_EQ(p.unmodelled0[0], 0);
  for (std::int32_t word : p.unmodelled1) EXPECT_EQ(word, 0);

  // The pointer is cleared along with the object so that it does not dangle after the test.
  delete secondNumericStd;
  secondNumericStd = nullptr;
}

TEST(NumericStdPackage, MatchTableHoldsTheStandardsEntries) {
  // Entries lie row by row, one byte each, at l * 9 + r. 'L' has code 6 and '0' code 2, so their
  // entry is at 6 * 9 + 2 = 56.
  const Tova__s4& table = pkg().match_table;
  for (int l = 0; l < 9; ++l)
    for (int r = 0; r < 9; ++r)
      EXPECT_EQ(table.value[l * 9 + r], kMatch[l][r] - '0') << kLiterals[l] << kLiterals[r];
  EXPECT_EQ(table.value[code('L') * 9 + code('0')], 1);
  // A metavalue does not match even itself; only '-' on one side makes it match.
  EXPECT_EQ(table.value[code('X') * 9 + code('X')], 0);
  EXPECT_EQ(table.value[code('Z') * 9 + code('-')], 1);
}

// ---- body helpers

TEST(NumericStdBody, MaxMinAndBitCounts) {
  Ieee_numeric_std& p = pkg();
  EXPECT_EQ(p.FG(3, 7), 7);
  EXPECT_EQ(p.FG(7, 3), 7);
  EXPECT_EQ(p.FX(3, 7), 3);
  EXPECT_EQ(p.FX(-7, 3), -7);
  // Lengths in two's complement, sign included. A negative n needs as many elements as -(n + 1):
  // -128 and 127 both take 8, while 128 takes 9. Zero still takes one element.
  const std::pair<int, int> signedBits[] = {{0, 1},   {-1, 1},   {1, 2},       {-2, 2},      {127, 8},
                                            {-128, 8}, {128, 9}, {INT_MAX, 32}, {INT_MIN, 32}};
  for (auto [arg, bits] : signedBits) EXPECT_EQ(p.F1b(arg), bits) << arg;
  // Without a sign element 255 fits in 8 and 256 needs 9; zero again counts as one element.
  const std::pair<int, int> unsignedBits[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {255, 8}, {256, 9}, {INT_MAX, 31}};
  for (auto [arg, bits] : unsignedBits) EXPECT_EQ(p.F1N(arg), bits) << arg;
}

// The last argument is the carry into the rightmost element. 1111 + 0001 is 10000, whose top carry
// is lost, leaving 0000; 0101 + 0001 with a carry of '1' is 0111. The result is bounded 3 downto 0
// even for an ascending operand.
TEST(NumericStdBody, AddersRippleFromTheRightAndDropTheCarry) {
  Ieee_numeric_std& p = pkg();
  TovaConstraints out;
  const Vec a = vec("1111"), one = vec("0001");
  EXPECT_EQ(show(p.F2k(&out, a.data(), a.b(), one.data(), one.b(), code('0')), out), "0000 (3 downto 0)");
  const Vec up = vec("0101", 0, 1);
  EXPECT_EQ(show(p.F2k(&out, up.data(), up.b(), one.data(), one.b(), code('1')), out), "0111 (3 downto 0)");
  EXPECT_EQ(show(p.F3A(&out, a.data(), a.b(), a.data(), a.b(), code('0')), out), "1110 (3 downto 0)");
  // The metavalue stays in its own place: X + 0 gives X, but its carry is 0 since the other
  // operand and the incoming carry are both 0. The elements to the left and right come out as
  // usual, so the result is 0X10.
  const Vec meta = vec("0X01");
  EXPECT_EQ(show(p.F2k(&out, meta.data(), meta.b(), one.data(), one.b(), code('0')), out), "0X10 (3 downto 0)");
  // A null sum has bounds -1 downto 0, length minus one downto 0, unlike the 0 downto 1 of the
  // package's null constants. The carry of '1' has no element to go to.
  const Vec none = vec("");
  EXPECT_EQ(show(p.F2k(&out, none.data(), none.b(), none.data(), none.b(), code('1')), out), " (-1 downto 0)");
}

// Unequal lengths are an error for these kernels, so callers must bring the operands to one length
// first. Add54, in contrast, accepts them, as its test with 0101 and 110 shows.
TEST(NumericStdBody, AdderRefusesOperandsOfUnequalLength) {
  Ieee_numeric_std& p = pkg();
  TovaConstraints out;
  const Vec l = vec("1111"), r = vec("1");
  EXPECT_THROW(p.F2k(&out, l.data(), l.b(), r.data(), r.b(), code('0')), TovaError);
  EXPECT_THROW(p.F3A(&out, l.data(), l.b(), r.data(), r.b(), code('0')), TovaError);
}

TEST(NumericStdBody, ComparisonKernels) {
  Ieee_numeric_std& p = pkg();
  // Keeps both vectors alive during the call and takes any kernel of this signature, so each check
  // needs only the two literals.
  auto cmp = [](auto fn, std::string_view l, std::string_view r) {
    const Vec a = vec(l), b = vec(r);
    return static_cast<int>((pkg().*fn)(a.data(), a.b(), b.data(), b.b()));
  };
  EXPECT_EQ(cmp(&Ieee_numeric_std::Fbw, "0101", "0101"), 1);
  // Both spell 5, but this kernel does not extend the shorter operand: different lengths are
  // unequal.
  EXPECT_EQ(cmp(&Ieee_numeric_std::Fbw, "0101", "101"), 0);
  EXPECT_EQ(cmp(&Ieee_numeric_std::FbN, "1000", "1001"), 0);
  // Read without a sign, 7 < 8 holds. The same elements in the signed kernel Fcj below are 7 and
  // -8, and the answer turns round.
  EXPECT_EQ(cmp(&Ieee_numeric_std::Fc2, "0111", "1000"), 1);
  EXPECT_EQ(cmp(&Ieee_numeric_std::Fc2, "1000", "1000"), 0);
  EXPECT_EQ(cmp(&Ieee_numeric_std::Fd8, "1000", "1000"), 1);
  EXPECT_EQ(cmp(&Ieee_numeric_std::Fcj, "1000", "0111"), 1);  // -8 < 7
  EXPECT_EQ(cmp(&Ieee_numeric_std::Fcj, "0111", "1000"), 0);
  EXPECT_EQ(cmp(&Ieee_numeric_std::Fdr, "1011", "1011"), 1);
  EXPECT_EQ(cmp(&Ieee_numeric_std::Fdr, "0000", "1111"), 0);  // 0 <= -1 is false
  // The operands' own bounds do not matter.
  const Vec up = vec("1000", 0, 1), down = vec("0111");
  EXPECT_EQ(p.Fcj(up.data(), up.b(), down.data(), down.b()), 1);
  // A null operand has no sign element to invert: a range error, no access.
  const Vec none = vec("");
  EXPECT_THROW(p.Fcj(none.data(), none.b(), down.data(), down.b()), TovaError);
}

// Signed comparison kernels agree with integer order on all pairs of width 3.
TEST(NumericStdBody, SignedComparisonsMatchIntegerOrder) {
  Ieee_numeric_std& p = pkg();
  for (int a = -4; a < 4; ++a) {
    for (int b = -4; b < 4; ++b) {
      // Masking with 7 keeps the three low bits of the two's complement, so -1 becomes 111 and -4
      // becomes 100.
      const Vec l = bitsOf(static_cast<unsigned __int128>(a & 7), 3), r = bitsOf(static_cast<unsigned>(b & 7), 3);
      EXPECT_EQ(p.Fcj(l.data(), l.b(), r.data(), r.b()), a < b) << a << " < " << b;
      EXPECT_EQ(p.Fdr(l.data(), l.b(), r.data(), r.b()), a <= b) << a << " <= " << b;
      // Fc2 gets the same elements but reads them without a sign: for a = -1 and b = 1 it compares
      // 7 with 1 and says false, where Fcj says true.
      EXPECT_EQ(p.Fc2(l.data(), l.b(), r.data(), r.b()), (a & 7) < (b & 7));
    }
  }
}

// ---- unary "-", "+" on SIGNED

TEST(NumericStdArithmetic, NegationAndSignedAddition) {
  Ieee_numeric_std& p = pkg();
  TovaConstraints out;
  // 1000 is -8, whose negation 8 does not fit in four elements and wraps back to 1000. One
  // metavalue turns the whole result to 'X', whereas 'H' and 'L' count as '1' and '0', so 0H0L is
  // 4 and gives 1100. A null argument gives a null result.
  const struct {
    std::string_view arg, negated;
  } negations[] = {{"0011", "1101 (3 downto 0)"}, {"1000", "1000 (3 downto 0)"}, {"0X00", "XXXX (3 downto 0)"},
                   {"0H0L", "1100 (3 downto 0)"}, {"", " (0 downto 1)"}};
  for (const auto& n : negations) {
    const Vec a = vec(n.arg);
    EXPECT_EQ(show(p.Subtract37(&out, a.data(), a.b()), out), n.negated) << n.arg;
  }
  // The shorter operand is extended with its sign: 110 becomes 1110, and 0101 + 1110 drops its
  // carry to leave 0011, which is 5 - 2 = 3. Adding the integer -6 to 5 gives -1, all ones.
  const Vec five = vec("0101", 0, 1), minusTwo = vec("110");
  EXPECT_EQ(show(p.Add54(&out, five.data(), five.b(), minusTwo.data(), minusTwo.b()), out), "0011 (3 downto 0)");
  EXPECT_EQ(show(p.Add88(&out, five.data(), five.b(), -6), out), "1111 (3 downto 0)");
  const Vec meta = vec("01U0"), none = vec("");
  {
    // A metavalue spreads over the whole sum here, unlike in the adder kernel, and one null
    // operand makes the sum null. Both happen without a report, which the log confirms for the two
    // calls together.
    ReportLog log;
    EXPECT_EQ(show(p.Add54(&out, meta.data(), meta.b(), five.data(), five.b()), out), "XXXX (3 downto 0)");
    EXPECT_EQ(show(p.Add54(&out, five.data(), five.b(), none.data(), none.b()), out), " (0 downto 1)");
    EXPECT_EQ(log.take(), Texts{});
  }
}

// For '0'/'1' operands of widths 0 to 5 the SIGNED negation and additions
// are exact modulo 2**width.
TEST(NumericStdArithmetic, SignedNegationAndAdditionAreExact) {
  Ieee_numeric_std& p = pkg();
  TovaConstraints out;
  // Widths start at 1 here; null operands have their results checked in the test above.
  for (int w = 1; w <= 5; ++w) {
    const unsigned __int128 m = mask(w);
    for (unsigned a = 0; a <= m; ++a) {
      const Vec x = bitsOf(a, w);
      // The unsigned subtraction wraps and the mask keeps w bits: for a = 3 and w = 4 it gives 13,
      // which is 1101, the elements of -3.
      EXPECT_EQ(show(p.Subtract37(&out, x.data(), x.b()), out), shown((0u - a) & m, w));
      for (unsigned b = 0; b <= m; ++b) {
        const Vec y = bitsOf(b, w);
        EXPECT_EQ(show(p.Add54(&out, x.data(), x.b(), y.data(), y.b()), out), shown((a + b) & m, w));
      }
      // The results of this round are already compared as strings, so their storage can be given
      // up before the next value.
      TovaMemPool::resetTransient();
    }
  }
}

// ---- logic operators

TEST(NumericStdLogic, OperatorsElementByElement) {
  Ieee_numeric_std& p = pkg();
  TovaConstraints out;
  // Read by position, the two operands go through all four pairs of '1' and '0', so each result
  // below is the operator's truth table. Each name appears twice because two functions implement
  // it.
  const Vec l = vec("1100"), r = vec("1010");
  using Op = char* (Ieee_numeric_std::*)(TovaConstraints*, const char*, const TovaConstraints*, const char*,
                                         const TovaConstraints*);
  const struct {
    Op op;
    const char* name;
    std::string_view result;
  } cases[] = {
      {&Ieee_numeric_std::GdB, "and", "1000"},  {&Ieee_numeric_std::GdJ, "or", "1110"},
      {&Ieee_numeric_std::GdS, "nand", "0111"}, {&Ieee_numeric_std::Ge0, "nor", "0001"},
      {&Ieee_numeric_std::Ge8, "xor", "0110"},  {&Ieee_numeric_std::Geg, "xnor", "1001"},
      {&Ieee_numeric_std::Gew, "and", "1000"},  {&Ieee_numeric_std::GeE, "or", "1110"},
      {&Ieee_numeric_std::GeM, "nand", "0111"}, {&Ieee_numeric_std::GeV, "nor", "0001"},
      {&Ieee_numeric_std::Gf3, "xor", "0110"},  {&Ieee_numeric_std::Gfb, "xnor", "1001"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(show((p.*c.op)(&out, l.data(), l.b(), r.data(), r.b()), out), std::string(c.result) + " (3 downto 0)")
        << c.name;
  EXPECT_EQ(show(p.Gdt(&out, l.data(), l.b()), out), "0011 (3 downto 0)");
  EXPECT_EQ(show(p.Gen(&out, l.data(), l.b()), out), "0011 (3 downto 0)");
  const Vec up = vec("1100", 0, 1);
  // Elements are paired from the left by position, not by index, so an ascending operand combines
  // with a descending one.
  EXPECT_EQ(show(p.GdB(&out, up.data(), up.b(), r.data(), r.b()), out), "1000 (3 downto 0)");
  // 'H' is read as '1' and inverts to '0'; 'Z' and '-' have no inverse and give 'X'. The
  // temporaries live until the whole expression ends, so their pointers remain valid during the
  // call.
  EXPECT_EQ(show(p.Gdt(&out, vec("1ZH-").data(), vec("1ZH-").b()), out), "0X0X (3 downto 0)");
}

TEST(NumericStdLogic, NullAndUnequalOperands) {
  Ieee_numeric_std& p = pkg();
  TovaConstraints out;
  const Vec none = vec(""), four = vec("1100"), three = vec("101");
  ReportLog log;
  // The logic operators bound a null result as -1 downto 0, not as 0 downto 1 like negation and
  // addition.
  EXPECT_EQ(show(p.Gdt(&out, none.data(), none.b()), out), " (-1 downto 0)");
  EXPECT_EQ(show(p.GdB(&out, none.data(), none.b(), none.data(), none.b()), out), " (-1 downto 0)");
  // Unequal lengths do not throw: the operator reports a failure and returns 'U' in each of the
  // left operand's four places.
  EXPECT_EQ(show(p.GdJ(&out, four.data(), four.b(), three.data(), three.b()), out), "UUUU (3 downto 0)");
  EXPECT_EQ(log.take(), Texts{"Failure: arguments of overloaded 'or' operator are not of the same length"});
  // The kernel is shared between tests, so the stop that goes with a Failure is cleared before
  // another test runs.
  globalKernel->clearStop();
}

// On '0'/'1' operands of widths 0 to 5 the operators are the bitwise ones.
TEST(NumericStdLogic, OperatorsAreBitwise) {
  Ieee_numeric_std& p = pkg();
  TovaConstraints out;
  for (int w = 0; w <= 5; ++w) {
    const unsigned m = static_cast<unsigned>(mask(w));
    const std::string nullShown = " (-1 downto 0)";
    // The mask removes the high bits that ~ sets: for a = 5 and w = 3, ~5 & 7 is 2, shown as 010.
    // Width 0 needs its own text because a null result is bounded -1 downto 0.
    auto expect = [&](unsigned v) { return w == 0 ? nullShown : shown(v & m, w); };
    for (unsigned a = 0; a <= m; ++a) {
      const Vec x = bitsOf(a, w);
      EXPECT_EQ(show(p.Gdt(&out, x.data(), x.b()), out), expect(~a));
      EXPECT_EQ(show(p.Gen(&out, x.data(), x.b()), out), expect(~a));
      for (unsigned b = 0; b <= m; ++b) {
        const Vec y = bitsOf(b, w);
        // One of the two functions for each binary operator is taken here; the test with fixed
        // operands above runs both.
        EXPECT_EQ(show(p.GdB(&out, x.data(), x.b(), y.data(), y.b()), out), expect(a & b));
        EXPECT_EQ(show(p.GeE(&out, x.data(), x.b(), y.data(), y.b()), out), expect(a | b));
        EXPECT_EQ(show(p.GeM(&out, x.data(), x.b(), y.data(), y.b()), out), expect(~(a & b)));
        EXPECT_EQ(show(p.Ge0(&out, x.data(), x.b(), y.data(), y.b()), out), expect(~(a | b)));
        EXPECT_EQ(show(p.Gf3(&out, x.data(), x.b(), y.data(), y.b()), out), expect(a ^ b));
        EXPECT_EQ(show(p.Geg(&out, x.data(), x.b(), y.data(), y.b()), out), expect(~(a ^ b)));
      }
      TovaMemPool::resetTransient();
    }
  }
}

// ---- STD_MATCH

TEST(NumericStdMatch, ScalarsReadTheMatchTable) {
  Ieee_numeric_std& p = pkg();
  // The arguments are element codes 0 to 8, not characters, so the loop indices can be passed as
  // they are; literals have to go through code() first.
  for (int l = 0; l < 9; ++l)
    for (int r = 0; r < 9; ++r)
      EXPECT_EQ(p.Gfk(static_cast<char>(l), static_cast<char>(r)), kMatch[l][r] - '0') << kLiterals[l] << kLiterals[r];
  const struct {
    char l, r;
    int match;
  } cases[] = {{'1', 'H', 1}, {'0', '-', 1}, {'X', 'X', 0}, {'Z', 'Z', 0}, {'-', 'U', 1}, {'L', '1', 0}};
  for (const auto& c : cases) EXPECT_EQ(p.Gfk(code(c.l), code(c.r)), c.match) << c.l << c.r;
}

TEST(NumericStdMatch, VectorsMatchPositionByPosition) {
  using Match = char (Ieee_numeric_std::*)(const char*, const TovaConstraints*, const char*, const TovaConstraints*);
  // All four overloads must give the same answers and the same reports.
  const Match forms[] = {&Ieee_numeric_std::Gfu, &Ieee_numeric_std::GfC, &Ieee_numeric_std::GfL,
                         &Ieee_numeric_std::GfV};
  const char nullText[] = "Warning: NUMERIC_STD.STD_MATCH: null detected, returning FALSE";
  const char lengthText[] = "Warning: NUMERIC_STD.STD_MATCH: L'LENGTH /= R'LENGTH, returning FALSE";
  // '-' matches on either side, and elements pair by position, so HL matches an ascending 10. A
  // null operand is noticed before the lengths are compared: null against "1" gives the null
  // warning alone, although the lengths differ too.
  const struct {
    Vec l, r;
    int match;
    Texts reports;
  } cases[] = {
      {vec("1-0"), vec("110"), 1, {}},
      {vec("1-0"), vec("100"), 1, {}},
      {vec("1-0"), vec("111"), 0, {}},
      {vec("HL"), vec("10", 0, 1), 1, {}},
      {vec("XX"), vec("XX"), 0, {}},
      {vec("1-0"), vec("1100"), 0, {lengthText}},
      {vec(""), vec("1"), 0, {nullText}},
      {vec("1"), vec(""), 0, {nullText}},
      {vec(""), vec(""), 0, {nullText}},
  };
  for (Match form : forms) {
    for (const auto& c : cases) {
      // A fresh log for each call ties the reports to that call, so a missing or an extra warning
      // shows at its own case.
      ReportLog log;
      EXPECT_EQ((pkg().*form)(c.l.data(), c.l.b(), c.r.data(), c.r.b()), c.match);
      EXPECT_EQ(log.take(), c.reports);
    }
  }
}

// ---- TO_01

TEST(NumericStdToX01, TranslatesOrMapsTheWholeVector) {
  using ToX01 = char* (Ieee_numeric_std::*)(TovaConstraints*, const char*, const TovaConstraints*, char);
  const struct {
    ToX01 fn;
    const char* nullText;
  } forms[] = {{&Ieee_numeric_std::Gg3, "Warning: NUMERIC_STD.TO_01: null detected, returning NAU"},
               {&Ieee_numeric_std::Ggb, "Warning: NUMERIC_STD.TO_01: null detected, returning NAS"}};
  // If all elements are '0', '1', 'L' or 'H' they are translated one by one, so 1H0L gives 1100. A
  // single other element, '-' included, replaces the whole vector by xmap: 10Z1 gives XXXX or
  // 0000. The result runs downto 0 even for an ascending argument.
  const struct {
    Vec s;
    char xmap;
    std::string_view result;
  } cases[] = {
      {vec("1H0L"), 'X', "1100 (3 downto 0)"}, {vec("10Z1"), 'X', "XXXX (3 downto 0)"},
      {vec("10Z1"), '0', "0000 (3 downto 0)"}, {vec("U"), 'X', "X (0 downto 0)"},
      {vec("0-"), 'X', "XX (1 downto 0)"},     {vec("1H0L", 5, 1), 'X', "1100 (3 downto 0)"},
  };
  for (const auto& f : forms) {
    TovaConstraints out;
    for (const auto& c : cases) {
      // Falling back to xmap is silent; only a null argument, tested after this loop, gives a
      // warning.
      ReportLog log;
      EXPECT_EQ(show((pkg().*f.fn)(&out, c.s.data(), c.s.b(), code(c.xmap)), out), c.result);
      EXPECT_EQ(log.take(), Texts{});
    }
    ReportLog log;
    const Vec none = vec("");
    EXPECT_EQ(show((pkg().*f.fn)(&out, none.data(), none.b(), code('X')), out), " (0 downto 1)");
    EXPECT_EQ(log.take(), Texts{f.nullText});
  }
}

// Every warning of the package, with the exact length the kernel receives.
TEST(NumericStdMessages, WarningsHaveTheirTextsAndLengths) {
  Ieee_numeric_std& p = pkg();
  TovaConstraints out;
  const Vec none = vec(""), three = vec("101"), four = vec("1010"), meta = vec("1X01");
  // The calls have different signatures, so each is wrapped in a function without arguments. The
  // truncations are the smallest kind of misfit to follow: 300 exceeds the 255 of eight unsigned
  // elements, and 8 the 7 of four signed ones.
  const struct {
    std::function<void()> call;
    std::string_view text;
    std::size_t length;
  } cases[] = {
      {[&] { p.GcZ(none.data(), none.b()); }, "NUMERIC_STD.TO_INTEGER: null detected, returning 0", 50},
      {[&] { p.Gd5(meta.data(), meta.b()); }, "NUMERIC_STD.TO_INTEGER: metavalue detected, returning 0", 55},
      {[&] { p.Gdd(&out, 300, 8); }, "NUMERIC_STD.TO_UNSIGNED: vector truncated", 41},
      {[&] { p.Gdm(&out, 8, 4); }, "NUMERIC_STD.TO_SIGNED: vector truncated", 39},
      {[&] { p.GfL(none.data(), none.b(), three.data(), three.b()); },
       "NUMERIC_STD.STD_MATCH: null detected, returning FALSE", 53},
      {[&] { p.GfV(three.data(), three.b(), four.data(), four.b()); },
       "NUMERIC_STD.STD_MATCH: L'LENGTH /= R'LENGTH, returning FALSE", 60},
      {[&] { p.Gg3(&out, none.data(), none.b(), code('X')); }, "NUMERIC_STD.TO_01: null detected, returning NAU", 47},
      {[&] { p.Ggb(&out, none.data(), none.b(), code('X')); }, "NUMERIC_STD.TO_01: null detected, returning NAS", 47},
  };
  for (const auto& c : cases) {
    ReportLog log;
    c.call();
    // The severity prefix belongs to the log's text, not to the message, so `length` does not
    // count it.
    EXPECT_EQ(log.take(), Texts{"Warning: " + std::string(c.text)});
    // The report was just found equal to `text`, so checking the length of `text` also fixes the
    // length of the message received.
    EXPECT_EQ(c.text.size(), c.length);
  }
}

}  // namespace
