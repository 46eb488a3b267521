// The component package: its region and its twenty global signals.
#include <gtest/gtest.h>

#include "snapshot_fixture.h"

namespace {

// Builds the design's packages and reads the component package through the global VantaCellcomps,
// first its identity as a region, then its signals. Both tests call initDesign and then
// buildPackages before they touch that global, so neither relies on the other having run.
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
      {"gsr", SL::Zero},
      {"gts", SL::Zero},
      {"prld", SL::Zero},
      {"jtag_tdo_glbl", SL::U},
      {"jtag_tdi_glbl", SL::Zero},
      {"jtag_tms_glbl", SL::Zero},
      {"jtag_tck_glbl", SL::Zero},
      {"jtag_trst_glbl", SL::Zero},
      {"jtag_capture_glbl", SL::Zero},
      {"jtag_reset_glbl", SL::One},
      {"jtag_shift_glbl", SL::One},
      {"jtag_update_glbl", SL::Zero},
      {"jtag_sel1_glbl", SL::Zero},
      {"jtag_sel2_glbl", SL::Zero},
      {"jtag_sel3_glbl", SL::Zero},
      {"jtag_sel4_glbl", SL::Zero},
      {"jtag_user_tdo1_glbl", SL::Z},
      {"jtag_user_tdo2_glbl", SL::Z},
      {"jtag_user_tdo3_glbl", SL::Z},
      {"jtag_user_tdo4_glbl", SL::Z},
  };
  const std::vector<Tova__s1*>& signals = VantaCellcomps->signals();
  // This has to be an ASSERT: the loop below indexes expected by the position in signals, and a
  // longer list would read past the array.
  ASSERT_EQ(signals.size(), std::size(expected));
  for (std::size_t i = 0; i < signals.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_STREQ(signals[i]->name(), expected[i].name);
    EXPECT_EQ(signals[i]->value[0], expected[i].value);
    // The type is compared by address, so it must be the very std_logic object of the IEEE
    // package, not one that looks the same.
    EXPECT_EQ(signals[i]->type, &IeeeStd_logic_1164->std_logic);
    EXPECT_EQ(signals[i]->kind(), Tova::InternalSig);
    EXPECT_EQ(signals[i]->region(), VantaCellcomps);
  }
  // The list must point at the package's own members; the first and the last, index 19 of twenty,
  // are checked.
  EXPECT_EQ(signals[0], &VantaCellcomps->gsr);
  EXPECT_EQ(signals[19], &VantaCellcomps->jtag_user_tdo4_glbl);
}

}  // namespace
