// Cellpkg: the messages of the cell models. Each text is built by one
// concatenation or on a local line, then handed to the kernel's report; the
// texts are the package's own.
#include "cellpkg_body.h"
#include "textio.h"

using namespace cellpkg_body;

namespace {

// Each literal points at static text, and its bounds leave out the closing null: this one has 17
// characters and bounds 1 to 17. Pieces are joined with nothing between them, so the spaces at
// their ends are the word gaps of the finished message.
constexpr Literal lp0 = literal("Invalid ADDRESS: ");
constexpr Literal lp1 = literal(". Memory contents will be set to 'X'.");
// This and lp3 are not printed. G1Mr compares its operation argument with them to choose between
// the two collision messages.
constexpr Literal lp2 = literal("write");
constexpr Literal lp3 = literal("read");
constexpr Literal lp4 = literal("WRITE COLLISION detected at ");
constexpr Literal lp5 = literal(" in instance ");
constexpr Literal lp6 = literal(". Contents of address ");
constexpr Literal lp7 = literal(" will be wholly or partially set to 'X'.");
constexpr Literal lp8 = literal("Attempting to read some or all of contents of address ");
constexpr Literal lp9 = literal(" from ");
constexpr Literal lp10 = literal(" while writing from ");
// lp11 to lp14 are the fixed words of reportAttribute, placed around the attribute, entity and
// instance names in that order.
constexpr Literal lp11 = literal(" The attribute ");
constexpr Literal lp12 = literal(" on ");
constexpr Literal lp13 = literal(" instance ");
constexpr Literal lp14 = literal(" is set to  ");
constexpr Literal lp15 = literal(": ");
constexpr Literal lp16 = literal(" at simulation time ");
constexpr Literal lp17 = literal(".");
constexpr Literal lp18 = literal(" A read was performed on address ");
constexpr Literal lp19 = literal(" (hex) ");
constexpr Literal lp20 = literal("of port A while a write was requested to the same address on Port B ");
constexpr Literal lp21 =
    literal(" The write will be successful however the read value is unknown until the next CLKA cycle  ");
constexpr Literal lp22 = literal("of port B while a write was requested to the same address on Port A ");
constexpr Literal lp23 =
    literal(" The write will be successful however the read value is unknown until the next CLKB cycle  ");
constexpr Literal lp24 =
    literal(" A write was requested to the same address simultaneously at both Port A and Port B of the RAM.");
// lp24 to lp27 belong to the write-write case of G1Qm, where two addresses are printed, each
// followed by lp19.
constexpr Literal lp25 = literal(" The contents written to the RAM at address location ");
constexpr Literal lp26 = literal("of Port A and address location ");
constexpr Literal lp27 = literal("of Port B are unknown. ");
constexpr Literal lp28 = literal(" Simulator Resolution Error : ");
constexpr Literal lp29 = literal(" Simulator resolution is set to a value greater than 1 ps. ");
constexpr Literal lp30 = literal(" In order to simulate the ");
constexpr Literal lp31 = literal(", the simulator resolution must be set to 1ps or smaller ");

// The ASCII line feed, kept as a char so that it can be a 'c' operand of conCat or take the
// character overload of Message.
constexpr char kLineFeed = 10;
// One picosecond counted in femtoseconds, the primary unit of VHDL's TIME.
constexpr long long kPicosecond = 1000;

// memory_collision_type.
constexpr char kReadAWriteB = 0, kReadBWriteA = 1, kWriteAWriteB = 2;

// One concatenation of STRING operands, reported as a warning.
template <class... A>
void reportConcatenation(A... operands) {
  // The operands arrive as tagged groups: 'a' is followed by a pointer and its bounds, 'c' by one
  // character. The compiler cannot check the grouping, so a caller that leaves out a tag or a
  // bounds pointer shifts every operand after it.
  char* concat = nullptr;
  TovaConstraints concatBounds;
  // The 'e' that ends the operand list is added here, so callers must not pass one themselves.
  concat = TovaBaseArrayType::conCat(concat, &concatBounds, TovaStandardPkg::String, operands..., 'e');
  // The length comes from the bounds conCat filled in, not from a search for a closing null.
  globalKernel->report(concat, concatBounds.length(), SevWarning);
}

// The index is a VHDL index under dataBounds, not a byte offset: with bounds 7 downto 0, index 7
// is the first byte.
void setUnknown(char* data, const TovaConstraints& dataBounds, int i) { data[at(dataBounds, i)] = SL::X; }

// A STRING value: bytes and bounds.
struct Text {
  // Neither pointer is owned. Both must stay valid until the text has been written to the message.
  const char* bytes;
  const TovaConstraints* bounds;
};

// The local LINE "message", written with << for STRING and CHARACTER.
class Message : public MessageLine {
 public:
  // The process is handed on to MessageLine, which does the writing and reporting for the
  // operators below.
  explicit Message(Tova__s7* process) : MessageLine(process, "message") {}

  Message& operator<<(Text t) {
    string(t.bytes, t.bounds);
    return *this;
  }
  // Takes the address of the literal's own bounds, which is why the operand is passed by reference
  // and not as a copy.
  Message& operator<<(const Literal& l) { return *this << Text{l.text, &l.bounds}; }
  // A char is written as a character here. A BOOLEAN is also held in a char, so it has to go
  // through boolean(), as in G1NY, and not through this operator.
  Message& operator<<(char c) {
    character(c);
    return *this;
  }
};

// The attribute-value message around its value and expected value, which
// each overload writes its own way.
template <class Value, class Expected>
void reportAttribute(Tova__s7* process, Text header, Text attribute, Text entity, Text instance, Value writeValue,
                     Text unit, Text expected_text, Expected writeExpected, Text tail, char severity) {
  // The line collects every piece and is reported once at the end, so the kernel gets one message
  // and not a series of fragments.
  Message message(process);
  message << header << lp11 << attribute << lp12 << entity << lp13 << instance << lp14;
  // The caller's writer puts in the value, which lets STRING, INTEGER, REAL and BOOLEAN values
  // share this one template.
  writeValue(message);
  message << unit;
  // "." and a line feed, one piece.
  char* end = nullptr;
  // Receives the bounds of the two-character piece. It must outlive the << below, which is given
  // its address.
  TovaConstraints endBounds;
  end = TovaBaseArrayType::conCat(end, &endBounds, TovaStandardPkg::String, 'c', '.', 'c', kLineFeed, 'e');
  message << Text{end, &endBounds} << expected_text;
  writeExpected(message);
  // The unit is written a second time, after the expected value, so one unit argument serves both
  // figures.
  message << unit << tail;
  message.report(severity);
}

// The writer of a STRING value or expected value.
auto writes(Text t) {
  // The Text is captured by value because the parameter is gone once this function returns. Only
  // the two pointers are copied, so the characters must still outlive the call of the lambda.
  return [t](Message& m) { m << t; };
}

// The number of hexadecimal digits of an address.
int digitsOf(const TovaConstraints& address) {
  // Rounds up to whole digits: 16 elements give 4, and 14 give 14 / 4 + 1 = 4, the top digit
  // covering the last two elements. An empty address gives 0.
  const int n = address.length();
  return n % 4 == 0 ? n / 4 : n / 4 + 1;
}

}  // namespace

// Reports an address that cannot be used as a warning, then fills the whole data vector with 'X'.
// The address is printed in binary through G1Lq, where anything but 'U', '0' and '1' shows as X,
// so 0, 1, Z reads "01X".
void Vanta_cellpkg::G1LF(Tova__s7*, const char* address, const TovaConstraints* addressBounds, char* data,
                         const TovaConstraints* dataBounds) {
  TovaConstraints textBounds;
  const char* text = G1Lq(&textBounds, address, addressBounds);
  reportConcatenation('a', lp0.text, &lp0.bounds, 'a', text, &textBounds, 'a', lp1.text, &lp1.bounds);
  // Covers the full index range in either direction. A null range leaves data untouched.
  forEachDown(*dataBounds, [&](int i) { setUnknown(data, *dataBounds, i); });
}

// The operation text selects the case. "write" warns and sets elements high down to low of data to
// 'X'; "read" only warns and leaves data alone; any other text does nothing at all.
void Vanta_cellpkg::G1Mr(Tova__s7*, const char* address, const TovaConstraints* addressBounds, int low, int high,
                         const char* operation, const TovaConstraints* operationBounds, const char* write_port,
                         const TovaConstraints* write_portBounds, const char* read_port,
                         const TovaConstraints* read_portBounds, const char* instance,
                         const TovaConstraints* instanceBounds, char* data, const TovaConstraints* dataBounds) {
  const int operationLength = operationBounds->length();
  if (TovaBaseArrayType::Equal(operation, operationLength, lp2.text, lp2.bounds.length())) {
    TovaConstraints textBounds;
    const char* text = G1Lq(&textBounds, address, addressBounds);
    reportConcatenation('a', lp4.text, &lp4.bounds, 'a', write_port, write_portBounds, 'a', lp5.text, &lp5.bounds, 'a',
                        instance, instanceBounds, 'a', lp6.text, &lp6.bounds, 'a', text, &textBounds, 'a', lp7.text,
                        &lp7.bounds);
    // low and high are indexes within dataBounds: high 7 and low 4 mark four elements, and high
    // below low marks none. The long long counter can step below low even when low is the smallest
    // int.
    for (long long i = high; i >= low; --i) setUnknown(data, *dataBounds, static_cast<int>(i));
  } else if (TovaBaseArrayType::Equal(operation, operationLength, lp3.text, lp3.bounds.length())) {
    TovaConstraints textBounds;
    const char* text = G1Lq(&textBounds, address, addressBounds);
    // Here the address comes first and the reading port before the writing port, unlike the write
    // message, which names only the writing port.
    reportConcatenation('a', lp8.text, &lp8.bounds, 'a', text, &textBounds, 'a', lp9.text, &lp9.bounds, 'a', read_port,
                        read_portBounds, 'a', lp10.text, &lp10.bounds, 'a', write_port, write_portBounds, 'a', lp5.text,
                        &lp5.bounds, 'a', instance, instanceBounds);
  }
}

// The variant whose value and expected value are both STRING. The five functions from here to G1Q0
// differ only in the writers they hand to reportAttribute.
void Vanta_cellpkg::G1MY(Tova__s7* process, const char* header, const TovaConstraints* headerBounds,
                         const char* attribute, const TovaConstraints* attributeBounds, const char* entity,
                         const TovaConstraints* entityBounds, const char* instance,
                         const TovaConstraints* instanceBounds, const char* value, const TovaConstraints* valueBounds,
                         const char* unit, const TovaConstraints* unitBounds, const char* expected_text,
                         const TovaConstraints* expected_textBounds, const char* expected,
                         const TovaConstraints* expectedBounds, const char* tail, const TovaConstraints* tailBounds,
                         char severity) {
  reportAttribute(
      process, {header, headerBounds}, {attribute, attributeBounds}, {entity, entityBounds}, {instance, instanceBounds},
      writes({value, valueBounds}), {unit, unitBounds}, {expected_text, expected_textBounds},
      writes({expected, expectedBounds}), {tail, tailBounds}, severity);
}

// Both figures are integers, so each gets its own writer.
void Vanta_cellpkg::G1Nt(Tova__s7* process, const char* header, const TovaConstraints* headerBounds,
                         const char* attribute, const TovaConstraints* attributeBounds, const char* entity,
                         const TovaConstraints* entityBounds, const char* instance,
                         const TovaConstraints* instanceBounds, int value, const char* unit,
                         const TovaConstraints* unitBounds, const char* expected_text,
                         const TovaConstraints* expected_textBounds, int expected, const char* tail,
                         const TovaConstraints* tailBounds, char severity) {
  // The lambdas capture by reference, which holds because reportAttribute calls them before it
  // returns and does not keep them.
  reportAttribute(
      process, {header, headerBounds}, {attribute, attributeBounds}, {entity, entityBounds}, {instance, instanceBounds},
      [&](Message& m) { m.integer(value); }, {unit, unitBounds}, {expected_text, expected_textBounds},
      [&](Message& m) { m.integer(expected); }, {tail, tailBounds}, severity);
}

// The value is a BOOLEAN carried in a char, while the expected value is free text.
void Vanta_cellpkg::G1NY(Tova__s7* process, const char* header, const TovaConstraints* headerBounds,
                         const char* attribute, const TovaConstraints* attributeBounds, const char* entity,
                         const TovaConstraints* entityBounds, const char* instance,
                         const TovaConstraints* instanceBounds, char value, const char* unit,
                         const TovaConstraints* unitBounds, const char* expected_text,
                         const TovaConstraints* expected_textBounds, const char* expected,
                         const TovaConstraints* expectedBounds, const char* tail, const TovaConstraints* tailBounds,
                         char severity) {
  reportAttribute(
      process, {header, headerBounds}, {attribute, attributeBounds}, {entity, entityBounds}, {instance, instanceBounds},
      [&](Message& m) { m.boolean(value); }, {unit, unitBounds}, {expected_text, expected_textBounds},
      writes({expected, expectedBounds}), {tail, tailBounds}, severity);
}

// The value is an integer but the expected value is text, so the caller can describe a set or
// range of legal values instead of a single number.
void Vanta_cellpkg::G1Pu(Tova__s7* process, const char* header, const TovaConstraints* headerBounds,
                         const char* attribute, const TovaConstraints* attributeBounds, const char* entity,
                         const TovaConstraints* entityBounds, const char* instance,
                         const TovaConstraints* instanceBounds, int value, const char* unit,
                         const TovaConstraints* unitBounds, const char* expected_text,
                         const TovaConstraints* expected_textBounds, const char* expected,
                         const TovaConstraints* expectedBounds, const char* tail, const TovaConstraints* tailBounds,
                         char severity) {
  reportAttribute(
      process, {header, headerBounds}, {attribute, attributeBounds}, {entity, entityBounds}, {instance, instanceBounds},
      [&](Message& m) { m.integer(value); }, {unit, unitBounds}, {expected_text, expected_textBounds},
      writes({expected, expectedBounds}), {tail, tailBounds}, severity);
}

// As G1Pu, with a REAL value written by real().
void Vanta_cellpkg::G1Q0(Tova__s7* process, const char* header, const TovaConstraints* headerBounds,
                         const char* attribute, const TovaConstraints* attributeBounds, const char* entity,
                         const TovaConstraints* entityBounds, const char* instance,
                         const TovaConstraints* instanceBounds, double value, const char* unit,
                         const TovaConstraints* unitBounds, const char* expected_text,
                         const TovaConstraints* expected_textBounds, const char* expected,
                         const TovaConstraints* expectedBounds, const char* tail, const TovaConstraints* tailBounds,
                         char severity) {
  reportAttribute(
      process, {header, headerBounds}, {attribute, attributeBounds}, {entity, entityBounds}, {instance, instanceBounds},
      [&](Message& m) { m.real(value); }, {unit, unitBounds}, {expected_text, expected_textBounds},
      writes({expected, expectedBounds}), {tail, tailBounds}, severity);
}

// Builds the port collision message: a heading with the entity, instance and simulation time, then
// a body chosen by kind with the address or addresses in hexadecimal.
void Vanta_cellpkg::G1Qm(Tova__s7* process, const char* header, const TovaConstraints* headerBounds, const char* entity,
                         const TovaConstraints* entityBounds, const char* instance,
                         const TovaConstraints* instanceBounds, char kind, const char* address_a,
                         const TovaConstraints* address_aBounds, const char* address_b,
                         const TovaConstraints* address_bBounds, char severity) {
  // The kernel's time is read once into a local before any text is built.
  Tova__s4 current_time("current_time", TovaStandardPkg::Time, TovaSA::int64ToMem(*globalKernel->getSimCurrentTime()),
                        true);
  Tova__s4 string_length_a("string_length_a", TovaStandardPkg::Integer, nullptr, true);
  Tova__s4 string_length_b("string_length_b", TovaStandardPkg::Integer, nullptr, true);
  Message message(process);
  // The count becomes the Len of G1Ly, which writes one digit per four elements and one more for a
  // remainder. For 14 elements it writes positions 1 to 4, so a smaller Len would put the last one
  // outside the string.
  setInt(string_length_a, digitsOf(*address_aBounds));
  setInt(string_length_b, digitsOf(*address_bBounds));
  message << Text{header, headerBounds} << Text{entity, entityBounds} << lp15 << Text{instance, instanceBounds} << lp16;
  message.time(timeOf(current_time));
  message << lp17 << kLineFeed;
  // G1Ly fills these in. Only the one belonging to an address printed by the chosen branch is set.
  TovaConstraints aBounds, bBounds;
  if (kind == kReadAWriteB) {
    // For the address 3F this gives " A read was performed on address 3f (hex) of port A while a
    // write was requested", the digits being lower case.
    const char* a = G1Ly(&aBounds, address_a, address_aBounds, intOf(string_length_a));
    message << lp18 << Text{a, &aBounds} << lp19 << lp20 << lp21;
  } else if (kind == kReadBWriteA) {
    const char* b = G1Ly(&bBounds, address_b, address_bBounds, intOf(string_length_b));
    message << lp18 << Text{b, &bBounds} << lp19 << lp22 << lp23;
  } else if (kind == kWriteAWriteB) {
    message << lp24 << lp25;
    const char* a = G1Ly(&aBounds, address_a, address_aBounds, intOf(string_length_a));
    // The first address is already in the message before G1Ly is called for the second, so two of
    // its transient results are never held at once.
    message << Text{a, &aBounds} << lp19 << lp26;
    const char* b = G1Ly(&bBounds, address_b, address_bBounds, intOf(string_length_b));
    message << Text{b, &bBounds} << lp19 << lp27;
  }
  // Stands outside the branches: a kind other than 0, 1 or 2 still reports the heading with the
  // time, without a body.
  message.report(severity);
}

// Checks that the simulator can represent one picosecond and reports an error naming the model
// when it cannot. Otherwise nothing is reported.
void Vanta_cellpkg::G1Qs(Tova__s7* process, const char* model, const TovaConstraints* modelBounds) {
  Tova__s4 test_value("test_value", TovaStandardPkg::Time, nullptr, true);
  Message message(process);
  setTime(test_value, kPicosecond);
  // 1 ps is 0 only under a resolution coarser than 1 ps.
  if (timeOf(test_value) == 0) {
    message << lp28 << lp29 << lp30 << Text{model, modelBounds} << lp31;
    // The severity is fixed here, unlike the messages above that take it from their caller.
    message.report(SevError);
  }
}
