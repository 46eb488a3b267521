// IEEE VITAL_Timing: the timing checks' records and the setup/hold,
// recovery/removal and period/pulse-width checks.
#include "package_members.h"
#include "std_logic_1164.h"
#include "textio.h"
#include "vital_timing_body.h"

using namespace vital_timing_body;
using namespace VitalLayout;

namespace {

using SL = TovaStdLogic;

// Stored as one byte in the CheckKind field that FwQ receives, so the numbers are part of the
// record's format. FAd produces the first two; the recovery/removal check turns 0 into 2 and 1
// into 3.
enum CheckKind : char { SetupCheck = 0, HoldCheck = 1, RecoveryCheck = 2, RemovalCheck = 3, PulseWidCheck = 4,
                        PeriodCheck = 5 };
// Edge symbols of the period check.
constexpr char kRiseP = 2, kFallN = 3, kRiseLowerP = 6, kFallLowerN = 7;

const char lp31[] = "(...)";
const char lp32[] = "(";
const char lp33[] = ")";

// To_X01 and To_X01Z: their tables read inline.
char toX01(char v) { return IeeeStd_logic_1164->cvt_to_x01.value[static_cast<int>(v)]; }
char toX01Z(char v) { return IeeeStd_logic_1164->cvt_to_x01z.value[static_cast<int>(v)]; }

// Sets a "checkinfo" static to its value at each call.
char* resetCheckInfo(Tova__s4& v) {
  char* c = v.value;
  c[kViolation] = 0;
  c[kCheckKind] = SetupCheck;
  setTimeAt(c + kObsTime, kTimeLeft);
  setTimeAt(c + kExpTime, kTimeLeft);
  setTimeAt(c + kDetTime, kTimeLeft);
  c[kState] = 0;
  return c;
}

// A hold check reports the state the test signal left: '0' and '1' swap.
void invertState(char& state) {
  if (state == SL::Zero)
    state = SL::One;
  else if (state == SL::One)
    state = SL::Zero;
}

// The limit that the state selects: '0' low, '1' high, 'X' the larger.
long long byState(Ieee_vital_timing& p, char state, long long high, long long low) {
  // The hold tests pass the limits the other way round, because their event ends the state to be
  // held. With state '0', byState(state, holdLow, holdHigh) gives holdHigh, the limit for the '1'
  // just left. An 'X' takes the stricter limit: of 5 and 3 it gives 5.
  return state == SL::Zero ? low : state == SL::One ? high : p.F83(high, low);
}

// The statics of one scalar check, in the order the checks declare them.
struct CheckStatics {
  // Filled by position with the calling check's own statics, so the order here and at the callers
  // must match; the six have the same type, and the compiler would not notice a swap.
  Tova__s4& checkinfo;
  Tova__s4& refedge;
  Tova__s4& testevent;
  Tova__s4& testdly;
  Tova__s4& refdly;
  Tova__s4& bias;
};

// The limits of a setup/hold evaluation.
struct Limits {
  // Also filled by position. Setup limits are named for the state the test signal arrived at, hold
  // limits for the state it left.
  long long setupHigh, setupLow, holdHigh, holdLow;
};

// Steps shared by the scalar setup/hold and recovery/removal checks: the
// statics set, the record's edges, events, times and enables brought up to
// date; then, when enabled, InternalTimingCheck. Returns the checkinfo bytes
// with the result. Inlined into both checks, whose arguments it takes as
// they came.
[[gnu::always_inline]] inline char* scalarCheck(Ieee_vital_timing& p, Tova__s7* process, const CheckStatics& s,
                                                char* timingData, const Tova__s1* test, int testValueOffset,
                                                long long testDelay, const Tova__s1* ref, int refValueOffset,
                                                long long refDelay, const Limits& limits, char checkEnabled,
                                                char refTransition, char msgOn, const char (&enable)[4]) {
  char* const info = resetCheckInfo(s.checkinfo);
  char& refEdge = byteVar(s.refedge, 0);
  char& testEvent = byteVar(s.testevent, 0);
  const long long testdly = package_members::setTime(s.testdly, p.F83(0, testDelay));
  const long long refdly = package_members::setTime(s.refdly, p.F83(0, refDelay));
  package_members::setTime(s.bias, kTimeLeft);

  const char testValue = signalValue(test, testValueOffset), refValue = signalValue(ref, refValueOffset);
  const Ieee_vital_timing::Edges e = p.followTimingData(timingData, testValue, refValue, refTransition, enable);
  refEdge = e.refEdge;
  testEvent = e.testEvent;
  char* const d = timingData;
  // FAd reads the times just stored, and it gets pointers to the enables so that one it clears
  // stays cleared in the record. With the check off, the Violation byte is still 0 from the reset.
  if (checkEnabled)
    p.FAd(process, testValue, refValue, testdly, refdly, limits.setupHigh, limits.setupLow, limits.holdHigh,
          limits.holdLow, timeAt(d + kRefTime), refEdge, timeAt(d + kTestTime), testEvent, d + kSetupEn,
          d + kHoldEn, info, msgOn);
  return info;
}

// An access field of a VitalTimingDataType value: read from and written
// back to the record's bytes, which need not be aligned for it.
TovaAccessVar accessAt(const char* bytes) {
  TovaAccessVar v;
  std::memcpy(static_cast<void*>(&v), bytes, sizeof v);
  return v;
}

// Element i of an array designated by an access field, after the index
// check against the bounds the array was made with. A record that a scalar
// check began has no arrays: that is VHDL's null access, a fatal error.
char* elementAt(Tova__s4* a, int i, int size) {
  if (!a) globalKernel->error("VitalSetupHoldCheck: access of a null pointer (TimingData has no arrays)", "", "", "");
  const TovaConstraints& b = *a->bounds;
  TovaBaseArrayType::checkRangeOfIndexOp(b.left, b.right, b.direction, i);
  // For an array 7 downto 0, index 5 is offset 2, so with 8-byte times the element starts at byte
  // 16.
  return a->value + b.offsetOf(i) * size;
}

}  // namespace

// ---- InternalTimingCheck

void Ieee_vital_timing::FAd(Tova__s7*, char testSignal, char, long long testDelay, long long refDelay,
                            long long setupHigh, long long setupLow, long long holdHigh, long long holdLow,
                            long long refTime, char refEdge, long long testTime, char testEvent, char* setupEn,
                            char* holdEn, char* checkInfo, char msgOn) {
  static Tova__s4 VAg("bias", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VAi("actualobstime", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VAk("bc", TovaStandardPkg::Time, nullptr, true);
  TimeVar bias(VAg, kTimeLeft), actualObsTime(VAi, kTimeLeft), bc(VAk, kTimeLeft);
  char* const c = checkInfo;
  char& state = c[kState];
  auto setTime = [c](int field, long long t) { setTimeAt(c + field, t); };
  auto time = [c](int field) { return timeAt(c + field); };
  // ObsTime < ExpTime, unless both the observed time and the limit on the
  // other side are zero.
  auto violated = [&] {
    // bc is the limit on the other side and must be set before each use. Observed 0 against
    // expected 5 is a violation when bc is 3, but not when bc is 0.
    return time(kObsTime) < time(kExpTime) && TovaBitType::Not((time(kObsTime) == bc) && (bc == 0));
  };

  // The reference edge goes first, so when both signals change together the pair is tested as
  // setup with an observed time of 0.
  if (refEdge) {
    // The enable is cleared after the test: a second reference edge without a new test event in
    // between is not tested for setup again.
    if (*setupEn) {
      // How long the test signal had been stable when the edge came: an event at 10 and an edge at
      // 13 give 3, which violates a setup limit of 4.
      setTime(kObsTime, timeDiff(refTime, testTime));
      state = toX01(testSignal);
      setTime(kExpTime, byState(*this, state, setupHigh, setupLow));
      bc = byState(*this, state, holdLow, holdHigh);
      c[kViolation] = violated();
      c[kCheckKind] = time(kExpTime) == 0 ? HoldCheck : SetupCheck;
      *setupEn = 0;
    } else {
      c[kViolation] = 0;
    }
  } else if (testEvent) {
    // A hold test that passes leaves its enable set, so later test events are timed from the same
    // edge too. After a violation the enable is cleared until a new reference edge sets it, so one
    // edge does not give a run of repeated reports.
    if (*holdEn) {
      setTime(kObsTime, timeDiff(testTime, refTime));
      state = toX01(testSignal);
      // Must be looked up before the state is inverted below. A fall 2 after the edge has state
      // '0' and selects holdHigh; with holdHigh 3 that is a violation, carried on with state '1',
      // the value that was not held long enough.
      setTime(kExpTime, byState(*this, state, holdLow, holdHigh));
      bc = byState(*this, state, setupHigh, setupLow);
      invertState(state);
      c[kViolation] = violated();
      c[kCheckKind] = time(kExpTime) == 0 ? SetupCheck : HoldCheck;
      *holdEn = TovaBitType::Not(c[kViolation]);
    } else {
      c[kViolation] = 0;
    }
  } else {
    // Only the Violation byte is written. The vector check reuses one record for its elements, so
    // the other fields may still be those of an earlier element.
    c[kViolation] = 0;
  }

  if (msgOn && c[kViolation]) {
    // The order of the events at the pins, before their delays, decides
    // which check it was.
    actualObsTime = timeDiff(timeDiff(testTime, testDelay), timeDiff(refTime, refDelay));
    // The limits apply to the delayed signals. Going back to the pins shifts the observed time by
    // the bias, and the limit is shifted as much, so a report that keeps its kind still shows
    // observed below expected.
    bias = timeDiff(testDelay, refDelay);
    // Negative means that the test event came first at the pins. With test delay 5 and reference
    // delay 0, an edge at 10 and an event at 12 are tested as hold, but at the pin the event was
    // at 7, so the report becomes a setup one.
    if (actualObsTime < 0) {
      if (c[kCheckKind] == HoldCheck) {
        c[kCheckKind] = SetupCheck;
        setTime(kExpTime, byState(*this, state, setupHigh, setupLow));
      }
      setTime(kObsTime, timeNeg(actualObsTime));
      // For test delay 2, reference delay 0, an event at 10, an edge at 13 and a setup limit of 4,
      // the test saw 3 < 4; the report says 5 < 6.
      setTime(kExpTime, timeSum(time(kExpTime), bias));
      setTime(kDetTime, timeDiff(refTime, refDelay));
    } else {
      if (c[kCheckKind] == SetupCheck) {
        c[kCheckKind] = HoldCheck;
        setTime(kExpTime, byState(*this, state, holdLow, holdHigh));
        // Comes after the lookup above, which still needs the state the signal arrived at; the
        // report names the state it left.
        invertState(state);
      }
      setTime(kObsTime, actualObsTime);
      // For test delay 2, reference delay 0, an edge at 11, an event at 14 and a hold limit of 4,
      // the test saw 3 < 4; the report says 1 < 2.
      setTime(kExpTime, timeDiff(time(kExpTime), bias));
      setTime(kDetTime, timeDiff(testTime, testDelay));
    }
  }
}

// ---- VitalTimingDataInit

char* Ieee_vital_timing::G4q() {
  char* v = TovaMemPool::getTransientMemory(kTimingSize);
  // Zero in the not-first flag makes the first check seed the record from the signals, and zero
  // enables mean that nothing is tested until an event sets one.
  std::memset(v, 0, kTimingSize);
  v[kRefLast] = SL::X;
  v[kTestLast] = SL::X;
  new (v + kTestLastA) TovaAccessVar(&VitalLogicArrayPT);
  new (v + kTestTimeA) TovaAccessVar(&VitalTimeArrayPT);
  new (v + kHoldEnA) TovaAccessVar(&VitalBoolArrayPT);
  new (v + kSetupEnA) TovaAccessVar(&VitalBoolArrayPT);
  return v;
}

// ---- VitalSetupHoldCheck, scalar

void Ieee_vital_timing::GaV(Tova__s7* process, char* violation, char* timingData, Tova__s1* testSignal, int,
                            int testValueOffset, const char* testSignalName, const TovaConstraints* testNameBounds,
                            long long testDelay, Tova__s1* refSignal, int, int refValueOffset,
                            const char* refSignalName, const TovaConstraints* refNameBounds, long long refDelay,
                            long long setupHigh, long long setupLow, long long holdHigh, long long holdLow,
                            char checkEnabled, char refTransition, const char* headerMsg,
                            const TovaConstraints* headerBounds, char xOn, char msgOn, char msgSeverity,
                            char enableSetupOnTest, char enableSetupOnRef, char enableHoldOnRef,
                            char enableHoldOnTest) {
  // Built once and shared by all calls of this check; scalarCheck sets them again before use, so
  // nothing carries over. What must last between calls is in timingData.
  static Tova__s4 VFh("checkinfo", &CheckInfoType, nullptr, true);
  static Tova__s4 VFj("refedge", TovaStandardPkg::Boolean, nullptr, true);
  static Tova__s4 VFm("testevent", TovaStandardPkg::Boolean, nullptr, true);
  static Tova__s4 VFr("testdly", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VFx("refdly", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VFB("bias", TovaStandardPkg::Time, nullptr, true);
  *violation = SL::Zero;
  const char enable[4] = {enableSetupOnTest, enableSetupOnRef, enableHoldOnRef, enableHoldOnTest};
  const char* info = scalarCheck(*this, process, CheckStatics{VFh, VFj, VFm, VFr, VFx, VFB}, timingData,
                                 testSignal, testValueOffset, testDelay, refSignal, refValueOffset, refDelay,
                                 Limits{setupHigh, setupLow, holdHigh, holdLow}, checkEnabled, refTransition, msgOn,
                                 enable);
  if (checkEnabled && info[kViolation]) {
    if (msgOn) FwQ(process, testSignalName, testNameBounds, refSignalName, refNameBounds, headerMsg, headerBounds,
                   info, msgSeverity);
    // Message and result are independent: with msgOn and no xOn, a violation is reported while the
    // result stays '0'.
    if (xOn) *violation = SL::X;
  }
}

// ---- VitalSetupHoldCheck, vector

void Ieee_vital_timing::GbS(Tova__s7* process, char* violation, char* timingData, Tova__s1* testSignal, int,
                            int testValueOffset, const TovaConstraints* testBounds, const char* testSignalName,
                            const TovaConstraints* testNameBounds, long long testDelay, Tova__s1* refSignal, int,
                            int refValueOffset, const char* refSignalName, const TovaConstraints* refNameBounds,
                            long long refDelay, long long setupHigh, long long setupLow, long long holdHigh,
                            long long holdLow, char checkEnabled, char refTransition, const char* headerMsg,
                            const TovaConstraints* headerBounds, char xOn, char msgOn, char msgSeverity,
                            char enableSetupOnTest, char enableSetupOnRef, char enableHoldOnRef,
                            char enableHoldOnTest) {
  static Tova__s4 VIc("checkinfo", &CheckInfoType, nullptr, true);
  static Tova__s4 VIe("refedge", TovaStandardPkg::Boolean, nullptr, true);
  static Tova__s4 VIk("testevent", &VitalBoolArrayT, testBounds, nullptr, true);
  static Tova__s4 VIq("testdly", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VIw("refdly", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VIA("bias", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VIC("changedallatonce", TovaStandardPkg::Boolean, nullptr, true);
  char* const info = resetCheckInfo(VIc);
  char& refEdge = byteVar(VIe, 0);
  package_members::resetArray(VIk, testBounds->left, testBounds->right, testBounds->direction, 0);
  const long long testdly = package_members::setTime(VIq, F83(0, testDelay));
  const long long refdly = package_members::setTime(VIw, F83(0, refDelay));
  package_members::setTime(VIA, kTimeLeft);
  char& changedAllAtOnce = byteVar(VIC, 1);

  const TovaConstraints& tb = *testBounds;
  const char* const test = testSignal->value + testValueOffset;
  const char refValue = signalValue(refSignal, refValueOffset), refX01 = toX01(refValue);
  char* const d = timingData;
  if (!d[kNotFirstFlag]) {
    // The per-element arrays take the bounds of this first call.
    const TovaType* types[4] = {&IeeeStd_logic_1164->std_logic_vector, &VitalTimeArrayT, &VitalBoolArrayT,
                                &VitalBoolArrayT};
    const int fields[4] = {kTestLastA, kTestTimeA, kHoldEnA, kSetupEnA};
    for (int f = 0; f < 4; ++f) {
      // Works on a copy and then writes it back: without the final copy the record would keep its
      // null field and lose the new array.
      TovaAccessVar a = accessAt(d + fields[f]);
      a.setValue(new Tova__s4("", types[f], MKConstr(tb.left, tb.right, tb.direction), nullptr, false));
      a.setValuesDefaultValue();
      std::memcpy(d + fields[f], static_cast<const void*>(&a), sizeof a);
    }
    Tova__s4* testLast = accessAt(d + kTestLastA).all();
    for (int k = 0; k < tb.length(); ++k) *elementAt(testLast, tb.left + k * tb.direction, 1) = toX01(test[k]);
    d[kRefLast] = refX01;
    d[kNotFirstFlag] = 1;
  }
  Tova__s4* const testLastA = accessAt(d + kTestLastA).all();
  Tova__s4* const testTimeA = accessAt(d + kTestTimeA).all();
  Tova__s4* const holdEnA = accessAt(d + kHoldEnA).all();
  Tova__s4* const setupEnA = accessAt(d + kSetupEnA).all();

  refEdge = edgeMatch(d[kRefLast], refX01, refTransition);
  d[kRefLast] = refX01;
  const long long t = now();
  if (refEdge) {
    setTimeAt(d + kRefTime, t);
    for (int k = 0; k < tb.length(); ++k) {
      char* setup = elementAt(setupEnA, tb.left + k * tb.direction, 1);
      *setup = *setup && enableSetupOnRef;
    }
    std::memset(holdEnA->value, enableHoldOnRef, static_cast<std::size_t>(holdEnA->byteSize));
  }
  // Comes after the reference step, as in followTimingData, so an element that changes together
  // with the edge ends with its setup enable set afresh.
  for (int k = 0; k < tb.length(); ++k) {
    const int i = tb.left + k * tb.direction;
    char* last = elementAt(testLastA, i, 1);
    const char x01z = toX01Z(test[k]);
    VIk.value[k] = *last != x01z;
    *last = x01z;
    if (VIk.value[k]) {
      setTimeAt(elementAt(testTimeA, i, 8), t);
      *elementAt(setupEnA, i, 1) = enableSetupOnTest;
      char* hold = elementAt(holdEnA, i, 1);
      *hold = *hold && enableHoldOnTest;
      setTimeAt(d + kTestTime, t);
    }
  }
  // With element times 10, 10, 10 and 12, TestTime is 12 and the first compare already clears the
  // flag, which decides how a violation is named below.
  for (int k = 0; k < tb.length(); ++k)
    if (timeAt(elementAt(testTimeA, tb.left + k * tb.direction, 8)) != timeAt(d + kTestTime)) {
      changedAllAtOnce = 0;
      break;
    }

  *violation = SL::Zero;
  if (!checkEnabled) return;
  MessageLine strptr1(process, "strptr1");
  for (int k = 0; k < tb.length(); ++k) {
    const int i = tb.left + k * tb.direction;
    // Elements share the reference time and edge but bring their own test time, event and enables,
    // so a test of one does not use up the enable of another.
    FAd(process, test[k], refValue, testdly, refdly, setupHigh, setupLow, holdHigh, holdLow, timeAt(d + kRefTime),
        refEdge, timeAt(elementAt(testTimeA, i, 8)), VIk.value[k], elementAt(setupEnA, i, 1),
        elementAt(holdEnA, i, 1), info, msgOn);
    if (!info[kViolation]) continue;
    if (msgOn) {
      TovaConstraints nameBounds;
      const char* name = nullptr;
      // When the elements last changed together, only the first one is reported, under the name
      // followed by (...); otherwise each violating element is reported with its index, such as
      // (3). A null name means no report.
      if (changedAllAtOnce && k == 0) {
        const TovaConstraints b = stringBounds(5);
        name = TovaBaseArrayType::conCat(nullptr, &nameBounds, TovaStandardPkg::String, 'a', testSignalName,
                                         testNameBounds, 'a', lp31, &b, 'e');
      } else if (!changedAllAtOnce) {
        strptr1.integer(i);
        const TovaConstraints one = stringBounds(1);
        name = TovaBaseArrayType::conCat(nullptr, &nameBounds, TovaStandardPkg::String, 'a', testSignalName,
                                         testNameBounds, 'a', lp32, &one, 'a', strptr1.bytes(), strptr1.bounds(),
                                         'a', lp33, &one, 'e');
        strptr1.deallocate();
      }
      if (name)
        FwQ(process, name, &nameBounds, refSignalName, refNameBounds, headerMsg, headerBounds, info, msgSeverity);
    }
    // One violating element is enough: the loop does not set the byte back to '0'.
    if (xOn) *violation = SL::X;
  }
}

// ---- VitalRecoveryRemovalCheck, enabled (the disabled check is inline)

void Ieee_vital_timing::recoveryRemovalCheck(Tova__s7* process, char* violation, char* timingData,
                                             Tova__s1* testSignal, int, int testValueOffset, const char* testSignalName,
                                             const TovaConstraints* testNameBounds, long long testDelay,
                                             Tova__s1* refSignal, int, int refValueOffset, const char* refSignalName,
                                             const TovaConstraints* refNameBounds, long long refDelay,
                                             long long recovery, long long removal, char activeLow,
                                             char refTransition, const char* headerMsg,
                                             const TovaConstraints* headerBounds, char xOn, char msgOn,
                                             char msgSeverity, char enableRecOnTest, char enableRecOnRef,
                                             char enableRemOnRef, char enableRemOnTest) {
  static Tova__s4 VNh("checkinfo", &CheckInfoType, nullptr, true);
  static Tova__s4 VNj("refedge", TovaStandardPkg::Boolean, nullptr, true);
  static Tova__s4 VNm("testevent", TovaStandardPkg::Boolean, nullptr, true);
  static Tova__s4 VNr("testdly", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VNx("refdly", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VNB("bias", TovaStandardPkg::Time, nullptr, true);
  *violation = SL::Zero;
  const char enable[4] = {enableRecOnTest, enableRecOnRef, enableRemOnRef, enableRemOnTest};
  // An active-low test signal is recovered by its rise and removed by its
  // fall: recovery is then its setup-high and removal its hold-low limit.
  const Limits limits = activeLow ? Limits{recovery, 0, 0, removal} : Limits{0, recovery, removal, 0};
  // The constant 1 stands for checkEnabled, which GcK has tested. With activeLow, recovery 6 and
  // removal 4, a rise 5 before the reference edge has state '1' and the setup-high limit 6, a
  // recovery violation. A rise 3 after the edge leaves '0' and so meets the hold-low limit 4, a
  // removal violation.
  char* info = scalarCheck(*this, process, CheckStatics{VNh, VNj, VNm, VNr, VNx, VNB}, timingData, testSignal,
                           testValueOffset, testDelay, refSignal, refValueOffset, refDelay, limits, 1, refTransition,
                           msgOn, enable);
  if (info[kViolation]) {
    // Done after FAd, which may have swapped setup and hold for the report, so it is the final
    // kind that is renamed.
    info[kCheckKind] = info[kCheckKind] == SetupCheck ? RecoveryCheck : RemovalCheck;
    if (msgOn) FwQ(process, testSignalName, testNameBounds, refSignalName, refNameBounds, headerMsg, headerBounds,
                   info, msgSeverity);
    if (xOn) *violation = SL::X;
  }
}

// ---- VitalPeriodPulseCheck

void Ieee_vital_timing::Gdk(Tova__s7* process, char* violation, char* periodData, Tova__s1* testSignal, int,
                            int testValueOffset, const char* testSignalName, const TovaConstraints* testNameBounds,
                            long long testDelay, long long period, long long pulseWidthHigh,
                            long long pulseWidthLow, char checkEnabled, const char* headerMsg,
                            const TovaConstraints* headerBounds, char xOn, char msgOn, char msgSeverity) {
  static Tova__s4 VRw("testdly", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VRA("checkinfo", &CheckInfoType, nullptr, true);
  static Tova__s4 VRC("periodobs", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VRE("pulsetest", TovaStandardPkg::Boolean, nullptr, true);
  static Tova__s4 VRG("periodtest", TovaStandardPkg::Boolean, nullptr, true);
  static Tova__s4 VRJ("testvalue", &IeeeStd_logic_1164->X01, nullptr, true);
  const long long testdly = package_members::setTime(VRw, F83(0, testDelay));
  char* const info = resetCheckInfo(VRA);
  TimeVar periodObs(VRC, kTimeLeft);
  char& pulseTest = byteVar(VRE, 0);
  char& periodTest = byteVar(VRG, 0);
  const char testValue = byteVar(VRJ, toX01(signalValue(testSignal, testValueOffset)));

  char* const d = periodData;
  if (!d[kPeriodNotFirstFlag]) {
    // Both edges are placed as far before time 0 as the largest limit. With period 10 and widths 4
    // and 3 they lie at -10, and a first rise at 2 gives 12, so a missing earlier edge is not
    // reported.
    const long long first = timeNeg(F83(period, F83(pulseWidthHigh, pulseWidthLow)));
    setTimeAt(d + kRise, first);
    setTimeAt(d + kFall, first);
    d[kLast] = testValue;
    d[kPeriodNotFirstFlag] = 1;
  }
  *violation = SL::Zero;
  // Values are compared after To_X01, so '1' to 'H' is no change. The first call with a record
  // leaves here, since the last value was just seeded.
  if (d[kLast] == testValue) return;

  const long long t = now();
  if (edgeMatch(d[kLast], testValue, kRiseP)) {
    periodObs = timeDiff(t, timeAt(d + kRise));
    setTimeAt(d + kRise, t);
    periodTest = 1;
  } else if (edgeMatch(d[kLast], testValue, kFallN)) {
    periodObs = timeDiff(t, timeAt(d + kFall));
    setTimeAt(d + kFall, t);
    periodTest = 1;
  } else {
    periodTest = 0;
  }
  if (edgeMatch(d[kLast], testValue, kRiseLowerP)) {
    // A rise ends a low pulse, so the width runs from the last fall: a fall at 20 and a rise at 23
    // give 3, too short for a limit of 4. The rise time overwritten above is not needed here.
    setTimeAt(info + kObsTime, timeDiff(t, timeAt(d + kFall)));
    setTimeAt(info + kExpTime, pulseWidthLow);
    pulseTest = 1;
  } else if (edgeMatch(d[kLast], testValue, kFallLowerN)) {
    setTimeAt(info + kObsTime, timeDiff(t, timeAt(d + kRise)));
    setTimeAt(info + kExpTime, pulseWidthHigh);
    pulseTest = 1;
  } else {
    pulseTest = 0;
  }

  const TovaConstraints noName = stringBounds(0);
  // A violation of the kind, seen in state: 'X' and, with MsgOn, a report.
  auto violated = [&](char kind, char state) {
    if (xOn) *violation = SL::X;
    if (!msgOn) return;
    info[kViolation] = 1;
    info[kCheckKind] = kind;
    // Only the reported time is moved back to the pin. Period and width are differences between
    // events of one signal, in which the delay cancels out.
    setTimeAt(info + kDetTime, timeDiff(t, testdly));
    info[kState] = state;
    FwQ(process, testSignalName, testNameBounds, "", &noName, headerMsg, headerBounds, info, msgSeverity);
  };
  // Must run before the period test, which overwrites the observed and expected times. The state
  // passed is the level of the pulse that has just ended.
  if (pulseTest && checkEnabled && timeAt(info + kObsTime) < timeAt(info + kExpTime))
    violated(PulseWidCheck, d[kLast]);
  if (periodTest && checkEnabled) {
    setTimeAt(info + kObsTime, periodObs);
    setTimeAt(info + kExpTime, period);
    if (timeAt(info + kObsTime) < timeAt(info + kExpTime)) violated(PeriodCheck, testValue);
  }
  // Comes last, because the edge tests and the pulse report still need the old value.
  d[kLast] = testValue;
}
