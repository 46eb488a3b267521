// Transient memory in a steady state.
#include <gtest/gtest.h>

#include "tova.h"

// Checks that the scratch pool reset after each activation stops growing once warmed up, and that
// blocks handed out between two resets do not overlap.
TEST(TransientMemory, DoesNotGrowOverAMillionActivations) {
  TovaMemPool::resetTransient();
  // Asks for up to 288 bytes at a time, while one activation below needs 90 at most (27 + 63).
  for (int i = 0; i < 1000; ++i) TovaMemPool::getTransientMemory(static_cast<std::size_t>(i % 97) * 3);
  TovaMemPool::resetTransient();
  std::size_t settled = TovaMemPool::transientCapacity();
  for (int activation = 0; activation < 1000000; ++activation) {
    char* a = TovaMemPool::getTransientMemory(27);
    char* b = TovaMemPool::getTransientMemory(static_cast<std::size_t>(activation % 64));
    a[0] = b[0] = 1;
    TovaMemPool::resetTransient();
  }
  EXPECT_EQ(TovaMemPool::transientCapacity(), settled);
}

TEST(TransientMemory, BlocksOfOneActivationAreDistinctAndAligned) {
  TovaMemPool::resetTransient();
  char* a = TovaMemPool::getTransientMemory(3);
  char* b = TovaMemPool::getTransientMemory(100000);  // larger than a chunk
  char* c = TovaMemPool::getTransientMemory(5);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % 8, 0u);
  // The 3-byte block must take up at least 8 bytes, so that its successor stays aligned.
  EXPECT_TRUE(b >= a + 8 || b + 100000 <= a);
  EXPECT_TRUE(c >= a + 8 || c + 5 <= a);
  EXPECT_TRUE(c >= b + 100000 || c + 5 <= b);
  TovaMemPool::resetTransient();
}
