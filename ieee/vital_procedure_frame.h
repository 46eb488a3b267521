// The frame every resumable procedure object of VITAL_Primitives begins
// with: where its body stands, the process that handed it its actuals, and
// the wait at which the body suspends.
#pragma once

#include <type_traits>

#include "tova.h"

// A variable that some members of a procedure family declare and others
// do not: a Tova__s4 where declared, an empty member taking no room (with
// [[no_unique_address]]) where not.
struct VitalNoVariable {};
template <bool Declared>
using VitalVariableIf = std::conditional_t<Declared, Tova__s4, VitalNoVariable>;

// The output q and its driver, as the procedure objects hold them.
struct VitalOutput {
  Tova__s1* q = nullptr;
  int qFirst = 0, qSecond = 0;
  Tova__s2* qDriver = nullptr;
};

// A scalar input and its offsets.
struct VitalInput {
  Tova__s1* signal = nullptr;
  int first = 0, second = 0;
  char value() const { return signal->value[second]; }
};

struct VitalProcedureFrame {
  // 0 before the first execute and after the body ended; otherwise the
  // wait at which the body stands.
  int resumeState = 0;
  // The calling process, stored by set and handed to the procedures that
  // the body calls.
  Tova__s7* process = nullptr;

  // The body's wait on elements first..last of an input: re-arms the
  // running process's wait record there, if it has one, and keeps the
  // resume point. Returns 1, what execute returns when it suspends.
  int suspend(int state, Tova__s1* input, int first, int last) {
    if (Tova__s7* running = globalKernel->getCurrentProcess())
      if (TovaWaitInfo* wait = Tova__s1::findWaitInfo(input, first, last, running)) wait->setStatus(true);
    resumeState = state;
    return 1;
  }
};
