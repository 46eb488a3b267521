// Texts from outside made safe to show.
#include "text.h"

namespace {

// The well-formed UTF-8 sequences of more than one byte: a range of lead
// bytes, the sequence length and the range of the second byte (which rules
// out overlong forms, surrogates and code points past U+10FFFF); any further
// bytes are 80-bf.
struct Lead {
  unsigned char first, last;
  std::size_t length;
  unsigned char low, high;
};
constexpr Lead kLeads[] = {{0xc2, 0xdf, 2, 0x80, 0xbf}, {0xe0, 0xe0, 3, 0xa0, 0xbf}, {0xe1, 0xec, 3, 0x80, 0xbf},
                           {0xed, 0xed, 3, 0x80, 0x9f}, {0xee, 0xef, 3, 0x80, 0xbf}, {0xf0, 0xf0, 4, 0x90, 0xbf},
                           {0xf1, 0xf3, 4, 0x80, 0xbf}, {0xf4, 0xf4, 4, 0x80, 0x8f}};

unsigned char byteAt(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// Length of the well-formed UTF-8 sequence at the start of s, or 0.
std::size_t sequenceLength(std::string_view s) {
  if (byteAt(s, 0) < 0x80) return 1;
  for (const Lead& l : kLeads) {
    if (byteAt(s, 0) < l.first || byteAt(s, 0) > l.last) continue;
    if (s.size() < l.length || byteAt(s, 1) < l.low || byteAt(s, 1) > l.high) return 0;
    for (std::size_t i = 2; i < l.length; ++i)
      if (byteAt(s, i) < 0x80 || byteAt(s, i) > 0xbf) return 0;
    return l.length;
  }
  return 0;
}

// C0 controls and DEL as one byte, the C1 controls U+0080-U+009F as c2 80-9f.
bool isControl(std::string_view sequence) {
  unsigned char lead = byteAt(sequence, 0);
  if (sequence.size() == 1) return lead < 0x20 || lead == 0x7f;
  return sequence.size() == 2 && lead == 0xc2 && byteAt(sequence, 1) < 0xa0;
}

void putEscaped(std::string& out, unsigned char u) {
  static const char hex[] = "0123456789abcdef";
  if (u == '\n') out += "\\n";
  else if (u == '\t') out += "\\t";
  else if (u == '\r') out += "\\r";
  else out += {'\\', 'x', hex[u >> 4], hex[u & 15]};
}

}  // namespace

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = sequenceLength(text.substr(i));
    std::string_view sequence = text.substr(i, n ? n : 1);
    if (n == 0 || isControl(sequence))
      for (char c : sequence) putEscaped(out, static_cast<unsigned char>(c));
    else
      out += sequence;
    i += sequence.size();
  }
  return out;
}
