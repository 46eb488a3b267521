// The multiplexer and decoder procedure objects on the kernel.
#include "vital_mux_procedures.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "vital_procedure_testing.h"

namespace {

using scenario::Events;
using scenario::ns;
using vital_primitives_testing::pkg;
using vital_procedure_testing::bytesOf;
using vital_procedure_testing::defaultMap;
using vital_procedure_testing::Delay;
using vital_procedure_testing::kZero;
using vital_procedure_testing::ProcedureRun;
using vital_procedure_testing::runProcedure;
using P = Ieee_vital_primitives;

// A step of one element of an input.
struct Step {
  // Zero picks the data input and any other value the second one: dSel in runMux, enable in
  // runDecoder.
  int input;
  // Counted from the leftmost element, not by VHDL index: offset 2 of a Data (3 downto 0) is
  // Data(1).
  int offset;
  long long time;
  // The literal, such as 'H', not its element code.
  char value;
};

using ieee_testing::bounds;

// A Delay holds first the delay to '1', then the delay to '0'. The output gets its initial '0' at
// 6 ns, the select's second delay. The select's rise at 10 ns brings in d1's '1' at 10 + 5 = 15
// ns, and d1's fall at 20 ns shows at 20 + 2 = 22 ns. The six delays differ, so the event times
// tell which one was applied.
TEST(VitalMuxProcedures, Mux2WithDelays) {
  pkg();
  scenario::Scenario s;
  Tova__s1* d1 = s.logic("d1", '1');
  Tova__s1* d0 = s.logic("d0", '0');
  Tova__s1* dsel = s.logic("dsel", '0');
  Tova__s1* q = s.logic("q", 'U');
  s.step(dsel, 10 * ns, '1');
  s.step(d1, 20 * ns, '0');
  const Delay t1 = {1 * ns, 2 * ns}, t0 = {3 * ns, 4 * ns}, ts = {5 * ns, 6 * ns};
  P::Gg9 mux;
  const ProcedureRun r = runProcedure(
      s, mux, q, {d1, d0, dsel},
      [&](scenario::Process& self, Tova__s2* d) {
        mux.set(&self, q, 0, 0, d, d1, 0, 0, d0, 0, 0, dsel, 0, 0, bytesOf(t1), bytesOf(t0), bytesOf(ts), defaultMap());
      },
      100 * ns);
  EXPECT_EQ(r.events, (Events{{6 * ns, 0, '0'}, {15 * ns, 0, '1'}, {22 * ns, 0, '0'}}));
  EXPECT_TRUE(r.reports.empty());
  // A run with a nonzero delay waits in state 2, the delayed loop; with all delays zero it waits
  // in state 1, as the later tests check.
  EXPECT_EQ(r.resumeState, 2);
}

// A vector multiplexer (MUX4, MUX8 or the general one) from the initial
// Data and dSel through the steps (input 0 is Data, 1 is dSel).
template <class Obj>
ProcedureRun runMux(const std::string& data0, const std::string& sel0, const std::vector<Delay>& tpdData,
                    const std::vector<Delay>& tpdSel, const std::vector<Step>& steps, long long until) {
  pkg();
  scenario::Scenario s;
  Tova__s1* data = s.vector("data", data0);
  Tova__s1* dsel = s.vector("dsel", sel0);
  Tova__s1* q = s.logic("q", 'U');
  for (const Step& st : steps) s.step(st.input ? dsel : data, st.offset, st.time, st.value);
  // The delay bounds follow the delay vector's own size and not data0, so a caller can pass too
  // few delays and see the length error from set.
  const TovaConstraints db = bounds(0, static_cast<int>(tpdData.size()) - 1, 1);
  const TovaConstraints sb = bounds(0, static_cast<int>(tpdSel.size()) - 1, 1);
  // The delays go to set as raw bytes that stay in the caller's vectors. No copy is made here, so
  // those vectors must live unchanged until runProcedure returns.
  const char* dd = reinterpret_cast<const char*>(tpdData.data());
  const char* sd = reinterpret_cast<const char*>(tpdSel.data());
  Obj mux;
  return runProcedure(
      s, mux, q, {data, dsel},
      [&](scenario::Process& self, Tova__s2* d) {
        // GfQ takes the bounds of data and dsel. The fixed forms get bare signals, so data0 and
        // sel0 must already have the lengths that fit Obj: 4 and 2 for Ggq, 8 and 3 for GgF.
        if constexpr (std::is_same_v<Obj, P::GfQ>)
          mux.set(&self, q, 0, 0, d, data, 0, 0, data->bounds, dsel, 0, 0, dsel->bounds, dd, &db, sd, &sb,
                  defaultMap());
        else
          mux.set(&self, q, 0, 0, d, data, 0, 0, dsel, 0, 0, dd, &db, sd, &sb, defaultMap());
      },
      until);
}

// Element k gets base + k ns towards '1' and 500000 time units more towards '0', so a wrong
// element or direction shows in the event times. With delays(4, 1 * ns), element 2 has 3 ns
// towards '1'.
std::vector<Delay> delays(int n, long long base) {
  std::vector<Delay> d;
  for (int k = 0; k < n; ++k) d.push_back({base + k * ns, base + k * ns + 500000});
  return d;
}

// With zero select delays and a data delay, the multiplexers take the
// delayed loop and follow the selected data after its delay.
TEST(VitalMuxProcedures, ZeroSelectDelaysFollowTheData) {
  const std::vector<Delay> sel2(2, kZero), sel3(3, kZero), sel1(1, kZero);
  // Select "01" picks Data(1), position 2 of (3 downto 0).
  const ProcedureRun m4 = runMux<P::Ggq>("0000", "01", delays(4, 1 * ns), sel2, {{0, 2, 20 * ns, '1'}}, 100 * ns);
  EXPECT_EQ(m4.resumeState, 2);
  EXPECT_EQ(m4.returned.front(), 1);
  ASSERT_FALSE(m4.events.empty());
  // The step at 20 ns hits offset 2, whose delay is 1 + 2 = 3 ns, so the output changes at 23 ns.
  EXPECT_EQ(m4.events.back(), (scenario::Event{20 * ns + 3 * ns, 0, '1'}));
  // Select "111" is 7, the leftmost of eight elements, so offset 0 with its delay of 1 ns decides
  // and the change lands at 21 ns.
  const ProcedureRun m8 = runMux<P::GgF>("00000000", "111", delays(8, 1 * ns), sel3, {{0, 0, 20 * ns, '1'}}, 100 * ns);
  ASSERT_FALSE(m8.events.empty());
  EXPECT_EQ(m8.events.back(), (scenario::Event{21 * ns, 0, '1'}));
  // Select '0' picks the rightmost of two elements, offset 1, with a delay of 2 + 1 = 3 ns.
  const ProcedureRun m = runMux<P::GfQ>("00", "0", delays(2, 2 * ns), sel1, {{0, 1, 20 * ns, '1'}}, 100 * ns);
  ASSERT_FALSE(m.events.empty());
  EXPECT_EQ(m.events.back(), (scenario::Event{23 * ns, 0, '1'}));
  // All zero: the zero-delay loop.
  const ProcedureRun z =
      runMux<P::Ggq>("0000", "01", std::vector<Delay>(4, kZero), sel2, {{0, 2, 20 * ns, '1'}}, 100 * ns);
  EXPECT_EQ(z.resumeState, 1);
  // A zero-delay assignment takes effect in the next delta cycle at the same time, hence the 1 in
  // the second place; the delayed events above have 0 there.
  EXPECT_EQ(z.events, (Events{{0, 1, '0'}, {20 * ns, 1, '1'}}));
  // A delay array shorter than Data is a length error at set.
  const ProcedureRun shortTpd = runMux<P::Ggq>("0000", "01", delays(3, 1 * ns), sel2, {}, 10 * ns);
  EXPECT_NE(shortTpd.error, "");
}

// The general multiplexer of 4 and of 8 data equals MUX4 and MUX8 on the
// same stimulus, event for event.
TEST(VitalMuxProcedures, GeneralEqualsFixedWidths) {
  // The seed is fixed and the C++ standard defines the sequence of mt19937, so a failing trial
  // repeats. An added or moved rng() call changes the stimulus after it.
  std::mt19937 rng(4);
  const std::string values = "01XHL";
  for (int select : {2, 3})
    for (int trial = 0; trial < 6; ++trial) {
      const int n = 1 << select;
      std::vector<Step> steps;
      for (int k = 0; k < 12; ++k) {
        const int input = static_cast<int>(rng() % 2);
        // The range depends on the chosen input, so a step stays inside dsel or data.
        const int offset = static_cast<int>(rng() % static_cast<unsigned>(input ? select : n));
        // Steps are at least 3 ns apart: the first comes at 5 or 6 ns, the second at 9 or 10, the
        // last at 49 or 50. The braces evaluate from left to right, which fixes the order of the
        // two draws.
        steps.push_back({input, offset, (5 + 4 * k + static_cast<long long>(rng() % 2)) * ns, values[rng() % 5]});
      }
      const std::string data0(static_cast<std::size_t>(n), '0'), sel0(static_cast<std::size_t>(select), '0');
      const std::vector<Delay> td = delays(n, 1 * ns), ts = delays(select, 2 * ns);
      const ProcedureRun general = runMux<P::GfQ>(data0, sel0, td, ts, steps, 120 * ns);
      const ProcedureRun fixed = select == 2 ? runMux<P::Ggq>(data0, sel0, td, ts, steps, 120 * ns)
                                             : runMux<P::GgF>(data0, sel0, td, ts, steps, 120 * ns);
      EXPECT_EQ(general.events, fixed.events) << select << " " << trial;
      EXPECT_EQ(general.settled, fixed.settled);
    }
}

// ---- decoders

struct DecoderRun {
  std::vector<Events> events;  // by q's element offset
  std::string settled;
  scenario::Reports reports;
  std::string error;
};

// A decoder of `width` data elements (1: the scalar form).
template <class Obj>
DecoderRun runDecoder(int width, const std::string& data0, char enable0, const std::vector<Delay>& tpdData,
                      const Delay& tpdEnable, const std::vector<Step>& steps, long long until) {
  pkg();
  scenario::Scenario s;
  // GhR takes a scalar data signal, while GhB needs a vector even for one element, so the width
  // alone does not decide the kind of signal.
  Tova__s1* data = width == 1 && !std::is_same_v<Obj, P::GhB> ? s.logic("data", data0[0]) : s.vector("data", data0);
  Tova__s1* enable = s.logic("enable", enable0);
  const int outputs = 1 << width;
  Tova__s1* q = s.vector("q", std::string(static_cast<std::size_t>(outputs), 'U'));
  for (const Step& st : steps) s.step(st.input ? enable : data, st.offset, st.time, st.value);
  // The events of element 0 come with runProcedure's result. The other elements need a watch of
  // their own, set before the run so that early events are recorded too.
  for (int e = 1; e < outputs; ++e) s.watch(q, e);
  const TovaConstraints db = bounds(0, static_cast<int>(tpdData.size()) - 1, 1);
  const char* dd = reinterpret_cast<const char*>(tpdData.data());
  Obj dec;
  const ProcedureRun r = runProcedure(
      s, dec, q, {data, enable},
      [&](scenario::Process& self, Tova__s2* d) {
        // GhR has a single data delay and so no delay bounds. GhB adds the bounds of q and data,
        // from which it can compare their lengths. Gi6 and Gim take just the delay bounds.
        if constexpr (std::is_same_v<Obj, P::GhR>)
          dec.set(&self, q, 0, 0, d, data, 0, 0, enable, 0, 0, dd, bytesOf(tpdEnable), defaultMap());
        else if constexpr (std::is_same_v<Obj, P::GhB>)
          dec.set(&self, q, 0, 0, q->bounds, d, data, 0, 0, data->bounds, enable, 0, 0, dd, &db, bytesOf(tpdEnable),
                  defaultMap());
        else
          dec.set(&self, q, 0, 0, d, data, 0, 0, enable, 0, 0, dd, &db, bytesOf(tpdEnable), defaultMap());
      },
      until);
  // The list starts with element 0 and the loop appends the rest in order, so an index into events
  // equals the offset in q.
  DecoderRun run{{r.events}, "", r.reports, r.error};
  for (int e = 1; e < outputs; ++e) run.events.push_back(s.events(q, e));
  run.settled = ieee_testing::literalsOf(q->value, outputs);
  return run;
}

TEST(VitalDecoderProcedures, Decoder2WithDelays) {
  const DecoderRun r = runDecoder<P::GhR>(1, "0", '1', {{1 * ns, 2 * ns}}, {3 * ns, 4 * ns},
                                          {{0, 0, 10 * ns, '1'}, {1, 0, 20 * ns, '0'}}, 100 * ns);
  // q(1) is the leftmost element, offset 0. Its initial '0' comes after data's second delay, 2 ns;
  // data's rise at 10 ns shows 1 ns later and enable's fall at 20 ns shows 4 ns later.
  EXPECT_EQ(r.events[0], (Events{{2 * ns, 0, '0'}, {11 * ns, 0, '1'}, {24 * ns, 0, '0'}}));  // q(1)
  // q(0) becomes '1' after enable's first delay, 3 ns, and '0' at 10 + 2 = 12 ns. Enable's fall
  // adds no event, as q(0) is '0' by then.
  EXPECT_EQ(r.events[1], (Events{{3 * ns, 0, '1'}, {12 * ns, 0, '0'}}));                     // q(0)
  EXPECT_TRUE(r.reports.empty());
  EXPECT_EQ(r.error, "");
}

TEST(VitalDecoderProcedures, GeneralEqualsFixedWidths) {
  std::mt19937 rng(8);
  const std::string values = "01XHL";
  for (int width : {1, 2, 3})
    for (int trial = 0; trial < 5; ++trial) {
      std::vector<Step> steps;
      for (int k = 0; k < 10; ++k) {
        const int input = static_cast<int>(rng() % 3 == 0);
        // Enable is a scalar, so its offset is 0 and no number is drawn for it; the count of draws
        // in a step thus depends on the input.
        const int offset = input ? 0 : static_cast<int>(rng() % static_cast<unsigned>(width));
        steps.push_back({input, offset, (5 + 4 * k + static_cast<long long>(rng() % 2)) * ns, values[rng() % 5]});
      }
      const std::string data0(static_cast<std::size_t>(width), '0');
      const std::vector<Delay> td = delays(width, 1 * ns);
      const Delay te = {2 * ns, 3 * ns};
      const DecoderRun general = runDecoder<P::GhB>(width, data0, '1', td, te, steps, 120 * ns);
      const DecoderRun fixed = width == 1   ? runDecoder<P::GhR>(width, data0, '1', td, te, steps, 120 * ns)
                               : width == 2 ? runDecoder<P::Gi6>(width, data0, '1', td, te, steps, 120 * ns)
                                            : runDecoder<P::Gim>(width, data0, '1', td, te, steps, 120 * ns);
      EXPECT_EQ(general.settled, fixed.settled) << width << " " << trial;
      // At width 1 just the final outputs are compared and nothing is claimed about event times.
      // From width 2 on, the whole history of each q element must agree.
      if (width > 1) {
        EXPECT_EQ(general.events, fixed.events) << width << " " << trial;
      }
    }
}

// The general decoder's q must have 2**n elements for n data elements: a
// length error up to n = 30; from 31 on, the width is the hard error, and
// 2**31 is never computed.
TEST(VitalDecoderProcedures, WrongOutputLengthIsALengthError) {
  pkg();
  struct Case {
    int width;
    const char* q;
    std::string error;
  };
  // Width 2 needs 4 outputs and q has 3; width 30 needs 1073741824 and q has 1. The message names
  // q's length first, then the required one.
  for (const Case& c : {Case{2, "UUU", "array lengths 3 and 4 do not match in dimension 1"},
                        Case{30, "U", "array lengths 1 and 1073741824 do not match in dimension 1"},
                        Case{31, "U", "VitalDECODER: width 31 exceeds 30"}}) {
    scenario::Scenario s;
    Tova__s1* data = s.vector("data", std::string(static_cast<std::size_t>(c.width), '0'));
    Tova__s1* enable = s.logic("enable", '1');
    Tova__s1* q = s.vector("q", c.q);
    // The delays match data in length, which leaves the length of q, or the width itself, as the
    // cause of the error.
    const std::vector<Delay> td(static_cast<std::size_t>(c.width), kZero);
    const TovaConstraints db = bounds(0, c.width - 1, 1);
    P::GhB dec;
    const ProcedureRun r = runProcedure(
        s, dec, q, {data, enable},
        [&](scenario::Process& self, Tova__s2* d) {
          dec.set(&self, q, 0, 0, q->bounds, d, data, 0, 0, data->bounds, enable, 0, 0,
                  reinterpret_cast<const char*>(td.data()), &db, bytesOf(kZero), defaultMap());
        },
        10 * ns);
    EXPECT_EQ(r.error, c.error) << c.width;
    // A refused set must leave q without an event.
    EXPECT_EQ(r.events, Events{}) << c.width;
  }
}

// ---- every class settles on its zero-delay function

TEST(VitalMuxProcedures, EveryClassSettlesOnItsFunction) {
  Ieee_vital_primitives& p = pkg();
  std::mt19937 rng(1076);
  const std::string values = "01XHLZ";
  auto random = [&](int n) {
    std::string v;
    for (int i = 0; i < n; ++i) v.push_back(values[rng() % values.size()]);
    return v;
  };
  auto codes = [](const std::string& literals) { return ieee_testing::codesOf(literals); };
  for (int trial = 0; trial < 6; ++trial)
    for (bool zero : {false, true}) {
      for (int select : {2, 3, 1}) {
        const int n = 1 << select;
        // Known selects only: while a select is unknown the schedule algebra
        // puts a change of the output at TIME'HIGH (the standard's algebra),
        // so a delayed multiplexer keeps its earlier value.
        const std::string known = "01HL";
        const std::string data0 = random(n);
        std::string sel0;
        for (int i = 0; i < select; ++i) sel0.push_back(known[rng() % known.size()]);
        // These copies follow the stimulus: a step overwrites its element here too, so after the
        // loop they hold the final inputs for the reference function.
        std::string data = data0, sel = sel0;
        std::vector<Step> steps;
        for (int k = 0; k < 10; ++k) {
          const int input = static_cast<int>(rng() % 2);
          const int offset = static_cast<int>(rng() % static_cast<unsigned>(input ? select : n));
          const char v = input ? known[rng() % known.size()] : values[rng() % values.size()];
          // The times 5, 8, ... 32 ns strictly increase, so the last value stored for an element
          // in this loop is also the last one on the kernel. The run goes on to 120 ns, well past
          // the delays.
          steps.push_back({input, offset, (5 + 3 * k) * ns, v});
          (input ? sel : data)[static_cast<std::size_t>(offset)] = v;
        }
        const std::vector<Delay> td = zero ? std::vector<Delay>(static_cast<std::size_t>(n), kZero) : delays(n, 1 * ns);
        const std::vector<Delay> ts =
            zero ? std::vector<Delay>(static_cast<std::size_t>(select), kZero) : delays(select, 2 * ns);
        const ProcedureRun r = select == 2   ? runMux<P::Ggq>(data0, sel0, td, ts, steps, 120 * ns)
                               : select == 3 ? runMux<P::GgF>(data0, sel0, td, ts, steps, 120 * ns)
                                             : runMux<P::GfQ>(data0, sel0, td, ts, steps, 120 * ns);
        const std::string dc = codes(data), sc = codes(sel);
        const TovaConstraints db = bounds(n - 1, 0, -1), sb = bounds(select - 1, 0, -1);
        EXPECT_EQ(r.settled, scenario::literal(p.GeY(dc.data(), &db, sc.data(), &sb, defaultMap())))
            << "MUX" << n << " " << data << " " << sel;
      }
      for (int width : {1, 2, 3}) {
        // Unlike the selects above, the data and enable of a decoder may also turn 'X' or 'Z'
        // here.
        const std::string data0 = random(width);
        std::string data = data0;
        char enable = '1';
        std::vector<Step> steps;
        for (int k = 0; k < 10; ++k) {
          const int input = static_cast<int>(rng() % 3 == 0);
          const int offset = input ? 0 : static_cast<int>(rng() % static_cast<unsigned>(width));
          const char v = values[rng() % values.size()];
          steps.push_back({input, offset, (5 + 3 * k) * ns, v});
          if (input)
            enable = v;
          else
            data[static_cast<std::size_t>(offset)] = v;
        }
        const std::vector<Delay> td =
            zero ? std::vector<Delay>(static_cast<std::size_t>(width), kZero) : delays(width, 1 * ns);
        const Delay te = zero ? kZero : Delay{2 * ns, 3 * ns};
        // GhB is not run here; GeneralEqualsFixedWidths ties its settled outputs to those of these
        // three classes.
        const DecoderRun r = width == 1   ? runDecoder<P::GhR>(width, data0, '1', td, te, steps, 120 * ns)
                             : width == 2 ? runDecoder<P::Gi6>(width, data0, '1', td, te, steps, 120 * ns)
                                          : runDecoder<P::Gim>(width, data0, '1', td, te, steps, 120 * ns);
        const std::string dc = codes(data);
        const TovaConstraints db = bounds(width - 1, 0, -1);
        // GgQ fills in the bounds of its result, so out.length() has a meaning only after the
        // call.
        TovaConstraints out;
        const char* expected = p.GgQ(&out, dc.data(), &db, scenario::code(enable), defaultMap());
        EXPECT_EQ(r.settled, ieee_testing::literalsOf(expected, out.length()))
            << "DECODER" << (1 << width) << " " << data << " " << enable;
      }
    }
}

TEST(VitalMuxProcedures, Mux2SettlesOnItsFunction) {
  Ieee_vital_primitives& p = pkg();
  std::mt19937 rng(2);
  const std::string values = "01XHLZ", known = "01HL";
  for (int trial = 0; trial < 10; ++trial)
    for (bool zero : {false, true}) {
      scenario::Scenario s;
      // The order of v matches in[] and the operands of Gfa, so one index serves the signal, the
      // tracked value and the final check.
      std::string v = {values[rng() % 6], values[rng() % 6], known[rng() % 4]};  // d1, d0, dSel
      Tova__s1* in[3] = {s.logic("d1", v[0]), s.logic("d0", v[1]), s.logic("dsel", v[2])};
      Tova__s1* q = s.logic("q", 'U');
      for (int k = 0; k < 10; ++k) {
        const int i = static_cast<int>(rng() % 3);
        // A new dSel is drawn from the known values, since an unknown select would leave a delayed
        // output at its earlier value.
        v[static_cast<std::size_t>(i)] = i == 2 ? known[rng() % 4] : values[rng() % 6];
        s.step(in[i], (5 + 3 * k) * ns, v[static_cast<std::size_t>(i)]);
      }
      const Delay t = zero ? kZero : Delay{1 * ns, 2 * ns};
      P::Gg9 mux;
      const ProcedureRun r = runProcedure(
          s, mux, q, {in[0], in[1], in[2]},
          [&](scenario::Process& self, Tova__s2* d) {
            mux.set(&self, q, 0, 0, d, in[0], 0, 0, in[1], 0, 0, in[2], 0, 0, bytesOf(t), bytesOf(t), bytesOf(t),
                    defaultMap());
          },
          100 * ns);
      const std::string c = ieee_testing::codesOf(v);
      EXPECT_EQ(r.settled, scenario::literal(p.Gfa(c[0], c[1], c[2], defaultMap()))) << v;
      EXPECT_EQ(r.resumeState, zero ? 1 : 2);
    }
}

}  // namespace
