// Memory that runs out, for a program under test: preloaded into it, this
// replaces its allocation functions. With TOVA_TEST_NEW_LIMIT=n every
// allocation after the n-th fails, as when memory is gone; with
// TOVA_TEST_NEW_COUNT set, the number of allocations made goes to standard
// error at the end of the program.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "replaced_allocation.h"

namespace {

long long made = 0;

__attribute__((destructor)) void printCount() {
  if (!std::getenv("TOVA_TEST_NEW_COUNT")) return;
  char text[48];
  int n = std::snprintf(text, sizeof text, "allocations: %lld\n", made);
  if (write(STDERR_FILENO, text, static_cast<std::size_t>(n)) < 0) return;
}

}  // namespace

bool allocationFails() {
  static const long long limit = [] {
    const char* text = std::getenv("TOVA_TEST_NEW_LIMIT");
    return text ? std::atoll(text) : -1;
  }();
  return ++made > limit && limit >= 0;
}
