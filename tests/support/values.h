// Values the tests write and read back: std_ulogic literals and their codes,
// and bounds records.
#pragma once

#include <string_view>

#include "tova.h"

namespace test_values {

// The literals of the std_ulogic codes 0 to 8.
inline constexpr std::string_view kLiterals = "UX01ZWLH-";

inline char code(char literal) { return static_cast<char>(kLiterals.find(literal)); }

// The literal of a value byte; '?' for a byte that is no std_ulogic code.
inline char literal(char code) {
  const auto i = static_cast<unsigned char>(code);
  return i < kLiterals.size() ? kLiterals[i] : '?';
}

inline TovaConstraints bounds(int left, int right, int direction) {
  TovaConstraints c;
  c.setConstraints(left, right, direction);
  return c;
}

}  // namespace test_values
