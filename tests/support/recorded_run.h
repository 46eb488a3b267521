// A test suite that runs a snapshot program once, with a waveform, and
// shares the run and its waveform among its tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/program_run.h"
#include "support/waveform.h"

// Suite is the deriving fixture, so that every suite has a run of its own.
// Its SetUpTestSuite calls record.
template <class Suite>
class RecordedRun : public testing::Test {
 protected:
  // Runs program with options and --vcd into a file of this test process
  // named after prefix and tag, keeps the run and the waveform read back,
  // and removes the file.
  static void record(const std::string& program, const std::string& prefix, const std::string& tag,
                     const std::string& options) {
    std::string vcd = tempPath(prefix, tag + ".vcd");
    run_ = new ProgramRun(runProgram(program, tag, options + " --vcd=" + vcd));
    wave_ = new Waveform(readFile(vcd));
    std::remove(vcd.c_str());
  }
  static void TearDownTestSuite() {
    delete wave_;
    delete run_;
  }
  static const Waveform& wave() { return *wave_; }
  static inline ProgramRun* run_ = nullptr;
  static inline Waveform* wave_ = nullptr;
};
