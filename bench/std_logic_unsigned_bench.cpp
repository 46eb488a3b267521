// Cost per call of the two std_logic_unsigned operators on the loader's hot
// path, "+" of a vector and an INTEGER and "=" of two vectors, on 12- to
// 27-element slices, with the heap allocations and the transient memory
// growth per call of the steady state (both must stay zero).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "frame.h"
#include "std_logic_1164.h"
#include "std_logic_arith.h"
#include "std_logic_unsigned.h"
#include "support/allocation_count.h"

namespace {

using SL = TovaStdLogic;

Ieee_std_logic_unsigned* pkg() {
  if (!globalDesign) TovaDesign::initDesign();
  if (!IeeeStd_logic_1164) tovaConstructPackage<Ieee_std_logic_1164, IeeeStd_logic_1164>("Std_logic_1164");
  if (!IeeeStd_logic_arith) tovaConstructPackage<Ieee_std_logic_arith, IeeeStd_logic_arith>("Std_logic_arith");
  if (!IeeeStd_logic_unsigned)
    tovaConstructPackage<Ieee_std_logic_unsigned, IeeeStd_logic_unsigned>("Std_logic_unsigned");
  return IeeeStd_logic_unsigned;
}

// What each benchmark reports beside its time: heap allocations and arena
// growth per call, measured after a first call has built the statics.
struct Steady {
  long long allocations = 0;
  std::size_t capacity = 0;

  void start() {
    allocations = heapAllocations();
    capacity = TovaMemPool::transientCapacity();
  }
  void report(benchmark::State& state) const {
    double calls = static_cast<double>(state.iterations());
    state.counters["heap allocs/call"] = static_cast<double>(heapAllocations() - allocations) / calls;
    state.counters["arena growth B"] = static_cast<double>(TovaMemPool::transientCapacity() - capacity);
  }
};

// cntr(n-1 downto 0) + 1, the slice taken from the right end of a 27-element
// signal value, the sum fed back as the next activation would.
void BM_Add26(benchmark::State& state) {
  Ieee_std_logic_unsigned* p = pkg();
  int n = static_cast<int>(state.range(0));
  std::vector<char> value(27, SL::Zero);
  char* slice = value.data() + 27 - n;
  TovaConstraints bounds, out;
  bounds.setConstraints(n - 1, 0, Tova::Downto);
  TovaMemPool::resetTransient();
  p->Add26(&out, slice, &bounds, 1);
  Steady steady;
  steady.start();
  for (auto _ : state) {
    TovaMemPool::resetTransient();
    const char* sum = p->Add26(&out, slice, &bounds, 1);
    std::memcpy(slice, sum, static_cast<std::size_t>(n));
    benchmark::ClobberMemory();
  }
  steady.report(state);
}
BENCHMARK(BM_Add26)->Arg(12)->Arg(15)->Arg(24)->Arg(27);

// A counter slice against a literal bounded 0 to n-1 that differs only in
// its last element, so that every element is compared.
void BM_Equal_StdV_StdV(benchmark::State& state) {
  Ieee_std_logic_unsigned* p = pkg();
  int n = static_cast<int>(state.range(0));
  std::vector<char> value(27, SL::One);
  std::vector<char> literal(static_cast<std::size_t>(n), SL::One);
  literal.back() = SL::Zero;
  const char* slice = value.data() + 27 - n;
  TovaConstraints bounds, literalBounds;
  bounds.setConstraints(n - 1, 0, Tova::Downto);
  literalBounds.setConstraints(0, n - 1, Tova::To);
  TovaMemPool::resetTransient();
  p->Equal_StdV_StdV(slice, &bounds, literal.data(), &literalBounds);
  Steady steady;
  steady.start();
  for (auto _ : state) {
    TovaMemPool::resetTransient();
    benchmark::DoNotOptimize(p->Equal_StdV_StdV(slice, &bounds, literal.data(), &literalBounds));
  }
  steady.report(state);
}
BENCHMARK(BM_Equal_StdV_StdV)->Arg(12)->Arg(15)->Arg(24)->Arg(27);

}  // namespace

BENCHMARK_MAIN();
