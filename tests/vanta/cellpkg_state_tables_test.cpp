// The data of Cellpkg's 49 state tables: their sizes, the rows the cell
// models rely on, and the form of every row.
#include "cellpkg_state_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using cellpkg_state_tables::kCount;
using cellpkg_state_tables::kStateTables;
using cellpkg_state_tables::StateTable;

// Positions in VitalTableSymbolType of the symbols the tables may hold.
constexpr char k0 = 17, k1 = 18, kAny = 19, kKeep = 22;

// A table's symbols as text, rows separated by "; ".
std::string symbolsOf(const StateTable& t) {
  std::string text;
  for (int i = 0; i < t.rows * t.columns; ++i) {
    if (i > 0) text += i % t.columns == 0 ? "; " : " ";
    const char s = t.symbols[i];
    text += s == k0 ? '0' : s == k1 ? '1' : s == kAny ? '-' : s == kKeep ? 'S' : '?';
  }
  return text;
}

TEST(CellpkgStateTables, SizesInDeclarationOrder) {
  const int sizes[kCount][2] = {
      {4, 5}, {5, 6}, {9, 8}, {6, 7}, {10, 9}, {8, 7},  {5, 6}, {9, 8},  {5, 6}, {9, 8},  {6, 7}, {10, 9}, {5, 6},
      {9, 8}, {6, 7}, {7, 7}, {7, 7}, {8, 8},  {4, 5},  {8, 7}, {3, 4},  {3, 4}, {9, 8},  {8, 7}, {8, 7},  {9, 8},
      {3, 4}, {8, 7}, {8, 7}, {4, 5}, {5, 6},  {5, 6},  {6, 7}, {5, 6},  {4, 5}, {4, 5},  {4, 5}, {5, 6},  {4, 5},
      {3, 4}, {8, 7}, {8, 7}, {6, 5}, {7, 6},  {11, 8}, {8, 7}, {12, 9}, {7, 6}, {11, 8},
  };
  int entries = 0;
  for (int t = 0; t < kCount; ++t) {
    const std::string name = (t < 9 ? "state_table_0" : "state_table_") + std::to_string(t + 1);
    EXPECT_EQ(kStateTables[t].name, name);
    EXPECT_EQ(kStateTables[t].rows, sizes[t][0]) << name;
    EXPECT_EQ(kStateTables[t].columns, sizes[t][1]) << name;
    entries += kStateTables[t].rows * kStateTables[t].columns;
  }
  EXPECT_EQ(entries, 2272);
}

TEST(CellpkgStateTables, RowsTheCellModelsRelyOn) {
  EXPECT_EQ(symbolsOf(kStateTables[0]), "0 0 1 - 0; 0 1 1 - 1; 1 - - - S; - - 0 - S");
  EXPECT_EQ(symbolsOf(kStateTables[29]), "0 1 - - 0; 1 1 0 - 1; - 0 0 - S; - - 1 - 0");
  EXPECT_EQ(symbolsOf(kStateTables[39]), "0 1 - 0; 1 1 - 1; - 0 - S");
  EXPECT_EQ(symbolsOf(kStateTables[42]), "0 0 1 - 0; 0 1 1 - 1; 1 0 0 - 0; 1 1 0 - 1; 1 - - - S; - - 0 - S");
}

// Inputs from '0', '1' and '-'; the present state '-'; the next state '0',
// '1' or 'S'; no two rows alike.
TEST(CellpkgStateTables, EveryRowHasTheFormOfOneStateBit) {
  for (const StateTable& t : kStateTables) {
    SCOPED_TRACE(t.name);
    std::set<std::string> rows;
    for (int r = 0; r < t.rows; ++r) {
      const char* row = t.symbols + r * t.columns;
      for (int c = 0; c < t.columns - 2; ++c) EXPECT_TRUE(row[c] == k0 || row[c] == k1 || row[c] == kAny) << r;
      EXPECT_EQ(row[t.columns - 2], kAny) << r;
      const char next = row[t.columns - 1];
      EXPECT_TRUE(next == k0 || next == k1 || next == kKeep) << r;
      EXPECT_TRUE(rows.emplace(row, static_cast<std::size_t>(t.columns)).second) << r;
    }
  }
}

}  // namespace
