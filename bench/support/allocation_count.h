// The heap allocations of a benchmark program so far: the program links
// allocation_count.cpp, which replaces the global allocation functions by
// counting ones.
#pragma once

long long heapAllocations();
