// What the tests of the ieee packages share: the package objects, std_ulogic
// vectors written as literals ("01ZH") and read back, bounds records, and
// the kernel's reports in captured standard output.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "frame.h"
#include "numeric_std.h"
#include "std_logic_1164.h"
#include "std_logic_arith.h"
#include "std_logic_unsigned.h"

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

// ---- literals and codes

// The literals of the std_ulogic codes 0 to 8.
constexpr std::string_view kLiterals = "UX01ZWLH-";

inline char code(char literal) { return static_cast<char>(kLiterals.find(literal)); }

// The value bytes of a vector written as literals.
inline std::string codesOf(std::string_view literals) {
  std::string bytes;
  for (char c : literals) bytes.push_back(code(c));
  return bytes;
}

// The literals of n value bytes; '?' for a byte that is no std_ulogic code.
inline std::string literalsOf(const char* bytes, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    const unsigned c = static_cast<unsigned char>(bytes[i]);
    s.push_back(c < kLiterals.size() ? kLiterals[c] : '?');
  }
  return s;
}

inline TovaConstraints bounds(int left, int right, int direction) {
  TovaConstraints c;
  c.setConstraints(left, right, direction);
  return c;
}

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

// One kernel report on standard output: severity word and text.
struct Report {
  std::string severity;
  std::string text;
  bool operator==(const Report&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Report& r) { return os << r.severity << ": " << r.text; }

// The reports in captured standard output ("** <Severity>: <time>+<delta>:
// <text>"). Every other line, such as a failure message written while the
// output was captured, is printed again.
inline std::vector<Report> reportsIn(const std::string& out) {
  std::vector<Report> reports;
  std::size_t pos = 0;
  while (pos < out.size()) {
    std::size_t end = out.find('\n', pos);
    if (end == std::string::npos) end = out.size();
    const std::string line = out.substr(pos, end - pos);
    pos = end + 1;
    const std::size_t sev = line.rfind("** ", 0) == 0 ? line.find(": ") : std::string::npos;
    const std::size_t text = sev == std::string::npos ? sev : line.find(": ", sev + 2);
    if (text == std::string::npos) {
      std::printf("%s\n", line.c_str());
      continue;
    }
    reports.push_back(Report{line.substr(3, sev - 3), line.substr(text + 2)});
  }
  return reports;
}

// The reports that f makes.
template <class F>
std::vector<Report> reportsOf(F f) {
  testing::internal::CaptureStdout();
  f();
  return reportsIn(testing::internal::GetCapturedStdout());
}

}  // namespace ieee_testing
