// VITAL_Timing's package object: record layouts, delay types, constants and
// the edge tables, each against a table written out here.
#include <cstring>
#include <string>
#include <string_view>

#include "ieee_testing.h"

namespace {

using namespace ieee_testing;
using SL = TovaStdLogic;

// Reads the type descriptors and constants of the object that timingPackage() returns; no
// simulation runs here. Records go through expectLayout, which compares name and offset field by
// field, while constants are taken out as raw bytes with bytesOf or as 8-byte times with timeAt.
// The edge tables are compared cell by cell with tables of the same index order, and their ones
// are counted as a second check. The last test copies the initial timing record and uses the copy
// as a process variable would be used. No test assigns to the package, so none depends on another
// having run first.
std::string bytesOf(const Tova__s4& c) { return std::string(c.value, static_cast<std::size_t>(c.byteSize)); }

// Copies the eight bytes instead of casting the pointer, because p may have any alignment: the
// last test passes addresses inside a record that starts at an odd offset.
long long timeAt(const char* p) {
  long long t;
  std::memcpy(&t, p, 8);
  return t;
}

struct FieldCase {
  const char* name;
  int offset;
};

// The count is asserted before the loop because r.field(i) is then read for each expected entry. A
// failed ASSERT leaves only this helper, so the caller still checks its other records; the trace
// tells which record a failure belongs to.
void expectLayout(const TovaRecordType& r, int size, std::initializer_list<FieldCase> fields) {
  SCOPED_TRACE(r.name());
  EXPECT_EQ(r.size(), size);
  ASSERT_EQ(r.fieldCount(), static_cast<int>(fields.size()));
  int i = 0;
  for (const FieldCase& f : fields) {
    EXPECT_STREQ(r.field(i).name, f.name);
    EXPECT_EQ(r.field(i).offset, f.offset) << f.name;
    ++i;
  }
}

TEST(VitalTimingObject, RecordLayouts) {
  Ieee_vital_timing* p = timingPackage();
  // Two 8-byte times and two single bytes end at 18; the size is rounded up to 24, a multiple of
  // 8.
  expectLayout(p->VitalGlitchDataType, 24,
               {{"SchedTime", 0}, {"GlitchTime", 8}, {"SchedValue", 16}, {"LastValue", 17}});
  // The last four fields stand 24 bytes apart from 36 on: 36, 60, 84, 108. Offset 36 is a multiple
  // of 4 but not of 8, so code must not assume that these fields are aligned to 8 bytes.
  expectLayout(p->VitalTimingDataType, 136,
               {{"NotFirstFlag", 0},
                {"RefLast", 1},
                {"RefTime", 8},
                {"HoldEn", 16},
                {"TestLast", 17},
                {"TestTime", 24},
                {"SetupEn", 32},
                {"TestLastA", 36},
                {"TestTimeA", 60},
                {"HoldEnA", 84},
                {"SetupEnA", 108}});
  expectLayout(p->VitalPeriodDataType, 32, {{"Last", 0}, {"Rise", 8}, {"Fall", 16}, {"NotFirstFlag", 24}});
  expectLayout(p->VitalSkewDataType, 40,
               {{"ExpectedType", 0},
                {"Signal1Old1", 8},
                {"Signal2Old1", 16},
                {"Signal1Old2", 24},
                {"Signal2Old2", 32}});
  expectLayout(p->CheckInfoType, 40,
               {{"Violation", 0}, {"CheckKind", 1}, {"ObsTime", 8}, {"ExpTime", 16}, {"DetTime", 24}, {"State", 32}});
  expectLayout(p->VitalPathType, 24, {{"InputChangeTime", 0}, {"PathDelay", 8}, {"PathCondition", 16}});
  expectLayout(p->VitalPath01Type, 32, {{"InputChangeTime", 0}, {"PathDelay", 8}, {"PathCondition", 24}});
  expectLayout(p->VitalPath01ZType, 64, {{"InputChangeTime", 0}, {"PathDelay", 8}, {"PathCondition", 56}});
}

// Ties the VitalLayout constants to the descriptors, so that changing a record on one side alone
// fails here.
TEST(VitalTimingObject, LayoutConstantsMatchTheKernel) {
  Ieee_vital_timing* p = timingPackage();
  EXPECT_EQ(VitalLayout::kGlitchSize, p->VitalGlitchDataType.size());
  EXPECT_EQ(VitalLayout::kTimingSize, p->VitalTimingDataType.size());
  // Fields are picked by position: 10 is SetupEnA, the last of eleven. A field inserted before it
  // shifts this index and the offset together.
  EXPECT_EQ(VitalLayout::kSetupEnA, p->VitalTimingDataType.field(10).offset);
  EXPECT_EQ(VitalLayout::kPeriodSize, p->VitalPeriodDataType.size());
  EXPECT_EQ(VitalLayout::kSkewSize, p->VitalSkewDataType.size());
  EXPECT_EQ(VitalLayout::kCheckInfoSize, p->CheckInfoType.size());
  EXPECT_EQ(VitalLayout::kPath01ZSize, p->VitalPath01ZType.size());
  EXPECT_EQ(VitalLayout::kPath01ZCondition, p->VitalPath01ZType.field(2).offset);
}

TEST(VitalTimingObject, DelayTypesAndZeroDelays) {
  Ieee_vital_timing* p = timingPackage();
  // A delay takes 8 bytes, so the four types hold 1, 2, 6 and 12 delays. The right bound 5 fits
  // the six of the 01Z type, and the twelve transition literals fit the 96 bytes of 01ZX.
  EXPECT_EQ(p->VitalDelayType.size(), 8);
  EXPECT_EQ(p->VitalDelayType01.size(), 16);
  EXPECT_EQ(p->VitalDelayType01Z.size(), 48);
  EXPECT_EQ(p->VitalDelayType01ZX.size(), 96);
  EXPECT_EQ(p->VitalDelayType01Z.constraints(1)->right, 5);
  EXPECT_EQ(p->VitalTransitionType.literalCount(), 12);
  EXPECT_STREQ(p->VitalTransitionType.literal(11), "trzx");
  const std::pair<const Tova__s4*, int> zeros[] = {
      {&p->vitalzerodelay, 8}, {&p->vitalzerodelay01, 16}, {&p->vitalzerodelay01z, 48}, {&p->vitalzerodelay01zx, 96}};
  for (auto [c, n] : zeros) {
    SCOPED_TRACE(c->name());
    EXPECT_EQ(bytesOf(*c), std::string(static_cast<std::size_t>(n), '\0'));
  }
  // The expected left bound is the width less one: std_logic_vector8 runs from 7 down to 0.
  const std::pair<const TovaArrayType*, int> vectors[] = {{&p->std_logic_vector2, 1},
                                                          {&p->std_logic_vector3, 2},
                                                          {&p->std_logic_vector4, 3},
                                                          {&p->std_logic_vector8, 7}};
  for (auto [t, left] : vectors) {
    const TovaConstraints* b = t->constraints(1);
    EXPECT_EQ(b->left, left);
    EXPECT_EQ(b->right, 0);
    EXPECT_EQ(b->direction, Tova::Downto);
  }
}

TEST(VitalTimingObject, SymbolTypes) {
  Ieee_vital_timing* p = timingPackage();
  // The place in this string is the literal's position number; the doubled backslash is one
  // character, which makes 23. The first sixteen, '/' to '*', form the edge symbol subtype checked
  // below as 0 to 15, and kEdgeSymbolTransitions uses the same order.
  constexpr std::string_view symbols = "/\\PNrfpnRF^vEAD*X01-BZS";
  ASSERT_EQ(p->VitalTableSymbolType.literalCount(), 23);
  for (int i = 0; i < 23; ++i)
    EXPECT_EQ(p->VitalTableSymbolType.literal(i), std::string("'") + symbols[static_cast<std::size_t>(i)] + "'");
  EXPECT_EQ(p->VitalEdgeSymbolType.left(), 0);
  EXPECT_EQ(p->VitalEdgeSymbolType.right(), 15);
  // Character literals keep their case, since 'r' at 4 and 'R' at 8 are different symbols;
  // identifier literals such as vitaltransport are expected in lower case.
  EXPECT_STREQ(p->VitalTableSymbolType.literal(8), "'R'");
  EXPECT_STREQ(p->VitalGlitchKindType.literal(3), "vitaltransport");
  EXPECT_STREQ(p->CheckType.literal(5), "periodcheck");
  EXPECT_STREQ(p->VitalSkewExpectedType.literal(4), "s2f");
  EXPECT_STREQ(p->VitalErrorType.literal(3), "errnegdel");
}

TEST(VitalTimingObject, MapsRecordsAndSmallConstants) {
  Ieee_vital_timing* p = timingPackage();
  // The length is passed because the first byte is zero and would otherwise end the string at
  // once. The escapes are octal, so \10 is the single byte 8.
  EXPECT_EQ(bytesOf(p->vitaldefaultoutputmap), std::string("\0\1\2\3\4\5\6\7\10", 9));
  EXPECT_EQ(bytesOf(p->vitaldefaultresultmap), std::string("\0\1\2\3", 4));
  EXPECT_EQ(bytesOf(p->vitaldefaultresultzmap), std::string("\0\1\2\3\4", 5));
  EXPECT_EQ(p->VitalResultMapType.constraints(1)->right, 3);
  EXPECT_EQ(p->HiLoStrType.constraints(1)->left, 1);
  EXPECT_EQ(p->HiLoStrType.constraints(1)->right, 3);

  const char* period = p->vitalperioddatainit.value;
  ASSERT_EQ(p->vitalperioddatainit.byteSize, 32);
  EXPECT_EQ(period[0], SL::X);
  EXPECT_EQ(timeAt(period + 8), 0);
  EXPECT_EQ(timeAt(period + 16), 0);
  EXPECT_EQ(period[24], 0);
  EXPECT_EQ(bytesOf(p->vitalskewdatainit), std::string(40, '\0'));

  EXPECT_EQ(bytesOf(p->logiccvttable), "UX01ZWLH-");
  // Three rows of four characters lie one after the other, so the padding blanks belong to the
  // value.
  EXPECT_EQ(bytesOf(p->hilostr), std::string("  X ") + " Low" + "High");
  EXPECT_EQ(bytesOf(p->vitalerrorseverity), std::string("\2\1\1\1", 4));
  // Times are counted in femtoseconds, so this is -1 ns.
  EXPECT_EQ(timeAt(p->notrigger.value), -1000000);
}

TEST(VitalTimingObject, MessageTexts) {
  Ieee_vital_timing* p = timingPackage();
  const std::pair<const Tova__s4*, std::string_view> messages[] = {
      {&p->msgnopath, "No Delay Path Condition TRUE.  0-delay used. Output signal is: "},
      {&p->msgnegpath, "Path Delay less than time since input. 0 delay used. Output signal is: "},
      {&p->msgnegdel, "Negative delay. New output value not scheduled. Output signal is: "},
      {&p->msgvctlng, "Vector (array) lengths not equal. "},
      {&p->msgunknown, "Unknown error message."}};
  // The lengths count the double space in the first text and the trailing blank that all but the
  // last text have.
  const int lengths[] = {63, 71, 66, 34, 22};
  for (int i = 0; i < 5; ++i) {
    auto [c, text] = messages[i];
    SCOPED_TRACE(c->name());
    EXPECT_EQ(c->bounds->left, 1);
    EXPECT_EQ(c->bounds->right, lengths[i]);
    EXPECT_EQ(bytesOf(*c), text);
  }
}

// The transitions of each edge symbol, as "last new" pairs of X01.
constexpr std::string_view kEdgeSymbolTransitions[16] = {
    "01",          // '/'
    "10",          // '\'
    "X1 01",       // 'P'
    "X0 10",       // 'N'
    "0X",          // 'r'
    "1X",          // 'f'
    "0X 01",       // 'p'
    "1X 10",       // 'n'
    "X1 0X 01",    // 'R'
    "X0 1X 10",    // 'F'
    "X1",          // '^'
    "X0",          // 'v'
    "X0 X1",       // 'E'
    "0X X1",       // 'A'
    "1X X0",       // 'D'
    "X0 X1 0X 01 1X 10",  // '*'
};

// The table is indexed by last value, new value and symbol: (l * 3 + n) * 16 + s, with X, 0, 1 as
// 0, 1, 2. For X to 1 and '^', symbol 10, that is (0 * 3 + 2) * 16 + 10 = 42.
TEST(VitalTimingObject, EdgeSymbolMatch) {
  Ieee_vital_timing* p = timingPackage();
  ASSERT_EQ(p->edgesymbolmatch.byteSize, 144);
  constexpr std::string_view x01 = "X01";
  int trues = 0;
  for (int l = 0; l < 3; ++l)
    for (int n = 0; n < 3; ++n)
      for (int s = 0; s < 16; ++s) {
        const std::string pair{x01[static_cast<std::size_t>(l)], x01[static_cast<std::size_t>(n)]};
        // A plain substring search is enough: the pairs are separated by blanks and the searched
        // pair has none, so it cannot match across two entries.
        const bool expected = kEdgeSymbolTransitions[s].find(pair) != std::string_view::npos;
        const char got = p->edgesymbolmatch.value[(l * 3 + n) * 16 + s];
        EXPECT_EQ(got, expected ? 1 : 0) << pair << " symbol " << s;
        trues += got;
        if (l == n) {
          EXPECT_EQ(got, 0);
        }
      }
  // The sum of the pairs listed per symbol: 1+1+2+2+1+1+2+2+3+3+1+1+2+2+2+6.
  EXPECT_EQ(trues, 32);
}

// Rows old, columns new, in the order U X 0 1 Z W L H -.
constexpr std::string_view kPosedge[9] = {"000100010", "000100010", "110111011", "000000000", "000100010",
                                          "000100010", "110111011", "000000000", "000100010"};
// The mirror of kPosedge with 0 and 1, and L and H, exchanged. L counts as low and H as high; a
// step from high to anything not high is a falling edge, and so is a step from an unknown value to
// low.
constexpr std::string_view kNegedge[9] = {"001000100", "001000100", "000000000", "111011101", "001000100",
                                          "001000100", "000000000", "111011101", "001000100"};

TEST(VitalTimingObject, PosedgeAndNegedge) {
  Ieee_vital_timing* p = timingPackage();
  ASSERT_EQ(p->posedge.byteSize, 81);
  ASSERT_EQ(p->negedge.byteSize, 81);
  int pos = 0, neg = 0;
  for (int o = 0; o < 9; ++o)
    for (int n = 0; n < 9; ++n) {
      EXPECT_EQ(p->posedge.value[o * 9 + n], kPosedge[o][static_cast<std::size_t>(n)] - '0') << o << " " << n;
      EXPECT_EQ(p->negedge.value[o * 9 + n], kNegedge[o][static_cast<std::size_t>(n)] - '0') << o << " " << n;
      pos += p->posedge.value[o * 9 + n];
      neg += p->negedge.value[o * 9 + n];
    }
  // Five unknown old values with two high targets each give 10; the old values 0 and L with seven
  // targets each give 14.
  EXPECT_EQ(pos, 24);
  EXPECT_EQ(neg, 24);
  // These cells are addressed through the SL enumerators, so they also fail if the enumerators do
  // not follow the column order of the tables. A step from 0 to L is no edge, as both are low.
  EXPECT_EQ(p->posedge.value[SL::U * 9 + SL::One], 1);
  EXPECT_EQ(p->posedge.value[SL::Zero * 9 + SL::Z], 1);
  EXPECT_EQ(p->posedge.value[SL::Zero * 9 + SL::L], 0);
  EXPECT_EQ(p->negedge.value[SL::H * 9 + SL::U], 1);
}

TEST(VitalTimingObject, RegionAndGlobal) {
  Ieee_vital_timing* p = timingPackage();
  // The accessor must hand out the global instance itself, not a second object with equal
  // contents.
  EXPECT_EQ(p, IeeeVital_timing);
  EXPECT_EQ(p->name(), "Vital_timing");
  EXPECT_EQ(p->unitName(), "VITAL_Timing");
  EXPECT_EQ(p->kind(), Tova::PackageBlk);
}

}  // namespace

namespace {

TEST(VitalTimingObject, TimingDataInitCopiedByteWiseAndUsed) {
  Ieee_vital_timing* p = timingPackage();
  // A variable of the record type, as a process keeps it: its own bytes,
  // not aligned for the access variables inside.
  alignas(8) char storage[1 + 136];
  // Starting one byte into an aligned buffer makes the record misaligned for certain, not just by
  // chance.
  char* v = storage + 1;
  std::memcpy(v, p->G4q(), 136);
  EXPECT_EQ(v[0], 0);
  EXPECT_EQ(v[1], SL::X);
  EXPECT_EQ(timeAt(v + 8), 0);
  EXPECT_EQ(v[16], 0);
  EXPECT_EQ(v[17], SL::X);
  EXPECT_EQ(timeAt(v + 24), 0);
  EXPECT_EQ(v[32], 0);
  for (int offset : {36, 60, 84, 108}) {
    TovaAccessVar field;
    // The field is copied to an aligned local variable, since it cannot be used in place at this
    // address.
    std::memcpy(&field, v + offset, sizeof field);
    EXPECT_TRUE(field.isPointerNull()) << offset;
  }
  // The copy's access field designates an object and gives it up again.
  TovaAccessVar field;
  std::memcpy(&field, v + 60, sizeof field);
  // Bounds 0 to 3 give four times of 8 bytes, the 32 bytes expected below.
  field.setValue(new Tova__s4("", &p->VitalTimeArrayT, MKConstr(0, 3, 1), nullptr, false));
  // The variable is written back and read again into another one, which shows that its bytes alone
  // carry the reference through the record.
  std::memcpy(v + 60, &field, sizeof field);
  TovaAccessVar again;
  std::memcpy(&again, v + 60, sizeof again);
  ASSERT_NE(again.all(), nullptr);
  EXPECT_EQ(again.all()->byteSize, 32);
  // The object is released once, through this copy; field and the bytes in the record referred to
  // the same object and must not release it again.
  again.deallocate();
  EXPECT_TRUE(again.isPointerNull());
  // A second call gives fresh bytes.
  EXPECT_NE(p->G4q(), p->G4q());
}

}  // namespace
