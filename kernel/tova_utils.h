// Numbers in text, as textio's READ takes them: one whole token each.
#pragma once

class TovaUtils {
 public:
  // A decimal integer with an optional sign. False for anything else, with
  // value unchanged; false too for a number beyond INTEGER's range, with
  // value set to the bound it passed (never 0).
  static bool getInt(const char* text, int& value);
  // A decimal real with an optional sign, point and exponent ("1.5",
  // "-2", "1e30"). False for anything else and for a value beyond the range
  // of double, with value unchanged.
  static bool getReal(const char* text, double& value);
};
