// The kernel object: messages, hard errors, time, waits and the run operation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tova_region.h"

enum TovaSeverity { SevNote = 0, SevWarning = 1, SevError = 2, SevFailure = 3 };

// The function called before each statement of a design unit, if one is
// installed. Without one a call is a single test of the pointer, inline.
class TovaStatementHook {
 public:
  using Function = void (*)(int line, const char* path);

  TovaStatementHook& operator=(Function function) {
    function_ = function;
    return *this;
  }
  void operator()(int line, const char* path) const {
    if (function_) [[unlikely]]
      function_(line, path);
  }

 private:
  Function function_ = nullptr;
};

class TovaKernel {
 public:
  using StatementHook = TovaStatementHook;

  // Takes the command line; a bad one ends the program with status 2 before
  // anything is elaborated, --help and --version end it with status 0.
  void getOptions(int argc, char** argv);
  // Elaborated design in, exit status out.
  int runTcl(TovaConfigDecl* configuration, Tova__s6* root, const char* rootName, int argc, char** argv);

  // A report; it returns. At or above the stop level it ends the run after
  // the current activation. Reports are checked writes to standard output
  // (standard error while the waveform owns standard output).
  void report(const char* text, int length, int severity);
  void report(const char* text, int severity);
  // A line of textio's OUTPUT: where the reports go, in order with them.
  void writeOutput(std::string_view line);
  // Hard errors: they print on standard error and raise TovaError; the
  // running process's path follows unless the error is none of its doing.
  [[noreturn]] void error(const char* text, const char*, const char*, const char*);
  [[noreturn]] void errorStop(bool, const TovaString& text);
  [[noreturn]] void raise(const std::string& text, bool withProcess = true);
  // The end of the program by an exception that is not a TovaError.
  void fatalError();
  void outOfMemory();

  // The progress line on standard error (a terminal): shown by the run,
  // cleared first by every report and fatal line, and at the end.
  void showProgress(std::string_view line);
  void clearProgress();

  const long long* getSimCurrentTime() const;
  void processWait(Tova__s7* process, long long delay);
  Tova__s7* getCurrentProcess() const;

  // Reports made per severity since the design was initialised.
  int reportCount(int severity) const { return reportCounts_[severity]; }
  void resetReports();
  bool stopRequested() const { return stopRequested_; }
  void clearStop() { stopRequested_ = false; }
  void setStopLevel(int severity) { stopLevel_ = severity; }

  // Called before each statement of a design unit.
  StatementHook statementHook;

 private:
  int reportCounts_[4] = {0, 0, 0, 0};
  int stopLevel_ = SevFailure;
  int stopSeverity_ = SevNote;  // of the report that requested the stop
  bool stopRequested_ = false;
  bool reportsOnStandardError_ = false;
  bool progressShown_ = false;
  std::string lastError_;
};

class TovaDesign {
 public:
  // Clears every elaborated object of a previous design; the first call
  // of every program.
  static void initDesign();
  void addProcess(Tova__s7* process, int);
  const std::vector<Tova__s7*>& processes() const { return processes_; }
  // Configurations belong to the design from their construction on.
  void addConfiguration(TovaConfigDecl* configuration) { configurations_.push_back(configuration); }

 private:
  std::vector<Tova__s7*> processes_;
  std::vector<TovaConfigDecl*> configurations_;
};

// The one kernel object. Its pointer is a constant, so that reaching a
// member through it costs no load.
extern TovaKernel tovaKernelObject;
inline TovaKernel* const globalKernel = &tovaKernelObject;
extern TovaDesign* globalDesign;
