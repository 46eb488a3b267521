// The VCD waveform writer: one variable per signal or port, changes written
// once per time from the nets that had events.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "output.h"

struct TovaNet;
class Tova__s1;
class Tova__s6;
class TovaType;

class TovaVcdWriter {
 public:
  // Writes to path ("-", or a path naming standard output's file, for
  // standard output); a hard error when it cannot.
  explicit TovaVcdWriter(const std::string& path);
  TovaVcdWriter(const TovaVcdWriter&) = delete;
  TovaVcdWriter& operator=(const TovaVcdWriter&) = delete;

  // Declares the scopes and variables: the design tree, then packages.
  void declare(const Tova__s6* root, const std::vector<Tova__s6*>& packages);
  // The values at the end of time now: all of them the first time.
  void writeTime(long long now, const std::vector<TovaNet*>& changed);
  // The final time stamp; then everything is written out.
  void finish(long long now);
  bool failed() const { return out_->failed(); }
  bool onStandardOutput() const { return onStandardOutput_; }

 private:
  // How a value is written: the letter of a scalar of a character
  // enumeration; "b" and a letter per element of a vector of one; "b" and
  // the bits of the first element of anything else.
  enum class Form : std::uint8_t { Letter, Letters, Bits };
  // A variable that writes its value (the first one over its elements).
  // Its line is the text of the value (after a 'b' but for Letter) and a
  // tail; the value's text as last written is kept in lasts_.
  struct Var {
    TovaNet* net;
    const unsigned char* value;  // its first element in the net's storage
    const char* letters;         // Letter, Letters: the letter of each code
    char* last;                  // the text of its value when last written, in lasts_
    // Letters: eight elements that all hold one of the two codes written
    // '0' and '1' turn into their letters with one addition (see Letters).
    std::uint64_t bitCodes;
    std::uint64_t bitLetters;
    std::uint32_t size;      // elements of Letters, bytes of the element of Bits
    std::uint32_t lineSize;  // bytes of its line
    std::uint32_t room;      // bytes written at the line's start, eight of the tail included
    std::uint32_t netRoom;   // the first of its net's variables: the room of them all
    Form form;
    bool lastOfNet;  // the last of its net's variables
    std::uint8_t tailSize;
    std::array<char, 8> tail;  // the blank before the id (but for Letter), the id and the newline
  };
  // Bytes of the text of v's value.
  static std::uint32_t textSize(const Var& v) {
    return v.form == Form::Letter ? 1 : v.form == Form::Letters ? v.size : 8 * v.size;
  }
  // Bytes kept of that text: a vector of letters past whole words keeps the
  // word of its last eight apart.
  static std::uint32_t lastSize(const Var& v) {
    return v.form == Form::Letters && v.size > 8 ? (v.size + 7) & ~7u : textSize(v);
  }
  // Per character enumeration: the letter of each code.
  struct Letters {
    std::array<char, 256> letter;
    // An even code written '0' whose successor is written '1', else -1.
    int zeroCode = -1;
  };

  void declareRegion(const Tova__s6* region);
  void declareSignal(const Tova__s1* signal);
  const Letters& lettersOf(const TovaType* type);
  // Writes v's line at out, which has room for v.room bytes, and keeps the
  // text of its value; returns the line's end when that text differs from
  // the one last written, else out.
  static char* line(const Var& v, char* out);
  static char* vectorLine(const Var& v, char* out);
  // Writes the time stamp at out, which has room for it; returns its end.
  char* stamp(char* out, long long now);
  // Writes the lines of the variables of the nets at out; returns their end.
  char* writeLines(const TovaNet* const* nets, const TovaNet* const* end, char* out) const;
  // writeTime for nets with more lines than one reservation takes.
  void writeInBatches(long long now, const std::vector<TovaNet*>& changedNets);
  // The first time: every variable.
  void dumpVars(long long now);

  std::unique_ptr<TovaOutput> out_;
  bool onStandardOutput_ = false;
  bool started_ = false;
  // Grouped by net, from the net's vcdIndex on.
  std::vector<Var> vars_;
  std::vector<std::uint32_t> declared_;  // vars_ in declaration order
  std::vector<char> lasts_;
  std::size_t maxNetRoom_ = 0;
  std::map<const TovaType*, Letters> letters_;
  // The digits of the last stamp's time without its last eight (at most
  // twelve, and what decimal writes past them).
  std::uint64_t stampHigh_ = 0;
  std::array<char, 24> stampHead_{};
  std::size_t stampHeadSize_ = 0;
  // While declaring: the id of each net element range.
  std::map<std::tuple<const TovaNet*, int, int>, std::string> ids_;
  int idCount_ = 0;
};
