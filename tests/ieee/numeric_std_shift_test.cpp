// Shifts and rotates of numeric_std: the vector kernels of the package body
// and the NATURAL- and INTEGER-count functions on UNSIGNED and SIGNED.
#include <climits>
#include <random>

#include "numeric_std_testing.h"

namespace {

using namespace numeric_std_testing;

using Shift = char* (Ieee_numeric_std::*)(TovaConstraints*, const char*, const TovaConstraints*, int);

// Calls the member function on the shared package object; it puts the result's bounds in `out` and
// returns the elements. The text holds both, so a right value with wrong bounds fails a comparison
// too. Nothing in the returned string points at the result's storage, so callers may reset the
// pool afterwards.
std::string shift(Shift fn, const Vec& arg, int count) {
  TovaConstraints out;
  const char* bytes = (pkg().*fn)(&out, arg.data(), arg.b(), count);
  return show(bytes, out);
}

// ---- exact references on the low w bits of v

// v * 2**c modulo 2**w, or v / 2**-c for negative c, filling with '0'.
unsigned __int128 logical(unsigned __int128 v, int w, long long c) {
  // Counts of w or more, either way, empty the vector and must be caught before the C++ shift,
  // which is undefined from 128 places on. With c as long long, even -INT_MIN is representable.
  // For 1011, c = 1 gives 10110 masked to 0110, and c = -2 gives 0010.
  if (c >= w || -c >= w) return 0;
  return c >= 0 ? (v << c) & mask(w) : v >> -c;
}

// v / 2**c rounded down, read as two's complement: the sign fills.
unsigned __int128 arithmetic(unsigned __int128 v, int w, long long c) {
  // From w - 1 places on every element is a copy of the sign, so larger counts are cut to that.
  // 1011 by 10 gives k = 3, kept = 0001 and fill 1110, hence 1111. Needs w of at least 1 and c not
  // negative; expected() handles width 0 first.
  const int k = static_cast<int>(c < w - 1 ? c : w - 1);
  const bool negative = (v >> (w - 1)) & 1;
  const unsigned __int128 kept = v >> k;
  return negative ? (kept | (mask(w) & ~(mask(w) >> k))) : kept;
}

// v rotated left by c places (right for negative c).
unsigned __int128 rotated(unsigned __int128 v, int w, long long c) {
  // In C++ c % w takes the sign of c, so w is added and the remainder taken again to bring k into
  // 0 to w - 1. For w = 4, c = -1 gives k = 3: three places left is one place right.
  const int k = static_cast<int>(((c % w) + w) % w);
  return k == 0 ? v : ((v << k) | (v >> (w - k))) & mask(w);
}

// Selects the reference used by expected(). The right-hand variants reuse the left-hand functions
// with the count negated, except the arithmetic shift.
enum class Ref { Left, Right, ArithRight, RotateLeft, RotateRight };

// One function under test. `integerCount` is true where a negative count means the opposite
// operation; the other forms take NATURAL and throw on a negative count.
struct Form {
  Shift fn;
  const char* name;
  Ref ref;
  bool integerCount;
};

const Form kForms[] = {
    {&Ieee_numeric_std::GaA, "SHIFT_LEFT(UNSIGNED)", Ref::Left, false},
    {&Ieee_numeric_std::GaI, "SHIFT_RIGHT(UNSIGNED)", Ref::Right, false},
    {&Ieee_numeric_std::GaR, "SHIFT_LEFT(SIGNED)", Ref::Left, false},
    {&Ieee_numeric_std::GaZ, "SHIFT_RIGHT(SIGNED)", Ref::ArithRight, false},
    {&Ieee_numeric_std::Gb7, "ROTATE_LEFT(UNSIGNED)", Ref::RotateLeft, false},
    {&Ieee_numeric_std::Gbf, "ROTATE_RIGHT(UNSIGNED)", Ref::RotateRight, false},
    {&Ieee_numeric_std::Gbp, "ROTATE_LEFT(SIGNED)", Ref::RotateLeft, false},
    {&Ieee_numeric_std::Gbx, "ROTATE_RIGHT(SIGNED)", Ref::RotateRight, false},
    {&Ieee_numeric_std::GbF, "sll(UNSIGNED)", Ref::Left, true},
    {&Ieee_numeric_std::GbN, "sll(SIGNED)", Ref::Left, true},
    {&Ieee_numeric_std::GbW, "srl(UNSIGNED)", Ref::Right, true},
    {&Ieee_numeric_std::Gc4, "srl(SIGNED)", Ref::Right, true},
    {&Ieee_numeric_std::Gcc, "rol(UNSIGNED)", Ref::RotateLeft, true},
    {&Ieee_numeric_std::Gck, "rol(SIGNED)", Ref::RotateLeft, true},
    {&Ieee_numeric_std::Gcu, "ror(UNSIGNED)", Ref::RotateRight, true},
    {&Ieee_numeric_std::GcC, "ror(SIGNED)", Ref::RotateRight, true},
};

// What the form returns for the w-bit value v given with bounds `arg`.
std::string expected(const Form& f, unsigned __int128 v, int w, long long c, const Vec& arg) {
  // A null vector gives these bounds whatever bounds the argument had. Returning here also keeps w
  // = 0 away from the remainder in rotated() and the shift by w - 1 in arithmetic().
  if (w == 0) return " (0 downto 1)";
  switch (f.ref) {
    case Ref::Left: return shown(logical(v, w, c), w);
    // c is long long, so INT_MIN turns into a left count of 2147483648 without overflow.
    case Ref::Right: return shown(logical(v, w, -c), w);
    case Ref::RotateLeft: return shown(rotated(v, w, c), w);
    case Ref::RotateRight: return shown(rotated(v, w, -c), w);
    case Ref::ArithRight: break;
  }
  // SHIFT_RIGHT on SIGNED hands ARG back with its own bounds.
  if (c == 0 || w == 1) return show(arg.data(), arg.bounds);
  return shown(arithmetic(v, w, c), w);
}

// Checks one value and count against every form that accepts the count. The argument is bounded
// once as w + 2 downto 3 and once upwards from -3; neither matches the w - 1 downto 0 of a fresh
// result, so borrowed bounds show up.
void expectExact(unsigned __int128 v, int w, long long c) {
  for (int direction : {-1, 1}) {
    const Vec arg = bitsOf(v, w, direction == -1 ? w + 2 : -3, direction);
    for (const Form& f : kForms) {
      if (!f.integerCount && c < 0) continue;
      EXPECT_EQ(shift(f.fn, arg, static_cast<int>(c)), expected(f, v, w, c, arg))
          << f.name << " of " << show(arg.data(), arg.bounds) << " by " << c;
    }
  }
}

// ---- cases

// A shift of a vector by a count and the result it shows.
struct ShiftCase {
  // `arg` points at a Vec of the test, which has to outlive the table.
  Shift fn;
  const Vec* arg;
  int count;
  std::string_view result;
};

// Covers counts past the length, negative counts and ascending arguments. Rotating 1011 left by 5
// is 5 mod 4 = 1 place, so 0111; sll by -2 moves two places right, so 0010. SHIFT_RIGHT on SIGNED
// keeps 0 to 3 at count 0 but gives 3 downto 0 at count 1.
TEST(NumericStdShift, EdgeCases) {
  const Vec u = vec("1011"), up = vec("1011", 0, 1), one = vec("1", 5, 1);
  const ShiftCase cases[] = {
      {&Ieee_numeric_std::GaA, &u, 1, "0110 (3 downto 0)"},  {&Ieee_numeric_std::GaI, &u, 1, "0101 (3 downto 0)"},
      {&Ieee_numeric_std::GaZ, &u, 1, "1101 (3 downto 0)"},  {&Ieee_numeric_std::Gb7, &u, 5, "0111 (3 downto 0)"},
      {&Ieee_numeric_std::Gb7, &u, 1, "0111 (3 downto 0)"},  {&Ieee_numeric_std::GaA, &u, 4, "0000 (3 downto 0)"},
      {&Ieee_numeric_std::GaI, &u, 9, "0000 (3 downto 0)"},  {&Ieee_numeric_std::GaZ, &u, 10, "1111 (3 downto 0)"},
      {&Ieee_numeric_std::GbF, &u, -2, "0010 (3 downto 0)"}, {&Ieee_numeric_std::GbW, &u, 2, "0010 (3 downto 0)"},
      {&Ieee_numeric_std::GbN, &u, -1, "0101 (3 downto 0)"}, {&Ieee_numeric_std::GaA, &up, 1, "0110 (3 downto 0)"},
      {&Ieee_numeric_std::GaZ, &up, 0, "1011 (0 to 3)"},     {&Ieee_numeric_std::GaZ, &up, 1, "1101 (3 downto 0)"},
      {&Ieee_numeric_std::GaZ, &one, 0, "1 (5 to 5)"},       {&Ieee_numeric_std::GaZ, &one, 7, "1 (5 to 5)"},
      {&Ieee_numeric_std::Gbf, &u, 8, "1011 (3 downto 0)"},  {&Ieee_numeric_std::Gcu, &u, -1, "0111 (3 downto 0)"},
  };
  for (const auto& c : cases) EXPECT_EQ(shift(c.fn, *c.arg, c.count), c.result) << c.count;
  const Vec s = vec("1000");
  EXPECT_EQ(shift(&Ieee_numeric_std::Gc4, s, 1), "0100 (3 downto 0)");  // srl copies no sign
}

// The second argument is null too but starts at 7, which shows that the result's bounds are not
// taken from it. The extreme counts must not matter either, and no form may give a report.
TEST(NumericStdShift, NullArgumentGivesTheNullResultSilently) {
  const Vec none = vec(""), other = vec("", 7, 1);
  ReportLog log;
  for (const Form& f : kForms) {
    for (int count : {0, 1, 5, -1, INT_MIN, INT_MAX}) {
      if (!f.integerCount && count < 0) continue;
      for (const Vec* arg : {&none, &other}) EXPECT_EQ(shift(f.fn, *arg, count), " (0 downto 1)") << f.name;
    }
  }
  EXPECT_EQ(log.take(), Texts{});
}

// The kernels differ in what a count of no effect does: F8B by 0 returns the ascending vector with
// its 0 to 3, while F9E by 4, a full turn, returns the same elements as 3 downto 0.
TEST(NumericStdShift, VectorKernels) {
  const Vec a = vec("1011"), up = vec("1011", 0, 1), r = vec("1000"), l = vec("0001"), one = vec("0", 3, 1);
  const ShiftCase cases[] = {
      {&Ieee_numeric_std::F7e, &a, 3, "1000 (3 downto 0)"},  {&Ieee_numeric_std::F7e, &a, 4, "0000 (3 downto 0)"},
      {&Ieee_numeric_std::F7V, &a, 3, "0001 (3 downto 0)"},  {&Ieee_numeric_std::F7V, &a, 40, "0000 (3 downto 0)"},
      {&Ieee_numeric_std::F8B, &a, 2, "1110 (3 downto 0)"},  {&Ieee_numeric_std::F8B, &a, 99, "1111 (3 downto 0)"},
      {&Ieee_numeric_std::F8B, &up, 0, "1011 (0 to 3)"},     {&Ieee_numeric_std::F8B, &one, 2, "0 (3 to 3)"},
      {&Ieee_numeric_std::F9E, &r, 1, "0001 (3 downto 0)"},  {&Ieee_numeric_std::FaA, &l, 1, "1000 (3 downto 0)"},
      {&Ieee_numeric_std::F9E, &a, 8, "1011 (3 downto 0)"},  {&Ieee_numeric_std::FaA, &a, 12, "1011 (3 downto 0)"},
      {&Ieee_numeric_std::F9E, &up, 4, "1011 (3 downto 0)"},
  };
  for (const auto& c : cases) EXPECT_EQ(shift(c.fn, *c.arg, c.count), c.result) << c.count;
}

// A rotate kernel given a null ARG stops with the modulus error before
// any division; a negative count never reaches a kernel's slices.
TEST(NumericStdShift, KernelsRefuseNullRotatesAndNegativeCounts) {
  const Vec none = vec(""), a = vec("1011");
  EXPECT_THROW(shift(&Ieee_numeric_std::F9E, none, 1), TovaError);
  // The text is checked as well as the type, since the modulus error has to be the one raised,
  // even for a count of 0.
  try {
    shift(&Ieee_numeric_std::FaA, none, 0);
    ADD_FAILURE() << "no error";
  } catch (const TovaError& e) {
    EXPECT_STREQ(e.c_str(), "Divide by zero (mod) error");
  }
  for (Shift kernel : {&Ieee_numeric_std::F7e, &Ieee_numeric_std::F7V, &Ieee_numeric_std::F8B,
                       &Ieee_numeric_std::F9E, &Ieee_numeric_std::FaA})
    for (int count : {-1, INT_MIN}) EXPECT_THROW(shift(kernel, a, count), TovaError) << count;
  // The NATURAL-count functions must refuse a negative count too, here at its extreme.
  for (const Form& f : kForms) {
    if (!f.integerCount) {
      EXPECT_THROW(shift(f.fn, a, INT_MIN), TovaError) << f.name;
    }
  }
}

// INTEGER'LOW asks for the opposite operation by 2**31 places.
TEST(NumericStdShift, IntegerLowCountIsExact) {
  // The widths leave different remainders of 2**31: for w = 5 it is 3, so ror by INTEGER'LOW is a
  // rotate left by 3, while for w = 32 it is 0 and nothing moves.
  for (int w : {1, 3, 5, 7, 31, 32, 33, 100}) {
    const unsigned __int128 v = 0x5a5a5a5a5a5a5a5aULL * 3ULL & mask(w);
    expectExact(v, w, INT_MIN);
    expectExact(v, w, INT_MAX);
    TovaMemPool::resetTransient();
  }
}

TEST(NumericStdShift, ExactOverAllVectorsOfWidthsZeroToFive) {
  // mask(0) is 0, so width 0 runs once, with the null vector. Counts to 7 either way pass the
  // largest width, so full clears and rotates beyond one turn are included.
  for (int w = 0; w <= 5; ++w) {
    for (unsigned v = 0; v <= mask(w); ++v) {
      for (int c = -7; c <= 7; ++c) expectExact(v, w, c);
      TovaMemPool::resetTransient();
    }
  }
}

TEST(NumericStdShift, ExactOnRandomWideVectors) {
  // The fixed seed makes each run repeat the same trials.
  std::mt19937_64 random(20240611);
  for (int trial = 0; trial < 300; ++trial) {
    // Widths 6 to 120 stay below the 128 bits of the reference arithmetic, so its shifts remain
    // defined.
    const int w = 6 + static_cast<int>(random() % 115);
    const unsigned __int128 v = ((static_cast<unsigned __int128>(random()) << 64) | random()) & mask(w);
    // Gives counts from -2w to 2w, for w = 6 from -12 to 12. The cast comes before the
    // subtraction, which would otherwise wrap in unsigned arithmetic.
    const long long c = static_cast<long long>(random() % static_cast<unsigned>(4 * w + 1)) - 2 * w;
    expectExact(v, w, c);
    TovaMemPool::resetTransient();
  }
}

}  // namespace
