// Elaboration of the loader and the test bench: regions, generics, ports,
// initial values, processes and the callbacks of the instance uut.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "snapshot_fixture.h"

namespace {

// Copies the bytes out of the value storage instead of casting its pointer to int*, which
// alignment and aliasing rules could forbid. The object must hold at least sizeof(int) bytes, so
// this suits step; sim is read through value[0] instead.
int integerValue(const Tova__s4& g) {
  int v;
  std::memcpy(&v, g.value, sizeof v);
  return v;
}

// Path names of the registered processes.
std::vector<std::string> pathsOfProcesses() {
  // The order is that of globalDesign->processes(), so comparing the whole list also pins the
  // order in which processes were registered.
  std::vector<std::string> labels;
  // Puts the owner's path in front of the process's own path name, which gives entries such as
  // ":kovo_conf_tb_vhd:uut:_p60".
  for (const Tova__s7* p : globalDesign->processes()) labels.push_back(p->pathName().insert(0, p->owner()->pathName()));
  return labels;
}

// A loader made by the instance factory and given its ports, as a parent's
// architectureInstantiate leaves it before the port map. Nothing of the
// kernel refers to it until vhdlArchImplement registers its processes.
std::unique_ptr<Work_kovo_conf_behavioral> newLoader(const char* name) {
  // Calling this for each loader builds nothing twice: a package is constructed only while its
  // global pointer is null.
  buildPackages();
  // The cast is unchecked, so IF1 must really return a loader. Holding it in a unique_ptr frees it
  // at the end of a test that never registers its processes.
  std::unique_ptr<Work_kovo_conf_behavioral> loader(
      static_cast<Work_kovo_conf_behavioral*>(IF1(nullptr, name, 0, nullptr)));
  loader->constructPorts();
  return loader;
}

// Stops before vhdlArchImplement, so signals() is expected to hold the eleven ports alone, without
// internal signals such as cntr.
TEST(KovoConf, RegionGenericsAndPorts) {
  TovaDesign::initDesign();
  std::unique_ptr<Work_kovo_conf_behavioral> loader = newLoader("uut");
  EXPECT_EQ(loader->name(), "uut");
  EXPECT_EQ(loader->unitName(), "kovo_conf");
  EXPECT_EQ(loader->archName(), "Behavioral");
  EXPECT_EQ(loader->location(), "C:/labproj/KOVO_conf/kovo_conf.vhd:60");
  EXPECT_EQ(loader->kind(), Tova::ArchBlk);
  ASSERT_EQ(loader->generics().size(), 2u);
  // Compares addresses: the list must point at the loader's own members, with step ahead of sim.
  EXPECT_EQ(loader->generics()[0], &loader->step);
  EXPECT_EQ(loader->generics()[1], &loader->sim);
  // These are the compiled defaults, the same 1 and '0' that the generic map test expects when no
  // value is given.
  EXPECT_EQ(integerValue(loader->step), 1);
  EXPECT_EQ(loader->sim.value[0], SL::Zero);

  struct Port {
    const char* name;
    int kind;
  };
  // Rows are matched to signals() by index, so the order of this table is checked along with names
  // and kinds.
  const Port ports[] = {{"clk", Tova::InSig},     {"mclk", Tova::OutSig},   {"md", Tova::OutSig},
                        {"ms_n", Tova::OutSig},   {"mw_n", Tova::OutSig},   {"mh_n", Tova::OutSig},
                        {"init_b", Tova::InSig},  {"done", Tova::InSig},    {"cclk", Tova::OutSig},
                        {"prog_b", Tova::OutSig}, {"fpga_ctrl", Tova::InoutSig}};
  // A fatal check, because the loop below indexes signals() up to the size of the table.
  ASSERT_EQ(loader->signals().size(), std::size(ports));
  for (std::size_t i = 0; i < std::size(ports); ++i) {
    SCOPED_TRACE(ports[i].name);
    EXPECT_STREQ(loader->signals()[i]->name(), ports[i].name);
    EXPECT_EQ(loader->signals()[i]->kind(), ports[i].kind);
    EXPECT_EQ(loader->signals()[i]->value[0], SL::U);
  }
  // fpga_ctrl is a vector declared 3 downto 0, so its bounds must exist before they are read; the
  // loop above looked only at its leftmost element.
  const TovaConstraints* b = loader->fpga_ctrl.bounds;
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->left, 3);
  EXPECT_EQ(b->right, 0);
  EXPECT_EQ(b->direction, Tova::Downto);
  EXPECT_NE(loader->flags & Tova__s6::kInterfaceConstructedFlag, 0u);
}

TEST(KovoConf, ImplementationGivesInitialValuesAndFiveProcesses) {
  TovaDesign::initDesign();
  // Its processes keep it from now on.
  Work_kovo_conf_behavioral* loader = newLoader("uut").release();
  // Internal signals get their initial values and the processes are registered here; the loader
  // must outlive this call, which is why it was released from its unique_ptr.
  loader->vhdlArchImplement();
  // "110" & "111111111111111111110000", cntr(26) first.
  const char expected[27] = {SL::One, SL::One, SL::Zero, SL::One, SL::One, SL::One,  SL::One,  SL::One,  SL::One,
                             SL::One, SL::One, SL::One,  SL::One, SL::One, SL::One,  SL::One,  SL::One,  SL::One,
                             SL::One, SL::One, SL::One,  SL::One, SL::One, SL::Zero, SL::Zero, SL::Zero, SL::Zero};
  // Elements are one byte each, leftmost first: 3 from "110" and 24 from the second literal make
  // 27. The '0' at index 2 of the array is therefore cntr(24), and the last four are cntr(3) down
  // to cntr(0).
  EXPECT_EQ(std::memcmp(loader->cntr.value, expected, 27), 0);
  EXPECT_EQ(loader->cntr.bounds->left, 26);
  EXPECT_EQ(loader->cntr.bounds->right, 0);
  EXPECT_EQ(loader->cntr.bounds->length(), 27);
  for (const Tova__s1* s : {&loader->clkdv2, &loader->en_mclk, &loader->en_cclk}) {
    EXPECT_EQ(s->value[0], SL::Zero) << s->name();
    EXPECT_EQ(s->kind(), Tova::InternalSig);
  }
  // Only this loader was implemented since initDesign, so each registered process must name it as
  // owner, and the five labels must come in this order.
  std::vector<std::string> labels;
  for (const Tova__s7* p : globalDesign->processes()) {
    labels.push_back(p->label());
    EXPECT_EQ(p->owner(), loader);
    EXPECT_EQ(p->file(), "C:/labproj/KOVO_conf/kovo_conf.vhd");
  }
  EXPECT_EQ(labels, (std::vector<std::string>{":60", ":61", ":62", ":63", ":64"}));
}

// A null name falls back to the entity's name, while a given name is kept. Each temporary loader
// lives until the end of its statement, long enough for the comparison.
TEST(KovoConf, FactoryNamesAnUnnamedInstanceAfterItsEntity) {
  TovaDesign::initDesign();
  EXPECT_EQ(newLoader(nullptr)->name(), "kovo_conf");
  EXPECT_EQ(newLoader("other")->name(), "other");
}

TEST(InstanceCallbacks, GenericMapTakesGivenValuesElseTheCompiledOnes) {
  static const int five = 5;
  static const char one = SL::One;
  // Values travel as pointers to raw bytes, one per generic in the order step, sim: an int for the
  // first and a single char for the second.
  const char* bothGiven[] = {reinterpret_cast<const char*>(&five), &one};
  const char* bothNull[] = {nullptr, nullptr};
  const char* simOnly[] = {nullptr, &one};
  struct Case {
    const char* what;
    int count;
    const char** values;
    int step;
    char sim;
  };
  // An entry counts only if its index is below the count and its pointer is not null. With count 1
  // and both values given, step becomes 5 but sim, at index 1, keeps '0'. A negative count behaves
  // like 0.
  const Case cases[] = {
      {"count 0", 0, bothGiven, 1, SL::Zero},        {"null values", 2, bothNull, 1, SL::Zero},
      {"both given", 2, bothGiven, 5, SL::One},      {"only step within the count", 1, bothGiven, 5, SL::Zero},
      {"a given sim alone", 2, simOnly, 1, SL::One}, {"a negative count", -1, bothGiven, 1, SL::Zero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new design and loader for each case, so a value mapped in one case cannot show up in the
    // next.
    TovaDesign::initDesign();
    std::unique_ptr<Work_kovo_conf_behavioral> loader = newLoader("uut");
    GM1(nullptr, loader.get(), c.count, reinterpret_cast<char*>(c.values));
    EXPECT_EQ(integerValue(loader->step), c.step);
    EXPECT_EQ(loader->sim.value[0], c.sim);
  }
}

TEST(InstanceCallbacks, PortMapConnectsEachPairIgnoringLetterCase) {
  // With uut left out the bench makes no loader of its own, and the only port connections are
  // those made by the PM1 calls below.
  TestBenchDesign d({"uut"});  // its signals serve as actuals
  Work_kovo_conf_tb_vhd_behavior* bench = d.bench;
  std::unique_ptr<Work_kovo_conf_behavioral> loader = newLoader("uut");
  // A flat array of port name and actual in turn, so six entries make three pairs; a null actual
  // leaves its port open.
  const void* pairs[] = {"CLK", &bench->clk, "Done", nullptr, "FPGA_ctrl", &bench->fpga_ctrl};
  PM1(bench, loader.get(), 0, reinterpret_cast<char*>(pairs));
  // A count of 0 maps nothing even though the array is filled. An unconnected signal is its own
  // root.
  EXPECT_EQ(loader->clk.root(), &loader->clk);
  // The count is in pairs, not in array entries.
  PM1(bench, loader.get(), 3, reinterpret_cast<char*>(pairs));
  EXPECT_EQ(loader->clk.root(), &bench->clk);
  EXPECT_EQ(loader->done.root(), &loader->done);  // open
  EXPECT_EQ(loader->fpga_ctrl.root(), &bench->fpga_ctrl);
  // Compares pointers, not contents: once connected, the port uses the actual's value storage, so
  // a change on one side is seen on the other.
  EXPECT_EQ(loader->fpga_ctrl.value, bench->fpga_ctrl.value);
}

TEST(TestBench, ElaborationConnectsUutAndRegistersSevenPlusFiveProcesses) {
  TestBenchDesign d;
  EXPECT_EQ(d.bench->unitName(), "kovo_conf_tb_vhd");
  EXPECT_EQ(d.bench->archName(), "behavior");
  EXPECT_EQ(d.bench->location(), "C:/labproj/KOVO_conf/kovo_conf_tb.vhd:76");
  // uut() yields null when the bench has no child, so this must stop the test before the pointer
  // is used.
  ASSERT_NE(d.uut(), nullptr);
  EXPECT_EQ(d.uut()->name(), "uut");
  Work_kovo_conf_behavioral* uut = d.uut();
  const std::pair<Tova__s1*, Tova__s1*> connected[] = {
      {&uut->clk, &d.bench->clk},   {&uut->init_b, &d.bench->init_b},       {&uut->done, &d.bench->done},
      {&uut->mclk, &d.bench->mclk}, {&uut->md, &d.bench->md},               {&uut->ms_n, &d.bench->ms_n},
      {&uut->mw_n, &d.bench->mw_n}, {&uut->mh_n, &d.bench->mh_n},           {&uut->cclk, &d.bench->cclk},
      {&uut->prog_b, &d.bench->prog_b}, {&uut->fpga_ctrl, &d.bench->fpga_ctrl}};
  // Equal roots mean that port and bench signal are one net; the port's name is printed to tell
  // which pair failed.
  for (const auto& [port, actual] : connected) EXPECT_EQ(port->root(), actual) << port->name();
  // The bench's seven come first because the fixture calls its vhdlArchImplement before
  // architectureInstantiate, which brings in the five of uut.
  EXPECT_EQ(pathsOfProcesses(),
            (std::vector<std::string>{":kovo_conf_tb_vhd:_p76", ":kovo_conf_tb_vhd:_p77", ":kovo_conf_tb_vhd:_p78",
                                      ":kovo_conf_tb_vhd:_p79", ":kovo_conf_tb_vhd:_p94", ":kovo_conf_tb_vhd:_p95",
                                      ":kovo_conf_tb_vhd:tb", ":kovo_conf_tb_vhd:uut:_p60",
                                      ":kovo_conf_tb_vhd:uut:_p61", ":kovo_conf_tb_vhd:uut:_p62",
                                      ":kovo_conf_tb_vhd:uut:_p63", ":kovo_conf_tb_vhd:uut:_p64"}));
  std::vector<std::string> benchLabels;
  for (const Tova__s7* p : globalDesign->processes()) {
    // Drops the five processes of uut, which are registered in the same design but belong to
    // another region and source file.
    if (p->owner() != d.bench) continue;
    benchLabels.push_back(p->label());
    EXPECT_EQ(p->file(), "C:/labproj/KOVO_conf/kovo_conf_tb.vhd");
  }
  // An unnamed process is labelled by a colon and a number alone; a named one adds its name, as in
  // ":118 tb".
  EXPECT_EQ(benchLabels, (std::vector<std::string>{":76", ":77", ":78", ":79", ":94", ":95", ":118 tb"}));
}

TEST(TestBench, FactoryBuildsAnUnelaboratedBench) {
  TovaDesign::initDesign();
  buildPackages();
  // The bench can be owned by a unique_ptr here because vhdlArchImplement is not called, so no
  // process is registered that refers to it.
  std::unique_ptr<Work_kovo_conf_tb_vhd_behavior> bench(createWork_kovo_conf_tb_vhd_behavior("bench"));
  EXPECT_EQ(bench->name(), "bench");
  EXPECT_EQ(bench->unitName(), "kovo_conf_tb_vhd");
  EXPECT_EQ(bench->kind(), Tova::ArchBlk);
  EXPECT_TRUE(bench->signals().empty());
  // No ports: constructPorts only completes the interface.
  bench->constructPorts();
  EXPECT_NE(bench->flags & Tova__s6::kInterfaceConstructedFlag, 0u);
  EXPECT_TRUE(bench->signals().empty());
}

TEST(TestBench, SignalsAndTheirInitialValues) {
  // Nothing is run, so these are values before any driver acts: prog_b is 'U' here but 'H' after
  // the 100 ns run of the next test.
  TestBenchDesign d;
  struct Expected {
    const char* name;
    int length;
    char value;
  };
  const Expected expected[] = {{"cntr", 16, SL::Zero}, {"clk", 1, SL::Zero},    {"init_b", 1, SL::One},
                               {"done", 1, SL::Zero},  {"fpga_ctrl", 4, SL::U}, {"mclk", 1, SL::U},
                               {"md", 1, SL::U},       {"ms_n", 1, SL::U},      {"mw_n", 1, SL::U},
                               {"mh_n", 1, SL::U},     {"cclk", 1, SL::U},      {"prog_b", 1, SL::U}};
  const std::vector<Tova__s1*>& signals = d.bench->signals();
  // Must be fatal, since the loop takes its limit from signals and uses it to index the table.
  ASSERT_EQ(signals.size(), std::size(expected));
  for (std::size_t i = 0; i < signals.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_STREQ(signals[i]->name(), expected[i].name);
    EXPECT_EQ(signals[i]->kind(), Tova::InternalSig);
    EXPECT_EQ(signals[i]->elementCount(), expected[i].length);
    for (int e = 0; e < expected[i].length; ++e) EXPECT_EQ(signals[i]->value[e], expected[i].value) << e;
  }
}

TEST(TestBench, AnInstanceLeftOutLeavesTheBenchWithItsOwnProcesses) {
  TestBenchDesign d({"uut"});
  EXPECT_EQ(d.uut(), nullptr);
  EXPECT_EQ(globalDesign->processes().size(), 7u);
  // Keeps the run's console output out of the test log; the captured text is dropped, as only the
  // exit status and final values matter.
  testing::internal::CaptureStdout();
  EXPECT_EQ(d.run({"--stop-time=100ns"}), 0);
  testing::internal::GetCapturedStdout();
  // fpga_ctrl(1) has no driver; fpga_ctrl(0) resolves '0' with the stimulus
  // process's 'U'; prog_b has the bench's 'H' alone.
  const char fpgaCtrl[4] = {SL::One, SL::One, SL::U, SL::U};
  EXPECT_EQ(std::memcmp(d.bench->fpga_ctrl.value, fpgaCtrl, 4), 0);
  EXPECT_EQ(d.bench->prog_b.value[0], SL::H);
  EXPECT_EQ(d.bench->mh_n.value[0], SL::U);
  // A rise needs a low level just before it, so '1' here also shows that events due exactly at the
  // stop time are still executed.
  EXPECT_EQ(d.bench->clk.value[0], SL::One);  // risen at 20, 60 and 100 ns
}

}  // namespace
