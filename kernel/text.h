// Assembly of message and name texts, and texts from outside made safe to
// show.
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

// A text from outside (the program name, an argument, a path) as it may
// reach a terminal: control characters (C0, DEL, C1 as a byte or in UTF-8)
// and every byte that is not part of valid UTF-8 become "\n", "\t", "\r" or
// "\xNN"; every other UTF-8 sequence stays as it is.
std::string escaped(std::string_view text);
