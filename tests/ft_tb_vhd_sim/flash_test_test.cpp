// flash_test elaborated through the configuration under a test parent; the
// RAM instance inside flash is left out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "flash.h"
#include "flash_test.h"
#include "kovo_conf.h"
#include "units_fixture.h"

namespace {

// A parent of flash_test (instance dut) with one signal per port, of the port's name.
class Work_flash_test_parent_test : public TestBenchRegion {
 public:
  Work_flash_test_parent_test()
      : TestBenchRegion(false, "parent", "flash_test_parent", "test", "flash_test_parent.vhd:1", Tova::ArchBlk, 1) {}

  // The single-bit signals are set up in one loop with a null name, while the three vectors get a
  // name and bounds, addr being 32 bits and the two data buses 8. No process here drives any of
  // them, so clk never has an edge in these tests.
  void vhdlArchImplement() override {
    for (Tova__s1* s : {&clk, &reset_, &re, &we, &done, &mq, &ack, &cclk, &prog_b, &md, &mc, &mh_n, &mw_n, &ms_n}) {
      s->initialize(nullptr, &IeeeStd_logic_1164->std_logic, this, Tova::InternalSig, nullptr);
      s->setDefaultValue(nullptr);
    }
    const TovaType* vector = &IeeeStd_logic_1164->std_logic_vector;
    addr.initialize("addr", vector, MKConstr(31, 0, Tova::Downto), this, Tova::InternalSig, nullptr, true);
    wdata.initialize("wdata", vector, MKConstr(7, 0, Tova::Downto), this, Tova::InternalSig, nullptr, true);
    rdata.initialize("rdata", vector, MKConstr(7, 0, Tova::Downto), this, Tova::InternalSig, nullptr, true);
    for (Tova__s1* s : {&addr, &wdata, &rdata}) s->setDefaultValue(nullptr);
  }

  void architectureInstantiate(TovaConfigDecl* configuration) override;

  // Kept as members because their addresses are handed to connectSig and later compared with what
  // root() returns.
  Tova__s1 clk, reset_, re, we, addr, wdata, rdata, ack, done, cclk, prog_b, mq, md, mc, mh_n, mw_n, ms_n;
  // Stays null when the configuration yields no child; the tests dereference it.
  Work_flash_test_behavioral* dut = nullptr;
};

// The three callbacks that architectureInstantiate hands to the configuration: this one creates
// the child, GM9 has no generics to set, and PM9 passes the name and signal pairs on to the
// child's ports.
Tova__s6* IF9(Work_flash_test_parent_test*, const char* name, int, char*) {
  return createWork_flash_test_behavioral(name);
}
void GM9(Work_flash_test_parent_test*, Tova__s6*, int, char*) {}
void PM9(Work_flash_test_parent_test*, Tova__s6* child, int count, char* pairs) {
  connectPortPairs(child, count, pairs);
}

void Work_flash_test_parent_test::architectureInstantiate(TovaConfigDecl* configuration) {
  // A null child means the instance was not created, and dut then keeps its null value.
  Tova__s6* child = configuration->instantiate(this, "dut", "flash_test", &IF9, 0);
  if (!child) return;
  configuration->setGeneric(this, child, &GM9, 0);
  // The ports have to exist before connectSig refers to them by name.
  child->constructPorts();
  // 17 is the number of name and signal pairs that follow and must change with the list. Pairs are
  // matched by name, so their order is free: done comes before rdata here although the entity
  // declares it after.
  configuration->connectSig(this, child, &PM9, 17, "clk", &clk, "reset", &reset_, "re", &re, "we", &we, "addr",
                            &addr, "wdata", &wdata, "done", &done, "mq", &mq, "rdata", &rdata, "ack", &ack, "cclk",
                            &cclk, "prog_b", &prog_b, "md", &md, "mc", &mc, "mh_n", &mh_n, "mw_n", &mw_n, "ms_n",
                            &ms_n);
  // The child's own signals come first, because its sub-instances are connected to init_b and
  // fpga_ctrl in the next step.
  child->vhdlArchImplement();
  configuration->architectureInstantiate(child);
  dut = static_cast<Work_flash_test_behavioral*>(child);
}

// The test parent with flash_test elaborated; i_buf always left out.
struct Design : TestDesign<Work_flash_test_parent_test> {
  explicit Design(std::vector<const char*> leftOut = {})
      : TestDesign(withRamLeftOut(leftOut), [] { return tovaCreate<Work_flash_test_parent_test>(); }) {}

  // Takes the list by value and appends to that copy, so {"uut"} becomes {"uut", "i_buf"}.
  static std::vector<const char*> withRamLeftOut(std::vector<const char*> labels) {
    labels.push_back("i_buf");
    return labels;
  }
  // Looks an instance up by its label inside dut and gives null when it was left out. dut itself
  // must not be null.
  Tova__s6* child(const char* name) const {
    for (Tova__s6* c : parent->dut->children())
      if (c->name() == name) return c;
    return nullptr;
  }
  // A static_cast of null is still null, so callers can test the result to see whether the
  // instance exists.
  Work_kovo_conf_behavioral* loader() const { return static_cast<Work_kovo_conf_behavioral*>(child("uut")); }
  Work_flash_behavioral* flash() const { return static_cast<Work_flash_behavioral*>(child("uut2")); }
};

// The generic is stored as raw bytes; copying them avoids reading the buffer through an int
// pointer. The buffer must hold at least sizeof(int) bytes.
int integerValue(const Tova__s4& g) {
  int v;
  std::memcpy(&v, g.value, sizeof v);
  return v;
}

TEST(FlashTest, RegionAndPortsInOrder) {
  // With both instances left out, only dut's own ports and internal signals remain to be checked.
  Design d({"uut", "uut2"});
  Work_flash_test_behavioral* u = d.parent->dut;
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->unitName(), "flash_test");
  EXPECT_EQ(u->archName(), "Behavioral");
  EXPECT_EQ(u->location(), "C:/labproj/KOVO_conf/flash_test.vhd:87");
  EXPECT_TRUE(u->children().empty());
  struct Expected {
    const char* name;
    int kind;
    int length;
  };
  const Expected expected[] = {
      {"clk", Tova::InSig, 1},      {"reset", Tova::InSig, 1},   {"re", Tova::InSig, 1},
      {"we", Tova::InSig, 1},       {"addr", Tova::InSig, 32},   {"wdata", Tova::InSig, 8},
      {"rdata", Tova::OutSig, 8},   {"ack", Tova::OutSig, 1},    {"done", Tova::InSig, 1},
      {"cclk", Tova::OutSig, 1},    {"prog_b", Tova::OutSig, 1}, {"mq", Tova::InSig, 1},
      {"md", Tova::OutSig, 1},      {"mc", Tova::OutSig, 1},     {"mh_n", Tova::OutSig, 1},
      {"mw_n", Tova::OutSig, 1},    {"ms_n", Tova::OutSig, 1},   {"init_b", Tova::InternalSig, 1},
      {"fpga_ctrl", Tova::InternalSig, 4}};
  // Fatal on a mismatch, since the loop below indexes signals() by the expected count.
  ASSERT_EQ(u->signals().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_STREQ(u->signals()[i]->name(), expected[i].name);
    EXPECT_EQ(u->signals()[i]->kind(), expected[i].kind);
    EXPECT_EQ(u->signals()[i]->elementCount(), expected[i].length);
  }
  // The port reset is registered under its VHDL name.
  EXPECT_EQ(u->signals()[1], &u->reset_);
  EXPECT_EQ(u->reset_.root(), &d.parent->reset_);
}

TEST(FlashTest, LoaderGetsStepFourAndSimOneAndItsElevenPorts) {
  Design d;
  Work_kovo_conf_behavioral* loader = d.loader();
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(integerValue(loader->step), 4);
  EXPECT_EQ(loader->sim.value[0], SL::One);
  Work_flash_test_behavioral* ft = d.parent->dut;
  Work_flash_test_parent_test* p = d.parent;
  const std::pair<const Tova__s1*, const Tova__s1*> connected[] = {
      {&loader->clk, &p->clk},     {&loader->init_b, &ft->init_b},       {&loader->done, &p->done},
      {&loader->mclk, &p->mc},     {&loader->md, &p->md},                {&loader->ms_n, &p->ms_n},
      {&loader->mw_n, &p->mw_n},   {&loader->mh_n, &p->mh_n},            {&loader->cclk, &p->cclk},
      {&loader->prog_b, &p->prog_b}, {&loader->fpga_ctrl, &ft->fpga_ctrl}};
  // root() follows a port up through dut: clk ends at the parent's signal, while init_b and
  // fpga_ctrl end at dut's internal ones. Offset 0 means the port starts at the first element of
  // its root.
  for (const auto& [port, actual] : connected) {
    EXPECT_EQ(port->root(), actual) << port->name();
    EXPECT_EQ(port->rootOffset(), 0) << port->name();
  }
}

// The element actuals were sub-signals on elaboration's stack; the kernel
// keeps (fpga_ctrl, element) and the connections work after they are gone.
TEST(FlashTest, FlashPortsAndTheElementActualsOfFpgaCtrl) {
  Design d;
  Work_flash_behavioral* f = d.flash();
  ASSERT_NE(f, nullptr);
  Work_flash_test_behavioral* ft = d.parent->dut;
  Work_flash_test_parent_test* p = d.parent;
  struct Expected {
    const Tova__s1* port;
    const Tova__s1* root;
    int offset;
  };
  // The offset counts from the left of fpga_ctrl(3 downto 0), so it is 3 minus the index: mw_n at
  // 0 is element 3, reconf_b at 1 is element 2, md at 3 is element 0. No port here has offset 2.
  const Expected expected[] = {
      {&f->clk, &p->clk, 0},           {&f->reset_, &p->reset_, 0},  {&f->re, &p->re, 0},
      {&f->we, &p->we, 0},             {&f->wdata, &p->wdata, 0},    {&f->addr, &p->addr, 0},
      {&f->mq, &p->mq, 0},             {&f->rdata, &p->rdata, 0},    {&f->ack, &p->ack, 0},
      {&f->reconf_b, &ft->fpga_ctrl, 1}, {&f->md, &ft->fpga_ctrl, 3}, {&f->mw_n, &ft->fpga_ctrl, 0},
      {&f->mcs, &ft->init_b, 0}};
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.port->name());
    EXPECT_EQ(e.port->root(), e.root);
    EXPECT_EQ(e.port->rootOffset(), e.offset);
  }
  ASSERT_EQ(d.run(100), 0);
  // Without a clock: fpga_ctrl(3) <= mw_n '1', (2) <= reconf_b '1', (1)
  // driven by nothing, (0) <= md, assigned on clock edges only.
  EXPECT_EQ(text(ft->fpga_ctrl), "11UU");
  EXPECT_EQ(text(ft->init_b), "U");
  // The loader reads them: mw_n <= fpga_ctrl(3).
  EXPECT_EQ(text(p->mw_n), "1");
  EXPECT_EQ(text(p->mh_n), "1");
}

TEST(FlashTest, ProcessesInElaborationOrder) {
  Design d;
  std::vector<std::string> paths;
  // The owner's path and the process's own path are joined, as in ":parent:dut:uut" and ":_p60".
  for (const Tova__s7* p : globalDesign->processes()) paths.push_back(p->owner()->pathName() + p->pathName());
  const std::vector<std::string> expected = {
      ":parent:dut:uut:_p60",  ":parent:dut:uut:_p61",  ":parent:dut:uut:_p62",  ":parent:dut:uut:_p63",
      ":parent:dut:uut2:_p96", ":parent:dut:uut2:_p97", ":parent:dut:uut2:_p98", ":parent:dut:uut2:_p147"};
  // Comparing whole vectors checks count as well as order: four loader processes, then four of
  // flash, and none owned by the parent or dut.
  EXPECT_EQ(paths, expected);
}

// Each block has its own Design, so the first is destroyed before the second is elaborated.
TEST(FlashTest, EachInstanceCanBeLeftOutAlone) {
  {
    Design d({"uut2"});
    EXPECT_NE(d.loader(), nullptr);
    EXPECT_EQ(d.flash(), nullptr);
    ASSERT_EQ(d.run(100), 0);
    // Only flash drives fpga_ctrl, so without it all four elements stay 'U'.
    EXPECT_EQ(text(d.parent->dut->fpga_ctrl), "UUUU");
  }
  {
    Design d({"uut"});
    EXPECT_EQ(d.loader(), nullptr);
    ASSERT_NE(d.flash(), nullptr);
    ASSERT_EQ(d.run(100), 0);
    // The same value as with the loader present, which only reads this signal.
    EXPECT_EQ(text(d.parent->dut->fpga_ctrl), "11UU");
  }
}

TEST(FlashTest, GenericMapTakesGivenValuesElseStepFourAndSimOne) {
  static const int seven = 7;
  static const char zero = SL::Zero;
  // Generic values travel as addresses of their raw bytes: an int for step, a single logic
  // character for sim.
  const char* given[] = {reinterpret_cast<const char*>(&seven), &zero};
  const char* none[] = {nullptr, nullptr};
  struct Case {
    int count;
    const char** values;
    int step;
    char sim;
  };
  // An entry counts only if its index is below count and its pointer is not null. With count 1,
  // step takes 7 but sim falls back to '1'; with count 0 both given values are ignored.
  const Case cases[] = {{2, none, 4, SL::One}, {2, given, 7, SL::Zero}, {1, given, 7, SL::One}, {0, given, 4, SL::One}};
  Design d({"uut", "uut2"});
  for (const Case& c : cases) {
    // Called directly with no parent and no label, in which case the instance is named after its
    // unit. A new loader per case keeps one case's values out of the next.
    Work_kovo_conf_behavioral* loader = static_cast<Work_kovo_conf_behavioral*>(IF2(nullptr, nullptr, 0, nullptr));
    EXPECT_EQ(loader->name(), "kovo_conf");
    GM2(nullptr, loader, c.count, reinterpret_cast<char*>(c.values));
    EXPECT_EQ(integerValue(loader->step), c.step) << c.count;
    EXPECT_EQ(loader->sim.value[0], c.sim) << c.count;
    // The loader was created outside the elaborated design, so the test deletes it itself.
    delete loader;
  }
}

}  // namespace
