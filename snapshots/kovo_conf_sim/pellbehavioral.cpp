// Entry of kovo_conf_sim: the packages std_logic_1164, std_logic_arith and
// std_logic_unsigned, then kovo_conf as the top unit with nothing around it.
#include "frame.h"
#include "kovo_conf.h"
#include "std_logic_1164.h"
#include "std_logic_arith.h"
#include "std_logic_unsigned.h"

TovaConfigDecl* _top::topModuleInstantiate() {
  return tovaInstantiateTop<Work_kovo_conf_behavioral>(this, "kovo_conf");
}

int main(int argc, char** argv) {
  static constexpr TovaPackageStep packages[] = {
      {"Std_logic_1164", &tovaConstructPackage<Ieee_std_logic_1164, IeeeStd_logic_1164>},
      {"Std_logic_arith", &tovaConstructPackage<Ieee_std_logic_arith, IeeeStd_logic_arith>},
      {"Std_logic_unsigned", &tovaConstructPackage<Ieee_std_logic_unsigned, IeeeStd_logic_unsigned>},
  };
  return tovaRunSnapshot<_top>(argc, argv, packages);
}
