// Value texts of the kernel: the forms in which textio writes INTEGER,
// REAL, TIME, BIT_VECTOR values. Fixed here once for the whole system.
#include <charconv>
#include <cmath>
#include <cstring>

#include "time_text.h"
#include "tova_types.h"

namespace {

// Room for the shortest round-trip text of any double ("-2.2250738585072014e-308").
constexpr int kDoubleText = 32;

// The shortest decimal that reads back to the same double: fixed or
// exponent form, whichever is shorter.
std::string_view shortest(double value, char (&out)[kDoubleText]) {
  auto [end, ec] = std::to_chars(out, out + kDoubleText, value);
  return {out, ec == std::errc() ? static_cast<std::size_t>(end - out) : 0};
}

}  // namespace

TovaString TovaString::itoa(long long value) {
  char out[24];
  auto [end, ec] = std::to_chars(out, out + sizeof out, value);
  return TovaString(out, ec == std::errc() ? static_cast<std::size_t>(end - out) : 0);
}

// A TIME's number in its unit: positional notation for every value below
// 1e21, so that 500 fs in ns reads "0.0005", not "5e-04"; the exponent form
// only beyond, where positional digits would be padding.
TovaString TovaString::dtoa(double value) {
  if (std::fabs(value) < 1e21) {
    // Room for the longest positional text of a double: 5e-324 takes 327 characters.
    char out[344];
    auto [end, ec] = std::to_chars(out, out + sizeof out, value, std::chars_format::fixed);
    return TovaString(out, ec == std::errc() ? static_cast<std::size_t>(end - out) : 0);
  }
  char out[kDoubleText];
  std::string_view text = shortest(value, out);
  return TovaString(text.data(), text.size());
}

TovaString TovaFloatType::toString(double value) {
  char out[kDoubleText + 2];
  char digits[kDoubleText];
  std::string_view text = shortest(value, digits);
  // A real literal has a point in its mantissa: "1" becomes "1.0", "1e+300"
  // becomes "1.0e+300". Infinities and NaN have no literal and stay as they are.
  std::size_t e = text.find('e');
  std::string_view mantissa = text.substr(0, e);
  bool number = !mantissa.empty() && mantissa.back() >= '0' && mantissa.back() <= '9';
  if (!number || mantissa.find('.') != std::string_view::npos) return TovaString(text.data(), text.size());
  std::size_t n = mantissa.size();
  std::memcpy(out, mantissa.data(), n);
  std::memcpy(out + n, ".0", 2);
  n += 2;
  if (e != std::string_view::npos) {
    std::memcpy(out + n, text.data() + e, text.size() - e);
    n += text.size() - e;
  }
  return TovaString(out, n);
}

const char* TovaPhysicalType::getEquivalentUnitLiteralName(long long value) const {
  const TovaType* root = this;
  while (root->base()) root = root->base();
  if (root != TovaStandardPkg::Time) return nullptr;
  for (const TovaTimeUnit& u : timeUnits())
    if (u.fs == value) return u.name;
  return nullptr;
}

TovaString TovaBitVectorType::textIoString(const char* bits, const TovaConstraints* bounds) {
  std::string text(static_cast<std::size_t>(bounds->length()), '0');
  for (std::size_t i = 0; i < text.size(); ++i)
    if (bits[i]) text[i] = '1';
  return TovaString(std::move(text));
}
