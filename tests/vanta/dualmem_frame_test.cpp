// The block RAM model's frame: generics, ports, internal signals, constants,
// the memory packing functions, the elaborated hierarchy and the input wire
// delays on the running kernel.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "dualmem_fixture.h"
#include "failing_allocation.h"

namespace {

using namespace dualmem_testing;

// Times are stored as packed 8-byte values in a char buffer, so they are copied out with memcpy
// instead of being read through a cast pointer. The element counts from the start of the storage:
// for a rise/fall pair, 0 is the first time and 1 the second.
long long timeAt(const char* bytes, int element) {
  long long t;
  std::memcpy(&t, bytes + 8 * element, 8);
  return t;
}

// The explicit length matters: boolean, time and bit values contain zero bytes, and a string built
// from the bare pointer would stop at the first one.
std::string textOf(const Tova__s4& g) { return std::string(g.value, static_cast<std::size_t>(g.byteSize)); }

// Ties three orders together: the registration order, the storage order of genericObjects and the
// enum G that indexes it. The casts from plain numbers in the table below rely on that enum order,
// so a generic inserted in the middle shifts them.
TEST(DualmemGenerics, DefaultsInDeclarationOrder) {
  Design d;
  Ram& ram = *d.ram;
  const std::vector<Tova__s4*>& registered = ram.generics();
  // Fatal on a mismatch, because the loop below indexes the registered list without a bounds
  // check.
  ASSERT_EQ(registered.size(), 146u);
  for (int k = 0; k < Ram::count; ++k) EXPECT_EQ(registered[static_cast<std::size_t>(k)], &ram.genericObjects[k]);
  EXPECT_STREQ(registered.front()->name(), "timingcheckson");
  EXPECT_STREQ(registered.back()->name(), "write_mode_b");

  // The expected shape of one generic. The byte count is elements times element size: tipd_addra
  // has 14 elements (13 downto 0) of two 8-byte times, 14 * 16 = 224, while
  // tsetup_addra_clka_negedge_posedge has 14 single times, 14 * 8 = 112.
  struct Row {
    Ram::G k;
    const char* name;
    const TovaType* type;
    int left, right, direction;  // direction 0: no bounds
    int bytes;
  };
  // Valid only because the Design above has already built the packages; before that the pointer
  // may still be null.
  const Ieee_vital_timing& vt = *IeeeVital_timing;
  const Row rows[] = {
      {Ram::timingcheckson, "timingcheckson", TovaStandardPkg::Boolean, 0, 0, 0, 1},
      {Ram::msgon, "msgon", TovaStandardPkg::Boolean, 0, 0, 0, 1},
      {Ram::tipd_addra, "tipd_addra", &vt.VitalDelayArrayType01, 13, 0, -1, 224},
      {Ram::tipd_clka, "tipd_clka", &vt.VitalDelayType01, 0, 1, 1, 16},
      {Ram::tipd_dia, "tipd_dia", &vt.VitalDelayArrayType01, 0, 0, -1, 16},
      {Ram::tipd_addrb, "tipd_addrb", &vt.VitalDelayArrayType01, 10, 0, -1, 176},
      {Ram::tipd_dib, "tipd_dib", &vt.VitalDelayArrayType01, 7, 0, -1, 128},
      {Ram::tipd_enb, "tipd_enb", &vt.VitalDelayType01, 0, 1, 1, 16},
      {Ram::tipd_ssrb, "tipd_ssrb", &vt.VitalDelayType01, 0, 1, 1, 16},
      {Ram::tpd_clkb_dob, "tpd_clkb_dob", &vt.VitalDelayArrayType01, 7, 0, -1, 128},
      {Ram::tpd_clkb_dopb, "tpd_clkb_dopb", &vt.VitalDelayArrayType01, 0, 0, -1, 16},
      {Ram::tsetup_first, "tsetup_addra_clka_negedge_posedge", &vt.VitalDelayArrayType, 13, 0, -1, 112},
      {static_cast<Ram::G>(22), "tsetup_dia_clka_posedge_posedge", &vt.VitalDelayArrayType, 0, 0, -1, 8},
      {static_cast<Ram::G>(23), "tsetup_ena_clka_negedge_posedge", &vt.VitalDelayType, 0, 0, 0, 8},
      {static_cast<Ram::G>(29), "tsetup_addrb_clkb_negedge_posedge", &vt.VitalDelayArrayType, 10, 0, -1, 88},
      {static_cast<Ram::G>(32), "tsetup_dib_clkb_posedge_posedge", &vt.VitalDelayArrayType, 7, 0, -1, 64},
      {static_cast<Ram::G>(40), "tsetup_web_clkb_posedge_posedge", &vt.VitalDelayType, 0, 0, 0, 8},
      {Ram::thold_first, "thold_addra_clka_negedge_posedge", &vt.VitalDelayArrayType, 13, 0, -1, 112},
      {static_cast<Ram::G>(56), "thold_dipb_clkb_posedge_posedge", &vt.VitalDelayArrayType, 0, 0, -1, 8},
      {static_cast<Ram::G>(62), "thold_web_clkb_posedge_posedge", &vt.VitalDelayType, 0, 0, 0, 8},
      {Ram::tpw_clka_negedge, "tpw_clka_negedge", &vt.VitalDelayType, 0, 0, 0, 8},
      {Ram::tpw_clkb_posedge, "tpw_clkb_posedge", &vt.VitalDelayType, 0, 0, 0, 8},
      {Ram::init_00, "init_00", TovaStandardPkg::Bit_vector, 0, 255, 1, 256},
      {static_cast<Ram::G>(Ram::init_00 + 10), "init_0a", TovaStandardPkg::Bit_vector, 0, 255, 1, 256},
      {static_cast<Ram::G>(Ram::init_00 + 63), "init_3f", TovaStandardPkg::Bit_vector, 0, 255, 1, 256},
      {Ram::initp_00, "initp_00", TovaStandardPkg::Bit_vector, 0, 255, 1, 256},
      {static_cast<Ram::G>(Ram::initp_00 + 7), "initp_07", TovaStandardPkg::Bit_vector, 0, 255, 1, 256},
      {Ram::init_a, "init_a", TovaStandardPkg::Bit_vector, 0, 3, 1, 4},
      {Ram::init_b, "init_b", TovaStandardPkg::Bit_vector, 0, 11, 1, 12},
      {Ram::sim_collision_check, "sim_collision_check", TovaStandardPkg::String, 1, 3, 1, 3},
      {Ram::srval_a, "srval_a", TovaStandardPkg::Bit_vector, 0, 3, 1, 4},
      {Ram::srval_b, "srval_b", TovaStandardPkg::Bit_vector, 0, 11, 1, 12},
      {Ram::write_mode_a, "write_mode_a", TovaStandardPkg::String, 1, 11, 1, 11},
      {Ram::write_mode_b, "write_mode_b", TovaStandardPkg::String, 1, 11, 1, 11},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const Tova__s4& g = ram.genericObjects[r.k];
    EXPECT_STREQ(g.name(), r.name);
    // Compares addresses, so the generic must refer to the very type object of its package, not to
    // one that merely looks equal.
    EXPECT_EQ(g.type, r.type);
    EXPECT_EQ(g.byteSize, r.bytes);
    if (r.direction == 0) {
      EXPECT_EQ(g.bounds, nullptr);
    } else {
      // Fatal, since the next three checks dereference the bounds.
      ASSERT_NE(g.bounds, nullptr);
      EXPECT_EQ(g.bounds->left, r.left);
      EXPECT_EQ(g.bounds->right, r.right);
      EXPECT_EQ(g.bounds->direction, r.direction);
    }
  }
  // Every default but the two strings is all zero bytes: FALSE, 0 fs, '0'.
  for (int k = 0; k < Ram::count; ++k) {
    if (k == Ram::sim_collision_check || k == Ram::write_mode_a || k == Ram::write_mode_b) continue;
    const Tova__s4& g = ram.genericObjects[k];
    EXPECT_EQ(textOf(g), std::string(static_cast<std::size_t>(g.byteSize), '\0')) << g.name();
  }
  EXPECT_EQ(textOf(ram.genericObjects[Ram::sim_collision_check]), "ALL");
  EXPECT_EQ(textOf(ram.genericObjects[Ram::write_mode_a]), "WRITE_FIRST");
  EXPECT_EQ(textOf(ram.genericObjects[Ram::write_mode_b]), "WRITE_FIRST");
}

// The map names generics in upper case while the model registers them in lower case. Several
// values also differ in length from their defaults, so the checks cover the bounds as well as the
// bytes.
TEST(DualmemGenerics, GenericMapOverridesByNameWhateverTheCase) {
  std::string init00(256, '0');
  // bitsGeneric declares its value 0 to n - 1, so a string position is also the element number and
  // the byte offset in the stored value.
  init00[255] = '1';
  init00[3] = '1';
  Design d({stringGeneric("WRITE_MODE_A", "READ_FIRST"), stringGeneric("WRITE_MODE_B", "NO_CHANGE"),
            bitsGeneric("INIT_00", init00), bitsGeneric("INIT_A", "0001"), bitsGeneric("SRVAL_B", "101010101"),
            delay01Generic("TIPD_CLKA", 2 * ns, 3 * ns), booleanGeneric("XON", true)});
  Ram& ram = *d.ram;
  EXPECT_EQ(textOf(ram.generic(Ram::write_mode_a)), "READ_FIRST");
  // READ_FIRST has 10 characters and the default WRITE_FIRST has 11, so a right bound of 10 shows
  // that the bounds came from the map and not from the default.
  EXPECT_EQ(ram.generic(Ram::write_mode_a).bounds->right, 10);
  EXPECT_EQ(textOf(ram.generic(Ram::write_mode_b)), "NO_CHANGE");
  EXPECT_EQ(ram.generic(Ram::write_mode_b).bounds->length(), 9);
  const Tova__s4& g = ram.generic(Ram::init_00);
  EXPECT_EQ(g.value[255], 1);
  EXPECT_EQ(g.value[3], 1);
  // Exactly two ones: together with the two checks above, this proves the other 254 elements are
  // '0'.
  EXPECT_EQ(std::count(g.value, g.value + 256, 1), 2);
  // The 71 other initialisation vectors are copies of their own.
  for (int k = Ram::init_00 + 1; k < Ram::init_a; ++k)
    EXPECT_EQ(textOf(ram.genericObjects[k]), std::string(256, '\0')) << ram.genericObjects[k].name();
  // The length 4 is needed because the literal starts with a zero byte; without it the expected
  // string would be empty.
  EXPECT_EQ(textOf(ram.generic(Ram::init_a)), std::string("\0\0\0\1", 4));
  // SRVAL_B is given 9 elements where the default has 12, so its right bound drops from 11 to 8.
  EXPECT_EQ(ram.generic(Ram::srval_b).bounds->right, 8);
  EXPECT_EQ(timeAt(ram.generic(Ram::tipd_clka).value, 0), 2 * ns);
  EXPECT_EQ(timeAt(ram.generic(Ram::tipd_clka).value, 1), 3 * ns);
  EXPECT_EQ(ram.generic(Ram::xon).value[0], 1);
  // MSGON is not in the map and must keep its default FALSE although XON was set.
  EXPECT_EQ(ram.generic(Ram::msgon).value[0], 0);
}

TEST(DualmemFrame, RegionPortsSignalsAndConstants) {
  Design d;
  Ram& ram = *d.ram;
  EXPECT_EQ(ram.name(), "i_buf");
  EXPECT_EQ(ram.unitName(), "dualmem_w1_w9");
  EXPECT_EQ(ram.archName(), "DUALMEM_W1_W9_V");
  EXPECT_EQ(ram.location(), std::string(dualmemFilename) + ":63473");
  EXPECT_EQ(ram.kind(), Tova::ArchBlk);
  EXPECT_TRUE(ram.flags & Tova__s6::kInterfaceConstructedFlag);

  struct Row {
    const char* name;
    int kind;
    int left;  // -1: scalar
  };
  // Signals register in this order: the 16 ports first, then a delayed copy of each of the 13
  // inputs, all of port A's before port B's. The outputs have no delayed copy.
  const Row rows[] = {
      {"doa", Tova::OutSig, 0},         {"dob", Tova::OutSig, 7},         {"dopb", Tova::OutSig, 0},
      {"addra", Tova::InSig, 13},       {"addrb", Tova::InSig, 10},       {"clka", Tova::InSig, -1},
      {"clkb", Tova::InSig, -1},        {"dia", Tova::InSig, 0},          {"dib", Tova::InSig, 7},
      {"dipb", Tova::InSig, 0},         {"ena", Tova::InSig, -1},         {"enb", Tova::InSig, -1},
      {"ssra", Tova::InSig, -1},        {"ssrb", Tova::InSig, -1},        {"wea", Tova::InSig, -1},
      {"web", Tova::InSig, -1},         {"addra_ipd", Tova::InternalSig, 13}, {"clka_ipd", Tova::InternalSig, -1},
      {"dia_ipd", Tova::InternalSig, 0}, {"ena_ipd", Tova::InternalSig, -1}, {"ssra_ipd", Tova::InternalSig, -1},
      {"wea_ipd", Tova::InternalSig, -1}, {"addrb_ipd", Tova::InternalSig, 10},
      {"clkb_ipd", Tova::InternalSig, -1}, {"dib_ipd", Tova::InternalSig, 7}, {"dipb_ipd", Tova::InternalSig, 0},
      {"enb_ipd", Tova::InternalSig, -1}, {"ssrb_ipd", Tova::InternalSig, -1}, {"web_ipd", Tova::InternalSig, -1},
  };
  const std::vector<Tova__s1*>& signals = ram.signals();
  // Fatal on a mismatch, because the loop takes its expected row by the signal's index.
  ASSERT_EQ(signals.size(), std::size(rows));
  for (std::size_t i = 0; i < signals.size(); ++i) {
    const Row& r = rows[i];
    const Tova__s1& s = *signals[i];
    SCOPED_TRACE(r.name);
    EXPECT_STREQ(s.name(), r.name);
    EXPECT_EQ(s.kind(), r.kind);
    if (r.left < 0) {
      EXPECT_EQ(s.type, TovaStdLogic::Std_ulogic);
      EXPECT_EQ(s.bounds, nullptr);
    } else {
      EXPECT_EQ(s.type, &IeeeStd_logic_1164->std_logic_vector);
      ASSERT_NE(s.bounds, nullptr);
      EXPECT_EQ(s.bounds->left, r.left);
      EXPECT_EQ(s.bounds->right, 0);
      EXPECT_EQ(s.bounds->direction, Tova::Downto);
    }
    // Before the run the delayed inputs hold 'X' in every element.
    if (r.kind == Tova::InternalSig) {
      EXPECT_EQ(literalsOf(s), std::string(static_cast<std::size_t>(s.elementCount()), 'X'));
    }
  }
  EXPECT_EQ(ram.dopb.root(), &ram.dopb);  // left open
  // A connected port resolves to the scenario's signal as its root, whereas an unconnected one is
  // its own root.
  EXPECT_EQ(ram.dob.root(), d.dob);

  long long t;
  // Time constants take 8 bytes and integers 4, hence the two differently sized copies. In
  // femtoseconds, 1000000 is 1 ns.
  std::memcpy(&t, ram.setup_all.value, 8);
  EXPECT_EQ(t, 1000000);
  std::memcpy(&t, ram.setup_read_first.value, 8);
  EXPECT_EQ(t, 1000000);
  int v;
  std::memcpy(&v, ram.length_a.value, 4);
  EXPECT_EQ(v, 16384);
  std::memcpy(&v, ram.width_b.value, 4);
  EXPECT_EQ(v, 8);
  // The size counts single elements, not words: 2048 words of 8 bits make 16384. The parity array
  // has one bit per word and so 2048.
  EXPECT_EQ(ram.Two_D_array_type.size(), 16384);
  EXPECT_EQ(ram.Two_D_parity_array_type.size(), 2048);
  EXPECT_EQ(ram.Two_D_array_type.constraints(1)->left, 2047);
  EXPECT_EQ(ram.Two_D_array_typeBase.elementSize(), 8);
}

// An allocation failing anywhere in the constructor unwinds what was built:
// each member is destroyed once (the sanitizer build sees any second
// destruction or leak), no region stays registered, and the error goes on.
TEST(DualmemFrame, FailedConstructionUnwindsOnce) {
  // The packages are built before the region count is taken and before any allocation is made to
  // fail, so the loop exercises the model's construction and not theirs.
  TovaDesign::initDesign();
  buildPackages();
  const std::size_t regions = TovaScheduler::instance().regions().size();
  Ram* ram = nullptr;
  long long n = 1;
  // Each pass makes the n-th allocation fail, one further than the pass before. The loop ends at
  // the first n that construction never reaches, when the model is complete.
  for (;; ++n) {
    failAllocation(n);
    bool threw = false;
    try {
      ram = createVanta_dualmem_w1_w9_dualmem_w1_w9_v("i_buf");
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    const bool failed = allocationFailed();
    // Both directions count: an allocation failure swallowed on the way would leave a half-built
    // model, and an exception without a forced failure would have another cause.
    ASSERT_EQ(threw, failed) << n;
    if (!failed) break;
    ASSERT_EQ(TovaScheduler::instance().regions().size(), regions) << n;
  }
  // The last n is one more than the number of allocations made, so this demands at least 146, as
  // many as there are generics. It guards against a loop that ends early without testing much.
  EXPECT_GT(n, 146);
  ASSERT_NE(ram, nullptr);
  EXPECT_EQ(ram->generics().size(), 146u);
  // This model belongs to the test, not to a Design, and deleting it must also take its region off
  // the scheduler's list.
  delete ram;
  EXPECT_EQ(TovaScheduler::instance().regions().size(), regions);
}

// ---- the memory packing functions

std::string pattern(int n) {
  // Values run from 0 to 8, the nine std_ulogic positions. The i / 13 term breaks the plain period
  // of nine: byte 13 is (91 + 1) % 9 = 2 instead of 1. Bytes 8 apart differ by 2 or 3 modulo 9, so
  // swapping neighbouring words always shows.
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((i * 7 + i / 13) % 9));
  return s;
}

TEST(DualmemPacking, FullPacksKeepTheBytesAndWordOrder) {
  Design d;
  Ram& ram = *d.ram;
  const std::string v = pattern(16384);
  TovaConstraints vb;
  vb.setConstraints(16383, 0, Tova::Downto);
  // The arguments are word count, word width, source bytes and source bounds. Both sides run
  // downto, so the leftmost byte is the highest index and a full pack leaves the byte order
  // unchanged.
  const char* words = ram.F2B(2048, 8, v.data(), &vb);
  EXPECT_EQ(std::string(words, 16384), v);
  // Word 0 is v(7 downto 0), the last 8 bytes; word 2047 the first 8.
  EXPECT_EQ(std::string(words + 16376, 8), v.substr(16376));
  EXPECT_EQ(std::string(words, 8), v.substr(0, 8));

  const std::string p = pattern(2048);
  TovaConstraints pb;
  pb.setConstraints(2047, 0, Tova::Downto);
  EXPECT_EQ(std::string(ram.F3h(2048, 1, p.data(), &pb), 2048), p);
}

// Packs twice on the same model, first full and then partial, so that anything kept from the first
// call would show up in the second result.
TEST(DualmemPacking, PartialPackLeavesTheRestUninitialisedEveryCall) {
  Design d;
  Ram& ram = *d.ram;
  const std::string v(16384, SL::One);
  TovaConstraints vb;
  vb.setConstraints(16383, 0, Tova::Downto);
  ram.F2B(2048, 8, v.data(), &vb);
  // 'H' differs from the '1' of the first call, so the 32 bytes checked at the end can only come
  // from this vector.
  const std::string shortVector(32, SL::H);
  TovaConstraints sb;
  sb.setConstraints(31, 0, Tova::Downto);
  const char* words = ram.F2B(4, 8, shortVector.data(), &sb);
  // Four words of 8 bits are words 3 down to 0, which sit in the last 32 bytes, from offset 16352
  // on. Everything before them must read 'U'.
  EXPECT_EQ(std::string(words + 16384 - 32, 32), shortVector);
  EXPECT_EQ(std::string(words, 16384 - 32), std::string(16384 - 32, SL::U));
}

// Each case breaks one limit only. Standard error is captured around every call because the
// message goes there, and each capture must be fetched before the next starts, even where the text
// is not checked.
TEST(DualmemPacking, VectorsThatDoNotFitAreHardErrors) {
  Design d;
  Ram& ram = *d.ram;
  // More words than the memory has.
  const std::string tooLong(8 * 2049, SL::One);
  TovaConstraints lb;
  lb.setConstraints(8 * 2049 - 1, 0, Tova::Downto);
  testing::internal::CaptureStderr();
  // 2049 words need indices 2048 downto 0, one above the memory's highest word, 2047.
  EXPECT_THROW(ram.F2B(2049, 8, tooLong.data(), &lb), TovaError);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("index 2048 out of range 2047 downto 0"), std::string::npos);
  const std::string parity(2049, SL::One);
  TovaConstraints pb;
  pb.setConstraints(2048, 0, Tova::Downto);
  testing::internal::CaptureStderr();
  EXPECT_THROW(ram.F3h(2049, 1, parity.data(), &pb), TovaError);
  testing::internal::GetCapturedStderr();
  // A source shorter than the words it should fill.
  TovaConstraints sb;
  sb.setConstraints(99, 0, Tova::Downto);
  testing::internal::CaptureStderr();
  // The buffer really holds 16392 bytes; only the bounds claim 100. The error must therefore come
  // from checking the bounds, before anything past them is used.
  EXPECT_THROW(ram.F2B(2048, 8, tooLong.data(), &sb), TovaError);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("out of range 99 downto 0"), std::string::npos);
  // A word width the memory does not have.
  testing::internal::CaptureStderr();
  // The source is long enough for 2 * 9 = 18 elements and two words fit the memory, which leaves
  // the width of 9 as the only mismatch.
  EXPECT_THROW(ram.F2B(2, 9, tooLong.data(), &lb), TovaError);
  testing::internal::GetCapturedStderr();
}

// ---- the elaborated hierarchy

std::string readFile(const std::string& path) {
  // A file that cannot be opened gives an empty string and no error, so a missing golden file
  // appears as a difference in the comparison.
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the elaborated design through the kernel with the list option and compares the whole output
// with the golden file exactly. A renamed, added or reordered item in the listing needs a matching
// change there.
TEST(DualmemFrame, ListingShowsGenericsPortsAndTheWireDelayProcesses) {
  Design d;
  std::string listing;
  EXPECT_EQ(d.runWith({"--list"}, &listing), 0);
  EXPECT_EQ(listing, readFile(std::string(TOVA_SOURCE_DIR) + "/tests/vanta/golden/dualmem_list.txt"));
}

}  // namespace
