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
    const char* letters;  // letter of each code of a character enumeration, else null
    std::size_t text;     // its last value text in texts_
    int textSize;
    bool owner;   // first variable with this id writes it
    bool scalar;  // a scalar signal, written without the b prefix
  };

  void declareRegion(const Tova__s6* region);
  void declareSignal(const Tova__s1* signal);
  const char* lettersOf(const TovaType* type);
  // Formats the value text of v into scratch_.
  void format(const Var& v);
  // Writes v when its text differs from the last one written.
  bool writeIfChanged(Var& v);
  void stamp(long long now);

  std::unique_ptr<TovaOutput> out_;
  bool started_ = false;
  std::vector<Var> vars_;
  std::vector<std::vector<int>> netVars_;  // by net index
  std::vector<char> texts_;
  std::vector<char> scratch_;
  std::map<const TovaType*, std::array<char, 256>> letters_;
};
