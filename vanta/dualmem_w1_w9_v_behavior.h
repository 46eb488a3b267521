// The block RAM model's behaviour process.
#pragma once

#include "dualmem_w1_w9_v.h"

// The behaviour process VITALBehavior: the timing checks, the two ports'
// reads and writes, collisions and the output path delays. Its variables
// keep the model's state from one activation to the next.
class Vanta_dualmem_w1_w9_dualmem_w1_w9_v_vitalbehavior : public Tova__s7 {
 public:
  // The input bits with a setup/hold check, in check-slot order: addra0 to
  // addra13, dia0, ena, ssra, wea (against clka), addrb0 to addrb10, dib0 to
  // dib7, dipb0, enb, ssrb, web (against clkb).
  static constexpr int kCheckedBits = 41;
  static constexpr int kPortABits = 18;  // slots 0 to 17 belong to port A
  // The output bits in scheduling order: doa(0), dob(0) to dob(7), dopb(0).
  static constexpr int kOutputBits = 10;
  // Array-valued intermediate results: bounds and bytes.
  static constexpr int kScratchSlots = 65;

  Vanta_dualmem_w1_w9_dualmem_w1_w9_v_vitalbehavior(const char* label, Vanta_dualmem_w1_w9_dualmem_w1_w9_v* owner);
  ~Vanta_dualmem_w1_w9_dualmem_w1_w9_v_vitalbehavior() override;

  void execute() override;
  // Gives templine a fresh null line; nothing else changes.
  void reset() override;

  Vanta_dualmem_w1_w9_dualmem_w1_w9_v* owner;
  Tova__s2* doaDriver = nullptr;
  Tova__s2* dobDriver = nullptr;
  Tova__s2* dopbDriver = nullptr;
  TovaWaitInfo waitRecord;

  // Violation flags: tviol_<bit>_<clock>_posedge per checked bit, the
  // period checks and the clock-to-clock checks.
  Tova__s4 tviol[kCheckedBits];
  Tova__s4 pviol_clka, pviol_clkb;
  Tova__s4 tviol_clka_clkb_all, tviol_clka_clkb_read_first, tviol_clkb_clka_all, tviol_clkb_clka_read_first;
  // Whether a setup/hold or period flag of port A, of port B, holds other
  // than '0', as the checks last left them: the port's OR is '0' otherwise.
  bool raisedA = false, raisedB = false;
  // Timing-check state records, the same order.
  Tova__s4 tmkr[kCheckedBits];
  Tova__s4 pinfo_clka, pinfo_clkb;
  Tova__s4 tmkr_clka_clkb_all, tmkr_clka_clkb_read_first, tmkr_clkb_clka_all, tmkr_clkb_clka_read_first;
  // Glitch records of the output bits, in scheduling order.
  Tova__s4 glitchdata[kOutputBits];
  // The memory: flat images and word arrays.
  Tova__s4 mem_slv, memp_slv, mem, memp;
  Tova__s4 address_a, address_b, doa_ov_lsb, doa_ov_msb, dob_ov_lsb, dob_ov_msb, dopb_ov_lsb, dopb_ov_msb;
  Tova__s4 first_time, has_overlap, has_overlap_p;
  Tova__s4 init_a_val, init_b_val, ini_a, ini_a_unbound, ini_b, ini_b_unbound, is_valid;
  Tova__s4 olpp_lsb, olpp_msb, olp_lsb, olp_msb;
  Tova__s4 srval_a_val, srval_b_val, srva_a, srva_a_unbound, srva_b, srva_b_unbound;
  TovaAccessVar templine;
  Tova__s4 valid_addra, valid_addrb, wr_a_later, wr_b_later;
  Tova__s4 violationa, violationb, violationclkab, violationclkab_s0, violation_s1, violation_s3;
  Tova__s4 wr_mode_a, wr_mode_b;
  Tova__s4 doa_zd, dob_zd, dopb_zd;
  Tova__s4 addra_ipd_sampled, addrb_ipd_sampled;
  Tova__s4 ena_ipd_sampled, enb_ipd_sampled, ssra_ipd_sampled, ssrb_ipd_sampled, wea_ipd_sampled, web_ipd_sampled;
  Tova__s4 full_4bit_words, needed_bits, collision_type;

  TovaConstraints scratchBounds[kScratchSlots] = {};
  char* scratchData[kScratchSlots] = {};

  // What scheduleOutputs hands VitalPathDelay01 for each output bit that
  // stays the same from one activation to the next: its port and driver,
  // its element, its byte in its zero-delay variable, its glitch record,
  // and its one VitalPath01Type record, of which only the input change time
  // is rewritten per call.
  struct OutputPath {
    Tova__s1* port;
    Tova__s2* driver;
    int offset;
    const char* zd;
    char* glitch;
    bool portA;
    alignas(8) char path[32];
  };
  OutputPath outputPaths[kOutputBits] = {};

 private:
  // The count initialisation generics from first on, converted and joined
  // highest first; each must have 256 elements.
  const char* joinInitGenerics(Vanta_dualmem_w1_w9_dualmem_w1_w9_v::G first, int count);
  void firstRun();
  // Fits an INIT_x or SRVAL_x generic to the port's width into `fitted`.
  void fit(Vanta_dualmem_w1_w9_dualmem_w1_w9_v::G generic, Tova__s4& unbound, Tova__s4& fitted, const char* name);
  // Whether a clock has an event, and whether a sampled address changed.
  struct Sampled {
    bool clockEvent, newAddress;
  };
  Sampled sample();
  void convertAddresses();
  // The setup/hold and period checks (with timingcheckson), the ports'
  // violation flags and the clock-to-clock collision checks.
  void timingChecks();
  void portViolations();
  void clockChecks();
  // What the address conversion, the clock-to-clock checks and the ports
  // leave after their last run when no clock has an event since: the same
  // addresses, overlap and memory, the four flags '0' (a check without a
  // reference edge or test event finds nothing and changes nothing in its
  // record), no collision window and no write deferred.
  void betweenClockEvents();
  // The clock-edge operations of each port, then READ_FIRST's writes.
  void portA();
  void portB();
  void deferredWrites();
  // Port A's write meeting a collision; port B's likewise.
  void collideA(bool noChange);
  void collideB(bool noChange);
  void reportCollision(char kind);
  // The violation flags folded into the outputs, and the ten output bits
  // scheduled through their path delays.
  void foldViolations();
  // Fills outputPaths from the ports and the path delay generics.
  void makeOutputPaths();
  void scheduleOutputs();
};
