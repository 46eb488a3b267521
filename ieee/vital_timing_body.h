// What the VITAL_Timing sources share: saturating TIME arithmetic, NOW,
// TIME fields of record bytes, TIME statics used as variables, scheduling
// one element through a driver, and low and high values.
#pragma once

#include <cstring>

#include "package_members.h"
#include "vital_timing.h"

namespace vital_timing_body {

constexpr long long kTimeHigh = TovaStandardPkg::MaxLongLong;
// TIME'LEFT: the negation of TIME'HIGH, one above the smallest 64-bit value.
constexpr long long kTimeLeft = -kTimeHigh;

// Bounds of a string literal of n characters, 1 to n.
inline TovaConstraints stringBounds(int n) { return package_members::range(1, n, Tova::To); }

// Every TIME sum of the package: saturates at TIME'HIGH and TIME'LEFT
// instead of overflowing, so NOW + TIME'HIGH is TIME'HIGH.
inline long long timeSum(long long a, long long b) {
  long long r;
  if (__builtin_add_overflow(a, b, &r)) return a > 0 ? kTimeHigh : kTimeLeft;
  return r < kTimeLeft ? kTimeLeft : r;
}
inline long long timeNeg(long long a) { return a < -kTimeHigh ? kTimeHigh : -a; }
inline long long timeDiff(long long a, long long b) { return timeSum(a, timeNeg(b)); }

inline long long now() { return *globalKernel->getSimCurrentTime(); }

// TIME fields of record and delay bytes, which need not be aligned.
inline long long timeAt(const char* p) {
  long long t;
  std::memcpy(&t, p, sizeof t);
  return t;
}
inline void setTimeAt(char* p, long long t) { std::memcpy(p, &t, sizeof t); }

// A TIME static used as a variable: its value bytes are the variable.
class TimeVar {
 public:
  explicit TimeVar(Tova__s4& v) : bytes_(v.value) {}
  TimeVar(Tova__s4& v, long long init) : bytes_(v.value) { *this = init; }
  TimeVar(const TimeVar&) = delete;
  operator long long() const { return timeAt(bytes_); }
  TimeVar& operator=(long long t) {
    setTimeAt(bytes_, t);
    return *this;
  }
  TimeVar& operator=(const TimeVar& other) { return *this = static_cast<long long>(other); }

 private:
  char* bytes_;
};

// A one-byte static (BOOLEAN, std_ulogic, enumeration) set at each call.
inline char& byteVar(Tova__s4& v, char init) { return v.value[0] = init; }

// Signal <= value after delay, transport; the driver refuses a negative
// delay with the kernel's error.
inline void driveTransport(Tova__s2* driver, int offset, char value, long long delay) {
  driver->stage[0] = value;
  driver->__f24(offset, 1, delay);
}
inline void driveInertial(Tova__s2* driver, int offset, char value, long long delay) {
  driveTransport(driver, offset, value, delay);
  driver->__f17(delay, delay);
}

// '0' or 'L'; '1' or 'H'.
inline bool isLow(char v) { return v == TovaStdLogic::Zero || v == TovaStdLogic::L; }
inline bool isHigh(char v) { return v == TovaStdLogic::One || v == TovaStdLogic::H; }

inline char signalValue(const Tova__s1* s, int valueOffset) { return s->value[valueOffset]; }
inline char lastValue(const Tova__s1* s, int valueOffset) { return s->__f3()[valueOffset]; }

}  // namespace vital_timing_body
