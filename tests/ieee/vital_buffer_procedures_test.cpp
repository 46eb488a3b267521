// The buffer, inverter, identity, tri-state and vector-gate procedure
// objects on the kernel.
#include "vital_buffer_procedures.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "vital_gate_procedures.h"
#include "vital_procedure_testing.h"

namespace {

using scenario::Events;
using scenario::ns;
using vital_primitives_testing::pkg;
using vital_procedure_testing::bytesOf;
using vital_procedure_testing::defaultMap;
using vital_procedure_testing::defaultZMap;
using vital_procedure_testing::Delay;
using vital_procedure_testing::kZero;
using vital_procedure_testing::ProcedureRun;
using vital_procedure_testing::runProcedure;
using P = Ieee_vital_primitives;

// One change of the driving input: `time` is absolute simulation time in femtoseconds, the unit of
// `ns`, and `value` is a std_logic character literal such as 'H', not its internal code.
struct Step {
  long long time;
  char value;
};

// A one-input object (BUF, INV, IDENT) on a, from `initial` through the steps.
template <class Obj>
ProcedureRun runOneInput(char initial, const char* tpd, const char* map, const std::vector<Step>& steps,
                         long long until) {
  // The returned package is dropped here; the call is made for its effect, ahead of building
  // signals and the procedure object.
  pkg();
  scenario::Scenario s;
  Tova__s1* a = s.logic("a", initial);
  // q starts at 'U', so the first value the object drives shows up as an event, even when the
  // input never changes. The expected event lists in these tests begin with that initial result.
  Tova__s1* q = s.logic("q", 'U');
  // The whole stimulus is queued before the run starts, so `until` must lie far enough behind the
  // last step for its delayed output to arrive.
  for (const Step& st : steps) s.step(a, st.time, st.value);
  Obj obj;
  // The lambda holds `obj`, `q`, `a` and the raw `tpd` and `map` pointers by reference. That works
  // because runProcedure returns its result before these locals end, so the call must stay inside
  // this scope.
  return runProcedure(
      s, obj, q, {a}, [&](scenario::Process& self, Tova__s2* d) { obj.set(&self, q, 0, 0, d, a, 0, 0, tpd, map); },
      until);
}

// Traces both delays and a pulse. The delays are tr01 = 2 ns and tr10 = 3 ns, so the initial '0'
// arrives at 3 ns, the rise at 10 ns gives 12 ns and the fall at 20 ns gives 23 ns. The rise at 30
// ns is due at 32 ns, but the input falls again at 31 ns while that '1' is still pending. The
// output then shows 'X' at 32 ns and reaches '0' at 31 + 3 = 34 ns.
TEST(VitalBufferProcedures, BufWithDelays) {
  const Delay tpd = {2 * ns, 3 * ns};
  const ProcedureRun r = runOneInput<P::GcW>(
      '0', bytesOf(tpd), defaultMap(), {{10 * ns, '1'}, {20 * ns, '0'}, {30 * ns, '1'}, {31 * ns, '0'}}, 100 * ns);
  EXPECT_EQ(r.events,
            (Events{{3 * ns, 0, '0'}, {12 * ns, 0, '1'}, {23 * ns, 0, '0'}, {32 * ns, 0, 'X'}, {34 * ns, 0, '0'}}));
  // The glitch at 32 ns shows as an 'X' on the output but raises no message.
  EXPECT_TRUE(r.reports.empty());
  // State 2 is the wait of the loop with delays; a run whose delays are all zero rests in state 1,
  // as the next test checks.
  EXPECT_EQ(r.resumeState, 2);
}

// With zero delays the output follows one delta after the input, at the same time. The default
// result map turns 'H' into '1', 'L' into '0' and 'Z' into 'X', so weak and floating inputs leave
// a buffer as strong or unknown levels.
TEST(VitalBufferProcedures, BufMapsHAndZ) {
  const ProcedureRun r =
      runOneInput<P::GcW>('H', bytesOf(kZero), defaultMap(), {{10 * ns, 'Z'}, {20 * ns, 'L'}}, 50 * ns);
  EXPECT_EQ(r.events, (Events{{0, 1, '1'}, {10 * ns, 1, 'X'}, {20 * ns, 1, '0'}}));
  EXPECT_EQ(r.resumeState, 1);
  // A level 'X' takes the smaller delay, the edge 'R' from 'X' tr01.
  const Delay tpd = {4 * ns, 6 * ns};
  // The initial 'X' arrives after Minimum(4 ns, 6 ns) = 4 ns. The change to '1' at 10 ns then uses
  // tr01 = 4 ns and arrives at 14 ns.
  const ProcedureRun x = runOneInput<P::GcW>('X', bytesOf(tpd), defaultMap(), {{10 * ns, '1'}}, 50 * ns);
  EXPECT_EQ(x.events, (Events{{4 * ns, 0, 'X'}, {14 * ns, 0, '1'}}));
}

TEST(VitalBufferProcedures, BufWithANegativeDelay) {
  // The initial input '1' makes the output rise, so it is tr01 that must be negative to reach the
  // check; tr10 stays valid and is not used in this run.
  const Delay tpd = {-1, 2 * ns};
  const ProcedureRun r = runOneInput<P::GcW>('1', bytesOf(tpd), defaultMap(), {}, 10 * ns);
  // The rejected transaction leaves q at 'U', so no event is recorded and the warning is the sole
  // trace of the attempt.
  EXPECT_EQ(r.events, Events{});
  EXPECT_EQ(r.reports, (scenario::Reports{{"Warning", "0 fs+0",
                                           "VitalGlitchOnEvent: Negative delay. New output value not scheduled. "
                                           "Output signal is: q"}}));
}

TEST(VitalBufferProcedures, Ident) {
  // Six different delays make each expected time point to one slot. The order is tr01, tr10, tr0z,
  // trz1, tr1z, trz0, so a change from 'Z' to '1' at 10 ns takes the 4 ns slot and lands at 14 ns,
  // while '1' to 'Z' at 20 ns takes the 5 ns slot and lands at 25 ns. 'H' counts as '1': from '0'
  // it takes tr01, 40 + 1 = 41 ns. 'W' becomes 'X' after the smaller of tr10 and tr1z, 50 + 2 = 52
  // ns.
  const long long tpd[6] = {1 * ns, 2 * ns, 3 * ns, 4 * ns, 5 * ns, 6 * ns};
  const ProcedureRun r = runOneInput<P::GdD>(
      'Z', reinterpret_cast<const char*>(tpd), defaultZMap(),
      {{10 * ns, '1'}, {20 * ns, 'Z'}, {30 * ns, '0'}, {40 * ns, 'H'}, {50 * ns, 'W'}, {60 * ns, 'Z'}}, 100 * ns);
  // From 'X' (the first newvalue 'U') to 'Z': Minimum(tr0z, tr1z); from 'X'
  // to 'Z' again at the end.
  EXPECT_EQ(r.events, (Events{{3 * ns, 0, 'Z'},
                              {14 * ns, 0, '1'},
                              {25 * ns, 0, 'Z'},
                              {36 * ns, 0, '0'},
                              {41 * ns, 0, '1'},
                              {52 * ns, 0, 'X'},
                              {63 * ns, 0, 'Z'}}));
  // Zeros in the six slots put IDENT on its zero-delay path: 'Z' passes through unchanged and 'H'
  // becomes '1', both one delta after their cause.
  const long long zero[6] = {};
  const ProcedureRun z =
      runOneInput<P::GdD>('Z', reinterpret_cast<const char*>(zero), defaultZMap(), {{10 * ns, 'H'}}, 50 * ns);
  EXPECT_EQ(z.events, (Events{{0, 1, 'Z'}, {10 * ns, 1, '1'}}));
}

// INV(a, (x, y)) is the complement of BUF(a, (y, x)), event for event.
TEST(VitalBufferProcedures, InvIsTheComplementOfBufWithSwappedDelays) {
  // A fixed seed gives the same stimulus on each run, so a failing trial number can be reproduced.
  std::mt19937 rng(7);
  const std::string values = "01XHLZ";
  for (int trial = 0; trial < 10; ++trial) {
    std::vector<Step> steps;
    // Steps are 2 to 6 ns apart, since each starts from 5 + 4n ns and adds 0 to 2 ns. With delays
    // of 2 and 3 ns, some changes can overtake a pending one, so glitch handling is compared as
    // well as plain edges. Braced initialisers evaluate from left to right, which fixes the order
    // of the two random draws.
    for (int n = 0; n < 10; ++n)
      steps.push_back({(5 + 4 * n + static_cast<long long>(rng() % 3)) * ns, values[rng() % 6]});
    // A rising input makes INV fall and BUF rise. INV with (2, 3) therefore uses 3 ns on that
    // edge, and BUF needs 3 ns in its tr01 slot to match; hence the swap.
    const Delay x = {2 * ns, 3 * ns}, swapped = {3 * ns, 2 * ns};
    const ProcedureRun inv = runOneInput<P::Geh>('0', bytesOf(x), defaultMap(), steps, 100 * ns);
    const ProcedureRun buf = runOneInput<P::GcW>('0', bytesOf(swapped), defaultMap(), steps, 100 * ns);
    // The sizes must agree before the loop, which indexes both lists with one counter.
    ASSERT_EQ(inv.events.size(), buf.events.size()) << trial;
    for (std::size_t i = 0; i < inv.events.size(); ++i) {
      // '0' and '1' change places; another value, such as the 'X' of a glitch, is its own
      // complement and must appear in both runs.
      const char complement = buf.events[i].value == '1' ? '0' : buf.events[i].value == '0' ? '1' : buf.events[i].value;
      EXPECT_EQ(inv.events[i], (scenario::Event{buf.events[i].time, buf.events[i].delta, complement})) << trial;
    }
  }
}

// ---- tri-state forms

template <class Obj>
ProcedureRun runTriState(char data0, char enable0, const char* tpdData, const char* tpdEnable,
                         const std::vector<Step>& dataSteps, const std::vector<Step>& enableSteps, long long until) {
  // Shared runner for the four tri-state classes. `tpdData` holds two delays (tr01, tr10), while
  // `tpdEnable` holds six, because the enable also moves the output to and from 'Z'.
  pkg();
  scenario::Scenario s;
  Tova__s1* data = s.logic("data", data0);
  Tova__s1* enable = s.logic("enable", enable0);
  Tova__s1* q = s.logic("q", 'U');
  // Data and enable are stepped from separate lists, and a step in one may have the same time as a
  // step in the other. The object then sees both inputs change together.
  for (const Step& st : dataSteps) s.step(data, st.time, st.value);
  for (const Step& st : enableSteps) s.step(enable, st.time, st.value);
  Obj obj;
  return runProcedure(
      s, obj, q, {data, enable},
      [&](scenario::Process& self, Tova__s2* d) {
        // The argument order is data before enable, for signals and delays alike. The Z map is
        // passed, not the two-state default map, so that a disabled output can show 'Z'.
        obj.set(&self, q, 0, 0, d, data, 0, 0, enable, 0, 0, tpdData, tpdEnable, defaultZMap());
      },
      until);
}

// With data '1' and enable '0' the output first goes to 'Z' after tr1z = 7 ns. Enabling at 10 ns
// takes trz1 = 6 ns and gives '1' at 16 ns. The data fall at 20 ns uses the data's own tr10 = 2
// ns, giving 22 ns. Disabling at 30 ns now leaves from '0', so it takes tr0z = 5 ns and ends at 35
// ns.
TEST(VitalTriStateProcedures, Bufif1WithDelays) {
  const Delay data = {1 * ns, 2 * ns};
  const long long enable[6] = {3 * ns, 4 * ns, 5 * ns, 6 * ns, 7 * ns, 8 * ns};
  const ProcedureRun r = runTriState<P::Gds>('1', '0', bytesOf(data), reinterpret_cast<const char*>(enable),
                                             {{20 * ns, '0'}}, {{10 * ns, '1'}, {30 * ns, '0'}}, 100 * ns);
  EXPECT_EQ(r.events, (Events{{7 * ns, 0, 'Z'}, {16 * ns, 0, '1'}, {22 * ns, 0, '0'}, {35 * ns, 0, 'Z'}}));
  EXPECT_TRUE(r.reports.empty());
}

// With zero delays BUFIF0(D, E) is BUFIF1(D, not E) and INVIF1(D, E) is
// BUFIF1(not D, E), event for event.
TEST(VitalTriStateProcedures, ZeroDelayEquivalences) {
  // One block of six zeros serves both delay parameters: the data parameter needs just the first
  // two, the enable parameter uses the six.
  const long long zero[6] = {};
  const char* z16 = reinterpret_cast<const char*>(zero);
  std::mt19937 rng(11);
  // The values are limited to those `invert` handles correctly. 'H' or 'L' would pass through it
  // unchanged and no longer be the complement the comparison depends on.
  const std::string values = "UX01";
  auto invert = [](char v) { return v == '0' ? '1' : v == '1' ? '0' : v; };
  for (int trial = 0; trial < 10; ++trial) {
    std::vector<Step> d, e, notD, notE;
    for (int n = 0; n < 8; ++n) {
      // Data moves at 5, 10, 15 ns and so on, and the enable 2 ns later, so the two inputs never
      // change at the same time.
      const long long t = (5 + 5 * n) * ns;
      const char dv = values[rng() % 4], ev = values[rng() % 4];
      d.push_back({t, dv});
      notD.push_back({t, invert(dv)});
      e.push_back({t + 2 * ns, ev});
      notE.push_back({t + 2 * ns, invert(ev)});
    }
    // The initial enables are complements too: '1' disables BUFIF0 just as '0' disables BUFIF1.
    // Without that the runs would differ from the first event.
    EXPECT_EQ(runTriState<P::Gdb>('0', '1', z16, z16, d, e, 100 * ns).events,
              runTriState<P::Gds>('0', '0', z16, z16, d, notE, 100 * ns).events)
        << trial;
    EXPECT_EQ(runTriState<P::GeN>('0', '1', z16, z16, d, e, 100 * ns).events,
              runTriState<P::Gds>('1', '1', z16, z16, notD, e, 100 * ns).events)
        << trial;
  }
}

// ---- gates over a vector

template <class Obj>
ProcedureRun runVector(const std::string& initial, int left, int direction, const std::vector<Delay>& tpd,
                       const TovaConstraints& tpdBounds, const std::vector<std::pair<int, Step>>& steps,
                       long long until) {
  // Runs a gate over one vector. `initial` gives the elements from left to right, `left` and
  // `direction` their index range, and a step names its element by offset from the left, not by
  // index.
  pkg();
  scenario::Scenario s;
  const int n = static_cast<int>(initial.size());
  // The signal gets one placeholder element when `initial` is empty. The object still sees no
  // data, because the bounds built below describe a null range.
  Tova__s1* data = s.vector("data", initial.empty() ? "U" : initial);
  Tova__s1* q = s.logic("q", 'U');
  for (const auto& [offset, st] : steps) s.step(data, offset, st.time, st.value);
  TovaConstraints b;
  // The right bound follows from the length: two elements from left 1 with direction -1 give 1 + 1
  // * -1 = 0, so (1 downto 0). For no elements the right bound is put one step before the left, as
  // in (0 to -1), which is the null range.
  b.setConstraints(left, n == 0 ? left - direction : left + (n - 1) * direction, direction);
  Obj obj;
  return runProcedure(
      s, obj, q, {data},
      [&](scenario::Process& self, Tova__s2* d) {
        obj.set(&self, q, 0, 0, d, data, 0, 0, &b, reinterpret_cast<const char*>(tpd.data()), &tpdBounds, defaultMap());
      },
      until);
}

using ieee_testing::bounds;

// The vector AND must behave like the two-input gate. Both inputs high give '1' at 5 ns, the later
// of the two rises. Offset 1 falls at 20 ns, due at 27 ns, but rises again at 24 ns, due at 29 ns,
// so the output shows 'X' at 27 ns and '1' at 29 ns. Offset 0 falls at 40 ns and takes its own 3
// ns.
TEST(VitalVectorProcedures, AndOfTwoEqualsAnd2) {
  const std::vector<Delay> tpd = {{2 * ns, 3 * ns}, {5 * ns, 7 * ns}};
  const ProcedureRun vector = runVector<P::G1J>(
      "11", 1, -1, tpd, bounds(0, 1, 1), {{1, {20 * ns, '0'}}, {1, {24 * ns, '1'}}, {0, {40 * ns, '0'}}}, 100 * ns);
  EXPECT_EQ(vector.events, (Events{{5 * ns, 0, '1'}, {27 * ns, 0, 'X'}, {29 * ns, 0, '1'}, {43 * ns, 0, '0'}}));
  EXPECT_EQ(vector.resumeState, 2);
}

TEST(VitalVectorProcedures, DelaysArePositional) {
  // Data (7 downto 0) with tpd (0 to 7): Data(7), the leftmost element,
  // takes tpd(0).
  std::vector<Delay> tpd;
  // Different delays for each position make the arrival time reveal which entry was used; the fall
  // is half a nanosecond slower than the rise.
  for (int k = 0; k < 8; ++k) tpd.push_back({(k + 1) * ns, (k + 1) * ns + 500000});
  // A single '0' at offset k holds the AND low. Raising it at 50 ns makes that element alone
  // decide the output, so the last event must come k + 1 ns later.
  for (int k = 0; k < 8; ++k) {
    std::string initial(8, '1');
    initial[static_cast<std::size_t>(k)] = '0';
    const ProcedureRun r = runVector<P::G1J>(initial, 7, -1, tpd, bounds(0, 7, 1), {{k, {50 * ns, '1'}}}, 100 * ns);
    ASSERT_FALSE(r.events.empty());
    EXPECT_EQ(r.events.back(), (scenario::Event{50 * ns + (k + 1) * ns, 0, '1'})) << k;
  }
  // A delay array shorter than Data is a length error at set.
  const ProcedureRun shortTpd = runVector<P::G1V>("000", 2, -1, {{1, 1}, {1, 1}}, bounds(0, 1, 1), {}, 10 * ns);
  EXPECT_NE(shortTpd.error, "");
}

// Without elements a gate gives its neutral value: '1' for AND and '0' for XOR. There is no
// nonzero delay to find either, so the object takes the zero-delay path and drives one delta after
// the start.
TEST(VitalVectorProcedures, EmptyData) {
  const ProcedureRun r = runVector<P::G1J>("", 0, 1, {}, bounds(0, -1, 1), {}, 10 * ns);
  EXPECT_EQ(r.events, (Events{{0, 1, '1'}}));
  EXPECT_EQ(r.resumeState, 1);
  const ProcedureRun x = runVector<P::G26>("", 0, 1, {}, bounds(0, -1, 1), {}, 10 * ns);
  EXPECT_EQ(x.events, (Events{{0, 1, '0'}}));
}

TEST(VitalVectorProcedures, SecondSetWithOtherBounds) {
  pkg();
  scenario::Scenario s;
  Tova__s1* wide = s.vector("wide", "1111");
  Tova__s1* narrow = s.vector("narrow", "10");
  Tova__s1* q = s.logic("q", 'U');
  // Four delays fit `wide` exactly and are more than `narrow` needs; an array longer than the data
  // is accepted.
  const std::vector<Delay> tpd(4, {1 * ns, 1 * ns});
  const TovaConstraints tb = bounds(0, 3, 1);
  P::G2h obj;
  const ProcedureRun r = runProcedure(
      s, obj, q, {narrow},
      [&](scenario::Process& self, Tova__s2* d) {
        // The first set sizes the object's storage for four elements, and the second must replace
        // that with storage for two. If the first data were kept, NAND of "1111" would give '0'
        // instead of the expected '1'.
        obj.set(&self, q, 0, 0, d, wide, 0, 0, wide->bounds, reinterpret_cast<const char*>(tpd.data()), &tb,
                defaultMap());
        obj.set(&self, q, 0, 0, d, narrow, 0, 0, narrow->bounds, reinterpret_cast<const char*>(tpd.data()), &tb,
                defaultMap());
      },
      10 * ns);
  // The sizes prove the storage was made anew: one byte per element for the last values and 40
  // bytes per element for the schedules, so 2 and 80 rather than 4 and 160.
  EXPECT_EQ(obj.lastdata.byteSize, 2);
  EXPECT_EQ(obj.data_schd.byteSize, 80);
  EXPECT_EQ(r.events, (Events{{1 * ns, 0, '1'}}));  // not ('1' and '0')
}

// ---- every class settles on its zero-delay function

struct Settling {
  const char* name;
  // Runs the class with inputs stepped to random values; returns the
  // settled output and what the function gives for the final inputs.
  std::pair<char, char> (*run)(std::mt19937&, bool zero);
};

// Draws one random number per character. 'Z' and the weak levels are included so that the result
// maps are exercised along with the logic.
std::string randomValues(std::mt19937& rng, int n) {
  const std::string values = "01XHLZ";
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(values[rng() % values.size()]);
  return s;
}

// The package functions work on internal codes while the harness speaks in literals, so expected
// values are converted on the way in and on the way out.
char code(char literal) { return scenario::code(literal); }
char literal(char c) { return scenario::literal(c); }

template <class Obj, bool Ident>
std::pair<char, char> settleOneInput(std::mt19937& rng, bool zero) {
  // Character 0 is the initial value and characters 1 to 8 are the steps, so the last character is
  // the input the output must settle on.
  const std::string v = randomValues(rng, 9);
  std::vector<Step> steps;
  for (int n = 1; n < 9; ++n)
    steps.push_back({(3 * n + static_cast<long long>(rng() % 2)) * ns, v[static_cast<std::size_t>(n)]});
  // BUF and INV take two delays and IDENT six, so one six-entry table serves the three classes.
  const long long tpd[6] = {1 * ns, 2 * ns, 3 * ns, 4 * ns, 5 * ns, 6 * ns};
  const long long none[6] = {};
  const char* d = reinterpret_cast<const char*>(zero ? none : tpd);
  const ProcedureRun r = runOneInput<Obj>(v[0], d, Ident ? defaultZMap() : defaultMap(), steps, 100 * ns);
  Ieee_vital_primitives& p = pkg();
  const char last = code(v.back());
  // IDENT is chosen by the template flag, because its function also needs the Z map; INV is then
  // told from BUF by its class.
  const char expected = Ident                         ? p.GcK(last, defaultZMap())
                        : std::is_same_v<Obj, P::Geh> ? p.GdL(last, defaultMap())
                                                      : p.Gcf(last, defaultMap());
  return {r.settled, literal(expected)};
}

// F is the package function that states the expected result for Obj. The compiler cannot tell
// whether the two belong together, so the pairing in `kSettling` must be right.
template <class Obj, char (Ieee_vital_primitives::*F)(char, char, const char*)>
std::pair<char, char> settleTriState(std::mt19937& rng, bool zero) {
  const std::string d = randomValues(rng, 7), e = randomValues(rng, 7);
  std::vector<Step> ds, es;
  for (int n = 1; n < 7; ++n) {
    ds.push_back({(4 * n) * ns, d[static_cast<std::size_t>(n)]});
    // The enable step comes 0 to 2 ns after the data step of the same round, so simultaneous
    // changes are covered too.
    es.push_back({(4 * n + static_cast<long long>(rng() % 3)) * ns, e[static_cast<std::size_t>(n)]});
  }
  const Delay data = {1 * ns, 2 * ns};
  const long long enable[6] = {3 * ns, 4 * ns, 5 * ns, 6 * ns, 7 * ns, 8 * ns};
  const long long none[6] = {};
  const ProcedureRun r = runTriState<Obj>(d[0], e[0], zero ? reinterpret_cast<const char*>(none) : bytesOf(data),
                                          reinterpret_cast<const char*>(zero ? none : enable), ds, es, 100 * ns);
  return {r.settled, literal((pkg().*F)(code(d.back()), code(e.back()), defaultZMap()))};
}

template <class Obj, char (Ieee_vital_primitives::*F)(const char*, const TovaConstraints*, const char*)>
std::pair<char, char> settleVector(std::mt19937& rng, bool zero) {
  // Lengths run from 1 to 5, so a gate over a single element is tested as well.
  const int n = 1 + static_cast<int>(rng() % 5);
  std::string initial = randomValues(rng, n), final = initial;
  std::vector<std::pair<int, Step>> steps;
  for (int k = 0; k < 10; ++k) {
    const int offset = static_cast<int>(rng() % static_cast<unsigned>(n));
    const char v = randomValues(rng, 1)[0];
    steps.push_back({offset, {(3 + 3 * k + static_cast<long long>(rng() % 2)) * ns, v}});
    // `final` follows the stimulus element by element. Steps come at increasing times, so the last
    // write to an offset is the value that element ends with.
    final[static_cast<std::size_t>(offset)] = v;
  }
  std::vector<Delay> tpd;
  for (int k = 0; k < n; ++k) tpd.push_back(zero ? kZero : Delay{(k + 1) * ns, (k + 2) * ns});
  const ProcedureRun r = runVector<Obj>(initial, n - 1, -1, tpd, bounds(0, n - 1, 1), steps, 100 * ns);
  std::string codes;
  for (char c : final) codes.push_back(code(c));
  // The range is the same (n-1 downto 0) that runVector builds from left n - 1 and direction -1,
  // so the function reads the elements in the order the object did.
  const TovaConstraints b = bounds(n - 1, 0, -1);
  return {r.settled, literal((pkg().*F)(codes.data(), &b, defaultMap()))};
}

// Each row joins a procedure class to the function it must settle on. A new class needs its own
// row here to be covered by the test below.
const Settling kSettling[] = {
    {"BUF", &settleOneInput<P::GcW, false>},      {"INV", &settleOneInput<P::Geh, false>},
    {"IDENT", &settleOneInput<P::GdD, true>},     {"BUFIF1", &settleTriState<P::Gds, &P::GcC>},
    {"BUFIF0", &settleTriState<P::Gdb, &P::Gcs>}, {"INVIF1", &settleTriState<P::GeN, &P::Ge6>},
    {"INVIF0", &settleTriState<P::Gey, &P::GdW>}, {"AND", &settleVector<P::G1J, &P::GQ>},
    {"OR", &settleVector<P::G1V, &P::GY>},        {"NAND", &settleVector<P::G2h, &P::G1e>},
    {"NOR", &settleVector<P::G2u, &P::G1n>},      {"XOR", &settleVector<P::G26, &P::G16>},
    {"XNOR", &settleVector<P::G2F, &P::G1w>},
};

TEST(VitalBufferProcedures, EveryClassSettlesOnItsFunction) {
  // One generator runs through the whole table, so adding or moving a row changes the stimulus of
  // the rows after it. The delayed and zero-delay runs of a trial also draw different inputs.
  std::mt19937 rng(1164);
  for (const Settling& c : kSettling)
    for (int trial = 0; trial < 8; ++trial)
      for (bool zero : {false, true}) {
        const auto [settled, expected] = c.run(rng, zero);
        EXPECT_EQ(settled, expected) << c.name << " trial " << trial << (zero ? " zero delays" : "");
      }
}

}  // namespace
