// The program kovo_conf_tb_vhd_sim run as a user runs it: exit status,
// listing and the waveform of a 200 us run.
#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/recorded_run.h"
#include "support/waveform.h"

namespace {

constexpr long long kNs = 1000000;

ProgramRun runProgram(const std::string& tag, const std::string& arguments) {
  return ::runProgram(KOVO_CONF_TB_PROGRAM, tag, arguments);
}

const std::string tb = "kovo_conf_tb_vhd.";
const std::string uut = "kovo_conf_tb_vhd.uut.";

class Run200us : public RecordedRun<Run200us> {
 protected:
  static void SetUpTestSuite() { record(KOVO_CONF_TB_PROGRAM, "kovo_conf_tb", "200us", "--stop-time=200us"); }
};

TEST_F(Run200us, ExitsZeroAndWritesNothingElse) {
  EXPECT_EQ(run_->status, 0) << run_->err;
  EXPECT_EQ(run_->out, "");
  EXPECT_EQ(run_->err, "");
  EXPECT_EQ(wave().end(), 200000 * kNs);
}

TEST_F(Run200us, ClockRisesAt20nsWithA40nsPeriodAndIsNeverU) {
  const auto& clk = wave().changes(tb + "clk");
  ASSERT_EQ(clk.size(), 10001u);  // '0' at 0, then a change every 20 ns
  for (std::size_t i = 0; i < clk.size(); ++i) {
    EXPECT_EQ(clk[i].time, static_cast<long long>(i) * 20 * kNs);
    EXPECT_EQ(clk[i].value, i % 2 ? "1" : "0") << clk[i].time;
  }
  EXPECT_EQ(wave().at(uut + "clk", 20 * kNs), "1");
}

TEST_F(Run200us, LoaderCounterStartsFromItsConcatenatedInitialValue) {
  EXPECT_EQ(wave().at(uut + "cntr", 0), "110" "111111111111111111110000");
  EXPECT_EQ(wave().firstTime(uut + "cntr", "110" "111111111111111111110001"), 60 * kNs);
  // The sixteenth count wraps the low bits and carries into the upper ones.
  EXPECT_EQ(wave().firstTime(uut + "cntr", "111" "000000000000" "000000000000"), 1260 * kNs);
  EXPECT_EQ(wave().at(uut + "clkdv2", 0), "0");
  EXPECT_EQ(wave().firstTime(uut + "clkdv2", "1"), 20 * kNs);
}

TEST_F(Run200us, BenchCounterCountsRisingEdges) {
  EXPECT_EQ(wave().at(tb + "cntr", 0), "0000000000000000");
  EXPECT_EQ(wave().at(tb + "cntr", 19 * kNs), "0000000000000000");
  EXPECT_EQ(wave().at(tb + "cntr", 20 * kNs), "0000000000000001");
  EXPECT_EQ(wave().at(tb + "cntr", 60 * kNs), "0000000000000010");
  // 4096 after the edge at 20 + 4095 * 40 ns.
  EXPECT_EQ(wave().firstTime(tb + "cntr", "0001000000000000"), 163820 * kNs);
  // The last edge before the stop time is the 5000th, at 199980 ns.
  EXPECT_EQ(wave().at(tb + "cntr", 200000 * kNs), "0001001110001000");
}

// fpga_ctrl(3 downto 0): (3) and (2) constant '1'; (1) the loader's
// done and en_cclk from the first rising edge; (0) the constant '0' against
// the stimulus process, which drives bit 1 of the old count from the edge
// that finds 4096 (163860 ns): two clocks '0', two clocks '1' (read as 'X').
TEST_F(Run200us, FpgaCtrlFollowsTheConstantsTheLoaderAndTheStimulus) {
  const std::string f = tb + "fpga_ctrl";
  EXPECT_EQ(wave().at(f, 0), "11UU");
  EXPECT_EQ(wave().at(f, 20 * kNs), "110U");
  EXPECT_EQ(wave().at(f, 163859 * kNs), "110U");
  EXPECT_EQ(wave().firstTime(f, "1100"), 163860 * kNs);
  EXPECT_EQ(wave().firstTime(f, "110X"), 163940 * kNs);
  EXPECT_EQ(wave().firstTime(f, "1100", 163940 * kNs), 164020 * kNs);
  for (const auto& c : wave().changes(f)) {
    EXPECT_EQ(c.value.substr(0, 2), "11") << c.time;
    if (c.time >= 20 * kNs) {
      EXPECT_EQ(c.value[2], '0') << c.time;
    }
  }
  // From 163860 ns on the changes come every 80 ns, alternating.
  const auto& changes = wave().changes(f);
  std::size_t first = 0;
  while (first < changes.size() && changes[first].time < 163860 * kNs) ++first;
  ASSERT_LT(first, changes.size());
  EXPECT_EQ(changes.size() - first, 452u);  // 163860 to 199940 ns
  for (std::size_t i = first; i < changes.size(); ++i) {
    EXPECT_EQ(changes[i].time, (163860 + 80 * static_cast<long long>(i - first)) * kNs);
    EXPECT_EQ(changes[i].value, (i - first) % 2 ? "110X" : "1100");
  }
}

TEST_F(Run200us, ConstantLinesHoldTheirValuesThroughout) {
  struct Held {
    std::string name;
    const char* value;
  };
  const Held held[] = {
      {tb + "init_b", "1"}, {tb + "done", "0"}, {tb + "mh_n", "1"}, {tb + "mw_n", "1"},
      // The loader never pulls prog_b low here: cntr(25) stays '1', so its
      // 'Z' reads as the bench's 'H'.
      {tb + "prog_b", "H"},
      {"cellcomps.gsr", "0"}, {"cellcomps.gts", "0"}, {"cellcomps.prld", "0"},
      {"cellcomps.jtag_tdo_glbl", "U"}, {"cellcomps.jtag_tdi_glbl", "0"}, {"cellcomps.jtag_reset_glbl", "1"},
      {"cellcomps.jtag_shift_glbl", "1"}, {"cellcomps.jtag_sel4_glbl", "0"},
      {"cellcomps.jtag_user_tdo1_glbl", "Z"}, {"cellcomps.jtag_user_tdo4_glbl", "Z"},
  };
  for (const Held& h : held) {
    const auto& changes = wave().changes(h.name);
    ASSERT_EQ(changes.size(), 1u) << h.name;
    EXPECT_EQ(changes[0].time, 0) << h.name;
    EXPECT_EQ(changes[0].value, h.value) << h.name;
  }
}

// The loader's outputs: ms_n is not en_mclk, which takes init_b at the first
// edge; mclk runs once cntr(25 downto 24) = "11" (from 1260 ns); md is '1'
// on the counts 5, 6 and 9 after that while en_cclk is '0'; en_cclk turns
// on at the count 30 (3740 ns) and cclk runs from then on.
TEST_F(Run200us, LoaderOutputsStartWhenTheCounterAllowsThem) {
  EXPECT_EQ(wave().at(tb + "ms_n", 0), "1");
  EXPECT_EQ(wave().firstTime(tb + "ms_n", "0"), 20 * kNs);
  EXPECT_EQ(wave().changes(tb + "ms_n").size(), 2u);

  EXPECT_EQ(wave().at(tb + "mclk", 0), "U");
  EXPECT_EQ(wave().firstTime(tb + "mclk", "0"), 20 * kNs);
  EXPECT_EQ(wave().firstTime(tb + "mclk", "1"), 1300 * kNs);
  EXPECT_EQ(wave().firstTime(tb + "mclk", "0", 1300 * kNs), 1340 * kNs);

  const std::vector<Waveform::Change> md = {
      {0, "U"}, {60 * kNs, "0"}, {1740 * kNs, "1"}, {1900 * kNs, "0"}, {2060 * kNs, "1"}, {2140 * kNs, "0"}};
  const auto& mdChanges = wave().changes(tb + "md");
  ASSERT_EQ(mdChanges.size(), md.size());
  for (std::size_t i = 0; i < md.size(); ++i) {
    EXPECT_EQ(mdChanges[i].time, md[i].time) << i;
    EXPECT_EQ(mdChanges[i].value, md[i].value) << i;
  }

  EXPECT_EQ(wave().at(uut + "en_cclk", 3739 * kNs), "0");
  EXPECT_EQ(wave().firstTime(uut + "en_cclk", "1"), 3740 * kNs);
  EXPECT_EQ(wave().at(tb + "cclk", 0), "U");
  EXPECT_EQ(wave().firstTime(tb + "cclk", "1"), 20 * kNs);
  EXPECT_EQ(wave().firstTime(tb + "cclk", "0"), 3820 * kNs);
  EXPECT_EQ(wave().firstTime(tb + "cclk", "1", 3820 * kNs), 3860 * kNs);
}

TEST(Program, ListShowsTheHierarchyPackageSignalsAndProcessesInOrder) {
  ProgramRun r = runProgram("list", "--list");
  EXPECT_EQ(r.status, 0) << r.err;
  std::size_t at = 0;
  for (const char* expected :
       {"region :kovo_conf_tb_vhd: kovo_conf_tb_vhd(behavior)", "signal cntr: std_logic_vector(15 downto 0)",
        "signal prog_b: std_logic", "region :kovo_conf_tb_vhd:uut: kovo_conf(Behavioral)", "generic step: INTEGER := 1\n",
        "generic sim: std_logic := '0'\n", "port in clk: std_logic  => :kovo_conf_tb_vhd:clk",
        "port inout fpga_ctrl: std_logic_vector(3 downto 0)  => :kovo_conf_tb_vhd:fpga_ctrl",
        "signal cntr: std_logic_vector(26 downto 0)", "package :cellcomps: CELLCOMPS", "signal gsr: std_logic",
        "signal jtag_user_tdo4_glbl: std_logic", "processes, in registration order:",
        "1 :kovo_conf_tb_vhd:_p76", "2 :kovo_conf_tb_vhd:_p77", "3 :kovo_conf_tb_vhd:_p78",
        "4 :kovo_conf_tb_vhd:_p79", "5 :kovo_conf_tb_vhd:_p94", "6 :kovo_conf_tb_vhd:_p95",
        "7 :kovo_conf_tb_vhd:tb", "8 :kovo_conf_tb_vhd:uut:_p60", "9 :kovo_conf_tb_vhd:uut:_p61",
        "10 :kovo_conf_tb_vhd:uut:_p62", "11 :kovo_conf_tb_vhd:uut:_p63", "12 :kovo_conf_tb_vhd:uut:_p64"}) {
    std::size_t found = r.out.find(expected, at);
    EXPECT_NE(found, std::string::npos) << expected << "\n" << r.out;
    if (found != std::string::npos) at = found;
  }
  EXPECT_EQ(r.out.find("13 "), std::string::npos);
}

TEST(Program, BadCommandLineExitsTwo) {
  ProgramRun r = runProgram("bad", "--stop-time=soon");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("--help"), std::string::npos);
}

}  // namespace
