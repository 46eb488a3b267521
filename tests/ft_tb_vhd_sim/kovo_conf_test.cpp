// Revision 1 of kovo_conf under the loader's test parent: samples after each
// rising edge (edge k at 20k - 10 ns, sample k 5 ns later). The counter
// advances on the even edges, which see clkdv2 = '1': edge 2k sees the value
// of k - 1 advances, and the odd edge 2k + 1 sees k.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

constexpr long long kNs = 1000000;

std::string progText(const Work_kovo_conf_behavioral& uut) {
  std::string text;
  for (int i = 0; i < 4; ++i) text += logicChar(uut.prog.value[i]);
  return text;
}

Trace run(HarnessSettings settings, int edges) {
  settings.probe = progText;
  Trace r{buildHarness(settings, {"spare"})};
  EXPECT_EQ(runHarness(edges), 0);
  EXPECT_EQ(r.harness->samples.size(), static_cast<std::size_t>(edges));
  EXPECT_EQ(globalKernel->reportCount(SevWarning) + globalKernel->reportCount(SevError), 0);
  return r;
}

HarnessSettings loaderInputs(char done, char fpga_ctrl2) {
  HarnessSettings s;
  s.done = done;
  s.fpga_ctrl[0] = SL::One;
  s.fpga_ctrl[1] = fpga_ctrl2;
  s.fpga_ctrl[2] = SL::One;
  s.fpga_ctrl[3] = SL::One;
  return s;
}

InputChange fpgaCtrl2(int edge, char value) { return InputChange{edge, InputChange::FpgaCtrl, 2, value}; }

// With step 512 and sim '1' the upper count (cntr(23 downto 12)) is 512k
// after k advances: 3072 ("11" on cntr(23 downto 22)) at k = 6, 3584
// ("111" on cntr(23 downto 21)) at k = 7, 0 again at k = 8.
TEST(KovoConfRevision1, TimeOutPullsProgBUntilBackupIsSet) {
  HarnessSettings s = loaderInputs(SL::Zero, SL::One);
  s.step = 512;
  s.sim = SL::One;
  Trace r = run(s, 40);
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(r.at(k).high(), 512 * (k / 2) % 4096) << k;
  // Edge 13 sees k = 6; edge 15 sees k = 7 and sets backup, which edge 16 sees.
  EXPECT_EQ(r.trace(&Sample::prog_b, 1, 18), "ZZZZZZZZZZZZ" "000" "ZZZ");
  EXPECT_EQ(r.trace(&Sample::backup, 1, 18), std::string(14, '0') + "1111");
  // k = 14 gives 3072 again, but backup stays '1' without done: no second time-out.
  EXPECT_EQ(r.at(29).high(), 3072);
  EXPECT_EQ(r.trace(&Sample::prog_b, 16, 40), std::string(25, 'Z'));
  EXPECT_EQ(r.at(40).backup, '1');
  EXPECT_EQ(r.at(40).extra, "0000");
}

TEST(KovoConfRevision1, MdMarksFiveAndSixAndWithBackupTenAndEleven) {
  HarnessSettings s = loaderInputs(SL::Zero, SL::One);
  s.step = 512;
  s.sim = SL::One;
  Trace r = run(s, 64);
  // Edges 12 and 14 see low counts 5 and 6 (backup '0'); edges 22 and 24
  // see 10 and 11 (backup '1' from edge 15). md changes on even edges only.
  EXPECT_EQ(r.trace(&Sample::md, 2, 30), "0000000000" "1111" "000000" "1111" "00000");
  // Edge 62 sees low count 30 and turns en_cclk on: no more md pulses.
  EXPECT_EQ(r.trace(&Sample::en_cclk, 61, 63), "011");
  EXPECT_EQ(r.trace(&Sample::md, 31, 64), std::string(34, '0'));
}

TEST(KovoConfRevision1, WithoutBackupElevenDoesNotMarkMd) {
  Trace r = run(loaderInputs(SL::Zero, SL::One), 30);
  EXPECT_EQ(r.at(30).backup, '0');
  EXPECT_EQ(r.trace(&Sample::md, 2, 30), "0000000000" "1111" + std::string(15, '0'));
}

TEST(KovoConfRevision1, SimAddsStepOnEveryClockedEdgeAndWrapsModulo4096) {
  HarnessSettings s = loaderInputs(SL::Zero, SL::One);
  s.step = 4;
  s.sim = SL::One;
  Trace r = run(s, 2060);
  for (int edge : {2, 3, 4, 5, 100, 101, 2046, 2047, 2048, 2049, 2050, 2060}) {
    const int k = edge / 2;
    EXPECT_EQ(r.at(edge).low(), k % 4096) << edge;
    EXPECT_EQ(r.at(edge).high(), 4 * k % 4096) << edge;
  }
  // With done '1' the counter is cleared on those edges instead.
  s.done = SL::One;
  Trace cleared = run(s, 20);
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(cleared.at(k).count(), 0) << k;
}

TEST(KovoConfRevision1, ProgSaturatesAfterEightEdgesAndHoldsProgBLowForEver) {
  HarnessSettings s = loaderInputs(SL::One, SL::Zero);
  // After saturation fpga_ctrl(2) and done change back: nothing moves.
  s.changes = {fpgaCtrl2(12, SL::One), {14, InputChange::Done, 0, SL::Zero}};
  Trace r = run(s, 24);
  const char* prog[] = {"0001", "0010", "0011", "0100", "0101", "0110", "0111", "1000"};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(r.at(k).extra, prog[k - 1]) << k;
  for (int k = 9; k <= 24; ++k) EXPECT_EQ(r.at(k).extra, "1000") << k;
  EXPECT_EQ(r.trace(&Sample::prog_b, 1, 24), std::string(8, 'Z') + std::string(16, '0'));
}

TEST(KovoConfRevision1, FpgaCtrl2HighBeforeSaturationResetsProg) {
  HarnessSettings s = loaderInputs(SL::One, SL::Zero);
  s.changes = {fpgaCtrl2(4, SL::One), fpgaCtrl2(5, SL::Zero)};
  Trace r = run(s, 16);
  EXPECT_EQ(r.at(4).extra, "0100");
  EXPECT_EQ(r.at(5).extra, "0000");
  EXPECT_EQ(r.at(12).extra, "0111");
  EXPECT_EQ(r.at(13).extra, "1000");
  EXPECT_EQ(r.trace(&Sample::prog_b, 1, 16), std::string(13, 'Z') + "000");
}

// 'H' is not '1' and 'L' is not '0': with done weak, prog never counts and
// md follows fpga_ctrl(0) ('1') instead of the counter patterns.
TEST(KovoConfRevision1, WeakDoneFailsTheStrongTests) {
  struct Case {
    char done;
    const char* prog;
    char progB;
    char md;  // at edge 2
  };
  const Case cases[] = {{SL::One, "1000", '0', '1'},
                        {SL::H, "0000", 'Z', '1'},
                        {SL::L, "0000", 'Z', '1'},
                        {SL::Zero, "0000", 'Z', '0'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(logicChar(c.done));
    Trace r = run(loaderInputs(c.done, SL::Zero), 12);
    EXPECT_EQ(r.at(12).extra, c.prog);
    EXPECT_EQ(r.at(12).prog_b, c.progB);
    EXPECT_EQ(r.at(2).md, c.md);
  }
}

// The statement hook: lines of one activation of the clocked process.
struct HookCall {
  long long time;
  const Tova__s7* process;
  int line;
};
std::vector<HookCall> calls;

class KovoConfRevision1Hooks : public testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    globalKernel->statementHook = [](int line, const char* path) {
      EXPECT_STREQ(path, "C:/labproj/KOVO_conf/kovo_conf.vhd");
      calls.push_back({*globalKernel->getSimCurrentTime(), globalKernel->getCurrentProcess(), line});
    };
  }
  void TearDown() override { globalKernel->statementHook = [](int, const char*) {}; }

  static std::vector<int> lines(const Tova__s7* process, long long time) {
    std::vector<int> out;
    for (const HookCall& c : calls)
      if (c.process == process && c.time == time) out.push_back(c.line);
    return out;
  }
};

const Tova__s7* clockedProcess(const Work_kovo_conf_harness_test* harness) {
  for (const Tova__s7* p : globalDesign->processes())
    if (p->owner() == harness->uut && p->label() == ":63") return p;
  return nullptr;
}

TEST_F(KovoConfRevision1Hooks, LinesOfOneActivationInOrder) {
  using V = std::vector<int>;
  HarnessSettings s = loaderInputs(SL::Zero, SL::One);
  s.sim = SL::One;
  Work_kovo_conf_harness_test* h = buildHarness(s, {"spare"});
  ASSERT_EQ(runHarness(3), 0);
  const Tova__s7* p = clockedProcess(h);
  ASSERT_NE(p, nullptr);
  // Initialisation and the falling edge: the clock test only.
  EXPECT_EQ(lines(p, 0), V{65});
  EXPECT_EQ(lines(p, 20 * kNs), V{65});
  // Edge 1, clkdv2 = '0'.
  EXPECT_EQ(lines(p, 10 * kNs), (V{65, 66, 67, 68, 69, 70, 71, 82, 97, 102, 105, 107, 110}));
  // Edge 2, clkdv2 = '1', count 0, sim = '1'.
  EXPECT_EQ(lines(p, 30 * kNs), (V{65, 66, 67, 68, 69, 70, 71, 72, 76, 82, 83, 86, 87, 88, 91, 97, 102, 105, 107, 110}));
}

TEST_F(KovoConfRevision1Hooks, LinesWithDoneHigh) {
  using V = std::vector<int>;
  Work_kovo_conf_harness_test* h = buildHarness(loaderInputs(SL::One, SL::Zero), {"spare"});
  ASSERT_EQ(runHarness(10), 0);
  const Tova__s7* p = clockedProcess(h);
  // With done '1', clkdv2 first rises at edge 2; edge 3 sees it and clears
  // the counter; prog counts.
  EXPECT_EQ(lines(p, 30 * kNs), (V{65, 66, 67, 68, 69, 70, 80, 82, 97, 98, 102, 103, 107, 110}));
  EXPECT_EQ(lines(p, 50 * kNs), (V{65, 66, 67, 68, 69, 70, 80, 82, 83, 84, 91, 97, 98, 102, 103, 107, 110}));
  // Edge 9 sees prog = "1000": prog is left alone and prog_b pulled low.
  EXPECT_EQ(lines(p, 170 * kNs), (V{65, 66, 67, 68, 69, 70, 80, 82, 83, 84, 91, 97, 98, 102, 107, 108}));
}

}  // namespace
