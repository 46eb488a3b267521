// What the ieee package sources share: building the package members,
// bounds records and checked element access, the INTEGER, TIME and array
// statics of their subprograms, and array results.
#pragma once

#include <cstring>
#include <new>

#include "tova.h"

namespace package_members {

// Builds a default-constructed member again, in its own storage, with its
// real arguments. If that throws, the member is made default again so that
// unwinding the package constructor destroys only valid objects.
template <class T, class... A>
void rebuild(T& member, A... args) {
  try {
    new (&member) T(args...);
  } catch (...) {
    new (&member) T();
    throw;
  }
}

// A bounds record of the given range.
inline TovaConstraints range(int left, int right, int direction) {
  TovaConstraints c;
  c.setConstraints(left, right, direction);
  return c;
}

// The byte of element `index` of an array, after the index check.
inline int at(const TovaConstraints& b, int index) {
  TovaBaseArrayType::checkRangeOfIndexOp(b.left, b.right, b.direction, index);
  return (index - b.left) * b.direction;
}

// INTEGER statics: value bytes in, value out.
inline int setInt(Tova__s4& v, int x) {
  std::memcpy(v.value, &x, sizeof x);
  return x;
}
inline int intOf(const Tova__s4& v) {
  int x;
  std::memcpy(&x, v.value, sizeof x);
  return x;
}

// TIME statics: value bytes in, value out.
inline long long setTime(Tova__s4& v, long long t) {
  std::memcpy(v.value, &t, sizeof t);
  return t;
}
inline long long timeOf(const Tova__s4& v) {
  long long t;
  std::memcpy(&t, v.value, sizeof t);
  return t;
}

// Re-sets an array static to this call's bounds, every element `fill`.
inline void resetArray(Tova__s4& v, int left, int right, int direction, char fill) {
  v.resetConstr(left, right, direction);
  if (v.byteSize > 0) std::memset(v.value, fill, static_cast<std::size_t>(v.byteSize));
}

// The same with all zero bytes, the first value of std_ulogic and of BIT.
inline void resetResult(Tova__s4& v, int left, int right, int direction) { resetArray(v, left, right, direction, 0); }

// An array result: a fresh transient copy of bytes, with their bounds.
// Callers keep it only for the statement that asked.
inline char* transientCopy(TovaConstraints* out, const char* bytes, const TovaConstraints& b) {
  const int n = b.length();
  char* copy = TovaMemPool::getTransientMemory(static_cast<std::size_t>(n));
  if (n > 0) std::memcpy(copy, bytes, static_cast<std::size_t>(n));
  out->setConstraints(b.left, b.right, b.direction);
  return copy;
}

// An array static handed back as a transient copy with its bounds.
inline char* returnArray(TovaConstraints* out, const Tova__s4& v) { return transientCopy(out, v.value, *v.bounds); }

}  // namespace package_members
