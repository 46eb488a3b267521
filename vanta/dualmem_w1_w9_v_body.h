// What the behaviour process's sources share: reading and writing its
// BOOLEAN and INTEGER variables, and string literals with their bounds
// (Cellpkg's, since they are mostly handed to it).
#pragma once

#include "cellpkg_body.h"
#include "package_members.h"
#include "tova.h"

namespace dualmem_body {

using cellpkg_body::Literal;
using package_members::intOf;
using package_members::setInt;

inline bool isTrue(const Tova__s4& v) { return v.value[0] != 0; }
inline void setBool(Tova__s4& v, bool b) { v.value[0] = b ? 1 : 0; }

}  // namespace dualmem_body
