// STD textio: the READ overloads. Each takes its value from the front of
// the line's string, after dropping leading white space (all but READ of a
// CHARACTER without GOOD), and removes what it read. When it fails, VALUE
// and the line stay as they are, except for the bytes a BIT_VECTOR read
// writes as it goes and the tokens a number read has taken.
#include <strings.h>

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "text.h"
#include "textio.h"
#include "textio_body.h"
#include "time_text.h"

namespace {

constexpr const char kEmptyLine[] = "Textio read:: called on empty string or line";
constexpr const char kNullLine[] = "TEXTIO function READ: Line Type of parameter is NULL";
constexpr const char kBitData[] = "Invalid data, only \"0\" and \"1\" are allowed";
constexpr const char kBooleanData[] = "Invalid data, only \"true\" and \"false\" are allowed";
constexpr const char kNotReal[] = "Read a non-real, a real is expected";

void report(const char* text, int severity = SevError) { globalKernel->report(text, severity); }

// The string L designates; null for a null line.
TovaStringVar* stringOf(TovaAccessVar& L) { return static_cast<TovaStringVar*>(L.all()); }

// The string a READ takes its value from, leading white space dropped; null
// when there is nothing to read: a null line (reported with nullText when
// the overload has one) or an empty string (always reported).
TovaStringVar* stringToRead(TovaAccessVar& L, const char* nullText = nullptr) {
  TovaStringVar* s = stringOf(L);
  if (!s) {
    if (nullText) report(nullText);
    return nullptr;
  }
  if (s->byteSize == 0) {
    report(kEmptyLine);
    return nullptr;
  }
  s->removeLeadingSpace();
  return s;
}

bool isBit(char c) { return c == '0' || c == '1'; }

// The first character left, if it is a bit, as VALUE; taken.
bool takeBit(TovaStringVar& s, char& value) {
  if (s.byteSize == 0 || !isBit(s.getRawData(0))) return false;
  value = static_cast<char>(s.getRawData(0) - '0');
  s.removeHead(1);
  return true;
}

enum class Bits { Read, TooFew, Invalid };

// The next n characters as bits into value, written as they are read; all
// n are taken only when every one is a bit.
Bits takeBits(TovaStringVar& s, char* value, int n) {
  if (s.byteSize < n) return Bits::TooFew;
  for (int i = 0; i < n; ++i) {
    if (!isBit(s.getRawData(i))) return Bits::Invalid;
    value[i] = static_cast<char>(s.getRawData(i) - '0');
  }
  s.removeHead(n);
  return Bits::Read;
}

bool startsWithNoCase(const TovaStringVar& s, std::string_view word) {
  if (s.byteSize < static_cast<int>(word.size())) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s.getRawData(static_cast<int>(i)))) != word[i]) return false;
  return true;
}

// "false" or "true" (any case) at the front, as VALUE; taken. The word
// needs no delimiter: "falsehood" reads FALSE and leaves "hood".
bool takeBoolean(TovaStringVar& s, char& value) {
  if (startsWithNoCase(s, "false")) {
    value = 0;
    s.removeHead(5);
  } else if (startsWithNoCase(s, "true")) {
    value = 1;
    s.removeHead(4);
  } else {
    return false;
  }
  return true;
}

// The next token, taken off the line into buffer 1; null when none is left.
const char* takeToken(TovaStringVar& s) {
  const std::size_t n = static_cast<std::size_t>(s.byteSize) + 1;
  char* token = getBuffer1(n);
  return s.getToken(std::span<char>(token, n)) ? token : nullptr;
}

// A token that is an integer as VALUE. `parsed` is what the parser left,
// nonzero for a number beyond INTEGER's range.
bool takeInt(TovaStringVar& s, int& value, int& parsed) {
  const char* token = takeToken(s);
  if (!token || !TovaUtils::getInt(token, parsed)) return false;
  value = parsed;
  return true;
}

bool takeReal(TovaStringVar& s, double& value) {
  const char* token = takeToken(s);
  double parsed = 0.0;
  if (!token || !TovaUtils::getReal(token, parsed)) return false;
  value = parsed;
  return true;
}

enum class Time { Read, NoValue, NoUnit, BadUnit, OutOfRange };

// A real and a unit name as a TIME VALUE, rounded to the nearest fs. The
// tokens taken stay taken when it fails; `unit` is the unit's token.
Time takeTime(TovaStringVar& s, long long& value, const char*& unit) {
  double number = 0.0;
  s.removeLeadingSpace();
  if (!takeReal(s, number)) return Time::NoValue;
  s.removeLeadingSpace();
  unit = takeToken(s);
  if (!unit) return Time::NoUnit;
  for (const TovaTimeUnit& u : timeUnits()) {
    if (strcasecmp(unit, u.name) != 0) continue;
    const double fs = std::round(number * static_cast<double>(u.fs));
    // TIME holds -(2**63 - 1) to 2**63 - 1 fs; 2**63 is the first double past it.
    if (!(std::fabs(fs) < 9223372036854775808.0)) return Time::OutOfRange;
    value = static_cast<long long>(fs);
    return Time::Read;
  }
  return Time::BadUnit;
}

}  // namespace

void Std_textio::Read1(Tova__s7*, TovaAccessVar& L, char& VALUE, char& GOOD) {
  GOOD = 0;
  TovaStringVar* s = stringToRead(L);
  if (!s) return;
  GOOD = takeBit(*s, VALUE);
}

void Std_textio::Read2(Tova__s7*, TovaAccessVar& L, char& VALUE) {
  TovaStringVar* s = stringToRead(L, kBitData);
  if (!s) return;
  if (s->byteSize > 0 && !takeBit(*s, VALUE)) report(kBitData);
}

void Std_textio::Read3(Tova__s7*, TovaAccessVar& L, char* VALUE, const TovaConstraints* bounds, char& GOOD) {
  GOOD = 0;
  TovaStringVar* s = stringToRead(L);
  if (!s) return;
  GOOD = takeBits(*s, VALUE, bounds->length()) == Bits::Read;
}

void Std_textio::Read4(Tova__s7*, TovaAccessVar& L, char* VALUE, const TovaConstraints* bounds) {
  TovaStringVar* s = stringToRead(L);
  if (!s) return;
  const int left = s->byteSize;
  switch (takeBits(*s, VALUE, bounds->length())) {
    case Bits::Read: return;
    case Bits::TooFew:
      return report(concat({"read(Line,Bit_Vector) -- line has too few characters, ", ~TovaString::itoa(left),
                            ", for bit_vector of ", ~TovaString::itoa(bounds->length()), " bits"})
                        .c_str(),
                    SevFailure);
    case Bits::Invalid:
      return report("read(Line,Bit_Vector) -- Invalid data, only \"0\" and \"1\" are allowed", SevFailure);
  }
}

void Std_textio::Read5(Tova__s7*, TovaAccessVar& L, char& VALUE, char& GOOD) {
  GOOD = 0;
  TovaStringVar* s = stringToRead(L);
  if (!s) return;
  GOOD = takeBoolean(*s, VALUE);
}

void Std_textio::Read6(Tova__s7*, TovaAccessVar& L, char& VALUE) {
  TovaStringVar* s = stringToRead(L, kBooleanData);
  if (!s) return;
  if (!takeBoolean(*s, VALUE)) report(kBooleanData);
}

void Std_textio::Read7(Tova__s7*, TovaAccessVar& L, char& VALUE, char& GOOD) {
  GOOD = 0;
  TovaStringVar* s = stringOf(L);
  if (!s || s->byteSize == 0) return;
  s->removeLeadingSpace();
  if (s->byteSize == 0) return;
  VALUE = s->getRawData(0);
  s->removeHead(1);
  GOOD = 1;
}

void Std_textio::Read8(Tova__s7*, TovaAccessVar& L, char& VALUE) {
  TovaStringVar* s = stringOf(L);
  if (!s) return;
  if (s->byteSize == 0) {
    VALUE = '?';
    return report(kEmptyLine);
  }
  VALUE = s->getRawData(0);
  s->removeHead(1);
}

void Std_textio::Read9(Tova__s7*, TovaAccessVar& L, int& VALUE, char& GOOD) {
  GOOD = 0;
  TovaStringVar* s = stringToRead(L);
  if (!s) return;
  int parsed = 0;
  GOOD = takeInt(*s, VALUE, parsed);
}

void Std_textio::Read10(Tova__s7*, TovaAccessVar& L, int& VALUE) {
  TovaStringVar* s = stringToRead(L, kNullLine);
  if (!s) return;
  int parsed = 0;
  if (!takeInt(*s, VALUE, parsed))
    report(parsed != 0 ? "integer value is out of range" : "Read a non-integer, a integer is expected");
}

void Std_textio::Read11(Tova__s7*, TovaAccessVar& L, double& VALUE, char& GOOD) {
  GOOD = 0;
  TovaStringVar* s = stringToRead(L);
  if (!s) return;
  GOOD = takeReal(*s, VALUE);
}

void Std_textio::Read12(Tova__s7*, TovaAccessVar& L, double& VALUE) {
  TovaStringVar* s = stringToRead(L, kNotReal);
  if (!s) return;
  if (!takeReal(*s, VALUE)) report(kNotReal);
}

void Std_textio::Read13(Tova__s7*, TovaAccessVar& L, char* VALUE, const TovaConstraints* bounds, char& GOOD) {
  GOOD = 0;
  TovaStringVar* s = stringOf(L);
  const int n = bounds->length();
  if (!s || s->byteSize == 0 || n == 0) return;
  s->removeLeadingSpace();
  if (s->byteSize < n) return;
  s->copyRawData(VALUE, 0, n);
  s->removeHead(n);
  GOOD = 1;
}

void Std_textio::Read14(Tova__s7*, TovaAccessVar& L, char* VALUE, const TovaConstraints* bounds) {
  const int n = bounds->length();
  if (n == 0) return;
  TovaStringVar* s = stringToRead(L, kNullLine);
  if (!s) return;
  if (s->byteSize < n) return report("length of string read is less than the string size");
  s->copyRawData(VALUE, 0, n);
  s->removeHead(n);
}

void Std_textio::Read15(Tova__s7*, TovaAccessVar& L, long long& VALUE, char& GOOD) {
  GOOD = 0;
  TovaStringVar* s = stringOf(L);
  if (!s || s->byteSize == 0) return;
  const char* unit = nullptr;
  GOOD = takeTime(*s, VALUE, unit) == Time::Read;
}

void Std_textio::Read16(Tova__s7*, TovaAccessVar& L, long long& VALUE) {
  TovaStringVar* s = stringOf(L);
  if (!s) return report("TEXTIO read: empty line is read");
  if (s->byteSize == 0) return report(kEmptyLine);
  const char* unit = nullptr;
  switch (takeTime(*s, VALUE, unit)) {
    case Time::Read: return;
    case Time::NoValue: return report("value is missing");
    case Time::NoUnit: return report("unit is missing");
    case Time::BadUnit: return report(concat({"read ", unit, " a unit is expected"}).c_str());
    case Time::OutOfRange: return report("value is out of range");
  }
}
