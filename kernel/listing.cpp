// The elaborated hierarchy as text: regions, their generics and signals with
// types and bounds, packages with signals, and every process in
// registration order.
#include "listing.h"

#include <string>

#include "scheduler.h"
#include "text.h"

namespace {

// Writes the listing in one pass: the regions below the root depth first, indented two spaces per
// level, then the packages that own signals, then the numbered processes. Lines are put together
// with concat and handed to the TovaOutput, which may still hold them on return, so the caller has
// to flush. The design is only read, through const pointers.
std::string boundsText(const TovaConstraints* b) {
  if (!b) return "";
  return concat({"(", std::to_string(b->left), b->direction == Tova::Downto ? " downto " : " to ",
                 std::to_string(b->right), ")"});
}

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
  // A collapsed port has another signal as its root, and its offset and element count are relative
  // to that signal.
  const Tova__s1* r = s->root();
  std::string text = (r->region() ? r->region()->pathName() : std::string(":")) + r->name();
  // A port that covers the whole actual gets no range, since the name alone says it.
  if (r->bounds && (s->rootOffset() != 0 || s->elementCount() != r->elementCount())) {
    // The offset counts elements from the left bound, so the direction gives the sign. With a left
    // bound of 7, direction -1, offset 2 and 3 elements, first is 7 - 2 = 5 and last is 5 - 2 = 3,
    // shown as "(5 downto 3)".
    int first = r->bounds->left + s->rootOffset() * r->bounds->direction;
    int last = first + (s->elementCount() - 1) * r->bounds->direction;
    text += first == last ? concat({"(", std::to_string(first), ")"})
                          : concat({"(", std::to_string(first), r->bounds->direction < 0 ? " downto " : " to ",
                                    std::to_string(last), ")"});
  }
  return text;
}

void printRegion(TovaOutput& out, const Tova__s6* r, int depth) {
  std::string indent(static_cast<std::size_t>(2 * depth), ' ');
  std::string unit = r->unitName();
  if (!r->archName().empty()) unit += "(" + r->archName() + ")";
  out.put(concat({indent, r->kind() == Tova::PackageBlk ? "package " : "region ", r->pathName(),
                  unit.empty() ? "" : " ", unit, r->location().empty() ? "" : "  ", r->location(), "\n"}));
  for (const Tova__s4* g : r->generics())
    out.put(concat({indent, "  generic ", g->name(), ": ", g->type ? g->type->name() : "?", boundsText(g->bounds),
                    "\n"}));
  for (const Tova__s1* s : r->signals()) {
    std::string actual = s->root() != s ? "  => " + actualText(s) : "";
    out.put(concat({indent, "  ", modeText(s->kind()), s->name(), ": ", s->type ? s->type->name() : "?",
                    boundsText(s->bounds), actual, "\n"}));
  }
  for (const Tova__s6* c : r->children()) printRegion(out, c, depth + 1);
}

}  // namespace

void printListing(TovaOutput& out, const Tova__s6* root, const std::vector<Tova__s6*>& regions,
                  const std::vector<Tova__s7*>& processes) {
  // The root has no line of its own; its children start at depth 0.
  if (root)
    for (const Tova__s6* c : root->children()) printRegion(out, c, 0);
  for (const Tova__s6* r : regions)
    if (r->kind() == Tova::PackageBlk && !r->signals().empty()) printRegion(out, r, 0);
  out.put("processes, in registration order:\n");
  int n = 0;
  for (const Tova__s7* p : processes) {
    // pathName of a region ends in a colon, so the process name can follow directly.
    std::string path = (p->owner() ? p->owner()->pathName() : std::string(":")) + p->pathName();
    // The label up to its first blank is the source position: ":138 tb" gives ":138" after the
    // file name, and a label without a blank is taken whole.
    out.put(concat({"  ", std::to_string(++n), " ", path, "  ", p->file(),
                    std::string_view(p->label()).substr(0, p->label().find(' ')), "\n"}));
  }
}
