// VITAL_Timing's path delays and glitch handling, run on the kernel: the
// exact events of the output and the glitch reports.
#include <climits>
#include <cstring>
#include <string>

#include "ieee_testing.h"
#include "scenario.h"

namespace {

using namespace ieee_testing;
using scenario::Events;
using scenario::ns;
using scenario::Reports;
using SL = TovaStdLogic;

// These numbers go to the package as they stand, as the mode argument of G8L, G9j and G8f, so
// renumbering an enumerator would silently select another glitch mode.
enum Mode : char { OnEvent = 0, OnDetect = 1, VitalInertial = 2, VitalTransport = 3 };

// A model process sensitive to `in` that passes in's value to q through
// VitalPathDelay01 with one path from `in` (its 'LAST_EVENT as the input's
// age) and the default delay (0 fs, 0 fs); GlitchData starts as
// (0 fs, 0 fs, '0', '0') and q at '0'.
struct PathDelay01 {
  // Times are in fs, so 10 * ns is 10 ns. The process reads these fields each time it is
  // activated, so a test sets them before run().
  long long tr01 = 10 * ns, tr10 = 10 * ns;
  long long default01 = 0, default10 = 0;
  char mode = OnEvent, xOn = 1, msgOn = 1, negPreemptOn = 0, useDefault = 1, rejectFastPath = 0;
  char msgSeverity = SevError;

  // Must stay declared ahead of in and q: members are initialized in declaration order and both
  // initializers call s.
  scenario::Scenario s;
  Tova__s1* in = s.logic("in", '0');
  Tova__s1* q = s.logic("q", '0');
  // Raw bytes of the GlitchData record: scheduled time at 0, glitch time at 8, scheduled value at
  // 16, last value passed in at 17.
  char glitch[24] = {};

  // The zero fill already gives both times 0 fs, but a logic value is stored as its position in
  // the nine-value type, where 0 is 'U', so the two '0' values need setting.
  PathDelay01() { glitch[16] = glitch[17] = SL::Zero; }

  // Registers the model process and the watch on q, then runs the kernel up to `until`. The steps
  // on `in` must be queued before this call. The process captures `this`, so the object has to
  // stay in place for the whole run.
  scenario::Result run(long long until = 100 * ns) {
    Ieee_vital_timing* p = timingPackage();
    s.process("model", {in}, [this, p](scenario::Process& self) {
       // One path record laid out by hand: input age at 0, tr01 at 8, tr10 at 16 and the enabling
       // condition at 24, with padding up to 32 bytes.
       char path[32] = {};
       const long long age = in->getLastEvent();
       std::memcpy(path, &age, 8);
       std::memcpy(path + 8, &tr01, 8);
       std::memcpy(path + 16, &tr10, 8);
       path[24] = 1;
       const long long defaultDelay[2] = {default01, default10};
       // Bounds 0 to 0 make the path array one element long; 1 to 1 fit the one-letter port name
       // "q".
       const TovaConstraints paths = bounds(0, 0, Tova::To), name = bounds(1, 1, Tova::To);
       p->G8L(&self, q, 0, 0, self.driver(q), glitch, "q", &name, in->value[0], path, &paths,
              reinterpret_cast<const char*>(defaultDelay), mode, xOn, msgOn, msgSeverity, negPreemptOn, useDefault,
              rejectFastPath);
     }).drive(q);
    s.watch(q);
    return s.run(until);
  }
  const Events& events() const { return s.events(q); }
};

// Text for an input that rises at 0 and falls at 5 ns with 10 ns delays: '1' was due at 0 + 10 =
// 10 ns and '0' is due at 5 + 10 = 15 ns.
constexpr const char* kGlitchAt5 =
    "VitalGlitch: GLITCH Detected on port q ; Preempted Future Value := 1 @ 10 ns; Newly Scheduled Value := 0 @ "
    "15 ns;";

TEST(VitalTimingGlitch, OnEventGlitchWithXOnAndMsgOn) {
  PathDelay01 t;
  t.s.step(t.in, 0, '1');
  t.s.step(t.in, 5 * ns, '0');
  const scenario::Result r = t.run();
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.reports, (Reports{{"Error", "5 ns+0", kGlitchAt5}}));
  // Each event is time, delta and value. The 'X' takes the place of the '1' due at 10 ns and lasts
  // until the '0' at 15 ns.
  EXPECT_EQ(t.events(), (Events{{10 * ns, 0, 'X'}, {15 * ns, 0, '0'}}));
  // The record after the glitch: the new value scheduled at 15 ns.
  long long sched, glitchTime;
  std::memcpy(&sched, t.glitch, 8);
  std::memcpy(&glitchTime, t.glitch + 8, 8);
  EXPECT_EQ(sched, 15 * ns);
  EXPECT_EQ(glitchTime, 10 * ns);
  EXPECT_EQ(t.glitch[16], SL::Zero);
  EXPECT_EQ(t.glitch[17], SL::Zero);
}

TEST(VitalTimingGlitch, OnEventGlitchWithoutXOnRemovesThePendingValue) {
  PathDelay01 t;
  t.xOn = 0;
  t.msgSeverity = SevWarning;
  t.s.step(t.in, 0, '1');
  t.s.step(t.in, 5 * ns, '0');
  const scenario::Result r = t.run();
  EXPECT_EQ(r.reports, (Reports{{"Warning", "5 ns+0", kGlitchAt5}}));
  // With the pending '1' gone and no 'X' in its place, the '0' at 15 ns equals what q already
  // holds, so q has no event. The glitch is still reported.
  EXPECT_TRUE(t.events().empty()) << testing::PrintToString(t.events());
}

TEST(VitalTimingGlitch, WithoutMsgOnNothingIsReported) {
  PathDelay01 t;
  t.msgOn = 0;
  t.s.step(t.in, 0, '1');
  t.s.step(t.in, 5 * ns, '0');
  const scenario::Result r = t.run();
  EXPECT_TRUE(r.reports.empty());
  // msgOn governs the report alone; the waveform is the same as with messages on.
  EXPECT_EQ(t.events(), (Events{{10 * ns, 0, 'X'}, {15 * ns, 0, '0'}}));
}

TEST(VitalTimingGlitch, NegativePreemption) {
  PathDelay01 t;
  t.negPreemptOn = 1;
  // The rise at 1 ns schedules '1' for 11 ns, while the fall at 2 ns needs 3 ns and is due at 5
  // ns, ahead of the value already pending.
  t.tr10 = 3 * ns;
  t.s.step(t.in, 1 * ns, '1');
  t.s.step(t.in, 2 * ns, '0');
  const scenario::Result r = t.run();
  EXPECT_EQ(r.reports, (Reports{{"Error", "2 ns+0",
                                 "VitalGlitch-Neg: GLITCH Detected on port q ; Preempted Future Value := 1 @ 5 ns; "
                                 "Newly Scheduled Value := 0 @ 5 ns;"}}));
  // The 'X' spans the two due times: it starts at the new value's 5 ns and gives way to '0' at the
  // old value's 11 ns.
  EXPECT_EQ(t.events(), (Events{{5 * ns, 0, 'X'}, {11 * ns, 0, '0'}}));
  // The record holds the 'X' as its scheduled value, even though the '0' at 11 ns is the last
  // event on q.
  EXPECT_EQ(t.glitch[16], SL::X);
}

TEST(VitalTimingGlitch, WithoutNegPreemptOnTheEarlierValueWins) {
  PathDelay01 t;
  t.tr10 = 3 * ns;
  t.s.step(t.in, 1 * ns, '1');
  t.s.step(t.in, 2 * ns, '0');
  const scenario::Result r = t.run();
  EXPECT_TRUE(r.reports.empty());
  // The '0' due at 5 ns displaces the '1' due at 11 ns, and q is already '0', so nothing changes.
  EXPECT_TRUE(t.events().empty()) << testing::PrintToString(t.events());
}

TEST(VitalTimingGlitch, OnDetectPutsTheXOutAtOnce) {
  PathDelay01 t;
  t.mode = OnDetect;
  t.s.step(t.in, 0, '1');
  t.s.step(t.in, 5 * ns, '0');
  const scenario::Result r = t.run();
  EXPECT_EQ(r.reports, (Reports{{"Error", "5 ns+0", kGlitchAt5}}));
  // The 'X' appears one delta after the detection at 5 ns, instead of waiting for the 10 ns at
  // which the '1' was due.
  EXPECT_EQ(t.events(), (Events{{5 * ns, 1, 'X'}, {15 * ns, 0, '0'}}));
}

// A glitch's 'X' that has matured makes no second glitch: the next value
// goes out inertially (the standard's procedure; read literally, the case
// left NewGlitch TRUE and scheduled an 'X' in the past).
TEST(VitalTimingGlitch, AMaturedGlitchIsNotReportedAgain) {
  PathDelay01 t;
  t.s.step(t.in, 0, '1');
  t.s.step(t.in, 5 * ns, '0');
  // By 12 ns the 'X' of 10 ns is on q and the '0' for 15 ns is still pending. The new '1', due at
  // 12 + 10 = 22 ns, removes that '0', so q goes straight from 'X' to '1'.
  t.s.step(t.in, 12 * ns, '1');
  const scenario::Result r = t.run();
  EXPECT_EQ(r.status, 0) << r.error;
  EXPECT_EQ(r.reports, (Reports{{"Error", "5 ns+0", kGlitchAt5}}));
  EXPECT_EQ(t.events(), (Events{{10 * ns, 0, 'X'}, {22 * ns, 0, '1'}}));
}

TEST(VitalTimingGlitch, NegativeDefaultDelayIsReportedAndNothingScheduled) {
  PathDelay01 t;
  t.tr01 = t.tr10 = -1 * ns;  // a negative path delay falls back to the default
  t.default01 = t.default10 = -2 * ns;
  t.s.step(t.in, 3 * ns, '1');
  const scenario::Result r = t.run();
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.reports,
            (Reports{{"Warning", "3 ns+0",
                      "VitalGlitch: Negative delay. New output value not scheduled. Output signal is: q"}}));
  EXPECT_TRUE(t.events().empty());
  // The scheduled value stays '0' because nothing was scheduled, but the last value still follows
  // the input to '1'.
  EXPECT_EQ(t.glitch[16], SL::Zero);
  EXPECT_EQ(t.glitch[17], SL::One);
}

TEST(VitalTimingGlitch, TransportAndInertialModes) {
  PathDelay01 transport;
  transport.mode = VitalTransport;
  transport.s.step(transport.in, 0, '1');
  transport.s.step(transport.in, 5 * ns, '0');
  EXPECT_TRUE(transport.run().reports.empty());
  // Transport keeps both values, so the 5 ns pulse passes through, delayed by 10 ns.
  EXPECT_EQ(transport.events(), (Events{{10 * ns, 0, '1'}, {15 * ns, 0, '0'}}));

  PathDelay01 inertial;
  inertial.mode = VitalInertial;
  inertial.s.step(inertial.in, 0, '1');
  inertial.s.step(inertial.in, 5 * ns, '0');
  inertial.s.step(inertial.in, 20 * ns, '1');
  EXPECT_TRUE(inertial.run().reports.empty());
  // The '0' of 5 ns cancels the '1' due at 10 ns without an 'X' or a report, leaving only the rise
  // at 20 + 10 = 30 ns.
  EXPECT_EQ(inertial.events(), (Events{{30 * ns, 0, '1'}}));
}

// Calls of a path delay made by a timed process: VitalPathDelay01 with no
// paths and the default delay given per call.
struct DirectCalls {
  scenario::Scenario s;
  Tova__s1* q = s.logic("q", '0');
  char glitch[24] = {};
  DirectCalls() { glitch[16] = glitch[17] = SL::Zero; }

  // Makes one G8L call in OnEvent mode with 'X' and messages on. Successive calls share `glitch`,
  // which is how a later call learns what an earlier one scheduled.
  void g8l(scenario::Process& self, char value, long long tr01, long long tr10, char negPreemptOn = 0,
           char rejectFastPath = 0, char useDefault = 1) {
    const long long delay[2] = {tr01, tr10};
    // Bounds 0 to -1 are a null range, so there are no path elements and the delay comes from the
    // default when useDefault is 1.
    const TovaConstraints none = bounds(0, -1, Tova::To), name = bounds(1, 1, Tova::To);
    timingPackage()->G8L(&self, q, 0, 0, self.driver(q), glitch, "q", &name, value, "", &none,
                         reinterpret_cast<const char*>(delay), OnEvent, 1, 1, SevWarning, negPreemptOn, useDefault,
                         rejectFastPath);
  }
  long long schedTime() const {
    long long t;
    std::memcpy(&t, glitch, 8);
    return t;
  }
};

TEST(VitalTimingGlitch, NegativePreemptionNeverGlitchesAtTimeZero) {
  DirectCalls t;
  t.s.timed("model", {0}, [&](scenario::Process& self) {
     // Both calls fall in one activation at time 0. The second is due at 3 ns, before the first's
     // 10 ns, an order that makes an 'X' in NegativePreemption at 2 ns but must not here.
     t.g8l(self, SL::One, 10 * ns, 10 * ns, 1);
     t.g8l(self, SL::Zero, 3 * ns, 3 * ns, 1);
   }).drive(t.q);
  t.s.watch(t.q);
  const scenario::Result r = t.s.run(100 * ns);
  EXPECT_TRUE(r.reports.empty());
  EXPECT_TRUE(t.s.events(t.q).empty());
}

// GlitchData at its type's default, (TIME'LEFT, TIME'LEFT, 'U', 'U'), as a
// caller that gives it no initial value has it.
TEST(VitalTimingGlitch, FromTheRecordsDefaultValue) {
  DirectCalls t;
  // Overwrites the '0' values and zero times that the constructor put in the record.
  timingPackage()->VitalGlitchDataType.writeDefault(t.glitch);
  t.s.timed("model", {0, 5 * ns}, [&](scenario::Process& self) {
     const bool first = *globalKernel->getSimCurrentTime() == 0;
     t.g8l(self, first ? SL::One : SL::Zero, 10 * ns, 10 * ns);
   }).drive(t.q);
  t.s.watch(t.q);
  const scenario::Result r = t.s.run(100 * ns);
  EXPECT_EQ(r.status, 0) << r.error;
  EXPECT_EQ(r.reports.size(), 1u);
  EXPECT_EQ(t.s.events(t.q), (Events{{10 * ns, 0, 'X'}, {15 * ns, 0, '0'}}));
}

// No enabled path and no default: TIME'HIGH, which NOW + TIME'HIGH keeps.
TEST(VitalTimingGlitch, NoDelayAtAllSchedulesAtTimeHigh) {
  DirectCalls t;
  // useDefault is 0, so the two 1 fs delays must be ignored; if used, they would give an event
  // just after 5 ns.
  t.s.timed("model", {5 * ns}, [&](scenario::Process& self) { t.g8l(self, SL::One, 1, 1, 0, 0, 0); }).drive(t.q);
  t.s.watch(t.q);
  const scenario::Result r = t.s.run(100 * ns);
  EXPECT_EQ(r.status, 0) << r.error;
  EXPECT_TRUE(t.s.events(t.q).empty());
  // A plain 64-bit sum of 5 ns and TIME'HIGH would overflow; the record must hold TIME'HIGH
  // itself.
  EXPECT_EQ(t.schedTime(), LLONG_MAX);
}

// A faster path for the value already pending moves it earlier, unless
// fast paths are rejected.
TEST(VitalTimingGlitch, RejectFastPath) {
  for (char reject : {0, 1}) {
    DirectCalls t;
    t.s.timed("model", {0, 2 * ns}, [&](scenario::Process& self) {
       const bool first = *globalKernel->getSimCurrentTime() == 0;
       // The first call schedules '1' for 10 ns; the second, at 2 ns, offers 2 + 3 = 5 ns. The 1
       // ns tr10 is there to show a wrong choice of delay, which would put the event at 1 or 3 ns.
       t.g8l(self, SL::One, first ? 10 * ns : 3 * ns, 1 * ns, 0, reject);
     }).drive(t.q);
    t.s.watch(t.q);
    const scenario::Result r = t.s.run(100 * ns);
    EXPECT_TRUE(r.reports.empty());
    EXPECT_EQ(t.s.events(t.q), (Events{{reject ? 10 * ns : 5 * ns, 0, '1'}})) << int{reject};
  }
}

// The output map is not applied: the default map and one that sends '1' to
// 'H' give the same events and the same record.
TEST(VitalTimingGlitch, PathDelay01ZLeavesItsOutputMapUnapplied) {
  struct Case {
    const char* name;
    char mapOfOne;
  };
  Ieee_vital_timing* p = timingPackage();
  for (const Case& c : {Case{"default", SL::One}, Case{"'1' to 'H'", SL::H}}) {
    // A copy is changed, so the package's shared default map stays intact for other tests.
    char map[9];
    std::memcpy(map, p->vitaldefaultoutputmap.value, 9);
    map[static_cast<int>(SL::One)] = c.mapOfOne;
    DirectCalls t;
    t.s.timed("model", {0, 20 * ns}, [&](scenario::Process& self) {
       // A rise from '0' to '1' takes the first delay, 4 ns. The 1 fs entries would show as an
       // event at 1 fs if one of them were chosen.
       const long long delay[6] = {4 * ns, 6 * ns, 1, 1, 1, 1};
       const TovaConstraints none = bounds(0, -1, Tova::To), name = bounds(1, 1, Tova::To);
       p->G9j(&self, t.q, 0, 0, self.driver(t.q), t.glitch, "q", &name, SL::One, "", &none,
              reinterpret_cast<const char*>(delay), OnEvent, 1, 1, SevWarning, map, 0, 1, 0);
     }).drive(t.q);
    t.s.watch(t.q);
    const scenario::Result r = t.s.run(100 * ns);
    EXPECT_TRUE(r.reports.empty()) << c.name;
    // '1' after tr01; the call at 20 ns finds '1' scheduled in the past and
    // does nothing.
    EXPECT_EQ(t.s.events(t.q), (Events{{4 * ns, 0, '1'}})) << c.name;
    // Still 4 ns, not 20 + 4 = 24 ns: the second call left the record alone.
    EXPECT_EQ(t.schedTime(), 4 * ns) << c.name;
    EXPECT_EQ(t.glitch[16], SL::One) << c.name;
    EXPECT_EQ(t.glitch[17], SL::One) << c.name;
  }
}

TEST(VitalTimingGlitch, PathDelayOfOneTime) {
  DirectCalls t;
  Ieee_vital_timing* p = timingPackage();
  t.s.timed("model", {1 * ns}, [&](scenario::Process& self) {
     // This path record has a single delay: age at 0, delay at 8 and the condition at 16, 24 bytes
     // in all.
     char path[24] = {};
     const long long record[2] = {0, 7 * ns};
     std::memcpy(path, record, 16);
     path[16] = 1;
     const TovaConstraints one = bounds(0, 0, Tova::To), name = bounds(1, 1, Tova::To);
     p->G8f(&self, t.q, 0, 0, self.driver(t.q), t.glitch, "q", &name, SL::One, path, &one, 50 * ns, OnEvent, 1, 1,
            SevWarning, 0, 1);
   }).drive(t.q);
  t.s.watch(t.q);
  t.s.run(100 * ns);
  // The enabled path gives 1 + 7 = 8 ns; falling back on the 50 ns default would give 51 ns.
  EXPECT_EQ(t.s.events(t.q), (Events{{8 * ns, 0, '1'}}));
}

}  // namespace

namespace {

// Calls the report routine directly, with no process and no kernel run. The first call covers an
// indexed port and a time with a fraction, 1500000 fs as 1.5 ns; the second has no index and a
// preempted time later than the new one, which changes the wording to "Negative Preempted Value".
TEST(VitalTimingGlitch, ReportGlitchTexts) {
  Ieee_vital_timing* p = timingPackage();
  // The upper bounds are the text lengths, 11 for "VitalGlitch" and 4 for "dout", and must change
  // with the strings.
  const TovaConstraints routine = bounds(1, 11, Tova::To), name = bounds(1, 4, Tova::To);
  EXPECT_EQ(reportsOf([&] { p->FjU(nullptr, "VitalGlitch", &routine, "dout", &name, 1500000, SL::H, 20 * ns,
                                   SL::Z, 7, 1, SevNote); }),
            (std::vector<Report>{{"Note",
                                  "VitalGlitch: GLITCH Detected on port dout(7); Preempted Future Value := H @ 1.5 "
                                  "ns; Newly Scheduled Value := Z @ 20 ns;"}}));
  EXPECT_EQ(reportsOf([&] { p->FjU(nullptr, "VitalGlitch", &routine, "dout", &name, 20 * ns, SL::One, 0, SL::U, 0,
                                   0, SevError); }),
            (std::vector<Report>{{"Error",
                                  "VitalGlitch: GLITCH Detected on port dout ; Negative Preempted Value := 1 @ 20 "
                                  "ns; Newly Scheduled Value := U @ 0 ns;"}}));
}

}  // namespace
