// What the behaviour process's sources share: reading and writing its
// BOOLEAN and INTEGER variables, and string literals with their bounds.
#pragma once

#include <string_view>

#include "package_members.h"
#include "tova.h"

namespace dualmem_body {

using package_members::intOf;
using package_members::setInt;

inline bool isTrue(const Tova__s4& v) { return v.value[0] != 0; }
inline void setBool(Tova__s4& v, bool b) { v.value[0] = b ? 1 : 0; }

// A string literal handed to a subprogram: its characters, bounds 1 to its
// length.
struct Literal {
  explicit Literal(std::string_view s) : text(s.data()) {
    bounds.setConstraints(1, static_cast<int>(s.size()), Tova::To);
  }
  const char* text;
  TovaConstraints bounds;
};

}  // namespace dualmem_body
