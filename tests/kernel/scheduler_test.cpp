// Driver semantics and the simulation cycle, on small designs built in the
// tests.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "scheduler.h"
#include "support/strict_vcd.h"
#include "test_design.h"

namespace {

using SL = TovaStdLogic;
// Builds small designs by hand and checks driver queues, the order and count of process
// activations, error reports and the waveform text. A test makes a Mini, adds signals and
// processes whose bodies are lambdas, attaches drivers to them and then either inspects the queues
// directly or runs the kernel with command line arguments. Times are counted in femtoseconds, so
// 10 * ns is the 10000000 seen in the waveform stamps. The kernel and the design are reached
// through globals, so a new Mini starts a new design and the one before it must no longer be used.
constexpr long long ns = 1000000;

// A process whose body is given by the test.
class Probe : public Tova__s7 {
 public:
  // The wait record is given the process it has to resume, so a signal's event leads back to this
  // object. The body is moved in and kept for the whole run; what it captures by reference must
  // live until the run is over.
  Probe(Tova__s6* owner, std::function<void(Probe&)> body)
      : Tova__s7("probe.vhd", ":1 probe", owner), wait(this), body_(std::move(body)) {}
  void execute() override { body_(*this); }
  // To wait for events a body needs two things: this record registered with a signal through __f4,
  // and setStatus(true) in the activation. The flag does not last beyond a resumption, which is
  // why bodies that go on waiting set it each time they run.
  TovaWaitInfo wait;
  // Counted by the bodies that use it, not by execute. The usual form is runs++ as a condition,
  // which is false in the first activation and so skips initialisation.
  int runs = 0;

 private:
  std::function<void(Probe&)> body_;
};

// A root and one top region to put signals and processes in.
struct Mini {
  Mini() {
    // The package is built once and shared by the designs that follow, so the types reached
    // through TestLogic stay the same from one Mini to the next. initDesign has to come before the
    // regions, signals and processes, which belong to the new design.
    if (!TestLogic) tovaConstructPackage<Test_logic, TestLogic>("Test_logic");
    TovaDesign::initDesign();
    root = new Tova__s6(false, "_top", "_top", nullptr, nullptr, Tova::ArchBlk, 0);
    top = new Tova__s6(false, "mini", "mini", "a", "mini.vhd:1", Tova::ArchBlk, 0);
    root->addChild(top);
  }
  // init points to the raw bytes of the value, not to its text. Without it the signal starts at
  // the first value of its type, for example 'U' for a std_ulogic.
  Tova__s1* signal(const char* name, const TovaType* type, const char* init = nullptr) {
    auto* s = new Tova__s1(nullptr);
    s->initialize(name, type, top, Tova::InternalSig, init);
    return s;
  }
  // The range is length-1 downto 0, while value, stage and the offsets given to a driver count
  // from the left end. In a vector of 2, element 0 is therefore v(1).
  Tova__s1* vector(const char* name, int length) {
    auto* s = new Tova__s1(nullptr);
    s->initialize(name, &TestLogic->std_logic_vector, MKConstr(length - 1, 0, -1), top, Tova::InternalSig, nullptr,
                  true);
    return s;
  }
  // A driver is constructed with its process, so the process has to exist first. Tests whose body
  // uses a driver thus declare a null pointer, capture it by reference and fill it in after this
  // call and before the run.
  Probe* process(std::function<void(Probe&)> body) {
    auto* p = new Probe(top, std::move(body));
    globalDesign->addProcess(p, 255);
    return p;
  }
  // The first argument takes the place of the default stop time, so passing some other option
  // there gives a run without one. Null arguments are left out. A hard error is not caught here
  // but reaches the test as TovaError.
  int run(const char* stop = "--stop-time=1us", const char* extra = nullptr, const char* more = nullptr) {
    std::vector<std::string> args{"mini", stop};
    for (const char* a : {extra, more})
      if (a) args.emplace_back(a);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return globalKernel->runTcl(nullptr, root, "_top", static_cast<int>(args.size()), argv.data());
  }
  Tova__s6* root;
  Tova__s6* top;
};

// The pending transactions of driver element e as (time, value) pairs.
std::vector<std::pair<long long, int>> pending(const Tova__s2* d, int e) {
  std::vector<std::pair<long long, int>> list;
  // Before a run the current time is 0, so the times listed equal the delays given. The value is
  // widened from char to int to compare with, and print as, a number.
  for (const TovaTransaction* t = d->pending(e); t; t = t->next) list.emplace_back(t->time, static_cast<int>(t->value));
  return list;
}

// An assignment takes two steps: the value is put in stage, and __f24 queues it as a transport
// assignment for one element from offset 0. __f17 then works on the transaction just queued and
// removes what the reject time rules out before it, so it must come second. Passing the delay as
// the reject time too makes the window reach back to the current time.
void assign(Tova__s2* d, char v, long long delay, bool inertial) {
  d->stage[0] = v;
  d->__f24(0, 1, delay);
  if (inertial) d->__f17(delay, delay);
}

// The queues are edited without running the kernel, so nothing matures in between. In the case
// with the run of equal values, '0' at 2, '1' at 3, '0' at 4 and '1' at 5 ns are pending when '1'
// comes for 6 ns. Going back from 6, the '1' at 5 is equal and stays; the '0' at 4 differs and
// ends the run, so it goes, and so does the '1' at 3, although its value is the same.
TEST(Drivers, ProjectedWaveforms) {
  using List = std::vector<std::pair<long long, int>>;
  struct Step {
    char value;
    long long delay;
    bool inertial;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    List expected;
  } cases[] = {
      {"transport deletes later transactions",
       {{SL::One, 5 * ns, false}, {SL::Zero, 3 * ns, false}},
       {{3 * ns, SL::Zero}}},
      {"transport keeps earlier ones",
       {{SL::One, 3 * ns, false}, {SL::Zero, 5 * ns, false}},
       {{3 * ns, SL::One}, {5 * ns, SL::Zero}}},
      {"a zero-delay assignment replaces a pending one",
       {{SL::One, 5 * ns, false}, {SL::Zero, 0, false}},
       {{0, SL::Zero}}},
      {"inertial rejects what lies in its window",
       {{SL::One, 0, false}, {SL::Zero, 5 * ns, true}},
       {{5 * ns, SL::Zero}}},
      {"inertial keeps the run of equal values before it",
       {{SL::Zero, 2 * ns, false},
        {SL::One, 3 * ns, false},
        {SL::Zero, 4 * ns, false},
        {SL::One, 5 * ns, false},
        {SL::One, 6 * ns, true}},
       {{5 * ns, SL::One}, {6 * ns, SL::One}}},
      {"inertial drops a different value before the run",
       {{SL::Zero, 1 * ns, false}, {SL::One, 8 * ns, false}, {SL::One, 10 * ns, true}},
       {{8 * ns, SL::One}, {10 * ns, SL::One}}},
      {"inertial with a short reject time", {{SL::One, 2 * ns, false}}, {{2 * ns, SL::One}}},
  };
  for (const Case& c : cases) {
    Mini m;
    Tova__s1* s = m.signal("s", TovaStdLogic::Std_ulogic);
    Probe* p = m.process([](Probe&) {});
    auto* d = new Tova__s2(p, s, nullptr);
    // Without arguments, __f5 registers the driver for all elements of its signal. It has to come
    // before the first assignment, as assigning an unregistered element is an error.
    d->__f5();
    for (const Step& st : c.steps) assign(d, st.value, st.delay, st.inertial);
    EXPECT_EQ(pending(d, 0), c.expected) << c.what;
  }
  // A reject time shorter than the delay: only the window before the new one.
  Mini m;
  Tova__s1* s = m.signal("s", TovaStdLogic::Std_ulogic);
  auto* d = new Tova__s2(m.process([](Probe&) {}), s, nullptr);
  d->__f5();
  assign(d, SL::Zero, 2 * ns, false);
  assign(d, SL::One, 7 * ns, false);
  d->stage[0] = SL::Zero;
  d->__f24(0, 1, 10 * ns);
  // With a reject time of 4 ns and a delay of 10 ns the window runs from 6 to 10 ns. The '1' at 7
  // ns lies in it and goes; the '0' at 2 ns lies before it and stays.
  d->__f17(4 * ns, 10 * ns);
  EXPECT_EQ(pending(d, 0), (List{{2 * ns, SL::Zero}, {10 * ns, SL::Zero}}));
}

// stage is filled from index 0 whatever the offset: __f24(1, 1, ...) takes stage[0] for element 1,
// while __f24(0, 2, ...) takes stage[0] and stage[1] for elements 0 and 1. The rejection applied
// to element 1 at 2 ns must leave the '1' queued for element 0 at 5 ns alone.
TEST(Drivers, ElementsOfOneDriverAreIndependent) {
  Mini m;
  Tova__s1* v = m.vector("v", 2);
  auto* d = new Tova__s2(m.process([](Probe&) {}), v, nullptr);
  d->__f5();
  d->stage[0] = SL::One;
  d->__f24(0, 1, 5 * ns);
  d->stage[0] = SL::Zero;
  d->__f24(1, 1, 2 * ns);
  d->__f17(2 * ns, 2 * ns);
  d->stage[0] = SL::One;
  d->stage[1] = SL::H;
  d->__f24(0, 2, 9 * ns);
  using List = std::vector<std::pair<long long, int>>;
  EXPECT_EQ(pending(d, 0), (List{{5 * ns, SL::One}, {9 * ns, SL::One}}));
  EXPECT_EQ(pending(d, 1), (List{{2 * ns, SL::Zero}, {9 * ns, SL::H}}));
}

TEST(Drivers, NegativeDelaysAndUnregisteredElementsAreErrors) {
  Mini m;
  Tova__s1* v = m.vector("v", 2);
  Probe* p = m.process([](Probe&) {});
  auto* d = new Tova__s2(p, v, nullptr);
  // Only element 1 is registered. The negative delay is tried on it, so that the delay alone can
  // be the reason for the error; element 0 is then tried with valid delays.
  d->__f5(1, 1);
  testing::internal::CaptureStderr();
  EXPECT_THROW(d->__f24(1, 1, -1), TovaError);
  d->stage[0] = SL::One;
  // Both delays are tried because zero-delay values wait apart from the queue of later
  // transactions, and neither way may accept an element that is not driven. The check after them
  // makes sure the failed assignments left nothing queued.
  EXPECT_THROW(d->__f24(0, 1, 0), TovaError);
  EXPECT_THROW(d->__f24(0, 1, 5 * ns), TovaError);
  EXPECT_EQ(d->pending(0), nullptr);
  EXPECT_THROW(globalKernel->processWait(p, -5), TovaError);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("negative delay -1 fs"), std::string::npos) << err;
  EXPECT_NE(err.find("element of v is not driven here"), std::string::npos) << err;
}

TEST(Cycle, EventsWakeOncePerDeltaAndLastForOneCycle) {
  Mini m;
  Tova__s1* v = m.vector("v", 2);
  Tova__s2* d = nullptr;
  // The writer neither sets its wait flag nor asks for a time-out, so it runs once, at
  // initialisation, and both elements change in the same cycle at 10 ns.
  Probe* writer = m.process([&](Probe&) {
    d->stage[0] = SL::One;
    d->stage[1] = SL::Zero;
    d->__f24(0, 2, 10 * ns);
  });
  d = new Tova__s2(writer, v, nullptr);
  d->__f5();
  std::vector<std::pair<long long, bool>> seen;  // (time, 'EVENT) at each wake
  Probe* watcher = m.process([&](Probe& self) {
    seen.emplace_back(*globalKernel->getSimCurrentTime(), v->__f2());
    // Nothing else is due after the event, so this zero wait is what brings the cycle in which the
    // event flag must be off again.
    if (seen.size() == 2) globalKernel->processWait(&self, 0);  // look again one delta later
    self.wait.setStatus(true);
  });
  v->__f4(&watcher->wait);
  v->__f4(&watcher->wait, 0, 0);  // registered twice
  // Together the three registrations cover each element twice. The two element events at 10 ns
  // could thus wake the process up to four times if wake-ups were not merged.
  v->__f4(&watcher->wait, 1, 1);
  EXPECT_EQ(m.run(), 0);
  // Initialisation, the event at 10 ns (both elements, one wake), one delta later.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], std::make_pair(0LL, false));
  EXPECT_EQ(seen[1], std::make_pair(10 * ns, true));
  EXPECT_EQ(seen[2], std::make_pair(10 * ns, false));
  // Both values outlive the cycle of the event: after the run, __f3 still gives the value held
  // before the last event.
  EXPECT_EQ(v->__f3()[0], SL::U);  // the value before the event
  EXPECT_EQ(v->value[0], SL::One);
}

// setStatus stores its flag in the record's first byte and returns it, with
// or without a process to resume.
TEST(Cycle, AWaitRecordKeepsItsFlagInItsFirstByte) {
  Mini m;
  Probe* p = m.process([](Probe&) {});
  // A record with no process behind it must accept the flag as well, without trying to resume
  // anything.
  TovaWaitInfo orphan(nullptr);
  for (TovaWaitInfo* w : {&p->wait, &orphan})
    for (bool flag : {true, false}) {
      EXPECT_EQ(w->setStatus(flag), flag);
      bool first;
      // memcpy reads the byte as stored, without depending on how the record names or types its
      // first member. Both flag values are tried, so a byte that merely happens to be right once
      // does not pass.
      std::memcpy(&first, static_cast<const void*>(w), 1);
      EXPECT_EQ(first, flag);
    }
}

// Zero-delay assignments with nothing pending wait in per-element slots;
// whatever follows in the same activation must see them as transactions.
TEST(Cycle, ZeroDelayAssignmentsInOneActivation) {
  using Seen = std::vector<std::pair<long long, std::string>>;
  struct Step {
    const char* values;  // one letter per element of v(1 downto 0)
    long long delay;
    bool inertial;
  };
  // In the last case "10" waits for the next delta when "11" comes inertially for 5 ns. Element 0
  // has '1' in both, so its earlier value stays; element 1 has '0' against '1', so it is rejected
  // and keeps 'U'. The signal is therefore "1U" at 0 and "11" at 5 ns. In the second case the
  // values return to 'U' before being applied, and no event may be seen.
  struct Case {
    const char* what;
    std::vector<Step> steps;
    Seen seen;  // the value of v after each event
  } cases[] = {
      {"the last of two assignments holds", {{"10", 0, false}, {"01", 0, false}}, {{0, "01"}}},
      {"back to the driving value: no event", {{"10", 0, false}, {"UU", 0, false}}, {}},
      {"a later transport assignment keeps the zero-delay one",
       {{"10", 0, false}, {"11", 5 * ns, false}},
       {{0, "10"}, {5 * ns, "11"}}},
      {"a later inertial assignment rejects it where the value differs",
       {{"10", 0, false}, {"11", 5 * ns, true}},
       {{0, "1U"}, {5 * ns, "11"}}},
  };
  auto code = [](char c) { return c == '1' ? SL::One : c == '0' ? SL::Zero : SL::U; };
  auto letters = [](const char* v) {
    std::string s;
    for (int i = 0; i < 2; ++i) s += v[i] == SL::One ? '1' : v[i] == SL::Zero ? '0' : 'U';
    return s;
  };
  for (const Case& c : cases) {
    Mini m;
    Tova__s1* v = m.vector("v", 2);
    Tova__s2* d = nullptr;
    Probe* writer = m.process([&](Probe&) {
      for (const Step& st : c.steps) {
        d->stage[0] = code(st.values[0]);
        d->stage[1] = code(st.values[1]);
        d->__f24(0, 2, st.delay);
        if (st.inertial) d->__f17(st.delay, st.delay);
      }
    });
    d = new Tova__s2(writer, v, nullptr);
    d->__f5();
    Seen seen;
    Probe* watcher = m.process([&](Probe& self) {
      // The first activation is initialisation and not an event, so it is left out of the record.
      if (self.runs++) seen.emplace_back(*globalKernel->getSimCurrentTime(), letters(v->value));
      self.wait.setStatus(true);
    });
    v->__f4(&watcher->wait);
    EXPECT_EQ(m.run(), 0) << c.what;
    EXPECT_EQ(seen, c.seen) << c.what;
  }
}

// A whole scalar assigned after zero delay takes its own short path only
// while nothing is pending and no earlier value waits for the next delta.
TEST(Cycle, ZeroDelayScalarAssignmentsAfterEarlierOnes) {
  using Seen = std::vector<std::pair<long long, char>>;
  struct Step {
    char value;
    long long delay;  // -1: the whole-signal zero-delay assignment
  };
  // In the third case '1' is queued for 5 ns and the zero-delay '0' then deletes it, so the run
  // shows one event. In the fourth the order is reversed: a transport assignment deletes only what
  // is due at its own time or later, so the waiting '0' stays and two events follow.
  struct Case {
    const char* what;
    std::vector<Step> steps;
    Seen seen;  // the value of s after each event
  } cases[] = {
      {"the last of two holds", {{SL::One, -1}, {SL::Zero, -1}}, {{0, SL::Zero}}},
      {"back to the driving value: no event", {{SL::One, -1}, {SL::U, -1}}, {}},
      {"after a transport assignment it deletes the later transaction",
       {{SL::One, 5 * ns}, {SL::Zero, -1}},
       {{0, SL::Zero}}},
      {"a later transport assignment keeps it", {{SL::Zero, -1}, {SL::One, 5 * ns}}, {{0, SL::Zero}, {5 * ns, SL::One}}},
  };
  for (const Case& c : cases) {
    Mini m;
    Tova__s1* s = m.signal("s", TovaStdLogic::Std_ulogic);
    Tova__s2* d = nullptr;
    Probe* writer = m.process([&](Probe&) {
      for (const Step& st : c.steps) {
        d->stage[0] = st.value;
        // The negative marker selects __f25, the call for the whole signal at zero delay; the
        // other branch names its elements and delay.
        if (st.delay < 0)
          d->__f25();
        else
          d->__f24(0, 1, st.delay);
      }
    });
    d = new Tova__s2(writer, s, nullptr);
    d->__f5();
    Seen seen;
    Probe* watcher = m.process([&](Probe& self) {
      if (self.runs++) seen.emplace_back(*globalKernel->getSimCurrentTime(), s->value[0]);
      self.wait.setStatus(true);
    });
    s->__f4(&watcher->wait);
    EXPECT_EQ(m.run(), 0) << c.what;
    EXPECT_EQ(seen, c.seen) << c.what;
  }
}

// Zero-delay assignments of vectors find their changed elements a word at a
// time: every width around the word size, whole and as a slice, must apply
// exactly the elements that differ, each as one event.
TEST(Cycle, ZeroDelayVectorAssignmentsChangeExactlyTheDifferingElements) {
  for (int width : {8, 9, 12, 15, 16, 17, 26, 40}) {
    Mini m;
    Tova__s1* v = m.vector("v", width);
    Tova__s2* d = nullptr;
    std::string expected(static_cast<std::size_t>(width), SL::U);
    long long expectedEvents = 0;
    // A fixed seed per width makes the values look random but come out the same in every run, so a
    // failure can be repeated. The unsigned arithmetic wraps by definition.
    std::uint64_t seed = 0x9E3779B97F4A7C15ull * static_cast<unsigned>(width);
    int steps = 0;
    long long eventsBefore = 0;
    Probe* writer = m.process([&](Probe& self) {
      const TovaRunStats& stats = TovaScheduler::instance().stats();
      // Each activation first checks the assignment of the one before, now that its delta cycle is
      // done, and then makes the next. The first activation has nothing to check yet.
      if (self.runs++) {
        EXPECT_EQ(std::string(v->value, static_cast<std::size_t>(width)), expected) << width << " step " << steps;
        EXPECT_EQ(stats.events - eventsBefore, expectedEvents) << width << " step " << steps;
      }
      // The 41st activation still does the check above for the 40th assignment and then stops
      // without assigning, which ends the run. This is why the count expected after the run is 41.
      if (++steps > 40) return;
      // Odd steps assign the slice from element 3 on; its first element always changes.
      const int offset = steps % 2 ? 3 : 0;
      const int count = width - offset;
      expectedEvents = 0;
      for (int k = 0; k < count; ++k) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        const std::size_t e = static_cast<std::size_t>(offset + k);
        // The top three bits are zero about once in eight steps; otherwise the element keeps its
        // value. Most words thus hold few differences or none, the case where a search by words
        // could miss or invent one.
        char c = (seed >> 61) ? expected[e] : ((seed >> 33) & 1u ? SL::One : SL::Zero);
        // The first element of the range is always flipped. This guarantees an event in every
        // step, and it is an event on v that wakes this same process for the next one.
        if (k == 0) c = expected[e] == SL::One ? SL::Zero : SL::One;
        d->stage[k] = c;
        if (c != expected[e]) ++expectedEvents;
        expected[e] = c;
      }
      // The counter is read before the assignment takes effect, so the difference seen at the next
      // activation is the number of events of this one step.
      eventsBefore = stats.events;
      d->__f24(offset, count, 0);
      self.wait.setStatus(true);
    });
    d = new Tova__s2(writer, v, nullptr);
    d->__f5();
    v->__f4(&writer->wait);
    EXPECT_EQ(m.run(), 0) << width;
    EXPECT_EQ(steps, 41) << width;
  }
}

// A zero-delay assignment counts a transaction for each element it changes
// and for each value of an earlier assignment of the activation it
// replaces, whether a vector's values wait as one or element by element.
TEST(Cycle, ZeroDelayAssignmentsCountTheirTransactions) {
  struct Step {
    int offset;
    const char* values;  // one letter per element from offset
  };
  // In the overlapping case the first assignment changes three elements, which counts 3. The
  // second, from element 1 on, replaces the waiting '1' and '0' by '0' and 'U', which counts 2
  // more, 5 in all, even though element 2 ends at the 'U' it began with. In the last case 4
  // elements change, one waiting value is replaced and one more element changes: 6.
  struct Case {
    const char* what;
    std::vector<Step> steps;
    long long transactions;
    const char* after;  // v(0 to 9) at the end
  } cases[] = {
      {"a vector changing three elements", {{0, "1U0U1UUUUU"}}, 3, "1U0U1UUUUU"},
      {"the same value", {{0, "UUUUUUUUUU"}}, 0, "UUUUUUUUUU"},
      {"an overlapping second assignment", {{0, "110UUUUUUU"}, {1, "0U"}}, 5, "10UUUUUUUU"},
      {"a disjoint second assignment", {{0, "11UUUUUUUU"}, {8, "01"}}, 4, "11UUUUUU01"},
      {"a scalar after the vector", {{0, "1111UUUUUU"}, {0, "0"}, {9, "1"}}, 6, "0111UUUUU1"},
  };
  auto code = [](char c) { return c == '1' ? SL::One : c == '0' ? SL::Zero : SL::U; };
  for (const Case& c : cases) {
    Mini m;
    Tova__s1* v = m.vector("v", 10);
    Tova__s2* d = nullptr;
    Probe* writer = m.process([&](Probe&) {
      for (const Step& st : c.steps) {
        const int n = static_cast<int>(std::strlen(st.values));
        for (int k = 0; k < n; ++k) d->stage[k] = code(st.values[k]);
        d->__f24(st.offset, n, 0);
      }
    });
    d = new Tova__s2(writer, v, nullptr);
    d->__f5();
    EXPECT_EQ(m.run(), 0) << c.what;
    // The total is compared as it stands, without a starting value to subtract, so the count must
    // begin at zero for each design.
    EXPECT_EQ(TovaScheduler::instance().stats().transactions, c.transactions) << c.what;
    std::string after;
    for (int e = 0; e < 10; ++e) after += v->value[e] == SL::One ? '1' : v->value[e] == SL::Zero ? '0' : 'U';
    EXPECT_EQ(after, c.after) << c.what;
  }
}

TEST(Cycle, ATransactionThatKeepsTheValueIsNoEvent) {
  Mini m;
  // std_logic is the resolved type, which lets two processes drive one signal. The signal's value
  // is computed from both drivers: '1' with 'Z' gives '1', and so does '1' with 'L'.
  Tova__s1* s = m.signal("s", &TestLogic->std_logic);
  Tova__s2 *strong = nullptr, *weak = nullptr;
  Probe* a = m.process([&](Probe&) {
    strong->stage[0] = SL::One;
    strong->__f25();
  });
  Probe* b = m.process([&](Probe&) {
    weak->stage[0] = SL::Z;
    weak->__f25();
    weak->stage[0] = SL::L;
    weak->__f24(0, 1, 10 * ns);  // '1' with 'L' is still '1'
  });
  strong = new Tova__s2(a, s, nullptr);
  strong->__f5();
  weak = new Tova__s2(b, s, nullptr);
  weak->__f5();
  std::vector<long long> wakes;
  long long lastEventAtStart = 0;
  Probe* watcher = m.process([&](Probe& self) {
    if (self.runs++ == 0) lastEventAtStart = s->getLastEvent();
    else wakes.push_back(*globalKernel->getSimCurrentTime());
    self.wait.setStatus(true);
  });
  s->__f4(&watcher->wait);
  EXPECT_EQ(m.run(), 0);
  // Before a signal's first event the time since it is given as the largest value. After the run
  // it is 10 ns: the event was at 0 and the clock stands at 10 ns, which shows that the weak
  // driver's transaction did not count as an event.
  EXPECT_EQ(lastEventAtStart, TovaStandardPkg::MaxLongLong);
  EXPECT_EQ(wakes, std::vector<long long>{0});  // 'U' to '1' in the first delta only
  EXPECT_EQ(s->value[0], SL::One);
  EXPECT_EQ(*globalKernel->getSimCurrentTime(), 10 * ns);  // nothing pending after the last transaction
  EXPECT_EQ(s->getLastEvent(), 10 * ns);
}

// wait on s for 10 ns; wait for 20 ns; wait; against an event of s at a
// given time: each resumption once, at the VHDL times.
TEST(Cycle, AWaitWithATimeOutResumesOnceByWhicheverComesFirst) {
  // With the event at 3 ns the first wait ends there, and its time-out at 10 ns must be forgotten:
  // the next resumption is 3 + 20 = 23 ns. With the event at 15 ns the first wait ends by time-out
  // at 10 ns, and the event falls into the plain wait, which must last until 30 ns undisturbed.
  struct Case {
    const char* what;
    long long eventAt;  // -1: no event
    std::vector<long long> resumptions;
  } cases[] = {
      {"the event first", 3 * ns, {3 * ns, 23 * ns}},
      {"the time-out first, the event during the plain wait", 15 * ns, {10 * ns, 30 * ns}},
      {"both in one cycle", 10 * ns, {10 * ns, 30 * ns}},
      {"the time-out alone", -1, {10 * ns, 30 * ns}},
      {"an event after both waits", 40 * ns, {10 * ns, 30 * ns}},
  };
  for (const Case& c : cases) {
    Mini m;
    Tova__s1* s = m.signal("s", TovaStdLogic::Std_ulogic, TovaSA::charToMem(SL::Zero));
    Tova__s2* d = nullptr;
    Probe* stimulus = m.process([&](Probe&) {
      if (c.eventAt < 0) return;
      d->stage[0] = SL::One;
      d->__f24(0, 1, c.eventAt);
    });
    d = new Tova__s2(stimulus, s, nullptr);
    d->__f5();
    std::vector<std::pair<long long, int>> resumed;  // (time, delta)
    Probe* waiter = m.process([&](Probe& self) {
      const TovaScheduler& k = TovaScheduler::instance();
      // The body is a wait sequence written as a state machine: resumeState says which wait has
      // just ended. Only state 0 sets the wait flag, so only the first wait reacts to s. The last
      // state asks for nothing more; a resumption too many would still be recorded and fail the
      // comparison of times.
      switch (self.resumeState) {
        case 0:
          self.wait.setStatus(true);
          globalKernel->processWait(&self, 10 * ns);
          self.resumeState = 1;
          return;
        case 1:
          resumed.emplace_back(k.now(), k.delta());
          globalKernel->processWait(&self, 20 * ns);
          self.resumeState = 2;
          return;
        default:
          resumed.emplace_back(k.now(), k.delta());
          self.resumeState = 3;
      }
    });
    s->__f4(&waiter->wait);
    EXPECT_EQ(m.run(), 0) << c.what;
    std::vector<long long> times;
    for (auto [t, delta] : resumed) times.push_back(t);
    EXPECT_EQ(times, c.resumptions) << c.what;
    // Time-outs and events of a transaction due at a time both resume in
    // the first delta of that time.
    for (auto [t, delta] : resumed) EXPECT_EQ(delta, 0) << c.what << " at " << t;
  }
}

TEST(Cycle, AWaitReplacesThePendingTimeOutOfItsProcess) {
  Mini m;
  std::vector<long long> times;
  m.process([&](Probe& self) {
    times.push_back(*globalKernel->getSimCurrentTime());
    // Only the first activation waits, so a time-out left over at 50 ns would show up as a third
    // entry in times.
    if (self.resumeState++ == 0) {
      globalKernel->processWait(&self, 50 * ns);
      globalKernel->processWait(&self, 20 * ns);  // one wake-up per process: the last one holds
    }
  });
  EXPECT_EQ(m.run(), 0);
  EXPECT_EQ(times, (std::vector<long long>{0, 20 * ns}));
}

TEST(Cycle, WaitsSaturateAtTimeHigh) {
  Mini m;
  std::vector<long long> times;
  m.process([&](Probe& self) {
    times.push_back(*globalKernel->getSimCurrentTime());
    // resumeState is already incremented when the delay is chosen: the first activation sees 1 and
    // waits 5 ns, the second sees 2 and waits the largest value. 5 ns plus that value does not fit
    // in 64 bits, so the wake-up has to be held at the largest time instead of wrapping to a
    // negative one.
    if (self.resumeState++ < 2) globalKernel->processWait(&self, self.resumeState == 1 ? 5 * ns : TovaStandardPkg::MaxLongLong);
  });
  EXPECT_EQ(m.run("--assert-level=none"), 0);  // no stop time: runs while anything is pending
  EXPECT_EQ(times, (std::vector<long long>{0, 5 * ns, TovaStandardPkg::MaxLongLong}));
}

TEST(Cycle, TheDeltaLimitIsAHardError) {
  Mini m;
  Tova__s1* s = m.signal("s", TovaStdLogic::Std_ulogic, TovaSA::charToMem(SL::Zero));
  Tova__s2* d = nullptr;
  // The process inverts the signal it waits for, so each delta cycle causes the next and time
  // stays at 0. Only the limit can end this run.
  Probe* p = m.process([&](Probe& self) {
    d->stage[0] = *s->value == SL::Zero ? SL::One : SL::Zero;
    d->__f25();
    self.wait.setStatus(true);
  });
  d = new Tova__s2(p, s, nullptr);
  d->__f5();
  s->__f4(&p->wait);
  testing::internal::CaptureStderr();
  std::string message;
  try {
    m.run();
  } catch (const TovaError& e) {
    message = e.c_str();
  }
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(message, "delta cycle limit exceeded at 0 fs: more than 10000 delta cycles; still active: :mini:probe");
  EXPECT_NE(err.find("** Fatal: 0 fs+10001: delta cycle limit exceeded"), std::string::npos) << err;
}

TEST(Cycle, AReportAtTheStopLevelEndsTheRunAfterTheActivation) {
  // The reported warning is compared with the level given. At level warning it stops the run at 10
  // ns with status 1; at error or none the run goes on to the stop time of 1000 ns with status 0.
  struct Case {
    const char* level;
    int status;
    long long endsAt;
  } cases[] = {{"--assert-level=warning", 1, 10 * ns}, {"--assert-level=error", 0, 1000 * ns},
               {"--assert-level=none", 0, 1000 * ns}};
  for (const Case& c : cases) {
    Mini m;
    int after = 0;
    m.process([&](Probe& self) {
      // The first activation only waits, so the report falls at 10 ns and a stop there can be told
      // from one at initialisation.
      if (self.resumeState == 1) {
        globalKernel->report("careful", SevWarning);
        ++after;
      }
      self.resumeState = 1;
      globalKernel->processWait(&self, 10 * ns);
    });
    testing::internal::CaptureStdout();
    EXPECT_EQ(m.run("--stop-time=1us", c.level), c.status) << c.level;
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(*globalKernel->getSimCurrentTime(), c.endsAt) << c.level;
    EXPECT_NE(out.find("** Warning: 10 ns+0: careful\n   in :mini:probe\n"), std::string::npos) << out;
  }
}

std::string waveform(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Waveform, ARunStoppedAtInitialisationStillHasItsInitialValues) {
  Mini m;
  m.signal("s", TovaStdLogic::Std_ulogic, TovaSA::charToMem(SL::One));
  // The warning reaches the stop level during initialisation, before any delta cycle has followed.
  // The waveform must still hold the block of initial values and, after it, a closing stamp, which
  // is a second #0 here.
  m.process([](Probe&) { globalKernel->report("stop at once", SevWarning); });
  std::string path = testing::TempDir() + "stopped_" + std::to_string(getpid()) + ".vcd";
  testing::internal::CaptureStdout();
  EXPECT_EQ(m.run("--stop-time=1us", "--assert-level=warning", ("--vcd=" + path).c_str()), 1);
  testing::internal::GetCapturedStdout();
  std::string vcd = waveform(path);
  EXPECT_NE(vcd.find("#0\n$dumpvars\n1!\n$end\n"), std::string::npos) << vcd;
  EXPECT_EQ(vcd.substr(vcd.size() - 3), "#0\n");
  std::remove(path.c_str());
}

TEST(Waveform, AHardErrorStillEndsTheWaveformWithItsTime) {
  Mini m;
  Tova__s1* s = m.signal("s", TovaStdLogic::Std_ulogic, TovaSA::charToMem(SL::Zero));
  Tova__s2* d = nullptr;
  Probe* p = m.process([&](Probe& self) {
    if (self.resumeState == 1) {
      d->stage[0] = SL::One;
      d->__f24(0, 1, 0);
      d->__f24(0, 1, -1);  // a negative delay
    }
    self.resumeState = 1;
    globalKernel->processWait(&self, 10 * ns);
  });
  d = new Tova__s2(p, s, nullptr);
  d->__f5();
  std::string path = testing::TempDir() + "failed_" + std::to_string(getpid()) + ".vcd";
  testing::internal::CaptureStderr();
  EXPECT_THROW(m.run("--stop-time=1us", ("--vcd=" + path).c_str()), TovaError);
  testing::internal::GetCapturedStderr();
  std::string vcd = waveform(path);
  // The ending compared is ten characters long: the stamp of 10 ns, which is 10000000 fs, with its
  // # and newline. It shows that the file was finished when the exception left the run, not cut
  // off at a buffer's end.
  EXPECT_EQ(vcd.substr(vcd.size() - 10), "#10000000\n") << vcd;
  std::remove(path.c_str());
}

TEST(Waveform, OnStandardOutputTheReportsGoToStandardError) {
  Mini m;
  Tova__s1* s = m.signal("s", TovaStdLogic::Std_ulogic, TovaSA::charToMem(SL::Zero));
  Tova__s2* d = nullptr;
  Probe* p = m.process([&](Probe& self) {
    globalKernel->report("step", SevNote);
    // The value alternates with each activation, starting with '1' over the initial '0', so every
    // assignment is a real change. The process also runs at 50 ns: the stop time itself is still
    // simulated.
    d->stage[0] = self.resumeState++ % 2 ? SL::Zero : SL::One;
    d->__f25();
    globalKernel->processWait(&self, 10 * ns);
  });
  d = new Tova__s2(p, s, nullptr);
  d->__f5();
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(m.run("--stop-time=50ns", "--vcd=-"), 0);
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  StrictVcd vcd = readStrictVcd(out);
  EXPECT_EQ(vcd.fault, "") << out;
  EXPECT_EQ(vcd.end, 50 * ns);
  EXPECT_EQ(vcd.changes, 6);  // the initial value, then one change every 10 ns
  EXPECT_NE(err.find("** Note: 50 ns+0: step\n   in :mini:probe\n"), std::string::npos) << err;
}

TEST(Waveform, AValueLineLongerThanTheOutputBufferIsWrittenWhole) {
  Mini m;
  const int n = 300000;
  Tova__s1* v = m.vector("wide", n);
  Tova__s2* d = nullptr;
  Probe* p = m.process([&](Probe& self) {
    // The first activation only waits, so the initial value and the change get stamps of their
    // own. The second sets all elements to '1' and does not wait again, which ends the run long
    // before the stop time.
    if (self.resumeState++ == 1) {
      std::memset(d->stage, SL::One, n);
      d->__f25();
    } else {
      globalKernel->processWait(&self, 10 * ns);
    }
  });
  d = new Tova__s2(p, v, nullptr);
  d->__f5();
  std::string path = testing::TempDir() + "wide_" + std::to_string(getpid()) + ".vcd";
  EXPECT_EQ(m.run("--stop-time=1us", ("--vcd=" + path).c_str()), 0);
  std::string text = waveform(path);
  StrictVcd vcd = readStrictVcd(text);
  EXPECT_EQ(vcd.fault, "");
  EXPECT_EQ(vcd.changes, 2);
  EXPECT_NE(text.find("#10000000\nb" + std::string(n, '1') + " !\n"), std::string::npos);
  std::remove(path.c_str());
}

// More changes at one time than one reservation of the output takes: one
// stamp, before the first line, also where the first nets' values came back
// to the ones written within the time (a glitch over two delta cycles).
TEST(Waveform, ManyChangesAtOneTimeGoUnderOneStamp) {
  Mini m;
  const int count = 300, glitches = 200;
  std::vector<Tova__s2*> d;
  Probe* p = m.process([&](Probe& self) {
    // Fills all 16 elements of the drivers from index from up to but not including to, and assigns
    // each signal as a whole at zero delay.
    auto set = [&](int from, int to, char value) {
      for (int i = from; i < to; ++i) {
        std::memset(d[static_cast<std::size_t>(i)]->stage, value, 16);
        d[static_cast<std::size_t>(i)]->__f25();
      }
    };
    // State 1 runs at 10 ns and sets all vectors to ones. State 2 runs at 20 ns, clears them and
    // asks for one more delta; state 3, still at 20 ns, sets the first 200 back. Those end the
    // time at the value they had when it began, so only the other 100 may appear under that stamp.
    switch (self.resumeState++) {
      case 1:
        set(0, count, SL::One);
        break;
      case 2:
        set(0, count, SL::Zero);
        globalKernel->processWait(&self, 0);
        return;
      case 3:
        set(0, glitches, SL::One);
        break;
    }
    globalKernel->processWait(&self, 10 * ns);
  });
  for (int i = 0; i < count; ++i) {
    std::string name = "v";
    name += std::to_string(i);
    d.push_back(new Tova__s2(p, m.vector(name.c_str(), 16), nullptr));
    d.back()->__f5();
  }
  std::string path = testing::TempDir() + "many_" + std::to_string(getpid()) + ".vcd";
  EXPECT_EQ(m.run("--stop-time=30ns", ("--vcd=" + path).c_str()), 0);
  std::string text = waveform(path);
  StrictVcd vcd = readStrictVcd(text);
  EXPECT_EQ(vcd.fault, "");
  // The 300 initial values, the 300 changes at 10 ns and the 300 - 200 = 100 at 20 ns make 700.
  EXPECT_EQ(vcd.changes, 2 * count + count - glitches);
  // The lines of each time, after its one stamp.
  auto block = [&](const std::string& stamp, const std::string& next) {
    // The text between two stamps is cut out, and a second occurrence of the first stamp is an
    // error. Each line is shortened to the part before the space, since the identifier differs
    // from net to net while the value is the same.
    const std::size_t from = text.find(stamp + "\n"), to = text.find(next + "\n");
    EXPECT_EQ(text.find(stamp + "\n", from + 1), std::string::npos);
    std::istringstream lines(text.substr(from + stamp.size() + 1, to - from - stamp.size() - 1));
    std::vector<std::string> values;
    for (std::string line; std::getline(lines, line);) values.push_back(line.substr(0, line.find(' ')));
    return values;
  };
  EXPECT_EQ(block("#10000000", "#20000000"), std::vector<std::string>(count, "b" + std::string(16, '1')));
  EXPECT_EQ(block("#20000000", "#30000000"), std::vector<std::string>(count - glitches, "b" + std::string(16, '0')));
  std::remove(path.c_str());
}

// Integers and booleans as bits; a character enumeration whose codes share
// a letter ('a' and 'A' are both A), as a scalar and as a vector, where a
// change between codes of one letter writes nothing.
TEST(Waveform, EachFormOfValueIsWrittenOnlyWhenItsTextChanges) {
  // The codes are the positions in the list: 'a' is 0, 'A' is 1 and 'b' is 2. The first two share
  // a letter in the waveform, so going from one to the other changes the signal but not its text.
  // Both types are static, which keeps them alive after the design that uses them.
  static TovaEnumType letters("letters", "", "'a' 'A' 'b'");
  static TovaArrayType word("word", "", &letters, TovaStandardPkg::Natural);
  Mini m;
  const int five = 5;
  Tova__s1* count = m.signal("count", TovaStandardPkg::Integer, reinterpret_cast<const char*>(&five));
  Tova__s1* flag = m.signal("flag", TovaStandardPkg::Boolean);
  Tova__s1* ch = m.signal("ch", &letters);
  auto* w = new Tova__s1(nullptr);
  w->initialize("w", &word, MKConstr(1, 0, Tova::Downto), m.top, Tova::InternalSig, nullptr, true);
  std::vector<Tova__s2*> d;
  Probe* p = m.process([&](Probe& self) {
    // Each number becomes one byte of stage. An integer signal takes four, lowest byte first, so
    // {7, 0, 0, 0} is 7 and four times 0xff is -1.
    auto set = [](Tova__s2* driver, std::initializer_list<int> bytes) {
      int i = 0;
      for (int b : bytes) driver->stage[i++] = static_cast<char>(b);
      driver->__f25();
    };
    switch (self.resumeState++) {
      case 1:
        set(d[0], {0xff, 0xff, 0xff, 0xff});  // -1
        set(d[2], {1});                       // 'A' after 'a'
        set(d[3], {2, 0});
        break;
      case 2:
        set(d[0], {7, 0, 0, 0});
        set(d[1], {1});
        set(d[2], {2});
        set(d[3], {2, 1});  // "bA" after "ba"
        break;
    }
    globalKernel->processWait(&self, 10 * ns);
  });
  // The order here fixes what d[0] to d[3] mean in the process body. It follows the order in which
  // the signals were made, which is also that of the identifiers !, ", # and $ in the expected
  // text.
  for (Tova__s1* s : {count, flag, ch, w}) {
    d.push_back(new Tova__s2(p, s, nullptr));
    d.back()->__f5();
  }
  std::string path = testing::TempDir() + "forms_" + std::to_string(getpid()) + ".vcd";
  EXPECT_EQ(m.run("--stop-time=30ns", ("--vcd=" + path).c_str()), 0);
  std::string text = waveform(path);
  // The comparison runs from the first declaration to the end of the file, so an extra line
  // anywhere after it fails. At 10 ns ch goes from 'a' to 'A' and must leave no line; at 20 ns the
  // same holds for w going from "ba" to "bA".
  EXPECT_EQ(text.substr(text.find("$var")),
            "$var integer 32 ! count $end\n"
            "$var integer 8 \" flag $end\n"
            "$var reg 1 # ch $end\n"
            "$var reg 2 $ w[1:0] $end\n"
            "$upscope $end\n$enddefinitions $end\n"
            "#0\n$dumpvars\nb00000000000000000000000000000101 !\nb00000000 \"\nA#\nbAA $\n$end\n"
            "#10000000\nb11111111111111111111111111111111 !\nbBA $\n"
            "#20000000\nb00000000000000000000000000000111 !\nb00000001 \"\nB#\n"
            "#30000000\n");
  std::remove(path.c_str());
}

// A std_logic vector as letters: words of only '0' and '1', words with any
// other value among them, and the elements past the last whole word.
TEST(Waveform, VectorLettersAreExactForEveryValue) {
  const std::vector<std::string> values = {
      "01101001100101101011",  // plain bits throughout
      "0110100110L101101011",  // an L in the second word
      "HHHHHHHH0000000011UX",  // H fills a word; metavalues in the rest
      "-WZ0101010101010101L",  // every other letter
      "11111111111111111111",
  };
  // The position of a letter in this string is the code of its value, in the order of the
  // std_ulogic enumeration. find therefore turns a letter into the byte the driver needs.
  const std::string letters = "UX01ZWLH-";
  Mini m;
  Tova__s1* v = m.vector("v", 20);
  Tova__s2* d = nullptr;
  Probe* p = m.process([&](Probe& self) {
    const int step = self.resumeState++;
    // Step 0 only waits, so values[0] is assigned at 10 ns and values[4] at 50 ns. With 20
    // elements each vector covers two words of eight and four elements more.
    if (step > 0 && step <= static_cast<int>(values.size())) {
      const std::string& text = values[static_cast<std::size_t>(step - 1)];
      for (std::size_t i = 0; i < text.size(); ++i) d->stage[i] = static_cast<char>(letters.find(text[i]));
      d->__f25();
    }
    globalKernel->processWait(&self, 10 * ns);
  });
  d = new Tova__s2(p, v, nullptr);
  d->__f5();
  std::string path = testing::TempDir() + "letters_" + std::to_string(getpid()) + ".vcd";
  EXPECT_EQ(m.run("--stop-time=60ns", ("--vcd=" + path).c_str()), 0);
  std::string expected = "#0\n$dumpvars\nb" + std::string(20, 'U') + " !\n$end\n";
  for (std::size_t i = 0; i < values.size(); ++i) {
    expected += '#';
    expected += std::to_string((i + 1) * 10 * ns) + "\nb" + values[i] + " !\n";
  }
  expected += "#60000000\n";
  std::string text = waveform(path);
  EXPECT_EQ(text.substr(text.find("#0\n")), expected);
  std::remove(path.c_str());
}

// Vectors of letters of each length around the words their letters are
// written in: a change in the last elements only, a metavalue among bits,
// a value back to bits, and a glitch over two delta cycles that writes
// nothing.
TEST(Waveform, VectorLettersOfEveryLengthAroundTheirWords) {
  const std::vector<int> lengths{1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 23, 31, 32, 33, 48};
  const std::string letters = "UX01ZWLH-";
  // The value of a vector of n elements at each step.
  auto value = [](int step, int n) {
    // Steps 1 to 4 give all ones, then a '0' at the end, then an 'X' in front as well, then plain
    // bits again. For length 3 that is 111, 110, X10, 110. With length 1 front and back are the
    // same element, and the later assignment wins: 1, 0, X, 0.
    std::string text(static_cast<std::size_t>(n), '1');
    if (step >= 2) text.back() = '0';
    if (step == 3) text.front() = 'X';
    if (step == 5) text[static_cast<std::size_t>(n) / 2] = 'Z';  // and back to step 4's within the time
    return text;
  };
  Mini m;
  std::vector<Tova__s2*> d;
  Probe* p = m.process([&](Probe& self) {
    const int step = self.resumeState++;
    auto set = [&](int as) {
      for (std::size_t k = 0; k < d.size(); ++k) {
        const std::string text = value(as, lengths[k]);
        for (std::size_t i = 0; i < text.size(); ++i) d[k]->stage[i] = static_cast<char>(letters.find(text[i]));
        d[k]->__f25();
      }
    };
    // Step 5 puts a 'Z' in the middle at 50 ns and comes back after a zero wait. Step 6, in the
    // next delta of the same time, restores the value of step 4, so nothing may be written for 50
    // ns.
    if (step == 5) {
      set(5);
      globalKernel->processWait(&self, 0);
      return;
    }
    if (step >= 1) set(step == 6 ? 4 : step);
    // Step 6 asks for no further wait, so the run ends at 50 ns, before its stop time.
    if (step < 6) globalKernel->processWait(&self, 10 * ns);
  });
  for (int n : lengths) {
    std::string name = "v";
    name += std::to_string(n);
    d.push_back(new Tova__s2(p, m.vector(name.c_str(), n), nullptr));
    d.back()->__f5();
  }
  std::string path = testing::TempDir() + "lengths_" + std::to_string(getpid()) + ".vcd";
  EXPECT_EQ(m.run("--stop-time=100ns", ("--vcd=" + path).c_str()), 0);
  // The lines of each stamp, sorted.
  std::map<long long, std::vector<std::string>> written;
  const std::string vcd = waveform(path);
  std::istringstream text(vcd.substr(vcd.find("#0\n$dumpvars")));
  long long at = -1;
  for (std::string line; std::getline(text, line);) {
    // An entry in the map is made only by a value line. A stamp without values, such as the one
    // that ends the file, leaves no trace, while a value written at 50 ns would add a key that
    // expected does not have.
    if (line[0] == '#') at = std::stoll(line.substr(1));
    else if (line[0] == 'b') written[at].push_back(line);
  }
  // Sorting both sides leaves the order of the nets within one time open; which lines appear, and
  // how often, is still compared.
  for (auto& [time, lines] : written) std::sort(lines.begin(), lines.end());
  std::map<long long, std::vector<std::string>> expected;
  std::vector<std::string> previous;
  for (int n : lengths) previous.emplace_back(static_cast<std::size_t>(n), 'U');
  for (int step = 0; step <= 4; ++step) {  // step 5 comes back to step 4's value
    auto& lines = expected[step * 10 * ns];
    for (std::size_t k = 0; k < lengths.size(); ++k) {
      const std::string now = step ? value(step, lengths[k]) : previous[k];
      if (step && now == previous[k]) continue;
      // Identifiers are single characters counted up from '!' in the order the vectors were
      // declared. This holds for the 15 vectors here, which reach '/'.
      lines.push_back("b" + now + " " + std::string(1, static_cast<char>('!' + k)));
      previous[k] = now;
    }
    std::sort(lines.begin(), lines.end());
  }
  EXPECT_EQ(written, expected);
  std::remove(path.c_str());
}

// Time stamps kept in part from the stamp before: across the ends of eight
// digits, by one and by more, and where a carry adds a digit.
TEST(Waveform, TimeStampsAreExactAcrossDigitBoundaries) {
  // From 99999999 to 100000000 every digit changes and one is added, while 100000001 differs in
  // the last alone. 123456789012 to 123556789012 changes a digit above the lowest eight and leaves
  // those as they were. The last time is 2^62, still below the stop time of 5e18 fs, and both fit
  // in a signed 64-bit number.
  const std::vector<long long> times{1,           99999999,     100000000,     100000001,     199999999,
                                     200000000,   999999999,    1000000000,    1000000001,    123456789012,
                                     123556789012, 9999999999999, 10000000000000, 10000000000001, 4611686018427387904};
  Mini m;
  Tova__s1* s = m.signal("s", TovaStdLogic::Std_ulogic, TovaSA::charToMem(SL::Zero));
  Tova__s2* d = nullptr;
  Probe* p = m.process([&](Probe& self) {
    const int step = self.resumeState++;
    if (step > 0) {
      // The value alternates, beginning with '1' over the initial '0', so each listed time has a
      // change and thereby a stamp.
      d->stage[0] = step % 2 ? SL::One : SL::Zero;
      d->__f25();
    }
    if (step < static_cast<int>(times.size())) {
      const auto next = static_cast<std::size_t>(step);
      // processWait takes a delay from now, so the difference to the time before is passed; for
      // the first one that is the time itself, counted from 0.
      globalKernel->processWait(&self, times[next] - (next ? times[next - 1] : 0));
    }
  });
  d = new Tova__s2(p, s, nullptr);
  d->__f5();
  std::string path = testing::TempDir() + "stamps_" + std::to_string(getpid()) + ".vcd";
  EXPECT_EQ(m.run("--stop-time=5000000000000000000fs", ("--vcd=" + path).c_str()), 0);
  std::istringstream text(waveform(path));
  std::vector<long long> stamps;
  for (std::string line; std::getline(text, line);)
    if (line[0] == '#') stamps.push_back(std::stoll(line.substr(1)));
  std::vector<long long> expected{0};  // the initial values
  expected.insert(expected.end(), times.begin(), times.end());
  expected.push_back(times.back());  // the end, with nothing more to do
  EXPECT_EQ(stamps, expected);
  std::remove(path.c_str());
}

TEST(Waveform, AWriteErrorIsAHardErrorNamingTheFile) {
  Mini m;
  m.signal("s", TovaStdLogic::Std_ulogic, TovaSA::charToMem(SL::One));
  testing::internal::CaptureStderr();
  // On Linux, /dev/full can be opened for writing, but each write fails for lack of space. The
  // error therefore comes from writing the text, not from opening the file, and must still be
  // fatal and name the path.
  EXPECT_THROW(m.run("--stop-time=1us", "--vcd=/dev/full"), TovaError);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "** Fatal: 0 fs+0: cannot write the waveform file /dev/full: No space left on device\n");
}

// With the waveform on standard output, textio's OUTPUT goes with the
// reports to standard error, in their order.
TEST(Waveform, OnStandardOutputItSendsReportsAndOutputToStandardError) {
  Mini m;
  m.signal("s", TovaStdLogic::Std_ulogic, TovaSA::charToMem(SL::One));
  TovaFileVar output("OUTPUT", nullptr, "STD_OUTPUT", TovaFileVar::WriteMode);
  m.process([&](Probe&) {
    globalKernel->report("first", SevNote);
    output.WriteLine("a line of OUTPUT");
    globalKernel->report("second", SevNote);
  });
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(m.run("--stop-time=1us", "--vcd=-"), 0);
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(readStrictVcd(out).fault, "") << out;
  // The text searched for the OUTPUT line begins with a newline and runs on into the next report.
  // It is found only if the line stands by itself and is directly followed by a note.
  const std::size_t first = err.find("** Note: 0 fs+0: first\n"), line = err.find("\na line of OUTPUT\n** Note"),
                    second = err.find("** Note: 0 fs+0: second\n");
  EXPECT_NE(first, std::string::npos) << err;
  EXPECT_LT(first, line) << err;
  EXPECT_NE(line, std::string::npos) << err;
  EXPECT_LT(line, second) << err;
  EXPECT_NE(second, std::string::npos) << err;
}

// On a terminal, a report first clears the progress line, so that it
// starts a line of its own.
TEST(Progress, AReportClearsTheProgressLine) {
  int master = -1, terminal = -1;
  // A pseudoterminal makes the program see a terminal on its output, which a capture into a file
  // would not. What is written to the terminal end can be read from the master end.
  ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
  Mini m;
  const auto start = std::chrono::steady_clock::now();
  m.process([&](Probe& self) {
    // Long enough in wall time for the progress line to show.
    if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500)) {
      // Steps of 1 ns use up wall time while simulated time stays far from the stop time of one
      // second, so the run is still going when the report comes.
      globalKernel->processWait(&self, 1 * ns);
      return;
    }
    globalKernel->report("late", SevNote);
  });
  // Text still held in the stdio buffers belongs to the old destination. Without the flush it
  // would come out on the pseudoterminal and mix with what is compared.
  std::fflush(stdout);
  std::fflush(stderr);
  const int savedOut = dup(1), savedErr = dup(2);
  dup2(terminal, 1);
  dup2(terminal, 2);
  const int status = m.run("--stop-time=1sec");
  // The descriptors are put back before the first check after the run, so that a failure is
  // printed where the other test results go.
  dup2(savedOut, 1);
  dup2(savedErr, 2);
  close(savedOut);
  close(savedErr);
  close(terminal);
  // Once everything is read, a non-blocking read returns an error instead of waiting for more,
  // which ends the loop below.
  fcntl(master, F_SETFL, O_NONBLOCK);
  std::string shown;
  char buffer[4096];
  for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) shown.append(buffer, static_cast<std::size_t>(n));
  close(master);
  EXPECT_EQ(status, 0);
  const std::size_t report = shown.find("** Note: ");
  ASSERT_NE(report, std::string::npos) << shown;
  ASSERT_GE(report, 8u) << shown;
  // The eight characters are "ns/s" (4), a carriage return (1) and the three of the sequence that
  // erases to the end of the line. They must stand right before the report, so that it starts on
  // an emptied line.
  EXPECT_EQ(shown.substr(report - 8, 8), "ns/s\r\033[K") << shown;
  // No progress line is left at the end of the run.
  EXPECT_LT(shown.rfind("ns/s"), shown.rfind("\r\033[K")) << shown;
}

TEST(Cycle, AnInterruptStopsTheRunAtTheEndOfTheDeltaCycle) {
  // The status follows the shell's convention of 128 plus the signal number: SIGINT is 2 and gives
  // 130, SIGTERM is 15 and gives 143.
  struct Case {
    int signal;
    int status;
    const char* name;
  } cases[] = {{SIGINT, 130, "SIGINT"}, {SIGTERM, 143, "SIGTERM"}};
  for (const Case& c : cases) {
    Mini m;
    m.signal("s", TovaStdLogic::Std_ulogic, TovaSA::charToMem(SL::Zero));
    std::vector<std::string> ran;
    m.process([&](Probe& self) {
      if (self.resumeState == 1) {
        globalKernel->report("bad", SevError);
        // raise returns only after the handler has run, so the stop is already requested when the
        // body goes on. The activation must still finish, and so must the second process, which is
        // due in the same delta; the zero wait below must not be served.
        std::raise(c.signal);
        ran.push_back("interrupted");
        globalKernel->processWait(&self, 0);  // the next delta does not come
      }
      self.resumeState = 1;
      globalKernel->processWait(&self, 20 * ns);
    });
    m.process([&](Probe& self) {
      if (self.resumeState == 1) ran.push_back("same delta");
      self.resumeState = 1;
      globalKernel->processWait(&self, 20 * ns);
    });
    std::string path = testing::TempDir() + "interrupted_" + std::to_string(getpid()) + ".vcd";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(m.run("--stop-time=1us", ("--vcd=" + path).c_str()), c.status) << c.name;
    testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ran, (std::vector<std::string>{"interrupted", "same delta"})) << c.name;
    EXPECT_EQ(err, std::string("** Interrupted: 20 ns+0: the run was stopped by ") + c.name +
                       "\n1 errors, 0 failures reported\n");
    // An interrupted run has to leave a well-formed waveform that ends at the time of the
    // interrupt, 20 ns.
    StrictVcd vcd = readStrictVcd(waveform(path));
    EXPECT_EQ(vcd.fault, "") << c.name;
    EXPECT_EQ(vcd.end, 20 * ns) << c.name;
    std::remove(path.c_str());
  }
  // The handlers are gone after the run.
  struct sigaction now {};
  // With a null new action, sigaction only reports the current one. A handler still installed here
  // would outlive the run it belongs to and change how the rest of the test program reacts to an
  // interrupt.
  sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

}  // namespace
