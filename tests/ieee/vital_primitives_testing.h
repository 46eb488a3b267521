// What the VITAL_Primitives tests share: the package object with the
// packages it reads, and the symbols and edges written as literals.
#pragma once

#include <string>
#include <string_view>

#include "ieee_testing.h"
#include "textio.h"
#include "vital_primitives.h"

namespace vital_primitives_testing {

inline Ieee_vital_primitives& pkg() {
  // In the snapshot's order: std_logic_1164, textio (the glitch reports
  // are written with it), VITAL_Timing, then this package.
  ieee_testing::logicPackage();
  if (!StdTextio) tovaConstructPackage<Std_textio, StdTextio>("Textio");
  ieee_testing::timingPackage();
  if (!IeeeVital_primitives)
    tovaConstructPackage<Ieee_vital_primitives, IeeeVital_primitives>("Vital_primitives");
  return *IeeeVital_primitives;
}

// The literals of VitalTableSymbolType and of EdgeType in position order.
constexpr std::string_view kSymbols = "/\\PNrfpnRF^vEAD*X01-BZS";
constexpr std::string_view kEdges = "UX01\\/FRfrxV";

inline char symbol(char literal) { return static_cast<char>(kSymbols.find(literal)); }
inline char edge(char literal) { return static_cast<char>(kEdges.find(literal)); }

// The literals of n bytes of an alphabet; '?' for a byte outside it.
inline std::string literalsIn(std::string_view alphabet, const char* bytes, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    const unsigned c = static_cast<unsigned char>(bytes[i]);
    s.push_back(c < alphabet.size() ? alphabet[c] : '?');
  }
  return s;
}

// Table rows written as symbol literals, one string per row.
inline std::string tableOf(std::initializer_list<std::string_view> rows) {
  std::string bytes;
  for (std::string_view row : rows)
    for (char c : row) bytes.push_back(symbol(c));
  return bytes;
}

}  // namespace vital_primitives_testing
