// Collisions between the block RAM model's ports: the clock-to-clock
// window, the messages of each kind, and the 'X' marks.
#include <gtest/gtest.h>

#include "dualmem_fixture.h"
#include "package_members.h"

namespace {

using namespace dualmem_testing;
using scenario::Events;
using scenario::Reports;

const std::string kPath = ":scenario:i_buf:";

std::string head(const std::string& when) {
  return " Memory Collision Error on DUALMEM_W1_W9: " + kPath + " at simulation time " + when + ".\n";
}

// Kind 0: port A read while port B wrote; kind 1 the other way round.
std::string readAWriteB(const std::string& when, const std::string& hexA) {
  return head(when) + " A read was performed on address " + hexA +
         " (hex) of port A while a write was requested to the same address on Port B "
         " The write will be successful however the read value is unknown until the next CLKA cycle  ";
}
std::string readBWriteA(const std::string& when, const std::string& hexB) {
  return head(when) + " A read was performed on address " + hexB +
         " (hex) of port B while a write was requested to the same address on Port A "
         " The write will be successful however the read value is unknown until the next CLKB cycle  ";
}
std::string writeAWriteB(const std::string& when, const std::string& hexA, const std::string& hexB) {
  return head(when) +
         " A write was requested to the same address simultaneously at both Port A and Port B of the RAM."
         " The contents written to the RAM at address location " +
         hexA + " (hex) of Port A and address location " + hexB + " (hex) of Port B are unknown. ";
}

// Port A, enabled from the start, writes its bit 9 with DIA's '0' when clka
// rises at `rise`.
void writeBit9(Design& d, long long rise) {
  d.s.step(d.ena, 0, '1');
  d.s.step(d.wea, 0, '1');
  d.s.step(d.addra, 13 - 0, 0, '1');
  d.s.step(d.addra, 13 - 3, 0, '1');
  d.s.step(d.clka, rise, '1');
}

// One clock for both ports, as ft_tb_vhd_sim wires them: port A reads in
// READ_FIRST, port B writes the byte holding port A's bit in NO_CHANGE.
TEST(DualmemCollision, OneClockReadAgainstNoChangeWrite) {
  Design d(withImage({stringGeneric("WRITE_MODE_A", "READ_FIRST"), stringGeneric("WRITE_MODE_B", "NO_CHANGE")}),
           false);
  Cycles c{d};
  c.a(10 * ns, 9, '0', '0');
  c.b(10 * ns, 1, '1', "00000000", '0');
  c.a(30 * ns, 9, '0', '0');
  c.b(30 * ns, 1, '0', "00000000", '0');
  std::vector<Seen> seen;
  probe(d, seen, {19 * ns, 39 * ns}, 9, 1);
  const scenario::Result r = d.s.run(50 * ns);
  EXPECT_EQ(r.reports, (Reports{{"Error", "15 ns+1", readAWriteB("15 ns", "0009")},
                                {"Error", "15 ns+1", readAWriteB("15 ns", "0009")}}));
  ASSERT_EQ(seen.size(), 2u);
  // DOA is 'X' for the one cycle; the write of port B lands.
  EXPECT_EQ(seen[0], (Seen{"X", "00000000", "0", "0", "000000000"}));
  EXPECT_EQ(seen[1], (Seen{"0", "00000000", "0", "0", "000000000"}));
}

// Port B reads word 1 at 15 ns; port A writes its bit 9 (WRITE_FIRST) a
// little later.
TEST(DualmemCollision, ClockRisesLessThanOneNanosecondApart) {
  struct Row {
    const char* what;
    long long aRise;
    long long bFall;  // 0: at the cycle's usual time
    const char* when;  // of the collision; null: none
  };
  const Row rows[] = {
      {"0.5 ns", 15 * ns + 500 * ps, 0, "15.5 ns"},
      {"0.999 ns", 15 * ns + 999 * ps, 0, "15.999 ns"},
      {"1 ns", 16 * ns, 0, nullptr},
      {"2 ns", 17 * ns, 0, nullptr},
      {"clkb falls before clka rises", 15 * ns + 500 * ps, 15 * ns + 300 * ps, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Design d(withImage({}), false);
    d.s.step(d.enb, 0, '1');
    d.s.step(d.addrb, 10, 0, '1');
    d.s.step(d.clkb, 15 * ns, '1');
    d.s.step(d.clkb, row.bFall ? row.bFall : 25 * ns, '0');
    writeBit9(d, row.aRise);
    std::vector<Seen> seen;
    probe(d, seen, {20 * ns}, 9, 1);
    const scenario::Result r = d.s.run(30 * ns);
    ASSERT_EQ(seen.size(), 1u);
    // The write lands either way.
    EXPECT_EQ(seen[0].bitA, "0");
    if (row.when) {
      ASSERT_EQ(r.reports.size(), 1u);
      EXPECT_EQ(r.reports[0].text, readBWriteA(row.when, "001"));
      EXPECT_EQ(seen[0].dob, "000000X0");
    } else {
      EXPECT_EQ(r.reports, Reports{});
      EXPECT_EQ(seen[0].dob, "00000010");
    }
    EXPECT_EQ(seen[0].doa, "0");
  }
}

// The same read-then-write collision under each collision mode.
TEST(DualmemCollision, ReportingAndMarkingFollowTheMode) {
  struct Row {
    const char* mode;
    bool report;
    const char* dob;
  };
  const Row rows[] = {
      {"ALL", true, "000000X0"},
      {"WARNING_ONLY", true, "00000010"},
      {"GENERATE_X_ONLY", false, "000000X0"},
      {"NONE", false, "00000010"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    Design d(withImage({stringGeneric("SIM_COLLISION_CHECK", row.mode)}), false);
    Cycles c{d};
    c.b(10 * ns, 1, '0', "00000000", '0');
    writeBit9(d, 15 * ns + 500 * ps);
    std::vector<Seen> seen;
    probe(d, seen, {20 * ns}, 9, 1);
    const scenario::Result r = d.s.run(30 * ns);
    EXPECT_EQ(r.reports.size(), row.report ? 1u : 0u);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].dob, row.dob);
    EXPECT_EQ(seen[0].bitA, "0");
  }
}

// Port A writes bit 9 at 15 ns, port B its word 0.5 ns later.
TEST(DualmemCollision, WriteAgainstWrite) {
  struct Row {
    const char* mode;
    Seen seen;
  };
  const Row rows[] = {
      // Both outputs and the memory bit 'X'.
      {"WRITE_FIRST", {"X", "111111X1", "1", "X", "1111111X1"}},
      // The outputs 'X', the memory bit from port B's deferred write.
      {"READ_FIRST", {"X", "000000X0", "1", "1", "111111111"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    Design d(withImage({stringGeneric("WRITE_MODE_A", row.mode), stringGeneric("WRITE_MODE_B", row.mode)}), false);
    writeBit9(d, 15 * ns);
    d.s.step(d.enb, 0, '1');
    d.s.step(d.web, 0, '1');
    d.s.step(d.addrb, 10, 0, '1');
    for (int i = 0; i < 8; ++i) d.s.step(d.dib, i, 0, '1');
    d.s.step(d.dipb, 0, '1');
    d.s.step(d.clkb, 15 * ns + 500 * ps, '1');
    std::vector<Seen> seen;
    probe(d, seen, {20 * ns}, 9, 1);
    const scenario::Result r = d.s.run(30 * ns);
    ASSERT_EQ(r.reports.size(), 1u);
    EXPECT_EQ(r.reports[0].text, writeAWriteB("15.5 ns", "0009", "001"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], row.seen);
  }
}

// A set/reset beats the read and the mark of its own port: port A writes
// bit 9 at 15 ns, port B reads word 1 with SSRB 0.5 ns later.
TEST(DualmemCollision, SetResetOverridesTheMark) {
  Design d(withImage({bitsGeneric("SRVAL_B", "000011110000")}), false);
  writeBit9(d, 15 * ns);
  d.s.step(d.enb, 0, '1');
  d.s.step(d.ssrb, 0, '1');
  d.s.step(d.addrb, 10, 0, '1');
  d.s.step(d.clkb, 15 * ns + 500 * ps, '1');
  std::vector<Seen> seen;
  probe(d, seen, {20 * ns}, 9, 1);
  const scenario::Result r = d.s.run(30 * ns);
  ASSERT_EQ(r.reports.size(), 1u);
  EXPECT_EQ(r.reports[0].text, readBWriteA("15.5 ns", "001"));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].dopb + seen[0].dob, "011110000");
}

// Inputs that change between clock edges leave the ports as the last edge
// did: port A writes bit 9 in READ_FIRST, DIA changes, port B reads word 1
// 0.5 ns after port A's edge, then DIA and ADDRA change again.
TEST(DualmemCollision, InputsBetweenEdgesLeaveWhatTheEdgeDid) {
  Design d(withImage({stringGeneric("WRITE_MODE_A", "READ_FIRST")}), false);
  Behavior& p = d.behavior();
  writeBit9(d, 15 * ns);
  d.s.step(d.dia, 15 * ns + 300 * ps, '1');
  d.s.step(d.enb, 0, '1');
  d.s.step(d.addrb, 10, 0, '1');
  d.s.step(d.clkb, 15 * ns + 500 * ps, '1');
  d.s.step(d.dia, 17 * ns, '0');
  d.s.step(d.addra, 13 - 5, 17 * ns, '1');
  struct State {
    std::string clockFlags;
    char collision;
    bool deferredA;
    int address;
    bool overlap;
    bool operator==(const State&) const = default;
  };
  std::vector<State> states;
  std::vector<Seen> seen;
  const std::vector<long long> times = {15 * ns + 200 * ps, 15 * ns + 400 * ps, 16 * ns, 18 * ns};
  d.s.timed("state", times, [&](scenario::Process&) {
    states.push_back({literalsOf(p.tviol_clkb_clka_all) + literalsOf(p.tviol_clka_clkb_all) +
                          literalsOf(p.tviol_clkb_clka_read_first) + literalsOf(p.tviol_clka_clkb_read_first),
                      p.violationclkab.value[0], p.wr_a_later.value[0] != 0, package_members::intOf(p.address_a),
                      p.has_overlap.value[0] != 0});
  });
  probe(d, seen, times, 9, 1);
  d.s.watch(d.doa);
  d.s.watch(d.dob, 7 - 1);
  const scenario::Result r = d.s.run(30 * ns);
  ASSERT_EQ(r.reports.size(), 1u);
  EXPECT_EQ(r.reports[0].text, readBWriteA("15.5 ns", "001"));
  // Port B samples its address at its first edge, which gives the overlap.
  // The checks find nothing without a clock event; no write is pending.
  EXPECT_EQ(states, (std::vector<State>{{"0000", SL::Zero, true, 9, false},
                                        {"0000", SL::Zero, false, 9, false},
                                        {"000X", SL::X, false, 9, true},
                                        {"0000", SL::Zero, false, 9, true}}));
  // The memory keeps the DIA of port A's edge, DOB the mark of port B's.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[1], (Seen{"1", "00000000", "0", "0", "100000000"}));
  EXPECT_EQ(seen[3], (Seen{"1", "000000X0", "1", "0", "100000000"}));
  EXPECT_EQ(d.s.events(d.doa), (Events{{0, 1, '0'}, {15 * ns, 2, '1'}}));
  EXPECT_EQ(d.s.events(d.dob, 7 - 1), (Events{{0, 1, '0'}, {15 * ns + 500 * ps, 2, 'X'}}));
}

}  // namespace
