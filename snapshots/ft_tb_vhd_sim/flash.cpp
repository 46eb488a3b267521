// Design unit flash, architecture Behavioral: ports, constants, signals, the
// two concurrent assignments, the block RAM instance and the two clocked
// processes.
#include "flash.h"

#include <cstring>

#include "../kovo_conf_tb_vhd_sim/testbench_common.h"
#include "dualmem_w1_w9_v.h"
#include "frame.h"
#include "package_members.h"
#include "std_logic_1164.h"
#include "unit_ports.h"
#include "std_logic_unsigned.h"

// Simulates a serial flash interface. A bus master fills a byte buffer through port B of a
// dual-port block RAM; a write to the flash_cntr address then starts a transfer that shifts the
// buffer out on md, bit by bit, while mq is shifted into the same RAM through port A. One clocked
// process decodes the bus and runs the transfer, the other holds the byte count and port B's
// address. They share state through the unit's signals: reads take a signal's value, assignments
// go to a driver's stage, so each clock edge works on the values from before it.
static const char* const filename = "C:/labproj/KOVO/flash.vhd";

// Array literals, element 0 first: std_ulogic codes, characters or BIT.
static const char la0[32] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
static const char la1[32] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
static const char la2[32] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3};
static const char la3[16] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
static const char la4[10] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
static const char la5[11] = "READ_FIRST";
static const char la6[10] = "NO_CHANGE";
static const char la7[4] = {0, 0, 0, 0};
static const char la8[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
static const char la9[1] = {2};
static const char la10[3] = {3, 3, 3};
// The reconfiguration key X"03".
static const char la11[8] = {2, 2, 2, 2, 2, 2, 3, 3};
static const char la12[2] = {2, 2};

using SL = TovaStdLogic;

Work_flash_behavioral::Work_flash_behavioral(const char* instanceName)
    : Tova__s6(false, instanceName, "flash", "Behavioral", "C:/labproj/KOVO/flash.vhd:96", Tova::ArchBlk, 76) {}

Work_flash_behavioral* createWork_flash_behavioral(const char* instanceName) {
  return tovaCreate<Work_flash_behavioral>(instanceName);
}

// An entry's last number is the left bound of a vector that runs down to 0; -1 marks a scalar.
// Element 0 is therefore the highest bit, and element i of addr is bit 31 - i. The pointer offsets
// in both processes depend on this.
void Work_flash_behavioral::constructPorts() {
  const TovaPortSpec ports[] = {
      {&clk, "clk", Tova::InSig, -1},       {&reset_, "reset", Tova::InSig, -1}, {&re, "re", Tova::InSig, -1},
      {&we, "we", Tova::InSig, -1},         {&wdata, "wdata", Tova::InSig, 7},   {&rdata, "rdata", Tova::OutSig, 7},
      {&addr, "addr", Tova::InSig, 31},     {&ack, "ack", Tova::OutSig, -1},     {&reconf_b, "reconf_b", Tova::OutSig, -1},
      {&mq, "mq", Tova::InSig, -1},         {&md, "md", Tova::OutSig, -1},       {&mw_n, "mw_n", Tova::OutSig, -1},
      {&mcs, "mcs", Tova::OutSig, -1},
  };
  tovaConstructPorts(this, ports, &IeeeStd_logic_1164->std_logic, &IeeeStd_logic_1164->std_logic_vector);
}

void Work_flash_behavioral::constructObject() {
  const TovaType* logic = &IeeeStd_logic_1164->std_logic;
  const TovaType* vector = &IeeeStd_logic_1164->std_logic_vector;
  // The address map. Each constant has the bounds of addr, so whole vectors and slices line up.
  // The only one in la0 is at element 21, which is bit 31 - 21 = 10, so the buffer begins at
  // 0x400; flash_cntr is address 0 and reconf address 1.
  package_members::rebuild(flash_buf, "flash_buf", vector, MKConstr(31, 0, Tova::Downto), la0, false);
  package_members::rebuild(flash_cntr, "flash_cntr", vector, MKConstr(31, 0, Tova::Downto), la1, false);
  package_members::rebuild(reconf, "reconf", vector, MKConstr(31, 0, Tova::Downto), la2, false);
  struct Vector {
    Tova__s1* signal;
    const char* name;
    int left;
  };
  const Vector unset[] = {{&dia, "dia", 0},     {&doa, "doa", 0},     {&dib, "dib", 7},
                          {&addra, "addra", 13}, {&addrb, "addrb", 10}, {&byte_cnt, "byte_cnt", 3}};
  for (const Vector& v : unset) {
    v.signal->initialize(v.name, vector, MKConstr(v.left, 0, Tova::Downto), this, Tova::InternalSig, nullptr, true);
    v.signal->setDefaultValue(nullptr);
  }
  // The zeros start the transfer logic idle: with en_flash and en_flash_dl(15) both zero, the
  // first rising edge clears addra, which has no start value of its own.
  en_flash.initialize("en_flash", logic, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
  en_flash_dl.initialize("en_flash_dl", vector, MKConstr(15, 0, Tova::Downto), this, Tova::InternalSig, la3, true);
  mq_dl.initialize("mq_dl", vector, MKConstr(9, 0, Tova::Downto), this, Tova::InternalSig, la4, true);
  wea.initialize("wea", logic, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
  web.initialize("web", logic, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
  re_conf.initialize("re_conf", logic, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
}

// constructObject has to run first, because the process constructors attach drivers to the signals
// it initializes. The assignment to mw_n names no signal to wait on, since its value is constant;
// the one to reconf_b names re_conf.
void Work_flash_behavioral::vhdlArchImplement() {
  constructObject();
  globalDesign->addProcess(TovaConcSigAssign::createConcSigAssign(":96", this, 96, filename,
                                                                  &Work_flash_behavioral_P179Execute, &mw_n, 'e'),
                           255);
  globalDesign->addProcess(TovaConcSigAssign::createConcSigAssign(":97", this, 97, filename,
                                                                  &Work_flash_behavioral_P183Execute, &reconf_b, 'w',
                                                                  &re_conf, 'e'),
                           255);
  globalDesign->addProcess(tovaCreate<Work_flash_behavioral_P389>(":98", this), 255);
  globalDesign->addProcess(tovaCreate<Work_flash_behavioral_P420>(":147", this), 255);
}

// Line 96: mw_n <= '1'.
void Work_flash_behavioral_P179Execute(Work_flash_behavioral*, Tova__s2* driver) {
  globalKernel->statementHook(96, filename);
  driver->stage[0] = SL::One;
  driver->__f26();
}

// Line 97: reconf_b <= not re_conf.
void Work_flash_behavioral_P183Execute(Work_flash_behavioral* unit, Tova__s2* driver) {
  globalKernel->statementHook(97, filename);
  driver->stage[0] = IeeeStd_logic_1164->G1M(unit->re_conf.value[0]);
  driver->__f26();
}

// i_buf : DUALMEM_W1_W9 with both clocks on clk, enables and resets tied
// to constants, and port B's output on this unit's rdata.
void Work_flash_behavioral::architectureInstantiate(TovaConfigDecl* configuration) {
  // Without a child there is nothing to connect. Otherwise the order counts: generics are set
  // before the ports are built, and the ports must exist before connectSig binds them.
  Tova__s6* child = configuration->instantiate(this, "i_buf", "DUALMEM_W1_W9", &IF1, 0);
  if (!child) return;
  // Six value and bounds pairs, all null, so GM1 uses its own actual for each generic.
  configuration->setGeneric(this, child, &GM1, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr);
  child->constructPorts();
  const TovaType* ulogic = TovaStdLogic::Std_ulogic;
  auto* ssrb = new Tova__s1("constDriverFor_SSRB", ulogic, this, Tova::ConstDriverSig, TovaSA::charToMem(SL::Zero));
  auto* ssra = new Tova__s1("constDriverFor_SSRA", ulogic, this, Tova::ConstDriverSig, TovaSA::charToMem(SL::Zero));
  auto* enb = new Tova__s1("constDriverFor_ENB", ulogic, this, Tova::ConstDriverSig, TovaSA::charToMem(SL::One));
  auto* ena = new Tova__s1("constDriverFor_ENA", ulogic, this, Tova::ConstDriverSig, TovaSA::charToMem(SL::One));
  auto* dipb = new Tova__s1("constDriverFor_DIPB", &IeeeStd_logic_1164->std_logic_vector, MKConstr(0, 0, Tova::To),
                            this, Tova::ConstDriverSig, la9, true);
  // The 16 is the number of name and signal pairs and must change with the list. DOPB gets a null
  // signal, as nothing here reads it.
  configuration->connectSig(this, child, &PM1, 16, "DIA", &dia, "DIB", &dib, "DIPB", dipb, "ENA", ena, "ENB", enb,
                            "WEA", &wea, "WEB", &web, "SSRA", ssra, "SSRB", ssrb, "CLKA", &clk, "CLKB", &clk, "ADDRA",
                            &addra, "ADDRB", &addrb, "DOA", &doa, "DOB", &rdata, "DOPB", nullptr);
  child->vhdlArchImplement();
  configuration->architectureInstantiate(child);
}

Tova__s6* IF1(Work_flash_behavioral*, const char* instanceName, int, char*) {
  return createVanta_dualmem_w1_w9_dualmem_w1_w9_v(instanceName ? instanceName : "DUALMEM_W1_W9");
}

// Six (value, bounds) pairs in the order WRITE_MODE_A, WRITE_MODE_B, INIT_A,
// SRVAL_A, INIT_B, SRVAL_B; an absent or null value takes the generic
// map's actual. Every other generic keeps the model's default.
void GM1(Work_flash_behavioral*, Tova__s6* child, int count, char* pairs) {
  struct Actual {
    const char* value;
    const TovaConstraints* bounds;
  };
  const Actual own[6] = {
      {la5, MKConstrArr(1, 1, 10, Tova::To)}, {la6, MKConstrArr(1, 1, 9, Tova::To)},
      {la7, MKConstrArr(1, 0, 3, Tova::To)},  {la7, MKConstrArr(1, 0, 3, Tova::To)},
      {la8, MKConstrArr(1, 0, 11, Tova::To)}, {la8, MKConstrArr(1, 0, 11, Tova::To)},
  };
  const auto* list = reinterpret_cast<void* const*>(pairs);
  Actual actual[6];
  for (int i = 0; i < 6; ++i) {
    // count drops by one per generic, so a short list supplies the first ones only: with count 2,
    // i = 0 and 1 read list[0] to list[3], and the others take own without touching the list. A
    // null value also discards the bounds beside it.
    const char* value = --count >= 0 ? static_cast<const char*>(list[2 * i]) : nullptr;
    actual[i] = value ? Actual{value, static_cast<const TovaConstraints*>(list[2 * i + 1])} : own[i];
  }
  // Indices in the order of own and of the incoming pairs. The setGeneric calls run in a different
  // order, so each picks its entry by these names.
  enum { WriteModeA, WriteModeB, InitA, SrvalA, InitB, SrvalB };
  const TovaType* bits = TovaStandardPkg::Bit_vector;
  child->setGeneric("INIT_A", actual[InitA].value, actual[InitA].bounds, bits);
  child->setGeneric("INIT_B", actual[InitB].value, actual[InitB].bounds, bits);
  child->setGeneric("SRVAL_A", actual[SrvalA].value, actual[SrvalA].bounds, bits);
  child->setGeneric("SRVAL_B", actual[SrvalB].value, actual[SrvalB].bounds, bits);
  child->setGeneric("WRITE_MODE_A", actual[WriteModeA].value, actual[WriteModeA].bounds, TovaStandardPkg::String);
  child->setGeneric("WRITE_MODE_B", actual[WriteModeB].value, actual[WriteModeB].bounds, TovaStandardPkg::String);
}

void PM1(Work_flash_behavioral*, Tova__s6* child, int count, char* pairs) { connectPortPairs(child, count, pairs); }

// Creates a driver for each signal the process assigns. execute uses these pointers without a null
// test, so a newly assigned signal needs its driver here as well.
Work_flash_behavioral_P389::Work_flash_behavioral_P389(const char* label, Work_flash_behavioral* owner)
    : Tova__s7(filename, label, owner), unit(owner), dibDriver(nullptr), ackDriver(nullptr), webDriver(nullptr),
      addraDriver(nullptr), en_flashDriver(nullptr), mcsDriver(nullptr), en_flash_dlDriver(nullptr),
      weaDriver(nullptr), mq_dlDriver(nullptr), diaDriver(nullptr), mdDriver(nullptr), re_confDriver(nullptr),
      waitRecord(this), t0(0), t1(0), r0(nullptr), b0(TovaMemPool::getTovaConstraints(1)),
      b1(TovaMemPool::getTovaConstraints(1)), b2(TovaMemPool::getTovaConstraints(1)),
      b3(TovaMemPool::getTovaConstraints(1)) {
  owner->clk.registerAttrib(Tova::EventAttr);
  owner->clk.__f4(&waitRecord);
  dibDriver = new Tova__s2(this, &owner->dib, nullptr);
  ackDriver = new Tova__s2(this, &owner->ack, nullptr);
  webDriver = new Tova__s2(this, &owner->web, nullptr);
  addraDriver = new Tova__s2(this, &owner->addra, nullptr);
  en_flashDriver = new Tova__s2(this, &owner->en_flash, nullptr);
  mcsDriver = new Tova__s2(this, &owner->mcs, nullptr);
  en_flash_dlDriver = new Tova__s2(this, &owner->en_flash_dl, nullptr);
  weaDriver = new Tova__s2(this, &owner->wea, nullptr);
  mq_dlDriver = new Tova__s2(this, &owner->mq_dl, nullptr);
  diaDriver = new Tova__s2(this, &owner->dia, nullptr);
  mdDriver = new Tova__s2(this, &owner->md, nullptr);
  re_confDriver = new Tova__s2(this, &owner->re_conf, nullptr);
  // dib and addra are assigned whole and by elements or slices.
  dibDriver->__f5();
  dibDriver->markAsBitDriven();
  ackDriver->__f5();
  webDriver->__f5();
  addraDriver->__f5();
  addraDriver->markAsBitDriven();
  en_flashDriver->__f5();
  mcsDriver->__f5();
  en_flash_dlDriver->__f5();
  weaDriver->__f5();
  mq_dlDriver->__f5();
  // dia(0) only.
  diaDriver->__f5(0, 0);
  diaDriver->markAsBitDriven();
  mdDriver->__f5();
  re_confDriver->__f5();
}

// Runs the VHDL statements in source order, on rising edges of clk only. Because assignments are
// staged, a later statement still sees old values: the address step and the inversion of wea both
// use wea from before the edge. b0 to b3 are scratch bounds shared by all statements, so each
// statement sets the ones it needs first.
void Work_flash_behavioral_P389::execute() {
  Work_flash_behavioral* u = unit;
  Ieee_std_logic_1164* logic = IeeeStd_logic_1164;
  Ieee_std_logic_unsigned* arith = IeeeStd_logic_unsigned;
  const char* addr = u->addr.value;
  const char* addra = u->addra.value;
  const char* en_flash_dl = u->en_flash_dl.value;

  globalKernel->statementHook(100, filename);
  if (u->clk.__f2() && u->clk.value[0] == SL::One) {
    globalKernel->statementHook(101, filename);
    // Element 22 is bit 31 - 22 = 9. Bytes written at 0x600 to 0x7FF are stored as they come,
    // those at 0x400 to 0x5FF bit-reversed. As addrb takes just addr(8 downto 0), 0x400 and 0x600
    // reach the same RAM byte. dib is loaded whatever the address; web decides whether it is
    // written.
    if (addr[22] == SL::One) {
      globalKernel->statementHook(102, filename);
      std::memcpy(dibDriver->stage, u->wdata.value, 8);
      dibDriver->__f25();
    } else {
      // The lower half of the buffer window stores the byte bit-reversed.
      globalKernel->statementHook(105, filename);
      for (int i = 0; i <= 7; ++i) {
        globalKernel->statementHook(106, filename);
        TovaBaseArrayType::checkRangeOfIndexOp(7, 0, Tova::Downto, i);
        TovaBaseArrayType::checkRangeOfIndexOp(7, 0, Tova::Downto, 7 - i);
        // The bit is staged at element 0 and then assigned to the single element 7 - i, so X"01"
        // arrives as X"80".
        dibDriver->stage[0] = u->wdata.value[i];
        dibDriver->__f24(7 - i, 1, 0);
      }
    }

    globalKernel->statementHook(109, filename);
    // The slice begins at element 0, so both vectors are passed without an offset. The low ten
    // bits play no part: 0x400 to 0x7FF all match.
    b0->setConstraints(31, 10, Tova::Downto);
    if (arith->Equal_StdV_StdV(addr, b0, u->flash_buf.value, b0)) {
      globalKernel->statementHook(110, filename);
      ackDriver->stage[0] = logic->G1g(u->we.value[0], u->re.value[0]);
    } else if (arith->Equal_StdV_StdV(addr, u->addr.bounds, u->flash_cntr.value, u->flash_cntr.bounds)) {
      globalKernel->statementHook(112, filename);
      ackDriver->stage[0] = u->we.value[0];
    } else {
      globalKernel->statementHook(114, filename);
      ackDriver->stage[0] = SL::Zero;
    }
    ackDriver->__f26();

    globalKernel->statementHook(116, filename);
    b0->setConstraints(31, 10, Tova::Downto);
    if (arith->Equal_StdV_StdV(addr, b0, u->flash_buf.value, b0)) {
      globalKernel->statementHook(117, filename);
      // web is registered on the same edge as dib and, in the other process, addrb, so enable,
      // data and address reach port B together. Delaying one of them alone would pair a byte with
      // the wrong address.
      webDriver->stage[0] = u->we.value[0];
    } else {
      globalKernel->statementHook(119, filename);
      webDriver->stage[0] = SL::Zero;
    }
    webDriver->__f25();

    globalKernel->statementHook(121, filename);
    // Idle means that en_flash is zero and that this zero has passed through all 16 stages to
    // en_flash_dl(15), which is element 0. Until then wea and addra keep running, so bits of mq
    // still in mq_dl are written too.
    if (u->en_flash.value[0] == SL::Zero && en_flash_dl[0] == SL::Zero) {
      globalKernel->statementHook(122, filename);
      r0 = TovaMemPool::getTransientMemory(14);
      std::memset(r0, SL::Zero, 14);
      std::memcpy(addraDriver->stage, r0, 14);
      addraDriver->__f25();
    } else if (u->wea.value[0] == SL::One) {
      globalKernel->statementHook(124, filename);
      // Adds one to addra(11 downto 0), elements 2 to 13; 4095 wraps to 0. The two upper elements
      // are left alone and keep the zeros of the idle branch.
      b0->setConstraints(11, 0, Tova::Downto);
      r0 = arith->Add26(b1, addra + 2, b0, 1);
      std::memcpy(addraDriver->stage, r0, 12);
      addraDriver->__f24(2, 12, 0);
    }

    // The transfer stops at the bit position whose byte matches byte_cnt
    // (addra(10 downto 6) are not compared).
    globalKernel->statementHook(127, filename);
    if (arith->Equal_StdV_StdV(addr, u->addr.bounds, u->flash_cntr.value, u->flash_cntr.bounds) &&
        u->we.value[0] == SL::One) {
      globalKernel->statementHook(128, filename);
      en_flashDriver->stage[0] = SL::One;
      en_flashDriver->__f25();
    } else {
      // byte_cnt is the number of the last byte: addra(11) is compared with byte_cnt(3), addra(5
      // downto 3) with byte_cnt(2 downto 0), and addra(2 downto 0) must be 111, the last bit of a
      // byte. With byte_cnt = 2 the first match is at addra = 2 * 8 + 7 = 23, after 24 bits.
      t0 = addra[2] == u->byte_cnt.value[0];
      if (t0) {
        b0->setConstraints(5, 3, Tova::Downto);
        b1->setConstraints(2, 0, Tova::Downto);
        t0 = arith->Equal_StdV_StdV(addra + 8, b0, u->byte_cnt.value + 1, b1);
      }
      if (t0) {
        b2->setConstraints(2, 0, Tova::Downto);
        b3->setConstraints(0, 2, Tova::To);
        t0 = arith->Equal_StdV_StdV(addra + 11, b2, la10, b3);
      }
      // Waiting for wea gives the last bit both its clocks. Take byte_cnt = 0 and en_flash set at
      // edge 0: after edge 15 addra is 7 and wea is one, so edge 16 clears en_flash, just as its
      // first one arrives in en_flash_dl(15). Even the shortest transfer thus leaves no gap for
      // the idle test; a longer en_flash_dl would open one.
      if (t0 && u->wea.value[0] == SL::One) {
        globalKernel->statementHook(130, filename);
        en_flashDriver->stage[0] = SL::Zero;
        en_flashDriver->__f25();
      }
    }

    globalKernel->statementHook(132, filename);
    // Element 15 is en_flash_dl(0), the newest stage, so mcs follows en_flash two clocks later.
    mcsDriver->stage[0] = en_flash_dl[15];
    mcsDriver->__f26();

    globalKernel->statementHook(133, filename);
    // Shifts toward the higher bits: elements 1 to 15 move to 0 to 14 and en_flash enters at
    // element 15. conCat leaves the result's bounds in b1, whose length of 15 + 1 matches the 16
    // elements of the target.
    b0->setConstraints(14, 0, Tova::Downto);
    r0 = TovaBaseArrayType::conCat(r0, b1, &IeeeStd_logic_1164->std_logic_vector, 'a', en_flash_dl + 1, b0, 'c',
                                   u->en_flash.value[0], 'e');
    TOVAMEMARRAYCPY(en_flash_dlDriver->stage, 16, r0, b1->length());
    en_flash_dlDriver->__f25();

    globalKernel->statementHook(134, filename);
    if (u->en_flash.value[0] == SL::Zero && en_flash_dl[0] == SL::Zero) {
      globalKernel->statementHook(135, filename);
      weaDriver->stage[0] = SL::Zero;
    } else {
      globalKernel->statementHook(137, filename);
      // During a transfer wea flips at each rising edge, which gives each bit address two clocks:
      // one with wea at zero, then one with wea at one, after which addra moves on.
      weaDriver->stage[0] = logic->G1M(u->wea.value[0]);
    }
    weaDriver->__f25();

    globalKernel->statementHook(139, filename);
    b0->setConstraints(8, 0, Tova::Downto);
    r0 = TovaBaseArrayType::conCat(r0, b1, &IeeeStd_logic_1164->std_logic_vector, 'a', u->mq_dl.value + 1, b0, 'c',
                                   u->mq.value[0], 'e');
    TOVAMEMARRAYCPY(mq_dlDriver->stage, 10, r0, b1->length());
    mq_dlDriver->__f25();

    globalKernel->statementHook(140, filename);
    // Takes mq_dl(9), the oldest stage, as it was before this edge's shift. A bit of mq sampled at
    // edge n is in mq_dl(9) after edge n + 9 and in dia after edge n + 10.
    diaDriver->stage[0] = u->mq_dl.value[0];
    diaDriver->__f24(0, 1, 0);

    globalKernel->statementHook(141, filename);
    mdDriver->stage[0] = u->doa.value[0];
    mdDriver->__f26();

    globalKernel->statementHook(142, filename);
    // Needs the reconf address, a write and the key together. Nothing in this process sets re_conf
    // back to zero, so one matching write keeps reconf_b low from then on.
    t1 = arith->Equal_StdV_StdV(addr, u->addr.bounds, u->reconf.value, u->reconf.bounds);
    if (t1) t1 = u->we.value[0] == SL::One;
    if (t1) {
      b0->setConstraints(0, 7, Tova::To);
      t1 = arith->Equal_StdV_StdV(u->wdata.value, u->wdata.bounds, la11, b0);
    }
    if (t1) {
      globalKernel->statementHook(143, filename);
      re_confDriver->stage[0] = SL::One;
      re_confDriver->__f25();
    }
  }
  waitRecord.setStatus(true);
}

Work_flash_behavioral_P420::Work_flash_behavioral_P420(const char* label, Work_flash_behavioral* owner)
    : Tova__s7(filename, label, owner), unit(owner), byte_cntDriver(nullptr), addrbDriver(nullptr),
      waitRecord(this), r0(nullptr), t0(0), b0(TovaMemPool::getTovaConstraints(1)),
      b1(TovaMemPool::getTovaConstraints(1)), b2(TovaMemPool::getTovaConstraints(1)) {
  owner->clk.registerAttrib(Tova::EventAttr);
  owner->clk.__f4(&waitRecord);
  byte_cntDriver = new Tova__s2(this, &owner->byte_cnt, nullptr);
  addrbDriver = new Tova__s2(this, &owner->addrb, nullptr);
  byte_cntDriver->__f5();
  addrbDriver->__f5();
}

void Work_flash_behavioral_P420::execute() {
  Work_flash_behavioral* u = unit;
  globalKernel->statementHook(149, filename);
  if (u->clk.__f2() && u->clk.value[0] == SL::One) {
    globalKernel->statementHook(150, filename);
    t0 = u->we.value[0] == SL::One;
    if (t0)
      t0 = IeeeStd_logic_unsigned->Equal_StdV_StdV(u->addr.value, u->addr.bounds, u->flash_cntr.value,
                                                   u->flash_cntr.bounds);
    if (t0) {
      globalKernel->statementHook(151, filename);
      // Elements 4 to 7 are wdata(3 downto 0); the upper four bits are ignored. The same write
      // sets en_flash in the other process, so the new count is in place when the transfer is
      // first tested for its end.
      std::memcpy(byte_cntDriver->stage, u->wdata.value + 4, 4);
      byte_cntDriver->__f25();
    }

    // Every edge, bus cycle or not.
    globalKernel->statementHook(153, filename);
    // Builds "00" and addr(8 downto 0): element 23 is bit 31 - 23 = 8, and 2 + 9 elements fill the
    // 11 of addrb. Address 0x405 gives byte 5.
    b0->setConstraints(0, 1, Tova::To);
    b1->setConstraints(8, 0, Tova::Downto);
    r0 = TovaBaseArrayType::conCat(r0, b2, &IeeeStd_logic_1164->std_logic_vector, 'a', la12, b0, 'a',
                                   u->addr.value + 23, b1, 'e');
    TOVAMEMARRAYCPY(addrbDriver->stage, 11, r0, b2->length());
    addrbDriver->__f25();
  }
  waitRecord.setStatus(true);
}
