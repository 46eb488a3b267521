// Whole runs of the snapshots: kovo_conf_tb_vhd_sim for 20 ms of simulated
// time (500,000 clock periods) and 200 ms, and ft_tb_vhd_sim for 2 ms and 20 ms: wall
// time, process activations per second and the peak memory of the program,
// against a run ten times shorter.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

struct ProgramRun {
  double seconds;
  long peakKilobytes;
  long long activations;
};

// Runs the snapshot with --stats and reads its activation count.
ProgramRun runSnapshot(const char* program, const char* stopTime) {
  int fd[2];
  if (pipe(fd) != 0) return {0, -1, 0};
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fd[1], STDERR_FILENO);
    // The design's reports (ft_tb_vhd_sim's collision errors) are not timed output.
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    std::string stop = std::string("--stop-time=") + stopTime;
    execl(program, program, stop.c_str(), "--stats", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fd[1]);
  std::string err;
  char buf[4096];
  for (ssize_t n; (n = read(fd[0], buf, sizeof buf)) > 0;) err.append(buf, static_cast<std::size_t>(n));
  close(fd[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  long long activations = 0;
  std::size_t at = err.find("process activations: ");
  if (at != std::string::npos) activations = std::stoll(err.substr(at + 21));
  return {seconds, usage.ru_maxrss, activations};
}

// Runs program for `stopTime` in each iteration; the peak memory is set
// against a run of `shorterStopTime`.
void runAndReport(benchmark::State& state, const char* program, const char* stopTime, const char* shorterStopTime) {
  ProgramRun last{};
  for (auto _ : state) {
    last = runSnapshot(program, stopTime);
    state.SetIterationTime(last.seconds);
  }
  state.counters["activations/s"] = static_cast<double>(last.activations) / last.seconds;
  state.counters[std::string("peak KiB ") + stopTime] = static_cast<double>(last.peakKilobytes);
  state.counters[std::string("peak KiB ") + shorterStopTime] =
      static_cast<double>(runSnapshot(program, shorterStopTime).peakKilobytes);
}

void BM_TestBench20ms(benchmark::State& state) { runAndReport(state, TOVA_SNAPSHOT, "20ms", "2ms"); }
BENCHMARK(BM_TestBench20ms)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The steady state allocates nothing: the peak stays flat over 100 times the run.
void BM_TestBench200ms(benchmark::State& state) { runAndReport(state, TOVA_SNAPSHOT, "200ms", "2ms"); }
BENCHMARK(BM_TestBench200ms)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FlashTestBench2ms(benchmark::State& state) { runAndReport(state, TOVA_FLASH_SNAPSHOT, "2ms", "200us"); }
BENCHMARK(BM_FlashTestBench2ms)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_FlashTestBench20ms(benchmark::State& state) { runAndReport(state, TOVA_FLASH_SNAPSHOT, "20ms", "2ms"); }
BENCHMARK(BM_FlashTestBench20ms)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
