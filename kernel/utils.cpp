// Numbers in text.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>

#include "tova_utils.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool TovaUtils::getInt(const char* text, int& value) {
  const char* p = text;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (!isDigit(*p)) return false;
  // Magnitude up to one past INTEGER's; further digits only keep it there.
  constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  for (; isDigit(*p); ++p) magnitude = std::min(magnitude * 10 + (*p - '0'), kLimit + 1);
  if (*p != '\0') return false;
  const long long v = negative ? -magnitude : magnitude;
  if (v > INT_MAX || v < INT_MIN) {
    value = v > 0 ? INT_MAX : INT_MIN;
    return false;
  }
  value = static_cast<int>(v);
  return true;
}

bool TovaUtils::getReal(const char* text, double& value) {
  const char* p = text;
  if (*p == '+' && p[1] != '-') ++p;
  // Digits first (after a sign): no "inf", "nan" or hexadecimal forms.
  const char* first = *p == '-' ? p + 1 : p;
  if (!isDigit(*first) && !(*first == '.' && isDigit(first[1]))) return false;
  const char* end = p + std::strlen(p);
  double v = 0;
  auto [stop, ec] = std::from_chars(p, end, v);
  if (ec != std::errc() || stop != end) return false;
  value = v;
  return true;
}
