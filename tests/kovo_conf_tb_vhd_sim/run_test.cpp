// In-process runs of the test bench: the statement hooks of its processes,
// the resolution of prog_b, and the loader's counter and outputs.
#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "snapshot_fixture.h"

namespace {

struct HookCall {
  const Tova__s7* process;
  int line;
  long long time;
  std::string path;
};

std::vector<HookCall>& hookCalls() {
  static std::vector<HookCall> calls;
  return calls;
}

void recordHook(int line, const char* path) {
  hookCalls().push_back({globalKernel->getCurrentProcess(), line, *globalKernel->getSimCurrentTime(), path});
}

// Records the statement hooks of one run.
class RecordingHook {
 public:
  RecordingHook() : saved_(globalKernel->statementHook) {
    hookCalls().clear();
    globalKernel->statementHook = recordHook;
  }
  ~RecordingHook() { globalKernel->statementHook = saved_; }
  RecordingHook(const RecordingHook&) = delete;
  RecordingHook& operator=(const RecordingHook&) = delete;

 private:
  TovaKernel::StatementHook saved_;
};

const Tova__s7* processLabelled(std::string_view label) {
  for (const Tova__s7* p : globalDesign->processes())
    if (p->label() == label && p->owner()->name() == "kovo_conf_tb_vhd") return p;
  return nullptr;
}

constexpr long long kNs = 1000000;

TEST(TestBenchRun, TbWaitsOnceForOneHundredNanosecondsAndHooksTwice) {
  TestBenchDesign d;
  const Tova__s7* tb = processLabelled(":118 tb");
  ASSERT_NE(tb, nullptr);
  RecordingHook recording;
  EXPECT_EQ(d.run({"--stop-time=200us"}), 0);
  std::vector<HookCall> ofTb;
  for (const HookCall& c : hookCalls())
    if (c.process == tb) ofTb.push_back(c);
  ASSERT_EQ(ofTb.size(), 2u);
  EXPECT_EQ(ofTb[0].line, 122);
  EXPECT_EQ(ofTb[0].time, 0);
  // One processWait of 100 ns between the two activations.
  EXPECT_EQ(ofTb[1].line, 126);
  EXPECT_EQ(ofTb[1].time, 100 * kNs);
  for (const HookCall& c : ofTb) EXPECT_EQ(c.path, "C:/labproj/KOVO_conf/kovo_conf_tb.vhd");
  EXPECT_EQ(tb->resumeState, 2);
}

TEST(TestBenchRun, StimulusAndClockHookTheirLines) {
  TestBenchDesign d;
  const Tova__s7* stimulus = processLabelled(":95");
  const Tova__s7* clock = processLabelled(":94");
  RecordingHook recording;
  EXPECT_EQ(d.run({"--stop-time=30ns"}), 0);
  std::vector<int> stimulusLines, clockLines;
  for (const HookCall& c : hookCalls()) {
    if (c.process == stimulus) stimulusLines.push_back(c.line);
    if (c.process == clock) clockLines.push_back(c.line);
  }
  // At 0 no clock event: the if statement alone. At 20 ns the rising edge
  // with cntr = 0: lines 101 and 109 are not reached.
  EXPECT_EQ(stimulusLines, (std::vector<int>{97, 97, 98, 100, 105, 108, 111}));
  EXPECT_EQ(clockLines, (std::vector<int>{94, 94}));
}

TEST(TestBenchRun, LoaderHooksStatementsOfTheRisingEdge) {
  TestBenchDesign d;
  const Tova__s7* clocked = d.uut() ? globalDesign->processes().back() : nullptr;
  ASSERT_NE(clocked, nullptr);
  RecordingHook recording;
  EXPECT_EQ(d.run({"--stop-time=70ns"}), 0);
  std::vector<int> lines;
  for (const HookCall& c : hookCalls())
    if (c.process == clocked) lines.push_back(c.line);
  // 0: no event; 20 ns: clkdv2 '0', so no md and no counting; 40 ns falling;
  // 60 ns: clkdv2 '1', the counter advances (its low bits are not all '1').
  EXPECT_EQ(lines, (std::vector<int>{66,                                     //
                                     66, 67, 68, 69, 70, 71, 72, 83, 84,     //
                                     66,                                     //
                                     66, 67, 68, 69, 70, 71, 72, 73, 77, 83, 84, 85, 86, 87, 94, 95}));
}

// prog_b has the bench's 'H' and the loader's driver, which follows cntr(25).
TEST(TestBenchRun, ProgBReadsHWhileTheLoaderReleasesItAndLowWhileItPullsLow) {
  struct Case {
    char cntr25;
    char progB;
  };
  for (const Case c : {Case{SL::One, SL::H}, Case{SL::Zero, SL::Zero}}) {
    TestBenchDesign d;
    // The loader's counter as if its bit 25 had started at this value.
    d.uut()->cntr.value[1] = c.cntr25;
    EXPECT_EQ(d.run({"--stop-time=200ns"}), 0);
    EXPECT_EQ(d.bench->prog_b.value[0], c.progB) << int{c.cntr25};
  }
}

// The counter's low twelve bits start at X"FF0" and count on every second
// rising edge (60, 140, ... ns); the sixteenth count, at 1260 ns, wraps them
// and advances the upper bits from "110" & X"FFF" to "111" & X"000".
TEST(TestBenchRun, LoaderCounterWrapsItsLowBitsOnTheSixteenthStep) {
  struct Case {
    const char* stop;
    const char* cntr;  // cntr(26) first
  };
  const Case cases[] = {
      {"--stop-time=59ns", "110111111111111111111110000"},
      {"--stop-time=61ns", "110111111111111111111110001"},
      {"--stop-time=1259ns", "110111111111111111111111111"},
      {"--stop-time=1261ns", "111000000000000000000000000"},
      {"--stop-time=1341ns", "111000000000000000000000001"},
  };
  for (const Case& c : cases) {
    TestBenchDesign d;
    EXPECT_EQ(d.run({c.stop}), 0);
    std::string bits;
    for (int e = 0; e < 27; ++e)
      bits += d.uut()->cntr.value[e] == SL::One ? '1' : d.uut()->cntr.value[e] == SL::Zero ? '0' : '?';
    EXPECT_EQ(bits, c.cntr) << c.stop;
  }
}

}  // namespace
