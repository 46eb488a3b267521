// The program's output when its destination fails, and its end on an
// interrupt: one message, the right exit status, and a waveform that is
// complete up to where the run stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/spawned_program.h"
#include "support/strict_vcd.h"

namespace {

std::string tempPath(const std::string& tag) { return ::tempPath("kovo_conf_tb_output", tag); }

// The program started with these arguments.
class Program : public SpawnedProgram {
 public:
  Program(const std::string& tag, std::vector<std::string> args, Out out)
      : SpawnedProgram(KOVO_CONF_TB_PROGRAM, "kovo_conf_tb_output_" + tag, std::move(args), out) {}
};

// The waveform writer's buffer: a file that long has been written to once.
constexpr std::size_t kWriterBuffer = 1 << 18;

long lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

TEST(ProgramOutput, AFailingWaveformDestinationIsOneFatalMessageAndStatusOne) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    Out out;
    const char* reason;
  } cases[] = {
      {"a full disk", {"--stop-time=200us", "--vcd=/dev/full"}, Out::File,
       "cannot write the waveform file /dev/full: No space left on device"},
      {"a closed standard output", {"--stop-time=200us", "--vcd=-"}, Out::Closed,
       "cannot write the waveform on standard output: Bad file descriptor"},
      {"a broken pipe", {"--stop-time=200us", "--vcd=-"}, Out::BrokenPipe,
       "cannot write the waveform on standard output: Broken pipe"},
      {"a listing into a closed standard output", {"--list"}, Out::Closed,
       "cannot write standard output: Bad file descriptor"},
      {"help into a broken pipe", {"--help"}, Out::BrokenPipe, "cannot write standard output: Broken pipe"},
  };
  int n = 0;
  for (const Case& c : cases) {
    Program p("failing" + std::to_string(++n), c.args, c.out);
    EXPECT_EQ(p.wait(), 1) << c.what;
    std::string err = p.err();
    EXPECT_EQ(lines(err), 1) << c.what << ": " << err;
    EXPECT_EQ(err.rfind("** Fatal: ", 0), 0u) << c.what << ": " << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << c.what << ": " << err;
  }
}

TEST(ProgramOutput, ABadOptionHoldingALineFeedIsOneLine) {
  Program p("linefeed", {"--stop-time=1\n--stats"}, Out::File);
  EXPECT_EQ(p.wait(), 2);
  std::string err = p.err();
  EXPECT_EQ(lines(err), 1) << err;
  EXPECT_NE(err.find("'1\\n--stats'"), std::string::npos) << err;
  EXPECT_EQ(p.out(), "");
}

TEST(ProgramOutput, AWaveformOnStandardOutputIsValid) {
  Program p("stdout", {"--stop-time=20us", "--vcd=-"}, Out::File);
  EXPECT_EQ(p.wait(), 0);
  StrictVcd vcd = readStrictVcd(p.out());
  EXPECT_EQ(vcd.fault, "");
  EXPECT_EQ(vcd.end, 20000000000LL);
  EXPECT_EQ(p.err(), "");
}

TEST(ProgramOutput, AnInterruptEndsALongRunWithACompleteWaveform) {
  struct Case {
    int signal;
    int status;
  } cases[] = {{SIGINT, 130}, {SIGTERM, 143}};
  for (const Case& c : cases) {
    std::string vcdPath = tempPath("interrupted.vcd");
    Program p("interrupted", {"--stop-time=1hr", "--vcd=" + vcdPath}, Out::File);
    // Well into the run: the waveform has gone out at least once.
    for (int i = 0; i < 1000 && readFile(vcdPath).size() < kWriterBuffer; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    p.signal(c.signal);
    EXPECT_EQ(p.wait(std::chrono::seconds(1)), c.status) << strsignal(c.signal);
    std::string err = p.err();
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_EQ(err.rfind("** Interrupted: ", 0), 0u) << err;
    StrictVcd vcd = readStrictVcd(readFile(vcdPath));
    EXPECT_EQ(vcd.fault, "") << strsignal(c.signal);
    EXPECT_GT(vcd.end, 0);
    // The line names the time the waveform ends at.
    EXPECT_NE(err.find(": the run was stopped by "), std::string::npos) << err;
    std::remove(vcdPath.c_str());
  }
}

}  // namespace
