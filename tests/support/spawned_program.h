// A snapshot program started with its standard output where a test wants it
// (a file, a closed descriptor, a pipe whose reader is gone) and standard
// error into a file; for tests of the program's output and its end.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "support/program_run.h"

// Where the program's standard output goes.
enum class Out {
  File,             // a file of the test, or the path given
  Append,           // the path given, opened for appending
  Closed,           // no descriptor 1
  BrokenPipe,       // a pipe whose reader is gone, SIGPIPE ignored
  BrokenPipeKills,  // the same with SIGPIPE's default action
};

class SpawnedProgram {
 public:
  SpawnedProgram(const std::string& program, const std::string& tag, std::vector<std::string> args, Out out,
                 const std::string& outPath = "")
      : outPath_(outPath.empty() ? tempPath("spawned", tag + ".out") : outPath),
        errPath_(tempPath("spawned", tag + ".err")), ownOut_(outPath.empty()) {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    int pipeEnds[2] = {-1, -1};
    if (out == Out::File) {
      posix_spawn_file_actions_addopen(&actions, 1, outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    } else if (out == Out::Append) {
      posix_spawn_file_actions_addopen(&actions, 1, outPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    } else if (out == Out::Closed) {
      posix_spawn_file_actions_addclose(&actions, 1);
    } else {
      EXPECT_EQ(pipe(pipeEnds), 0);
      posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
      posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
      posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
      close(pipeEnds[0]);
      if (out == Out::BrokenPipe) {
        // Inherited by the program.
        oldPipe_ = std::signal(SIGPIPE, SIG_IGN);
        restorePipe_ = true;
      } else {
        sigset_t pipeOnly;
        sigemptyset(&pipeOnly);
        sigaddset(&pipeOnly, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &pipeOnly);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
      }
    }
    posix_spawn_file_actions_addopen(&actions, 2, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (pipeEnds[1] >= 0) close(pipeEnds[1]);
  }
  ~SpawnedProgram() {
    if (pid_ > 0 && status_ < 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (restorePipe_) std::signal(SIGPIPE, oldPipe_);
    if (ownOut_) std::remove(outPath_.c_str());
    std::remove(errPath_.c_str());
  }
  SpawnedProgram(const SpawnedProgram&) = delete;
  SpawnedProgram& operator=(const SpawnedProgram&) = delete;

  // The exit status, 1000 + the signal for one that ended the program, or
  // -1 when it has not ended within the time given.
  int wait(std::chrono::milliseconds within = std::chrono::minutes(1)) {
    auto until = std::chrono::steady_clock::now() + within;
    while (status_ < 0) {
      int raw = 0;
      pid_t done = waitpid(pid_, &raw, WNOHANG);
      if (done == pid_) {
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 1000 + WTERMSIG(raw);
        break;
      }
      if (std::chrono::steady_clock::now() > until) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_;
  }
  void signal(int sig) { kill(pid_, sig); }
  std::string err() const { return readFile(errPath_); }
  std::string out() const { return readFile(outPath_); }

 private:
  std::string outPath_, errPath_;
  bool ownOut_;
  pid_t pid_ = -1;
  int status_ = -1;
  bool restorePipe_ = false;
  void (*oldPipe_)(int) = SIG_DFL;
};
