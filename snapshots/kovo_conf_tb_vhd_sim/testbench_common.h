// Test-bench code that both test-bench snapshots compile from this one
// source: the region of a test bench, its process base, the port-map
// callback of its component instances, and the instance factory and generic
// map of kovo_conf.
#pragma once

#include "std_logic_1164.h"
#include "tova.h"

// A test bench has no ports, so its interface is complete at once; nothing
// re-initialises it.
class TestBenchRegion : public Tova__s6 {
 public:
  using Tova__s6::Tova__s6;
  void reset() override {}
  void constructPorts() override { setInterfaceConstructed(); }
};

// The base of every process of a test bench: it knows its test bench, and
// nothing re-initialises it. Processes with waits keep their resume point in
// resumeState and suspend through the kernel's processWait.
template <class Owner>
class TestBenchProcess : public Tova__s7 {
 public:
  TestBenchProcess(const char* file, const char* label, Owner* owner) : Tova__s7(file, label, owner), unit(owner) {}
  void reset() override {}

 protected:
  Owner* unit;
};

// The labelled process tb of a test bench: wait for 100 ns; wait; with the
// statement hook on the source lines of its two waits. It runs twice and
// then never again.
template <class Owner>
class TestBenchWaitProcess : public TestBenchProcess<Owner> {
 public:
  TestBenchWaitProcess(const char* file, const char* label, Owner* owner, int firstWaitLine, int finalWaitLine)
      : TestBenchProcess<Owner>(file, label, owner), file_(file), firstWaitLine_(firstWaitLine),
        finalWaitLine_(finalWaitLine) {}

  void execute() override {
    if (this->resumeState == 1) {
      globalKernel->statementHook(finalWaitLine_, file_);
      this->resumeState = 2;
      return;
    }
    globalKernel->statementHook(firstWaitLine_, file_);
    globalKernel->processWait(this, 100000000);
    this->resumeState = 1;
  }

 private:
  const char* file_;
  int firstWaitLine_;
  int finalWaitLine_;
};

// Port map of a component instance whose parent hands over (formal name,
// actual signal) pairs as consecutive words; a null actual leaves the
// formal open.
inline void connectPortPairs(Tova__s6* child, int count, const char* pairs) {
  const auto* words = reinterpret_cast<void* const*>(pairs);
  for (int i = 0; i < count; ++i)
    child->connectSig(static_cast<const char*>(words[2 * i]), static_cast<Tova__s1*>(words[2 * i + 1]), nullptr,
                      nullptr);
}

// Instance factory of a component instance of kovo_conf, given the snapshot's
// own factory of its revision; a null instance name names the child after
// its entity.
template <auto Create>
Tova__s6* createKovoConfInstance(const char* instanceName) {
  return Create(instanceName ? instanceName : "kovo_conf");
}

// The generic map of a component instance of kovo_conf: step and sim in
// declaration order from the parent's values; an absent or null value takes
// the instance's actual, Step or Sim.
template <int Step, char Sim>
void setKovoConfGenerics(Tova__s6* child, int count, const char* values) {
  static const int stepActual = Step;
  static const char simActual = Sim;
  const auto* list = reinterpret_cast<const char* const*>(values);
  const char* stepValue = --count >= 0 ? list[0] : nullptr;
  const char* simValue = --count >= 0 ? list[1] : nullptr;
  child->setGeneric("step", stepValue ? stepValue : reinterpret_cast<const char*>(&stepActual),
                    TovaStandardPkg::Integer);
  child->setGeneric("sim", simValue ? simValue : &simActual, &IeeeStd_logic_1164->std_logic);
}
