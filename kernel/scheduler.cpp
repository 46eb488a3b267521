// The simulation cycle of the language reference on per-element drivers:
// apply due transactions, update signals (resolving where needed), resume
// the processes that the events woke, repeat for the next delta or time.
#include "scheduler.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "time_text.h"
#include "vcd.h"

constinit TovaSchedulerStorage tovaScheduler;

// The net works directly on the signal's own storage through value, while prev starts as a private
// copy of the same bytes, elementCount times elementSize long.
TovaNet::TovaNet(Tova__s1* s)
    : TovaNetEvents{0, s->elementCount()}, signal(s), value(s->value), elemSize(s->elementSize()),
      prev(s->value, s->value + static_cast<std::size_t>(s->elementCount()) * s->elementSize()),
      elements(static_cast<std::size_t>(s->elementCount())) {
  // For an array the element type decides, so resolved stays null unless the scalar elements are
  // of a resolved enumeration.
  const TovaType* t = s->type;
  if (t && t->isArray()) t = static_cast<const TovaBaseArrayType*>(t)->elementType();
  if (t && t->kind() == TovaType::EnumKind && static_cast<const TovaEnumType*>(t)->isResolved())
    resolved = static_cast<const TovaEnumType*>(t);
}

// Rebuilds the whole array so that entries stay contiguous per element. With one source on each of
// elements 0 and 1, adding one to element 0 gives ranges 0..2 and 2..3. Spans taken earlier from
// sourcesOf or waitersOf no longer hold afterwards.
template <class T, class Item>
void TovaNet::addToElements(std::vector<T>& items, TovaRange TovaElement::*range, int first, int last, Item item) {
  // One pass: the entries of each element, then its new one.
  std::vector<T> merged;
  merged.reserve(items.size() + static_cast<std::size_t>(last - first + 1));
  for (int e = 0; e < count; ++e) {
    TovaRange& r = elements[e].*range;
    const auto begin = static_cast<std::uint32_t>(merged.size());
    merged.insert(merged.end(), items.begin() + r.begin, items.begin() + r.end);
    if (e >= first && e <= last)
      if (std::optional<T> added = item(e)) merged.push_back(*added);
    // Overwritten only after item(e) has run: the callback in addWaiter reads the old range
    // through waitersOf, and items keeps the old entries until the swap.
    r = TovaRange{begin, static_cast<std::uint32_t>(merged.size())};
  }
  items.swap(merged);
}

void TovaNet::addSources(int first, int last, const std::function<std::optional<TovaSource>(int)>& source) {
  addToElements(sources, &TovaElement::sources, first, last, source);
}

void TovaNet::addWaiter(int first, int last, TovaWaitInfo* wait) {
  addToElements(waiters, &TovaElement::waiters, first, last, [&](int e) -> std::optional<TovaWaiter> {
    std::span<const TovaWaiter> w = waitersOf(e);
    if (std::any_of(w.begin(), w.end(), [wait](const TovaWaiter& x) { return x.wait == wait; })) return std::nullopt;
    return TovaWaiter{wait, wait->process()};
  });
}

void TovaScheduler::reset() {
  for (auto& n : nets_) retired_.push_back(std::move(n));
  nets_.clear();
  drivers_.clear();
  regions_.clear();
  // Pending transactions of the old design are dropped with their chunks.
  heap_.clear();
  deltaNext_.clear();
  deltaNow_.clear();
  dirty_.clear();
  runnable_.clear();
  processCount_ = 0;
  changed_.clear();
  recordChanges_ = false;
  // Frees every transaction node at once. The heap, the delta lists and free_ point into these
  // chunks, so all of them must be emptied along with it.
  chunks_.clear();
  free_ = nullptr;
  now_ = 0;
  delta_ = 0;
  tovaCycle = 0;
  seq_ = 0;
  current_ = nullptr;
  stats_ = TovaRunStats{};
  interruption_ = 0;
}

// Destroys the net at once, unlike reset, which keeps old nets in retired_. A net that is not
// listed is ignored.
void TovaScheduler::removeNet(TovaNet* net) {
  auto it = std::find_if(nets_.begin(), nets_.end(), [net](const auto& p) { return p.get() == net; });
  if (it != nets_.end()) nets_.erase(it);
}

void TovaScheduler::removeRegion(Tova__s6* region) {
  auto it = std::find(regions_.begin(), regions_.end(), region);
  if (it != regions_.end()) regions_.erase(it);
}

template <class T>
void TovaList<T>::grow(std::uint32_t capacity) {
  auto items = std::make_unique_for_overwrite<T[]>(capacity);
  std::copy(begin(), end(), items.get());
  items_ = std::move(items);
  capacity_ = capacity;
}
// grow is defined only in this file, so each element type of TovaList needs its instantiation
// here, matching the extern declaration in the header.
template class TovaList<TovaDeltaItem>;
template class TovaList<Tova__s7*>;

// ---- transactions

void TovaScheduler::refill() {
  constexpr std::size_t kChunk = 1024;
  chunks_.push_back(std::make_unique<TovaTransaction[]>(kChunk));
  TovaTransaction* c = chunks_.back().get();
  for (std::size_t i = 0; i < kChunk; ++i) {
    c[i].next = free_;
    free_ = &c[i];
  }
}

TovaTransaction* TovaScheduler::popHeap() {
  // Needs a non-empty heap and the same comparator as pushHeap; the earliest transaction moves to
  // the back, where it can be removed cheaply.
  std::pop_heap(heap_.begin(), heap_.end(), TovaLaterThan{});
  TovaTransaction* t = heap_.back();
  heap_.pop_back();
  return t;
}

void TovaScheduler::negativeDelay(long long delay) const {
  globalKernel->raise("negative delay " + std::to_string(delay) + " fs");
}

void TovaScheduler::wake(Tova__s7* process, long long delay) {
  // Computed first, so that a negative delay raises before the process's pending time-out is
  // touched.
  long long when = later(delay);
  // Only marks the old node, which is still in a queue; it returns to the free list when that
  // queue reaches it.
  if (process->wakeup_) kill(process->wakeup_);
  TovaTransaction* t = newTransaction();
  t->time = when;
  // The null driver tells applyTransaction to read process, not value, from the union.
  t->driver = nullptr;
  t->process = process;
  t->element = 0;
  process->wakeup_ = t;
  schedule(t);
}

void TovaScheduler::dropDead() {
  while (!heap_.empty() && heap_.front()->dead) freeTransaction(popHeap());
}

bool TovaScheduler::pending() const {
  if (!deltaNext_.empty()) return true;
  // Scans the whole heap, since deleted entries may sit above a live one.
  for (const TovaTransaction* t : heap_)
    if (!t->dead) return true;
  return false;
}

// ---- one cycle

const char* TovaScheduler::resolvedValue(const TovaNet* net, int e, char* resolved) {
  // Reached when the element does not have exactly one source; net->resolved must be set. Each
  // driving value is read as a single byte, and the result lives in the caller's buffer.
  std::span<const TovaSource> src = net->sourcesOf(e);
  resolveBuffer_.resize(src.size());
  for (std::size_t i = 0; i < src.size(); ++i) resolveBuffer_[i] = *src[i].driver->driving(src[i].element);
  *resolved = static_cast<char>(net->resolved->resolve(resolveBuffer_.data(), static_cast<int>(src.size())));
  return resolved;
}

void TovaScheduler::updateElement(TovaNet* net, int e) {
  TovaElement& el = net->elements[e];
  el.dirty = false;
  if (el.sources.empty()) return;
  char resolved;
  setEffective(net, e, drivingValue(net, e, &resolved));
}

void TovaScheduler::updateSignals() {
  for (std::size_t i = 0; i < dirty_.size(); ++i) updateElement(dirty_[i].first, dirty_[i].second);
  dirty_.clear();
}

void TovaScheduler::executeProcesses() {
  // Processes resume only while signals update, so the list stays as it is.
  for (Tova__s7* p : runnable_) {
    current_ = p;
    ++stats_.activations;
    p->execute();
    TovaMemPool::resetTransient();
    // A stop request skips the processes still queued; the list is emptied below all the same.
    if (globalKernel->stopRequested()) break;
  }
  current_ = nullptr;
  runnable_.clear();
}

inline void TovaScheduler::simulationCycle() {
  // Advanced before any work, because events and resumptions are stamped with this number and a
  // process counts as already queued when its stamp equals it.
  ++tovaCycle;
  ++stats_.deltaCycles;
  if (delta_ == 0) {
    // First delta of a new time: everything the timed queue holds for it.
    while (!heap_.empty() && heap_.front()->time == now_) applyTransaction(popHeap());
  } else {
    deltaNow_.swap(deltaNext_);
    // New work goes to deltaNext_, so this list stays as it is.
    const TovaDeltaItem* items = deltaNow_.begin();
    const std::uint32_t count = deltaNow_.size();
    for (std::uint32_t i = 0; i < count; ++i) {
      const TovaDeltaItem& item = items[i];
      if (item.count == 0) {
        applyTransaction(item.transaction);
        continue;
      }
      if (item.count == 1) {
        applySlot(item.driver, item.first, i + 1);  // the common scalar
        continue;
      }
      // Entry numbers start at 1, so the item at index 0 is entry 1, and 0 in a slot or commit
      // means none.
      if (item.driver->commit_ == i + 1) {
        applyCommit(item.driver, item.first, item.count);
        continue;
      }
      // Elements reassigned by a later entry are skipped: if entry 1 covers elements 0..3 and slot
      // 2 now holds 3, entry 1 applies 0, 1 and 3.
      for (int e = item.first; e < item.first + item.count; ++e) applySlot(item.driver, e, i + 1);
    }
    // The next swap turns this list into deltaNext_, so it must be empty by then.
    deltaNow_.clear();
  }
  if (!dirty_.empty()) updateSignals();
  executeProcesses();
}

// ---- the run

void TovaScheduler::initialize() {
  // Drivers start at the value their signal (or port) was declared with;
  // every signal with sources starts at the value its sources give.
  for (Tova__s2* d : drivers_) {
    // Drivers come first, because the net values below are computed from their driving values.
    const char* init = d->signal_->declaredValue();
    std::memcpy(d->driving_.data(), init, static_cast<std::size_t>(d->count_) * d->elemSize_);
  }
  for (auto& n : nets_) {
    const std::size_t es = static_cast<std::size_t>(n->elemSize);
    for (int e = 0; e < n->count; ++e) {
      if (n->elements[e].sources.empty()) continue;
      char resolved;
      // Written directly and not through setEffective, so initial values cause no event and wake
      // no process.
      std::memcpy(n->value + e * es, drivingValue(n.get(), e, &resolved), es);
    }
    std::memcpy(n->prev.data(), n->value, n->prev.size());
  }
  now_ = 0;
  delta_ = 0;
  // A fresh cycle number lets resume queue every process once.
  ++tovaCycle;
  for (Tova__s7* p : globalDesign->processes()) resume(p);
  executeProcesses();
}

void TovaScheduler::flushTime(TovaVcdWriter* vcd) {
  if (vcd) vcd->writeTime(now_, changed_);
  changed_.clear();
  // Makes the changedIn mark of every net stale, so its next change is recorded again.
  ++timeNumber_;
}

void TovaScheduler::deltaLimitExceeded() {
  std::string active;
  for (const TovaDeltaItem& item : deltaNext_) {
    const TovaTransaction* t = item.count == 0 ? item.transaction : nullptr;
    if (t && t->dead) continue;
    const Tova__s7* p = !t ? item.driver->process() : t->driver ? t->driver->process() : t->process;
    std::string name = p ? (p->owner() ? p->owner()->pathName() : std::string(":")) + p->pathName() : "?";
    if (active.find(name) == std::string::npos) active += (active.empty() ? "" : ", ") + name;
  }
  globalKernel->raise("delta cycle limit exceeded at " + formatTime(now_) + ": more than " +
                      std::to_string(kDeltaLimit) + " delta cycles; still active: " + active);
}

void TovaScheduler::runUntil(long long stopTime, TovaVcdWriter* vcd) {
  recordChanges_ = vcd != nullptr;
  if (vcd) changed_.reserve(nets_.size());
  while (!globalKernel->stopRequested() && !interruption_) {
    if (!deltaNext_.empty()) {
      // Deltas 1 to 10000 of one time are allowed; the 10001st raises the error.
      if (++delta_ > kDeltaLimit) deltaLimitExceeded();
    } else {
      long long t = 0;
      bool more = nextTime(&t);
      // Must precede the change of now_, since the changes are written under the time they
      // happened.
      if (vcd) flushTime(vcd);  // without a waveform no change is recorded
      if (!more) return;
      // The later transaction stays in the heap for another call: with stopTime 100 and the next
      // one at 120, now_ becomes 100 and nothing is applied.
      if (t > stopTime) {
        now_ = stopTime;
        return;
      }
      now_ = t;
      delta_ = 0;
    }
    simulationCycle();
  }
  // Reached on a stop request or an interrupt, to write out the changes of the unfinished time.
  flushTime(vcd);
}
