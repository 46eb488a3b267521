// IEEE std_logic_arith: the package object, the hand-written arithmetic core
// (multiply, add, subtract, resize, compare) and the shifts, conversions and
// extensions.
#include "std_logic_arith.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>

#include "package_members.h"
#include "std_logic_1164.h"

// Holds VHDL vectors as one character per element, leftmost and most significant first, with a
// TovaConstraints carrying the index range. The native routines work straight on those characters:
// resizeCore normalises operands to '0' and '1' or to all 'X', and addCore and the comparisons
// expect that form. The shifts, extensions and type-propagation functions work through
// function-local static objects instead; these keep the bounds of the first call until resetResult
// gives them the current ones, so each call overwrites the last call's values. A metavalue in an
// operand generally turns the whole result into 'X', or an integer result into 0, with a warning.
// The package object must exist before the table-driven paths run, since its constructor fills
// is_x and tbl_binary.
Ieee_std_logic_arith* IeeeStd_logic_arith = nullptr;

namespace {

using package_members::intOf;
using package_members::rebuild;
using package_members::resetResult;
using package_members::returnArray;
using package_members::setInt;
using SL = TovaStdLogic;

// The package's VHDL source path; nothing reads it.
[[maybe_unused]] const char filename[] = "C:/vanta/vhdl/src/ieee/std_logic_arith.vhd";

// Reported through two routes: warnOnce sends it once per run for the native routines, while
// makeBinary and F24 send it on every call that meets a metavalue.
const char lp0[] = "There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, the result will be 'X'(es).";
const char lp1[] =
    "CONV_INTEGER: There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, and it has been converted to 0.";
// Reported when a vector has more than 32 elements, whatever its value: 33 zeros are refused too.
const char lp2[] = "ARG is too large in CONV_INTEGER";

// The natives give the metavalue warning once per run; nothing sets it back.
char warning1 = 1;

// Shares one flag among multiply, resize and CONV_INTEGER, so a metavalue met in one of them
// silences this text for the others as well.
void warnOnce() {
  if (warning1) {
    globalKernel->report(lp0, SevWarning);
    warning1 = 0;
  }
}

// The weak 'L' counts as '0' here and the weak 'H' as '1' in the next test. Arithmetic goes
// through these tests because comparing with SL::Zero or SL::One alone would miss the weak levels.
bool isZeroLike(char c) { return c == SL::Zero || c == SL::L; }
bool isOneLike(char c) { return c == SL::One || c == SL::H; }
// A character that fails both tests is what the warnings call a metavalue: 'U', 'X', 'W', 'Z' or
// '-'.
bool isBit(char c) { return isZeroLike(c) || isOneLike(c); }
// Table index of an element. The detour through unsigned char keeps a plain signed char from
// giving a negative index.
int code(char c) { return static_cast<unsigned char>(c); }

// True for a null range, so an empty operand never raises a metavalue warning.
bool allBits(const char* a, int n) {
  for (int i = 0; i < n; ++i)
    if (!isBit(a[i])) return false;
  return true;
}

// The guard matters: a negative n cast to size_t would become a huge length.
void fill(char* bytes, int n, char value) {
  if (n > 0) std::memset(bytes, value, static_cast<std::size_t>(n));
}

// Left bound of (size-1 downto 0); a null range also at INTEGER'LOW.
int msbOf(int size) { return size > INT_MIN ? size - 1 : INT_MIN; }

// A native's result: n transient elements bounded (n-1 downto 0).
char* newVector(TovaConstraints* out, int n) {
  // The bounds come from n itself, so a negative size still yields a null range, while the memory
  // request is clamped to zero.
  out->setConstraints(msbOf(n), 0, Tova::Downto);
  return TovaMemPool::getTransientMemory(static_cast<std::size_t>(n > 0 ? n : 0));
}

// Elements take one byte each, so byteSize is also the element count.
void fillAll(Tova__s4& object, char value) { fill(object.value, object.byteSize, value); }

// ---- native core

// Full adder of the ripple loops; returns the sum and updates the carry.
int fullAdd(int a, int b, int& carry) {
  const int sum = PellXor(a, PellXor(b, carry));
  carry = PellOr(PellAnd(a, b), PellOr(PellAnd(a, carry), PellAnd(b, carry)));
  return sum;
}

// Negates a copy because the operand belongs to the caller and must stay unchanged. The copy comes
// from the transient pool, so nothing here frees it.
const char* negatedCopy(const char* a, int n) {
  char* copy = TovaMemPool::getTransientMemory(static_cast<std::size_t>(n));
  std::memcpy(copy, a, static_cast<std::size_t>(n));
  PellTwosComp(copy, n);
  return copy;
}

// Adds or subtracts two vectors of equal length n and returns n elements; the carry out of the
// leftmost position is dropped, so the result wraps. With four elements "1111" plus "0001" gives
// "0000".
char* addCore(TovaConstraints* out, const char* a, const TovaConstraints* aBounds, const char* b,
              const TovaConstraints* bBounds, bool subtract) {
  const int n = aBounds->length();
  // The callers resize both operands first; anything else would read past B.
  COMPAREDIMSIZE(n, bBounds->length(), 1);
  char* result = newVector(out, n);
  // Must come before the metavalue test, which reads element 0 of both operands.
  if (n == 0) return result;
  // Looking at one element is enough for operands that went through resizeCore, which leaves a
  // vector either entirely 'X' or free of metavalues.
  if (a[0] == SL::X || b[0] == SL::X) {
    fill(result, n, SL::X);
    return result;
  }
  // Subtraction becomes addition of the two's complement: 5 - 3 is "0101" plus "1101", which gives
  // "0010" once the carry out is dropped.
  if (subtract) b = negatedCopy(b, n);
  int carry = SL::Zero;
  for (int i = n - 1; i >= 0; --i) result[i] = static_cast<char>(fullAdd(a[i], b[i], carry));
  return result;
}

// Magnitude of an operand of at most 32 bit values.
std::uint64_t magnitude(const char* a, int n) {
  // Collects the bits in 64 bits so that the product of two such magnitudes is formed without
  // loss.
  std::uint64_t m = 0;
  for (int i = 0; i < n; ++i) m = (m << 1) | (isOneLike(a[i]) ? 1u : 0u);
  return m;
}

// Products of up to this many elements use an array on the stack; longer ones take a heap buffer.
constexpr int kStackWork = 1024;

// Multiplies magnitudes and puts the sign back at the end; the result has la + lb elements, enough
// for every product. Signed "110" (-2) times "011" (3) becomes 2 times 3, "000110", which is then
// negated to "111010" (-6). If one operand is null, the product is all '0' in the other's length.
char* multiplyCore(TovaConstraints* out, const char* a, int la, const char* b, int lb, bool isSigned) {
  const int n = la + lb;
  char* result = newVector(out, n);
  // Scanned before any negation, which would turn a metavalue into a bit.
  if (!allBits(a, la) || !allBits(b, lb)) {
    warnOnce();
    fill(result, n, SL::X);
    return result;
  }
  bool negate = false;
  if (isSigned) {
    const bool aNegative = la > 0 && isOneLike(a[0]);
    const bool bNegative = lb > 0 && isOneLike(b[0]);
    // Equal signs give a positive product, so only differing signs need the final negation. The
    // most negative value survives its own negation: "100" stays "100", which read as a magnitude
    // is the correct 4.
    negate = aNegative != bNegative;
    if (aNegative) a = negatedCopy(a, la);
    if (bNegative) b = negatedCopy(b, lb);
  }
  // Short products are done in one machine multiplication. Both magnitudes together have at most n
  // bits, so the product fits in n result elements.
  if (n <= (isSigned ? 31 : 32)) {
    const std::uint64_t product = magnitude(a, la) * magnitude(b, lb);
    // Position k has weight 2**(n-1-k), because position 0 is the leftmost element.
    for (int k = 0; k < n; ++k) result[k] = ((product >> (n - 1 - k)) & 1u) ? SL::One : SL::Zero;
  } else {
    // Left uninitialised; the loop that writes SL::Zero to the first n entries has to run before
    // the ripple adder reads any of them.
    std::array<int, kStackWork> stackWork;
    std::unique_ptr<int[]> heapWork;
    int* work = stackWork.data();
    if (n > kStackWork) {
      heapWork = std::make_unique<int[]>(static_cast<std::size_t>(n));
      work = heapWork.get();
    }
    for (int k = 0; k < n; ++k) work[k] = SL::Zero;
    // Schoolbook multiplication from B's rightmost element. For every '1' at j, A is added into
    // positions j+1 to j+la, so the row for j = lb-1 ends at position n-1 and each following row
    // lies one place further left.
    for (int j = lb - 1; j >= 0; --j) {
      if (!isOneLike(b[j])) continue;
      int carry = SL::Zero;
      for (int k = la - 1; k >= 0; --k) work[j + k + 1] = fullAdd(a[k], work[j + k + 1], carry);
      // Earlier rows only reached positions above j, so work[j] is still '0' and the XOR simply
      // stores the row's final carry.
      work[j] = PellXor(work[j], carry);
    }
    for (int k = 0; k < n; ++k) result[k] = static_cast<char>(work[k]);
  }
  // Negating a zero product leaves it all '0', since PellTwosComp inverts nothing until it has
  // passed a '1'.
  if (negate) PellTwosComp(result, n);
  return result;
}

// Cuts or extends ARG to SIZE elements of '0' and '1', or all 'X'.
char* resizeCore(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int size, bool signExtend) {
  const int n = argBounds->length();
  const int m = size > 0 ? size : 0;
  char* result = newVector(out, size);
  if (m < n) {
    // The dropped elements are scanned too: a metavalue among them makes the whole result 'X' even
    // if the kept part has none.
    if (!allBits(arg, n - m)) {
      warnOnce();
      fill(result, m, SL::X);
      return result;
    }
    if (m > 0) std::memcpy(result, arg + (n - m), static_cast<std::size_t>(m));
  } else {
    const int pad = m - n;
    // The raw sign element is copied here, possibly 'L', 'H' or a metavalue; the loop below
    // normalises or rejects it along with the rest. A null ARG has no sign and extends with '0'.
    fill(result, pad, signExtend && n > 0 ? arg[0] : SL::Zero);
    if (n > 0) std::memcpy(result + pad, arg, static_cast<std::size_t>(n));
  }
  // Brings the result to plain '0' and '1'. One metavalue overwrites everything, including
  // elements already converted, which gives addCore its all-or-nothing 'X'.
  for (int i = m - 1; i >= 0; --i) {
    if (isZeroLike(result[i])) {
      result[i] = SL::Zero;
    } else if (isOneLike(result[i])) {
      result[i] = SL::One;
    } else {
      warnOnce();
      fill(result, m, SL::X);
      return result;
    }
  }
  return result;
}

// ARG's two's complement bits, cut to SIZE or sign-extended. Halving by an
// arithmetic shift keeps every INTEGER exact, INTEGER'LOW included.
void integerBits(char* result, int arg, int size) {
  int v = arg;
  for (int i = size - 1; i >= 0; --i) {
    result[i] = (v & 1) ? SL::One : SL::Zero;
    v >>= 1;
  }
}

// Serves the signed and the unsigned conversion alike, since both want the same two's complement
// bits. A value that does not fit loses its upper bits: 9 in three elements is "001".
char* integerCore(TovaConstraints* out, int arg, int size) {
  char* result = newVector(out, size);
  integerBits(result, arg, size);
  return result;
}

// The ripple comparison of the kernels over positions last down to first.
bool unsignedLess(const char* a, const char* b, int first, int last, bool r) {
  for (int i = last; i >= first; --i) {
    const bool a0 = isZeroLike(a[i]);
    const bool b1 = isOneLike(b[i]);
    r = (a0 && b1) || (a0 && r) || (b1 && r);
  }
  return r;
}

bool signedLess(const char* a, const TovaConstraints* aBounds, const char* b, const TovaConstraints* bBounds,
                bool orEqual) {
  const int n = aBounds->length();
  COMPAREDIMSIZE(n, bBounds->length(), 1);
  // Two null vectors count as equal, and element 0 must not be read.
  if (n == 0) return orEqual;
  // With different signs the negative operand is the smaller. The characters themselves are
  // compared, so this relies on signs already normalised to '0' or '1', as resizeCore leaves them.
  if (a[0] != b[0]) return isOneLike(a[0]);
  // With equal signs the remaining bits order like unsigned numbers: "1101" (-3) against "1110"
  // (-2) compares "101" with "110" and finds less. Position 0 is skipped because it is already
  // known to be equal.
  return unsignedLess(a, b, 1, n - 1, orEqual);
}

// CONV_INTEGER's accumulation of positions first to n-1; false at a
// metavalue, after the warnings. Unsigned arithmetic wraps as INTEGER would.
bool accumulate(const char* arg, int first, int n, std::uint32_t& r) {
  r = 0;
  for (int i = first; i < n; ++i) {
    if (!isBit(arg[i])) {
      // A metavalue can produce two messages: the general one at most once per run and the
      // CONV_INTEGER one on each failing call.
      warnOnce();
      globalKernel->report(lp1, SevWarning);
      return false;
    }
    r = (r << 1) | (isOneLike(arg[i]) ? 1u : 0u);
  }
  return true;
}

// ---- generated bodies shared by several subprograms

// MAKE_BINARY of a vector: A with 'L' and 'H' as '0' and '1', or all 'X'
// with a warning on every call that meets a metavalue.
char* makeBinary(const Ieee_std_logic_arith& pkg, Tova__s4& result, TovaConstraints* out, const char* A,
                 const TovaConstraints* AB) {
  // The static behind result was built with the bounds of its first call, so the current bounds of
  // A are set before anything is written.
  resetResult(result, AB->left, AB->right, AB->direction);
  const int n = AB->length();
  for (int p = 0; p < n; ++p) {
    if (pkg.is_x.value[code(A[p])]) {
      globalKernel->report(lp0, static_cast<int>(sizeof lp0 - 1), SevWarning);
      // Overwrites the elements already converted, so callers can detect a metavalue by testing a
      // single element.
      fillAll(result, SL::X);
      break;
    }
    // p counts positions from the left, while i is the VHDL index, with the direction as its step:
    // for (7 downto 0), p = 2 is index 5. Only the range check needs the index.
    const int i = AB->left + p * AB->direction;
    TovaBaseArrayType::checkRangeOfIndexOp(result.bounds->left, result.bounds->right, result.bounds->direction, i);
    result.value[p] = pkg.tbl_binary.value[code(A[p])];
  }
  return returnArray(out, result);
}

using MakeBinary = char* (Ieee_std_logic_arith::*)(TovaConstraints*, const char*, const TovaConstraints*);

// SHL and SHR of the published body. COUNT's value moves the vector by the
// powers of two of its '1' bits; a bit of weight past the vector's end
// leaves only the fill.
struct ShiftLocals {
  Tova__s4& controlMsb;
  Tova__s4& control;
  Tova__s4& resultMsb;
  Tova__s4& result;
  Tova__s4& temp;
  Tova__s4* signBit;  // SHR of SIGNED only
};

// Applies one move per '1' bit of COUNT, from weight 1 upwards: COUNT "101" moves the vector by 1
// and then by 4, five places in all. Each pass builds the moved vector in temp and copies it back
// to result, so the next pass starts from the shifted value.
char* shiftBody(Ieee_std_logic_arith& pkg, ShiftLocals v, bool left, TovaConstraints* out, const char* arg,
                const TovaConstraints* argBounds, const char* count, const TovaConstraints* countBounds) {
  setInt(v.controlMsb, countBounds->length() - 1);
  const int controlMsb = intOf(v.controlMsb);
  resetResult(v.control, controlMsb, 0, Tova::Downto);
  setInt(v.resultMsb, argBounds->length() - 1);
  const int resultMsb = intOf(v.resultMsb);
  resetResult(v.result, resultMsb, 0, Tova::Downto);
  resetResult(v.temp, resultMsb, 0, Tova::Downto);
  if (v.signBit) v.signBit->value[0] = SL::U;

  TovaConstraints binaryBounds;
  const char* binary = pkg.F2k(&binaryBounds, count, countBounds);
  // Takes over the normalised COUNT, so the loop can compare with SL::One alone and still see an
  // 'H'.
  TOVAMEMARRAYCPY(v.control.value, v.control.byteSize, binary, binaryBounds.length());
  // A null COUNT has no control(0) and shifts by nothing.
  if (controlMsb >= 0) {
    TovaBaseArrayType::checkRangeOfIndexOp(controlMsb, 0, Tova::Downto, 0);
    // control(0) is the last element. It is enough to test it because F2k returns all 'X' or no
    // 'X' at all.
    if (v.control.value[controlMsb] == SL::X) {
      fillAll(v.result, SL::X);
      return returnArray(out, v.result);
    }
  }
  TOVAMEMARRAYCPY(v.result.value, v.result.byteSize, arg, argBounds->length());
  // The sign is taken before any move, so every pass fills with the original sign element. A null
  // ARG has none; the fill then stays 'U' but is never placed, as there are no elements.
  if (v.signBit && resultMsb >= 0) v.signBit->value[0] = arg[0];
  const char fillValue = v.signBit ? v.signBit->value[0] : SL::Zero;

  for (int i = 0; i <= controlMsb; ++i) {
    // control(i) sits at position controlMsb - i, because the range descends.
    if (v.control.value[controlMsb - i] != SL::One) continue;
    // Filling temp first means the copy below only has to place the surviving elements; the
    // vacated ones already hold the fill.
    fillAll(v.temp, fillValue);
    // Saturates for large i, so a weight of 2**31 or more only fills.
    const long long step = TovaType::Pow(2, i);
    if (step <= resultMsb) {
      const int s = static_cast<int>(step);
      // With eight elements and s = 2, six are kept. A left shift copies positions 2 to 7 onto 0
      // to 5, a right shift positions 0 to 5 onto 2 to 7.
      const int kept = resultMsb - s + 1;
      if (left) {
        TovaBaseArrayType::checkRangeOfSliceOp(resultMsb, 0, Tova::Downto, resultMsb, s, Tova::Downto);
        TovaBaseArrayType::checkRangeOfSliceOp(resultMsb, 0, Tova::Downto, resultMsb - s, 0, Tova::Downto);
        TOVAMEMARRAYCPY(v.temp.value, kept, v.result.value + s, kept);
      } else {
        TovaBaseArrayType::checkRangeOfSliceOp(resultMsb, 0, Tova::Downto, resultMsb - s, 0, Tova::Downto);
        TovaBaseArrayType::checkRangeOfSliceOp(resultMsb, 0, Tova::Downto, resultMsb, s, Tova::Downto);
        TOVAMEMARRAYCPY(v.temp.value + s, kept, v.result.value, kept);
      }
    }
    TOVAMEMARRAYCPY(v.result.value, v.result.byteSize, v.temp.value, v.temp.byteSize);
  }
  return returnArray(out, v.result);
}

// CONV_UNSIGNED, CONV_SIGNED and CONV_STD_LOGIC_VECTOR of a STD_ULOGIC.
char* ulogicBody(Ieee_std_logic_arith& pkg, Tova__s4& result, TovaConstraints* out, char arg, int size) {
  resetResult(result, msbOf(size), 0, Tova::Downto);
  fillAll(result, SL::Zero);
  // SIZE <= 0 leaves a null vector: there is no result(0) to set.
  if (size > 0) {
    result.value[size - 1] = pkg.F24(arg);
    if (result.value[size - 1] == SL::X) fillAll(result, SL::X);
  }
  return returnArray(out, result);
}

// CONV_STD_LOGIC_VECTOR of UNSIGNED and SIGNED, EXT and SXT.
struct ExtendLocals {
  Tova__s4& msb;
  Tova__s4& newBounds;
  Tova__s4& result;
};

// Converts ARG to '0' and '1', fills the result with the extension value and lays the kept
// elements over its right end. The member pointer picks which MAKE_BINARY overload, and so which
// static result, does the conversion.
char* extendBody(Ieee_std_logic_arith& pkg, ExtendLocals v, MakeBinary toBinary, bool signExtend, TovaConstraints* out,
                 const char* arg, const TovaConstraints* argBounds, int size) {
  const int n = argBounds->length();
  // Kept at -1 for SIZE <= 0, where min(ARG'length, SIZE) - 1 could wrap.
  const int kept = pkg.F15(n, size);
  // msb is the highest index present in both vectors: ARG of 4 and SIZE 6 give 3, and ARG of 6 and
  // SIZE 4 also give 3.
  setInt(v.msb, (kept > 0 ? kept : 0) - 1);
  const int msb = intOf(v.msb);
  resetResult(v.newBounds, n - 1, 0, Tova::Downto);
  resetResult(v.result, msbOf(size), 0, Tova::Downto);

  TovaConstraints binaryBounds;
  const char* binary = (pkg.*toBinary)(&binaryBounds, arg, argBounds);
  TOVAMEMARRAYCPY(v.newBounds.value, v.newBounds.byteSize, binary, binaryBounds.length());
  // A null ARG has no new_bounds(0): it extends to all '0'.
  if (n > 0) {
    TovaBaseArrayType::checkRangeOfIndexOp(n - 1, 0, Tova::Downto, 0);
    // One element stands for the whole vector, since the conversion yields all 'X' on any
    // metavalue. That includes a metavalue in elements that SIZE would cut off.
    if (v.newBounds.value[n - 1] == SL::X) {
      fillAll(v.result, SL::X);
      return returnArray(out, v.result);
    }
  }
  fillAll(v.result, signExtend && n > 0 ? v.newBounds.value[0] : SL::Zero);
  if (msb >= 0) {
    TovaBaseArrayType::checkRangeOfSliceOp(size - 1, 0, Tova::Downto, msb, 0, Tova::Downto);
    TovaBaseArrayType::checkRangeOfSliceOp(n - 1, 0, Tova::Downto, msb, 0, Tova::Downto);
    // Aligns both vectors at index 0. Extending 4 to 6 writes from offset 2 and reads from 0;
    // cutting 6 to 4 writes from offset 0 and reads from 2.
    TOVAMEMARRAYCPY(v.result.value + (size - 1 - msb), msb + 1, v.newBounds.value + (n - 1 - msb), msb + 1);
  }
  return returnArray(out, v.result);
}

}  // namespace

// ---- bit-level functions

int PellXor(int a, int b) {
  if (!isBit(static_cast<char>(a)) || !isBit(static_cast<char>(b))) return SL::Zero;
  return isOneLike(static_cast<char>(a)) != isOneLike(static_cast<char>(b)) ? SL::One : SL::Zero;
}

// Only '0' or 'L' forces a '0' here; anything else counts as '1'. PellOr goes the other way and
// needs a '1' or 'H' to give '1'.
int PellAnd(int a, int b) {
  return isZeroLike(static_cast<char>(a)) || isZeroLike(static_cast<char>(b)) ? SL::Zero : SL::One;
}

int PellOr(int a, int b) {
  return isOneLike(static_cast<char>(a)) || isOneLike(static_cast<char>(b)) ? SL::One : SL::Zero;
}

// Multiplies in unsigned arithmetic so that overflow wraps with defined behaviour: 2 to the 31st
// comes back as the bit pattern of INTEGER'LOW. An exponent of zero or less gives 1.
int PellExpo(int base, int exponent) {
  std::uint32_t r = 1;
  for (int i = 0; i < exponent; ++i) r *= static_cast<std::uint32_t>(base);
  return static_cast<int>(r);
}

// Negates in place without an adder: from the right, elements up to and including the first '1'
// stay, and those left of it are inverted. "0110" becomes "1010". Elements before that point keep
// their weak form, and a metavalue left of it would become '0', so operands are scanned
// beforehand.
void PellTwosComp(char* bytes, int length) {
  bool invert = false;
  for (int i = length - 1; i >= 0; --i) {
    if (invert) bytes[i] = isZeroLike(bytes[i]) ? SL::One : SL::Zero;
    if (isOneLike(bytes[i])) invert = true;
  }
}

// ---- package object

Ieee_std_logic_arith::Ieee_std_logic_arith(const TovaString& instanceName)
    : Tova__s6(false, instanceName, "std_logic_arith", nullptr, nullptr, Tova::PackageBlk, 345) {
  // A plain int: an enum would make the constrained-subtype constructor
  // ambiguous with the multi-dimensional one.
  constexpr int ascending = Tova::To;
  // Takes the address of a member of the std_logic_1164 package object, so that package has to be
  // constructed before this one.
  rebuild(UNSIGNED, "UNSIGNED", "", &IeeeStd_logic_1164->std_logic, TovaStandardPkg::Natural);
  rebuild(SIGNED, "SIGNED", "", &IeeeStd_logic_1164->std_logic, TovaStandardPkg::Natural);
  rebuild(SMALL_INT, "SMALL_INT", "", 0, 1, Tova::To, TovaStandardPkg::Integer);
  // The rebuilds run from base to object: tbl_type refers to tbl_typeBase, and tbl_binary refers
  // to tbl_type. The is_x table below follows the same order.
  rebuild(tbl_typeBase, "tbl_typeBase", "", TovaStdLogic::Std_ulogic, TovaStdLogic::Std_ulogic);
  rebuild(tbl_type, "tbl_type", "", &tbl_typeBase, 0, 8, ascending);
  rebuild(tbl_binary, "tbl_binary", &tbl_type, nullptr, false);
  // Indexed by an element's code, 0 to 8. This table and isXValues must stay in step: is_x is 1 at
  // exactly the positions where tbl_binary holds 'X'.
  constexpr char binaryValues[9] = {SL::X, SL::X, SL::Zero, SL::One, SL::X, SL::X, SL::Zero, SL::One, SL::X};
  for (int i = 0; i < 9; ++i) tbl_binary.value[i] = binaryValues[i];
  rebuild(tbl_mvl9_booleanBase, "tbl_mvl9_booleanBase", "", TovaStandardPkg::Boolean, TovaStdLogic::Std_ulogic);
  rebuild(tbl_mvl9_boolean, "tbl_mvl9_boolean", "", &tbl_mvl9_booleanBase, 0, 8, ascending);
  rebuild(is_x, "is_x", &tbl_mvl9_boolean, nullptr, false);
  constexpr char isXValues[9] = {1, 1, 0, 0, 1, 1, 0, 0, 1};
  for (int i = 0; i < 9; ++i) is_x.value[i] = isXValues[i];
}

Ieee_std_logic_arith::~Ieee_std_logic_arith() = default;

// ---- body helpers

char Ieee_std_logic_arith::Fd(const char* A, const TovaConstraints* AB) {
  static Tova__s4 Ci("len", TovaStandardPkg::Integer, nullptr, true);
  setInt(Ci, AB->length());
  const int len = intOf(Ci);
  for (int i = 1; i <= len; ++i) {
    TovaBaseArrayType::checkRangeOfIndexOp(1, len, Tova::To, i);
    if (!isBit(A[i - 1])) return 1;
  }
  return 0;
}

int Ieee_std_logic_arith::FP(int L, int R) { return R < L ? L : R; }

// The smaller of the two; extendBody uses it to find how many elements ARG and the result share.
int Ieee_std_logic_arith::F15(int L, int R) { return L < R ? L : R; }

// ---- MAKE_BINARY

char Ieee_std_logic_arith::F24(char A) {
  if (is_x.value[code(A)]) {
    globalKernel->report(lp0, static_cast<int>(sizeof lp0 - 1), SevWarning);
    return SL::X;
  }
  return tbl_binary.value[code(A)];
}

// The initialiser of the static runs on the first call only; makeBinary then sets the bounds on
// each call. The sibling overloads differ just in the result's type and in owning a separate
// static.
char* Ieee_std_logic_arith::F2k(TovaConstraints* out, const char* A, const TovaConstraints* AB) {
  static Tova__s4 V2t("result", &UNSIGNED, MKConstr(AB->left, AB->right, AB->direction), nullptr, true);
  return makeBinary(*this, V2t, out, A, AB);
}

char* Ieee_std_logic_arith::F2X(TovaConstraints* out, const char* A, const TovaConstraints* AB) {
  static Tova__s4 V34("result", &SIGNED, MKConstr(AB->left, AB->right, AB->direction), nullptr, true);
  return makeBinary(*this, V34, out, A, AB);
}

char* Ieee_std_logic_arith::F3A(TovaConstraints* out, const char* A, const TovaConstraints* AB) {
  static Tova__s4 V3H("result", &UNSIGNED, MKConstr(AB->left, AB->right, AB->direction), nullptr, true);
  return makeBinary(*this, V3H, out, A, AB);
}

char* Ieee_std_logic_arith::F4b(TovaConstraints* out, const char* A, const TovaConstraints* AB) {
  static Tova__s4 V4i("result", &SIGNED, MKConstr(AB->left, AB->right, AB->direction), nullptr, true);
  return makeBinary(*this, V4i, out, A, AB);
}

char* Ieee_std_logic_arith::F4P(TovaConstraints* out, const char* A, const TovaConstraints* AB) {
  static Tova__s4 V4W("result", &IeeeStd_logic_1164->std_logic_vector, MKConstr(AB->left, AB->right, AB->direction),
                      nullptr, true);
  return makeBinary(*this, V4W, out, A, AB);
}

char* Ieee_std_logic_arith::F5r(TovaConstraints* out, const char* A, const TovaConstraints* AB) {
  static Tova__s4 V5y("result", &IeeeStd_logic_1164->std_logic_vector, MKConstr(AB->left, AB->right, AB->direction),
                      nullptr, true);
  return makeBinary(*this, V5y, out, A, AB);
}

char* Ieee_std_logic_arith::F62(TovaConstraints* out, const char* A, const TovaConstraints* AB) {
  static Tova__s4 V69("result", &IeeeStd_logic_1164->std_logic_vector, MKConstr(AB->left, AB->right, AB->direction),
                      nullptr, true);
  return makeBinary(*this, V69, out, A, AB);
}

// ---- type-propagation functions

char* Ieee_std_logic_arith::F6G(TovaConstraints* out, const char*, const TovaConstraints* AB, const char*,
                                const TovaConstraints*) {
  static Tova__s4 V6P("z", &SIGNED, MKConstr(AB->left, 0, Tova::Downto), nullptr, true);
  resetResult(V6P, AB->left, 0, Tova::Downto);
  return returnArray(out, V6P);
}

char* Ieee_std_logic_arith::F6Z(TovaConstraints* out, const char*, const TovaConstraints* AB, const char*,
                                const TovaConstraints*) {
  static Tova__s4 V77("z", &UNSIGNED, MKConstr(AB->left, 0, Tova::Downto), nullptr, true);
  resetResult(V77, AB->left, 0, Tova::Downto);
  return returnArray(out, V77);
}

// Sized like a product, the sum of both lengths: operands of 4 and 3 elements give (6 downto 0).
// No multiplication takes place and the operand elements are not read.
char* Ieee_std_logic_arith::F7h(TovaConstraints* out, const char*, const TovaConstraints* AB, const char*,
                                const TovaConstraints* BB) {
  const int msb = AB->length() + BB->length() - 1;
  static Tova__s4 V7w("z", &SIGNED, MKConstr(msb, 0, Tova::Downto), nullptr, true);
  resetResult(V7w, msb, 0, Tova::Downto);
  return returnArray(out, V7w);
}

char* Ieee_std_logic_arith::F7G(TovaConstraints* out, const char*, const TovaConstraints* AB, const char*,
                                const TovaConstraints* BB) {
  const int msb = AB->length() + BB->length() - 1;
  static Tova__s4 V7U("z", &UNSIGNED, MKConstr(msb, 0, Tova::Downto), nullptr, true);
  resetResult(V7U, msb, 0, Tova::Downto);
  return returnArray(out, V7U);
}

// Returns false whatever the operands hold; like the vector versions above, it supplies a result
// of the right type and computes nothing.
char Ieee_std_logic_arith::FMM(const char*, const TovaConstraints*, const char*, const TovaConstraints*) {
  static Tova__s4 VMQ("z", TovaStandardPkg::Boolean, nullptr, true);
  VMQ.value[0] = 0;
  return VMQ.value[0];
}

char Ieee_std_logic_arith::FN0(const char*, const TovaConstraints*, const char*, const TovaConstraints*) {
  static Tova__s4 VN3("z", TovaStandardPkg::Boolean, nullptr, true);
  VN3.value[0] = 0;
  return VN3.value[0];
}

// ---- native arithmetic

char* Ieee_std_logic_arith::Mult_Signed(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B,
                                        const TovaConstraints* BB) {
  return multiplyCore(out, A, AB->length(), B, BB->length(), true);
}

char* Ieee_std_logic_arith::Mult_Unsigned(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B,
                                          const TovaConstraints* BB) {
  return multiplyCore(out, A, AB->length(), B, BB->length(), false);
}

// Same call as Plus_Unsigned: adding equally long two's complement vectors yields the same bits
// with or without a sign. The signed and unsigned subtractions coincide for the same reason.
char* Ieee_std_logic_arith::Plus_Signed(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B,
                                        const TovaConstraints* BB) {
  return addCore(out, A, AB, B, BB, false);
}

char* Ieee_std_logic_arith::Minus_Signed(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B,
                                         const TovaConstraints* BB) {
  return addCore(out, A, AB, B, BB, true);
}

char* Ieee_std_logic_arith::Plus_Unsigned(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B,
                                          const TovaConstraints* BB) {
  return addCore(out, A, AB, B, BB, false);
}

char* Ieee_std_logic_arith::Minus_Unsigned(TovaConstraints* out, const char* A, const TovaConstraints* AB,
                                           const char* B, const TovaConstraints* BB) {
  return addCore(out, A, AB, B, BB, true);
}

// ---- native comparison kernels

char Ieee_std_logic_arith::Signed_Is_Less(const char* A, const TovaConstraints* AB, const char* B,
                                          const TovaConstraints* BB) {
  return signedLess(A, AB, B, BB, false);
}

char Ieee_std_logic_arith::Signed_Is_Less_Or_Equal(const char* A, const TovaConstraints* AB, const char* B,
                                                   const TovaConstraints* BB) {
  return signedLess(A, AB, B, BB, true);
}

// Needs no sign step, so the ripple covers position 0 as well. Null operands skip the loop and
// return the starting value: false here, true for less or equal.
char Ieee_std_logic_arith::UnSigned_Is_Less(const char* A, const TovaConstraints* AB, const char* B,
                                            const TovaConstraints* BB) {
  const int n = AB->length();
  COMPAREDIMSIZE(n, BB->length(), 1);
  return unsignedLess(A, B, 0, n - 1, false);
}

char Ieee_std_logic_arith::UnSigned_Is_Less_Or_Equal(const char* A, const TovaConstraints* AB, const char* B,
                                                     const TovaConstraints* BB) {
  const int n = AB->length();
  COMPAREDIMSIZE(n, BB->length(), 1);
  return unsignedLess(A, B, 0, n - 1, true);
}

// ---- SHL, SHR

char* Ieee_std_logic_arith::Gfu(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, const char* COUNT,
                                const TovaConstraints* COUNTB) {
  static Tova__s4 V1f7("shiftval", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C1fc("result_msb", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1fi("result", &UNSIGNED, MKConstr(ARGB->length() - 1, 0, Tova::Downto), nullptr, true);
  V1f7.setDefaultValue(nullptr);
  setInt(C1fc, ARGB->length() - 1);
  const int resultMsb = intOf(C1fc);
  resetResult(V1fi, resultMsb, 0, Tova::Downto);
  // Has to precede the conversion, which would turn a COUNT with a metavalue into 0 and so return
  // ARG unshifted.
  if (Fd(COUNT, COUNTB)) {
    fillAll(V1fi, SL::X);
    return returnArray(out, V1fi);
  }
  setInt(V1f7, Conv_Integer_Unsigned(COUNT, COUNTB));
  // A shift past the vector's end skips the copy below, so this fill is then the whole result.
  fillAll(V1fi, SL::Zero);
  const int shiftval = intOf(V1f7);
  // A negative value is a 32-element COUNT of 2**31 or more: all shifts out.
  if (shiftval >= 0 && shiftval <= resultMsb) {
    TovaBaseArrayType::checkRangeOfSliceOp(resultMsb, 0, Tova::Downto, resultMsb, shiftval, Tova::Downto);
    TovaBaseArrayType::checkRangeOfSliceOp(resultMsb, 0, Tova::Downto, resultMsb - shiftval, 0, Tova::Downto);
    const int kept = resultMsb - shiftval + 1;
    TOVAMEMARRAYCPY(V1fi.value, kept, ARG + shiftval, kept);
  }
  return returnArray(out, V1fi);
}

// Left shift of a SIGNED. Passing no sign_bit makes the vacated right-hand elements '0', and the
// sign element is shifted out like any other.
char* Ieee_std_logic_arith::GfC(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, const char* COUNT,
                                const TovaConstraints* COUNTB) {
  static Tova__s4 C1g6("control_msb", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1gc("control", &UNSIGNED, MKConstr(COUNTB->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 C1gh("result_msb", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1gs("result", &SIGNED, MKConstr(ARGB->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1gu("temp", &SIGNED, MKConstr(ARGB->length() - 1, 0, Tova::Downto), nullptr, true);
  return shiftBody(*this, {C1g6, V1gc, C1gh, V1gs, V1gu, nullptr}, true, out, ARG, ARGB, COUNT, COUNTB);
}

// Right shift of an UNSIGNED with '0' entering from the left: "1000" by 1 gives "0100".
char* Ieee_std_logic_arith::GfK(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, const char* COUNT,
                                const TovaConstraints* COUNTB) {
  static Tova__s4 C1hy("control_msb", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1hE("control", &UNSIGNED, MKConstr(COUNTB->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 C1hJ("result_msb", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1hT("result", &UNSIGNED, MKConstr(ARGB->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1hV("temp", &UNSIGNED, MKConstr(ARGB->length() - 1, 0, Tova::Downto), nullptr, true);
  return shiftBody(*this, {C1hy, V1hE, C1hJ, V1hT, V1hV, nullptr}, false, out, ARG, ARGB, COUNT, COUNTB);
}

// Right shift of a SIGNED. Passing sign_bit makes the sign element enter from the left, so "1000"
// (-8) by 1 gives "1100" (-4).
char* Ieee_std_logic_arith::GfT(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, const char* COUNT,
                                const TovaConstraints* COUNTB) {
  static Tova__s4 C1iZ("control_msb", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1j5("control", &UNSIGNED, MKConstr(COUNTB->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 C1ja("result_msb", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1jj("result", &SIGNED, MKConstr(ARGB->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1jm("temp", &SIGNED, MKConstr(ARGB->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1jp("sign_bit", &IeeeStd_logic_1164->std_ulogic, nullptr, true);
  return shiftBody(*this, {C1iZ, V1j5, C1ja, V1jj, V1jm, &V1jp}, false, out, ARG, ARGB, COUNT, COUNTB);
}

// ---- CONV_INTEGER

int Ieee_std_logic_arith::GfZ(int ARG) { return ARG; }

// A full 32 elements are accepted, so a value of 2**31 or more comes back as a negative int, and
// callers such as SHL have to allow for that.
int Ieee_std_logic_arith::Conv_Integer_Unsigned(const char* ARG, const TovaConstraints* ARGB) {
  const int n = ARGB->length();
  if (n > 32) {
    globalKernel->report(TovaString(lp2), SevFailure);
    return 0;
  }
  std::uint32_t r;
  if (!accumulate(ARG, 0, n, r)) return 0;
  return static_cast<int>(r);
}

// Sums the bits after the sign and then subtracts the sign's weight: "1101" collects 5 from "101"
// and subtracts 8, giving -3. With 32 elements "1" followed by zeros gives INTEGER'LOW. A null
// vector gives 0.
int Ieee_std_logic_arith::Conv_Integer_Signed(const char* ARG, const TovaConstraints* ARGB) {
  const int n = ARGB->length();
  if (n > 32) globalKernel->errorStop(true, TovaString(lp2));
  std::uint32_t r;
  if (!accumulate(ARG, 1, n, r)) return 0;
  // The sign's weight -2**(n-1), in wrapping arithmetic: 2**31 is never an
  // INTEGER.
  if (n > 0 && isOneLike(ARG[0])) r -= static_cast<std::uint32_t>(PellExpo(2, n - 1));
  return static_cast<int>(r);
}

// Reports a metavalue on every call, with the CONV_INTEGER text alone; the once-per-run warning is
// not involved.
int Ieee_std_logic_arith::Conv_Integer_Ulogic(char ARG) {
  if (isZeroLike(ARG)) return 0;
  if (isOneLike(ARG)) return 1;
  globalKernel->report(lp1, SevWarning);
  return 0;
}

// ---- CONV_UNSIGNED, CONV_SIGNED

char* Ieee_std_logic_arith::Conv_Unsigned_Integer(TovaConstraints* out, int ARG, int SIZE) {
  return integerCore(out, ARG, SIZE);
}

char* Ieee_std_logic_arith::Conv_Unsigned_ZeroExt(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB,
                                                  int SIZE) {
  return resizeCore(out, ARG, ARGB, SIZE, false);
}

// The extension follows the source's type and not the result's: a sign-extended operand keeps its
// sign bits even when the result is UNSIGNED.
char* Ieee_std_logic_arith::Conv_Unsigned_SignExt(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB,
                                                  int SIZE) {
  return resizeCore(out, ARG, ARGB, SIZE, true);
}

char* Ieee_std_logic_arith::GgQ(TovaConstraints* out, char ARG, int SIZE) {
  static Tova__s4 V1tc("result", &UNSIGNED, MKConstr(msbOf(SIZE), 0, Tova::Downto), nullptr, true);
  return ulogicBody(*this, V1tc, out, ARG, SIZE);
}

char* Ieee_std_logic_arith::Conv_Signed_Integer(TovaConstraints* out, int ARG, int SIZE) {
  return integerCore(out, ARG, SIZE);
}

char* Ieee_std_logic_arith::Conv_Signed_ZeroExt(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB,
                                                int SIZE) {
  return resizeCore(out, ARG, ARGB, SIZE, false);
}

char* Ieee_std_logic_arith::Conv_Signed_SignExt(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB,
                                                int SIZE) {
  return resizeCore(out, ARG, ARGB, SIZE, true);
}

char* Ieee_std_logic_arith::Ghn(TovaConstraints* out, char ARG, int SIZE) {
  static Tova__s4 V1x9("result", &SIGNED, MKConstr(msbOf(SIZE), 0, Tova::Downto), nullptr, true);
  return ulogicBody(*this, V1x9, out, ARG, SIZE);
}

// ---- CONV_STD_LOGIC_VECTOR, EXT, SXT

char* Ieee_std_logic_arith::Ghw(TovaConstraints* out, int ARG, int SIZE) {
  static Tova__s4 V1xN("result", &IeeeStd_logic_1164->std_logic_vector, MKConstr(msbOf(SIZE), 0, Tova::Downto), nullptr,
                       true);
  static Tova__s4 V1xQ("temp", TovaStandardPkg::Integer, nullptr, true);
  resetResult(V1xN, msbOf(SIZE), 0, Tova::Downto);
  V1xQ.setDefaultValue(nullptr);
  setInt(V1xQ, ARG);
  for (int i = 0; i < SIZE; ++i) {
    TovaBaseArrayType::checkRangeOfIndexOp(SIZE - 1, 0, Tova::Downto, i);
    const int temp = intOf(V1xQ);
    // The test expects a mod that takes the divisor's sign, as VHDL's does: -3 mod 2 is 1, whereas
    // a remainder of -1 would read as '0'. Bit i goes to position SIZE-1-i, which is index i of
    // the descending range.
    V1xN.value[SIZE - 1 - i] = TovaType::Mod(temp, 2) == 1 ? SL::One : SL::Zero;
    // Arithmetic shift: floor halving, exact for every INTEGER.
    setInt(V1xQ, temp >> 1);
  }
  return returnArray(out, V1xN);
}

// Extends with '0', so "101" with SIZE 5 gives "00101".
char* Ieee_std_logic_arith::GhE(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE) {
  static Tova__s4 C1yM("msb", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1z6("new_bounds", &IeeeStd_logic_1164->std_logic_vector,
                       MKConstr(ARGB->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1z9("result", &IeeeStd_logic_1164->std_logic_vector, MKConstr(msbOf(SIZE), 0, Tova::Downto), nullptr,
                       true);
  return extendBody(*this, {C1yM, V1z6, V1z9}, &Ieee_std_logic_arith::F5r, false, out, ARG, ARGB, SIZE);
}

// Extends with the normalised sign element, so "101" with SIZE 5 gives "11101".
char* Ieee_std_logic_arith::GhM(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE) {
  static Tova__s4 C1zT("msb", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1Ac("new_bounds", &IeeeStd_logic_1164->std_logic_vector,
                       MKConstr(ARGB->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1Af("result", &IeeeStd_logic_1164->std_logic_vector, MKConstr(msbOf(SIZE), 0, Tova::Downto), nullptr,
                       true);
  return extendBody(*this, {C1zT, V1Ac, V1Af}, &Ieee_std_logic_arith::F62, true, out, ARG, ARGB, SIZE);
}

char* Ieee_std_logic_arith::GhV(TovaConstraints* out, char ARG, int SIZE) {
  static Tova__s4 V1B6("result", &IeeeStd_logic_1164->std_logic_vector, MKConstr(msbOf(SIZE), 0, Tova::Downto), nullptr,
                       true);
  return ulogicBody(*this, V1B6, out, ARG, SIZE);
}

// Extends a std_logic_vector with '0'. It shares the converter F4P with the sign-extending version
// below; extendBody copies the converted vector into new_bounds straight away, so the shared
// static is not needed after that.
char* Ieee_std_logic_arith::Gi4(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE) {
  static Tova__s4 C1BJ("msb", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1C3("new_bounds", &IeeeStd_logic_1164->std_logic_vector,
                       MKConstr(ARGB->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1C6("result", &IeeeStd_logic_1164->std_logic_vector, MKConstr(msbOf(SIZE), 0, Tova::Downto), nullptr,
                       true);
  return extendBody(*this, {C1BJ, V1C3, V1C6}, &Ieee_std_logic_arith::F4P, false, out, ARG, ARGB, SIZE);
}

// Repeats the leftmost element when SIZE exceeds ARG's length. When SIZE is smaller, only the
// rightmost elements stay, so the sign can change: "100" cut to 2 gives "00".
char* Ieee_std_logic_arith::Gic(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE) {
  static Tova__s4 C1CQ("msb", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1D9("new_bounds", &IeeeStd_logic_1164->std_logic_vector,
                       MKConstr(ARGB->length() - 1, 0, Tova::Downto), nullptr, true);
  static Tova__s4 V1Dc("result", &IeeeStd_logic_1164->std_logic_vector, MKConstr(msbOf(SIZE), 0, Tova::Downto), nullptr,
                       true);
  return extendBody(*this, {C1CQ, V1D9, V1Dc}, &Ieee_std_logic_arith::F4P, true, out, ARG, ARGB, SIZE);
}
