// Allocation failure armed by the tests: the n-th allocation from then on.
#include "failing_allocation.h"

#include "support/replaced_allocation.h"

namespace {

long long countdown = 0;  // 0: disarmed
bool failed = false;

}  // namespace

void failAllocation(long long n) {
  countdown = n;
  failed = false;
}

bool allocationFailed() {
  countdown = 0;
  return failed;
}

bool allocationFails() {
  if (countdown > 0 && --countdown == 0) {
    failed = true;
    return true;
  }
  return false;
}
