// VCD waveform output.
#include "vcd.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <numeric>

#include "scheduler.h"
#include "text.h"

namespace {

constexpr std::uint64_t kEachByte = 0x0101010101010101ull;

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Identifier codes from the printable characters '!' to '~'.
std::string idCode(int n) {
  std::string id;
  do {
    id += static_cast<char>('!' + n % 94);
    n /= 94;
  } while (n > 0);
  return id;
}

const TovaType* elementType(const TovaType* t) {
  return t && t->isArray() ? static_cast<const TovaBaseArrayType*>(t)->elementType() : t;
}

bool isCharacterEnum(const TovaType* t) {
  return t && t->kind() == TovaType::EnumKind && static_cast<const TovaEnumType*>(t)->literal(0)[0] == '\'';
}

// The eight digits of each byte, most significant first.
constexpr std::array<std::array<char, 8>, 256> kByteBits = [] {
  std::array<std::array<char, 8>, 256> table{};
  for (std::size_t b = 0; b < 256; ++b)
    for (std::size_t i = 0; i < 8; ++i) table[b][i] = (b >> (7 - i)) & 1 ? '1' : '0';
  return table;
}();

// "00" to "99".
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

constexpr std::uint64_t kEightDigits = 100000000;

// The eight digits of v below 10^8, leading zeros included: two halves
// computed apart, in 32 bits.
void eightDigits(char* out, std::uint32_t v) {
  const std::uint32_t high = v / 10000, low = v % 10000;
  std::memcpy(out, &kDigitPairs[2 * (high / 100)], 2);
  std::memcpy(out + 2, &kDigitPairs[2 * (high % 100)], 2);
  std::memcpy(out + 4, &kDigitPairs[2 * (low / 100)], 2);
  std::memcpy(out + 6, &kDigitPairs[2 * (low % 100)], 2);
}

// The decimal digits of v at out; returns their end. Writes up to eight
// bytes past it.
char* decimal(char* out, std::uint64_t v) {
  if (v >= kEightDigits) {
    out = decimal(out, v / kEightDigits);
    eightDigits(out, static_cast<std::uint32_t>(v % kEightDigits));
    return out + 8;
  }
  const auto low = static_cast<std::uint32_t>(v);
  int digits = 1;
  for (std::uint32_t power = 10; power <= 10000000; power *= 10) digits += low >= power;
  char eight[16] = {};
  eightDigits(eight, low);
  std::memcpy(out, eight + 8 - digits, 8);
  return out + digits;
}

// Adds one to the size decimal digits at text; false when that needs one
// more digit.
bool increment(char* text, std::size_t size) {
  for (std::size_t i = size; i-- > 0;) {
    if (text[i] != '9') {
      ++text[i];
      return true;
    }
    text[i] = '0';
  }
  return false;
}

// Room for "#", the digits of a time, the newline, and what is written
// past its end.
constexpr std::size_t kStampSize = 32;

}  // namespace

TovaVcdWriter::TovaVcdWriter(const std::string& path) {
  if (path != "-") out_ = TovaOutput::create(path, "the waveform file " + escaped(path));
  if (!out_) {
    out_ = std::make_unique<TovaOutput>(1, "the waveform on standard output");
    onStandardOutput_ = true;
  }
}

// An element of an enumeration of character literals is written as its
// character, in upper case ('U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-' for std_ulogic).
const TovaVcdWriter::Letters& TovaVcdWriter::lettersOf(const TovaType* type) {
  auto [it, added] = letters_.try_emplace(type);
  Letters& l = it->second;
  if (added) {
    const auto* e = static_cast<const TovaEnumType*>(type);
    l.letter.fill('?');
    for (int code = 0; code < 256; ++code) l.canon[static_cast<std::size_t>(code)] = static_cast<unsigned char>(code);
    for (int code = 0; code < e->literalCount() && code < 256; ++code) {
      char c = static_cast<char>(std::toupper(static_cast<unsigned char>(e->literal(code)[1])));
      l.letter[static_cast<std::size_t>(code)] = c;
      // Codes written alike are one value to the waveform.
      for (int first = 0; first < code; ++first)
        if (l.letter[static_cast<std::size_t>(first)] == c) {
          l.canon[static_cast<std::size_t>(code)] = static_cast<unsigned char>(first);
          l.shared = true;
          break;
        }
    }
    for (int code = 0; code < '0'; code += 2)  // below '0', so that no byte carries into the next
      if (l.letter[static_cast<std::size_t>(code)] == '0' && l.letter[static_cast<std::size_t>(code) + 1] == '1') {
        l.zeroCode = code;
        break;
      }
  }
  return l;
}

void TovaVcdWriter::declare(const Tova__s6* root, const std::vector<Tova__s6*>& packages) {
  const auto& nets = TovaScheduler::instance().nets();
  for (std::size_t i = 0; i < nets.size(); ++i) nets[i]->vcdIndex = static_cast<int>(i);
  out_->put("$version tovaengine 1.0 $end\n$timescale 1 fs $end\n");
  if (root) {
    for (const Tova__s6* child : root->children()) declareRegion(child);
  }
  for (const Tova__s6* p : packages) {
    if (p->signals().empty()) continue;
    declareRegion(p);
  }
  out_->put("$enddefinitions $end\n");
  ids_.clear();
  // Changes come by net: the variables grouped by net, each net's in
  // declaration order; a net's vcdIndex becomes the position of its first
  // variable (-1 for none).
  std::vector<std::uint32_t> order(vars_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return vars_[a].net->vcdIndex < vars_[b].net->vcdIndex; });
  std::vector<Var> grouped(vars_.size());
  declared_.resize(vars_.size());
  std::size_t lastsSize = 0;
  for (std::uint32_t at = 0; at < order.size(); ++at) {
    grouped[at] = vars_[order[at]];
    declared_[order[at]] = at;
    lastsSize += grouped[at].size;
  }
  vars_ = std::move(grouped);
  for (const auto& n : nets) n->vcdIndex = -1;
  lasts_.resize(lastsSize);
  char* last = lasts_.data();
  for (std::size_t at = 0; at < vars_.size(); ++at) {
    Var& v = vars_[at];
    if (v.net->vcdIndex < 0) v.net->vcdIndex = static_cast<int>(at);
    v.lastOfNet = at + 1 == vars_.size() || vars_[at + 1].net != v.net;
    v.last = last;
    last += v.size;
  }
}

void TovaVcdWriter::declareRegion(const Tova__s6* region) {
  out_->put(concat({"$scope module ", lower(region->name()), " $end\n"}));
  for (const Tova__s1* s : region->signals()) declareSignal(s);
  for (const Tova__s6* child : region->children()) declareRegion(child);
  out_->put("$upscope $end\n");
}

void TovaVcdWriter::declareSignal(const Tova__s1* s) {
  TovaNet* net = s->net();
  if (!net || net->vcdIndex < 0) return;
  const TovaType* et = elementType(s->type);
  const Letters* letters = isCharacterEnum(et) ? &lettersOf(et) : nullptr;
  const bool scalar = s->bounds == nullptr;
  // A variable over the same elements as an earlier one shares its id and
  // leaves the writing to it.
  auto [named, first] = ids_.try_emplace({net, s->rootOffset(), s->elementCount()}, idCode(idCount_++));
  const std::string& id = named->second;
  if (first) {
    Var v{};
    v.net = net;
    v.value = net->signal->value + static_cast<std::size_t>(s->rootOffset()) * static_cast<std::size_t>(net->elemSize);
    // Elements of an enumeration are one byte each.
    v.form = !letters ? Form::Bits : scalar ? Form::Letter : Form::Letters;
    v.letters = letters ? letters->letter.data() : nullptr;
    v.canon = letters && letters->shared ? letters->canon.data() : nullptr;
    v.size = static_cast<std::uint32_t>(letters ? s->elementCount() : net->elemSize);
    if (letters && letters->zeroCode >= 0) {
      // Codes c and c + 1 differ only in their lowest bit; the letters are c + ('0' - c).
      v.bitCodes = kEachByte * static_cast<std::uint64_t>(letters->zeroCode);
      v.bitLetters = kEachByte * static_cast<std::uint64_t>('0' - letters->zeroCode);
    } else {
      v.bitCodes = ~std::uint64_t{0};  // matches no word
    }
    std::string tail = concat({v.form == Form::Letter ? "" : " ", id, "\n"});
    tail.copy(v.tail.data(), v.tail.size());
    v.tailSize = static_cast<std::uint8_t>(tail.size());
    std::uint32_t text = v.form == Form::Letter ? 1 : v.form == Form::Letters ? 1 + v.size : 1 + 8 * v.size;
    v.lineSize = text + static_cast<std::uint32_t>(v.tail.size());
    vars_.push_back(v);
  }
  std::string name = lower(s->name());
  const char* kind = letters ? "reg" : "integer";
  int width = letters ? s->elementCount() : 8 * s->elementSize();
  if (s->bounds)
    name += concat({"[", std::to_string(s->bounds->left), ":", std::to_string(s->bounds->right), "]"});
  out_->put(concat({"$var ", kind, " ", std::to_string(width), " ", id, " ", name, " $end\n"}));
}

inline bool TovaVcdWriter::changed(const Var& v) {
  char* last = v.last;
  if (v.form == Form::Letter) {
    char c = v.canon ? static_cast<char>(v.canon[static_cast<unsigned char>(*v.value)]) : *v.value;
    bool differ = *last != c;
    *last = c;
    return differ;
  }
  bool differ = false;
  if (v.canon) {
    for (std::uint32_t i = 0; i < v.size; ++i) {
      char c = static_cast<char>(v.canon[static_cast<unsigned char>(v.value[i])]);
      differ |= last[i] != c;
      last[i] = c;
    }
    return differ;
  }
  std::uint32_t i = 0;
  for (; i + 8 <= v.size; i += 8) {
    std::uint64_t a, b;
    std::memcpy(&a, v.value + i, 8);
    std::memcpy(&b, last + i, 8);
    differ |= a != b;
    std::memcpy(last + i, &a, 8);
  }
  for (; i < v.size; ++i) {
    differ |= last[i] != v.value[i];
    last[i] = v.value[i];
  }
  return differ;
}

inline char* TovaVcdWriter::line(const Var& v, char* out) {
  // Locals, as stores through out could otherwise change v.
  const auto* value = reinterpret_cast<const unsigned char*>(v.value);
  const char* letters = v.letters;
  const std::uint32_t size = v.size;
  switch (v.form) {
    case Form::Letter:
      *out++ = letters[*value];
      break;
    case Form::Letters: {
      *out++ = 'b';
      std::uint32_t i = 0;
      for (; i + 8 <= size; i += 8) {
        std::uint64_t codes;
        std::memcpy(&codes, value + i, 8);
        if ((codes & ~kEachByte) == v.bitCodes) {
          codes += v.bitLetters;
          std::memcpy(out + i, &codes, 8);
        } else {
          for (std::uint32_t j = i; j < i + 8; ++j) out[j] = letters[value[j]];
        }
      }
      for (; i < size; ++i) out[i] = letters[value[i]];
      out += size;
      break;
    }
    case Form::Bits:
      // The element's bytes are stored least significant first.
      *out++ = 'b';
      for (std::uint32_t i = size; i-- > 0; out += 8) std::memcpy(out, kByteBits[value[i]].data(), 8);
      break;
  }
  std::memcpy(out, v.tail.data(), v.tail.size());
  return out + v.tailSize;
}

void TovaVcdWriter::stamp(long long now) {
  char* out = out_->reserve(kStampSize);
  *out++ = '#';
  const auto time = static_cast<std::uint64_t>(now);  // never negative
  if (time < kEightDigits) {
    out = decimal(out, time);
  } else {
    // The digits before the last eight change seldom, and mostly by one:
    // kept from the stamp before.
    const std::uint64_t high = time / kEightDigits;
    if (high != stampHigh_) {
      if (high != stampHigh_ + 1 || !increment(stampHead_.data(), stampHeadSize_))
        stampHeadSize_ = static_cast<std::size_t>(decimal(stampHead_.data(), high) - stampHead_.data());
      stampHigh_ = high;
    }
    std::memcpy(out, stampHead_.data(), 16);
    out += stampHeadSize_;
    eightDigits(out, static_cast<std::uint32_t>(time % kEightDigits));
    out += 8;
  }
  *out++ = '\n';
  out_->commit(out);
}

void TovaVcdWriter::writeTime(long long now, const std::vector<TovaNet*>& changedNets) {
  if (!started_) {
    stamp(now);
    out_->put("$dumpvars\n");
    for (std::uint32_t k : declared_) {
      const Var& v = vars_[k];
      changed(v);
      out_->commit(line(v, out_->reserve(v.lineSize)));
    }
    out_->put("$end\n");
    started_ = true;
    return;
  }
  bool stamped = false;
  const Var* vars = vars_.data();
  for (const TovaNet* n : changedNets) {
    if (n->vcdIndex < 0) continue;
    for (const Var* v = vars + n->vcdIndex;; ++v) {
      if (changed(*v)) {
        if (!stamped) {
          stamp(now);
          stamped = true;
        }
        out_->commit(line(*v, out_->reserve(v->lineSize)));
      }
      if (v->lastOfNet) break;
    }
  }
}

void TovaVcdWriter::finish(long long now) {
  stamp(now);
  out_->close();
}
