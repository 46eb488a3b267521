// Design unit kovo_conf, architecture Behavioral (flash test-bench
// revision): ports, signals, the three concurrent assignments and the
// clocked process.
#include "kovo_conf.h"

#include <cstring>

#include "frame.h"

// Simulates a serial-flash configuration loader in three concurrent assignments and one process
// clocked by clk. The process halves the clock into clkdv2 and, on edges where clkdv2 is '1',
// advances or clears cntr. The low bits of cntr choose the bits sent on md, and its high bits
// switch en_cclk and backup and time out a load that does not finish. This revision also uses prog
// to measure a reconfiguration request and drives prog_b from the same process. The kovoConfLine
// helpers run between the local statements and share the process's drivers, temporaries and bounds
// records.
static const char* const filename = kovoConfFilename;

// Array literals, element 0 first, in std_ulogic codes.
static const char la0[24] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
static const char la1[4] = {2, 2, 2, 2};
static const char la2[5] = {2, 2, 3, 2, 3};
static const char la3[5] = {2, 2, 3, 3, 2};
static const char la4[4] = {2, 3, 2, 3};
static const char la5[12] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
static const char la6[3] = {3, 3, 3};
static const char la7[4] = {3, 3, 3, 3};
static const char la8[2] = {3, 3};

using SL = TovaStdLogic;

Work_kovo_conf_behavioral::Work_kovo_conf_behavioral(const char* instanceName)
    : KovoConfCounterArchitecture(instanceName, 58) {}

Work_kovo_conf_behavioral* createWork_kovo_conf_behavioral(const char* instanceName) {
  return tovaCreate<Work_kovo_conf_behavioral>(instanceName);
}

void Work_kovo_conf_behavioral::constructPorts() { kovoConfConstructPorts(this, Tova::InSig); }

void Work_kovo_conf_behavioral::constructObject() {
  constructCounterSignals(la0);
  prog.initialize("prog", &IeeeStd_logic_1164->std_logic_vector, MKConstr(3, 0, Tova::Downto), this,
                  Tova::InternalSig, la1, true);
}

void Work_kovo_conf_behavioral::vhdlArchImplement() {
  // Signals come first because the process constructors below attach drivers and sensitivity to
  // them.
  constructObject();
  kovoConfAddLines60To62(this, &Work_kovo_conf_behavioral_P31Execute, &Work_kovo_conf_behavioral_P33Execute,
                         &Work_kovo_conf_behavioral_P37Execute);
  globalDesign->addProcess(tovaCreate<Work_kovo_conf_behavioral_P274>(":63", this), 255);
}

void Work_kovo_conf_behavioral_P31Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver) {
  kovoConfLine60(unit, driver);
}

void Work_kovo_conf_behavioral_P33Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver) {
  kovoConfLine61(unit, driver);
}

void Work_kovo_conf_behavioral_P37Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver) {
  kovoConfLine62(unit, driver);
}

Work_kovo_conf_behavioral_P274::Work_kovo_conf_behavioral_P274(const char* label, Work_kovo_conf_behavioral* owner)
    : KovoConfCounterProcess(label, owner), progDriver(new Tova__s2(this, &owner->prog, nullptr)),
      prog_bDriver(new Tova__s2(this, &owner->prog_b, nullptr)), t3(0), t4(0),
      b4(TovaMemPool::getTovaConstraints(1)), b5(TovaMemPool::getTovaConstraints(1)) {
  progDriver->__f5();
  prog_bDriver->__f5();
}

void Work_kovo_conf_behavioral_P274::execute() {
  Work_kovo_conf_behavioral* u = unit;
  Ieee_std_logic_1164* logic = IeeeStd_logic_1164;
  Ieee_std_logic_unsigned* arith = IeeeStd_logic_unsigned;
  // New values are only staged in drivers during a run, so each test below still sees cntr, prog
  // and clkdv2 as they were before this edge.
  const char* cntr = u->cntr.value;
  const char* prog = u->prog.value;

  globalKernel->statementHook(65, filename);
  if (u->clk.__f2() && u->clk.value[0] == SL::One) {
    kovoConfLine66(*this);

    globalKernel->statementHook(67, filename);
    // clkdv2 <= (not clkdv2) and (en_mclk or not done). It toggles while done is '0' or en_mclk is
    // '1', and otherwise rests at '0', which also stops the cntr block below.
    t0 = logic->G1M(u->clkdv2.value[0]);
    t1 = logic->G1M(u->done.value[0]);
    t2 = logic->G1g(u->en_mclk.value[0], t1);
    clkdv2Driver->stage[0] = logic->G10(t0, t2);
    clkdv2Driver->__f25();

    kovoConfLine68(*this);
    kovoConfLine69(*this);

    kovoConfLines70To80(*this, [&] {
      t4 = 0;
      if (u->en_cclk.value[0] == SL::Zero) {
        b0->setConstraints(4, 0, Tova::Downto);
        b1->setConstraints(0, 4, Tova::To);
        // Element 0 is bit 23, so cntr + 19 starts at bit 4. The low five bits must be "00101" or
        // "00110", counts 5 and 6.
        t4 = arith->Equal_StdV_StdV(cntr + 19, b0, la2, b1);
        if (!t4) t4 = arith->Equal_StdV_StdV(cntr + 19, b0, la3, b1);
        if (!t4 && u->backup.value[0] == SL::One) {
          // With backup set, bits 4 to 1 equal to "0101" also match; bit 0 is ignored, so counts
          // 10 and 11 give '1' as well.
          b2->setConstraints(4, 1, Tova::Downto);
          b3->setConstraints(0, 3, Tova::To);
          t4 = arith->Equal_StdV_StdV(cntr + 19, b2, la4, b3);
        }
        if (t4) t4 = u->en_mclk.value[0] == SL::One;
      }
      return t4 != 0;
    });

    globalKernel->statementHook(82, filename);
    if (u->clkdv2.value[0] == SL::One) {
      globalKernel->statementHook(83, filename);
      // Here done = '1' alone clears the counter, whatever en_cclk is.
      if (u->done.value[0] == SL::One || (u->en_cclk.value[0] == SL::Zero && u->en_mclk.value[0] == SL::Zero)) {
        kovoConfLine84(*this);
      } else {
        kovoConfLines86To88(*this, la5);
      }

      kovoConfLines91To94(*this, la6, la7, false);
    }

    kovoConfLines97To100(*this, la6);

    globalKernel->statementHook(102, filename);
    // prog must see the request on eight edges in a row to go from "0000" to "1000"; a gap at
    // "0101" sends it back to "0000". Once prog(3) is '1' neither branch runs, so the request
    // stays latched.
    if (u->done.value[0] == SL::One && u->fpga_ctrl.value[1] == SL::Zero && prog[0] == SL::Zero) {
      globalKernel->statementHook(103, filename);
      r0 = arith->Add26(b4, prog, u->prog.bounds, 1);
      TOVAMEMARRAYCPY(progDriver->stage, 4, r0, b4->length());
      progDriver->__f25();
    } else if (prog[0] == SL::Zero) {
      globalKernel->statementHook(105, filename);
      std::memcpy(progDriver->stage, la1, 4);
      progDriver->__f25();
    }

    globalKernel->statementHook(107, filename);
    t3 = 0;
    // Without done or backup, "11" in bits 23 and 22 means cntr has reached 12582912 (hex C00000).
    // backup is set once the top three bits are "111", from hex E00000, which ends this cause of
    // the low level.
    if (u->backup.value[0] == SL::Zero && u->done.value[0] == SL::Zero) {
      b4->setConstraints(23, 22, Tova::Downto);
      b5->setConstraints(0, 1, Tova::To);
      t3 = arith->Equal_StdV_StdV(cntr, b4, la8, b5);
    }
    if (!t3) t3 = prog[0] == SL::One;
    if (t3) {
      globalKernel->statementHook(108, filename);
      prog_bDriver->stage[0] = SL::Zero;
    } else {
      globalKernel->statementHook(110, filename);
      prog_bDriver->stage[0] = SL::Z;
    }
    prog_bDriver->__f26();
  }
  waitRecord.setStatus(true);
}
