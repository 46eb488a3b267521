// Helpers of the std_logic_arith tests: the package objects, vectors written
// as std_ulogic characters, calls of array functions and captured reports.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "frame.h"
#include "std_logic_1164.h"
#include "std_logic_arith.h"

namespace arith_test {

inline Ieee_std_logic_arith* arith() {
  if (!globalDesign) TovaDesign::initDesign();
  if (!IeeeStd_logic_1164) tovaConstructPackage<Ieee_std_logic_1164, IeeeStd_logic_1164>("Std_logic_1164");
  if (!IeeeStd_logic_arith) tovaConstructPackage<Ieee_std_logic_arith, IeeeStd_logic_arith>("Std_logic_arith");
  return IeeeStd_logic_arith;
}

// The characters of the std_ulogic codes 0 to 8.
constexpr std::string_view kCodes = "UX01ZWLH-";

inline const char kGenericWarning[] =
    "There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, the result will be 'X'(es).";
inline const char kConvIntegerWarning[] =
    "CONV_INTEGER: There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, and it has been converted to 0.";
inline const char kTooLarge[] = "ARG is too large in CONV_INTEGER";

// A vector argument: element codes and bounds.
struct Vec {
  std::string bytes;
  TovaConstraints bounds;
  const char* data() const { return bytes.data(); }
  const TovaConstraints* b() const { return &bounds; }
};

inline std::string codesOf(std::string_view s) {
  std::string bytes;
  for (char c : s) bytes += static_cast<char>(kCodes.find(c));
  return bytes;
}

// Written left to right with the bounds (left downto left-n+1), by default
// (n-1 downto 0).
inline Vec vec(std::string_view s, int left) {
  Vec v{codesOf(s), {}};
  v.bounds.setConstraints(left, left - static_cast<int>(s.size()) + 1, Tova::Downto);
  return v;
}
inline Vec vec(std::string_view s) { return vec(s, static_cast<int>(s.size()) - 1); }

inline Vec vecTo(std::string_view s, int left) {
  Vec v{codesOf(s), {}};
  v.bounds.setConstraints(left, left + static_cast<int>(s.size()) - 1, Tova::To);
  return v;
}

inline std::string text(const char* bytes, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    const int c = static_cast<unsigned char>(bytes[i]);
    s += c < 9 ? kCodes[static_cast<std::size_t>(c)] : '?';
  }
  return s;
}

// An array result: its elements as characters and its bounds.
struct Out {
  std::string text;
  TovaConstraints bounds;
};

template <class F>
Out call(F f) {
  TovaConstraints bounds;
  bounds.setConstraints(-99, -99, Tova::To);
  const char* bytes = f(&bounds);
  return Out{text(bytes, bounds.length()), bounds};
}

inline bool boundsAre(const TovaConstraints& b, int left, int right, int direction) {
  return b.left == left && b.right == right && b.direction == direction;
}

// One kernel report on standard output: severity word and text.
struct Report {
  std::string severity;
  std::string text;
  bool operator==(const Report&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Report& r) { return os << r.severity << ": " << r.text; }

// Reports in captured output ("** <Severity>: <time>+<delta>: <text>").
inline std::vector<Report> reportsIn(const std::string& out) {
  std::vector<Report> reports;
  std::size_t pos = 0;
  while (pos < out.size()) {
    std::size_t end = out.find('\n', pos);
    if (end == std::string::npos) end = out.size();
    const std::string line = out.substr(pos, end - pos);
    pos = end + 1;
    if (line.rfind("** ", 0) != 0) continue;
    const std::size_t sev = line.find(": ");
    const std::size_t txt = sev == std::string::npos ? sev : line.find(": ", sev + 2);
    if (txt == std::string::npos) continue;
    reports.push_back(Report{line.substr(3, sev - 3), line.substr(txt + 2)});
  }
  return reports;
}

template <class F>
std::vector<Report> reportsOf(F f) {
  testing::internal::CaptureStdout();
  f();
  return reportsIn(testing::internal::GetCapturedStdout());
}

inline int countOf(const std::vector<Report>& reports, const Report& r) {
  int n = 0;
  for (const Report& x : reports) n += x == r;
  return n;
}

}  // namespace arith_test
