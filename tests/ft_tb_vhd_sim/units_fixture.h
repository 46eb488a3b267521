// Helpers of the snapshot's unit tests: the packages, a fresh design with a
// test parent elaborated under a root region, and an in-process run.
#pragma once

#include <string>
#include <vector>

#include "../../snapshots/kovo_conf_tb_vhd_sim/testbench_common.h"
#include "cellcomps.h"
#include "cellpkg.h"
#include "frame.h"
#include "numeric_std.h"
#include "std_logic_1164.h"
#include "std_logic_arith.h"
#include "std_logic_unsigned.h"
#include "support/values.h"
#include "textio.h"
#include "vital_primitives.h"
#include "vital_timing.h"

using SL = TovaStdLogic;

inline constexpr long long kNs = 1000000;

template <class P, P*& Global>
void buildPackageOnce(const char* instanceName) {
  if (!Global) tovaConstructPackage<P, Global>(instanceName);
}

// The snapshot's nine packages in the program's order, each built once per
// test program (the loader's test parent may have built the first ones).
inline void buildPackages() {
  buildPackageOnce<Ieee_std_logic_1164, IeeeStd_logic_1164>("Std_logic_1164");
  buildPackageOnce<Std_textio, StdTextio>("Textio");
  buildPackageOnce<Ieee_vital_timing, IeeeVital_timing>("Vital_timing");
  buildPackageOnce<Ieee_vital_primitives, IeeeVital_primitives>("Vital_primitives");
  buildPackageOnce<Ieee_std_logic_arith, IeeeStd_logic_arith>("Std_logic_arith");
  buildPackageOnce<Vanta_cellpkg, VantaCellpkg>("Cellpkg");
  buildPackageOnce<Ieee_std_logic_unsigned, IeeeStd_logic_unsigned>("Std_logic_unsigned");
  buildPackageOnce<Vanta_cellcomps, VantaCellcomps>("Cellcomps");
  buildPackageOnce<Ieee_numeric_std, IeeeNumeric_std>("Numeric_std");
}

// A fresh design: Parent built by `make`, elaborated through a configuration
// that leaves out the instances named in leftOut. Nothing is ever freed.
template <class Parent>
struct TestDesign {
  Tova__s6* root;
  TovaConfigDecl* configuration;
  Parent* parent;

  template <class Make>
  TestDesign(const std::vector<const char*>& leftOut, Make make) {
    buildPackages();
    TovaDesign::initDesign();
    root = tovaCreate<TestBenchRegion>(false, "_top", "_top", nullptr, nullptr, Tova::ArchBlk, 0);
    configuration = new TovaConfigDecl("default");
    for (const char* label : leftOut) configuration->leaveOut(label);
    parent = make();
    parent->constructPorts();
    parent->vhdlArchImplement();
    parent->architectureInstantiate(configuration);
    root->addChild(parent);
  }

  // Runs to stopNs; returns the exit status.
  int run(long long stopNs) {
    std::string stop = "--stop-time=" + std::to_string(stopNs) + "ns";
    std::string program = "ft_tb_vhd_sim_tests";
    char* argv[] = {program.data(), stop.data(), nullptr};
    return globalKernel->runTcl(configuration, root, "_top", 2, argv);
  }
};

// A signal's value as the characters of its std_ulogic codes.
inline std::string text(const Tova__s1& s) {
  std::string t;
  for (int i = 0; i < s.elementCount(); ++i) t += test_values::literal(s.value[i]);
  return t;
}
