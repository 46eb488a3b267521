// The VCD waveform writer: one variable per signal or port, changes written
// once per time from the nets that had events.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "output.h"

struct TovaNet;
class Tova__s1;
class Tova__s6;
class TovaType;

class TovaVcdWriter {
 public:
  // Writes to path ("-" for standard output); a hard error when it cannot.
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

 private:
  struct Var {
    const TovaNet* net;
    int offset;
    int count;
    std::string id;
    const char* letters;        // letter of each code of a character enumeration, else null
    const unsigned char* canon;  // the first code with the same letter, where codes share one
    std::size_t last;            // its value when last written, in lasts_
    int textSize;
    bool owner;   // first variable with this id writes it
    bool scalar;  // a scalar signal, written without the b prefix
  };
  // Per character enumeration: the letters, and codes that share a letter.
  struct Letters {
    std::array<char, 256> letter;
    std::array<unsigned char, 256> canon;
    bool shared = false;
  };

  void declareRegion(const Tova__s6* region);
  void declareSignal(const Tova__s1* signal);
  const Letters& lettersOf(const TovaType* type);
  // Takes the value of v when it differs from the one last written.
  bool changed(Var& v);
  // Writes the value line of v at out; returns its end.
  char* line(const Var& v, char* out) const;
  void stamp(long long now);

  std::unique_ptr<TovaOutput> out_;
  bool started_ = false;
  std::vector<Var> vars_;
  std::vector<std::vector<int>> netVars_;  // by net index
  std::vector<char> lasts_;
  std::size_t longestLine_ = 0;
  std::map<const TovaType*, Letters> letters_;
};
