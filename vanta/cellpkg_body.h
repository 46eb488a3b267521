// What the Cellpkg sources share: index ranges walked from the highest
// index down, the package helpers for element access and locals, and the
// package's text literals with their bounds.
#pragma once

#include <cstddef>
#include <string_view>

#include "cellpkg.h"
#include "package_members.h"
#include "std_logic_1164.h"

namespace cellpkg_body {

using package_members::at;
using package_members::intOf;
using package_members::range;
using package_members::setInt;
using package_members::setTime;
using package_members::timeOf;
using package_members::transientCopy;
using SL = TovaStdLogic;

// 'HIGH and 'LOW of an index range.
inline int highOf(const TovaConstraints& b) { return b.direction == Tova::To ? b.right : b.left; }
inline int lowOf(const TovaConstraints& b) { return b.direction == Tova::To ? b.left : b.right; }

// f(i) for i from 'HIGH down to 'LOW; nothing for a null range.
template <class F>
void forEachDown(const TovaConstraints& b, F f) {
  for (long long i = highOf(b); i >= lowOf(b); --i) f(static_cast<int>(i));
}

// A string literal handed to a subprogram: its characters, bounds 1 to its
// length.
struct Literal {
  constexpr explicit Literal(std::string_view s)
      : text(s.data()), bounds{1, static_cast<int>(s.size()), Tova::To, static_cast<int>(s.size())} {}
  const char* text;
  TovaConstraints bounds;
};

// A STRING literal of the package.
template <std::size_t N>
constexpr Literal literal(const char (&text)[N]) {
  return Literal(std::string_view(text, N - 1));
}

}  // namespace cellpkg_body
