// Signals: storage, initial values, port collapsing, sensitivity and the
// attributes generated code reads.
#include <algorithm>
#include <climits>

#include "intern.h"
#include "scheduler.h"

// Gives each signal its bytes and its link to the scheduler's event records. A signal set up by
// build is its own root, with its own storage and net; an element range or a collapsed port
// instead points into a root's storage through root_ and rootOffset_. Waits and attributes
// therefore add rootOffset_ to an element index before they look in the net. Collapsing deletes
// the port's own net with the waits on it, so it has to come before waits are registered.
Tova__s1::Tova__s1(const char* name)
    : value(nullptr), bounds(nullptr), type(nullptr), flags(0), name_(internName(name)), kind_(0), count_(0),
      elemSize_(0), region_(nullptr), root_(this), rootOffset_(0), ownValue_(nullptr),
      ownBounds_{}, net_(nullptr), events_(nullptr) {}

Tova__s1::Tova__s1(const char* name, const TovaType* t, Tova__s6* region, int kind, const char* init) : Tova__s1() {
  initialize(name, t, region, kind, init);
}

Tova__s1::Tova__s1(const char* name, const TovaType* t, const TovaConstraints* b, Tova__s6* region, int kind,
                   const char* init, bool)
    : Tova__s1() {
  initialize(name, t, b, region, kind, init, true);
}

// first and last count from 0 within the parent: elements 2 to 3 of a range that starts at root
// offset 4 get rootOffset_ 6 and count_ 2. Root and value are fixed here, so collapse the parent
// before making ranges of it.
Tova__s1::Tova__s1(Tova__s1* parent, const char* name, int first, int last, const TovaType* elementType)
    : Tova__s1(name) {
  type = elementType;
  root_ = parent->root_;
  rootOffset_ = parent->rootOffset_ + first;
  count_ = last - first + 1;
  elemSize_ = parent->elemSize_;
  if (first < 0 || count_ <= 0 || first + count_ > parent->count_)
    globalKernel->raise("element range " + std::to_string(first) + " to " + std::to_string(last) + " outside " +
                        std::string(parent->name()));
  value = root_->value + static_cast<std::size_t>(rootOffset_) * elemSize_;
}

Tova__s1::~Tova__s1() {
  if (net_) TovaScheduler::instance().removeNet(net_);
  // value may point into another signal's storage, so the bytes to free are kept apart in
  // ownValue_, which is null for an element range.
  delete[] ownValue_;
}

void Tova__s1::initialize(const char* name, const TovaType* t, Tova__s6* region, int kind, const char* init) {
  build(name, t, nullptr, region, kind, init);
}

void Tova__s1::initialize(const char* name, const TovaType* t, const TovaConstraints* b, Tova__s6* region,
                          int kind, const char* init, bool) {
  build(name, t, b, region, kind, init);
}

void Tova__s1::build(const char* name, const TovaType* t, const TovaConstraints* b, Tova__s6* region, int kind,
                     const char* init) {
  name_ = internName(name);
  type = t;
  kind_ = kind;
  region_ = region;
  const TovaType* element = t;
  if (t && t->isArray()) {
    const auto* at = static_cast<const TovaBaseArrayType*>(t);
    const TovaConstraints* own = b ? b : at->constraints(1);
    if (own) ownBounds_ = *own;
    bounds = &ownBounds_;
    count_ = ownBounds_.length();
    element = at->elementType();
  } else {
    bounds = nullptr;
    count_ = 1;
  }
  elemSize_ = element && element->size() > 0 ? element->size() : 1;
  // A transaction carries its element value in one 64-bit field, hence the limit.
  if (elemSize_ > 8) globalKernel->raise("signal " + std::string(this->name()) + ": elements over 8 bytes");
  std::size_t bytes = static_cast<std::size_t>(count_) * elemSize_;
  // An array of length 0 still gets one byte; all bytes start at zero.
  ownValue_ = new char[bytes ? bytes : 1]();
  value = ownValue_;
  // This must precede new TovaNet, which copies the value into prev.
  if (init) std::memcpy(value, init, bytes);
  net_ = new TovaNet(this);
  events_ = net_;
  // The scheduler owns the net from here on; net_ and events_ only refer to it.
  TovaScheduler::instance().addNet(net_);
  if (region) region->addSignal(this);
}

void Tova__s1::setDefaultValue(const char* bytes) {
  std::size_t n = static_cast<std::size_t>(count_) * elemSize_;
  if (bytes) {
    std::memcpy(value, bytes, n);
    return;
  }
  const TovaType* element = type && type->isArray() ? static_cast<const TovaBaseArrayType*>(type)->elementType() : type;
  for (int i = 0; i < count_; ++i) {
    if (element) element->writeDefault(value + static_cast<std::size_t>(i) * elemSize_);
  }
}

void Tova__s1::collapseOnto(Tova__s1* actual, int first) {
  Tova__s1* root = actual->root_;
  int offset = actual->rootOffset_ + first;
  if (elemSize_ != actual->elemSize_ || offset + count_ > root->count_ || count_ > actual->count_)
    globalKernel->raise("port " + std::string(name()) + " does not match its actual " + std::string(actual->name()));
  if (net_) {
    TovaScheduler::instance().removeNet(net_);
    // Cleared so that the destructor does not ask for the removal of a deleted net.
    net_ = nullptr;
    events_ = nullptr;
  }
  root_ = root;
  rootOffset_ = offset;
  value = root->value + static_cast<std::size_t>(offset) * elemSize_;
}

void Tova__s1::__f4(TovaWaitInfo* wait) { __f4(wait, 0, count_ - 1); }

void Tova__s1::__f4(TovaWaitInfo* wait, int first, int last) {
  if (!wait->process()) return;  // it could resume nothing
  net()->addWaiter(rootOffset_ + first, rootOffset_ + last, wait);
}

// Tests the elements one by one, because the net's own stamp also covers elements outside this
// range. Stamps need no clearing: they stop matching when tovaCycle moves on.
bool Tova__s1::elementEvent() const {
  const TovaNet* n = net();
  for (int e = 0; e < count_; ++e)
    if (n->elements[rootOffset_ + e].eventCycle == tovaCycle) return true;
  return false;
}

// An element's previous value changes only with its own event, so neighbouring bytes may date from
// different times.
char* Tova__s1::__f3() const {
  return net()->prev.data() + static_cast<std::size_t>(rootOffset_) * elemSize_;
}

long long Tova__s1::getLastEvent() const {
  const TovaNet* n = net();
  long long last = LLONG_MIN;
  for (int e = 0; e < count_; ++e) last = std::max(last, n->elements[rootOffset_ + e].lastEvent);
  // No event yet gives the greatest time; otherwise events at 20 and 50 give 30 when now is 80.
  if (last == LLONG_MIN) return TovaStandardPkg::MaxLongLong;
  return TovaScheduler::instance().now() - last;
}

TovaWaitInfo* Tova__s1::findWaitInfo(Tova__s1* signal, int first, int last, Tova__s7* process) {
  // No element outside the signal has a wait record on it.
  if (first < 0 || last >= signal->count_) return nullptr;
  TovaNet* n = signal->net();
  for (int e = first; e <= last; ++e)
    for (const TovaWaiter& w : n->waitersOf(signal->rootOffset_ + e))
      if (w.process == process) return w.wait;
  return nullptr;
}
