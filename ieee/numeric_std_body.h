// What the numeric_std sources share: the package helpers for statics and
// array results, null results, slices and the warning report.
#pragma once

#include <cstring>

#include "numeric_std.h"
#include "package_members.h"
#include "std_logic_1164.h"

namespace numeric_std_body {

using package_members::intOf;
using package_members::resetArray;
using package_members::returnArray;
using package_members::setInt;
using package_members::transientCopy;
using SL = TovaStdLogic;

inline Ieee_std_logic_1164& logic() { return *IeeeStd_logic_1164; }

// Left bound of a (length - 1 downto 0) range; a length below 1 (SIZE is
// passed unchecked) gives the null range (-1 downto 0), never an overflow.
inline int leftOf(int length) { return length > 0 ? length - 1 : -1; }

// NAU or NAS: no elements, bounds (0 downto 1).
inline char* returnNull(TovaConstraints* out) {
  out->setConstraints(0, 1, Tova::Downto);
  return TovaMemPool::getTransientMemory(0);
}

// Byte offset of slice (sliceLeft downto sliceRight) in an array bounded
// (arrayLeft downto 0), after the slice check.
inline int sliceAt(int arrayLeft, int sliceLeft, int sliceRight) {
  TovaBaseArrayType::checkRangeOfSliceOp(arrayLeft, 0, Tova::Downto, sliceLeft, sliceRight, Tova::Downto);
  return arrayLeft - sliceLeft;
}

// The package's warnings: texts are byte arrays with their exact length.
template <std::size_t N>
void warn(const char (&text)[N]) {
  globalKernel->report(text, static_cast<int>(N - 1), SevWarning);
}

}  // namespace numeric_std_body
