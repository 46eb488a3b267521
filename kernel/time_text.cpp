// Time values as text.
#include "time_text.h"

#include <strings.h>

#include <cctype>
#include <cstring>

namespace {

constexpr TovaTimeUnit kUnits[] = {{"hr", 3600000000000000000LL}, {"min", 60000000000000000LL},
                                   {"sec", 1000000000000000LL},   {"ms", 1000000000000LL},
                                   {"us", 1000000000LL},          {"ns", 1000000LL},
                                   {"ps", 1000LL},                {"fs", 1LL}};

}  // namespace

std::span<const TovaTimeUnit> timeUnits() { return kUnits; }

std::string formatTime(long long fs) {
  if (fs == 0) return "0 fs";
  for (const TovaTimeUnit& u : kUnits)
    if (fs % u.fs == 0) return std::to_string(fs / u.fs) + " " + u.name;
  return std::to_string(fs) + " fs";
}

ParsedTime parseTime(std::string_view text, long long* fs) {
  constexpr __int128 kMax = 0x7fffffffffffffffLL;
  std::size_t i = 0;
  __int128 whole = 0;
  std::string fraction;
  bool digits = false;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    whole = whole * 10 + (text[i] - '0');
    if (whole > kMax) return ParsedTime::Invalid;  // no time is that long, in any unit
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) fraction += text[i];
  }
  if (!digits && fraction.empty()) return ParsedTime::Invalid;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string_view unit = text.substr(i);
  if (unit.empty()) return ParsedTime::UnitMissing;
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  // No unit holds a factor 2 or 5 more than 19 times, so a fraction of more
  // digits (its last one not 0) is never a whole number of femtoseconds.
  if (fraction.size() > 19) return ParsedTime::Invalid;
  __int128 frac = 0, scale = 1;
  for (char c : fraction) {
    frac = frac * 10 + (c - '0');
    scale *= 10;
  }
  for (const TovaTimeUnit& u : kUnits) {
    // Unit names are identifiers: any case.
    if (unit.size() != std::strlen(u.name) || strncasecmp(unit.data(), u.name, unit.size()) != 0) continue;
    if ((frac * u.fs) % scale != 0) return ParsedTime::Invalid;  // not a whole number of fs
    __int128 value = whole * u.fs + frac * u.fs / scale;
    if (value > kMax) return ParsedTime::Invalid;
    *fs = static_cast<long long>(value);
    return ParsedTime::Valid;
  }
  return ParsedTime::Invalid;
}
