// The kovo_conf code that all revisions of the unit share: the bodies of the
// concurrent assignments of lines 60, 61 and 62, the port construction, and
// the frame of the clocked process (owner, wait record, empty reset and the
// destructors). Each snapshot's kovo_conf source includes this header and
// compiles the one body under its own names through one-line forwarders:
//
//   void Work_kovo_conf_behavioral_P24Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver) {
//     kovoConfLine60(unit, driver);
//   }
//   void Work_kovo_conf_behavioral::constructPorts() { kovoConfConstructPorts(this, Tova::InSig); }
//   class Work_kovo_conf_behavioral_P224 : public KovoConfClockedProcess<Work_kovo_conf_behavioral> { ... };
//
// Requirements on the architecture class Arch (derived from Tova__s6):
// - kovoConfLine60: public Tova__s1 member fpga_ctrl (std_logic_vector(3 downto 0),
//   element offset 0 being fpga_ctrl(3));
// - kovoConfLine61: none;
// - kovoConfLine62: public Tova__s1 member en_mclk (std_logic);
// - kovoConfConstructPorts: the public Tova__s1 port members clk, mclk, md,
//   ms_n, mw_n, mh_n, init_b, done, cclk, prog_b and fpga_ctrl, built as empty
//   shells by the constructor.
// The architecture's own reset and architectureInstantiate are empty
// overrides (the unit has no component instances) written in its class.
// Every call reads the std_logic_1164 package through IeeeStd_logic_1164.
#pragma once

#include "std_logic_1164.h"
#include "tova.h"

// Source path of the unit, handed to the kernel with every location.
inline constexpr const char* kovoConfFilename = "C:/labproj/KOVO_conf/kovo_conf.vhd";

// Line 60: mw_n <= fpga_ctrl(3).
template <class Arch>
void kovoConfLine60(Arch* unit, Tova__s2* driver) {
  globalKernel->statementHook(60, kovoConfFilename);
  driver->stage[0] = unit->fpga_ctrl.value[0];
  driver->__f26();
}

// Line 61: mh_n <= '1'. Created without sensitivity, it runs once.
template <class Arch>
void kovoConfLine61(Arch*, Tova__s2* driver) {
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

// The eleven ports in port-clause order. fpga_ctrl is of mode in
// (Tova::InSig) in revisions 1 and 3 and inout (Tova::InoutSig) in revision
// 2, which drives fpga_ctrl(1).
template <class Arch>
void kovoConfConstructPorts(Arch* unit, int fpgaCtrlKind) {
  const TovaType* logic = &IeeeStd_logic_1164->std_logic;
  struct Scalar {
    Tova__s1* port;
    const char* name;
    int kind;
  };
  const Scalar scalars[] = {
      {&unit->clk, "clk", Tova::InSig},     {&unit->mclk, "mclk", Tova::OutSig},
      {&unit->md, "md", Tova::OutSig},      {&unit->ms_n, "ms_n", Tova::OutSig},
      {&unit->mw_n, "mw_n", Tova::OutSig},  {&unit->mh_n, "mh_n", Tova::OutSig},
      {&unit->init_b, "init_b", Tova::InSig}, {&unit->done, "done", Tova::InSig},
      {&unit->cclk, "cclk", Tova::OutSig},  {&unit->prog_b, "prog_b", Tova::OutSig},
  };
  for (const Scalar& s : scalars) {
    s.port->initialize(s.name, logic, unit, s.kind, nullptr);
    s.port->setDefaultValue(nullptr);
  }
  unit->fpga_ctrl.initialize("fpga_ctrl", &IeeeStd_logic_1164->std_logic_vector, MKConstr(3, 0, Tova::Downto),
                             unit, fpgaCtrlKind, nullptr, true);
  unit->fpga_ctrl.setDefaultValue(nullptr);
  unit->setInterfaceConstructed();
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
