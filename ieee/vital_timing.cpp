// IEEE VITAL_Timing: the package object, its types and its constant tables.
#include "vital_timing.h"

#include "package_members.h"
#include "std_logic_1164.h"
#include "vital_timing_body.h"

// Null until assigned; the constructor below does not assign it.
Ieee_vital_timing* IeeeVital_timing = nullptr;

namespace {

using package_members::rebuild;
using vital_timing_body::isHigh;
using vital_timing_body::isLow;
using SL = TovaStdLogic;

// The package's VHDL source path; nothing reads it.
[[maybe_unused]] const char filename[] = "C:/vanta/vhdl/src/ieee/vital_timing.vhd";

// The lengths of lp0 to lp4 are repeated as string bounds at the end of the constructor, so a
// changed text needs its bound changed too.
const char lp0[] = "No Delay Path Condition TRUE.  0-delay used. Output signal is: ";
const char lp1[] = "Path Delay less than time since input. 0 delay used. Output signal is: ";
const char lp2[] = "Negative delay. New output value not scheduled. Output signal is: ";
const char lp3[] = "Vector (array) lengths not equal. ";
const char lp4[] = "Unknown error message.";
// Three strings of four characters without separators: "  X ", " Low" and "High", for the X01
// codes 1 to 3. Code 2 starts at offset (2 - 1) * 4 = 4. The padding blanks are part of the
// layout.
const char lp5[] = "  X  LowHigh";

// Maps each of the nine values to itself. Its first 4 and first 5 entries also serve as the result
// maps over UX01 and UX01Z, so the order must stay that of the Std_ulogic codes.
constexpr char defaultOutputMap[9] = {SL::U, SL::X, SL::Zero, SL::One, SL::Z, SL::W, SL::L, SL::H, SL::DontCare};
constexpr char displayCharacters[9] = {'U', 'X', '0', '1', 'Z', 'W', 'L', 'H', '-'};
// Indexed by VitalErrorType in the order errvctlng, errnopath, errnegpath, errnegdel: only unequal
// vector lengths count as an error, the others are warnings.
constexpr char errorSeverities[4] = {SevError, SevWarning, SevWarning, SevWarning};

// The transitions each edge symbol '/' to '*' stands for, as (last, new)
// pairs of the X01 codes.
struct Transition {
  char last, next;
};
// In these names a leading or trailing X is unknown, Z is the value Zero rather than high
// impedance, and O is One. Z1 is therefore the change from '0' to '1'.
constexpr Transition X0{SL::X, SL::Zero}, X1{SL::X, SL::One}, ZX{SL::Zero, SL::X}, Z1{SL::Zero, SL::One},
    OX{SL::One, SL::X}, O0{SL::One, SL::Zero};
// Only the first count transitions are meaningful. The rest are zero-filled, and a pair of zeros
// would give writeEdgeSymbolMatch an index before the start of the table.
struct EdgeSymbol {
  int count;
  Transition transitions[6];
};
// The row number is the symbol's code, so the order must be that of the first 16 literals of
// VitalTableSymbolType. Moving a row would give its transitions to another symbol.
constexpr EdgeSymbol edgeSymbols[16] = {
    {1, {Z1}},                         // '/'
    {1, {O0}},                         // '\'
    {2, {X1, Z1}},                     // 'P'
    {2, {X0, O0}},                     // 'N'
    {1, {ZX}},                         // 'r'
    {1, {OX}},                         // 'f'
    {2, {ZX, Z1}},                     // 'p'
    {2, {OX, O0}},                     // 'n'
    {3, {X1, ZX, Z1}},                 // 'R'
    {3, {X0, OX, O0}},                 // 'F'
    {1, {X1}},                         // '^'
    {1, {X0}},                         // 'v'
    {2, {X0, X1}},                     // 'E'
    {2, {ZX, X1}},                     // 'A'
    {2, {OX, X0}},                     // 'D'
    {6, {X0, X1, ZX, Z1, OX, O0}},     // '*'
};

void writeEdgeSymbolMatch(char* table) {
  // 144 is 3 last values times 3 new values times 16 symbols. Everything is cleared first because
  // the loops write only the entries that match.
  std::memset(table, 0, 144);
  for (int s = 0; s < 16; ++s)
    for (int k = 0; k < edgeSymbols[s].count; ++k) {
      const Transition t = edgeSymbols[s].transitions[k];
      // X01 codes run from 1 to 3, so each is lowered by one to index the table. For '/' (s = 0)
      // and Z1, codes 2 and 3, the entry is (1 * 3 + 2) * 16 + 0 = 80.
      table[((t.last - 1) * 3 + (t.next - 1)) * 16 + s] = 1;
    }
}

// Posedge: leaving a low value, or arriving at a high one; negedge the
// mirror image.
void writeEdges(char* pos, char* neg) {
  // Both tables have 81 entries, with the old value as row and the new one as column, so '0' (2)
  // to '1' (3) is entry 21. The diagonal stays 0 in both, as does a change between two values that
  // are neither low nor high.
  for (int o = 0; o < 9; ++o)
    for (int n = 0; n < 9; ++n) {
      pos[o * 9 + n] = (isLow(o) && !isLow(n)) || (isHigh(n) && !isHigh(o));
      neg[o * 9 + n] = (isHigh(o) && !isHigh(n)) || (isLow(n) && !isLow(o));
    }
}

// Fills a constant that was rebuilt without an initial value. size is the number of source bytes
// to use, which may be fewer than the source holds, as when 4 of the 9 map entries are taken.
void writeBytes(Tova__s4& constant, const char* bytes, int size) {
  TOVAMEMARRAYCPY(constant.value, constant.byteSize, bytes, size);
}

}  // namespace

// Rebuilds the package's types and constants in dependency order. Later entries take the addresses
// of earlier ones, and a constant needs its finished type before its value can be written, so a
// new entry must come after everything it refers to.
Ieee_vital_timing::Ieee_vital_timing(const TovaString& instanceName)
    : Tova__s6(false, instanceName.c_str(), "VITAL_Timing", nullptr, nullptr, Tova::PackageBlk, 167),
      unmodelled0{}, unmodelled1{} {
  TovaEnumType* const sul = TovaStdLogic::Std_ulogic;
  TovaPhysicalType* const time = TovaStandardPkg::Time;
  TovaIntegerType* const natural = TovaStandardPkg::Natural;
  TovaEnumType* const boolean = TovaStandardPkg::Boolean;
  // The std_logic_1164 package object must already exist, since its types are used as element and
  // index types throughout.
  Ieee_std_logic_1164& logic = *IeeeStd_logic_1164;

  rebuild(VitalTransitionType, "VitalTransitionType", "",
          "tr01 tr10 tr0z trz1 tr1z trz0 tr0x trx1 tr1x trx0 trxz trzx");
  rebuild(VitalDelayType, "VitalDelayType", "", static_cast<const TovaType*>(time));
  rebuild(VitalDelayType01Base, "VitalDelayType01Base", "", time, &VitalTransitionType);
  // The delay subtypes are leading ranges of the transition index: 0 to 1 covers tr01 and tr10, 0
  // to 5 adds the four z transitions, and 0 to 11 adds those with x. This works only while the
  // literals above keep their order.
  rebuild(VitalDelayType01, "VitalDelayType01", "", &VitalDelayType01Base, 0, 1, 1);
  rebuild(VitalDelayType01ZBase, "VitalDelayType01ZBase", "", time, &VitalTransitionType);
  rebuild(VitalDelayType01Z, "VitalDelayType01Z", "", &VitalDelayType01ZBase, 0, 5, 1);
  rebuild(VitalDelayType01ZXBase, "VitalDelayType01ZXBase", "", time, &VitalTransitionType);
  rebuild(VitalDelayType01ZX, "VitalDelayType01ZX", "", &VitalDelayType01ZXBase, 0, 11, 1);
  rebuild(VitalDelayArrayType, "VitalDelayArrayType", "", &VitalDelayType, natural);
  rebuild(VitalDelayArrayType01, "VitalDelayArrayType01", "", &VitalDelayType01, natural);
  rebuild(VitalDelayArrayType01Z, "VitalDelayArrayType01Z", "", &VitalDelayType01Z, natural);
  rebuild(VitalDelayArrayType01ZX, "VitalDelayArrayType01ZX", "", &VitalDelayType01ZX, natural);

  rebuild(vitalzerodelay, "vitalzerodelay", &VitalDelayType, TovaSA::int64ToMem(0), false);
  rebuild(vitalzerodelay01, "vitalzerodelay01", &VitalDelayType01, nullptr, false);
  // The number of times written must equal the length of the index range: 2 here, then 6 and 12
  // for the longer delay types.
  TOVAMEMSETINT64(vitalzerodelay01.value, 0, 2);
  rebuild(vitalzerodelay01z, "vitalzerodelay01z", &VitalDelayType01Z, nullptr, false);
  TOVAMEMSETINT64(vitalzerodelay01z.value, 0, 6);
  rebuild(vitalzerodelay01zx, "vitalzerodelay01zx", &VitalDelayType01ZX, nullptr, false);
  TOVAMEMSETINT64(vitalzerodelay01zx.value, 0, 12);

  // Direction -1 makes these descending ranges, so std_logic_vector2 is 1 downto 0 and its
  // leftmost element has index 1.
  rebuild(std_logic_vector2, "std_logic_vector2", "", &logic.std_logic_vector, 1, 0, -1);
  rebuild(std_logic_vector3, "std_logic_vector3", "", &logic.std_logic_vector, 2, 0, -1);
  rebuild(std_logic_vector4, "std_logic_vector4", "", &logic.std_logic_vector, 3, 0, -1);
  rebuild(std_logic_vector8, "std_logic_vector8", "", &logic.std_logic_vector, 7, 0, -1);

  rebuild(VitalOutputMapTypeBase, "VitalOutputMapTypeBase", "", sul, sul);
  rebuild(VitalOutputMapType, "VitalOutputMapType", "", &VitalOutputMapTypeBase, 0, 8, 1);
  // The index type is UX01, whose codes 0 to 3 match the first four of Std_ulogic; the Z variant
  // has one more entry.
  rebuild(VitalResultMapTypeBase, "VitalResultMapTypeBase", "", sul, &logic.UX01);
  rebuild(VitalResultMapType, "VitalResultMapType", "", &VitalResultMapTypeBase, 0, 3, 1);
  rebuild(VitalResultZMapTypeBase, "VitalResultZMapTypeBase", "", sul, &logic.UX01Z);
  rebuild(VitalResultZMapType, "VitalResultZMapType", "", &VitalResultZMapTypeBase, 0, 4, 1);
  rebuild(vitaldefaultoutputmap, "vitaldefaultoutputmap", &VitalOutputMapType, defaultOutputMap, false);
  rebuild(vitaldefaultresultmap, "vitaldefaultresultmap", &VitalResultMapType, nullptr, false);
  writeBytes(vitaldefaultresultmap, defaultOutputMap, 4);
  rebuild(vitaldefaultresultzmap, "vitaldefaultresultzmap", &VitalResultZMapType, nullptr, false);
  writeBytes(vitaldefaultresultzmap, defaultOutputMap, 5);

  rebuild(VitalTimeArrayT, "VitalTimeArrayT", "", time, TovaStandardPkg::Integer);
  rebuild(VitalTimeArrayPT, "VitalTimeArrayPT", "", &VitalTimeArrayT);
  rebuild(VitalBoolArrayT, "VitalBoolArrayT", "", boolean, TovaStandardPkg::Integer);
  rebuild(VitalBoolArrayPT, "VitalBoolArrayPT", "", &VitalBoolArrayT);
  rebuild(VitalLogicArrayPT, "VitalLogicArrayPT", "", &logic.std_logic_vector);
  // The number before the fields is the count of name and type pairs that follow, and it has to
  // change together with them. The same holds for the other record types below.
  rebuild(VitalTimingDataType, "VitalTimingDataType", "", 11, "NotFirstFlag", boolean, "RefLast", &logic.X01,
          "RefTime", time, "HoldEn", boolean, "TestLast", sul, "TestTime", time, "SetupEn", boolean, "TestLastA",
          &VitalLogicArrayPT, "TestTimeA", &VitalTimeArrayPT, "HoldEnA", &VitalBoolArrayPT, "SetupEnA",
          &VitalBoolArrayPT);
  rebuild(VitalPeriodDataType, "VitalPeriodDataType", "", 4, "Last", &logic.X01, "Rise", time, "Fall", time,
          "NotFirstFlag", boolean);
  rebuild(vitalperioddatainit, "vitalperioddatainit", &VitalPeriodDataType, nullptr, false);
  std::memset(vitalperioddatainit.value, 0, VitalLayout::kPeriodSize);
  // Zeroing alone would leave Last at code 0, which is U and lies outside X01, so it is set to X.
  // The times and the flag do start at zero.
  vitalperioddatainit.value[VitalLayout::kLast] = SL::X;

  rebuild(VitalGlitchKindType, "VitalGlitchKindType", "", "onevent ondetect vitalinertial vitaltransport");
  // FHy in the primitives reads this record by byte offset: the times at 0 and 8, SchedValue at 16
  // and LastValue at 17. Reordering the fields would break that function.
  rebuild(VitalGlitchDataType, "VitalGlitchDataType", "", 4, "SchedTime", time, "GlitchTime", time, "SchedValue",
          sul, "LastValue", sul);
  rebuild(VitalGlitchDataArrayType, "VitalGlitchDataArrayType", "", &VitalGlitchDataType, natural);
  // The three path records differ only in the type of PathDelay, which holds one, two or six
  // times.
  rebuild(VitalPathType, "VitalPathType", "", 3, "InputChangeTime", time, "PathDelay", &VitalDelayType,
          "PathCondition", boolean);
  rebuild(VitalPath01Type, "VitalPath01Type", "", 3, "InputChangeTime", time, "PathDelay", &VitalDelayType01,
          "PathCondition", boolean);
  rebuild(VitalPath01ZType, "VitalPath01ZType", "", 3, "InputChangeTime", time, "PathDelay", &VitalDelayType01Z,
          "PathCondition", boolean);
  rebuild(VitalPathArrayType, "VitalPathArrayType", "", &VitalPathType, natural);
  rebuild(VitalPathArray01Type, "VitalPathArray01Type", "", &VitalPath01Type, natural);
  rebuild(VitalPathArray01ZType, "VitalPathArray01ZType", "", &VitalPath01ZType, natural);

  // The edge symbols '/' to '*' must stay the first 16 literals: VitalEdgeSymbolType is the range
  // 0 to 15 of this type, and edgeSymbols is ordered by the same codes.
  rebuild(VitalTableSymbolType, "VitalTableSymbolType", "",
          "'/' '\\' 'P' 'N' 'r' 'f' 'p' 'n' 'R' 'F' '^' 'v' 'E' 'A' 'D' '*' 'X' '0' '1' '-' 'B' 'Z' 'S'");
  rebuild(VitalEdgeSymbolType, "VitalEdgeSymbolType", "", 0, 15, 1, &VitalTableSymbolType);
  rebuild(VitalSkewExpectedType, "VitalSkewExpectedType", "", "none s1r s1f s2r s2f");
  rebuild(VitalSkewDataType, "VitalSkewDataType", "", 5, "ExpectedType", &VitalSkewExpectedType, "Signal1Old1",
          time, "Signal2Old1", time, "Signal1Old2", time, "Signal2Old2", time);
  rebuild(vitalskewdatainit, "vitalskewdatainit", &VitalSkewDataType, nullptr, false);
  // All zero bytes mean ExpectedType none, the first literal, and four times of zero.
  std::memset(vitalskewdatainit.value, 0, VitalLayout::kSkewSize);

  // ---- package body
  rebuild(CheckType, "CheckType", "",
          "setupcheck holdcheck recoverycheck removalcheck pulsewidcheck periodcheck");
  rebuild(CheckInfoType, "CheckInfoType", "", 6, "Violation", boolean, "CheckKind", &CheckType, "ObsTime", time,
          "ExpTime", time, "DetTime", time, "State", &logic.X01);
  rebuild(LogicCvtTableTypeBase, "LogicCvtTableTypeBase", "", TovaStandardPkg::Character, sul);
  rebuild(LogicCvtTableType, "LogicCvtTableType", "", &LogicCvtTableTypeBase, 0, 8, 1);
  // The element type String(1 to 4) has no package member of its own name, so hiLoStrElement_ owns
  // it and keeps it beyond the constructor. It must exist before the array type that points to it.
  hiLoStrElement_.reset(new TovaStringType("", "", TovaStandardPkg::String, 1, 4, 1));
  rebuild(HiLoStrTypeBase, "HiLoStrTypeBase", "", static_cast<const TovaType*>(hiLoStrElement_.get()), sul);
  rebuild(HiLoStrType, "HiLoStrType", "", &HiLoStrTypeBase, 1, 3, 1);
  rebuild(logiccvttable, "logiccvttable", &LogicCvtTableType, nullptr, false);
  writeBytes(logiccvttable, displayCharacters, 9);
  rebuild(hilostr, "hilostr", &HiLoStrType, nullptr, false);
  // 12 bytes are three elements of four characters, with index 1 to 3 standing for X, '0' and '1'.
  writeBytes(hilostr, lp5, 12);

  rebuild(EdgeSymbolMatchTypeBase, "EdgeSymbolMatchTypeBase", "", boolean, 3, false, &logic.X01, &logic.X01,
          &VitalEdgeSymbolType);
  // The bounds come as left, right and direction for each dimension: last value, new value, edge
  // symbol. writeEdgeSymbolMatch relies on this order, with the symbol varying fastest.
  rebuild(EdgeSymbolMatchType, "EdgeSymbolMatchType", "", true, &EdgeSymbolMatchTypeBase, 1, 3, 1, 1, 3, 1, 0, 15,
          1);
  // The Sub types describe what is left of the array once leading indexes are fixed: Sub2 is a row
  // of symbols, and Sub1 an array of such rows over the new value.
  rebuild(EdgeSymbolMatchTypeSub2, "EdgeSymbolMatchTypeSub2", "", boolean, &VitalEdgeSymbolType);
  edgeSymbolRow_.reset(new TovaBitVectorType("", "", &EdgeSymbolMatchTypeSub2, 0, 15, 1));
  rebuild(EdgeSymbolMatchTypeSub1, "EdgeSymbolMatchTypeSub1", "", static_cast<const TovaType*>(edgeSymbolRow_.get()),
          &logic.X01);
  rebuild(edgesymbolmatch, "edgesymbolmatch", &EdgeSymbolMatchType, nullptr, false);
  writeEdgeSymbolMatch(edgesymbolmatch.value);

  rebuild(EdgeRableBase, "EdgeRableBase", "", boolean, 2, false, sul, sul);
  rebuild(EdgeRable, "EdgeRable", "", true, &EdgeRableBase, 0, 8, 1, 0, 8, 1);
  rebuild(EdgeRableSub1, "EdgeRableSub1", "", boolean, sul);
  rebuild(posedge, "posedge", &EdgeRable, nullptr, false);
  rebuild(negedge, "negedge", &EdgeRable, nullptr, false);
  // Both tables are filled in one pass, so posedge and negedge must both have been rebuilt with
  // their 81 entries before this call.
  writeEdges(posedge.value, negedge.value);

  rebuild(SkewType, "SkewType", "", "inphase outphase");
  rebuild(notrigger, "notrigger", static_cast<const TovaType*>(time), TovaSA::int64ToMem(-1000000), false);
  rebuild(VitalErrorType, "VitalErrorType", "", "errvctlng errnopath errnegpath errnegdel");
  rebuild(VitalErrorSeverityTypeBase, "VitalErrorSeverityTypeBase", "", TovaStandardPkg::Severity_level,
          &VitalErrorType);
  rebuild(VitalErrorSeverityType, "VitalErrorSeverityType", "", &VitalErrorSeverityTypeBase, 0, 3, 1);
  rebuild(vitalerrorseverity, "vitalerrorseverity", &VitalErrorSeverityType, nullptr, false);
  // One severity for each VitalErrorType literal; a new literal needs an entry here and a wider
  // index range above.
  writeBytes(vitalerrorseverity, errorSeverities, 4);

  const TovaType* const string = TovaStandardPkg::String;
  // The upper bound is the text's length without its terminating null: the 22 of msgunknown is the
  // length of "Unknown error message." The trailing blank of the other texts counts as well, since
  // it separates them from what is appended.
  rebuild(msgnopath, "msgnopath", string, MKConstr(1, 63, 1), lp0, false);
  rebuild(msgnegpath, "msgnegpath", string, MKConstr(1, 71, 1), lp1, false);
  rebuild(msgnegdel, "msgnegdel", string, MKConstr(1, 66, 1), lp2, false);
  rebuild(msgvctlng, "msgvctlng", string, MKConstr(1, 34, 1), lp3, false);
  rebuild(msgunknown, "msgunknown", string, MKConstr(1, 22, 1), lp4, false);
}

Ieee_vital_timing::~Ieee_vital_timing() = default;
