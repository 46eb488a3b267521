// The block RAM model's behaviour process: its variables, the initial
// memory image, the first run's decoding of the attribute generics with its
// messages, and the sampling of controls and addresses.
#include <gtest/gtest.h>

#include "dualmem_fixture.h"
#include "package_members.h"

namespace {

using namespace dualmem_testing;
using scenario::Events;
using scenario::Report;
using scenario::Reports;

// Runs the block RAM model's behaviour process in a fresh Design for each scenario and reads its
// variables directly. Some tests look at the state right after elaboration, before any process has
// run. Others run the scheduler so that the first run decodes the attribute generics, or so that
// clock edges sample the inputs. Generics must be given when the Design is built, and watches,
// steps and probes must be set before the run. Expected vectors are written leftmost bit first, so
// the highest index comes first.
int intOf(const Tova__s4& v) { return package_members::intOf(v); }

TEST(DualmemBehavior, VariablesInDeclarationOrderWithTheirInitialValues) {
  Design d;
  Behavior& p = d.behavior();
  std::vector<std::string> names;
  // The 41 checked input bits are used twice, once with the prefix tviol_ and once with tmkr_.
  // Together with the 6 names between the two groups and the 75 after them they make 163.
  const char* const checked[] = {"addra0_clka",  "addra1_clka",  "addra2_clka", "addra3_clka", "addra4_clka",
                                 "addra5_clka",  "addra6_clka",  "addra7_clka", "addra8_clka", "addra9_clka",
                                 "addra10_clka", "addra11_clka", "addra12_clka", "addra13_clka", "dia0_clka",
                                 "ena_clka",     "ssra_clka",    "wea_clka",    "addrb0_clkb", "addrb1_clkb",
                                 "addrb2_clkb",  "addrb3_clkb",  "addrb4_clkb", "addrb5_clkb", "addrb6_clkb",
                                 "addrb7_clkb",  "addrb8_clkb",  "addrb9_clkb", "addrb10_clkb", "dib0_clkb",
                                 "dib1_clkb",    "dib2_clkb",    "dib3_clkb",   "dib4_clkb",   "dib5_clkb",
                                 "dib6_clkb",    "dib7_clkb",    "dipb0_clkb",  "enb_clkb",    "ssrb_clkb",
                                 "web_clkb"};
  for (const char* c : checked) names.push_back(std::string("tviol_") + c + "_posedge");
  for (const char* n : {"pviol_clka", "pviol_clkb", "tviol_clka_clkb_all", "tviol_clka_clkb_read_first",
                        "tviol_clkb_clka_all", "tviol_clkb_clka_read_first"})
    names.push_back(n);
  for (const char* c : checked) names.push_back(std::string("tmkr_") + c + "_posedge");
  for (const char* n :
       {"pinfo_clka", "pinfo_clkb", "tmkr_clka_clkb_all", "tmkr_clka_clkb_read_first", "tmkr_clkb_clka_all",
        "tmkr_clkb_clka_read_first", "doa_glitchdata0", "dob_glitchdata0", "dob_glitchdata1", "dob_glitchdata2",
        "dob_glitchdata3", "dob_glitchdata4", "dob_glitchdata5", "dob_glitchdata6", "dob_glitchdata7",
        "dopb_glitchdata0", "mem_slv", "memp_slv", "mem", "memp", "address_a", "address_b", "doa_ov_lsb",
        "doa_ov_msb", "dob_ov_lsb", "dob_ov_msb", "dopb_ov_lsb", "dopb_ov_msb", "first_time", "has_overlap",
        "has_overlap_p", "init_a_val", "init_b_val", "ini_a", "ini_a_unbound", "ini_b", "ini_b_unbound", "is_valid",
        "olpp_lsb", "olpp_msb", "olp_lsb", "olp_msb", "srval_a_val", "srval_b_val", "srva_a", "srva_a_unbound",
        "srva_b", "srva_b_unbound", "templine", "valid_addra", "valid_addrb", "wr_a_later", "wr_b_later",
        "violationa", "violationb", "violationclkab", "violationclkab_s0", "violation_s1", "violation_s3",
        "wr_mode_a", "wr_mode_b", "doa_zd", "dob_zd", "dopb_zd", "addra_ipd_sampled", "addrb_ipd_sampled",
        "ena_ipd_sampled", "enb_ipd_sampled", "ssra_ipd_sampled", "ssrb_ipd_sampled", "wea_ipd_sampled",
        "web_ipd_sampled", "full_4bit_words", "needed_bits", "collision_type"})
    names.push_back(n);
  ASSERT_EQ(names.size(), 163u);
  const std::vector<Tova__s7::Variable>& vars = p.variables();
  ASSERT_EQ(vars.size(), 163u);
  for (std::size_t i = 0; i < vars.size(); ++i) {
    // Entry 136 is templine, an access variable. It is registered through the access pointer and
    // not as an object, so the test compares its address and skips the name check.
    if (i == 136) {
      EXPECT_EQ(vars[i].access, &p.templine);
      EXPECT_TRUE(p.templine.isPointerNull());
      continue;
    }
    ASSERT_NE(vars[i].object, nullptr) << i;
    EXPECT_EQ(vars[i].object->name(), names[i]) << i;
  }

  for (const Tova__s4& f : p.tviol) EXPECT_EQ(literalsOf(f), "0");
  // These are the values before the first run. The attribute cases further down show which
  // settings replace them.
  EXPECT_EQ(intOf(p.collision_type), 3);
  EXPECT_EQ(intOf(p.wr_mode_a), 0);
  EXPECT_EQ(intOf(p.wr_mode_b), 0);
  EXPECT_EQ(p.first_time.value[0], 1);
  EXPECT_EQ(literalsOf(p.doa_zd), "0");
  EXPECT_EQ(literalsOf(p.dob_zd), "00000000");
  EXPECT_EQ(literalsOf(p.dopb_zd), "0");
  // Nothing has been sampled yet, so all 14 bits of address A and all 11 bits of address B are
  // still 'X'.
  EXPECT_EQ(literalsOf(p.addra_ipd_sampled), std::string(14, 'X'));
  EXPECT_EQ(literalsOf(p.addrb_ipd_sampled), std::string(11, 'X'));
  for (const Tova__s4* s : {&p.ena_ipd_sampled, &p.enb_ipd_sampled, &p.ssra_ipd_sampled, &p.ssrb_ipd_sampled,
                            &p.wea_ipd_sampled, &p.web_ipd_sampled})
    EXPECT_EQ(literalsOf(*s), "X");
  EXPECT_EQ(literalsOf(p.init_a_val), "XXXX");
  // The unbound copy takes its range from the generic, here 3 down to 0 for four bits, while ini_b
  // has the nine bits of port B whatever the generic's length.
  EXPECT_EQ(p.ini_a_unbound.bounds->left, 3);
  EXPECT_EQ(p.ini_b.bounds->left, 8);
  // 2048 words of 8 bits, one byte for each bit. The parity memory has one bit for each word,
  // hence 2048.
  EXPECT_EQ(p.mem.byteSize, 16384);
  EXPECT_EQ(literalsOf(p.mem), std::string(16384, '0'));
  EXPECT_EQ(literalsOf(p.memp), std::string(2048, '0'));
  // The timing records as VitalTimingDataInit and vitalperioddatainit give them.
  EXPECT_EQ(std::string(p.tmkr[40].value, 136), std::string(IeeeVital_timing->G4q(), 136));
  EXPECT_EQ(std::string(p.pinfo_clkb.value, 32), std::string(IeeeVital_timing->vitalperioddatainit.value, 32));

  // The drivers, bit-driven, and the sensitivity to the 13 delayed inputs.
  for (Tova__s2* drv : {p.doaDriver, p.dobDriver, p.dopbDriver}) EXPECT_TRUE(drv->flags & Tova__s2::kBitDrivenFlag);
  Ram& ram = *d.ram;
  for (Tova__s1* s : {&ram.addra_ipd, &ram.addrb_ipd, &ram.clka_ipd, &ram.clkb_ipd, &ram.dia_ipd, &ram.dib_ipd,
                      &ram.dipb_ipd, &ram.ena_ipd, &ram.enb_ipd, &ram.ssra_ipd, &ram.ssrb_ipd, &ram.wea_ipd,
                      &ram.web_ipd})
    for (int e = 0; e < s->elementCount(); ++e) EXPECT_EQ(Tova__s1::findWaitInfo(s, e, e, &p), &p.waitRecord);
  // Registered first of the model's 44 processes.
  std::vector<Tova__s7*> model;
  // Takes the processes owned by the RAM itself or by a region directly inside it. Their order in
  // the design's list is kept, which is what makes the check on the first entry meaningful.
  for (Tova__s7* q : globalDesign->processes())
    if (q->owner() == &ram || q->owner()->parent() == &ram) model.push_back(q);
  ASSERT_EQ(model.size(), 44u);
  EXPECT_EQ(model[0], &p);
  EXPECT_EQ(p.label(), ":63501 VITALBehavior");
}

TEST(DualmemBehavior, VectorsSizedByTheirGenerics) {
  // INIT_A has nine bits although port A is one bit wide, and SRVAL_B has one bit although port B
  // needs nine. The copies of the generics follow the given lengths, and the fitted vectors keep
  // the port widths.
  Design d({bitsGeneric("INIT_A", "000000001"), bitsGeneric("SRVAL_B", "1")});
  Behavior& p = d.behavior();
  EXPECT_EQ(p.init_a_val.bounds->left, 8);
  EXPECT_EQ(p.ini_a_unbound.bounds->left, 8);
  EXPECT_EQ(p.ini_a.bounds->left, 0);
  EXPECT_EQ(p.srval_b_val.byteSize, 1);
  EXPECT_EQ(p.ini_b.byteSize, 9);
  // The zero-delay values start from the unfitted all-'0' values.
  EXPECT_EQ(literalsOf(p.doa_zd), "0");
}

TEST(DualmemBehavior, InitialImageFromTheInitGenerics) {
  // The numbers count characters from the left, so 255 is the lowest bit of a generic and 0 its
  // highest. INIT_3F with character 0 set is bit 63 * 256 + 255 = 16383 of the image, which is bit
  // 7 of word 2047.
  Design d({bitsGeneric("INIT_00", bits256({255, 0})), bitsGeneric("INIT_3F", bits256({0})),
            bitsGeneric("INIT_01", bits256({255})), bitsGeneric("INITP_00", bits256({255})),
            bitsGeneric("INITP_07", bits256({0}))});
  Behavior& p = d.behavior();
  // mem(w)(b) sits at byte 16383 - (8w + b); memp(w) at byte 2047 - w.
  auto bit = [&](int w, int b) { return p.mem.value[16383 - (8 * w + b)]; };
  std::string expected(16384, SL::Zero);
  // The set bits are 0 and 255 from INIT_00, 16383 from INIT_3F and 256 from INIT_01. Each one is
  // stored at byte 16383 minus its number.
  for (int byte : {16383 - 0, 16383 - (8 * 31 + 7), 0, 16383 - 256}) expected[static_cast<std::size_t>(byte)] = SL::One;
  // Compares the whole image, so a stray '1' anywhere fails, not just a missing one. The
  // single-bit checks below then tie word and bit numbers to bytes.
  EXPECT_EQ(std::string(p.mem.value, 16384), expected);
  EXPECT_EQ(bit(0, 0), SL::One);
  EXPECT_EQ(bit(0, 1), SL::Zero);
  EXPECT_EQ(bit(31, 7), SL::One);
  EXPECT_EQ(bit(2047, 7), SL::One);
  EXPECT_EQ(bit(32, 0), SL::One);
  // The flat vector and the array of words must hold the same bytes in the same order.
  EXPECT_EQ(std::string(p.mem.value, 16384), std::string(p.mem_slv.value, 16384));
  std::string parity(2048, SL::Zero);
  // INITP_00 sets parity bit 0, stored in the last byte, and INITP_07 sets parity bit 7 * 256 +
  // 255 = 2047, stored in the first.
  parity[2047] = SL::One;
  parity[0] = SL::One;
  EXPECT_EQ(std::string(p.memp.value, 2048), parity);
  EXPECT_EQ(std::string(p.memp_slv.value, 2048), parity);
}

TEST(DualmemBehavior, InitGenericOfAnotherLengthIsAnElaborationError) {
  // The capture has to start before the Design is built, because the message is written during
  // construction. Reading it ends the capture, so the second case starts its own.
  testing::internal::CaptureStderr();
  EXPECT_THROW(Design({bitsGeneric("INIT_05", std::string(100, '0'))}), TovaError);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "generic init_05 of instance i_buf has 100 bits; the memory image needs 256"),
            std::string::npos);
  testing::internal::CaptureStderr();
  // One bit too many is refused just like 100 bits. The memory generics need exactly 256, unlike
  // INIT and SRVAL, which are fitted with at most a warning.
  EXPECT_THROW(Design({bitsGeneric("INITP_07", std::string(257, '1'))}), TovaError);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("generic initp_07 of instance i_buf has 257 bits"),
            std::string::npos);
}

TEST(DualmemBehavior, DefaultFirstRunDrivesTheOutputsAtZeroQuietly) {
  Design d;
  d.s.watch(d.doa);
  d.s.watch(d.dob, 0);
  d.s.watch(d.dob, 7);
  d.s.watch(&d.ram->dopb);  // open
  const scenario::Result r = d.s.run(10 * ns);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.reports, Reports{});
  // The single event expected on each watched output: '0' at time 0. A second event within the 10
  // ns would make the lists differ.
  const Events zero{{0, 1, '0'}};
  EXPECT_EQ(d.s.events(d.doa), zero);
  EXPECT_EQ(d.s.events(d.dob, 0), zero);
  EXPECT_EQ(d.s.events(d.dob, 7), zero);
  EXPECT_EQ(d.s.events(&d.ram->dopb), zero);
  Behavior& p = d.behavior();
  // The first run clears this flag, which was 1 after elaboration.
  EXPECT_EQ(p.first_time.value[0], 0);
  EXPECT_EQ(intOf(p.collision_type), 3);
}

const std::string kLengthA = "Length of INIT_A passed is greater than expected one.\n"
                             "Ignoring the extra leading bits as those bits are all zeros.\n";

// The reports are compared byte for byte, so the doubled spaces and the blank before each full
// stop matter. A value that is too long has no tail, and one that is too short adds the sentence
// about padding.
std::string lengthMessage(const std::string& name, int value, int expected, const std::string& tail = "") {
  return " Attribute Syntax Warning  The attribute  " + name + "  on /DUALMEM_W1_W9 instance  is set to  " +
         std::to_string(value) + " bit value .\n The expected length for this attribute is " +
         std::to_string(expected) + " bit value " + tail;
}

// The port is the letter that ends the attribute's name, and the value is repeated exactly as it
// was given, in its own case.
std::string writeModeMessage(const std::string& port, const std::string& value) {
  return " Attribute Syntax Warning  The attribute  WRITE_MODE_" + port + "  on /DUALMEM_W1_W9 instance  is set to  " +
         value + ".\n The Legal values for this attribute are  WRITE_FIRST, READ_FIRST or NO_CHANGE ";
}

TEST(DualmemBehavior, FirstRunDecodesTheAttributesAndReportsBadOnes) {
  struct Case {
    const char* what;
    std::vector<GenericValue> generics;
    Reports reports;
    // Collision is 0 for NONE, 1 for WARNING_ONLY and 2 for GENERATE_X_ONLY. The modes are 1 for
    // READ_FIRST and 2 for NO_CHANGE. A rejected value leaves the initial ones, 3 for collision
    // and 0 for a mode.
    int collision, modeA, modeB;
    // The values after fitting: one bit for port A and nine for port B.
    const char* iniA;
    const char* iniB;
    const char* srvaA;
    const char* srvaB;
  };
  const std::string zeros9 = "000000000";
  // Names are accepted all in upper or all in lower case, so "All" and "Read_First" are refused.
  // Fitting keeps the rightmost bits: "000110000011" becomes "110000011". Extra '0' bits are quiet
  // at lengths 4 for port A and 12 for port B, and give the "Ignoring" warning at the other
  // lengths tried. A '1' among the extras gives the attribute warning, yet the low bits are still
  // used, so "1000" becomes "0". Short values get '0' on the left.
  const Case cases[] = {
      {"collision mode in mixed case",
       {stringGeneric("SIM_COLLISION_CHECK", "All")},
       {{"Error", "0 fs+0",
         "Attribute Syntax Error The attribute SIM_COLLISION_CHECK on DUALMEM_W1_W9 instance  is set to  All.\n"
         "Legal Values for this attribute are ALL, NONE, WARNING_ONLY or GENERATE_X_ONLY"}},
       3, 0, 0, "0", "000000000", "0", "000000000"},
      {"collision modes", {stringGeneric("SIM_COLLISION_CHECK", "none")}, {}, 0, 0, 0, "0", "000000000", "0", "000000000"},
      {"warning only", {stringGeneric("SIM_COLLISION_CHECK", "WARNING_ONLY")}, {}, 1, 0, 0, "0", "000000000", "0",
       "000000000"},
      {"x only", {stringGeneric("SIM_COLLISION_CHECK", "generate_x_only")}, {}, 2, 0, 0, "0", "000000000", "0",
       "000000000"},
      {"bad write modes",
       {stringGeneric("WRITE_MODE_A", "WRITE_LAST"), stringGeneric("WRITE_MODE_B", "Read_First")},
       {{"Warning", "0 fs+0", writeModeMessage("A", "WRITE_LAST")},
        {"Warning", "0 fs+0", writeModeMessage("B", "Read_First")}},
       3, 0, 0, "0", "000000000", "0", "000000000"},
      {"write modes in either case",
       {stringGeneric("WRITE_MODE_A", "read_first"), stringGeneric("WRITE_MODE_B", "NO_CHANGE")},
       {}, 3, 1, 2, "0", "000000000", "0", "000000000"},
      {"lengths 1 and 9, '0' extras in 4 and 12",
       {bitsGeneric("INIT_A", "1"), bitsGeneric("INIT_B", "100000001"), bitsGeneric("SRVAL_A", "0001"),
        bitsGeneric("SRVAL_B", "000110000011")},
       {}, 3, 0, 0, "1", "100000001", "1", "110000011"},
      {"longer with '0' extras",
       {bitsGeneric("INIT_A", "01"), bitsGeneric("INIT_B", "0111111111"), bitsGeneric("SRVAL_A", "00000001"),
        bitsGeneric("SRVAL_B", "0000110000000")},
       {{"Warning", "0 fs+0", kLengthA},
        {"Warning", "0 fs+0",
         "Length of INIT_B passed is greater than expected one.\n"
         "Ignoring the extra leading bits as those bits are all zeros.\n"},
        {"Warning", "0 fs+0",
         "Length of SRVAL_A passed is greater than expected one.\n"
         "Ignoring the extra leading bits as those bits are all zeros.\n"},
        {"Warning", "0 fs+0",
         "Length of SRVAL_B passed is greater than expected one.\n"
         "Ignoring the extra leading bits as those bits are all zeros.\n"}},
       3, 0, 0, "1", "111111111", "1", "110000000"},
      {"longer with a '1' in the extras",
       {bitsGeneric("INIT_A", "1000"), bitsGeneric("INIT_B", "100000000001")},
       {{"Warning", "0 fs+0", lengthMessage("INIT_A", 4, 1)}, {"Warning", "0 fs+0", lengthMessage("INIT_B", 12, 9)}},
       3, 0, 0, "0", "000000001", "0", "000000000"},
      {"shorter",
       {bitsGeneric("INIT_B", "11111111"), bitsGeneric("SRVAL_A", "")},
       {{"Warning", "0 fs+0", lengthMessage("INIT_B", 8, 9, " Remaining MSB's of INIT_B are padded with 0's ")},
        {"Warning", "0 fs+0", lengthMessage("SRVAL_A", 0, 1, " Remaining MSB's of SRVAL_A are padded with 0's ")}},
       3, 0, 0, "0", "011111111", "0", "000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs its own Design, because the attributes are decoded in the first run only.
    Design d(c.generics);
    const scenario::Result r = d.s.run(1 * ns);
    EXPECT_EQ(r.status, 0);
    // Compares the full list in order, so an extra, missing or swapped message fails. The order is
    // INIT_A, INIT_B, SRVAL_A, SRVAL_B.
    EXPECT_EQ(r.reports, c.reports);
    Behavior& p = d.behavior();
    EXPECT_EQ(intOf(p.collision_type), c.collision);
    EXPECT_EQ(intOf(p.wr_mode_a), c.modeA);
    EXPECT_EQ(intOf(p.wr_mode_b), c.modeB);
    EXPECT_EQ(literalsOf(p.ini_a), c.iniA);
    EXPECT_EQ(literalsOf(p.ini_b), c.iniB);
    EXPECT_EQ(literalsOf(p.srva_a), c.srvaA);
    EXPECT_EQ(literalsOf(p.srva_b), c.srvaB);
    // The outputs start at the fitted INIT values.
    EXPECT_EQ(literalsOf(*d.doa), c.iniA);
    // Port B's nine bits are one parity bit followed by eight data bits. A fitted "011111111"
    // drives dopb with '0' and dob with eight '1's.
    EXPECT_EQ(literalsOf(*d.dob), std::string(c.iniB).substr(1));
    EXPECT_EQ(literalsOf(d.ram->dopb), std::string(c.iniB).substr(0, 1));
    // No message text may be left in the line variable after decoding.
    EXPECT_TRUE(p.templine.isPointerNull());
  }
}

TEST(DualmemBehavior, ClockEventsSampleAndInvalidAddressesKeepTheLastValidOne) {
  Design d;
  Behavior& p = d.behavior();
  // addra = 9 and addrb = 1 (bits 3 and 0 of addra, bit 0 of addrb); port A
  // samples on both edges of clka, port B on its rise.
  d.s.step(d.addra, 13 - 3, 5 * ns, '1');
  d.s.step(d.addra, 13 - 0, 5 * ns, '1');
  d.s.step(d.addrb, 10 - 0, 5 * ns, '1');
  // A weak '1' is used to show that the sampled value keeps its strength.
  d.s.step(d.ena, 5 * ns, 'H');
  d.s.step(d.clka, 10 * ns, '1');
  d.s.step(d.clkb, 10 * ns, '1');
  // Changes between two clock edges, so the bad bit is not seen until the fall at 20 ns. The 'L'
  // at 25 ns likewise waits for the rise at 30 ns.
  d.s.step(d.addra, 13 - 2, 15 * ns, 'X');
  d.s.step(d.clka, 20 * ns, '0');
  d.s.step(d.addra, 13 - 2, 25 * ns, 'L');
  d.s.step(d.clka, 30 * ns, '1');
  struct Seen {
    bool valid;
    int address;
    bool overlap;
    int bOffset;
    char enable;
  };
  std::vector<Seen> seen;
  // The probe looks 2 ns after each of the three clka edges, when the process has finished
  // sampling, and stores copies because later edges overwrite the variables.
  d.s.timed("probe", {12 * ns, 22 * ns, 32 * ns}, [&](scenario::Process&) {
    seen.push_back({p.valid_addra.value[0] != 0, intOf(p.address_a), p.has_overlap.value[0] != 0,
                    intOf(p.dob_ov_lsb), p.ena_ipd_sampled.value[0]});
  });
  EXPECT_EQ(d.s.run(40 * ns).status, 0);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_TRUE(seen[0].valid);
  EXPECT_EQ(seen[0].address, 9);
  // Port A addresses single bits and port B words of eight. Address 1 on port B covers bits 8 to
  // 15, which include bit 9 of port A.
  EXPECT_TRUE(seen[0].overlap);
  // The shared bit is 9 - 8 = 1 within port B's word. Port A has only one bit, so its own offset,
  // checked below, is 0.
  EXPECT_EQ(seen[0].bOffset, 1);
  EXPECT_EQ(seen[0].enable, SL::H);
  EXPECT_EQ(intOf(p.olp_lsb), 9);
  EXPECT_EQ(intOf(p.doa_ov_lsb), 0);
  // 'X' and then 'L' in bit 2: sampled, invalid, the address stays 9.
  for (int i : {1, 2}) {
    EXPECT_FALSE(seen[static_cast<std::size_t>(i)].valid) << i;
    EXPECT_EQ(seen[static_cast<std::size_t>(i)].address, 9) << i;
    // The overlap is still found because it rests on the kept address 9.
    EXPECT_TRUE(seen[static_cast<std::size_t>(i)].overlap) << i;
  }
  // Read from the left, bit 13 comes first, so the '1' is bit 3 and the 'L' after it is bit 2. The
  // sample holds the raw input even though the address derived from it was not replaced.
  EXPECT_EQ(literalsOf(p.addra_ipd_sampled), "00000000001L01");
  EXPECT_EQ(intOf(p.address_b), 1);
}

TEST(DualmemBehavior, ResetGivesTheLineANewNullValueAndKeepsTheRest) {
  Design d;
  Behavior& p = d.behavior();
  EXPECT_EQ(d.s.run(1 * ns).status, 0);
  // Marks one memory byte with a value that differs from the initial '0', so that a reset which
  // loaded the image again would be noticed.
  p.mem.value[5] = SL::One;
  // "abc" is passed with separate bounds, 1 to 3, one index for each character.
  const TovaConstraints b = [] {
    TovaConstraints c;
    c.setConstraints(1, 3, Tova::To);
    return c;
  }();
  StdTextio->Write7(&p, p.templine, "abc", &b, Std_textio::Right, 0);
  // The line must hold text before the reset, otherwise the null check after it would prove
  // nothing.
  ASSERT_FALSE(p.templine.isPointerNull());
  p.reset();
  EXPECT_TRUE(p.templine.isPointerNull());
  EXPECT_EQ(p.mem.value[5], SL::One);
  // The flag stays cleared, so a reset does not make the process decode its attributes a second
  // time.
  EXPECT_EQ(p.first_time.value[0], 0);
  // A reset that registered the variables again would make this list longer. Entry 136 must also
  // still point to the same line variable, although its value is new.
  EXPECT_EQ(p.variables().size(), 163u);
  EXPECT_EQ(p.variables()[136].access, &p.templine);
}

}  // namespace
