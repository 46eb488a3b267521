// What the tests of the ieee packages share: the package objects, std_ulogic
// vectors written as literals ("01ZH") and read back, bounds records, the
// kernel's reports in captured standard output, and the operands and calls
// of the tables that run the arithmetic overloads against exact arithmetic.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "frame.h"
#include "support/reports.h"
#include "support/values.h"
#include "numeric_std.h"
#include "std_logic_1164.h"
#include "std_logic_arith.h"
#include "std_logic_unsigned.h"
#include "textio.h"
#include "vital_timing.h"

namespace ieee_testing {

// ---- package objects, each built once per test program with those it uses

inline Ieee_std_logic_1164* logicPackage() {
  if (!IeeeStd_logic_1164) tovaConstructPackage<Ieee_std_logic_1164, IeeeStd_logic_1164>("Std_logic_1164");
  return IeeeStd_logic_1164;
}

inline Ieee_numeric_std* numericPackage() {
  logicPackage();
  if (!IeeeNumeric_std) tovaConstructPackage<Ieee_numeric_std, IeeeNumeric_std>("Numeric_std");
  return IeeeNumeric_std;
}

inline Ieee_std_logic_arith* arithPackage() {
  if (!globalDesign) TovaDesign::initDesign();
  logicPackage();
  if (!IeeeStd_logic_arith) tovaConstructPackage<Ieee_std_logic_arith, IeeeStd_logic_arith>("Std_logic_arith");
  return IeeeStd_logic_arith;
}

inline Ieee_std_logic_unsigned* unsignedPackage() {
  arithPackage();
  if (!IeeeStd_logic_unsigned)
    tovaConstructPackage<Ieee_std_logic_unsigned, IeeeStd_logic_unsigned>("Std_logic_unsigned");
  return IeeeStd_logic_unsigned;
}

inline Ieee_vital_timing* timingPackage() {
  if (!globalDesign) TovaDesign::initDesign();
  logicPackage();
  if (!StdTextio) tovaConstructPackage<Std_textio, StdTextio>("Textio");
  if (!IeeeVital_timing) tovaConstructPackage<Ieee_vital_timing, IeeeVital_timing>("Vital_timing");
  return IeeeVital_timing;
}

// ---- literals and codes

using test_values::code;
using test_values::kLiterals;
using test_values::literal;

// The value bytes of a vector written as literals.
inline std::string codesOf(std::string_view literals) {
  std::string bytes;
  for (char c : literals) bytes.push_back(code(c));
  return bytes;
}

// The literals of n value bytes; '?' for a byte that is no std_ulogic code.
inline std::string literalsOf(const char* bytes, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(literal(bytes[i]));
  return s;
}

// ---- vectors of '0', '1', 'L' and 'H' read as unsigned numbers

// The value of literals as '0' and '1' without leading zeros.
inline std::string unsignedValueOf(std::string_view literals) {
  std::string v;
  for (char c : literals) v += c == '1' || c == 'H' ? '1' : '0';
  v.erase(0, std::min(v.find('1'), v.size()));
  return v;
}

inline std::string randomBits(std::mt19937_64& random, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "01LH"[random() % 4];
  return s;
}

// n elements holding the value of `literals` when it fits (random ones when
// not), '0' and 'L' in front, each element in either strength.
inline std::string bitsWithValueOf(std::mt19937_64& random, std::string_view literals, int n) {
  const std::string v = unsignedValueOf(literals);
  if (static_cast<int>(v.size()) > n) return randomBits(random, n);
  std::string s(static_cast<std::size_t>(n) - v.size(), '0');
  s += v;
  for (char& c : s)
    if (random() % 2) c = c == '1' ? 'H' : 'L';
  return s;
}

using test_values::bounds;

// An array argument: element bytes and bounds.
struct Vec {
  std::string bytes;
  TovaConstraints bounds;
  const char* data() const { return bytes.data(); }
  const TovaConstraints* b() const { return &bounds; }
};

// A vector written leftmost element first, bounded from `left` in
// `direction`, or (length - 1 downto 0).
inline Vec vec(std::string_view literals, int left, int direction) {
  const int n = static_cast<int>(literals.size());
  return Vec{codesOf(literals),
             ieee_testing::bounds(left, n == 0 ? left - direction : left + (n - 1) * direction, direction)};
}
inline Vec vec(std::string_view literals) { return vec(literals, static_cast<int>(literals.size()) - 1, Tova::Downto); }

// ---- reports

using tova_testing::Report;
using tova_testing::reportsIn;
using tova_testing::reportsOf;

inline int warnings() { return globalKernel->reportCount(SevWarning); }


// ---- operator tables: operands of each kind, and every overload called
// through one shape

// UNSIGNED, SIGNED, STD_LOGIC_VECTOR, INTEGER, STD_ULOGIC.
enum class Kind { U, S, V, I, B };

inline long long wrapUnsigned(long long x, int n) {
  if (n == 0) return 0;
  long long m = 1LL << n;
  return ((x % m) + m) % m;
}

inline long long wrapSigned(long long x, int n) {
  long long u = wrapUnsigned(x, n);
  return n > 0 && u >= (1LL << (n - 1)) ? u - (1LL << n) : u;
}

// The n low bits of x as '0' and '1', the highest first.
inline std::string bitsOf(long long x, int n) {
  std::string s;
  for (int k = n - 1; k >= 0; --k) s += (wrapUnsigned(x, n) >> k) & 1 ? '1' : '0';
  return s;
}

struct Operand {
  Kind kind;
  std::string bytes;  // vector elements, left first
  TovaConstraints b;
  int i = 0;
  char c = 0;
  long long value = 0;  // the number the operator reads

  int width() const { return b.length(); }
  std::string text() const {
    if (kind == Kind::I) return std::to_string(i);
    if (kind == Kind::B) return std::string("'") + kLiterals[static_cast<std::size_t>(c)] + "'";
    return '"' + literalsOf(bytes.data(), width()) + '"';
  }
};

// A vector operand written as literals, bounded from `left` in `direction`.
inline Operand vectorOf(Kind kind, std::string_view s, int left, int direction) {
  Operand o{kind, codesOf(s), {}};
  int n = static_cast<int>(s.size());
  o.b.setConstraints(left, direction == Tova::Downto ? left - n + 1 : left + n - 1, direction);
  return o;
}

inline Operand integer(int v) { return Operand{Kind::I, "", {}, v, 0, v}; }

// The operands of a kind that the tables run through: INTEGERs around zero
// and near the ends, '0' and '1', and every vector of '0' and '1' of up to
// three elements, whose bounds differ from operand to operand so that no
// result can borrow them by accident.
inline std::vector<Operand> operandsOf(Kind kind) {
  std::vector<Operand> ops;
  if (kind == Kind::I) {
    for (int v = -9; v <= 9; ++v) ops.push_back(integer(v));
    ops.push_back(integer(2147483647));
    ops.push_back(integer(-2147483647));
  } else if (kind == Kind::B) {
    ops.push_back(Operand{Kind::B, "", {}, 0, 2, 0});
    ops.push_back(Operand{Kind::B, "", {}, 0, 3, 1});
  } else {
    for (int w = 0; w <= 3; ++w) {
      for (long long u = 0; u < (1LL << w); ++u) {
        Operand o =
            u % 2 == 0 ? vectorOf(kind, bitsOf(u, w), w + 4, Tova::Downto) : vectorOf(kind, bitsOf(u, w), -3, Tova::To);
        o.value = kind == Kind::S ? wrapSigned(u, w) : u;
        ops.push_back(o);
      }
    }
  }
  return ops;
}

struct Result {
  std::string text;
  TovaConstraints b;
};

using ArrayCall = std::function<char*(TovaConstraints*, const Operand&, const Operand&)>;
using BoolCall = std::function<char(const Operand&, const Operand&)>;

// The package object whose overloads a table calls.
template <class P>
P* packageOf();
template <>
inline Ieee_std_logic_arith* packageOf() {
  return arithPackage();
}
template <>
inline Ieee_std_logic_unsigned* packageOf() {
  return unsignedPackage();
}
template <>
inline Ieee_numeric_std* packageOf() {
  return numericPackage();
}

template <class P>
ArrayCall bind(char* (P::*f)(TovaConstraints*, const char*, const TovaConstraints*, const char*,
                             const TovaConstraints*)) {
  return [f](TovaConstraints* o, const Operand& l, const Operand& r) {
    return (packageOf<P>()->*f)(o, l.bytes.data(), &l.b, r.bytes.data(), &r.b);
  };
}
template <class P>
ArrayCall bind(char* (P::*f)(TovaConstraints*, const char*, const TovaConstraints*)) {
  return [f](TovaConstraints* o, const Operand& l, const Operand&) {
    return (packageOf<P>()->*f)(o, l.bytes.data(), &l.b);
  };
}
template <class P>
ArrayCall bind(char* (P::*f)(TovaConstraints*, const char*, const TovaConstraints*, int)) {
  return [f](TovaConstraints* o, const Operand& l, const Operand& r) {
    return (packageOf<P>()->*f)(o, l.bytes.data(), &l.b, r.i);
  };
}
template <class P>
ArrayCall bind(char* (P::*f)(TovaConstraints*, int, const char*, const TovaConstraints*)) {
  return [f](TovaConstraints* o, const Operand& l, const Operand& r) {
    return (packageOf<P>()->*f)(o, l.i, r.bytes.data(), &r.b);
  };
}
template <class P>
ArrayCall bind(char* (P::*f)(TovaConstraints*, const char*, const TovaConstraints*, char)) {
  return [f](TovaConstraints* o, const Operand& l, const Operand& r) {
    return (packageOf<P>()->*f)(o, l.bytes.data(), &l.b, r.c);
  };
}
template <class P>
ArrayCall bind(char* (P::*f)(TovaConstraints*, char, const char*, const TovaConstraints*)) {
  return [f](TovaConstraints* o, const Operand& l, const Operand& r) {
    return (packageOf<P>()->*f)(o, l.c, r.bytes.data(), &r.b);
  };
}
template <class P>
BoolCall bind(char (P::*f)(const char*, const TovaConstraints*, const char*, const TovaConstraints*)) {
  return [f](const Operand& l, const Operand& r) {
    return (packageOf<P>()->*f)(l.bytes.data(), &l.b, r.bytes.data(), &r.b);
  };
}
template <class P>
BoolCall bind(char (P::*f)(const char*, const TovaConstraints*, int)) {
  return [f](const Operand& l, const Operand& r) { return (packageOf<P>()->*f)(l.bytes.data(), &l.b, r.i); };
}
template <class P>
BoolCall bind(char (P::*f)(int, const char*, const TovaConstraints*)) {
  return [f](const Operand& l, const Operand& r) { return (packageOf<P>()->*f)(l.i, r.bytes.data(), &r.b); };
}

// An arithmetic overload, the kinds of its operands and its operator ('+',
// '-', '*', ...; a table may give its own letters to others).
struct ArithRow {
  const char* name;
  ArrayCall call;
  Kind l, r;
  char op;
};

// A comparison overload, the kinds of its operands and the operator in
// VHDL's spelling.
struct CompareRow {
  const char* name;
  BoolCall call;
  Kind l, r;
  const char* op;
};

inline bool exactCompare(std::string_view op, long long a, long long b) {
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  if (op == ">=") return a >= b;
  if (op == "=") return a == b;
  return a != b;
}

// A call's result, read before anything else runs; its out bounds start as
// (-99 to -99) so that a call that sets none shows.
inline Result run(const ArrayCall& f, const Operand& l, const Operand& r) {
  TovaConstraints out;
  out.setConstraints(-99, -99, Tova::To);
  const char* bytes = f(&out, l, r);
  return Result{literalsOf(bytes, out.length()), out};
}

}  // namespace ieee_testing
