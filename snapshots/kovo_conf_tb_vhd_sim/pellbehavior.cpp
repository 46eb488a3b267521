// Program entry of the configuration-loader test-bench snapshot: its five
// packages, the test bench kovo_conf_tb_vhd as top unit, and the run.
#include "cellcomps.h"
#include "frame.h"
#include "kovo_conf_tb.h"
#include "numeric_std.h"
#include "std_logic_1164.h"
#include "std_logic_arith.h"
#include "std_logic_unsigned.h"

TovaConfigDecl* _top::topModuleInstantiate() {
  return tovaInstantiateTop<Work_kovo_conf_tb_vhd_behavior>(this, "kovo_conf_tb_vhd");
}

int main(int argc, char** argv) {
  static constexpr TovaPackageStep packages[] = {
      {"Std_logic_1164", tovaConstructPackage<Ieee_std_logic_1164, IeeeStd_logic_1164>},
      {"Std_logic_arith", tovaConstructPackage<Ieee_std_logic_arith, IeeeStd_logic_arith>},
      {"Std_logic_unsigned", tovaConstructPackage<Ieee_std_logic_unsigned, IeeeStd_logic_unsigned>},
      {"Numeric_std", tovaConstructPackage<Ieee_numeric_std, IeeeNumeric_std>},
      {"Cellcomps", tovaConstructPackage<Vanta_cellcomps, VantaCellcomps>},
  };
  return tovaRunSnapshot<_top>(argc, argv, packages);
}
