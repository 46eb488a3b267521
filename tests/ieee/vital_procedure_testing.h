// Running a concurrent VITAL procedure object on the kernel through the
// scenario harness: a calling process that owns the object and the
// output's driver, with one wait record on every input that only the
// object re-arms (the caller re-arms it itself when execute returns 0).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "scenario.h"
#include "vital_primitives_testing.h"

namespace vital_procedure_testing {

using scenario::Events;
using scenario::ns;

struct ProcedureRun {
  Events events;  // of q's watched element
  scenario::Reports reports;
  std::string error;
  char settled = '?';  // q's watched element at the end
  int resumeState = -1;
  std::vector<int> returned;
};

// Runs obj: `set` hands it its actuals at the first activation, with the
// caller's driver of q.
template <class Obj>
ProcedureRun runProcedure(scenario::Scenario& s, Obj& obj, Tova__s1* q, const std::vector<Tova__s1*>& inputs,
                          const std::function<void(scenario::Process&, Tova__s2*)>& set, long long until,
                          int offset = 0) {
  ProcedureRun run;
  scenario::Process& caller = s.process("caller", {}, [&](scenario::Process& self) {
    if (self.activations == 1) set(self, self.driver(q));
    const int r = obj.execute();
    run.returned.push_back(r);
    if (r == 0) self.getWaitInfo()->setStatus(true);
  });
  for (Tova__s1* x : inputs) caller.sensitiveTo(x);
  caller.rearms = false;
  caller.drive(q);
  s.watch(q, offset);
  const scenario::Result r = s.run(until);
  run.events = s.events(q, offset);
  run.reports = r.reports;
  run.error = r.error;
  run.settled = scenario::literal(q->value[offset]);
  run.resumeState = obj.resumeState;
  return run;
}

using Delay = std::array<long long, 2>;  // tr01, tr10
inline const Delay kZero = {0, 0};

inline const char* bytesOf(const Delay& d) { return reinterpret_cast<const char*>(d.data()); }
// VITAL_Timing's default maps, the packages built first.
inline const char* defaultMap() {
  return (vital_primitives_testing::pkg(), IeeeVital_timing)->vitaldefaultresultmap.value;
}
inline const char* defaultZMap() {
  return (vital_primitives_testing::pkg(), IeeeVital_timing)->vitaldefaultresultzmap.value;
}

}  // namespace vital_procedure_testing
