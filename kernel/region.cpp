// Regions and the configuration: elaboration of instances, generic and
// port maps.
#include <algorithm>
#include <cctype>
#include <string>

#include "scheduler.h"
#include "text.h"

namespace {

// Builds the tree of regions and binds generics and ports by name, ignoring case; a null name
// matches nothing. A region enters the scheduler's list when constructed and leaves it when
// destroyed, but gets its parent only from addChild, which instantiateWith calls once the factory
// has returned the child. setGeneric and connectSig then look up the formal in the child and raise
// a hard error when it does not exist. Path names are worked out from the parent links whenever
// they are asked for.
bool sameName(const char* a, const char* b) {
  if (!a || !b) return false;
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  // Both names must end together, so "clk" does not match "clk2".
  return *a == *b;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

Tova__s6::Tova__s6(bool, const char* name, const char* unitName, const char* archName, const char* location,
                   int kind, int unitNumber)
    : flags(0), name_(name ? name : ""), unit_(unitName ? unitName : ""), arch_(archName ? archName : ""),
      location_(location ? location : ""), kind_(kind), unitNumber_(unitNumber), parent_(nullptr) {
  TovaScheduler::instance().addRegion(this);
}

Tova__s6::~Tova__s6() { TovaScheduler::instance().removeRegion(this); }

void Tova__s6::addVar(Tova__s4* generic) { generics_.push_back(generic); }

void Tova__s6::addChild(Tova__s6* child) {
  // pathName climbs these links, so a region not yet added has the path ":" unless it is a
  // package.
  child->parent_ = this;
  children_.push_back(child);
}

void Tova__s6::addBlock(Tova__s6* block) { addChild(block); }

Tova__s4* Tova__s6::findGeneric(const char* name) const {
  // The search is linear and the first match wins.
  for (Tova__s4* g : generics_)
    if (sameName(g->name(), name)) return g;
  return nullptr;
}

Tova__s1* Tova__s6::findSignal(const char* name) const {
  for (Tova__s1* s : signals_)
    if (sameName(s->name(), name)) return s;
  return nullptr;
}

void Tova__s6::setGeneric(const char* name, const char* value, const TovaType* type) {
  setGeneric(name, value, nullptr, type);
}

void Tova__s6::setGeneric(const char* name, const char* value, const TovaConstraints* bounds, const TovaType*) {
  Tova__s4* g = findGeneric(name);
  if (!g) globalKernel->raise("no generic " + std::string(name ? name : "") + " in " + pathName());
  // Without bounds the generic keeps its present size, and value must supply that many bytes; with
  // bounds an array generic is resized first.
  g->assign(value, bounds);
}

void Tova__s6::connectSig(const char* formal, Tova__s1* actual, const TovaConstraints*, const void*) {
  Tova__s1* port = findSignal(formal);
  if (!port) globalKernel->raise("no port " + std::string(formal ? formal : "") + " in " + pathName());
  // A null actual leaves the port with its own storage. Otherwise the port shares the actual's,
  // starting at offset 0.
  if (actual) port->collapseOnto(actual, 0);
}

std::string Tova__s6::pathName() const {
  // A package's path ignores its parents: "Util" gives ":util:".
  if (kind_ == Tova::PackageBlk) return concat({":", lower(name_), ":"});
  std::string path = ":";
  std::vector<const Tova__s6*> chain;
  // The walk stops at the region without a parent and leaves its name out. It collects the
  // innermost region first, so the chain is read backwards: U1 inside TB below the root gives
  // ":tb:u1:". The closing colon lets callers append a name directly.
  for (const Tova__s6* r = this; r && r->parent_; r = r->parent_) chain.push_back(r);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += lower((*it)->name_) + ":";
  return path;
}

TovaConfigDecl::TovaConfigDecl(const char* name) : name_(name ? name : "") {
  // Without a global design the configuration is simply not registered.
  if (globalDesign) globalDesign->addConfiguration(this);
}

Tova__s6* TovaConfigDecl::instantiateWith(Tova__s6* parent, const char* label, const char* entity,
                                          Callback factory, FactoryTrampoline trampoline) {
  // An instance left out of the configuration is not built: the factory is not called and the
  // caller gets null.
  for (const std::string& out : leftOut_)
    if (sameName(out.c_str(), label)) return nullptr;
  // An instance without a label takes the name of its entity. A factory may return null, and then
  // nothing is added to the parent.
  Tova__s6* child = trampoline(factory, parent, label ? label : entity);
  if (child) parent->addChild(child);
  return child;
}

void TovaConfigDecl::mapWith(Tova__s6* parent, Tova__s6* child, Callback map, MapTrampoline trampoline, int count,
                             const void** words) {
  trampoline(map, parent, child, count, reinterpret_cast<char*>(words));
}

// The default configuration binds every instance alike, inside blocks and
// generate statements too, so entering and leaving them changes nothing.
void TovaConfigDecl::enterBlock(const char*, int) {}

void TovaConfigDecl::exitBlock(const char*) {}
