// Component package of the vendor cell library: the global control signals
// of its cell models (set/reset, tri-state, preload and boundary scan).
#pragma once

#include "tova.h"

class Vanta_cellcomps : public Tova__s6 {
 public:
  explicit Vanta_cellcomps(const TovaString& instanceName);
  ~Vanta_cellcomps() override;

  Tova__s1 gsr;
  Tova__s1 gts;
  Tova__s1 prld;
  Tova__s1 jtag_tdo_glbl;
  Tova__s1 jtag_tdi_glbl;
  Tova__s1 jtag_tms_glbl;
  Tova__s1 jtag_tck_glbl;
  Tova__s1 jtag_trst_glbl;
  Tova__s1 jtag_capture_glbl;
  Tova__s1 jtag_reset_glbl;
  Tova__s1 jtag_shift_glbl;
  Tova__s1 jtag_update_glbl;
  Tova__s1 jtag_sel1_glbl;
  Tova__s1 jtag_sel2_glbl;
  Tova__s1 jtag_sel3_glbl;
  Tova__s1 jtag_sel4_glbl;
  Tova__s1 jtag_user_tdo1_glbl;
  Tova__s1 jtag_user_tdo2_glbl;
  Tova__s1 jtag_user_tdo3_glbl;
  Tova__s1 jtag_user_tdo4_glbl;
};

extern Vanta_cellcomps* VantaCellcomps;
