// The block RAM model's setup/hold checks with timingcheckson: their
// reports, and the outputs they turn to 'X'.
#include <gtest/gtest.h>

#include "dualmem_fixture.h"

namespace {

using namespace dualmem_testing;
using scenario::Reports;

// A VitalDelayArrayType generic (left downto 0), every element t.
GenericValue timeArray(const std::string& name, int left, long long t) {
  GenericValue g{name, std::string(static_cast<std::size_t>(8 * (left + 1)), '\0'), &timing().VitalDelayArrayType,
                 true, {}};
  for (int e = 0; e <= left; ++e) std::memcpy(g.bytes.data() + 8 * e, &t, 8);
  g.bounds.setConstraints(left, 0, Tova::Downto);
  return g;
}

const std::string kSetupText =
    "/DUALMEM_W1_W9 SETUP High VIOLATION ON ADDRA(0) WITH RESPECT TO CLKA;\n"
    "  Expected := 3 ns; Observed := 2 ns; At : 12 ns";

// ADDRA(0) rises 2 ns before CLKA with a 3 ns setup time; port A reads
// address 1, which holds '1', at 12 ns and again at 32 ns.
TEST(DualmemChecks, SetupViolationOnAnAddressBit) {
  struct Row {
    bool xon, msgon;
    const char* doaAfterViolation;
    bool report;
  };
  const Row rows[] = {
      {true, true, "X", true},
      {false, true, "1", true},
      {true, false, "X", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.xon) + std::to_string(row.msgon));
    Design d({bitsGeneric("INIT_00", bits256({255 - 1})), booleanGeneric("TIMINGCHECKSON", true),
              booleanGeneric("XON", row.xon), booleanGeneric("MSGON", row.msgon),
              timeArray("TSETUP_ADDRA_CLKA_POSEDGE_POSEDGE", 13, 3 * ns)});
    d.s.step(d.ena, 0, '1');
    d.s.step(d.addra, 13, 10 * ns, '1');
    d.s.step(d.clka, 12 * ns, '1');
    d.s.step(d.clka, 20 * ns, '0');
    d.s.step(d.clka, 32 * ns, '1');
    std::vector<Seen> seen;
    probe(d, seen, {15 * ns, 25 * ns, 35 * ns}, 1, 0);
    const scenario::Result r = d.s.run(40 * ns);
    const Reports expected = row.report ? Reports{{"Warning", "12 ns+1", kSetupText}} : Reports{};
    EXPECT_EQ(r.reports, expected);
    ASSERT_EQ(seen.size(), 3u);
    // Marked until the port's next load; port B untouched.
    EXPECT_EQ(seen[0].doa, row.doaAfterViolation);
    EXPECT_EQ(seen[1].doa, row.doaAfterViolation);
    EXPECT_EQ(seen[2].doa, "1");
    EXPECT_EQ(seen[0].dob, "00000000");
  }
}

TEST(DualmemChecks, AnUninitialisedOutputBitStaysU) {
  // A WRITE_FIRST write of 'U' at the violating edge.
  Design d({booleanGeneric("TIMINGCHECKSON", true), booleanGeneric("XON", true),
            timeArray("TSETUP_ADDRA_CLKA_POSEDGE_POSEDGE", 13, 3 * ns)});
  d.s.step(d.ena, 0, '1');
  d.s.step(d.wea, 0, '1');
  d.s.step(d.dia, 0, 'U');
  d.s.step(d.addra, 13, 10 * ns, '1');
  d.s.step(d.clka, 12 * ns, '1');
  std::vector<Seen> seen;
  probe(d, seen, {15 * ns}, 1, 0);
  d.s.run(20 * ns);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].doa, "U");
  EXPECT_EQ(d.behavior().violationa.value[0], SL::X);
}

TEST(DualmemChecks, DataChecksNeedTheWriteEnable) {
  // DIB(3) changes 1 ns before CLKB with a 3 ns setup time while WEB is '0'.
  Design d({booleanGeneric("TIMINGCHECKSON", true), booleanGeneric("XON", true), booleanGeneric("MSGON", true),
            timeArray("TSETUP_DIB_CLKB_POSEDGE_POSEDGE", 7, 3 * ns)},
           false);
  d.s.step(d.enb, 0, '1');
  d.s.step(d.dib, 7 - 3, 10 * ns, '1');
  d.s.step(d.clkb, 11 * ns, '1');
  EXPECT_EQ(d.s.run(20 * ns).reports, Reports{});
  EXPECT_EQ(d.behavior().violationb.value[0], SL::Zero);
}

// A violation marks only its own port: a setup violation of DIB(3) with WEB
// '1' all nine bits of port B, a high pulse of CLKA shorter than its limit
// DOA. The flags are '0' again at the next checks, the marks stay.
TEST(DualmemChecks, EachPortsViolationsMarkThatPortAlone) {
  struct Row {
    const char* what;
    GenericValue limit;
    bool portB;
  };
  GenericValue pulse{"TPW_CLKA_POSEDGE", std::string(8, '\0'), &timing().VitalDelayType, false, {}};
  const long long pulseLimit = 5 * ns;
  std::memcpy(pulse.bytes.data(), &pulseLimit, 8);
  const Row rows[] = {
      {"setup of DIB(3)", timeArray("TSETUP_DIB_CLKB_POSEDGE_POSEDGE", 7, 3 * ns), true},
      {"pulse width of CLKA", pulse, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Design d({booleanGeneric("TIMINGCHECKSON", true), booleanGeneric("XON", true), row.limit}, false);
    Behavior& p = d.behavior();
    d.s.step(d.ena, 0, '1');
    d.s.step(d.enb, 0, '1');
    d.s.step(d.web, 0, '1');
    d.s.step(d.dib, 7 - 3, 10 * ns, '1');
    d.s.step(d.clkb, 11 * ns, '1');
    d.s.step(d.clka, 20 * ns, '1');
    d.s.step(d.clka, 22 * ns, '0');
    d.s.step(d.clkb, 30 * ns, '0');
    d.s.step(d.clka, 30 * ns, '1');
    std::vector<char> flags;
    d.s.timed("flags", {12 * ns, 25 * ns, 35 * ns}, [&](scenario::Process&) {
      flags.insert(flags.end(), {p.violationa.value[0], p.violationb.value[0]});
    });
    std::vector<Seen> seen;
    probe(d, seen, {25 * ns}, 0, 0);
    d.s.run(40 * ns);
    const std::vector<char> expected =
        row.portB ? std::vector<char>{SL::Zero, SL::X, SL::Zero, SL::Zero, SL::Zero, SL::Zero}
                  : std::vector<char>{SL::Zero, SL::Zero, SL::X, SL::Zero, SL::Zero, SL::Zero};
    EXPECT_EQ(flags, expected);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].doa, row.portB ? "0" : "X");
    EXPECT_EQ(seen[0].dopb + seen[0].dob, row.portB ? "XXXXXXXXX" : "000001000");
  }
}

}  // namespace
