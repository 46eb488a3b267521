// IEEE VITAL_Primitives: the package object, its types and its tables.
#include "vital_primitives.h"

#include <array>
#include <cstring>
#include <string_view>

#include "package_members.h"
#include "std_logic_1164.h"
#include "vital_timing.h"

// Builds the VITAL_Primitives package object: its array and record types, its lookup tables and
// its messages. The tables are first spelled as strings of enumeration literals, which constexpr
// helpers turn into position bytes at compile time. The constructor then creates each type before
// the types and constants that refer to it, and copies the bytes into the constants. A table is
// therefore right only while its alphabet string, its row order and the bounds of its type agree.
// The constructor does not set this pointer, so it stays null until other code assigns it.
Ieee_vital_primitives* IeeeVital_primitives = nullptr;

namespace {

using package_members::rebuild;

// The package's VHDL source path; nothing reads it.
[[maybe_unused]] const char filename[] = "C:/vanta/vhdl/src/ieee/vital_primitives.vhd";

// The literals of each enumeration in position order; tables below are
// written with them and turned into position bytes at compile time.
constexpr std::string_view kLogic = "UX01ZWLH-";
// The order must equal that of the literals given to EdgeType in the constructor, because the
// tables hold bare positions. Here '\' is 4, '/' is 5 and 'V' is 11.
constexpr std::string_view kEdge = "UX01\\/FRfrxV";
// Positions 0 to 15 are the edge symbols, 16 to 21 are X 0 1 - B Z, and 22 is S. The subtype
// bounds and the symbol tables below all rely on these positions.
constexpr std::string_view kSymbol = "/\\PNrfpnRF^vEAD*X01-BZS";

// Turns each character into its position in the alphabet and drops the string's terminator, so
// codes("X01", kLogic) gives the bytes 1, 2, 3. Every character must occur in the alphabet: a
// missing one would become the byte -1 without a compile error.
template <std::size_t N>
constexpr std::array<char, N - 1> codes(const char (&literals)[N], std::string_view alphabet) {
  std::array<char, N - 1> bytes{};
  for (std::size_t i = 0; i + 1 < N; ++i) bytes[i] = static_cast<char>(alphabet.find(literals[i]));
  return bytes;
}

// TRUE (1) for each symbol listed, FALSE for the others of the 23.
constexpr std::array<char, 23> symbolSet(std::string_view symbols) {
  // Starts with every symbol FALSE. A listed character outside kSymbol would index past the row,
  // which the compiler rejects here because the results are all used as compile-time constants.
  std::array<char, 23> row{};
  for (char s : symbols) row[kSymbol.find(s)] = 1;
  return row;
}

// Rows by the previous value, columns by the new one, both U X 0 1 Z W L H -.
constexpr auto logicToEdge = codes(
    "UxFRxxFRx"
    "xXFRxXFRX"
    "rr0/rr0/r"
    "ff\\1ff\\1f"
    "xXFRXxFRx"
    "xXFRxXFRX"
    "rr0/rr0/r"
    "ff\\1ff\\1f"
    "xXFRxXFRX",
    kEdge);
// The edge for a signal with no previous value, looked up by the new value alone. It equals the U
// row of logicToEdge except that a new U gives 'x' instead of 'U'.
constexpr auto initialEdge = codes("xxFRxxFRx", kEdge);
// Reduces a value to its level, written as an edge literal: L becomes 0 and H becomes 1, while Z,
// W and - become X.
constexpr auto logicToLevel = codes("UX01XX01X", kEdge);

// Three-state tables: rows by the enable value, columns by the data value.
constexpr auto bufif0Table = codes(
    "UUUUUUUUU"
    "XXXXXXXXX"
    "UX01XX01X"
    "ZZZZZZZZZ"
    "XXXXXXXXX"
    "XXXXXXXXX"
    "UX01XX01X"
    "ZZZZZZZZZ"
    "XXXXXXXXX",
    kLogic);
// The enable acts the other way round from bufif0Table: 1 or H passes the data and 0 or L gives Z.
// Passed data loses its weak strength: enable H (7) with data L (6) reads byte 7*9+6 = 69, which
// is '0'.
constexpr auto bufif1Table = codes(
    "UUUUUUUUU"
    "XXXXXXXXX"
    "ZZZZZZZZZ"
    "UX01XX01X"
    "XXXXXXXXX"
    "XXXXXXXXX"
    "ZZZZZZZZZ"
    "UX01XX01X"
    "XXXXXXXXX",
    kLogic);
// Enabled by 0 or L like bufif0Table, but the passed data is inverted: enable L with data H gives
// 0. U stays U, and data without a level gives X.
constexpr auto invif0Table = codes(
    "UUUUUUUUU"
    "XXXXXXXXX"
    "UX10XX10X"
    "ZZZZZZZZZ"
    "XXXXXXXXX"
    "XXXXXXXXX"
    "UX10XX10X"
    "ZZZZZZZZZ"
    "XXXXXXXXX",
    kLogic);
// Enabled by 1 or H, with the data inverted. An enable of U gives U whatever the data is, and one
// of X, Z, W or - gives X.
constexpr auto invif1Table = codes(
    "UUUUUUUUU"
    "XXXXXXXXX"
    "ZZZZZZZZZ"
    "UX10XX10X"
    "XXXXXXXXX"
    "XXXXXXXXX"
    "ZZZZZZZZZ"
    "UX10XX10X"
    "XXXXXXXXX",
    kLogic);

// Characters of the symbols, indexed from the first symbol of each subtype.
constexpr char toStateChar[] = "/\\PNrfpnRF^vEAD*X01-BZS";
// Index 0 stands for symbol position 16, so '-' at position 19 is found at index 3. S has no entry
// because the truth symbols end at 21.
constexpr char toTruthChar[] = "X01-BZ";
// Holds the characters themselves, not positions, because the constant's element type is
// CHARACTER.
constexpr char logicCvtTable[] = "UX01ZWLH-";

// Output maps: a symbol to the value it drives; '-' marks a symbol that is
// no output, 'W' the state symbol 'S' (the previous output).
constexpr auto truthTableOutMap = codes("X01X-Z", kLogic);
// The first 16 entries are the edge symbols, none of which can be an output. From position 16 on
// it agrees with truthTableOutMap, so '-' drives X and 'B' is marked as no output, and S is added
// at the end.
constexpr auto stateTableOutMap = codes("----------------X01X-ZW", kLogic);
// Keeps Z, unlike logicToLevel, and turns only W and - into X. L and H become 0 and 1.
constexpr auto cvtToUX01Z = codes("UX01ZX01X", kLogic);

// In the order X 0 1 - B Z: all are accepted as inputs except Z.
constexpr char validTruthTableInput[6] = {1, 1, 1, 1, 1, 0};
// Every symbol but Z is accepted as a state table input.
constexpr auto validStateTableInput = symbolSet("/\\PNrfpnRF^vEAD*X01-BS");
// The state portion takes levels only; edge symbols, Z and S are refused.
constexpr auto validStateTableState = symbolSet("X01-B");

// Rows by the X01 input value, columns by the symbols X 0 1 - B Z.
constexpr char truthTableMatch[18] = {
    1, 0, 0, 1, 0, 0,  //
    0, 1, 0, 1, 1, 0,  //
    0, 0, 1, 1, 1, 0,  //
};

// By the last value, then the present value (both X01): the symbols that
// match that pair.
constexpr std::array<char, 207> stateTableMatch = [] {
  // Entry last*3 + present, counting X, 0, 1 as 0, 1, 2. '-' is in all nine entries and '*' in the
  // six where the value changes. S is only in 0 to 0 and 1 to 1, so a steady X does not match it.
  constexpr std::string_view matching[9] = {
      "X-",      "NFvED*0-B", "PR^EA*1-B",  //
      "rpRA*X-", "0-BS",      "/PpR*1-B",   //
      "fnFD*X-", "\\NnF*0-B", "1-BS",       //
  };
  std::array<char, 207> table{};
  for (std::size_t pair = 0; pair < 9; ++pair) {
    // Each pair takes 23 consecutive bytes. For 0 then 1 the pair is 1*3+2 = 5, its row starts at
    // byte 115, and '/' (position 0) sets byte 115 itself.
    const auto row = symbolSet(matching[pair]);
    for (std::size_t s = 0; s < row.size(); ++s) table[pair * 23 + s] = row[s];
  }
  return table;
}();

// WARNING for the three table-size warnings and negative delays.
constexpr char vitalErrorSeverity[9] = {1, 2, 2, 2, 2, 2, 1, 1, 1};

// The trailing space belongs to the constant, since buildMessage takes the STRING's length from
// the literal.
const char lp0[] = "Negative delay. New output value not scheduled. Output signal is: ";
const char lp1[] = "Illegal symbol in the input portion of a Truth/State table.";
const char lp2[] = "Illegal symbol in the output portion of a Truth/State table.";
const char lp3[] = "Illegal symbol in the state portion of a State table.";
const char lp4[] = "Vector (array) lengths not equal. ";
const char lp5[] = "Width of the Truth/State table is too small.";
const char lp6[] = "Width of Truth/State table is too large. Extra elements are ignored.";
const char lp7[] = "Result of Truth/State table has too many elements.";
const char lp8[] = "Result of Truth/State table has too few elements.";
const char lp9[] = "Unknown error message.";

// Takes the destination and its size from the constant, so it must follow the rebuild that gives
// the constant its type.
void writeValue(Tova__s4& constant, const char* bytes, std::size_t size) {
  TOVAMEMARRAYCPY(constant.value, constant.byteSize, bytes, static_cast<int>(size));
}

// Copies the elements' memory as it stands, so T must have the layout the constant's type expects.
// The size is in bytes, not elements.
template <class T, std::size_t N>
void writeValue(Tova__s4& constant, const std::array<T, N>& bytes) {
  writeValue(constant, reinterpret_cast<const char*>(bytes.data()), sizeof(T) * N);
}

// A STRING (1 to length) constant holding a literal.
template <std::size_t N>
void buildMessage(Tova__s4& constant, const char* name, const char (&text)[N]) {
  // N counts the terminator, which a VHDL STRING does not have, so the bounds and the copy both
  // use N - 1. "Unknown error message." has 22 characters and becomes a STRING(1 to 22).
  rebuild(constant, name, TovaStandardPkg::String, MKConstr(1, static_cast<int>(N - 1), Tova::To), nullptr, false);
  writeValue(constant, text, N - 1);
}

// The largest time value, used in the schedule defaults as a time later than any other.
constexpr long long kTimeHigh = TovaStandardPkg::MaxLongLong;

}  // namespace

// The timing and std_logic_1164 packages must be built first, because their types and constants
// are used through their global pointers. Types are handed on by address, so a new type must be
// built after its element and index types and before its first user.
Ieee_vital_primitives::Ieee_vital_primitives(const TovaString& instanceName)
    : Tova__s6(false, instanceName.c_str(), "VITAL_Primitives", nullptr, nullptr, Tova::PackageBlk, 414) {
  // Members already built are destroyed by the language if a later one
  // throws; the row elements are owned by their unique_ptr members.
  Ieee_vital_timing& vt = *IeeeVital_timing;
  Ieee_std_logic_1164& lg = *IeeeStd_logic_1164;
  TovaEnumType* const sul = TovaStdLogic::Std_ulogic;
  TovaIntegerType* const natural = TovaStandardPkg::Natural;
  TovaPhysicalType* const time = TovaStandardPkg::Time;
  TovaEnumType* const boolean = TovaStandardPkg::Boolean;
  TovaEnumType* const character = TovaStandardPkg::Character;

  // Truth symbols are a window onto the same symbol type the state symbols use. They keep
  // positions 16 to 21, so tables over them are indexed by position minus 16.
  rebuild(VitalTruthSymbolType, "VitalTruthSymbolType", "", 16, 21, Tova::To, &vt.VitalTableSymbolType);
  rebuild(VitalStateSymbolType, "VitalStateSymbolType", "", 0, 22, Tova::To, &vt.VitalTableSymbolType);
  rebuild(VitalTruthTableTypeSub1, "VitalTruthTableTypeSub1", "", &VitalTruthSymbolType, natural);
  rebuild(VitalTruthTableType, "VitalTruthTableType", "", &VitalTruthSymbolType, 2, false, natural, natural);
  rebuild(VitalStateTableTypeSub1, "VitalStateTableTypeSub1", "", &VitalStateSymbolType, natural);
  rebuild(VitalStateTableType, "VitalStateTableType", "", &VitalStateSymbolType, 2, false, natural, natural);
  // The default delays take their bytes from constants of the timing package, which must already
  // hold their values.
  rebuild(vitaldefdelay01, "vitaldefdelay01", &vt.VitalDelayType01, vt.vitalzerodelay01.value, false);
  rebuild(vitaldefdelay01z, "vitaldefdelay01z", &vt.VitalDelayType01Z, vt.vitalzerodelay01z.value, false);

  rebuild(VitalTimeArray, "VitalTimeArray", "", time, natural);
  rebuild(VitalGlitchModeType, "VitalGlitchModeType", "", "messageplusx messageonly xonly noglitch");
  // Position 2 of the enumeration above is xonly.
  rebuild(primglitchmode, "primglitchmode", &VitalGlitchModeType, TovaSA::charToMem(2), false);
  rebuild(EdgeType, "EdgeType", "", "'U' 'X' '0' '1' '\\' '/' 'F' 'R' 'f' 'r' 'x' 'V'");
  rebuild(EdgeArray, "EdgeArray", "", &EdgeType, natural);
  // An edge table is built in two steps: a base type that is open in its index, then a constrained
  // type over positions 0 to 11, one for each of the 12 edge literals.
  rebuild(EdgeX1TableBase, "EdgeX1TableBase", "", &EdgeType, &EdgeType);
  rebuild(EdgeX1Table, "EdgeX1Table", "", &EdgeX1TableBase, 0, 11, Tova::To);
  rebuild(EdgeX2TableBase, "EdgeX2TableBase", "", &EdgeType, 2, false, &EdgeType, &EdgeType);
  rebuild(EdgeX2Table, "EdgeX2Table", "", true, &EdgeX2TableBase, 0, 11, 1, 0, 11, 1);
  rebuild(EdgeX2TableSub1, "EdgeX2TableSub1", "", &EdgeType, &EdgeType);
  rebuild(EdgeX3TableBase, "EdgeX3TableBase", "", &EdgeType, 3, false, &EdgeType, &EdgeType, &EdgeType);
  rebuild(EdgeX3Table, "EdgeX3Table", "", true, &EdgeX3TableBase, 0, 11, 1, 0, 11, 1, 0, 11, 1);
  rebuild(EdgeX3TableSub2, "EdgeX3TableSub2", "", &EdgeType, &EdgeType);
  // The three-dimensional table also needs types for its slices, built from the inside out: an
  // open row, this row constrained to 12 elements, then an array of such rows. The next rebuild
  // takes this row's address, so it must be created first and outlive that type.
  edgeX3Row.reset(new TovaArrayType("", "", &EdgeX3TableSub2, 0, 11, Tova::To));
  rebuild(EdgeX3TableSub1, "EdgeX3TableSub1", "", edgeX3Row.get(), &EdgeType);
  rebuild(EdgeX4TableBase, "EdgeX4TableBase", "", &EdgeType, 4, false, &EdgeType, &EdgeType, &EdgeType, &EdgeType);
  rebuild(EdgeX4Table, "EdgeX4Table", "", true, &EdgeX4TableBase, 0, 11, 1, 0, 11, 1, 0, 11, 1, 0, 11, 1);
  rebuild(EdgeX4TableSub3, "EdgeX4TableSub3", "", &EdgeType, &EdgeType);
  // The four-dimensional table needs two constrained levels, so this pattern runs twice, innermost
  // first.
  edgeX4Row3.reset(new TovaArrayType("", "", &EdgeX4TableSub3, 0, 11, Tova::To));
  rebuild(EdgeX4TableSub2, "EdgeX4TableSub2", "", edgeX4Row3.get(), &EdgeType);
  edgeX4Row2.reset(new TovaArrayType("", "", &EdgeX4TableSub2, 0, 11, Tova::To));
  rebuild(EdgeX4TableSub1, "EdgeX4TableSub1", "", edgeX4Row2.get(), &EdgeType);
  rebuild(LogicToEdgeTBase, "LogicToEdgeTBase", "", &EdgeType, 2, false, sul, sul);
  rebuild(LogicToEdgeT, "LogicToEdgeT", "", true, &LogicToEdgeTBase, 0, 8, 1, 0, 8, 1);
  rebuild(LogicToEdgeTSub1, "LogicToEdgeTSub1", "", &EdgeType, sul);
  rebuild(LogicToLevelTBase, "LogicToLevelTBase", "", &EdgeType, sul);
  rebuild(LogicToLevelT, "LogicToLevelT", "", &LogicToLevelTBase, 0, 8, Tova::To);

  rebuild(GlitchDataType, "GlitchDataType", "", 4, "SchedTime", time, "GlitchTime", time, "SchedValue", sul,
          "CurrentValue", sul);
  rebuild(GlitchDataArrayType, "GlitchDataArrayType", "", &GlitchDataType, natural);
  // The field order fixes the meaning of the five-element arrays written into the defaults below.
  rebuild(SchedType, "SchedType", "", 5, "inp0", time, "inp1", time, "InpX", time, "Glch0", time, "Glch1", time);
  rebuild(SchedArray, "SchedArray", "", &SchedType, natural);
  rebuild(defschedtype, "defschedtype", &SchedType, nullptr, false);
  // inp0 and inp1 start at the largest time; InpX, Glch0 and Glch1 start at 0.
  writeValue(defschedtype, std::array<long long, 5>{kTimeHigh, kTimeHigh, 0, 0, 0});
  rebuild(defschedand, "defschedand", &SchedType, nullptr, false);
  // Here the 0 side (inp0 and Glch0) starts at the largest time and the others at 0.
  writeValue(defschedand, std::array<long long, 5>{kTimeHigh, 0, 0, kTimeHigh, 0});
  // The fixed-width types all count down to 0. Sizes 2 with 4 and 3 with 8 are the select and data
  // widths of the four- and eight-way multiplexers.
  rebuild(SchedArray2, "SchedArray2", "", &SchedArray, 1, 0, Tova::Downto);
  rebuild(SchedArray3, "SchedArray3", "", &SchedArray, 2, 0, Tova::Downto);
  rebuild(SchedArray4, "SchedArray4", "", &SchedArray, 3, 0, Tova::Downto);
  rebuild(SchedArray8, "SchedArray8", "", &SchedArray, 7, 0, Tova::Downto);
  rebuild(TimeArray2, "TimeArray2", "", &VitalTimeArray, 1, 0, Tova::Downto);
  rebuild(TimeArray3, "TimeArray3", "", &VitalTimeArray, 2, 0, Tova::Downto);
  rebuild(TimeArray4, "TimeArray4", "", &VitalTimeArray, 3, 0, Tova::Downto);
  rebuild(TimeArray8, "TimeArray8", "", &VitalTimeArray, 7, 0, Tova::Downto);
  rebuild(GlitchArray2, "GlitchArray2", "", &GlitchDataArrayType, 1, 0, Tova::Downto);
  rebuild(GlitchArray3, "GlitchArray3", "", &GlitchDataArrayType, 2, 0, Tova::Downto);
  rebuild(GlitchArray4, "GlitchArray4", "", &GlitchDataArrayType, 3, 0, Tova::Downto);
  rebuild(GlitchArray8, "GlitchArray8", "", &GlitchDataArrayType, 7, 0, Tova::Downto);
  rebuild(EdgeArray2, "EdgeArray2", "", &EdgeArray, 1, 0, Tova::Downto);
  rebuild(EdgeArray3, "EdgeArray3", "", &EdgeArray, 2, 0, Tova::Downto);
  rebuild(EdgeArray4, "EdgeArray4", "", &EdgeArray, 3, 0, Tova::Downto);
  rebuild(EdgeArray8, "EdgeArray8", "", &EdgeArray, 7, 0, Tova::Downto);
  rebuild(defschedarray2, "defschedarray2", &SchedArray2, nullptr, false);
  // Both records get 0 in all five times, unlike defschedtype. The byte size is known because
  // SchedArray2 is constrained to two elements.
  std::memset(defschedarray2.value, 0, static_cast<std::size_t>(defschedarray2.byteSize));

  rebuild(stdlogic_tableBase, "stdlogic_tableBase", "", sul, 2, false, sul, sul);
  rebuild(stdlogic_table, "stdlogic_table", "", true, &stdlogic_tableBase, 0, 8, 1, 0, 8, 1);
  rebuild(stdlogic_tableSub1, "stdlogic_tableSub1", "", sul, sul);
  // Shares the type of logictolevel, since both give one edge literal for each of the nine logic
  // values. The null initial value is replaced by the copy that follows, the same two steps as for
  // the other tables.
  rebuild(initialedge, "initialedge", &LogicToLevelT, nullptr, false);
  writeValue(initialedge, initialEdge);
  rebuild(logictoedge, "logictoedge", &LogicToEdgeT, nullptr, false);
  writeValue(logictoedge, logicToEdge);
  rebuild(logictolevel, "logictolevel", &LogicToLevelT, nullptr, false);
  writeValue(logictolevel, logicToLevel);
  rebuild(bufif0_table, "bufif0_table", &stdlogic_table, nullptr, false);
  writeValue(bufif0_table, bufif0Table);
  rebuild(bufif1_table, "bufif1_table", &stdlogic_table, nullptr, false);
  writeValue(bufif1_table, bufif1Table);
  rebuild(invif0_table, "invif0_table", &stdlogic_table, nullptr, false);
  writeValue(invif0_table, invif0Table);
  rebuild(invif1_table, "invif1_table", &stdlogic_table, nullptr, false);
  writeValue(invif1_table, invif1Table);

  rebuild(To_StateCharTypeBase, "To_StateCharTypeBase", "", character, &VitalStateSymbolType);
  rebuild(To_StateCharType, "To_StateCharType", "", &To_StateCharTypeBase, 0, 22, Tova::To);
  rebuild(to_statechar, "to_statechar", &To_StateCharType, nullptr, false);
  writeValue(to_statechar, toStateChar, 23);
  rebuild(To_TruthCharTypeBase, "To_TruthCharTypeBase", "", character, &VitalTruthSymbolType);
  rebuild(To_TruthCharType, "To_TruthCharType", "", &To_TruthCharTypeBase, 16, 21, Tova::To);
  rebuild(to_truthchar, "to_truthchar", &To_TruthCharType, nullptr, false);
  writeValue(to_truthchar, toTruthChar, 6);
  rebuild(TruthTableOutMapTypeBase, "TruthTableOutMapTypeBase", "", sul, &VitalTruthSymbolType);
  rebuild(TruthTableOutMapType, "TruthTableOutMapType", "", &TruthTableOutMapTypeBase, 16, 21, Tova::To);
  rebuild(truthtableoutmap, "truthtableoutmap", &TruthTableOutMapType, nullptr, false);
  writeValue(truthtableoutmap, truthTableOutMap);
  rebuild(StateTableOutMapTypeBase, "StateTableOutMapTypeBase", "", sul, &VitalStateSymbolType);
  rebuild(StateTableOutMapType, "StateTableOutMapType", "", &StateTableOutMapTypeBase, 0, 22, Tova::To);
  rebuild(statetableoutmap, "statetableoutmap", &StateTableOutMapType, nullptr, false);
  writeValue(statetableoutmap, stateTableOutMap);
  rebuild(ValidTruthTableInputTypeBase, "ValidTruthTableInputTypeBase", "", boolean, &VitalTruthSymbolType);
  rebuild(ValidTruthTableInputType, "ValidTruthTableInputType", "", &ValidTruthTableInputTypeBase, 16, 21, Tova::To);
  rebuild(validtruthtableinput, "validtruthtableinput", &ValidTruthTableInputType, nullptr, false);
  writeValue(validtruthtableinput, validTruthTableInput, 6);
  rebuild(TruthTableMatchTypeBase, "TruthTableMatchTypeBase", "", boolean, 2, false, &lg.X01, &VitalTruthSymbolType);
  // X01 values have positions 1 to 3, giving 3*6 = 18 bytes. Value 0 (2) against symbol B (20)
  // reads byte (2-1)*6 + (20-16) = 10, which is TRUE.
  rebuild(TruthTableMatchType, "TruthTableMatchType", "", true, &TruthTableMatchTypeBase, 1, 3, 1, 16, 21, 1);
  rebuild(TruthTableMatchTypeSub1, "TruthTableMatchTypeSub1", "", boolean, &VitalTruthSymbolType);
  rebuild(truthtablematch, "truthtablematch", &TruthTableMatchType, nullptr, false);
  writeValue(truthtablematch, truthTableMatch, 18);
  rebuild(ValidStateTableInputTypeBase, "ValidStateTableInputTypeBase", "", boolean, &VitalStateSymbolType);
  rebuild(ValidStateTableInputType, "ValidStateTableInputType", "", &ValidStateTableInputTypeBase, 0, 22, Tova::To);
  rebuild(validstatetableinput, "validstatetableinput", &ValidStateTableInputType, nullptr, false);
  writeValue(validstatetableinput, validStateTableInput);
  rebuild(validstatetablestate, "validstatetablestate", &ValidStateTableInputType, nullptr, false);
  writeValue(validstatetablestate, validStateTableState);
  rebuild(StateTableMatchTypeBase, "StateTableMatchTypeBase", "", boolean, 3, false, &lg.X01, &lg.X01,
          &VitalStateSymbolType);
  // The dimensions are last value, present value and symbol, 3*3*23 = 207 bytes, in the order
  // stateTableMatch is filled. For 1 then 0 with '\' the byte is (3-1)*69 + (2-1)*23 + 1 = 162,
  // which is TRUE.
  rebuild(StateTableMatchType, "StateTableMatchType", "", true, &StateTableMatchTypeBase, 1, 3, 1, 1, 3, 1, 0, 22, 1);
  rebuild(StateTableMatchTypeSub2, "StateTableMatchTypeSub2", "", boolean, &VitalStateSymbolType);
  // Must come between the two slice types: it constrains the one above to 23 symbols and is the
  // element of the one below.
  stateTableMatchRow.reset(new TovaBitVectorType("", "", &StateTableMatchTypeSub2, 0, 22, Tova::To));
  rebuild(StateTableMatchTypeSub1, "StateTableMatchTypeSub1", "", stateTableMatchRow.get(), &lg.X01);
  rebuild(statetablematch, "statetablematch", &StateTableMatchType, nullptr, false);
  writeValue(statetablematch, stateTableMatch);

  rebuild(Logic_UX01Z_TableBase, "Logic_UX01Z_TableBase", "", &lg.UX01Z, sul);
  rebuild(Logic_UX01Z_Table, "Logic_UX01Z_Table", "", &Logic_UX01Z_TableBase, 0, 8, Tova::To);
  rebuild(cvt_to_ux01z, "cvt_to_ux01z", &Logic_UX01Z_Table, nullptr, false);
  writeValue(cvt_to_ux01z, cvtToUX01Z);
  rebuild(LogicCvtTableTypeBase, "LogicCvtTableTypeBase", "", character, sul);
  rebuild(LogicCvtTableType, "LogicCvtTableType", "", &LogicCvtTableTypeBase, 0, 8, Tova::To);
  rebuild(logiccvttable, "logiccvttable", &LogicCvtTableType, nullptr, false);
  writeValue(logiccvttable, logicCvtTable, 9);
  // The literal order must match vitalErrorSeverity, which is indexed by position: errnegdel (0)
  // gives 1, WARNING, and errinpsym (1) gives 2, ERROR. A new literal needs a new severity entry
  // and a wider bound below.
  rebuild(VitalErrorType, "VitalErrorType", "",
          "errnegdel errinpsym erroutsym errstasym errvctlng errtabwidsml errtabwidlrg errtabressml errtabreslrg");
  rebuild(VitalErrorSeverityTypeBase, "VitalErrorSeverityTypeBase", "", TovaStandardPkg::Severity_level,
          &VitalErrorType);
  rebuild(VitalErrorSeverityType, "VitalErrorSeverityType", "", &VitalErrorSeverityTypeBase, 0, 8, Tova::To);
  rebuild(vitalerrorseverity, "vitalerrorseverity", &VitalErrorSeverityType, nullptr, false);
  writeValue(vitalerrorseverity, vitalErrorSeverity, 9);
  buildMessage(msgnegdel, "msgnegdel", lp0);
  buildMessage(msginpsym, "msginpsym", lp1);
  buildMessage(msgoutsym, "msgoutsym", lp2);
  buildMessage(msgstasym, "msgstasym", lp3);
  buildMessage(msgvctlng, "msgvctlng", lp4);
  buildMessage(msgtabwidsml, "msgtabwidsml", lp5);
  buildMessage(msgtabwidlrg, "msgtabwidlrg", lp6);
  buildMessage(msgtabressml, "msgtabressml", lp7);
  buildMessage(msgtabreslrg, "msgtabreslrg", lp8);
  // There are ten messages for nine error literals; this last one belongs to none of them.
  buildMessage(msgunknown, "msgunknown", lp9);
}

Ieee_vital_primitives::~Ieee_vital_primitives() = default;
