// The VCD waveform writer: one variable per signal or port, changes written
// once per time from the nets that had events.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct TovaNet;
class Tova__s1;
class Tova__s6;

class TovaVcdWriter {
 public:
  // Writes to path ("-" for standard output); throws TovaError on failure.
  explicit TovaVcdWriter(const std::string& path);
  ~TovaVcdWriter();
  TovaVcdWriter(const TovaVcdWriter&) = delete;
  TovaVcdWriter& operator=(const TovaVcdWriter&) = delete;

  // Declares the scopes and variables: the design tree, then packages.
  void declare(const Tova__s6* root, const std::vector<Tova__s6*>& packages);
  // The values at the end of time now: all of them the first time.
  void writeTime(long long now, const std::vector<TovaNet*>& changed);
  void finish(long long now);

 private:
  struct Var {
    const TovaNet* net;
    int offset;
    int count;
    std::string id;
    std::string last;
    bool owner;   // first variable with this id writes it
    bool scalar;  // a scalar signal, written without the b prefix
  };

  void declareRegion(const Tova__s6* region);
  void declareSignal(const Tova__s1* signal);
  std::string valueText(const Var& v) const;
  void writeVar(Var& v);

  std::FILE* out_;
  bool close_;
  bool started_ = false;
  std::vector<Var> vars_;
  std::vector<std::vector<int>> netVars_;  // by net index
};
