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

// A bump arena of chunks. Reset rewinds to the first chunk and keeps every
// chunk, so a steady state allocates nothing from the system.
class TransientArena {
 public:
  char* take(std::size_t n) {
    n = (n + 7) & ~std::size_t{7};
    if (n == 0) n = 8;
    while (current_ < chunks_.size()) {
      Chunk& c = chunks_[current_];
      if (c.used + n <= c.size) {
        char* p = c.bytes.get() + c.used;
        c.used += n;
        return p;
      }
      ++current_;
    }
    std::size_t size = n > kChunk ? n : kChunk;
    chunks_.push_back(Chunk{std::make_unique<char[]>(size), size, n});
    capacity_ += size;
    return chunks_.back().bytes.get();
  }

  void reset() {
    for (std::size_t i = 0; i <= current_ && i < chunks_.size(); ++i) chunks_[i].used = 0;
    current_ = 0;
  }

  std::size_t capacity() const { return capacity_; }

 private:
  static constexpr std::size_t kChunk = 64 * 1024;
  struct Chunk {
    std::unique_ptr<char[]> bytes;
    std::size_t size;
    std::size_t used;
  };
  std::vector<Chunk> chunks_;
  std::size_t current_ = 0;
  std::size_t capacity_ = 0;
};

TransientArena& arena() {
  static TransientArena a;
  return a;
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

char* TovaMemPool::getTransientMemory(std::size_t n) { return arena().take(n); }

TovaConstraints* TovaMemPool::getTovaConstraints(int count) { return newBounds(count); }

void TovaMemPool::resetTransient() { arena().reset(); }

std::size_t TovaMemPool::transientCapacity() { return arena().capacity(); }
