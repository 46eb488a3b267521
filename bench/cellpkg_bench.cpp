// Cost per call of the Cellpkg subprograms that the block RAM model calls on
// every activation: the value and validity of its 14- and 11-element
// addresses and the bit overlap of its two ports, with the heap allocations
// per call (their stack locals must allocate nothing).
#include <benchmark/benchmark.h>

#include <string>

#include "cellpkg.h"
#include "frame.h"
#include "std_logic_1164.h"
#include "support/allocation_count.h"
#include "textio.h"
#include "vital_primitives.h"
#include "vital_timing.h"

namespace {

using SL = TovaStdLogic;

Vanta_cellpkg* pkg() {
  if (!globalDesign) TovaDesign::initDesign();
  if (!IeeeStd_logic_1164) tovaConstructPackage<Ieee_std_logic_1164, IeeeStd_logic_1164>("Std_logic_1164");
  if (!StdTextio) tovaConstructPackage<Std_textio, StdTextio>("Textio");
  if (!IeeeVital_timing) tovaConstructPackage<Ieee_vital_timing, IeeeVital_timing>("Vital_timing");
  if (!IeeeVital_primitives) tovaConstructPackage<Ieee_vital_primitives, IeeeVital_primitives>("Vital_primitives");
  if (!VantaCellpkg) tovaConstructPackage<Vanta_cellpkg, VantaCellpkg>("Cellpkg");
  return VantaCellpkg;
}

// An address (n - 1 downto 0) of alternating '1' and '0'.
struct Address {
  explicit Address(int n) : bytes(static_cast<std::size_t>(n), SL::Zero) {
    for (int i = 0; i < n; i += 2) bytes[static_cast<std::size_t>(i)] = SL::One;
    bounds.setConstraints(n - 1, 0, Tova::Downto);
  }
  std::string bytes;
  TovaConstraints bounds;
};

void BM_AddressValueAndValidity(benchmark::State& state) {
  Vanta_cellpkg* p = pkg();
  const Address a(static_cast<int>(state.range(0)));
  const long long allocations = heapAllocations();
  for (auto _ : state) {
    benchmark::DoNotOptimize(p->G1Li(a.bytes.data(), &a.bounds));
    benchmark::DoNotOptimize(p->G1Lc(a.bytes.data(), &a.bounds));
  }
  state.counters["heap allocs/call"] =
      static_cast<double>(heapAllocations() - allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AddressValueAndValidity)->Arg(14)->Arg(11);

void BM_PortBitOverlap(benchmark::State& state) {
  Vanta_cellpkg* p = pkg();
  char overlap = 0;
  int lsb = 0, msb = 0, aLsb = 0, aMsb = 0, bLsb = 0, bMsb = 0;
  int addrA = 0;
  const long long allocations = heapAllocations();
  for (auto _ : state) {
    p->G1M5(nullptr, addrA, addrA / 8, 1, 8, overlap, lsb, msb, aLsb, aMsb, bLsb, bMsb);
    benchmark::DoNotOptimize(overlap);
    addrA = (addrA + 1) & 16383;
  }
  state.counters["heap allocs/call"] =
      static_cast<double>(heapAllocations() - allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PortBitOverlap);

}  // namespace

BENCHMARK_MAIN();
