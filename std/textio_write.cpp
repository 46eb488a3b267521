// STD textio: the WRITE overloads. Each builds the value's text, pads it
// with blanks to max(FIELD, text length) characters in a scratch buffer and
// appends the result to the line, creating the line when it is null.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "textio.h"
#include "textio_body.h"

namespace {

// max(FIELD, length): the text is never cut; a negative FIELD counts as 0.
std::size_t widthOf(int field, std::size_t length) {
  return std::max(field > 0 ? static_cast<std::size_t>(field) : std::size_t{0}, length);
}

// text justified in a field of width (>= text.size()) characters, written
// at out: blanks before it (RIGHT) or after it (LEFT).
std::string_view justify(char* out, std::string_view text, std::size_t width, char justified) {
  const std::size_t pad = width - text.size();
  const bool left = justified == Std_textio::Left;
  std::memset(left ? out + text.size() : out, ' ', pad);
  if (!text.empty()) std::memcpy(left ? out : out + pad, text.data(), text.size());
  return {out, width};
}

// Appends text to the string L designates, or makes L designate a new
// line "tline" holding it.
void appendToLine(TovaAccessVar& L, std::string_view text) {
  if (L.isPointerNull()) newLine(L, text);
  else static_cast<TovaStringVar*>(L.all())->append(text);
}

// The common steps: text padded in buffer 1, appended.
void writeText(TovaAccessVar& L, std::string_view text, char justified, int field) {
  const std::size_t width = widthOf(field, text.size());
  appendToLine(L, justify(getBuffer1(width + 5), text, width, justified));
}

std::string_view textOf(const TovaString& s) { return {s.c_str(), static_cast<std::size_t>(s.length())}; }

}  // namespace

void Std_textio::Write1(Tova__s7*, TovaAccessVar& L, char VALUE, char JUSTIFIED, int FIELD) {
  // The literal "'0'" without its opening quote: the digit comes first.
  TovaString text = TovaStandardPkg::Bit->toString(VALUE);
  text.removeLeading(1);
  const std::size_t length = text.length() > 0 ? static_cast<std::size_t>(text.length() - 1) : 0;
  const std::size_t width = widthOf(FIELD, length);
  appendToLine(L, justify(getBuffer1(width + 5), std::string_view(text.c_str(), length > 0 ? 1 : 0), width,
                          JUSTIFIED));
}

void Std_textio::Write2(Tova__s7*, TovaAccessVar& L, const char* VALUE, const TovaConstraints* bounds,
                        char JUSTIFIED, int FIELD) {
  writeText(L, textOf(TovaBitVectorType::textIoString(VALUE, bounds)), JUSTIFIED, FIELD);
}

void Std_textio::Write3(Tova__s7*, TovaAccessVar& L, char VALUE, char JUSTIFIED, int FIELD) {
  writeText(L, textOf(TovaStandardPkg::Boolean->toString(VALUE)), JUSTIFIED, FIELD);
}

void Std_textio::Write4(Tova__s7*, TovaAccessVar& L, char VALUE, char JUSTIFIED, int FIELD) {
  writeText(L, std::string_view(&VALUE, VALUE == '\0' ? 0 : 1), JUSTIFIED, FIELD);
}

void Std_textio::Write5(Tova__s7*, TovaAccessVar& L, int VALUE, char JUSTIFIED, int FIELD) {
  writeText(L, textOf(TovaIntegerType::toString(VALUE)), JUSTIFIED, FIELD);
}

void Std_textio::Write6(Tova__s7*, TovaAccessVar& L, double VALUE, char JUSTIFIED, int FIELD, int DIGITS) {
  std::string_view text;
  TovaString shortest;
  if (DIGITS > 0) {
    // Sized for the whole fixed-point text, which for large values is far
    // longer than any FIELD.
    int n = std::snprintf(nullptr, 0, "%.*f", DIGITS, VALUE);
    if (n < 0) n = 0;  // a text beyond INT_MAX characters: none
    char* fixed = getBuffer1(static_cast<std::size_t>(n) + 1);
    std::snprintf(fixed, static_cast<std::size_t>(n) + 1, "%.*f", DIGITS, VALUE);
    text = std::string_view(fixed, static_cast<std::size_t>(n));
  } else {
    shortest = TovaFloatType::toString(VALUE);
    text = textOf(shortest);
  }
  const std::size_t width = widthOf(FIELD, text.size());
  appendToLine(L, justify(getBuffer2(width + 5), text, width, JUSTIFIED));
}

void Std_textio::Write7(Tova__s7*, TovaAccessVar& L, const char* VALUE, const TovaConstraints* bounds,
                        char JUSTIFIED, int FIELD) {
  // A NUL ends the text, but the field still counts every character.
  const std::size_t length = static_cast<std::size_t>(bounds->length());
  const std::string_view text(VALUE, length > 0 ? strnlen(VALUE, length) : 0);
  const std::size_t width = widthOf(FIELD, length);
  appendToLine(L, justify(getBuffer1(width + 1), text, width, JUSTIFIED));
}

void Std_textio::Write8(Tova__s7*, TovaAccessVar& L, long long VALUE, char JUSTIFIED, int FIELD, long long UNIT) {
  const TovaString number = TovaString::dtoa(static_cast<double>(VALUE) / static_cast<double>(UNIT));
  const char* unit = TovaStandardPkg::Time->getEquivalentUnitLiteralName(UNIT);
  if (!unit) {
    globalKernel->report("invalid UNIT", SevError);
    unit = "";
  }
  // The field pads the number only; " " and the unit's name follow it.
  const std::size_t width = widthOf(FIELD, static_cast<std::size_t>(number.length()));
  const std::size_t unitLength = std::strlen(unit);
  char* out = getBuffer2(width + 1 + unitLength + 5);
  justify(out, textOf(number), width, JUSTIFIED);
  out[width] = ' ';
  std::memcpy(out + width + 1, unit, unitLength);
  appendToLine(L, std::string_view(out, width + 1 + unitLength));
}
