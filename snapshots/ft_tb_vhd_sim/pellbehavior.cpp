// Program entry of the flash test-bench snapshot: its nine packages in
// dependency order, the test bench ft_tb_vhd as top unit, and the run.
#include "cellcomps.h"
#include "cellpkg.h"
#include "frame.h"
#include "ft_tb.h"
#include "numeric_std.h"
#include "std_logic_1164.h"
#include "std_logic_arith.h"
#include "std_logic_unsigned.h"
#include "textio.h"
#include "vital_primitives.h"
#include "vital_timing.h"

// Starts the simulator on the flash test bench. main passes the command line and a table of
// package constructors to tovaRunSnapshot and returns its result as the exit status. The _top
// template argument supplies topModuleInstantiate, which makes Work_ft_tb_vhd_behavior the root
// unit under the name ft_tb_vhd.
TovaConfigDecl* _top::topModuleInstantiate() { return tovaInstantiateTop<Work_ft_tb_vhd_behavior>(this, "ft_tb_vhd"); }

int main(int argc, char** argv) {
  // Std_logic_arith builds on the types of Std_logic_1164, and Std_logic_unsigned on both, so an
  // entry must stay below the packages it uses.
  static constexpr TovaPackageStep packages[] = {
      {"Std_logic_1164", tovaConstructPackage<Ieee_std_logic_1164, IeeeStd_logic_1164>},
      {"Textio", tovaConstructPackage<Std_textio, StdTextio>},
      {"Vital_timing", tovaConstructPackage<Ieee_vital_timing, IeeeVital_timing>},
      {"Vital_primitives", tovaConstructPackage<Ieee_vital_primitives, IeeeVital_primitives>},
      {"Std_logic_arith", tovaConstructPackage<Ieee_std_logic_arith, IeeeStd_logic_arith>},
      {"Cellpkg", tovaConstructPackage<Vanta_cellpkg, VantaCellpkg>},
      {"Std_logic_unsigned", tovaConstructPackage<Ieee_std_logic_unsigned, IeeeStd_logic_unsigned>},
      {"Cellcomps", tovaConstructPackage<Vanta_cellcomps, VantaCellcomps>},
      {"Numeric_std", tovaConstructPackage<Ieee_numeric_std, IeeeNumeric_std>},
  };
  return tovaRunSnapshot<_top>(argc, argv, packages);
}
