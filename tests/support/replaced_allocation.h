// Replacements of the global allocation functions that fail on demand, for
// tests of what a program does when memory runs out. A test program (or a
// library preloaded into one) links replaced_allocation.cpp and defines the
// hook below.
#pragma once

// Called by every allocation before it is made; true makes it throw
// std::bad_alloc.
bool allocationFails();
