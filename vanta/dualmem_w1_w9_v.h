// The vendor library's dual-port block RAM model dualmem_w1_w9 (VITAL):
// port A 16384 x 1 bit, port B 2048 x 8 bits with one parity bit each, port A
// and port B's data bits sharing one store. Every input reaches the
// behaviour through a wire-delayed copy (the WireDelay block).
#pragma once

#include "tova.h"

class Vanta_dualmem_w1_w9_dualmem_w1_w9_v : public Tova__s6 {
 public:
  // Declaration positions of the 146 generics, named as registered. The
  // setup and hold groups hold, per pin in the order addra, dia, ena, ssra,
  // wea (against clka), addrb, dib, dipb, enb, ssrb, web (against clkb), the
  // _negedge_posedge generic and then the _posedge_posedge one.
  enum G : int {
    timingcheckson,
    xon,
    msgon,
    tipd_addra,
    tipd_clka,
    tipd_dia,
    tipd_ena,
    tipd_ssra,
    tipd_wea,
    tipd_addrb,
    tipd_clkb,
    tipd_dib,
    tipd_dipb,
    tipd_enb,
    tipd_web,
    tipd_ssrb,
    tpd_clka_doa,
    tpd_clkb_dob,
    tpd_clkb_dopb,
    tsetup_first,
    thold_first = tsetup_first + 22,
    tpw_clka_negedge = thold_first + 22,
    tpw_clka_posedge,
    tpw_clkb_negedge,
    tpw_clkb_posedge,
    init_00,
    initp_00 = init_00 + 64,
    init_a = initp_00 + 8,
    init_b,
    sim_collision_check,
    srval_a,
    srval_b,
    write_mode_a,
    write_mode_b,
    count
  };

  // Builder of the zero default of an array-typed timing generic (k is the
  // generic's position): its value lives in the kernel's transient memory.
  class gPE_ : public TovaGenValCtor {
   public:
    explicit gPE_(int k);
    ~gPE_() override = default;
  };

  explicit Vanta_dualmem_w1_w9_dualmem_w1_w9_v(const char* instanceName);
  ~Vanta_dualmem_w1_w9_dualmem_w1_w9_v() override;

  void reset() override {}
  void architectureInstantiate(TovaConfigDecl* config) override;
  void vhdlArchImplement() override;
  void constructPorts() override;
  void constructObject();

  // Packs a flat vector into words of `width` bits, word i from
  // slv(i * width + width - 1 downto i * width); the result is the transient
  // value of a Two_D_array_type (F2B, 8-bit words) or a
  // Two_D_parity_array_type (F3h, 1-bit words). Not re-entrant.
  const char* F2B(int length, int width, const char* slvBytes, const TovaConstraints* slvBounds);
  const char* F3h(int length, int width, const char* slvBytes, const TovaConstraints* slvBounds);

  Tova__s4& generic(G g) { return genericObjects[g]; }

  Tova__s4 genericObjects[count];
  // Ports.
  Tova__s1 doa, dob, dopb, addra, addrb, clka, clkb, dia, dib, dipb, ena, enb, ssra, ssrb, wea, web;
  // Constants.
  Tova__s4 setup_all, setup_read_first, length_a, length_b, width_a, width_b, parity_width_b;
  // Memory types.
  TovaArrayType Two_D_array_typeBase, Two_D_array_type, Two_D_parity_array_typeBase, Two_D_parity_array_type;
  // The wire-delayed inputs.
  Tova__s1 addra_ipd, clka_ipd, dia_ipd, ena_ipd, ssra_ipd, wea_ipd, addrb_ipd, clkb_ipd, dib_ipd, dipb_ipd, enb_ipd,
      ssrb_ipd, web_ipd;
};

// The instance factory of the model.
Vanta_dualmem_w1_w9_dualmem_w1_w9_v* createVanta_dualmem_w1_w9_dualmem_w1_w9_v(const char* instanceName);

// The block WireDelay: one process per input bit, each passing its pin's
// element through the pin's tipd_ wire delay to the element of its _ipd
// signal.
class Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay : public Tova__s6 {
 public:
  Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay(const char* name, Vanta_dualmem_w1_w9_dualmem_w1_w9_v* owner,
                                                TovaConfigDecl* config);
  ~Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay() override = default;

  void architectureInstantiate(TovaConfigDecl* config) override;
  void vhdlArchImplement() override;
  void constructObject() {}

  Vanta_dualmem_w1_w9_dualmem_w1_w9_v* owner;
};

// A pin with timing generics: its name, its clock ("" for none) and its
// width (0 for a scalar pin).
struct DualmemTimingPin {
  const char* name;
  const char* clock;
  int width;
};

// The pins of the setup and hold groups, in the groups' order; their bits,
// in turn, are the behaviour's checked bits.
inline constexpr DualmemTimingPin dualmemCheckedPins[] = {
    {"addra", "clka", 14}, {"dia", "clka", 1}, {"ena", "clka", 0},  {"ssra", "clka", 0},
    {"wea", "clka", 0},    {"addrb", "clkb", 11}, {"dib", "clkb", 8}, {"dipb", "clkb", 1},
    {"enb", "clkb", 0},    {"ssrb", "clkb", 0},   {"web", "clkb", 0},
};

// The model's VHDL source: the location of its region and processes.
inline constexpr const char* dualmemFilename = "C:/Vanta/vhdl/src/vanta_lib/vanta_VITAL.vhd";
