// The std_logic_1164 package object: its types and tables, resolution, the
// logic operators and the conversions.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "ieee_testing.h"

namespace {

using ieee_testing::bounds;
using ieee_testing::code;
using ieee_testing::codesOf;
using ieee_testing::kLiterals;
using ieee_testing::literalsOf;

// Pointers to member functions are applied to this result with ->*, so the tables of cases further
// down need to hold only the function, not an object.
Ieee_std_logic_1164* pkg() { return ieee_testing::logicPackage(); }

// The tables of IEEE Std 1164, row = left operand, column = right operand,
// both in the order U X 0 1 Z W L H -.
using Table = std::array<std::string_view, 9>;
// A cell is read as [left][right]: '0' against 'L' is row 2, column 6, which gives '0', the strong
// value beating the weak one. Row 'Z' hands the other operand through, except that '-' becomes
// 'X'.
constexpr Table kResolution = {"UUUUUUUUU", "UXXXXXXXX", "UX0X0000X", "UXX11111X", "UX01ZWLHX",
                               "UX01WWWWX", "UX01LWLWX", "UX01HWWHX", "UXXXXXXXX"};
// The rows of '0' and 'L' are all '0', so a low operand decides the result even against 'U'.
// Otherwise a 'U' on either side gives 'U'.
constexpr Table kAnd = {"UU0UUU0UU", "UX0XXX0XX", "000000000", "UX01XX01X", "UX0XXX0XX",
                        "UX0XXX0XX", "000000000", "UX01XX01X", "UX0XXX0XX"};
// Mirror image of the table above: '1' and 'H' decide the result even against 'U'.
constexpr Table kOr = {"UUU1UUU1U", "UXX1XXX1X", "UX01XX01X", "111111111", "UXX1XXX1X",
                       "UXX1XXX1X", "UX01XX01X", "111111111", "UXX1XXX1X"};
// No operand decides alone here: 'U' on either side gives 'U', and any other value that is neither
// low nor high gives 'X'.
constexpr Table kXor = {"UUUUUUUUU", "UXXXXXXXX", "UX01XX01X", "UX10XX10X", "UXXXXXXXX",
                        "UXXXXXXXX", "UX01XX01X", "UX10XX10X", "UXXXXXXXX"};
// The four strings from here on are indexed by the operand's position in U X 0 1 Z W L H -, so
// position 6, 'L', inverts to '1'.
constexpr std::string_view kNot = "UX10XX10X";
// 'U' and '-' both become 'X' here. The next two strings differ from this one in a single position
// each: one keeps 'Z', the other keeps 'U'.
constexpr std::string_view kToX01 = "XX01XX01X";
constexpr std::string_view kToX01Z = "XX01ZX01X";
constexpr std::string_view kToUX01 = "UX01XX01X";

// Takes a literal, not a code, and it must be one of the nine: for anything else find yields npos
// and the index would be out of range.
char notOf(char literal) { return kNot[kLiterals.find(literal)]; }

// ---- the package object

TEST(StdLogic1164Package, RegionAndTypes) {
  Ieee_std_logic_1164* p = pkg();
  EXPECT_EQ(p->name(), "Std_logic_1164");
  // The region name and the unit name differ in the case of the first letter, so the two
  // expectations cannot share one string.
  EXPECT_EQ(p->unitName(), "std_logic_1164");
  EXPECT_EQ(p->kind(), Tova::PackageBlk);

  EXPECT_EQ(p->std_ulogic.literalCount(), 9);
  // Positions count from 0, so 8 is the last of the nine, and the text of a literal includes its
  // quotes.
  EXPECT_STREQ(p->std_ulogic.literal(8), "'-'");
  EXPECT_TRUE(p->std_logic.isResolved());
  // Base and element types are compared by address: the package has to refer to these very type
  // objects, not to equal copies.
  EXPECT_EQ(p->std_logic.base(), TovaStdLogic::Std_ulogic);
  EXPECT_EQ(p->std_logic_vector.elementType(), &p->std_logic);
  EXPECT_EQ(p->std_ulogic_vector.elementType(), TovaStdLogic::Std_ulogic);
  EXPECT_FALSE(p->std_logic_vector.isConstrained());

  // The bounds are positions in the base enumeration: 1 to 3 covers 'X', '0', '1', and 0 to 4
  // covers 'U', 'X', '0', '1', 'Z'.
  struct Range {
    const TovaEnumType* type;
    const char* name;
    int left, right;
  };
  for (const Range& r : {Range{&p->X01, "X01", 1, 3}, Range{&p->X01Z, "X01Z", 1, 4}, Range{&p->UX01, "UX01", 0, 3},
                         Range{&p->UX01Z, "UX01Z", 0, 4}}) {
    EXPECT_STREQ(r.type->name(), r.name);
    EXPECT_EQ(r.type->left(), r.left) << r.name;
    EXPECT_EQ(r.type->right(), r.right) << r.name;
    EXPECT_EQ(r.type->base(), TovaStdLogic::Std_ulogic) << r.name;
    EXPECT_FALSE(r.type->isResolved()) << r.name;
  }

  EXPECT_EQ(p->stdlogic_table.dims(), 2);
  // Two dimensions of nine values each: 9 * 9 = 81 elements.
  EXPECT_EQ(p->stdlogic_table.size(), 81);
  EXPECT_EQ(p->stdlogic_1d.size(), 9);
  EXPECT_EQ(p->logic_x01_table.elementType(), &p->X01);
  for (std::int32_t word : p->unmodelled) EXPECT_EQ(word, 0);
}

TEST(StdLogic1164Package, TablesEqualTheStandard) {
  Ieee_std_logic_1164* p = pkg();
  // Holds pointers to the expected tables, which is fine because those are constants that outlive
  // the loop.
  struct TwoD {
    const Tova__s4* constant;
    const Table* expected;
  };
  for (const TwoD& t : {TwoD{&p->resolution_table, &kResolution}, TwoD{&p->and_table, &kAnd},
                        TwoD{&p->or_table, &kOr}, TwoD{&p->xor_table, &kXor}}) {
    // Ends the test on another size, because the loop below reads all 81 bytes. They lie row after
    // row, one byte per element, so row 'Z' (4) takes bytes 36 to 44.
    ASSERT_EQ(t.constant->byteSize, 81) << t.constant->name();
    for (int row = 0; row < 9; ++row)
      EXPECT_EQ(literalsOf(t.constant->value + row * 9, 9), (*t.expected)[static_cast<std::size_t>(row)])
          << t.constant->name() << " row " << kLiterals[static_cast<std::size_t>(row)];
  }
  struct OneD {
    const Tova__s4* constant;
    std::string_view expected;
  };
  for (const OneD& t : {OneD{&p->not_table, kNot}, OneD{&p->cvt_to_x01, kToX01}, OneD{&p->cvt_to_x01z, kToX01Z},
                        OneD{&p->cvt_to_ux01, kToUX01}}) {
    // The same guard for the one-dimensional tables, whose nine bytes are read in one piece.
    ASSERT_EQ(t.constant->byteSize, 9) << t.constant->name();
    EXPECT_EQ(literalsOf(t.constant->value, 9), t.expected) << t.constant->name();
  }
}

// ---- resolution

TEST(StdLogic1164Resolution, EdgeCases) {
  struct Case {
    std::string_view drivers;
    char expected;
  };
  // Longer lists show the pairwise table applied repeatedly: in "LLH", 'L' with 'L' stays 'L', and
  // 'L' with 'H' gives 'W'. In "W-U", 'W' with '-' gives 'X', and 'X' with 'U' gives 'U'. No
  // driver at all gives 'Z'. A lone '-' stays '-', although the table turns 'Z' with '-' into 'X'.
  const Case cases[] = {
      {"", 'Z'},    {"-", '-'},   {"0", '0'},   {"01", 'X'},  {"LH", 'W'},   {"ZH", 'H'},   {"H0", '0'},
      {"0U", 'U'},  {"U1", 'U'},  {"ZZZ", 'Z'}, {"X-X", 'X'}, {"0-", 'X'},   {"Z-", 'X'},   {"-U", 'U'},
      {"ZLZ", 'L'}, {"LLH", 'W'}, {"1HZ", '1'}, {"W-U", 'U'}, {"HHHH", 'H'}, {"ZZZZ0", '0'},
  };
  for (const Case& c : cases) {
    std::string s = codesOf(c.drivers);
    // The size is converted to int before the subtraction, so the empty list gets the null range 0
    // to -1 instead of a wrapped unsigned value.
    TovaConstraints b = bounds(0, static_cast<int>(s.size()) - 1, Tova::To);
    EXPECT_EQ(pkg()->Gx(s.data(), &b), code(c.expected)) << c.drivers;
  }
  // A single driver of every value passes unchanged, whatever its bounds.
  for (char v : kLiterals) {
    char one = code(v);
    // 5 downto 5 is one element that is neither at index 0 nor ascending, so the result must not
    // depend on the index values.
    TovaConstraints b = bounds(5, 5, Tova::Downto);
    EXPECT_EQ(pkg()->Gx(&one, &b), one) << v;
  }
}

TEST(StdLogic1164Resolution, PairsFollowTheTableAndTheKernelCallsIt) {
  Ieee_std_logic_1164* p = pkg();
  for (std::size_t a = 0; a < 8; ++a)  // '-' first would fold with 'Z' into 'X'
    for (std::size_t b = 0; b < 9; ++b) {
      const char pair[2] = {static_cast<char>(a), static_cast<char>(b)};
      TovaConstraints bb = bounds(0, 1, Tova::To);
      // For these left operands row 'Z' returns the operand itself, so a fold that starts from 'Z'
      // still ends in exactly the one cell [a][b].
      EXPECT_EQ(p->Gx(pair, &bb), code(kResolution[a][b])) << kLiterals[a] << kLiterals[b];
      // The type's own resolve takes an element count instead of bounds. It must agree with the
      // direct call, since this is the way from the type to the function.
      EXPECT_EQ(p->std_logic.resolve(pair, 2), code(kResolution[a][b])) << kLiterals[a] << kLiterals[b];
    }
}

// ---- scalar operators

TEST(StdLogic1164Operators, ScalarOperatorsCoverAllPairs) {
  Ieee_std_logic_1164* p = pkg();
  for (std::size_t a = 0; a < 9; ++a) {
    const char l = static_cast<char>(a);
    // The loop counters serve both as codes, when cast to char, and as row and column of the
    // expected tables. That works because a code is the literal's position.
    EXPECT_EQ(p->G1M(l), code(kNot[a])) << "not " << kLiterals[a];
    for (std::size_t b = 0; b < 9; ++b) {
      const char r = static_cast<char>(b);
      std::string pair{kLiterals[a], kLiterals[b]};
      EXPECT_EQ(p->G10(l, r), code(kAnd[a][b])) << "and " << pair;
      // The inverted operators have no table of their own: the expected value is the plain
      // operator's literal sent through notOf. For '0' and 'U' the and cell is '0', so nand gives
      // '1'.
      EXPECT_EQ(p->G18(l, r), code(notOf(kAnd[a][b]))) << "nand " << pair;
      EXPECT_EQ(p->G1g(l, r), code(kOr[a][b])) << "or " << pair;
      EXPECT_EQ(p->G1q(l, r), code(notOf(kOr[a][b]))) << "nor " << pair;
      EXPECT_EQ(p->G1y(l, r), code(kXor[a][b])) << "xor " << pair;
      EXPECT_EQ(p->G1G(l, r), code(notOf(kXor[a][b]))) << "xnor " << pair;
    }
  }
}

// ---- vector operators

using VectorOp = char* (Ieee_std_logic_1164::*)(TovaConstraints*, const char*, const TovaConstraints*, const char*,
                                                 const TovaConstraints*);
// One row per overload. The slv and sulv forms of an operator share the table, the inversion flag
// and the message, so they are held to the same behaviour.
struct VectorOpCase {
  const char* name;
  VectorOp op;
  const Table* table;
  bool inverted;
  std::string_view message;
};

// Both vector tests below run over this list, so an overload added here gets the element check and
// the length check together.
const VectorOpCase kVectorOps[] = {
    {"and slv", &Ieee_std_logic_1164::G1W, &kAnd, false,
     "arguments of overloaded 'and' operator are not of the same length"},
    {"and sulv", &Ieee_std_logic_1164::G24, &kAnd, false,
     "arguments of overloaded 'and' operator are not of the same length"},
    {"nand slv", &Ieee_std_logic_1164::G2c, &kAnd, true,
     "arguments of overloaded 'nand' operator are not of the same length"},
    {"nand sulv", &Ieee_std_logic_1164::G2k, &kAnd, true,
     "arguments of overloaded 'nand' operator are not of the same length"},
    {"or slv", &Ieee_std_logic_1164::G2u, &kOr, false,
     "arguments of overloaded 'or' operator are not of the same length"},
    {"or sulv", &Ieee_std_logic_1164::G2C, &kOr, false,
     "arguments of overloaded 'or' operator are not of the same length"},
    {"nor slv", &Ieee_std_logic_1164::G2K, &kOr, true,
     "arguments of overloaded 'nor' operator are not of the same length"},
    {"nor sulv", &Ieee_std_logic_1164::G2T, &kOr, true,
     "arguments of overloaded 'nor' operator are not of the same length"},
    {"xor slv", &Ieee_std_logic_1164::G31, &kXor, false,
     "arguments of overloaded 'xor' operator are not of the same length"},
    {"xor sulv", &Ieee_std_logic_1164::G39, &kXor, false,
     "arguments of overloaded 'xor' operator are not of the same length"},
    {"xnor slv", &Ieee_std_logic_1164::G3h, &kXor, true,
     "arguments of overloaded 'xnor' operator are not of the same length"},
    {"xnor sulv", &Ieee_std_logic_1164::G3r, &kXor, true,
     "arguments of overloaded 'xnor' operator are not of the same length"},
};

TEST(StdLogic1164Vectors, EveryPairElementByElement) {
  // l walks the rows and r the columns: one call covers all 81 pairs.
  std::string l, r;
  // The right operand varies fastest, so element a * 9 + b holds the pair (a, b), and the expected
  // result is simply the table's rows joined. Element 40 is 'Z' with 'Z'.
  for (std::size_t a = 0; a < 9; ++a)
    for (std::size_t b = 0; b < 9; ++b) {
      l.push_back(static_cast<char>(a));
      r.push_back(static_cast<char>(b));
    }
  // The operands run in opposite directions on purpose: elements pair up by their place from the
  // left, so l(80) meets r(0), not l(0).
  TovaConstraints lb = bounds(80, 0, Tova::Downto), rb = bounds(0, 80, Tova::To);
  for (const VectorOpCase& c : kVectorOps) {
    std::string expected;
    for (std::string_view row : *c.table)
      for (char e : row) expected.push_back(c.inverted ? notOf(e) : e);
    TovaConstraints out;
    const char* result = (pkg()->*c.op)(&out, l.data(), &lb, r.data(), &rb);
    EXPECT_EQ(literalsOf(result, 81), expected) << c.name;
    // Neither operand is indexed from 1, so bounds of 1 to 81 cannot have been copied from one of
    // them.
    EXPECT_EQ(out.left, 1) << c.name;
    EXPECT_EQ(out.right, 81) << c.name;
    EXPECT_EQ(out.direction, Tova::To) << c.name;
  }
}

TEST(StdLogic1164Vectors, UnequalLengthsReportOnceAndGiveUs) {
  // The third vector is as long as the first, so each operator first makes a valid result of three
  // elements, such as "110" for and. Left-over contents would therefore differ from the "UUU"
  // expected later.
  std::string l = codesOf("110"), r = codesOf("1111"), same = codesOf("111");
  TovaConstraints lb = bounds(2, 0, Tova::Downto), rb = bounds(0, 3, Tova::To), sb = bounds(1, 3, Tova::To);
  for (const VectorOpCase& c : kVectorOps) {
    // A result of an earlier call must not show through.
    TovaConstraints out;
    (pkg()->*c.op)(&out, l.data(), &lb, same.data(), &sb);

    // The kernel's count runs on across calls, so only the difference to this starting value tells
    // what the next call reported.
    int failures = globalKernel->reportCount(SevFailure);
    testing::internal::CaptureStdout();
    const char* result = (pkg()->*c.op)(&out, l.data(), &lb, r.data(), &rb);
    std::string printed = testing::internal::GetCapturedStdout();
    globalKernel->clearStop();

    // Exactly one more: the check on the count is what proves a single report, since the text
    // searches below would also succeed if the message came twice.
    EXPECT_EQ(globalKernel->reportCount(SevFailure), failures + 1) << c.name;
    EXPECT_NE(printed.find(": " + std::string(c.message) + "\n"), std::string::npos) << c.name << ": " << printed;
    // Position 0 means that the output starts with the severity; a find without a match returns
    // npos and fails here too.
    EXPECT_EQ(printed.find("** Failure"), 0u) << c.name;
    // The result takes its length from the left operand, three elements and not four, and each of
    // them is 'U'.
    EXPECT_EQ(literalsOf(result, 3), "UUU") << c.name;
    EXPECT_EQ(out.left, 1);
    EXPECT_EQ(out.right, 3);
    EXPECT_EQ(out.direction, Tova::To);
  }
}

TEST(StdLogic1164Vectors, ResultIsIndexedFromOneWhateverTheOperandBounds) {
  // l(7 downto 0) = "0011ZZHL": result(1) comes from l(7), the leftmost.
  std::string l = codesOf("0011ZZHL"), r = codesOf("01010101");
  // Both operands descend, and still the result must ascend from 1.
  TovaConstraints lb = bounds(7, 0, Tova::Downto), rb = bounds(7, 0, Tova::Downto);
  TovaConstraints out;
  const char* result = pkg()->G2u(&out, l.data(), &lb, r.data(), &rb);
  // From the left: 0 or 0 is '0', then three pairs with a '1' give '1', 'Z' or '0' is 'X', 'Z' or
  // '1' is '1', 'H' or '0' is '1' and 'L' or '1' is '1'.
  EXPECT_EQ(literalsOf(result, 8), "0111X111");
  EXPECT_EQ(out.left, 1);
  EXPECT_EQ(out.right, 8);
  EXPECT_EQ(out.direction, Tova::To);
  EXPECT_EQ(out.length(), 8);

  result = pkg()->G3x(&out, l.data(), &lb);
  // Inversion also drops the strength: 'H' becomes '0', 'L' becomes '1', and each 'Z' becomes 'X'.
  EXPECT_EQ(literalsOf(result, 8), "1100XX01");
  EXPECT_EQ(out.left, 1);
  EXPECT_EQ(out.right, 8);
  result = pkg()->G3D(&out, l.data(), &lb);
  EXPECT_EQ(literalsOf(result, 8), "1100XX01");
}

TEST(StdLogic1164Vectors, BoundsFollowEachCallAndKeptResultsAreCopies) {
  // Two lengths are used in the order 3, 5, 3, so bounds or storage kept from the call before
  // would show up in the next one.
  std::string three = codesOf("01H"), five = codesOf("LHLH-");
  TovaConstraints b3 = bounds(2, 0, Tova::Downto), b5 = bounds(10, 14, Tova::To);
  TovaConstraints out3, out5, outAgain;
  const char* r3 = pkg()->G1W(&out3, three.data(), &b3, three.data(), &b3);
  const char* r5 = pkg()->G1W(&out5, five.data(), &b5, five.data(), &b5);
  const char* again = pkg()->G1W(&outAgain, three.data(), &b3, three.data(), &b3);
  EXPECT_EQ(out3.right, 3);
  EXPECT_EQ(out5.right, 5);
  EXPECT_EQ(outAgain.right, 3);
  // Even two calls with the same operands must return different storage; otherwise a caller that
  // holds the first result would see it overwritten.
  EXPECT_NE(r3, again);
  EXPECT_NE(r3, r5);
  // All three results are read only after the last call, which shows that the earlier ones
  // survived. A vector and itself keeps its level but loses its strength: 'H' becomes '1' and '-'
  // becomes 'X'.
  EXPECT_EQ(literalsOf(r3, 3), "011");
  EXPECT_EQ(literalsOf(r5, 5), "0101X");
  EXPECT_EQ(literalsOf(again, 3), "011");

  // The same holds for the conversions with descending results.
  TovaConstraints c3, c5;
  const char* t3 = pkg()->G3V(&c3, three.data(), &b3, 0);
  const char* t5 = pkg()->G3V(&c5, five.data(), &b5, 1);
  EXPECT_EQ(c3.left, 2);
  EXPECT_EQ(c5.left, 4);
  // The length is passed explicitly because a BIT of 0 is a zero byte, at which a plain C string
  // would end.
  EXPECT_EQ(std::string(t3, 3), std::string("\0\1\1", 3));
  EXPECT_EQ(std::string(t5, 5), std::string("\0\1\0\1\1", 5));
}

// ---- conversions

TEST(StdLogic1164Conversions, ToBitAndToBitvector) {
  Ieee_std_logic_1164* p = pkg();
  // 0 for '0' and 'L', 1 for '1' and 'H', xmap otherwise.
  const std::string_view expectedWith0 = "000100010";
  // With xmap 1 only '0' and 'L', positions 2 and 6, still give 0.
  const std::string_view expectedWith1 = "110111011";
  for (std::size_t v = 0; v < 9; ++v) {
    // Subtracting '0' turns the digit in the string into the number 0 or 1, which is how a BIT is
    // returned.
    EXPECT_EQ(p->G3M(static_cast<char>(v), 0), expectedWith0[v] - '0') << kLiterals[v];
    EXPECT_EQ(p->G3M(static_cast<char>(v), 1), expectedWith1[v] - '0') << kLiterals[v];
  }
  std::string all = codesOf(kLiterals);
  TovaConstraints b = bounds(0, 8, Tova::To);
  for (auto f : {&Ieee_std_logic_1164::G3V, &Ieee_std_logic_1164::G43}) {
    TovaConstraints out;
    const char* bits = (p->*f)(&out, all.data(), &b, 1);
    // The operand ascends from 0 to 8, but the result is 8 downto 0. Only the numbering turns
    // round: bits[0] is still the leftmost element and belongs to 'U'.
    EXPECT_EQ(out.left, 8);
    EXPECT_EQ(out.right, 0);
    EXPECT_EQ(out.direction, Tova::Downto);
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(bits[i], expectedWith1[i] - '0') << i;
  }
}

TEST(StdLogic1164Conversions, EmptyVectorsGiveEmptyDescendingResults) {
  Ieee_std_logic_1164* p = pkg();
  // Gives the calls a valid address to pass although the length is zero and no element belongs to
  // the vector.
  const char none = 0;
  TovaConstraints empty = bounds(0, -1, Tova::To);
  using Descending = char* (Ieee_std_logic_1164::*)(TovaConstraints*, const char*, const TovaConstraints*);
  for (auto f : {&Ieee_std_logic_1164::G3V, &Ieee_std_logic_1164::G43}) {
    TovaConstraints out;
    // An empty result still has to be a usable pointer; its emptiness is told by the bounds alone.
    EXPECT_NE((p->*f)(&out, &none, &empty, 0), nullptr);
    // With n elements the left bound is n - 1, so zero elements give -1 downto 0, a null range.
    EXPECT_EQ(out.left, -1);
    EXPECT_EQ(out.right, 0);
    EXPECT_EQ(out.direction, Tova::Downto);
    EXPECT_EQ(out.length(), 0);
  }
  for (Descending f : {&Ieee_std_logic_1164::G4g, &Ieee_std_logic_1164::G4n, &Ieee_std_logic_1164::G4u,
                       &Ieee_std_logic_1164::G4A}) {
    TovaConstraints out;
    (p->*f)(&out, &none, &empty);
    EXPECT_EQ(out.left, -1);
    EXPECT_EQ(out.length(), 0);
  }
  TovaConstraints out;
  p->G4G(&out, &none, &empty);
  // Results numbered from 1 become 1 to 0 when empty, which is a null range as well.
  EXPECT_EQ(out.left, 1);
  EXPECT_EQ(out.right, 0);
  EXPECT_EQ(out.length(), 0);
  // With no element there is none that could be a metavalue, so the answer is false.
  EXPECT_FALSE(p->G6I(&none, &empty));
  EXPECT_FALSE(p->G6P(&none, &empty));
}

TEST(StdLogic1164Conversions, LogicAndBitVectorsToLogicVectors) {
  Ieee_std_logic_1164* p = pkg();
  // BIT_VECTOR "0110" plus a byte that is no BIT: it stays 'U'.
  const char bits[5] = {0, 1, 1, 0, 5};
  // The operand already is 4 downto 0, so the conversions marked descending return the same
  // bounds, while the others renumber to 1 to 5.
  TovaConstraints bb = bounds(4, 0, Tova::Downto);
  using Conversion = char* (Ieee_std_logic_1164::*)(TovaConstraints*, const char*, const TovaConstraints*);
  struct Case {
    const char* name;
    Conversion f;
    bool descending;
  };
  for (const Case& c : {Case{"To_StdLogicVector", &Ieee_std_logic_1164::G4g, true},
                        Case{"To_StdULogicVector", &Ieee_std_logic_1164::G4u, true},
                        Case{"To_X01 slv", &Ieee_std_logic_1164::G4Z, false},
                        Case{"To_X01 sulv", &Ieee_std_logic_1164::G55, false},
                        Case{"To_X01Z slv", &Ieee_std_logic_1164::G5B, false},
                        Case{"To_X01Z sulv", &Ieee_std_logic_1164::G5H, false},
                        Case{"To_UX01 slv", &Ieee_std_logic_1164::G6c, false},
                        Case{"To_UX01 sulv", &Ieee_std_logic_1164::G6i, false}}) {
    TovaConstraints out;
    const char* result = (p->*c.f)(&out, bits, &bb);
    // The byte 5 must not be taken for a logic code, since position 5 would read as 'W'.
    EXPECT_EQ(literalsOf(result, 5), "0110U") << c.name;
    EXPECT_EQ(out.left, c.descending ? 4 : 1) << c.name;
    EXPECT_EQ(out.right, c.descending ? 0 : 5) << c.name;
    EXPECT_EQ(out.direction, c.descending ? Tova::Downto : Tova::To) << c.name;
  }
  // Logic vectors are copied, the leftmost element first.
  std::string s = codesOf("UX01ZWLH-");
  TovaConstraints sb = bounds(3, 11, Tova::To);
  for (Conversion f : {&Ieee_std_logic_1164::G4n, &Ieee_std_logic_1164::G4A}) {
    TovaConstraints out;
    const char* result = (p->*f)(&out, s.data(), &sb);
    // Equality with the literals in their own order shows that nothing is reversed or stripped,
    // although 3 to 11 becomes 8 downto 0.
    EXPECT_EQ(literalsOf(result, 9), kLiterals);
    EXPECT_EQ(out.left, 8);
    EXPECT_EQ(out.right, 0);
  }
}

TEST(StdLogic1164Conversions, StrengthStripping) {
  Ieee_std_logic_1164* p = pkg();
  std::string zlhw = codesOf("ZLHW-");
  TovaConstraints b = bounds(4, 0, Tova::Downto);
  TovaConstraints out;
  const char* x01 = p->G4G(&out, zlhw.data(), &b);
  // Weak values take their level, 'L' to '0' and 'H' to '1', while 'Z', 'W' and '-' have none and
  // become 'X'.
  EXPECT_EQ(literalsOf(x01, 5), "X01XX");
  EXPECT_EQ(out.left, 1);
  EXPECT_EQ(out.right, 5);
  EXPECT_EQ(out.direction, Tova::To);

  using Scalar = char (Ieee_std_logic_1164::*)(char);
  using Vector = char* (Ieee_std_logic_1164::*)(TovaConstraints*, const char*, const TovaConstraints*);
  // Groups the scalar form with its two vector forms, so that one expected string checks all
  // three.
  struct Case {
    const char* name;
    Scalar scalar;
    Vector slv, sulv;
    std::string_view expected;
  };
  std::string all = codesOf(kLiterals);
  TovaConstraints ab = bounds(0, 8, Tova::To);
  for (const Case& c : {Case{"To_X01", &Ieee_std_logic_1164::G4T, &Ieee_std_logic_1164::G4G,
                             &Ieee_std_logic_1164::G4M, kToX01},
                        Case{"To_X01Z", &Ieee_std_logic_1164::G5v, &Ieee_std_logic_1164::G5h,
                             &Ieee_std_logic_1164::G5p, kToX01Z},
                        Case{"To_UX01", &Ieee_std_logic_1164::G66, &Ieee_std_logic_1164::G5U,
                             &Ieee_std_logic_1164::G60, kToUX01}}) {
    for (std::size_t v = 0; v < 9; ++v)
      EXPECT_EQ((p->*c.scalar)(static_cast<char>(v)), code(c.expected[v])) << c.name << " " << kLiterals[v];
    // The operand lists the nine values in position order, so the converted vector must spell out
    // the expected string itself.
    EXPECT_EQ(literalsOf((p->*c.slv)(&out, all.data(), &ab), 9), c.expected) << c.name;
    EXPECT_EQ(literalsOf((p->*c.sulv)(&out, all.data(), &ab), 9), c.expected) << c.name;
  }
}

TEST(StdLogic1164Conversions, BitsToLogic) {
  Ieee_std_logic_1164* p = pkg();
  for (auto f : {&Ieee_std_logic_1164::G49, &Ieee_std_logic_1164::G5b, &Ieee_std_logic_1164::G5N,
                 &Ieee_std_logic_1164::G6q}) {
    // A BIT is 0 or 1, but the logic codes of '0' and '1' are their positions 2 and 3, so
    // returning the argument unchanged would fail.
    EXPECT_EQ((p->*f)(0), code('0'));
    EXPECT_EQ((p->*f)(1), code('1'));
  }
}

TEST(StdLogic1164Conversions, ABitThatIsNoBitEndsWithoutAReturn) {
  Ieee_std_logic_1164* p = pkg();
  struct Case {
    char (Ieee_std_logic_1164::*f)(char);
    const char* message;
  };
  for (const Case& c : {Case{&Ieee_std_logic_1164::G49, "Function To_StdULogic ended without a Return statement"},
                        Case{&Ieee_std_logic_1164::G5b, "Function To_X01 ended without a Return statement"},
                        Case{&Ieee_std_logic_1164::G5N, "Function To_X01Z ended without a Return statement"},
                        Case{&Ieee_std_logic_1164::G6q, "Function To_UX01 ended without a Return statement"}}) {
    testing::internal::CaptureStderr();
    // Stays empty if the call returns normally, and the comparison with the message then fails.
    std::string thrown;
    try {
      (p->*c.f)(2);
    } catch (const TovaError& e) {
      thrown = e.c_str();
    }
    std::string printed = testing::internal::GetCapturedStderr();
    // The message must arrive twice: as the text of the exception and, followed by a newline, on
    // standard error.
    EXPECT_EQ(thrown, c.message);
    EXPECT_NE(printed.find(std::string(c.message) + "\n"), std::string::npos) << printed;
  }
}

TEST(StdLogic1164Conversions, IsX) {
  Ieee_std_logic_1164* p = pkg();
  // A 1 marks the values without a level: 'U', 'X', 'Z', 'W' and '-'. The weak levels 'L' and 'H'
  // do not count.
  const std::string_view meta = "110011001";
  for (std::size_t v = 0; v < 9; ++v) EXPECT_EQ(p->G6V(static_cast<char>(v)), meta[v] - '0') << kLiterals[v];
  struct Case {
    std::string_view value;
    bool expected;
  };
  // One such value is enough wherever it stands: last in "01LHZ", first in "U011", inside in
  // "00-0". This catches a scan that leaves out either end.
  for (const Case& c : {Case{"01LH", false}, Case{"01LHZ", true}, Case{"U011", true}, Case{"00-0", true},
                        Case{"0W", true}, Case{"X", true}, Case{"H", false}}) {
    std::string s = codesOf(c.value);
    TovaConstraints b = bounds(static_cast<int>(s.size()) - 1, 0, Tova::Downto);
    EXPECT_EQ(p->G6I(s.data(), &b), c.expected) << c.value;
    EXPECT_EQ(p->G6P(s.data(), &b), c.expected) << c.value;
  }
}

}  // namespace
