// Type descriptors: the kernel's view of VHDL types, built in place inside
// package and architecture objects, plus the predefined types.
#pragma once

#include <climits>
#include <cstdint>
#include <cstring>
#include <concepts>
#include <iosfwd>
#include <type_traits>

#include "tova_base.h"

class Tova__s6;

// Resolution function of a resolved subtype: a member function of the
// package object that declares it, taking the driver values as an array.
typedef int (Tova__s6::*TovaResolveFn)(const char*, const TovaConstraints*);

class TovaType : public TovaDeclaration {
 public:
  enum Kind { NoKind, EnumKind, IntegerKind, PhysicalKind, ArrayKind, RecordKind, AccessKind, FileKind };

  TovaType() : name_(nullptr), base_(nullptr), kind_(0), size_(-1) {}
  virtual ~TovaType() = default;
  virtual const char* addQuotetoString(const char* text) const { return text; }
  // Writes the type's default value (the leftmost value of each scalar).
  virtual void writeDefault(char* dst) const;

  const char* name() const { return name_ ? name_ : ""; }
  const TovaType* base() const { return base_; }
  int kind() const { return kind_; }
  // Byte size of one value; -1 for an unconstrained array.
  int size() const { return size_; }
  // Alignment of a value of this type as a record field.
  int alignment() const;
  bool isArray() const { return kind_ == ArrayKind; }

  // VHDL INTEGER rem and mod; a zero divisor is a hard error.
  static int Rem(int a, int b);
  static int Mod(int a, int b);
  // a**b, saturating at the largest 64-bit value instead of overflowing.
  static long long Pow(long long a, int b);

 protected:
  TovaType(const char* name, const TovaType* base, int kind, int size);

  const char* name_;
  const TovaType* base_;
  int kind_;
  int size_;
};

class TovaDiscreteType : public TovaType {
 public:
  TovaDiscreteType() = default;
  virtual void printWithoutQuote(std::ostream&, const char*) const {}

 protected:
  using TovaType::TovaType;
};

class TovaEnumType : public TovaDiscreteType {
 public:
  TovaEnumType() : literals_(nullptr), count_(0), left_(0), right_(0), direction_(0),
                   resolveFn_(nullptr), resolveObject_(nullptr), resolveParamType_(nullptr) {}
  // A base type from its literal list, literals separated by blanks.
  TovaEnumType(const char* name, const char*, const char* literalList);
  // A subtype: a range of a base type.
  TovaEnumType(const char* name, const char*, int left, int right, int direction, const TovaType* base);
  // A resolved subtype.
  TovaEnumType(const char* name, const char*, int left, int right, int direction, const TovaType* base,
               const TovaType* resolveParamType, TovaResolveFn fn, Tova__s6* object);

  void writeDefault(char* dst) const override { *dst = static_cast<char>(left_); }
  int literalCount() const;
  // The literal of a position as written in its declaration ("'U'", "FALSE").
  const char* literal(int position) const;
  int left() const { return left_; }
  int right() const { return right_; }
  bool isResolved() const { return resolveFn_ != nullptr; }
  // Resolves n driver values of one element.
  int resolve(const char* values, int n) const;

 private:
  const TovaEnumType* root() const;

  const char* const* literals_;
  int count_;
  int left_, right_, direction_;
  TovaResolveFn resolveFn_;
  Tova__s6* resolveObject_;
  const TovaType* resolveParamType_;
};

// BIT and BOOLEAN, the two-valued enumerations of STANDARD.
class TovaBitType : public TovaEnumType {
 public:
  using TovaEnumType::TovaEnumType;
  TovaBitType() = default;

  // The value's literal: "'0'", "'1'", "FALSE", "TRUE".
  TovaString toString(char value) const { return literal(value); }
  // "not" of a BIT or BOOLEAN byte.
  static char Not(char value) { return static_cast<char>(value == 0); }
};

class TovaIntegerType : public TovaDiscreteType {
 public:
  TovaIntegerType() : left_(0), right_(0), direction_(0) {}
  TovaIntegerType(const char* name, const char*, int left, int right, int direction, const TovaType* base);

  void writeDefault(char* dst) const override { std::memcpy(dst, &left_, 4); }
  int left() const { return left_; }
  int right() const { return right_; }
  int direction() const { return direction_; }

  // The value in decimal.
  static TovaString toString(int value) { return TovaString::itoa(value); }

 private:
  int left_, right_, direction_;
};

// REAL. No unit declares a floating-point type; the kernel gives its text.
class TovaFloatType : public TovaType {
 public:
  // The shortest text that reads back to the same double and is still a
  // real literal: "1.0", "0.1", "1.0e+300".
  static TovaString toString(double value);
};

class TovaPhysicalType : public TovaDiscreteType {
 public:
  TovaPhysicalType() : left_(0), right_(0) {}
  // A subtype of a physical type with the base's range.
  TovaPhysicalType(const char* name, const char*, const TovaType* base);
  TovaPhysicalType(const char* name, const char*, long long left, long long right);

  void writeDefault(char* dst) const override { std::memcpy(dst, &left_, 8); }
  // The name of the unit of this type (TIME or a subtype of it) whose value
  // is `value` ("ns" for 1000000); null when no unit has that value.
  const char* getEquivalentUnitLiteralName(long long value) const;

 private:
  long long left_, right_;
};

class TovaBaseArrayType : public TovaType {
 public:
  TovaBaseArrayType() = default;

  // Range checks before an indexed access or a slice.
  static void checkRangeOfIndexOp(int left, int right, int direction, int index) {
    if (direction == 1 ? (index < left || index > right)
                       : direction == -1 && (index > left || index < right))
      printErrorForIndexCheck(left, right, direction, index);
  }
  static void checkRangeOfSliceOp(int left, int right, int direction, int sliceLeft, int sliceRight,
                                  int sliceDirection) {
    if ((sliceDirection == 1 && sliceLeft > sliceRight) || (sliceDirection == -1 && sliceLeft < sliceRight))
      return;
    if (direction != 1 && direction != -1) return;
    checkRangeOfIndexOp(left, right, direction, sliceLeft);
    checkRangeOfIndexOp(left, right, direction, sliceRight);
  }
  // Hard errors: they print and raise TovaError.
  static void printErrorForIndexCheck(int left, int right, int direction, int index);
  static void sizeNotMatching(int a, int b, int dimension);

  // Concatenation: operands tagged 'a' (bytes, bounds) or 'c' (one element),
  // ended by 'e'. Returns transient bytes and writes the result bounds.
  template <class... A>
  static char* conCat(char* scratch, TovaConstraints* out, const TovaBaseArrayType* resultType, A... items) {
    const TovaArg words[] = {TovaArg(items)...};
    constexpr int count = static_cast<int>(sizeof...(A));
    if constexpr (ConCatLayout<A...>::kShort) {
      if (char* result = shortConCat<A...>(out, resultType, words)) return result;
    }
    return conCatItems(scratch, out, resultType, words, count);
  }
  static char* conCatItems(char* scratch, TovaConstraints* out, const TovaBaseArrayType* resultType,
                           const TovaArg* items, int count);

 private:
  // Where the operands of a list of arguments of these types are: a tag
  // before a pointer starts an array (three words), before anything else an
  // element (two); a tag last ends the list. Lists of that form whose first
  // operand is an array have a short path.
  template <class... A>
  struct ConCatLayout {
    static constexpr int kCount = static_cast<int>(sizeof...(A));
    static constexpr bool kPointer[] = {(std::is_pointer_v<A> || std::is_null_pointer_v<A>)..., false};
    struct Operand {
      int at;
      char tag;
    };
    struct Operands {
      Operand operand[kCount + 1] = {};
      int count = 0;
      bool wellFormed = true;
    };
    static constexpr Operands kOperands = [] {
      Operands o;
      for (int i = 0; i < kCount;) {
        const char tag = i + 1 == kCount ? 'e' : kPointer[i + 1] ? 'a' : 'c';
        o.operand[o.count++] = {i, tag};
        i += tag == 'a' ? 3 : tag == 'c' ? 2 : 1;
        o.wellFormed &= i <= kCount && !kPointer[o.operand[o.count - 1].at] && (tag != 'a' || kPointer[i - 1]);
      }
      return o;
    }();
    static constexpr bool kShort =
        kOperands.wellFormed && kOperands.count > 1 && kOperands.operand[0].tag == 'a' &&
        kOperands.operand[kOperands.count - 1].tag == 'e';
  };
  static constexpr int kShortConCat = 64;
  // The common case of conCatItems inline, the list's form known from its
  // types: at most kShortConCat one-byte elements, led by an array that is
  // not null. Null where the tags or the bounds say otherwise.
  template <class... A>
  static char* shortConCat(TovaConstraints* out, const TovaBaseArrayType* resultType, const TovaArg* items) {
    using Layout = ConCatLayout<A...>;
    constexpr int operands = Layout::kOperands.count - 1;  // and the end
    const TovaConstraints* lead = items[2].ptr<const TovaConstraints>();
    if (items[Layout::kOperands.operand[operands].at].integer() != 'e' || !lead || lead->length() == 0)
      return nullptr;
    int total = 0;
    for (int k = 0; k < operands; ++k) {
      const char tag = Layout::kOperands.operand[k].tag;
      const TovaArg* operand = items + Layout::kOperands.operand[k].at;
      if (operand[0].integer() != tag) return nullptr;
      if (tag == 'c') {
        ++total;
      } else {
        const auto* bounds = operand[2].ptr<const TovaConstraints>();
        if (!bounds || bounds->length() > kShortConCat - total) return nullptr;
        total += bounds->length();
      }
    }
    if (total > kShortConCat || resultType->elementSize() != 1) return nullptr;
    out->setConstraints(lead->left, lead->left + (total - 1) * lead->direction, lead->direction);
    char* result = TovaMemPool::getTransientMemory(static_cast<std::size_t>(total));
    char* p = result;
    for (int k = 0; k < operands; ++k) {
      const TovaArg* operand = items + Layout::kOperands.operand[k].at;
      if (Layout::kOperands.operand[k].tag == 'c') {
        *p++ = static_cast<char>(operand[1].integer());
      } else {
        const int n = operand[2].ptr<const TovaConstraints>()->length();
        copyShort(p, operand[1].ptr<const char>(), n);
        p += n;
      }
    }
    return result;
  }
  // Copies n bytes, at most kShortConCat, without a library call.
  static void copyShort(char* dst, const char* src, int n) {
    if (n >= 8) {
      for (int i = 0; i + 8 < n; i += 8) std::memcpy(dst + i, src + i, 8);
      std::memcpy(dst + n - 8, src + n - 8, 8);
    } else if (n >= 4) {
      std::memcpy(dst, src, 4);
      std::memcpy(dst + n - 4, src + n - 4, 4);
    } else {
      for (int i = 0; i < n; ++i) dst[i] = src[i];
    }
  }

 public:
  static bool Equal(const char* l, int llen, const char* r, int rlen);
  // Predefined ordering of one-dimensional arrays of this type.
  bool lessthan(const char* l, int llen, const char* r, int rlen) const;
  bool lessthanEqual(const char* l, int llen, const char* r, int rlen) const;

  virtual const TovaConstraints* constraints(int dimension) const;
  virtual const TovaType* elementType() const;
  virtual const TovaType* indexType(int dimension) const;
  virtual int elementSize() const;

 protected:
  using TovaType::TovaType;
};

class TovaArrayType : public TovaBaseArrayType {
 public:
  static constexpr int kMaxDims = 4;

  TovaArrayType() : element_(nullptr), dims_(0), constrained_(false), index_{}, bounds_{} {}
  // One-dimensional unconstrained array.
  TovaArrayType(const char* name, const char*, const TovaType* element, const TovaType* index);
  // Constrained subtype of a one-dimensional array.
  TovaArrayType(const char* name, const char*, const TovaType* base, int left, int right, int direction);
  // n-dimensional unconstrained array: the index types follow.
  template <class T, class... I>
  TovaArrayType(const char* name, const char*, const TovaType* element, int dims, bool, const T* first, I... index)
      : TovaArrayType(name, element, dims, {static_cast<const TovaType*>(first), static_cast<const TovaType*>(index)...}) {}
  // n-dimensional constrained subtype: left, right, direction per dimension.
  template <std::same_as<bool> Flag, class... B>
  TovaArrayType(const char* name, const char*, Flag, const TovaType* base, B... bounds)
      : TovaArrayType(name, base, {static_cast<int>(bounds)...}) {}

  void writeDefault(char* dst) const override;
  const TovaConstraints* constraints(int dimension) const override;
  const TovaType* elementType() const override { return element_; }
  const TovaType* indexType(int dimension) const override;
  int elementSize() const override;
  int dims() const { return dims_; }
  bool isConstrained() const { return constrained_; }

 private:
  TovaArrayType(const char* name, const TovaType* element, int dims, std::initializer_list<const TovaType*> index);
  TovaArrayType(const char* name, const TovaType* base, std::initializer_list<int> bounds);
  void computeSize();

  const TovaType* element_;
  int dims_;
  bool constrained_;
  const TovaType* index_[kMaxDims];
  TovaConstraints bounds_[kMaxDims];
};

// Arrays of BOOLEAN or BIT elements; the same shapes as TovaArrayType.
class TovaBitVectorType : public TovaArrayType {
 public:
  using TovaArrayType::TovaArrayType;
  TovaBitVectorType() = default;

  // The text-file form of a BIT_VECTOR value: its elements as '0' and '1',
  // leftmost first.
  static TovaString textIoString(const char* bits, const TovaConstraints* bounds);
};

class TovaStringType : public TovaArrayType {
 public:
  using TovaArrayType::TovaArrayType;
  TovaStringType() = default;
};

class TovaRecordType : public TovaType {
 public:
  struct Field {
    const char* name;
    const TovaType* type;
    int offset;
  };

  TovaRecordType() : fields_(nullptr), count_(0) {}
  // Field count, then name and type of each field.
  template <class... F>
  TovaRecordType(const char* name, const char*, int count, F... fields)
      : TovaRecordType(name, count, {TovaArg(fields)...}) {}

  void writeDefault(char* dst) const override;
  int fieldCount() const { return count_; }
  const Field& field(int i) const { return fields_[i]; }

 private:
  TovaRecordType(const char* name, int count, std::initializer_list<TovaArg> fields);

  const Field* fields_;
  int count_;
};

class TovaAccessType : public TovaType {
 public:
  TovaAccessType() : designated_(nullptr) {}
  TovaAccessType(const char* name, const char*, const TovaType* designated);
  void writeDefault(char* dst) const override;
  const TovaType* designated() const { return designated_; }

 private:
  const TovaType* designated_;
};

class TovaFileType : public TovaType {
 public:
  TovaFileType() : element_(nullptr) {}
  TovaFileType(const char* name, const char*, const TovaType* element, bool);
  void writeDefault(char* dst) const override;
  const TovaType* elementType() const { return element_; }

 private:
  const TovaType* element_;
};

// Inline array assignment and length check of the generated code.
inline int TOVAMEMARRAYCPY(char* dst, int dstLength, const char* src, int srcLength) {
  if (dstLength != srcLength) TovaBaseArrayType::sizeNotMatching(dstLength, srcLength, 1);
  int n = srcLength < dstLength ? srcLength : dstLength;
  if (n >= 8 && n <= 16) {
    // Two overlapping words, both read before either is written: a move of
    // the common short vectors without a call.
    std::uint64_t head, tail;
    std::memcpy(&head, src, 8);
    std::memcpy(&tail, src + n - 8, 8);
    std::memcpy(dst, &head, 8);
    std::memcpy(dst + n - 8, &tail, 8);
  } else if (n > 0) {
    std::memmove(dst, src, static_cast<std::size_t>(n));
  }
  return srcLength;
}

inline void COMPAREDIMSIZE(int a, int b, int dimension) {
  if (a != b) TovaBaseArrayType::sizeNotMatching(a, b, dimension);
}

// Types of package STANDARD.
class TovaStandardPkg {
 public:
  static constexpr long long MaxLongLong = LLONG_MAX;
  static TovaBitType* const Boolean;
  static TovaBitType* const Bit;
  static TovaEnumType* const Character;
  static TovaEnumType* const Severity_level;
  static TovaIntegerType* const Integer;
  static TovaIntegerType* const Natural;
  static TovaIntegerType* const Positive;
  static TovaPhysicalType* const Time;
  static TovaArrayType* const String;
  static TovaBitVectorType* const Bit_vector;
};

// The kernel's own std_ulogic, base of std_logic and its subtypes, and the
// codes of its values.
class TovaStdLogic {
 public:
  static TovaEnumType* const Std_ulogic;
  static constexpr char U = 0, X = 1, Zero = 2, One = 3, Z = 4, W = 5, L = 6, H = 7, DontCare = 8;
};
