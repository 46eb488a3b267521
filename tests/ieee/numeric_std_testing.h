// Helpers of the numeric_std tests: the package objects, vectors written as
// literals, results shown with their bounds, exact values of '0'/'1'
// vectors, and the reports a call makes.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "frame.h"
#include "numeric_std.h"
#include "std_logic_1164.h"

namespace numeric_std_testing {

constexpr std::string_view kLiterals = "UX01ZWLH-";

inline Ieee_numeric_std& pkg() {
  if (!IeeeStd_logic_1164) tovaConstructPackage<Ieee_std_logic_1164, IeeeStd_logic_1164>("Std_logic_1164");
  if (!IeeeNumeric_std) tovaConstructPackage<Ieee_numeric_std, IeeeNumeric_std>("Numeric_std");
  return *IeeeNumeric_std;
}

inline char code(char literal) { return static_cast<char>(kLiterals.find(literal)); }

inline TovaConstraints bounds(int left, int right, int direction) {
  TovaConstraints c;
  c.setConstraints(left, right, direction);
  return c;
}

// An array argument: element bytes and bounds.
struct Vec {
  std::string bytes;
  TovaConstraints range;
  const char* data() const { return bytes.data(); }
  const TovaConstraints* b() const { return &range; }
};

// A vector written leftmost element first, bounded (length - 1 downto 0)
// or from `left` in `direction`.
inline Vec vec(std::string_view literals, int left, int direction) {
  Vec v;
  for (char c : literals) v.bytes.push_back(code(c));
  const int n = static_cast<int>(literals.size());
  v.range = bounds(left, n == 0 ? left - direction : left + (n - 1) * direction, direction);
  return v;
}
inline Vec vec(std::string_view literals) { return vec(literals, static_cast<int>(literals.size()) - 1, -1); }

// "0110 (3 downto 0)": a result's literals and bounds.
inline std::string show(const char* bytes, const TovaConstraints& b) {
  std::string s;
  for (int i = 0; i < b.length(); ++i) {
    const int c = bytes[i];
    s.push_back(c >= 0 && c < 9 ? kLiterals[static_cast<std::size_t>(c)] : '?');
  }
  s += " (" + std::to_string(b.left) + (b.direction == -1 ? " downto " : " to ") + std::to_string(b.right) + ")";
  return s;
}

// The width-bit '0'/'1' vector of value (zero above bit 127), bounded like vec().
inline Vec bitsOf(unsigned __int128 value, int width, int left, int direction) {
  std::string literals;
  for (int i = width - 1; i >= 0; --i) literals.push_back(i < 128 && ((value >> i) & 1) ? '1' : '0');
  return vec(literals, left, direction);
}
inline Vec bitsOf(unsigned __int128 value, int width) { return bitsOf(value, width, width - 1, -1); }

// The low width bits of value as shown by show() with bounds (width-1 downto 0).
inline std::string shown(unsigned __int128 value, int width) {
  if (width == 0) return " (0 downto 1)";
  const Vec v = bitsOf(value, width);
  return show(v.data(), v.range);
}

inline unsigned __int128 mask(int width) {
  return width >= 128 ? ~static_cast<unsigned __int128>(0) : (static_cast<unsigned __int128>(1) << width) - 1;
}

// The reports made while it lives, as "<Severity>: <text>", read from the
// kernel's standard output; the kernel's counts must agree with them.
// Other output captured meanwhile (failure messages) is printed again.
class ReportLog {
 public:
  ReportLog() {
    for (int s = 0; s < 4; ++s) before_[s] = globalKernel->reportCount(s);
    testing::internal::CaptureStdout();
  }
  ReportLog(const ReportLog&) = delete;
  ReportLog& operator=(const ReportLog&) = delete;
  ~ReportLog() {
    if (capturing_) testing::internal::GetCapturedStdout();
  }

  std::vector<std::string> take() {
    capturing_ = false;
    const std::string out = testing::internal::GetCapturedStdout();
    std::vector<std::string> texts;
    int counted[4] = {0, 0, 0, 0};
    std::size_t pos = 0;
    while (pos < out.size()) {
      std::size_t end = out.find('\n', pos);
      if (end == std::string::npos) end = out.size();
      const std::string line = out.substr(pos, end - pos);
      pos = end + 1;
      if (line.rfind("** ", 0) != 0) {
        std::printf("%s\n", line.c_str());
        continue;
      }
      // "** <Severity>: <time>+<delta>: <text>"
      const std::size_t sev = line.find(": ");
      const std::size_t text = line.find(": ", sev + 2);
      const std::string word = line.substr(3, sev - 3);
      texts.push_back(word + ": " + line.substr(text + 2));
      for (int s = 0; s < 4; ++s)
        if (word == kWords[s]) ++counted[s];
    }
    for (int s = 0; s < 4; ++s) EXPECT_EQ(globalKernel->reportCount(s) - before_[s], counted[s]) << kWords[s];
    return texts;
  }

 private:
  static constexpr const char* kWords[4] = {"Note", "Warning", "Error", "Failure"};
  int before_[4];
  bool capturing_ = true;
};

using Texts = std::vector<std::string>;

}  // namespace numeric_std_testing
