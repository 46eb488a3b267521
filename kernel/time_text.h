// Time values as text: kernel messages and the command line.
#pragma once

#include <string>
#include <string_view>

// "140 ns": the largest unit that divides the time exactly.
std::string formatTime(long long fs);
// "10us", "2.5 ms", "300ns" to femtoseconds; false for anything else, a
// negative value, a fraction of a femtosecond or an overflow.
bool parseTime(std::string_view text, long long* fs);
