// Signals and the wait records that make processes sensitive to them.
#pragma once

#include <cstdint>

#include "tova_types.h"

class Tova__s6;
class Tova__s7;
struct TovaNet;

// The number of the current simulation cycle; the scheduler advances it.
inline constinit std::uint64_t tovaCycle = 0;

// What 'EVENT reads of a net inline: the last cycle with an event on any of
// its elements, and how many elements it has.
struct TovaNetEvents {
  std::uint64_t lastEventCycle = 0;
  int count = 0;
};

// The sensitivity of one process. Its first byte is the flag setStatus
// stores. An armed record wakes its process on the next event of an element
// it is registered on. Arming also records the activation of the process it
// was armed in; the next resumption of the process, by whatever cause,
// disarms all its records at once.
class TovaWaitInfo {
 public:
  explicit TovaWaitInfo(Tova__s7* process) : process_(process) {}
  inline bool setStatus(bool armed);  // in tova_process.h
  inline bool armed() const;
  Tova__s7* process() const { return process_; }

 private:
  friend class TovaScheduler;
  static constexpr std::uint64_t kDisarmed = ~std::uint64_t{0};

  bool flag_ = false;
  Tova__s7* process_;
  std::uint64_t armedIn_ = kDisarmed;  // the process's resumption it was armed after
};

// A signal or port. Generated code reads `value` and `bounds` directly. After
// port association `value` points into the actual's storage: a port is then
// an alias of an element range of its actual's net.
class Tova__s1 : public TovaDeclaration {
 public:
  static constexpr std::uint32_t kDefaultExprFlag = 0x200000;

  // Shell, initialised later.
  explicit Tova__s1(const char* name = nullptr);
  // Constant-driver signals (kind 64), scalar and array forms.
  Tova__s1(const char* name, const TovaType* type, Tova__s6* region, int kind, const char* init);
  Tova__s1(const char* name, const TovaType* type, const TovaConstraints* bounds, Tova__s6* region, int kind,
           const char* init, bool);
  // Sub-signal: elements first..last (offsets from the left) of parent.
  Tova__s1(Tova__s1* parent, const char* name, int first, int last, const TovaType* elementType);
  Tova__s1(const Tova__s1&) = delete;
  Tova__s1& operator=(const Tova__s1&) = delete;
  virtual ~Tova__s1();

  void initialize(const char* name, const TovaType* type, Tova__s6* region, int kind, const char* init);
  void initialize(const char* name, const TovaType* type, const TovaConstraints* bounds, Tova__s6* region,
                  int kind, const char* init, bool);
  // Sets the initial value; null gives the type's default.
  void setDefaultValue(const char* bytes);
  void setDefaultExprFlag(bool on) { flags = on ? (flags | kDefaultExprFlag) : (flags & ~kDefaultExprFlag); }
  // The kernel records the events of every signal, so the announcement of
  // an attribute that a process reads needs nothing kept.
  void registerAttrib(int) {}

  // Sensitivity of a wait record to the whole signal or to elements.
  void __f4(TovaWaitInfo* wait);
  void __f4(TovaWaitInfo* wait, int first, int last);
  // 'EVENT in the current simulation cycle.
  bool __f2() const {
    const TovaNetEvents* n = root_->events_;
    if (n->lastEventCycle != tovaCycle) return false;
    return count_ == n->count || elementEvent();  // the whole net: an event of any element is ours
  }
  // Previous values ('LAST_VALUE), laid out like `value`.
  char* __f3() const;
  // NOW minus the time of the last event; TIME'HIGH before the first one.
  long long getLastEvent() const;
  // The wait record of process registered on elements first..last, if any;
  // null for a range outside the signal.
  static TovaWaitInfo* findWaitInfo(Tova__s1* signal, int first, int last, Tova__s7* process);

  const char* name() const { return name_ ? name_ : ""; }
  int kind() const { return kind_; }
  int elementCount() const { return count_; }
  int elementSize() const { return elemSize_; }
  Tova__s6* region() const { return region_; }
  // The signal that owns the storage, and this object's first element in it.
  Tova__s1* root() const { return root_; }
  int rootOffset() const { return rootOffset_; }
  // The value this object was declared with (a port keeps its own default).
  const char* declaredValue() const { return ownValue_; }
  TovaNet* net() const { return root_->net_; }

  // Collapses this port onto elements of actual (port association).
  void collapseOnto(Tova__s1* actual, int first);

  char* value;
  TovaConstraints* bounds;  // null for scalars
  const TovaType* type;
  std::uint32_t flags;

 private:
  // An event in this cycle on one of this object's elements.
  bool elementEvent() const;
  void build(const char* name, const TovaType* type, const TovaConstraints* bounds, Tova__s6* region, int kind,
             const char* init);
  bool isAlias() const { return root_ != this; }

  const char* name_;
  int kind_;
  int count_;
  int elemSize_;
  Tova__s6* region_;
  Tova__s1* root_;
  int rootOffset_;
  char* ownValue_;
  TovaConstraints ownBounds_;
  TovaNet* net_;  // storage and run-time state; only on root signals
  const TovaNetEvents* events_;  // the same net, as 'EVENT reads it
};
