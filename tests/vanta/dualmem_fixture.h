// The block RAM model in a scenario (tests/support/scenario.h): the
// scenario's signals, named after the model's ports ('U' on the outputs, '0'
// on the inputs at first),
// are mapped to the ports (DOPB left open when the test asks), and the
// model is elaborated through a configuration with a generic map that sets
// the generics the test names.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dualmem_w1_w9_v.h"
#include "dualmem_w1_w9_v_behavior.h"
#include "cellpkg.h"
#include "frame.h"
#include "scenario.h"
#include "scheduler.h"
#include "std_logic_1164.h"
#include "textio.h"
#include "vital_primitives.h"
#include "vital_timing.h"

namespace dualmem_testing {

using SL = TovaStdLogic;
using Ram = Vanta_dualmem_w1_w9_dualmem_w1_w9_v;
using Behavior = Vanta_dualmem_w1_w9_dualmem_w1_w9_v_vitalbehavior;
using scenario::ns;
using scenario::ps;

// The packages the model reads, each built once per test program, in the
// order of the snapshot's entry.
inline void buildPackages() {
  if (!IeeeStd_logic_1164) tovaConstructPackage<Ieee_std_logic_1164, IeeeStd_logic_1164>("Std_logic_1164");
  if (!StdTextio) tovaConstructPackage<Std_textio, StdTextio>("Textio");
  if (!IeeeVital_timing) tovaConstructPackage<Ieee_vital_timing, IeeeVital_timing>("Vital_timing");
  if (!IeeeVital_primitives) tovaConstructPackage<Ieee_vital_primitives, IeeeVital_primitives>("Vital_primitives");
  if (!VantaCellpkg) tovaConstructPackage<Vanta_cellpkg, VantaCellpkg>("Cellpkg");
}

// The timing package, built first: generic values take their types from it
// before any design exists, also in a test that runs alone.
inline const Ieee_vital_timing& timing() {
  buildPackages();
  return *IeeeVital_timing;
}

// The literals of std_ulogic value bytes.
inline std::string literalsOf(const char* bytes, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(scenario::literal(bytes[i]));
  return s;
}
inline std::string literalsOf(const Tova__s1& s) { return literalsOf(s.value, s.elementCount()); }
inline std::string literalsOf(const Tova__s4& v) { return literalsOf(v.value, v.byteSize); }

// A generic the generic map sets: value bytes and, for an array, bounds.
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
  return {name, bytes, &timing().VitalDelayType01, false, {}};
}

inline GenericValue booleanGeneric(const std::string& name, bool v) {
  return {name, std::string(1, v ? 1 : 0), TovaStandardPkg::Boolean, false, {}};
}

// The model as instance i_buf of the scenario's region.
struct Design {
  scenario::Scenario s;
  Tova__s1 *doa, *dob, *dopb, *addra, *addrb, *clka, *clkb, *dia, *dib, *dipb;
  Tova__s1 *ena, *enb, *ssra, *ssrb, *wea, *web;
  TovaConfigDecl* config;
  Ram* ram = nullptr;

  explicit Design(std::vector<GenericValue> generics = {}, bool dopbOpen = true) {
    buildPackages();
    doa = s.vector("doa", "U");
    dob = s.vector("dob", "UUUUUUUU");
    dopb = s.vector("dopb", "U");
    addra = s.vector("addra", "00000000000000");
    addrb = s.vector("addrb", "00000000000");
    clka = s.logic("clka", '0');
    clkb = s.logic("clkb", '0');
    dia = s.vector("dia", "0");
    dib = s.vector("dib", "00000000");
    dipb = s.vector("dipb", "0");
    ena = s.logic("ena", '0');
    enb = s.logic("enb", '0');
    ssra = s.logic("ssra", '0');
    ssrb = s.logic("ssrb", '0');
    wea = s.logic("wea", '0');
    web = s.logic("web", '0');
    config = new TovaConfigDecl("default");
    Tova__s6* parent = s.region();
    Tova__s6* child = config->instantiate(parent, "i_buf", "dualmem_w1_w9", IF1, 0);
    config->setGeneric(parent, child, GM1, 1, &generics);
    child->constructPorts();
    config->connectSig(parent, child, PM1, 16, "DOA", doa, "DOB", dob, "DOPB", dopbOpen ? nullptr : dopb, "ADDRA",
                       addra, "ADDRB", addrb, "CLKA", clka, "CLKB", clkb, "DIA", dia, "DIB", dib, "DIPB", dipb,
                       "ENA", ena, "ENB", enb, "SSRA", ssra, "SSRB", ssrb, "WEA", wea, "WEB", web);
    child->vhdlArchImplement();
    config->architectureInstantiate(child);
    ram = static_cast<Ram*>(child);
  }

  static Tova__s6* IF1(Tova__s6*, const char* name, int, char*) {
    return createVanta_dualmem_w1_w9_dualmem_w1_w9_v(name ? name : "DUALMEM_W1_W9");
  }
  // The list's one word is the test's generics.
  static void GM1(Tova__s6*, Tova__s6* child, int, char* list) {
    const auto* generics = *reinterpret_cast<const std::vector<GenericValue>* const*>(list);
    for (const GenericValue& g : *generics)
      child->setGeneric(g.name.c_str(), g.bytes.data(), g.array ? &g.bounds : nullptr, g.type);
  }
  static void PM1(Tova__s6*, Tova__s6* child, int count, char* pairs) {
    const auto* words = reinterpret_cast<void* const*>(pairs);
    for (int i = 0; i < count; ++i)
      child->connectSig(static_cast<const char*>(words[2 * i]), static_cast<Tova__s1*>(words[2 * i + 1]), nullptr,
                        nullptr);
  }

  // The model's behaviour process.
  Behavior& behavior() const {
    for (Tova__s7* p : globalDesign->processes())
      if (p->owner() == ram) return *static_cast<Behavior*>(p);
    throw std::logic_error("no behaviour process");
  }

  // Runs the design with these options through the kernel's run operation,
  // standard output captured; returns the exit status.
  int runWith(std::vector<std::string> options, std::string* out) {
    options.insert(options.begin(), "dualmem_tests");
    std::vector<char*> argv;
    for (std::string& o : options) argv.push_back(o.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStdout();
    const int status =
        globalKernel->runTcl(config, s.region()->parent(), "_top", static_cast<int>(options.size()), argv.data());
    *out = testing::internal::GetCapturedStdout();
    return status;
  }
};

// ---- port cycles and probes

// A BIT_VECTOR(0 to 255) of '0' with '1' at the given elements.
inline std::string bits256(std::initializer_list<int> ones) {
  std::string b(256, '0');
  for (int i : ones) b[static_cast<std::size_t>(i)] = '1';
  return b;
}

// The memory at the start of these tests: port A's bit 9 (word 1, bit 1)
// is '1', so port B's word 1 is 00000010, and its parity bit is '1'.
inline std::vector<GenericValue> withImage(std::vector<GenericValue> more) {
  more.push_back(bitsGeneric("INIT_00", bits256({255 - 9})));
  more.push_back(bitsGeneric("INITP_00", bits256({255 - 1})));
  return more;
}

// Clock cycles of the ports: inputs set at t, the clock rising at t + 5 ns
// and falling at t + 10 ns.
struct Cycles {
  Design& d;

  void a(long long t, int address, char we, char di, char ssr = '0', char en = '1') {
    d.s.step(d.ena, t, en);
    d.s.step(d.wea, t, we);
    d.s.step(d.ssra, t, ssr);
    for (int bit = 0; bit < 14; ++bit) d.s.step(d.addra, 13 - bit, t, (address >> bit) & 1 ? '1' : '0');
    d.s.step(d.dia, t, di);
    d.s.step(d.clka, t + 5 * ns, '1');
    d.s.step(d.clka, t + 10 * ns, '0');
  }
  // data: the eight data bits, bit 7 first; then the parity bit.
  void b(long long t, int address, char we, const char* data, char parity, char ssr = '0', char en = '1') {
    d.s.step(d.enb, t, en);
    d.s.step(d.web, t, we);
    d.s.step(d.ssrb, t, ssr);
    for (int bit = 0; bit < 11; ++bit) d.s.step(d.addrb, 10 - bit, t, (address >> bit) & 1 ? '1' : '0');
    for (int i = 0; i < 8; ++i) d.s.step(d.dib, i, t, data[i]);
    d.s.step(d.dipb, t, parity);
    d.s.step(d.clkb, t + 5 * ns, '1');
    d.s.step(d.clkb, t + 10 * ns, '0');
  }
};

// The outputs and memory bits a probe reads at given times.
struct Seen {
  std::string doa, dob, dopb, bitA, wordB;
  bool operator==(const Seen&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << "{doa " << s.doa << ", dob " << s.dob << ", dopb " << s.dopb << ", bit " << s.bitA << ", word "
            << s.wordB << "}";
}

// Probes doa, dob, dopb, port A's bit `bitA` and port B's word `wordB`
// (with parity, parity first) into seen at each time.
inline void probe(Design& d, std::vector<Seen>& seen, std::vector<long long> times, int bitA, int wordB) {
  Behavior& p = d.behavior();
  d.s.timed("probe", std::move(times), [&d, &p, &seen, bitA, wordB](scenario::Process&) {
    const char* word = p.mem.value + (2047 - wordB) * 8;
    seen.push_back({literalsOf(*d.doa), literalsOf(*d.dob), literalsOf(d.ram->dopb),
                     literalsOf(p.mem.value + 16383 - bitA, 1),
                     literalsOf(p.memp.value + 2047 - wordB, 1) + literalsOf(word, 8)});
  });
}

}  // namespace dualmem_testing
