// Cellpkg: vector and hexadecimal conversions and the port bit overlap.
// Locals are stack objects, so these subprograms are re-entrant.
#include <array>
#include <cstdint>
#include <cstring>

#include "cellpkg_body.h"

using namespace cellpkg_body;

namespace {

// The k-th pattern: k in base 2 over `width` elements, leftmost most
// significant.
template <int width, int count>
constexpr std::array<std::array<char, width>, count> patterns() {
  std::array<std::array<char, width>, count> p{};
  for (int k = 0; k < count; ++k)
    for (int e = 0; e < width; ++e) p[k][e] = (k >> (width - 1 - e)) & 1 ? SL::One : SL::Zero;
  return p;
}

constexpr auto kNibbles = patterns<4, 16>();
constexpr auto kQuints = patterns<5, 32>();
constexpr char kUnknownNibble[4] = {SL::X, SL::X, SL::X, SL::X};
constexpr char kHexDigits[] = "0123456789abcdef";

constexpr Literal lp0 = literal("WARNING: Unknown Hex digit in INIT: ");

// 0 to 15 for a hexadecimal digit of either case, -1 for anything else.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// hex4_to_vector and hex8_to_vector: digit k + 1 from the right of a
// STRING(digits downto 1) gives bits (4k + 3 downto 4k) of slv.
template <int digits>
char* hexToVector(TovaConstraints* out, Tova__s4& slv, const char* text) {
  constexpr int top = 4 * digits - 1;
  for (int k = 0; k < digits; ++k) {
    const char c = text[at(range(digits, 1, Tova::Downto), k + 1)];
    const int digit = hexValue(c);
    TovaBaseArrayType::checkRangeOfSliceOp(top, 0, Tova::Downto, 4 * k + 3, 4 * k, Tova::Downto);
    char* bits = slv.value + (top - (4 * k + 3));
    if (digit >= 0) {
      TOVAMEMARRAYCPY(bits, 4, kNibbles[digit].data(), 4);
    } else {
      char* concat = nullptr;
      TovaConstraints concatBounds;
      concat = TovaBaseArrayType::conCat(concat, &concatBounds, TovaStandardPkg::String, 'a', lp0.text, &lp0.bounds,
                                         'c', c, 'e');
      globalKernel->report(concat, concatBounds.length(), SevWarning);
      TOVAMEMARRAYCPY(bits, 4, kUnknownNibble, 4);
    }
  }
  return transientCopy(out, slv.value, *slv.bounds);
}

// nibble_value and quint_value: the first pattern equal to the vector, or
// the pattern count when none is (a metavalue).
template <std::size_t width, std::size_t count>
int patternValue(const char* vector, const std::array<std::array<char, width>, count>& table) {
  Tova__s4 i("i", TovaStandardPkg::Integer, nullptr, true);
  setInt(i, static_cast<int>(count));
  for (std::size_t k = 0; k < count; ++k) {
    if (TOVAMEMCMP(vector, table[k].data(), static_cast<int>(width))) {
      setInt(i, static_cast<int>(k));
      break;
    }
  }
  return intOf(i);
}

// The hexadecimal digit of a nibble, or -1 when it holds a metavalue.
int nibbleDigit(const Tova__s4& nibble) {
  for (int p = 0; p < 16; ++p)
    if (TovaBaseArrayType::Equal(nibble.value, 4, kNibbles[p].data(), 4)) return p;
  return -1;
}

}  // namespace

// The block RAM model calls slv_to_int, its validity test and the port bit
// overlap on every activation: their variables are plain locals, which
// cost no object per call.

// Both take eight elements at a time where they can. G1Lc walks them from
// 'HIGH down to 'LOW: the bytes in order for a descending range, backwards
// for an ascending one.

namespace {

constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t kOnes = 0x0101010101010101ull;

std::uint64_t word(const char* bytes) {
  std::uint64_t w;
  std::memcpy(&w, bytes, 8);
  return w;
}

// 0x01 in each byte of w that holds '1', 0x00 in the others.
std::uint64_t onesOf(std::uint64_t w) {
  const std::uint64_t t = w ^ (kOnes * static_cast<unsigned char>(SL::One));
  return ~(((t & kLow7) + kLow7) | t | kLow7) >> 7;
}

// The eight flag bytes of onesOf as a number, the first byte highest.
unsigned gather(std::uint64_t flags) { return static_cast<unsigned>((flags * 0x8040201008040201ull) >> 56); }

}  // namespace

int Vanta_cellpkg::G1Lc(const char* vector, const TovaConstraints* vectorBounds) {
  // Unsigned 32 bits: a vector of more than 31 elements wraps instead of
  // overflowing.
  unsigned int_ = 0;
  const int n = vectorBounds->length();
  if (vectorBounds->direction == Tova::To) {
    for (int k = n - 1; k >= 0; --k) int_ = 2u * int_ + (vector[k] == SL::One ? 1u : 0u);
    return static_cast<int>(int_);
  }
  if (n < 8) {
    for (int k = 0; k < n; ++k) int_ = 2u * int_ + (vector[k] == SL::One ? 1u : 0u);
    return static_cast<int>(int_);
  }
  int k = 0;
  for (; k + 8 <= n; k += 8) int_ = (int_ << 8) | gather(onesOf(word(vector + k)));
  if (const int rest = n - k) {
    // The last eight elements, less those the words took.
    const int drop = 8 - rest;
    int_ = (int_ << rest) | (gather(onesOf(word(vector + n - 8) >> (8 * drop))) >> drop);
  }
  return static_cast<int>(int_);
}

char Vanta_cellpkg::G1Li(const char* vector, const TovaConstraints* vectorBounds) {
  // '0' and '1' are the codes 2 and 3; the order of the scan cannot matter.
  const int n = vectorBounds->length();
  if (n < 8) {
    for (int k = 0; k < n; ++k)
      if ((vector[k] & ~1) != SL::Zero) return 0;
    return 1;
  }
  // The last word may overlap the one before it.
  constexpr std::uint64_t kZeros = kOnes * static_cast<unsigned char>(SL::Zero);
  std::uint64_t other = 0;
  for (int k = 0; k + 8 <= n; k += 8) other |= (word(vector + k) & ~kOnes) ^ kZeros;
  other |= (word(vector + n - 8) & ~kOnes) ^ kZeros;
  return other == 0;
}

char* Vanta_cellpkg::G1KA(TovaConstraints* out, const char* text) {
  const TovaConstraints b = range(15, 0, Tova::Downto);
  Tova__s4 slv_16("slv_16", &IeeeStd_logic_1164->std_logic_vector, &b, nullptr, true);
  return hexToVector<4>(out, slv_16, text);
}

char* Vanta_cellpkg::G1KK(TovaConstraints* out, const char* text) {
  const TovaConstraints b = range(31, 0, Tova::Downto);
  Tova__s4 slv_32("slv_32", &IeeeStd_logic_1164->std_logic_vector, &b, nullptr, true);
  return hexToVector<8>(out, slv_32, text);
}

int Vanta_cellpkg::G1KV(const char* vector) { return patternValue(vector, kNibbles); }

int Vanta_cellpkg::G1L5(const char* vector) { return patternValue(vector, kQuints); }

char* Vanta_cellpkg::G1Lq(TovaConstraints* out, const char* vector, const TovaConstraints* vectorBounds) {
  const int n = vectorBounds->length();
  Tova__s4 j("j", TovaStandardPkg::Integer, TovaSA::intToMem(n), true);
  const TovaConstraints strBounds = range(n, 1, Tova::Downto);
  Tova__s4 str("str", TovaStandardPkg::String, &strBounds, nullptr, true);
  forEachDown(*vectorBounds, [&](int i) {
    const char e = vector[at(*vectorBounds, i)];
    str.value[at(*str.bounds, intOf(j))] = e == SL::U ? 'U' : e == SL::Zero ? '0' : e == SL::One ? '1' : 'X';
    setInt(j, intOf(j) - 1);
  });
  return transientCopy(out, str.value, *str.bounds);
}

char* Vanta_cellpkg::G1Ly(TovaConstraints* out, const char* vector, const TovaConstraints* vectorBounds, int Len) {
  const int n = vectorBounds->length();
  Tova__s4 j("j", TovaStandardPkg::Integer, TovaSA::intToMem(1), true);
  const TovaConstraints strBounds = range(Len, 1, Tova::Downto);
  Tova__s4 str("str", TovaStandardPkg::String, &strBounds, nullptr, true);
  const TovaConstraints nibbleBounds = range(3, 0, Tova::Downto);
  Tova__s4 nibble("nibble", &IeeeStd_logic_1164->std_logic_vector, &nibbleBounds, kNibbles[0].data(), true);
  Tova__s4 full_nibble_count("full_nibble_count", TovaStandardPkg::Integer, TovaSA::intToMem(0), true);
  Tova__s4 remaining_bits("remaining_bits", TovaStandardPkg::Integer, TovaSA::intToMem(0), true);

  // The slices below are taken by absolute index, as of a (N - 1 downto 0)
  // vector. The slice check does not compare directions, so any other
  // vector would be read outside its bytes: it is refused here.
  if (n > 0 && (vectorBounds->direction != Tova::Downto || vectorBounds->right != 0))
    globalKernel->error("vector_to_hex_text: the vector must be indexed (length - 1 downto 0)", "", "", "");

  const auto writeDigit = [&] {
    const int digit = nibbleDigit(nibble);
    if (digit >= 0) str.value[at(*str.bounds, intOf(j))] = kHexDigits[digit];
  };
  setInt(full_nibble_count, n / 4);
  setInt(remaining_bits, n % 4);
  for (int k = 1; k <= intOf(full_nibble_count); ++k) {
    TovaBaseArrayType::checkRangeOfSliceOp(vectorBounds->left, vectorBounds->right, vectorBounds->direction, 4 * k - 1,
                                           4 * k - 4, Tova::Downto);
    TOVAMEMARRAYCPY(nibble.value, 4, vector + vectorBounds->offsetOf(4 * k - 1), 4);
    writeDigit();
    setInt(j, intOf(j) + 1);
  }
  const int rest = intOf(remaining_bits);
  if (rest != 0) {
    nibble.resetValue(kNibbles[0].data());
    TovaBaseArrayType::checkRangeOfSliceOp(3, 0, Tova::Downto, rest - 1, 0, Tova::Downto);
    TovaBaseArrayType::checkRangeOfSliceOp(vectorBounds->left, vectorBounds->right, vectorBounds->direction, n - 1,
                                           n - rest, Tova::Downto);
    TOVAMEMARRAYCPY(nibble.value + (3 - (rest - 1)), rest, vector + vectorBounds->offsetOf(n - 1), rest);
    writeDigit();
  }
  return transientCopy(out, str.value, *str.bounds);
}

void Vanta_cellpkg::G1M5(Tova__s7*, int addr_a, int addr_b, int width_a, int width_b, char& overlap, int& lsb, int& msb,
                         int& a_lsb_offset, int& a_msb_offset, int& b_lsb_offset, int& b_msb_offset) {
  const int al = addr_a * width_a, am = al + width_a - 1;  // a_lsb, a_msb
  const int bl = addr_b * width_b, bm = bl + width_b - 1;  // b_lsb, b_msb
  if (am < bl || bm < al) {
    overlap = 0;
    return;
  }
  overlap = 1;
  if (al < bl) {
    lsb = bl;
    a_lsb_offset = bl - al;
    b_lsb_offset = 0;
  } else {
    lsb = al;
    a_lsb_offset = 0;
    b_lsb_offset = al - bl;
  }
  if (am < bm) {
    msb = am;
    a_msb_offset = width_a - 1;
    b_msb_offset = width_b - 1 - (bm - am);
  } else {
    msb = bm;
    a_msb_offset = width_a - 1 - (am - bm);
    b_msb_offset = width_b - 1;
  }
}
