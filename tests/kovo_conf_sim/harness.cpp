/*
 * Builds a small clocked design around two kovo_conf instances, or kovo_conf alone, and runs it on
 * the global kernel. A builder creates the packages once, resets the global design, makes a root
 * and lets it elaborate everything below it; the root and its configuration stay in file-level
 * state. runDesign passes that state to the kernel, so a build must come first and a run acts on
 * the latest one. In the harness, one process toggles clk while the monitor records samples and
 * then applies the input changes that are due.
 */
#include "harness.h"

#include <string>
#include <utility>

#include "std_logic_arith.h"
#include "std_logic_unsigned.h"
#include "support/values.h"

namespace {

const char* const harnessFile = "kovo_conf_harness.vhd";

// Kernel times count femtoseconds, so 10 * kNs is 10 ns.
constexpr long long kNs = 1000000;

// clk <= not clk after 10 ns.
void Work_kovo_conf_harness_test_P1Execute(Work_kovo_conf_harness_test* unit, Tova__s2* driver) {
  // Each run stages the inverse of the present clk for 10 ns later, and that change wakes the
  // process again. Starting from '0', clk rises at 10 ns, falls at 20 ns and rises at 30 ns.
  driver->stage[0] = IeeeStd_logic_1164->G1M(unit->clk.value[0]);
  driver->__f24(0, 1, 10 * kNs);
  driver->__f17(10 * kNs, 10 * kNs);
}

// The monitor: samples after every rising edge and drives the inputs.
class Work_kovo_conf_harness_test_monitor : public Tova__s7 {
 public:
  // The three inputs are driven from this process, so it owns one driver for each. Only fpga_ctrl
  // is marked bit-driven, because apply() schedules single elements of it.
  Work_kovo_conf_harness_test_monitor(const char* label, Work_kovo_conf_harness_test* owner)
      : Tova__s7(harnessFile, label, owner), unit(owner), init_bDriver(new Tova__s2(this, &owner->init_b, nullptr)),
        doneDriver(new Tova__s2(this, &owner->done, nullptr)),
        fpga_ctrlDriver(new Tova__s2(this, &owner->fpga_ctrl, nullptr)) {
    init_bDriver->__f5();
    doneDriver->__f5();
    fpga_ctrlDriver->__f5();
    fpga_ctrlDriver->markAsBitDriven();
  }

  // The kernel enters execute() from the top after every wait, so resumeState tells the first
  // activation from the later ones. The first waits 15 ns and the others 20 ns, which puts sample
  // k at 20k - 5 ns, midway between the rising edge at 20k - 10 ns and the falling edge at 20k ns.
  void execute() override {
    if (resumeState == 0) {
      apply(0);
      resumeState = 1;
      globalKernel->processWait(this, 15 * kNs);
      return;
    }
    // The sample is stored before the changes are applied, so it never shows their effect, and the
    // new size is the number of the edge just sampled. A change for edge 70 is applied at 1395 ns
    // and first seen by the clocked process at edge 71, at 1410 ns.
    unit->samples.push_back(sample());
    apply(static_cast<int>(unit->samples.size()));
    globalKernel->processWait(this, 20 * kNs);
  }

 private:
  Sample sample() const {
    const Work_kovo_conf_behavioral* u = unit->uut;
    // Without uut the internal fields stay zero characters and cntr stays empty, which count()
    // reports as -1.
    Sample s{};
    s.time = *globalKernel->getSimCurrentTime();
    if (u) {
      for (int i = 0; i < 24; ++i) s.cntr += logicChar(u->cntr.value[i]);
      s.clkdv2 = logicChar(u->clkdv2.value[0]);
      s.en_mclk = logicChar(u->en_mclk.value[0]);
      s.en_cclk = logicChar(u->en_cclk.value[0]);
      s.backup = logicChar(u->backup.value[0]);
      if (unit->settings.probe) s.extra = unit->settings.probe(*u);
    }
    // These are read from the parent's signals, not from the ports of uut, so they can be sampled
    // even when uut is left out.
    s.mclk = logicChar(unit->mclk.value[0]);
    s.md = logicChar(unit->md.value[0]);
    s.ms_n = logicChar(unit->ms_n.value[0]);
    s.mw_n = logicChar(unit->mw_n.value[0]);
    s.mh_n = logicChar(unit->mh_n.value[0]);
    s.cclk = logicChar(unit->cclk.value[0]);
    s.prog_b = logicChar(unit->prog_b.value[0]);
    return s;
  }

  // The whole list is scanned at each edge, so changes need not be sorted. Those for the same edge
  // are applied in list order, and an edge beyond the run is never reached.
  void apply(int edge) {
    for (const InputChange& c : unit->settings.changes) {
      if (c.edge != edge) continue;
      switch (c.input) {
        case InputChange::InitB:
          init_bDriver->stage[0] = c.value;
          init_bDriver->__f25();
          break;
        case InputChange::Done:
          doneDriver->stage[0] = c.value;
          doneDriver->__f25();
          break;
        case InputChange::FpgaCtrl:
          fpga_ctrlDriver->stage[0] = c.value;
          // Converts the VHDL index to an offset from the left: fpga_ctrl(3) is element 0 and
          // fpga_ctrl(0) is element 3. One element is scheduled, with no delay.
          fpga_ctrlDriver->__f24(3 - c.index, 1, 0);
          break;
      }
    }
  }

  Work_kovo_conf_harness_test* unit;
  Tova__s2* init_bDriver;
  Tova__s2* doneDriver;
  Tova__s2* fpga_ctrlDriver;
};

class HarnessRoot : public Tova__s6 {
 public:
  HarnessRoot(const HarnessSettings& settings, const std::vector<const char*>& leftOut)
      : Tova__s6(false, "_top", "_top", nullptr, nullptr, Tova::ArchBlk, 0), settings_(settings), leftOut_(leftOut) {}

  // The order matters. Labels must be left out before the instances are requested, and the harness
  // signals must be initialized before architectureInstantiate() connects the instances to them.
  TovaConfigDecl* topModuleInstantiate() override {
    auto* configuration = new TovaConfigDecl("default");
    for (const char* label : leftOut_) configuration->leaveOut(label);
    harness = tovaCreate<Work_kovo_conf_harness_test>("kovo_conf_harness", settings_);
    harness->constructPorts();
    harness->vhdlArchImplement();
    harness->architectureInstantiate(configuration);
    addChild(harness);
    return configuration;
  }

  // Null until topModuleInstantiate() has run.
  Work_kovo_conf_harness_test* harness = nullptr;

 private:
  HarnessSettings settings_;
  std::vector<const char*> leftOut_;
};

// kovo_conf as the top unit, alone, as in kovo_conf_sim.
class TopRoot : public Tova__s6 {
 public:
  TopRoot() : Tova__s6(false, "_top", "_top", nullptr, nullptr, Tova::ArchBlk, 0) {}
  TovaConfigDecl* topModuleInstantiate() override {
    return tovaInstantiateTop<Work_kovo_conf_behavioral>(this, "kovo_conf");
  }
};

// Every root built stays reachable: the kernel never frees a design.
std::vector<Tova__s6*>& roots() {
  // The vector itself is allocated and never deleted, so no destructor runs on it at exit and the
  // roots stay reachable through it.
  static auto& all = *new std::vector<Tova__s6*>;
  return all;
}

// Set by each builder together with a new last entry in roots(); runDesign() uses the two as a
// pair, so they must come from the same build.
TovaConfigDecl* currentConfiguration = nullptr;

}  // namespace

char logicChar(char code) { return test_values::literal(code); }

long Sample::count() const {
  // Anything but exactly 24 characters of '0' and '1' gives -1, so a 'U' or 'X' cannot pass as a
  // number. The largest value, 2^24 - 1, fits a 32-bit long.
  if (cntr.size() != 24 || cntr.find_first_not_of("01") != std::string::npos) return -1;
  return std::stol(cntr, nullptr, 2);
}

Work_kovo_conf_harness_test::Work_kovo_conf_harness_test(const char* instanceName, const HarnessSettings& s)
    : Tova__s6(false, instanceName, "kovo_conf_harness", "test", "kovo_conf_harness.vhd:10", Tova::ArchBlk, 1),
      settings(s) {}

// Runs before the instances are created, so the harness clock and monitor are the first two
// processes of the design, ahead of those of uut and spare.
void Work_kovo_conf_harness_test::vhdlArchImplement() {
  const TovaType* logic = &IeeeStd_logic_1164->std_logic;
  clk.initialize("clk", logic, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
  init_b.initialize("init_b", logic, this, Tova::InternalSig, TovaSA::charToMem(settings.init_b));
  done.initialize("done", logic, this, Tova::InternalSig, TovaSA::charToMem(settings.done));
  fpga_ctrl.initialize("fpga_ctrl", &IeeeStd_logic_1164->std_logic_vector, MKConstr(3, 0, Tova::Downto), this,
                       Tova::InternalSig, settings.fpga_ctrl, true);
  const std::pair<Tova__s1*, const char*> outputs[] = {{&mclk, "mclk"}, {&md, "md"},     {&ms_n, "ms_n"},
                                                        {&mw_n, "mw_n"}, {&mh_n, "mh_n"}, {&cclk, "cclk"},
                                                        {&prog_b, "prog_b"}};
  for (const auto& [signal, name] : outputs) {
    // The outputs get no initial value of their own; one that nothing drives reads 'U', as mh_n
    // does when uut is left out.
    signal->initialize(name, logic, this, Tova::InternalSig, nullptr);
    signal->setDefaultValue(nullptr);
  }
  globalDesign->addProcess(TovaConcSigAssign::createConcSigAssign(":11", this, 11, harnessFile,
                                                                  &Work_kovo_conf_harness_test_P1Execute, &clk, 'w',
                                                                  &clk, 'e'),
                           255);
  globalDesign->addProcess(tovaCreate<Work_kovo_conf_harness_test_monitor>(":16 monitor", this), 255);
}

// Both instances use the same callbacks: same entity, same generic actuals.
Tova__s6* IF1(Work_kovo_conf_harness_test*, const char* instanceName, int, char*) {
  return createWork_kovo_conf_behavioral(instanceName ? instanceName : "kovo_conf");
}

// Listed entries are taken in the order step, sim while the count lasts. A null entry, or a count
// that has run out, falls back to the harness settings.
void GM1(Work_kovo_conf_harness_test* parent, Tova__s6* child, int count, char* values) {
  const char* const* list = reinterpret_cast<const char* const*>(values);
  int next = 0;
  const char* step = --count >= 0 ? list[next++] : nullptr;
  child->setGeneric("step", step ? step : TovaSA::intToMem(parent->settings.step), TovaStandardPkg::Integer);
  const char* sim = --count >= 0 ? list[next++] : nullptr;
  child->setGeneric("sim", sim ? sim : TovaSA::charToMem(parent->settings.sim), &IeeeStd_logic_1164->std_logic);
}

void PM1(Work_kovo_conf_harness_test*, Tova__s6* child, int count, char* pairs) {
  void* const* list = reinterpret_cast<void* const*>(pairs);
  // The list alternates formal name and actual: entry 2i is the port name, entry 2i + 1 the
  // signal. A null actual leaves the port open.
  for (int i = 0; i < count; ++i)
    child->connectSig(static_cast<const char*>(list[2 * i]), static_cast<Tova__s1*>(list[2 * i + 1]), nullptr,
                      nullptr);
}

// instantiate() gives null for an instance that was left out, which skips its whole block and
// leaves its pointer null. For the others the ports must exist before connectSig() looks them up
// by name, and the child's architecture is built only after its generics and ports are set.
void Work_kovo_conf_harness_test::architectureInstantiate(TovaConfigDecl* configuration) {
  if (Tova__s6* child = configuration->instantiate(this, "uut", "kovo_conf", &IF1, 0)) {
    configuration->setGeneric(this, child, &GM1, 2, nullptr, nullptr);
    child->constructPorts();
    // The number 11 counts name and signal pairs, not arguments, and must change with the list.
    configuration->connectSig(this, child, &PM1, 11, "clk", &clk, "mclk", &mclk, "md", &md, "ms_n", &ms_n, "mw_n",
                              &mw_n, "mh_n", &mh_n, "init_b", &init_b, "done", &done, "cclk", &cclk, "prog_b",
                              &prog_b, "fpga_ctrl", &fpga_ctrl);
    child->vhdlArchImplement();
    configuration->architectureInstantiate(child);
    uut = static_cast<Work_kovo_conf_behavioral*>(child);
  }
  if (Tova__s6* child = configuration->instantiate(this, "spare", "kovo_conf", &IF1, 0)) {
    configuration->setGeneric(this, child, &GM1, 2, nullptr, nullptr);
    child->constructPorts();
    // Only the four inputs are connected. With its outputs open, spare adds no second driver to
    // the parent's mclk, md and the rest.
    configuration->connectSig(this, child, &PM1, 11, "clk", &clk, "mclk", nullptr, "md", nullptr, "ms_n", nullptr,
                              "mw_n", nullptr, "mh_n", nullptr, "init_b", &init_b, "done", &done, "cclk", nullptr,
                              "prog_b", nullptr, "fpga_ctrl", &fpga_ctrl);
    child->vhdlArchImplement();
    configuration->architectureInstantiate(child);
    spare = static_cast<Work_kovo_conf_behavioral*>(child);
  }
}

// Each package is built only while its global pointer is null, so every builder can call this. The
// order follows the dependencies: std_logic_arith uses std_logic_1164, and std_logic_unsigned uses
// both.
void constructPackages() {
  if (!IeeeStd_logic_1164) tovaConstructPackage<Ieee_std_logic_1164, IeeeStd_logic_1164>("Std_logic_1164");
  if (!IeeeStd_logic_arith) tovaConstructPackage<Ieee_std_logic_arith, IeeeStd_logic_arith>("Std_logic_arith");
  if (!IeeeStd_logic_unsigned)
    tovaConstructPackage<Ieee_std_logic_unsigned, IeeeStd_logic_unsigned>("Std_logic_unsigned");
}

// initDesign() must precede the root, since elaboration registers processes with the current
// globalDesign. The returned harness stays valid after later builds, but runs no longer act on it.
Work_kovo_conf_harness_test* buildHarness(const HarnessSettings& settings, const std::vector<const char*>& leftOut) {
  constructPackages();
  TovaDesign::initDesign();
  auto* root = tovaCreate<HarnessRoot>(settings, leftOut);
  roots().push_back(root);
  currentConfiguration = root->topModuleInstantiate();
  return root->harness;
}

Work_kovo_conf_behavioral* buildTopAlone() {
  constructPackages();
  TovaDesign::initDesign();
  roots().push_back(tovaCreate<TopRoot>());
  currentConfiguration = roots().back()->topModuleInstantiate();
  // The unit is the only child expected under the root; at() throws if elaboration added none.
  return static_cast<Work_kovo_conf_behavioral*>(roots().back()->children().at(0));
}

// One clock period per edge. For 40 edges the run stops at 800 ns, after sample 40 at 795 ns and
// before edge 41 at 810 ns, so the number of samples equals edges.
int runHarness(int edges) { return runDesign(20LL * edges); }

int runDesign(long long stopNs) {
  std::string stop = "--stop-time=" + std::to_string(stopNs) + "ns";
  std::string program = "kovo_conf_sim_tests";
  // The kernel takes writable argument strings, so they point into local std::string buffers that
  // live until runTcl() returns. The count 2 leaves out the closing null.
  char* argv[] = {program.data(), stop.data(), nullptr};
  return globalKernel->runTcl(currentConfiguration, roots().back(), "_top", 2, argv);
}
