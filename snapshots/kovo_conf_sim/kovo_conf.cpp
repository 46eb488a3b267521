// Design unit kovo_conf, architecture Behavioral: ports, signals, the four
// concurrent assignments and the clocked process.
#include "kovo_conf.h"

// Simulates the loader revision that never pulls prog_b low: three shared concurrent assignments,
// a fourth that releases prog_b, and one process clocked by clk. On each rising edge the process
// samples init_b into en_mclk and updates clkdv2; where clkdv2 was '1', it also moves cntr and
// en_cclk. Those signals feed back into the next edge's choice of md, mclk and cclk. fpga_ctrl(2)
// takes part in both the clock divider and the counter reset.
static const char* const filename = kovoConfFilename;

// Array literals, element 0 first, in std_ulogic codes.
static const char la0[24] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
static const char la1[5] = {2, 2, 3, 2, 3};
static const char la2[5] = {2, 2, 3, 3, 2};
static const char la3[12] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
static const char la4[3] = {3, 3, 3};
static const char la5[4] = {3, 3, 3, 3};

using SL = TovaStdLogic;

Work_kovo_conf_behavioral::Work_kovo_conf_behavioral(const char* instanceName)
    : KovoConfCounterArchitecture(instanceName, 52) {}

Work_kovo_conf_behavioral* createWork_kovo_conf_behavioral(const char* instanceName) {
  return new Work_kovo_conf_behavioral(instanceName);
}

void Work_kovo_conf_behavioral::constructPorts() { kovoConfConstructPorts(this, Tova::InSig); }

void Work_kovo_conf_behavioral::constructObject() { constructCounterSignals(la0); }

void Work_kovo_conf_behavioral::vhdlArchImplement() {
  // The signals must be initialised before the processes that attach to them are created.
  constructObject();
  kovoConfAddLines60To62(this, &Work_kovo_conf_behavioral_P24Execute, &Work_kovo_conf_behavioral_P26Execute,
                         &Work_kovo_conf_behavioral_P30Execute);
  globalDesign->addProcess(new Work_kovo_conf_behavioral_P224(":63", this), 255);
  globalDesign->addProcess(TovaConcSigAssign::createConcSigAssign(":104", this, 104, filename,
                                                                  &Work_kovo_conf_behavioral_P226Execute, &prog_b,
                                                                  'e'),
                           255);
}

void Work_kovo_conf_behavioral_P24Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver) {
  kovoConfLine60(unit, driver);
}

void Work_kovo_conf_behavioral_P26Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver) {
  kovoConfLine61(unit, driver);
}

void Work_kovo_conf_behavioral_P30Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver) {
  kovoConfLine62(unit, driver);
}

// Line 104: prog_b <= 'Z'.
void Work_kovo_conf_behavioral_P226Execute(Work_kovo_conf_behavioral*, Tova__s2* driver) {
  globalKernel->statementHook(104, filename);
  driver->stage[0] = SL::Z;
  driver->__f26();
}

Work_kovo_conf_behavioral_P224::Work_kovo_conf_behavioral_P224(const char* label, Work_kovo_conf_behavioral* owner)
    : KovoConfCounterProcess(label, owner), t3(0), t4(0), t5(0) {}

void Work_kovo_conf_behavioral_P224::execute() {
  Work_kovo_conf_behavioral* u = unit;
  Ieee_std_logic_1164* logic = IeeeStd_logic_1164;
  Ieee_std_logic_unsigned* arith = IeeeStd_logic_unsigned;
  const char* cntr = u->cntr.value;

  globalKernel->statementHook(65, filename);
  if (u->clk.__f2() && u->clk.value[0] == SL::One) {
    kovoConfLine66(*this);

    globalKernel->statementHook(67, filename);
    t0 = logic->G1M(u->clkdv2.value[0]);
    t1 = logic->G1M(u->done.value[0]);
    t2 = logic->G1g(u->en_mclk.value[0], t1);
    // value[1] is fpga_ctrl(2), since the port runs from 3 down to 0. The divider therefore rests
    // at '0' only with done = '1', en_mclk = '0' and fpga_ctrl(2) = '1'; a '0' on fpga_ctrl(2)
    // keeps it toggling after done.
    t3 = logic->G1M(u->fpga_ctrl.value[1]);
    t4 = logic->G1g(t2, t3);
    clkdv2Driver->stage[0] = logic->G10(t0, t4);
    clkdv2Driver->__f25();

    kovoConfLine68(*this);
    kovoConfLine69(*this);

    kovoConfLines70To80(*this, [&] {
      t5 = 0;
      if (u->en_cclk.value[0] == SL::Zero) {
        b0->setConstraints(4, 0, Tova::Downto);
        b1->setConstraints(0, 4, Tova::To);
        // cntr + 19 is bit 4, so this tests the low five bits for 5 and then 6. For "00110" md
        // becomes '1' if en_cclk is '0' and en_mclk is '1'; for "00111" it becomes '0'. backup
        // plays no part here.
        t5 = arith->Equal_StdV_StdV(cntr + 19, b0, la1, b1);
        if (!t5) {
          b2->setConstraints(4, 0, Tova::Downto);
          b3->setConstraints(0, 4, Tova::To);
          t5 = arith->Equal_StdV_StdV(cntr + 19, b2, la2, b3);
        }
        if (t5) t5 = u->en_mclk.value[0] == SL::One;
      }
      return t5 != 0;
    });

    globalKernel->statementHook(82, filename);
    if (u->clkdv2.value[0] == SL::One) {
      globalKernel->statementHook(83, filename);
      // Clearing needs en_cclk = '0' first. With done = '1' and fpga_ctrl(2) = '0' the last term
      // fails, so cntr keeps counting; raising fpga_ctrl(2) then clears it.
      if (u->en_cclk.value[0] == SL::Zero && (u->en_mclk.value[0] == SL::Zero || u->done.value[0] == SL::One) &&
          (u->fpga_ctrl.value[1] == SL::One || u->done.value[0] == SL::Zero)) {
        kovoConfLine84(*this);
      } else {
        kovoConfLines86To88(*this, la3);
      }

      // The true argument lets done = '1' drop en_cclk at once, without which the clear above
      // would wait for the top bits of cntr to reach "111".
      kovoConfLines91To94(*this, la4, la5, true);
    }

    kovoConfLines97To100(*this, la4);
  }
  // Placed outside the edge test so that it also runs after a falling edge.
  waitRecord.setStatus(true);
}
