// Cellpkg: the package object. Its types are built in declaration order;
// nothing in the system reads them, but the package is elaborated whole.
#include "cellpkg.h"

#include "package_members.h"
#include "std_logic_1164.h"

Vanta_cellpkg* VantaCellpkg = nullptr;

namespace {

using package_members::rebuild;

// The package's source in the vendor library; kept like every package's
// path, read by nothing.
[[maybe_unused]] const char filename[] = "C:/vanta/vhdl/src/vanta/cellpkg.vhd";

}  // namespace

// Every member starts default-constructed, so a member whose rebuild throws
// leaves only valid objects to the unwinding: the members from the last to
// the first, then the region base.
Vanta_cellpkg::Vanta_cellpkg(const TovaString& instanceName)
    : Tova__s6(false, instanceName.c_str(), "CELLPKG", nullptr, nullptr, Tova::PackageBlk, 0) {
  const TovaType* const sl = &IeeeStd_logic_1164->std_logic;
  const TovaType* const natural = TovaStandardPkg::Natural;
  rebuild(OtherGenericsType, "OtherGenericsType", "", 2, "BooleanVal", TovaStandardPkg::Boolean, "IntegerVal",
          TovaStandardPkg::Integer);
  rebuild(memory_collision_type, "memory_collision_type", "", "read_a_write_b read_b_write_a write_a_write_b");
  rebuild(std_logic_vector1, "std_logic_vector1", "", sl, natural);
  rebuild(std_logic_vector2Sub1, "std_logic_vector2Sub1", "", sl, natural);
  rebuild(std_logic_vector2, "std_logic_vector2", "", sl, 2, false, natural, natural);
  rebuild(std_logic_vector3Sub2, "std_logic_vector3Sub2", "", sl, natural);
  rebuild(std_logic_vector3Sub1, "std_logic_vector3Sub1", "", static_cast<const TovaType*>(&std_logic_vector3Sub2),
          natural);
  rebuild(std_logic_vector3, "std_logic_vector3", "", sl, 3, false, natural, natural, natural);
  rebuild(std_logic_vector4Sub3, "std_logic_vector4Sub3", "", sl, natural);
  rebuild(std_logic_vector4Sub2, "std_logic_vector4Sub2", "", static_cast<const TovaType*>(&std_logic_vector4Sub3),
          natural);
  rebuild(std_logic_vector4Sub1, "std_logic_vector4Sub1", "", static_cast<const TovaType*>(&std_logic_vector4Sub2),
          natural);
  rebuild(std_logic_vector4, "std_logic_vector4", "", sl, 4, false, natural, natural, natural, natural);
}

Vanta_cellpkg::~Vanta_cellpkg() = default;
