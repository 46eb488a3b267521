// numeric_std against exact arithmetic: every operator and comparison on
// operands of '0' and '1' (also spelled 'L' and 'H'), every pair of widths
// 1 to 4, random pairs up to 40 elements, and INTEGER operands -20 to 20,
// INTEGER'LOW, INTEGER'LOW + 1 and INTEGER'HIGH (the non-negative ones for
// NATURAL), with the standard's truncation and sign rules and the warnings
// they give. Zero divisors, null operands and the kept quirks have tests
// of their own.
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "numeric_std_testing.h"

namespace {

using namespace numeric_std_testing;
using ieee_testing::ArithRow;
using ieee_testing::ArrayCall;
using ieee_testing::bind;
using ieee_testing::CompareRow;
using ieee_testing::Kind;
using ieee_testing::Operand;
using ieee_testing::Result;
using ieee_testing::vectorOf;
using P = Ieee_numeric_std;
using i128 = __int128;

// ---- the model

i128 power(int n) { return static_cast<i128>(1) << n; }

bool fits(i128 v, int n, bool isSigned) {
  return isSigned ? v >= -power(n - 1) && v < power(n - 1) : v >= 0 && v < power(n);
}

i128 wrap(i128 v, int n, bool isSigned) {
  i128 u = v % power(n);
  if (u < 0) u += power(n);
  return isSigned && u >= power(n - 1) ? u - power(n) : u;
}

// The n low-order bits of v, the highest first.
std::string bitsOf(i128 v, int n) {
  const i128 u = wrap(v, n, false);
  std::string s;
  for (int k = n - 1; k >= 0; --k) s += (u >> k) & 1 ? '1' : '0';
  return s;
}

// RESIZE to n elements: UNSIGNED keeps the low bits, SIGNED the sign and
// the n - 1 low bits.
std::string resized(i128 v, int n, bool isSigned) {
  if (!isSigned) return bitsOf(v, n);
  std::string s = bitsOf(v, n - 1);
  s.insert(s.begin(), v < 0 ? '1' : '0');
  return s;
}

// UNSIGNED_NUM_BITS and SIGNED_NUM_BITS.
int bitsOfInteger(i128 v, bool isSigned) {
  i128 n = isSigned && v < 0 ? -(v + 1) : v;
  int bits = 1;
  for (; isSigned ? n > 0 : n > 1; n /= 2) ++bits;
  return bits;
}

// VHDL's "/" (towards zero), rem (the sign of L) and mod (the sign of R).
i128 divided(char op, i128 l, i128 r) {
  if (op == '/') return l / r;
  const i128 rem = l % r;
  if (op == 'r') return rem;
  return rem != 0 && (rem < 0) != (r < 0) ? rem + r : rem;
}

struct Expected {
  bool skip = false;
  std::string literals;
  Texts reports;
};

const char kUnsignedTruncated[] = "Warning: NUMERIC_STD.TO_UNSIGNED: vector truncated";
const char kSignedTruncated[] = "Warning: NUMERIC_STD.TO_SIGNED: vector truncated";

std::string truncationText(char op) {
  if (op == '/') return "Warning: NUMERIC_STD.\"/\": Quotient Truncated";
  if (op == 'r') return "Warning: NUMERIC_STD.\"rem\": Remainder Truncated";
  return "Warning: NUMERIC_STD.\"mod\": Modulus Truncated";
}

// The rows' operators: '+', '-', '*', '/', 'r' for rem and 'm' for mod;
// 'a' and 'n' are abs and unary "-", whose R is unused.
Expected model(const ArithRow& row, const Operand& a, const Operand& b) {
  const bool isSigned = row.l == Kind::S || row.r == Kind::S;
  const bool lInt = row.l == Kind::I, rInt = row.r == Kind::I;
  const i128 x = a.value, y = b.value;
  const int wa = a.width(), wb = b.width();
  Expected e;
  switch (row.op) {
    case 'a':
      e.literals = bitsOf(x < 0 ? -x : x, wa);
      return e;
    case 'n':
      e.literals = bitsOf(-x, wa);
      return e;
    case '+':
    case '-':
    case '*': {
      i128 l = x, r = y;
      int w = std::max(wa, wb);
      if (lInt || rInt) {
        // The integer converted to the array's length, warning when it
        // does not fit; the operation goes on with the truncated value.
        w = lInt ? wb : wa;
        i128& k = lInt ? l : r;
        if (!fits(k, w, isSigned)) e.reports.push_back(isSigned ? kSignedTruncated : kUnsignedTruncated);
        k = wrap(k, w, isSigned);
      }
      const int n = row.op != '*' ? w : lInt || rInt ? 2 * w : wa + wb;
      e.literals = bitsOf(row.op == '+' ? l + r : row.op == '-' ? l - r : l * r, n);
      return e;
    }
    default:
      break;
  }
  // "/", rem and mod. The kept quirk of SIGNED mod (the sign read from L's
  // leftmost element as passed) leaves out an L spelled with a leading 'H'.
  e.skip = y == 0 || (row.op == 'm' && isSigned && !lInt && a.bytes[0] == code('H'));
  if (e.skip) return e;
  if (!lInt && !rInt) {
    e.literals = bitsOf(divided(row.op, x, y), row.op == '/' ? wa : wb);
  } else if (rInt) {
    const int wide = std::max(wa, bitsOfInteger(y, isSigned));
    const i128 v = divided(row.op, x, y);
    if (row.op == '/') {
      // By an integer wider than L: zero without dividing, a kept quirk
      // where the quotient is not 0 (-8 / 8 on four elements).
      e.skip = wide > wa && v != 0;
      e.literals = bitsOf(wide > wa ? 0 : v, wa);
      return e;
    }
    if (wide > wa && !fits(v, wa, isSigned)) e.reports.push_back(truncationText(row.op));
    e.literals = resized(v, wa, isSigned);
  } else {
    const int wide = std::max(bitsOfInteger(x, isSigned), wb);
    const i128 v = wrap(divided(row.op, x, y), wide, isSigned);
    if (wide > wb && !fits(v, wb, isSigned)) e.reports.push_back(truncationText(row.op));
    e.literals = resized(v, wb, isSigned);
  }
  return e;
}

// ---- operands

i128 valueOf(const std::string& bits, bool isSigned) {
  i128 v = 0;
  for (char c : bits) v = 2 * v + (c == '1' || c == 'H');
  return isSigned && !bits.empty() && (bits[0] == '1' || bits[0] == 'H') ? v - power(static_cast<int>(bits.size())) : v;
}

// A vector operand, bounded one way or the other by `variant`, so that no
// result can borrow its operands' bounds.
Operand arrayOperand(Kind kind, const std::string& literals, int variant) {
  const int w = static_cast<int>(literals.size());
  Operand o = variant % 2 == 0 ? vectorOf(kind, literals, w + 2, Tova::Downto) : vectorOf(kind, literals, -3, Tova::To);
  o.value = static_cast<long long>(valueOf(literals, kind == Kind::S));
  return o;
}

// '0' and '1' spelled 'L' and 'H' where `mask` has a 1.
std::string spelled(const std::string& bits, unsigned mask) {
  std::string s = bits;
  for (std::size_t i = 0; i < s.size(); ++i)
    if ((mask >> i) & 1) s[i] = s[i] == '1' ? 'H' : 'L';
  return s;
}

// Every value of widths 1 to 4, plain, with its odd elements as 'L'/'H',
// and wholly as 'L'/'H'.
std::vector<Operand> smallOperands(Kind kind) {
  std::vector<Operand> ops;
  for (int w = 1; w <= 4; ++w)
    for (i128 v = 0; v < power(w); ++v)
      for (unsigned mask : {0u, 0xAu, 0xFu})
        ops.push_back(arrayOperand(kind, spelled(bitsOf(v, w), mask), static_cast<int>(ops.size())));
  return ops;
}

std::vector<Operand> integerOperands(bool natural) {
  std::vector<Operand> ops;
  for (int v = natural ? 0 : -20; v <= 20; ++v) ops.push_back(ieee_testing::integer(v));
  // INTEGER'LOW too: it must go through without an overflow anywhere.
  if (!natural) {
    ops.push_back(ieee_testing::integer(INT_MIN + 1));
    ops.push_back(ieee_testing::integer(INT_MIN));
  }
  ops.push_back(ieee_testing::integer(INT_MAX));
  return ops;
}

std::vector<Operand> operandsOf(Kind kind, Kind other) {
  return kind == Kind::I ? integerOperands(other == Kind::U) : smallOperands(kind);
}

Operand randomOperand(std::mt19937_64& rng, Kind kind, Kind other, int variant) {
  if (kind == Kind::I) {
    const std::vector<Operand> ints = integerOperands(other == Kind::U);
    return ints[rng() % ints.size()];
  }
  const int w = 1 + static_cast<int>(rng() % 40);
  std::string literals;
  for (int i = 0; i < w; ++i) literals += "01LH"[rng() % 4];
  return arrayOperand(kind, literals, variant);
}

// ---- checking a sweep

int reportTotal() {
  int n = 0;
  for (int s = SevNote; s <= SevFailure; ++s) n += globalKernel->reportCount(s);
  return n;
}

// The calls of one overload, each checked for its result with its bounds
// and for the number of its reports; the texts of all the reports are
// checked in order at the end. A broken overload shows its first few
// failures only.
class Checker {
 public:
  explicit Checker(const char* name) : name_(name) {}

  template <class Got>
  void expect(const Got& got, const Got& expected, const std::string& call) {
    if (got == expected || ++failures_ > kShown) return;
    ADD_FAILURE() << name_ << " " << call << ": got " << testing::PrintToString(got) << ", expected "
                  << testing::PrintToString(expected);
  }

  // The reports of one call: their number now, their texts at the end.
  void expectReports(int made, const Texts& texts, const std::string& call) {
    expect(made, static_cast<int>(texts.size()), call + " (reports)");
    expected_.insert(expected_.end(), texts.begin(), texts.end());
  }

  void finish(const Texts& made) {
    std::size_t i = 0;
    while (i < made.size() && i < expected_.size() && made[i] == expected_[i]) ++i;
    if (i < made.size() || i < expected_.size())
      ADD_FAILURE() << name_ << ": report " << i << " is \"" << (i < made.size() ? made[i] : "none")
                    << "\", expected \"" << (i < expected_.size() ? expected_[i] : "none") << "\"";
  }

 private:
  static constexpr int kShown = 5;
  const char* name_;
  int failures_ = 0;
  Texts expected_;
};

std::string callText(const ArithRow& row, const Operand& a, const Operand& b) {
  return row.op == 'a' || row.op == 'n' ? a.text() : a.text() + " " + row.op + " " + b.text();
}

void checkArith(Checker& checker, const ArithRow& row, const Operand& a, const Operand& b) {
  const Expected e = model(row, a, b);
  if (e.skip) return;
  const int before = reportTotal();
  const Result got = ieee_testing::run(row.call, a, b);
  const int made = reportTotal() - before;
  const int n = static_cast<int>(e.literals.size());
  const std::string call = callText(row, a, b);
  const std::string codes = ieee_testing::codesOf(got.text), expectedCodes = ieee_testing::codesOf(e.literals);
  checker.expect(show(codes.data(), got.b), show(expectedCodes.data(), ieee_testing::bounds(n - 1, 0, Tova::Downto)),
                 call);
  checker.expectReports(made, e.reports, call);
}

const ArithRow kArithRows[] = {
    {"Gx", bind(&P::Gx), Kind::S, Kind::S, 'a'},
    {"Subtract37", bind(&P::Subtract37), Kind::S, Kind::S, 'n'},
    {"Add46", bind(&P::Add46), Kind::U, Kind::U, '+'},
    {"Add54", bind(&P::Add54), Kind::S, Kind::S, '+'},
    {"Add63", bind(&P::Add63), Kind::U, Kind::I, '+'},
    {"Add71", bind(&P::Add71), Kind::I, Kind::U, '+'},
    {"Add80", bind(&P::Add80), Kind::I, Kind::S, '+'},
    {"Add88", bind(&P::Add88), Kind::S, Kind::I, '+'},
    {"Subtract96", bind(&P::Subtract96), Kind::U, Kind::U, '-'},
    {"Subtract104", bind(&P::Subtract104), Kind::S, Kind::S, '-'},
    {"Subtract112", bind(&P::Subtract112), Kind::U, Kind::I, '-'},
    {"Subtract120", bind(&P::Subtract120), Kind::I, Kind::U, '-'},
    {"Subtract128", bind(&P::Subtract128), Kind::S, Kind::I, '-'},
    {"Subtract136", bind(&P::Subtract136), Kind::I, Kind::S, '-'},
    {"Multiply144", bind(&P::Multiply144), Kind::U, Kind::U, '*'},
    {"Multiply152", bind(&P::Multiply152), Kind::S, Kind::S, '*'},
    {"Multiply160", bind(&P::Multiply160), Kind::U, Kind::I, '*'},
    {"Multiply168", bind(&P::Multiply168), Kind::I, Kind::U, '*'},
    {"Multiply176", bind(&P::Multiply176), Kind::S, Kind::I, '*'},
    {"Multiply184", bind(&P::Multiply184), Kind::I, Kind::S, '*'},
    {"Divide192", bind(&P::Divide192), Kind::U, Kind::U, '/'},
    {"Divide200", bind(&P::Divide200), Kind::S, Kind::S, '/'},
    {"Divide208", bind(&P::Divide208), Kind::U, Kind::I, '/'},
    {"Divide216", bind(&P::Divide216), Kind::I, Kind::U, '/'},
    {"Divide224", bind(&P::Divide224), Kind::S, Kind::I, '/'},
    {"Divide232", bind(&P::Divide232), Kind::I, Kind::S, '/'},
    {"G44", bind(&P::G44), Kind::U, Kind::U, 'r'},
    {"G4c", bind(&P::G4c), Kind::S, Kind::S, 'r'},
    {"G4k", bind(&P::G4k), Kind::U, Kind::I, 'r'},
    {"G4u", bind(&P::G4u), Kind::I, Kind::U, 'r'},
    {"G4C", bind(&P::G4C), Kind::S, Kind::I, 'r'},
    {"G4K", bind(&P::G4K), Kind::I, Kind::S, 'r'},
    {"G4T", bind(&P::G4T), Kind::U, Kind::U, 'm'},
    {"G51", bind(&P::G51), Kind::S, Kind::S, 'm'},
    {"G59", bind(&P::G59), Kind::U, Kind::I, 'm'},
    {"G5h", bind(&P::G5h), Kind::I, Kind::U, 'm'},
    {"G5r", bind(&P::G5r), Kind::S, Kind::I, 'm'},
    {"G5z", bind(&P::G5z), Kind::I, Kind::S, 'm'},
};

const CompareRow kCompareRows[] = {
    {"Greater336", bind(&P::Greater336), Kind::U, Kind::U, ">"},
    {"Greater344", bind(&P::Greater344), Kind::S, Kind::S, ">"},
    {"Greater352", bind(&P::Greater352), Kind::I, Kind::U, ">"},
    {"Greater360", bind(&P::Greater360), Kind::I, Kind::S, ">"},
    {"Greater368", bind(&P::Greater368), Kind::U, Kind::I, ">"},
    {"Greater376", bind(&P::Greater376), Kind::S, Kind::I, ">"},
    {"Less384", bind(&P::Less384), Kind::U, Kind::U, "<"},
    {"Less392", bind(&P::Less392), Kind::S, Kind::S, "<"},
    {"Less400", bind(&P::Less400), Kind::I, Kind::U, "<"},
    {"Less408", bind(&P::Less408), Kind::I, Kind::S, "<"},
    {"Less416", bind(&P::Less416), Kind::U, Kind::I, "<"},
    {"Less424", bind(&P::Less424), Kind::S, Kind::I, "<"},
    {"LessEqual432", bind(&P::LessEqual432), Kind::U, Kind::U, "<="},
    {"LessEqual440", bind(&P::LessEqual440), Kind::S, Kind::S, "<="},
    {"LessEqual448", bind(&P::LessEqual448), Kind::I, Kind::U, "<="},
    {"LessEqual456", bind(&P::LessEqual456), Kind::I, Kind::S, "<="},
    {"LessEqual464", bind(&P::LessEqual464), Kind::U, Kind::I, "<="},
    {"LessEqual472", bind(&P::LessEqual472), Kind::S, Kind::I, "<="},
    {"GreaterEqual480", bind(&P::GreaterEqual480), Kind::U, Kind::U, ">="},
    {"GreaterEqual488", bind(&P::GreaterEqual488), Kind::S, Kind::S, ">="},
    {"GreaterEqual496", bind(&P::GreaterEqual496), Kind::I, Kind::U, ">="},
    {"GreaterEqual504", bind(&P::GreaterEqual504), Kind::I, Kind::S, ">="},
    {"GreaterEqual512", bind(&P::GreaterEqual512), Kind::U, Kind::I, ">="},
    {"GreaterEqual520", bind(&P::GreaterEqual520), Kind::S, Kind::I, ">="},
    {"Equal528", bind(&P::Equal528), Kind::U, Kind::U, "="},
    {"Equal536", bind(&P::Equal536), Kind::S, Kind::S, "="},
    {"Equal544", bind(&P::Equal544), Kind::I, Kind::U, "="},
    {"Equal552", bind(&P::Equal552), Kind::I, Kind::S, "="},
    {"Equal560", bind(&P::Equal560), Kind::U, Kind::I, "="},
    {"Equal568", bind(&P::Equal568), Kind::S, Kind::I, "="},
    {"notEqual576", bind(&P::notEqual576), Kind::U, Kind::U, "/="},
    {"notEqual584", bind(&P::notEqual584), Kind::S, Kind::S, "/="},
    {"notEqual592", bind(&P::notEqual592), Kind::I, Kind::U, "/="},
    {"notEqual600", bind(&P::notEqual600), Kind::I, Kind::S, "/="},
    {"notEqual608", bind(&P::notEqual608), Kind::U, Kind::I, "/="},
    {"notEqual616", bind(&P::notEqual616), Kind::S, Kind::I, "/="},
};

void checkCompare(Checker& checker, const CompareRow& row, const Operand& a, const Operand& b) {
  const int before = reportTotal();
  const bool got = row.call(a, b) != 0;
  const int made = reportTotal() - before;
  const std::string call = a.text() + " " + row.op + " " + b.text();
  checker.expect(got, ieee_testing::exactCompare(row.op, a.value, b.value), call);
  checker.expectReports(made, {}, call);
}

// Every pair of small operands of the row's kinds, then random ones.
template <class Row, class Check>
void sweep(const Row& row, Kind l, Kind r, Check check) {
  Checker checker(row.name);
  ReportLog log;
  const std::vector<Operand> left = operandsOf(l, r), right = operandsOf(r, l);
  for (const Operand& a : left) {
    for (const Operand& b : right) check(checker, row, a, b);
    TovaMemPool::resetTransient();
  }
  std::mt19937_64 rng(0x5eed + static_cast<unsigned>(l) * 7 + static_cast<unsigned>(r));
  for (int i = 0; i < 300; ++i) {
    check(checker, row, randomOperand(rng, l, r, i), randomOperand(rng, r, l, i + 1));
    TovaMemPool::resetTransient();
  }
  checker.finish(log.take());
}

TEST(NumericStdModel, ArithmeticIsExact) {
  pkg();
  for (const ArithRow& row : kArithRows) {
    SCOPED_TRACE(row.name);
    sweep(row, row.l, row.r, checkArith);
  }
}

TEST(NumericStdModel, ComparisonsAreTheIntegerComparisons) {
  pkg();
  for (const CompareRow& row : kCompareRows) {
    SCOPED_TRACE(row.name);
    sweep(row, row.l, row.r, checkCompare);
  }
}

}  // namespace
