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
  struct Var {
    TovaNet* net;
    const char* value;           // its first element in the net's storage
    const char* letters;         // Letter, Letters: the letter of each code
    const unsigned char* canon;  // the first code with the same letter, where codes share one
    char* last;                  // its value when last written, in lasts_
    std::uint32_t size;          // bytes of that value: elements of Letters, bytes of the element of Bits
    std::uint32_t lineSize;      // room its line needs, the whole tail included
    Form form;
    bool lastOfNet;  // the last of its net's variables
    std::uint8_t tailSize;
    std::array<char, 8> tail;  // the blank before the id (but for Letter), the id and the newline
    // Letters: eight elements that all hold one of the two codes written
    // '0' and '1' turn into their letters with one addition (see Letters).
    std::uint64_t bitCodes;
    std::uint64_t bitLetters;
  };
  // Per character enumeration: the letters, and codes that share a letter.
  struct Letters {
    std::array<char, 256> letter;
    std::array<unsigned char, 256> canon;
    bool shared = false;
    // An even code written '0' whose successor is written '1', else -1.
    int zeroCode = -1;
  };

  void declareRegion(const Tova__s6* region);
  void declareSignal(const Tova__s1* signal);
  const Letters& lettersOf(const TovaType* type);
  // Takes the value of v when its text differs from the one last written.
  static bool changed(const Var& v);
  // Writes the value line of v at out; returns its end.
  static char* line(const Var& v, char* out);
  void stamp(long long now);

  std::unique_ptr<TovaOutput> out_;
  bool onStandardOutput_ = false;
  bool started_ = false;
  // Grouped by net, from the net's vcdIndex on.
  std::vector<Var> vars_;
  std::vector<std::uint32_t> declared_;  // vars_ in declaration order
  std::vector<char> lasts_;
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
