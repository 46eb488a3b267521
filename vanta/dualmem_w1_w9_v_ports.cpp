// The block RAM model's behaviour process, the rest of an activation: the
// timing checks, the two ports' clock-edge operations by write mode with
// their collisions, and the outputs through their path delays.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "cellpkg.h"
#include "dualmem_w1_w9_v_behavior.h"
#include "dualmem_w1_w9_v_body.h"
#include "std_logic_1164.h"
#include "vital_timing.h"

using Arch = Vanta_dualmem_w1_w9_dualmem_w1_w9_v;
using Behavior = Vanta_dualmem_w1_w9_dualmem_w1_w9_v_vitalbehavior;
using namespace dualmem_body;

namespace {

using SL = TovaStdLogic;

constexpr int kReadFirst = 1, kNoChange = 2;
constexpr long long kRemoval = 1000;  // 1 ps
constexpr char kRisingEdge = 8;       // 'R' of VitalTableSymbolType
constexpr char kOnEvent = 0;

// A setup/hold check of one input bit: the slot of its flag and record,
// its delayed signal and the bit's element offset there (also its element
// in the vector generics), its name in messages with the name's bounds, the
// pin's first setup
// generic (its _negedge_posedge one; the _posedge_posedge one and the two
// hold generics 22 further on follow it), its port, and whether the write
// enable enables it too.
struct Check {
  int slot;
  Tova__s1 Arch::*signal;
  int offset;
  std::string name;
  TovaConstraints nameBounds;
  int setupGeneric;
  bool portA;
  bool data;
};

// The 41 checks in call order.
std::vector<Check> makeChecks() {
  std::vector<Check> checks;
  auto pin = [&](int slot, Tova__s1 Arch::*signal, const char* name, int setup, bool a) {
    checks.push_back({slot, signal, 0, name, {}, setup, a, false});
  };
  auto vector = [&](int firstSlot, Tova__s1 Arch::*signal, const char* name, int left, int setup, bool a, bool data) {
    for (int i = 0; i <= left; ++i)
      checks.push_back(
          {firstSlot + i, signal, left - i, std::string(name) + "(" + std::to_string(i) + ")", {}, setup, a, data});
  };
  const int s = Arch::tsetup_first;
  pin(15, &Arch::ena_ipd, "ENA", s + 4, true);
  pin(16, &Arch::ssra_ipd, "SSRA", s + 6, true);
  pin(17, &Arch::wea_ipd, "WEA", s + 8, true);
  vector(0, &Arch::addra_ipd, "ADDRA", 13, s + 0, true, false);
  vector(14, &Arch::dia_ipd, "DIA", 0, s + 2, true, true);
  pin(38, &Arch::enb_ipd, "ENB", s + 16, false);
  pin(39, &Arch::ssrb_ipd, "SSRB", s + 18, false);
  pin(40, &Arch::web_ipd, "WEB", s + 20, false);
  vector(18, &Arch::addrb_ipd, "ADDRB", 10, s + 10, false, false);
  vector(29, &Arch::dib_ipd, "DIB", 7, s + 12, false, true);
  vector(37, &Arch::dipb_ipd, "DIPB", 0, s + 14, false, true);
  for (Check& c : checks) c.nameBounds = Literal(c.name).bounds;
  return checks;
}

const std::vector<Check>& checks() {
  static const std::vector<Check> table = makeChecks();
  return table;
}

long long timeAt(const Tova__s4& g, int element) {
  long long t;
  std::memcpy(&t, g.value + 8 * element, 8);
  return t;
}

const Literal kHeader("/DUALMEM_W1_W9");
const Literal kClka("CLKA"), kClkb("CLKB");

// Position of bit `bit` of word `word` in a Two_D_array_type value, the
// indexes checked first.
int bitByte(int word, int bit) {
  TovaBaseArrayType::checkRangeOfIndexOp(2047, 0, Tova::Downto, word);
  TovaBaseArrayType::checkRangeOfIndexOp(7, 0, Tova::Downto, bit);
  return (2047 - word) * 8 + (7 - bit);
}

int wordByte(int word) {
  TovaBaseArrayType::checkRangeOfIndexOp(2047, 0, Tova::Downto, word);
  return (2047 - word) * 8;
}

}  // namespace

// ---- timing checks

void Behavior::timingChecks() {
  Arch& a = *owner;
  Ieee_std_logic_1164& logic = *IeeeStd_logic_1164;
  const char xon = a.generic(Arch::xon).value[0], msgon = a.generic(Arch::msgon).value[0];
  const bool enA = logic.G4T(ena_ipd_sampled.value[0]) == SL::One;
  const bool enB = logic.G4T(enb_ipd_sampled.value[0]) == SL::One;
  const bool weA = logic.G4T(wea_ipd_sampled.value[0]) == SL::One;
  const bool weB = logic.G4T(web_ipd_sampled.value[0]) == SL::One;
  for (const Check& c : checks()) {
    // The enables are the controls sampled at the port's last clock event;
    // the port's own enable is always checked.
    const bool self = c.signal == &Arch::ena_ipd || c.signal == &Arch::enb_ipd;
    const bool enabled = self || ((c.portA ? enA : enB) && (!c.data || (c.portA ? weA : weB)));
    Tova__s1& ref = c.portA ? a.clka_ipd : a.clkb_ipd;
    const Literal& refName = c.portA ? kClka : kClkb;
    const Tova__s4* g = a.genericObjects + c.setupGeneric;  // tsetup neg, pos; thold 22 on: neg, pos
    IeeeVital_timing->GaV(this, tviol[c.slot].value, tmkr[c.slot].value, &(a.*c.signal), c.offset, c.offset,
                          c.name.c_str(), &c.nameBounds, 0, &ref, 0, 0, refName.text, &refName.bounds, 0,
                          timeAt(g[1], c.offset), timeAt(g[0], c.offset), timeAt(g[22], c.offset),
                          timeAt(g[23], c.offset), enabled, kRisingEdge, kHeader.text, &kHeader.bounds, xon, msgon,
                          SevWarning, 1, 1, 1, 1);
  }
  const std::pair<Tova__s1*, bool> clocks[] = {{&a.clka_ipd, enA}, {&a.clkb_ipd, enB}};
  for (const auto& [clock, enabled] : clocks) {
    const bool isA = clock == &a.clka_ipd;
    const Literal& name = isA ? kClka : kClkb;
    IeeeVital_timing->Gdk(this, (isA ? pviol_clka : pviol_clkb).value, (isA ? pinfo_clka : pinfo_clkb).value, clock,
                          0, 0, name.text, &name.bounds, 0, 0,
                          timeAt(a.generic(isA ? Arch::tpw_clka_posedge : Arch::tpw_clkb_posedge), 0),
                          timeAt(a.generic(isA ? Arch::tpw_clka_negedge : Arch::tpw_clkb_negedge), 0), enabled,
                          kHeader.text, &kHeader.bounds, xon, msgon, SevWarning);
  }
  auto raised = [](const Tova__s4& period, std::span<const Tova__s4> flags) {
    return period.value[0] != SL::Zero ||
           std::any_of(flags.begin(), flags.end(), [](const Tova__s4& f) { return f.value[0] != SL::Zero; });
  };
  raisedA = raised(pviol_clka, std::span(tviol, kPortABits));
  raisedB = raised(pviol_clkb, std::span(tviol + kPortABits, kCheckedBits - kPortABits));
}

namespace {

// first "or" flags(0) "or" ... "or" flags(count - 1), left to right.
char orFold(Ieee_std_logic_1164& logic, char first, std::span<const Tova__s4> flags) {
  char v = first;
  for (const Tova__s4& f : flags) v = logic.G1g(v, f.value[0]);
  return v;
}

}  // namespace

// The OR of each port's flags, left to right through std_logic_1164; all
// of them '0' give '0'.
void Behavior::portViolations() {
  Ieee_std_logic_1164& logic = *IeeeStd_logic_1164;
  violationa.value[0] = raisedA ? orFold(logic, pviol_clka.value[0], std::span(tviol, kPortABits)) : SL::Zero;
  violationb.value[0] =
      raisedB ? orFold(logic, pviol_clkb.value[0], std::span(tviol + kPortABits, kCheckedBits - kPortABits))
              : SL::Zero;
}

// Two clock edges less than 1 ns apart while both ports touch the shared
// bit and one of them writes: the collision window, always marked 'X' and
// never reported by the check itself.
void Behavior::clockChecks() {
  Arch& a = *owner;
  violationclkab.value[0] = SL::Zero;
  setBool(violationclkab_s0, false);
  setBool(violation_s1, false);
  setBool(violation_s3, false);
  if (intOf(collision_type) != 0) {
    const char weA = wea_ipd_sampled.value[0], weB = web_ipd_sampled.value[0];
    const int modeA = intOf(wr_mode_a), modeB = intOf(wr_mode_b);
    const bool e = isTrue(has_overlap) && ena_ipd_sampled.value[0] == SL::One && enb_ipd_sampled.value[0] == SL::One;
    auto lastEventsDiffer = [&] { return a.clka_ipd.getLastEvent() != a.clkb_ipd.getLastEvent(); };
    long long setupAll, setupReadFirst;
    std::memcpy(&setupAll, a.setup_all.value, 8);
    std::memcpy(&setupReadFirst, a.setup_read_first.value, 8);
    // bTests: clkb tested against clka.
    auto check = [&](Tova__s4& violation, Tova__s4& data, bool bTests, long long recovery, bool enabled) {
      Tova__s1& test = bTests ? a.clkb_ipd : a.clka_ipd;
      Tova__s1& ref = bTests ? a.clka_ipd : a.clkb_ipd;
      const Literal& testName = bTests ? kClkb : kClka;
      const Literal& refName = bTests ? kClka : kClkb;
      IeeeVital_timing->GcK(this, violation.value, data.value, &test, 0, 0, testName.text, &testName.bounds, 0, &ref,
                            0, 0, refName.text, &refName.bounds, 0, recovery, kRemoval, 1, enabled, kRisingEdge,
                            kHeader.text, &kHeader.bounds, 1, 0, SevWarning, 1, 1, 1, 1);
    };
    check(tviol_clkb_clka_all, tmkr_clkb_clka_all, true, setupAll,
          e && ((weB == SL::One && modeB != kReadFirst) || (weA == SL::One && modeA != kReadFirst && weB == SL::Zero)));
    check(tviol_clka_clkb_all, tmkr_clka_clkb_all, false, setupAll,
          e && ((weA == SL::One && modeA != kReadFirst) || (weB == SL::One && weA == SL::Zero && modeB != kReadFirst)));
    check(tviol_clkb_clka_read_first, tmkr_clkb_clka_read_first, true, setupReadFirst,
          e && weB == SL::One && modeB == kReadFirst && lastEventsDiffer());
    check(tviol_clka_clkb_read_first, tmkr_clka_clkb_read_first, false, setupReadFirst,
          e && weA == SL::One && modeA == kReadFirst && lastEventsDiffer());
  }
  Ieee_std_logic_1164& logic = *IeeeStd_logic_1164;
  violationclkab.value[0] =
      logic.G1g(logic.G1g(logic.G1g(tviol_clkb_clka_all.value[0], tviol_clka_clkb_all.value[0]),
                          tviol_clkb_clka_read_first.value[0]),
                tviol_clka_clkb_read_first.value[0]);
}

void Behavior::betweenClockEvents() {
  setBool(violationclkab_s0, false);
  setBool(violation_s1, false);
  setBool(violation_s3, false);
  for (Tova__s4* flag : {&tviol_clkb_clka_all, &tviol_clka_clkb_all, &tviol_clkb_clka_read_first,
                         &tviol_clka_clkb_read_first})
    flag->value[0] = SL::Zero;
  violationclkab.value[0] = SL::Zero;
  setBool(wr_a_later, false);
  setBool(wr_b_later, false);
}

// ---- port operations

namespace {

// Marks `count` elements from `first` with 'X'.
void mark(char* first, int count) { std::memset(first, SL::X, static_cast<std::size_t>(count)); }

}  // namespace

void Behavior::reportCollision(char kind) {
  const int type = intOf(collision_type);
  if (type != 1 && type != 3) return;
  TovaConstraints pathBounds;
  const char* path = TovaStringVar::getPathName('e', &pathBounds, owner);
  const Literal header(" Memory Collision Error on "), entity("DUALMEM_W1_W9");
  VantaCellpkg->G1Qm(this, header.text, &header.bounds, entity.text, &entity.bounds, path, &pathBounds, kind,
                     addra_ipd_sampled.value, addra_ipd_sampled.bounds, addrb_ipd_sampled.value,
                     addrb_ipd_sampled.bounds, SevError);
}

namespace {

bool marking(const Tova__s4& collisionType) {
  const int type = intOf(collisionType);
  return type == 2 || type == 3;
}

// Port A's bit in mem: bit address_a rem 8 of word address_a / 8.
int portABit(const Behavior& b) { return bitByte(intOf(b.address_a) / 8, TovaType::Rem(intOf(b.address_a), 8)); }

// Marks the shared bits of the 8-bit word at `word` (its element 7 first):
// dob_ov_msb downto dob_ov_lsb, as the overlap procedure gave them.
void markShared(const Behavior& b, char* word) {
  const int lsb = intOf(b.dob_ov_lsb), width = intOf(b.dob_ov_msb) - lsb + 1;
  mark(word + 7 - (lsb + width - 1), width);
}

}  // namespace

void Behavior::collideA(bool noChange) {
  Arch& a = *owner;
  if (web_ipd_sampled.value[0] == SL::Zero) {  // port B reads
    reportCollision(1);
    mem.value[portABit(*this)] = a.dia_ipd.value[0];
    if (marking(collision_type)) markShared(*this, dob_zd.value);
    return;
  }
  reportCollision(2);
  if (!marking(collision_type)) return;
  markShared(*this, mem.value + wordByte(intOf(address_a) / 8));
  if (!noChange) doa_zd.value[0] = SL::X;
  if (intOf(wr_mode_b) != kNoChange) markShared(*this, dob_zd.value);
}

void Behavior::portA() {
  Arch& a = *owner;
  if (ena_ipd_sampled.value[0] != SL::One || !IeeeStd_logic_1164->G6w(&a.clka_ipd, 0, 0)) return;
  const bool collision = violationclkab.value[0] == SL::X;
  const bool valid = isTrue(valid_addra);
  if (wea_ipd_sampled.value[0] == SL::One) {
    switch (intOf(wr_mode_a)) {
      case kReadFirst:
        if (valid) {
          doa_zd.value[0] = mem.value[portABit(*this)];
          setBool(wr_a_later, true);
        }
        if (collision) collideA(false);
        break;
      case kNoChange:
        if (collision)
          collideA(true);
        else if (valid)
          mem.value[portABit(*this)] = a.dia_ipd.value[0];
        break;
      default:  // WRITE_FIRST
        doa_zd.value[0] = a.dia_ipd.value[0];
        if (collision)
          collideA(false);
        else if (valid)
          mem.value[portABit(*this)] = a.dia_ipd.value[0];
        break;
    }
  } else {
    if (valid) doa_zd.value[0] = mem.value[portABit(*this)];
    if (collision) {
      reportCollision(0);
      if (marking(collision_type)) doa_zd.value[0] = SL::X;
    }
  }
  if (ssra_ipd_sampled.value[0] == SL::One) doa_zd.value[0] = srva_a.value[0];
}

void Behavior::collideB(bool noChange) {
  if (wea_ipd_sampled.value[0] == SL::Zero) {  // port A reads
    reportCollision(0);
    if (marking(collision_type)) doa_zd.value[0] = SL::X;
    return;
  }
  reportCollision(2);
  if (!marking(collision_type)) return;
  markShared(*this, mem.value + wordByte(intOf(address_b)));
  if (!noChange) markShared(*this, dob_zd.value);
  if (intOf(wr_mode_a) != kNoChange) doa_zd.value[0] = SL::X;
}

// An invalid port B address does nothing at all, set/reset included.
void Behavior::portB() {
  Arch& a = *owner;
  if (enb_ipd_sampled.value[0] != SL::One || !isTrue(valid_addrb) || !IeeeStd_logic_1164->G6w(&a.clkb_ipd, 0, 0))
    return;
  const bool collision = violationclkab.value[0] == SL::X;
  char* word = mem.value + wordByte(intOf(address_b));
  char* parity = memp.value + 2047 - intOf(address_b);
  auto read = [&] {
    std::memcpy(dob_zd.value, word, 8);
    dopb_zd.value[0] = *parity;
  };
  auto write = [&] {
    std::memcpy(word, a.dib_ipd.value, 8);
    *parity = a.dipb_ipd.value[0];
  };
  if (web_ipd_sampled.value[0] == SL::One) {
    switch (intOf(wr_mode_b)) {
      case kReadFirst:
        read();
        setBool(wr_b_later, true);
        if (collision) collideB(false);
        break;
      case kNoChange:
        write();
        if (collision) collideB(true);
        break;
      default:  // WRITE_FIRST
        std::memcpy(dob_zd.value, a.dib_ipd.value, 8);
        dopb_zd.value[0] = a.dipb_ipd.value[0];
        write();
        if (collision) collideB(false);
        break;
    }
  } else {
    read();
    if (collision) {
      reportCollision(1);
      if (marking(collision_type)) markShared(*this, dob_zd.value);
    }
  }
  if (ssrb_ipd_sampled.value[0] == SL::One) {
    std::memcpy(dob_zd.value, srva_b.value + 1, 8);
    dopb_zd.value[0] = srva_b.value[0];
  }
}

// READ_FIRST's writes land after both ports have read, over any mark.
void Behavior::deferredWrites() {
  Arch& a = *owner;
  if (isTrue(wr_a_later) && isTrue(valid_addra))
    mem.value[portABit(*this)] = a.dia_ipd.value[0];
  if (isTrue(wr_b_later) && isTrue(valid_addrb)) {
    std::memcpy(mem.value + wordByte(intOf(address_b)), a.dib_ipd.value, 8);
    memp.value[2047 - intOf(address_b)] = a.dipb_ipd.value[0];
  }
}

// ---- outputs

namespace {

// Whether every bit is 'U', 'X', '0' or '1' (codes 0 to 3): one byte, or
// eight at once.
bool isUX01(char bit) { return static_cast<unsigned char>(bit) < 4; }
bool eightUX01(const char* bits) {
  std::uint64_t w;
  std::memcpy(&w, bits, 8);
  return (w & ~0x0303030303030303ull) == 0;
}

}  // namespace

// "xor" with the flag on the left: a '0' flag gives To_UX01 of the bit,
// an 'X' flag 'X', except that a 'U' bit stays 'U'. A '0' flag leaves bits
// that are all 'U', 'X', '0' or '1' as they are, as after every fold.
void Behavior::foldViolations() {
  Ieee_std_logic_1164& logic = *IeeeStd_logic_1164;
  if (violationa.value[0] != SL::Zero || !isUX01(doa_zd.value[0]))
    doa_zd.value[0] = logic.G1y(violationa.value[0], doa_zd.value[0]);
  if (violationb.value[0] == SL::Zero && eightUX01(dob_zd.value) && isUX01(dopb_zd.value[0])) return;
  for (int i = 0; i < 8; ++i) dob_zd.value[7 - i] = logic.G1y(violationb.value[0], dob_zd.value[7 - i]);
  dopb_zd.value[0] = logic.G1y(violationb.value[0], dopb_zd.value[0]);
}

void Behavior::makeOutputPaths() {
  Arch& a = *owner;
  static_assert(sizeof(OutputPath::path) == VitalLayout::kPath01Size);
  for (int n = 0; n < kOutputBits; ++n) {
    // doa(0); dob(n - 1) at element offset 8 - n; dopb(0).
    OutputPath& o = outputPaths[n];
    o.port = n == 0 ? &a.doa : n == 9 ? &a.dopb : &a.dob;
    o.driver = n == 0 ? doaDriver : n == 9 ? dopbDriver : dobDriver;
    o.offset = n == 0 || n == 9 ? 0 : 8 - n;
    o.zd = (n == 0 ? doa_zd : n == 9 ? dopb_zd : dob_zd).value + o.offset;
    o.glitch = glitchdata[n].value;
    o.portA = n == 0;
    const Tova__s4& tpd = a.generic(n == 0 ? Arch::tpd_clka_doa : n == 9 ? Arch::tpd_clkb_dopb : Arch::tpd_clkb_dob);
    std::memset(o.path, 0, sizeof o.path);
    std::memcpy(o.path + VitalLayout::kPathDelay, tpd.value + 16 * o.offset, 16);
    o.path[VitalLayout::kPath01Condition] = 1;
  }
}

// Each bit through VitalPathDelay01 with one path from its port's clock,
// whose age is the clock's 'LAST_EVENT. A bit whose value is scheduled
// already is left out: the procedure would return at once for it.
void Behavior::scheduleOutputs() {
  Arch& a = *owner;
  Ieee_vital_timing& vt = *IeeeVital_timing;
  static constexpr Literal names[kOutputBits] = {Literal("DOA(0)"), Literal("DOB(0)"), Literal("DOB(1)"),
                                                 Literal("DOB(2)"), Literal("DOB(3)"), Literal("DOB(4)"),
                                                 Literal("DOB(5)"), Literal("DOB(6)"), Literal("DOB(7)"),
                                                 Literal("DOPB(0)")};
  static constexpr TovaConstraints pathBounds{0, 0, Tova::To, 1};
  std::optional<long long> sinceA, sinceB;
  for (int n = 0; n < kOutputBits; ++n) {
    OutputPath& o = outputPaths[n];
    const char value = *o.zd;
    if (vt.scheduledBy(o.glitch, value)) continue;
    std::optional<long long>& since = o.portA ? sinceA : sinceB;
    if (!since) since = (o.portA ? a.clka_ipd : a.clkb_ipd).getLastEvent();
    std::memcpy(o.path + VitalLayout::kInputChangeTime, &*since, 8);
    const Literal& name = names[n];
    vt.G8L(this, o.port, o.offset, o.offset, o.driver, o.glitch, name.text, &name.bounds, value, o.path,
           &pathBounds, vt.vitalzerodelay01.value, kOnEvent, a.generic(Arch::xon).value[0],
           a.generic(Arch::msgon).value[0], SevWarning, 0, 0, 0);
  }
}
