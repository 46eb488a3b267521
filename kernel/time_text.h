// Time values as text: kernel messages and the command line.
#pragma once

#include <span>
#include <string>
#include <string_view>

// A unit of TIME and its value in femtoseconds.
struct TovaTimeUnit {
  const char* name;
  long long fs;
};

// The units of TIME, largest first.
std::span<const TovaTimeUnit> timeUnits();

// "140 ns": the largest unit that divides the time exactly.
std::string formatTime(long long fs);
enum class ParsedTime { Valid, Invalid, UnitMissing };
// "10us", "2.5 ms", "300ns", "1US" (units in any case) to femtoseconds;
// Invalid for anything else, a negative value, a fraction of a femtosecond
// or an overflow; UnitMissing for a number alone.
ParsedTime parseTime(std::string_view text, long long* fs);
