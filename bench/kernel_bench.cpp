// The kernel's steady state on the test design's clocked counter: process
// activations and transactions per second, heap allocations per event, and
// peak memory for 1 ms against 10 ms of simulated time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "../kernel/scheduler.h"
#include "kernel/test_design.h"
#include "support/allocation_count.h"

namespace {

struct Counts {
  long long allocations, activations, transactions, events;
};

Counts simulate(const char* stopTime) {
  TovaConfigDecl* configuration = nullptr;
  TestDesignRoot* root = buildTestDesign(&configuration);
  std::string stop = std::string("--stop-time=") + stopTime;
  char name[] = "kernel_bench";
  char* argv[] = {name, stop.data(), nullptr};
  long long before = heapAllocations();
  globalKernel->runTcl(configuration, root, "_top", 2, argv);
  const TovaRunStats& s = TovaScheduler::instance().stats();
  return Counts{heapAllocations() - before, s.activations, s.transactions, s.events};
}

// Peak resident memory of a fresh process that simulates stopTime.
long peakKilobytes(const char* stopTime) {
  int fd[2];
  if (pipe(fd) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    simulate(stopTime);
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    long kb = u.ru_maxrss;
    ssize_t n = write(fd[1], &kb, sizeof kb);
    _exit(n == sizeof kb ? 0 : 1);
  }
  long kb = -1;
  if (read(fd[0], &kb, sizeof kb) != sizeof kb) kb = -1;
  waitpid(pid, nullptr, 0);
  close(fd[0]);
  close(fd[1]);
  return kb;
}

void BM_ClockedCounter(benchmark::State& state) {
  Counts total{0, 0, 0, 0};
  for (auto _ : state) {
    Counts c = simulate("1ms");
    total.activations += c.activations;
    total.transactions += c.transactions;
    total.events += c.events;
  }
  state.counters["activations/s"] = benchmark::Counter(static_cast<double>(total.activations), benchmark::Counter::kIsRate);
  state.counters["transactions/s"] =
      benchmark::Counter(static_cast<double>(total.transactions), benchmark::Counter::kIsRate);
  // Elaboration allocates; the steady state must not: compare two lengths.
  Counts shortRun = simulate("100us");
  Counts longRun = simulate("1100us");
  state.counters["steady allocs/event"] =
      static_cast<double>(longRun.allocations - shortRun.allocations) /
      static_cast<double>(longRun.events - shortRun.events);
  state.counters["peak KiB 1ms"] = static_cast<double>(peakKilobytes("1ms"));
  state.counters["peak KiB 10ms"] = static_cast<double>(peakKilobytes("10ms"));
}
BENCHMARK(BM_ClockedCounter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
