// Helpers of the snapshot's tests: its packages, an elaborated test bench
// and an in-process run.
#pragma once

#include <string>
#include <vector>

#include "cellcomps.h"
#include "frame.h"
#include "kovo_conf.h"
#include "kovo_conf_tb.h"
#include "numeric_std.h"
#include "std_logic_1164.h"
#include "std_logic_arith.h"
#include "std_logic_unsigned.h"

using SL = TovaStdLogic;

// The snapshot's packages, each built once per test program.
inline void buildPackages() {
  if (!IeeeStd_logic_1164) tovaConstructPackage<Ieee_std_logic_1164, IeeeStd_logic_1164>("Std_logic_1164");
  if (!IeeeStd_logic_arith) tovaConstructPackage<Ieee_std_logic_arith, IeeeStd_logic_arith>("Std_logic_arith");
  if (!IeeeStd_logic_unsigned)
    tovaConstructPackage<Ieee_std_logic_unsigned, IeeeStd_logic_unsigned>("Std_logic_unsigned");
  if (!IeeeNumeric_std) tovaConstructPackage<Ieee_numeric_std, IeeeNumeric_std>("Numeric_std");
  if (!VantaCellcomps) tovaConstructPackage<Vanta_cellcomps, VantaCellcomps>("Cellcomps");
}

class TestRoot : public Tova__s6 {
 public:
  TestRoot() : Tova__s6(false, "_top", "_top", nullptr, nullptr, Tova::ArchBlk, 0) {}
};

// A fresh design with the test bench elaborated under a root region; the
// configuration leaves out the instances named in leftOut.
struct TestBenchDesign {
  TestRoot* root;
  TovaConfigDecl* configuration;
  Work_kovo_conf_tb_vhd_behavior* bench;

  explicit TestBenchDesign(const std::vector<const char*>& leftOut = {}) {
    TovaDesign::initDesign();
    buildPackages();
    root = tovaCreate<TestRoot>();
    configuration = new TovaConfigDecl("default");
    for (const char* label : leftOut) configuration->leaveOut(label);
    bench = tovaCreate<Work_kovo_conf_tb_vhd_behavior>("kovo_conf_tb_vhd");
    bench->constructPorts();
    bench->vhdlArchImplement();
    bench->architectureInstantiate(configuration);
    root->addChild(bench);
  }

  Work_kovo_conf_behavioral* uut() const {
    return bench->children().empty() ? nullptr : static_cast<Work_kovo_conf_behavioral*>(bench->children()[0]);
  }

  // Runs the design with these options; returns the exit status.
  int run(std::vector<std::string> options) {
    options.insert(options.begin(), "kovo_conf_tb_vhd_sim");
    std::vector<char*> argv;
    for (std::string& o : options) argv.push_back(o.data());
    argv.push_back(nullptr);
    return globalKernel->runTcl(configuration, root, "_top", static_cast<int>(options.size()), argv.data());
  }
};
