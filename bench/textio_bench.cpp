// Cost of the message lines that the VITAL, vendor and RAM model packages
// build: WRITE of a TIME and an INTEGER into a line, then WRITELINE, with
// the heap allocations per line of the steady state (the line's object and
// its characters, which grow once when the second piece comes: three) and
// the arena growth (none).
#include <benchmark/benchmark.h>

#include "frame.h"
#include "support/allocation_count.h"
#include "textio.h"

namespace {

Std_textio* textio() {
  if (!globalDesign) TovaDesign::initDesign();
  if (!StdTextio) tovaConstructPackage<Std_textio, StdTextio>("Textio");
  return StdTextio;
}

void BM_WriteTimeIntegerWriteline(benchmark::State& state) {
  Std_textio* t = textio();
  TovaFileVar devNull("f", &t->Text, "/dev/null", TovaFileVar::WriteMode);
  TovaAccessVar line("l", &t->Line);
  long long now = 1060500000;
  auto one = [&] {
    t->Write8(nullptr, line, now, Std_textio::Right, 0, Std_textio::ns);
    t->Write5(nullptr, line, static_cast<int>(now % 2048), Std_textio::Right, 6);
    t->Writeline(nullptr, devNull, line);
    now += 20000000;
  };
  for (int i = 0; i < 100; ++i) one();
  const long long allocations = heapAllocations();
  const std::size_t capacity = TovaMemPool::transientCapacity();
  for (auto _ : state) one();
  const double lines = static_cast<double>(state.iterations());
  state.counters["heap allocs/line"] = static_cast<double>(heapAllocations() - allocations) / lines;
  state.counters["arena growth B"] = static_cast<double>(TovaMemPool::transientCapacity() - capacity);
}
BENCHMARK(BM_WriteTimeIntegerWriteline);

// The same pieces appended to one long-lived line, as a message grows
// before its report: no allocation at all once the line has its capacity.
void BM_WriteIntoALine(benchmark::State& state) {
  Std_textio* t = textio();
  TovaAccessVar line("l", &t->Line);
  t->Write5(nullptr, line, 0, Std_textio::Right, 0);
  auto* text = static_cast<TovaStringVar*>(line.all());
  long long now = 1060500000;
  const long long allocations = heapAllocations();
  for (auto _ : state) {
    text->expandIfNeededAndAssign("", 0);
    t->Write8(nullptr, line, now, Std_textio::Right, 0, Std_textio::ns);
    t->Write5(nullptr, line, static_cast<int>(now % 2048), Std_textio::Right, 6);
    now += 20000000;
  }
  state.counters["heap allocs/call"] =
      static_cast<double>(heapAllocations() - allocations) / static_cast<double>(state.iterations());
  line.deallocate();
}
BENCHMARK(BM_WriteIntoALine);

}  // namespace

BENCHMARK_MAIN();
