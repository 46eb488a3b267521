// The block RAM model in a scenario (tests/support/scenario.h): the
// scenario's signals, named after the model's ports and all '0' at first,
// are mapped to the ports (DOPB left open when the test asks), and the
// model is elaborated through a configuration with a generic map that sets
// the generics the test names.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "dualmem_w1_w9_v.h"
#include "frame.h"
#include "scenario.h"
#include "scheduler.h"
#include "std_logic_1164.h"
#include "vital_timing.h"

namespace dualmem_testing {

using SL = TovaStdLogic;
using Ram = Vanta_dualmem_w1_w9_dualmem_w1_w9_v;
using scenario::ns;
using scenario::ps;

// The packages the model reads, each built once per test program.
inline void buildPackages() {
  if (!IeeeStd_logic_1164) tovaConstructPackage<Ieee_std_logic_1164, IeeeStd_logic_1164>("Std_logic_1164");
  if (!IeeeVital_timing) tovaConstructPackage<Ieee_vital_timing, IeeeVital_timing>("Vital_timing");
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
  return {name, bytes, &IeeeVital_timing->VitalDelayType01, false, {}};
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
    doa = s.vector("doa", "0");
    dob = s.vector("dob", "00000000");
    dopb = s.vector("dopb", "0");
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

}  // namespace dualmem_testing
