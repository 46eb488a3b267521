// What the numeric_std sources share: the handling of subprogram statics
// and array results, and the warning report.
#pragma once

#include <cstring>

#include "numeric_std.h"
#include "std_logic_1164.h"

namespace numeric_std_body {

using SL = TovaStdLogic;

inline Ieee_std_logic_1164& logic() { return *IeeeStd_logic_1164; }

// Left bound of a (length - 1 downto 0) range; a length below 1 (SIZE is
// passed unchecked) gives the null range (-1 downto 0), never an overflow.
inline int leftOf(int length) { return length > 0 ? length - 1 : -1; }

// Re-sets an array static to this call's bounds, every element `fill`.
inline void resetArray(Tova__s4& v, int left, int right, int direction, char fill) {
  v.resetConstr(left, right, direction);
  if (v.byteSize > 0) std::memset(v.value, fill, static_cast<std::size_t>(v.byteSize));
}

// INTEGER statics: value bytes in, value out.
inline int setInt(Tova__s4& v, int x) {
  v.resetValue(TovaSA::intToMem(x));
  return x;
}
inline int intOf(const Tova__s4& v) {
  int x;
  std::memcpy(&x, v.value, 4);
  return x;
}

// An array result: a fresh transient copy of bytes, with their bounds.
inline char* returnCopy(TovaConstraints* out, const char* bytes, const TovaConstraints& b) {
  const int n = b.length();
  char* copy = TovaMemPool::getTransientMemory(static_cast<std::size_t>(n));
  if (n > 0) std::memcpy(copy, bytes, static_cast<std::size_t>(n));
  out->setConstraints(b.left, b.right, b.direction);
  return copy;
}
inline char* returnArray(TovaConstraints* out, const Tova__s4& v) { return returnCopy(out, v.value, *v.bounds); }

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
