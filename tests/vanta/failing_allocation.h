// Allocation failure on demand: the test program replaces the global
// allocation functions so that a test can make the n-th allocation from now
// on throw std::bad_alloc, once.
#pragma once

// Arms the failure: the n-th allocation from now on (1 the next) throws.
void failAllocation(long long n);
// Disarms it; true when the armed failure happened.
bool allocationFailed();
