// The VITAL_Primitives package object: region, descriptors and the values
// of its tables and messages, against tables written out here.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "vital_primitives_testing.h"

namespace {

using ieee_testing::kLiterals;
using ieee_testing::literalsOf;
using vital_primitives_testing::kEdges;
using vital_primitives_testing::kSymbols;
using vital_primitives_testing::literalsIn;
using vital_primitives_testing::pkg;
using vital_primitives_testing::symbol;

// Rows by the previous value, columns by the new one (U X 0 1 Z W L H -).
constexpr std::array<std::string_view, 9> kLogicToEdge = {
    "UxFRxxFRx", "xXFRxXFRX", "rr0/rr0/r", "ff\\1ff\\1f", "xXFRXxFRx",
    "xXFRxXFRX", "rr0/rr0/r", "ff\\1ff\\1f", "xXFRxXFRX",
};

// A package has no architecture, hence the empty archName beside the package kind.
TEST(VitalPrimitivesPackage, Region) {
  Ieee_vital_primitives& p = pkg();
  EXPECT_EQ(p.name(), "Vital_primitives");
  EXPECT_EQ(p.unitName(), "VITAL_Primitives");
  EXPECT_EQ(p.archName(), "");
  EXPECT_EQ(p.location(), "");
  EXPECT_EQ(p.kind(), Tova::PackageBlk);
}

// Built after the packages it reads, as the snapshot does; a second object
// built and freed the same way leaves nothing behind.
TEST(VitalPrimitivesPackage, ConstructsAfterItsPackagesAndIsDestroyedWhole) {
  // The result is not used; the call stands first so that the package pointers asserted next are
  // set. The assertion must stop the test on failure, because the lines after it dereference them.
  pkg();
  ASSERT_TRUE(IeeeStd_logic_1164 && IeeeVital_timing && IeeeVital_primitives);
  Ieee_vital_primitives* second = tovaCreate<Ieee_vital_primitives>(TovaString("Vital_primitives"));
  EXPECT_EQ(second->EdgeX4TableSub1.elementType()->size(), 144);  // 12 rows of 12
  // The 207 bytes are the whole table, 3 last values by 3 present values by 23 symbols, one byte
  // each.
  EXPECT_EQ(std::memcmp(second->statetablematch.value, IeeeVital_primitives->statetablematch.value, 207), 0);
  // No expectation follows: a wrong release would show as a crash or in a memory checker.
  delete second;
}

TEST(VitalPrimitivesPackage, SymbolSubtypesAndTableTypes) {
  Ieee_vital_primitives& p = pkg();
  // The limits are positions in the shared symbol type. 16 to 21 makes six truth symbols and 0 to
  // 22 makes 23 state symbols, the sizes that the symbol tables of this package are checked
  // against below.
  EXPECT_EQ(p.VitalTruthSymbolType.left(), 16);
  EXPECT_EQ(p.VitalTruthSymbolType.right(), 21);
  EXPECT_EQ(p.VitalStateSymbolType.left(), 0);
  EXPECT_EQ(p.VitalStateSymbolType.right(), 22);
  EXPECT_EQ(p.VitalStateSymbolType.base(), &IeeeVital_timing->VitalTableSymbolType);
  EXPECT_STREQ(p.VitalStateSymbolType.literal(22), "'S'");
  // The C++ escape stands for one backslash, so the expected text is three characters long, quotes
  // included.
  EXPECT_STREQ(p.EdgeType.literal(4), "'\\'");
  EXPECT_EQ(p.EdgeType.literalCount(), 12);
  EXPECT_EQ(p.VitalGlitchModeType.literalCount(), 4);
  EXPECT_STREQ(p.VitalErrorType.literal(8), "errtabreslrg");

  // Both table types leave their two index ranges open, so each object brings its own bounds, as
  // the 4 x 5 table below does.
  for (const TovaArrayType* t : {&p.VitalTruthTableType, &p.VitalStateTableType}) {
    EXPECT_EQ(t->dims(), 2) << t->name();
    EXPECT_FALSE(t->isConstrained()) << t->name();
    EXPECT_EQ(t->indexType(1), TovaStandardPkg::Natural) << t->name();
    EXPECT_EQ(t->indexType(2), TovaStandardPkg::Natural) << t->name();
  }
  EXPECT_EQ(p.VitalStateTableType.elementType(), &p.VitalStateSymbolType);
  EXPECT_EQ(p.VitalTruthTableType.elementType(), &p.VitalTruthSymbolType);
  EXPECT_EQ(p.VitalStateTableTypeSub1.elementType(), &p.VitalStateSymbolType);

  // A 4 x 5 state table: rows one after the other.
  Tova__s4 table("t", &p.VitalStateTableType, MKConstrArr(2, 0, 3, 1, 0, 4, 1), nullptr, false);
  // The constraints are 0 to 3 and 0 to 4, so 4 * 5 one-byte symbols make 20 bytes.
  EXPECT_EQ(table.byteSize, 20);
  // Every byte holds its own offset, so the value read back tells which offset was reached: row 1,
  // column 2 is 1 * 5 + 2 = 7.
  for (int i = 0; i < 20; ++i) table.value[i] = static_cast<char>(i);
  const int row = 1, column = 2;
  EXPECT_EQ(table.value[row * 5 + column], 7);
}

TEST(VitalPrimitivesPackage, RecordLayouts) {
  Ieee_vital_primitives& p = pkg();
  // The last one-byte field ends at 18, and the size is rounded up to 24 so that the eight-byte
  // times stay aligned in arrays of this record.
  EXPECT_EQ(p.GlitchDataType.size(), 24);
  const int glitchOffsets[] = {0, 8, 16, 17};
  const char* glitchNames[] = {"SchedTime", "GlitchTime", "SchedValue", "CurrentValue"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p.GlitchDataType.field(i).offset, glitchOffsets[i]);
    EXPECT_STREQ(p.GlitchDataType.field(i).name, glitchNames[i]);
  }
  EXPECT_EQ(p.SchedType.size(), 40);
  EXPECT_EQ(p.SchedType.fieldCount(), 5);
  EXPECT_STREQ(p.SchedType.field(2).name, "InpX");
  EXPECT_EQ(p.SchedType.field(4).offset, 32);

  struct Fixed {
    const TovaArrayType* type;
    int length, elementSize;
  };
  for (const Fixed& f : {Fixed{&p.SchedArray2, 2, 40}, Fixed{&p.SchedArray8, 8, 40}, Fixed{&p.TimeArray3, 3, 8},
                         Fixed{&p.GlitchArray4, 4, 24}, Fixed{&p.EdgeArray8, 8, 1}}) {
    // A missing constraint must end the test here, since the lines below dereference the pointer.
    ASSERT_TRUE(f.type->constraints(1)) << f.type->name();
    EXPECT_EQ(f.type->constraints(1)->left, f.length - 1) << f.type->name();
    EXPECT_EQ(f.type->constraints(1)->right, 0) << f.type->name();
    EXPECT_EQ(f.type->constraints(1)->direction, Tova::Downto) << f.type->name();
    // The array size has to be length times the padded record size, for example 4 * 24 = 96 for
    // GlitchArray4.
    EXPECT_EQ(f.type->size(), f.length * f.elementSize) << f.type->name();
  }
}

// Each multi-dimensional type: the base, its constrained subtype and the
// row types down to Sub1, whose elements are rows constrained to 0 to 11
// (or 0 to 22) without a name.
TEST(VitalPrimitivesPackage, MultiDimensionalDescriptors) {
  Ieee_vital_primitives& p = pkg();
  struct Shape {
    const TovaArrayType* base;
    const TovaArrayType* constrained;
    int dims;
    int size;
  };
  // With one byte per element the size is the product of the index ranges: 12 * 12 * 12 = 1728 for
  // EdgeX3Table, 3 * 6 = 18 for TruthTableMatchType and 3 * 3 * 23 = 207 for StateTableMatchType.
  for (const Shape& s : {Shape{&p.EdgeX2TableBase, &p.EdgeX2Table, 2, 144},
                         Shape{&p.EdgeX3TableBase, &p.EdgeX3Table, 3, 1728},
                         Shape{&p.EdgeX4TableBase, &p.EdgeX4Table, 4, 20736},
                         Shape{&p.LogicToEdgeTBase, &p.LogicToEdgeT, 2, 81},
                         Shape{&p.stdlogic_tableBase, &p.stdlogic_table, 2, 81},
                         Shape{&p.TruthTableMatchTypeBase, &p.TruthTableMatchType, 2, 18},
                         Shape{&p.StateTableMatchTypeBase, &p.StateTableMatchType, 3, 207}}) {
    EXPECT_EQ(s.base->dims(), s.dims) << s.base->name();
    EXPECT_FALSE(s.base->isConstrained()) << s.base->name();
    // The comparison is by address: the constrained type must refer to this very base object, not
    // to one that merely looks the same.
    EXPECT_EQ(s.constrained->base(), s.base) << s.constrained->name();
    EXPECT_EQ(s.constrained->dims(), s.dims) << s.constrained->name();
    EXPECT_EQ(s.constrained->size(), s.size) << s.constrained->name();
  }
  EXPECT_STREQ(p.EdgeX4TableSub1.name(), "EdgeX4TableSub1");
  EXPECT_STREQ(p.EdgeX3TableSub2.name(), "EdgeX3TableSub2");

  // Sub<k> runs over index k+1; its element is Sub<k+1> constrained.
  struct Row {
    const TovaArrayType* row;
    const TovaType* next;  // null: the element is the table's element type
    int length;
  };
  for (const Row& r : {Row{&p.EdgeX3TableSub1, &p.EdgeX3TableSub2, 12}, Row{&p.EdgeX4TableSub1, &p.EdgeX4TableSub2, 12},
                       Row{&p.EdgeX4TableSub2, &p.EdgeX4TableSub3, 12},
                       Row{&p.StateTableMatchTypeSub1, &p.StateTableMatchTypeSub2, 23}}) {
    // The cast is unchecked, so only row types whose elements are themselves arrays belong in this
    // list. The innermost rows, with scalar elements, are checked after the loop.
    const auto* element = static_cast<const TovaArrayType*>(r.row->elementType());
    ASSERT_TRUE(element) << r.row->name();
    EXPECT_STREQ(element->name(), "") << r.row->name();
    // The element has no name of its own, so its link to the next row type can be seen only
    // through base().
    EXPECT_EQ(element->base(), r.next) << r.row->name();
    ASSERT_TRUE(element->constraints(1)) << r.row->name();
    EXPECT_EQ(element->constraints(1)->left, 0) << r.row->name();
    EXPECT_EQ(element->constraints(1)->length(), r.length) << r.row->name();
  }
  EXPECT_EQ(p.EdgeX4TableSub3.elementType(), &p.EdgeType);
  EXPECT_EQ(p.EdgeX4TableSub3.indexType(1), &p.EdgeType);
  // The first index of the base type is used up by choosing a row, so Sub1 is indexed by the
  // second X01 value and Sub2 by the symbol.
  EXPECT_EQ(p.StateTableMatchTypeSub1.indexType(1), &IeeeStd_logic_1164->X01);
  EXPECT_EQ(p.StateTableMatchTypeSub2.indexType(1), &p.VitalStateSymbolType);
  EXPECT_EQ(p.LogicToEdgeTSub1.indexType(1), TovaStdLogic::Std_ulogic);

  // One-dimensional arrays of BOOLEAN are bit vectors; the others are not.
  EXPECT_NE(dynamic_cast<const TovaBitVectorType*>(&p.TruthTableMatchTypeSub1), nullptr);
  // dynamic_cast tests the class of the descriptor object itself, which the name and size checks
  // would not reveal.
  EXPECT_NE(dynamic_cast<const TovaBitVectorType*>(&p.ValidStateTableInputType), nullptr);
  EXPECT_NE(dynamic_cast<const TovaBitVectorType*>(p.StateTableMatchTypeSub1.elementType()), nullptr);
  // The full table also ends in BOOLEAN elements but has three dimensions, so it must stay an
  // ordinary array type.
  EXPECT_EQ(dynamic_cast<const TovaBitVectorType*>(&p.StateTableMatchType), nullptr);
}

TEST(VitalPrimitivesPackage, ConstantSizes) {
  Ieee_vital_primitives& p = pkg();
  struct Size {
    const Tova__s4* constant;
    int bytes;
  };
  // Sizes are in bytes. Times take eight, so 16 and 48 stand for two and six delays; symbols,
  // flags and message characters take one each.
  const Size sizes[] = {
      {&p.vitaldefdelay01, 16},   {&p.vitaldefdelay01z, 48},     {&p.primglitchmode, 1},
      {&p.defschedtype, 40},      {&p.defschedand, 40},          {&p.defschedarray2, 80},
      {&p.initialedge, 9},        {&p.logictoedge, 81},          {&p.logictolevel, 9},
      {&p.bufif0_table, 81},      {&p.bufif1_table, 81},         {&p.invif0_table, 81},
      {&p.invif1_table, 81},      {&p.to_statechar, 23},         {&p.to_truthchar, 6},
      {&p.truthtableoutmap, 6},   {&p.statetableoutmap, 23},     {&p.validtruthtableinput, 6},
      {&p.truthtablematch, 18},   {&p.validstatetableinput, 23}, {&p.validstatetablestate, 23},
      {&p.statetablematch, 207},  {&p.cvt_to_ux01z, 9},          {&p.logiccvttable, 9},
      {&p.vitalerrorseverity, 9}, {&p.msgnegdel, 66},            {&p.msginpsym, 59},
      {&p.msgoutsym, 60},         {&p.msgstasym, 53},            {&p.msgvctlng, 34},
      {&p.msgtabwidsml, 44},      {&p.msgtabwidlrg, 68},         {&p.msgtabressml, 50},
      {&p.msgtabreslrg, 49},      {&p.msgunknown, 22},
  };
  // The count guards the list itself: a row added or dropped has to be matched here.
  ASSERT_EQ(std::size(sizes), 35u);
  for (const Size& s : sizes) EXPECT_EQ(s.constant->byteSize, s.bytes) << s.constant->name();
  EXPECT_STREQ(p.defschedarray2.name(), "defschedarray2");
  EXPECT_EQ(p.primglitchmode.value[0], 2);
  // Both elements are all zero, unlike defschedtype, whose first two words hold the largest value;
  // the array is not two copies of that constant. ASSERT ends the test at the first wrong byte
  // instead of reporting up to eighty.
  for (int i = 0; i < p.defschedarray2.byteSize; ++i) ASSERT_EQ(p.defschedarray2.value[i], 0);
  for (const Tova__s4* zero : {&p.vitaldefdelay01, &p.vitaldefdelay01z})
    for (int i = 0; i < zero->byteSize; ++i) ASSERT_EQ(zero->value[i], 0) << zero->name();
}

TEST(VitalPrimitivesPackage, Messages) {
  Ieee_vital_primitives& p = pkg();
  struct Message {
    const Tova__s4* constant;
    std::string_view text;
  };
  // The text lengths have to agree with the byte counts in ConstantSizes. The trailing blanks
  // count too: msgvctlng reaches 34 only with its last space.
  const Message messages[] = {
      {&p.msgnegdel, "Negative delay. New output value not scheduled. Output signal is: "},
      {&p.msginpsym, "Illegal symbol in the input portion of a Truth/State table."},
      {&p.msgoutsym, "Illegal symbol in the output portion of a Truth/State table."},
      {&p.msgstasym, "Illegal symbol in the state portion of a State table."},
      {&p.msgvctlng, "Vector (array) lengths not equal. "},
      {&p.msgtabwidsml, "Width of the Truth/State table is too small."},
      {&p.msgtabwidlrg, "Width of Truth/State table is too large. Extra elements are ignored."},
      {&p.msgtabressml, "Result of Truth/State table has too many elements."},
      {&p.msgtabreslrg, "Result of Truth/State table has too few elements."},
      {&p.msgunknown, "Unknown error message."},
  };
  for (const Message& m : messages) {
    ASSERT_TRUE(m.constant->bounds) << m.constant->name();
    // VHDL strings count from 1, so bounds starting at 0 would shift every index used on a
    // message.
    EXPECT_EQ(m.constant->bounds->left, 1) << m.constant->name();
    EXPECT_EQ(m.constant->bounds->direction, Tova::To) << m.constant->name();
    // The length comes from byteSize, so the comparison needs no terminator and a message that is
    // too long fails as well.
    EXPECT_EQ(std::string_view(m.constant->value, static_cast<std::size_t>(m.constant->byteSize)), m.text);
  }
}

TEST(VitalPrimitivesPackage, EdgeTables) {
  Ieee_vital_primitives& p = pkg();
  // Nine bytes from prev * 9 are one row. Previous '0' and new '1' is at 2 * 9 + 3 = 21, where the
  // row "rr0/rr0/r" has '/'.
  for (std::size_t prev = 0; prev < 9; ++prev)
    EXPECT_EQ(literalsIn(kEdges, p.logictoedge.value + prev * 9, 9), kLogicToEdge[prev])
        << "previous " << kLiterals[prev];
  // This is the row for previous 'U' except in its first place, where 'U' gives 'x' instead of
  // 'U'.
  EXPECT_EQ(literalsIn(kEdges, p.initialedge.value, 9), "xxFRxxFRx");
  // The result is a level written with edge symbols; 'Z' and 'W' both become 'X' here.
  EXPECT_EQ(literalsIn(kEdges, p.logictolevel.value, 9), "UX01XX01X");
  // Z to Z is 'X', Z to W is 'x'.
  EXPECT_EQ(kEdges[static_cast<std::size_t>(p.logictoedge.value[4 * 9 + 4])], 'X');
  EXPECT_EQ(kEdges[static_cast<std::size_t>(p.logictoedge.value[4 * 9 + 5])], 'x');
}

// The three-state tables from their rule: the enable value selects 'U',
// 'X', 'Z' or the (possibly inverted) data mapped to U X 0 1.
TEST(VitalPrimitivesPackage, ThreeStateTables) {
  Ieee_vital_primitives& p = pkg();
  // Both strings are indexed by the data value in the order U X 0 1 Z W L H -, and differ only in
  // the places for 0, 1, L and H.
  constexpr std::string_view kMapped = "UX01XX01X";
  constexpr std::string_view kInverted = "UX10XX10X";
  auto expected = [&](char enable, char data, bool activeHigh, bool inverting) {
    // 'U' has to be tested first, because it is neither low nor high and would otherwise come out
    // as 'X' on the next check.
    if (enable == 'U') return 'U';
    const bool low = enable == '0' || enable == 'L', high = enable == '1' || enable == 'H';
    if (!low && !high) return 'X';
    // Equality means the buffer is off: a low enable on an active-high table, or a high enable on
    // an active-low one. For bufif0_table with enable '1', low and activeHigh are both false, so
    // the result is 'Z'.
    if (low == activeHigh) return 'Z';
    // Only an active enable gets this far. For invif1_table, enable 'H' and data 'L' take
    // kInverted[6], which is '1'.
    return (inverting ? kInverted : kMapped)[kLiterals.find(data)];
  };
  struct Table {
    const Tova__s4* constant;
    bool activeHigh, inverting;
  };
  for (const Table& t : {Table{&p.bufif0_table, false, false}, Table{&p.bufif1_table, true, false},
                         Table{&p.invif0_table, false, true}, Table{&p.invif1_table, true, true}})
    for (std::size_t e = 0; e < 9; ++e)
      for (std::size_t d = 0; d < 9; ++d)
        EXPECT_EQ(kLiterals[static_cast<std::size_t>(t.constant->value[e * 9 + d])],
                  expected(kLiterals[e], kLiterals[d], t.activeHigh, t.inverting))
            << t.constant->name() << " enable " << kLiterals[e] << " data " << kLiterals[d];
}

TEST(VitalPrimitivesPackage, SymbolTables) {
  Ieee_vital_primitives& p = pkg();
  // These tables hold the printable characters themselves, not positions, so they are compared
  // directly without literalsOf.
  EXPECT_EQ(std::string_view(p.to_statechar.value, 23), kSymbols);
  EXPECT_EQ(std::string_view(p.to_truthchar.value, 6), "X01-BZ");
  EXPECT_EQ(std::string_view(p.logiccvttable.value, 9), kLiterals);
  // By 'X' 0 1 - B Z: '-' drives 'X', 'B' is no output.
  EXPECT_EQ(literalsOf(p.truthtableoutmap.value, 6), "X01X-Z");
  // Edge symbols are no outputs; 'S' keeps the previous value ('W').
  EXPECT_EQ(literalsOf(p.statetableoutmap.value, 23), "----------------X01X-ZW");
  // Unlike logictolevel, this conversion keeps 'Z', which the three-state functions need in order
  // to pass it on.
  EXPECT_EQ(literalsOf(p.cvt_to_ux01z.value, 9), "UX01ZX01X");
  // first is the symbol position of the set's first flag. The truth table set starts at 16, so its
  // flag 0 stands for 'X'; the state table sets start at 0.
  auto trueSymbols = [](const Tova__s4& set, int first) {
    std::string s;
    for (int i = 0; i < set.byteSize; ++i)
      if (set.value[i]) s.push_back(kSymbols[static_cast<std::size_t>(first + i)]);
    return s;
  };
  EXPECT_EQ(trueSymbols(p.validtruthtableinput, 16), "X01-B");
  // Only 'Z' is absent from the 23 symbols: it may be an output but not an input. A state entry is
  // narrower still and takes no edge symbols and no 'S'.
  EXPECT_EQ(trueSymbols(p.validstatetableinput, 0), "/\\PNrfpnRF^vEAD*X01-BS");
  EXPECT_EQ(trueSymbols(p.validstatetablestate, 0), "X01-B");
  // The entries go by position in VitalErrorType; the last one, position 8, belongs to
  // errtabreslrg and is 1.
  const char severities[9] = {1, 2, 2, 2, 2, 2, 1, 1, 1};
  EXPECT_EQ(std::memcmp(p.vitalerrorseverity.value, severities, 9), 0);
}

TEST(VitalPrimitivesPackage, MatchTables) {
  Ieee_vital_primitives& p = pkg();
  // truthtablematch: rows X 0 1, columns 'X' 0 1 - B Z.
  const char truth[18] = {1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0};
  // An entry is at row * 6 + column. '-' matches all three inputs, 'B' matches 0 and 1 but not X,
  // and 'Z' matches none; input 1 with 'B' is at 2 * 6 + 4 = 16.
  EXPECT_EQ(std::memcmp(p.truthtablematch.value, truth, 18), 0);

  // statetablematch: (last, present) pairs of X01, the symbols that match.
  const std::string_view matches[3][3] = {{"X-", "NFvED*0-B", "PR^EA*1-B"},
                                          {"rpRA*X-", "0-BS", "/PpR*1-B"},
                                          {"fnFD*X-", "\\NnF*0-B", "1-BS"}};
  constexpr std::string_view kX01 = "X01";
  // All 207 entries are visited, so a symbol that matches where it should not fails just as a
  // missing match does. '*' is listed for every pair that differs and for none that stays equal.
  for (int last = 0; last < 3; ++last)
    for (int present = 0; present < 3; ++present)
      for (int s = 0; s < 23; ++s) {
        const bool expected = matches[last][present].find(kSymbols[static_cast<std::size_t>(s)]) != std::string_view::npos;
        // The offset runs over last, then present, then symbol. For 0 to 1 with '/', symbol 0, it
        // is (1 * 3 + 2) * 23 + 0 = 115.
        EXPECT_EQ(p.statetablematch.value[(last * 3 + present) * 23 + s], expected ? 1 : 0)
            << "last " << kX01[static_cast<std::size_t>(last)] << " present " << kX01[static_cast<std::size_t>(present)]
            << " symbol " << kSymbols[static_cast<std::size_t>(s)];
      }
  // This finds a symbol's position through symbol() instead of counting through kSymbols, so the
  // cases below also check that the two agree.
  auto match = [&](int last, int present, char sym) {
    return p.statetablematch.value[(last * 3 + present) * 23 + symbol(sym)];
  };
  EXPECT_EQ(match(0, 0, 'S'), 0);  // (X, X, 'S')
  EXPECT_EQ(match(1, 1, 'S'), 1);  // (0, 0, 'S')
  EXPECT_EQ(match(1, 2, '/'), 1);  // (0, 1, '/')
}

TEST(VitalPrimitivesPackage, Schedules) {
  Ieee_vital_primitives& p = pkg();
  const long long high = TovaStandardPkg::MaxLongLong;
  // The five words follow the field order of SchedType, eight bytes to a field, with the largest
  // value in the first two.
  const long long type[5] = {high, high, 0, 0, 0};
  const long long andSchedule[5] = {high, 0, 0, high, 0};
  // Comparing all 40 bytes also requires zeros in whatever padding lies between the fields. The
  // two constants differ only in their second and fourth words.
  EXPECT_EQ(std::memcmp(p.defschedtype.value, type, 40), 0);
  EXPECT_EQ(std::memcmp(p.defschedand.value, andSchedule, 40), 0);
}

}  // namespace
