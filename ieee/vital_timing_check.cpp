// IEEE VITAL_Timing: the timing checks' records and the setup/hold,
// recovery/removal and period/pulse-width checks.
#include "vital_timing_body.h"

using namespace vital_timing_body;
using namespace VitalLayout;

namespace {

using SL = TovaStdLogic;

}  // namespace

// ---- VitalTimingDataInit

char* Ieee_vital_timing::G4q() {
  char* v = TovaMemPool::getTransientMemory(kTimingSize);
  std::memset(v, 0, kTimingSize);
  v[kRefLast] = SL::X;
  v[kTestLast] = SL::X;
  new (v + kTestLastA) TovaAccessVar(&VitalLogicArrayPT);
  new (v + kTestTimeA) TovaAccessVar(&VitalTimeArrayPT);
  new (v + kHoldEnA) TovaAccessVar(&VitalBoolArrayPT);
  new (v + kSetupEnA) TovaAccessVar(&VitalBoolArrayPT);
  char* copy = TovaMemPool::getTransientMemory(kTimingSize);
  std::memcpy(copy, v, kTimingSize);
  return copy;
}
