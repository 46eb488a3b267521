// kovo_conf_tb_vhd for 20 ms of simulated time (500,000 clock periods),
// run in-process by the kernel next to the hand-written model of the same
// design (support/kovo_conf_model.h): nanoseconds per clock period of each
// and their ratio, and the same run with a waveform file, whose cost is
// reported per clock period and as a share of the run without it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "kovo_conf_tb_vhd_sim/snapshot_fixture.h"
#include "support/kovo_conf_model.h"

namespace {

constexpr long long kStop = 20000000000000LL;  // 20 ms
constexpr double kPeriods = 500000;

double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The run of a freshly elaborated test bench, without its elaboration.
double snapshotSeconds(const std::string& vcdPath = "") {
  TestBenchDesign d;
  std::vector<std::string> options{"--stop-time=20ms"};
  if (!vcdPath.empty()) options.push_back("--vcd=" + vcdPath);
  auto start = std::chrono::steady_clock::now();
  int status = d.run(options);
  double s = seconds(start);
  if (status != 0) std::fprintf(stderr, "the snapshot ended with status %d\n", status);
  return s;
}

double modelSeconds() {
  auto start = std::chrono::steady_clock::now();
  long long events = KovoConfModel().run(kStop);
  benchmark::DoNotOptimize(events);
  return seconds(start);
}

void BM_SnapshotAgainstModel(benchmark::State& state) {
  double snapshot = 0, model = 0;
  for (auto _ : state) {
    double s = snapshotSeconds();
    state.SetIterationTime(s);
    snapshot += s;
    model += modelSeconds();
  }
  double n = static_cast<double>(state.iterations());
  state.counters["snapshot ns/period"] = snapshot / n / kPeriods * 1e9;
  state.counters["model ns/period"] = model / n / kPeriods * 1e9;
  state.counters["ratio"] = snapshot / model;
}
BENCHMARK(BM_SnapshotAgainstModel)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The waveform to a new file each iteration (argument 0); to the same path
// each iteration, so that each run replaces the file the one before wrote
// (1); or to /dev/null (2): the writer's own cost, without the file system's.
void BM_SnapshotWithWaveform(benchmark::State& state) {
  const long mode = state.range(0);
  std::string path = mode == 2 ? "/dev/null" : "/tmp/kovo_conf_model_bench_" + std::to_string(getpid()) + ".vcd";
  state.SetLabel(mode == 0 ? "to a new file" : mode == 1 ? "replacing a file" : "to /dev/null");
  double with = 0, without = 0;
  for (auto _ : state) {
    if (mode == 0) std::remove(path.c_str());
    double s = snapshotSeconds(path);
    state.SetIterationTime(s);
    with += s;
    without += snapshotSeconds();
  }
  if (mode != 2) std::remove(path.c_str());
  double n = static_cast<double>(state.iterations());
  state.counters["ns/period"] = with / n / kPeriods * 1e9;
  state.counters["waveform ns/period"] = (with - without) / n / kPeriods * 1e9;
  state.counters["waveform share"] = (with - without) / without;
}
BENCHMARK(BM_SnapshotWithWaveform)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
