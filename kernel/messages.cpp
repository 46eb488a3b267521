// Reports and hard errors of the kernel.
#include <cstdio>
#include <string>

#include "scheduler.h"
#include "time_text.h"

namespace {

// Formats reports and hard errors with the simulated time, the delta count and, for most of them,
// the running process. A report is counted by severity and at most sets a stop flag, so control
// returns to the caller and the run loop ends the run later. A hard error prints to stderr and
// throws TovaError instead. The text of the last hard error is kept so that error can pass it on
// without printing it twice.
const char* const kSeverityWords[] = {"Note", "Warning", "Error", "Failure"};

// "<time>+<delta>", then the running process's path when there is one.
std::string where() {
  const TovaScheduler& s = TovaScheduler::instance();
  return formatTime(s.now()) + "+" + std::to_string(s.delta());
}

void printIn(std::FILE* out) {
  if (Tova__s7* p = TovaScheduler::instance().current()) {
    std::string path = (p->owner() ? p->owner()->pathName() : std::string(":")) + p->pathName();
    std::fprintf(out, "   in %s\n", path.c_str());
  }
}

}  // namespace

void TovaKernel::report(const char* text, int length, int severity) {
  // The severity indexes both the word table and the counters, so values outside the range are
  // moved to its nearer end; -1 is counted as a Note.
  if (severity < SevNote) severity = SevNote;
  if (severity > SevFailure) severity = SevFailure;
  ++reportCounts_[severity];
  std::string line = "** " + std::string(kSeverityWords[severity]) + ": " + where() + ": ";
  std::fwrite(line.data(), 1, line.size(), reportStream_);
  // The text goes out by length, so it needs no terminating null. A null text or a length of zero
  // or less still gives a complete line with an empty message.
  if (text && length > 0) std::fwrite(text, 1, static_cast<std::size_t>(length), reportStream_);
  std::fputc('\n', reportStream_);
  printIn(reportStream_);
  if (severity >= stopLevel_) stopRequested_ = true;
}

void TovaKernel::report(const char* text, int severity) {
  report(text, text ? static_cast<int>(std::strlen(text)) : 0, severity);
}

void TovaKernel::raise(const std::string& text) {
  // Earlier reports may still sit in the stdout buffer; flushing first keeps them ahead of the
  // error when both streams share a terminal.
  std::fflush(stdout);
  std::fprintf(stderr, "** Fatal: %s: %s\n", where().c_str(), text.c_str());
  printIn(stderr);
  // Kept for error, which compares its text with this one.
  lastError_ = text;
  throw TovaError(text.c_str());
}

void TovaKernel::error(const char* text, const char*, const char*, const char*) {
  std::string t = text ? text : "";
  // The entry hands a caught error back to us: it was printed when raised.
  if (!lastError_.empty() && t == lastError_) {
    // Forgotten once matched, so that a later error with the same words is printed again.
    lastError_.clear();
    throw TovaError(t.c_str());
  }
  raise(t);
}

void TovaKernel::errorStop(bool, const TovaString& text) { raise(text.c_str()); }

void TovaKernel::fatalError() {
  std::fflush(stdout);
  std::fprintf(stderr, "** Fatal: %s: internal error: the run ended by an unexpected exception\n",
               where().c_str());
  std::fflush(stderr);
}

void TovaKernel::resetReports() {
  // Clears the counts, the stop request and the remembered error, but not the stop level or the
  // report stream.
  for (int& c : reportCounts_) c = 0;
  stopRequested_ = false;
  lastError_.clear();
}

const long long* TovaKernel::getSimCurrentTime() const { return TovaScheduler::instance().nowPointer(); }

Tova__s7* TovaKernel::getCurrentProcess() const { return TovaScheduler::instance().current(); }

void TovaKernel::processWait(Tova__s7* process, long long delay) { TovaScheduler::instance().wake(process, delay); }
