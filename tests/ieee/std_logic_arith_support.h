// Helpers of the std_logic_arith tests: the package object, its message
// texts, vectors bounded either way, calls of array functions and counts of
// reports.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ieee_testing.h"

namespace arith_test {

using ieee_testing::codesOf;
using ieee_testing::kLiterals;
using ieee_testing::literalsOf;
using ieee_testing::Report;
using ieee_testing::reportsOf;
using ieee_testing::Vec;
using ieee_testing::vec;

inline Ieee_std_logic_arith* arith() { return ieee_testing::arithPackage(); }

inline const char kGenericWarning[] =
    "There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, the result will be 'X'(es).";
inline const char kConvIntegerWarning[] =
    "CONV_INTEGER: There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, and it has been converted to 0.";
inline const char kTooLarge[] = "ARG is too large in CONV_INTEGER";

// Written left to right with the bounds (left downto left-n+1) or (left to
// left+n-1).
inline Vec vec(std::string_view s, int left) { return vec(s, left, Tova::Downto); }
inline Vec vecTo(std::string_view s, int left) { return vec(s, left, Tova::To); }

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
  return Out{literalsOf(bytes, bounds.length()), bounds};
}

inline bool boundsAre(const TovaConstraints& b, int left, int right, int direction) {
  return b.left == left && b.right == right && b.direction == direction;
}

inline int countOf(const std::vector<Report>& reports, const Report& r) {
  int n = 0;
  for (const Report& x : reports) n += x == r;
  return n;
}

}  // namespace arith_test
