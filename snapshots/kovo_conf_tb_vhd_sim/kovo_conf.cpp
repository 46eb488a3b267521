// Configuration loader kovo_conf, architecture Behavioral: the revision of
// the configuration-loader test bench.
#include "kovo_conf.h"

#include <cstring>

#include "frame.h"
#include "std_logic_1164.h"
#include "std_logic_unsigned.h"

namespace {

const char* const filename = kovoConfFilename;

using SL = TovaStdLogic;

// Each element is the position of a std_logic value, 2 for '0' and 3 for '1', so this reads "110".
// The arrays carry no length or terminator: the bounds record set before each use gives the length
// and has to match the array.
const char la0[] = {3, 3, 2};
const char la1[] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2};
const char la2[] = {2, 2, 3, 2, 3};
const char la3[] = {2, 2, 3, 3, 2};
const char la4[] = {2, 3, 2, 2, 3};
// Compared with cntr(25 downto 24) in condition73 and condition94, and with cntr(23 downto 22) in
// condition94, so an edit here changes all three tests.
const char la5[] = {3, 3};
const char la6[] = {3, 3, 3, 3};
const char la7[] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

void hook(int line) { globalKernel->statementHook(line, filename); }

Ieee_std_logic_1164* logic() { return IeeeStd_logic_1164; }
Ieee_std_logic_unsigned* arith() { return IeeeStd_logic_unsigned; }

}  // namespace

Work_kovo_conf_behavioral* createWork_kovo_conf_behavioral(const char* instanceName) {
  return tovaCreate<Work_kovo_conf_behavioral>(instanceName);
}

Work_kovo_conf_behavioral::Work_kovo_conf_behavioral(const char* instanceName)
    : KovoConfArchitecture(instanceName, 52),
      cntrLeftBounds(TovaMemPool::getTovaConstraints(1)),
      cntrRightBounds(TovaMemPool::getTovaConstraints(1)),
      cntrInitBounds(TovaMemPool::getTovaConstraints(1)),
      cntrInit(nullptr) {}

Work_kovo_conf_behavioral::~Work_kovo_conf_behavioral() = default;

// fpga_ctrl is inout here, for the unit drives fpga_ctrl(1).
void Work_kovo_conf_behavioral::constructPorts() { kovoConfConstructPorts(this, Tova::InoutSig); }

void Work_kovo_conf_behavioral::constructObject() {
  const TovaType* sl = &IeeeStd_logic_1164->std_logic;
  // cntr := "110" & "111111111111111111110000"
  cntrLeftBounds->setConstraints(0, 2, Tova::To);
  cntrRightBounds->setConstraints(0, 23, Tova::To);
  // The 3 and 24 elements fill the 27 of cntr(26 downto 0). The low twelve bits start at
  // "111111110000", so with step 1 and sim '0' fifteen counts fill them and the sixteenth carries,
  // which turns cntr(25 downto 24) from "10" into "11".
  cntrInit = TovaBaseArrayType::conCat(cntrInit, cntrInitBounds, &IeeeStd_logic_1164->std_logic_vector, 'a', la0,
                                       cntrLeftBounds, 'a', la1, cntrRightBounds, 'e');
  cntr.initialize("cntr", &IeeeStd_logic_1164->std_logic_vector, MKConstr(26, 0, Tova::Downto), this,
                  Tova::InternalSig, cntrInit, true);
  clkdv2.initialize("clkdv2", sl, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
  en_mclk.initialize("en_mclk", sl, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
  en_cclk.initialize("en_cclk", sl, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
}

void Work_kovo_conf_behavioral::vhdlArchImplement() {
  // The signals have to be initialised first, because the process constructors below attach wait
  // records and drivers to them.
  constructObject();
  kovoConfAddLines60To62(this, &Work_kovo_conf_behavioral_P33Execute, &Work_kovo_conf_behavioral_P35Execute,
                         &Work_kovo_conf_behavioral_P39Execute);
  globalDesign->addProcess(tovaCreate<Work_kovo_conf_behavioral_P51>(":63", this), 255);
  globalDesign->addProcess(tovaCreate<Work_kovo_conf_behavioral_P279>(":64", this), 255);
}

void Work_kovo_conf_behavioral_P33Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver) {
  kovoConfLine60(unit, driver);
}

void Work_kovo_conf_behavioral_P35Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver) {
  kovoConfLine61(unit, driver);
}

void Work_kovo_conf_behavioral_P39Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver) {
  kovoConfLine62(unit, driver);
}

Work_kovo_conf_behavioral_P51::Work_kovo_conf_behavioral_P51(const char* label, Work_kovo_conf_behavioral* owner)
    : Tova__s7(filename, label, owner), unit(owner), waitRecord(this), prog_bDriver(nullptr) {
  // Sensitive to cntr(25) only.
  unit->cntr.__f4(&waitRecord, 1, 1);
  prog_bDriver = new Tova__s2(this, &unit->prog_b, nullptr);
  prog_bDriver->__f5();
}

void Work_kovo_conf_behavioral_P51::execute() {
  // With cntr(25) at '0' the line is pulled low; for any other value it is released to 'Z', so
  // another driver or a pull-up can set its level. The initial counter has cntr(25) = '1', hence
  // the line starts released.
  prog_bDriver->stage[0] = unit->cntr.value[1] == SL::Zero ? SL::Zero : SL::Z;
  prog_bDriver->__f26();
  waitRecord.setStatus(true);
}

Work_kovo_conf_behavioral_P279::Work_kovo_conf_behavioral_P279(const char* label, Work_kovo_conf_behavioral* owner)
    : KovoConfClockedProcess(label, owner), en_mclkDriver(nullptr), clkdv2Driver(nullptr), mclkDriver(nullptr),
      cclkDriver(nullptr), mdDriver(nullptr), fpga_ctrlDriver(nullptr), cntrDriver(nullptr), en_cclkDriver(nullptr),
      cell{}, sum(nullptr), lastCompare(0) {
  for (int i = 0; i < 4; ++i) {
    sliceBounds[i] = TovaMemPool::getTovaConstraints(1);
    otherBounds[i] = TovaMemPool::getTovaConstraints(1);
  }
  unit->clk.registerAttrib(Tova::EventAttr);
  unit->clk.__f4(&waitRecord);
  en_mclkDriver = new Tova__s2(this, &unit->en_mclk, nullptr);
  clkdv2Driver = new Tova__s2(this, &unit->clkdv2, nullptr);
  mclkDriver = new Tova__s2(this, &unit->mclk, nullptr);
  cclkDriver = new Tova__s2(this, &unit->cclk, nullptr);
  mdDriver = new Tova__s2(this, &unit->md, nullptr);
  fpga_ctrlDriver = new Tova__s2(this, &unit->fpga_ctrl, nullptr);
  cntrDriver = new Tova__s2(this, &unit->cntr, nullptr);
  en_cclkDriver = new Tova__s2(this, &unit->en_cclk, nullptr);
  en_mclkDriver->__f5();
  clkdv2Driver->__f5();
  mclkDriver->__f5();
  cclkDriver->__f5();
  mdDriver->__f5();
  // fpga_ctrl(1) only.
  fpga_ctrlDriver->__f5(2, 2);
  fpga_ctrlDriver->markAsBitDriven();
  // cntr(11 downto 0), cntr(26 downto 12) and cntr(26).
  cntrDriver->__f5(15, 26);
  cntrDriver->markAsBitDriven();
  cntrDriver->__f5(0, 14);
  cntrDriver->__f5(0, 0);
  en_cclkDriver->__f5();
}

// The conditions of lines 73, 85, 87, 94 and 97, inline in execute, their only caller.
// en_cclk = '0' and (cntr(4 downto 0) = "00101" or cntr(4 downto 0) = "00110"
// or (cntr(26) = '1' and cntr(4 downto 0) = "01001")) and cntr(25 downto 24) = "11"
inline bool Work_kovo_conf_behavioral_P279::condition73() {
  const char* cntr = unit->cntr.value;
  // Once en_cclk is '1' no count can raise md, so the pattern below is confined to the phase
  // before the data clock is enabled.
  if (unit->en_cclk.value[0] != SL::Zero) return false;
  sliceBounds[0]->setConstraints(4, 0, Tova::Downto);
  otherBounds[0]->setConstraints(0, 4, Tova::To);
  lastCompare = arith()->Equal_StdV_StdV(cntr + 22, sliceBounds[0], la2, otherBounds[0]);
  if (!lastCompare) lastCompare = arith()->Equal_StdV_StdV(cntr + 22, sliceBounds[0], la3, otherBounds[0]);
  // Count 9 matches only while cntr(26) is '1', so that bit selects between two md patterns: ones
  // at counts 5 and 6, or at 5, 6 and 9.
  if (!lastCompare && cntr[0] == SL::One)
    lastCompare = arith()->Equal_StdV_StdV(cntr + 22, sliceBounds[0], la4, otherBounds[0]);
  if (!lastCompare) return false;
  sliceBounds[1]->setConstraints(25, 24, Tova::Downto);
  otherBounds[1]->setConstraints(0, 1, Tova::To);
  return arith()->Equal_StdV_StdV(cntr + 1, sliceBounds[1], la5, otherBounds[1]);
}

// cntr(25 downto 22) /= "1111" or fpga_ctrl(2) = '0' or (done = '0' and cntr(26) = '0')
inline bool Work_kovo_conf_behavioral_P279::condition85() {
  const char* cntr = unit->cntr.value;
  sliceBounds[1]->setConstraints(25, 22, Tova::Downto);
  otherBounds[1]->setConstraints(0, 3, Tova::To);
  // Below "1111" the counter always runs. At "1111" it stops unless one of the next two tests
  // holds.
  if (arith()->notEqual233(cntr + 1, sliceBounds[1], la6, otherBounds[1])) return true;
  if (unit->fpga_ctrl.value[1] == SL::Zero) return true;
  // With done still '0' and cntr(26) = '0', counting goes on past "1111" until the carry sets
  // cntr(26) and clears cntr(25), which pulls prog_b low and begins a second pass. In that pass
  // cntr(26) is '1', so the counter halts at "1111" even without done.
  return unit->done.value[0] == SL::Zero && cntr[0] == SL::Zero;
}

// cntr(11 downto 0) = "111111111111" or sim = '1'
inline bool Work_kovo_conf_behavioral_P279::condition87() {
  sliceBounds[1]->setConstraints(11, 0, Tova::Downto);
  otherBounds[1]->setConstraints(0, 11, Tova::To);
  if (arith()->Equal_StdV_StdV(unit->cntr.value + 15, sliceBounds[1], la7, otherBounds[1])) return true;
  return unit->sim.value[0] == SL::One;
}

// cntr(25 downto 24) /= "11" or cntr(23 downto 22) = "11"
inline bool Work_kovo_conf_behavioral_P279::condition94() {
  const char* cntr = unit->cntr.value;
  sliceBounds[3]->setConstraints(25, 24, Tova::Downto);
  otherBounds[3]->setConstraints(0, 1, Tova::To);
  if (arith()->notEqual233(cntr + 1, sliceBounds[3], la5, otherBounds[3])) return true;
  sliceBounds[3]->setConstraints(23, 22, Tova::Downto);
  // otherBounds[3] still describes a two-element literal, so it serves this comparison too.
  return arith()->Equal_StdV_StdV(cntr + 3, sliceBounds[3], la5, otherBounds[3]);
}

// cntr(4 downto 1) = "1111"
inline bool Work_kovo_conf_behavioral_P279::condition97() {
  sliceBounds[3]->setConstraints(4, 1, Tova::Downto);
  otherBounds[3]->setConstraints(0, 3, Tova::To);
  // Counts 30 and 31 both match, as cntr(0) is left out.
  return arith()->Equal_StdV_StdV(unit->cntr.value + 22, sliceBounds[3], la6, otherBounds[3]);
}

void Work_kovo_conf_behavioral_P279::execute() {
  Work_kovo_conf_behavioral* u = unit;
  Ieee_std_logic_1164* l = logic();
  hook(66);
  if (u->clk.__f2() && u->clk.value[0] == SL::One) {
    // Assignments through the drivers do not alter these values during this run, so each statement
    // below works from the state before the edge, whatever was staged earlier.
    const char clkdv2 = u->clkdv2.value[0];
    const char en_mclk = u->en_mclk.value[0];
    const char en_cclk = u->en_cclk.value[0];
    const char done = u->done.value[0];
    const char* cntr = u->cntr.value;
    const char* fpga_ctrl = u->fpga_ctrl.value;

    hook(67);
    en_mclkDriver->stage[0] = u->init_b.value[0];
    en_mclkDriver->__f25();

    hook(68);
    // clkdv2 toggles unless en_mclk = '0', done = '1', en_cclk = '0' and fpga_ctrl(2) = '1'
    // together. Then cell[3] and cell[5] are '0', cell[6] is '0', and clkdv2 stays low, which also
    // freezes the counter and en_cclk.
    cell[0] = l->G1M(clkdv2);
    cell[1] = l->G1M(en_cclk);
    cell[2] = l->G10(done, cell[1]);
    cell[3] = l->G1M(cell[2]);
    cell[4] = l->G1g(en_mclk, cell[3]);
    cell[5] = l->G1M(fpga_ctrl[1]);
    cell[6] = l->G1g(cell[4], cell[5]);
    clkdv2Driver->stage[0] = l->G10(cell[0], cell[6]);
    clkdv2Driver->__f25();

    hook(69);
    // mclk is held low until cntr(25 downto 24) = "11", so the flash gets no clock during the
    // start-up counts.
    cell[0] = l->G1M(clkdv2);
    cell[1] = l->G10(cell[0], en_mclk);
    cell[2] = l->G10(cell[1], cntr[1]);
    mclkDriver->stage[0] = l->G10(cell[2], cntr[2]);
    mclkDriver->__f26();

    hook(70);
    // While en_cclk is '0' this gives '1', so cclk idles high.
    cell[0] = l->G1M(clkdv2);
    cell[1] = l->G1M(en_cclk);
    cclkDriver->stage[0] = l->G1g(cell[0], cell[1]);
    cclkDriver->__f26();

    hook(71);
    if (done == SL::Zero) {
      hook(72);
      // The edge that reads clkdv2 = '1' also drives mclk low, so md changes as mclk falls and is
      // stable when it next rises.
      if (clkdv2 == SL::One) {
        hook(73);
        if (condition73()) {
          hook(75);
          mdDriver->stage[0] = SL::One;
        } else {
          hook(77);
          mdDriver->stage[0] = SL::Zero;
        }
        mdDriver->__f26();
      }
    } else {
      hook(81);
      mdDriver->stage[0] = fpga_ctrl[3];
      mdDriver->__f26();
    }

    hook(83);
    // fpga_ctrl(1) is at offset 2, the one element this process drives; the others belong to the
    // outside.
    fpga_ctrlDriver->stage[0] = l->G10(done, en_cclk);
    fpga_ctrlDriver->__f24(2, 1, 0);

    hook(84);
    // While clkdv2 toggles, the counter and en_cclk advance on every second rising edge of clk.
    if (clkdv2 == SL::One) {
      hook(85);
      if (condition85()) {
        hook(86);
        sliceBounds[2]->setConstraints(11, 0, Tova::Downto);
        sum = arith()->Add26(otherBounds[2], cntr + 15, sliceBounds[2], 1);
        std::memcpy(cntrDriver->stage, sum, 12);
        cntrDriver->__f24(15, 12, 0);
        hook(87);
        // The test sees the low half before its increment, so at "111111111111" the low half wraps
        // to zero on the same edge as the upper half steps. With sim = '1' the upper half steps on
        // every count, which shortens a simulation.
        if (condition87()) {
          hook(88);
          int stepValue;
          std::memcpy(&stepValue, u->step.value, sizeof stepValue);
          sliceBounds[2]->setConstraints(26, 12, Tova::Downto);
          sum = arith()->Add26(otherBounds[2], cntr, sliceBounds[2], stepValue);
          std::memcpy(cntrDriver->stage, sum, 15);
          cntrDriver->__f24(0, 15, 0);
          hook(89);
          // This later assignment replaces the top bit of the sum just driven. From "01111" in
          // cntr(26 downto 22) the carry would give "10000"; with fpga_ctrl(2) = '0' it becomes
          // "00000", so the next pass uses the pattern for cntr(26) = '0'.
          if (fpga_ctrl[1] == SL::Zero) {
            hook(90);
            cntrDriver->stage[0] = SL::Zero;
            cntrDriver->__f24(0, 1, 0);
          }
        }
      }
      hook(94);
      // The clearing test goes first and wins. Inside the window, cntr(25 downto 22) from "1100"
      // to "1110", en_cclk rises at count 30 and then holds its value, since neither branch
      // assigns it at other counts; at "1111" it falls.
      if (condition94()) {
        hook(95);
        en_cclkDriver->stage[0] = SL::Zero;
        en_cclkDriver->__f25();
      } else if (condition97()) {
        hook(97);
        en_cclkDriver->stage[0] = SL::One;
        en_cclkDriver->__f25();
      }
    }
  }
  waitRecord.setStatus(true);
}
