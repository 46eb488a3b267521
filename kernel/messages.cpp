// Reports and hard errors of the kernel.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "output.h"
#include "scheduler.h"
#include "time_text.h"

namespace {

const char* const kSeverityWords[] = {"Note", "Warning", "Error", "Failure"};
constexpr std::string_view kClearLine = "\r\033[K";

// "<time>+<delta>", then the running process's path when there is one.
std::string where() {
  const TovaScheduler& s = TovaScheduler::instance();
  return formatTime(s.now()) + "+" + std::to_string(s.delta());
}

std::string inLine() {
  Tova__s7* p = TovaScheduler::instance().current();
  if (!p) return {};
  return "   in " + (p->owner() ? p->owner()->pathName() : std::string(":")) + p->pathName() + "\n";
}

// Where reports and textio's OUTPUT go; what the C library holds for
// standard output goes out first, so that it keeps its place.
TovaOutput& reportOutput(bool onStandardError) {
  std::fflush(stdout);
  return onStandardError ? TovaOutput::standardError() : TovaOutput::standardOutput();
}

// Standard error for what cannot be reported when it fails: fatal lines
// and the progress line.
void writeError(std::string_view text) {
  while (!text.empty()) {
    ssize_t done = ::write(STDERR_FILENO, text.data(), text.size());
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(done));
  }
}

}  // namespace

void TovaKernel::report(const char* text, int length, int severity) {
  if (severity < SevNote) severity = SevNote;
  if (severity > SevFailure) severity = SevFailure;
  ++reportCounts_[severity];
  if (severity >= stopLevel_ && !stopRequested_) {
    stopRequested_ = true;
    stopSeverity_ = severity;
  }
  clearProgress();
  TovaOutput& out = reportOutput(reportsOnStandardError_);
  out.put("** ");
  out.put(kSeverityWords[severity]);
  out.put(": ");
  out.put(where());
  out.put(": ");
  if (text && length > 0) out.put(std::string_view(text, static_cast<std::size_t>(length)));
  out.put('\n');
  out.put(inLine());
  out.flush();
}

void TovaKernel::report(const char* text, int severity) {
  report(text, text ? static_cast<int>(std::strlen(text)) : 0, severity);
}

void TovaKernel::writeOutput(std::string_view line) {
  clearProgress();
  TovaOutput& out = reportOutput(reportsOnStandardError_);
  out.put(line);
  out.put('\n');
  out.flush();
}

void TovaKernel::raise(const std::string& text, bool withProcess) {
  std::fflush(stdout);
  clearProgress();
  writeError("** Fatal: " + where() + ": " + text + "\n" + (withProcess ? inLine() : std::string()));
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
  clearProgress();
  writeError("** Fatal: " + where() + ": internal error: the run ended by an unexpected exception\n");
}

void TovaKernel::outOfMemory() {
  // Nothing may be allocated here.
  std::fflush(stdout);
  clearProgress();
  writeError("** Fatal: out of memory\n");
}

void TovaKernel::showProgress(std::string_view line) {
  writeError(std::string(kClearLine) + std::string(line));
  progressShown_ = true;
}

void TovaKernel::clearProgress() {
  if (!progressShown_) return;
  progressShown_ = false;
  writeError(kClearLine);
}

void TovaKernel::resetReports() {
  for (int& c : reportCounts_) c = 0;
  stopRequested_ = false;
  stopSeverity_ = SevNote;
  lastError_.clear();
}

const long long* TovaKernel::getSimCurrentTime() const { return TovaScheduler::instance().nowPointer(); }

Tova__s7* TovaKernel::getCurrentProcess() const { return TovaScheduler::instance().current(); }

void TovaKernel::processWait(Tova__s7* process, long long delay) { TovaScheduler::instance().wake(process, delay); }
