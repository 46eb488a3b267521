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

// Starts the program as a child process with a chosen standard output and checks how it ends.
// Program spawns it in the constructor, wait() polls for its end and keeps the status, and err()
// and out() read the files it wrote. The tests therefore call wait() before they read, since a
// running child may still be writing. A child that was never collected is killed by the
// destructor.
std::string tempPath(const std::string& tag) { return ::tempPath("kovo_conf_tb_output", tag); }

// The program started with these arguments.
class Program : public SpawnedProgram {
 public:
  Program(const std::string& tag, std::vector<std::string> args, Out out)
      : SpawnedProgram(KOVO_CONF_TB_PROGRAM, "kovo_conf_tb_output_" + tag, std::move(args), out) {}
};

// The waveform writer's buffer: a file that long has been written to once.
constexpr std::size_t kWriterBuffer = 1 << 18;

// Counts line feeds, so a last line without one does not count.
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
    // The number gives each case files of its own, from failing1 to failing5.
    Program p("failing" + std::to_string(++n), c.args, c.out);
    EXPECT_EQ(p.wait(), 1) << c.what;
    std::string err = p.err();
    EXPECT_EQ(lines(err), 1) << c.what << ": " << err;
    // The message has to start the text, and with a single line feed counted above nothing else
    // may be printed as a line.
    EXPECT_EQ(err.rfind("** Fatal: ", 0), 0u) << c.what << ": " << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << c.what << ": " << err;
  }
}

TEST(ProgramOutput, ABadOptionHoldingALineFeedIsOneLine) {
  Program p("linefeed", {"--stop-time=1\n--stats"}, Out::File);
  EXPECT_EQ(p.wait(), 2);
  std::string err = p.err();
  EXPECT_EQ(lines(err), 1) << err;
  // The argument holds a real line feed; the message must show it as a backslash and an n, or it
  // would break into two lines.
  EXPECT_NE(err.find("'1\\n--stats'"), std::string::npos) << err;
  EXPECT_EQ(p.out(), "");
}

TEST(ProgramOutput, AWaveformOnStandardOutputIsValid) {
  Program p("stdout", {"--stop-time=20us", "--vcd=-"}, Out::File);
  EXPECT_EQ(p.wait(), 0);
  StrictVcd vcd = readStrictVcd(p.out());
  EXPECT_EQ(vcd.fault, "");
  // 20 us in femtoseconds: the waveform runs up to the stop time.
  EXPECT_EQ(vcd.end, 20000000000LL);
  EXPECT_EQ(p.err(), "");
}

TEST(ProgramOutput, AnInterruptEndsALongRunWithACompleteWaveform) {
  struct Case {
    int signal;
    // These are 128 plus the signal number, 2 and 15. The program must exit with them itself, as
    // death by SIGINT would come back from wait() as 1002.
    int status;
  } cases[] = {{SIGINT, 130}, {SIGTERM, 143}};
  for (const Case& c : cases) {
    std::string vcdPath = tempPath("interrupted.vcd");
    Program p("interrupted", {"--stop-time=1hr", "--vcd=" + vcdPath}, Out::File);
    // Well into the run: the waveform has gone out at least once.
    for (int i = 0; i < 1000 && readFile(vcdPath).size() < kWriterBuffer; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The loop above gives up after 1000 sleeps of 5 ms, about five seconds, and the signal is
    // sent either way.
    p.signal(c.signal);
    // One simulated hour is cut short here: a program that has not ended within a second gives -1
    // and fails.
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

// The program on a terminal: standard output and error on a
// pseudo-terminal, through script(1); what the terminal was sent.
std::string onTerminal(const std::string& tag, const std::string& command) {
  SpawnedProgram p("/usr/bin/script", "kovo_conf_tb_terminal_" + tag, {"-qec", command, "/dev/null"}, Out::File);
  EXPECT_GE(p.wait(), 0);
  return p.out();
}

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

const std::string kClear = "\r\033[K";

// Whatever the stop time, the progress line refreshes a few times a second
// from the start, and is cleared before the line that ends the run. Three
// refreshes in three seconds leave room for a loaded machine. The interrupt
// goes to the program alone: timeout would otherwise send it to its process
// group as well, and a second interrupt ends the program at once.
TEST(ProgramOnATerminal, TheProgressLineRefreshesFromTheStartAndIsCleared) {
  if (access("/usr/bin/script", X_OK) != 0) GTEST_SKIP() << "no script(1)";
  const std::string shown =
      onTerminal("progress", std::string("timeout --foreground -s INT 3 '") + KOVO_CONF_TB_PROGRAM + "' --stop-time=1hr");
  EXPECT_GE(count(shown, " ns/s"), 3) << shown;
  EXPECT_EQ(shown.rfind(kClear + "** Interrupted: "), shown.rfind(kClear)) << shown;
  EXPECT_NE(shown.rfind("ns/s" + kClear + "** Interrupted: "), std::string::npos) << shown;
}

TEST(ProgramOnATerminal, AFatalLineClearsTheProgressLine) {
  if (access("/usr/bin/script", X_OK) != 0) GTEST_SKIP() << "no script(1)";
  // The waveform into a pipe whose reader ends after a second.
  const std::string shown = onTerminal("fatal", std::string("trap '' PIPE; '") + KOVO_CONF_TB_PROGRAM +
                                                    "' --stop-time=1hr --vcd=- | timeout 1 cat >/dev/null");
  EXPECT_NE(shown.find("ns/s" + kClear + "** Fatal: "), std::string::npos) << shown;
  EXPECT_NE(shown.find(": cannot write the waveform on standard output: Broken pipe\r\n"), std::string::npos)
      << shown;
}

}  // namespace
