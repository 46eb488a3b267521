// std_ulogic vectors of plain bits as machine words: the fast paths of the
// arithmetic and comparison operators, which fall back to the full
// operators as soon as an operand holds a metavalue.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "tova.h"

namespace std_logic_bits {

// Eight std_ulogic codes in a word: masking each with kMask leaves kBit
// exactly for the bit values '0', '1', 'L' and 'H', whose lowest bit
// (kValue) is then the value.
inline constexpr std::uint64_t kMask = 0xFAFAFAFAFAFAFAFAull;
inline constexpr std::uint64_t kBit = 0x0202020202020202ull;
inline constexpr std::uint64_t kValue = 0x0101010101010101ull;

// Eight or more elements, a word at a time.
inline bool plainValueOfWords(const char* a, int n, std::uint64_t* value) {
  // One multiplication gathers the value bits of eight elements.
  constexpr std::uint64_t kGather = 0x8040201008040201ull;
  if (n > 64) return false;
  std::uint64_t v = 0;
  std::uint64_t other = 0;  // nonzero once an element is no plain bit
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, a + i, 8);
    other |= (w & kMask) ^ kBit;
    v = (v << 8) | (((w & kValue) * kGather) >> 56);
  }
  if (const int rest = n - i) {
    // The last eight elements, keeping the rest that the words left.
    const int drop = 8 - rest;
    std::uint64_t w;
    std::memcpy(&w, a + n - 8, 8);
    w >>= 8 * drop;
    other |= (w & kMask) ^ (kBit >> (8 * drop));
    v = (v << rest) | ((((w & kValue) * kGather) >> 56) >> drop);
  }
  if (other) return false;
  *value = v;
  return true;
}

// The value of n elements (at most 64) made only of '0', '1', 'L' and 'H',
// the first element the highest bit; false when they hold anything else.
inline bool plainValue(const char* a, int n, std::uint64_t* value) {
  if (n >= 8) return plainValueOfWords(a, n, value);
  std::uint64_t v = 0;
  for (int i = 0; i < n; ++i) {
    unsigned c = static_cast<unsigned char>(a[i]);
    if ((c & 0xFAu) != 2u) return false;
    v = (v << 1) | (c & 1u);
  }
  *value = v;
  return true;
}

// Elements i to i + 7 of the n (at least one) at p as one word, the first
// in the lowest byte. Of eight or more the last word overlaps the one before
// it; fewer than eight are read as two overlapping halves and padded with
// '0' codes. Nothing outside p[0, n) is read.
inline std::uint64_t wordAt(const char* p, int n, int i) {
  auto bytes = [p](int at, std::size_t size) {
    std::uint64_t w = 0;
    std::memcpy(&w, p + at, size);
    return w;
  };
  if (n >= 8) return bytes(std::min(i, n - 8), 8);
  if (n >= 4) return bytes(0, 4) | bytes(n - 4, 4) << (8 * (n - 4)) | kBit << (8 * n);
  if (n >= 2) return bytes(0, 2) | bytes(n - 2, 2) << (8 * (n - 2)) | kBit << (8 * n);
  return bytes(0, 1) | kBit << 8;
}

// Whether vectors made only of '0', '1', 'L' and 'H' hold the same unsigned
// value, compared a word of elements at a time: the longer one's extra
// leading elements count against '0', as zero extension does. Sets *equal
// and returns true; false when either holds any other code. Any length.
inline bool plainEqual(const char* a, int na, const char* b, int nb, bool* equal) {
  if (na < nb) {
    std::swap(a, b);
    std::swap(na, nb);
  }
  const int extra = na - nb;
  std::uint64_t other = 0;   // under kMask: an element that is no plain bit
  std::uint64_t differ = 0;  // under kValue: a value that differs
  for (int i = 0; i < extra; i += 8) {
    const std::uint64_t x = wordAt(a, extra, i);
    other |= x ^ kBit;
    differ |= x ^ kBit;
  }
  for (int i = 0; i < nb; i += 8) {
    const std::uint64_t x = wordAt(a + extra, nb, i), y = wordAt(b, nb, i);
    other |= (x ^ kBit) | (y ^ kBit);
    differ |= x ^ y;
  }
  if (other & kMask) return false;
  *equal = (differ & kValue) == 0;
  return true;
}

// The codes of the eight bits of a byte, highest first, as one word.
constexpr std::array<std::uint64_t, 256> bitCodes() {
  std::array<std::uint64_t, 256> table{};
  for (unsigned b = 0; b < 256; ++b)
    for (int k = 0; k < 8; ++k)
      table[b] |= static_cast<std::uint64_t>((b >> (7 - k)) & 1u ? TovaStdLogic::One : TovaStdLogic::Zero) << (8 * k);
  return table;
}
inline constexpr std::array<std::uint64_t, 256> kBitCodes = bitCodes();

// Writes the low n bits of v as n codes '0' and '1', the highest first.
// Eight or more go as words from the end, the first eight last, overlapping
// the word after them, so that a word read of the first eight finds them in
// one store.
inline void writeBits(char* out, std::uint64_t v, int n) {
  if (n < 8) {
    for (int i = n; i > 0; --i, v >>= 1) out[i - 1] = (v & 1u) ? TovaStdLogic::One : TovaStdLogic::Zero;
    return;
  }
  for (int i = n; i > 8; i -= 8) std::memcpy(out + i - 8, &kBitCodes[(v >> (n - i)) & 0xFFu], 8);
  std::memcpy(out, &kBitCodes[(v >> (n - 8)) & 0xFFu], 8);
}

}  // namespace std_logic_bits
