// Drivers: registration as sources and the projected waveform of each
// element, with transport and inertial scheduling.
#include <cstdint>
#include <string>

#include "scheduler.h"

Tova__s2::Tova__s2(const Tova__s7* process, const Tova__s1* signal, Tova::DelayS*)
    : stage(nullptr), flags(0), process_(process), signal_(const_cast<Tova__s1*>(signal)),
      count_(signal->elementCount()), elemSize_(signal->elementSize()), oneByte_(count_ == 1 && elemSize_ == 1),
      stageBytes_(static_cast<std::size_t>(count_) * elemSize_ + 8),
      driving_(static_cast<std::size_t>(count_) * elemSize_ + 8), registered_(static_cast<std::size_t>(count_), 0),
      pending_(static_cast<std::size_t>(count_), nullptr), next_(static_cast<std::size_t>(count_) * elemSize_ + 8),
      slot_(static_cast<std::size_t>(count_), 0), busy_(0), lastOffset_(0), lastCount_(0) {
  stage = stageBytes_.data();
  std::memcpy(driving_.data(), signal->declaredValue(), static_cast<std::size_t>(count_) * elemSize_);
  TovaScheduler::instance().addDriver(this);
}

Tova__s2::~Tova__s2() = default;

void Tova__s2::notDriven() const {
  globalKernel->raise("element of " + std::string(signal_->name()) + " is not driven here");
}

inline TovaTransaction* Tova__s2::transaction(int e, const char* v, long long when) {
  TovaTransaction* t = TovaScheduler::instance().newTransaction();
  t->time = when;
  t->driver = this;
  t->value = 0;
  copyElement(reinterpret_cast<char*>(&t->value), v, static_cast<std::size_t>(elemSize_));
  t->element = e;
  return t;
}

void Tova__s2::__f5() { __f5(0, count_ - 1); }

void Tova__s2::__f5(int first, int last) {
  if (first < 0 || last >= count_ || first > last)
    globalKernel->raise("driver range " + std::to_string(first) + " to " + std::to_string(last) + " outside " +
                        signal_->name());
  TovaNet* net = signal_->net();
  net_ = net;
  base_ = signal_->rootOffset();
  for (int e = first; e <= last; ++e)
    if (!registered_[e] && !net->elements[base_ + e].sources.empty() && !net->resolved)
      globalKernel->raise("unresolved signal " + std::string(net->signal->name()) + " has more than one source");
  net->addSources(base_ + first, base_ + last, [this](int element) -> std::optional<TovaSource> {
    const int e = element - base_;
    if (registered_[e]) return std::nullopt;
    registered_[e] = 1;
    ++registeredCount_;
    return TovaSource{this, e};
  });
}

// The whole value lies in range: with nothing pending only the zero-delay
// path's own tests remain.
void Tova__s2::assignAll() {
  if (busy_ == 0)
    assignNext(0, count_);
  else
    assign(0, count_, 0);
}

void Tova__s2::assign(int offset, int count, long long delay) {
  if (commit_) {
    // As slot values and transactions, the earlier values can be replaced.
    unfold();
    __f24(offset, count, delay);
    return;
  }
  TovaScheduler& s = TovaScheduler::instance();
  long long when = s.later(delay);
  if (offset < 0 || count < 0 || offset + count > count_)
    globalKernel->raise("assignment to elements " + std::to_string(offset) + " to " +
                        std::to_string(offset + count - 1) + " outside " + signal_->name());
  lastOffset_ = offset;
  lastCount_ = count;
  rejectable_ = false;
  const std::size_t es = static_cast<std::size_t>(elemSize_);
  for (int k = 0; k < count; ++k)
    if (slot_[static_cast<std::size_t>(offset + k)]) materialize(offset + k);
  // An element with nothing pending whose value does not change needs no
  // transaction: it could change nothing.
  TovaTransaction* const* pending = pending_.data() + offset;
  const char* driving = driving_.data() + offset * es;
  for (int k = 0; k < count; ++k) {
    const char* v = stage + k * es;
    if (pending[k] || !sameElement(driving + k * es, v, es)) post(offset + k, v, when);
  }
}

void Tova__s2::assignNext(int offset, int count) {
  rejectable_ = false;  // nothing was pending
  TovaScheduler& s = TovaScheduler::instance();
  if (elemSize_ == 1 && slotted_ == 0 && registeredCount_ == count_) {
    // The values go to the next values a word at a time (without slot
    // values, the bytes past them hold nothing); one entry applies those
    // that differ from the driving values.
    const char* driving = driving_.data() + offset;
    char* next = next_.data() + offset;
    int changed = 0;
    for (int k = 0; k < count; k += 8) {
      changed += byteCount(differingBytes(driving + k, stage + k, count - k));
      std::memcpy(next + k, stage + k, 8);
    }
    if (changed == 0) return;
    commit_ = s.scheduleNext(this, offset, count);
    ++busy_;
    s.countTransaction(changed);
    return;
  }
  assignSlots(offset, count);
}

void Tova__s2::assignSlots(int offset, int count) {
  TovaScheduler& s = TovaScheduler::instance();
  const std::size_t es = static_cast<std::size_t>(elemSize_);
  std::uint32_t entry = 0;  // the delta list entry of this call, once it needs one
  int first = 0;
  int last = 0;
  for (int k = 0; k < count; ++k) {
    const std::size_t e = static_cast<std::size_t>(offset + k);
    // A slot value is replaced even by the driving value, as a transaction would be.
    if (!slot_[e]) {
      if (sameElement(driving_.data() + e * es, stage + k * es, es)) continue;
      if (registeredCount_ != count_ && !registered_[e]) notDriven();
      ++slotted_;
    }
    if (!entry) {
      entry = s.scheduleNext(this, offset + k, count - k);
      first = k;
    }
    last = k;
    slot_[e] = entry;
    copyElement(next_.data() + e * es, stage + k * es, es);
    s.countTransaction();
  }
  // The entry applies only the elements from the first to the last it took.
  if (entry) s.narrowNext(entry, last - first + 1);
}

void Tova__s2::unfold() {
  const TovaDeltaItem& item = TovaScheduler::instance().nextItem(commit_);
  const char* driving = driving_.data() + item.first;
  const char* next = next_.data() + item.first;
  for (int k = 0; k < item.count; k += 8)
    for (std::uint64_t m = differingBytes(driving + k, next + k, item.count - k); m; m &= m - 1) {
      slot_[static_cast<std::size_t>(item.first + k + lowestByte(m))] = commit_;
      ++slotted_;
    }
  commit_ = 0;
  --busy_;
}

void Tova__s2::assignByte(int e) {
  if (!registered_[e]) notDriven();
  TovaScheduler& s = TovaScheduler::instance();
  rejectable_ = false;
  ++slotted_;
  slot_[static_cast<std::size_t>(e)] = s.scheduleNext(this, e, 1);
  next_[static_cast<std::size_t>(e)] = stage[0];
  s.countTransaction();
}

void Tova__s2::postAlone(int e, long long delay) {
  TovaScheduler& s = TovaScheduler::instance();
  const long long when = s.later(delay);
  lastOffset_ = e;
  lastCount_ = 1;
  rejectable_ = false;
  const std::size_t es = static_cast<std::size_t>(elemSize_);
  if (sameElement(driving_.data() + e * es, stage, es)) return;
  if (!registered_[e]) notDriven();
  TovaTransaction* t = transaction(e, stage, when);
  pending_[e] = t;
  ++busy_;
  s.countTransaction();
  s.schedule(t);
}

void Tova__s2::materialize(int e) {
  TovaScheduler& s = TovaScheduler::instance();
  TovaTransaction* t = transaction(e, next_.data() + static_cast<std::size_t>(e) * elemSize_, s.now());
  // Slot values exist only while nothing else is pending on the element.
  pending_[e] = t;
  ++busy_;
  slot_[e] = 0;
  --slotted_;
  s.schedule(t);
}

void Tova__s2::post(int e, const char* v, long long when) {
  if (!registered_[e]) notDriven();
  TovaScheduler& s = TovaScheduler::instance();
  TovaTransaction** link = &pending_[e];
  if (!*link) ++busy_;
  while (*link && (*link)->time < when) link = &(*link)->next;
  if (link != &pending_[e]) rejectable_ = true;
  for (TovaTransaction* t = *link; t; t = t->next) s.kill(t);
  TovaTransaction* t = transaction(e, v, when);
  *link = t;
  s.countTransaction();
  s.schedule(t);
}

void Tova__s2::rejectEarlier(long long reject, long long delay) {
  TovaScheduler& s = TovaScheduler::instance();
  long long when = s.later(delay);
  long long windowStart = when - (reject < 0 ? 0 : reject);
  for (int e = lastOffset_; e < lastOffset_ + lastCount_; ++e) {
    TovaTransaction** link = &pending_[e];
    // A lone pending transaction has nothing before it to reject.
    if (!*link || !(*link)->next) continue;
    while (*link && (*link)->time < windowStart) link = &(*link)->next;
    TovaTransaction* newest = *link;
    if (!newest) continue;
    while (newest->next) newest = newest->next;
    if (newest->time != when) continue;  // the last __f24 scheduled nothing here
    // In the window only the unbroken run of equal values directly before
    // the new transaction stays: find where that run starts.
    TovaTransaction* keepFrom = newest;
    for (TovaTransaction* t = *link; t != newest; t = t->next) {
      if (t->value != newest->value)
        keepFrom = t->next;
      else if (keepFrom == newest)
        keepFrom = t;
    }
    for (TovaTransaction* t = *link; t != keepFrom; t = t->next) s.kill(t);
    *link = keepFrom;
  }
}
