// A test bench around the block RAM model: a parent region whose signals are
// mapped to the model's ports (DOPB left open), a generic map that sets the
// generics the test names, a stimulus process that posts timed values on the
// inputs and a monitor that logs the events of the signals it watches.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <string>
#include <vector>

#include "dualmem_w1_w9_v.h"
#include "frame.h"
#include "scheduler.h"
#include "std_logic_1164.h"
#include "vital_timing.h"

namespace dualmem_testing {

using SL = TovaStdLogic;
using Ram = Vanta_dualmem_w1_w9_dualmem_w1_w9_v;
constexpr long long ns = 1000000;

// The packages the model reads, each built once per test program.
inline void buildPackages() {
  if (!IeeeStd_logic_1164) tovaConstructPackage<Ieee_std_logic_1164, IeeeStd_logic_1164>("Std_logic_1164");
  if (!IeeeVital_timing) tovaConstructPackage<Ieee_vital_timing, IeeeVital_timing>("Vital_timing");
}

// The literals of the std_ulogic codes 0 to 8, and conversions.
inline std::string literalsOf(const char* bytes, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back("UX01ZWLH-"[static_cast<unsigned char>(bytes[i]) % 9]);
  return s;
}
inline std::string literalsOf(const Tova__s1& s) { return literalsOf(s.value, s.elementCount()); }
inline char code(char literal) { return static_cast<char>(std::string_view("UX01ZWLH-").find(literal)); }

// A generic the bench's generic map sets: value bytes and, for an array,
// its bounds.
struct GenericValue {
  std::string name;
  std::string bytes;
  const TovaType* type;
  bool array;
  TovaConstraints bounds;
};

inline GenericValue stringGeneric(const std::string& name, const std::string& text) {
  TovaConstraints b;
  b.setConstraints(1, static_cast<int>(text.size()), Tova::To);
  return {name, text, TovaStandardPkg::String, true, b};
}

// A BIT_VECTOR generic (0 to n - 1) from '0' and '1' characters.
inline GenericValue bitsGeneric(const std::string& name, const std::string& bits) {
  TovaConstraints b;
  b.setConstraints(0, static_cast<int>(bits.size()) - 1, Tova::To);
  std::string bytes;
  for (char c : bits) bytes.push_back(c == '1' ? 1 : 0);
  return {name, bytes, TovaStandardPkg::Bit_vector, true, b};
}

inline GenericValue delay01Generic(const std::string& name, long long tr01, long long tr10) {
  std::string bytes(16, '\0');
  std::memcpy(bytes.data(), &tr01, 8);
  std::memcpy(bytes.data() + 8, &tr10, 8);
  return {name, bytes, &IeeeVital_timing->VitalDelayType01, false, {}};
}

inline GenericValue booleanGeneric(const std::string& name, bool v) {
  return {name, std::string(1, v ? 1 : 0), TovaStandardPkg::Boolean, false, {}};
}

// A process with a test-given body; sensitive to what the test registers.
class BenchProcess : public Tova__s7 {
 public:
  BenchProcess(Tova__s6* bench, const char* label, std::function<void(BenchProcess&)> body)
      : Tova__s7("bench.vhd", label, bench), wait(this), body_(std::move(body)) {}
  void execute() override {
    body_(*this);
    wait.setStatus(true);
  }
  TovaWaitInfo wait;

 private:
  std::function<void(BenchProcess&)> body_;
};

// One event seen by the monitor.
struct Event {
  long long time;
  int delta;
  std::string signal;
  std::string value;
  bool operator==(const Event&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Event& e) {
  return os << e.time << "+" << e.delta << " " << e.signal << "=" << e.value;
}

class Bench : public Tova__s6 {
 public:
  Bench() : Tova__s6(false, "bench", "bench", "test", "bench.vhd:1", Tova::ArchBlk, 0) {
    const TovaType* sl = &IeeeStd_logic_1164->std_logic;
    const TovaType* slv = &IeeeStd_logic_1164->std_logic_vector;
    for (auto [s, name, left] : vectors())
      s->initialize(name, slv, MKConstr(left, 0, Tova::Downto), this, Tova::InternalSig, nullptr, true);
    for (auto [s, name] : scalars()) s->initialize(name, sl, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
    for (auto [s, name, left] : vectors())
      std::memset(s->value, SL::Zero, static_cast<std::size_t>(s->elementCount()));
  }
  void constructPorts() override { setInterfaceConstructed(); }

  // Elaborates the model as instance i_buf with these generics.
  void architectureInstantiate(TovaConfigDecl* config) override {
    Tova__s6* child = config->instantiate(this, "i_buf", "dualmem_w1_w9", IF1, 0);
    if (!child) return;
    config->setGeneric(this, child, GM1, 0);
    child->constructPorts();
    config->connectSig(this, child, PM1, 16, "DOA", &doa, "DOB", &dob, "DOPB", nullptr, "ADDRA", &addra, "ADDRB",
                       &addrb, "CLKA", &clka, "CLKB", &clkb, "DIA", &dia, "DIB", &dib, "DIPB", &dipb, "ENA", &ena,
                       "ENB", &enb, "SSRA", &ssra, "SSRB", &ssrb, "WEA", &wea, "WEB", &web);
    child->vhdlArchImplement();
    config->architectureInstantiate(child);
    ram = static_cast<Ram*>(child);
  }

  static Tova__s6* IF1(Bench*, const char* name, int, char*) {
    return createVanta_dualmem_w1_w9_dualmem_w1_w9_v(name ? name : "DUALMEM_W1_W9");
  }
  static void GM1(Bench* bench, Tova__s6* child, int, char*) {
    for (const GenericValue& g : bench->generics)
      child->setGeneric(g.name.c_str(), g.bytes.data(), g.array ? &g.bounds : nullptr, g.type);
  }
  static void PM1(Bench*, Tova__s6* child, int count, char* pairs) {
    const auto* words = reinterpret_cast<void* const*>(pairs);
    for (int i = 0; i < count; ++i)
      child->connectSig(static_cast<const char*>(words[2 * i]), static_cast<Tova__s1*>(words[2 * i + 1]), nullptr,
                        nullptr);
  }

  std::vector<std::tuple<Tova__s1*, const char*, int>> vectors() {
    return {{&doa, "doa", 0},   {&dob, "dob", 7}, {&dopb, "dopb", 0}, {&addra, "addra", 13}, {&addrb, "addrb", 10},
            {&dia, "dia", 0},   {&dib, "dib", 7}, {&dipb, "dipb", 0}};
  }
  std::vector<std::pair<Tova__s1*, const char*>> scalars() {
    return {{&clka, "clka"}, {&clkb, "clkb"}, {&ena, "ena"},   {&enb, "enb"},
            {&ssra, "ssra"}, {&ssrb, "ssrb"}, {&wea, "wea"},   {&web, "web"}};
  }

  Tova__s1 doa, dob, dopb, addra, addrb, dia, dib, dipb;
  Tova__s1 clka, clkb, ena, enb, ssra, ssrb, wea, web;
  std::vector<GenericValue> generics;
  Ram* ram = nullptr;
};

class TestRoot : public Tova__s6 {
 public:
  TestRoot() : Tova__s6(false, "_top", "_top", nullptr, nullptr, Tova::ArchBlk, 0) {}
};

// A timed value for one element of an input of the bench.
struct Stimulus {
  long long time;
  Tova__s1 Bench::*signal;
  int offset;  // element offset from the left bound
  char value;  // std_ulogic code
};

// A fresh design: the bench with the model, a stimulus process that posts
// every stimulus as a transport transaction at its time, and a monitor of
// the watched signals.
struct Design {
  TestRoot* root = nullptr;
  TovaConfigDecl* config = nullptr;
  Bench* bench = nullptr;
  std::vector<Event> events;

  explicit Design(std::vector<GenericValue> generics = {}, std::vector<Stimulus> stimuli = {},
                  std::vector<Tova__s1*> (*watched)(Ram&) = nullptr) {
    TovaDesign::initDesign();
    buildPackages();
    root = tovaCreate<TestRoot>();
    config = new TovaConfigDecl("default");
    bench = tovaCreate<Bench>();
    bench->generics = std::move(generics);
    bench->constructPorts();
    bench->architectureInstantiate(config);
    root->addChild(bench);
    if (!stimuli.empty()) addStimulus(std::move(stimuli));
    if (watched) watch(watched(*bench->ram));
  }

  void addStimulus(std::vector<Stimulus> stimuli) {
    struct Posted {
      Tova__s2* driver;
      Stimulus s;
    };
    auto posted = std::make_shared<std::vector<Posted>>();
    auto* p = new BenchProcess(bench, ":2 stimulus", [posted](BenchProcess&) {
      for (Posted& q : *posted) {
        q.driver->stage[0] = q.s.value;
        q.driver->__f24(q.s.offset, 1, q.s.time);
      }
      posted->clear();
    });
    std::vector<std::pair<Tova__s1*, Tova__s2*>> drivers;
    for (const Stimulus& s : stimuli) {
      Tova__s1* signal = &(bench->*s.signal);
      Tova__s2* d = nullptr;
      for (auto& [sig, drv] : drivers)
        if (sig == signal) d = drv;
      if (!d) {
        d = new Tova__s2(p, signal, nullptr);
        d->__f5();
        drivers.emplace_back(signal, d);
      }
      posted->push_back({d, s});
    }
    globalDesign->addProcess(p, 255);
  }

  void watch(std::vector<Tova__s1*> signals) {
    // The initialisation run logs nothing: no signal has an event yet.
    auto* p = new BenchProcess(bench, ":3 monitor", [this, signals](BenchProcess&) {
      const long long now = *globalKernel->getSimCurrentTime();
      for (Tova__s1* s : signals)
        if (s->__f2()) events.push_back({now, delta(), s->name(), literalsOf(*s)});
    });
    for (Tova__s1* s : signals) s->__f4(&p->wait);
    globalDesign->addProcess(p, 255);
  }

  // Runs the design to stopTime with these further options; returns the
  // exit status.
  int run(const std::string& stopTime = "100ns", std::vector<std::string> options = {}) {
    options.insert(options.begin(), "--stop-time=" + stopTime);
    options.insert(options.begin(), "dualmem_tests");
    std::vector<char*> argv;
    for (std::string& o : options) argv.push_back(o.data());
    argv.push_back(nullptr);
    return globalKernel->runTcl(config, root, "_top", static_cast<int>(options.size()), argv.data());
  }

  static int delta() { return TovaScheduler::instance().delta(); }
};

}  // namespace dualmem_testing
