// Scenario harness for tests of timed VHDL behaviour on the real kernel:
// signals of std_logic_1164, a stimulus that steps inputs at given times,
// processes that run the code under test, and probes that log the events
// of an output as (time, delta, value), with the kernel's reports and hard
// errors captured.
//
// Use:
//
//   scenario::Scenario s;                              // a fresh design
//   Tova__s1* in = s.logic("in", '0');                 // std_logic signals
//   Tova__s1* out = s.logic("out", '0');
//   s.step(in, 0, '1');                                // in <= '1' at 0 ns (delta 1),
//   s.step(in, 5 * scenario::ns, '0');                 //   '0' at 5 ns (delta 0)
//   scenario::Process& p = s.process("model", {in}, [&](scenario::Process& self) {
//     ... call the package on self (the calling process), with self.driver(out) ...
//   });
//   p.drive(out);                                      // drivers before the run
//   s.watch(out);                                      // log out's events
//   scenario::Result r = s.run(100 * scenario::ns);
//   EXPECT_EQ(s.events(out), (scenario::Events{{10 * ns, 0, 'X'}, {15 * ns, 0, '0'}}));
//   EXPECT_EQ(r.reports, (scenario::Reports{{"Warning", "5 ns+0", "text"}}));
//
// A process given a sensitivity list runs once at initialisation and then
// on every event of those signals (as a VHDL process with that list); one
// made with `timed` runs at each listed time instead. Steps are scheduled
// as transport transactions at initialisation: a step at time 0 lands in
// delta 1, later ones in delta 0 of their time. Values are written and
// read as std_ulogic literals ('U', 'X', '0', '1', 'Z', 'W', 'L', 'H', '-').
// Build one Scenario per test; each starts a new kernel design.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "reports.h"
#include "tova.h"

namespace scenario {

constexpr long long fs = 1, ps = 1000, ns = 1000000;

// std_ulogic codes and literals.
char code(char literal);
char literal(char code);

// One event of a watched element.
struct Event {
  long long time;
  int delta;
  char value;  // literal
  bool operator==(const Event&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Event& e);
using Events = std::vector<Event>;

// One kernel report: severity word, "<time>+<delta>" and the whole text
// (line feeds included).
using Report = tova_testing::TimedReport;
using Reports = std::vector<Report>;

struct Result {
  int status = 0;      // of the run operation; 1 after a hard error too
  Reports reports;     // on standard output, in order
  std::string error;   // the text of the hard error that ended the run, if any
};

// A process of the scenario; the code under test runs in its body.
class Process : public Tova__s7 {
 public:
  using Body = std::function<void(Process&)>;
  Process(Tova__s6* owner, const char* label, Body body);

  void execute() override;
  TovaWaitInfo* getWaitInfo() override { return &wait_; }

  // This process's driver of the whole of s, made on first use; make every
  // driver before the run.
  Tova__s2* drive(Tova__s1* s);
  Tova__s2* driver(Tova__s1* s) { return drive(s); }
  void sensitiveTo(Tova__s1* s) { s->__f4(&wait_); }
  // Runs at these times instead of on events.
  void runAt(std::vector<long long> times) { times_ = std::move(times); }

  int activations = 0;
  // False for the calling process of a resumable procedure object, which
  // re-arms the wait record itself at each of its waits: the body then
  // re-arms it only where it wants to go on (when execute returned 0).
  bool rearms = true;

 private:
  Body body_;
  TovaWaitInfo wait_;
  std::vector<std::pair<Tova__s1*, Tova__s2*>> drivers_;
  std::vector<long long> times_;
  std::size_t next_ = 0;
};

class Scenario {
 public:
  Scenario();
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  // Signals of the scenario's region.
  Tova__s1* logic(const char* name, char init = 'U');
  // A std_logic_vector (length - 1 downto 0), initial value leftmost first.
  Tova__s1* vector(const char* name, std::string_view init);

  // s (or its element at `offset` from the left) becomes value at time.
  void step(Tova__s1* s, long long time, char value) { step(s, 0, time, value); }
  void step(Tova__s1* s, int offset, long long time, char value);

  // A process running body once at initialisation and on every event of
  // the signals listed.
  Process& process(const char* label, std::initializer_list<Tova__s1*> sensitivity, Process::Body body);
  // A process running body at each of the times, in increasing order.
  Process& timed(const char* label, std::vector<long long> times, Process::Body body);

  // Logs the events of s's element at `offset` from the left.
  void watch(Tova__s1* s, int offset = 0);
  const Events& events(const Tova__s1* s, int offset = 0) const;

  // Runs to stopTime (or until nothing is pending).
  Result run(long long stopTime);

  Tova__s6* region() const { return top_; }

 private:
  struct Step {
    long long time;
    char value;
  };
  struct Stimulus {
    Tova__s1* signal;
    int offset;
    std::vector<Step> steps;
  };
  struct Watch {
    const Tova__s1* signal;
    int offset;
    Events events;
  };

  Tova__s6* root_;
  Tova__s6* top_;
  Process* stimulus_;
  std::vector<Stimulus> stimuli_;
  std::deque<Watch> watches_;  // monitors keep pointers to their entries
};

}  // namespace scenario
