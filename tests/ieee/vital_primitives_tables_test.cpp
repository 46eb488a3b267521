// VITAL_Primitives truth and state tables: the functions and procedures,
// the resumable state-table procedures on the kernel, and VitalResolve.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "scenario.h"
#include "vital_primitives_testing.h"
#include "vital_state_table_procedures.h"

namespace {

using ieee_testing::code;
using ieee_testing::codesOf;
using ieee_testing::literalsOf;
using ieee_testing::Report;
using ieee_testing::reportsOf;
using scenario::Events;
using scenario::ns;
using vital_primitives_testing::pkg;
using vital_primitives_testing::tableOf;

using ieee_testing::bounds;

// A table written as symbol rows, with its two bounds records.
struct Table {
  std::string bytes;
  TovaConstraints b[2];
  // The column count comes from the first row, so the list must not be empty and all rows need the
  // same width. Four rows of four symbols give bounds (0 to 3) and (0 to 3), with the bytes stored
  // row after row.
  Table(std::initializer_list<std::string_view> rows) : bytes(tableOf(rows)) {
    const int columns = static_cast<int>(rows.begin()->size());
    b[0] = bounds(0, static_cast<int>(rows.size()) - 1, Tova::To);
    b[1] = bounds(0, columns - 1, Tova::To);
  }
};

// Keeps what one function call gives: the outputs as literals, the bounds the call filled in and
// the reports made meanwhile.
struct Truth {
  std::string result;
  TovaConstraints bounds;
  std::vector<Report> reports;
};

// DataIn gets the range (n-1 downto 0). The result is read inside the reporting lambda, directly
// after the call, with its length taken from the bounds that the call wrote.
Truth truth(const Table& t, const char* dataIn) {
  const std::string d = codesOf(dataIn);
  const TovaConstraints db = bounds(static_cast<int>(d.size()) - 1, 0, Tova::Downto);
  Truth r;
  r.reports = reportsOf([&] {
    const char* bytes = pkg().Giw(&r.bounds, t.bytes.data(), t.b, d.data(), &db);
    r.result = literalsOf(bytes, r.bounds.length());
  });
  return r;
}

const std::string kTooSmall = "VitalTruthTable: Width of the Truth/State table is too small.";

TEST(VitalTruthTable, Functions) {
  // Two inputs, two outputs; the last column is the rightmost result.
  const Table t{"0001", "0110", "1-11", "-1XZ"};
  // The first two columns are inputs because DataIn has two elements; the rest are outputs. "00"
  // fits the first row and gives its last two symbols.
  EXPECT_EQ(truth(t, "00").result, "01");
  EXPECT_EQ(truth(t, "01").result, "10");
  EXPECT_EQ(truth(t, "1H").result, "11");  // 'H' matches as '1'
  // An 'X' input is matched by '-' here, so the last row applies and its output symbols 'X' and
  // 'Z' come through as they are.
  EXPECT_EQ(truth(t, "X1").result, "XZ");
  // No row fits: the first three ask for '0' or '1' in the first column and the last asks for '1'
  // in the second. That gives 'X' for each output and is no error, so no report follows.
  const Truth none = truth(t, "XX");
  EXPECT_EQ(none.result, "XX");
  // Four columns less two inputs leave two outputs, bounded (1 downto 0).
  EXPECT_EQ(none.bounds.left, 1);
  EXPECT_EQ(none.bounds.direction, Tova::Downto);
  EXPECT_TRUE(none.reports.empty());

  const std::string d = codesOf("01");
  const TovaConstraints db = bounds(1, 0, Tova::Downto);
  const Table one{"0-1", "1-0"};  // the std_logic form
  EXPECT_EQ(pkg().GiE(one.bytes.data(), one.b, d.data(), &db), code('1'));
}

TEST(VitalTruthTable, Errors) {
  // As wide as DataIn: no outputs.
  const Table narrow{"01", "10"};
  const Truth small = truth(narrow, "01");
  EXPECT_EQ(small.result, "");
  // With no outputs the same formula gives the null range (-1 downto 0), so the length is 0 and
  // the result is an empty string.
  EXPECT_EQ(small.bounds.left, -1);
  EXPECT_EQ(small.bounds.right, 0);
  EXPECT_EQ(small.bounds.direction, Tova::Downto);
  EXPECT_EQ(small.reports, (std::vector<Report>{{"Error", kTooSmall}}));
  const std::string d = codesOf("01");
  const TovaConstraints db = bounds(1, 0, Tova::Downto);
  char v = 0;
  auto reports = reportsOf([&] { v = pkg().GiE(narrow.bytes.data(), narrow.b, d.data(), &db); });
  // This form has to return one value, so it reports the same error and gives 'X' where the vector
  // form is empty.
  EXPECT_EQ(v, code('X'));
  EXPECT_EQ(reports, (std::vector<Report>{{"Error", kTooSmall}}));

  // An illegal input symbol ends the search, although row 2 would match.
  const Table illegal{"0Z1", "--0"};
  // The first column matches '0', so the search goes on to the 'Z' in the second and stops there.
  // The offending symbol is appended to the message.
  const Truth in = truth(illegal, "01");
  EXPECT_EQ(in.result, "X");
  EXPECT_EQ(in.reports,
            (std::vector<Report>{{"Error", "VitalTruthTable: Illegal symbol in the input portion of a Truth/State table.Z"}}));

  // An output that is no output: all 'X'.
  const Table badOut{"0-1B"};
  const Truth out = truth(badOut, "01");
  // The valid '1' in the first output column is lost as well: one bad output symbol makes the
  // whole result 'X'.
  EXPECT_EQ(out.result, "XX");
  EXPECT_EQ(out.reports,
            (std::vector<Report>{{"Error", "VitalTruthTable: Illegal symbol in the output portion of a Truth/State table.B"}}));
}

// ---- VitalTruthTable on signals

// The events of every element of s, "<offset>=<value>@<time>+<delta>".
std::string eventsOf(const scenario::Scenario& s, const Tova__s1* signal, int length) {
  std::ostringstream text;
  const char* separator = "";
  for (int k = 0; k < length; ++k)
    for (const scenario::Event& e : s.events(signal, k)) {
      text << separator << k << '=' << e.value << '@' << e.time << '+' << e.delta;
      separator = " ";
    }
  return text.str();
}

// One call of the vector form (GiN, a Result of `resultLength` elements)
// or of the std_logic form (GiY, resultLength 0) at time 0 on DataIn "01":
// the reports, the hard error that ends the run and the Result's events.
TEST(VitalTruthTable, OnSignals) {
  const std::string tooMany = "VitalTruthTable: Result of Truth/State table has too many elements.";
  const std::string tooFew = "VitalTruthTable: Result of Truth/State table has too few elements.";
  // DataIn "01" matches the first row: outputs "01", "1" or none.
  const Table two{"0101", "--XX"}, one{"011", "--X"}, none{"01", "10"};
  // table is a reference to one of the local tables above, which outlive the cases.
  struct Case {
    const char* name;
    const Table& table;
    int resultLength;
    scenario::Reports reports;
    std::string error;
    std::string events;
  };
  // A wrong length is only a warning at first. The vector form then fails on the array assignment
  // and leaves no event, while the std_logic form goes on and drives the rightmost output: "01"
  // gives '1'. Without an output column it makes two reports and Result has no event.
  const Case cases[] = {
      {"GiN, Result as long as the outputs", two, 2, {}, "", "0=0@0+1 1=1@0+1"},
      {"GiN, Result longer", two, 3, {{"Warning", "0 fs+0", tooMany}},
       "array lengths 3 and 2 do not match in dimension 1", ""},
      {"GiN, Result shorter", two, 1, {{"Warning", "0 fs+0", tooFew}},
       "array lengths 1 and 2 do not match in dimension 1", ""},
      {"GiY, no output column", none, 0, {{"Error", "0 fs+0", kTooSmall}, {"Warning", "0 fs+0", tooMany}}, "", ""},
      {"GiY, one output column", one, 0, {}, "", "0=1@0+1"},
      {"GiY, two output columns", two, 0, {{"Warning", "0 fs+0", tooFew}}, "", "0=1@0+1"},
  };
  for (const Case& c : cases) {
    Ieee_vital_primitives& p = pkg();
    // A scenario per case keeps signals, reports and a run ended by an error apart from the next
    // case.
    scenario::Scenario s;
    Tova__s1* dataIn = s.vector("datain", "01");
    // A length of 0 stands for the std_logic form, which needs a scalar signal. Both kinds start
    // at 'U', so a driven value shows as an event.
    Tova__s1* result =
        c.resultLength ? s.vector("result", std::string(static_cast<std::size_t>(c.resultLength), 'U'))
                       : s.logic("result", 'U');
    // The process is sensitive to nothing, so the procedure is called just once, at time 0. Its
    // driver is added by drive before the run, and self.driver looks it up during the call.
    s.process("caller", {}, [&](scenario::Process& self) {
       const char* table = c.table.bytes.data();
       if (c.resultLength)
         p.GiN(&self, result, 0, 0, result->bounds, self.driver(result), table, c.table.b, dataIn, 0, 0,
               dataIn->bounds);
       else
         p.GiY(&self, result, 0, 0, self.driver(result), table, c.table.b, dataIn, 0, 0, dataIn->bounds);
     }).drive(result);
    const int length = c.resultLength ? c.resultLength : 1;
    for (int k = 0; k < length; ++k) s.watch(result, k);
    const scenario::Result r = s.run(10 * ns);
    EXPECT_EQ(r.reports, c.reports) << c.name;
    EXPECT_EQ(r.error, c.error) << c.name;
    EXPECT_EQ(eventsOf(s, result, length), c.events) << c.name;
  }
}

// ---- VitalStateTable on variables

// Result, PreviousDataIn and DataIn as literals; the reports made.
struct StateRun {
  std::string result;
  std::string previous;
  std::vector<Report> reports;
};

// result plays two parts: it goes in as the state to match and comes back as the new outputs. The
// bounds are taken from the string lengths, so a caller makes a length error simply by passing a
// shorter literal.
StateRun stateTable(const Table& t, const char* result, const char* previous, const char* dataIn, int numStates) {
  StateRun r{codesOf(result), codesOf(previous), {}};
  const std::string d = codesOf(dataIn);
  const TovaConstraints rb = bounds(0, static_cast<int>(r.result.size()) - 1, Tova::To);
  const TovaConstraints pb = bounds(0, static_cast<int>(r.previous.size()) - 1, Tova::To);
  const TovaConstraints db = bounds(0, static_cast<int>(d.size()) - 1, Tova::To);
  r.reports = reportsOf([&] {
    pkg().Gjd(nullptr, r.result.data(), &rb, r.previous.data(), &pb, t.bytes.data(), t.b, d.data(), &db, numStates);
  });
  r.result = literalsOf(r.result.data(), static_cast<int>(r.result.size()));
  r.previous = literalsOf(r.previous.data(), static_cast<int>(r.previous.size()));
  return r;
}

// D flip-flop: D, CLK, the state and the output.
const Table kFlipFlop{"1/-1", "0/-0", "-X-X", "---S"};

TEST(VitalStateTable, OnVariables) {
  // CLK goes from the previous '0' to '1' with D at '1', so the first row matches and stores '1'.
  StateRun r = stateTable(kFlipFlop, "0", "00", "11", 1);
  EXPECT_EQ(r.result, "1");
  EXPECT_EQ(r.previous, "11");  // DataIn as X01
  EXPECT_TRUE(r.reports.empty());
  r = stateTable(kFlipFlop, "1", "11", "0H", 1);
  EXPECT_EQ(r.result, "1");  // no edge: the state
  // The 'H' on CLK is saved as '1', so the next call compares with a plain level.
  EXPECT_EQ(r.previous, "01");

  r = stateTable(kFlipFlop, "1", "1", "11", 1);
  // PreviousDataIn has one element for two inputs, so no row can be tried: the result becomes 'X'
  // and the saved inputs are not touched.
  EXPECT_EQ(r.result, "X");
  EXPECT_EQ(r.previous, "1");  // unchanged
  EXPECT_EQ(r.reports, (std::vector<Report>{{"Error",
                                             "VitalStateTable: Vector (array) lengths not equal. PreviousDataIn<DataIn"}}));

  // Two outputs into one element: the rightmost output.
  const Table two{"1-01", "0-10"};
  // One input and one state leave two output columns. DataIn '1' picks the first row with outputs
  // "01", of which only the right one fits.
  r = stateTable(two, "U", "0", "1", 1);
  EXPECT_EQ(r.result, "1");
  EXPECT_EQ(r.reports,
            (std::vector<Report>{{"Warning", "VitalStateTable: Result of Truth/State table has too few elements."}}));
  // One output into two elements: the rightmost element, 'X' before it.
  r = stateTable(kFlipFlop, "00", "00", "11", 1);
  EXPECT_EQ(r.result, "X1");
  EXPECT_EQ(r.reports,
            (std::vector<Report>{{"Warning", "VitalStateTable: Result of Truth/State table has too many elements."}}));
  // Two inputs and one state use up all three columns, so there is no output and the result is
  // 'X'.
  r = stateTable(Table{"01-", "10-"}, "0", "00", "00", 1);
  EXPECT_EQ(r.result, "X");
  EXPECT_EQ(r.reports,
            (std::vector<Report>{{"Error", "VitalStateTable: Width of the Truth/State table is too small."}}));
}

TEST(VitalStateTable, StdLogicFormAsALatch) {
  // D, E, the state and the output: transparent while E is '1'.
  const Table latch{"-0-S", "01-0", "11-1"};
  const TovaConstraints db = bounds(0, 1, Tova::To);
  std::string previous = codesOf("XX");
  // q and previous live outside the loop because each call reads what the last one left: q is the
  // stored state.
  char q = code('U');
  std::string seen;
  for (const char* in : {"11", "01", "00", "10", "11", "X0"}) {
    const std::string d = codesOf(in);
    pkg().Gjq(nullptr, q, previous.data(), &db, latch.bytes.data(), latch.b, d.data(), &db);
    seen += literalsOf(&q, 1);
  }
  // "11" and "01" pass D through as '1' and '0'. "00" and "10" hold the '0', "11" loads '1', and
  // "X0" holds it because the unknown D is covered by '-' while E is '0'.
  EXPECT_EQ(seen, "100011");
  EXPECT_EQ(literalsOf(previous.data(), 2), "X0");
}

// ---- VitalStateTable on signals: GjB and GjK driven by a process

TEST(VitalStateTableProcedures, FlipFlopOnClockEdges) {
  pkg();
  scenario::Scenario s;
  Tova__s1* din = s.vector("din", "00");  // D, CLK
  Tova__s1* q = s.vector("q", "U");
  for (const auto& [t, d, clk] : std::vector<std::tuple<long long, char, char>>{
           {10, '1', '0'}, {20, '1', '1'}, {25, '0', '1'}, {30, '0', '0'}, {40, '0', '1'}, {50, '1', '0'}}) {
    // Both elements are stepped at the same time, so a change of D and CLK together wakes the
    // process once.
    s.step(din, 0, t * ns, d);
    s.step(din, 1, t * ns, clk);
  }
  // Two outputs for one Result element: reported at the first execute only.
  const Table table{"1/-11", "0/-00", "-X-XX", "---SS"};
  // The object must outlive a single activation: it keeps its arguments and its place between
  // calls of execute. The table is declared outside the process for the same reason.
  Ieee_vital_primitives::GjB object;
  std::vector<int> returned;
  scenario::Process& proc = s.process("ff", {din}, [&](scenario::Process& self) {
    // set runs at the first activation only. Later ones just call execute, which carries on from
    // the stored place.
    if (self.activations == 1)
      object.set(&self, q, 0, 0, q->bounds, self.driver(q), table.bytes.data(), table.b, din, 0, 0, din->bounds, 1);
    returned.push_back(object.execute());
  });
  // The process does not re-arm itself, so the later activations counted below depend on the
  // object doing it.
  proc.rearms = false;
  proc.drive(q);
  s.watch(q);
  const scenario::Result r = s.run(100 * ns);
  EXPECT_EQ(r.error, "");
  // The first execute drives at once: 'X' from the state of 'U'.
  EXPECT_EQ(s.events(q), (Events{{0, 1, 'X'}, {20 * ns, 1, '1'}, {40 * ns, 1, '0'}}));
  EXPECT_EQ(returned, std::vector<int>(returned.size(), 1));
  EXPECT_EQ(returned.size(), 7u);  // initialisation and each of the six steps
  EXPECT_EQ(object.resumeState, 1);
  // The length warning comes once for seven executions, so it belongs to the start and not to each
  // pass.
  ASSERT_EQ(r.reports.size(), 1u);
  EXPECT_EQ(r.reports[0].text, "VitalStateTable: Result of Truth/State table has too few elements.");
}

TEST(VitalStateTableProcedures, StdLogicResult) {
  pkg();
  scenario::Scenario s;
  Tova__s1* din = s.vector("din", "00");
  Tova__s1* q = s.logic("q", 'U');
  s.step(din, 0, 10 * ns, '1');
  s.step(din, 1, 20 * ns, '1');
  s.step(din, 0, 30 * ns, '0');
  s.step(din, 1, 40 * ns, '0');
  s.step(din, 1, 50 * ns, '1');
  Ieee_vital_primitives::GjK object;
  scenario::Process& proc = s.process("ff", {din}, [&](scenario::Process& self) {
    // For a std_logic Result there are no result bounds and no number of states to pass.
    if (self.activations == 1)
      object.set(&self, q, 0, 0, self.driver(q), kFlipFlop.bytes.data(), kFlipFlop.b, din, 0, 0, din->bounds);
    object.execute();
  });
  proc.rearms = false;
  proc.drive(q);
  s.watch(q);
  const scenario::Result r = s.run(100 * ns);
  // The clock rises at 20 ns with D '1' and at 50 ns with D '0'. D falling at 30 ns and the clock
  // falling at 40 ns change nothing.
  EXPECT_EQ(s.events(q), (Events{{0, 1, 'X'}, {20 * ns, 1, '1'}, {50 * ns, 1, '0'}}));
  EXPECT_TRUE(r.reports.empty());
}

TEST(VitalStateTableProcedures, EndsOnATooNarrowTable) {
  pkg();
  scenario::Scenario s;
  Tova__s1* din = s.vector("din", "00");
  Tova__s1* q = s.vector("q", "UU");
  const Table narrow{"01-", "10-"};  // two inputs, one state, no output
  Ieee_vital_primitives::GjB object;
  int returned = -1;
  scenario::Process& proc = s.process("ff", {din}, [&](scenario::Process& self) {
    object.set(&self, q, 0, 0, q->bounds, self.driver(q), narrow.bytes.data(), narrow.b, din, 0, 0, din->bounds, 1);
    returned = object.execute();
  });
  proc.rearms = false;
  proc.drive(q);
  s.watch(q, 0);
  s.watch(q, 1);
  const scenario::Result r = s.run(10 * ns);
  // execute returns 0 and resumeState stays 0, in contrast to the 1 of a procedure that is
  // waiting: this call is finished.
  EXPECT_EQ(returned, 0);
  EXPECT_EQ(object.resumeState, 0);
  // Both elements of Result are driven to 'X' before it ends.
  EXPECT_EQ(s.events(q, 0), (Events{{0, 1, 'X'}}));
  EXPECT_EQ(s.events(q, 1), (Events{{0, 1, 'X'}}));
  ASSERT_EQ(r.reports.size(), 1u);
  EXPECT_EQ(r.reports[0].text, "VitalStateTable: Width of the Truth/State table is too small.");
}

// Without a wait record nothing is re-armed, and nothing breaks.
TEST(VitalStateTableProcedures, NoWaitRecord) {
  pkg();
  Ieee_vital_primitives::GjB unset;
  EXPECT_EQ(unset.execute(), 0);  // before set
  Ieee_vital_primitives::GjK unsetK;
  EXPECT_EQ(unsetK.execute(), 0);

  scenario::Scenario s;
  Tova__s1* din = s.vector("din", "01");
  Tova__s1* q = s.vector("q", "U");
  scenario::Process& proc = s.process("p", {}, [](scenario::Process&) {});
  Tova__s2* driver = proc.drive(q);
  // Outside an activation: no running process.
  Ieee_vital_primitives::GjB object;
  object.set(&proc, q, 0, 0, q->bounds, driver, kFlipFlop.bytes.data(), kFlipFlop.b, din, 0, 0, din->bounds, 1);
  // The object still evaluates and reports itself as waiting, although there is no running process
  // to wait.
  EXPECT_EQ(object.execute(), 1);
  // An element range outside the signal has no record.
  din->__f4(proc.getWaitInfo());
  EXPECT_EQ(Tova__s1::findWaitInfo(din, 0, 1, &proc), proc.getWaitInfo());
  EXPECT_EQ(Tova__s1::findWaitInfo(din, 1, 2, &proc), nullptr);
  EXPECT_EQ(Tova__s1::findWaitInfo(din, -1, 0, &proc), nullptr);
  EXPECT_EQ(Tova__s1::findWaitInfo(din, 1, 0, &proc), nullptr);
}

// ---- VitalResolve

TEST(VitalResolve, ResolvesTheDrivers) {
  Ieee_vital_primitives& p = pkg();
  struct Case {
    const char* data;
    char expected;
  };
  for (const Case& c : {Case{"1Z", '1'}, Case{"01", 'X'}, Case{"", 'Z'}, Case{"LZH", 'W'}}) {
    scenario::Scenario s;
    const int n = static_cast<int>(std::string_view(c.data).size());
    // For the empty case the signal has one element at 'U' but is passed with a null range. 'U'
    // would win any resolution, so the expected 'Z' shows that the element is not read.
    Tova__s1* data = s.vector("data", n ? c.data : "U");
    Tova__s1* q = s.logic("q", 'U');
    const TovaConstraints none = bounds(0, -1, Tova::To);
    scenario::Process& proc = s.process("resolve", {}, [&](scenario::Process& self) {
      p.GjS(&self, q, 0, 0, self.driver(q), data, 0, 0, n ? data->bounds : &none);
    });
    proc.drive(q);
    s.watch(q);
    s.run(1 * ns);
    // q starts at 'U', so one event one delta cycle on is the resolved value. '1' beats 'Z', '0'
    // against '1' gives 'X', and 'L' against 'H' gives the weak 'W', which the 'Z' between them
    // does not alter.
    EXPECT_EQ(s.events(q), (Events{{0, 1, c.expected}})) << c.data;
  }
}

}  // namespace
