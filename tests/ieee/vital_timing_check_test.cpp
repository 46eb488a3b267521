// VITAL_Timing's setup/hold, recovery/removal and period/pulse-width checks
// on the kernel: the violation flags and the report texts.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "ieee_testing.h"
#include "scenario.h"

namespace {

using namespace ieee_testing;
using scenario::ns;
using scenario::ps;
using scenario::Reports;
using SL = TovaStdLogic;

constexpr char kRise = 8;    // 'R'
constexpr char kSlash = 0;   // '/'

// The times at which a check call set its Violation to 'X'.
using Flags = std::vector<long long>;

TovaConstraints stringBounds(const char* s) { return bounds(1, static_cast<int>(std::strlen(s)), Tova::To); }

// A data signal d and a clock clk, both '0' at first, checked on every
// event of either by VitalSetupHoldCheck (or, with recovery set, by
// VitalRecoveryRemovalCheck) against a record from VitalTimingDataInit.
struct SetupHold {
  long long setupHigh = 0, setupLow = 0, holdHigh = 0, holdLow = 0, testDelay = 0, refDelay = 0;
  char refTransition = kRise, checkEnabled = 1, xOn = 1, msgOn = 1;
  bool recovery = false;  // GcK with (recovery, removal) = (setupHigh, holdLow), active low
  char activeLow = 1;

  scenario::Scenario s;
  Tova__s1* d = s.logic("d", '0');
  Tova__s1* clk = s.logic("clk", '0');
  char timing[136];
  Flags flags;
  int calls = 0;

  scenario::Result run(long long until = 100 * ns) {
    Ieee_vital_timing* p = timingPackage();
    std::memcpy(timing, p->G4q(), 136);
    s.process("check", {d, clk}, [this, p](scenario::Process& self) {
      const TovaConstraints dName = stringBounds("D"), clkName = stringBounds("CLK"),
                            header = stringBounds("/HDR");
      char violation = 'U';
      if (recovery)
        p->GcK(&self, &violation, timing, d, 0, 0, "D", &dName, testDelay, clk, 0, 0, "CLK", &clkName, refDelay,
               setupHigh, holdLow, activeLow, checkEnabled, refTransition, "/HDR", &header, xOn, msgOn, SevWarning,
               1, 1, 1, 1);
      else
        p->GaV(&self, &violation, timing, d, 0, 0, "D", &dName, testDelay, clk, 0, 0, "CLK", &clkName, refDelay,
               setupHigh, setupLow, holdHigh, holdLow, checkEnabled, refTransition, "/HDR", &header, xOn, msgOn,
               SevWarning, 1, 1, 1, 1);
      ++calls;
      if (violation == SL::X) flags.push_back(*globalKernel->getSimCurrentTime());
      else EXPECT_EQ(violation, SL::Zero);
    });
    return s.run(until);
  }
};

std::string violationText(const char* kind, const char* state, const char* test, const char* ref, const char* times) {
  std::string t = std::string("/HDR ") + kind + " " + state + " VIOLATION ON " + test;
  if (*ref) t += std::string(" WITH RESPECT TO ") + ref;
  return t + ";\n  " + times;
}

TEST(VitalTimingCheck, SetupViolation) {
  SetupHold t;
  t.setupHigh = 3 * ns;
  t.setupLow = 5 * ns;
  t.s.step(t.d, 10 * ns, '1');
  t.s.step(t.clk, 12 * ns, '1');
  t.s.step(t.clk, 20 * ns, '0');
  t.s.step(t.clk, 22 * ns, '1');  // no data change since: no second setup check
  const scenario::Result r = t.run();
  EXPECT_EQ(r.reports,
            (Reports{{"Warning", "12 ns+0",
                      "/HDR SETUP High VIOLATION ON D WITH RESPECT TO CLK;\n"
                      "  Expected := 3 ns; Observed := 2 ns; At : 12 ns"}}));
  EXPECT_EQ(t.flags, (Flags{12 * ns}));
}

TEST(VitalTimingCheck, SetupViolationStateTexts) {
  const struct {
    char first, value;
    const char* state;
    long long expected;
  } cases[] = {{'1', '0', " Low", 5 * ns}, {'1', 'X', "  X ", 5 * ns}, {'0', 'H', "High", 3 * ns}};
  for (const auto& c : cases) {
    SetupHold t;
    t.setupHigh = 3 * ns;
    t.setupLow = 5 * ns;
    t.s.step(t.d, 5 * ns, c.first);
    t.s.step(t.d, 10 * ns, c.value);
    t.s.step(t.clk, 12 * ns, '1');
    const scenario::Result r = t.run();
    ASSERT_EQ(r.reports.size(), 1u) << c.value;
    EXPECT_EQ(r.reports[0].text,
              violationText("SETUP", c.state, "D", "CLK",
                            (std::string("Expected := ") + (c.expected == 3 * ns ? "3" : "5") +
                             " ns; Observed := 2 ns; At : 12 ns")
                                .c_str()));
  }
}

TEST(VitalTimingCheck, HoldViolation) {
  SetupHold t;
  t.holdHigh = 2 * ns;
  t.holdLow = 3 * ns;
  t.s.step(t.d, 5 * ns, '1');
  t.s.step(t.clk, 10 * ns, '1');
  t.s.step(t.d, 11 * ns, '0');  // the data was high: HoldHigh
  t.s.step(t.d, 11500 * ps, '1');  // a second change: hold was already violated, no second check
  const scenario::Result r = t.run();
  EXPECT_EQ(r.reports, (Reports{{"Warning", "11 ns+0",
                                 violationText("HOLD", "High", "D", "CLK",
                                               "Expected := 2 ns; Observed := 1 ns; At : 11 ns")}}));
  EXPECT_EQ(t.flags, (Flags{11 * ns}));
}

// Data and clock in the same step: the observed time and the hold limit
// on the other side are both zero, which is no setup violation.
TEST(VitalTimingCheck, ZeroObservedAgainstZeroHoldIsNoViolation) {
  for (long long holdLow : {0LL, 1 * ns}) {
    SetupHold t;
    t.setupHigh = 1 * ns;
    t.holdLow = holdLow;
    t.s.step(t.d, 10 * ns, '1');
    t.s.step(t.clk, 10 * ns, '1');
    const scenario::Result r = t.run();
    if (holdLow == 0) {
      EXPECT_TRUE(r.reports.empty());
      EXPECT_TRUE(t.flags.empty());
    } else {
      // Events in the same step are in hold order at the pins.
      EXPECT_EQ(r.reports, (Reports{{"Warning", "10 ns+0",
                                     violationText("HOLD", " Low", "D", "CLK",
                                                   "Expected := 1 ns; Observed := 0 ns; At : 10 ns")}}));
    }
  }
}

// The delays move the events back to the pins; when that reverses their
// order the report names the other check, with the limits and times of the
// pins.
TEST(VitalTimingCheck, DelaysFlipHoldAndSetup) {
  struct Case {
    long long testDelay, refDelay;
    std::string text;
  };
  const Case cases[] = {
      {0, 0, violationText("HOLD", "High", "D", "CLK", "Expected := 2 ns; Observed := 1 ns; At : 11 ns")},
      {0, 3 * ns, violationText("HOLD", "High", "D", "CLK", "Expected := 5 ns; Observed := 4 ns; At : 11 ns")},
      {3 * ns, 0, violationText("SETUP", "High", "D", "CLK", "Expected := 4 ns; Observed := 2 ns; At : 10 ns")},
  };
  for (const Case& c : cases) {
    SetupHold t;
    t.setupHigh = 1 * ns;
    t.holdHigh = 2 * ns;
    t.testDelay = c.testDelay;
    t.refDelay = c.refDelay;
    t.s.step(t.d, 5 * ns, '1');
    t.s.step(t.clk, 10 * ns, '1');
    t.s.step(t.d, 11 * ns, '0');
    const scenario::Result r = t.run();
    ASSERT_EQ(r.reports.size(), 1u);
    EXPECT_EQ(r.reports[0].text, c.text);
  }
  // A setup violation whose pins are in hold order.
  SetupHold t;
  t.setupHigh = 3 * ns;
  t.holdLow = 1 * ns;
  t.refDelay = 3 * ns;
  t.s.step(t.d, 10 * ns, '1');
  t.s.step(t.clk, 12 * ns, '1');
  const scenario::Result r = t.run();
  EXPECT_EQ(r.reports, (Reports{{"Warning", "12 ns+0",
                                 violationText("HOLD", " Low", "D", "CLK",
                                               "Expected := 4 ns; Observed := 1 ns; At : 10 ns")}}));
}

// Delays of TIME'HIGH: the corrected times saturate instead of overflowing.
TEST(VitalTimingCheck, TimeHighDelays) {
  SetupHold t;
  t.setupHigh = 3 * ns;
  t.testDelay = LLONG_MAX;
  t.s.step(t.d, 10 * ns, '1');
  t.s.step(t.clk, 12 * ns, '1');
  const scenario::Result r = t.run();
  EXPECT_EQ(r.status, 0) << r.error;
  ASSERT_EQ(r.reports.size(), 1u);
  EXPECT_EQ(r.reports[0].text.rfind("/HDR SETUP High VIOLATION ON D", 0), 0u) << r.reports[0].text;
}

TEST(VitalTimingCheck, MsgOnAndXOnAreIndependent) {
  SetupHold quiet;
  quiet.setupHigh = 3 * ns;
  quiet.msgOn = 0;
  quiet.s.step(quiet.d, 10 * ns, '1');
  quiet.s.step(quiet.clk, 12 * ns, '1');
  EXPECT_TRUE(quiet.run().reports.empty());
  EXPECT_EQ(quiet.flags, (Flags{12 * ns}));

  SetupHold noX;
  noX.setupHigh = 3 * ns;
  noX.xOn = 0;
  noX.s.step(noX.d, 10 * ns, '1');
  noX.s.step(noX.clk, 12 * ns, '1');
  EXPECT_EQ(noX.run().reports.size(), 1u);
  EXPECT_TRUE(noX.flags.empty());

  SetupHold disabled;
  disabled.setupHigh = 3 * ns;
  disabled.checkEnabled = 0;
  disabled.s.step(disabled.d, 10 * ns, '1');
  disabled.s.step(disabled.clk, 12 * ns, '1');
  EXPECT_TRUE(disabled.run().reports.empty());
  EXPECT_TRUE(disabled.flags.empty());
  // The record was kept up to date all the same.
  long long refTime, testTime;
  std::memcpy(&refTime, disabled.timing + 8, 8);
  std::memcpy(&testTime, disabled.timing + 24, 8);
  EXPECT_EQ(refTime, 12 * ns);
  EXPECT_EQ(testTime, 10 * ns);
  EXPECT_EQ(disabled.timing[1], SL::One);
}

// The first call takes the present values as the last ones: no edge, no
// event, however close they came.
TEST(VitalTimingCheck, FirstCallFindsNoEvent) {
  for (bool earlyCall : {false, true}) {
    scenario::Scenario s;
    Tova__s1* d = s.logic("d", '0');
    Tova__s1* clk = s.logic("clk", '0');
    s.step(d, 4 * ns, '1');
    s.step(clk, 5 * ns, '1');
    char timing[136];
    Ieee_vital_timing* p = timingPackage();
    std::memcpy(timing, p->G4q(), 136);
    std::vector<char> results;
    std::vector<long long> times{6 * ns};
    if (earlyCall) times.insert(times.begin(), 1 * ns);
    s.timed("check", times, [&](scenario::Process& self) {
      const TovaConstraints name = stringBounds("D");
      char violation = 'U';
      p->GaV(&self, &violation, timing, d, 0, 0, "D", &name, 0, clk, 0, 0, "D", &name, 0, 10 * ns, 10 * ns, 1 * ns,
             1 * ns, 1,
             kRise, "", &name, 1, 0, SevWarning, 1, 1, 1, 1);
      results.push_back(violation);
    });
    s.run(100 * ns);
    if (earlyCall)
      EXPECT_EQ(results, (std::vector<char>{SL::Zero, SL::X}));
    else
      EXPECT_EQ(results, (std::vector<char>{SL::Zero}));
  }
}

TEST(VitalTimingCheck, EdgeSymbolOfTheReference) {
  SetupHold t;
  t.setupHigh = 3 * ns;
  t.refTransition = kSlash;  // '/' is 0 to 1 only: X to 1 is no edge
  t.s.step(t.d, 10 * ns, '1');
  t.s.step(t.clk, 11 * ns, 'X');
  t.s.step(t.clk, 12 * ns, '1');
  t.run();
  EXPECT_TRUE(t.flags.empty());
}

// ---- recovery/removal as the block RAM model calls it: active low, the
// limits (1 ns, 0, 0, 1 ps), 'R', MsgOn FALSE, XOn TRUE

struct ClockToClock : SetupHold {
  ClockToClock() {
    recovery = true;
    setupHigh = 1 * ns;  // recovery
    holdLow = 1 * ps;    // removal
    msgOn = 0;
  }
};

TEST(VitalTimingCheck, RecoveryRemovalOfTheBlockRamClocks) {
  struct Case {
    const char* what;
    std::vector<std::tuple<bool, long long, char>> steps;  // (test?, time, value)
    Flags flags;
  };
  const Case cases[] = {
      {"reference rise 0.5 ns after a test rise", {{true, 10 * ns, '1'}, {false, 10500 * ps, '1'}}, {10500 * ps}},
      {"only the first reference edge checks",
       {{true, 10 * ns, '1'}, {false, 10200 * ps, '1'}, {false, 10400 * ps, '0'}, {false, 10600 * ps, '1'}},
       {10200 * ps}},
      {"test at 'X'", {{true, 10 * ns, 'X'}, {false, 10500 * ps, '1'}}, {10500 * ps}},
      {"reference 1 ns after the test", {{true, 10 * ns, '1'}, {false, 11 * ns, '1'}}, {}},
      {"falling test before the reference", {{true, 5 * ns, '1'}, {true, 10 * ns, '0'}, {false, 10500 * ps, '1'}},
       {}},
      {"test rise 0.5 ps after the reference", {{false, 10 * ns, '1'}, {true, 10 * ns + 500, '1'}}, {10 * ns + 500}},
      {"test rise 1 ps after the reference", {{false, 10 * ns, '1'}, {true, 10 * ns + 1000, '1'}}, {}},
      {"both in the same step", {{false, 10 * ns, '1'}, {true, 10 * ns, '1'}}, {10 * ns}},
      {"falling test after the reference", {{true, 5 * ns, '1'}, {false, 10 * ns, '1'}, {true, 10 * ns + 500, '0'}},
       {}},
  };
  for (const Case& c : cases) {
    ClockToClock t;
    for (auto [test, time, value] : c.steps) t.s.step(test ? t.d : t.clk, time, value);
    const scenario::Result r = t.run();
    EXPECT_TRUE(r.reports.empty()) << c.what;
    EXPECT_EQ(t.flags, c.flags) << c.what;

    // Disabled, the check flags nothing, yet follows the same last values
    // and times in its record as the enabled one.
    ClockToClock off;
    off.checkEnabled = 0;
    off.msgOn = 1;
    for (auto [test, time, value] : c.steps) off.s.step(test ? off.d : off.clk, time, value);
    EXPECT_TRUE(off.run().reports.empty()) << c.what;
    EXPECT_TRUE(off.flags.empty()) << c.what;
    EXPECT_EQ(off.calls, t.calls) << c.what;
    const int fields[][2] = {{0, 1}, {1, 1}, {8, 8}, {17, 1}, {24, 8}};  // NotFirstFlag, RefLast, RefTime, TestLast, TestTime
    for (const auto& [offset, size] : fields)
      EXPECT_EQ(std::memcmp(off.timing + offset, t.timing + offset, static_cast<std::size_t>(size)), 0)
          << c.what << ", record byte " << offset;
  }
}

TEST(VitalTimingCheck, RecoveryAndRemovalReports) {
  ClockToClock recovery;
  recovery.msgOn = 1;
  recovery.s.step(recovery.d, 10 * ns, '1');
  recovery.s.step(recovery.clk, 10500 * ps, '1');
  EXPECT_EQ(recovery.run().reports,
            (Reports{{"Warning", "10500 ps+0",
                      violationText("RECOVERY", "High", "D", "CLK",
                                    "Expected := 1 ns; Observed := 0.5 ns; At : 10.5 ns")}}));

  ClockToClock removal;
  removal.msgOn = 1;
  removal.s.step(removal.clk, 10 * ns, '1');
  removal.s.step(removal.d, 10 * ns + 500, '1');
  EXPECT_EQ(removal.run().reports,
            (Reports{{"Warning", "10000500 fs+0",
                      violationText("REMOVAL", " Low", "D", "CLK",
                                    "Expected := 0.001 ns; Observed := 0.0005 ns; At : 10.0005 ns")}}));

  // Active high: the limits swap sides, so a falling test is checked.
  ClockToClock high;
  high.activeLow = 0;
  high.msgOn = 1;
  high.s.step(high.d, 5 * ns, '1');
  high.s.step(high.d, 10 * ns, '0');
  high.s.step(high.clk, 10500 * ps, '1');
  EXPECT_EQ(high.run().reports.size(), 1u);
  EXPECT_EQ(high.flags, (Flags{10500 * ps}));
}

// ---- period and pulse width

TEST(VitalTimingCheck, PeriodAndPulseWidth) {
  scenario::Scenario s;
  Tova__s1* clk = s.logic("clk", '0');
  Ieee_vital_timing* p = timingPackage();
  char period[32];
  std::memcpy(period, p->vitalperioddatainit.value, 32);
  Flags flags;
  s.process("check", {clk}, [&](scenario::Process& self) {
    const TovaConstraints name = stringBounds("CLK"), header = stringBounds("/HDR");
    char violation = 'U';
    p->Gdk(&self, &violation, period, clk, 0, 0, "CLK", &name, 1 * ns, 10 * ns, 4 * ns, 4 * ns, 1, "/HDR", &header,
           1, 1, SevError);
    if (violation == SL::X) flags.push_back(*globalKernel->getSimCurrentTime());
  });
  s.step(clk, 10 * ns, '1');  // the first edge measures from -10 ns: it passes
  s.step(clk, 13 * ns, '0');  // a high pulse of 3 ns
  s.step(clk, 18 * ns, '1');  // a period of 8 ns
  s.step(clk, 28 * ns, '0');
  s.step(clk, 31 * ns, '1');  // a low pulse of 3 ns
  const scenario::Result r = s.run(100 * ns);
  EXPECT_EQ(r.reports,
            (Reports{{"Error", "13 ns+0",
                      violationText("PULSE WIDTH", "High", "CLK", "",
                                    "Expected := 4 ns; Observed := 3 ns; At : 12 ns")},
                     {"Error", "18 ns+0",
                      violationText("PERIOD", "High", "CLK", "", "Expected := 10 ns; Observed := 8 ns; At : 17 ns")},
                     {"Error", "31 ns+0",
                      violationText("PULSE WIDTH", " Low", "CLK", "",
                                    "Expected := 4 ns; Observed := 3 ns; At : 30 ns")}}));
  EXPECT_EQ(flags, (Flags{13 * ns, 18 * ns, 31 * ns}));
  long long rise, fall;
  std::memcpy(&rise, period + 8, 8);
  std::memcpy(&fall, period + 16, 8);
  EXPECT_EQ(rise, 31 * ns);
  EXPECT_EQ(fall, 28 * ns);
}

// The default limits of the standard are TIME'HIGH: the first edges then
// measure from -TIME'HIGH, which saturates instead of overflowing.
TEST(VitalTimingCheck, PeriodWithTimeHighLimits) {
  scenario::Scenario s;
  Tova__s1* clk = s.logic("clk", '0');
  Ieee_vital_timing* p = timingPackage();
  char period[32];
  std::memcpy(period, p->vitalperioddatainit.value, 32);
  int violations = 0;
  s.process("check", {clk}, [&](scenario::Process& self) {
    const TovaConstraints name = stringBounds("CLK");
    char violation = 'U';
    p->Gdk(&self, &violation, period, clk, 0, 0, "CLK", &name, 0, LLONG_MAX, LLONG_MAX, LLONG_MAX, 1, "", &name, 1,
           0, SevError);
    violations += violation == SL::X;
  });
  s.step(clk, 10 * ns, '1');
  s.step(clk, 20 * ns, '0');
  const scenario::Result r = s.run(100 * ns);
  EXPECT_EQ(r.status, 0) << r.error;
  EXPECT_EQ(violations, 1);  // the fall: 10 ns of the TIME'HIGH high pulse
}

// ---- the vector setup/hold check

struct VectorCheck {
  scenario::Scenario s;
  Tova__s1* d = s.vector("d", "0000");
  Tova__s1* clk = s.logic("clk", '0');
  char timing[136];
  Flags flags;

  scenario::Result run() {
    Ieee_vital_timing* p = timingPackage();
    std::memcpy(timing, p->G4q(), 136);
    s.process("check", {d, clk}, [this, p](scenario::Process& self) {
      const TovaConstraints name = stringBounds("D"), clkName = stringBounds("CLK"), header = stringBounds("/HDR");
      char violation = 'U';
      p->GbS(&self, &violation, timing, d, 0, 0, d->bounds, "D", &name, 0, clk, 0, 0, "CLK", &clkName, 0, 3 * ns,
             3 * ns, 0, 0, 1, kRise, "/HDR", &header, 1, 1, SevWarning, 1, 1, 1, 1);
      if (violation == SL::X) flags.push_back(*globalKernel->getSimCurrentTime());
    });
    return s.run(100 * ns);
  }
};

TEST(VitalTimingCheck, VectorSetupAllElementsAtOnce) {
  VectorCheck t;
  for (int k = 0; k < 4; ++k) t.s.step(t.d, k, 10 * ns, '1');
  t.s.step(t.clk, 11 * ns, '1');
  const scenario::Result r = t.run();
  EXPECT_EQ(r.reports, (Reports{{"Warning", "11 ns+0",
                                 violationText("SETUP", "High", "D(...)", "CLK",
                                               "Expected := 3 ns; Observed := 1 ns; At : 11 ns")}}));
  EXPECT_EQ(t.flags, (Flags{11 * ns}));
}

TEST(VitalTimingCheck, VectorSetupPerElement) {
  VectorCheck t;
  t.s.step(t.d, 1, 10 * ns, '1');  // d(2)
  t.s.step(t.d, 3, 11 * ns, '1');  // d(0)
  t.s.step(t.clk, 12 * ns, '1');
  const scenario::Result r = t.run();
  EXPECT_EQ(r.reports, (Reports{{"Warning", "12 ns+0",
                                 violationText("SETUP", "High", "D(2)", "CLK",
                                               "Expected := 3 ns; Observed := 2 ns; At : 12 ns")},
                                {"Warning", "12 ns+0",
                                 violationText("SETUP", "High", "D(0)", "CLK",
                                               "Expected := 3 ns; Observed := 1 ns; At : 12 ns")}}));
  EXPECT_EQ(t.flags, (Flags{12 * ns}));
}

TEST(VitalTimingCheck, VectorRecordKeepsTheBoundsOfItsFirstCall) {
  scenario::Scenario s;
  Tova__s1* narrow = s.vector("narrow", "00");
  Tova__s1* wide = s.vector("wide", "000");
  Tova__s1* clk = s.logic("clk", '0');
  Ieee_vital_timing* p = timingPackage();
  alignas(8) char storage[137];
  char* timing = storage + 1;  // the record's bytes need no alignment
  std::memcpy(timing, p->G4q(), 136);
  int calls = 0;
  s.timed("check", {1 * ns, 2 * ns}, [&](scenario::Process& self) {
    Tova__s1* d = calls++ == 0 ? narrow : wide;
    const TovaConstraints name = stringBounds("D");
    char violation = 'U';
    p->GbS(&self, &violation, timing, d, 0, 0, d->bounds, "D", &name, 0, clk, 0, 0, "CLK", &name, 0, 0, 0, 0, 0, 1,
           kRise, "", &name, 1, 1, SevWarning, 1, 1, 1, 1);
  });
  const scenario::Result r = s.run(100 * ns);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(r.error.empty());
}

// ---- table bounds

TEST(VitalTimingCheck, EdgeSymbolAndStateOutsideTheirTablesAreFatal) {
  SetupHold t;
  t.refTransition = 16;  // 'X': no edge symbol
  const scenario::Result r = t.run();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(t.calls, 0);

  Ieee_vital_timing* p = timingPackage();
  char info[40] = {};
  info[0] = 1;   // a violation
  info[32] = 0;  // State 'U': outside X01
  const TovaConstraints name = stringBounds("D");
  testing::internal::CaptureStderr();
  EXPECT_THROW(p->FwQ(nullptr, "D", &name, "D", &name, "", &name, info, SevWarning), TovaError);
  testing::internal::GetCapturedStderr();
  info[0] = 0;  // no violation: nothing read, nothing reported
  EXPECT_TRUE(reportsOf([&] { p->FwQ(nullptr, "D", &name, "D", &name, "", &name, info, SevWarning); }).empty());
}

}  // namespace

namespace {

// A record that the scalar check began has no per-element arrays: the
// vector check on it is a fatal error, not a null dereference.
TEST(VitalTimingCheck, VectorCheckOnAScalarRecordIsFatal) {
  scenario::Scenario s;
  Tova__s1* d = s.vector("d", "00");
  Tova__s1* clk = s.logic("clk", '0');
  Ieee_vital_timing* p = timingPackage();
  char timing[136];
  std::memcpy(timing, p->G4q(), 136);
  int calls = 0;
  s.timed("check", {1 * ns, 2 * ns}, [&](scenario::Process& self) {
    const TovaConstraints name = stringBounds("D");
    char violation = 'U';
    if (calls++ == 0)
      p->GaV(&self, &violation, timing, d, 0, 0, "D", &name, 0, clk, 0, 0, "CLK", &name, 0, 0, 0, 0, 0, 1, kRise, "",
             &name, 1, 1, SevWarning, 1, 1, 1, 1);
    else
      p->GbS(&self, &violation, timing, d, 0, 0, d->bounds, "D", &name, 0, clk, 0, 0, "CLK", &name, 0, 0, 0, 0, 0,
             1, kRise, "", &name, 1, 1, SevWarning, 1, 1, 1, 1);
  });
  const scenario::Result r = s.run(100 * ns);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.error.find("null"), std::string::npos) << r.error;
}

}  // namespace
