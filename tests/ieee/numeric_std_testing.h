// Helpers of the numeric_std tests: the package object, results shown with
// their bounds, exact values of '0'/'1' vectors, and the reports a call
// makes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ieee_testing.h"

namespace numeric_std_testing {

using ieee_testing::code;
using ieee_testing::kLiterals;
using ieee_testing::Vec;
using ieee_testing::vec;

inline Ieee_numeric_std& pkg() { return *ieee_testing::numericPackage(); }

// "0110 (3 downto 0)": a result's literals and bounds.
inline std::string show(const char* bytes, const TovaConstraints& b) {
  return ieee_testing::literalsOf(bytes, b.length()) + " (" + std::to_string(b.left) +
         (b.direction == -1 ? " downto " : " to ") + std::to_string(b.right) + ")";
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
  return show(v.data(), v.bounds);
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
    std::vector<std::string> texts;
    int counted[4] = {0, 0, 0, 0};
    for (const ieee_testing::Report& r : ieee_testing::reportsIn(testing::internal::GetCapturedStdout())) {
      texts.push_back(r.severity + ": " + r.text);
      for (int s = 0; s < 4; ++s)
        if (r.severity == kWords[s]) ++counted[s];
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
