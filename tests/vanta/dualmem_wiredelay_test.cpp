// The WireDelay block: 43 processes, each passing one input bit through its
// pin's wire delay to the bit's delayed copy.
#include <gtest/gtest.h>

#include "dualmem_fixture.h"

namespace {

using namespace dualmem_testing;
using scenario::Events;

TEST(DualmemWireDelay, ProcessesInOrderEachSensitiveToItsBit) {
  Design d;
  Ram& ram = *d.ram;
  ASSERT_EQ(ram.children().size(), 1u);
  Tova__s6* block = ram.children()[0];
  EXPECT_EQ(block->name(), "WireDelay");
  EXPECT_EQ(block->kind(), Tova::BlockBlk);
  EXPECT_EQ(block->unitName(), "");
  EXPECT_EQ(block->location(), "");
  // (pin, element offset, label) of each process, in registration order.
  struct Row {
    Tova__s1* pin;
    int offset;
    const char* label;
  };
  std::vector<Row> rows;
  auto bits = [&](Tova__s1& pin, int left, const char* label) {
    for (int i = left; i >= 0; --i) rows.push_back({&pin, left - i, label});
  };
  bits(ram.addra, 13, ":63476");
  bits(ram.clka, 0, ":63478");
  bits(ram.dia, 0, ":63480");
  bits(ram.ena, 0, ":63482");
  bits(ram.ssra, 0, ":63483");
  bits(ram.wea, 0, ":63484");
  bits(ram.addrb, 10, ":63487");
  bits(ram.clkb, 0, ":63489");
  bits(ram.dib, 7, ":63491");
  bits(ram.dipb, 0, ":63494");
  bits(ram.enb, 0, ":63496");
  bits(ram.ssrb, 0, ":63497");
  bits(ram.web, 0, ":63498");
  std::vector<Tova__s7*> processes;
  for (Tova__s7* p : globalDesign->processes())
    if (p->owner() == block) processes.push_back(p);
  ASSERT_EQ(processes.size(), rows.size());
  for (std::size_t n = 0; n < rows.size(); ++n) {
    SCOPED_TRACE(n);
    Tova__s7* p = processes[n];
    EXPECT_EQ(p->label(), rows[n].label);
    EXPECT_EQ(p->file(), dualmemFilename);
    // Each process waits on its one element and on nothing else of its pin.
    for (int e = 0; e < rows[n].pin->elementCount(); ++e)
      EXPECT_EQ(Tova__s1::findWaitInfo(rows[n].pin, e, e, p) != nullptr, e == rows[n].offset) << e;
  }
}

TEST(DualmemWireDelay, ZeroDelaysFollowOneDeltaLater) {
  Design d;
  Ram& ram = *d.ram;
  d.s.step(d.addra, 8, 10 * ns, '1');  // addra(5)
  d.s.step(d.clka, 20 * ns, '1');
  d.s.step(d.dia, 30 * ns, 'H');
  d.s.step(d.dipb, 40 * ns, 'X');
  d.s.step(d.web, 50 * ns, '1');
  d.s.watch(&ram.addra_ipd, 8);
  d.s.watch(&ram.addra_ipd, 9);
  d.s.watch(&ram.clka_ipd);
  d.s.watch(&ram.dia_ipd);
  d.s.watch(&ram.dipb_ipd);
  d.s.watch(&ram.web_ipd);
  EXPECT_EQ(d.s.run(100 * ns).status, 0);
  // From 'X' to the pins' '0' right after initialisation, then each change.
  EXPECT_EQ(d.s.events(&ram.addra_ipd, 8), (Events{{0, 1, '0'}, {10 * ns, 1, '1'}}));
  EXPECT_EQ(d.s.events(&ram.addra_ipd, 9), (Events{{0, 1, '0'}}));
  EXPECT_EQ(d.s.events(&ram.clka_ipd), (Events{{0, 1, '0'}, {20 * ns, 1, '1'}}));
  EXPECT_EQ(d.s.events(&ram.dia_ipd), (Events{{0, 1, '0'}, {30 * ns, 1, 'H'}}));
  EXPECT_EQ(d.s.events(&ram.dipb_ipd), (Events{{0, 1, '0'}, {40 * ns, 1, 'X'}}));
  EXPECT_EQ(d.s.events(&ram.web_ipd), (Events{{0, 1, '0'}, {50 * ns, 1, '1'}}));
}

TEST(DualmemWireDelay, RiseAndFallTakeTheirOwnDelaysAndShortPulsesPass) {
  Design d({delay01Generic("TIPD_CLKA", 2 * ns, 3 * ns)});
  Ram& ram = *d.ram;
  d.s.step(d.clka, 10 * ns, '1');
  d.s.step(d.clka, 20 * ns, '0');
  d.s.step(d.clka, 30 * ns, '1');
  d.s.step(d.clka, 31 * ns, '0');
  d.s.watch(&ram.clka_ipd);
  EXPECT_EQ(d.s.run(100 * ns).status, 0);
  // 'X' to '0' at the start is a fall too; the 1 ns pulse passes (transport).
  EXPECT_EQ(d.s.events(&ram.clka_ipd),
            (Events{{3 * ns, 0, '0'}, {12 * ns, 0, '1'}, {23 * ns, 0, '0'}, {32 * ns, 0, '1'}, {34 * ns, 0, '0'}}));
}

TEST(DualmemWireDelay, OneAddressBitWakesOneProcess) {
  // The same run with the change of addra(5) inside it and after its end.
  auto activations = [](long long when) {
    Design d;
    d.s.step(d.addra, 8, when, '1');
    EXPECT_EQ(d.s.run(15 * ns).status, 0);
    return TovaScheduler::instance().stats().activations;
  };
  const long long quiet = activations(20 * ns);
  const long long changed = activations(10 * ns);
  // The wire process of addra(5), then the behaviour process on addra_ipd.
  EXPECT_EQ(changed - quiet, 2);
}

}  // namespace
