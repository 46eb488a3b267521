// Test bench kovo_conf_tb_vhd, architecture behavior.
#include "kovo_conf_tb.h"

#include "frame.h"
#include "kovo_conf.h"
#include "std_logic_1164.h"
#include "std_logic_unsigned.h"

namespace {

const char* const filename = "C:/labproj/KOVO_conf/kovo_conf_tb.vhd";

using SL = TovaStdLogic;

// Time is counted in femtoseconds, so 20 ns is 20 x 1,000,000. A full clk period is 40 ns, with
// the first rising edge at 20 ns.
constexpr long long kHalfPeriod = 20000000;  // 20 ns

// As in kovo_conf.cpp, 2 is '0' and 3 is '1', leftmost first. la1 has only twelve elements and is
// 256; la2 is 4098, la3 4096 and la4 1.
const char la0[] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
const char la1[] = {2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2};
const char la2[] = {2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2};
const char la3[] = {2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
const char la4[] = {2, 2, 2, 2, 2, 2, 2, 3};

void hook(int line) { globalKernel->statementHook(line, filename); }

}  // namespace

Work_kovo_conf_tb_vhd_behavior* createWork_kovo_conf_tb_vhd_behavior(const char* instanceName) {
  return tovaCreate<Work_kovo_conf_tb_vhd_behavior>(instanceName);
}

Work_kovo_conf_tb_vhd_behavior::Work_kovo_conf_tb_vhd_behavior(const char* instanceName)
    : TestBenchRegion(false, instanceName, "kovo_conf_tb_vhd", "behavior", "C:/labproj/KOVO_conf/kovo_conf_tb.vhd:76",
                      Tova::ArchBlk, 40) {}

Work_kovo_conf_tb_vhd_behavior::~Work_kovo_conf_tb_vhd_behavior() = default;

void Work_kovo_conf_tb_vhd_behavior::constructObject() {
  const TovaType* sl = &IeeeStd_logic_1164->std_logic;
  const TovaType* slv = &IeeeStd_logic_1164->std_logic_vector;
  // The count needs known zeros to start from, since adding 1 to 'U' elements gives 'X' and not a
  // number.
  cntr.initialize("cntr", slv, MKConstr(15, 0, Tova::Downto), this, Tova::InternalSig, la0, true);
  // clk needs a definite start: not 'U' is again 'U', so without this '0' the clock assignment
  // would never make an edge.
  clk.initialize("clk", sl, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
  init_b.initialize("init_b", sl, this, Tova::InternalSig, TovaSA::charToMem(SL::One));
  // No assignment in this bench drives done, so the instance reads '0' and puts its own pattern on
  // md, not fpga_ctrl(0).
  done.initialize("done", sl, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
  fpga_ctrl.initialize("fpga_ctrl", slv, MKConstr(3, 0, Tova::Downto), this, Tova::InternalSig, nullptr, true);
  fpga_ctrl.setDefaultValue(nullptr);
  mclk.initialize("mclk", sl, this, Tova::InternalSig, nullptr);
  mclk.setDefaultValue(nullptr);
  md.initialize("md", sl, this, Tova::InternalSig, nullptr);
  md.setDefaultValue(nullptr);
  ms_n.initialize("ms_n", sl, this, Tova::InternalSig, nullptr);
  ms_n.setDefaultValue(nullptr);
  mw_n.initialize("mw_n", sl, this, Tova::InternalSig, nullptr);
  mw_n.setDefaultValue(nullptr);
  mh_n.initialize("mh_n", sl, this, Tova::InternalSig, nullptr);
  mh_n.setDefaultValue(nullptr);
  cclk.initialize("cclk", sl, this, Tova::InternalSig, nullptr);
  cclk.setDefaultValue(nullptr);
  prog_b.initialize("prog_b", sl, this, Tova::InternalSig, nullptr);
  prog_b.setDefaultValue(nullptr);
}

void Work_kovo_conf_tb_vhd_behavior::vhdlArchImplement() {
  // Signals must be initialized before the processes below are made, as these attach drivers and
  // waits to them.
  constructObject();
  // The index pair picks the element to drive. Bit n of fpga_ctrl(3 downto 0) is element 3 - n, so
  // 0 is fpga_ctrl(3), 1 is fpga_ctrl(2) and 3 is fpga_ctrl(0). Element 2, fpga_ctrl(1), is left
  // to the instance.
  globalDesign->addProcess(TovaConcSigAssign::createConcSigAssign(":76", this, 76, filename,
                                                                  Work_kovo_conf_tb_vhd_behavior_P77Execute, 0, 0,
                                                                  &fpga_ctrl, 'e'),
                           255);
  globalDesign->addProcess(TovaConcSigAssign::createConcSigAssign(":77", this, 77, filename,
                                                                  Work_kovo_conf_tb_vhd_behavior_P81Execute, 1, 1,
                                                                  &fpga_ctrl, 'e'),
                           255);
  globalDesign->addProcess(TovaConcSigAssign::createConcSigAssign(":78", this, 78, filename,
                                                                  Work_kovo_conf_tb_vhd_behavior_P85Execute, 3, 3,
                                                                  &fpga_ctrl, 'e'),
                           255);
  globalDesign->addProcess(TovaConcSigAssign::createConcSigAssign(":79", this, 79, filename,
                                                                  Work_kovo_conf_tb_vhd_behavior_P87Execute, &prog_b,
                                                                  'e'),
                           255);
  // clk is named twice, as trigger and as target, so each change of it schedules the next.
  globalDesign->addProcess(TovaConcSigAssign::createConcSigAssign(":94", this, 94, filename,
                                                                  Work_kovo_conf_tb_vhd_behavior_P108Execute, &clk,
                                                                  'w', &clk, 'e'),
                           255);
  globalDesign->addProcess(tovaCreate<Work_kovo_conf_tb_vhd_behavior_P165>(":95", this), 255);
  globalDesign->addProcess(tovaCreate<Work_kovo_conf_tb_vhd_behavior_tb>(":118 tb", this), 255);
}

// uut : kovo_conf, with no generic map.
void Work_kovo_conf_tb_vhd_behavior::architectureInstantiate(TovaConfigDecl* configuration) {
  Tova__s6* child = configuration->instantiate(this, "uut", "kovo_conf", IF1, 0);
  if (!child) return;
  configuration->setGeneric(this, child, GM1, 2, nullptr, nullptr);
  // The order matters: ports must exist before connectSig can bind them, and vhdlArchImplement
  // comes after both, because the processes it makes attach to ports such as clk and prog_b.
  child->constructPorts();
  // 11 is the number of name and signal pairs that follow and has to change with the list.
  configuration->connectSig(this, child, PM1, 11, "clk", &clk, "INIT_b", &init_b, "DONE", &done, "FPGA_ctrl",
                            &fpga_ctrl, "MCLK", &mclk, "MD", &md, "MS_n", &ms_n, "MW_n", &mw_n, "MH_n", &mh_n,
                            "CCLK", &cclk, "PROG_b", &prog_b);
  child->vhdlArchImplement();
  configuration->architectureInstantiate(child);
}

Tova__s6* IF1(Work_kovo_conf_tb_vhd_behavior*, const char* instanceName, int, char*) {
  return createKovoConfInstance<createWork_kovo_conf_behavioral>(instanceName);
}

// No generic map: the defaults of the component declaration.
void GM1(Work_kovo_conf_tb_vhd_behavior*, Tova__s6* child, int count, char* values) {
  setKovoConfGenerics<1, SL::Zero>(child, count, values);
}

void PM1(Work_kovo_conf_tb_vhd_behavior*, Tova__s6* child, int count, char* pairs) {
  connectPortPairs(child, count, pairs);
}

// fpga_ctrl(3) <= '1'
void Work_kovo_conf_tb_vhd_behavior_P77Execute(Work_kovo_conf_tb_vhd_behavior*, Tova__s2* driver) {
  hook(76);
  driver->stage[0] = SL::One;
  driver->__f24(0, 1, 0);
}

// fpga_ctrl(2) <= '1'
void Work_kovo_conf_tb_vhd_behavior_P81Execute(Work_kovo_conf_tb_vhd_behavior*, Tova__s2* driver) {
  hook(77);
  driver->stage[0] = SL::One;
  driver->__f24(1, 1, 0);
}

// fpga_ctrl(0) <= '0'
void Work_kovo_conf_tb_vhd_behavior_P85Execute(Work_kovo_conf_tb_vhd_behavior*, Tova__s2* driver) {
  hook(78);
  driver->stage[0] = SL::Zero;
  driver->__f24(3, 1, 0);
}

// prog_b <= 'H'
void Work_kovo_conf_tb_vhd_behavior_P87Execute(Work_kovo_conf_tb_vhd_behavior*, Tova__s2* driver) {
  hook(79);
  // A weak '1': it holds prog_b high while the instance drives 'Z' and yields when the instance
  // drives '0'.
  driver->stage[0] = SL::H;
  driver->__f25();
}

// clk <= not clk after 20 ns
void Work_kovo_conf_tb_vhd_behavior_P108Execute(Work_kovo_conf_tb_vhd_behavior* unit, Tova__s2* driver) {
  hook(94);
  driver->stage[0] = IeeeStd_logic_1164->G1M(unit->clk.value[0]);
  // The arguments are first element, element count and delay; the other assignments pass 0 as the
  // delay.
  driver->__f24(0, 1, kHalfPeriod);
  driver->__f17(kHalfPeriod, kHalfPeriod);
}

Work_kovo_conf_tb_vhd_behavior_P165::Work_kovo_conf_tb_vhd_behavior_P165(const char* label,
                                                                         Work_kovo_conf_tb_vhd_behavior* owner)
    : TestBenchProcess(filename, label, owner), cntrDriver(nullptr), init_bDriver(nullptr), fpga_ctrlDriver(nullptr),
      waitRecord(this), bounds(TovaMemPool::getTovaConstraints(1)), sum(nullptr), cell(0),
      literalBounds(TovaMemPool::getTovaConstraints(1)) {
  unit->clk.registerAttrib(Tova::EventAttr);
  unit->clk.__f4(&waitRecord);
  cntrDriver = new Tova__s2(this, &unit->cntr, nullptr);
  init_bDriver = new Tova__s2(this, &unit->init_b, nullptr);
  fpga_ctrlDriver = new Tova__s2(this, &unit->fpga_ctrl, nullptr);
  cntrDriver->__f5();
  init_bDriver->__f5();
  // fpga_ctrl(0) only.
  fpga_ctrlDriver->__f5(3, 3);
  fpga_ctrlDriver->markAsBitDriven();
}

void Work_kovo_conf_tb_vhd_behavior_P165::execute() {
  Work_kovo_conf_tb_vhd_behavior* u = unit;
  Ieee_std_logic_unsigned* a = IeeeStd_logic_unsigned;
  hook(97);
  if (u->clk.__f2() && u->clk.value[0] == SL::One) {
    const char* cntr = u->cntr.value;
    hook(98);
    // cntr keeps the old count during this activation, as the sum only goes to the driver. The
    // comparisons below see 0 on the first rising edge and 256 on the 257th. After 65535 the
    // sixteen bits wrap to 0.
    sum = a->Add26(bounds, cntr, u->cntr.bounds, 1);
    // The copy has to come before bounds is refilled below, for Add26 leaves the range of the sum
    // there and the length is read from it.
    TOVAMEMARRAYCPY(cntrDriver->stage, 16, sum, bounds->length());
    cntrDriver->__f25();

    hook(100);
    bounds->setConstraints(0, 11, Tova::To);
    // The literal is four elements shorter than cntr; the unsigned comparison extends it with
    // zeros, so it matches a count of 256.
    cell = a->Equal_StdV_StdV(cntr, u->cntr.bounds, la1, bounds);
    if (cell) {
      hook(101);
      init_bDriver->stage[0] = SL::One;
      init_bDriver->__f25();
    } else {
      bounds->setConstraints(0, 15, Tova::To);
      cell = a->Equal_StdV_StdV(cntr, u->cntr.bounds, la2, bounds);
    }

    hook(105);
    bounds->setConstraints(0, 15, Tova::To);
    cell = a->Equal_StdV_StdV(cntr, u->cntr.bounds, la3, bounds);

    hook(108);
    // Element 3 is cntr(12) and element 14 is cntr(1). For counts 4096 to 8191 this driver of
    // fpga_ctrl(0) therefore follows cntr(1), two clocks at '0' and two at '1'; while cntr(12) is
    // '0' it keeps its last value.
    if (cntr[3] == SL::One) {
      hook(109);
      fpga_ctrlDriver->stage[0] = cntr[14];
      fpga_ctrlDriver->__f24(3, 1, 0);
    }

    hook(111);
    // bounds now describes the slice of cntr, so the literal needs a record of its own. No offset
    // is added, since cntr(15) is element 0.
    bounds->setConstraints(15, 8, Tova::Downto);
    literalBounds->setConstraints(0, 7, Tova::To);
    cell = a->Equal_StdV_StdV(cntr, bounds, la4, literalBounds);
  }
  waitRecord.setStatus(true);
}

// No execute is defined for this process; its waits run in the base class.
Work_kovo_conf_tb_vhd_behavior_tb::Work_kovo_conf_tb_vhd_behavior_tb(const char* label,
                                                                     Work_kovo_conf_tb_vhd_behavior* owner)
    : TestBenchWaitProcess(filename, label, owner, 122, 126) {}
