// The string object that a textio line designates.
#pragma once

#include <span>
#include <string_view>

#include "tova_objects.h"

class Tova__s6;

// A line's characters, bounds 1 to their count. Generated code reads
// `value`, `bounds` and `byteSize` as on any object. Appends grow the
// storage by doubling, in place, so a message built piece by piece costs
// no allocation per piece.
class TovaStringVar : public Tova__s4 {
 public:
  // The bounds give the count of chars (1 to n).
  TovaStringVar(const char* name, const TovaType* type, const TovaConstraints* bounds, const char* chars)
      : Tova__s4(name, type, bounds, chars, false) {}

  // Exactly these n characters afterwards, bounds 1 to n.
  void expandIfNeededAndAssign(const char* chars, int n);
  // The characters appended; bounds 1 to the new length.
  void append(std::string_view text);
  std::string_view toString() const { return {value, static_cast<std::size_t>(byteSize)}; }

  // ---- the front of the line, for READ
  // Drops the leading white space (blank, tab, line and page effectors,
  // no-break space); returns how many characters went.
  int removeLeadingSpace();
  // Character i, counted from 0 at the front.
  char getRawData(int i) const { return value[i]; }
  void copyRawData(char* buffer, int offset, int count) const;
  // Drops the first n characters (all of them when there are fewer).
  void removeHead(int n);
  // Takes the next token (a run of characters up to white space, after any
  // leading white space) off the line into buffer, NUL-terminated; false,
  // with the line unchanged, when none is left. The buffer holds the
  // line's length plus one.
  bool getToken(std::span<char> buffer);

  // 'PATH_NAME of a region (":ft_tb_vhd:uut:uut2:i_buf:") in transient
  // memory, its bounds (1 to length) in bounds. Kind 'e' is the one form the
  // generated code asks for.
  static char* getPathName(char kind, TovaConstraints* bounds, const Tova__s6* region);

 private:
  // n characters afterwards, the first ones kept.
  void resize(int n);
};
