// Processes: generated process classes derive from Tova__s7; the kernel
// builds one per simple concurrent signal assignment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tova_driver.h"
#include "tova_objects.h"

class Tova__s7 : public TovaDeclaration {
 public:
  Tova__s7(const char* file, const char* label, Tova__s6* owner);
  virtual ~Tova__s7();

  // Virtual operations in the kernel's slot order.
  // A registered variable: an object, or an access variable (a LINE).
  struct Variable {
    Tova__s4* object;
    TovaAccessVar* access;
  };

  virtual void addVariable(Tova__s4* variable);
  void addVariable(TovaAccessVar* variable);
  virtual void disable() {}
  virtual TovaWaitInfo* getWaitInfo() { return nullptr; }
  virtual void resolveHierRef() {}
  virtual void execute() = 0;
  virtual void reset() {}
  virtual void setupAccelerate() {}
  virtual bool isSetup() { return false; }
  virtual bool isSetupHold() { return false; }
  virtual bool isHold() { return false; }
  virtual bool isRecovery() { return false; }
  virtual bool isRecRem() { return false; }
  virtual bool isRemoval() { return false; }
  virtual bool isWidth() { return false; }
  virtual bool isPeriod() { return false; }
  virtual bool doTwoSigSensitivityMatch() { return false; }
  virtual bool doOneSigSensitivityMatch() { return false; }
  virtual void setTchkProcDelay(long long) {}
  virtual void setSetupTchkProcDelay(long long) {}
  virtual void setHoldTchkProcDelay(long long) {}

  const std::string& label() const { return label_; }
  const std::string& file() const { return file_; }
  Tova__s6* owner() const { return owner_; }
  // The process's name in path names: its label, or "_p<line>".
  std::string pathName() const;
  const std::vector<Variable>& variables() const { return variables_; }

  int resumeState;

 private:
  friend class TovaScheduler;

  std::string file_;
  std::string label_;
  Tova__s6* owner_;
  std::vector<Variable> variables_;
  friend class TovaWaitInfo;

  // Kernel state: the pending time-out of a wait, and the cycle the process
  // last resumed in, which tells its armed wait records from the others.
  TovaTransaction* wakeup_ = nullptr;
  std::uint64_t resumedCycle_ = 0;
};

inline bool TovaWaitInfo::setStatus(bool armed) {
  flag_ = armed;
  armedIn_ = armed && process_ ? process_->resumedCycle_ : kDisarmed;
  return armed;
}

inline bool TovaWaitInfo::armed() const { return armedIn_ == process_->resumedCycle_; }

// The process of a simple concurrent signal assignment: it calls the
// generated assignment function with its region and driver, and keeps the
// sensitivity given at creation.
class TovaConcSigAssign : public Tova__s7 {
 public:
  // Whole target; items are 'w' signal, 'r' signal first last, ended by 'e'.
  template <class R, class... I>
  static Tova__s7* createConcSigAssign(const char* label, R* region, int line, const char* path,
                                       void (*body)(R*, Tova__s2*), Tova__s1* target, I... items) {
    const TovaArg words[] = {TovaArg(items)...};
    return build(new Of<R>(label, region, line, path, body), -1, -1, target, words, static_cast<int>(sizeof...(I)));
  }
  // Element target: elements first..last of target.
  template <class R, class... I>
  static Tova__s7* createConcSigAssign(const char* label, R* region, int line, const char* path,
                                       void (*body)(R*, Tova__s2*), int first, int last, Tova__s1* target,
                                       I... items) {
    const TovaArg words[] = {TovaArg(items)...};
    return build(new Of<R>(label, region, line, path, body), first, last, target, words,
                 static_cast<int>(sizeof...(I)));
  }

  TovaWaitInfo* getWaitInfo() override { return &wait_; }
  Tova__s2* driver() const { return driver_; }
  int line() const { return line_; }

 protected:
  TovaConcSigAssign(const char* label, Tova__s6* region, int line, const char* path);
  // After the assignment: waits on its sensitivity again, if it has one.
  void rearm() {
    if (sensitive_) wait_.setStatus(true);
  }

 private:
  // The process for assignment functions of regions of type R.
  template <class R>
  class Of;
  // Gives p its driver and sensitivity; p is freed when that fails.
  static Tova__s7* build(TovaConcSigAssign* p, int first, int last, Tova__s1* target, const TovaArg* items,
                         int count);

  Tova__s2* driver_;
  TovaWaitInfo wait_;
  int line_;
  bool sensitive_;
};

template <class R>
class TovaConcSigAssign::Of final : public TovaConcSigAssign {
 public:
  Of(const char* label, R* region, int line, const char* path, void (*body)(R*, Tova__s2*))
      : TovaConcSigAssign(label, region, line, path), body_(body) {}
  void execute() override {
    body_(static_cast<R*>(owner()), driver());
    rearm();
  }

 private:
  void (*body_)(R*, Tova__s2*);
};
