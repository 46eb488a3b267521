// std_logic_arith: the package object, the native core and the shifts,
// conversions and extensions, on the cases their behaviour turns on.
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "std_logic_arith_support.h"

using namespace arith_test;

namespace {

// Reports are compared whole, severity and text together, so a changed word in a message or a
// different severity fails the tests that use these three.
const Report kGeneric{"Warning", kGenericWarning};
const Report kConvInteger{"Warning", kConvIntegerWarning};
const Report kTooLargeFailure{"Failure", kTooLarge};

// ---- the once-per-run warning, seen in a process where no native ran yet

// The natives' metavalue warning is given once per program run, so it shows
// only in a fresh process: a child forked before the first test runs a
// sequence of metavalue calls and writes the reports and results to a pipe.
class FreshRunProbe : public testing::Environment {
 public:
  // Both fields are static because the test that checks them has no pointer to the environment
  // object. SetUp fills them once and GivenOncePerRunAcrossNatives reads them.
  static std::string output;
  static int status;

  // Googletest calls this before the first test, while no native has run yet in this process. The
  // child's stdout becomes the pipe. The parent collects the text until end of file and only then
  // reaps the child.
  void SetUp() override {
    int fds[2];
    if (pipe(fds) != 0) return;
    // Text still buffered in stdout would be copied into the child by fork and flushed into the
    // pipe there, ahead of the expected output.
    std::fflush(stdout);
    const pid_t child = fork();
    // If fork fails, child is -1. The parent path still runs: closing its write end makes read
    // return 0 at once, output stays empty and status keeps its initial value.
    if (child == 0) {
      close(fds[0]);
      dup2(fds[1], 1);
      runSequence();
      // With a pipe behind it, stdout is normally block buffered, and _exit does not flush stdio.
      // Without this flush the printed lines would be lost. _exit also keeps the child from
      // running exit handlers or going on into the tests.
      std::fflush(stdout);
      _exit(0);
    }
    // The parent has to give up its own copy of the write end before reading. While that copy is
    // open, read never reports end of file and the loop below would hang after the child has
    // exited.
    close(fds[1]);
    char buffer[4096];
    // One read may return only part of the text, so exactly n bytes are appended each time. The
    // loop ends on end of file (0) or an error (-1). Draining the pipe before waitpid matters too:
    // a child blocked on a full pipe could never exit.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    // The guard keeps a failed fork from calling waitpid with -1, which would wait for any child
    // of the process.
    if (child > 0) waitpid(child, &status, 0);
  }

 private:
  static void show(const char* what, const Out& r) { std::printf("%s %s\n", what, r.text.c_str()); }

  // The order is part of the test. The first product uses up the single native warning, so the
  // following products and extensions must stay silent. The integer conversions then give their
  // own message each time, and F2k gives the generic one again because it warns per call.
  static void runSequence() {
    Ieee_std_logic_arith* p = arith();
    const Vec a = vec("0X10"), b = vec("0001"), u = vec("U1"), z = vec("1Z"), x1 = vec("X1"), ix = vec("1X"),
              ox = vec("0X"), m = vec("01X1");
    show("mult_signed", call([&](TovaConstraints* o) { return p->Mult_Signed(o, a.data(), a.b(), b.data(), b.b()); }));
    show("mult_signed", call([&](TovaConstraints* o) { return p->Mult_Signed(o, a.data(), a.b(), b.data(), b.b()); }));
    show("mult_unsigned",
         call([&](TovaConstraints* o) { return p->Mult_Unsigned(o, u.data(), u.b(), b.data(), b.b()); }));
    show("zero_ext", call([&](TovaConstraints* o) { return p->Conv_Unsigned_ZeroExt(o, x1.data(), x1.b(), 4); }));
    // The 'Z' is the one element that survives the cut to size 1, and it comes out as 'X', not as
    // itself.
    show("sign_ext", call([&](TovaConstraints* o) { return p->Conv_Signed_SignExt(o, z.data(), z.b(), 1); }));
    std::printf("conv_integer_unsigned %d\n", p->Conv_Integer_Unsigned(ix.data(), ix.b()));
    std::printf("conv_integer_signed %d\n", p->Conv_Integer_Signed(ox.data(), ox.b()));
    show("make_binary", call([&](TovaConstraints* o) { return p->F2k(o, m.data(), m.b()); }));
  }
};

std::string FreshRunProbe::output;
// Stays -1 if the pipe or the fork fails. Its low seven bits are then 127 and not 0, so on Linux
// WIFEXITED is false and the test fails instead of passing on missing output.
int FreshRunProbe::status = -1;

// Registration happens during static initialization, before main can start the tests. Googletest
// takes ownership of the object, so it must not be deleted here. The variable exists only to make
// the call run.
[[maybe_unused]] testing::Environment* const probe = testing::AddGlobalTestEnvironment(new FreshRunProbe);

TEST(ArithWarning, GivenOncePerRunAcrossNatives) {
  ASSERT_TRUE(WIFEXITED(FreshRunProbe::status) && WEXITSTATUS(FreshRunProbe::status) == 0) << FreshRunProbe::output;
  // The child captures reports as the kernel prints them, so the expected lines carry the printed
  // prefix that the Report constants leave out.
  const std::string g = std::string("** Warning: 0 fs+0: ") + kGenericWarning + "\n";
  const std::string c = std::string("** Warning: 0 fs+0: ") + kConvIntegerWarning + "\n";
  // A product has as many elements as both operands together: 4 + 4 gives eight 'X' for
  // mult_signed, 2 + 4 gives six for mult_unsigned. The message g appears twice: once for all the
  // natives and once for make_binary.
  EXPECT_EQ(FreshRunProbe::output, g +
                                       "mult_signed XXXXXXXX\n"
                                       "mult_signed XXXXXXXX\n"
                                       "mult_unsigned XXXXXX\n"
                                       "zero_ext XXXX\n"
                                       "sign_ext X\n" +
                                       c + "conv_integer_unsigned 0\n" + c + "conv_integer_signed 0\n" + g +
                                       "make_binary XXXX\n");
}

// ---- package object

TEST(ArithPackage, RegionTypesAndTables) {
  Ieee_std_logic_arith* p = arith();
  EXPECT_EQ(p->name(), "Std_logic_arith");
  EXPECT_EQ(p->unitName(), "std_logic_arith");
  EXPECT_EQ(p->kind(), Tova::PackageBlk);

  EXPECT_STREQ(p->UNSIGNED.name(), "UNSIGNED");
  EXPECT_STREQ(p->SIGNED.name(), "SIGNED");
  // UNSIGNED and SIGNED are separate types with the same shape: unconstrained arrays of std_logic
  // indexed by Natural.
  for (const TovaArrayType* t : {&p->UNSIGNED, &p->SIGNED}) {
    EXPECT_EQ(t->elementType(), &IeeeStd_logic_1164->std_logic);
    EXPECT_EQ(t->indexType(1), TovaStandardPkg::Natural);
    EXPECT_FALSE(t->isConstrained());
  }
  EXPECT_STREQ(p->SMALL_INT.name(), "SMALL_INT");
  EXPECT_EQ(p->SMALL_INT.left(), 0);
  EXPECT_EQ(p->SMALL_INT.right(), 1);
  EXPECT_EQ(p->SMALL_INT.base(), TovaStandardPkg::Integer);
  EXPECT_STREQ(p->tbl_type.name(), "tbl_type");
  EXPECT_EQ(p->tbl_type.base(), &p->tbl_typeBase);
  EXPECT_EQ(p->tbl_type.size(), 9);
  EXPECT_STREQ(p->tbl_mvl9_boolean.name(), "tbl_mvl9_boolean");
  EXPECT_EQ(p->tbl_mvl9_boolean.elementType(), TovaStandardPkg::Boolean);

  EXPECT_STREQ(p->tbl_binary.name(), "tbl_binary");
  EXPECT_FALSE(p->tbl_binary.isLocal());
  // The table is indexed by the position of a literal in \"UX01ZWLH-\". 'L' at position 6 maps to
  // '0', 'H' at 7 to '1', and the five metavalues to 'X'.
  EXPECT_EQ(literalsOf(p->tbl_binary.value, p->tbl_binary.byteSize), "XX01XX01X");
  EXPECT_STREQ(p->is_x.name(), "is_x");
  // An assertion that ends the test is needed here, because the next line reads nine bytes from
  // value whatever byteSize says.
  ASSERT_EQ(p->is_x.byteSize, 9);
  // The explicit length 9 is required: the data contains zero bytes, and a string built without a
  // length would end at the first of them. The ones mark the same positions that hold 'X' in
  // tbl_binary.
  EXPECT_EQ(std::string(p->is_x.value, 9), std::string("\1\1\0\0\1\1\0\0\1", 9));
}

// ---- bit-level functions and body helpers

TEST(ArithBits, XorAndOrTreatMetavaluesAsStated) {
  struct Case {
    char a, b, x, andv, orv;
  };
  // The eight cases fit three rules. XOR gives '1' only for one low and one high operand, AND
  // gives '0' only if an operand is low, and OR gives '1' only if an operand is high. A metavalue
  // is neither low nor high, so 'U' with 'Z' gives 0, 1, 0, and no result is ever 'X'.
  const Case cases[] = {
      {'0', '1', '1', '0', '1'}, {'L', 'H', '1', '0', '1'}, {'H', '1', '0', '1', '1'}, {'0', 'L', '0', '0', '0'},
      {'X', '1', '0', '1', '1'}, {'X', '0', '0', '0', '0'}, {'U', 'Z', '0', '1', '0'}, {'-', 'H', '0', '1', '1'},
  };
  for (const Case& c : cases) {
    // The functions work on element codes, not on characters, so each letter is converted on the
    // way in and looked up in kLiterals on the way out.
    const int a = codesOf(std::string(1, c.a))[0], b = codesOf(std::string(1, c.b))[0];
    SCOPED_TRACE(std::string(1, c.a) + c.b);
    EXPECT_EQ(kLiterals[static_cast<std::size_t>(PellXor(a, b))], c.x);
    EXPECT_EQ(kLiterals[static_cast<std::size_t>(PellAnd(a, b))], c.andv);
    EXPECT_EQ(kLiterals[static_cast<std::size_t>(PellOr(a, b))], c.orv);
  }
}

// A negative exponent gives 1, just as 0 does. 2**31 wraps to INT_MIN, and at 2**32 the single set
// bit has left the 32-bit result, which leaves 0.
TEST(ArithBits, ExpoWrapsIn32Bits) {
  EXPECT_EQ(PellExpo(2, 10), 1024);
  EXPECT_EQ(PellExpo(3, 0), 1);
  EXPECT_EQ(PellExpo(2, -1), 1);
  EXPECT_EQ(PellExpo(2, 31), INT_MIN);
  EXPECT_EQ(PellExpo(2, 32), 0);
}

TEST(ArithBits, TwosComplementKeepsTheRightmostOneAndRight) {
  // Everything from the rightmost '1' or 'H' to the right end is kept as written, and the elements
  // left of it are inverted. In \"LHL\" the 'H' and the last 'L' stay while the first 'L' becomes
  // a plain '1'. In \"X1\" the 'X' becomes '0'. Without any one, as in \"0000\", nothing changes.
  const std::pair<const char*, const char*> cases[] = {
      {"0100", "1100"}, {"0000", "0000"}, {"0H00", "1H00"}, {"0001", "1111"}, {"", ""}, {"LHL", "1HL"}, {"X1", "01"},
  };
  for (const auto& [in, expected] : cases) {
    // The function rewrites its buffer in place, so each case works on its own copy of the codes.
    std::string bytes = codesOf(in);
    PellTwosComp(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(literalsOf(bytes.data(), static_cast<int>(bytes.size())), expected) << in;
  }
}

TEST(ArithBits, BodyHelpers) {
  Ieee_std_logic_arith* p = arith();
  EXPECT_EQ(p->FP(3, 7), 7);
  EXPECT_EQ(p->FP(7, 3), 7);
  EXPECT_EQ(p->F15(3, 7), 3);
  EXPECT_EQ(p->F15(-2, -5), -5);
  const Vec bits = vecTo("01LH", 1), meta = vec("01W1"), none = vec("");
  EXPECT_EQ(p->Fd(bits.data(), bits.b()), 0);
  EXPECT_EQ(p->Fd(meta.data(), meta.b()), 1);
  EXPECT_EQ(p->Fd(none.data(), none.b()), 0);
}

// ---- MAKE_BINARY and type propagation

TEST(ArithMakeBinary, KeepsBoundsAndWarnsOnEveryMetavalueCall) {
  Ieee_std_logic_arith* p = arith();
  const Vec a = vecTo("0LH1", 1);
  Out r = call([&](TovaConstraints* o) { return p->F2k(o, a.data(), a.b()); });
  EXPECT_EQ(r.text, "0011");
  EXPECT_TRUE(boundsAre(r.bounds, 1, 4, Tova::To));
  // The static result follows each call's bounds.
  const Vec b = vec("H0L", 7);
  // A longer result with other bounds and direction came before this call, so a length or range
  // left over from it would show here.
  r = call([&](TovaConstraints* o) { return p->F2k(o, b.data(), b.b()); });
  EXPECT_EQ(r.text, "100");
  EXPECT_TRUE(boundsAre(r.bounds, 7, 5, Tova::Downto));

  const Vec m = vec("01X1");
  // These member functions share one signature, which the braced list needs to deduce a type for
  // f. Each one must warn on both calls, unlike the natives, which share a single warning per run.
  for (auto f :
       {&Ieee_std_logic_arith::F2k, &Ieee_std_logic_arith::F2X, &Ieee_std_logic_arith::F3A, &Ieee_std_logic_arith::F4b,
        &Ieee_std_logic_arith::F4P, &Ieee_std_logic_arith::F5r, &Ieee_std_logic_arith::F62}) {
    const auto reports = reportsOf([&] {
      for (int i = 0; i < 2; ++i)
        EXPECT_EQ(call([&](TovaConstraints* o) { return (p->*f)(o, m.data(), m.b()); }).text, "XXXX");
    });
    EXPECT_EQ(reports, (std::vector<Report>{kGeneric, kGeneric}));
  }
  // Pins the length of the message without its terminating zero, so an accidental edit of the long
  // literal is noticed.
  EXPECT_EQ(sizeof kGenericWarning - 1, 85u);
}

TEST(ArithMakeBinary, OneElement) {
  Ieee_std_logic_arith* p = arith();
  const std::string in = codesOf("UX01ZWLH-");
  std::string out;
  const auto reports = reportsOf([&] {
    for (char c : in) out += p->F24(c);
  });
  EXPECT_EQ(literalsOf(out.data(), 9), "XX01XX01X");
  // The five warnings belong to 'U', 'X', 'Z', 'W' and '-'. The weak levels 'L' and 'H' convert
  // silently.
  EXPECT_EQ(countOf(reports, kGeneric), 5);
}

TEST(ArithMakeBinary, TypePropagationFunctions) {
  Ieee_std_logic_arith* p = arith();
  // The left bound of 5 is chosen to differ from length - 1, so that results derived from a bound
  // can be told from results derived from a length.
  const Vec a = vec("101", 5), b = vec("11");
  // Here the left bound of the first operand decides: 5 downto 3 has three elements, but the
  // result is 5 downto 0 with six. The elements are just 'U', as only the shape of the result
  // matters.
  Out r = call([&](TovaConstraints* o) { return p->F6G(o, a.data(), a.b(), b.data(), b.b()); });
  EXPECT_EQ(r.text, "UUUUUU");
  EXPECT_TRUE(boundsAre(r.bounds, 5, 0, Tova::Downto));
  r = call([&](TovaConstraints* o) { return p->F6Z(o, b.data(), b.b(), a.data(), a.b()); });
  EXPECT_EQ(r.text, "UU");
  // Here the lengths add up instead: 3 + 2 elements give 4 downto 0.
  r = call([&](TovaConstraints* o) { return p->F7h(o, a.data(), a.b(), b.data(), b.b()); });
  EXPECT_EQ(r.text, "UUUUU");
  EXPECT_TRUE(boundsAre(r.bounds, 4, 0, Tova::Downto));
  r = call([&](TovaConstraints* o) { return p->F7G(o, a.data(), a.b(), b.data(), b.b()); });
  EXPECT_EQ(r.text, "UUUUU");
  EXPECT_EQ(p->FMM(a.data(), a.b(), b.data(), b.b()), 0);
  EXPECT_EQ(p->FN0(a.data(), a.b(), b.data(), b.b()), 0);
}

// ---- native arithmetic

using Binary = char* (Ieee_std_logic_arith::*)(TovaConstraints*, const char*, const TovaConstraints*, const char*,
                                               const TovaConstraints*);

Out binary(Binary f, const Vec& a, const Vec& b) {
  Ieee_std_logic_arith* p = arith();
  // call presets the bounds to -99 to -99, so a function that forgets to set them is caught by the
  // later bounds check.
  return call([&](TovaConstraints* o) { return (p->*f)(o, a.data(), a.b(), b.data(), b.b()); });
}

TEST(ArithNative, ProductsAndSumsOfTheEdgeCases) {
  struct Case {
    Binary f;
    const char *a, *b, *expected;
  };
  const std::string zeros30(30, '0');
  // Worked values: 255 * 255 = 65025 is 1111111000000001; as signed numbers \"1111\" * \"0011\" is
  // -1 * 3 = -3, and \"1000\" squared is 64, which needs the full double width. A null factor adds
  // no elements, so \"\" * \"101\" has three zeros. Sums keep the operand length and wrap: 15 + 1
  // gives \"0000\".
  const Case cases[] = {
      {&Ieee_std_logic_arith::Mult_Unsigned, "11111111", "11111111", "1111111000000001"},
      {&Ieee_std_logic_arith::Mult_Signed, "1111", "0011", "11111101"},
      {&Ieee_std_logic_arith::Mult_Signed, "1000", "1000", "01000000"},
      {&Ieee_std_logic_arith::Mult_Signed, "1000000000000000", "1000000000000000", nullptr},
      {&Ieee_std_logic_arith::Mult_Signed, "H", "1", "01"},
      {&Ieee_std_logic_arith::Mult_Unsigned, "", "101", "000"},
      {&Ieee_std_logic_arith::Mult_Signed, "", "101", "000"},
      {&Ieee_std_logic_arith::Mult_Signed, "", "", ""},
      {&Ieee_std_logic_arith::Plus_Unsigned, "1111", "0001", "0000"},
      {&Ieee_std_logic_arith::Minus_Unsigned, "0000", "0001", "1111"},
      {&Ieee_std_logic_arith::Minus_Signed, "0H0L", "00L1", "0011"},
      {&Ieee_std_logic_arith::Plus_Signed, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " " + c.b);
    // Operand bounds play no part: the result is (n-1 downto 0).
    const Out r = binary(c.f, vecTo(c.a, 5), vec(c.b, 40));
    // A null expected pointer marks the 16 by 16 case, whose 32-element result is put together
    // here: (-32768) squared is 2**30, that is \"01\" and thirty zeros.
    EXPECT_EQ(r.text, c.expected ? std::string(c.expected) : "01" + zeros30);
    // For a null result the size is 0 and the expected range is -1 downto 0.
    EXPECT_TRUE(boundsAre(r.bounds, static_cast<int>(r.text.size()) - 1, 0, Tova::Downto));
  }
}

TEST(ArithNative, MetavaluesMakeAllXAndWarnAtMostOnce) {
  // Whether this call warns depends on the tests run before it in the same process, so 0 and 1 are
  // both accepted. After it the warning is used up, which is why the later block can demand
  // silence.
  const auto first = reportsOf(
      [] { EXPECT_EQ(binary(&Ieee_std_logic_arith::Mult_Signed, vec("0X10"), vec("0001")).text, "XXXXXXXX"); });
  EXPECT_LE(countOf(first, kGeneric), 1);
  const auto later = reportsOf([] {
    EXPECT_EQ(binary(&Ieee_std_logic_arith::Mult_Signed, vec("0X10"), vec("0001")).text, "XXXXXXXX");
    // Found before the negation, which would turn the 'Z' into a bit.
    EXPECT_EQ(binary(&Ieee_std_logic_arith::Mult_Signed, vec("1Z00"), vec("11")).text, "XXXXXX");
    EXPECT_EQ(binary(&Ieee_std_logic_arith::Mult_Unsigned, vec("1"), vec("10-")).text, "XXXX");
    // A longer pair with the metavalue at the far right of the first operand: 21 + 20 elements
    // give 41 times 'X'.
    EXPECT_EQ(
        binary(&Ieee_std_logic_arith::Mult_Unsigned, vec(std::string(20, '1') + "W"), vec(std::string(20, '1'))).text,
        std::string(41, 'X'));
  });
  EXPECT_TRUE(later.empty());
  // The adders look only for an 'X' in front and never warn.
  const auto adders = reportsOf([] {
    EXPECT_EQ(binary(&Ieee_std_logic_arith::Plus_Signed, vec("X01"), vec("001")).text, "XXX");
    EXPECT_EQ(binary(&Ieee_std_logic_arith::Plus_Unsigned, vec("001"), vec("X01")).text, "XXX");
    EXPECT_EQ(binary(&Ieee_std_logic_arith::Minus_Unsigned, vec("001"), vec("X01")).text, "XXX");
  });
  EXPECT_TRUE(adders.empty());
}

// There is no implicit extension of the shorter operand, and a null operand counts as a different
// length too.
TEST(ArithNative, AddersRejectOperandsOfDifferentLengths) {
  EXPECT_THROW(binary(&Ieee_std_logic_arith::Plus_Unsigned, vec("0011"), vec("01")), TovaError);
  EXPECT_THROW(binary(&Ieee_std_logic_arith::Minus_Signed, vec("1"), vec("")), TovaError);
}

using Resize = char* (Ieee_std_logic_arith::*)(TovaConstraints*, const char*, const TovaConstraints*, int);

Out resize(Resize f, const Vec& a, int size) {
  Ieee_std_logic_arith* p = arith();
  return call([&](TovaConstraints* o) { return (p->*f)(o, a.data(), a.b(), size); });
}

TEST(ArithNative, ResizingConversions) {
  struct Case {
    Resize f;
    const char* arg;
    int size;
    const char* expected;
  };
  // The function decides how to extend, not the result type: su fills an UNSIGNED result with the
  // sign, so \"H0\" becomes \"1110\", and zs fills a SIGNED one with zeros, so \"11\" becomes
  // \"011\".
  const Resize zu = &Ieee_std_logic_arith::Conv_Unsigned_ZeroExt, su = &Ieee_std_logic_arith::Conv_Unsigned_SignExt,
               zs = &Ieee_std_logic_arith::Conv_Signed_ZeroExt, ss = &Ieee_std_logic_arith::Conv_Signed_SignExt;
  // A metavalue spoils the whole result even if its element is cut off: \"X110\" to 2 gives
  // \"XX\", whereas \"1110\" to 2 gives \"10\". A null argument extends to zeros, also with sign
  // extension. Sizes of 0 and below give a null vector.
  const Case cases[] = {
      {zu, "H0", 4, "0010"}, {zu, "X1", 4, "XXXX"}, {zu, "0110", 2, "10"}, {zu, "1110", 2, "10"},
      {zu, "X110", 2, "XX"}, {ss, "1L", 4, "1110"}, {zs, "11", 3, "011"},  {su, "H0", 4, "1110"},
      {zu, "LH", 2, "01"},   {ss, "", 3, "000"},    {zu, "", 0, ""},       {ss, "10", 0, ""},
      {zu, "Z0", 0, ""},     {ss, "1", -3, ""},     {zu, "01Z", 2, "XX"},  {ss, "-1", 2, "XX"},
  };
  // The returned reports are dropped on purpose: whether the metavalue cases warn depends on what
  // ran earlier in the process.
  reportsOf([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.arg) + " to " + std::to_string(c.size));
      const Out r = resize(c.f, vecTo(c.arg, 3), c.size);
      EXPECT_EQ(r.text, c.expected);
      EXPECT_TRUE(boundsAre(r.bounds, c.size - 1, 0, Tova::Downto));
    }
  });
  // A null result at INTEGER'LOW keeps a null range.
  const Out r = resize(zu, vec("1"), INT_MIN);
  EXPECT_EQ(r.text, "");
  // Only the length is checked, because the usual expected bound size - 1 would overflow int for
  // INT_MIN.
  EXPECT_EQ(r.bounds.length(), 0);
}

// Losing a '1' on the left is not an error: 14 cut to two elements gives \"10\", and nothing is
// reported.
TEST(ArithNative, DroppedBitsAreCutWithoutWarning) {
  const auto reports = reportsOf([] {
    EXPECT_EQ(resize(&Ieee_std_logic_arith::Conv_Unsigned_ZeroExt, vec("1110"), 2).text, "10");
    EXPECT_EQ(resize(&Ieee_std_logic_arith::Conv_Signed_SignExt, vec("0H1"), 1).text, "1");
  });
  EXPECT_TRUE(reports.empty());
}

TEST(ArithNative, IntegerToVector) {
  Ieee_std_logic_arith* p = arith();
  struct Case {
    int arg, size;
    std::string expected;
  };
  // The result holds the low bits of the two's complement value: 9 is 1001, so three elements give
  // \"001\". Beyond 32 elements the sign is repeated, so INT_MIN in 34 elements begins with
  // \"111\".
  const Case cases[] = {
      {-1, 4, "1111"},
      {9, 3, "001"},
      {5, 0, ""},
      {5, -2, ""},
      {-3, 6, "111101"},
      {INT_MAX, 33, "0" + std::string(1, '0') + std::string(31, '1')},
      {INT_MIN, 32, "1" + std::string(31, '0')},
      {INT_MIN, 34, "111" + std::string(31, '0')},
      {-2147483647, 32, "1" + std::string(30, '0') + "1"},
      {-2147483646, 32, "1" + std::string(29, '0') + "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.arg) + " to " + std::to_string(c.size));
    // All three conversions give the same elements, so a negative number is sign-filled in the
    // unsigned one as well.
    for (auto f : {&Ieee_std_logic_arith::Conv_Signed_Integer, &Ieee_std_logic_arith::Conv_Unsigned_Integer,
                   &Ieee_std_logic_arith::Ghw}) {
      const Out r = call([&](TovaConstraints* o) { return (p->*f)(o, c.arg, c.size); });
      EXPECT_EQ(r.text, c.expected);
      EXPECT_TRUE(boundsAre(r.bounds, c.size - 1, 0, Tova::Downto));
    }
  }
}

TEST(ArithNative, ComparisonKernels) {
  Ieee_std_logic_arith* p = arith();
  struct Case {
    const char *a, *b;
    bool sLess, sLessEq, uLess, uLessEq;
  };
  // \"10\" against \"01\" is -2 < 1 when signed but 2 > 1 when unsigned, so the columns swap. Two
  // null vectors compare as equal. Metavalues give a plain boolean, not an error, and it can
  // differ by kernel: \"X\" with \"X\" is less-or-equal when signed but not when unsigned.
  const Case cases[] = {
      {"10", "01", true, true, false, false}, {"01", "10", false, false, true, true},
      {"11", "11", false, true, false, true}, {"1", "1", false, true, false, true},
      {"10", "X1", true, true, false, false}, {"XX", "XX", false, false, false, false},
      {"X", "X", false, true, false, false},  {"", "", false, true, false, true},
      {"0L1", "0H0", true, true, true, true}, {"L1", "H0", false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " " + c.b);
    // One operand descends and the other ascends from 2, so elements have to be paired by position
    // from the left and not by index.
    const Vec a = vec(c.a), b = vecTo(c.b, 2);
    EXPECT_EQ(p->Signed_Is_Less(a.data(), a.b(), b.data(), b.b()), c.sLess);
    EXPECT_EQ(p->Signed_Is_Less_Or_Equal(a.data(), a.b(), b.data(), b.b()), c.sLessEq);
    EXPECT_EQ(p->UnSigned_Is_Less(a.data(), a.b(), b.data(), b.b()), c.uLess);
    EXPECT_EQ(p->UnSigned_Is_Less_Or_Equal(a.data(), a.b(), b.data(), b.b()), c.uLessEq);
  }
  const Vec a = vec("01"), b = vec("1");
  // Operands of unequal length are rejected, not extended.
  EXPECT_THROW(p->UnSigned_Is_Less(a.data(), a.b(), b.data(), b.b()), TovaError);
}

// ---- shifts

Out shift(Binary f, const char* arg, const std::string& count) { return binary(f, vecTo(arg, 2), vec(count, 9)); }

TEST(ArithShift, EdgeCases) {
  const Binary shl = &Ieee_std_logic_arith::Gfu, shls = &Ieee_std_logic_arith::GfC, shr = &Ieee_std_logic_arith::GfK,
               shrs = &Ieee_std_logic_arith::GfT;
  struct Case {
    Binary f;
    const char* arg;
    std::string count;
    const char* expected;
  };
  // COUNT is read as unsigned, so \"11\" shifts by 3. Elements of ARG are moved as they are:
  // \"1X0Z\" left by 1 gives \"X0Z0\". The arithmetic right shift copies the leftmost element
  // itself, so \"H000\" fills with 'H' and not '1'. Left shifts fill with '0' in the signed
  // version too, so the sign may change.
  const Case cases[] = {
      {shl, "0011", "10", "1100"},
      {shl, "0011", "100", "0000"},
      {shl, "LH", "0", "LH"},
      {shl, "1X0Z", "1", "X0Z0"},
      {shr, "1100", "10", "0011"},
      {shrs, "1000", "01", "1100"},
      {shrs, "H000", "11", "HHHH"},
      {shls, "1001", "01", "0010"},
      {shls, "1001", "L1", "0010"},
      {shr, "1101", "111", "0000"},
      {shrs, "0111", "111", "0000"},
      // A null COUNT shifts by nothing.
      {shl, "0L1H", "", "0L1H"},
      {shls, "0L1H", "", "0L1H"},
      {shr, "0L1H", "", "0L1H"},
      {shrs, "0L1H", "", "0L1H"},
      // A null ARG stays null.
      {shl, "", "1", ""},
      {shrs, "", "1", ""},
      // Counts of 2**31 and more shift everything out.
      {shl, "0111", "1" + std::string(31, '0'), "0000"},
      {shl, "0111", "1" + std::string(31, '1'), "0000"},
      {shls, "0111", "1" + std::string(31, '0'), "0000"},
      {shr, "0111", "1" + std::string(39, '0'), "0000"},
      {shrs, "1111", "1" + std::string(39, '0'), "1111"},
      {shrs, "0111", std::string(40, '1'), "0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.arg) + " by " + c.count);
    const Out r = shift(c.f, c.arg, c.count);
    EXPECT_EQ(r.text, c.expected);
    // ARG is passed with ascending bounds from 2, yet the result is numbered size - 1 downto 0,
    // also when nothing is shifted.
    EXPECT_TRUE(boundsAre(r.bounds, static_cast<int>(std::string(c.arg).size()) - 1, 0, Tova::Downto));
  }
}

TEST(ArithShift, MetavalueCounts) {
  // SHL of UNSIGNED tests COUNT itself and says nothing.
  auto reports = reportsOf([] { EXPECT_EQ(shift(&Ieee_std_logic_arith::Gfu, "0011", "X1").text, "XXXX"); });
  EXPECT_TRUE(reports.empty());
  // The published bodies go through MAKE_BINARY, which warns on every call.
  for (Binary f : {&Ieee_std_logic_arith::GfK, &Ieee_std_logic_arith::GfC, &Ieee_std_logic_arith::GfT}) {
    // The number of 'X' follows ARG and not COUNT: \"101\" shifted by \"1W\" gives three.
    reports = reportsOf([&] {
      EXPECT_EQ(shift(f, "1010", "U").text, "XXXX");
      EXPECT_EQ(shift(f, "101", "1W").text, "XXX");
    });
    EXPECT_EQ(reports, (std::vector<Report>{kGeneric, kGeneric}));
  }
}

TEST(ArithShift, CountTooLargeForConvInteger) {
  // A COUNT of 33 elements is too long for Gfu: it reports the failure and returns ARG unchanged,
  // as a shift by 0 would. The right shifts in EdgeCases take counts of 40 elements.
  std::vector<Report> reports =
      reportsOf([] { EXPECT_EQ(shift(&Ieee_std_logic_arith::Gfu, "0011", std::string(33, '1')).text, "0011"); });
  // The kernel object is shared by the tests of this process, so the stop is cleared here and not
  // left to the tests that follow.
  globalKernel->clearStop();
  EXPECT_EQ(reports, (std::vector<Report>{kTooLargeFailure}));
}

// ---- CONV_INTEGER

TEST(ArithConvInteger, Values) {
  Ieee_std_logic_arith* p = arith();
  struct Case {
    std::string arg;
    int asUnsigned, asSigned;
  };
  // With 32 elements the unsigned value no longer fits an int and wraps, so both conversions
  // agree: all ones give -1. Below that they differ by the sign, as with \"101\", 5 or -3. For
  // \"X1\" the unsigned conversion gives 0, while the signed one gives 1.
  const Case cases[] = {
      {"101", 5, -3},
      {"11", 3, -1},
      {"", 0, 0},
      {"LHH", 3, 3},
      {std::string(32, '1'), -1, -1},
      {"1" + std::string(31, '0'), INT_MIN, INT_MIN},
      {"0" + std::string(31, '1'), INT_MAX, INT_MAX},
      {"X1", 0, 1},
  };
  reportsOf([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.arg);
      const Vec a = vecTo(c.arg, 4);
      EXPECT_EQ(p->Conv_Integer_Unsigned(a.data(), a.b()), c.asUnsigned);
      EXPECT_EQ(p->Conv_Integer_Signed(a.data(), a.b()), c.asSigned);
    }
  });
  EXPECT_EQ(p->GfZ(-17), -17);
}

TEST(ArithConvInteger, Messages) {
  Ieee_std_logic_arith* p = arith();
  const Vec ix = vec("1X"), ox = vec("0X"), x1 = vec("X1"), wide = vec(std::string(33, '1'));
  const auto first = reportsOf([&] { EXPECT_EQ(p->Conv_Integer_Unsigned(ix.data(), ix.b()), 0); });
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.back(), kConvInteger);
  // The upper limit is two because the shared native warning may come along with the CONV_INTEGER
  // one, depending on the tests run before.
  EXPECT_LE(first.size(), 2u);
  // The generic warning comes first, unless a native gave it before.
  if (first.size() == 2) {
    EXPECT_EQ(first.front(), kGeneric);
  }

  // The call above has used up the generic warning, so the list can be compared exactly. The four
  // reports come from \"1X\", \"0X\", 'Z' and 'U'. \"X1\" in the signed conversion gives none, and
  // neither do 'H' and 'L'.
  auto reports = reportsOf([&] {
    EXPECT_EQ(p->Conv_Integer_Unsigned(ix.data(), ix.b()), 0);
    EXPECT_EQ(p->Conv_Integer_Signed(ox.data(), ox.b()), 0);
    EXPECT_EQ(p->Conv_Integer_Signed(x1.data(), x1.b()), 1);
    EXPECT_EQ(p->Conv_Integer_Ulogic(codesOf("H")[0]), 1);
    EXPECT_EQ(p->Conv_Integer_Ulogic(codesOf("L")[0]), 0);
    EXPECT_EQ(p->Conv_Integer_Ulogic(codesOf("Z")[0]), 0);
    EXPECT_EQ(p->Conv_Integer_Ulogic(codesOf("U")[0]), 0);
  });
  EXPECT_EQ(reports, (std::vector<Report>{kConvInteger, kConvInteger, kConvInteger, kConvInteger}));

  // The two conversions answer 33 elements differently: the unsigned one reports a failure and
  // returns 0, the signed one throws.
  reports = reportsOf([&] { EXPECT_EQ(p->Conv_Integer_Unsigned(wide.data(), wide.b()), 0); });
  globalKernel->clearStop();
  EXPECT_EQ(reports, (std::vector<Report>{kTooLargeFailure}));
  EXPECT_THROW(p->Conv_Integer_Signed(wide.data(), wide.b()), TovaError);
}

// ---- conversions of STD_ULOGIC, CONV_STD_LOGIC_VECTOR, EXT, SXT

TEST(ArithConvert, OneElementToVector) {
  Ieee_std_logic_arith* p = arith();
  using F = char* (Ieee_std_logic_arith::*)(TovaConstraints*, char, int);
  struct Case {
    F f;
    char arg;
    int size;
    const char* expected;
    int warnings;
  };
  const F gu = &Ieee_std_logic_arith::GgQ, gs = &Ieee_std_logic_arith::Ghn, gv = &Ieee_std_logic_arith::GhV;
  // A single element is zero-extended for each target, so 'H' becomes \"0001\" even with gs. A
  // metavalue fills the vector with 'X' and warns once, but with size 0 the 'Z' case stays silent.
  const Case cases[] = {
      {gu, '1', 4, "0001", 0}, {gs, 'H', 4, "0001", 0}, {gv, 'W', 3, "XXX", 1}, {gu, 'L', 2, "00", 0},
      {gs, 'U', 1, "X", 1},    {gv, '0', 0, "", 0},     {gu, '1', -4, "", 0},   {gs, 'Z', 0, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.arg) + " to " + std::to_string(c.size));
    Out r;
    // The result is carried out of the lambda through r, so one call provides the elements, the
    // bounds and the reports.
    const auto reports = reportsOf(
        [&] { r = call([&](TovaConstraints* o) { return (p->*c.f)(o, codesOf(std::string(1, c.arg))[0], c.size); }); });
    EXPECT_EQ(r.text, c.expected);
    EXPECT_TRUE(boundsAre(r.bounds, c.size - 1, 0, Tova::Downto));
    EXPECT_EQ(countOf(reports, kGeneric), c.warnings);
  }
}

TEST(ArithConvert, ExtensionsAndVectorConversions) {
  const Resize ext = &Ieee_std_logic_arith::Gi4, sxt = &Ieee_std_logic_arith::Gic, cu = &Ieee_std_logic_arith::GhE,
               cs = &Ieee_std_logic_arith::GhM;
  struct Case {
    Resize f;
    const char* arg;
    int size;
    const char* expected;
    int warnings;
  };
  // Unlike the one-element conversions, these warn even if the result is null: \"1X\" to size -1
  // gives no elements but one report. Weak levels are normalized: \"HL\" to 3 is \"010\" with ext
  // and \"110\" with sxt.
  const Case cases[] = {
      {cu, "101", 5, "00101", 0}, {cu, "101", 2, "01", 0},  {cs, "10", 4, "1110", 0},   {ext, "HL", 3, "010", 0},
      {sxt, "HL", 3, "110", 0},   {ext, "X0", 3, "XXX", 1}, {cs, "0Z", 1, "X", 1},      {sxt, "", 3, "000", 0},
      {cs, "", 2, "00", 0},       {ext, "", 0, "", 0},      {sxt, "10", 0, "", 0},      {cu, "1", -5, "", 0},
      {ext, "1X", -1, "", 1},     {sxt, "H", 1, "1", 0},    {cs, "1011", 4, "1011", 0}, {sxt, "0H", 5, "00001", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.arg) + " to " + std::to_string(c.size));
    Out r;
    const auto reports = reportsOf([&] { r = resize(c.f, vecTo(c.arg, 1), c.size); });
    EXPECT_EQ(r.text, c.expected);
    EXPECT_TRUE(boundsAre(r.bounds, c.size - 1, 0, Tova::Downto));
    // Exact counts are possible here without regard to test order, since these functions warn on
    // each call with a metavalue.
    EXPECT_EQ(countOf(reports, kGeneric), c.warnings);
  }
  const Out r = resize(sxt, vec("1"), INT_MIN);
  // As with the native resize, size - 1 cannot be formed for INT_MIN, so the check is limited to
  // the length.
  EXPECT_EQ(r.bounds.length(), 0);
}

}  // namespace
