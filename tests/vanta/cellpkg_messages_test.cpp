// Cellpkg's messages, compared byte for byte with what the kernel prints.
#include <string>
#include <utility>

#include "cellpkg_testing.h"
#include "scenario.h"

namespace {

using namespace cellpkg_testing;
using ieee_testing::literalsOf;

// Data with one guard byte on each side, to show that nothing outside it
// is written.
struct Guarded {
  // A negative left means the default range of vec, so a range starting below 0 cannot be asked
  // for here. v must stay declared before bytes, because members are initialised in that order and
  // bytes is built from v.
  explicit Guarded(const char* literals, int left = -1, int direction = Tova::Downto)
      : v(left < 0 ? vec(literals) : vec(literals, left, direction)), bytes("\x55" + v.bytes + "\x55") {}
  // Skips the front guard. The code under test writes into bytes, while v.bytes keeps the starting
  // values; after construction only the bounds of v matter.
  char* data() { return bytes.data() + 1; }
  std::string literals() const { return literalsOf(bytes.data() + 1, v.bounds.length()); }
  bool guardsIntact() const { return bytes.front() == '\x55' && bytes.back() == '\x55'; }
  Vec v;
  std::string bytes;
};

// The address is printed as U, X, 0 or 1 only, so "01ZU-1" appears as 01XUX1. The data has an
// ascending range, and all of its elements, weak values included, become X.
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

// With no elements the two guards lie side by side and data() points at the rear one, so even a
// single stray write would show. The warning is still printed, with nothing between the colon and
// the full stop.
TEST(CellpkgInvalidAddress, NullDataIsReportedAndLeftAlone) {
  const Vec address = vec("");
  Guarded data("", 0, Tova::To);
  const std::string output =
      outputOf([&] { cellpkg()->G1LF(nullptr, address.data(), address.b(), data.data(), data.v.b()); });
  EXPECT_EQ(output, reportLine("Warning", "Invalid ADDRESS: . Memory contents will be set to 'X'."));
  EXPECT_TRUE(data.guardsIntact());
}

// low and high are indices in the data's own range, not positions from the left.
struct CollisionCall {
  const char* operation;
  int low, high;
};

// Makes the call with fixed address, port and instance names, so that only the operation and the
// bounds vary between cases. It captures nothing itself, which lets the range error test catch the
// exception around it.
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

// The data is 7 downto 0, so bounds 7 and 7 mark the leftmost element. With low above high the
// range is null: the write warning is printed but no element changes. A read only warns, and an
// operation that differs in case or has a trailing blank does nothing at all.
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

// Index 8 lies just above the range 7 downto 0 and index -1 just below it. Only the guards are
// checked afterwards, so the test does not say which elements inside the data were set before the
// error.
TEST(CellpkgPortCollision, BoundsOutsideTheDataAreRangeErrors) {
  for (const CollisionCall& c : {CollisionCall{"write", 2, 8}, CollisionCall{"write", -1, 3}}) {
    Guarded data("00000000");
    // Standard output is captured as well, since a warning may be printed before the error is
    // thrown. Neither text is compared.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_THROW(callCollision(c, data), TovaError) << c.low << ".." << c.high;
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(data.guardsIntact());
  }
}

}  // namespace

namespace {

using namespace cellpkg_testing;

// The STRING arguments of an attribute message; value and expected are
// used by the overloads that take them as STRINGs.
struct Attribute {
  // The order matches the parameters of attributeArguments, whose return fills the members by
  // position; swapping two of them would compile and mix up the texts. The object has to outlive
  // the call, which gets pointers into it.
  Vec header, attribute, entity, instance, value, unit, expected_text, expected, tail;
};

Attribute attributeArguments(const char* header, const char* attribute, const char* entity, const char* instance,
                             const char* value, const char* unit, const char* expected_text, const char* expected,
                             const char* tail) {
  return {str(header), str(attribute),     str(entity),   str(instance), str(value),
          str(unit),   str(expected_text), str(expected), str(tail)};
}

// The message adds its own blanks around the arguments and trims nothing. An empty instance
// therefore leaves two blanks after the word instance, and two more always stand before the value.
// A line feed follows the full stop after the value.
TEST(CellpkgAttributeMessage, StringValueWithEmptyInstanceAndUnit) {
  const Attribute a =
      attributeArguments("Attribute Syntax Error", "SIM_COLLISION_CHECK", "DUALMEM_W1_W9", "", "SOME", "",
                         "Legal Values for this attribute are ALL, NONE, WARNING_ONLY or GENERATE_X_ONLY", "", "");
  const std::string output = outputOf([&] {
    cellpkg()->G1MY(nullptr, a.header.data(), a.header.b(), a.attribute.data(), a.attribute.b(), a.entity.data(),
                    a.entity.b(), a.instance.data(), a.instance.b(), a.value.data(), a.value.b(), a.unit.data(),
                    a.unit.b(), a.expected_text.data(), a.expected_text.b(), a.expected.data(), a.expected.b(),
                    a.tail.data(), a.tail.b(), SevError);
  });
  EXPECT_EQ(output, reportLine("Error",
                               "Attribute Syntax Error The attribute SIM_COLLISION_CHECK on DUALMEM_W1_W9 instance  "
                               "is set to  SOME.\nLegal Values for this attribute are ALL, NONE, WARNING_ONLY or "
                               "GENERATE_X_ONLY"));
}

// The arguments here carry blanks of their own, which add to those of the message, as in "Warning
// The attribute". The unit is printed twice, once after the value and once after the expected
// value.
TEST(CellpkgAttributeMessage, IntegerValueAndExpectedAsTextioWritesThem) {
  const Attribute a = attributeArguments(" Attribute Syntax Warning ", " INIT_A ", "/DUALMEM_W1_W9", "", "",
                                         " bit value ", " The expected length for this attribute is ", "",
                                         " Remaining MSB's of INIT_A are padded with 0's ");
  struct Case {
    // The smallest integer is written as -2147483647 - 1 in the table because 2147483648 by itself
    // does not fit an int.
    int value, expected;
    const char* text;
  } cases[] = {
      {-3, 1,
       " Attribute Syntax Warning  The attribute  INIT_A  on /DUALMEM_W1_W9 instance  is set to  -3 bit value .\n"
       " The expected length for this attribute is 1 bit value  Remaining MSB's of INIT_A are padded with 0's "},
      {2147483647, -2147483647 - 1,
       " Attribute Syntax Warning  The attribute  INIT_A  on /DUALMEM_W1_W9 instance  is set to  2147483647 bit "
       "value .\n The expected length for this attribute is -2147483648 bit value  Remaining MSB's of INIT_A are "
       "padded with 0's "},
  };
  for (const Case& c : cases) {
    const std::string output = outputOf([&] {
      cellpkg()->G1Nt(nullptr, a.header.data(), a.header.b(), a.attribute.data(), a.attribute.b(), a.entity.data(),
                      a.entity.b(), a.instance.data(), a.instance.b(), c.value, a.unit.data(), a.unit.b(),
                      a.expected_text.data(), a.expected_text.b(), c.expected, a.tail.data(), a.tail.b(), SevWarning);
    });
    EXPECT_EQ(output, reportLine("Warning", c.text)) << c.value;
  }
}

// The three overloads differ only in how the value is written, so one head and one rest serve them
// all. The unit " ns" appears in rest both before the full stop and after the expected text.
TEST(CellpkgAttributeMessage, BooleanIntegerAndRealValuesWithStringExpected) {
  const Attribute a = attributeArguments("Hdr", "ATTR", "CELL", "u1", "", " ns", " Legal: ", "1 to 8", " end");
  const std::string head = "Hdr The attribute ATTR on CELL instance u1 is set to  ";
  const std::string rest = " ns.\n Legal: 1 to 8 ns end";
  const std::string booleanOutput = outputOf([&] {
    cellpkg()->G1NY(nullptr, a.header.data(), a.header.b(), a.attribute.data(), a.attribute.b(), a.entity.data(),
                    a.entity.b(), a.instance.data(), a.instance.b(), 1, a.unit.data(), a.unit.b(),
                    a.expected_text.data(), a.expected_text.b(), a.expected.data(), a.expected.b(), a.tail.data(),
                    a.tail.b(), SevNote);
  });
  // The boolean is passed as 1 and printed in capitals.
  EXPECT_EQ(booleanOutput, reportLine("Note", head + "TRUE" + rest));
  const std::string integerOutput = outputOf([&] {
    cellpkg()->G1Pu(nullptr, a.header.data(), a.header.b(), a.attribute.data(), a.attribute.b(), a.entity.data(),
                    a.entity.b(), a.instance.data(), a.instance.b(), -12, a.unit.data(), a.unit.b(),
                    a.expected_text.data(), a.expected_text.b(), a.expected.data(), a.expected.b(), a.tail.data(),
                    a.tail.b(), SevFailure);
  });
  // A report of severity Failure is printed like the others and the call returns normally; the
  // test then goes on.
  EXPECT_EQ(integerOutput, reportLine("Failure", head + "-12" + rest));
  // A real is printed in its short decimal form and keeps a fraction digit even when it is whole:
  // 1.0 gives "1.0", not "1".
  for (const auto& [value, text] : {std::pair{2.5, "2.5"}, std::pair{1.0, "1.0"}, std::pair{0.1, "0.1"}}) {
    const std::string realOutput = outputOf([&] {
      cellpkg()->G1Q0(nullptr, a.header.data(), a.header.b(), a.attribute.data(), a.attribute.b(), a.entity.data(),
                      a.entity.b(), a.instance.data(), a.instance.b(), value, a.unit.data(), a.unit.b(),
                      a.expected_text.data(), a.expected_text.b(), a.expected.data(), a.expected.b(), a.tail.data(),
                      a.tail.b(), SevWarning);
    });
    EXPECT_EQ(realOutput, reportLine("Warning", head + text + rest)) << value;
  }
  // Clears what this test has reported, which includes a Failure, from the kernel that other tests
  // use too.
  globalKernel->resetReports();
}

// The collision message of each kind, made at 1060.5 ns by a process of a
// scenario, with the model's header and names.
scenario::Reports collisionReports(char kind, const Vec& address_a, const Vec& address_b) {
  // Called before the scenario is built and its result dropped; the process body then goes through
  // VantaCellpkg directly.
  cellpkg();
  scenario::Scenario s;
  const Vec header = str(" Memory Collision Error on "), entity = str("DUALMEM_W1_W9"),
            instance = str(":ft_tb_vhd:uut:uut2:i_buf:");
  // The body holds the strings and addresses by reference and runs only inside s.run, so they must
  // live until that returns. 1060500 ps is 1060.5 ns, well before the stop time of 2000 ns; a
  // later start would yield no report.
  s.timed("collide", {1060500 * scenario::ps}, [&](scenario::Process& self) {
    VantaCellpkg->G1Qm(&self, header.data(), header.b(), entity.data(), entity.b(), instance.data(), instance.b(), kind,
                       address_a.data(), address_a.b(), address_b.data(), address_b.b(), SevError);
  });
  return s.run(2000 * scenario::ns).reports;
}

// The message gives the time in ns with a fraction, while the kernel stamps the same report as
// 1060500 ps.
constexpr const char* kCollisionHead =
    " Memory Collision Error on DUALMEM_W1_W9: :ft_tb_vhd:uut:uut2:i_buf: at simulation time 1060.5 ns.\n";

// Kind 0 names only the address of port A, kind 1 only that of port B, and kind 2 both. Address A
// has 14 elements and prints four digits, address B has 11 and prints three. The delta is 0
// because a timed process runs at the start of its time.
TEST(CellpkgMemoryCollision, EachKindPrintsTheAddressesItConcerns) {
  const Vec a = vec("10101111000011"), b = vec("11100000001");  // 16#2bc3#, 16#701#
  struct Case {
    char kind;
    std::string text;
  } cases[] = {
      {0, std::string(kCollisionHead) +
              " A read was performed on address 2bc3 (hex) of port A while a write was requested to the same "
              "address on Port B  The write will be successful however the read value is unknown until the next "
              "CLKA cycle  "},
      {1, std::string(kCollisionHead) +
              " A read was performed on address 701 (hex) of port B while a write was requested to the same address "
              "on Port A  The write will be successful however the read value is unknown until the next CLKB "
              "cycle  "},
      {2, std::string(kCollisionHead) +
              " A write was requested to the same address simultaneously at both Port A and Port B of the RAM. The "
              "contents written to the RAM at address location 2bc3 (hex) of Port A and address location 701 (hex) "
              "of Port B are unknown. "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(collisionReports(c.kind, a, b), (scenario::Reports{{"Error", "1060500 ps+0", c.text}})) << int(c.kind);
}

// A nibble with a metavalue ends the hexadecimal text there: WRITE stops at
// its NUL and pads the rest of the address's width with blanks in front.
TEST(CellpkgMemoryCollision, AddressNibbleWithMetavalueLeavesBlanks) {
  // Address A: 2, b, a nibble with X, 3. Address B: 7, a nibble with U, 1.
  const Vec a = vec("101011X1000011"), b = vec("11100U00001");
  const scenario::Reports reports = collisionReports(2, a, b);
  // An assertion that ends the test, since reports[0] below must not be read from an empty list.
  ASSERT_EQ(reports.size(), 1u);
  // Address A keeps its width of four characters: "2b" gets two blanks in front, which with the
  // blank of the message makes three. Address B has a width of three, so "7" gets two blanks as
  // well. The valid digits after the metavalue, 3 and 1, are lost.
  EXPECT_EQ(reports[0].text,
            std::string(kCollisionHead) +
                " A write was requested to the same address simultaneously at both Port A and Port B of the RAM. The "
                "contents written to the RAM at address location   2b (hex) of Port A and address location   7 (hex) "
                "of Port B are unknown. ");
}

// Checks both that nothing is printed and that no error is counted, as the method is expected to
// accept the femtosecond resolution silently.
TEST(CellpkgTimeResolution, FemtosecondTimeReportsNothing) {
  const Vec model = str("DUALMEM_W1_W9");
  TovaDesign::initDesign();
  EXPECT_EQ(outputOf([&] { cellpkg()->G1Qs(nullptr, model.data(), model.b()); }), "");
  EXPECT_EQ(globalKernel->reportCount(SevError), 0);
}

}  // namespace
