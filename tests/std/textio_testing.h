// What the textio tests share: the package object, line variables that
// free their string, the text of a line, temporary files, and the kernel's
// reports.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "frame.h"
#include "support/reports.h"
#include "support/values.h"
#include "textio.h"
#include "textio_body.h"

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

  // Designates a new string holding chars, as READLINE would make it.
  void hold(std::string_view chars) {
    deallocate();
    newLine(*this, chars);
  }
  TovaStringVar* string() const { return static_cast<TovaStringVar*>(all()); }
  std::string text() const { return isPointerNull() ? "<null>" : std::string(string()->toString()); }
};

// A file name of its own for each test, removed at the end.
struct TempFile {
  std::string path;
  explicit TempFile(const char* name) : path(testing::TempDir() + "textio_" + name + ".txt") { std::remove(path.c_str()); }
  ~TempFile() { std::remove(path.c_str()); }
  std::string contents() const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void write(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
};

using test_values::bounds;

}  // namespace textio_testing
