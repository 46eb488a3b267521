// Cellpkg's messages, compared byte for byte with what the kernel prints.
#include <string>

#include "cellpkg_testing.h"

namespace {

using namespace cellpkg_testing;
using ieee_testing::literalsOf;

// Data with one guard byte on each side, to show that nothing outside it
// is written.
struct Guarded {
  explicit Guarded(const char* literals, int left = -1, int direction = Tova::Downto)
      : v(left < 0 ? vec(literals) : vec(literals, left, direction)), bytes("\x55" + v.bytes + "\x55") {}
  char* data() { return bytes.data() + 1; }
  std::string literals() const { return literalsOf(bytes.data() + 1, v.bounds.length()); }
  bool guardsIntact() const { return bytes.front() == '\x55' && bytes.back() == '\x55'; }
  Vec v;
  std::string bytes;
};

TEST(CellpkgInvalidAddress, WarnsAndSetsEveryElementToX) {
  TovaDesign::initDesign();
  const Vec address = vec("01ZU-1");
  Guarded data("01HL", 0, Tova::To);
  const std::string output =
      outputOf([&] { cellpkg()->G1LF(nullptr, address.data(), address.b(), data.data(), data.v.b()); });
  EXPECT_EQ(output, reportLine("Warning", "Invalid ADDRESS: 01XUX1. Memory contents will be set to 'X'."));
  EXPECT_EQ(data.literals(), "XXXX");
  EXPECT_TRUE(data.guardsIntact());
}

TEST(CellpkgInvalidAddress, NullDataIsReportedAndLeftAlone) {
  const Vec address = vec("");
  Guarded data("", 0, Tova::To);
  const std::string output =
      outputOf([&] { cellpkg()->G1LF(nullptr, address.data(), address.b(), data.data(), data.v.b()); });
  EXPECT_EQ(output, reportLine("Warning", "Invalid ADDRESS: . Memory contents will be set to 'X'."));
  EXPECT_TRUE(data.guardsIntact());
}

struct CollisionCall {
  const char* operation;
  int low, high;
};

void callCollision(const CollisionCall& c, Guarded& data) {
  const Vec address = vec("0101");
  const Vec operation = str(c.operation), writePort = str("PORT A"), readPort = str("PORT B"), instance = str("ram1");
  cellpkg()->G1Mr(nullptr, address.data(), address.b(), c.low, c.high, operation.data(), operation.b(),
                  writePort.data(), writePort.b(), readPort.data(), readPort.b(), instance.data(), instance.b(),
                  data.data(), data.v.b());
}

std::string collide(const CollisionCall& c, Guarded& data) {
  return outputOf([&] { callCollision(c, data); });
}

TEST(CellpkgPortCollision, OperationSelectsTheMessageCaseSensitively) {
  const std::string writeText =
      "WRITE COLLISION detected at PORT A in instance ram1. Contents of address 0101 will be wholly or partially "
      "set to 'X'.";
  const std::string readText =
      "Attempting to read some or all of contents of address 0101 from PORT B while writing from PORT A in "
      "instance ram1";
  struct Case {
    CollisionCall call;
    std::string output;
    const char* data;
  } cases[] = {
      {{"write", 2, 5}, reportLine("Warning", writeText), "00XXXX00"},
      {{"write", 7, 7}, reportLine("Warning", writeText), "X0000000"},
      {{"write", 5, 2}, reportLine("Warning", writeText), "00000000"},
      {{"read", 2, 5}, reportLine("Warning", readText), "00000000"},
      {{"Write", 2, 5}, "", "00000000"},
      {{"write ", 2, 5}, "", "00000000"},
      {{"", 2, 5}, "", "00000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.call.operation + "\" " + std::to_string(c.call.low) + ".." +
                 std::to_string(c.call.high));
    Guarded data("00000000");
    EXPECT_EQ(collide(c.call, data), c.output);
    EXPECT_EQ(data.literals(), c.data);
    EXPECT_TRUE(data.guardsIntact());
  }
}

TEST(CellpkgPortCollision, BoundsOutsideTheDataAreRangeErrors) {
  for (const CollisionCall& c : {CollisionCall{"write", 2, 8}, CollisionCall{"write", -1, 3}}) {
    Guarded data("00000000");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_THROW(callCollision(c, data), TovaError) << c.low << ".." << c.high;
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(data.guardsIntact());
  }
}

}  // namespace
