// The run of the test design: waveform, listing and the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "test_design.h"

namespace {

// Runs the test design inside the test process with a chosen argument vector and checks the exit
// status, both output streams and the waveform file against fixed text. A helper builds a new
// design per run, captures the streams around the call into the kernel and returns what came out.
// A hard error, which leaves the kernel as an exception, is turned into status 1, so it can be
// told from a bad argument, which exits with 2. Most tests run under the name test_design, and
// that name is therefore part of the messages they expect.
struct RunResult {
  int status;
  std::string out, err;
};

// The run with argv[0] set to program.
RunResult runAs(const std::string& program, std::vector<std::string> args) {
  TovaConfigDecl* configuration = nullptr;
  TestDesignRoot* root = buildTestDesign(&configuration);
  args.insert(args.begin(), program);
  // The pointers lead into the strings of args, so args must not grow or change from here on:
  // moving a short string would move its characters too. That is why the program name is inserted
  // first. The closing null pointer follows the convention of main and is not counted in the size
  // passed on.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // GoogleTest allows one capture per stream at a time, so a test that calls this must not hold a
  // capture of its own. Both captures are ended below on the hard error path too, since the
  // exception is caught before them.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int status = 1;  // a hard error, as the entry reports it
  try {
    status = globalKernel->runTcl(configuration, root, "_top", static_cast<int>(args.size()), argv.data());
  } catch (const TovaError&) {
  }
  std::string out = testing::internal::GetCapturedStdout();
  return RunResult{status, out, testing::internal::GetCapturedStderr()};
}

RunResult runWith(std::vector<std::string> args) { return runAs("test_design", std::move(args)); }

// Binary mode keeps the comparison one of bytes, line ends included.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TestDesign, WaveformEqualsTheGoldenFile) {
  std::string path = testing::TempDir() + "test_design.vcd";
  RunResult r = runWith({"--stop-time=200ns", "--vcd=" + path});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readFile(path), readFile(std::string(TOVA_SOURCE_DIR) + "/tests/kernel/golden/test_design.vcd"));
  // The same command line gives the same bytes.
  runWith({"--stop-time=200ns", "--vcd=" + path});
  EXPECT_EQ(readFile(path), readFile(std::string(TOVA_SOURCE_DIR) + "/tests/kernel/golden/test_design.vcd"));
  std::remove(path.c_str());
}

TEST(TestDesign, ListingNamesEveryRegionSignalAndProcess) {
  RunResult r = runWith({"--list"});
  EXPECT_EQ(r.status, 0);
  // Each text is searched for on its own, so the order of the lines is not checked. A newline at
  // the end of a text pins the end of its line: "port out ovf: std_logic\n" matches only if no
  // "=>" with a connected signal follows.
  for (const char* expected :
       {"region :top: top(tb)", "signal clk: std_logic", "signal bus_s: std_logic_vector(3 downto 0)",
        "signal ctrl: std_logic_vector(1 downto 0)", "signal shared: std_logic", "constant driver constDriverFor_load",
        "region :top:u: counter(rtl)", "generic step: INTEGER := 2\n", "port in clk: std_logic  => :top:clk",
        "port in en: std_logic  => :top:ctrl(1)", "port out q: std_logic_vector(3 downto 0)  => :top:bus_s",
        "port out ovf: std_logic\n", "signal cnt: std_logic_vector(3 downto 0)", "1 :top:_p30", "2 :top:_p31",
        "3 :top:p1", "4 :top:p2", "5 :top:u:_p10", "6 :top:u:_p18", "7 :top:u:_p19"})
    EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n" << r.out;
}

TEST(TestDesign, ListingIgnoresTheRunOptions) {
  std::string path = testing::TempDir() + "test_design_list.vcd";
  // A file left by an earlier run would make the last check fail, which wants no waveform file to
  // exist after a listing.
  std::remove(path.c_str());
  RunResult r = runWith({"--list", "--vcd=" + path, "--stop-time=1 ns", "--stats", "--assert-level=note"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, runWith({"--list"}).out);
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(std::ifstream(path).good());
}

TEST(TestDesign, StatsAndAStopTimeBeforeAnyEvent) {
  RunResult r = runWith({"--stop-time=10 ns", "--stats"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("simulated time: 10 ns\n"), std::string::npos) << r.err;
  // Seven is the number of processes in the listing: each runs once at initialisation, and nothing
  // wakes one of them again up to 10 ns.
  EXPECT_NE(r.err.find("process activations: 7\n"), std::string::npos) << r.err;
}

// The long numbers sit at the edges of 64 bits: 18446744073709551619 is 2^64 + 3, which would wrap
// to a harmless 3, and 9223372036854775808 is 2^63, one more than a signed value holds. 9300 hr
// overflows only once scaled, to about 3.3e22 fs. 1.5fs asks for half of the smallest step.
TEST(CommandLine, BadArgumentsExitTwoWithOneLineOnStandardError) {
  for (const char* bad : {"--stop-time=abc", "--stop-time=-1ns", "--stop-time=5 parsecs", "--frobnicate",
                          "--stop-time", "--vcd=", "--assert-level=loud", "--stats=yes", "--stop-time=1.5fs",
                          "--stop-time=18446744073709551619fs", "--stop-time=9223372036854775808fs",
                          "--stop-time=9300 hr"}) {
    RunResult r = runWith({bad});
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_EQ(r.out, "") << bad;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << bad << ": " << r.err;
    EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
  }
}

TEST(CommandLine, ControlCharactersOfABadArgumentAreShownEscaped) {
  struct Case {
    const char* argument;
    const char* shown;
  } cases[] = {{"--stop-time=1\nns", "'1\\nns'"},
               {"--\x1b[2Jclear", "'--\\x1b[2Jclear'"},
               {"--assert-level=\tnote\x7f", "'\\tnote\\x7f'"}};
  for (const Case& c : cases) {
    RunResult r = runWith({c.argument});
    EXPECT_EQ(r.status, 2) << c.shown;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(c.shown), std::string::npos) << r.err;
    // The last character is left out because it is the newline that ends the message. Where char
    // is signed, bytes from 0x80 up are negative and count as control characters here as well.
    EXPECT_EQ(std::count_if(r.err.begin(), r.err.end() - 1, [](char ch) { return ch < 0x20 || ch == 0x7f; }), 0)
        << r.err;
  }
}

// The name is what follows the last slash, and "tovaengine" stands in when that is empty. Escaping
// goes by UTF-8 character: c2 9b encodes a control character and ff is not valid UTF-8, so both
// are escaped, while c3 a9 is a printable letter and stays. The literals are split before "2J"
// because a hex escape would otherwise take in the digit 2.
TEST(CommandLine, TheProgramNameIsShownEscapedAndNeverEmpty) {
  struct Case {
    const char* argv0;
    const char* shown;
  } cases[] = {{"/opt/sim/bin/ft_tb_vhd_sim", "ft_tb_vhd_sim"},
               {"", "tovaengine"},
               {"/opt/sim/bin/", "tovaengine"},
               {"run\x1b]0;owned\x07\xc2\x9b" "2J\xff", "run\\x1b]0;owned\\x07\\xc2\\x9b" "2J\\xff"},
               {"sim\xc3\xa9", "sim\xc3\xa9"}};
  for (const Case& c : cases) {
    RunResult version = runAs(c.argv0, {"--version"});
    EXPECT_EQ(version.out, std::string(c.shown) + " (tovaengine 1.0)\n") << c.shown;
    RunResult help = runAs(c.argv0, {"--help"});
    // Searching backwards from position 0 can match only at the start, so this tests that the help
    // begins with the usage line.
    EXPECT_EQ(help.out.rfind(std::string("Usage: ") + c.shown + " [OPTION]...\n", 0), 0u) << help.out;
    RunResult bad = runAs(c.argv0, {"--frobnicate"});
    EXPECT_EQ(bad.err, std::string(c.shown) + ": unknown argument '--frobnicate'; see '" + c.shown + " --help'\n");
  }
}

TEST(CommandLine, AWaveformPathIsShownEscapedInTheFatalLine) {
  RunResult r = runWith({"--vcd=/nonexistent-directory/\x1b[2J\x9b.vcd"});
  // The argument is well formed and the failure comes from opening the file, hence 1 and not the 2
  // of a bad argument.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot write the waveform file /nonexistent-directory/\\x1b[2J\\x9b.vcd: "), std::string::npos)
      << r.err;
}

TEST(CommandLine, TimeUnitsInAnyCaseAndAMissingUnitNamed) {
  for (const char* t : {"--stop-time=1US", "--stop-time=5 Ns", "--stop-time=2 FS", "--stop-time=0 Hr",
                        "--stop-time=0MIN", "--stop-time=0 Sec"})
    EXPECT_EQ(runWith({t, "--assert-level=none"}).status, 0) << t;
  RunResult upper = runWith({"--stop-time=1US", "--stats"});
  EXPECT_NE(upper.err.find("simulated time: 1 us\n"), std::string::npos) << upper.err;
  for (const char* t : {"5", "1.5", "5 "}) {
    RunResult r = runWith({std::string("--stop-time=") + t});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, std::string("test_design: bad time '") + t +
                         "' for --stop-time: the unit is missing (fs ps ns us ms sec min hr); see 'test_design --help'\n");
  }
  // Anything else is only a bad time.
  EXPECT_EQ(runWith({"--stop-time=5 nsec"}).err,
            "test_design: bad time '5 nsec' for --stop-time; see 'test_design --help'\n");
}

// An hour is 3.6e18 fs, so 0.0000000000000000025hr is 2.5e-18 * 3.6e18 = 9 fs exactly. With one
// more zero it would be 0.9 fs, which is rejected and not rounded. Digits past the resolution are
// accepted when they are zeros, as in the 1 ps case.
TEST(CommandLine, AFractionIsExactOrRejected) {
  struct Case {
    const char* time;
    const char* simulated;  // null: a bad argument
  } cases[] = {{"0.0000000000000000025hr", "9 fs"},  // 19 fraction digits, still exact
               {"0.00000000000000000025hr", nullptr},
               {"1.0000000000000000000000ps", "1 ps"},
               {"0.000000000000000001sec", nullptr},
               {"0.000000000000001sec", "1 fs"}};
  for (const Case& c : cases) {
    RunResult r = runWith({std::string("--stop-time=") + c.time, "--stats"});
    EXPECT_EQ(r.status, c.simulated ? 0 : 2) << c.time << ": " << r.err;
    if (c.simulated) {
      EXPECT_NE(r.err.find(std::string("simulated time: ") + c.simulated + "\n"), std::string::npos) << r.err;
    }
  }
}

TEST(CommandLine, HelpListsEveryOptionAndTimesParse) {
  RunResult r = runWith({"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* option : {"--stop-time=", "--vcd=", "--assert-level=", "--stats", "--list", "--help", "--version"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
  EXPECT_NE(r.out.find("the run options\n                        (--vcd, --stop-time, --stats, --assert-level) are ignored"),
            std::string::npos)
      << r.out;
  RunResult v = runWith({"--version"});
  EXPECT_EQ(v.status, 0);
  EXPECT_NE(v.out.find("tovaengine"), std::string::npos);
  for (const char* t : {"--stop-time=0.0025 us", "--stop-time=300ns", "--stop-time=0sec", "--stop-time=1.5 ps"})
    EXPECT_EQ(runWith({t, "--assert-level=none"}).status, 0) << t;
}

}  // namespace
