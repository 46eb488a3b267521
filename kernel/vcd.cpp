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
const char* TovaVcdWriter::lettersOf(const TovaType* type) {
  auto [it, added] = letters_.try_emplace(type);
  if (added) {
    const auto* e = static_cast<const TovaEnumType*>(type);
    it->second.fill('?');
    for (int code = 0; code < e->literalCount() && code < 256; ++code)
      it->second[static_cast<std::size_t>(code)] =
          static_cast<char>(std::toupper(static_cast<unsigned char>(e->literal(code)[1])));
  }
  return it->second.data();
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
  std::size_t widest = 0;
  for (const Var& v : vars_) widest = std::max(widest, static_cast<std::size_t>(v.textSize));
  scratch_.resize(widest);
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
  bool letters = isCharacterEnum(et);
  Var v{net, s->rootOffset(), s->elementCount(), "", letters ? lettersOf(et) : nullptr, 0, 0, true,
        s->bounds == nullptr};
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
  v.text = texts_.size();
  texts_.resize(texts_.size() + static_cast<std::size_t>(v.textSize));
  std::string name = lower(s->name());
  const char* kind = letters ? "reg" : "integer";
  int width = letters ? s->elementCount() : 8 * s->elementSize();
  if (s->bounds)
    name += concat({"[", std::to_string(s->bounds->left), ":", std::to_string(s->bounds->right), "]"});
  out_->put(concat({"$var ", kind, " ", std::to_string(width), " ", v.id, " ", name, " $end\n"}));
  netVars_[netIndex].push_back(static_cast<int>(vars_.size()));
  vars_.push_back(std::move(v));
}

void TovaVcdWriter::format(const Var& v) {
  const std::size_t es = static_cast<std::size_t>(v.net->elemSize);
  const char* base = v.net->signal->value + static_cast<std::size_t>(v.offset) * es;
  char* out = scratch_.data();
  if (v.letters) {
    if (!v.scalar) *out++ = 'b';
    for (int i = 0; i < v.count; ++i) *out++ = v.letters[static_cast<unsigned char>(base[i * es])];
    if (!v.scalar) *out = ' ';
    return;
  }
  // The bits of the first element, most significant first.
  unsigned long long u = 0;
  std::memcpy(&u, base, es);
  *out++ = 'b';
  for (int i = static_cast<int>(8 * es) - 1; i >= 0; --i) *out++ = (u >> i) & 1 ? '1' : '0';
  *out = ' ';
}

bool TovaVcdWriter::writeIfChanged(Var& v) {
  format(v);
  char* last = texts_.data() + v.text;
  const std::size_t n = static_cast<std::size_t>(v.textSize);
  if (started_ && std::memcmp(last, scratch_.data(), n) == 0) return false;
  std::memcpy(last, scratch_.data(), n);
  return true;
}

void TovaVcdWriter::stamp(long long now) {
  char text[24];
  text[0] = '#';
  char* end = std::to_chars(text + 1, text + sizeof text - 1, now).ptr;
  *end++ = '\n';
  out_->put(std::string_view(text, static_cast<std::size_t>(end - text)));
}

void TovaVcdWriter::writeTime(long long now, const std::vector<TovaNet*>& changed) {
  if (!started_) {
    stamp(now);
    out_->put("$dumpvars\n");
    for (Var& v : vars_) {
      if (!v.owner) continue;
      writeIfChanged(v);
      out_->put(std::string_view(texts_.data() + v.text, static_cast<std::size_t>(v.textSize)));
      out_->put(v.id);
      out_->put('\n');
    }
    out_->put("$end\n");
    started_ = true;
    return;
  }
  bool stamped = false;
  for (const TovaNet* n : changed) {
    if (n->vcdIndex < 0) continue;
    for (int i : netVars_[static_cast<std::size_t>(n->vcdIndex)]) {
      Var& v = vars_[i];
      if (!v.owner || !writeIfChanged(v)) continue;
      if (!stamped) {
        stamp(now);
        stamped = true;
      }
      out_->put(std::string_view(texts_.data() + v.text, static_cast<std::size_t>(v.textSize)));
      out_->put(v.id);
      out_->put('\n');
    }
  }
}

void TovaVcdWriter::finish(long long now) {
  stamp(now);
  out_->close();
}
