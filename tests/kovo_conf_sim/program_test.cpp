// The kovo_conf_sim program itself: exit status, output, listing, waveform.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "support/program_run.h"

namespace {

// Files of their own per test: the test's name tags them.
std::string tempPath(const char* suffix) {
  // The leading :: is needed: inside this namespace the plain name finds only this one-argument
  // function, which hides the shared helper. current_test_info() is null when no test is running,
  // so call this only from a test body.
  return ::tempPath("kovo_conf_sim", testing::UnitTest::GetInstance()->current_test_info()->name() + std::string(suffix));
}

ProgramRun runProgram(const std::string& args) {
  return ::runProgram(KOVO_CONF_SIM_PROGRAM, testing::UnitTest::GetInstance()->current_test_info()->name(), args);
}

// The variables of a VCD text by name, with their values in $dumpvars.
std::map<std::string, std::string> dumpedValues(const std::string& vcd) {
  // nameOf maps a VCD identifier code to its variable name. It is filled from the $var lines,
  // which VCD puts ahead of the values.
  std::map<std::string, std::string> nameOf, values;
  std::istringstream in(vcd);
  std::string line;
  bool dumping = false;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "$var") {
      std::string kind, width, id, name;
      // Only four words are read after $var, so a range belongs to the name only when it is
      // written without a space, as in fpga_ctrl[3:0].
      words >> kind >> width >> id >> name;
      nameOf[id] = name;
    } else if (first == "$dumpvars") {
      dumping = true;
    } else if (first == "$end") {
      dumping = false;
    } else if (dumping && !first.empty()) {
      std::string id, value;
      // A vector is written as "bUUUU" followed by a space and its code; a scalar has its code
      // directly after the one-character value.
      if (first[0] == 'b') {
        value = first.substr(1);
        words >> id;
      } else {
        value = first.substr(0, 1);
        id = first.substr(1);
      }
      // at() throws for a code without a $var line, which fails the test instead of adding a
      // nameless entry.
      values[nameOf.at(id)] = value;
    }
  }
  return values;
}

TEST(KovoConfSimProgram, RunsToTheEndOfTimeZeroAndExitsZero) {
  ProgramRun r = runProgram("--stats");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("simulated time: 0 fs\n"), std::string::npos) << r.err;
  // Each process once at initialisation; nothing wakes any of them again.
  EXPECT_NE(r.err.find("process activations: 5\n"), std::string::npos) << r.err;

  ProgramRun plain = runProgram("");
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.out, "");
  EXPECT_EQ(plain.err, "");
  // A stop time past the last event still gives status 0.
  EXPECT_EQ(runProgram("--stop-time=1us").status, 0);
}

TEST(KovoConfSimProgram, WaveformHoldsEveryPortAndSignalAfterInitialisation) {
  const std::string path = tempPath(".vcd");
  ProgramRun r = runProgram("--vcd='" + path + "'");
  // Stops here on failure, since the waveform read next may not have been written.
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string vcd = readFile(path);
  std::remove(path.c_str());
  EXPECT_NE(vcd.find("$scope module kovo_conf $end"), std::string::npos) << vcd;
  const std::map<std::string, std::string> expected = {
      {"clk", "U"},           {"mclk", "U"},   {"md", "U"},   {"ms_n", "1"}, {"mw_n", "U"},
      {"mh_n", "1"},          {"init_b", "U"}, {"done", "U"}, {"cclk", "U"}, {"prog_b", "Z"},
      {"fpga_ctrl[3:0]", "UUUU"},
      {"cntr[23:0]", std::string(24, '0')},
      {"clkdv2", "0"},        {"en_mclk", "0"}, {"en_cclk", "0"}, {"backup", "0"},
  };
  // Whole maps are compared, so an unexpected extra variable fails as well as a missing one.
  EXPECT_EQ(dumpedValues(vcd), expected) << vcd;
  // Nothing happens after time 0: the waveform ends there.
  EXPECT_EQ(vcd.substr(vcd.rfind('#')), "#0\n") << vcd;
}

TEST(KovoConfSimProgram, ListingShowsTheUnitItsSignalsAndFiveProcesses) {
  ProgramRun r = runProgram("--list");
  ASSERT_EQ(r.status, 0) << r.err;
  const char* const lines[] = {
      "region :kovo_conf: kovo_conf(Behavioral)  C:/labproj/KOVO_conf/kovo_conf.vhd:60\n",
      "  generic step: INTEGER := 1\n",
      "  generic sim: std_logic := '0'\n",
      "  port in clk: std_logic\n",
      "  port out mclk: std_logic\n",
      "  port out prog_b: std_logic\n",
      "  port in fpga_ctrl: std_logic_vector(3 downto 0)\n",
      "  signal cntr: std_logic_vector(23 downto 0)\n",
      "  signal backup: std_logic\n",
      "  1 :kovo_conf:_p60  C:/labproj/KOVO_conf/kovo_conf.vhd:60\n",
      "  2 :kovo_conf:_p61  C:/labproj/KOVO_conf/kovo_conf.vhd:61\n",
      "  3 :kovo_conf:_p62  C:/labproj/KOVO_conf/kovo_conf.vhd:62\n",
      "  4 :kovo_conf:_p63  C:/labproj/KOVO_conf/kovo_conf.vhd:63\n",
      "  5 :kovo_conf:_p104  C:/labproj/KOVO_conf/kovo_conf.vhd:104\n",
  };
  // Each line is looked up on its own, so their order is not checked; the closing newline rejects
  // a line with extra text at its end.
  for (const char* line : lines) EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
  std::istringstream in(r.out);
  int regions = 0, signals = 0, processes = 0;
  for (std::string line; std::getline(in, line);) {
    regions += line.rfind("region ", 0) == 0;
    signals += line.rfind("  port ", 0) == 0 || line.rfind("  signal ", 0) == 0;
    // The region line also holds ".vhd:" but lacks the two-space indent, so the count is 5 and not
    // 6.
    processes += line.find(".vhd:") != std::string::npos && line.rfind("  ", 0) == 0;
  }
  EXPECT_EQ(regions, 1);
  // 11 ports and 5 internal signals.
  EXPECT_EQ(signals, 16);
  EXPECT_EQ(processes, 5);
}

TEST(KovoConfSimProgram, KernelErrorEndsWithStatusOne) {
  ProgramRun r = runProgram("--vcd=/nonexistent-directory/kovo_conf.vcd");
  // Status 1 is a failure while running; a rejected command line gives 2.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("** Fatal"), std::string::npos) << r.err;
}

TEST(KovoConfSimProgram, CommandLineGoesToTheKernel) {
  EXPECT_EQ(runProgram("--no-such-option").status, 2);
  ProgramRun help = runProgram("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("kovo_conf_sim"), std::string::npos) << help.out;
}

TEST(KovoConfSimProgram, AProgramNameWithControlsIsShownEscaped) {
  // Started through a link whose name holds an escape sequence, a C1 CSI
  // and a byte that is no UTF-8.
  const std::string link = tempPath("_\x1b[2J\xc2\x9b" "31m\xff");
  std::remove(link.c_str());
  ASSERT_EQ(symlink(KOVO_CONF_SIM_PROGRAM, link.c_str()), 0);
  // Only the bytes 1b, c2, 9b and ff turn into \x text; the printable "[2J" and "31m" stay as they
  // are. The pid is that of this test process, which also made the link's name.
  const std::string shown = "kovo_conf_sim_" + std::to_string(getpid()) + "_" +
                            testing::UnitTest::GetInstance()->current_test_info()->name() + "_\\x1b[2J\\xc2\\x9b31m\\xff";
  // Calls the shared helper directly, because the wrapper above always starts the program under
  // its normal path.
  ProgramRun bad = ::runProgram(link, "escaped_name", "--frobnicate");
  ProgramRun help = ::runProgram(link, "escaped_name", "--help");
  ProgramRun version = ::runProgram(link, "escaped_name", "--version");
  // Removed before the checks, so a failed expectation leaves no link behind.
  std::remove(link.c_str());
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err, shown + ": unknown argument '--frobnicate'; see '" + shown + " --help'\n");
  EXPECT_EQ(help.out.rfind("Usage: " + shown + " [OPTION]...\n", 0), 0u) << help.out;
  EXPECT_EQ(version.out, shown + " (tovaengine 1.0)\n");
}

}  // namespace
