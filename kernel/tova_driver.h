// Drivers: the sources a process contributes to the signals it assigns.
#pragma once

#include <cstdint>
#include <vector>

#include "tova_signal.h"

struct TovaTransaction;

// The driver of one process for one signal. The process writes the new
// value into `stage` from byte 0 and commits it with __f25, __f26 or __f24.
// Each element keeps its own driving value and projected waveform.
class Tova__s2 {
 public:
  static constexpr std::uint32_t kBitDrivenFlag = 0x1;

  Tova__s2(const Tova__s7* process, const Tova__s1* signal, Tova::DelayS* delay);
  Tova__s2(const Tova__s2&) = delete;
  Tova__s2& operator=(const Tova__s2&) = delete;
  ~Tova__s2();

  // Registers the driver as a source of the whole signal or of elements.
  void __f5();
  void __f5(int first, int last);
  void markAsBitDriven() { flags |= kBitDrivenFlag; }

  // Commits the whole staged value after zero delay (internal signal, port).
  void __f25() { assignWhole(); }
  void __f26() { assignWhole(); }
  // Schedules elements offset..offset+count-1 to the first count staged
  // elements after delay fs (transport: later transactions are deleted).
  void __f24(int offset, int count, long long delay) {
    if (delay == 0 && busy_ == 0 && offset >= 0 && count >= 0 && count <= count_ - offset) {
      if (count == 1 && elemSize_ == 1 && slot_[static_cast<std::size_t>(offset)] == 0) {
        assignFreeByte(offset);
        return;
      }
      assignNext(offset, count);
      return;
    }
    if (count == 1 && (busy_ | slotted_) == 0 && offset >= 0 && offset < count_) {
      postAlone(offset, delay);  // a clock or a delayed scalar
      return;
    }
    assign(offset, count, delay);
  }
  // Makes the transactions of the last __f24 inertial with this reject time.
  void __f17(long long reject, long long delay) {
    // Only a transaction queued behind an earlier one can reject anything.
    if (rejectable_ || delay < 0) rejectEarlier(reject, delay);
  }

  const Tova__s7* process() const { return process_; }
  Tova__s1* signal() const { return signal_; }
  int elementCount() const { return count_; }
  // Current driving value of element i.
  const char* driving(int i) const { return driving_.data() + i * elemSize_; }
  bool drives(int i) const { return registered_[i] != 0; }
  // The pending transactions of element i, earliest first.
  const TovaTransaction* pending(int i) const { return pending_[i]; }

  char* stage;
  std::uint32_t flags;

 private:
  friend class TovaScheduler;
  // __f24 of the whole staged value after zero delay; a one-byte scalar
  // with nothing pending and no slot value needs only one test. The rest is
  // out of line, which keeps the many places that commit small.
  void assignWhole() {
    if (oneByte_ && (busy_ | slotted_) == 0)
      assignFreeByte(0);
    else
      assignAll();
  }
  void assignAll();
  // A zero-delay assignment of one-byte element e, which has nothing pending
  // and no slot value. Most assignments of a clocked process change nothing:
  // an equal value needs no transaction at all.
  void assignFreeByte(int e) {
    if (driving_[static_cast<std::size_t>(e)] == stage[0]) {
      rejectable_ = false;
      return;
    }
    assignByte(e);
  }
  void assign(int offset, int count, long long delay);
  // A zero-delay assignment with nothing pending: the new values wait for
  // the next delta without transactions, as a commit or in slots.
  void assignNext(int offset, int count);
  // assignNext as slot values, out of line so that the commit of one-byte
  // elements saves fewer registers.
  [[gnu::noinline]] void assignSlots(int offset, int count);
  // Makes the waiting commit the slot values of its changed elements.
  void unfold();
  // assignNext of one changed one-byte element e without a slot value.
  void assignByte(int e);
  // assign of element e when nothing is pending and no element has a slot value.
  void postAlone(int e, long long delay);
  // A new transaction of element e to value v at time when.
  TovaTransaction* transaction(int e, const char* v, long long when);
  [[noreturn]] void notDriven() const;
  // Makes the slot value of element e an ordinary pending transaction.
  void materialize(int e);
  // Appends the transaction of element e at time when, deleting the later ones.
  void post(int e, const char* value, long long when);
  // The inertial rejection of __f17.
  void rejectEarlier(long long reject, long long delay);

  const Tova__s7* process_;
  Tova__s1* signal_;
  int count_;
  int elemSize_;
  bool oneByte_;  // one element of one byte
  std::vector<char> stageBytes_;
  // Driving and next values have eight bytes to spare, so that any element
  // can be read as the first of a word.
  std::vector<char> driving_;
  std::vector<char> registered_;
  int registeredCount_ = 0;
  std::vector<TovaTransaction*> pending_;
  // Per element: the next-delta value, and the number of the delta list
  // entry that applies it (0: no slot value).
  std::vector<char> next_;
  std::vector<std::uint32_t> slot_;
  int slotted_ = 0;  // elements with a slot value
  // The commit: the number of the delta list entry whose elements all take
  // their next values where those differ (0: none). The first zero-delay
  // assignment of one-byte elements, with no slot taken and nothing pending,
  // makes it; any later assignment unfolds it into slot values.
  std::uint32_t commit_ = 0;
  TovaNet* net_ = nullptr;  // the net and this driver's first element in it
  int base_ = 0;
  // The elements with pending transactions, plus one while a commit waits:
  // either rules out the fast paths.
  int busy_;
  int lastOffset_;  // elements of the last __f24, for __f17
  int lastCount_;
  bool rejectable_ = false;  // the last __f24 queued a transaction behind another
};
