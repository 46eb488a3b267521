// Cellpkg: the package object. Its types are built in declaration order;
// nothing in the system reads them, but the package is elaborated whole.
#include "cellpkg.h"

#include "cellpkg_state_tables.h"
#include "package_members.h"
#include "std_logic_1164.h"
#include "vital_primitives.h"
#include "vital_timing.h"

Vanta_cellpkg* VantaCellpkg = nullptr;

namespace {

using cellpkg_state_tables::kStateTables;
using cellpkg_state_tables::StateTable;
using package_members::rebuild;

// The package's VHDL source path; nothing reads it.
[[maybe_unused]] const char filename[] = "C:/vanta/vhdl/src/vanta/cellpkg.vhd";

// The table-symbol constants: member, name and position in
// VitalTableSymbolType.
struct Symbol {
  Tova__s4 Vanta_cellpkg::*member;
  const char* name;
  char position;
};

constexpr Symbol kSymbols[] = {
    {&Vanta_cellpkg::l, "l", 17},  // '0'
    {&Vanta_cellpkg::h, "h", 18},  // '1'
    {&Vanta_cellpkg::x, "x", 19},  // '-'
    {&Vanta_cellpkg::s, "s", 22},  // 'S'
    {&Vanta_cellpkg::r, "r", 0},   // '/'
    {&Vanta_cellpkg::u, "u", 16},  // 'X'
    {&Vanta_cellpkg::v, "v", 20},  // 'B'
};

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

  for (const Symbol& c : kSymbols)
    rebuild(this->*c.member, c.name, static_cast<const TovaType*>(&IeeeVital_timing->VitalTableSymbolType),
            TovaSA::charToMem(c.position), false);
  // Each table's rows go into its value buffer before the next is built.
  for (const StateTable& t : kStateTables) {
    Tova__s4& table = this->*t.member;
    rebuild(table, t.name, static_cast<const TovaType*>(&IeeeVital_primitives->VitalStateTableType),
            static_cast<const TovaConstraints*>(MKConstrArr(2, 0, t.rows - 1, Tova::To, 0, t.columns - 1, Tova::To)),
            static_cast<const char*>(nullptr), false);
    TOVAMEMARRAYCPY(table.value, table.byteSize, t.symbols, t.rows * t.columns);
  }
}

Vanta_cellpkg::~Vanta_cellpkg() = default;
