// Objects that hold a VHDL value: constants, variables and generics, and the
// access variables.
#pragma once

#include "tova_types.h"

// A constant, variable or generic. Generated code reads and writes `value`,
// `bounds` and `byteSize` directly.
class Tova__s4 : public TovaDeclaration {
 public:
  Tova__s4() : value(nullptr), bounds(nullptr), byteSize(0), type(nullptr), name_(nullptr),
               capacity_(0), local_(false), ownBounds_{}, small_{} {}
  // Scalar or constrained array; init may be null.
  Tova__s4(const char* name, const TovaType* type, const char* init, bool local);
  // Object of an unconstrained array type with the given bounds.
  Tova__s4(const char* name, const TovaType* type, const TovaConstraints* bounds, const char* init, bool local);
  // Generic forms: the value comes before the type.
  Tova__s4(const char* name, const char* init, const TovaType* type, bool local);
  Tova__s4(const char* name, const char* init, const TovaConstraints* bounds, const TovaType* type, bool local);
  Tova__s4(const Tova__s4&) = delete;
  Tova__s4& operator=(const Tova__s4&) = delete;
  virtual ~Tova__s4();

  // New bounds for an array object; the value bytes keep their capacity.
  void resetConstr(int left, int right, int direction);
  // Copies byteSize bytes of a new value.
  void resetValue(const char* bytes);
  // Sets the given value, or the type's default when bytes is null.
  void setDefaultValue(const char* bytes);
  // Copies the given bytes; with none, keeps the bytes the object holds.
  void reset(const char* bytes) {
    if (bytes) resetValue(bytes);
  }
  // Replaces value and bounds together (array generics).
  void assign(const char* bytes, const TovaConstraints* newBounds);

  const char* name() const { return name_ ? name_ : ""; }
  bool isLocal() const { return local_; }

  char* value;
  TovaConstraints* bounds;  // null for scalars; one record per dimension
  int byteSize;
  const TovaType* type;

 protected:
  // At least `bytes` of value storage; the present value bytes are kept.
  void reserve(int bytes);
  int capacity() const { return capacity_; }

 private:
  void build(const char* name, const TovaType* type, const TovaConstraints* bounds, const char* init, bool local);

  const char* name_;
  int capacity_;
  bool local_;
  TovaConstraints ownBounds_[TovaArrayType::kMaxDims];
  // Values of up to 8 bytes live here, so that the locals of a subprogram
  // built per call allocate nothing.
  alignas(8) char small_[8];
};

// An access variable. It holds a handle, not a pointer, so that it has the
// size and alignment that record layouts expect (24 bytes, aligned to 4) and
// can be copied byte-wise like the records that contain it.
class alignas(4) TovaAccessVar {
 public:
  TovaAccessVar() : handle_(0), reserved_{} {}
  explicit TovaAccessVar(const TovaType*) : TovaAccessVar() {}
  // A named variable of an access type, null. The designated object carries
  // its own type, so the variable keeps neither.
  TovaAccessVar(const char*, const TovaType*) : TovaAccessVar() {}

  bool isPointerNull() const { return handle_ == 0; }
  // The designated object; null for a null access value.
  Tova__s4* all() const;
  // Designates obj, which the kernel then owns; the object it already
  // designates keeps its one owner. Null makes the variable null and frees
  // nothing (other variables may designate the object).
  void setValue(Tova__s4* obj);
  // Frees the designated object and makes the variable null.
  void deallocate();
  // Gives the designated object its type's default value.
  void setValuesDefaultValue();

 private:
  std::int32_t handle_;
  std::int32_t reserved_[5];
};
static_assert(sizeof(TovaAccessVar) == 24 && alignof(TovaAccessVar) == 4);

// Base of generated builders of generic default values.
class TovaGenValCtor {
 public:
  TovaGenValCtor() : value_(nullptr), size_(0) {}
  virtual ~TovaGenValCtor() = default;
  virtual const char* getVal() { return value_; }

 protected:
  const char* value_;
  int size_;
};
