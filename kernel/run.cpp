// The run operation and its command line.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "listing.h"
#include "output.h"
#include "scheduler.h"
#include "text.h"
#include "time_text.h"
#include "vcd.h"

namespace {

// Turns the command line into options, runs the elaborated design and maps the outcome to an exit
// status. getOptions exits the program for help, the version or a mistake, while runTcl returns
// the status for these. runTcl then either lists the design or drives the scheduler in slices of
// simulated time until nothing is pending, the stop time is reached, a report asks to stop or a
// signal arrives. Local guard objects restore the signal handlers and print the report summary on
// both the normal and the throwing way out.
constexpr const char* kVersion = "tovaengine 1.0";

struct RunOptions {
  long long stopTime = LLONG_MAX;
  // Set by --stop-time; it decides whether the run is cut into slices.
  bool hasStopTime = false;
  std::string vcdPath;
  int stopLevel = SevFailure;  // 4: no report stops the run
  bool stats = false;
  bool list = false;
  bool help = false;
  bool version = false;
  std::string bad;  // the message for a bad command line
};

// The program's name as shown: the last part of argv[0], escaped.
std::string programName(int argc, char** argv) {
  std::string_view path = argc > 0 && argv[0] ? argv[0] : "";
  std::string_view name = path.substr(path.rfind('/') + 1);
  return name.empty() ? "tovaengine" : escaped(name);
}

// The severities by their names on the command line, and the level that no
// report reaches.
const char* const kLevelNames[] = {"note", "warning", "error", "failure", "none"};

bool parseLevel(std::string_view v, int* level) {
  for (int i = 0; i < 5; ++i)
    if (v == kLevelNames[i]) {
      *level = i;
      return true;
    }
  return false;
}

RunOptions parseOptions(int argc, char** argv) {
  RunOptions o;
  auto fail = [&o](const std::string& what) {
    if (o.bad.empty()) o.bad = what;
  };
  for (int i = 1; i < argc && o.bad.empty(); ++i) {
    std::string_view arg = argv[i] ? argv[i] : "";
    std::size_t eq = arg.find('=');
    std::string_view name = arg.substr(0, eq);
    bool hasValue = eq != std::string_view::npos;
    std::string_view value = hasValue ? arg.substr(eq + 1) : std::string_view();
    bool takesValue = name == "--stop-time" || name == "--vcd" || name == "--assert-level";
    bool isFlag = name == "--stats" || name == "--list" || name == "--help" || name == "--version";
    if (!takesValue && !isFlag) {
      fail("unknown argument '" + std::string(arg) + "'");
    } else if (takesValue && (!hasValue || value.empty())) {
      fail("option '" + std::string(name) + "' needs a value");
    } else if (isFlag && hasValue) {
      fail("option '" + std::string(name) + "' takes no value");
    } else if (name == "--stop-time") {
      ParsedTime t = parseTime(value, &o.stopTime);
      if (t != ParsedTime::Valid)
        fail("bad time '" + std::string(value) + "' for --stop-time" +
             (t == ParsedTime::UnitMissing ? ": the unit is missing (fs ps ns us ms sec min hr)" : ""));
      o.hasStopTime = true;
    } else if (name == "--vcd") {
      o.vcdPath = std::string(value);
    } else if (name == "--assert-level") {
      if (!parseLevel(value, &o.stopLevel)) fail("bad level '" + std::string(value) + "' for --assert-level");
    } else if (name == "--stats") {
      o.stats = true;
    } else if (name == "--list") {
      o.list = true;
    } else if (name == "--help") {
      o.help = true;
    } else {
      o.version = true;
    }
  }
  return o;
}

std::string helpText(const std::string& program) {
  return "Usage: " + program +
         " [OPTION]...\n"
         "Elaborates the design and simulates it.\n\n"
         "  --stop-time=TIME      stop after simulating everything at or before TIME\n"
         "                        (10us, 2.5 ms, 300ns; units fs ps ns us ms sec min hr)\n"
         "  --vcd=FILE            write a VCD waveform of every signal and port (- for stdout)\n"
         "  --assert-level=LEVEL  lowest severity that stops the run: note, warning, error,\n"
         "                        failure (default) or none\n"
         "  --stats               print run statistics at the end\n"
         "  --list                print the elaborated hierarchy and exit; the run options\n"
         "                        (--vcd, --stop-time, --stats, --assert-level) are ignored\n"
         "  --help                print this help and exit\n"
         "  --version             print the version and exit\n\n"
         "Exit status: 0 when the run ends normally, 1 when an error or a report at the\n"
         "stop level ends it, 2 for a bad command line, 130 after SIGINT, 143 after\n"
         "SIGTERM, 141 when an output is a pipe whose reader has gone (1 when SIGPIPE\n"
         "is ignored).\n";
}

// Writes text to standard output; a hard error when that fails.
void printOut(std::string_view text) {
  TovaOutput& out = TovaOutput::standardOutput();
  out.put(text);
  out.flush();
}

// Prints the message for a bad command line, or the help or version text;
// returns the exit status, or -1 when the run goes on.
int handleOptions(const RunOptions& o, const std::string& program) {
  if (!o.bad.empty()) {
    std::fprintf(stderr, "%s: %s; see '%s --help'\n", program.c_str(), escaped(o.bad).c_str(), program.c_str());
    return 2;
  }
  if (o.help) {
    printOut(helpText(program));
    return 0;
  }
  if (o.version) {
    printOut(program + " (" + kVersion + ")\n");
    return 0;
  }
  return -1;
}

// The slices of simulated time the run goes in, and the progress line on a
// terminal refreshed between them. Without the line the run is one slice.
// With it, each slice is sized from the rate measured over the one before
// to take about a fifth of a second, so that the line refreshes a few times
// a second whatever the stop time, and the clock is read once a slice,
// never per delta cycle. Slices are 1, 2 or 5 times a power of ten
// femtoseconds and end at multiples of that, so that the times shown read
// well.
class Slices {
 public:
  Slices(long long stopTime, bool shown)
      : stop_(stopTime), shown_(shown), slice_(shown ? kFirstSlice : stopTime),
        start_(std::chrono::steady_clock::now()), sliceStart_(start_), lastShown_(start_) {}
  Slices(const Slices&) = delete;
  Slices& operator=(const Slices&) = delete;
  ~Slices() { globalKernel->clearProgress(); }

  // The end of the next slice, after one that ended at until.
  long long next(long long until) const {
    return stop_ - until > slice_ ? (until / slice_ + 1) * slice_ : stop_;
  }
  // After a slice: the next one sized, the line refreshed when due.
  void done(long long now) {
    if (!shown_) return;
    auto t = std::chrono::steady_clock::now();
    double took = std::chrono::duration<double>(t - sliceStart_).count();
    sliceStart_ = t;
    double scale = took > 0 ? std::min(kSliceWall / took, kMaxGrowth) : kMaxGrowth;
    slice_ = roundDown(std::min(static_cast<double>(slice_) * scale, static_cast<double>(stop_)));
    if (t - lastShown_ < kRefresh) return;
    lastShown_ = t;
    double wall = std::chrono::duration<double>(t - start_).count();
    double pct = 100.0 * static_cast<double>(now) / static_cast<double>(stop_ > 0 ? stop_ : 1);
    char rate[64];
    std::snprintf(rate, sizeof rate, " (%.1f%%), %.3g ns/s", pct,
                  wall > 0 ? static_cast<double>(now) / 1e6 / wall : 0.0);
    globalKernel->showProgress(formatTime(now) + rate);
  }

 private:
  static constexpr long long kFirstSlice = 1000000;  // 1 ns
  static constexpr double kSliceWall = 0.2;          // seconds
  static constexpr double kMaxGrowth = 8;
  static constexpr auto kRefresh = std::chrono::milliseconds(150);

  // The largest of 1, 2 and 5 times a power of ten not above fs, at least 1.
  static long long roundDown(double fs) {
    long long power = 1;
    while (static_cast<double>(power) * 10 <= fs) power *= 10;
    for (long long m : {5, 2})
      if (static_cast<double>(m * power) <= fs) return m * power;
    return power;
  }

  long long stop_;
  bool shown_;
  long long slice_;
  std::chrono::steady_clock::time_point start_, sliceStart_, lastShown_;
};

// SIGINT and SIGTERM during the run: the first stops it at the end of the
// current delta cycle, a second ends the program at once.
class InterruptHandlers {
 public:
  InterruptHandlers() {
    struct sigaction on {};
    on.sa_handler = &onInterrupt;
    // System calls that can be resumed go on after the handler instead of failing with EINTR.
    on.sa_flags = SA_RESTART;
    sigemptyset(&on.sa_mask);
    // The previous actions are saved here and put back by the destructor.
    sigaction(SIGINT, &on, &oldInt_);
    sigaction(SIGTERM, &on, &oldTerm_);
  }
  ~InterruptHandlers() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
  }
  InterruptHandlers(const InterruptHandlers&) = delete;
  InterruptHandlers& operator=(const InterruptHandlers&) = delete;

 private:
  static void onInterrupt(int signal) {
    if (TovaScheduler::interruption()) {
      // The default action is restored and the signal sent again, so the program ends as killed by
      // it. The signal is blocked while its handler runs, so it takes effect when the handler
      // returns.
      std::signal(signal, SIG_DFL);
      std::raise(signal);
      return;
    }
    // The first signal is only recorded; the run loop sees it through interruption().
    TovaScheduler::interrupt(signal);
  }
  struct sigaction oldInt_ {};
  struct sigaction oldTerm_ {};
};

// The summary of error and failure reports, when there were any.
void putSummary(TovaOutput& out) {
  int errors = globalKernel->reportCount(SevError), failures = globalKernel->reportCount(SevFailure);
  if (errors + failures > 0)
    out.put(concat({std::to_string(errors), " errors, ", std::to_string(failures), " failures reported\n"}));
}

}  // namespace

void TovaKernel::getOptions(int argc, char** argv) {
  RunOptions o = parseOptions(argc, argv);
  // Stays 1 when handleOptions throws, so a failed write of the help text ends the program with
  // status 1.
  int status = 1;
  try {
    status = handleOptions(o, programName(argc, argv));
  } catch (const TovaError&) {
    // Printed when raised.
  }
  // A status of -1 means that the options ask for a run, and control returns to the caller.
  if (status >= 0) std::exit(status);
}

int TovaKernel::runTcl(TovaConfigDecl*, Tova__s6* root, const char*, int argc, char** argv) {
  RunOptions o = parseOptions(argc, argv);
  int status = handleOptions(o, programName(argc, argv));
  if (status >= 0) return status;
  TovaScheduler& s = TovaScheduler::instance();
  if (o.list) {
    TovaOutput& out = TovaOutput::standardOutput();
    printListing(out, root, s.regions(), globalDesign->processes());
    out.flush();
    return 0;
  }
  stopLevel_ = o.stopLevel;
  auto wallStart = std::chrono::steady_clock::now();
  std::unique_ptr<TovaVcdWriter> vcd;
  if (!o.vcdPath.empty()) {
    vcd = std::make_unique<TovaVcdWriter>(o.vcdPath);
    std::vector<Tova__s6*> packages;
    for (Tova__s6* r : s.regions())
      if (r->kind() == Tova::PackageBlk) packages.push_back(r);
    vcd->declare(root, packages);
  }
  // The waveform on standard output keeps it for itself.
  reportsOnStandardError_ = vcd && vcd->onStandardOutput();
  TovaOutput& err = TovaOutput::standardError();
  InterruptHandlers interrupts;
  // A hard error ends the run: the waveform still ends with what was
  // simulated.
  auto endWaveform = [&] {
    if (vcd) {
      s.flushTime(vcd.get());
      vcd->finish(s.now());
    }
  };
  try {
    Slices slices(o.stopTime, o.hasStopTime && isatty(STDERR_FILENO));
    s.initialize();
    // The first slice runs even when initialisation already asked to stop,
    // so that the waveform gets its initial values.
    long long until = 0;
    do {
      until = slices.next(until);
      s.runUntil(until, vcd.get());
      slices.done(s.now());
    } while (!stopRequested_ && !TovaScheduler::interruption() && until < o.stopTime && s.pending());
    if (vcd) vcd->finish(s.now());
  } catch (const TovaError&) {
    endWaveform();
    putSummary(err);  // after the error's line
    err.flush();
    throw;
  } catch (...) {
    endWaveform();
    throw;
  }
  const std::string at = formatTime(s.now()) + "+" + std::to_string(s.delta());
  int interruption = TovaScheduler::interruption();
  if (interruption)
    err.put(concat({"** Interrupted: ", at, ": the run was stopped by ", interruption == SIGINT ? "SIGINT" : "SIGTERM",
                    "\n"}));
  if (stopRequested_)
    err.put(concat({"** Stopped: ", at, ": a report of severity ", kLevelNames[stopSeverity_],
                    " reached --assert-level=", kLevelNames[stopLevel_], "\n"}));
  if (o.stats) {
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const TovaRunStats& st = s.stats();
    char wallText[32];
    std::snprintf(wallText, sizeof wallText, "%.3f s", wall);
    err.put(concat({"simulated time: ", formatTime(s.now()), "\ndelta cycles: ", std::to_string(st.deltaCycles),
                    "\nprocess activations: ", std::to_string(st.activations),
                    "\ntransactions: ", std::to_string(st.transactions), "\nevents: ", std::to_string(st.events),
                    "\nwall time: ", wallText, "\n"}));
  }
  putSummary(err);
  err.flush();
  // As shells expect of a program that an interrupt ended.
  if (interruption) return 128 + interruption;
  return stopRequested_ ? 1 : 0;
}
