// Component package of the vendor cell library. No unit drives or reads its
// signals; they keep their initial values for the whole run.
#include "cellcomps.h"

#include "std_logic_1164.h"

Vanta_cellcomps* VantaCellcomps = nullptr;

namespace {

using SL = TovaStdLogic;
constexpr signed char kNoInit = -1;  // the type's default, 'U'

struct GlobalSignal {
  Tova__s1 Vanta_cellcomps::*member;
  const char* name;
  signed char init;  // std_ulogic code
};

// Declaration order of the package.
constexpr GlobalSignal kSignals[] = {
    {&Vanta_cellcomps::gsr, "gsr", SL::Zero},
    {&Vanta_cellcomps::gts, "gts", SL::Zero},
    {&Vanta_cellcomps::prld, "prld", SL::Zero},
    {&Vanta_cellcomps::jtag_tdo_glbl, "jtag_tdo_glbl", kNoInit},
    {&Vanta_cellcomps::jtag_tdi_glbl, "jtag_tdi_glbl", SL::Zero},
    {&Vanta_cellcomps::jtag_tms_glbl, "jtag_tms_glbl", SL::Zero},
    {&Vanta_cellcomps::jtag_tck_glbl, "jtag_tck_glbl", SL::Zero},
    {&Vanta_cellcomps::jtag_trst_glbl, "jtag_trst_glbl", SL::Zero},
    {&Vanta_cellcomps::jtag_capture_glbl, "jtag_capture_glbl", SL::Zero},
    {&Vanta_cellcomps::jtag_reset_glbl, "jtag_reset_glbl", SL::One},
    {&Vanta_cellcomps::jtag_shift_glbl, "jtag_shift_glbl", SL::One},
    {&Vanta_cellcomps::jtag_update_glbl, "jtag_update_glbl", SL::Zero},
    {&Vanta_cellcomps::jtag_sel1_glbl, "jtag_sel1_glbl", SL::Zero},
    {&Vanta_cellcomps::jtag_sel2_glbl, "jtag_sel2_glbl", SL::Zero},
    {&Vanta_cellcomps::jtag_sel3_glbl, "jtag_sel3_glbl", SL::Zero},
    {&Vanta_cellcomps::jtag_sel4_glbl, "jtag_sel4_glbl", SL::Zero},
    {&Vanta_cellcomps::jtag_user_tdo1_glbl, "jtag_user_tdo1_glbl", SL::Z},
    {&Vanta_cellcomps::jtag_user_tdo2_glbl, "jtag_user_tdo2_glbl", SL::Z},
    {&Vanta_cellcomps::jtag_user_tdo3_glbl, "jtag_user_tdo3_glbl", SL::Z},
    {&Vanta_cellcomps::jtag_user_tdo4_glbl, "jtag_user_tdo4_glbl", SL::Z},
};

}  // namespace

// A throwing initialisation unwinds the signal members and the region base
// in reverse order before the error reaches the entry.
Vanta_cellcomps::Vanta_cellcomps(const TovaString& instanceName)
    : Tova__s6(false, instanceName, "CELLCOMPS", nullptr, nullptr, Tova::PackageBlk, 0) {
  for (const GlobalSignal& g : kSignals) {
    Tova__s1& s = this->*g.member;
    if (g.init == kNoInit) {
      s.initialize(g.name, &IeeeStd_logic_1164->std_logic, this, Tova::InternalSig, nullptr);
      s.setDefaultValue(nullptr);
    } else {
      s.initialize(g.name, &IeeeStd_logic_1164->std_logic, this, Tova::InternalSig,
                   TovaSA::charToMem(static_cast<char>(g.init)));
    }
    // The attribute set that the cell library's signals announce.
    s.registerAttrib(Tova::AllAttr);
  }
}

Vanta_cellcomps::~Vanta_cellcomps() = default;
