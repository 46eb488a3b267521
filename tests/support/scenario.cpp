// The scenario harness: a design of its own per scenario, run by the kernel.
#include "scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frame.h"
#include "scheduler.h"
#include "std_logic_1164.h"
#include "values.h"

namespace scenario {

namespace {

// The harness builds a small design in the kernel's global state, runs it and returns what
// happened. The constructor sets up the block hierarchy and a stimulus process; a test then adds
// signals, steps, processes and watches, and finally calls run. The stimulus process schedules the
// collected steps when the kernel initialises, and each watch is a monitor process that logs
// changes of one signal element. Everything must therefore be added before run, and the events
// read after it.
Ieee_std_logic_1164& logicPackage() {
  if (!IeeeStd_logic_1164) tovaConstructPackage<Ieee_std_logic_1164, IeeeStd_logic_1164>("Std_logic_1164");
  return *IeeeStd_logic_1164;
}

}  // namespace

char code(char lit) { return test_values::code(lit); }
char literal(char c) { return test_values::literal(c); }

std::ostream& operator<<(std::ostream& os, const Event& e) {
  return os << "{" << e.time << " fs, delta " << e.delta << ", '" << e.value << "'}";
}

// ---- processes

Process::Process(Tova__s6* owner, const char* label, Body body)
    : Tova__s7("scenario.vhd", label, owner), body_(std::move(body)), wait_(this) {}

// A process with times waits for each of them in turn; one without runs its body at every
// activation. With times 5 and 12, the activation at 0 waits 5, the one at 5 runs the body and
// waits 7, and the one at 12 runs it a last time.
void Process::execute() {
  if (!times_.empty()) {
    // A timed process: the first activation (initialisation) only waits,
    // unless the first time is 0.
    const long long now = *globalKernel->getSimCurrentTime();
    if (next_ < times_.size() && times_[next_] == now) {
      ++activations;
      ++next_;
      body_(*this);
    }
    // The delay is non-negative only while times_ is in ascending order. After the last time no
    // further wait is made.
    if (next_ < times_.size()) globalKernel->processWait(this, times_[next_] - now);
    return;
  }
  ++activations;
  body_(*this);
  // Read after the body has run; when it is false, the wait is not set again.
  if (rearms) wait_.setStatus(true);
}

// A process has one driver for each signal, so a repeated call returns the one already made
// instead of adding a second.
Tova__s2* Process::drive(Tova__s1* s) {
  for (auto& [signal, d] : drivers_)
    if (signal == s) return d;
  auto* d = new Tova__s2(this, s, nullptr);
  d->__f5();
  drivers_.emplace_back(s, d);
  return d;
}

// ---- the scenario

Scenario::Scenario() {
  // Must come first: the package, the blocks and the processes below all belong to the design set
  // up here.
  TovaDesign::initDesign();
  logicPackage();
  root_ = new Tova__s6(false, "_top", "_top", nullptr, nullptr, Tova::ArchBlk, 0);
  top_ = new Tova__s6(false, "scenario", "scenario", "test", "scenario.vhd:1", Tova::ArchBlk, 0);
  root_->addChild(top_);
  // Every step is scheduled at initialisation, in time order per element.
  stimulus_ = new Process(top_, "stimulus", [this](Process& self) {
    // The list is read when the process runs, not here, so steps added after construction are
    // included. The lambda holds this, so the scenario must stay at its address.
    for (Stimulus& st : stimuli_) {
      // Stable, so steps for the same time keep the order in which they were added.
      std::stable_sort(st.steps.begin(), st.steps.end(), [](const Step& a, const Step& b) { return a.time < b.time; });
      Tova__s2* d = self.drive(st.signal);
      for (const Step& step : st.steps) {
        // The value goes through stage[0], so it must be set before each call that schedules it.
        // At initialisation the time is 0, so step.time is the same number as a delay and as an
        // absolute time.
        d->stage[0] = step.value;
        d->__f24(st.offset, 1, step.time);
      }
    }
  });
  globalDesign->addProcess(stimulus_, 255);
}

Tova__s1* Scenario::logic(const char* name, char init) {
  auto* s = new Tova__s1(nullptr);
  const char v = code(init);
  s->initialize(name, &logicPackage().std_logic, top_, Tova::InternalSig, &v);
  return s;
}

// The first character is the leftmost element, which has the highest index: "10" gives '1' to
// index 1 and '0' to index 0.
Tova__s1* Scenario::vector(const char* name, std::string_view init) {
  std::string bytes;
  for (char c : init) bytes.push_back(code(c));
  const int n = static_cast<int>(init.size());
  auto* s = new Tova__s1(nullptr);
  s->initialize(name, &logicPackage().std_logic_vector, MKConstr(n - 1, 0, Tova::Downto), top_, Tova::InternalSig,
                bytes.data(), true);
  return s;
}

void Scenario::step(Tova__s1* s, int offset, long long time, char value) {
  auto it = std::find_if(stimuli_.begin(), stimuli_.end(),
                         [&](const Stimulus& st) { return st.signal == s && st.offset == offset; });
  if (it == stimuli_.end()) {
    // Makes the driver now, before the kernel starts; the stimulus process later finds this same
    // one through drive.
    stimulus_->drive(s);
    it = stimuli_.insert(stimuli_.end(), Stimulus{s, offset, {}});
  }
  it->steps.push_back(Step{time, code(value)});
}

Process& Scenario::process(const char* label, std::initializer_list<Tova__s1*> sensitivity, Process::Body body) {
  auto* p = new Process(top_, label, std::move(body));
  for (Tova__s1* s : sensitivity) p->sensitiveTo(s);
  globalDesign->addProcess(p, 255);
  return *p;
}

Process& Scenario::timed(const char* label, std::vector<long long> times, Process::Body body) {
  auto* p = new Process(top_, label, std::move(body));
  p->runAt(std::move(times));
  globalDesign->addProcess(p, 255);
  return *p;
}

void Scenario::watch(Tova__s1* s, int offset) {
  // The monitor keeps a reference to this entry, so watches_ must not move its elements when more
  // watches are added.
  Watch& w = watches_.emplace_back(Watch{s, offset, {}});
  // Starts from the value at the time of this call, so the signal must be initialised already, and
  // its initial value is not logged as an event.
  auto* monitor = new Process(top_, "monitor", [&w, s, offset, last = s->value[offset]](Process&) mutable {
    const char v = s->value[offset];
    if (v == last) return;
    last = v;
    w.events.push_back(Event{*globalKernel->getSimCurrentTime(), TovaScheduler::instance().delta(), literal(v)});
  });
  s->__f4(monitor->getWaitInfo(), offset, offset);
  globalDesign->addProcess(monitor, 255);
}

const Events& Scenario::events(const Tova__s1* s, int offset) const {
  for (const Watch& w : watches_)
    if (w.signal == s && w.offset == offset) return w.events;
  // Static, because a reference to it is returned. ADD_FAILURE does not end the test, so the
  // caller continues with an empty list.
  static const Events none;
  ADD_FAILURE() << "no watch on " << s->name() << " element " << offset;
  return none;
}

Result Scenario::run(long long stopTime) {
  std::string stop = "--stop-time=" + std::to_string(stopTime) + "fs";
  std::string program = "scenario";
  // The kernel takes writable strings, so argv points into the two local strings, which live until
  // the call returns. The count of 2 leaves out the closing null.
  char* argv[] = {program.data(), stop.data(), nullptr};
  Result r;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // An error must not leave this function, or the captures would stay active and the next scenario
  // could not start its own.
  try {
    r.status = globalKernel->runTcl(nullptr, root_, "_top", 2, argv);
  } catch (TovaError& e) {
    r.status = 1;
    r.error = e.c_str();
  }
  testing::internal::GetCapturedStderr();
  // Capturing ends before the parsing starts, so lines that are not reports, such as failure
  // messages from a body, are printed to the real output.
  r.reports = tova_testing::timedReportsIn(testing::internal::GetCapturedStdout());
  return r;
}

}  // namespace scenario
