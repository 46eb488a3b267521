// Test bench ft_tb_vhd, architecture behavior: constants, signals, the two
// concurrent assignments, the instance uut and the four processes.
#include "ft_tb.h"

#include <cstring>

#include "flash_test.h"
#include "frame.h"
#include "package_members.h"
#include "std_logic_1164.h"
#include "std_logic_unsigned.h"

// Generates its own stimulus for flash_test from a free-running 16-bit counter. An assignment
// inverts clk every 20 ns; on each rising edge one process advances the counter and derives addr
// and we from its old value, while another derives wdata from the counter whenever it changes. A
// further process inverts mq on falling mc. Process constructors attach wait records and drivers
// to the signals, so constructObject must run first; execute then fills a driver's stage and posts
// it. Posted values become visible only after the activation, so reads within one still see the
// old ones.
static const char* const filename = "C:/labproj/KOVO_conf/ft_tb.vhd";

// Array literals, element 0 first, in std_ulogic codes.
static const char la0[32] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
// Doubles as the value of flash_cntr, so addr returns to 0 when it is loaded from that constant.
static const char la1[32] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
static const char la2[16] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
// Elements 11, 12 and 14 are '1', which are bits 4, 3 and 1: 16 + 8 + 2 = 26.
static const char la3[16] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 2, 3, 2};
static const char la4[8] = {2, 2, 2, 2, 2, 2, 2, 2};
// Only bit 4 is set, so this is 16, the counter value that ends the run of buffer writes.
static const char la5[16] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2};
static const char la6[16] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2};
static const char la7[12] = {2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 3};
// Bits 4 and 0 are set: 17, one past the end value in la5.
static const char la8[16] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 3};

using SL = TovaStdLogic;

// Time is counted in femtoseconds: 20,000,000 fs is 20 ns, which makes the full clock period 40
// ns.
static constexpr long long kHalfPeriod = 20000000;  // 20 ns

Work_ft_tb_vhd_behavior::Work_ft_tb_vhd_behavior(const char* instanceName)
    : TestBenchRegion(false, instanceName, "ft_tb_vhd", "behavior", "C:/labproj/KOVO_conf/ft_tb.vhd:89", Tova::ArchBlk,
                      51) {}

Work_ft_tb_vhd_behavior* createWork_ft_tb_vhd_behavior(const char* instanceName) {
  return tovaCreate<Work_ft_tb_vhd_behavior>(instanceName);
}

void Work_ft_tb_vhd_behavior::constructObject() {
  const TovaType* logic = &IeeeStd_logic_1164->std_logic;
  const TovaType* vector = &IeeeStd_logic_1164->std_logic_vector;
  // The constants come first because addr below takes its initial value, X"400", from
  // flash_buf.value.
  package_members::rebuild(flash_buf, "flash_buf", vector, MKConstr(31, 0, Tova::Downto), la0, false);
  package_members::rebuild(flash_cntr, "flash_cntr", vector, MKConstr(31, 0, Tova::Downto), la1, false);
  counter.initialize("counter", vector, MKConstr(15, 0, Tova::Downto), this, Tova::InternalSig, la2, true);
  // The known start value is essential: the clock is made by inverting clk, and the inverse of 'U'
  // is 'U', so an uninitialized clock would never toggle. The same holds for mq.
  clk.initialize("clk", logic, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
  reset_.initialize("reset", logic, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
  re.initialize("re", logic, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
  we.initialize("we", logic, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
  done.initialize("done", logic, this, Tova::InternalSig, TovaSA::charToMem(SL::One));
  mq.initialize("mq", logic, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
  addr.initialize("addr", vector, MKConstr(31, 0, Tova::Downto), this, Tova::InternalSig, flash_buf.value, true);
  // wdata : std_logic_vector(7 downto 0) := (others => '0')
  wdata.initialize("wdata", vector, MKConstr(7, 0, Tova::Downto), this, Tova::InternalSig, nullptr, true);
  // The elements can be filled only after initialize has set up the signal's storage; the flag
  // then marks the default as given by an expression.
  std::memset(wdata.value, SL::Zero, 8);
  wdata.setDefaultExprFlag(true);
  rdata.initialize("rdata", vector, MKConstr(7, 0, Tova::Downto), this, Tova::InternalSig, nullptr, true);
  rdata.setDefaultValue(nullptr);
  // These are outputs of flash_test, declared without an initial value, so they start at 'U' until
  // driven.
  const std::pair<Tova__s1*, const char*> unset[] = {{&ack, "ack"},   {&cclk, "cclk"}, {&prog_b, "prog_b"},
                                                     {&md, "md"},     {&mc, "mc"},     {&mh_n, "mh_n"},
                                                     {&mw_n, "mw_n"}, {&ms_n, "ms_n"}};
  for (const auto& [signal, name] : unset) {
    signal->initialize(name, logic, this, Tova::InternalSig, nullptr);
    signal->setDefaultValue(nullptr);
  }
}

void Work_ft_tb_vhd_behavior::vhdlArchImplement() {
  // Must come before the processes are created, since their constructors register on these
  // signals.
  constructObject();
  globalDesign->addProcess(TovaConcSigAssign::createConcSigAssign(":108", this, 108, filename,
                                                                  &Work_ft_tb_vhd_behavior_P149Execute, &prog_b, 'e'),
                           255);
  // clk is passed twice because this assignment both waits on it and drives it: each change
  // schedules the next one.
  globalDesign->addProcess(TovaConcSigAssign::createConcSigAssign(":109", this, 109, filename,
                                                                  &Work_ft_tb_vhd_behavior_P154Execute, &clk, 'w',
                                                                  &clk, 'e'),
                           255);
  globalDesign->addProcess(tovaCreate<Work_ft_tb_vhd_behavior_P169>(":110", this), 255);
  globalDesign->addProcess(tovaCreate<Work_ft_tb_vhd_behavior_P183>(":111", this), 255);
  globalDesign->addProcess(tovaCreate<Work_ft_tb_vhd_behavior_P252>(":117", this), 255);
  globalDesign->addProcess(tovaCreate<Work_ft_tb_vhd_behavior_tb>(":138 tb", this), 255);
}

// uut : flash_test, every port to the signal of its name.
void Work_ft_tb_vhd_behavior::architectureInstantiate(TovaConfigDecl* configuration) {
  Tova__s6* child = configuration->instantiate(this, "uut", "flash_test", &IF4, 0);
  if (!child) return;
  configuration->setGeneric(this, child, &GM4, 0);
  // The ports must exist before connectSig can join them, and the child's own signals, made by
  // vhdlArchImplement, before its instances are built.
  child->constructPorts();
  configuration->connectSig(this, child, &PM4, 17, "clk", &clk, "reset", &reset_, "re", &re, "we", &we, "addr",
                            &addr, "wdata", &wdata, "done", &done, "mq", &mq, "rdata", &rdata, "ack", &ack, "cclk",
                            &cclk, "prog_b", &prog_b, "md", &md, "mc", &mc, "mh_n", &mh_n, "mw_n", &mw_n, "ms_n",
                            &ms_n);
  child->vhdlArchImplement();
  configuration->architectureInstantiate(child);
}

Tova__s6* IF4(Work_ft_tb_vhd_behavior*, const char* instanceName, int, char*) {
  return createWork_flash_test_behavioral(instanceName ? instanceName : "flash_test");
}

// flash_test has no generics.
void GM4(Work_ft_tb_vhd_behavior*, Tova__s6*, int, char*) {}

void PM4(Work_ft_tb_vhd_behavior*, Tova__s6* child, int count, char* pairs) { connectPortPairs(child, count, pairs); }

// Line 108: prog_b <= 'H', a weak pull-up against flash_test's prog_b.
void Work_ft_tb_vhd_behavior_P149Execute(Work_ft_tb_vhd_behavior*, Tova__s2* driver) {
  globalKernel->statementHook(108, filename);
  driver->stage[0] = SL::H;
  driver->__f25();
}

// Line 109: clk <= not clk after 20 ns.
void Work_ft_tb_vhd_behavior_P154Execute(Work_ft_tb_vhd_behavior* unit, Tova__s2* driver) {
  globalKernel->statementHook(109, filename);
  // Starting from '0', the inversion gives rising edges at 20, 60 and 100 ns and so on.
  driver->stage[0] = IeeeStd_logic_1164->G1M(unit->clk.value[0]);
  driver->__f24(0, 1, kHalfPeriod);
  driver->__f17(kHalfPeriod, kHalfPeriod);
}

Work_ft_tb_vhd_behavior_P169::Work_ft_tb_vhd_behavior_P169(const char* label, Work_ft_tb_vhd_behavior* owner)
    : Tova__s7(filename, label, owner), unit(owner), waitRecord(this), wdataDriver(nullptr),
      b0(TovaMemPool::getTovaConstraints(1)) {
  owner->counter.__f4(&waitRecord);
  // Offsets 8 to 15 are the low byte, bits 7 downto 0, which execute reads as a separate slice.
  owner->counter.__f4(&waitRecord, 8, 15);
  wdataDriver = new Tova__s2(this, &owner->wdata, nullptr);
  wdataDriver->__f5();
}

// Copies the counter's low byte to wdata, except at counter 26, where wdata is zero. For example,
// counter X"0012" gives X"12". The literal's bounds run 0 to 15 while the counter's run 15 downto
// 0, but both store the leftmost bit first, so they compare correctly.
void Work_ft_tb_vhd_behavior_P169::execute() {
  const Tova__s1& counter = unit->counter;
  b0->setConstraints(0, 15, Tova::To);
  if (IeeeStd_logic_unsigned->Equal_StdV_StdV(counter.value, counter.bounds, la3, b0))
    std::memcpy(wdataDriver->stage, la4, 8);
  else
    std::memcpy(wdataDriver->stage, counter.value + 8, 8);
  wdataDriver->__f25();
  waitRecord.setStatus(true);
}

Work_ft_tb_vhd_behavior_P183::Work_ft_tb_vhd_behavior_P183(const char* label, Work_ft_tb_vhd_behavior* owner)
    : TestBenchProcess(filename, label, owner), mqDriver(nullptr), waitRecord(this) {
  // The event attribute has to be registered for the edge test in execute.
  owner->mc.registerAttrib(Tova::EventAttr);
  owner->mc.__f4(&waitRecord);
  mqDriver = new Tova__s2(this, &owner->mq, nullptr);
  mqDriver->__f5();
}

void Work_ft_tb_vhd_behavior_P183::execute() {
  Work_ft_tb_vhd_behavior* u = unit;
  globalKernel->statementHook(113, filename);
  // An event that leaves mc at '0' counts as the falling edge; the previous level is not checked,
  // so a first change from 'U' to '0' also inverts mq.
  if (u->mc.__f2() && u->mc.value[0] == SL::Zero) {
    globalKernel->statementHook(114, filename);
    mqDriver->stage[0] = IeeeStd_logic_1164->G1M(u->mq.value[0]);
    mqDriver->__f25();
  }
  waitRecord.setStatus(true);
}

Work_ft_tb_vhd_behavior_P252::Work_ft_tb_vhd_behavior_P252(const char* label, Work_ft_tb_vhd_behavior* owner)
    : TestBenchProcess(filename, label, owner), counterDriver(nullptr), addrDriver(nullptr), weDriver(nullptr),
      waitRecord(this), t0(0), r0(nullptr), b0(TovaMemPool::getTovaConstraints(1)),
      b1(TovaMemPool::getTovaConstraints(1)), b2(TovaMemPool::getTovaConstraints(1)) {
  owner->clk.registerAttrib(Tova::EventAttr);
  // Only clk wakes this process; counter, addr and we are merely sampled at its edges.
  owner->clk.__f4(&waitRecord);
  counterDriver = new Tova__s2(this, &owner->counter, nullptr);
  addrDriver = new Tova__s2(this, &owner->addr, nullptr);
  weDriver = new Tova__s2(this, &owner->we, nullptr);
  counterDriver->__f5();
  addrDriver->__f5();
  weDriver->__f5();
}

void Work_ft_tb_vhd_behavior_P252::execute() {
  Work_ft_tb_vhd_behavior* u = unit;
  Ieee_std_logic_unsigned* arith = IeeeStd_logic_unsigned;
  const Tova__s1& counter = u->counter;
  const Tova__s1& addr = u->addr;

  globalKernel->statementHook(119, filename);
  if (u->clk.__f2() && u->clk.value[0] == SL::One) {
    globalKernel->statementHook(120, filename);
    // The sum keeps the counter's 16 bits, so 65535 wraps to 0 and the stimulus repeats. The
    // addition also fills b0 with the result's bounds, so its length may be read only afterwards.
    r0 = arith->Add26(b0, counter.value, counter.bounds, 1);
    TOVAMEMARRAYCPY(counterDriver->stage, 16, r0, b0->length());
    counterDriver->__f25();

    globalKernel->statementHook(121, filename);
    // These bounds serve every 16-element literal compared below, so they must be set before the
    // first comparison.
    b1->setConstraints(0, 15, Tova::To);
    t0 = arith->Less113(counter.value, counter.bounds, la5, b1);
    // we is still the value from before this edge. It is first raised at counter 1, so addr first
    // steps at counter 2, from X"400" to X"401".
    if (t0) t0 = u->we.value[0] == SL::One;
    if (t0) {
      globalKernel->statementHook(122, filename);
      r0 = arith->Add26(b0, addr.value, addr.bounds, 1);
      TOVAMEMARRAYCPY(addrDriver->stage, 32, r0, b0->length());
      addrDriver->__f25();

      // A second assignment in this activation replaces the first: at
      // counter X"0004" addr grows by X"201" instead of 1.
      globalKernel->statementHook(123, filename);
      if (arith->Equal_StdV_StdV(counter.value, counter.bounds, la6, b1)) {
        globalKernel->statementHook(124, filename);
        b2->setConstraints(0, 11, Tova::To);
        // addr.value is still the old address, not the sum staged above: at counter 4 it is
        // X"402", giving X"603". Steps of 1 then continue up to X"60E" at counter 15.
        r0 = arith->Add17(b0, addr.value, addr.bounds, la7, b2);
        TOVAMEMARRAYCPY(addrDriver->stage, 32, r0, b0->length());
        addrDriver->__f25();
      }
    } else if (arith->Equal_StdV_StdV(counter.value, counter.bounds, la5, b1)) {
      globalKernel->statementHook(127, filename);
      // At counter 16 addr goes to 0, ready for the single write that follows.
      std::memcpy(addrDriver->stage, u->flash_cntr.value, 32);
      addrDriver->__f25();
    }

    globalKernel->statementHook(129, filename);
    // Raises we at counters 1 to 15 and again at 17, and lowers it at all other values. Since the
    // change shows after the edge, we is high while the counter reads 2 to 16, and then 18, when
    // addr is 0 and wdata is X"12".
    t0 = arith->Greater_StdV_StdV(counter.value, counter.bounds, la2, b1);
    if (t0) t0 = arith->Less113(counter.value, counter.bounds, la5, b1);
    if (t0) {
      globalKernel->statementHook(130, filename);
      weDriver->stage[0] = SL::One;
    } else if (arith->Equal_StdV_StdV(counter.value, counter.bounds, la8, b1)) {
      globalKernel->statementHook(132, filename);
      weDriver->stage[0] = SL::One;
    } else {
      globalKernel->statementHook(134, filename);
      weDriver->stage[0] = SL::Zero;
    }
    weDriver->__f25();
  }
  // Reached on falling edges too, so every activation ends by setting the wait status.
  waitRecord.setStatus(true);
}

// Unlike the processes above, this constructor registers no signals and creates no drivers; it
// only passes its arguments to the base class.
Work_ft_tb_vhd_behavior_tb::Work_ft_tb_vhd_behavior_tb(const char* label, Work_ft_tb_vhd_behavior* owner)
    : TestBenchWaitProcess(filename, label, owner, 142, 146) {}
