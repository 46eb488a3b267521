// Type descriptors, predefined types and the array operations of the kernel.
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

#include "intern.h"
#include "tova_kernel.h"
#include "tova_file.h"
#include "tova_objects.h"
#include "tova_types.h"

// Builds the run-time descriptors of VHDL types and does the work that depends on them: default
// values, record layout, resolution calls, and array concatenation and ordering. A constructor
// fixes a type's kind and byte size, and array and record types compute their own layout from
// those of their parts, so a part or base must be built first and must outlive its users.
// Enumeration subtypes reach their literals through the base, while array subtypes copy its
// element and index types. Names and literals are interned here, so descriptors can hold plain
// pointers to them. Broken preconditions end in the kernel's raise.
const char* internName(const char* text) {
  if (!text) return nullptr;
  // Objects built per call (the locals of package subprograms) hand over the
  // same literal each time: a small cache keyed by its address answers them
  // without hashing. The text is compared too, so a buffer reused with other
  // contents is looked up again.
  struct Recent {
    const char* text;
    const char* copy;
  };
  static Recent recent[256];
  // The low three address bits are dropped and the next eight pick the slot, so 0x1000 maps to 0
  // and 0x1008 to 1. Addresses 2048 bytes apart share a slot and simply displace each other.
  Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(text) >> 3) & 255];
  // An unused slot has a null text, which cannot equal the argument here, so strcmp never sees a
  // null copy.
  if (slot.text == text && std::strcmp(text, slot.copy) == 0) return slot.copy;
  // One copy per distinct name, so objects built per call do not add any.
  static std::unordered_set<std::string> names;
  std::string key(text);
  auto it = names.find(key);
  // The set keeps each string in its own node and nothing is erased, so the returned pointer stays
  // valid when the table rehashes, even for short strings stored inside the string object.
  const char* copy = (it != names.end() ? it : names.insert(std::move(key)).first)->c_str();
  slot = {text, copy};
  return copy;
}

TovaType::TovaType(const char* name, const TovaType* base, int kind, int size)
    : name_(internName(name)), base_(base), kind_(kind), size_(size) {
  declName_ = name_;
}

// Fallback for types without their own version: all bytes zero. An unconstrained type has size -1
// and writes nothing.
void TovaType::writeDefault(char* dst) const {
  if (size_ > 0) std::memset(dst, 0, static_cast<std::size_t>(size_));
}

// The record constructor places fields by this value. Arrays and records take it from their
// contents by recursion, so an array of TIME aligns to 8 however short it is.
int TovaType::alignment() const {
  switch (kind_) {
    case EnumKind: return 1;
    case PhysicalKind: return 8;
    case ArrayKind: {
      const TovaType* e = static_cast<const TovaBaseArrayType*>(this)->elementType();
      return e ? e->alignment() : 1;
    }
    case RecordKind: {
      const auto* r = static_cast<const TovaRecordType*>(this);
      int a = 1;
      for (int i = 0; i < r->fieldCount(); ++i) a = std::max(a, r->field(i).type->alignment());
      return a;
    }
    default: return 4;  // INTEGER, access and file values
  }
}

int TovaType::Rem(int a, int b) {
  if (b == 0) globalKernel->raise("rem by zero");
  if (b == -1) return 0;  // INTEGER'LOW rem -1 would overflow
  // The C++ remainder takes the sign of the dividend, as VHDL's rem does: -7 rem 3 is -1.
  return a % b;
}

int TovaType::Mod(int a, int b) {
  if (b == 0) globalKernel->raise("mod by zero");
  // Any multiple of -1 leaves nothing over, and computing INTEGER'LOW % -1 would overflow.
  if (b == -1) return 0;
  int r = a % b;
  // VHDL's mod takes the sign of the divisor, so a non-zero remainder of the other sign is moved
  // by one divisor: -7 mod 3 goes from -1 to 2, and 7 mod -3 from 1 to -2. An exact -6 mod 3 stays
  // 0.
  return (r != 0 && ((r < 0) != (b < 0))) ? r + b : r;
}

long long TovaType::Pow(long long a, int b) {
  if (b < 0) globalKernel->raise("negative exponent " + std::to_string(b));
  long long r = 1;
  for (int i = 0; i < b; ++i) {
    // The product is useless once it has wrapped, so the loop stops there: 2**62 is returned
    // exactly, 2**63 as the maximum. An exponent of 0 skips the loop and gives 1.
    if (__builtin_mul_overflow(r, a, &r)) return TovaStandardPkg::MaxLongLong;
  }
  return r;
}

// ---- enumerations

namespace {

// The literals of a literal list, split at blanks outside character literals.
const char* const* splitLiterals(const char* list, int* count) {
  // Growing a deque at its end leaves the existing vectors in place, so tables handed out earlier
  // stay valid for the types that point to them.
  static std::deque<std::vector<const char*>> tables;
  std::vector<const char*>& t = tables.emplace_back();
  std::string s = list ? list : "";
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == ' ') {
      ++i;
      continue;
    }
    // A character literal is taken as exactly three characters, so the blank inside ' ' does not
    // split it. In "'0' '1'" the tokens start at 0 and 4. Other words run to the next blank or the
    // end of the list.
    std::size_t end = (s[i] == '\'' && i + 2 < s.size()) ? i + 3 : s.find(' ', i);
    if (end == std::string::npos) end = s.size();
    t.push_back(internName(s.substr(i, end - i).c_str()));
    i = end;
  }
  *count = static_cast<int>(t.size());
  // Taken only after the last push_back, since growth would move the array.
  return t.data();
}

}  // namespace

TovaEnumType::TovaEnumType(const char* name, const char*, const char* literalList)
    : TovaDiscreteType(name, nullptr, EnumKind, 1), resolveFn_(nullptr), resolveObject_(nullptr),
      resolveParamType_(nullptr) {
  // Positions are the stored byte values, counted from 0 in list order: "FALSE TRUE" gives the
  // range 0 to 1.
  literals_ = splitLiterals(literalList, &count_);
  left_ = 0;
  right_ = count_ - 1;
  direction_ = 1;
}

// The null literal table marks a subtype and makes root() go on to the base.
TovaEnumType::TovaEnumType(const char* name, const char*, int left, int right, int direction, const TovaType* base)
    : TovaDiscreteType(name, base, EnumKind, 1), literals_(nullptr), count_(0), left_(left), right_(right),
      direction_(direction), resolveFn_(nullptr), resolveObject_(nullptr), resolveParamType_(nullptr) {}

TovaEnumType::TovaEnumType(const char* name, const char*, int left, int right, int direction, const TovaType* base,
                           const TovaType* resolveParamType, TovaResolveFn fn, Tova__s6* object)
    : TovaEnumType(name, "", left, right, direction, base) {
  resolveParamType_ = resolveParamType;
  resolveFn_ = fn;
  resolveObject_ = object;
}

// Follows the bases up to the type that owns a literal table. A subtype of a subtype therefore
// prints the same literals, indexed by position in the base type and not from its own left bound.
const TovaEnumType* TovaEnumType::root() const {
  const TovaEnumType* t = this;
  while (!t->literals_ && t->base_ && t->base_->kind() == EnumKind) t = static_cast<const TovaEnumType*>(t->base_);
  return t;
}

int TovaEnumType::literalCount() const { return root()->count_; }

const char* TovaEnumType::literal(int position) const {
  const TovaEnumType* r = root();
  return (position >= 0 && position < r->count_) ? r->literals_[position] : "?";
}

// Valid only when isResolved() holds, as the call goes through the stored object and member
// pointer. The drivers are presented as an array 0 to n-1, so three drivers get the bounds 0 to 2.
int TovaEnumType::resolve(const char* values, int n) const {
  TovaConstraints c;
  c.setConstraints(0, n - 1, Tova::To);
  return (resolveObject_->*resolveFn_)(values, &c);
}

TovaIntegerType::TovaIntegerType(const char* name, const char*, int left, int right, int direction,
                                 const TovaType* base)
    : TovaDiscreteType(name, base, IntegerKind, 4), left_(left), right_(right), direction_(direction) {}

TovaPhysicalType::TovaPhysicalType(const char* name, const char*, const TovaType* base)
    : TovaDiscreteType(name, base, PhysicalKind, 8), left_(0), right_(0) {
  // With no physical base the range stays 0 to 0.
  if (base && base->kind() == PhysicalKind) {
    left_ = static_cast<const TovaPhysicalType*>(base)->left_;
    right_ = static_cast<const TovaPhysicalType*>(base)->right_;
  }
}

TovaPhysicalType::TovaPhysicalType(const char* name, const char*, long long left, long long right)
    : TovaDiscreteType(name, nullptr, PhysicalKind, 8), left_(left), right_(right) {}

// ---- arrays

void TovaBaseArrayType::printErrorForIndexCheck(int left, int right, int direction, int index) {
  globalKernel->raise("index " + std::to_string(index) + " out of range " + std::to_string(left) +
                      (direction == Tova::Downto ? " downto " : " to ") + std::to_string(right));
}

void TovaBaseArrayType::sizeNotMatching(int a, int b, int dimension) {
  globalKernel->raise("array lengths " + std::to_string(a) + " and " + std::to_string(b) +
                      " do not match in dimension " + std::to_string(dimension));
}

// Neutral answers for array types that do not override these. The callers here accept them:
// indexStart starts at 0 for a null index type, and compareArrays takes a null element as one
// byte.
const TovaConstraints* TovaBaseArrayType::constraints(int) const { return nullptr; }
const TovaType* TovaBaseArrayType::elementType() const { return nullptr; }
const TovaType* TovaBaseArrayType::indexType(int) const { return nullptr; }
int TovaBaseArrayType::elementSize() const { return 1; }

TovaArrayType::TovaArrayType(const char* name, const char*, const TovaType* element, const TovaType* index)
    : TovaArrayType(name, element, 1, {index}) {}

TovaArrayType::TovaArrayType(const char* name, const char*, const TovaType* base, int left, int right,
                             int direction)
    : TovaArrayType(name, base, {left, right, direction}) {}

TovaArrayType::TovaArrayType(const char* name, const TovaType* element, int dims,
                             std::initializer_list<const TovaType*> index)
    : TovaBaseArrayType(name, nullptr, ArrayKind, -1), element_(element), dims_(dims), constrained_(false),
      index_{}, bounds_{} {
  // Checked before the copy below, because index_ has room for only kMaxDims entries.
  if (dims_ > kMaxDims || static_cast<int>(index.size()) != dims_)
    globalKernel->raise(std::string("bad dimensions of array type ") + this->name());
  int d = 0;
  for (const TovaType* t : index) index_[d++] = t;
}

TovaArrayType::TovaArrayType(const char* name, const TovaType* base, std::initializer_list<int> bounds)
    : TovaBaseArrayType(name, base, ArrayKind, -1), element_(nullptr), dims_(0), constrained_(true), index_{},
      bounds_{} {
  // The base must be a non-null TovaArrayType; the cast does not check it.
  const auto* b = static_cast<const TovaArrayType*>(base);
  element_ = b->element_;
  dims_ = b->dims_;
  for (int d = 0; d < dims_; ++d) index_[d] = b->index_[d];
  // Each dimension takes three numbers, left, right and direction, so a 7 downto 0 vector passes
  // 7, 0, -1.
  if (static_cast<int>(bounds.size()) != 3 * dims_)
    globalKernel->raise(std::string("bad bounds of array subtype ") + this->name());
  const int* v = bounds.begin();
  for (int d = 0; d < dims_; ++d, v += 3) bounds_[d].setConstraints(v[0], v[1], v[2]);
  // Needs the element type, dimension count and bounds set above.
  computeSize();
}

void TovaArrayType::computeSize() {
  // The element size times the length of each dimension: 4 by 8 INTEGER elements give 4 * 4 * 8 =
  // 128 bytes.
  long long n = elementSize();
  for (int d = 0; d < dims_; ++d) n *= bounds_[d].length();
  size_ = static_cast<int>(n);
}

// A missing or unconstrained element type counts as one byte, which also keeps the step in
// writeDefault above zero.
int TovaArrayType::elementSize() const { return element_ && element_->size() > 0 ? element_->size() : 1; }

const TovaConstraints* TovaArrayType::constraints(int dimension) const {
  // Dimensions count from 1, as in VHDL attributes, while the table counts from 0.
  return (constrained_ && dimension >= 1 && dimension <= dims_) ? &bounds_[dimension - 1] : nullptr;
}

const TovaType* TovaArrayType::indexType(int dimension) const {
  return (dimension >= 1 && dimension <= dims_) ? index_[dimension - 1] : nullptr;
}

void TovaArrayType::writeDefault(char* dst) const {
  if (size_ <= 0 || !element_) return;
  int es = elementSize();
  // Each element gets its own type's default, so an array of POSITIVE is filled with ones, not
  // zeros.
  for (int off = 0; off < size_; off += es) element_->writeDefault(dst + off);
}

namespace {

// Left bound and direction of an index subtype (S'LEFT, S's direction).
void indexStart(const TovaType* index, int* left, int* direction) {
  *left = 0;
  *direction = Tova::To;
  // Without an index type the defaults stand: start at 0, ascending.
  if (!index) return;
  if (index->kind() == TovaType::IntegerKind) {
    const auto* t = static_cast<const TovaIntegerType*>(index);
    *left = t->left();
    *direction = t->direction();
  } else if (index->kind() == TovaType::EnumKind) {
    *left = static_cast<const TovaEnumType*>(index)->left();
  }
}

}  // namespace

namespace {

// One operand of a concatenation: an array (bytes, bounds) or an element.
struct ConCatPiece {
  const char* bytes;
  const TovaConstraints* bounds;  // null for an element
  char element;
};

// Calls f on each operand of the list up to 'e'; a malformed list is a hard
// error.
template <class F>
void forEachConCatPiece(const TovaArg* items, int count, F f) {
  // An operand takes three words after tag 'a' (tag, bytes, bounds) and two after 'c' (tag,
  // value). The list may also end at count without an 'e'.
  for (int i = 0; i < count;) {
    int tag = items[i].integer();
    if (tag == 'e') return;
    if (tag == 'a' && i + 2 < count) {
      f(ConCatPiece{items[i + 1].ptr<const char>(), items[i + 2].ptr<const TovaConstraints>(), 0});
      i += 3;
    } else if (tag == 'c' && i + 1 < count) {
      f(ConCatPiece{nullptr, nullptr, static_cast<char>(items[i + 1].integer())});
      i += 2;
    } else {
      // i does not advance on this path, so the loop relies on raise not returning.
      globalKernel->raise("malformed concatenation operand list");
    }
  }
}

}  // namespace

// Two passes over the operands, so that a concatenation allocates nothing but
// its transient result: the length and bounds first, then the bytes.
char* TovaBaseArrayType::conCatItems(char*, TovaConstraints* out, const TovaBaseArrayType* resultType,
                                     const TovaArg* items, int count) {
  int es = resultType->elementSize();
  long long total = 0;
  bool any = false;
  ConCatPiece lead{nullptr, nullptr, 0};
  bool leadFound = false;
  const TovaConstraints* last = nullptr;
  forEachConCatPiece(items, count, [&](const ConCatPiece& piece) {
    any = true;
    // Becomes null when the operand is an element, but an element also sets leadFound, so the
    // all-null branch below reads it only after a list of arrays.
    last = piece.bounds;
    total += piece.bounds ? piece.bounds->length() : 1;
    if (!leadFound && (!piece.bounds || piece.bounds->length() != 0)) {
      lead = piece;
      leadFound = true;
    }
  });
  // Bounds: those of the first non-null array operand when it leads, the
  // index subtype's start when an element leads; all null gives the last.
  int left = 0, direction = Tova::To;
  // Every operand was a null array, so the result is null too and keeps the last operand's bounds.
  if (!leadFound && any) {
    *out = *last;
    return TovaMemPool::getTransientMemory(0);
  }
  if (leadFound && lead.bounds) {
    left = lead.bounds->left;
    direction = lead.bounds->direction;
  } else {
    // Also reached with no operands at all. For STRING the start is 1, so an element followed by
    // two characters gets 1 to 3.
    indexStart(resultType->indexType(1), &left, &direction);
  }
  int n = static_cast<int>(total);
  // The right bound follows from the length: two elements 7 downto 6 and one more give 7 downto 5.
  // A length of 0 puts it one step before left, as in 1 to 0, which is a null range.
  out->setConstraints(left, n == 0 ? left - direction : left + (n - 1) * direction, direction);
  char* result = TovaMemPool::getTransientMemory(static_cast<std::size_t>(total * es));
  char* p = result;
  // The same walk as the first pass, so the bytes written add up to the size just allocated.
  forEachConCatPiece(items, count, [&](const ConCatPiece& piece) {
    if (piece.bounds) {
      std::size_t bytes = static_cast<std::size_t>(piece.bounds->length()) * es;
      if (bytes) std::memcpy(p, piece.bytes, bytes);
      p += bytes;
    } else {
      // An element arrives as a single char: it fills the first byte of its place and the rest are
      // zero.
      std::memset(p, 0, static_cast<std::size_t>(es));
      *p = piece.element;
      p += es;
    }
  });
  return result;
}

bool TovaBaseArrayType::Equal(const char* l, int llen, const char* r, int rlen) {
  // Lengths are compared first, so the byte comparison never runs past the shorter operand. Bounds
  // play no part: 7 downto 0 can equal 1 to 8.
  return llen == rlen && TOVAMEMCMP(l, r, llen);
}

namespace {

// -1, 0 or 1: VHDL's ordering of one-dimensional arrays of scalars.
int compareArrays(const TovaType* element, const char* l, int llen, const char* r, int rlen) {
  int es = element && element->size() > 0 ? element->size() : 1;
  int n = llen < rlen ? llen : rlen;
  for (int i = 0; i < n; ++i) {
    long long a = 0, b = 0;
    if (es == 1) {
      // Read as unsigned so that enumeration positions above 127 keep their order; as a signed
      // char, position 200 would sort before 0.
      a = static_cast<unsigned char>(l[i]);
      b = static_cast<unsigned char>(r[i]);
    } else if (es == 4) {
      std::int32_t x, y;
      // Copied out because the arrays are raw bytes with no promised alignment.
      std::memcpy(&x, l + 4 * i, 4);
      std::memcpy(&y, r + 4 * i, 4);
      a = x;
      b = y;
    } else {
      std::memcpy(&a, l + es * i, 8);
      std::memcpy(&b, r + es * i, 8);
    }
    if (a != b) return a < b ? -1 : 1;
  }
  // With a common prefix the shorter array is the lesser, so "AB" comes before "ABC" and a null
  // array before any other.
  return llen == rlen ? 0 : (llen < rlen ? -1 : 1);
}

}  // namespace

bool TovaBaseArrayType::lessthan(const char* l, int llen, const char* r, int rlen) const {
  return compareArrays(elementType(), l, llen, r, rlen) < 0;
}

bool TovaBaseArrayType::lessthanEqual(const char* l, int llen, const char* r, int rlen) const {
  return compareArrays(elementType(), l, llen, r, rlen) <= 0;
}

// ---- records, access and file types

TovaRecordType::TovaRecordType(const char* name, int count, std::initializer_list<TovaArg> fields)
    : TovaType(name, nullptr, RecordKind, 0), fields_(nullptr), count_(count) {
  // Each field passes two words, its name and its type.
  if (static_cast<int>(fields.size()) != 2 * count)
    globalKernel->raise(std::string("bad field list of record type ") + this->name());
  static std::deque<std::vector<Field>> tables;
  std::vector<Field>& f = tables.emplace_back();
  int offset = 0;
  bool wide = false;
  const TovaArg* a = fields.begin();
  for (int i = 0; i < count; ++i, a += 2) {
    const TovaType* t = a[1].ptr<const TovaType>();
    int align = t->alignment();
    wide = wide || align == 8;
    // Rounds up to the field's alignment. BOOLEAN, INTEGER and TIME in this order land at 0, 4 and
    // 8. Field types must have a known size, since the next offset builds on it.
    offset = (offset + align - 1) / align * align;
    f.push_back(Field{internName(a[0].ptr<const char>()), t, offset});
    offset += t->size();
  }
  // With an 8-aligned field the size is rounded up to a multiple of 8, so TIME then INTEGER takes
  // 16 bytes, not 12, and the next record in an array keeps its TIME aligned. Other records end
  // right after their last field.
  size_ = wide ? (offset + 7) / 8 * 8 : offset;
  fields_ = f.data();
}

void TovaRecordType::writeDefault(char* dst) const {
  // Clears the gaps between fields as well, which the field defaults do not touch.
  if (size_ > 0) std::memset(dst, 0, static_cast<std::size_t>(size_));
  for (int i = 0; i < count_; ++i) fields_[i].type->writeDefault(dst + fields_[i].offset);
}

TovaAccessType::TovaAccessType(const char* name, const char*, const TovaType* designated)
    : TovaType(name, nullptr, AccessKind, sizeof(TovaAccessVar)), designated_(designated) {}

// Constructs an object in the raw storage, so dst must have room for it; a value already there is
// overwritten without being destroyed.
void TovaAccessType::writeDefault(char* dst) const { new (dst) TovaAccessVar(); }

TovaFileType::TovaFileType(const char* name, const char*, const TovaType* element, bool)
    : TovaType(name, nullptr, FileKind, sizeof(TovaFileVar)), element_(element) {}

void TovaFileType::writeDefault(char* dst) const { new (dst) TovaFileVar(); }

// ---- predefined types

namespace {

const char* characterLiterals() {
  // Static because the returned pointer refers to it. The function appends, so it must run only
  // once, as it does for characterType.
  static std::string list;
  for (int c = 0; c < 256; ++c) {
    if (c) list += ' ';
    list += '\'';
    // Codes outside printable ASCII become '?', so each of the 256 codes still has a
    // three-character literal and position equals code: 65 is 'A'.
    list += static_cast<char>(c >= 32 && c < 127 ? c : '?');
    list += '\'';
  }
  return list.c_str();
}

// Objects in one source file are constructed from top to bottom, so a type must stand below the
// base, element and index types it uses.
TovaBitType booleanType("BOOLEAN", "", "FALSE TRUE");
TovaBitType bitType("BIT", "", "'0' '1'");
TovaEnumType characterType("CHARACTER", "", characterLiterals());
TovaEnumType severityType("SEVERITY_LEVEL", "", "NOTE WARNING ERROR FAILURE");
TovaIntegerType integerType("INTEGER", "", INT_MIN, INT_MAX, Tova::To, nullptr);
TovaIntegerType naturalType("NATURAL", "", 0, INT_MAX, Tova::To, &integerType);
TovaIntegerType positiveType("POSITIVE", "", 1, INT_MAX, Tova::To, &integerType);
// The low end is one above the smallest 64-bit value, so negating any TIME in range cannot
// overflow.
TovaPhysicalType timeType("TIME", "", -TovaStandardPkg::MaxLongLong, TovaStandardPkg::MaxLongLong);
TovaArrayType stringType("STRING", "", &characterType, &positiveType);
TovaBitVectorType bitVectorType("BIT_VECTOR", "", &bitType, &naturalType);
// The order must match the codes in TovaStdLogic: 'U' is 0, '1' is 3 and '-' is 8.
TovaEnumType stdUlogicType("std_ulogic", "", "'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'");

}  // namespace

// These pointers are constant-initialised addresses, so they are set before any constructor runs.
// The objects they designate are usable only once constructed.
TovaBitType* const TovaStandardPkg::Boolean = &booleanType;
TovaBitType* const TovaStandardPkg::Bit = &bitType;
TovaEnumType* const TovaStandardPkg::Character = &characterType;
TovaEnumType* const TovaStandardPkg::Severity_level = &severityType;
TovaIntegerType* const TovaStandardPkg::Integer = &integerType;
TovaIntegerType* const TovaStandardPkg::Natural = &naturalType;
TovaIntegerType* const TovaStandardPkg::Positive = &positiveType;
TovaPhysicalType* const TovaStandardPkg::Time = &timeType;
TovaArrayType* const TovaStandardPkg::String = &stringType;
TovaBitVectorType* const TovaStandardPkg::Bit_vector = &bitVectorType;
TovaEnumType* const TovaStdLogic::Std_ulogic = &stdUlogicType;
