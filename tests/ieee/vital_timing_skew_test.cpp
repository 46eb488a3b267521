// VITAL_Timing's in-phase and out-of-phase skew checks on the kernel: the
// reports, the expectations and the trigger that carries them.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "ieee_testing.h"
#include "scenario.h"

namespace {

using namespace ieee_testing;
using scenario::Events;
using scenario::ns;
using scenario::Reports;
using SL = TovaStdLogic;

using Flags = std::vector<long long>;

TovaConstraints stringBounds(const char* s) { return bounds(1, static_cast<int>(std::strlen(s)), Tova::To); }

// Signals s1 and s2 checked on every event of either and of the trigger,
// which starts at '0' so that a toggle shows.
struct Skew {
  bool inPhase = true;
  long long d1 = 0, d2 = 0;
  long long limit[4] = {2 * ns, 2 * ns, 2 * ns, 2 * ns};
  char checkEnabled = 1, xOn = 1, msgOn = 1;
  int callsPerActivation = 1;
  const char* signal1Name = "S1";

  scenario::Scenario s;
  Tova__s1* s1;
  Tova__s1* s2;
  Tova__s1* trigger;
  char skew[40];
  Flags flags;

  explicit Skew(char init1 = '0', char init2 = '0', char triggerInit = '0')
      : s1(s.logic("s1", init1)), s2(s.logic("s2", init2)), trigger(s.logic("trigger", triggerInit)) {}

  scenario::Result run(long long until = 100 * ns) {
    Ieee_vital_timing* p = timingPackage();
    std::memcpy(skew, p->vitalskewdatainit.value, 40);
    scenario::Process& check = s.process("check", {s1, s2, trigger}, [this, p](scenario::Process& self) {
      const TovaConstraints n1 = stringBounds(signal1Name), n2 = stringBounds("S2"), header = stringBounds("/HDR");
      for (int k = 0; k < callsPerActivation; ++k) {
        char violation = 'U';
        auto check = inPhase ? &Ieee_vital_timing::Ge9 : &Ieee_vital_timing::GeY;
        (p->*check)(&self, &violation, skew, s1, 0, 0, signal1Name, &n1, d1, s2, 0, 0, "S2", &n2, d2, limit[0],
                    limit[1], limit[2], limit[3], checkEnabled, xOn, msgOn, SevWarning, "/HDR", &header, trigger, 0,
                    0, self.driver(trigger));
        if (violation == SL::X) flags.push_back(*globalKernel->getSimCurrentTime());
      }
    });
    check.drive(trigger);
    s.watch(trigger);
    return s.run(until);
  }
  long long timeAt(int offset) const {
    long long t;
    std::memcpy(&t, skew + offset, 8);
    return t;
  }
};

std::string skewText(const char* kind, const char* late, const char* first, const char* at, const char* limit) {
  std::string t = std::string("/HDR") + kind + "SKEW VIOLATION ON " + late;
  if (*first) t += std::string(" WITH RESPECT TO ") + first;
  return t + ";\n At : " + at + "; Skew Limit : " + limit;
}

TEST(VitalTimingSkew, InPhaseBothInOneStepAtTheLimit) {
  Skew t;
  t.d1 = 3 * ns;
  t.d2 = 1 * ns;  // D1 - D2 = SkewS1S2RiseRise: a violation
  t.s.step(t.s1, 10 * ns, '1');
  t.s.step(t.s2, 10 * ns, '1');
  const scenario::Result r = t.run();
  EXPECT_EQ(r.reports, (Reports{{"Warning", "10 ns+0", skewText(" IN PHASE ", "S2", "S1", "9 ns", "2 ns")}}));
  EXPECT_EQ(t.flags, (Flags{10 * ns}));
  EXPECT_TRUE(t.s.events(t.trigger).empty());
}

TEST(VitalTimingSkew, InPhaseBothInOneStepWithinTheLimit) {
  Skew t;
  t.d1 = 3 * ns;
  t.d2 = 1500000;
  t.s.step(t.s1, 10 * ns, '1');
  t.s.step(t.s2, 10 * ns, '1');
  EXPECT_TRUE(t.run().reports.empty());
  EXPECT_TRUE(t.flags.empty());
}

// Signal1 rises alone: Signal2 is expected within the limit, through a
// toggle of the trigger after D2 + L1 - D1; when it comes, the check
// reports at NOW - D2.
TEST(VitalTimingSkew, InPhaseExpectationReportedThroughTheTrigger) {
  Skew t;
  t.d2 = 1 * ns;
  t.s.step(t.s1, 10 * ns, '1');
  const scenario::Result r = t.run();
  EXPECT_EQ(t.s.events(t.trigger), (Events{{13 * ns, 0, '1'}}));
  EXPECT_EQ(r.reports, (Reports{{"Warning", "13 ns+0", skewText(" IN PHASE ", "S2", "S1", "12 ns", "2 ns")}}));
  EXPECT_EQ(t.flags, (Flags{13 * ns}));
  EXPECT_EQ(t.skew[0], 0);  // expectation cleared
}

// Signal2 alone: Signal1 is expected; the report names Signal1 as the one
// that failed to follow, at NOW - D1, with SkewS2S1RiseRise.
TEST(VitalTimingSkew, InPhaseExpectationOfSignal1) {
  Skew t;
  t.d1 = 1 * ns;
  t.limit[1] = 3 * ns;
  t.s.step(t.s2, 10 * ns, '1');
  const scenario::Result r = t.run();
  EXPECT_EQ(t.s.events(t.trigger), (Events{{14 * ns, 0, '1'}}));
  EXPECT_EQ(r.reports, (Reports{{"Warning", "14 ns+0", skewText(" IN PHASE ", "S1", "S2", "13 ns", "3 ns")}}));
}

// Signal2 follows in time: its event clears the expectation and assigns
// the trigger its own value at once, which removes the pending toggle.
TEST(VitalTimingSkew, ExpectationCancelledBySignalEvent) {
  Skew t;
  t.d2 = 1 * ns;
  t.s.step(t.s1, 10 * ns, '1');
  t.s.step(t.s2, 12 * ns, '1');
  const scenario::Result r = t.run();
  EXPECT_TRUE(r.reports.empty());
  EXPECT_TRUE(t.flags.empty());
  EXPECT_TRUE(t.s.events(t.trigger).empty());
}

// A trigger at 'U' never changes: "not" keeps 'U', so the expectation is
// never reported.
TEST(VitalTimingSkew, UnknownTriggerNeverReports) {
  Skew u('0', '0', 'U');
  u.s.step(u.s1, 10 * ns, '1');
  const scenario::Result r = u.run();
  EXPECT_TRUE(r.reports.empty());
  EXPECT_TRUE(u.s.events(u.trigger).empty());
  EXPECT_EQ(u.skew[0], 3);  // s2r still expected
}

TEST(VitalTimingSkew, OutOfPhaseBothInOneStep) {
  Skew t('0', '1');
  t.inPhase = false;
  t.d1 = 3 * ns;
  t.d2 = 1 * ns;
  t.limit[0] = 1 * ns;  // SkewS1S2RiseFall
  t.s.step(t.s1, 10 * ns, '1');
  t.s.step(t.s2, 10 * ns, '0');
  const scenario::Result r = t.run();
  EXPECT_EQ(r.reports, (Reports{{"Warning", "10 ns+0", skewText(" OUT OF PHASE ", "S2", "S1", "8 ns", "1 ns")}}));
}

TEST(VitalTimingSkew, OutOfPhaseExpectationReportedThroughTheTrigger) {
  Skew t('0', '1');
  t.inPhase = false;
  t.d2 = 1 * ns;
  t.limit[2] = 4 * ns;  // SkewS1S2FallRise: Signal2 to rise after Signal1 fell
  t.s.step(t.s1, 5 * ns, '1');
  t.s.step(t.s2, 6 * ns, '0');
  t.s.step(t.s1, 10 * ns, '0');
  const scenario::Result r = t.run();
  EXPECT_EQ(t.s.events(t.trigger), (Events{{15 * ns, 0, '1'}}));
  EXPECT_EQ(r.reports,
            (Reports{{"Warning", "15 ns+0", skewText(" OUT OF PHASE ", "S2", "S1", "14 ns", "4 ns")}}));
}

// Signal1 moves alone long after Signal2 did, but Signal2's earlier edge
// could still be within the limit at the pins: a possible violation.
TEST(VitalTimingSkew, PossibleViolation) {
  Skew t;
  t.d1 = 10 * ns;
  t.limit[0] = t.limit[1] = t.limit[2] = t.limit[3] = 1 * ns;
  t.s.step(t.s2, 20 * ns, '1');
  t.s.step(t.s2, 21 * ns, '0');
  t.s.step(t.s2, 22 * ns, '1');
  t.s.step(t.s1, 23 * ns, '1');
  const scenario::Result r = t.run();
  EXPECT_EQ(r.reports,
            (Reports{{"Warning", "23 ns+0", skewText(" POSSIBLE IN PHASE ", "S2", "S1", "14 ns", "1 ns")}}));
  EXPECT_EQ(t.timeAt(8), 23 * ns);   // Signal1Old1
  EXPECT_EQ(t.timeAt(16), 22 * ns);  // Signal2Old1
  EXPECT_EQ(t.timeAt(24), 0);        // Signal1Old2
  EXPECT_EQ(t.timeAt(32), 21 * ns);  // Signal2Old2
}

TEST(VitalTimingSkew, EmptySignal1NameAndReportText) {
  Ieee_vital_timing* p = timingPackage();
  const TovaConstraints none = bounds(1, 0, Tova::To), s2 = stringBounds("S2"), header = stringBounds("/HDR");
  EXPECT_EQ(reportsOf([&] { p->FUH(nullptr, "", &none, "S2", &s2, 2 * ns, 1500000, "/HDR", &header, SevError, 0, 1); }),
            (std::vector<Report>{{"Error", skewText(" IN PHASE ", "S2", "", "1.5 ns", "2 ns")}}));
  EXPECT_EQ(reportsOf([&] { p->FUH(nullptr, "", &none, "S2", &s2, 2 * ns, 0, "/HDR", &header, SevNote, 1, 0); }),
            (std::vector<Report>{{"Note", skewText(" POSSIBLE OUT OF PHASE ", "S2", "", "0 ns", "2 ns")}}));
}

// Two calls at one time: the event history moves only on the first.
TEST(VitalTimingSkew, HistoryMovesOnlyOnANewTime) {
  Skew t;
  t.callsPerActivation = 2;
  t.checkEnabled = 0;
  t.s.step(t.s1, 10 * ns, '1');
  t.s.step(t.s1, 20 * ns, '0');
  const scenario::Result r = t.run();
  EXPECT_TRUE(r.reports.empty());
  EXPECT_EQ(t.timeAt(8), 20 * ns);
  EXPECT_EQ(t.timeAt(24), 10 * ns);
}

TEST(VitalTimingSkew, WithoutMsgOnOnlyTheFlag) {
  Skew t;
  t.msgOn = 0;
  t.d1 = 3 * ns;
  t.d2 = 1 * ns;
  t.s.step(t.s1, 10 * ns, '1');
  t.s.step(t.s2, 10 * ns, '1');
  EXPECT_TRUE(t.run().reports.empty());
  EXPECT_EQ(t.flags, (Flags{10 * ns}));
}

// A negative limit can make a negative trigger delay: the kernel's error.
TEST(VitalTimingSkew, NegativeTriggerDelayIsTheKernelsError) {
  Skew t('0', '1');
  t.limit[0] = 0;
  t.limit[1] = -2 * ns;
  t.limit[3] = 0;
  t.s.step(t.s1, 10 * ns, '1');
  t.s.step(t.s2, 10 * ns, '0');
  const scenario::Result r = t.run();
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.error.find("negative delay"), std::string::npos) << r.error;
  EXPECT_TRUE(t.s.events(t.trigger).empty());
}

// The standard's default limits are TIME'HIGH: no sum may overflow.
TEST(VitalTimingSkew, TimeHighLimits) {
  for (bool inPhase : {true, false}) {
    Skew t;
    t.inPhase = inPhase;
    for (long long& l : t.limit) l = LLONG_MAX;
    t.d1 = 1 * ns;
    t.s.step(t.s1, 10 * ns, '1');
    t.s.step(t.s2, 20 * ns, '1');
    t.s.step(t.s1, 30 * ns, '0');
    t.s.step(t.s2, 30 * ns, '0');
    const scenario::Result r = t.run();
    EXPECT_EQ(r.status, 0) << r.error;
  }
}

}  // namespace
