// Drivers: registration as sources and the projected waveform of each
// element, with transport and inertial scheduling.
#include <cstdint>
#include <string>

#include "scheduler.h"

Tova__s2::Tova__s2(const Tova__s7* process, const Tova__s1* signal, Tova::DelayS*)
    : stage(nullptr), flags(0), process_(process), signal_(const_cast<Tova__s1*>(signal)),
      count_(signal->elementCount()), elemSize_(signal->elementSize()),
      stageBytes_(static_cast<std::size_t>(count_) * elemSize_ + 8),
      driving_(static_cast<std::size_t>(count_) * elemSize_), registered_(static_cast<std::size_t>(count_), 0),
      pending_(static_cast<std::size_t>(count_), nullptr), busyElements_(0), lastOffset_(0), lastCount_(0) {
  stage = stageBytes_.data();
  std::memcpy(driving_.data(), signal->declaredValue(), driving_.size());
  TovaScheduler::instance().addDriver(this);
}

Tova__s2::~Tova__s2() = default;

void Tova__s2::__f5() { __f5(0, count_ - 1); }

void Tova__s2::__f5(int first, int last) {
  if (first < 0 || last >= count_ || first > last)
    globalKernel->raise("driver range " + std::to_string(first) + " to " + std::to_string(last) + " outside " +
                        signal_->name());
  TovaNet* net = signal_->net();
  for (int e = first; e <= last; ++e) {
    if (registered_[e]) continue;
    registered_[e] = 1;
    std::vector<TovaSource>& src = net->elements[signal_->rootOffset() + e].sources;
    if (!src.empty() && !net->resolved)
      globalKernel->raise("unresolved signal " + std::string(net->signal->name()) + " has more than one source");
    src.push_back(TovaSource{this, e});
  }
}

void Tova__s2::assign(int offset, int count, long long delay) {
  TovaScheduler& s = TovaScheduler::instance();
  long long when = s.later(delay);
  if (offset < 0 || count < 0 || offset + count > count_)
    globalKernel->raise("assignment to elements " + std::to_string(offset) + " to " +
                        std::to_string(offset + count - 1) + " outside " + signal_->name());
  lastOffset_ = offset;
  lastCount_ = count;
  // An element with nothing pending whose value does not change needs no
  // transaction: it could change nothing.
  TovaTransaction* const* pending = pending_.data() + offset;
  if (elemSize_ == 1 && busyElements_ == 0) {
    // Nothing pending at all: compare eight elements at a time.
    const char* driving = driving_.data() + offset;
    int k = 0;
    for (; k + 8 <= count; k += 8) {
      std::uint64_t a, b;
      std::memcpy(&a, driving + k, 8);
      std::memcpy(&b, stage + k, 8);
      if (a == b) continue;
      for (int j = k; j < k + 8; ++j)
        if (driving[j] != stage[j]) post(offset + j, stage + j, when);
    }
    for (; k < count; ++k)
      if (driving[k] != stage[k]) post(offset + k, stage + k, when);
    return;
  }
  const std::size_t es = static_cast<std::size_t>(elemSize_);
  const char* driving = driving_.data() + offset * es;
  for (int k = 0; k < count; ++k) {
    const char* v = stage + k * es;
    if (pending[k] || !sameElement(driving + k * es, v, es)) post(offset + k, v, when);
  }
}

void Tova__s2::post(int e, const char* v, long long when) {
  if (!registered_[e]) globalKernel->raise("element of " + std::string(signal_->name()) + " is not driven here");
  TovaScheduler& s = TovaScheduler::instance();
  TovaTransaction** link = &pending_[e];
  if (!*link) ++busyElements_;
  while (*link && (*link)->time < when) link = &(*link)->next;
  for (TovaTransaction* t = *link; t; t = t->next) s.kill(t);
  TovaTransaction* t = s.newTransaction();
  t->time = when;
  t->driver = this;
  t->value = 0;
  copyElement(reinterpret_cast<char*>(&t->value), v, static_cast<std::size_t>(elemSize_));
  t->element = e;
  *link = t;
  s.countTransaction();
  s.schedule(t);
}

void Tova__s2::__f17(long long reject, long long delay) {
  TovaScheduler& s = TovaScheduler::instance();
  long long when = s.later(delay);
  long long windowStart = when - (reject < 0 ? 0 : reject);
  for (int e = lastOffset_; e < lastOffset_ + lastCount_; ++e) {
    TovaTransaction** link = &pending_[e];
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
