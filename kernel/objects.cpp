// Constants, variables and generics; access variables.
#include <algorithm>
#include <memory>
#include <vector>

#include "intern.h"
#include "tova_kernel.h"
#include "tova_objects.h"

// Holds constants, variables and generics as raw bytes with their array bounds, and access
// variables as handles to such objects. The constructors differ in argument order and all end in
// build, which copies the bounds, sizes the storage and fills it with the given bytes or the
// type's default. Values that fit stay in small_ inside the object, larger ones go to the heap.
// All access variables share one table, which owns the objects they designate.
Tova__s4::Tova__s4(const char* name, const TovaType* type, const char* init, bool local) : Tova__s4() {
  build(name, type, nullptr, init, local);
}

Tova__s4::Tova__s4(const char* name, const TovaType* type, const TovaConstraints* bounds, const char* init,
                   bool local)
    : Tova__s4() {
  build(name, type, bounds, init, local);
}

Tova__s4::Tova__s4(const char* name, const char* init, const TovaType* type, bool local) : Tova__s4() {
  build(name, type, nullptr, init, local);
}

Tova__s4::Tova__s4(const char* name, const char* init, const TovaConstraints* bounds, const TovaType* type,
                   bool local)
    : Tova__s4() {
  build(name, type, bounds, init, local);
}

Tova__s4::~Tova__s4() {
  if (value != small_) delete[] value;
}

void Tova__s4::build(const char* name, const TovaType* t, const TovaConstraints* b, const char* init, bool local) {
  name_ = internName(name);
  declName_ = name_;
  type = t;
  local_ = local;
  if (t && t->isArray()) {
    const auto* at = static_cast<const TovaArrayType*>(t);
    // One bounds record per dimension, rows stored one after the other.
    const int dims = at->dims() > 1 ? std::min(at->dims(), TovaArrayType::kMaxDims) : 1;
    byteSize = at->elementSize();
    for (int d = 0; d < dims; ++d) {
      // Bounds given by the caller take precedence over those of the type. They are copied, so the
      // object does not depend on the caller's record afterwards.
      const TovaConstraints* own = b ? &b[d] : at->constraints(d + 1);
      if (own) ownBounds_[d] = *own;
      // The size is the element size times the length of each dimension: 1-byte elements in 4 rows
      // of 8 take 32 bytes. A dimension without bounds makes it 0, and no value bytes are written
      // until assign brings bounds.
      byteSize *= own ? own->length() : 0;
    }
    bounds = ownBounds_;
  } else {
    bounds = nullptr;
    byteSize = t && t->size() > 0 ? t->size() : 0;
  }
  reserve(byteSize);
  setDefaultValue(init);
}

// Storage grows but does not shrink, so a shorter value reuses what is there. Growing may move
// value, which makes pointers taken from it earlier invalid.
void Tova__s4::reserve(int bytes) {
  if (bytes <= capacity_ && value) return;
  if (!value && bytes <= static_cast<int>(sizeof small_)) {
    value = small_;
    capacity_ = sizeof small_;
    return;
  }
  int cap = bytes > 8 ? bytes : 8;
  char* grown = new char[static_cast<std::size_t>(cap)]();
  // The old contents move along, and the bytes beyond them are zero from the allocation.
  if (value && capacity_ > 0) std::memcpy(grown, value, static_cast<std::size_t>(capacity_));
  // small_ is part of the object and must not reach delete.
  if (value != small_) delete[] value;
  value = grown;
  capacity_ = cap;
}

void Tova__s4::resetConstr(int left, int right, int direction) {
  ownBounds_[0].setConstraints(left, right, direction);
  bounds = ownBounds_;
  const auto* at = static_cast<const TovaBaseArrayType*>(type);
  byteSize = ownBounds_[0].length() * (at ? at->elementSize() : 1);
  reserve(byteSize);
}

void Tova__s4::resetValue(const char* bytes) {
  // Copies exactly byteSize bytes, so the source must hold that many; null leaves the value as it
  // is.
  if (bytes && byteSize > 0) std::memcpy(value, bytes, static_cast<std::size_t>(byteSize));
}

void Tova__s4::setDefaultValue(const char* bytes) {
  if (bytes) {
    resetValue(bytes);
    return;
  }
  // An array whose bounds are not known yet has no elements to fill.
  if (!type || byteSize <= 0) return;
  if (type->isArray()) {
    const auto* at = static_cast<const TovaBaseArrayType*>(type);
    const TovaType* e = at->elementType();
    int es = at->elementSize();
    // The default is written element by element; an array type without an element type gets a zero
    // at the start of each step instead.
    for (int off = 0; off < byteSize; off += es) {
      if (e) e->writeDefault(value + off);
      else value[off] = 0;
    }
  } else {
    type->writeDefault(value);
  }
}

void Tova__s4::assign(const char* bytes, const TovaConstraints* newBounds) {
  // The bounds must come first, because resetConstr sets byteSize and makes room for the copy in
  // resetValue. Going from 8 to 12 one-byte elements, the reverse order would copy only 8 bytes.
  if (newBounds && type && type->isArray()) resetConstr(newBounds->left, newBounds->right, newBounds->direction);
  resetValue(bytes);
}

// ---- access variables: handles into the kernel's table of designated objects

namespace {

struct AccessTable {
  std::vector<std::unique_ptr<Tova__s4>> objects{1};  // slot 0 is null
  std::vector<std::int32_t> freeSlots;
};

AccessTable& accessTable() {
  static AccessTable t;
  return t;
}

}  // namespace

Tova__s4* TovaAccessVar::all() const {
  AccessTable& t = accessTable();
  // Null comes back for handle 0, for a handle outside the table and for a slot whose object was
  // deallocated.
  return handle_ > 0 && static_cast<std::size_t>(handle_) < t.objects.size() ? t.objects[handle_].get() : nullptr;
}

void TovaAccessVar::setValue(Tova__s4* obj) {
  if (!obj) {
    // Clears this handle alone; the object stays in the table until deallocate.
    handle_ = 0;
    return;
  }
  // The table already owns this object under the present handle. A second slot for it would delete
  // it twice.
  if (obj == all()) return;
  AccessTable& t = accessTable();
  if (!t.freeSlots.empty()) {
    // The slot freed last is used first, so the table grows only when no slot is free. Either way
    // the table takes ownership of obj.
    handle_ = t.freeSlots.back();
    t.freeSlots.pop_back();
    t.objects[handle_].reset(obj);
  } else {
    handle_ = static_cast<std::int32_t>(t.objects.size());
    t.objects.emplace_back(obj);
  }
}

void TovaAccessVar::deallocate() {
  if (handle_ <= 0) return;
  AccessTable& t = accessTable();
  // A slot that is already empty is not put on the free list again, or two later objects would be
  // given the same slot.
  if (static_cast<std::size_t>(handle_) < t.objects.size() && t.objects[handle_]) {
    t.objects[handle_].reset();
    t.freeSlots.push_back(handle_);
  }
  handle_ = 0;
}

void TovaAccessVar::setValuesDefaultValue() {
  if (Tova__s4* obj = all()) obj->setDefaultValue(nullptr);
}
