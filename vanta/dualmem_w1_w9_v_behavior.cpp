// The block RAM model's behaviour process: its variables, the initial
// memory image, the first run that decodes the attribute generics, and the
// sampling of the control inputs and addresses on clock events.
#include <string>

#include "cellpkg.h"
#include "dualmem_w1_w9_v_behavior.h"
#include "dualmem_w1_w9_v_body.h"
#include "package_members.h"
#include "std_logic_1164.h"
#include "textio.h"
#include "vital_timing.h"

using Arch = Vanta_dualmem_w1_w9_dualmem_w1_w9_v;
using Behavior = Vanta_dualmem_w1_w9_dualmem_w1_w9_v_vitalbehavior;
using package_members::rebuild;

namespace {

using SL = TovaStdLogic;

// Nine '0' elements cover the longest vector started from this array, the 9-bit ini_b and srva_b;
// the 1-bit ini_a and srva_a need just the first.
const char la5[9] = {SL::Zero, SL::Zero, SL::Zero, SL::Zero, SL::Zero, SL::Zero, SL::Zero, SL::Zero, SL::Zero};

// The checked bits' names as the variables carry them ("addra0_clka").
std::string checkedBitName(int slot) {
  // Walks the pins, taking each one's bit count off the slot until the rest falls within a pin.
  // Slot 15 loses 14 for addra and 1 for dia, leaving 0, which names ena_clka; slot 14 stops at
  // dia and gives dia0_clka. A scalar pin counts as one bit and gets no index in its name.
  for (const DualmemTimingPin& g : dualmemCheckedPins) {
    const int n = g.width ? g.width : 1;
    if (slot < n) return std::string(g.name) + (g.width ? std::to_string(slot) : "") + "_" + g.clock;
    slot -= n;
  }
  // Reached only for a slot of 41 or more, since the pins' bits add up to 41, that is 18 on clka
  // and 23 on clkb.
  return {};
}

using namespace dualmem_body;

// The length passed is the generic's whole byteSize, so the comparison is with the full string and
// not with a prefix of it.
bool equals(const Tova__s4& generic, std::string_view literal) {
  return TovaBaseArrayType::Equal(generic.value, generic.byteSize, literal.data(), static_cast<int>(literal.size()));
}

// The code of the first literal pair (lower case, then upper case) that a
// string generic equals, or -1.
int decode(const Tova__s4& generic, std::initializer_list<std::pair<std::string_view, std::string_view>> forms) {
  // The result is the position of the pair in the caller's list, so the order of that list defines
  // the stored mode numbers and must not be changed on its own.
  int code = 0;
  for (const auto& [lower, upper] : forms) {
    if (equals(generic, lower) || equals(generic, upper)) return code;
    ++code;
  }
  // Mixed case such as "None" matches neither form and ends here; the callers then keep the
  // variable's initial value and report.
  return -1;
}

// An attribute message with a text value and a text expected value.
void reportAttribute(Tova__s7* process, std::string_view header, std::string_view attribute, std::string_view entity,
                     const Tova__s4& value, std::string_view expectedText, std::string_view expected, char severity) {
  // The literals are named locals because the call takes pointers to their text and bounds, which
  // have to stay alive until it returns.
  const Literal h(header), a(attribute), e(entity), i(""), u(""), x(expectedText), v(expected), t("");
  VantaCellpkg->G1MY(process, h.text, &h.bounds, a.text, &a.bounds, e.text, &e.bounds, i.text, &i.bounds, value.value,
                     value.bounds, u.text, &u.bounds, x.text, &x.bounds, v.text, &v.bounds, t.text, &t.bounds,
                     severity);
}

}  // namespace

// Builds the variables in declaration order, which is also an order of evaluation: mem is cut from
// mem_slv, and the _zd outputs start from ini_a and ini_b, so the sources have to be built first.
// The signals, drivers and kernel registration follow once the variables exist.
Behavior::Vanta_dualmem_w1_w9_dualmem_w1_w9_v_vitalbehavior(const char* label, Arch* owner)
    : Tova__s7(dualmemFilename, label, owner), owner(owner), waitRecord(this) {
  const TovaType* logic = TovaStdLogic::Std_ulogic;
  const TovaType* integer = TovaStandardPkg::Integer;
  const TovaType* boolean = TovaStandardPkg::Boolean;
  const TovaType* slv = &IeeeStd_logic_1164->std_logic_vector;
  Ieee_vital_timing& vt = *IeeeVital_timing;
  // The variables in declaration order, as the kernel is to see them.
  std::vector<Tova__s4*> order;
  // Room for all 162 entries pushed below; templine is not among them because it is a
  // TovaAccessVar and the list holds Tova__s4 pointers.
  order.reserve(162);
  // Rebuilds the member in place and notes its address. The list can hold bare pointers because
  // the variables are members of this process and do not move.
  auto declare = [&](Tova__s4& v, const std::string& name, const TovaType* type, const char* init) {
    rebuild(v, name.c_str(), type, init, false);
    order.push_back(&v);
  };
  // A std_logic_vector (left downto 0); null init gives all 'U', allX all 'X'.
  auto vector = [&](Tova__s4& v, const char* name, int left, const char* init, bool allX = false) {
    // With left downto 0, element 0 of the value's bytes is the leftmost bit, index left. Code
    // that indexes value directly depends on this.
    TovaConstraints b;
    b.setConstraints(left, 0, Tova::Downto);
    rebuild(v, name, slv, static_cast<const TovaConstraints*>(&b), init, false);
    if (allX && v.byteSize > 0) std::memset(v.value, SL::X, static_cast<std::size_t>(v.byteSize));
    order.push_back(&v);
  };
  // The _unbound, _val and similar vectors take their size from the generic actually passed, which
  // need not be the port's width; fit later reconciles the two.
  auto lengthOf = [&](Arch::G g) { return owner->generic(g).bounds->length(); };

  for (int k = 0; k < kCheckedBits; ++k)
    declare(tviol[k], "tviol_" + checkedBitName(k) + "_posedge", logic, TovaSA::charToMem(SL::Zero));
  declare(pviol_clka, "pviol_clka", logic, TovaSA::charToMem(SL::Zero));
  declare(pviol_clkb, "pviol_clkb", logic, TovaSA::charToMem(SL::Zero));
  declare(tviol_clka_clkb_all, "tviol_clka_clkb_all", logic, TovaSA::charToMem(SL::Zero));
  declare(tviol_clka_clkb_read_first, "tviol_clka_clkb_read_first", logic, TovaSA::charToMem(SL::Zero));
  declare(tviol_clkb_clka_all, "tviol_clkb_clka_all", logic, TovaSA::charToMem(SL::Zero));
  declare(tviol_clkb_clka_read_first, "tviol_clkb_clka_read_first", logic, TovaSA::charToMem(SL::Zero));
  for (int k = 0; k < kCheckedBits; ++k)
    declare(tmkr[k], "tmkr_" + checkedBitName(k) + "_posedge", &vt.VitalTimingDataType, vt.G4q());
  declare(pinfo_clka, "pinfo_clka", &vt.VitalPeriodDataType, vt.vitalperioddatainit.value);
  declare(pinfo_clkb, "pinfo_clkb", &vt.VitalPeriodDataType, vt.vitalperioddatainit.value);
  declare(tmkr_clka_clkb_all, "tmkr_clka_clkb_all", &vt.VitalTimingDataType, vt.G4q());
  declare(tmkr_clka_clkb_read_first, "tmkr_clka_clkb_read_first", &vt.VitalTimingDataType, vt.G4q());
  declare(tmkr_clkb_clka_all, "tmkr_clkb_clka_all", &vt.VitalTimingDataType, vt.G4q());
  declare(tmkr_clkb_clka_read_first, "tmkr_clkb_clka_read_first", &vt.VitalTimingDataType, vt.G4q());
  // The index is the output's scheduling position: 0 for doa, 1 to 8 for dob bits 0 to 7, 9 for
  // dopb.
  declare(glitchdata[0], "doa_glitchdata0", &vt.VitalGlitchDataType, nullptr);
  for (int i = 0; i < 8; ++i)
    declare(glitchdata[1 + i], "dob_glitchdata" + std::to_string(i), &vt.VitalGlitchDataType, nullptr);
  declare(glitchdata[9], "dopb_glitchdata0", &vt.VitalGlitchDataType, nullptr);

  // The memory image: INIT_3F & ... & INIT_00 and INITP_07 & ... & INITP_00.
  vector(mem_slv, "mem_slv", 16383, joinInitGenerics(Arch::init_00, 64));
  // Eight generics of 256 bits give the 2048 parity bits, one per word of port B.
  vector(memp_slv, "memp_slv", 2047, joinInitGenerics(Arch::initp_00, 8));
  // Word i takes bits i*8+7 downto i*8 of the image. INIT_00 is joined last and so holds bits 255
  // downto 0: word 0 comes from its lowest eight bits, word 31 from its highest, and word 32
  // begins INIT_01.
  declare(mem, "mem", &owner->Two_D_array_type, owner->F2B(2048, 8, mem_slv.value, mem_slv.bounds));
  declare(memp, "memp", &owner->Two_D_parity_array_type, owner->F3h(2048, 1, memp_slv.value, memp_slv.bounds));

  declare(address_a, "address_a", integer, nullptr);
  declare(address_b, "address_b", integer, nullptr);
  declare(doa_ov_lsb, "doa_ov_lsb", integer, nullptr);
  declare(doa_ov_msb, "doa_ov_msb", integer, nullptr);
  declare(dob_ov_lsb, "dob_ov_lsb", integer, nullptr);
  declare(dob_ov_msb, "dob_ov_msb", integer, nullptr);
  declare(dopb_ov_lsb, "dopb_ov_lsb", integer, TovaSA::intToMem(0));
  declare(dopb_ov_msb, "dopb_ov_msb", integer, TovaSA::intToMem(0));
  // True until firstRun has finished, so the attribute generics are decoded in the first
  // activation and not here.
  declare(first_time, "first_time", boolean, TovaSA::charToMem(1));
  declare(has_overlap, "has_overlap", boolean, TovaSA::charToMem(0));
  declare(has_overlap_p, "has_overlap_p", boolean, TovaSA::charToMem(0));
  vector(init_a_val, "init_a_val", lengthOf(Arch::init_a) - 1, nullptr, true);
  vector(init_b_val, "init_b_val", lengthOf(Arch::init_b) - 1, nullptr, true);
  vector(ini_a, "ini_a", 0, la5);
  vector(ini_a_unbound, "ini_a_unbound", lengthOf(Arch::init_a) - 1, nullptr);
  // Nine elements for port B: the byte at offset 0 is the parity bit, offsets 1 to 8 are data bits
  // 7 down to 0.
  vector(ini_b, "ini_b", 8, la5);
  vector(ini_b_unbound, "ini_b_unbound", lengthOf(Arch::init_b) - 1, nullptr);
  declare(is_valid, "is_valid", boolean, TovaSA::charToMem(1));
  declare(olpp_lsb, "olpp_lsb", integer, nullptr);
  declare(olpp_msb, "olpp_msb", integer, nullptr);
  declare(olp_lsb, "olp_lsb", integer, nullptr);
  declare(olp_msb, "olp_msb", integer, nullptr);
  vector(srval_a_val, "srval_a_val", lengthOf(Arch::srval_a) - 1, nullptr, true);
  vector(srval_b_val, "srval_b_val", lengthOf(Arch::srval_b) - 1, nullptr, true);
  vector(srva_a, "srva_a", 0, la5);
  vector(srva_a_unbound, "srva_a_unbound", lengthOf(Arch::srval_a) - 1, nullptr);
  vector(srva_b, "srva_b", 8, la5);
  vector(srva_b_unbound, "srva_b_unbound", lengthOf(Arch::srval_b) - 1, nullptr);
  new (&templine) TovaAccessVar("templine", &StdTextio->Line);
  // Remembers where templine falls among the other variables, so that it can be registered between
  // srva_b_unbound and valid_addra.
  const std::size_t templinePosition = order.size();
  declare(valid_addra, "valid_addra", boolean, TovaSA::charToMem(0));
  declare(valid_addrb, "valid_addrb", boolean, TovaSA::charToMem(0));
  declare(wr_a_later, "wr_a_later", boolean, TovaSA::charToMem(0));
  declare(wr_b_later, "wr_b_later", boolean, TovaSA::charToMem(0));
  declare(violationa, "violationa", logic, TovaSA::charToMem(SL::Zero));
  declare(violationb, "violationb", logic, TovaSA::charToMem(SL::Zero));
  declare(violationclkab, "violationclkab", logic, TovaSA::charToMem(SL::Zero));
  declare(violationclkab_s0, "violationclkab_s0", boolean, TovaSA::charToMem(0));
  declare(violation_s1, "violation_s1", boolean, TovaSA::charToMem(0));
  declare(violation_s3, "violation_s3", boolean, TovaSA::charToMem(0));
  // Code 0 is WRITE_FIRST in firstRun's list, so this is also the mode that stays when the
  // attribute is not recognised.
  declare(wr_mode_a, "wr_mode_a", integer, TovaSA::intToMem(0));
  declare(wr_mode_b, "wr_mode_b", integer, TovaSA::intToMem(0));
  // The zero-delay outputs start from ini_a and ini_b as they are now.
  vector(doa_zd, "doa_zd", 0, ini_a.value);
  // Skips the parity byte of ini_b, which goes to dopb_zd instead. The values here are still '0';
  // firstRun loads the fitted INIT values over them.
  vector(dob_zd, "dob_zd", 7, ini_b.value + 1);
  vector(dopb_zd, "dopb_zd", 0, ini_b.value);
  // Starting from 'X' makes the first sampled address of '0' and '1' bits count as new in sample.
  vector(addra_ipd_sampled, "addra_ipd_sampled", 13, nullptr, true);
  vector(addrb_ipd_sampled, "addrb_ipd_sampled", 10, nullptr, true);
  declare(ena_ipd_sampled, "ena_ipd_sampled", logic, TovaSA::charToMem(SL::X));
  declare(enb_ipd_sampled, "enb_ipd_sampled", logic, TovaSA::charToMem(SL::X));
  declare(ssra_ipd_sampled, "ssra_ipd_sampled", logic, TovaSA::charToMem(SL::X));
  declare(ssrb_ipd_sampled, "ssrb_ipd_sampled", logic, TovaSA::charToMem(SL::X));
  declare(wea_ipd_sampled, "wea_ipd_sampled", logic, TovaSA::charToMem(SL::X));
  declare(web_ipd_sampled, "web_ipd_sampled", logic, TovaSA::charToMem(SL::X));
  declare(full_4bit_words, "full_4bit_words", integer, TovaSA::intToMem(0));
  declare(needed_bits, "needed_bits", integer, TovaSA::intToMem(0));
  // Code 3 is ALL in firstRun's list, so an unrecognised SIM_COLLISION_CHECK leaves the model
  // behaving as for ALL.
  declare(collision_type, "collision_type", integer, TovaSA::intToMem(3));

  // What the activation reads of its signals, and its sensitivity.
  for (Tova__s1* s : {&owner->doa, &owner->dob, &owner->dopb, &owner->addra_ipd, &owner->clka_ipd, &owner->ena_ipd,
                      &owner->ssra_ipd, &owner->wea_ipd, &owner->addrb_ipd, &owner->clkb_ipd, &owner->dib_ipd,
                      &owner->enb_ipd, &owner->ssrb_ipd, &owner->web_ipd})
    s->registerAttrib(Tova::AllAttr);
  // These thirteen delayed inputs wake the process. The data inputs are among them although sample
  // does not read them, because activations between clock events still run the timing checks and
  // schedule outputs.
  for (Tova__s1* s : {&owner->addra_ipd, &owner->addrb_ipd, &owner->clka_ipd, &owner->clkb_ipd, &owner->dia_ipd,
                      &owner->dib_ipd, &owner->dipb_ipd, &owner->ena_ipd, &owner->enb_ipd, &owner->ssra_ipd,
                      &owner->ssrb_ipd, &owner->wea_ipd, &owner->web_ipd})
    s->__f4(&waitRecord);
  // The drivers belong to the kernel once built.
  doaDriver = new Tova__s2(this, &owner->doa, nullptr);
  dobDriver = new Tova__s2(this, &owner->dob, nullptr);
  dopbDriver = new Tova__s2(this, &owner->dopb, nullptr);
  for (Tova__s2* d : {doaDriver, dobDriver, dopbDriver}) d->__f5();
  for (Tova__s2* d : {doaDriver, dobDriver, dopbDriver}) d->markAsBitDriven();

  // Registers the variables in declaration order. The test for templine comes before the ordinary
  // entry, so templine goes in ahead of the variable that was declared after it.
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i == templinePosition) addVariable(&templine);
    addVariable(order[i]);
  }
}

// The variables go in reverse order by themselves; the drivers stay.
Behavior::~Vanta_dualmem_w1_w9_dualmem_w1_w9_v_vitalbehavior() = default;

// The line's text is released before the access variable is destroyed and built again in the same
// storage. first_time and the memory are left alone, so a reset after the first run neither
// decodes the attributes again nor reloads the image.
void Behavior::reset() {
  templine.deallocate();
  templine.~TovaAccessVar();
  new (&templine) TovaAccessVar("templine", &StdTextio->Line);
}

// Converts the generics one by one into scratch slots and concatenates them into slot count. The
// returned pointer refers to that slot, so the caller must use it before the slot is written
// again; 64 generics plus the result are what make kScratchSlots 65.
const char* Behavior::joinInitGenerics(Arch::G first, int count) {
  std::vector<TovaArg> items;
  items.reserve(static_cast<std::size_t>(3 * count + 1));
  for (int k = 0; k < count; ++k) {
    // Counts down from the last generic: for INIT with count 64, k = 0 picks INIT_3F and k = 63
    // picks INIT_00, which puts INIT_00 at the low end of the downto vector.
    const Tova__s4& g = owner->generic(static_cast<Arch::G>(first + count - 1 - k));
    // The image is read as 256 bits per generic: any other length would
    // misplace every word after it and leave the image short or long.
    if (g.bounds->length() != 256)
      globalKernel->raise(std::string("generic ") + g.name() + " of instance " + owner->name() + " has " +
                          std::to_string(g.bounds->length()) + " bits; the memory image needs 256");
    // A slot of its own for each converted generic, because items keeps pointers to the data and
    // bounds until the concatenation below has read them.
    scratchData[k] = IeeeStd_logic_1164->G4g(&scratchBounds[k], g.value, g.bounds);
    items.insert(items.end(), {TovaArg('a'), TovaArg(scratchData[k]), TovaArg(&scratchBounds[k])});
  }
  // Closes the argument list; with three entries per generic this makes the 3 * count + 1 reserved
  // above.
  items.emplace_back('e');
  scratchData[count] = TovaBaseArrayType::conCatItems(scratchData[count], &scratchBounds[count],
                                                      &IeeeStd_logic_1164->std_logic_vector, items.data(),
                                                      static_cast<int>(items.size()));
  return scratchData[count];
}

// One activation: decode the attributes if this is the first, sample, check timing, run the ports
// or the short path, then fold the violations and schedule the outputs. The order matters, since
// the later steps read what the earlier ones leave in the member variables.
void Behavior::execute() {
  // Kept in a local because firstRun clears first_time; the tests below still need to know that
  // this is the first run, which takes the full path even without a clock event.
  const bool first = isTrue(first_time);
  if (first) firstRun();
  const Sampled sampled = sample();
  if (owner->generic(Arch::timingcheckson).value[0]) timingChecks();
  portViolations();
  // The address conversion, the clock-to-clock checks and the ports read
  // the sampled controls, the clocks and the checks' records, which change
  // only on a clock event: between clock events they would only redo what
  // the last run of them did, so they are skipped for what they then give.
  // The conversion reads the sampled addresses alone and gives the same
  // again for the same addresses.
  if (first || sampled.clockEvent) {
    // Comes before the clock checks and the ports, so that they work with the addresses and
    // overlap of the values just sampled.
    if (first || sampled.newAddress) convertAddresses();
    clockChecks();
    // Both flags are cleared before the ports run, so a write deferred at an earlier clock event
    // is not carried over to this one.
    setBool(wr_a_later, false);
    setBool(wr_b_later, false);
    portA();
    portB();
    // Runs after both ports, so that a READ_FIRST write reaches the memory only when the reads of
    // this event are done.
    deferredWrites();
  } else {
    betweenClockEvents();
  }
  // Outside the branch above, because timingChecks can run in an activation without a clock event
  // and its flags must still reach the outputs.
  foldViolations();
  scheduleOutputs();
  waitRecord.setStatus(true);
  resumeState = 1;
}

// Turns the string and vector generics into the variables the ports use. It has to finish before
// the rest of execute, which reads the modes, the fitted values and outputPaths.
void Behavior::firstRun() {
  // The codes are 0 for NONE, 1 for WARNING_ONLY, 2 for GENERATE_X_ONLY and 3 for ALL.
  const int collision = decode(owner->generic(Arch::sim_collision_check), {{"none", "NONE"},
                                                                           {"warning_only", "WARNING_ONLY"},
                                                                           {"generate_x_only", "GENERATE_X_ONLY"},
                                                                           {"all", "ALL"}});
  if (collision >= 0)
    setInt(collision_type, collision);
  else
    reportAttribute(this, "Attribute Syntax Error", "SIM_COLLISION_CHECK", "DUALMEM_W1_W9",
                    owner->generic(Arch::sim_collision_check),
                    "Legal Values for this attribute are ALL, NONE, WARNING_ONLY or GENERATE_X_ONLY", "", SevError);

  // The four calls share is_valid, templine and scratch slot 0, and each is done with them before
  // the next begins. INIT_A and INIT_B must be fitted before the outputs are loaded from them
  // below.
  fit(Arch::init_a, ini_a_unbound, ini_a, "INIT_A");
  fit(Arch::init_b, ini_b_unbound, ini_b, "INIT_B");
  fit(Arch::srval_a, srva_a_unbound, srva_a, "SRVAL_A");
  fit(Arch::srval_b, srva_b_unbound, srva_b, "SRVAL_B");

  // Replaces the '0' start values from the constructor with the fitted INIT values and hands them
  // to the drivers, filling each stage before its __f26 call. These assignments do not go through
  // scheduleOutputs.
  doa_zd.value[0] = ini_a.value[0];
  std::memcpy(dob_zd.value, ini_b.value + 1, 8);
  dopb_zd.value[0] = ini_b.value[0];
  doaDriver->stage[0] = doa_zd.value[0];
  doaDriver->__f26();
  std::memcpy(dobDriver->stage, dob_zd.value, 8);
  dobDriver->__f26();
  dopbDriver->stage[0] = dopb_zd.value[0];
  dopbDriver->__f26();

  // Both ports use the same codes: 0 for WRITE_FIRST, 1 for READ_FIRST, 2 for NO_CHANGE.
  const std::pair<Arch::G, Tova__s4*> modes[] = {{Arch::write_mode_a, &wr_mode_a}, {Arch::write_mode_b, &wr_mode_b}};
  for (const auto& [g, mode] : modes) {
    const int m = decode(owner->generic(g), {{"write_first", "WRITE_FIRST"}, {"read_first", "READ_FIRST"},
                                             {"no_change", "NO_CHANGE"}});
    if (m >= 0)
      setInt(*mode, m);
    else
      reportAttribute(this, " Attribute Syntax Warning ", g == Arch::write_mode_a ? " WRITE_MODE_A " : " WRITE_MODE_B ",
                      "/DUALMEM_W1_W9", owner->generic(g), " The Legal values for this attribute are ",
                      " WRITE_FIRST, READ_FIRST or NO_CHANGE ", SevWarning);
  }
  // Must be done before scheduleOutputs, which the same activation reaches at its end and which
  // relies on the filled outputPaths.
  makeOutputPaths();
  setBool(first_time, false);
}

// Port A is 1 bit wide, port B 9 (the parity bit leftmost): a longer value
// drops its leading bits (a warning when they are not all '0', or when the
// length is not a whole number of hexadecimal digits above the width), a
// shorter one is padded with '0' on the left (a warning).
void Behavior::fit(Arch::G generic, Tova__s4& unbound, Tova__s4& fitted, const char* name) {
  // Leaves the generic's rightmost bits in fitted. Of the messages, two give the actual and
  // expected length, and the third tells that surplus zeros were dropped.
  const Tova__s4& g = owner->generic(generic);
  const int width = fitted.byteSize;
  const int len = g.bounds->length();
  // Uses scratch slot 0, so bits stays good only until the next conversion into that slot.
  const char* bits = IeeeStd_logic_1164->G4g(&scratchBounds[0], g.value, g.bounds);
  const std::string attribute = std::string(" ") + name + " ";
  const Literal header(" Attribute Syntax Warning "), attr(attribute), entity("/DUALMEM_W1_W9"), instance(""),
      unit(" bit value "), expectedText(" The expected length for this attribute is ");
  auto lengthWarning = [&](std::string_view tailText) {
    const Literal tail(tailText);
    VantaCellpkg->G1Nt(this, header.text, &header.bounds, attr.text, &attr.bounds, entity.text, &entity.bounds,
                       instance.text, &instance.bounds, len, unit.text, &unit.bounds, expectedText.text,
                       &expectedText.bounds, width, tail.text, &tail.bounds, SevWarning);
  };
  if (len > width) {
    // Set again on each pass here, since a false left by an earlier attribute would otherwise
    // condemn this one.
    setBool(is_valid, true);
    TOVAMEMARRAYCPY(unbound.value, unbound.byteSize, bits, len);
    // Keeps the last width elements: for 12 bits into port B's 9, elements 3 to 11 are copied.
    // This happens before the dropped bits are examined, so the value is truncated even when the
    // warning follows.
    TOVAMEMARRAYCPY(fitted.value, width, unbound.value + (len - width), width);
    // Scans the dropped elements from the left. For 12 bits into 9, i runs 11, 10, 9 and the index
    // 0, 1, 2.
    for (int i = len - 1; i >= width; --i)
      if (unbound.value[len - 1 - i] != SL::Zero) setBool(is_valid, false);
    if (!isTrue(is_valid)) {
      lengthWarning("");
      return;
    }
    // The length of the shortest hexadecimal literal that holds the width: 4 * 0 + 4 = 4 bits for
    // port A's one bit, 4 * 2 + 4 = 12 bits for port B's nine. A zero-extended value of just that
    // length is accepted without a message; 16 bits for port B would be reported.
    setInt(full_4bit_words, width == 1 ? 0 : 2);
    setInt(needed_bits, 4 * intOf(full_4bit_words) + 4);
    if (len == intOf(needed_bits)) return;
    const std::string first = std::string("Length of ") + name + " passed is greater than expected one.";
    const Literal l1(first), l2("Ignoring the extra leading bits as those bits are all zeros.");
    StdTextio->Write7(this, templine, l1.text, &l1.bounds, Std_textio::Right, 0);
    StdTextio->Write4(this, templine, '\n', Std_textio::Right, 0);
    StdTextio->Write7(this, templine, l2.text, &l2.bounds, Std_textio::Right, 0);
    StdTextio->Write4(this, templine, '\n', Std_textio::Right, 0);
    // text refers to the line that templine owns, so the line may be deallocated only after the
    // report. Releasing it also lets the next attribute start its message afresh.
    const Tova__s4* text = templine.all();
    globalKernel->report(text->value, text->byteSize, SevWarning);
    templine.deallocate();
  } else if (len < width) {
    // The padding is the '0' that fitted has held since the constructor, so only the given bits
    // are written. An 8-bit INIT_B fills elements 1 to 8 and the parity bit stays '0'; an empty
    // generic copies nothing and still gets the warning.
    if (len > 0) TOVAMEMARRAYCPY(fitted.value + (width - len), len, bits, len);
    lengthWarning(std::string(" Remaining MSB's of ") + name + " are padded with 0's ");
  } else {
    TOVAMEMARRAYCPY(fitted.value, width, bits, len);
  }
}

// Any event of a clock samples its port's controls and address.
Behavior::Sampled Behavior::sample() {
  // The two ports are sampled separately: an event on clka leaves port B's samples as they were at
  // clkb's last event, and the other way round. The direction of the edge is not looked at, so a
  // falling edge samples too.
  Arch& a = *owner;
  Sampled s{a.clka_ipd.__f2(), false};
  // Reports an address as new only when its bytes differ from the last sample, which lets execute
  // skip the conversion when neither address has changed.
  auto address = [&s](Tova__s4& sampled, const Tova__s1& address, std::size_t length) {
    if (std::memcmp(sampled.value, address.value, length) == 0) return;
    std::memcpy(sampled.value, address.value, length);
    s.newAddress = true;
  };
  if (s.clockEvent) {
    ena_ipd_sampled.value[0] = a.ena_ipd.value[0];
    ssra_ipd_sampled.value[0] = a.ssra_ipd.value[0];
    wea_ipd_sampled.value[0] = a.wea_ipd.value[0];
    address(addra_ipd_sampled, a.addra_ipd, 14);
  }
  if (a.clkb_ipd.__f2()) {
    // The flag began as clka's event alone; setting it here makes it stand for either clock.
    s.clockEvent = true;
    enb_ipd_sampled.value[0] = a.enb_ipd.value[0];
    ssrb_ipd_sampled.value[0] = a.ssrb_ipd.value[0];
    web_ipd_sampled.value[0] = a.web_ipd.value[0];
    address(addrb_ipd_sampled, a.addrb_ipd, 11);
  }
  return s;
}

// An address holding anything but '0' and '1' keeps the last valid one.
void Behavior::convertAddresses() {
  Vanta_cellpkg& cell = *VantaCellpkg;
  // Both addresses are converted again even if only one is new, because the overlap depends on the
  // pair.
  valid_addra.value[0] = cell.G1Li(addra_ipd_sampled.value, addra_ipd_sampled.bounds);
  valid_addrb.value[0] = cell.G1Li(addrb_ipd_sampled.value, addrb_ipd_sampled.bounds);
  if (isTrue(valid_addra)) setInt(address_a, cell.G1Lc(addra_ipd_sampled.value, addra_ipd_sampled.bounds));
  if (isTrue(valid_addrb)) setInt(address_b, cell.G1Lc(addrb_ipd_sampled.value, addrb_ipd_sampled.bounds));
  // The overlap is worked out only for two valid addresses; otherwise has_overlap and the bit
  // positions keep their last values.
  if (!isTrue(valid_addra) || !isTrue(valid_addrb)) return;
  int lsb = intOf(olp_lsb), msb = intOf(olp_msb), aLsb = intOf(doa_ov_lsb), aMsb = intOf(doa_ov_msb),
      bLsb = intOf(dob_ov_lsb), bMsb = intOf(dob_ov_msb);
  // The 1 and 8 are the data widths of ports A and B. The positions go through local integers,
  // loaded before the call and stored after it, while has_overlap is handed over directly.
  // has_overlap_p is not touched here.
  cell.G1M5(this, intOf(address_a), intOf(address_b), 1, 8, has_overlap.value[0], lsb, msb, aLsb, aMsb, bLsb, bMsb);
  setInt(olp_lsb, lsb);
  setInt(olp_msb, msb);
  setInt(doa_ov_lsb, aLsb);
  setInt(doa_ov_msb, aMsb);
  setInt(dob_ov_lsb, bLsb);
  setInt(dob_ov_msb, bMsb);
}
