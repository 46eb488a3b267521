// A snapshot program run as a user runs it, for tests: exit status, standard
// output and standard error, and file names of this test process.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

struct ProgramRun {
  int status;
  std::string out;
  std::string err;
};

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A file of this test process: tests and builds run in parallel.
inline std::string tempPath(const std::string& prefix, const std::string& tag) {
  return testing::TempDir() + prefix + "_" + std::to_string(getpid()) + "_" + tag;
}

// Runs program with arguments (shell words), its output into files named
// after tag.
inline ProgramRun runProgram(const std::string& program, const std::string& tag, const std::string& arguments) {
  const std::string out = tempPath("run", tag + ".out");
  const std::string err = tempPath("run", tag + ".err");
  const std::string command = "'" + program + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
  int raw = std::system(command.c_str());
  ProgramRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(out), readFile(err)};
  std::remove(out.c_str());
  std::remove(err.c_str());
  return run;
}
