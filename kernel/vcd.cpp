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

constexpr std::uint64_t kEightDigits = 100000000;

// The eight digits of v below 10^8, leading zeros included, in one word:
// the two halves of four digits in 32-bit lanes, each split into pairs in
// 16-bit lanes, each pair into its digits in bytes, the quotients by
// multiplication.
void eightDigits(char* out, std::uint32_t v) {
  std::uint64_t x = v / 10000 | std::uint64_t{v % 10000} << 32;
  std::uint64_t q = (x * 10486 >> 20) & 0x0000007f0000007full;  // x / 100 below 10^4
  x = q | (x - q * 100) << 16;
  q = (x * 103 >> 10) & 0x000f000f000f000full;  // x / 10 below 100
  x = q | (x - q * 10) << 8;
  x += kEachByte * '0';
  std::memcpy(out, &x, 8);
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
// The most room taken in the output buffer at a time for the lines of
// several nets.
constexpr std::size_t kBatch = 2048;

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
    for (int code = 0; code < e->literalCount() && code < 256; ++code)
      l.letter[static_cast<std::size_t>(code)] =
          static_cast<char>(std::toupper(static_cast<unsigned char>(e->literal(code)[1])));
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
    lastsSize += lastSize(grouped[at]);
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
    last += lastSize(v);
    Var& first = vars_[static_cast<std::size_t>(v.net->vcdIndex)];
    first.netRoom += v.room;
    maxNetRoom_ = std::max(maxNetRoom_, std::size_t{first.netRoom});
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
    v.value = reinterpret_cast<const unsigned char*>(net->value) +
              static_cast<std::size_t>(s->rootOffset()) * static_cast<std::size_t>(net->elemSize);
    // Elements of an enumeration are one byte each.
    v.form = !letters ? Form::Bits : scalar ? Form::Letter : Form::Letters;
    v.letters = letters ? letters->letter.data() : nullptr;
    v.size = static_cast<std::uint32_t>(letters ? s->elementCount() : net->elemSize);
    if (letters && letters->zeroCode >= 0) {
      // Codes c and c + 1 differ only in their lowest bit; the letters are c + ('0' - c).
      v.bitCodes = kEachByte * static_cast<std::uint64_t>(letters->zeroCode);
      v.bitLetters = kEachByte * static_cast<std::uint64_t>('0' - letters->zeroCode);
    } else {
      v.bitCodes = ~std::uint64_t{0};  // matches no word
    }
    // Ids of up to six characters: 94^6 variables.
    std::string tail = concat({v.form == Form::Letter ? "" : " ", id, "\n"});
    tail.copy(v.tail.data(), v.tail.size());
    v.tailSize = static_cast<std::uint8_t>(tail.size());
    // The letter, or the 'b' and the value's text.
    const std::uint32_t head = v.form == Form::Letter ? 1 : 1 + textSize(v);
    v.lineSize = head + static_cast<std::uint32_t>(tail.size());
    v.room = head + static_cast<std::uint32_t>(v.tail.size());
    vars_.push_back(v);
  }
  std::string name = lower(s->name());
  const char* kind = letters ? "reg" : "integer";
  int width = letters ? s->elementCount() : 8 * s->elementSize();
  if (s->bounds)
    name += concat({"[", std::to_string(s->bounds->left), ":", std::to_string(s->bounds->right), "]"});
  out_->put(concat({"$var ", kind, " ", std::to_string(width), " ", id, " ", name, " $end\n"}));
}

// The text is written straight to the output and compared with the last
// one as it goes; nothing reads back what was just stored. A scalar's line
// is written inline, a vector's apart, so that the loop over the changes
// keeps its registers.
inline char* TovaVcdWriter::line(const Var& v, char* out) {
  if (v.form != Form::Letter) return vectorLine(v, out);
  // Locals, as stores through out and last could otherwise change v.
  const char c = v.letters[*v.value];
  char* last = v.last;
  const std::uint32_t lineSize = v.lineSize;
  const bool differ = *last != c;
  *last = c;
  out[0] = c;
  std::memcpy(out + 1, v.tail.data(), 8);
  return differ ? out + lineSize : out;
}

namespace {

// The letters of eight codes, one by one.
[[gnu::noinline]] std::uint64_t eachLetter(const char* letters, const unsigned char* codes) {
  char word[8];
  for (std::size_t j = 0; j < 8; ++j) word[j] = letters[codes[j]];
  std::uint64_t w;
  std::memcpy(&w, word, 8);
  return w;
}

}  // namespace

char* TovaVcdWriter::vectorLine(const Var& v, char* out) {
  const unsigned char* value = v.value;
  const std::uint32_t size = v.size;
  char* last = v.last;
  char* text = out + 1;
  *out = 'b';
  std::uint64_t differ = 0;
  // The word of text at text + at, kept at last + lastAt.
  auto put = [&](std::uint32_t at, std::uint32_t lastAt, std::uint64_t word) {
    std::uint64_t old;
    std::memcpy(&old, last + lastAt, 8);
    differ |= old ^ word;
    std::memcpy(last + lastAt, &word, 8);
    std::memcpy(text + at, &word, 8);
  };
  if (v.form == Form::Bits) {
    // The element's bytes are stored least significant first.
    for (std::uint32_t i = 0; i < size; ++i) {
      std::uint64_t bits;
      std::memcpy(&bits, kByteBits[value[size - 1 - i]].data(), 8);
      put(8 * i, 8 * i, bits);
    }
  } else if (size >= 8) {
    const std::uint64_t bitCodes = v.bitCodes, bitLetters = v.bitLetters;
    auto letters = [&](std::uint32_t at) {
      std::uint64_t codes;
      std::memcpy(&codes, value + at, 8);
      return (codes & ~kEachByte) == bitCodes ? codes + bitLetters : eachLetter(v.letters, value + at);
    };
    std::uint32_t i = 0;
    for (; i + 8 <= size; i += 8) put(i, i, letters(i));
    // The elements past the last whole word: the word that ends with them,
    // kept apart, so that no word read overlaps one just stored.
    if (i < size) put(size - 8, i, letters(size - 8));
  } else {
    for (std::uint32_t i = 0; i < size; ++i) {
      const char c = v.letters[value[i]];
      differ |= static_cast<unsigned char>(last[i] ^ c);
      last[i] = c;
      text[i] = c;
    }
  }
  std::memcpy(out + v.lineSize - v.tailSize, v.tail.data(), 8);
  return differ ? out + v.lineSize : out;
}

inline char* TovaVcdWriter::stamp(char* out, long long now) {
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
    eightDigits(out, static_cast<std::uint32_t>(time - high * kEightDigits));
    out += 8;
  }
  *out++ = '\n';
  return out;
}

inline char* TovaVcdWriter::writeLines(const TovaNet* const* nets, const TovaNet* const* end, char* out) const {
  const Var* vars = vars_.data();
  for (; nets != end; ++nets) {
    if ((*nets)->vcdIndex < 0) continue;
    const Var* v = vars + (*nets)->vcdIndex;
    do out = line(*v, out);
    while (!(v++)->lastOfNet);
  }
  return out;
}

void TovaVcdWriter::writeTime(long long now, const std::vector<TovaNet*>& changedNets) {
  if (!started_) return dumpVars(now);
  const std::size_t count = changedNets.size();
  if (count == 0) return;
  // Mostly one reservation holds the lines of all the nets. The stamp goes
  // first, and stays when a line follows it.
  const std::size_t room = kStampSize + count * maxNetRoom_;
  if (room > kBatch) return writeInBatches(now, changedNets);
  char* start = out_->reserve(room);
  char* lines = stamp(start, now);
  char* out = writeLines(changedNets.data(), changedNets.data() + count, lines);
  out_->commit(out == lines ? start : out);
}

void TovaVcdWriter::writeInBatches(long long now, const std::vector<TovaNet*>& changedNets) {
  const Var* vars = vars_.data();
  const TovaNet* const* next = changedNets.data();
  const TovaNet* const* last = next + changedNets.size();
  bool stamped = false;
  while (next != last) {
    const TovaNet* const* batch = next;
    std::size_t room = kStampSize;
    for (; batch != last && room < kBatch; ++batch)
      if ((*batch)->vcdIndex >= 0) room += vars[(*batch)->vcdIndex].netRoom;
    char* start = out_->reserve(room);
    char* lines = stamped ? start : stamp(start, now);
    char* out = writeLines(next, batch, lines);
    stamped |= out != lines;
    out_->commit(out == lines ? start : out);
    next = batch;
  }
}

void TovaVcdWriter::dumpVars(long long now) {
  out_->commit(stamp(out_->reserve(kStampSize), now));
  out_->put("$dumpvars\n");
  for (std::uint32_t k : declared_) {
    const Var& v = vars_[k];
    char* out = out_->reserve(v.room);
    char* end = line(v, out);
    out_->commit(end == out ? out + v.lineSize : end);  // written whether it differs or not
  }
  out_->put("$end\n");
  started_ = true;
}

void TovaVcdWriter::finish(long long now) {
  out_->commit(stamp(out_->reserve(kStampSize), now));
  out_->close();
}
