// Design unit flash_test, architecture Behavioral: ports, the two signals
// that join its instances, and the instances uut and uut2.
#include "flash_test.h"

#include "../kovo_conf_tb_vhd_sim/testbench_common.h"
#include "flash.h"
#include "frame.h"
#include "kovo_conf.h"
#include "std_logic_1164.h"
#include "unit_ports.h"

using SL = TovaStdLogic;

// Builds a purely structural level of the design: it owns two signals and two child instances and
// computes nothing itself. Its parent creates the region, calls constructPorts, connects the
// ports, then calls vhdlArchImplement, which makes init_b and fpga_ctrl, and last
// architectureInstantiate, which hands those signals to the children. The order matters because a
// child can only be joined to signals that are already initialized. The configuration object gets
// the IF, GM and PM functions as callbacks for creating a child, setting its generics and joining
// its ports.
Work_flash_test_behavioral::Work_flash_test_behavioral(const char* instanceName)
    : Tova__s6(false, instanceName, "flash_test", "Behavioral", "C:/labproj/KOVO_conf/flash_test.vhd:87",
               Tova::ArchBlk, 30) {}

Work_flash_test_behavioral* createWork_flash_test_behavioral(const char* instanceName) {
  return tovaCreate<Work_flash_test_behavioral>(instanceName);
}

void Work_flash_test_behavioral::constructPorts() {
  // The last column is -1 for the std_logic ports and the high bound for vectors: 31 and 7 match
  // the 31 downto 0 and 7 downto 0 signals that the test bench connects.
  const TovaPortSpec ports[] = {
      {&clk, "clk", Tova::InSig, -1},      {&reset_, "reset", Tova::InSig, -1},  {&re, "re", Tova::InSig, -1},
      {&we, "we", Tova::InSig, -1},        {&addr, "addr", Tova::InSig, 31},     {&wdata, "wdata", Tova::InSig, 7},
      {&rdata, "rdata", Tova::OutSig, 7},  {&ack, "ack", Tova::OutSig, -1},      {&done, "done", Tova::InSig, -1},
      {&cclk, "cclk", Tova::OutSig, -1},   {&prog_b, "prog_b", Tova::OutSig, -1}, {&mq, "mq", Tova::InSig, -1},
      {&md, "md", Tova::OutSig, -1},       {&mc, "mc", Tova::OutSig, -1},        {&mh_n, "mh_n", Tova::OutSig, -1},
      {&mw_n, "mw_n", Tova::OutSig, -1},   {&ms_n, "ms_n", Tova::OutSig, -1},
  };
  tovaConstructPorts(this, ports, &IeeeStd_logic_1164->std_logic, &IeeeStd_logic_1164->std_logic_vector);
}

void Work_flash_test_behavioral::constructObject() {
  // Neither signal is declared with an initial value, so by VHDL rules both start at 'U' until
  // something drives them.
  init_b.initialize("init_b", &IeeeStd_logic_1164->std_logic, this, Tova::InternalSig, nullptr);
  init_b.setDefaultValue(nullptr);
  fpga_ctrl.initialize("fpga_ctrl", &IeeeStd_logic_1164->std_logic_vector, MKConstr(3, 0, Tova::Downto), this,
                       Tova::InternalSig, nullptr, true);
  fpga_ctrl.setDefaultValue(nullptr);
}

// No processes and no concurrent assignments.
void Work_flash_test_behavioral::vhdlArchImplement() { constructObject(); }

void Work_flash_test_behavioral::architectureInstantiate(TovaConfigDecl* configuration) {
  // uut : kovo_conf generic map (step => 4, sim => '1')
  if (Tova__s6* child = configuration->instantiate(this, "uut", "kovo_conf", &IF2, 0)) {
    // Both value pointers are null; the values themselves are the template arguments in GM2.
    configuration->setGeneric(this, child, &GM2, 2, nullptr, nullptr);
    child->constructPorts();
    // The count must equal the number of name and signal pairs that follow, here 11; adding a port
    // means changing both.
    configuration->connectSig(this, child, &PM2, 11, "clk", &clk, "INIT_b", &init_b, "DONE", &done, "FPGA_ctrl",
                              &fpga_ctrl, "MCLK", &mc, "MD", &md, "MS_n", &ms_n, "MW_n", &mw_n, "MH_n", &mh_n,
                              "CCLK", &cclk, "PROG_b", &prog_b);
    child->vhdlArchImplement();
    configuration->architectureInstantiate(child);
  }

  // uut2 : flash, three of its outputs on elements of fpga_ctrl. The kernel
  // records those as (fpga_ctrl, element): the sub-signals below are gone
  // when this returns.
  Tova__s6* child = configuration->instantiate(this, "uut2", "flash", &IF3, 0);
  // A null child ends the method here, whereas a null uut above is merely skipped and uut2 is
  // still built.
  if (!child) return;
  configuration->setGeneric(this, child, &GM3, 0);
  child->constructPorts();
  const TovaType* logic = &IeeeStd_logic_1164->std_logic;
  // The numbers are storage offsets, not VHDL indices. With range 3 downto 0 the leftmost element
  // is stored first, so index i lies at offset 3 - i: index 2 at 1, index 0 at 3 and index 3 at 0.
  // Index 1, at offset 2, is not connected to uut2.
  Tova__s1 fpga_ctrl2(&fpga_ctrl, nullptr, 1, 1, logic);
  Tova__s1 fpga_ctrl0(&fpga_ctrl, nullptr, 3, 3, logic);
  Tova__s1 fpga_ctrl3(&fpga_ctrl, nullptr, 0, 0, logic);
  configuration->connectSig(this, child, &PM3, 13, "clk", &clk, "reset", &reset_, "re", &re, "we", &we, "wdata",
                            &wdata, "addr", &addr, "MQ", &mq, "rdata", &rdata, "ack", &ack, "reconf_b", &fpga_ctrl2,
                            "MD", &fpga_ctrl0, "MW_n", &fpga_ctrl3, "MCS", &init_b);
  child->vhdlArchImplement();
  configuration->architectureInstantiate(child);
}

Tova__s6* IF2(Work_flash_test_behavioral*, const char* instanceName, int, char*) {
  return createKovoConfInstance<createWork_kovo_conf_behavioral>(instanceName);
}

// generic map (step => 4, sim => '1')
void GM2(Work_flash_test_behavioral*, Tova__s6* child, int count, char* values) {
  setKovoConfGenerics<4, SL::One>(child, count, values);
}

void PM2(Work_flash_test_behavioral*, Tova__s6* child, int count, char* pairs) {
  connectPortPairs(child, count, pairs);
}

Tova__s6* IF3(Work_flash_test_behavioral*, const char* instanceName, int, char*) {
  return createWork_flash_behavioral(instanceName ? instanceName : "flash");
}

// flash has no generics.
void GM3(Work_flash_test_behavioral*, Tova__s6*, int, char*) {}

void PM3(Work_flash_test_behavioral*, Tova__s6* child, int count, char* pairs) {
  connectPortPairs(child, count, pairs);
}
