// Basic values of the kernel interface: strings, errors, bounds records,
// transient memory and the inline array helpers every generated unit uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <string>
#include <utility>

namespace Tova {
enum Range { To = 1, Downto = -1 };
// Region kinds.
enum BlkType { ArchBlk = 1, PackageBlk = 2, BlockBlk = 16 };
// Signal kinds: port modes, internal signals and constant drivers.
enum TovaSigType { InSig = 1, OutSig = 2, InoutSig = 4, InternalSig = 32, ConstDriverSig = 64 };
// Attributes a process announces it reads ('EVENT is 2).
enum SigAttr { NoAttr = 0, EventAttr = 2, AllAttr = 7 };
struct DelayS;  // delay record of a driver; null at every site
}  // namespace Tova

// Base of every kernel declaration. The allocation operators are the
// generated code's only way to allocate units, processes and descriptors.
class TovaDeclaration {
 public:
  TovaDeclaration() : declName_(nullptr), declOwner_(nullptr) {}

  // The name the declaration was made with; "" when it has none.
  const char* declName() const { return declName_ ? declName_ : ""; }

  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* p) { ::operator delete(p); }
  static void* operator new(std::size_t, void* place) { return place; }
  static void operator delete(void*, void*) {}

 protected:
  const char* declName_;
  void* declOwner_;
};

// The kernel's string: object names and message texts.
class TovaString {
 public:
  TovaString() = default;
  TovaString(const char* text) : text_(text ? text : "") {}
  TovaString(const char* text, std::size_t length) : text_(text, length) {}
  explicit TovaString(std::string text) : text_(std::move(text)) {}
  // The two texts joined.
  TovaString(const char* first, const char* second) : text_(first ? first : "") {
    if (second) text_ += second;
  }
  operator const char*() const { return text_.c_str(); }
  const char* c_str() const { return text_.c_str(); }
  // The NUL-terminated text, as handed to C formatting.
  const char* operator~() const { return text_.c_str(); }
  int length() const { return static_cast<int>(text_.size()); }
  // Drops the first n characters (all of them when n is larger).
  TovaString& removeLeading(int n) {
    text_.erase(0, n > 0 ? static_cast<std::size_t>(n) : 0);
    return *this;
  }

  // Value texts: the integer in decimal; the double as the shortest decimal
  // that reads back to the same value, without a trailing ".0" ("20",
  // "1.5", "0.001", "1e+300").
  static TovaString itoa(long long value);
  static TovaString dtoa(double value);

 private:
  std::string text_;
};

// A hard kernel error; it travels to the snapshot entry.
class TovaError : public TovaString {
 public:
  explicit TovaError(const char* text) : TovaString(text) {}
};

// Bounds of an array value.
struct TovaConstraints {
  int left = 0;
  int right = 0;
  int direction = Tova::To;  // 1 ascending, -1 descending
  int len = 0;               // element count, 0 for a null range

  void setConstraints(int l, int r, int dir) {
    left = l;
    right = r;
    direction = dir;
    long long n = dir == Tova::Downto ? static_cast<long long>(l) - r + 1 : static_cast<long long>(r) - l + 1;
    len = n > 0 ? static_cast<int>(n) : 0;
  }
  int length() const { return len; }
  // Offset of index i from the left bound, in elements.
  int offsetOf(int i) const { return (i - left) * direction; }
};

// Bounds records owned by the kernel; callers never free them.
TovaConstraints* MKConstr(int left, int right, int direction);
// One bounds record per dimension: left, right, direction of each in turn.
TovaConstraints* MKConstrArr(int dims, std::initializer_list<int> bounds);
template <class... I>
TovaConstraints* MKConstrArr(int dims, I... bounds) {
  return MKConstrArr(dims, {static_cast<int>(bounds)...});
}

// Scalar value bytes for one call, from a small rotating buffer.
class TovaSA {
 public:
  static const char* charToMem(char v);
  static const char* intToMem(int v);
  static const char* int64ToMem(long long v);
};

// Memory of the kernel: the transient arena and bounds records.
class TovaMemPool {
 public:
  // n bytes (8-aligned) valid until the current activation has returned.
  static char* getTransientMemory(std::size_t n) {
    n = n ? (n + 7) & ~std::size_t{7} : 8;
    if (static_cast<std::size_t>(limit_ - cursor_) >= n) {
      char* p = cursor_;
      cursor_ += n;
      return p;
    }
    return takeSlow(n);
  }
  // Bounds records that a unit keeps for its whole life.
  static TovaConstraints* getTovaConstraints(int count);
  // Called by the kernel between activations; never inside one.
  static void resetTransient() {
    if (onFirst_)
      cursor_ = first_;  // still in the first chunk: nothing else to undo
    else
      rewind();
  }
  // Bytes the arena holds from the system (for tests and statistics).
  static std::size_t transientCapacity();

 private:
  static char* takeSlow(std::size_t n);
  static void rewind();

  // The free part of the arena's current chunk.
  static inline char* cursor_ = nullptr;
  static inline char* limit_ = nullptr;
  static inline char* first_ = nullptr;  // start of the first chunk
  static inline bool onFirst_ = true;
};

// One argument word of the kernel's variadic calls (tags, ints, pointers).
struct TovaArg {
  std::intptr_t word;
  TovaArg(char v) : word(v) {}
  TovaArg(int v) : word(v) {}
  TovaArg(long long v) : word(static_cast<std::intptr_t>(v)) {}
  TovaArg(std::nullptr_t) : word(0) {}
  template <class T>
  TovaArg(T* p) : word(reinterpret_cast<std::intptr_t>(p)) {}
  template <class T>
  T* ptr() const { return reinterpret_cast<T*>(word); }
  int integer() const { return static_cast<int>(word); }
};

inline bool TOVAMEMCMP(const char* a, const char* b, int n) {
  return n <= 0 || std::memcmp(a, b, static_cast<std::size_t>(n)) == 0;
}

inline void TOVAMEMSETINT64(char* items, long long value, int count) {
  for (int i = 0; i < count; ++i) std::memcpy(items + 8 * i, &value, 8);
}
