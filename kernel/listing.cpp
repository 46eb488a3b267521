// The elaborated hierarchy as text: regions, their generics with types,
// bounds and values, signals with types and bounds, packages with signals,
// and every process in registration order.
#include "listing.h"

#include <cstring>
#include <string>

#include "scheduler.h"
#include "text.h"
#include "time_text.h"

namespace {

// Turns the elaborated design into indented text. printListing walks the region tree below the
// root, then the packages that have signals, then the processes, and sends each line to the output
// as it is built. valueText serves the generics: it goes from a type and raw bytes to VHDL
// notation, with putValue choosing by kind of type and arrays and records calling back into it for
// their elements. All of these append to one string, and none of them changes the design.
std::string boundsText(const TovaConstraints* b) {
  if (!b) return "";
  return concat({"(", std::to_string(b->left), b->direction == Tova::Downto ? " downto " : " to ",
                 std::to_string(b->right), ")"});
}

// Follows the base links to the end, so that a subtype of TIME, however deeply derived, still
// compares equal to TIME itself.
const TovaType* rootOf(const TovaType* t) {
  while (t->base()) t = t->base();
  return t;
}

// An enumeration of character literals only, as CHARACTER, BIT, std_ulogic.
bool isCharacterType(const TovaType* t) {
  if (!t || t->kind() != TovaType::EnumKind) return false;
  const auto* e = static_cast<const TovaEnumType*>(t);
  for (int i = 0; i < e->literalCount(); ++i)
    if (e->literal(i)[0] != '\'') return false;
  // An enumeration without literals passes the loop untested, so it is ruled out here.
  return e->literalCount() > 0;
}

// Enumeration values are read from a single byte, taken as unsigned so that positions above 127 do
// not turn negative. The wider kinds are copied out with memcpy, since a value inside a record or
// array need not be aligned for a direct read.
void putScalar(std::string& out, const TovaType* t, const char* bytes) {
  switch (t->kind()) {
    case TovaType::EnumKind:
      out += static_cast<const TovaEnumType*>(t)->literal(static_cast<unsigned char>(*bytes));
      return;
    case TovaType::IntegerKind: {
      int v;
      std::memcpy(&v, bytes, sizeof v);
      out += std::to_string(v);
      return;
    }
    case TovaType::PhysicalKind: {
      long long v;
      std::memcpy(&v, bytes, sizeof v);
      // Only types rooted in TIME get a unit; other physical values print as a bare count.
      out += rootOf(t) == TovaStandardPkg::Time ? formatTime(v) : std::to_string(v);
      return;
    }
    default: out += '?';
  }
}

void putIndex(std::string& out, const TovaType* index, int position) {
  if (index && index->kind() == TovaType::EnumKind) out += static_cast<const TovaEnumType*>(index)->literal(position);
  else out += std::to_string(position);
}

void putValue(std::string& out, const TovaType* t, const char* bytes, const TovaConstraints* bounds);

// The elements of dimensions `dimension` to the last, `bounds` pointing at
// the bounds of the first of them.
void putArray(std::string& out, const TovaArrayType* t, const char* bytes, const TovaConstraints* bounds, int dimension) {
  const TovaType* element = t->elementType();
  const int n = bounds[0].length();
  std::size_t stride = static_cast<std::size_t>(t->elementSize());
  // The stride is the element size times the lengths of the later dimensions. For a 2 by 3 array
  // of 4-byte integers the outer stride is 3 * 4 = 12, and in the inner call, where the loop does
  // not run, it is 4.
  for (int d = dimension; d < t->dims(); ++d) stride *= static_cast<std::size_t>(bounds[d - dimension + 1].length());
  // Only the last dimension can become a string, so a two-dimensional character array prints as an
  // aggregate of strings.
  if (dimension == t->dims() && isCharacterType(element)) {
    const auto* e = static_cast<const TovaEnumType*>(element);
    out += '"';
    for (int i = 0; i < n; ++i) {
      const char* literal = e->literal(static_cast<unsigned char>(bytes[i]));
      char c = literal[0] == '\'' ? literal[1] : '?';  // "?" for a byte past the last literal
      // VHDL doubles a quotation mark inside a string literal: the elements a, ", b print as
      // "a""b".
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
    return;
  }
  // VHDL has no aggregate of no elements; one element needs a named association.
  if (n == 0) {
    out += "()";
    return;
  }
  out += '(';
  if (n == 1) {
    // With one element the left bound is its index, so a lone 7 at index 3 prints as (3 => 7).
    putIndex(out, t->indexType(dimension), bounds[0].left);
    out += " => ";
  }
  for (int i = 0; i < n; ++i) {
    if (i) out += ", ";
    const char* p = bytes + static_cast<std::size_t>(i) * stride;
    // Each level steps the bounds on by one dimension. Elements get null instead, because these
    // bounds describe the outer array and an array element must use those of its own type.
    if (dimension < t->dims()) putArray(out, t, p, bounds + 1, dimension + 1);
    else putValue(out, element, p, nullptr);
  }
  out += ')';
}

void putRecord(std::string& out, const TovaRecordType* t, const char* bytes) {
  out += '(';
  // Without the name, a single field would read as a parenthesised expression, not as an
  // aggregate.
  if (t->fieldCount() == 1) out += concat({t->field(0).name, " => "});
  for (int i = 0; i < t->fieldCount(); ++i) {
    if (i) out += ", ";
    putValue(out, t->field(i).type, bytes + t->field(i).offset, nullptr);
  }
  out += ')';
}

// bounds: those of an array value, or null for the type's own.
void putValue(std::string& out, const TovaType* t, const char* bytes, const TovaConstraints* bounds) {
  if (t->isArray()) {
    const auto* a = static_cast<const TovaArrayType*>(t);
    // An array type with no bounds of its own, and none passed in, has no known length, so its
    // value prints as "?".
    if (!bounds) bounds = a->constraints(1);
    if (bounds) putArray(out, a, bytes, bounds, 1);
    else out += '?';
  } else if (t->kind() == TovaType::RecordKind) {
    putRecord(out, static_cast<const TovaRecordType*>(t), bytes);
  } else {
    putScalar(out, t, bytes);
  }
}

// Each text ends in a blank because the name is appended directly after it. Kinds not listed here
// print as plain signals.
const char* modeText(int kind) {
  switch (kind) {
    case Tova::InSig: return "port in ";
    case Tova::OutSig: return "port out ";
    case Tova::InoutSig: return "port inout ";
    case Tova::ConstDriverSig: return "constant driver ";
    default: return "signal ";
  }
}

// "<region path><name>" of the signal that owns a collapsed port's storage,
// with the element range when the port covers part of it.
std::string actualText(const Tova__s1* s) {
  const Tova__s1* r = s->root();
  std::string text = (r->region() ? r->region()->pathName() : std::string(":")) + r->name();
  if (r->bounds && (s->rootOffset() != 0 || s->elementCount() != r->elementCount())) {
    // Multiplying by the direction makes one formula serve both ways. For a root of 7 downto 0,
    // offset 2 and 4 elements, first is 7 - 2 = 5 and last is 5 - 3 = 2, giving "(5 downto 2)"; a
    // single element gives "(5)".
    int first = r->bounds->left + s->rootOffset() * r->bounds->direction;
    int last = first + (s->elementCount() - 1) * r->bounds->direction;
    text += first == last ? concat({"(", std::to_string(first), ")"})
                          : concat({"(", std::to_string(first), r->bounds->direction < 0 ? " downto " : " to ",
                                    std::to_string(last), ")"});
  }
  return text;
}

// Prints a region's own line, its generics and its signals before going down into its children,
// two more blanks of indent per level.
void printRegion(TovaOutput& out, const Tova__s6* r, int depth) {
  std::string indent(static_cast<std::size_t>(2 * depth), ' ');
  std::string unit = r->unitName();
  if (!r->archName().empty()) unit += "(" + r->archName() + ")";
  out.put(concat({indent, r->kind() == Tova::PackageBlk ? "package " : "region ", r->pathName(),
                  unit.empty() ? "" : " ", unit, r->location().empty() ? "" : "  ", r->location(), "\n"}));
  for (const Tova__s4* g : r->generics())
    out.put(concat({indent, "  generic ", g->name(), ": ", g->type ? g->type->name() : "?", boundsText(g->bounds),
                    g->type && g->value ? " := " + valueText(g->type, g->value, g->bounds) : "", "\n"}));
  for (const Tova__s1* s : r->signals()) {
    // A signal that is its own root has its own storage; any other is shown with the signal it is
    // collapsed onto.
    std::string actual = s->root() != s ? "  => " + actualText(s) : "";
    out.put(concat({indent, "  ", modeText(s->kind()), s->name(), ": ", s->type ? s->type->name() : "?",
                    boundsText(s->bounds), actual, "\n"}));
  }
  for (const Tova__s6* c : r->children()) printRegion(out, c, depth + 1);
}

}  // namespace

std::string valueText(const TovaType* type, const char* bytes, const TovaConstraints* bounds) {
  std::string text;
  putValue(text, type, bytes, bounds);
  return text;
}

// The root gets no line of its own: its children start at depth 0. A null root leaves out the tree
// but not the packages or processes.
void printListing(TovaOutput& out, const Tova__s6* root, const std::vector<Tova__s6*>& regions,
                  const std::vector<Tova__s7*>& processes) {
  if (root)
    for (const Tova__s6* c : root->children()) printRegion(out, c, 0);
  for (const Tova__s6* r : regions)
    if (r->kind() == Tova::PackageBlk && !r->signals().empty()) printRegion(out, r, 0);
  out.put("processes, in registration order:\n");
  int n = 0;
  for (const Tova__s7* p : processes) {
    std::string path = (p->owner() ? p->owner()->pathName() : std::string(":")) + p->pathName();
    // Cuts the label at its first blank, so ":138 tb" shows as ":138" right after the file name; a
    // label without a blank is kept whole.
    out.put(concat({"  ", std::to_string(++n), " ", path, "  ", p->file(),
                    std::string_view(p->label()).substr(0, p->label().find(' ')), "\n"}));
  }
}
