// IEEE VITAL_Timing: delay types and selection, path, wire and signal
// delays with glitch handling, the setup/hold, recovery/removal,
// period/pulse and skew checks, and their violation reports.
//
// Records and constrained delay arrays are passed as pointers to their value
// bytes (layouts in VitalLayout below); strings as bytes and bounds; signals
// as (signal, first offset, second offset), out signals also with the
// caller's driver. Procedures take the calling process first.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>

#include "std_logic_1164.h"
#include "tova.h"

// Byte offsets of the package's records, as the kernel lays them out.
namespace VitalLayout {
// VitalGlitchDataType, 24 bytes.
constexpr int kGlitchSize = 24, kSchedTime = 0, kGlitchTime = 8, kSchedValue = 16, kLastValue = 17;
// VitalTimingDataType, 136 bytes; four access variables from TestLastA on.
constexpr int kTimingSize = 136, kNotFirstFlag = 0, kRefLast = 1, kRefTime = 8, kHoldEn = 16, kTestLast = 17,
              kTestTime = 24, kSetupEn = 32, kTestLastA = 36, kTestTimeA = 60, kHoldEnA = 84, kSetupEnA = 108;
// VitalPeriodDataType, 32 bytes.
constexpr int kPeriodSize = 32, kLast = 0, kRise = 8, kFall = 16, kPeriodNotFirstFlag = 24;
// VitalSkewDataType, 40 bytes.
constexpr int kSkewSize = 40, kExpectedType = 0, kSignal1Old1 = 8, kSignal2Old1 = 16, kSignal1Old2 = 24,
              kSignal2Old2 = 32;
// CheckInfoType, 40 bytes.
constexpr int kCheckInfoSize = 40, kViolation = 0, kCheckKind = 1, kObsTime = 8, kExpTime = 16, kDetTime = 24,
              kState = 32;
// Path records: InputChangeTime, PathDelay, PathCondition.
constexpr int kInputChangeTime = 0, kPathDelay = 8;
// The delay's length fixes where the condition lies and how long the record is. One TIME ends at 8
// + 8 = 16, where the condition byte sits, and 17 bytes round up to 24 so that the next record's
// TIME fields start on a multiple of 8.
constexpr int kPathSize = 24, kPathCondition = 16;
// Two TIMEs put the condition at 8 + 2 * 8 = 24, and 25 bytes round up to 32.
constexpr int kPath01Size = 32, kPath01Condition = 24;
// Six TIMEs put the condition at 8 + 6 * 8 = 56, and 57 bytes round up to 64. A walk over a path
// array must step by the size of its own record kind.
constexpr int kPath01ZSize = 64, kPath01ZCondition = 56;
}  // namespace VitalLayout

class Ieee_vital_timing : public Tova__s6 {
 public:
  // globalKernel must exist before the package is built: the initialiser of now_ calls it before
  // the constructor's body runs.
  explicit Ieee_vital_timing(const TovaString& instanceName);
  ~Ieee_vital_timing() override;

  // ---- types and constants, in declaration order (header, then body)
  TovaEnumType VitalTransitionType;
  // C++ builds these members in the order they stand here, whatever order an initialiser list
  // uses, and destroys them in reverse. Moving one can therefore let another be built from a type
  // that does not exist yet, besides shifting the offsets that other units rely on.
  TovaPhysicalType VitalDelayType;
  TovaArrayType VitalDelayType01Base;
  TovaArrayType VitalDelayType01;
  TovaArrayType VitalDelayType01ZBase;
  TovaArrayType VitalDelayType01Z;
  TovaArrayType VitalDelayType01ZXBase;
  TovaArrayType VitalDelayType01ZX;
  TovaArrayType VitalDelayArrayType;
  TovaArrayType VitalDelayArrayType01;
  TovaArrayType VitalDelayArrayType01Z;
  TovaArrayType VitalDelayArrayType01ZX;
  Tova__s4 vitalzerodelay;
  // Words the kernel does not model; zero, never used, kept so that the
  // members after them sit where other units expect them.
  std::int32_t unmodelled0[1];
  Tova__s4 vitalzerodelay01;
  Tova__s4 vitalzerodelay01z;
  Tova__s4 vitalzerodelay01zx;
  TovaArrayType std_logic_vector2;
  TovaArrayType std_logic_vector3;
  TovaArrayType std_logic_vector4;
  TovaArrayType std_logic_vector8;
  TovaArrayType VitalOutputMapTypeBase;
  TovaArrayType VitalOutputMapType;
  TovaArrayType VitalResultMapTypeBase;
  TovaArrayType VitalResultMapType;
  TovaArrayType VitalResultZMapTypeBase;
  TovaArrayType VitalResultZMapType;
  Tova__s4 vitaldefaultoutputmap;
  Tova__s4 vitaldefaultresultmap;
  Tova__s4 vitaldefaultresultzmap;
  TovaArrayType VitalTimeArrayT;
  TovaAccessType VitalTimeArrayPT;
  TovaBitVectorType VitalBoolArrayT;
  TovaAccessType VitalBoolArrayPT;
  TovaAccessType VitalLogicArrayPT;
  // One record can serve a scalar or the vector check, but not both in turn. The scalar ones use
  // the single TestLast, HoldEn and SetupEn fields; the vector one uses the four arrays instead,
  // which it makes only while the not-first flag is 0. A record begun by a scalar check has the
  // flag set and no arrays.
  TovaRecordType VitalTimingDataType;
  TovaRecordType VitalPeriodDataType;
  Tova__s4 vitalperioddatainit;
  TovaEnumType VitalGlitchKindType;
  TovaRecordType VitalGlitchDataType;
  TovaArrayType VitalGlitchDataArrayType;
  TovaRecordType VitalPathType;
  TovaRecordType VitalPath01Type;
  TovaRecordType VitalPath01ZType;
  TovaArrayType VitalPathArrayType;
  TovaArrayType VitalPathArray01Type;
  TovaArrayType VitalPathArray01ZType;
  TovaEnumType VitalTableSymbolType;
  TovaEnumType VitalEdgeSymbolType;
  TovaEnumType VitalSkewExpectedType;
  TovaRecordType VitalSkewDataType;
  Tova__s4 vitalskewdatainit;
  TovaEnumType CheckType;
  // Carries one result to FwQ. The Violation byte decides whether the other fields mean anything:
  // FAd sets it on every path but leaves kind, times and state alone when it has nothing to
  // compare.
  TovaRecordType CheckInfoType;
  TovaArrayType LogicCvtTableTypeBase;
  TovaArrayType LogicCvtTableType;
  TovaArrayType HiLoStrTypeBase;
  TovaArrayType HiLoStrType;
  Tova__s4 logiccvttable;
  Tova__s4 hilostr;
  TovaArrayType EdgeSymbolMatchTypeBase;
  TovaArrayType EdgeSymbolMatchType;
  TovaBitVectorType EdgeSymbolMatchTypeSub2;
  TovaArrayType EdgeSymbolMatchTypeSub1;
  std::int32_t unmodelled1[12];
  // A flat table of 3 * 3 * 16 = 144 bytes, indexed by last value, next value and edge symbol;
  // edgeMatch works out the index.
  Tova__s4 edgesymbolmatch;
  TovaArrayType EdgeRableBase;
  TovaArrayType EdgeRable;
  TovaBitVectorType EdgeRableSub1;
  Tova__s4 posedge;
  Tova__s4 negedge;
  TovaEnumType SkewType;
  Tova__s4 notrigger;
  TovaEnumType VitalErrorType;
  TovaArrayType VitalErrorSeverityTypeBase;
  TovaArrayType VitalErrorSeverityType;
  Tova__s4 vitalerrorseverity;
  Tova__s4 msgnopath;
  Tova__s4 msgnegpath;
  Tova__s4 msgnegdel;
  Tova__s4 msgvctlng;
  Tova__s4 msgunknown;

  // ---- Minimum, Maximum
  long long F7M(long long t1, long long t2) { return t1 < t2 ? t1 : t2; }
  // Besides picking the larger limit, the checks use this as F83(0, delay), which turns a negative
  // signal delay into 0.
  long long F83(long long t1, long long t2) { return t1 > t2 ? t1 : t2; }

  // ---- VitalMessage; VitalError with no, a string and a character Info
  char* F9m(TovaConstraints* out, char errorId);
  void F9T(Tova__s7* process, const char* routine, const TovaConstraints* routineBounds, char errorId);
  void Fab(Tova__s7* process, const char* routine, const TovaConstraints* routineBounds, char errorId,
           const char* info, const TovaConstraints* infoBounds);
  void Faw(Tova__s7* process, const char* routine, const TovaConstraints* routineBounds, char errorId, char info);

  // ---- VitalExtendToFillDelay of a VitalDelayType, 01 and 01Z delay: the
  // 48 bytes of a VitalDelayType01Z in transient memory
  char* G70(long long delay);
  char* G76(const char* delay);
  char* G7c(const char* delay);

  // ---- VitalCalcDelay with a VitalDelayType, 01 and 01Z delay
  long long G7n(char newVal, char oldVal, long long delay);
  long long G7y(char newVal, char oldVal, const char* delay);
  long long G7I(char newVal, char oldVal, const char* delay);

  // ---- SelectDelay over VitalPathArrayType, 01 and 01Z paths
  long long Ffx(char newValue, char oldValue, const char* outSignalName, const TovaConstraints* nameBounds,
                const char* paths, const TovaConstraints* pathBounds, long long defaultDelay, char useDefaultDelay);
  long long FgX(char newValue, char oldValue, const char* outSignalName, const TovaConstraints* nameBounds,
                const char* paths, const TovaConstraints* pathBounds, const char* defaultDelay,
                char useDefaultDelay);
  long long Fin(char newValue, char oldValue, const char* outSignalName, const TovaConstraints* nameBounds,
                const char* paths, const TovaConstraints* pathBounds, const char* defaultDelay,
                char useDefaultDelay);

  // ---- ReportGlitch, VitalGlitch
  void FjU(Tova__s7* process, const char* glitchRoutine, const TovaConstraints* routineBounds,
           const char* outSignalName, const TovaConstraints* nameBounds, long long preemptedTime,
           char preemptedValue, long long newTime, char newValue, int index, char isArraySignal,
           char msgSeverity);
  void Fnv(Tova__s7* process, Tova__s1* outSignal, int outOffset, int outValueOffset, Tova__s2* outDriver,
           char* glitchData, const char* outSignalName, const TovaConstraints* nameBounds, char newValue,
           long long newDelay, char mode, char xOn, char negPreemptOn, char msgOn, char msgSeverity);

  // ---- VitalPathDelay, VitalPathDelay01, VitalPathDelay01Z
  void G8f(Tova__s7* process, Tova__s1* outSignal, int outOffset, int outValueOffset, Tova__s2* outDriver,
           char* glitchData, const char* outSignalName, const TovaConstraints* nameBounds, char outTemp,
           const char* paths, const TovaConstraints* pathBounds, long long defaultDelay, char mode, char xOn,
           char msgOn, char msgSeverity, char negPreemptOn, char useDefaultDelay);
  // VitalPathDelay01 is called for every output bit on every activation of
  // a model: a value already scheduled returns here, inline.
  void G8L(Tova__s7* process, Tova__s1* outSignal, int outOffset, int outValueOffset, Tova__s2* outDriver,
           char* glitchData, const char* outSignalName, const TovaConstraints* nameBounds, char outTemp,
           const char* paths, const TovaConstraints* pathBounds, const char* defaultDelay, char mode, char xOn,
           char msgOn, char msgSeverity, char negPreemptOn, char useDefaultDelay, char rejectFastPath) {
    if (scheduledBy(glitchData, outTemp) || (rejectFastPath && glitchData[VitalLayout::kSchedValue] == outTemp))
      return;
    pathDelay01(process, outSignal, outOffset, outValueOffset, outDriver, glitchData, outSignalName, nameBounds,
                outTemp, paths, pathBounds, defaultDelay, mode, xOn, msgOn, msgSeverity, negPreemptOn,
                useDefaultDelay);
  }
  // Whether a glitch record holds outTemp as its value scheduled at or
  // before now: VitalPathDelay01 then changes nothing at all.
  bool scheduledBy(const char* glitchData, char outTemp) const {
    if (glitchData[VitalLayout::kSchedValue] != outTemp) return false;
    long long schedTime;
    std::memcpy(&schedTime, glitchData + VitalLayout::kSchedTime, sizeof schedTime);
    return schedTime <= *now_;
  }
  void G9j(Tova__s7* process, Tova__s1* outSignal, int outOffset, int outValueOffset, Tova__s2* outDriver,
           char* glitchData, const char* outSignalName, const TovaConstraints* nameBounds, char outTemp,
           const char* paths, const TovaConstraints* pathBounds, const char* defaultDelay, char mode, char xOn,
           char msgOn, char msgSeverity, const char* outputMap, char negPreemptOn, char useDefaultDelay,
           char rejectFastPath);

  // ---- VitalWireDelay with a VitalDelayType, 01 and 01Z delay;
  // VitalSignalDelay
  void G9u(Tova__s7* process, Tova__s1* outSig, int outOffset, int outValueOffset, Tova__s2* outDriver,
           Tova__s1* inSig, int inOffset, int inValueOffset, long long twire);
  void G9D(Tova__s7* process, Tova__s1* outSig, int outOffset, int outValueOffset, Tova__s2* outDriver,
           Tova__s1* inSig, int inOffset, int inValueOffset, const char* twire);
  void G9M(Tova__s7* process, Tova__s1* outSig, int outOffset, int outValueOffset, Tova__s2* outDriver,
           Tova__s1* inSig, int inOffset, int inValueOffset, const char* twire);
  void G9W(Tova__s7* process, Tova__s1* outSig, int outOffset, int outValueOffset, Tova__s2* outDriver,
           Tova__s1* inSig, int inOffset, int inValueOffset, long long dly);

  // ---- ReportViolation, InternalTimingCheck
  void FwQ(Tova__s7* process, const char* testSignalName, const TovaConstraints* testNameBounds,
           const char* refSignalName, const TovaConstraints* refNameBounds, const char* headerMsg,
           const TovaConstraints* headerBounds, const char* checkInfo, char msgSeverity);
  // Compares one pair of events with their limits and fills checkInfo; the caller must have
  // brought times, events and enables up to date first. A reference edge is tested for setup and a
  // test event for hold; when both come at once, only the setup test runs. setupEn and holdEn
  // point into the caller's record because the call changes them: a setup test uses up its enable,
  // and a violated hold test clears its own. The process and refSignal arguments are not read.
  void FAd(Tova__s7* process, char testSignal, char refSignal, long long testDelay, long long refDelay,
           long long setupHigh, long long setupLow, long long holdHigh, long long holdLow, long long refTime,
           char refEdge, long long testTime, char testEvent, char* setupEn, char* holdEn, char* checkInfo,
           char msgOn);

  // ---- VitalTimingDataInit: 136 bytes in transient memory
  char* G4q();

  // ---- VitalSetupHoldCheck, scalar and vector test signal
  void GaV(Tova__s7* process, char* violation, char* timingData, Tova__s1* testSignal, int testOffset,
           int testValueOffset, const char* testSignalName, const TovaConstraints* testNameBounds,
           long long testDelay, Tova__s1* refSignal, int refOffset, int refValueOffset, const char* refSignalName,
           const TovaConstraints* refNameBounds, long long refDelay, long long setupHigh, long long setupLow,
           long long holdHigh, long long holdLow, char checkEnabled, char refTransition, const char* headerMsg,
           const TovaConstraints* headerBounds, char xOn, char msgOn, char msgSeverity, char enableSetupOnTest,
           char enableSetupOnRef, char enableHoldOnRef, char enableHoldOnTest);
  // Checks each element against the shared reference edge with its own times and enables, and
  // folds the results into one violation byte. A signal must come with the same record on each
  // call, and testBounds must keep the bounds of the first call: the record's arrays are made
  // then, and later indexes are checked against them.
  void GbS(Tova__s7* process, char* violation, char* timingData, Tova__s1* testSignal, int testOffset,
           int testValueOffset, const TovaConstraints* testBounds, const char* testSignalName,
           const TovaConstraints* testNameBounds, long long testDelay, Tova__s1* refSignal, int refOffset,
           int refValueOffset, const char* refSignalName, const TovaConstraints* refNameBounds, long long refDelay,
           long long setupHigh, long long setupLow, long long holdHigh, long long holdLow, char checkEnabled,
           char refTransition, const char* headerMsg, const TovaConstraints* headerBounds, char xOn, char msgOn,
           char msgSeverity, char enableSetupOnTest, char enableSetupOnRef, char enableHoldOnRef,
           char enableHoldOnTest);

  // ---- VitalRecoveryRemovalCheck
  // A disabled check only follows the edges and events in its record,
  // inline.
  void GcK(Tova__s7* process, char* violation, char* timingData, Tova__s1* testSignal, int testOffset,
           int testValueOffset, const char* testSignalName, const TovaConstraints* testNameBounds,
           long long testDelay, Tova__s1* refSignal, int refOffset, int refValueOffset, const char* refSignalName,
           const TovaConstraints* refNameBounds, long long refDelay, long long recovery, long long removal,
           char activeLow, char checkEnabled, char refTransition, const char* headerMsg,
           const TovaConstraints* headerBounds, char xOn, char msgOn, char msgSeverity, char enableRecOnTest,
           char enableRecOnRef, char enableRemOnRef, char enableRemOnTest) {
    if (checkEnabled) {
      recoveryRemovalCheck(process, violation, timingData, testSignal, testOffset, testValueOffset, testSignalName,
                           testNameBounds, testDelay, refSignal, refOffset, refValueOffset, refSignalName,
                           refNameBounds, refDelay, recovery, removal, activeLow, refTransition, headerMsg,
                           headerBounds, xOn, msgOn, msgSeverity, enableRecOnTest, enableRecOnRef, enableRemOnRef,
                           enableRemOnTest);
      return;
    }
    *violation = TovaStdLogic::Zero;
    // The order is fixed by the indexes in followTimingData: recovery plays the part of setup and
    // removal that of hold.
    const char enable[4] = {enableRecOnTest, enableRecOnRef, enableRemOnRef, enableRemOnTest};
    // The returned edges are dropped, as nothing is tested. The update itself is still needed: if
    // last values and times stood still while the check is off, the first enabled call would
    // compare with an old value and take a long past change for one of now.
    followTimingData(timingData, testSignal->value[testValueOffset], refSignal->value[refValueOffset], refTransition,
                     enable);
  }

  // ---- VitalPeriodPulseCheck
  void Gdk(Tova__s7* process, char* violation, char* periodData, Tova__s1* testSignal, int testOffset,
           int testValueOffset, const char* testSignalName, const TovaConstraints* testNameBounds,
           long long testDelay, long long period, long long pulseWidthHigh, long long pulseWidthLow,
           char checkEnabled, const char* headerMsg, const TovaConstraints* headerBounds, char xOn, char msgOn,
           char msgSeverity);

  // ---- ReportSkewViolation, VitalInPhaseSkewCheck, VitalOutPhaseSkewCheck
  void FUH(Tova__s7* process, const char* signal1Name, const TovaConstraints* signal1NameBounds,
           const char* signal2Name, const TovaConstraints* signal2NameBounds, long long expectedTime,
           long long occuranceTime, const char* headerMsg, const TovaConstraints* headerBounds, char msgSeverity,
           char skewPhase, char violationFlag);
  void Ge9(Tova__s7* process, char* violation, char* skewData, Tova__s1* signal1, int signal1Offset,
           int signal1ValueOffset, const char* signal1Name, const TovaConstraints* signal1NameBounds,
           long long signal1Delay, Tova__s1* signal2, int signal2Offset, int signal2ValueOffset,
           const char* signal2Name, const TovaConstraints* signal2NameBounds, long long signal2Delay,
           long long skewS1S2RiseRise, long long skewS2S1RiseRise, long long skewS1S2FallFall,
           long long skewS2S1FallFall, char checkEnabled, char xOn, char msgOn, char msgSeverity,
           const char* headerMsg, const TovaConstraints* headerBounds, Tova__s1* trigger, int triggerOffset,
           int triggerValueOffset, Tova__s2* triggerDriver);
  void GeY(Tova__s7* process, char* violation, char* skewData, Tova__s1* signal1, int signal1Offset,
           int signal1ValueOffset, const char* signal1Name, const TovaConstraints* signal1NameBounds,
           long long signal1Delay, Tova__s1* signal2, int signal2Offset, int signal2ValueOffset,
           const char* signal2Name, const TovaConstraints* signal2NameBounds, long long signal2Delay,
           long long skewS1S2RiseFall, long long skewS2S1RiseFall, long long skewS1S2FallRise,
           long long skewS2S1FallRise, char checkEnabled, char xOn, char msgOn, char msgSeverity,
           const char* headerMsg, const TovaConstraints* headerBounds, Tova__s1* trigger, int triggerOffset,
           int triggerValueOffset, Tova__s2* triggerDriver);

  // The edges of a scalar check's record: the last values, the times of
  // the reference edge and the test event, and the enables, brought up to
  // date. The enables are (setup on test, setup on ref, hold on ref, hold on
  // test).
  struct Edges {
    // Nonzero only for the call that saw the change. Both can be set when the two signals change
    // at the same time.
    char refEdge, testEvent;
  };
  // Runs the reference step before the test step, and the enables depend on that order. Starting
  // with setup and hold off and four enables of 1, a reference edge leaves setup 0 and hold 1; a
  // test event at the same instant then sets setup to 1 and keeps hold at 1. Call it once per
  // activation: a second call finds the last values already updated and sees no change.
  Edges followTimingData(char* timingData, char testValue, char refValue, char refTransition,
                         const char (&enable)[4]) {
    using namespace VitalLayout;
    const char* x01 = IeeeStd_logic_1164->cvt_to_x01.value;
    const char refX01 = x01[static_cast<int>(refValue)];
    // Z stays apart from X here, so a test signal that goes from '1' to 'Z' and on to 'X' gives
    // two events. The reference is reduced to X01 because edgeMatch accepts nothing else.
    const char testX01Z = IeeeStd_logic_1164->cvt_to_x01z.value[static_cast<int>(testValue)];
    char* const d = timingData;
    // The first call takes the present reference value as the last one, so a level that was there
    // from the start is not taken for a change.
    if (!d[kNotFirstFlag]) {
      d[kTestLast] = x01[static_cast<int>(testValue)];
      d[kRefLast] = refX01;
      d[kNotFirstFlag] = 1;
    }
    Edges e;
    // Must come before RefLast is overwritten on the next line, or last and next would be equal.
    e.refEdge = edgeMatch(d[kRefLast], refX01, refTransition);
    d[kRefLast] = refX01;
    if (e.refEdge) {
      std::memcpy(d + kRefTime, now_, 8);
      // A reference edge can keep or drop a setup enable that a test event gave, but not give one:
      // without a new test event there is no new data to time.
      d[kSetupEn] = d[kSetupEn] && enable[1];
      // Hold is set afresh, dropping whatever an earlier edge left, because later test events are
      // timed from this edge.
      d[kHoldEn] = enable[2];
    }
    e.testEvent = testX01Z != d[kTestLast];
    d[kTestLast] = testX01Z;
    if (e.testEvent) {
      std::memcpy(d + kTestTime, now_, 8);
      d[kSetupEn] = enable[0];
      d[kHoldEn] = d[kHoldEn] && enable[3];
    }
    return e;
  }

  // An edge of the X01 values last -> next that the edge symbol stands for;
  // values and symbol are checked against the table's bounds first.
  char edgeMatch(char last, char next, char symbol) const {
    // The X01 codes run from 1 to 3 ('X', '0', '1'), so a value that has not been through To_X01,
    // such as 'U' at 0 or 'Z' at 4, stops here instead of reading a wrong table row.
    TovaBaseArrayType::checkRangeOfIndexOp(1, 3, Tova::To, last);
    TovaBaseArrayType::checkRangeOfIndexOp(1, 3, Tova::To, next);
    TovaBaseArrayType::checkRangeOfIndexOp(0, 15, Tova::To, symbol);
    // For '0' to '1' with symbol 2, last is 2 and next is 3, giving (1 * 3 + 2) * 16 + 2 = 82. The
    // largest index is (2 * 3 + 2) * 16 + 15 = 143.
    return edgesymbolmatch.value[((last - 1) * 3 + (next - 1)) * 16 + symbol];
  }

 private:
  // GcK with its check enabled.
  void recoveryRemovalCheck(Tova__s7* process, char* violation, char* timingData, Tova__s1* testSignal, int testOffset,
                            int testValueOffset, const char* testSignalName, const TovaConstraints* testNameBounds,
                            long long testDelay, Tova__s1* refSignal, int refOffset, int refValueOffset,
                            const char* refSignalName, const TovaConstraints* refNameBounds, long long refDelay,
                            long long recovery, long long removal, char activeLow, char refTransition,
                            const char* headerMsg, const TovaConstraints* headerBounds, char xOn, char msgOn,
                            char msgSeverity, char enableRecOnTest, char enableRecOnRef, char enableRemOnRef,
                            char enableRemOnTest);

  // G8L past its inline test: the value is not scheduled yet, or a later
  // schedule of it is pending.
  void pathDelay01(Tova__s7* process, Tova__s1* outSignal, int outOffset, int outValueOffset, Tova__s2* outDriver,
                   char* glitchData, const char* outSignalName, const TovaConstraints* nameBounds, char outTemp,
                   const char* paths, const TovaConstraints* pathBounds, const char* defaultDelay, char mode,
                   char xOn, char msgOn, char msgSeverity, char negPreemptOn, char useDefaultDelay);

  // The unnamed element types of HiLoStrTypeBase and EdgeSymbolMatchTypeSub1.
  std::unique_ptr<TovaStringType> hiLoStrElement_;
  std::unique_ptr<TovaBitVectorType> edgeSymbolRow_;
  // NOW for the inline paths: the kernel's pointer to the current time,
  // which stays the same for the whole run.
  const long long* now_ = globalKernel->getSimCurrentTime();
};

extern Ieee_vital_timing* IeeeVital_timing;
