// The string objects of textio lines.
#include <algorithm>
#include <cstring>
#include <string>

#include "tova_region.h"
#include "tova_string_var.h"

namespace {

// Keeps a line's text in the first byteSize bytes of value and lets readers consume it from the
// front. Writers resize before they copy; getToken and removeLeadingSpace skip white space, here
// including byte 0xA0, and drop what they read through removeHead.
bool isWhiteSpace(char c) {
  switch (static_cast<unsigned char>(c)) {
    case ' ': case '\t': case '\n': case '\v': case '\f': case '\r': case 0xA0: return true;
    default: return false;
  }
}

}  // namespace

void TovaStringVar::resize(int n) {
  // At least doubles: with capacity 80, a length of 81 reserves 160 and a length of 500 reserves
  // 500.
  if (n > capacity()) reserve(std::max(n, 2 * capacity()));
  resetConstr(1, n, Tova::To);
}

void TovaStringVar::expandIfNeededAndAssign(const char* chars, int n) {
  resize(n);
  if (n > 0) std::memcpy(value, chars, static_cast<std::size_t>(n));
}

void TovaStringVar::append(std::string_view text) {
  // Taken first, because resize changes the length.
  const int old = byteSize;
  resize(old + static_cast<int>(text.size()));
  if (!text.empty()) std::memcpy(value + old, text.data(), text.size());
}

int TovaStringVar::removeLeadingSpace() {
  int n = 0;
  while (n < byteSize && isWhiteSpace(value[n])) ++n;
  removeHead(n);
  return n;
}

void TovaStringVar::copyRawData(char* buffer, int offset, int count) const {
  if (count > 0) std::memcpy(buffer, value + offset, static_cast<std::size_t>(count));
}

void TovaStringVar::removeHead(int n) {
  n = std::clamp(n, 0, byteSize);
  if (n == 0) return;
  // Source and target overlap, so memmove is needed.
  std::memmove(value, value + n, static_cast<std::size_t>(byteSize - n));
  resize(byteSize - n);
}

// A long token is cut to fit but removed whole: "hello x" with a 4-byte buffer gives "hel" and
// leaves " x". On false the text is unchanged.
bool TovaStringVar::getToken(std::span<char> buffer) {
  int start = 0;
  while (start < byteSize && isWhiteSpace(value[start])) ++start;
  int end = start;
  while (end < byteSize && !isWhiteSpace(value[end])) ++end;
  if (end == start || buffer.empty()) return false;
  const std::size_t n = std::min(static_cast<std::size_t>(end - start), buffer.size() - 1);
  std::memcpy(buffer.data(), value + start, n);
  buffer[n] = '\0';
  removeHead(end);
  return true;
}

char* TovaStringVar::getPathName(char, TovaConstraints* bounds, const Tova__s6* region) {
  const std::string path = region ? region->pathName() : std::string(":");
  // No terminator is written; the length is in bounds.
  char* chars = TovaMemPool::getTransientMemory(path.size());
  std::memcpy(chars, path.data(), path.size());
  bounds->setConstraints(1, static_cast<int>(path.size()), Tova::To);
  return chars;
}
