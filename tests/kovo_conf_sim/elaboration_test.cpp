// Elaboration of kovo_conf: as the top unit alone, and as an instance of the
// test parent through the configuration and its callbacks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"

namespace {

// The unit reports its location as this path plus ":60", and each of its processes reports this
// path as its file.
const std::string kPath = "C:/labproj/KOVO_conf/kovo_conf.vhd";

// Generic values are held as raw bytes, so the int is copied out with memcpy instead of being read
// through a cast pointer. The storage must hold at least sizeof(int) bytes in host byte order.
int genericInt(const Tova__s4& g) {
  int v;
  std::memcpy(&v, g.value, sizeof v);
  return v;
}

// Characters come out in storage order, leftmost element first, so the text for cntr starts with
// cntr(23) and the text for fpga_ctrl with fpga_ctrl(3).
std::string codes(const Tova__s1& s) {
  std::string text;
  for (int i = 0; i < s.elementCount(); ++i) text += logicChar(s.value[i]);
  return text;
}

// No parent supplies a generic map or port map here, so step = 1 and sim = '0' are the unit's own
// defaults and every port still holds 'U'. Nothing has run yet: the values checked are those left
// by elaboration.
TEST(KovoConfElaboration, TopUnitRegionGenericsPortsAndSignals) {
  Work_kovo_conf_behavioral* u = buildTopAlone();
  EXPECT_EQ(u->name(), "kovo_conf");
  EXPECT_EQ(u->unitName(), "kovo_conf");
  EXPECT_EQ(u->archName(), "Behavioral");
  EXPECT_EQ(u->location(), kPath + ":60");
  EXPECT_EQ(u->kind(), Tova::ArchBlk);
  EXPECT_TRUE(u->flags & Tova__s6::kInterfaceConstructedFlag);

  ASSERT_EQ(u->generics().size(), 2u);
  EXPECT_EQ(u->generics()[0], &u->step);
  EXPECT_EQ(u->generics()[1], &u->sim);
  EXPECT_STREQ(u->step.name(), "step");
  EXPECT_EQ(u->step.type, TovaStandardPkg::Integer);
  EXPECT_EQ(genericInt(u->step), 1);
  EXPECT_STREQ(u->sim.name(), "sim");
  EXPECT_EQ(u->sim.type, &IeeeStd_logic_1164->std_logic);
  EXPECT_EQ(u->sim.value[0], SL::Zero);

  struct Expected {
    const Tova__s1* signal;
    const char* name;
    int kind;
    std::string value;
  };
  // The order matters: entry i is compared by address with signals()[i], the eleven ports first
  // and then the internal signals. A signal added to the unit needs its row at the same position.
  const Expected expected[] = {
      {&u->clk, "clk", Tova::InSig, "U"},         {&u->mclk, "mclk", Tova::OutSig, "U"},
      {&u->md, "md", Tova::OutSig, "U"},          {&u->ms_n, "ms_n", Tova::OutSig, "U"},
      {&u->mw_n, "mw_n", Tova::OutSig, "U"},      {&u->mh_n, "mh_n", Tova::OutSig, "U"},
      {&u->init_b, "init_b", Tova::InSig, "U"},   {&u->done, "done", Tova::InSig, "U"},
      {&u->cclk, "cclk", Tova::OutSig, "U"},      {&u->prog_b, "prog_b", Tova::OutSig, "U"},
      {&u->fpga_ctrl, "fpga_ctrl", Tova::InSig, "UUUU"},
      {&u->cntr, "cntr", Tova::InternalSig, std::string(24, '0')},
      {&u->clkdv2, "clkdv2", Tova::InternalSig, "0"},
      {&u->en_mclk, "en_mclk", Tova::InternalSig, "0"},
      {&u->en_cclk, "en_cclk", Tova::InternalSig, "0"},
      {&u->backup, "backup", Tova::InternalSig, "0"},
  };
  // The loop indexes both lists with one counter, so a size mismatch has to end the test here.
  ASSERT_EQ(u->signals().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const Expected& e = expected[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(u->signals()[i], e.signal);
    EXPECT_STREQ(e.signal->name(), e.name);
    EXPECT_EQ(e.signal->kind(), e.kind);
    EXPECT_EQ(codes(*e.signal), e.value);
  }
  const TovaType* logic = &IeeeStd_logic_1164->std_logic;
  EXPECT_EQ(u->clk.type, logic);
  EXPECT_EQ(u->backup.type, logic);
  ASSERT_NE(u->fpga_ctrl.bounds, nullptr);
  EXPECT_EQ(u->fpga_ctrl.type, &IeeeStd_logic_1164->std_logic_vector);
  EXPECT_EQ(u->fpga_ctrl.bounds->left, 3);
  EXPECT_EQ(u->fpga_ctrl.bounds->right, 0);
  EXPECT_EQ(u->fpga_ctrl.bounds->direction, Tova::Downto);
  ASSERT_NE(u->cntr.bounds, nullptr);
  EXPECT_EQ(u->cntr.bounds->left, 23);
  EXPECT_EQ(u->cntr.bounds->right, 0);
  EXPECT_EQ(u->cntr.bounds->direction, Tova::Downto);
}

TEST(KovoConfElaboration, FiveProcessesWithTheirSensitivity) {
  Work_kovo_conf_behavioral* u = buildTopAlone();
  const std::vector<Tova__s7*>& p = globalDesign->processes();
  ASSERT_EQ(p.size(), 5u);
  const char* const labels[] = {":60", ":61", ":62", ":63", ":104"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(p[i]->label(), labels[i]);
    EXPECT_EQ(p[i]->file(), kPath);
    EXPECT_EQ(p[i]->owner(), u);
  }
  auto* clocked = dynamic_cast<Work_kovo_conf_behavioral_P224*>(p[3]);
  ASSERT_NE(clocked, nullptr);
  EXPECT_EQ(clocked->unit, u);
  // The wait on clk must be the process's own waitRecord, hence the comparison of addresses.
  // init_b has no wait entry although en_mclk follows it: it is sampled on clock edges and must
  // not wake the process by itself.
  EXPECT_EQ(Tova__s1::findWaitInfo(&u->clk, 0, 0, clocked), &clocked->waitRecord);
  EXPECT_EQ(Tova__s1::findWaitInfo(&u->init_b, 0, 0, clocked), nullptr);

  // Line 60 reads fpga_ctrl(3) only, line 62 en_mclk; 61 and 104 nothing.
  EXPECT_NE(Tova__s1::findWaitInfo(&u->fpga_ctrl, 0, 0, p[0]), nullptr);
  // Wait ranges are element offsets counted from the left, not VHDL indices. For 3 downto 0,
  // offset 0 is fpga_ctrl(3), and offsets 1 to 3 are fpga_ctrl(2) down to fpga_ctrl(0).
  EXPECT_EQ(Tova__s1::findWaitInfo(&u->fpga_ctrl, 1, 3, p[0]), nullptr);
  EXPECT_NE(Tova__s1::findWaitInfo(&u->en_mclk, 0, 0, p[2]), nullptr);
  for (Tova__s1* s : {&u->clk, &u->init_b, &u->done, &u->fpga_ctrl, &u->en_mclk}) {
    EXPECT_EQ(Tova__s1::findWaitInfo(s, 0, s->elementCount() - 1, p[1]), nullptr) << s->name();
    EXPECT_EQ(Tova__s1::findWaitInfo(s, 0, s->elementCount() - 1, p[4]), nullptr) << s->name();
  }
  auto* assign60 = dynamic_cast<TovaConcSigAssign*>(p[0]);
  auto* assign104 = dynamic_cast<TovaConcSigAssign*>(p[4]);
  ASSERT_NE(assign60, nullptr);
  ASSERT_NE(assign104, nullptr);
  EXPECT_EQ(assign60->driver()->signal(), &u->mw_n);
  EXPECT_EQ(assign104->driver()->signal(), &u->prog_b);
  EXPECT_EQ(assign104->line(), 104);
}

// Each signal assigned in the clocked process needs one driver that belongs to that process and
// covers every element.
TEST(KovoConfElaboration, ClockedProcessDriversCoverTheirWholeSignals) {
  Work_kovo_conf_behavioral* u = buildTopAlone();
  auto* clocked = dynamic_cast<Work_kovo_conf_behavioral_P224*>(globalDesign->processes().at(3));
  ASSERT_NE(clocked, nullptr);
  const std::pair<Tova__s2*, Tova__s1*> drivers[] = {
      {clocked->en_mclkDriver, &u->en_mclk}, {clocked->clkdv2Driver, &u->clkdv2}, {clocked->mclkDriver, &u->mclk},
      {clocked->cclkDriver, &u->cclk},       {clocked->mdDriver, &u->md},         {clocked->cntrDriver, &u->cntr},
      {clocked->en_cclkDriver, &u->en_cclk}, {clocked->backupDriver, &u->backup},
  };
  for (const auto& [driver, signal] : drivers) {
    SCOPED_TRACE(signal->name());
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->signal(), signal);
    EXPECT_EQ(driver->process(), clocked);
    for (int i = 0; i < signal->elementCount(); ++i) EXPECT_TRUE(driver->drives(i));
    // Only cntr may carry the bit-driven flag; the comparison also fails if a scalar's driver has
    // it.
    EXPECT_EQ((driver->flags & Tova__s2::kBitDrivenFlag) != 0, signal == &u->cntr);
  }
}

// The settings 7 and '1' differ from the unit's defaults 1 and '0', so a generic map that was
// skipped would show up in the values.
TEST(KovoConfElaboration, InstancesGetGenericsAndPortsThroughTheConfiguration) {
  HarnessSettings settings;
  settings.step = 7;
  settings.sim = SL::One;
  Work_kovo_conf_harness_test* h = buildHarness(settings);
  ASSERT_NE(h->uut, nullptr);
  ASSERT_NE(h->spare, nullptr);
  ASSERT_EQ(h->children().size(), 2u);
  // Children appear in the order in which the harness instantiates them, uut before spare.
  EXPECT_EQ(h->children()[0], h->uut);
  EXPECT_EQ(h->children()[1], h->spare);
  EXPECT_EQ(h->uut->name(), "uut");
  EXPECT_EQ(h->uut->pathName(), ":kovo_conf_harness:uut:");
  EXPECT_EQ(genericInt(h->uut->step), 7);
  EXPECT_EQ(h->uut->sim.value[0], SL::One);

  // Every port of uut is an alias of its actual.
  const std::pair<Tova__s1*, Tova__s1*> mapped[] = {
      {&h->uut->clk, &h->clk},   {&h->uut->mclk, &h->mclk},     {&h->uut->md, &h->md},
      {&h->uut->ms_n, &h->ms_n}, {&h->uut->mw_n, &h->mw_n},     {&h->uut->mh_n, &h->mh_n},
      {&h->uut->init_b, &h->init_b}, {&h->uut->done, &h->done}, {&h->uut->cclk, &h->cclk},
      {&h->uut->prog_b, &h->prog_b}, {&h->uut->fpga_ctrl, &h->fpga_ctrl},
  };
  for (const auto& [port, actual] : mapped) {
    // Aliasing is checked twice: the port resolves to the parent's signal, and both point at the
    // same value storage, so a write to one is seen through the other without a copy.
    EXPECT_EQ(port->root(), actual) << port->name();
    EXPECT_EQ(port->value, actual->value) << port->name();
  }
  // The open outputs of spare keep storage of their own.
  EXPECT_EQ(h->spare->clk.root(), &h->clk);
  for (Tova__s1* open : {&h->spare->mclk, &h->spare->md, &h->spare->ms_n, &h->spare->prog_b})
    EXPECT_EQ(open->root(), open) << open->name();
}

// Leaving uut out must skip its generic map, ports, processes and pointer without disturbing
// spare. With both instances there would be 2 + 5 + 5 = 12 processes; here 7 remain. The run also
// shows that the monitor copes with a null uut.
TEST(KovoConfElaboration, LeftOutInstanceSkipsItsStepsAndTheNextStillComes) {
  Work_kovo_conf_harness_test* h = buildHarness(HarnessSettings{}, {"uut"});
  EXPECT_EQ(h->uut, nullptr);
  ASSERT_NE(h->spare, nullptr);
  ASSERT_EQ(h->children().size(), 1u);
  EXPECT_EQ(h->children()[0], h->spare);
  // Harness clock and monitor, then the five processes of spare only.
  EXPECT_EQ(globalDesign->processes().size(), 7u);
  EXPECT_EQ(h->mclk.root(), &h->mclk);
  EXPECT_EQ(runHarness(3), 0);
  EXPECT_EQ(h->mh_n.value[0], SL::U);  // nothing drives it
  EXPECT_EQ(h->spare->mh_n.value[0], SL::One);
}

// The callback is called directly, outside any configuration, because the harness itself always
// passes a label. IF1 ignores the parent and adds the unit to no child list, so the test deletes
// both units.
TEST(KovoConfElaboration, FactoryCallbackNamesAnUnnamedChildAfterItsEntity) {
  Work_kovo_conf_harness_test* h = buildHarness(HarnessSettings{});
  Tova__s6* named = IF1(h, "other", 0, nullptr);
  Tova__s6* unnamed = IF1(h, nullptr, 0, nullptr);
  EXPECT_EQ(named->name(), "other");
  EXPECT_EQ(unnamed->name(), "kovo_conf");
  delete named;
  delete unnamed;
}

TEST(KovoConfElaboration, GenericMapTakesListedValuesWhileTheCountLasts) {
  HarnessSettings settings;
  settings.step = 9;
  settings.sim = SL::One;
  Work_kovo_conf_harness_test* h = buildHarness(settings);
  // The integer 4 as bytes with the lowest first, which genericInt reads back as 4 on a
  // little-endian host.
  const char stepFour[4] = {4, 0, 0, 0};
  const char simX = SL::X;
  struct Case {
    int count;
    std::vector<const void*> list;
    int step;
    char sim;
  };
  // With count 1, GM1 lowers the count to 0 and takes stepFour, then lowers it to -1 and leaves
  // &simX unread, so sim stays '1'. In the last row the null for step still uses up its entry, so
  // sim is read from the second one.
  const Case cases[] = {
      {0, {nullptr}, 9, SL::One},                    // nothing listed: the compiled actuals
      {2, {nullptr, nullptr, nullptr}, 9, SL::One},  // null entries: the compiled actuals
      {1, {stepFour, &simX, nullptr}, 4, SL::One},   // the count stops before sim
      {2, {stepFour, &simX, nullptr}, 4, SL::X},
      {2, {nullptr, &simX, nullptr}, 9, SL::X},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    auto* child = createWork_kovo_conf_behavioral("probe");
    // GM1 takes the pointer array as char* and casts it back, so only the type is disguised here;
    // the list must outlive the call.
    GM1(h, child, c.count, reinterpret_cast<char*>(const_cast<const void**>(c.list.data())));
    EXPECT_EQ(genericInt(child->step), c.step);
    EXPECT_EQ(child->sim.value[0], c.sim);
    delete child;
  }
}

}  // namespace
