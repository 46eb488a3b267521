// flash under a bus master of the tests: a monitor process samples 5 ns after
// each rising clock edge (edge k at 40k - 20 ns) and then puts the next bus
// cycle on the bus, so that edge k takes cycle k.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dualmem_w1_w9_v.h"
#include "flash.h"
#include "units_fixture.h"

namespace {

constexpr unsigned kIdle = 0x100;  // no decode: outside the window, not a register

struct BusCycle {
  bool we = false;
  bool re = false;
  unsigned addr = kIdle;
  unsigned wdata = 0;
  bool mq = false;  // the flash's answer
};

std::string bits(unsigned value, int width) {
  std::string t;
  for (int i = width - 1; i >= 0; --i) t += (value >> i) & 1 ? '1' : '0';
  return t;
}

// What the tests read after each edge: flash's ports and signals as text.
struct FlashSample {
  std::string ack, web, dib, addrb, addra, wea, en_flash, mcs, byte_cnt, re_conf, reconf_b, mw_n, dia, mq_dl, rdata,
      md;
};

class Work_flash_bus_test : public TestBenchRegion {
 public:
  explicit Work_flash_bus_test(std::map<int, BusCycle> cycles)
      : TestBenchRegion(false, "bus", "flash_bus", "test", "flash_bus.vhd:1", Tova::ArchBlk, 1),
        cycles(std::move(cycles)) {}

  void vhdlArchImplement() override;
  void architectureInstantiate(TovaConfigDecl* configuration) override;

  Tova__s1 clk, reset_, re, we, wdata, rdata, addr, ack, reconf_b, mq, md, mw_n, mcs;
  std::map<int, BusCycle> cycles;  // by edge; idle elsewhere
  std::vector<FlashSample> samples;
  Work_flash_behavioral* flash = nullptr;
};

// clk <= not clk after 20 ns
void Work_flash_bus_test_P1Execute(Work_flash_bus_test* unit, Tova__s2* driver) {
  driver->stage[0] = IeeeStd_logic_1164->G1M(unit->clk.value[0]);
  driver->__f24(0, 1, 20 * kNs);
  driver->__f17(20 * kNs, 20 * kNs);
}

class Work_flash_bus_test_monitor : public Tova__s7 {
 public:
  Work_flash_bus_test_monitor(const char* label, Work_flash_bus_test* owner)
      : Tova__s7("flash_bus.vhd", label, owner), unit(owner), we(new Tova__s2(this, &owner->we, nullptr)),
        re(new Tova__s2(this, &owner->re, nullptr)), addr(new Tova__s2(this, &owner->addr, nullptr)),
        wdata(new Tova__s2(this, &owner->wdata, nullptr)), mq(new Tova__s2(this, &owner->mq, nullptr)) {
    for (Tova__s2* d : {we, re, addr, wdata, mq}) d->__f5();
  }

  void execute() override {
    if (resumeState != 0) unit->samples.push_back(sample());
    const int next = static_cast<int>(unit->samples.size()) + 1;
    auto it = unit->cycles.find(next);
    put(it == unit->cycles.end() ? BusCycle{} : it->second);
    globalKernel->processWait(this, resumeState == 0 ? 25 * kNs : 40 * kNs);
    resumeState = 1;
  }

 private:
  FlashSample sample() const {
    const Work_flash_behavioral* f = unit->flash;
    return {text(unit->ack),     text(f->web),      text(f->dib),     text(f->addrb),    text(f->addra),
            text(f->wea),        text(f->en_flash), text(unit->mcs),  text(f->byte_cnt), text(f->re_conf),
            text(unit->reconf_b), text(unit->mw_n), text(f->dia),     text(f->mq_dl),    text(unit->rdata),
            text(unit->md)};
  }

  void put(const BusCycle& c) {
    we->stage[0] = c.we ? SL::One : SL::Zero;
    we->__f25();
    re->stage[0] = c.re ? SL::One : SL::Zero;
    re->__f25();
    for (int i = 0; i < 32; ++i) addr->stage[i] = (c.addr >> (31 - i)) & 1 ? SL::One : SL::Zero;
    addr->__f25();
    for (int i = 0; i < 8; ++i) wdata->stage[i] = (c.wdata >> (7 - i)) & 1 ? SL::One : SL::Zero;
    wdata->__f25();
    mq->stage[0] = c.mq ? SL::One : SL::Zero;
    mq->__f25();
  }

  Work_flash_bus_test* unit;
  Tova__s2 *we, *re, *addr, *wdata, *mq;
};

void Work_flash_bus_test::vhdlArchImplement() {
  const TovaType* logic = &IeeeStd_logic_1164->std_logic;
  const TovaType* vector = &IeeeStd_logic_1164->std_logic_vector;
  clk.initialize("clk", logic, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
  for (Tova__s1* s : {&reset_, &re, &we, &mq}) s->initialize(nullptr, logic, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
  for (Tova__s1* s : {&ack, &reconf_b, &md, &mw_n, &mcs}) {
    s->initialize(nullptr, logic, this, Tova::InternalSig, nullptr);
    s->setDefaultValue(nullptr);
  }
  wdata.initialize("wdata", vector, MKConstr(7, 0, Tova::Downto), this, Tova::InternalSig, nullptr, true);
  rdata.initialize("rdata", vector, MKConstr(7, 0, Tova::Downto), this, Tova::InternalSig, nullptr, true);
  addr.initialize("addr", vector, MKConstr(31, 0, Tova::Downto), this, Tova::InternalSig, nullptr, true);
  for (Tova__s1* s : {&wdata, &rdata, &addr}) s->setDefaultValue(nullptr);
  globalDesign->addProcess(TovaConcSigAssign::createConcSigAssign(":1", this, 1, "flash_bus.vhd",
                                                                  &Work_flash_bus_test_P1Execute, &clk, 'w', &clk,
                                                                  'e'),
                           255);
  globalDesign->addProcess(tovaCreate<Work_flash_bus_test_monitor>(":2 monitor", this), 255);
}

Tova__s6* IF8(Work_flash_bus_test*, const char* name, int, char*) { return createWork_flash_behavioral(name); }
void GM8(Work_flash_bus_test*, Tova__s6*, int, char*) {}
void PM8(Work_flash_bus_test*, Tova__s6* child, int count, char* pairs) { connectPortPairs(child, count, pairs); }

void Work_flash_bus_test::architectureInstantiate(TovaConfigDecl* configuration) {
  Tova__s6* child = configuration->instantiate(this, "uut2", "flash", &IF8, 0);
  configuration->setGeneric(this, child, &GM8, 0);
  child->constructPorts();
  configuration->connectSig(this, child, &PM8, 13, "clk", &clk, "reset", &reset_, "re", &re, "we", &we, "wdata",
                            &wdata, "addr", &addr, "MQ", &mq, "rdata", &rdata, "ack", &ack, "reconf_b", &reconf_b,
                            "MD", &md, "MW_n", &mw_n, "MCS", &mcs);
  child->vhdlArchImplement();
  configuration->architectureInstantiate(child);
  flash = static_cast<Work_flash_behavioral*>(child);
}

struct FlashRun {
  Work_flash_bus_test* bench;
  const FlashSample& at(int edge) const { return bench->samples.at(static_cast<std::size_t>(edge - 1)); }
  std::string trace(std::string FlashSample::*field, int first, int last) const {
    std::string t;
    for (int k = first; k <= last; ++k) t += at(k).*field;
    return t;
  }
};

// Elaborates and runs `edges` edges; the RAM instance is left out unless
// asked for.
FlashRun run(std::map<int, BusCycle> cycles, int edges, bool withRam = false) {
  std::vector<const char*> leftOut;
  if (!withRam) leftOut.push_back("i_buf");
  TestDesign<Work_flash_bus_test> d(leftOut, [&] { return tovaCreate<Work_flash_bus_test>(std::move(cycles)); });
  EXPECT_EQ(d.run(40 * edges - 10), 0);
  EXPECT_EQ(d.parent->samples.size(), static_cast<std::size_t>(edges));
  EXPECT_EQ(globalKernel->reportCount(SevWarning) + globalKernel->reportCount(SevError), 0);
  return FlashRun{d.parent};
}

BusCycle write(unsigned addr, unsigned data) { return BusCycle{true, false, addr, data}; }
BusCycle read(unsigned addr) { return BusCycle{false, true, addr, 0}; }

TEST(FlashBus, BufferWritesLowerHalfBitReversedUpperHalfAsIs) {
  FlashRun r = run({{2, write(0x400, 0x01)}, {4, write(0x600, 0x01)}, {6, write(0x5FF, 0x0F)}, {8, write(0x7FF, 0xC4)}},
                   9);
  // The edge that takes the write sets dib, web and addrb; the RAM stores
  // the byte at the next edge.
  EXPECT_EQ(r.at(2).dib, bits(0x80, 8));
  EXPECT_EQ(r.at(2).web, "1");
  EXPECT_EQ(r.at(2).addrb, bits(0, 11));
  EXPECT_EQ(r.at(4).dib, bits(0x01, 8));
  EXPECT_EQ(r.at(4).addrb, bits(0, 11));
  EXPECT_EQ(r.at(6).dib, bits(0xF0, 8));
  EXPECT_EQ(r.at(6).addrb, bits(0x1FF, 11));
  EXPECT_EQ(r.at(8).dib, bits(0xC4, 8));
  EXPECT_EQ(r.at(8).addrb, bits(0x1FF, 11));
  EXPECT_EQ(r.trace(&FlashSample::web, 1, 9), "010101010");
  // addrb follows addr(8 downto 0) on every edge, bus cycle or not.
  EXPECT_EQ(r.at(9).addrb, bits(kIdle & 0x1FF, 11));
}

TEST(FlashBus, AcknowledgeDecode) {
  FlashRun r = run({{1, write(0x400, 0)},
                    {2, read(0x7FF)},
                    {3, BusCycle{false, false, 0x400, 0}},
                    {4, write(0x000, 0)},
                    {5, read(0x000)},
                    {6, write(0x001, 0)},
                    {7, read(0x001)},
                    {8, write(0x800, 0)},
                    {9, write(0x3FF, 0)},
                    {10, write(0x100, 0)}},
                   11);
  // Window: we or re. Control register: we alone. Elsewhere, reconf included: '0'.
  EXPECT_EQ(r.trace(&FlashSample::ack, 1, 11), "11010000000");
}

// A control write at edge T = 3 with byte_cnt "0010": chip select from T+2,
// the enable off at T+48 (bit position 23), addra back to 0 at T+65.
TEST(FlashBus, TransferOfThreeBytesCountedInEdges) {
  const int T = 3;
  FlashRun r = run({{T, write(0x000, 0x02)}}, T + 70);
  EXPECT_EQ(r.at(T).byte_cnt, "0010");
  EXPECT_EQ(r.at(T).en_flash, "1");
  EXPECT_EQ(r.at(T - 1).en_flash, "0");
  EXPECT_EQ(r.trace(&FlashSample::mcs, T, T + 2), "001");
  EXPECT_EQ(r.trace(&FlashSample::mcs, T + 49, T + 50), "10");
  EXPECT_EQ(r.trace(&FlashSample::en_flash, T + 47, T + 48), "10");
  // wea toggles from T+1 while the transfer or its 16-edge tail runs.
  EXPECT_EQ(r.trace(&FlashSample::wea, T, T + 6), "0101010");
  EXPECT_EQ(r.trace(&FlashSample::wea, T + 63, T + 66), "1000");
  // addra advances at the edges that see wea '1': position n after T+2n.
  for (int n = 0; n <= 32; ++n) EXPECT_EQ(r.at(T + 2 * n).addra, bits(static_cast<unsigned>(n), 14)) << n;
  EXPECT_EQ(r.at(T + 65).addra, bits(0, 14));
  for (int k = T + 50; k <= T + 70; ++k) EXPECT_EQ(r.at(k).mcs, "0") << k;
}

TEST(FlashBus, ByteCountZeroStopsAtPositionSeven) {
  const int T = 2;
  FlashRun r = run({{T, write(0x000, 0xF0)}}, T + 40);
  EXPECT_EQ(r.at(T).byte_cnt, "0000");
  // Position 7 is seen at edge T+16.
  EXPECT_EQ(r.trace(&FlashSample::en_flash, T + 15, T + 16), "10");
  EXPECT_EQ(r.at(T + 16).addra, bits(8, 14));
  EXPECT_EQ(r.at(T + 32).addra, bits(16, 14));
  EXPECT_EQ(r.at(T + 33).addra, bits(0, 14));
}

TEST(FlashBus, OnlyTheKeyRequestsReconfiguration) {
  struct Case {
    unsigned addr, data;
    const char* reconf_b;
  };
  const Case cases[] = {{0x001, 0x03, "0"}, {0x001, 0x02, "1"}, {0x001, 0x83, "1"}, {0x000, 0x03, "1"},
                        {0x401, 0x03, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.addr * 256 + c.data);
    FlashRun r = run({{2, write(c.addr, c.data)}}, 6);
    EXPECT_EQ(r.at(1).reconf_b, "1");
    EXPECT_EQ(r.at(6).reconf_b, c.reconf_b);
    EXPECT_EQ(r.at(6).re_conf, c.reconf_b[0] == '0' ? "1" : "0");
  }
  // A read of the register with the key on the data lines does nothing either.
  FlashRun r = run({{2, BusCycle{false, true, 0x001, 0x03}}}, 4);
  EXPECT_EQ(r.at(4).reconf_b, "1");
}

TEST(FlashBus, FlashAnswerReachesDiaTenEdgesLater) {
  BusCycle answer;
  answer.mq = true;
  FlashRun r = run({{3, answer}}, 16);
  EXPECT_EQ(r.at(3).mq_dl, bits(1, 10));
  EXPECT_EQ(r.at(12).mq_dl, bits(0x200, 10));
  EXPECT_EQ(r.trace(&FlashSample::dia, 1, 16), std::string(12, '0') + "1000");
  EXPECT_EQ(r.at(16).mw_n, "1");
}

using Ram = Vanta_dualmem_w1_w9_dualmem_w1_w9_v;

Ram* ramOf(const Work_flash_behavioral* flash) {
  return flash->children().empty() ? nullptr : static_cast<Ram*>(flash->children()[0]);
}

std::string textOf(const Tova__s4& g) { return std::string(g.value, static_cast<std::size_t>(g.byteSize)); }

TEST(FlashRam, GenericMapSetsSixGenericsAndLeavesTheOthers) {
  FlashRun r = run({}, 2, true);
  Ram* ram = ramOf(r.bench->flash);
  ASSERT_NE(ram, nullptr);
  EXPECT_EQ(ram->name(), "i_buf");
  EXPECT_EQ(ram->pathName(), ":bus:uut2:i_buf:");
  // The 10- and 9-character write modes keep their lengths.
  EXPECT_EQ(textOf(ram->generic(Ram::write_mode_a)), "READ_FIRST");
  EXPECT_EQ(ram->generic(Ram::write_mode_a).bounds->length(), 10);
  EXPECT_EQ(textOf(ram->generic(Ram::write_mode_b)), "NO_CHANGE");
  EXPECT_EQ(ram->generic(Ram::write_mode_b).bounds->length(), 9);
  struct Bits {
    Ram::G k;
    int length;
  };
  for (const Bits& b : {Bits{Ram::init_a, 4}, Bits{Ram::srval_a, 4}, Bits{Ram::init_b, 12}, Bits{Ram::srval_b, 12}}) {
    const Tova__s4& g = ram->generic(b.k);
    EXPECT_EQ(g.bounds->length(), b.length) << g.name();
    EXPECT_EQ(g.bounds->left, 0) << g.name();
    EXPECT_EQ(g.bounds->direction, Tova::To) << g.name();
    EXPECT_EQ(textOf(g), std::string(static_cast<std::size_t>(b.length), '\0')) << g.name();
  }
  EXPECT_EQ(textOf(ram->generic(Ram::sim_collision_check)), "ALL");
  EXPECT_EQ(ram->generic(Ram::timingcheckson).value[0], 0);
  // Every value is legal: the RAM's first activation reports no attribute.
  EXPECT_EQ(globalKernel->reportCount(SevWarning) + globalKernel->reportCount(SevError), 0);
}

TEST(FlashRam, PortMapWithClocksConstantDriversAndOpenParity) {
  FlashRun r = run({}, 2, true);
  Work_flash_behavioral* f = r.bench->flash;
  Ram* ram = ramOf(f);
  ASSERT_NE(ram, nullptr);
  // The constant drivers belong to flash, named after their formals.
  struct Constant {
    const char* name;
    const char* value;
  };
  const Constant constants[] = {{"constDriverFor_SSRB", "0"}, {"constDriverFor_SSRA", "0"}, {"constDriverFor_ENB", "1"},
                                {"constDriverFor_ENA", "1"},  {"constDriverFor_DIPB", "0"}};
  std::map<std::string, const Tova__s1*> byName;
  for (const Tova__s1* s : f->signals()) byName[s->name()] = s;
  for (const Constant& c : constants) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(byName.count(c.name), 1u);
    EXPECT_EQ(byName[c.name]->kind(), Tova::ConstDriverSig);
    EXPECT_EQ(text(*byName[c.name]), c.value);
  }
  EXPECT_EQ(byName["constDriverFor_DIPB"]->bounds->direction, Tova::To);
  const std::pair<const Tova__s1*, const Tova__s1*> connected[] = {
      {&ram->dia, &f->dia},   {&ram->dib, &f->dib},     {&ram->wea, &f->wea},
      {&ram->web, &f->web},   {&ram->clka, &r.bench->clk}, {&ram->clkb, &r.bench->clk},
      {&ram->addra, &f->addra}, {&ram->addrb, &f->addrb}, {&ram->doa, &f->doa},
      {&ram->dob, &r.bench->rdata}, {&ram->ena, byName["constDriverFor_ENA"]}, {&ram->enb, byName["constDriverFor_ENB"]},
      {&ram->ssra, byName["constDriverFor_SSRA"]}, {&ram->ssrb, byName["constDriverFor_SSRB"]},
      {&ram->dipb, byName["constDriverFor_DIPB"]}};
  for (const auto& [port, actual] : connected) EXPECT_EQ(port->root(), actual) << port->name();
  EXPECT_EQ(ram->dopb.root(), &ram->dopb);  // open
  EXPECT_EQ(text(ram->ena), "1");
  EXPECT_EQ(text(ram->ssrb), "0");
}

TEST(FlashRam, GenericMapCallbackTakesGivenPairs) {
  FlashRun r = run({}, 1, true);
  Ram* ram = ramOf(r.bench->flash);
  ASSERT_NE(ram, nullptr);
  static const char writeFirst[] = "WRITE_FIRST";
  const void* pairs[] = {writeFirst, MKConstrArr(1, 1, 11, Tova::To), nullptr, nullptr};
  GM1(r.bench->flash, ram, 2, reinterpret_cast<char*>(pairs));
  EXPECT_EQ(textOf(ram->generic(Ram::write_mode_a)), "WRITE_FIRST");
  EXPECT_EQ(textOf(ram->generic(Ram::write_mode_b)), "NO_CHANGE");
  EXPECT_EQ(ram->generic(Ram::init_b).bounds->length(), 12);
}

// A byte written into the window is stored by the RAM at the next edge; a
// later bus cycle at its address loads addrb, and the edge after that, with
// web '0', puts the byte on rdata (port B does not change its output on a
// write). Byte 1 keeps clear of the bit that port A reads while idle (bit 0).
TEST(FlashRam, BufferReadsBackBitReversedBelow600AndAsWrittenAbove) {
  FlashRun r = run({{2, write(0x401, 0x01)}, {4, read(0x401)}, {6, write(0x601, 0x01)}, {8, read(0x601)},
                    {10, write(0x5FE, 0xC4)}, {12, read(0x7FE)}},
                   13, true);
  EXPECT_EQ(r.at(5).rdata, bits(0x80, 8));
  EXPECT_EQ(r.at(9).rdata, bits(0x01, 8));
  EXPECT_EQ(r.at(13).rdata, bits(0x23, 8));
  // rdata follows addrb, not the decode: idle cycles read byte X"100".
  EXPECT_EQ(r.at(6).rdata, bits(0, 8));
}

// Port A streams the buffer bits onto md, one edge behind its output doa:
// bit position 8 x byte + bit, so the bits of byte 1 (X"80" here) leave
// least significant first.
TEST(FlashRam, TransferStreamsBufferBitsOntoMd) {
  const int T = 4;
  FlashRun r = run({{2, write(0x401, 0x01)}, {T, write(0x000, 0x01)}}, T + 40, true);
  // Position n is read at edge T+2n+1 and T+2n+2 (addra is n after T+2n);
  // flash's md follows doa one edge later.
  std::string stream;
  for (int n = 0; n < 16; ++n) stream += r.at(T + 2 * n + 2).md;
  EXPECT_EQ(stream, "00000000" "00000001");
}

}  // namespace
