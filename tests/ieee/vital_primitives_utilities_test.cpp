// VITAL_Primitives utilities: glitch times, messages, glitch handling on a
// real driver, state table lookup, edges and current values.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "scenario.h"
#include "vital_primitives_testing.h"

namespace {

using ieee_testing::code;
using ieee_testing::literalsOf;
using scenario::Events;
using scenario::ns;
using scenario::Reports;
using vital_primitives_testing::edge;
using vital_primitives_testing::kEdges;
using vital_primitives_testing::pkg;
using vital_primitives_testing::tableOf;

using ieee_testing::bounds;

// A glitch record's 24 bytes.
struct GlitchRecord {
  // The bytes follow the layout this test relies on: the scheduled time at offset 0, the glitch
  // time at 8, the scheduled value at 16 and the current value at 17. The remaining six bytes stay
  // zero. The package calls receive a plain pointer to this array and update it in place.
  alignas(8) char bytes[24] = {};
  GlitchRecord(long long schedTime, long long glitchTime, char schedValue, char currentValue) {
    std::memcpy(bytes, &schedTime, 8);
    std::memcpy(bytes + 8, &glitchTime, 8);
    bytes[16] = code(schedValue);
    bytes[17] = code(currentValue);
  }
  // Reads a time back after a call has changed the record: offset 0 gives the scheduled time, 8
  // the glitch time. Copying with memcpy avoids reading a long long through a char pointer.
  long long time(int offset) const {
    long long t;
    std::memcpy(&t, bytes + offset, 8);
    return t;
  }
};

const std::string kName = "q";
// A VHDL string travels as characters plus separate bounds, so this must stay in step with the
// length of kName: one character, 1 to 1.
const TovaConstraints kNameBounds = bounds(1, 1, Tova::To);

TEST(VitalPrimitivesUtilities, MinimumMaximumAndGlitchMinTime) {
  Ieee_vital_primitives& p = pkg();
  EXPECT_EQ(p.Fjq(-3, 2), -3);
  EXPECT_EQ(p.FjW(-3, 2), 2);
  EXPECT_EQ(p.FjF(5, 5), 5);
  EXPECT_EQ(p.Fkb(-1, -7), -1);

  scenario::Scenario s;
  std::vector<long long> seen;
  // The process wakes at exactly this time, so inside the body t is NOW: t - 1 is 1 fs in the
  // past, and t itself still counts as not past.
  const long long t = 10 * ns;
  s.timed("glitchmintime", {t}, [&](scenario::Process&) {
    seen = {p.Fkt(t - 1, t - 5),           // both past: 0
            p.Fkt(t + 3 * ns, t - 1),      // only the first ahead
            p.Fkt(t + 3 * ns, t + 2 * ns),  // the earlier of two ahead
            p.Fkt(t - 1, t + 4 * ns),      // only the second ahead
            p.Fkt(t, t + 2 * ns),          // NOW is not past
            p.Fkt(t - 1, t)};
  });
  s.run(20 * ns);
  EXPECT_EQ(seen, (std::vector<long long>{0, t + 3 * ns, t + 2 * ns, t + 4 * ns, t, t}));
}

TEST(VitalPrimitivesUtilities, MessagesAndErrorReports) {
  Ieee_vital_primitives& p = pkg();
  TovaConstraints out;
  // The text comes back as a pointer and its length through the bounds, so the strings below are
  // built with an explicit length and do not count on a terminating zero.
  const char* text = p.FnP(&out, 7);
  EXPECT_EQ(std::string(text, 50), "Result of Truth/State table has too many elements.");
  EXPECT_EQ(out.left, 1);
  EXPECT_EQ(out.right, 50);
  EXPECT_EQ(out.direction, Tova::To);
  text = p.FnP(&out, 9);
  EXPECT_EQ(std::string(text, static_cast<std::size_t>(out.length())), "Unknown error message.");

  const std::string routine = "GetEdge";
  const TovaConstraints routineBounds = bounds(1, 7, Tova::To);
  const std::string info = "s, LastS";
  const TovaConstraints infoBounds = bounds(1, 8, Tova::To);
  // Three forms of the report are exercised: error number alone, with a string appended, and with
  // a single character appended. The number selects both the text and the severity: 6 gives a
  // Warning, 4 and 3 give an Error.
  const auto reports = ieee_testing::reportsOf([&] {
    p.FpG(nullptr, routine.data(), &routineBounds, 6);
    p.FpZ(nullptr, routine.data(), &routineBounds, 4, info.data(), &infoBounds);
    p.Fqi(nullptr, routine.data(), &routineBounds, 3, 'Z');
  });
  EXPECT_EQ(reports, (std::vector<ieee_testing::Report>{
                         {"Warning", "GetEdge: Width of Truth/State table is too large. Extra elements are ignored."},
                         {"Error", "GetEdge: Vector (array) lengths not equal. s, LastS"},
                         {"Error", "GetEdge: Illegal symbol in the state portion of a State table.Z"}}));
}

// VitalGlitchOnEvent on a std_logic output: each case's calls at their
// times, the events of q and the reports.
TEST(VitalPrimitivesGlitch, ScalarCases) {
  Ieee_vital_primitives& p = pkg();
  struct Call {
    long long at;
    char value;
    long long delay, glitchDelay;
  };
  struct Case {
    const char* what;
    char mode;
    std::vector<Call> calls;
    Events events;
    Reports reports;
  };
  const std::string negative = "VitalGlitchOnEvent: Negative delay. New output value not scheduled. Output signal is: q";
  // Take the XOnly glitch: at 0 a '1' is scheduled for 10 ns; at 5 ns a '0' arrives with delay 10
  // ns and glitch delay 2 ns. The pending '1' is preempted, 'X' appears at 5 + 2 = 7 ns and '0' at
  // 5 + 10 = 15 ns. In the last case the glitch time is 5 + 4 = 9 ns but the new value is due at 5
  // + 1 = 6 ns, so nothing is reported.
  const Case cases[] = {
      {"negative delay, equal value: silent", 2, {{0, '0', -1, -1 * ns}}, {}, {}},
      {"negative delay, new value: reported", 2, {{0, '1', -1, -1 * ns}}, {}, {{"Warning", "0 fs+0", negative}}},
      {"a change without glitch: inertial", 2, {{0, '1', 10 * ns, -1 * ns}}, {{10 * ns, 0, '1'}}, {}},
      {"an equal value with nothing pending: nothing", 2, {{0, '0', 10 * ns, 0}}, {}, {}},
      {"a new glitch, XOnly: 'X' at the glitch time, then the value",
       2,
       {{0, '1', 10 * ns, -1 * ns}, {5 * ns, '0', 10 * ns, 2 * ns}},
       {{7 * ns, 0, 'X'}, {15 * ns, 0, '0'}},
       {}},
      {"a new glitch, MessagePlusX: the same and a report",
       0,
       {{0, '1', 10 * ns, -1 * ns}, {5 * ns, '0', 10 * ns, 2 * ns}},
       {{7 * ns, 0, 'X'}, {15 * ns, 0, '0'}},
       {{"Warning", "5 ns+0",
         "VitalGlitchOnEvent: GLITCH Detected on port q ; Preempted Future Value := 1 @ 7 ns; Newly Scheduled Value "
         ":= 0 @ 15 ns;"}}},
      {"a new glitch, MessageOnly: reported, the value inertial",
       1,
       {{0, '1', 10 * ns, -1 * ns}, {5 * ns, '0', 10 * ns, 2 * ns}},
       {{15 * ns, 0, '0'}},
       {{"Warning", "5 ns+0",
         "VitalGlitchOnEvent: GLITCH Detected on port q ; Preempted Future Value := 1 @ 7 ns; Newly Scheduled Value "
         ":= 0 @ 15 ns;"}}},
      {"a new glitch, NoGlitch: the value inertial",
       3,
       {{0, '1', 10 * ns, -1 * ns}, {5 * ns, '0', 10 * ns, 2 * ns}},
       {{15 * ns, 0, '0'}},
       {}},
      {"a preempted time after the new one: no report",
       1,
       {{0, '1', 10 * ns, -1 * ns}, {5 * ns, '0', 1 * ns, 4 * ns}},
       {{6 * ns, 0, '0'}},
       {}},
  };
  for (const Case& c : cases) {
    // Each case gets its own scenario and record, since both carry state from one call to the next
    // within a case.
    scenario::Scenario s;
    Tova__s1* q = s.logic("q", 'U');
    // The record starts at '0' while the signal starts at 'U'. Whether a value counts as equal is
    // decided from the record, which is why the calls with '0' and nothing pending give no event
    // on q.
    GlitchRecord g(0, 0, '0', '0');
    std::vector<long long> times;
    for (const Call& call : c.calls) times.push_back(call.at);
    std::size_t next = 0;
    scenario::Process& proc = s.timed("model", times, [&](scenario::Process& self) {
      // The process wakes once per entry of times, so next walks through the calls in the same
      // order; the calls of a case must therefore be listed by rising time.
      const Call& call = c.calls[next++];
      p.FsY(&self, q, 0, 0, self.driver(q), kName.data(), &kNameBounds, g.bytes, code(call.value), call.delay, c.mode,
            call.glitchDelay, 1);
    });
    // Has to come before the run, because the body asks for the process's driver of q at its first
    // activation.
    proc.drive(q);
    s.watch(q);
    const scenario::Result r = s.run(50 * ns);
    EXPECT_EQ(r.error, "") << c.what;
    EXPECT_EQ(s.events(q), c.events) << c.what;
    EXPECT_EQ(r.reports, c.reports) << c.what;
  }
}

TEST(VitalPrimitivesGlitch, RecordUpdates) {
  Ieee_vital_primitives& p = pkg();
  scenario::Scenario s;
  Tova__s1* q = s.logic("q", '0');
  // Scheduled at or before NOW with no glitch delay: only CurrentValue.
  GlitchRecord unchanged(0, 0, '1', '0');
  // A negative delay leaves the record as it is.
  GlitchRecord negative(3 * ns, 3 * ns, '0', '0');
  scenario::Process& proc = s.timed("model", {5 * ns}, [&](scenario::Process& self) {
    // NOW is 5 ns and the record's scheduled time is 0, so its '1' has already taken effect. The
    // new value equals that '1': nothing is scheduled, and the current value moves from '0' to
    // '1'.
    p.FsY(&self, q, 0, 0, self.driver(q), kName.data(), &kNameBounds, unchanged.bytes, code('1'), 4 * ns, 2, 0, 1);
    p.FsY(&self, q, 0, 0, self.driver(q), kName.data(), &kNameBounds, negative.bytes, code('1'), -1, 2, 0, 1);
  });
  proc.drive(q);
  s.watch(q);
  const scenario::Result r = s.run(20 * ns);
  EXPECT_EQ(s.events(q), Events{});
  EXPECT_EQ(unchanged.time(0), 0);
  EXPECT_EQ(unchanged.bytes[17], code('1'));
  EXPECT_EQ(negative.time(0), 3 * ns);
  EXPECT_EQ(negative.bytes[17], code('0'));
  // The one report belongs to the negative delay with a differing value; the first call is silent.
  EXPECT_EQ(r.reports.size(), 1u);
}

// The vector form on a (3 downto 0) actual: alias element 1 is q(3), the
// leftmost element; alias element 4 is q(0).
TEST(VitalPrimitivesGlitch, VectorInAliasOrder) {
  Ieee_vital_primitives& p = pkg();
  scenario::Scenario s;
  Tova__s1* q = s.vector("q", "0000");
  const GlitchRecord g(0, 0, '0', '0');
  // Four records of 24 bytes each, back to back, one for each element of the vector.
  char records[96];
  for (int i = 0; i < 4; ++i) std::memcpy(records + 24 * i, g.bytes, 24);
  const std::string newValue = ieee_testing::codesOf("1001");
  const long long delays[4] = {1 * ns, 2 * ns, 3 * ns, 4 * ns};
  const long long glitch[4] = {-1 * ns, -1 * ns, -1 * ns, -1 * ns};
  const TovaConstraints four = bounds(0, 3, Tova::To);
  const TovaConstraints three = bounds(0, 2, Tova::To);
  scenario::Process& proc = s.timed("model", {0, 10 * ns}, [&](scenario::Process& self) {
    // The second activation, at 10 ns, passes the new value with bounds of length three against
    // four everywhere else. That call must only report the length mismatch and schedule nothing.
    const bool first = *globalKernel->getSimCurrentTime() == 0;
    p.FvQ(&self, q, 0, 0, q->bounds, self.driver(q), kName.data(), &kNameBounds, records, &four, newValue.data(),
          first ? &four : &three, reinterpret_cast<const char*>(delays), &four, 2,
          reinterpret_cast<const char*>(glitch), &four, 1);
  });
  proc.drive(q);
  for (int e = 0; e < 4; ++e) s.watch(q, e);
  const scenario::Result r = s.run(50 * ns);
  // Delays are taken by position from the left: "1001" changes q(3) after 1 ns and q(0) after 4
  // ns. The middle elements already hold '0', so their delays of 2 and 3 ns produce no event.
  EXPECT_EQ(s.events(q, 0), (Events{{1 * ns, 0, '1'}}));
  EXPECT_EQ(s.events(q, 1), Events{});
  EXPECT_EQ(s.events(q, 3), (Events{{4 * ns, 0, '1'}}));
  EXPECT_EQ(r.reports, (Reports{{"Error", "10 ns+0", "VitalGlitchOnEvent: Vector (array) lengths not equal. q"}}));
}

// ---- state table lookup

// D flip-flop: D, CLK, then the state Q and the output Q.
const std::string kFlipFlop = tableOf({"1/-1", "0/-0", "-X-X", "---S"});
// Rows first, then columns: four rows of four symbols. The bounds must match the rows of the
// table, since the table itself is a flat run of bytes.
const TovaConstraints kFlipFlopBounds[2] = {bounds(0, 3, Tova::To), bounds(0, 3, Tova::To)};

// Takes the vectors as literals, converts them to codes and gives each zero-based ascending
// bounds. The number of outputs is not passed: it is what remains of a table row after the inputs
// and the states. The result is checked to start at 0 and ascend, then turned back into literals.
std::string lookUp(const std::string& table, const TovaConstraints* tb, const char* dataIn, const char* prev,
                   int numStates, const char* prevOutput) {
  const std::string d = ieee_testing::codesOf(dataIn), pd = ieee_testing::codesOf(prev),
                    po = ieee_testing::codesOf(prevOutput);
  const TovaConstraints db = bounds(0, static_cast<int>(d.size()) - 1, Tova::To);
  const TovaConstraints pb = bounds(0, static_cast<int>(pd.size()) - 1, Tova::To);
  const TovaConstraints ob = bounds(0, static_cast<int>(po.size()) - 1, Tova::To);
  TovaConstraints out;
  const char* r = pkg().FCK(&out, table.data(), tb, d.data(), &db, pd.data(), &pb, numStates, po.data(), &ob);
  EXPECT_EQ(out.left, 0);
  EXPECT_EQ(out.direction, Tova::To);
  return literalsOf(r, out.length());
}

TEST(VitalPrimitivesStateTable, LookUp) {
  struct Case {
    const char* what;
    const char *dataIn, *prev, *prevOutput, *expected;
  };
  const Case cases[] = {
      {"rising edge with D 1", "11", "10", "0", "1"},
      {"rising edge with D 0", "01", "00", "1", "0"},
      {"clock stays 1: the state", "01", "01", "1", "1"},
      {"falling edge: the state", "10", "11", "0", "0"},
      {"clock X", "1X", "1X", "0", "X"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lookUp(kFlipFlop, kFlipFlopBounds, c.dataIn, c.prev, 1, c.prevOutput), c.expected) << c.what;

  // A table that matches nothing gives all 'X' with bounds (0, OutSize - 1).
  const std::string none = tableOf({"11-10", "00-01"});
  // Five columns less two inputs and one state leave two outputs, hence "XX". Input "01" fails the
  // first row on its first symbol and the second row on its second.
  const TovaConstraints noneBounds[2] = {bounds(0, 1, Tova::To), bounds(0, 4, Tova::To)};
  EXPECT_EQ(lookUp(none, noneBounds, "01", "01", 1, "0"), "XX");
}

TEST(VitalPrimitivesStateTable, SteadySymbolInAnInputAndAStateColumn) {
  const std::string table = tableOf({"S--1", "---0"});
  // Two rows of four columns: two inputs, one state, one output. The same bounds serve both tables
  // of this test.
  const TovaConstraints tb[2] = {bounds(0, 1, Tova::To), bounds(0, 3, Tova::To)};
  std::string result;
  auto reports = ieee_testing::reportsOf([&] {
    // The first row needs the first input steady, and the second row catches the rest with '0'. An
    // input that stays at 'X' does not count as steady, so the last lookup falls through as well.
    result = lookUp(table, tb, "00", "00", 1, "0");  // stays '0'
    result += lookUp(table, tb, "11", "11", 1, "0");  // stays '1'
    result += lookUp(table, tb, "10", "00", 1, "0");  // changed
    result += lookUp(table, tb, "X0", "X0", 1, "0");  // 'X'
  });
  EXPECT_EQ(result, "1100");
  EXPECT_TRUE(reports.empty());

  // In the state column 'S' is illegal: reported, the row fails.
  const std::string stateS = tableOf({"--S1", "---0"});
  // The first row fails at its state column after the report, and the search goes on to the second
  // row, which gives '0'.
  reports = ieee_testing::reportsOf([&] { result = lookUp(stateS, tb, "00", "00", 1, "0"); });
  EXPECT_EQ(result, "0");
  EXPECT_EQ(reports, (std::vector<ieee_testing::Report>{
                         {"Error", "VitalStateTable: Illegal symbol in the state portion of a State table.S"}}));
}

TEST(VitalPrimitivesStateTable, ShortPrevOutputIsAFatalRangeError) {
  // Two states need two previous outputs; one is a slice error, not a read
  // beyond the array.
  const std::string table = tableOf({"1--1"});
  // One row of four columns: one input, two states and one output, so the lookup with numStates 2
  // needs two previous outputs but is handed a single one.
  const TovaConstraints tb[2] = {bounds(0, 0, Tova::To), bounds(0, 3, Tova::To)};
  EXPECT_THROW(lookUp(table, tb, "1", "1", 2, "0"), TovaError);
}

// ---- conversions, edges, current values

TEST(VitalPrimitivesUtilities, ConversionsAndVitalSame) {
  Ieee_vital_primitives& p = pkg();
  // Strengths are dropped before comparing, so 'H' agrees with '1' and 'L' with '0'. 'Z' and 'W'
  // both reduce to 'X'.
  EXPECT_EQ(p.FIH(code('H'), code('1')), code('1'));
  EXPECT_EQ(p.FIH(code('Z'), code('W')), code('X'));
  EXPECT_EQ(p.FIH(code('U'), code('U')), code('U'));
  EXPECT_EQ(p.FIH(code('L'), code('0')), code('0'));
  // The result is a position in the edge alphabet, not a std_logic code, so it is compared through
  // edge().
  EXPECT_EQ(p.FHn(code('L')), edge('0'));
  EXPECT_EQ(p.FHn(code('Z')), edge('X'));
  EXPECT_EQ(p.FFL(code('W')), code('X'));
  EXPECT_EQ(p.FFL(code('Z')), code('Z'));
}

TEST(VitalPrimitivesUtilities, CurValue) {
  Ieee_vital_primitives& p = pkg();
  scenario::Scenario s;
  std::string seen;
  const long long t = 10 * ns;
  s.timed("curvalue", {t}, [&](scenario::Process&) {
    const GlitchRecord scheduled(t, 0, '1', '0');          // SchedTime = NOW
    const GlitchRecord glitch(t + 1, t, '1', '0');         // GlitchTime <= NOW < SchedTime
    const GlitchRecord pending(t + 2, t + 1, '1', '0');    // both ahead
    // With NOW at t, a scheduled time already reached gives the scheduled '1', a glitch time
    // reached before the scheduled time gives 'X', and with both still ahead the current '0'
    // holds: together "1X0".
    for (const GlitchRecord* g : {&scheduled, &glitch, &pending}) {
      const char v = p.FHy(g->bytes);
      seen += literalsOf(&v, 1);
    }
    char records[72];
    std::memcpy(records, scheduled.bytes, 24);
    std::memcpy(records + 24, glitch.bytes, 24);
    std::memcpy(records + 48, pending.bytes, 24);
    // A descending range that does not start at zero shows that the result takes over the bounds
    // of the record array, seen as "53" in the expected text.
    const TovaConstraints b = bounds(5, 3, Tova::Downto);
    TovaConstraints out;
    const char* r = p.FHW(&out, records, &b);
    seen += " " + literalsOf(r, out.length()) + " " + std::to_string(out.left) + std::to_string(out.right);
  });
  s.run(20 * ns);
  EXPECT_EQ(seen, "1X0 1X0 53");
}

// GetEdge of a signal and of a vector, on the kernel: an event gives the
// edge from the last value, no event the level.
TEST(VitalPrimitivesUtilities, GetEdge) {
  Ieee_vital_primitives& p = pkg();
  scenario::Scenario s;
  Tova__s1* a = s.logic("a", '0');
  Tova__s1* v = s.vector("v", "01");
  s.step(a, 10 * ns, '1');
  s.step(v, 0, 10 * ns, 'Z');
  std::string seen;
  // Holds the last value of each element of v and is updated by the call, so it must outlive the
  // single activations.
  char last[2] = {code('0'), code('1')};
  scenario::Process& proc = s.process("edges", {a, v}, [&](scenario::Process& self) {
    seen += kEdges[static_cast<std::size_t>(p.FFW(a, 0, 0))];
    char e[2];
    const TovaConstraints two = bounds(0, 1, Tova::To);
    p.FGh(&self, v, 0, 0, v->bounds, last, &two, e, &two);
    // The last values are appended after the call and therefore already show the new ones. At time
    // 0 this gives '0', then "01" and "01". At 10 ns, a rises ('/'), v becomes "Z1", and its edges
    // are 'r' for 0 to Z and the level '1' for the unchanged element.
    seen += literalsOf(last, 2) + vital_primitives_testing::literalsIn(kEdges, e, 2) + " ";
  });
  (void)proc;
  s.run(20 * ns);
  EXPECT_EQ(seen, "00101 /Z1r1 ");

  // Unequal lengths: reported, then the shorter array is a range error.
  scenario::Scenario t;
  Tova__s1* w = t.vector("w", "01");
  std::string reportText;
  t.process("short", {w}, [&](scenario::Process& self) {
    char last1[1] = {0};
    char e[2];
    const TovaConstraints one = bounds(0, 0, Tova::To), two = bounds(0, 1, Tova::To);
    // The last-value array has one element where the signal and the edge array have two. The
    // process runs once at the start of the simulation, so no step is needed to reach this call.
    p.FGh(&self, w, 0, 0, w->bounds, last1, &one, e, &two);
  });
  const scenario::Result r = t.run(1 * ns);
  ASSERT_EQ(r.reports.size(), 1u);
  EXPECT_EQ(r.reports[0].text, "GetEdge: Vector (array) lengths not equal. s, LastS, Edge");
  // The report alone does not stop the call; the run then ends with the range error from the
  // shorter array.
  EXPECT_NE(r.error, "");
}

}  // namespace
