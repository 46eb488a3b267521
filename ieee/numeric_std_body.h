// What the numeric_std sources share: the package helpers for statics and
// array results, null results, slices, reports, and the subprograms that
// the UNSIGNED and the SIGNED forms of an operator call in each other's
// place.
#pragma once

#include <cstring>
#include <string_view>

#include "numeric_std.h"
#include "package_members.h"
#include "std_logic_1164.h"

namespace numeric_std_body {

using package_members::intOf;
using package_members::range;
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

// An aggregate (others => element) of n elements in transient memory.
inline char* aggregate(int n, char element) {
  char* bytes = TovaMemPool::getTransientMemory(static_cast<std::size_t>(n));
  if (n > 0) std::memset(bytes, element, static_cast<std::size_t>(n));
  return bytes;
}

// The package's reports: texts are byte arrays with their exact length.
inline void report(std::string_view text, int severity) {
  globalKernel->report(text.data(), static_cast<int>(text.size()), severity);
}
inline void warn(std::string_view text) { report(text, SevWarning); }

// dst := bytes, an array assignment with its length check.
inline void assign(Tova__s4& dst, const char* bytes, const TovaConstraints& b) {
  TOVAMEMARRAYCPY(dst.value, dst.byteSize, bytes, b.length());
}

// (left downto 0), the bounds of an alias such as XL or XR.
inline TovaConstraints downtoZero(int left) { return range(left, 0, Tova::Downto); }

// The subprograms an operator on UNSIGNED calls, and those its SIGNED form
// calls in their place.
struct Profile {
  using Unary = char* (Ieee_numeric_std::*)(TovaConstraints*, const char*, const TovaConstraints*);
  using Binary = char* (Ieee_numeric_std::*)(TovaConstraints*, const char*, const TovaConstraints*, const char*,
                                             const TovaConstraints*);
  using Sized = char* (Ieee_numeric_std::*)(TovaConstraints*, const char*, const TovaConstraints*, int);
  using Adder = char* (Ieee_numeric_std::*)(TovaConstraints*, const char*, const TovaConstraints*, const char*,
                                            const TovaConstraints*, char);
  using ToX01 = char* (Ieee_numeric_std::*)(TovaConstraints*, const char*, const TovaConstraints*, char);
  using Convert = char* (Ieee_numeric_std::*)(TovaConstraints*, int, int);
  using Bits = int (Ieee_numeric_std::*)(int);
  using Kernel = char (Ieee_numeric_std::*)(const char*, const TovaConstraints*, const char*, const TovaConstraints*);

  bool isSigned;
  ToX01 toX01;                          // TO_01
  Sized resize;                         // RESIZE
  Convert convert;                      // TO_UNSIGNED, TO_SIGNED
  Bits bits;                            // UNSIGNED_NUM_BITS, SIGNED_NUM_BITS
  Adder add;                            // ADD_UNSIGNED, ADD_SIGNED
  Unary invert;                         // "not"
  Sized shiftLeft;                      // SHIFT_LEFT
  Binary plus, minus;                   // "+", "-" on two arrays
  Binary quotient, remainder, modulus;  // "/", rem, mod on two arrays
  Kernel equal, less, lessEqual;        // the comparison kernels
  Kernel notEqual;                      // "/=" on two arrays
};

inline constexpr Profile kUnsigned{
    .isSigned = false,
    .toX01 = &Ieee_numeric_std::Gg3,
    .resize = &Ieee_numeric_std::GcT,
    .convert = &Ieee_numeric_std::Gdd,
    .bits = &Ieee_numeric_std::F1N,
    .add = &Ieee_numeric_std::F2k,
    .invert = &Ieee_numeric_std::Gdt,
    .shiftLeft = &Ieee_numeric_std::GaA,
    .plus = &Ieee_numeric_std::Add46,
    .minus = &Ieee_numeric_std::Subtract96,
    .quotient = &Ieee_numeric_std::Divide192,
    .remainder = &Ieee_numeric_std::G44,
    .modulus = &Ieee_numeric_std::G4T,
    .equal = &Ieee_numeric_std::Fbw,
    .less = &Ieee_numeric_std::Fc2,
    .lessEqual = &Ieee_numeric_std::Fd8,
    .notEqual = &Ieee_numeric_std::notEqual576,
};

inline constexpr Profile kSigned{
    .isSigned = true,
    .toX01 = &Ieee_numeric_std::Ggb,
    .resize = &Ieee_numeric_std::GcK,
    .convert = &Ieee_numeric_std::Gdm,
    .bits = &Ieee_numeric_std::F1b,
    .add = &Ieee_numeric_std::F3A,
    .invert = &Ieee_numeric_std::Gen,
    .shiftLeft = &Ieee_numeric_std::GaR,
    .plus = &Ieee_numeric_std::Add54,
    .minus = &Ieee_numeric_std::Subtract104,
    .quotient = &Ieee_numeric_std::Divide200,
    .remainder = &Ieee_numeric_std::G4c,
    .modulus = &Ieee_numeric_std::G51,
    .equal = &Ieee_numeric_std::FbN,
    .less = &Ieee_numeric_std::Fcj,
    .lessEqual = &Ieee_numeric_std::Fdr,
    .notEqual = &Ieee_numeric_std::notEqual584,
};

// dst := TO_01(bytes with bounds b, 'X'); true when the result's leftmost
// element is 'X', that is when the operand holds a metavalue.
inline bool assignX01(Ieee_numeric_std& p, const Profile& t, Tova__s4& dst, const char* bytes,
                      const TovaConstraints& b) {
  TovaConstraints x01;
  const char* translated = (p.*t.toX01)(&x01, bytes, &b, SL::X);
  assign(dst, translated, x01);
  return dst.value[0] == SL::X;
}

}  // namespace numeric_std_body
