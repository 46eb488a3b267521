// A hand-written C++ model of the configuration-loader test bench
// (kovo_conf_tb_vhd with its kovo_conf instance uut): the same signals and
// the same events as the snapshot, computed edge by edge without a kernel.
// It is the yardstick of the kernel's speed; a test holds its trace to the
// snapshot's waveform so that the two cannot drift apart.
#pragma once

#include <string>
#include <vector>

class KovoConfModel {
 public:
  // A value at the end of a time, as the waveform writes it ("1", "0110").
  struct Change {
    long long time;
    std::string signal;  // "kovo_conf_tb_vhd.cntr", "kovo_conf_tb_vhd.uut.clkdv2"
    std::string value;
  };

  // Simulates everything at or before stopTime (fs); returns the number of
  // events (element value changes). With a trace, records every signal at
  // time 0 and each change after it.
  long long run(long long stopTime, std::vector<Change>* trace = nullptr);
};
