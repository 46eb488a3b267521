// std_ulogic vectors of plain bits as machine words.
#include "std_logic_bits.h"

namespace std_logic_bits {

bool plainValueOfWords(const char* a, int n, std::uint64_t* value) {
  // One multiplication gathers the value bits of eight elements.
  constexpr std::uint64_t kGather = 0x8040201008040201ull;
  if (n > 64) return false;
  std::uint64_t v = 0;
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, a + i, 8);
    if ((w & kMask) != kBit) return false;
    v = (v << 8) | (((w & kValue) * kGather) >> 56);
  }
  for (; i < n; ++i) {
    unsigned c = static_cast<unsigned char>(a[i]);
    if ((c & 0xFAu) != 2u) return false;
    v = (v << 1) | (c & 1u);
  }
  *value = v;
  return true;
}

}  // namespace std_logic_bits
