// The state tables of Cellpkg as static data, in declaration order.
#pragma once

#include "cellpkg.h"

namespace cellpkg_state_tables {

struct StateTable {
  Tova__s4 Vanta_cellpkg::*member;
  const char* name;
  int rows;
  int columns;
  const char* symbols;  // rows * columns positions of VitalTableSymbolType, row 0 first
};

constexpr int kCount = 49;
extern const StateTable kStateTables[kCount];

}  // namespace cellpkg_state_tables
