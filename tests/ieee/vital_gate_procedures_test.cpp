// The concurrent gate procedures on the kernel, through the scenario
// harness: a calling process that owns the object, the output's driver and
// one wait record on every input, re-armed by the object at its waits.
#include "vital_gate_procedures.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "scenario.h"
#include "vital_primitives_testing.h"
#include "vital_procedure_testing.h"

namespace {

using scenario::Events;
using scenario::ns;
using vital_primitives_testing::pkg;

using vital_procedure_testing::Delay;
using vital_procedure_testing::kZero;
using GateRun = vital_procedure_testing::ProcedureRun;

// One change of one gate input: `input` is the position in the gate's argument list, with 0 for a,
// and `time` is absolute.
struct Step {
  int input;
  long long time;
  char value;
};

// Hands the object its actuals: q, the inputs in order, their delays.
template <class G>
void setGate(G& g, scenario::Process& self, Tova__s2* driver, Tova__s1* q, const std::vector<Tova__s1*>& in,
             const std::vector<Delay>& tpd) {
  // Picks the delay pair of input i, so `tpd` must hold one entry for each input of the gate.
  auto d = [&](int i) { return vital_procedure_testing::bytesOf(tpd[static_cast<std::size_t>(i)]); };
  const char* map = vital_procedure_testing::defaultMap();
  // The choice is made at compile time because the set overloads differ in their number of
  // arguments. The last branch takes whatever is not two or three, so it presumes four inputs.
  if constexpr (G::kInputs == 2)
    g.set(&self, q, 0, 0, driver, in[0], 0, 0, in[1], 0, 0, d(0), d(1), map);
  else if constexpr (G::kInputs == 3)
    g.set(&self, q, 0, 0, driver, in[0], 0, 0, in[1], 0, 0, in[2], 0, 0, d(0), d(1), d(2), map);
  else
    g.set(&self, q, 0, 0, driver, in[0], 0, 0, in[1], 0, 0, in[2], 0, 0, in[3], 0, 0, d(0), d(1), d(2), d(3), map);
}

// Runs gate G from the initial input values through the steps.
template <class G>
GateRun runGate(const std::string& initial, const std::vector<Delay>& tpd, const std::vector<Step>& steps,
                long long until, char qInit = 'U') {
  pkg();
  scenario::Scenario s;
  std::vector<Tova__s1*> in;
  const char* names[] = {"a", "b", "c", "d"};
  // The length of `initial` decides how many signals exist. It must equal G::kInputs, since
  // setGate indexes `in` by the gate's own count, and four names are the limit.
  for (std::size_t i = 0; i < initial.size(); ++i) in.push_back(s.logic(names[i], initial[i]));
  Tova__s1* q = s.logic("q", qInit);
  for (const Step& st : steps) s.step(in[static_cast<std::size_t>(st.input)], st.time, st.value);
  G gate;
  const auto set = [&](scenario::Process& self, Tova__s2* driver) { setGate(gate, self, driver, q, in, tpd); };
  // The same `in` list serves as wait list and as actuals, so a change on any gate input resumes
  // the process.
  GateRun run = vital_procedure_testing::runProcedure(s, gate, q, in, set, until);
  // An error fails the test here, on behalf of the callers. A test that expects an error from set
  // cannot use this runner.
  EXPECT_EQ(run.error, "");
  return run;
}

// Both inputs high give '1' at 5 ns, the later of the rises 2 and 5 ns. Input b falls at 20 ns,
// due at 27 ns, and rises at 24 ns, due at 29 ns. The fall never completes, so 27 ns shows 'X' and
// 29 ns '1'. Input a falls at 40 ns and arrives after its own 3 ns.
TEST(VitalGateProcedures, And2WithDelays) {
  const GateRun r = runGate<Ieee_vital_primitives::G6A>(
      "11", {{2 * ns, 3 * ns}, {5 * ns, 7 * ns}}, {{1, 20 * ns, '0'}, {1, 24 * ns, '1'}, {0, 40 * ns, '0'}}, 100 * ns);
  EXPECT_EQ(r.events, (Events{{5 * ns, 0, '1'}, {27 * ns, 0, 'X'}, {29 * ns, 0, '1'}, {43 * ns, 0, '0'}}));
  EXPECT_TRUE(r.reports.empty());
  EXPECT_EQ(r.resumeState, 2);
  EXPECT_EQ(r.returned, std::vector<int>(4, 1));  // initialisation and three steps
}

// The same stimulus without delays: the low pulse from 20 to 24 ns passes whole, because nothing
// is pending when the input returns, and each output change comes one delta after its input.
TEST(VitalGateProcedures, And2WithZeroDelays) {
  const GateRun r = runGate<Ieee_vital_primitives::G6A>(
      "11", {kZero, kZero}, {{1, 20 * ns, '0'}, {1, 24 * ns, '1'}, {0, 40 * ns, '0'}}, 100 * ns);
  EXPECT_EQ(r.events, (Events{{0, 1, '1'}, {20 * ns, 1, '0'}, {24 * ns, 1, '1'}, {40 * ns, 1, '0'}}));
  EXPECT_EQ(r.resumeState, 1);
  // A delay zero in one transition only is not zero.
  const GateRun half = runGate<Ieee_vital_primitives::G6A>("11", {kZero, {0, 1 * ns}}, {}, 10 * ns);
  EXPECT_EQ(half.resumeState, 2);
}

// While a is 'X' the XNOR is 'X' whatever b does. The step of b at 10 ns therefore adds no event,
// with delays or without.
TEST(VitalGateProcedures, Xnor2WithAnXInput) {
  const GateRun r =
      runGate<Ieee_vital_primitives::G7R>("X0", {{1 * ns, 2 * ns}, {1 * ns, 2 * ns}}, {{1, 10 * ns, '1'}}, 50 * ns);
  EXPECT_EQ(r.events, (Events{{2 * ns, 0, 'X'}}));
  const GateRun zero = runGate<Ieee_vital_primitives::G7R>("X0", {kZero, kZero}, {{1, 10 * ns, '1'}}, 50 * ns);
  EXPECT_EQ(zero.events, (Events{{0, 1, 'X'}}));
}

TEST(VitalGateProcedures, ExecuteBeforeSetAndWithoutAWaitRecord) {
  pkg();
  // An object that was never set must do nothing: execute returns 0, where a working gate returns
  // 1, and it stays in state 0.
  Ieee_vital_primitives::G6A unset;
  EXPECT_EQ(unset.execute(), 0);
  EXPECT_EQ(unset.resumeState, 0);
  // The calling process registered nothing: the object re-arms nothing,
  // and the process is never resumed.
  scenario::Scenario s;
  Tova__s1* a = s.logic("a", '0');
  Tova__s1* b = s.logic("b", '1');
  Tova__s1* q = s.logic("q", 'U');
  s.step(a, 10 * ns, '1');
  Ieee_vital_primitives::G6A gate;
  // The empty list leaves the caller without a wait record on a or b. The actuals are set on the
  // first activation alone, so later ones would continue the same object.
  scenario::Process& caller = s.process("caller", {}, [&](scenario::Process& self) {
    if (self.activations == 1)
      gate.set(&self, q, 0, 0, self.driver(q), a, 0, 0, b, 0, 0, IeeeVital_timing->vitalzerodelay01.value,
               IeeeVital_timing->vitalzerodelay01.value, IeeeVital_timing->vitaldefaultresultmap.value);
    gate.execute();
  });
  // Both settings must come before the run: the harness must not re-arm the process by itself, and
  // q needs a driver for self.driver(q) to hand over.
  caller.rearms = false;
  caller.drive(q);
  s.watch(q);
  s.run(50 * ns);
  // '0' and '1' give '0' one delta after the start. The rise of a at 10 ns would make it '1', but
  // with no wait the caller stays asleep and no second event appears.
  EXPECT_EQ(s.events(q), (Events{{0, 1, '0'}}));
  EXPECT_EQ(caller.activations, 1);
}

// ---- every gate, table-driven

enum class Kind { And, Or, Xor };

// One row of the gate table. The function pointers hide the gate's type, so the tests below can
// loop over gates with different classes and input counts.
struct GateCase {
  const char* name;
  Kind kind;
  // Copied from the gate's kInputs; the tests size their initial values and delay lists by it.
  int inputs;
  // Runs the gate; zeroDelay gives its zero-delay function of input values.
  GateRun (*run)(const std::string&, const std::vector<Delay>&, const std::vector<Step>&, long long, char);
  char (*zeroDelay)(const std::string&);
};

template <class G>
char zeroDelayOf(const std::string& literals) {
  // The gate's static function expects internal codes in input order, so the literals are
  // converted first and its result is converted back.
  std::string v;
  for (char c : literals) v.push_back(scenario::code(c));
  return scenario::literal(G::zeroDelay(pkg(), v.data(), IeeeVital_timing->vitaldefaultresultmap.value));
}

template <class G>
GateCase gate(const char* name, Kind kind) {
  // A function pointer carries no default arguments, which is why callers through the table pass
  // the initial 'U' of q themselves.
  return GateCase{name, kind, G::kInputs, &runGate<G>, &zeroDelayOf<G>};
}

using P = Ieee_vital_primitives;
// NAND is listed as And, NOR as Or and XNOR as Xor. The kind tells which value on the other inputs
// lets one input decide, and inverting the output does not change that.
const GateCase kGates[] = {
    gate<P::G6A>("AND2", Kind::And), gate<P::G6Q>("OR2", Kind::Or),   gate<P::G7k>("NAND2", Kind::And),
    gate<P::G7B>("NOR2", Kind::Or),  gate<P::G75>("XOR2", Kind::Xor), gate<P::G7R>("XNOR2", Kind::Xor),
    gate<P::G8a>("AND3", Kind::And), gate<P::G8v>("OR3", Kind::Or),   gate<P::G98>("NAND3", Kind::And),
    gate<P::G9t>("NOR3", Kind::Or),  gate<P::G8P>("XOR3", Kind::Xor), gate<P::G9M>("XNOR3", Kind::Xor),
    gate<P::Gaa>("AND4", Kind::And), gate<P::Gaz>("OR4", Kind::Or),   gate<P::Gbk>("NAND4", Kind::And),
    gate<P::GbJ>("NOR4", Kind::Or),  gate<P::GaX>("XOR4", Kind::Xor), gate<P::Gc7>("XNOR4", Kind::Xor),
};

// Distinct delays per input: tr01 (k + 1) ns, tr10 (k + 1) ns + 300 ps.
std::vector<Delay> delaysFor(int n) {
  std::vector<Delay> d;
  for (int k = 0; k < n; ++k) d.push_back({(k + 1) * ns, (k + 1) * ns + 300000});
  return d;
}

// Raises and lowers one input while the others let it through, and checks that the output moves
// after that input's delay and not another's.
TEST(VitalGateProcedures, EachInputMovesTheOutputAfterItsDelay) {
  for (const GateCase& g : kGates)
    for (int k = 0; k < g.inputs; ++k) {
      // The other inputs at the value that lets input k decide.
      std::string initial(static_cast<std::size_t>(g.inputs), g.kind == Kind::And ? '1' : '0');
      initial[static_cast<std::size_t>(k)] = '0';
      std::string high = initial;
      high[static_cast<std::size_t>(k)] = '1';
      const std::vector<Delay> tpd = delaysFor(g.inputs);
      const GateRun r = g.run(initial, tpd, {{k, 100 * ns, '1'}, {k, 200 * ns, '0'}}, 300 * ns, 'U');
      // Expected levels come from the zero-delay function, so inverting gates need no special
      // case. If the two were equal, input k would not decide the output and the check would be
      // empty.
      const char before = g.zeroDelay(initial), after = g.zeroDelay(high);
      ASSERT_NE(before, after) << g.name;
      const Delay& d = tpd[static_cast<std::size_t>(k)];
      // The delay follows the output's edge, not the input's. For input 1 of NAND2 the output
      // falls when the input rises, so tr10 applies: 100 + 2.3 = 102.3 ns. The return at 200 ns is
      // an output rise: 200 + 2 = 202 ns.
      const long long up = 100 * ns + (after == '1' ? d[0] : d[1]);
      const long long down = 200 * ns + (before == '1' ? d[0] : d[1]);
      // The start may add an event of its own, so only the last two are compared; the size is
      // checked first because the iterator goes back by two.
      ASSERT_GE(r.events.size(), 2u) << g.name << " input " << k;
      const Events last(r.events.end() - 2, r.events.end());
      EXPECT_EQ(last, (Events{{up, 0, after}, {down, 0, before}})) << g.name << " input " << k;
      EXPECT_TRUE(r.reports.empty()) << g.name;
    }
}

// Random stimulus must leave each gate at the value its function gives for the final inputs,
// whatever glitches came before.
TEST(VitalGateProcedures, SettleOnTheZeroDelayFunction) {
  std::mt19937 rng(1076);
  const std::string values = "01XHL";
  for (const GateCase& g : kGates)
    for (int trial = 0; trial < 8; ++trial) {
      std::string initial;
      for (int i = 0; i < g.inputs; ++i) initial.push_back(values[rng() % values.size()]);
      std::string final = initial;
      std::vector<Step> steps;
      for (int n = 0; n < 12; ++n) {
        const int input = static_cast<int>(rng() % static_cast<unsigned>(g.inputs));
        const char v = values[rng() % values.size()];
        // Strictly increasing times, 1 to 4 ns apart: glitches included.
        steps.push_back({input, (10 + 3 * n + static_cast<long long>(rng() % 2)) * ns, v});
        final[static_cast<std::size_t>(input)] = v;
      }
      // Both runs get the same stimulus, so they must settle on the same value, in state 2 with
      // delays and in state 1 without.
      for (bool zero : {false, true}) {
        const std::vector<Delay> tpd =
            zero ? std::vector<Delay>(static_cast<std::size_t>(g.inputs), kZero) : delaysFor(g.inputs);
        const GateRun r = g.run(initial, tpd, steps, 100 * ns, 'U');
        EXPECT_EQ(r.settled, g.zeroDelay(final)) << g.name << " from " << initial << " to " << final;
        EXPECT_EQ(r.resumeState, zero ? 1 : 2) << g.name;
        if (!zero) continue;
        // Without delays each output event follows its input one delta later.
        for (const scenario::Event& e : r.events) {
          EXPECT_EQ(e.delta, 1) << g.name;
          // Time 0 is allowed because the initial evaluation drives q without any step.
          bool atStep = e.time == 0;
          for (const Step& st : steps) atStep = atStep || st.time == e.time;
          EXPECT_TRUE(atStep) << g.name << " event at " << e.time;
        }
      }
    }
}

}  // namespace
