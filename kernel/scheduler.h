// The simulation cycle: nets, transactions, the timed queue and the delta
// lists. Internal to the kernel.
#pragma once

#include <algorithm>
#include <bit>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "tova_kernel.h"

// A pending transaction of one driver element, or a process wake-up (null
// driver). Deleted transactions are marked dead and freed when popped.
struct TovaTransaction {
  long long time;
  std::uint64_t seq;
  TovaTransaction* next;  // next pending transaction of the same element
  Tova__s2* driver;
  union {
    std::uint64_t value;
    Tova__s7* process;
  };
  int element;
  bool dead;
};
static_assert(sizeof(TovaTransaction) <= 48, "transactions stay small");

// The timed queue's order: earliest time first, then creation order. A
// function object, so that the heap operations inline it.
struct TovaLaterThan {
  bool operator()(const TovaTransaction* a, const TovaTransaction* b) const {
    return a->time != b->time ? a->time > b->time : a->seq > b->seq;
  }
};

// Element values are mostly one byte: compare and copy those without a call.
inline bool sameElement(const char* a, const char* b, std::size_t size) {
  return size == 1 ? *a == *b : std::memcmp(a, b, size) == 0;
}
inline void copyElement(char* dst, const char* src, std::size_t size) {
  if (size == 1) *dst = *src;
  else std::memcpy(dst, src, size);
}

// The bytes that differ among the first n (all eight when n >= 8) of the
// eight at a and at b, each marked by its top bit. Both must have eight bytes
// readable.
static_assert(std::endian::native == std::endian::little, "the bytes of a word lie in address order");
inline std::uint64_t differingBytes(const char* a, const char* b, int n) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  std::uint64_t x, y;
  std::memcpy(&x, a, 8);
  std::memcpy(&y, b, 8);
  const std::uint64_t diff = x ^ y;
  const std::uint64_t first = n >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1;
  return (((diff & kLow7) + kLow7) | diff) & ~kLow7 & first;
}
// The byte of the lowest mark of a differingBytes mask, and their number.
inline int lowestByte(std::uint64_t marks) { return std::countr_zero(marks) / 8; }
inline int byteCount(std::uint64_t marks) { return static_cast<int>(((marks >> 7) * 0x0101010101010101ull) >> 56); }

struct TovaSource {
  Tova__s2* driver;
  int element;
};

// A run of entries in one of a net's per-element arrays.
struct TovaRange {
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
  std::uint32_t size() const { return end - begin; }
  bool empty() const { return begin == end; }
};

// Run-time state of one scalar element of a net: plain data, its sources
// and wait records kept in the net's arrays.
struct TovaElement {
  long long lastEvent = LLONG_MIN;  // no event yet
  std::uint64_t eventCycle = 0;
  TovaRange sources;
  TovaRange waiters;
  bool dirty = false;
};

// A wait record on an element, beside its process.
struct TovaWaiter {
  TovaWaitInfo* wait;
  Tova__s7* process;
};

// Run-time state of a signal that owns storage (ports collapse onto it).
struct TovaNet : TovaNetEvents {
  explicit TovaNet(Tova__s1* signal);

  // Elaboration: the source that source(e) gives, if any, for each element
  // e of first..last; a wait record on elements first..last, once on each.
  void addSources(int first, int last, const std::function<std::optional<TovaSource>(int)>& source);
  void addWaiter(int first, int last, TovaWaitInfo* wait);
  std::span<const TovaSource> sourcesOf(int e) const {
    return {sources.data() + elements[e].sources.begin, elements[e].sources.size()};
  }
  std::span<const TovaWaiter> waitersOf(int e) const {
    return {waiters.data() + elements[e].waiters.begin, elements[e].waiters.size()};
  }

  Tova__s1* signal;
  char* value;  // the signal's storage, its effective values
  int elemSize;
  std::vector<char> prev;
  std::vector<TovaElement> elements;
  // The sources and the wait records of all elements, grouped by element.
  std::vector<TovaSource> sources;
  std::vector<TovaWaiter> waiters;
  const TovaEnumType* resolved = nullptr;  // element resolution, if any
  std::uint64_t changedIn = 0;  // the scheduler's time number of its last recorded change
  int vcdIndex = -1;  // its first variable in the waveform writer's table, if any

 private:
  // Adds item(e), if it gives one, as the last entry of each element e of
  // first..last in the array items, whose entries of an element are range.
  template <class T, class Item>
  void addToElements(std::vector<T>& items, TovaRange TovaElement::*range, int first, int last, Item item);
};

// Work for the next delta, in the order it was made: a transaction or
// wake-up (count 0), or what one zero-delay assignment left in the elements
// first..first+count-1 of a driver: the driver's commit when the entry is
// the one the driver names, else the slot values of the elements whose slot
// still holds this entry's number.
struct TovaDeltaItem {
  union {
    TovaTransaction* transaction;
    Tova__s2* driver;
  };
  int first;
  int count;
};

// A growable array of plain values for the cycle's work lists. Appending
// grows out of line, so that the small functions that append keep their
// registers.
template <class T>
class TovaList {
 public:
  constexpr TovaList() = default;
  // Appends value; returns the new size, the value's number from 1.
  std::uint32_t push(const T& value) {
    if (size_ == capacity_) grow(capacity_ ? 2 * capacity_ : 64);
    items_[size_] = value;
    return ++size_;
  }
  T& operator[](std::uint32_t i) { return items_[i]; }
  const T* begin() const { return items_.get(); }
  const T* end() const { return items_.get() + size_; }
  std::uint32_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Room for capacity values without growing.
  void reserve(std::uint32_t capacity) {
    if (capacity > capacity_) grow(std::max(capacity, 2 * capacity_));
  }
  // Appends value where room was reserved.
  void append(const T& value) { items_[size_++] = value; }
  void clear() { size_ = 0; }
  void swap(TovaList& other) noexcept {
    items_.swap(other.items_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
  }

 private:
  void grow(std::uint32_t capacity);

  std::unique_ptr<T[]> items_;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;
};

extern template class TovaList<TovaDeltaItem>;
extern template class TovaList<Tova__s7*>;

struct TovaRunStats {
  long long deltaCycles = 0;
  long long activations = 0;
  long long transactions = 0;
  long long events = 0;
};

class TovaVcdWriter;

class TovaScheduler {
 public:
  static constexpr int kDeltaLimit = 10000;

  static TovaScheduler& instance();

  // Forgets the previous design (its objects stay allocated).
  void reset();

  long long now() const { return now_; }
  int delta() const { return delta_; }
  std::uint64_t cycle() const { return tovaCycle; }
  Tova__s7* current() const { return current_; }
  const long long* nowPointer() const { return &now_; }
  const TovaRunStats& stats() const { return stats_; }

  void addNet(TovaNet* net) { nets_.emplace_back(net); }
  void removeNet(TovaNet* net);
  const std::vector<std::unique_ptr<TovaNet>>& nets() const { return nets_; }
  void addDriver(Tova__s2* driver) { drivers_.push_back(driver); }
  // A new process. Each runs at most once per cycle, so the runnable list
  // keeps room for all of them.
  void addProcess() { runnable_.reserve(++processCount_); }
  void addRegion(Tova__s6* region) { regions_.push_back(region); }
  void removeRegion(Tova__s6* region);
  const std::vector<Tova__s6*>& regions() const { return regions_; }

  // Transactions and wake-ups. Nodes come from a free list refilled in
  // chunks; zero-delay work goes to the next delta, the rest to the heap.
  TovaTransaction* newTransaction() {
    if (!free_) refill();
    TovaTransaction* t = free_;
    free_ = t->next;
    t->next = nullptr;
    t->dead = false;
    t->seq = seq_++;
    return t;
  }
  void schedule(TovaTransaction* t) {
    if (t->time == now_)
      deltaNext_.push(TovaDeltaItem{.transaction = t, .first = 0, .count = 0});
    else
      pushHeap(t);
  }
  // Slot values of a driver for the next delta; returns the number of
  // their entry in the delta list.
  std::uint32_t scheduleNext(Tova__s2* driver, int first, int count) {
    return deltaNext_.push(TovaDeltaItem{.driver = driver, .first = first, .count = count});
  }
  // Entry number entry, the last one made, applies only count elements.
  void narrowNext(std::uint32_t entry, int count) { deltaNext_[entry - 1].count = count; }
  const TovaDeltaItem& nextItem(std::uint32_t entry) { return deltaNext_[entry - 1]; }
  void kill(TovaTransaction* t) { t->dead = true; }
  // The time-out of a wait: it replaces the process's pending one.
  void wake(Tova__s7* process, long long delay);
  // NOW + delay, saturating at TIME'HIGH; a negative delay is an error.
  long long later(long long delay) const {
    if (delay < 0) negativeDelay(delay);
    return delay > TovaStandardPkg::MaxLongLong - now_ ? TovaStandardPkg::MaxLongLong : now_ + delay;
  }

  // An interrupt stops the run at the end of the current delta cycle; the
  // signal handler records its signal here.
  static void interrupt(int signal) { interruption_ = signal; }
  static int interruption() { return interruption_; }

  // The run: initialisation, then cycles until the end condition.
  void initialize();
  // Runs up to and including stopTime; false once nothing is pending.
  void runUntil(long long stopTime, TovaVcdWriter* vcd);
  bool pending() const;
  // Writes the changes of the current time to the waveform.
  void flushTime(TovaVcdWriter* vcd);
  void countTransaction(int count = 1) { stats_.transactions += count; }

 private:
  friend union TovaSchedulerStorage;
  constexpr TovaScheduler() = default;
  void refill();
  [[noreturn]] void negativeDelay(long long delay) const;
  void freeTransaction(TovaTransaction* t) {
    t->next = free_;
    free_ = t;
  }
  void pushHeap(TovaTransaction* t) {
    heap_.push_back(t);
    // A lone entry is a heap already: the common case of one clock.
    if (heap_.size() > 1) std::push_heap(heap_.begin(), heap_.end(), TovaLaterThan{});
  }
  TovaTransaction* popHeap();
  // The earliest pending time; false when nothing is pending.
  bool nextTime(long long* time) {
    if (!heap_.empty() && heap_.front()->dead) dropDead();
    if (heap_.empty()) return false;
    *time = heap_.front()->time;
    return true;
  }
  // Frees the deleted transactions at the top of the heap.
  void dropDead();
  // The steps of the cycle below are inline in it by force: together they
  // exceed what the compiler inlines by itself.
  // A due transaction or wake-up; deleted ones are only freed.
  [[gnu::always_inline]] void applyTransaction(TovaTransaction* t) {
    if (!t->dead) {
      if (!t->driver) {
        t->process->wakeup_ = nullptr;
        resume(t->process);
      } else {
        Tova__s2* d = t->driver;
        int e = t->element;
        // Earlier transactions of the element were applied or deleted, so
        // this one heads its list.
        d->pending_[e] = t->next;
        if (!t->next) --d->busy_;
        char* driving = d->driving_.data() + static_cast<std::size_t>(e) * d->elemSize_;
        copyElement(driving, reinterpret_cast<const char*>(&t->value), static_cast<std::size_t>(d->elemSize_));
        driven(d->net_, d->base_ + e, driving);
      }
    }
    freeTransaction(t);
  }
  // The slot value of element e of driver d, if delta list entry number
  // entry still holds it (a later entry may have replaced it).
  [[gnu::always_inline]] void applySlot(Tova__s2* d, int e, std::uint32_t entry) {
    std::uint32_t& slot = d->slot_[static_cast<std::size_t>(e)];
    if (slot != entry) return;
    slot = 0;
    --d->slotted_;
    const std::size_t es = static_cast<std::size_t>(d->elemSize_);
    char* driving = d->driving_.data() + e * es;
    copyElement(driving, d->next_.data() + e * es, es);
    driven(d->net_, d->base_ + e, driving);
  }
  // The commit of driver d: each of its one-byte elements first..first+count-1
  // whose next value differs from its driving value takes it.
  [[gnu::always_inline]] void applyCommit(Tova__s2* d, int first, int count) {
    d->commit_ = 0;
    --d->busy_;
    char* driving = d->driving_.data() + first;
    const char* next = d->next_.data() + first;
    for (int k = 0; k < count; k += 8)
      for (std::uint64_t m = differingBytes(driving + k, next + k, count - k); m; m &= m - 1) {
        const int e = k + lowestByte(m);
        driving[e] = next[e];
        driven(d->net_, d->base_ + first + e, driving + e);
      }
  }
  // Element e of the net after a new driving value of one of its sources:
  // with one source it takes the value at once; the others wait until every
  // transaction of the cycle is in, then resolve.
  [[gnu::always_inline]] void driven(TovaNet* net, int e, const char* driving) {
    if (net->elements[e].sources.size() == 1)
      setEffective(net, e, driving);
    else
      markDirty(net, e);
  }
  void updateSignals();
  // Resolves element e from its sources.
  void updateElement(TovaNet* net, int e);
  // The new effective value of element e; a change is an event.
  [[gnu::always_inline]] void setEffective(TovaNet* net, int e, const char* next) {
    const std::size_t es = static_cast<std::size_t>(net->elemSize);
    char* value = net->value + e * es;
    if (sameElement(value, next, es)) return;
    TovaElement& el = net->elements[e];
    copyElement(net->prev.data() + e * es, value, es);
    copyElement(value, next, es);
    el.lastEvent = now_;
    el.eventCycle = tovaCycle;
    net->lastEventCycle = tovaCycle;
    ++stats_.events;
    for (std::uint32_t i = el.waiters.begin; i < el.waiters.end; ++i) wakeIfArmed(net->waiters[i]);
    if (recordChanges_ && net->changedIn != timeNumber_) {
      net->changedIn = timeNumber_;
      changed_.push_back(net);  // room for every net is reserved
    }
  }
  // The process of an armed wait record on an element with an event. Armed
  // means not resumed since its activation of an earlier cycle, so not yet
  // in this one.
  [[gnu::always_inline]] void wakeIfArmed(const TovaWaiter& w) {
    if (w.wait->armedIn_ == w.process->resumedCycle_) queue(w.process);
  }
  // The value the sources of element e give, resolved when there are several.
  const char* drivingValue(const TovaNet* net, int e, char* resolved) {
    std::span<const TovaSource> src = net->sourcesOf(e);
    return src.size() == 1 ? src[0].driver->driving(src[0].element) : resolvedValue(net, e, resolved);
  }
  const char* resolvedValue(const TovaNet* net, int e, char* resolved);
  // Queues a process to run in this cycle, once, whatever woke it: its
  // pending time-out is deleted, and its new resumption cycle disarms its
  // wait records.
  [[gnu::always_inline]] void resume(Tova__s7* p) {
    if (p->resumedCycle_ != tovaCycle) queue(p);
  }
  // resume of a process not yet resumed in this cycle.
  [[gnu::always_inline]] void queue(Tova__s7* p) {
    p->resumedCycle_ = tovaCycle;
    if (p->wakeup_) {
      kill(p->wakeup_);
      p->wakeup_ = nullptr;
    }
    runnable_.append(p);
  }
  void executeProcesses();
  // One cycle; inline in runUntil, its only caller.
  [[gnu::always_inline]] inline void simulationCycle();
  void markDirty(TovaNet* net, int e) {
    if (net->elements[e].dirty) return;
    net->elements[e].dirty = true;
    dirty_.emplace_back(net, e);
  }
  [[noreturn]] void deltaLimitExceeded();

  static inline volatile std::sig_atomic_t interruption_ = 0;

  long long now_ = 0;
  int delta_ = 0;
  std::uint64_t seq_ = 0;
  Tova__s7* current_ = nullptr;
  TovaRunStats stats_;

  std::vector<std::unique_ptr<TovaNet>> nets_;
  std::vector<Tova__s2*> drivers_;
  std::vector<Tova__s6*> regions_;

  std::vector<TovaTransaction*> heap_;
  TovaList<TovaDeltaItem> deltaNext_;  // zero-delay work for the next delta
  TovaList<TovaDeltaItem> deltaNow_;
  std::vector<std::pair<TovaNet*, int>> dirty_;
  TovaList<Tova__s7*> runnable_;
  std::uint32_t processCount_ = 0;
  std::vector<TovaNet*> changed_;  // nets with an event at the current time
  // Numbers the times whose changes are recorded, so that a net's last one
  // tells whether it is in changed_ without clearing anything per time.
  std::uint64_t timeNumber_ = 1;
  bool recordChanges_ = false;     // for the waveform: changed_ is kept
  std::vector<char> resolveBuffer_;
  std::vector<std::unique_ptr<TovaTransaction[]>> chunks_;
  TovaTransaction* free_ = nullptr;
  std::vector<std::unique_ptr<TovaNet>> retired_;  // nets of earlier designs
};

// The one scheduler, built at compile time so that reaching it costs no
// guard, and never destroyed: the design it refers to lives until the
// process ends.
union TovaSchedulerStorage {
  constexpr TovaSchedulerStorage() : scheduler() {}
  ~TovaSchedulerStorage() {}
  TovaScheduler scheduler;
};
extern constinit TovaSchedulerStorage tovaScheduler;

inline TovaScheduler& TovaScheduler::instance() { return tovaScheduler.scheduler; }
