// VCD waveform output.
#include "vcd.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

#include "scheduler.h"
#include "text.h"

namespace {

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

}  // namespace

TovaVcdWriter::TovaVcdWriter(const std::string& path) {
  if (path == "-")
    out_ = std::make_unique<TovaOutput>(1, "the waveform on standard output");
  else
    out_ = TovaOutput::create(path, "the waveform file " + path);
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
  }
  return l;
}

void TovaVcdWriter::declare(const Tova__s6* root, const std::vector<Tova__s6*>& packages) {
  const auto& nets = TovaScheduler::instance().nets();
  netVars_.assign(nets.size(), {});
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
}

void TovaVcdWriter::declareRegion(const Tova__s6* region) {
  out_->put(concat({"$scope module ", lower(region->name()), " $end\n"}));
  for (const Tova__s1* s : region->signals()) declareSignal(s);
  for (const Tova__s6* child : region->children()) declareRegion(child);
  out_->put("$upscope $end\n");
}

void TovaVcdWriter::declareSignal(const Tova__s1* s) {
  const TovaNet* net = s->net();
  if (!net || net->vcdIndex < 0) return;
  std::size_t netIndex = static_cast<std::size_t>(net->vcdIndex);
  const TovaType* et = elementType(s->type);
  const Letters* letters = isCharacterEnum(et) ? &lettersOf(et) : nullptr;
  Var v{net,  s->rootOffset(), s->elementCount(), "", letters ? letters->letter.data() : nullptr,
        letters && letters->shared ? letters->canon.data() : nullptr, 0, 0, true, s->bounds == nullptr};
  for (int i : netVars_[netIndex]) {
    if (vars_[i].offset == v.offset && vars_[i].count == v.count) {
      v.id = vars_[i].id;
      v.owner = false;
    }
  }
  if (v.id.empty()) v.id = idCode(static_cast<int>(vars_.size()));
  // Character enumerations: one letter per element, "b" and a blank around
  // a vector; other scalars: "b", the bits of the value, a blank.
  v.textSize = letters ? v.count + (v.scalar ? 0 : 2) : 8 * net->elemSize + 2;
  v.last = lasts_.size();
  lasts_.resize(lasts_.size() + static_cast<std::size_t>(letters ? v.count * net->elemSize : net->elemSize));
  longestLine_ = std::max(longestLine_, static_cast<std::size_t>(v.textSize) + v.id.size() + 1);
  std::string name = lower(s->name());
  const char* kind = letters ? "reg" : "integer";
  int width = letters ? s->elementCount() : 8 * s->elementSize();
  if (s->bounds)
    name += concat({"[", std::to_string(s->bounds->left), ":", std::to_string(s->bounds->right), "]"});
  out_->put(concat({"$var ", kind, " ", std::to_string(width), " ", v.id, " ", name, " $end\n"}));
  netVars_[netIndex].push_back(static_cast<int>(vars_.size()));
  vars_.push_back(std::move(v));
}

bool TovaVcdWriter::changed(Var& v) {
  const std::size_t es = static_cast<std::size_t>(v.net->elemSize);
  const char* value = v.net->signal->value + static_cast<std::size_t>(v.offset) * es;
  char* last = lasts_.data() + v.last;
  const std::size_t n = v.letters ? static_cast<std::size_t>(v.count) * es : es;
  bool differ = false;
  if (v.canon) {
    for (std::size_t i = 0; i < n; ++i) {
      char c = static_cast<char>(v.canon[static_cast<unsigned char>(value[i])]);
      differ |= last[i] != c;
      last[i] = c;
    }
    return differ;
  }
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t a, b;
    std::memcpy(&a, value + i, 8);
    std::memcpy(&b, last + i, 8);
    if (a != b) {
      differ = true;
      std::memcpy(last + i, &a, 8);
    }
  }
  for (; i < n; ++i) {
    differ |= last[i] != value[i];
    last[i] = value[i];
  }
  return differ;
}

char* TovaVcdWriter::line(const Var& v, char* out) const {
  const std::size_t es = static_cast<std::size_t>(v.net->elemSize);
  const char* base = v.net->signal->value + static_cast<std::size_t>(v.offset) * es;
  if (v.letters) {
    if (!v.scalar) *out++ = 'b';
    for (int i = 0; i < v.count; ++i) *out++ = v.letters[static_cast<unsigned char>(base[i * es])];
    if (!v.scalar) *out++ = ' ';
  } else {
    // The bits of the first element, most significant first.
    unsigned long long u = 0;
    std::memcpy(&u, base, es);
    *out++ = 'b';
    for (int i = static_cast<int>(8 * es) - 1; i >= 0; --i) *out++ = (u >> i) & 1 ? '1' : '0';
    *out++ = ' ';
  }
  for (char c : v.id) *out++ = c;
  *out++ = '\n';
  return out;
}

void TovaVcdWriter::stamp(long long now) {
  char text[24];
  text[0] = '#';
  char* end = std::to_chars(text + 1, text + sizeof text - 1, now).ptr;
  *end++ = '\n';
  out_->put(std::string_view(text, static_cast<std::size_t>(end - text)));
}

void TovaVcdWriter::writeTime(long long now, const std::vector<TovaNet*>& changedNets) {
  if (!started_) {
    stamp(now);
    out_->put("$dumpvars\n");
    for (Var& v : vars_) {
      if (!v.owner) continue;
      changed(v);
      out_->commit(line(v, out_->reserve(longestLine_)));
    }
    out_->put("$end\n");
    started_ = true;
    return;
  }
  bool stamped = false;
  for (const TovaNet* n : changedNets) {
    if (n->vcdIndex < 0) continue;
    for (int i : netVars_[static_cast<std::size_t>(n->vcdIndex)]) {
      Var& v = vars_[i];
      if (!v.owner || !changed(v)) continue;
      if (!stamped) {
        stamp(now);
        stamped = true;
      }
      out_->commit(line(v, out_->reserve(longestLine_)));
    }
  }
}

void TovaVcdWriter::finish(long long now) {
  stamp(now);
  out_->close();
}
