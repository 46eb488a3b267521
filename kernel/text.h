// Assembly of message and name texts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Joins the parts in order, summing their sizes first so that appending never reallocates; no
// parts give "".
inline std::string concat(std::initializer_list<std::string_view> parts) {
  std::size_t n = 0;
  for (std::string_view p : parts) n += p.size();
  std::string s;
  s.reserve(n);
  for (std::string_view p : parts) s += p;
  return s;
}
