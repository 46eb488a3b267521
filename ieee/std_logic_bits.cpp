// std_ulogic vectors of plain bits as machine words.
#include "std_logic_bits.h"

namespace std_logic_bits {

bool plainValueOfWords(const char* a, int n, std::uint64_t* value) {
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

}  // namespace std_logic_bits
