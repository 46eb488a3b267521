// The block RAM model's port operations by write mode, set/reset, invalid
// addresses, and the outputs through their path delays.
#include <gtest/gtest.h>

#include "dualmem_fixture.h"

namespace {

using namespace dualmem_testing;
using scenario::Events;
using scenario::Report;
using scenario::Reports;

// The initial image read back: INIT_hh(255 - j) is data bit j of INIT_hh's
// 256 bits (port A address 256 h + j, port B word 32 h + j / 8, bit j mod 8);
// INITP_pp(255 - k) the parity bit of word 256 pp + k.
TEST(DualmemPorts, InitialContentsReadBackThroughBothPorts) {
  Design d({bitsGeneric("INIT_00", bits256({255, 0})), bitsGeneric("INIT_01", bits256({255})),
            bitsGeneric("INIT_3F", bits256({0})), bitsGeneric("INITP_00", bits256({255})),
            bitsGeneric("INITP_07", bits256({0}))},
           false);
  Cycles c{d};
  struct Read {
    int a;  // port A address
    int b;  // port B address
    const char* doa;
    const char* dopbDob;
  };
  const Read reads[] = {
      {0, 0, "1", "100000001"},      {1, 31, "0", "010000000"}, {255, 32, "1", "000000001"},
      {256, 2047, "1", "110000000"}, {16383, 1, "1", "000000000"},
  };
  std::vector<long long> times;
  long long t = 10 * ns;
  for (const Read& r : reads) {
    c.a(t, r.a, '0', '0');
    c.b(t, r.b, '0', "00000000", '0');
    times.push_back(t + 9 * ns);
    t += 20 * ns;
  }
  std::vector<Seen> seen;
  probe(d, seen, times, 0, 0);
  EXPECT_EQ(d.s.run(t).reports, Reports{});
  ASSERT_EQ(seen.size(), std::size(reads));
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].doa, reads[i].doa) << i;
    EXPECT_EQ(seen[i].dopb + seen[i].dob, reads[i].dopbDob) << i;
  }
}

TEST(DualmemPortA, EachWriteModeWithReadWriteAndSetReset) {
  struct Row {
    const char* mode;
    // After: a read, a write of '0', a read, a write of '1' with SSRA, a read.
    const char* doa[5];
  };
  const Row rows[] = {
      {"WRITE_FIRST", {"1", "0", "0", "0", "1"}},
      {"READ_FIRST", {"1", "1", "0", "0", "1"}},
      {"NO_CHANGE", {"1", "1", "0", "0", "1"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mode);
    Design d(withImage({stringGeneric("WRITE_MODE_A", r.mode), bitsGeneric("SRVAL_A", "0000")}));
    Cycles c{d};
    c.a(10 * ns, 9, '0', '1');
    c.a(30 * ns, 9, '1', '0');
    c.a(50 * ns, 9, '0', '1');
    c.a(70 * ns, 9, '1', '1', '1');
    c.a(90 * ns, 9, '0', '0');
    std::vector<Seen> seen;
    probe(d, seen, {19 * ns, 39 * ns, 59 * ns, 79 * ns, 99 * ns}, 9, 1);
    EXPECT_EQ(d.s.run(120 * ns).reports, Reports{});
    ASSERT_EQ(seen.size(), 5u);
    const char* bit[5] = {"1", "0", "0", "1", "1"};  // the write lands in every mode, set/reset or not
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(seen[i].doa, r.doa[i]) << i;
      EXPECT_EQ(seen[i].bitA, bit[i]) << i;
    }
    // Port B's word 1 shows port A's writes in its bit 1.
    EXPECT_EQ(seen[4].wordB, "100000010");
  }
}

TEST(DualmemPortB, EachWriteModeWithReadWriteAndSetReset) {
  struct Row {
    const char* mode;
    // dopb & dob after: a read, a write of 1 10100101, a read, a write of
    // 0 00111100 with SSRB (SRVAL_B 1 01010101), a read.
    const char* out[5];
  };
  const Row rows[] = {
      {"WRITE_FIRST", {"100000010", "110100101", "110100101", "101010101", "000111100"}},
      {"READ_FIRST", {"100000010", "100000010", "110100101", "101010101", "000111100"}},
      {"NO_CHANGE", {"100000010", "100000010", "110100101", "101010101", "000111100"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mode);
    Design d(withImage({stringGeneric("WRITE_MODE_B", r.mode), bitsGeneric("SRVAL_B", "000101010101")}), false);
    Cycles c{d};
    c.b(10 * ns, 1, '0', "11111111", '0');
    c.b(30 * ns, 1, '1', "10100101", '1');
    c.b(50 * ns, 1, '0', "00000000", '0');
    c.b(70 * ns, 1, '1', "00111100", '0', '1');
    c.b(90 * ns, 1, '0', "11111111", '1');
    std::vector<Seen> seen;
    probe(d, seen, {19 * ns, 39 * ns, 59 * ns, 79 * ns, 99 * ns}, 9, 1);
    EXPECT_EQ(d.s.run(120 * ns).reports, Reports{});
    ASSERT_EQ(seen.size(), 5u);
    const char* word[5] = {"100000010", "110100101", "110100101", "000111100", "000111100"};
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(seen[i].dopb + seen[i].dob, r.out[i]) << i;
      EXPECT_EQ(seen[i].wordB, word[i]) << i;
    }
    // Port A's bit 9 is bit 1 of word 1.
    EXPECT_EQ(seen[4].bitA, "0");
  }
}

TEST(DualmemPorts, ReadFirstWritesAfterBothPortsHaveRead) {
  // One clock for both ports: port A writes '0' into bit 9 while port B
  // reads word 1; the write lands only after the read.
  Design d(withImage({stringGeneric("WRITE_MODE_A", "READ_FIRST")}), false);
  Cycles c{d};
  c.a(10 * ns, 9, '1', '0');
  c.b(10 * ns, 1, '0', "00000000", '0');
  std::vector<Seen> seen;
  probe(d, seen, {19 * ns}, 9, 1);
  EXPECT_EQ(d.s.run(40 * ns).reports, Reports{});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], (Seen{"1", "00000010", "1", "0", "100000000"}));
}

TEST(DualmemPorts, InvalidAddresses) {
  // Port B with an 'X' in its address does nothing, not even its set/reset;
  // port A's read keeps DOA, WRITE_FIRST still passes DIA, SSRA still loads.
  Design d(withImage({bitsGeneric("SRVAL_A", "0001"), bitsGeneric("SRVAL_B", "000000000000")}), false);
  Cycles c{d};
  c.b(10 * ns, 1, '0', "00000000", '0');
  c.a(10 * ns, 9, '0', '0');
  d.s.step(d.addrb, 10 - 3, 20 * ns, 'X');
  d.s.step(d.addra, 13 - 5, 20 * ns, 'L');
  d.s.step(d.ssrb, 20 * ns, '1');
  d.s.step(d.web, 20 * ns, '1');
  d.s.step(d.clkb, 25 * ns, '1');
  d.s.step(d.clkb, 30 * ns, '0');
  d.s.step(d.clka, 27 * ns, '1');  // a read: DOA unchanged (2 ns after clkb: no collision)
  d.s.step(d.clka, 30 * ns, '0');
  d.s.step(d.wea, 32 * ns, '1');  // WRITE_FIRST with DIA 'H'
  d.s.step(d.dia, 32 * ns, 'H');
  d.s.step(d.clka, 35 * ns, '1');
  d.s.step(d.clka, 40 * ns, '0');
  d.s.step(d.ssra, 42 * ns, '1');
  d.s.step(d.clka, 45 * ns, '1');
  std::vector<Seen> seen;
  probe(d, seen, {19 * ns, 29 * ns, 39 * ns, 49 * ns}, 9, 1);
  EXPECT_EQ(d.s.run(60 * ns).reports, Reports{});
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], (Seen{"1", "00000010", "1", "1", "100000010"}));
  EXPECT_EQ(seen[1], (Seen{"1", "00000010", "1", "1", "100000010"}));
  // 'H' folds to '1' on the way out; the memory is not written.
  EXPECT_EQ(seen[2], (Seen{"1", "00000010", "1", "1", "100000010"}));
  EXPECT_EQ(seen[3].doa, "1");
}

TEST(DualmemPorts, WriteFirstPassesDataThroughAnInvalidAddress) {
  Design d(withImage({}));
  Cycles c{d};
  c.a(10 * ns, 9, '1', '0');  // address invalid below: 'X' in bit 0
  d.s.step(d.addra, 13, 10 * ns, 'X');
  std::vector<Seen> seen;
  probe(d, seen, {19 * ns}, 9, 1);
  EXPECT_EQ(d.s.run(30 * ns).reports, Reports{});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].doa, "0");
  EXPECT_EQ(seen[0].bitA, "1");
}

// tpd_clkb_dob: every element (2 ns, 3 ns) unless given.
GenericValue dobDelays(long long rise, long long fall) {
  GenericValue g{"TPD_CLKB_DOB", std::string(128, '\0'), &timing().VitalDelayArrayType01, true, {}};
  for (int e = 0; e < 8; ++e) {
    std::memcpy(g.bytes.data() + 16 * e, &rise, 8);
    std::memcpy(g.bytes.data() + 16 * e + 8, &fall, 8);
  }
  g.bounds.setConstraints(7, 0, Tova::Downto);
  return g;
}

TEST(DualmemOutputs, PathDelaysFromTheClocksLastEvent) {
  Design d(withImage({dobDelays(2 * ns, 3 * ns)}), false);
  Cycles c{d};
  c.b(10 * ns, 1, '0', "00000000", '0');  // reads 00000010: bit 1 rises
  c.b(30 * ns, 1, '1', "00001000", '1');  // bit 3 rises, bit 1 falls
  c.b(50 * ns, 1, '1', "00000000", '1');  // bit 3 falls
  d.s.watch(d.dob, 7 - 3);
  d.s.watch(d.dob, 7 - 1);
  d.s.watch(d.dob, 7 - 0);
  EXPECT_EQ(d.s.run(80 * ns).reports, Reports{});
  // At time 0 from the first run (zero delay), then after each edge.
  EXPECT_EQ(d.s.events(d.dob, 4), (Events{{0, 1, '0'}, {37 * ns, 0, '1'}, {58 * ns, 0, '0'}}));
  EXPECT_EQ(d.s.events(d.dob, 6), (Events{{0, 1, '0'}, {17 * ns, 0, '1'}, {38 * ns, 0, '0'}}));
  EXPECT_EQ(d.s.events(d.dob, 7), (Events{{0, 1, '0'}}));
}

TEST(DualmemOutputs, PathDelayZeroGivesTheNextDelta) {
  Design d(withImage({}), false);
  Cycles c{d};
  c.b(10 * ns, 1, '0', "00000000", '0');
  d.s.watch(d.dob, 6);
  d.s.watch(&d.ram->dopb);
  EXPECT_EQ(d.s.run(30 * ns).reports, Reports{});
  // clkb at 15 ns, clkb_ipd a delta later, the output one more.
  EXPECT_EQ(d.s.events(d.dob, 6), (Events{{0, 1, '0'}, {15 * ns, 2, '1'}}));
  EXPECT_EQ(d.s.events(&d.ram->dopb), (Events{{0, 1, '0'}, {15 * ns, 2, '1'}}));
}

GenericValue doaDelay(long long rise, long long fall) {
  GenericValue g{"TPD_CLKA_DOA", std::string(16, '\0'), &timing().VitalDelayArrayType01, true, {}};
  std::memcpy(g.bytes.data(), &rise, 8);
  std::memcpy(g.bytes.data() + 8, &fall, 8);
  g.bounds.setConstraints(0, 0, Tova::Downto);
  return g;
}

TEST(DualmemOutputs, GlitchReportedAndMarked) {
  // A read of '1' at 15 ns due at 25 ns, then one of '0' at 20 ns due at
  // 30 ns: the '1' is preempted.
  const std::string text =
      "VitalGlitch: GLITCH Detected on port DOA(0) ; Preempted Future Value := 1 @ 25 ns; "
      "Newly Scheduled Value := 0 @ 30 ns;";
  struct Row {
    bool xon, msgon;
    Events events;
    bool report;
  };
  const Row rows[] = {
      {true, true, {{0, 1, '0'}, {25 * ns, 0, 'X'}, {30 * ns, 0, '0'}}, true},
      {false, true, {{0, 1, '0'}}, true},
      {true, false, {{0, 1, '0'}, {25 * ns, 0, 'X'}, {30 * ns, 0, '0'}}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.xon) + std::to_string(r.msgon));
    Design d(withImage({doaDelay(10 * ns, 10 * ns), booleanGeneric("XON", r.xon), booleanGeneric("MSGON", r.msgon)}));
    d.s.step(d.ena, 0, '1');
    for (int bit = 0; bit < 14; ++bit) d.s.step(d.addra, 13 - bit, 0, (9 >> bit) & 1 ? '1' : '0');
    d.s.step(d.clka, 15 * ns, '1');
    d.s.step(d.addra, 13 - 0, 17 * ns, '0');  // address 8
    d.s.step(d.clka, 18 * ns, '0');
    d.s.step(d.clka, 20 * ns, '1');
    d.s.watch(d.doa);
    const scenario::Result res = d.s.run(60 * ns);
    EXPECT_EQ(d.s.events(d.doa), r.events);
    const Reports expected = r.report ? Reports{{"Warning", "20 ns+1", text}} : Reports{};
    EXPECT_EQ(res.reports, expected);
  }
}

}  // namespace
