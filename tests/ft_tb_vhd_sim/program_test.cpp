// The program ft_tb_vhd_sim run as a user runs it: exit status, listing and
// the waveform. Rising clock edges are numbered from 1: edge k at
// 40k - 20 ns. Flash takes the bench's bus cycle of edge k - 1 at edge k:
// the buffer writes at edges 3 to 17 (100 to 660 ns), the control write at
// edge 19 (740 ns, T of the transfer). Flash selects the flash from T+2
// (820 ns); the loader's en_mclk follows at the next edge, so ms_n is '0'
// from edge 22 (860 ns) to edge 70 (2780 ns), one edge after mcs falls at
// T+50, and mc pulses on the 24 odd edges 23 to 69 (900 to 2740 ns).
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "support/program_run.h"
#include "support/recorded_run.h"
#include "support/spawned_program.h"
#include "support/strict_vcd.h"
#include "support/waveform.h"

namespace {

constexpr long long kNs = 1000000;

long long edge(int k) { return (40LL * k - 20) * kNs; }

ProgramRun run(const std::string& tag, const std::string& arguments) {
  return runProgram(FT_TB_PROGRAM, tag, arguments);
}

// The report the RAM makes twice at 140 ns.
const std::string kCollision =
    "** Error: 140 ns+1:  Memory Collision Error on DUALMEM_W1_W9: :ft_tb_vhd:uut:uut2:i_buf: at simulation time "
    "140 ns.\n"
    " A read was performed on address 0000 (hex) of port A while a write was requested to the same address on "
    "Port B  The write will be successful however the read value is unknown until the next CLKA cycle  \n"
    "   in :ft_tb_vhd:uut:uut2:i_buf:vitalbehavior\n";

const std::string tb = "ft_tb_vhd.";
const std::string flash = "ft_tb_vhd.uut.uut2.";
const std::string loader = "ft_tb_vhd.uut.uut.";

class Run5us : public RecordedRun<Run5us> {
 protected:
  static void SetUpTestSuite() { record(FT_TB_PROGRAM, "ft_tb", "5us", "--stop-time=5us"); }
};

TEST_F(Run5us, ExitsZeroAtTheStopTime) {
  EXPECT_EQ(run_->status, 0) << run_->err;
  EXPECT_EQ(wave().end(), 5000 * kNs);
}

// At edge 4 (140 ns) the RAM's port B writes byte 0, taken at edge 3, while
// port A reads bit 0 of it: two collision errors, nothing else.
TEST_F(Run5us, TwoCollisionErrorsAt140nsAndTheSummary) {
  EXPECT_EQ(run_->out, kCollision + kCollision);
  EXPECT_EQ(run_->err, "2 errors, 0 failures reported\n");
}

// The collision leaves doa 'X' until port A's next edge; md shows it two
// edges later.
TEST_F(Run5us, MdIsUnknownTwoEdgesAfterTheCollision) {
  EXPECT_EQ(wave().at(flash + "doa", edge(4)), "X");
  EXPECT_EQ(wave().firstTime(tb + "md", "X"), 220 * kNs);
  EXPECT_EQ(wave().firstTime(tb + "md", "0", 220 * kNs), 260 * kNs);
  EXPECT_EQ(wave().changes(tb + "md")[1].time, 60 * kNs);
  EXPECT_EQ(wave().changes(tb + "md")[2].time, 220 * kNs);
}

TEST_F(Run5us, BusWritesFrom100nsAndTheControlWriteAt740ns) {
  // ack: '0' after edge 1, '1' for the writes of edges 3 to 17 and 19.
  const std::vector<Waveform::Change> ack = {{0, "U"},          {edge(1), "0"},  {edge(3), "1"},
                                             {edge(18), "0"},   {edge(19), "1"}, {edge(20), "0"}};
  const auto& changes = wave().changes(tb + "ack");
  ASSERT_EQ(changes.size(), ack.size());
  for (std::size_t i = 0; i < ack.size(); ++i) {
    EXPECT_EQ(changes[i].time, ack[i].time) << i;
    EXPECT_EQ(changes[i].value, ack[i].value) << i;
  }
  EXPECT_EQ(edge(3), 100 * kNs);
  EXPECT_EQ(edge(19), 740 * kNs);
  // The first three bytes bit-reversed, at RAM bytes 0 to 2; then as they are.
  EXPECT_EQ(wave().at(flash + "dib", edge(3)), "01000000");
  EXPECT_EQ(wave().at(flash + "dib", edge(4)), "11000000");
  EXPECT_EQ(wave().at(flash + "dib", edge(5)), "00100000");
  EXPECT_EQ(wave().at(flash + "dib", edge(6)), "00000101");
  EXPECT_EQ(wave().at(flash + "addrb", edge(6)), "00000000011");
  EXPECT_EQ(wave().firstTime(flash + "byte_cnt", "0010"), edge(19));
  EXPECT_EQ(wave().firstTime(flash + "en_flash", "1"), edge(19));
  EXPECT_EQ(wave().firstTime(flash + "en_flash", "0", edge(19)), edge(19 + 48));
}

TEST_F(Run5us, FlashSelectAndClockOfTheTransfer) {
  // ms_n is not en_mclk, which takes init_b (flash's mcs) at each edge:
  // 'U' at the first edge, '0' from the second until the transfer.
  const std::vector<Waveform::Change> expected = {
      {0, "1"}, {20 * kNs, "U"}, {60 * kNs, "1"}, {860 * kNs, "0"}, {2780 * kNs, "1"}};
  const auto& ms_n = wave().changes(tb + "ms_n");
  ASSERT_EQ(ms_n.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(ms_n[i].time, expected[i].time) << i;
    EXPECT_EQ(ms_n[i].value, expected[i].value) << i;
  }
  EXPECT_EQ(wave().firstTime(flash + "mcs", "1"), edge(19 + 2));
  EXPECT_EQ(wave().firstTime(flash + "mcs", "0", edge(21)), edge(19 + 50));
  std::vector<long long> rises;
  for (const auto& c : wave().changes(tb + "mc"))
    if (c.value == "1") rises.push_back(c.time);
  ASSERT_EQ(rises.size(), 24u);
  for (std::size_t i = 0; i < rises.size(); ++i) EXPECT_EQ(rises[i], edge(23 + 2 * static_cast<int>(i))) << i;
  EXPECT_EQ(rises.front(), 900 * kNs);
  // The flash's answer toggles on each falling edge of mc: the 24 of the
  // transfer and the two of mc leaving 'U' (at 20 and 100 ns; en_mclk is
  // 'U' after the first edge).
  EXPECT_EQ(wave().at(tb + "mc", 60 * kNs), "U");
  EXPECT_EQ(wave().changes(tb + "mq").size(), 1u + 2u + 24u);
  EXPECT_EQ(wave().at(tb + "mq", 5000 * kNs), "0");
}

// md changes with mc's falling edge and holds through its rising edge: the
// bits of the three bytes written bit-reversed (02 03 04), most
// significant first, one per pulse of mc.
TEST_F(Run5us, MdCarriesTheThreeBytesMostSignificantBitFirst) {
  std::string bits;
  for (int i = 0; i < 24; ++i) bits += wave().at(tb + "md", edge(23 + 2 * i) - 1);
  EXPECT_EQ(bits, "00000010" "00000011" "00000100");
}

TEST_F(Run5us, ConstantLinesAndThePullUp) {
  EXPECT_EQ(wave().at(tb + "prog_b", 0), "U");
  EXPECT_EQ(wave().firstTime(tb + "prog_b", "H"), 20 * kNs);
  EXPECT_EQ(wave().changes(tb + "prog_b").size(), 2u);
  for (const char* name : {"mh_n", "mw_n", "done"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(wave().changes(tb + name).size(), 1u);
    EXPECT_EQ(wave().at(tb + name, 0), "1");
  }
  EXPECT_EQ(wave().at(flash + "reconf_b", 5000 * kNs), "1");
  EXPECT_EQ(wave().at(loader + "prog", 5000 * kNs), "0000");
}

// After the counter wraps (edge 65536) the bus sequence repeats from address
// 0: edge 65539 takes a control write (a second transfer), edge 65540 the key
// X"03" at the reconfiguration register; fpga_ctrl(2) goes '0', prog counts
// eight edges and prog_b is '0' from edge 65549 on.
TEST(Program, AfterTheCounterWrapsTheKeyStartsTheReconfiguration) {
  std::string vcd = tempPath("ft_tb", "2.7ms.vcd");
  ProgramRun r = run("2.7ms", "--stop-time=2.7ms --vcd=" + vcd);
  Waveform wave(readFile(vcd));
  std::remove(vcd.c_str());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(wave.firstTime(flash + "en_flash", "1", edge(19 + 48)), edge(65539));
  EXPECT_EQ(wave.changes(flash + "reconf_b").size(), 2u);
  EXPECT_EQ(wave.firstTime(flash + "reconf_b", "0"), edge(65540));
  EXPECT_EQ(wave.firstTime(tb + "prog_b", "0"), edge(65549));
  EXPECT_EQ(wave.at(tb + "prog_b", 2700000 * kNs), "0");
  EXPECT_EQ(wave.changes(tb + "prog_b").size(), 3u);
  EXPECT_EQ(wave.at(loader + "prog", 2700000 * kNs), "1000");
}

// 20 ms, 500,000 clock periods: the run ends at the stop time with the two
// collision errors of 140 ns and no others. (Its time and memory are the
// snapshot benchmark's.)
TEST(Program, TwentyMillisecondsEndAtTheStopTime) {
  ProgramRun r = run("20ms", "--stop-time=20ms");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "2 errors, 0 failures reported\n");
}

TEST(Program, ListShowsTheBenchLoaderFlashAndRamProcessesInOrder) {
  ProgramRun r = run("list", "--list");
  ASSERT_EQ(r.status, 0) << r.err;
  std::size_t at = r.out.find("processes, in registration order:");
  ASSERT_NE(at, std::string::npos);
  for (const char* expected :
       {":ft_tb_vhd:_p108", ":ft_tb_vhd:_p109", ":ft_tb_vhd:_p110", ":ft_tb_vhd:_p111", ":ft_tb_vhd:_p117",
        ":ft_tb_vhd:tb", ":ft_tb_vhd:uut:uut:_p60", ":ft_tb_vhd:uut:uut:_p61", ":ft_tb_vhd:uut:uut:_p62",
        ":ft_tb_vhd:uut:uut:_p63", ":ft_tb_vhd:uut:uut2:_p96", ":ft_tb_vhd:uut:uut2:_p97", ":ft_tb_vhd:uut:uut2:_p98",
        ":ft_tb_vhd:uut:uut2:_p147", ":ft_tb_vhd:uut:uut2:i_buf:vitalbehavior",
        ":ft_tb_vhd:uut:uut2:i_buf:wiredelay:_p63476"}) {
    std::size_t next = r.out.find(expected, at);
    EXPECT_NE(next, std::string::npos) << expected;
    if (next != std::string::npos) at = next;
  }
  // 58 in all: the bench's 6, the loader's 4, flash's 4, the RAM's behaviour
  // and its 43 wire delays.
  std::istringstream lines(r.out.substr(r.out.find("processes, in registration order:")));
  std::string line;
  int processes = 0, wireDelays = 0;
  while (std::getline(lines, line)) {
    if (line.find(" :ft_tb_vhd:") == std::string::npos) continue;
    ++processes;
    if (line.find(":i_buf:wiredelay:") != std::string::npos) ++wireDelays;
  }
  EXPECT_EQ(processes, 58);
  EXPECT_EQ(wireDelays, 43);
  // Port associations through element actuals.
  EXPECT_NE(r.out.find("port out reconf_b: std_logic  => :ft_tb_vhd:uut:fpga_ctrl(2)"), std::string::npos);
  EXPECT_NE(r.out.find("port out md: std_logic  => :ft_tb_vhd:uut:fpga_ctrl(0)"), std::string::npos);
  EXPECT_NE(r.out.find("port out mw_n: std_logic  => :ft_tb_vhd:uut:fpga_ctrl(3)"), std::string::npos);
  // Generic values of every shape the RAM has: the mapped ones, the defaults.
  for (const char* generic :
       {"generic step: INTEGER := 4\n", "generic sim: std_logic := '1'\n", "generic xon: BOOLEAN := FALSE\n",
        "generic tipd_clka: VitalDelayType01(0 to 1) := (0 fs, 0 fs)\n",
        "generic tipd_dia: VitalDelayArrayType01(0 downto 0) := (0 => (0 fs, 0 fs))\n",
        "generic tsetup_dib_clkb_negedge_posedge: VitalDelayArrayType(7 downto 0) := (0 fs, 0 fs, 0 fs, 0 fs, 0 fs, "
        "0 fs, 0 fs, 0 fs)\n",
        "generic tpw_clka_negedge: VitalDelayType := 0 fs\n", "generic init_b: BIT_VECTOR(0 to 11) := \"000000000000\"\n",
        "generic write_mode_a: STRING(1 to 10) := \"READ_FIRST\"\n"})
    EXPECT_NE(r.out.find(generic), std::string::npos) << generic;
}

// Reports are checked writes: the first that fails is one Fatal line, the
// waveform ends at the time reached, and the summary follows; status 1.
TEST(ProgramOutput, AFailingReportWriteEndsTheRunWithOneFatalLine) {
  struct Case {
    const char* what;
    Out out;
    std::string outPath;
    const char* reason;
  } cases[] = {
      {"a full disk", Out::File, "/dev/full", "No space left on device"},
      {"a closed standard output", Out::Closed, "", "Bad file descriptor"},
      {"a broken pipe, SIGPIPE ignored", Out::BrokenPipe, "", "Broken pipe"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string vcdPath = tempPath("ft_tb_failing_report", std::to_string(++n) + ".vcd");
    SpawnedProgram p(FT_TB_PROGRAM, "failing_report" + std::to_string(n), {"--stop-time=5us", "--vcd=" + vcdPath},
                     c.out, c.outPath);
    EXPECT_EQ(p.wait(), 1);
    EXPECT_EQ(p.err(), std::string("** Fatal: 140 ns+1: cannot write standard output: ") + c.reason +
                           "\n1 errors, 0 failures reported\n");
    // Never descriptor 1, the waveform file holds no report.
    const std::string vcd = readFile(vcdPath);
    std::remove(vcdPath.c_str());
    StrictVcd strict = readStrictVcd(vcd);
    EXPECT_EQ(strict.fault, "");
    EXPECT_EQ(strict.end, 140 * kNs);
  }
}

// When standard error fails too, the status alone says it.
TEST(ProgramOutput, AFailingSummaryWriteIsStatusOne) {
  const std::string command = std::string("'") + FT_TB_PROGRAM + "' --stop-time=5us >/dev/null 2>/dev/full";
  const int raw = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 1);
}

// With SIGPIPE's default action a broken pipe ends the program as it ends
// other tools: by the signal, without a Fatal line or the summary.
TEST(ProgramOutput, ABrokenPipeWithTheDefaultActionEndsByTheSignal) {
  SpawnedProgram p(FT_TB_PROGRAM, "pipe_kills", {"--stop-time=5us"}, Out::BrokenPipeKills);
  EXPECT_EQ(p.wait(), 1000 + SIGPIPE);
  EXPECT_EQ(p.err(), "");
}

// A path naming the file standard output is open on is standard output:
// the bytes of --vcd=-, nothing of the file emptied, the reports on
// standard error. Standard error's file is an error.
TEST(ProgramOutput, TheWaveformOnStandardOutputUnderAnyName) {
  SpawnedProgram dash(FT_TB_PROGRAM, "vcd_dash", {"--stop-time=5us", "--vcd=-"}, Out::File);
  ASSERT_EQ(dash.wait(), 0) << dash.err();
  const std::string waveform = dash.out();
  EXPECT_EQ(readStrictVcd(waveform).fault, "");
  const std::string reports = kCollision + kCollision + "2 errors, 0 failures reported\n";
  EXPECT_EQ(dash.err(), reports);
  for (const char* name : {"/dev/stdout", "/proc/self/fd/1"}) {
    SCOPED_TRACE(name);
    SpawnedProgram p(FT_TB_PROGRAM, "vcd_named", {"--stop-time=5us", std::string("--vcd=") + name}, Out::File);
    EXPECT_EQ(p.wait(), 0) << p.err();
    EXPECT_EQ(p.out(), waveform);
    EXPECT_EQ(p.err(), reports);

    const std::string log = tempPath("ft_tb", "appended.log");
    std::ofstream(log) << "an earlier line\n";
    SpawnedProgram appended(FT_TB_PROGRAM, "vcd_appended", {"--stop-time=5us", std::string("--vcd=") + name},
                            Out::Append, log);
    EXPECT_EQ(appended.wait(), 0) << appended.err();
    EXPECT_EQ(readFile(log), "an earlier line\n" + waveform);
    std::remove(log.c_str());
  }
  SpawnedProgram err(FT_TB_PROGRAM, "vcd_stderr", {"--stop-time=5us", "--vcd=/dev/stderr"}, Out::File);
  EXPECT_EQ(err.wait(), 1);
  EXPECT_EQ(err.err(), "** Fatal: 0 fs+0: cannot write the waveform file /dev/stderr: it is standard error\n");
  EXPECT_EQ(err.out(), "");
}

// A report at the stop level ends the run after its activation: the
// activation's reports, then the line that says so, then the summary.
TEST(ProgramOutput, AStopByTheAssertLevelIsOneLineBeforeTheSummary) {
  for (const char* level : {"error", "warning"}) {
    SCOPED_TRACE(level);
    SpawnedProgram p(FT_TB_PROGRAM, "stopped", {"--stop-time=5us", std::string("--assert-level=") + level},
                     Out::File);
    EXPECT_EQ(p.wait(), 1);
    EXPECT_EQ(p.out(), kCollision + kCollision);
    EXPECT_EQ(p.err(), std::string("** Stopped: 140 ns+1: a report of severity error reached --assert-level=") +
                           level + "\n2 errors, 0 failures reported\n");
  }
}

// Memory running out, in elaboration or in the run, is one line. The
// address sanitizer's allocator cannot be replaced, so its builds leave the
// test out.
#if !defined(__SANITIZE_ADDRESS__)
TEST(ProgramOutput, OutOfMemoryIsOneLineAndStatusOne) {
  const std::string preload = std::string("LD_PRELOAD='") + FAILING_NEW + "' ";
  auto run = [&](const std::string& tag, const std::string& environment, const std::string& arguments) {
    return runProgram("/usr/bin/env", tag, preload + environment + " '" + FT_TB_PROGRAM + "' " + arguments);
  };
  // Allocations up to 100 ns, before the first report.
  ProgramRun counted = run("oom_count", "TOVA_TEST_NEW_COUNT=1", "--stop-time=100ns");
  ASSERT_EQ(counted.err.rfind("allocations: ", 0), 0u) << counted.err;
  const long long made = std::stoll(counted.err.substr(13));
  struct Case {
    const char* what;
    long long limit;
  } cases[] = {{"in elaboration", made / 2}, {"in the run", made}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun r = run("oom", "TOVA_TEST_NEW_LIMIT=" + std::to_string(c.limit), "--stop-time=5us");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "** Fatal: out of memory\n");
    EXPECT_EQ(r.out, "");
  }
}
#endif

}  // namespace
