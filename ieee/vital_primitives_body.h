// What the VITAL_Primitives sources share: time arithmetic that saturates,
// the package's error report, element access with index checks, and the
// std_ulogic codes.
#pragma once

#include <cstring>
#include <string>

#include "package_members.h"
#include "std_logic_1164.h"
#include "vital_primitives.h"
#include "vital_procedure_frame.h"
#include "vital_timing.h"

namespace vital_primitives_body {

using package_members::at;
using package_members::intOf;
using package_members::resetArray;
using package_members::range;
using package_members::returnArray;
using package_members::setInt;
using package_members::setTime;
using package_members::timeOf;
using package_members::transientCopy;
using SL = TovaStdLogic;

constexpr long long kTimeHigh = TovaStandardPkg::MaxLongLong;
// TIME'LEFT, the first value of a TIME variable.
constexpr long long kTimeLeft = -TovaStandardPkg::MaxLongLong;
constexpr long long kNs = 1000000;

// VitalErrorType positions.
enum VitalError : char {
  ErrNegDel, ErrInpSym, ErrOutSym, ErrStaSym, ErrVctLng, ErrTabWidSml, ErrTabWidLrg, ErrTabResSml, ErrTabResLrg
};
// VitalGlitchModeType positions.
enum GlitchMode : char { MessagePlusX, MessageOnly, XOnly, NoGlitch };
// The first position of VitalTruthSymbolType in VitalTableSymbolType.
constexpr int kTruthFirst = 16;

// The routine names of the table messages, reported from more than one
// source of the package body.
inline constexpr char lp20[] = "VitalTruthTable";
inline constexpr char lp21[] = "VitalStateTable";

inline Ieee_std_logic_1164& logic() { return *IeeeStd_logic_1164; }
inline long long now() { return *globalKernel->getSimCurrentTime(); }

// TIME sums and differences stay inside TIME's range (-TIME'HIGH to
// TIME'HIGH) instead of overflowing: TIME'HIGH stands for "never", and
// NOW + TIME'HIGH is still never.
inline long long timeAdd(long long a, long long b) {
  long long r;
  if (__builtin_add_overflow(a, b, &r) || r < kTimeLeft) return b > 0 ? kTimeHigh : kTimeLeft;
  return r;
}
inline long long timeSub(long long a, long long b) {
  long long r;
  if (__builtin_sub_overflow(a, b, &r) || r < kTimeLeft) return b < 0 ? kTimeHigh : kTimeLeft;
  return r;
}

// The byte of element `index` of an array bounded (left, right,
// direction), after the index check.
inline int at(int left, int right, int direction, int index) {
  TovaBaseArrayType::checkRangeOfIndexOp(left, right, direction, index);
  return (index - left) * direction;
}

// The element offset of slice (sliceLeft, sliceRight, sliceDirection) of
// an array bounded b, after the slice check; 0 for a null slice.
inline int sliceAt(const TovaConstraints& b, int sliceLeft, int sliceRight, int sliceDirection) {
  TovaBaseArrayType::checkRangeOfSliceOp(b.left, b.right, b.direction, sliceLeft, sliceRight, sliceDirection);
  const bool null = sliceDirection == Tova::To ? sliceLeft > sliceRight : sliceLeft < sliceRight;
  return null ? 0 : (sliceLeft - b.left) * b.direction;
}

// A multiplexer's select or a decoder's data of `width` elements stands for
// 2**width data or result elements: a width whose 2**width no longer fits
// INTEGER is a hard error naming the function.
inline void checkWidth(const char* function, int width) {
  if (width > 30)
    globalKernel->error((std::string(function) + ": width " + std::to_string(width) + " exceeds 30").c_str(), "", "",
                        "");
}

// A routine name or Info text: a literal with bounds (1 to its length).
struct Text {
  const char* bytes;
  TovaConstraints bounds;
  template <std::size_t N>
  Text(const char (&literal)[N]) : bytes(literal), bounds(range(1, static_cast<int>(N - 1), Tova::To)) {}
};

// The current value bytes of a signal actual.
inline const char* valueOf(const Tova__s1* s, int second) { return s->value + second; }

// To_X01 of n value bytes, into the first n bytes of dst.
inline void toX01(char* dst, const char* src, int n) {
  for (int i = 0; i < n; ++i) dst[i] = logic().G4T(src[i]);
}

// Copies n elements of size bytes into fresh transient memory.
inline char* transientBytes(const char* bytes, int n, int size) {
  const std::size_t total = static_cast<std::size_t>(n > 0 ? n : 0) * static_cast<std::size_t>(size);
  char* copy = TovaMemPool::getTransientMemory(total);
  if (total) std::memcpy(copy, bytes, total);
  return copy;
}

// The variables of the procedure objects: a scalar, record or
// fixed-width array with its type's default; an array of an unconstrained
// type with the given bounds (empty until set gives it the actuals'), its
// elements at their default.
inline void declare(Tova__s4& v, const char* name, const TovaType* type) {
  package_members::rebuild(v, name, type, static_cast<const char*>(nullptr), false);
  v.setDefaultValue(nullptr);
}
inline void declareArray(Tova__s4& v, const char* name, const TovaType* type,
                         const TovaConstraints& b = range(0, -1, Tova::To)) {
  package_members::rebuild(v, name, type, MKConstr(b.left, b.right, b.direction), static_cast<const char*>(nullptr),
                           false);
  v.setDefaultValue(nullptr);
}
// A variable that starts with the given value bytes instead of its
// type's default.
inline void declareInitial(Tova__s4& v, const char* name, const TovaType* type, const char* init) {
  package_members::rebuild(v, name, type, init, false);
}

// A delay equal to one of VITAL_Timing's zero delays.
inline bool isZero(const char* delay, const Tova__s4& zero) {
  return TovaBaseArrayType::Equal(delay, zero.byteSize, zero.value, zero.byteSize);
}

// A BOOLEAN variable that starts TRUE.
inline void declareTrue(Tova__s4& v, const char* name) {
  declareInitial(v, name, TovaStandardPkg::Boolean, TovaSA::charToMem(1));
}

// The last step of a concurrent procedure's delayed loop: VitalGlitchOnEvent
// on its output "q" in mode XOnly, glitches reported as warnings.
inline void glitchOnQ(Tova__s7* process, const VitalOutput& out, TovaConstraints* nameBounds, char* glitchData,
                      char value, long long dly, long long glch) {
  static const char kQ[] = "q";
  nameBounds->setConstraints(1, 1, Tova::To);
  IeeeVital_primitives->FsY(process, out.q, out.qFirst, out.qSecond, out.qDriver, kQ, nameBounds, glitchData, value,
                            dly, XOnly, glch, SevWarning);
}

// The end of a two-state delayed step: the delay and glitch delay of the
// new value from the output's schedule (GetSchedDelay) into dly and glch,
// then the mapped value scheduled on q.
inline void scheduleOnQ(Tova__s7* process, const VitalOutput& out, TovaConstraints* nameBounds, Tova__s4& glitchData,
                        char newvalue, const char* newSched, Tova__s4& dly, Tova__s4& glch, const char* resultMap) {
  Ieee_vital_primitives& p = *IeeeVital_primitives;
  long long d = 0, g = 0;
  p.FWY(process, d, g, newvalue, p.FHy(glitchData.value), newSched);
  setTime(dly, d);
  setTime(glch, g);
  glitchOnQ(process, out, nameBounds, glitchData.value, resultMap[at(0, 3, Tova::To, newvalue)], d, g);
}

}  // namespace vital_primitives_body
