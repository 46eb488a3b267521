// Bounds records, scalar value bytes and the transient arena.
#include <memory>
#include <vector>

#include "tova_base.h"

namespace {

// Bounds records live as long as the program; each request is one
// contiguous block.
TovaConstraints* newBounds(int count) {
  static std::vector<std::unique_ptr<TovaConstraints[]>> store;
  store.push_back(std::make_unique<TovaConstraints[]>(static_cast<std::size_t>(count > 0 ? count : 1)));
  return store.back().get();
}

// The chunks of the transient arena. Rewinding keeps every chunk, so a
// steady state allocates nothing from the system.
struct Chunks {
  static constexpr std::size_t kChunk = 64 * 1024;
  struct Chunk {
    std::unique_ptr<char[]> bytes;
    std::size_t size;
  };
  std::vector<Chunk> list;
  std::size_t current = 0;
  std::size_t capacity = 0;
};

Chunks& chunks() {
  static Chunks& c = *new Chunks;  // in use until the very end of the program
  return c;
}

// Rotating buffer of scalar values: each stays valid for several calls.
char* scalarSlot() {
  alignas(8) static char slots[16][8];
  static unsigned next = 0;
  return slots[next++ & 15];
}

}  // namespace

TovaConstraints* MKConstr(int left, int right, int direction) {
  TovaConstraints* c = newBounds(1);
  c->setConstraints(left, right, direction);
  return c;
}

TovaConstraints* MKConstrArr(int dims, std::initializer_list<int> bounds) {
  TovaConstraints* first = newBounds(dims);
  const int* b = bounds.begin();
  for (int d = 0; d < dims && b + 2 < bounds.end(); ++d, b += 3) first[d].setConstraints(b[0], b[1], b[2]);
  return first;
}

const char* TovaSA::charToMem(char v) {
  char* p = scalarSlot();
  p[0] = v;
  return p;
}

const char* TovaSA::intToMem(int v) {
  char* p = scalarSlot();
  std::memcpy(p, &v, 4);
  return p;
}

const char* TovaSA::int64ToMem(long long v) {
  char* p = scalarSlot();
  std::memcpy(p, &v, 8);
  return p;
}

char* TovaMemPool::takeSlow(std::size_t n) {
  Chunks& c = chunks();
  // The rest of the current chunk is too small: go on in the next one that
  // fits, or add one.
  std::size_t next = c.list.empty() ? 0 : c.current + 1;
  while (next < c.list.size() && c.list[next].size < n) ++next;
  if (next >= c.list.size()) {
    std::size_t size = n > Chunks::kChunk ? n : Chunks::kChunk;
    c.list.push_back(Chunks::Chunk{std::make_unique<char[]>(size), size});
    c.capacity += size;
    next = c.list.size() - 1;
    first_ = c.list[0].bytes.get();
  }
  c.current = next;
  onFirst_ = next == 0;
  char* base = c.list[next].bytes.get();
  cursor_ = base + n;
  limit_ = base + c.list[next].size;
  return base;
}

TovaConstraints* TovaMemPool::getTovaConstraints(int count) { return newBounds(count); }

void TovaMemPool::rewind() {
  Chunks& c = chunks();
  if (c.list.empty()) return;
  c.current = 0;
  onFirst_ = true;
  cursor_ = first_;
  limit_ = first_ + c.list[0].size;
}

std::size_t TovaMemPool::transientCapacity() { return chunks().capacity; }
