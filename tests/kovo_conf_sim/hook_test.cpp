// The statement hook: the lines of each activation of the unit's processes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "harness.h"

namespace {

struct HookCall {
  long long time;
  const Tova__s7* process;
  int line;
  std::string path;
};

std::vector<HookCall> calls;

void recordHook(int line, const char* path) {
  calls.push_back({*globalKernel->getSimCurrentTime(), globalKernel->getCurrentProcess(), line, path});
}

constexpr long long kNs = 1000000;

class KovoConfHook : public testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    globalKernel->statementHook = recordHook;
  }
  void TearDown() override { globalKernel->statementHook = [](int, const char*) {}; }

  // Builds and runs the harness; returns the process of uut with this label.
  const Tova__s7* runUut(const HarnessSettings& settings, int edges, const char* label) {
    harness_ = buildHarness(settings);
    EXPECT_EQ(runHarness(edges), 0);
    return uutProcess(label);
  }

  const Tova__s7* uutProcess(const char* label) const {
    for (const Tova__s7* p : globalDesign->processes())
      if (p->owner() == harness_->uut && p->label() == label) return p;
    ADD_FAILURE() << "no process " << label;
    return nullptr;
  }

  static std::vector<int> lines(const Tova__s7* process, long long time) {
    std::vector<int> out;
    for (const HookCall& c : calls)
      if (c.process == process && c.time == time) out.push_back(c.line);
    return out;
  }

  static std::vector<long long> times(const Tova__s7* process) {
    std::vector<long long> out;
    for (const HookCall& c : calls)
      if (c.process == process && (out.empty() || out.back() != c.time)) out.push_back(c.time);
    return out;
  }

  Work_kovo_conf_harness_test* harness_ = nullptr;
};

TEST_F(KovoConfHook, ClockedProcessLinesPerActivation) {
  const Tova__s7* p = runUut(HarnessSettings{}, 3, ":63");
  using V = std::vector<int>;
  // Time 0 (no event) and the falling edge at 20 ns: the if statement only.
  EXPECT_EQ(lines(p, 0), V{65});
  EXPECT_EQ(lines(p, 20 * kNs), V{65});
  // Edge 1, clkdv2 = '0': no md and no counter statements.
  EXPECT_EQ(lines(p, 10 * kNs), (V{65, 66, 67, 68, 69, 70, 71, 82, 97}));
  // Edge 2, clkdv2 = '1', count 0, done = '0'.
  EXPECT_EQ(lines(p, 30 * kNs), (V{65, 66, 67, 68, 69, 70, 71, 72, 76, 82, 83, 86, 87, 91, 97}));
  for (const HookCall& c : calls) EXPECT_EQ(c.path, "C:/labproj/KOVO_conf/kovo_conf.vhd") << c.line;
  // Every activation ends re-armed, whichever branches ran.
  EXPECT_TRUE(dynamic_cast<const Work_kovo_conf_behavioral_P224&>(*p).waitRecord.armed());
}

TEST_F(KovoConfHook, StandaloneUnitRunsEachProcessOnceAtTimeZero) {
  Work_kovo_conf_behavioral* u = buildTopAlone();
  EXPECT_EQ(runDesign(1000), 0);
  std::vector<std::pair<std::string, int>> seen;
  for (const HookCall& c : calls) {
    EXPECT_EQ(c.time, 0);
    ASSERT_NE(c.process, nullptr);
    EXPECT_EQ(c.process->owner(), u);
    seen.emplace_back(c.process->label(), c.line);
  }
  const std::vector<std::pair<std::string, int>> expected = {
      {":60", 60}, {":61", 61}, {":62", 62}, {":63", 65}, {":104", 104}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(u->mh_n.value[0], SL::One);
  EXPECT_EQ(u->ms_n.value[0], SL::One);
  EXPECT_EQ(u->prog_b.value[0], SL::Z);
  EXPECT_EQ(u->mw_n.value[0], SL::U);
}

TEST_F(KovoConfHook, ClockedProcessLinesWithDoneHigh) {
  HarnessSettings s;
  s.done = SL::One;
  const Tova__s7* p = runUut(s, 3, ":63");
  using V = std::vector<int>;
  // Edge 3 sees clkdv2 = '1' and en_mclk = '1': the counter is cleared.
  EXPECT_EQ(lines(p, 50 * kNs), (V{65, 66, 67, 68, 69, 70, 80, 82, 83, 84, 91, 92, 97, 98}));
}

TEST_F(KovoConfHook, ClockedProcessLinesOnCountThirtyWithSim) {
  HarnessSettings s;
  s.sim = SL::One;
  const Tova__s7* p = runUut(s, 62, ":63");
  using V = std::vector<int>;
  // Edge 62 sees count 30: en_cclk turns on through the elsif; with sim
  // the upper count advances too.
  EXPECT_EQ(lines(p, (20 * 62 - 10) * kNs), (V{65, 66, 67, 68, 69, 70, 71, 72, 76, 82, 83, 86, 87, 88, 91, 94, 97}));
}

TEST_F(KovoConfHook, ConcurrentAssignmentsRunWhenTheirSignalsChange) {
  HarnessSettings s;
  s.changes = {{1, InputChange::FpgaCtrl, 2, SL::Zero}, {2, InputChange::FpgaCtrl, 3, SL::One}};
  const Tova__s7* line60 = runUut(s, 4, ":60");
  using T = std::vector<long long>;
  // fpga_ctrl(2) changing at 15 ns does not wake line 60; fpga_ctrl(3) at 35 ns does.
  EXPECT_EQ(times(line60), (T{0, 35 * kNs}));
  EXPECT_EQ(lines(line60, 35 * kNs), std::vector<int>{60});
  EXPECT_EQ(times(uutProcess(":61")), T{0});
  EXPECT_EQ(times(uutProcess(":104")), T{0});
  // en_mclk rises at edge 1 and stays.
  EXPECT_EQ(times(uutProcess(":62")), (T{0, 10 * kNs}));
}

}  // namespace
