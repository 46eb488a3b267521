// What the textio tests share: the package object, line variables that
// free their string, the text of a line, and the kernel's reports.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame.h"
#include "support/reports.h"
#include "textio.h"

namespace textio_testing {

using tova_testing::Report;
using tova_testing::reportsOf;

inline Std_textio* textio() {
  if (!globalDesign) TovaDesign::initDesign();
  if (!StdTextio) tovaConstructPackage<Std_textio, StdTextio>("Textio");
  return StdTextio;
}

// A LINE variable of the test; its string is freed at the end.
struct Line : TovaAccessVar {
  Line() : TovaAccessVar("l", &textio()->Line) {}
  ~Line() { deallocate(); }
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;

  TovaStringVar* string() const { return static_cast<TovaStringVar*>(all()); }
  std::string text() const { return isPointerNull() ? "<null>" : std::string(string()->toString()); }
};

inline TovaConstraints bounds(int left, int right, int direction) {
  TovaConstraints c;
  c.setConstraints(left, right, direction);
  return c;
}

}  // namespace textio_testing
