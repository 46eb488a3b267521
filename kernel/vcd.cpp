// VCD waveform output.
#include "vcd.h"

#include <algorithm>
#include <cctype>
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

// An element of an enumeration of character literals: its character, in
// upper case ('U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-' for std_ulogic).
char elementChar(const TovaType* type, char code) {
  const char* lit = static_cast<const TovaEnumType*>(type)->literal(static_cast<unsigned char>(code));
  return static_cast<char>(std::toupper(static_cast<unsigned char>(lit[1])));
}

const TovaType* elementType(const TovaType* t) {
  return t && t->isArray() ? static_cast<const TovaBaseArrayType*>(t)->elementType() : t;
}

bool isCharacterEnum(const TovaType* t) {
  return t && t->kind() == TovaType::EnumKind && static_cast<const TovaEnumType*>(t)->literal(0)[0] == '\'';
}

}  // namespace

TovaVcdWriter::TovaVcdWriter(const std::string& path) : out_(nullptr), close_(false) {
  if (path == "-") {
    out_ = stdout;
  } else {
    out_ = std::fopen(path.c_str(), "w");
    close_ = true;
    if (!out_) globalKernel->raise("cannot write the waveform file " + path + ": " + std::strerror(errno));
  }
}

TovaVcdWriter::~TovaVcdWriter() {
  if (close_) std::fclose(out_);
  else std::fflush(out_);
}

void TovaVcdWriter::declare(const Tova__s6* root, const std::vector<Tova__s6*>& packages) {
  const auto& nets = TovaScheduler::instance().nets();
  netVars_.assign(nets.size(), {});
  for (std::size_t i = 0; i < nets.size(); ++i) nets[i]->vcdIndex = static_cast<int>(i);
  std::fprintf(out_, "$version tovaengine 1.0 $end\n$timescale 1 fs $end\n");
  if (root) {
    for (const Tova__s6* child : root->children()) declareRegion(child);
  }
  for (const Tova__s6* p : packages) {
    if (p->signals().empty()) continue;
    declareRegion(p);
  }
  std::fprintf(out_, "$enddefinitions $end\n");
}

void TovaVcdWriter::declareRegion(const Tova__s6* region) {
  std::fprintf(out_, "$scope module %s $end\n", lower(region->name()).c_str());
  for (const Tova__s1* s : region->signals()) declareSignal(s);
  for (const Tova__s6* child : region->children()) declareRegion(child);
  std::fprintf(out_, "$upscope $end\n");
}

void TovaVcdWriter::declareSignal(const Tova__s1* s) {
  const TovaNet* net = s->net();
  if (!net || net->vcdIndex < 0) return;
  std::size_t netIndex = static_cast<std::size_t>(net->vcdIndex);
  Var v{net, s->rootOffset(), s->elementCount(), "", "", true, s->bounds == nullptr};
  for (int i : netVars_[netIndex]) {
    if (vars_[i].offset == v.offset && vars_[i].count == v.count) {
      v.id = vars_[i].id;
      v.owner = false;
    }
  }
  if (v.id.empty()) v.id = idCode(static_cast<int>(vars_.size()));
  std::string name = lower(s->name());
  const TovaType* et = elementType(s->type);
  const char* kind = isCharacterEnum(et) ? "reg" : "integer";
  int width = isCharacterEnum(et) ? s->elementCount() : 8 * s->elementSize();
  if (s->bounds)
    name += concat({"[", std::to_string(s->bounds->left), ":", std::to_string(s->bounds->right), "]"});
  std::fprintf(out_, "$var %s %d %s %s $end\n", kind, width, v.id.c_str(), name.c_str());
  netVars_[netIndex].push_back(static_cast<int>(vars_.size()));
  vars_.push_back(v);
}

std::string TovaVcdWriter::valueText(const Var& v) const {
  const Tova__s1* s = v.net->signal;
  const TovaType* et = elementType(s->type);
  const char* base = s->value + static_cast<std::size_t>(v.offset) * v.net->elemSize;
  if (isCharacterEnum(et)) {
    std::string bits;
    for (int i = 0; i < v.count; ++i) bits += elementChar(et, base[i * v.net->elemSize]);
    return v.scalar ? bits : "b" + bits + " ";
  }
  // Other scalars: the binary form of the value (first element).
  long long x = 0;
  std::memcpy(&x, base, static_cast<std::size_t>(v.net->elemSize));
  if (v.net->elemSize == 4) x = static_cast<int>(x);
  if (v.net->elemSize == 1) x = static_cast<unsigned char>(*base);
  std::string bits;
  unsigned long long u = static_cast<unsigned long long>(x);
  int width = 8 * v.net->elemSize;
  for (int i = width - 1; i >= 0; --i) bits += ((u >> i) & 1) ? '1' : '0';
  return "b" + bits + " ";
}

void TovaVcdWriter::writeVar(Var& v) {
  if (!v.owner) return;
  std::string text = valueText(v);
  if (started_ && text == v.last) return;
  v.last = text;
  std::fprintf(out_, "%s%s\n", text.c_str(), v.id.c_str());
}

void TovaVcdWriter::writeTime(long long now, const std::vector<TovaNet*>& changed) {
  if (!started_) {
    std::fprintf(out_, "#%lld\n$dumpvars\n", now);

    for (Var& v : vars_) writeVar(v);
    std::fprintf(out_, "$end\n");
    started_ = true;
    return;
  }
  bool stamped = false;
  for (const TovaNet* n : changed) {
    if (n->vcdIndex < 0) continue;
    for (int i : netVars_[static_cast<std::size_t>(n->vcdIndex)]) {
      Var& v = vars_[i];
      if (!v.owner) continue;
      std::string text = valueText(v);
      if (text == v.last) continue;
      if (!stamped) {
        std::fprintf(out_, "#%lld\n", now);
        stamped = true;
      }
      v.last = text;
      std::fprintf(out_, "%s%s\n", text.c_str(), v.id.c_str());
    }
  }
}

void TovaVcdWriter::finish(long long now) { std::fprintf(out_, "#%lld\n", now); }
