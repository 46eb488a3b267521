// The component package: its region and its twenty global signals.
#include <gtest/gtest.h>

#include "snapshot_fixture.h"

namespace {

TEST(Cellcomps, RegionIsThePackageCellcomps) {
  TovaDesign::initDesign();
  buildPackages();
  EXPECT_EQ(VantaCellcomps->name(), "Cellcomps");
  EXPECT_EQ(VantaCellcomps->unitName(), "CELLCOMPS");
  EXPECT_EQ(VantaCellcomps->kind(), Tova::PackageBlk);
  EXPECT_EQ(VantaCellcomps->archName(), "");
  EXPECT_EQ(VantaCellcomps->location(), "");
}

TEST(Cellcomps, SignalsInDeclarationOrderWithTheirInitialValues) {
  TovaDesign::initDesign();
  buildPackages();
  struct Expected {
    const char* name;
    char value;
  };
  const Expected expected[] = {
      {"gsr", k0},
      {"gts", k0},
      {"prld", k0},
      {"jtag_tdo_glbl", kU},
      {"jtag_tdi_glbl", k0},
      {"jtag_tms_glbl", k0},
      {"jtag_tck_glbl", k0},
      {"jtag_trst_glbl", k0},
      {"jtag_capture_glbl", k0},
      {"jtag_reset_glbl", k1},
      {"jtag_shift_glbl", k1},
      {"jtag_update_glbl", k0},
      {"jtag_sel1_glbl", k0},
      {"jtag_sel2_glbl", k0},
      {"jtag_sel3_glbl", k0},
      {"jtag_sel4_glbl", k0},
      {"jtag_user_tdo1_glbl", kZ},
      {"jtag_user_tdo2_glbl", kZ},
      {"jtag_user_tdo3_glbl", kZ},
      {"jtag_user_tdo4_glbl", kZ},
  };
  const std::vector<Tova__s1*>& signals = VantaCellcomps->signals();
  ASSERT_EQ(signals.size(), std::size(expected));
  for (std::size_t i = 0; i < signals.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_STREQ(signals[i]->name(), expected[i].name);
    EXPECT_EQ(signals[i]->value[0], expected[i].value);
    EXPECT_EQ(signals[i]->type, &IeeeStd_logic_1164->std_logic);
    EXPECT_EQ(signals[i]->kind(), Tova::InternalSig);
    EXPECT_EQ(signals[i]->region(), VantaCellcomps);
  }
  EXPECT_EQ(signals[0], &VantaCellcomps->gsr);
  EXPECT_EQ(signals[19], &VantaCellcomps->jtag_user_tdo4_glbl);
}

}  // namespace
