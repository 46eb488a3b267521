// The block RAM model's behaviour process, the rest of an activation: the
// ports' violation flags, their clock-edge operations by write mode with
// their collisions, and the outputs through their path delays.
#include <string>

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
constexpr char kOnEvent = 0;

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

// ---- violation flags

// The OR of each port's flags, left to right through std_logic_1164.
void Behavior::portViolations() {
  Ieee_std_logic_1164& logic = *IeeeStd_logic_1164;
  char v = pviol_clka.value[0];
  for (int k = 0; k < kPortABits; ++k) v = logic.G1g(v, tviol[k].value[0]);
  violationa.value[0] = v;
  v = pviol_clkb.value[0];
  for (int k = kPortABits; k < kCheckedBits; ++k) v = logic.G1g(v, tviol[k].value[0]);
  violationb.value[0] = v;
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

}  // namespace

// The shared bit of a word is bit address_a rem 8, dob_ov_msb downto
// dob_ov_lsb as the overlap procedure gave it.
void Behavior::collideA(bool noChange) {
  Arch& a = *owner;
  const int lsb = intOf(dob_ov_lsb), width = intOf(dob_ov_msb) - lsb + 1;
  const int aBit = bitByte(intOf(address_a) / 8, TovaType::Rem(intOf(address_a), 8));
  if (web_ipd_sampled.value[0] == SL::Zero) {  // port B reads
    reportCollision(1);
    mem.value[aBit] = a.dia_ipd.value[0];
    if (marking(collision_type)) mark(dob_zd.value + 7 - (lsb + width - 1), width);
    return;
  }
  reportCollision(2);
  if (!marking(collision_type)) return;
  mark(mem.value + wordByte(intOf(address_a) / 8) + 7 - (lsb + width - 1), width);
  if (!noChange) doa_zd.value[0] = SL::X;
  if (intOf(wr_mode_b) != kNoChange) mark(dob_zd.value + 7 - (lsb + width - 1), width);
}

void Behavior::portA() {
  Arch& a = *owner;
  if (ena_ipd_sampled.value[0] != SL::One || !IeeeStd_logic_1164->G6w(&a.clka_ipd, 0, 0)) return;
  const bool collision = violationclkab.value[0] == SL::X;
  const bool valid = isTrue(valid_addra);
  auto aBit = [&] { return bitByte(intOf(address_a) / 8, TovaType::Rem(intOf(address_a), 8)); };
  if (wea_ipd_sampled.value[0] == SL::One) {
    switch (intOf(wr_mode_a)) {
      case kReadFirst:
        if (valid) {
          doa_zd.value[0] = mem.value[aBit()];
          setBool(wr_a_later, true);
        }
        if (collision) collideA(false);
        break;
      case kNoChange:
        if (collision)
          collideA(true);
        else if (valid)
          mem.value[aBit()] = a.dia_ipd.value[0];
        break;
      default:  // WRITE_FIRST
        doa_zd.value[0] = a.dia_ipd.value[0];
        if (collision)
          collideA(false);
        else if (valid)
          mem.value[aBit()] = a.dia_ipd.value[0];
        break;
    }
  } else {
    if (valid) doa_zd.value[0] = mem.value[aBit()];
    if (collision) {
      reportCollision(0);
      if (marking(collision_type)) doa_zd.value[0] = SL::X;
    }
  }
  if (ssra_ipd_sampled.value[0] == SL::One) doa_zd.value[0] = srva_a.value[0];
}

void Behavior::collideB(bool noChange) {
  const int lsb = intOf(dob_ov_lsb), width = intOf(dob_ov_msb) - lsb + 1;
  if (wea_ipd_sampled.value[0] == SL::Zero) {  // port A reads
    reportCollision(0);
    if (marking(collision_type)) doa_zd.value[0] = SL::X;
    return;
  }
  reportCollision(2);
  if (!marking(collision_type)) return;
  mark(mem.value + wordByte(intOf(address_b)) + 7 - (lsb + width - 1), width);
  if (!noChange) mark(dob_zd.value + 7 - (lsb + width - 1), width);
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
      const int lsb = intOf(dob_ov_lsb), width = intOf(dob_ov_msb) - lsb + 1;
      if (marking(collision_type)) mark(dob_zd.value + 7 - (lsb + width - 1), width);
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
    mem.value[bitByte(intOf(address_a) / 8, TovaType::Rem(intOf(address_a), 8))] = a.dia_ipd.value[0];
  if (isTrue(wr_b_later) && isTrue(valid_addrb)) {
    std::memcpy(mem.value + wordByte(intOf(address_b)), a.dib_ipd.value, 8);
    memp.value[2047 - intOf(address_b)] = a.dipb_ipd.value[0];
  }
}

// ---- outputs

// "xor" with the flag on the left: a '0' flag gives To_UX01 of the bit,
// an 'X' flag 'X', except that a 'U' bit stays 'U'.
void Behavior::foldViolations() {
  Ieee_std_logic_1164& logic = *IeeeStd_logic_1164;
  doa_zd.value[0] = logic.G1y(violationa.value[0], doa_zd.value[0]);
  for (int i = 0; i < 8; ++i) dob_zd.value[7 - i] = logic.G1y(violationb.value[0], dob_zd.value[7 - i]);
  dopb_zd.value[0] = logic.G1y(violationb.value[0], dopb_zd.value[0]);
}

// Each bit through VitalPathDelay01 with one path from its port's clock,
// whose age is the clock's 'LAST_EVENT.
void Behavior::scheduleOutputs() {
  Arch& a = *owner;
  Ieee_vital_timing& vt = *IeeeVital_timing;
  const char xon = a.generic(Arch::xon).value[0], msgon = a.generic(Arch::msgon).value[0];
  static const std::string names[kOutputBits] = {"DOA(0)", "DOB(0)", "DOB(1)", "DOB(2)", "DOB(3)",
                                                 "DOB(4)", "DOB(5)", "DOB(6)", "DOB(7)", "DOPB(0)"};
  TovaConstraints pathBounds;
  pathBounds.setConstraints(0, 0, Tova::To);
  const long long sinceA = a.clka_ipd.getLastEvent(), sinceB = a.clkb_ipd.getLastEvent();
  for (int n = 0; n < kOutputBits; ++n) {
    // doa(0); dob(n - 1) at element offset 8 - n; dopb(0).
    Tova__s1* port = n == 0 ? &a.doa : n == 9 ? &a.dopb : &a.dob;
    Tova__s2* driver = n == 0 ? doaDriver : n == 9 ? dopbDriver : dobDriver;
    const int offset = n == 0 || n == 9 ? 0 : 8 - n;
    const Tova__s4& zd = n == 0 ? doa_zd : n == 9 ? dopb_zd : dob_zd;
    const Tova__s4& tpd = a.generic(n == 0 ? Arch::tpd_clka_doa : n == 9 ? Arch::tpd_clkb_dopb : Arch::tpd_clkb_dob);
    char* path = TovaMemPool::getTransientMemory(VitalLayout::kPath01Size);
    std::memset(path, 0, VitalLayout::kPath01Size);
    const long long since = n == 0 ? sinceA : sinceB;
    std::memcpy(path + VitalLayout::kInputChangeTime, &since, 8);
    std::memcpy(path + VitalLayout::kPathDelay, tpd.value + 16 * offset, 16);
    path[VitalLayout::kPath01Condition] = 1;
    const Literal name(names[n]);
    vt.G8L(this, port, offset, offset, driver, glitchdata[n].value, name.text, &name.bounds, zd.value[offset], path,
           &pathBounds, vt.vitalzerodelay01.value, kOnEvent, xon, msgon, SevWarning, 0, 0, 0);
  }
}
