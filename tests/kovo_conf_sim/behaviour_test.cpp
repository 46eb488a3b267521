// The loader's behaviour on the test parent's clock: samples taken after
// every rising edge (edge k is sample k).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

Trace run(const HarnessSettings& settings, int edges) {
  Trace r{buildHarness(settings)};
  EXPECT_EQ(runHarness(edges), 0);
  EXPECT_EQ(r.harness->samples.size(), static_cast<std::size_t>(edges));
  EXPECT_EQ(globalKernel->reportCount(SevWarning) + globalKernel->reportCount(SevError), 0);
  return r;
}

InputChange change(int edge, InputChange::Input input, char value, int index = 0) {
  return InputChange{edge, input, index, value};
}

TEST(KovoConfBehaviour, ClockDividesByTwoOnceEnMclkFollowsInitB) {
  Trace r = run(HarnessSettings{}, 40);
  EXPECT_EQ(r.at(1).en_mclk, '1');
  EXPECT_EQ(r.trace(&Sample::clkdv2, 1, 8), "10101010");
  // mclk is not clkdv2 and en_mclk of the edge before.
  EXPECT_EQ(r.trace(&Sample::mclk, 1, 8), "00101010");
  EXPECT_EQ(r.trace(&Sample::ms_n, 1, 3), "000");
  for (int k = 2; k <= 40; ++k) {
    EXPECT_EQ(r.at(k).clkdv2, k % 2 ? '1' : '0') << k;
    EXPECT_EQ(r.at(k).mclk, k % 2 ? '1' : '0') << k;
  }
  const Sample& last = r.at(40);
  EXPECT_EQ(last.mh_n, '1');
  EXPECT_EQ(last.prog_b, 'Z');
  EXPECT_EQ(last.mw_n, '0');  // fpga_ctrl(3)
}

TEST(KovoConfBehaviour, ClkDv2StopsOnlyWhenEnMclkIsLowAndDoneAndFpgaCtrl2AreHigh) {
  struct Case {
    char init_b, done, fpga_ctrl2;
    const char* clkdv2;
  };
  const Case cases[] = {
      {SL::One, SL::Zero, SL::One, "101010"},  {SL::Zero, SL::One, SL::One, "000000"},
      {SL::Zero, SL::One, SL::Zero, "101010"}, {SL::Zero, SL::Zero, SL::One, "101010"},
      {SL::One, SL::One, SL::One, "010101"},  // en_mclk rises at edge 1
  };
  for (const Case& c : cases) {
    HarnessSettings s;
    s.init_b = c.init_b;
    s.done = c.done;
    s.fpga_ctrl[1] = c.fpga_ctrl2;
    Trace r = run(s, 6);
    EXPECT_EQ(r.trace(&Sample::clkdv2, 1, 6), c.clkdv2)
        << "init_b " << logicChar(c.init_b) << " done " << logicChar(c.done) << " fpga_ctrl(2) "
        << logicChar(c.fpga_ctrl2);
  }
}

TEST(KovoConfBehaviour, CounterStepsOnEdgesWithClkDv2AndMdMarksCountsFiveAndSix) {
  Trace r = run(HarnessSettings{}, 70);
  for (int k = 1; k <= 70; ++k) EXPECT_EQ(r.at(k).count(), k / 2) << k;
  EXPECT_EQ(r.at(1).md, 'U');  // clkdv2 was '0': md not assigned yet
  // Edges 12 and 14 see the counts 5 and 6.
  EXPECT_EQ(r.trace(&Sample::md, 2, 20), "0000000000" "1111" "00000");
  EXPECT_EQ(r.trace(&Sample::md, 21, 70), std::string(50, '0'));
}

TEST(KovoConfBehaviour, NoCountingWithoutEnMclk) {
  HarnessSettings s;
  s.init_b = SL::Zero;
  Trace r = run(s, 20);
  for (int k = 1; k <= 20; ++k) {
    EXPECT_EQ(r.at(k).count(), 0) << k;
    EXPECT_EQ(r.at(k).ms_n, '1') << k;
  }
  EXPECT_EQ(r.trace(&Sample::md, 2, 20), std::string(19, '0'));  // en_mclk is '0'
}

TEST(KovoConfBehaviour, EnCclkTurnsOnAtCountsThirtyAndThirtyOneOfEachThirtyTwo) {
  // fpga_ctrl(2) = '0' keeps the counter running while done clears en_cclk.
  HarnessSettings s;
  s.fpga_ctrl[1] = SL::Zero;
  s.changes = {change(70, InputChange::Done, SL::One), change(80, InputChange::Done, SL::Zero)};
  Trace r = run(s, 140);
  for (int k = 1; k <= 140; ++k) EXPECT_EQ(r.at(k).count(), k / 2) << k;
  // Edge 62 sees count 30, edge 126 count 62; done clears it at edge 72.
  EXPECT_EQ(r.trace(&Sample::en_cclk, 1, 61), std::string(61, '0'));
  EXPECT_EQ(r.trace(&Sample::en_cclk, 62, 71), std::string(10, '1'));
  EXPECT_EQ(r.trace(&Sample::en_cclk, 72, 125), std::string(54, '0'));
  EXPECT_EQ(r.trace(&Sample::en_cclk, 126, 140), std::string(15, '1'));
  // cclk is held at '1' while en_cclk is '0' or done is '1', else not clkdv2.
  EXPECT_EQ(r.trace(&Sample::cclk, 2, 62), std::string(61, '1'));
  EXPECT_EQ(r.trace(&Sample::cclk, 63, 70), "10101010");
  EXPECT_EQ(r.trace(&Sample::cclk, 71, 127), std::string(57, '1'));
  EXPECT_EQ(r.trace(&Sample::cclk, 128, 131), "0101");
}

TEST(KovoConfBehaviour, LowTwelveBitsWrapAndCarryTheUpperCountByStep) {
  HarnessSettings s;
  s.step = 3;
  Trace r = run(s, 8196);
  EXPECT_EQ(r.at(8190).count(), 4095);
  EXPECT_EQ(r.at(8191).count(), 4095);
  EXPECT_EQ(r.at(8192).low(), 0);
  EXPECT_EQ(r.at(8192).high(), 3);
  EXPECT_EQ(r.at(8194).count(), 3 * 4096 + 1);
  EXPECT_EQ(r.at(8196).count(), 3 * 4096 + 2);
  EXPECT_EQ(r.at(8196).en_cclk, '1');
}

TEST(KovoConfBehaviour, SimAdvancesTheUpperCountOnEveryStep) {
  struct Case {
    int step;
    long high;  // after ten counts
  };
  for (const Case& c : {Case{1, 10}, Case{5, 50}, Case{1000, 10000 % 4096}}) {
    HarnessSettings s;
    s.sim = SL::One;
    s.step = c.step;
    Trace r = run(s, 21);
    EXPECT_EQ(r.at(20).low(), 10) << c.step;
    EXPECT_EQ(r.at(20).high(), c.high) << c.step;
    EXPECT_EQ(r.at(21).count(), r.at(20).count()) << c.step;
  }
}

TEST(KovoConfBehaviour, TopBitsTurnEnCclkOffAndSetBackupUntilDone) {
  // With sim and step 112 the upper count first reaches "111" in
  // cntr(23 downto 21) at count 32, just after en_cclk came on at 30.
  HarnessSettings s;
  s.sim = SL::One;
  s.step = 112;
  s.changes = {change(68, InputChange::Done, SL::One)};
  Trace r = run(s, 70);
  EXPECT_EQ(r.at(62).cntr.substr(0, 3), "110");
  EXPECT_EQ(r.at(64).cntr.substr(0, 3), "111");
  EXPECT_EQ(r.trace(&Sample::en_cclk, 1, 61), std::string(61, '0'));
  EXPECT_EQ(r.trace(&Sample::en_cclk, 62, 70), "1111" "00000");
  EXPECT_EQ(r.trace(&Sample::backup, 1, 64), std::string(64, '0'));
  EXPECT_EQ(r.trace(&Sample::backup, 65, 70), "1111" "00");
}

TEST(KovoConfBehaviour, DoneClearsEnCclkAndTheCounterAndMdFollowsFpgaCtrl0) {
  HarnessSettings s;
  s.changes = {change(70, InputChange::Done, SL::One), change(72, InputChange::FpgaCtrl, SL::One, 0),
               change(74, InputChange::FpgaCtrl, SL::Zero, 0), change(76, InputChange::FpgaCtrl, SL::One, 0)};
  Trace r = run(s, 80);
  EXPECT_EQ(r.at(70).count(), 35);
  EXPECT_EQ(r.at(70).en_cclk, '1');
  // Edge 72: en_cclk was '1', so the counter counts on and en_cclk falls.
  EXPECT_EQ(r.at(72).count(), 36);
  EXPECT_EQ(r.at(72).en_cclk, '0');
  // From edge 74 en_cclk was '0' and fpga_ctrl(2) is '1': cleared.
  for (int k = 74; k <= 80; ++k) EXPECT_EQ(r.at(k).count(), 0) << k;
  // md follows fpga_ctrl(0) on every rising edge, clkdv2 or not.
  EXPECT_EQ(r.trace(&Sample::md, 71, 80), "00" "11" "00" "1111");
  EXPECT_EQ(r.trace(&Sample::cclk, 71, 80), std::string(10, '1'));
  EXPECT_EQ(r.trace(&Sample::backup, 71, 80), std::string(10, '0'));
}

TEST(KovoConfBehaviour, DoneWithFpgaCtrl2LowLetsTheCounterRun) {
  HarnessSettings s;
  s.fpga_ctrl[1] = SL::Zero;
  s.changes = {change(70, InputChange::Done, SL::One)};
  Trace r = run(s, 80);
  for (int k = 70; k <= 80; ++k) EXPECT_EQ(r.at(k).count(), k / 2) << k;
  EXPECT_EQ(r.trace(&Sample::en_cclk, 72, 80), std::string(9, '0'));
}

TEST(KovoConfBehaviour, MwNFollowsFpgaCtrl3Only) {
  HarnessSettings s;
  s.changes = {change(2, InputChange::FpgaCtrl, SL::One, 3), change(4, InputChange::FpgaCtrl, SL::X, 3),
               change(6, InputChange::FpgaCtrl, SL::One, 0)};
  Trace r = run(s, 7);
  EXPECT_EQ(r.trace(&Sample::mw_n, 1, 7), "00" "11" "XXX");
}

}  // namespace
