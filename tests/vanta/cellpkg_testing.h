// What the Cellpkg tests share: the package object and the packages it
// stands on, STRING arguments, and the reports of a call in full.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cellpkg.h"
#include "ieee/ieee_testing.h"
#include "ieee/vital_primitives_testing.h"
#include "textio.h"

namespace cellpkg_testing {

using ieee_testing::bounds;
using ieee_testing::Vec;
using ieee_testing::vec;

inline Vanta_cellpkg* cellpkg() {
  if (!globalDesign) TovaDesign::initDesign();
  ieee_testing::logicPackage();
  if (!StdTextio) tovaConstructPackage<Std_textio, StdTextio>("Textio");
  vital_primitives_testing::pkg();
  if (!VantaCellpkg) tovaConstructPackage<Vanta_cellpkg, VantaCellpkg>("Cellpkg");
  return VantaCellpkg;
}

// A STRING argument bounded 1 to its length.
inline Vec str(std::string_view text) {
  const int n = static_cast<int>(text.size());
  return Vec{std::string(text), bounds(1, n, Tova::To)};
}

// Everything that f writes to standard output: each report in full, its
// text byte for byte.
template <class F>
std::string outputOf(F f) {
  testing::internal::CaptureStdout();
  f();
  return testing::internal::GetCapturedStdout();
}

// The output of one report of `text` made outside any process at 0 fs.
inline std::string reportLine(std::string_view severity, std::string_view text) {
  return "** " + std::string(severity) + ": 0 fs+0: " + std::string(text) + "\n";
}

}  // namespace cellpkg_testing
