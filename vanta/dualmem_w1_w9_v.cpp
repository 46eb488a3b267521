// The block RAM model's architecture object: generics, ports, internal
// signals, constants, memory types, the memory packing functions and the
// elaboration operations.
#include "dualmem_w1_w9_v.h"

#include <string>
#include <vector>

#include "dualmem_w1_w9_v_behavior.h"
#include "frame.h"
#include "package_members.h"
#include "std_logic_1164.h"
#include "vital_timing.h"

using Arch = Vanta_dualmem_w1_w9_dualmem_w1_w9_v;
using package_members::rebuild;

namespace {

using SL = TovaStdLogic;

// Default values of the vector and string generics.
const char la0[256] = {};
const char la1[4] = {};
const char la2[12] = {};
const char la3[] = {'A', 'L', 'L'};
const char la4[] = {'W', 'R', 'I', 'T', 'E', '_', 'F', 'I', 'R', 'S', 'T'};

// How a generic is typed and what its default is.
enum class Shape {
  Boolean,       // BOOLEAN FALSE
  Time,          // VitalDelayType 0 fs
  Delay01,       // VitalDelayType01 (0 fs, 0 fs), from a builder
  Delay01Array,  // VitalDelayArrayType01 (length - 1 downto 0), from a builder
  TimeArray,     // VitalDelayArrayType (length - 1 downto 0), from a builder
  Bits,          // BIT_VECTOR (0 to length - 1), literal
  Text,          // STRING (1 to length), literal
};

struct GenericDecl {
  std::string name;
  Shape shape;
  int length;
  const char* literal;
};

// The pins of the tipd_ group, in its own order.
constexpr DualmemTimingPin kWirePins[] = {
    {"addra", "", 14}, {"clka", "", 0}, {"dia", "", 1}, {"ena", "", 0},  {"ssra", "", 0},
    {"wea", "", 0},    {"addrb", "", 11}, {"clkb", "", 0}, {"dib", "", 8}, {"dipb", "", 1},
    {"enb", "", 0},    {"web", "", 0},    {"ssrb", "", 0},
};

std::string hex2(int v) {
  const char* digits = "0123456789abcdef";
  return {digits[v / 16], digits[v % 16]};
}

// The 146 generics in declaration order.
std::vector<GenericDecl> makeGenericDecls() {
  std::vector<GenericDecl> d;
  for (const char* n : {"timingcheckson", "xon", "msgon"}) d.push_back({n, Shape::Boolean, 0, nullptr});
  for (const DualmemTimingPin& p : kWirePins)
    d.push_back({std::string("tipd_") + p.name, p.width ? Shape::Delay01Array : Shape::Delay01, p.width, nullptr});
  d.push_back({"tpd_clka_doa", Shape::Delay01Array, 1, nullptr});
  d.push_back({"tpd_clkb_dob", Shape::Delay01Array, 8, nullptr});
  d.push_back({"tpd_clkb_dopb", Shape::Delay01Array, 1, nullptr});
  for (const char* check : {"tsetup_", "thold_"})
    for (const DualmemTimingPin& p : dualmemCheckedPins)
      for (const char* edge : {"_negedge_posedge", "_posedge_posedge"})
        d.push_back({std::string(check) + p.name + "_" + p.clock + edge, p.width ? Shape::TimeArray : Shape::Time,
                     p.width, nullptr});
  for (const char* n : {"tpw_clka_negedge", "tpw_clka_posedge", "tpw_clkb_negedge", "tpw_clkb_posedge"})
    d.push_back({n, Shape::Time, 0, nullptr});
  for (int h = 0; h < 64; ++h) d.push_back({"init_" + hex2(h), Shape::Bits, 256, la0});
  for (int p = 0; p < 8; ++p) d.push_back({"initp_" + hex2(p), Shape::Bits, 256, la0});
  d.push_back({"init_a", Shape::Bits, 4, la1});
  d.push_back({"init_b", Shape::Bits, 12, la2});
  d.push_back({"sim_collision_check", Shape::Text, 3, la3});
  d.push_back({"srval_a", Shape::Bits, 4, la1});
  d.push_back({"srval_b", Shape::Bits, 12, la2});
  d.push_back({"write_mode_a", Shape::Text, 11, la4});
  d.push_back({"write_mode_b", Shape::Text, 11, la4});
  return d;
}

const std::vector<GenericDecl>& genericDecls() {
  static const std::vector<GenericDecl> decls = makeGenericDecls();
  return decls;
}

// Byte size of the default value a builder makes for generic k.
int builderBytes(const GenericDecl& g) {
  switch (g.shape) {
    case Shape::Delay01: return 16;
    case Shape::Delay01Array: return 16 * g.length;
    case Shape::TimeArray: return 8 * g.length;
    default: return 0;
  }
}

void buildGeneric(Tova__s4& generic, const GenericDecl& g) {
  const Ieee_vital_timing& vt = *IeeeVital_timing;
  TovaConstraints b;
  switch (g.shape) {
    case Shape::Boolean:
      rebuild(generic, g.name.c_str(), TovaSA::charToMem(0), static_cast<const TovaType*>(TovaStandardPkg::Boolean),
              false);
      return;
    case Shape::Time:
      rebuild(generic, g.name.c_str(), TovaSA::int64ToMem(0), static_cast<const TovaType*>(&vt.VitalDelayType), false);
      return;
    case Shape::Delay01: {
      Arch::gPE_ builder(static_cast<int>(&g - genericDecls().data()));
      rebuild(generic, g.name.c_str(), builder.getVal(), static_cast<const TovaType*>(&vt.VitalDelayType01), false);
      return;
    }
    case Shape::Delay01Array:
    case Shape::TimeArray: {
      Arch::gPE_ builder(static_cast<int>(&g - genericDecls().data()));
      b.setConstraints(g.length - 1, 0, Tova::Downto);
      const TovaType* t = g.shape == Shape::TimeArray ? &vt.VitalDelayArrayType : &vt.VitalDelayArrayType01;
      rebuild(generic, g.name.c_str(), builder.getVal(), static_cast<const TovaConstraints*>(&b), t, false);
      return;
    }
    case Shape::Bits:
    case Shape::Text: {
      const TovaType* t = g.shape == Shape::Bits ? static_cast<const TovaType*>(TovaStandardPkg::Bit_vector)
                                                 : static_cast<const TovaType*>(TovaStandardPkg::String);
      const int first = g.shape == Shape::Bits ? 0 : 1;
      b.setConstraints(first, first + g.length - 1, Tova::To);
      rebuild(generic, g.name.c_str(), g.literal, static_cast<const TovaConstraints*>(&b), t, false);
      return;
    }
  }
}

// A port or internal signal: its member, name, kind and, for a vector, its
// left bound (it descends to 0); -1 for a scalar.
struct SignalDecl {
  Tova__s1 Arch::*member;
  const char* name;
  int kind;
  int left;
};

constexpr SignalDecl kPorts[] = {
    {&Arch::doa, "doa", Tova::OutSig, 0},    {&Arch::dob, "dob", Tova::OutSig, 7},
    {&Arch::dopb, "dopb", Tova::OutSig, 0},  {&Arch::addra, "addra", Tova::InSig, 13},
    {&Arch::addrb, "addrb", Tova::InSig, 10}, {&Arch::clka, "clka", Tova::InSig, -1},
    {&Arch::clkb, "clkb", Tova::InSig, -1},  {&Arch::dia, "dia", Tova::InSig, 0},
    {&Arch::dib, "dib", Tova::InSig, 7},     {&Arch::dipb, "dipb", Tova::InSig, 0},
    {&Arch::ena, "ena", Tova::InSig, -1},    {&Arch::enb, "enb", Tova::InSig, -1},
    {&Arch::ssra, "ssra", Tova::InSig, -1},  {&Arch::ssrb, "ssrb", Tova::InSig, -1},
    {&Arch::wea, "wea", Tova::InSig, -1},    {&Arch::web, "web", Tova::InSig, -1},
};

constexpr SignalDecl kDelayedInputs[] = {
    {&Arch::addra_ipd, "addra_ipd", Tova::InternalSig, 13}, {&Arch::clka_ipd, "clka_ipd", Tova::InternalSig, -1},
    {&Arch::dia_ipd, "dia_ipd", Tova::InternalSig, 0},      {&Arch::ena_ipd, "ena_ipd", Tova::InternalSig, -1},
    {&Arch::ssra_ipd, "ssra_ipd", Tova::InternalSig, -1},   {&Arch::wea_ipd, "wea_ipd", Tova::InternalSig, -1},
    {&Arch::addrb_ipd, "addrb_ipd", Tova::InternalSig, 10}, {&Arch::clkb_ipd, "clkb_ipd", Tova::InternalSig, -1},
    {&Arch::dib_ipd, "dib_ipd", Tova::InternalSig, 7},      {&Arch::dipb_ipd, "dipb_ipd", Tova::InternalSig, 0},
    {&Arch::enb_ipd, "enb_ipd", Tova::InternalSig, -1},     {&Arch::ssrb_ipd, "ssrb_ipd", Tova::InternalSig, -1},
    {&Arch::web_ipd, "web_ipd", Tova::InternalSig, -1},
};

// Packs slv into `length` words of `width` bits in twoD (a word array of
// 2048 words of wordBytes bytes), through the scratch word `intermediate`.
// Each slice and word index is checked before it is touched, so a vector
// too short or too long for the memory is a hard error, never an access
// outside a buffer.
const char* packWords(Tova__s4& twoD, Tova__s4& intermediate, int wordBytes, int length, int width, const char* slv,
                      const TovaConstraints* b) {
  twoD.setDefaultValue(nullptr);
  package_members::resetArray(intermediate, width - 1, 0, Tova::Downto, SL::U);
  for (int i = 0; i < length; ++i) {
    const int high = i * width + width - 1;
    TovaBaseArrayType::checkRangeOfSliceOp(b->left, b->right, b->direction, high, i * width, Tova::Downto);
    TOVAMEMARRAYCPY(intermediate.value, intermediate.byteSize, slv + (b->left - high), width);
    TovaBaseArrayType::checkRangeOfIndexOp(2047, 0, Tova::Downto, i);
    TOVAMEMARRAYCPY(twoD.value + (2047 - i) * wordBytes, wordBytes, intermediate.value, intermediate.byteSize);
  }
  char* result = TovaMemPool::getTransientMemory(static_cast<std::size_t>(twoD.byteSize));
  std::memcpy(result, twoD.value, static_cast<std::size_t>(twoD.byteSize));
  return result;
}

}  // namespace

Arch::gPE_::gPE_(int k) {
  size_ = builderBytes(genericDecls()[static_cast<std::size_t>(k)]);
  char* v = TovaMemPool::getTransientMemory(static_cast<std::size_t>(size_));
  TOVAMEMSETINT64(v, 0, size_ / 8);
  value_ = v;
}

Arch* createVanta_dualmem_w1_w9_dualmem_w1_w9_v(const char* instanceName) { return tovaCreate<Arch>(instanceName); }

// A failing generic leaves the members default-constructed or whole, so the
// unwinding destroys each exactly once; no generic is registered before all
// of them are built.
Arch::Vanta_dualmem_w1_w9_dualmem_w1_w9_v(const char* instanceName)
    : Tova__s6(false, instanceName, "dualmem_w1_w9", "DUALMEM_W1_W9_V",
               (std::string(dualmemFilename) + ":63473").c_str(), Tova::ArchBlk, 0) {
  const std::vector<GenericDecl>& decls = genericDecls();
  for (int k = 0; k < count; ++k) buildGeneric(genericObjects[k], decls[static_cast<std::size_t>(k)]);
  for (Tova__s4& g : genericObjects) addVar(&g);
}

// Members go in reverse order by themselves; the signals through their
// virtual destructors.
Arch::~Vanta_dualmem_w1_w9_dualmem_w1_w9_v() = default;

void Arch::constructPorts() {
  const TovaType* slv = &IeeeStd_logic_1164->std_logic_vector;
  for (const SignalDecl& p : kPorts) {
    Tova__s1& port = this->*p.member;
    if (p.left >= 0)
      port.initialize(p.name, slv, MKConstr(p.left, 0, Tova::Downto), this, p.kind, nullptr, true);
    else
      port.initialize(p.name, TovaStdLogic::Std_ulogic, this, p.kind, nullptr);
    port.setDefaultValue(nullptr);
  }
  setInterfaceConstructed();
}

void Arch::constructObject() {
  const TovaType* slv = &IeeeStd_logic_1164->std_logic_vector;
  for (const SignalDecl& s : kDelayedInputs) {
    Tova__s1& signal = this->*s.member;
    if (s.left >= 0) {
      signal.initialize(s.name, slv, MKConstr(s.left, 0, Tova::Downto), this, s.kind, nullptr, true);
      std::memset(signal.value, SL::X, static_cast<std::size_t>(signal.elementCount()));
      signal.setDefaultExprFlag(true);
    } else {
      signal.initialize(s.name, TovaStdLogic::Std_ulogic, this, s.kind, TovaSA::charToMem(SL::X));
    }
  }

  const TovaType* delay = &IeeeVital_timing->VitalDelayType;
  const TovaType* integer = TovaStandardPkg::Integer;
  rebuild(setup_all, "setup_all", delay, TovaSA::int64ToMem(1000000), false);
  rebuild(setup_read_first, "setup_read_first", delay, TovaSA::int64ToMem(1000000), false);
  rebuild(length_a, "length_a", integer, TovaSA::intToMem(16384), false);
  rebuild(length_b, "length_b", integer, TovaSA::intToMem(2048), false);
  rebuild(width_a, "width_a", integer, TovaSA::intToMem(1), false);
  rebuild(width_b, "width_b", integer, TovaSA::intToMem(8), false);
  rebuild(parity_width_b, "parity_width_b", integer, TovaSA::intToMem(1), false);

  // The element subtypes belong to nobody and live as long as the program.
  const TovaType* word = new TovaArrayType("", "", slv, 7, 0, Tova::Downto);
  rebuild(Two_D_array_typeBase, "Two_D_array_typeBase", "", word, static_cast<const TovaType*>(integer));
  rebuild(Two_D_array_type, "Two_D_array_type", "", static_cast<const TovaType*>(&Two_D_array_typeBase), 2047, 0,
          static_cast<int>(Tova::Downto));
  const TovaType* parity = new TovaArrayType("", "", slv, 0, 0, Tova::Downto);
  rebuild(Two_D_parity_array_typeBase, "Two_D_parity_array_typeBase", "", parity,
          static_cast<const TovaType*>(integer));
  rebuild(Two_D_parity_array_type, "Two_D_parity_array_type", "",
          static_cast<const TovaType*>(&Two_D_parity_array_typeBase), 2047, 0, static_cast<int>(Tova::Downto));
}

// The behaviour process is registered before the wire-delay processes,
// which the WireDelay block adds in architectureInstantiate.
void Arch::vhdlArchImplement() {
  constructObject();
  globalDesign->addProcess(tovaCreate<Vanta_dualmem_w1_w9_dualmem_w1_w9_v_vitalbehavior>(":63501 VITALBehavior", this),
                           255);
}

void Arch::architectureInstantiate(TovaConfigDecl* config) {
  auto* block = tovaCreate<Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay>("WireDelay", this, config);
  addBlock(block);
  block->vhdlArchImplement();
  config->enterBlock("WireDelay");
  block->architectureInstantiate(config);
  config->exitBlock("WireDelay");
}

const char* Arch::F2B(int length, int width, const char* slvBytes, const TovaConstraints* slvBounds) {
  static Tova__s4 two_d_array("two_d_array", &Two_D_array_type, nullptr, true);
  static Tova__s4 intermediate("intermediate", &IeeeStd_logic_1164->std_logic_vector,
                               MKConstr(width - 1, 0, Tova::Downto), nullptr, true);
  return packWords(two_d_array, intermediate, 8, length, width, slvBytes, slvBounds);
}

const char* Arch::F3h(int length, int width, const char* slvBytes, const TovaConstraints* slvBounds) {
  static Tova__s4 two_d_parity_array("two_d_parity_array", &Two_D_parity_array_type, nullptr, true);
  static Tova__s4 intermediate("intermediate", &IeeeStd_logic_1164->std_logic_vector,
                               MKConstr(width - 1, 0, Tova::Downto), nullptr, true);
  return packWords(two_d_parity_array, intermediate, 1, length, width, slvBytes, slvBounds);
}
