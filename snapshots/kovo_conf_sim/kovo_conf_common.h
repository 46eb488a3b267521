// The kovo_conf code that all revisions of the unit share: the architecture
// frame (generics, ports, their construction, the empty reset and
// architectureInstantiate), the bodies of the concurrent assignments of
// lines 60, 61 and 62, and the frame of the clocked process (owner, wait
// record, empty reset and the destructors). Each snapshot's kovo_conf source
// derives its architecture and clocked process from the frames and compiles
// the one body under its own names through one-line forwarders:
//
//   class Work_kovo_conf_behavioral : public KovoConfArchitecture { ... };
//   void Work_kovo_conf_behavioral_P24Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver) {
//     kovoConfLine60(unit, driver);
//   }
//   void Work_kovo_conf_behavioral::constructPorts() { kovoConfConstructPorts(this, Tova::InSig); }
//   class Work_kovo_conf_behavioral_P224 : public KovoConfClockedProcess<Work_kovo_conf_behavioral> { ... };
//
// kovoConfLine62 requires a public Tova__s1 member en_mclk (std_logic) of the
// revision. Every call reads the std_logic_1164 package through
// IeeeStd_logic_1164.
//
// The revisions with the counter in cntr(23 downto 0) (revisions 1 and 3)
// also share their first five signals (KovoConfCounterArchitecture), the
// eight drivers of their clocked process and the temporaries its shared
// statements use (KovoConfCounterProcess), and those statements:
// kovoConfLine66 and the ones after it, some with the revision's condition. Their Proc is the revision's process
// class, derived from KovoConfCounterProcess.
#pragma once

#include <cstring>

#include "std_logic_1164.h"
#include "std_logic_unsigned.h"
#include "tova.h"
#include "unit_ports.h"

// Source path of the unit, handed to the kernel with every location.
inline constexpr const char* kovoConfFilename = "C:/labproj/KOVO_conf/kovo_conf.vhd";

// The architecture frame of every revision: the region of unit kovo_conf,
// architecture Behavioral, the generics step (1) and sim ('0') registered in
// that order, and the eleven ports. The unit has no component instances and
// re-initialises nothing. A revision adds its signals after these members.
class KovoConfArchitecture : public Tova__s6 {
 public:
  ~KovoConfArchitecture() override = default;
  void reset() override {}
  void architectureInstantiate(TovaConfigDecl*) override {}

  // Generics.
  Tova__s4 step;
  Tova__s4 sim;
  // Ports.
  Tova__s1 clk;
  Tova__s1 mclk;
  Tova__s1 md;
  Tova__s1 ms_n;
  Tova__s1 mw_n;
  Tova__s1 mh_n;
  Tova__s1 init_b;
  Tova__s1 done;
  Tova__s1 cclk;
  Tova__s1 prog_b;
  Tova__s1 fpga_ctrl;

 protected:
  // Members are built in declaration order, so a throwing member unwinds
  // those before it and the region base.
  KovoConfArchitecture(const char* instanceName, int unitNumber)
      : Tova__s6(false, instanceName, "kovo_conf", "Behavioral", "C:/labproj/KOVO_conf/kovo_conf.vhd:60",
                 Tova::ArchBlk, unitNumber),
        step("step", TovaSA::intToMem(1), TovaStandardPkg::Integer, false),
        sim("sim", TovaSA::charToMem(TovaStdLogic::Zero), &IeeeStd_logic_1164->std_logic, false) {
    addVar(&step);
    addVar(&sim);
  }
};

// Line 60: mw_n <= fpga_ctrl(3).
inline void kovoConfLine60(KovoConfArchitecture* unit, Tova__s2* driver) {
  globalKernel->statementHook(60, kovoConfFilename);
  driver->stage[0] = unit->fpga_ctrl.value[0];
  driver->__f26();
}

// Line 61: mh_n <= '1'. Created without sensitivity, it runs once.
inline void kovoConfLine61(KovoConfArchitecture*, Tova__s2* driver) {
  globalKernel->statementHook(61, kovoConfFilename);
  driver->stage[0] = TovaStdLogic::One;
  driver->__f26();
}

// Line 62: ms_n <= not en_mclk.
template <class Arch>
void kovoConfLine62(Arch* unit, Tova__s2* driver) {
  globalKernel->statementHook(62, kovoConfFilename);
  driver->stage[0] = IeeeStd_logic_1164->G1M(unit->en_mclk.value[0]);
  driver->__f26();
}

// Adds the concurrent assignments of lines 60, 61 and 62, the first
// processes of every revision, with the revision's bodies of them.
template <class Arch>
void kovoConfAddLines60To62(Arch* unit, void (*line60)(Arch*, Tova__s2*), void (*line61)(Arch*, Tova__s2*),
                            void (*line62)(Arch*, Tova__s2*)) {
  globalDesign->addProcess(TovaConcSigAssign::createConcSigAssign(":60", unit, 60, kovoConfFilename, line60,
                                                                  &unit->mw_n, 'r', &unit->fpga_ctrl, 0, 0, 'e'),
                           255);
  globalDesign->addProcess(
      TovaConcSigAssign::createConcSigAssign(":61", unit, 61, kovoConfFilename, line61, &unit->mh_n, 'e'), 255);
  globalDesign->addProcess(TovaConcSigAssign::createConcSigAssign(":62", unit, 62, kovoConfFilename, line62,
                                                                  &unit->ms_n, 'w', &unit->en_mclk, 'e'),
                           255);
}

// The eleven ports in port-clause order. fpga_ctrl is of mode in
// (Tova::InSig) in revisions 1 and 3 and inout (Tova::InoutSig) in revision
// 2, which drives fpga_ctrl(1).
inline void kovoConfConstructPorts(KovoConfArchitecture* unit, int fpgaCtrlKind) {
  const TovaPortSpec ports[] = {
      {&unit->clk, "clk", Tova::InSig, -1},       {&unit->mclk, "mclk", Tova::OutSig, -1},
      {&unit->md, "md", Tova::OutSig, -1},        {&unit->ms_n, "ms_n", Tova::OutSig, -1},
      {&unit->mw_n, "mw_n", Tova::OutSig, -1},    {&unit->mh_n, "mh_n", Tova::OutSig, -1},
      {&unit->init_b, "init_b", Tova::InSig, -1}, {&unit->done, "done", Tova::InSig, -1},
      {&unit->cclk, "cclk", Tova::OutSig, -1},    {&unit->prog_b, "prog_b", Tova::OutSig, -1},
      {&unit->fpga_ctrl, "fpga_ctrl", fpgaCtrlKind, 3},
  };
  tovaConstructPorts(unit, ports, &IeeeStd_logic_1164->std_logic, &IeeeStd_logic_1164->std_logic_vector);
}

// Base of the clocked process of every revision: the process base on the
// unit's source path, the owner and the wait record. The derived class adds
// its drivers and temporaries. Destruction takes down the wait record and
// then the process base; the drivers belong to the kernel and stay.
template <class Arch>
class KovoConfClockedProcess : public Tova__s7 {
 public:
  ~KovoConfClockedProcess() override = default;
  void reset() override {}

  Arch* unit;
  TovaWaitInfo waitRecord;

 protected:
  KovoConfClockedProcess(const char* label, Arch* owner)
      : Tova__s7(kovoConfFilename, label, owner), unit(owner), waitRecord(this) {}
};

// The architecture of revisions 1 and 3: the frame and the signals both
// declare first, the counter cntr(23 downto 0) and four flags.
class KovoConfCounterArchitecture : public KovoConfArchitecture {
 public:
  ~KovoConfCounterArchitecture() override = default;

  // Signals.
  Tova__s1 cntr;
  Tova__s1 clkdv2;
  Tova__s1 en_mclk;
  Tova__s1 en_cclk;
  Tova__s1 backup;

 protected:
  using KovoConfArchitecture::KovoConfArchitecture;

  // Initialises the five signals in declaration order, cntr to the literal
  // zeros24 (others => '0'); a revision initialises its own signals after
  // them.
  void constructCounterSignals(const char* zeros24) {
    const TovaType* logic = &IeeeStd_logic_1164->std_logic;
    cntr.initialize("cntr", &IeeeStd_logic_1164->std_logic_vector, MKConstr(23, 0, Tova::Downto), this,
                    Tova::InternalSig, zeros24, true);
    clkdv2.initialize("clkdv2", logic, this, Tova::InternalSig, TovaSA::charToMem(TovaStdLogic::Zero));
    en_mclk.initialize("en_mclk", logic, this, Tova::InternalSig, TovaSA::charToMem(TovaStdLogic::Zero));
    en_cclk.initialize("en_cclk", logic, this, Tova::InternalSig, TovaSA::charToMem(TovaStdLogic::Zero));
    backup.initialize("backup", logic, this, Tova::InternalSig, TovaSA::charToMem(TovaStdLogic::Zero));
  }
};

// The clocked process of revisions 1 and 3, sensitive to clk: its eight
// drivers, created and registered in the order the signals are first
// assigned, and the temporaries of the shared statements. A revision adds
// the drivers of its further targets after these, and its own temporaries.
template <class Arch>
class KovoConfCounterProcess : public KovoConfClockedProcess<Arch> {
 public:
  ~KovoConfCounterProcess() override = default;

  // Drivers, in the order the signals are first assigned.
  Tova__s2* en_mclkDriver;
  Tova__s2* clkdv2Driver;
  Tova__s2* mclkDriver;
  Tova__s2* cclkDriver;
  Tova__s2* mdDriver;
  Tova__s2* cntrDriver;
  Tova__s2* en_cclkDriver;
  Tova__s2* backupDriver;
  // Expression temporaries: intermediate logic and BOOLEAN results, the
  // last array result, and bounds records of slices and literals.
  char t0 = 0;
  char t1 = 0;
  char t2 = 0;
  char* r0 = nullptr;
  TovaConstraints* b0 = TovaMemPool::getTovaConstraints(1);
  TovaConstraints* b1 = TovaMemPool::getTovaConstraints(1);
  TovaConstraints* b2 = TovaMemPool::getTovaConstraints(1);
  TovaConstraints* b3 = TovaMemPool::getTovaConstraints(1);

 protected:
  KovoConfCounterProcess(const char* label, Arch* owner) : KovoConfClockedProcess<Arch>(label, owner) {
    owner->clk.registerAttrib(Tova::EventAttr);
    owner->clk.__f4(&this->waitRecord);
    en_mclkDriver = new Tova__s2(this, &owner->en_mclk, nullptr);
    clkdv2Driver = new Tova__s2(this, &owner->clkdv2, nullptr);
    mclkDriver = new Tova__s2(this, &owner->mclk, nullptr);
    cclkDriver = new Tova__s2(this, &owner->cclk, nullptr);
    mdDriver = new Tova__s2(this, &owner->md, nullptr);
    cntrDriver = new Tova__s2(this, &owner->cntr, nullptr);
    en_cclkDriver = new Tova__s2(this, &owner->en_cclk, nullptr);
    backupDriver = new Tova__s2(this, &owner->backup, nullptr);
    en_mclkDriver->__f5();
    clkdv2Driver->__f5();
    mclkDriver->__f5();
    cclkDriver->__f5();
    mdDriver->__f5();
    // Assigned whole (line 84) and by slices (lines 86 and 88).
    cntrDriver->__f5();
    cntrDriver->markAsBitDriven();
    en_cclkDriver->__f5();
    backupDriver->__f5();
  }
};

// Line 66: en_mclk <= init_b.
template <class Proc>
void kovoConfLine66(Proc& p) {
  globalKernel->statementHook(66, kovoConfFilename);
  p.en_mclkDriver->stage[0] = p.unit->init_b.value[0];
  p.en_mclkDriver->__f25();
}

// Line 68: mclk <= (not clkdv2) and en_mclk.
template <class Proc>
void kovoConfLine68(Proc& p) {
  Ieee_std_logic_1164* logic = IeeeStd_logic_1164;
  globalKernel->statementHook(68, kovoConfFilename);
  p.t0 = logic->G1M(p.unit->clkdv2.value[0]);
  p.mclkDriver->stage[0] = logic->G10(p.t0, p.unit->en_mclk.value[0]);
  p.mclkDriver->__f26();
}

// Line 69: cclk <= ((not clkdv2) or (not en_cclk)) or done.
template <class Proc>
void kovoConfLine69(Proc& p) {
  Ieee_std_logic_1164* logic = IeeeStd_logic_1164;
  globalKernel->statementHook(69, kovoConfFilename);
  p.t0 = logic->G1M(p.unit->clkdv2.value[0]);
  p.t1 = logic->G1M(p.unit->en_cclk.value[0]);
  p.t2 = logic->G1g(p.t0, p.t1);
  p.cclkDriver->stage[0] = logic->G1g(p.t2, p.unit->done.value[0]);
  p.cclkDriver->__f26();
}

// Lines 70 to 80: while done = '0', on clkdv2 = '1', md <= '1' when the
// revision's condition of line 72 (line72, a callable) holds and '0' when
// not; once done = '1', md <= fpga_ctrl(0).
template <class Proc, class Condition>
void kovoConfLines70To80(Proc& p, Condition line72) {
  globalKernel->statementHook(70, kovoConfFilename);
  if (p.unit->done.value[0] == TovaStdLogic::Zero) {
    globalKernel->statementHook(71, kovoConfFilename);
    if (p.unit->clkdv2.value[0] == TovaStdLogic::One) {
      globalKernel->statementHook(72, kovoConfFilename);
      if (line72()) {
        globalKernel->statementHook(74, kovoConfFilename);
        p.mdDriver->stage[0] = TovaStdLogic::One;
      } else {
        globalKernel->statementHook(76, kovoConfFilename);
        p.mdDriver->stage[0] = TovaStdLogic::Zero;
      }
      p.mdDriver->__f26();
    }
  } else {
    globalKernel->statementHook(80, kovoConfFilename);
    p.mdDriver->stage[0] = p.unit->fpga_ctrl.value[3];
    p.mdDriver->__f26();
  }
}

// Line 84: cntr <= (others => '0').
template <class Proc>
void kovoConfLine84(Proc& p) {
  globalKernel->statementHook(84, kovoConfFilename);
  p.r0 = TovaMemPool::getTransientMemory(24);
  std::memset(p.r0, TovaStdLogic::Zero, 24);
  std::memcpy(p.cntrDriver->stage, p.r0, 24);
  p.cntrDriver->__f25();
}

// Lines 86 to 88: cntr(11 downto 0) <= cntr(11 downto 0) + 1; and when
// cntr(11 downto 0) = "111111111111" (the literal ones12) or sim = '1',
// cntr(23 downto 12) <= cntr(23 downto 12) + step. Line 87 reads the counter
// of before this edge, not line 86's new value.
template <class Proc>
void kovoConfLines86To88(Proc& p, const char* ones12) {
  Ieee_std_logic_unsigned* arith = IeeeStd_logic_unsigned;
  const char* cntr = p.unit->cntr.value;
  globalKernel->statementHook(86, kovoConfFilename);
  p.b0->setConstraints(11, 0, Tova::Downto);
  p.r0 = arith->Add26(p.b1, cntr + 12, p.b0, 1);
  std::memcpy(p.cntrDriver->stage, p.r0, 12);
  p.cntrDriver->__f24(12, 12, 0);

  globalKernel->statementHook(87, kovoConfFilename);
  p.b0->setConstraints(11, 0, Tova::Downto);
  p.b1->setConstraints(0, 11, Tova::To);
  p.t0 = arith->Equal_StdV_StdV(cntr + 12, p.b0, ones12, p.b1);
  if (!p.t0) p.t0 = p.unit->sim.value[0] == TovaStdLogic::One;
  if (p.t0) {
    globalKernel->statementHook(88, kovoConfFilename);
    int step;
    std::memcpy(&step, p.unit->step.value, sizeof step);
    p.b2->setConstraints(23, 12, Tova::Downto);
    p.r0 = arith->Add26(p.b3, cntr, p.b2, step);
    std::memcpy(p.cntrDriver->stage, p.r0, 12);
    p.cntrDriver->__f24(0, 12, 0);
  }
}

// Lines 91 to 94: en_cclk <= '0' when cntr(23 downto 21) = "111" (the
// literal ones3), or, in the revision where orDone is set, done = '1';
// else en_cclk <= '1' when cntr(4 downto 1) = "1111" (the literal ones4).
template <class Proc>
void kovoConfLines91To94(Proc& p, const char* ones3, const char* ones4, bool orDone) {
  Ieee_std_logic_unsigned* arith = IeeeStd_logic_unsigned;
  const char* cntr = p.unit->cntr.value;
  globalKernel->statementHook(91, kovoConfFilename);
  p.b0->setConstraints(23, 21, Tova::Downto);
  p.b1->setConstraints(0, 2, Tova::To);
  if (arith->Equal_StdV_StdV(cntr, p.b0, ones3, p.b1) || (orDone && p.unit->done.value[0] == TovaStdLogic::One)) {
    globalKernel->statementHook(92, kovoConfFilename);
    p.en_cclkDriver->stage[0] = TovaStdLogic::Zero;
    p.en_cclkDriver->__f25();
    return;
  }
  p.b2->setConstraints(4, 1, Tova::Downto);
  p.b3->setConstraints(0, 3, Tova::To);
  if (arith->Equal_StdV_StdV(cntr + 19, p.b2, ones4, p.b3)) {
    globalKernel->statementHook(94, kovoConfFilename);
    p.en_cclkDriver->stage[0] = TovaStdLogic::One;
    p.en_cclkDriver->__f25();
  }
}

// Lines 97 to 100: backup <= '0' on done = '1', '1' when
// cntr(23 downto 21) = "111" (the literal ones3).
template <class Proc>
void kovoConfLines97To100(Proc& p, const char* ones3) {
  globalKernel->statementHook(97, kovoConfFilename);
  if (p.unit->done.value[0] == TovaStdLogic::One) {
    globalKernel->statementHook(98, kovoConfFilename);
    p.backupDriver->stage[0] = TovaStdLogic::Zero;
    p.backupDriver->__f25();
    return;
  }
  p.b0->setConstraints(23, 21, Tova::Downto);
  p.b1->setConstraints(0, 2, Tova::To);
  if (IeeeStd_logic_unsigned->Equal_StdV_StdV(p.unit->cntr.value, p.b0, ones3, p.b1)) {
    globalKernel->statementHook(100, kovoConfFilename);
    p.backupDriver->stage[0] = TovaStdLogic::One;
    p.backupDriver->__f25();
  }
}
