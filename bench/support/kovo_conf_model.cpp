// The configuration-loader test bench, hand-written.
//
// The bench toggles clk every 20 ns; on each rising edge its stimulus
// process counts cntr(15 downto 0) up and, from bit 12 on, drives
// fpga_ctrl(0) with cntr(1) against the constant '0' of line 78. The
// loader's clocked process divides the clock (clkdv2), derives mclk, cclk
// and md, counts its cntr(26 downto 0) in two parts and switches en_cclk;
// ms_n is not en_mclk and prog_b resolves the bench's 'H' with the loader's
// '0' or 'Z'. Every input of the loader's logic is a plain bit after time 0,
// so it computes on bools; the outputs that start at 'U' keep letters.
#include "kovo_conf_model.h"

#include <cstdint>

namespace {

constexpr long long kHalfPeriod = 20000000;  // 20 ns

// One std_logic signal: its letter and the waveform name.
struct Logic {
  const char* name;
  char value;
};

const std::string tb = "kovo_conf_tb_vhd.";
const std::string uut = "kovo_conf_tb_vhd.uut.";

char bit(bool b) { return b ? '1' : '0'; }

std::string bits(std::uint32_t v, int width) {
  std::string s;
  for (int i = width - 1; i >= 0; --i) s += bit((v >> i) & 1);
  return s;
}

struct State {
  // The loader.
  std::uint32_t cntr = 0b110'11111111111111111111'0000;  // "110" & "111111111111111111110000"
  bool clkdv2 = false, en_mclk = false, en_cclk = false;
  char mclk = 'U', md = 'U', cclk = 'U', fpga1 = 'U';  // fpga_ctrl(1), driven by the loader
  // The bench.
  bool clk = false;
  std::uint32_t count = 0;  // its cntr(15 downto 0)
  char fpga0 = 'U';         // fpga_ctrl(0): '0' resolved with the stimulus
  bool ms_n = true;         // not en_mclk
  char prog_b = 'H';
  // Constants after time 0: init_b '1', done '0', fpga_ctrl(3 downto 2) "11",
  // mw_n '1', mh_n '1', step 1, sim '0'.

  std::string fpga() const { return std::string("11") + fpga1 + fpga0; }
  bool c(int i) const { return (cntr >> i) & 1; }
};

int ones(std::uint32_t v) { return __builtin_popcount(v); }

class Recorder {
 public:
  explicit Recorder(std::vector<KovoConfModel::Change>* trace) : trace_(trace) {}
  template <class T>
  void note(long long t, const std::string& name, const T& before, const T& after, std::string text) {
    if (trace_ && before != after) trace_->push_back({t, name, std::move(text)});
  }
  bool on() const { return trace_ != nullptr; }
  std::vector<KovoConfModel::Change>* trace_;
};

}  // namespace

long long KovoConfModel::run(long long stopTime, std::vector<Change>* trace) {
  State s;
  Recorder r(trace);
  // Time 0: fpga_ctrl(3), fpga_ctrl(2), prog_b, mh_n, ms_n, then mw_n.
  long long events = 6;
  if (r.on()) {
    for (auto [name, value] : {std::pair<std::string, std::string>{tb + "cntr", bits(0, 16)},
                               {tb + "clk", "0"}, {tb + "init_b", "1"}, {tb + "done", "0"},
                               {tb + "fpga_ctrl", s.fpga()}, {tb + "mclk", "U"}, {tb + "md", "U"},
                               {tb + "ms_n", "1"}, {tb + "mw_n", "1"}, {tb + "mh_n", "1"}, {tb + "cclk", "U"},
                               {tb + "prog_b", "H"}, {uut + "cntr", bits(s.cntr, 27)}, {uut + "clkdv2", "0"},
                               {uut + "en_mclk", "0"}, {uut + "en_cclk", "0"}})
      trace->push_back({0, name, value});
  }
  for (long long t = kHalfPeriod; t <= stopTime; t += kHalfPeriod) {
    s.clk = !s.clk;
    ++events;
    if (r.on()) r.note(t, tb + "clk", !s.clk, s.clk, std::string(1, bit(s.clk)));
    if (!s.clk) continue;
    const State old = s;
    // The loader's clocked process, on the values before the edge.
    s.en_mclk = true;  // init_b
    // not clkdv2 and ((en_mclk or not (done and not en_cclk)) or not
    // fpga_ctrl(2)), where the second factor is '1' while done is '0'.
    s.clkdv2 = !old.clkdv2;
    s.mclk = bit(!old.clkdv2 && old.en_mclk && old.c(25) && old.c(24));
    s.cclk = bit(!old.clkdv2 || !old.en_cclk);
    if (old.clkdv2) {
      std::uint32_t low5 = old.cntr & 31;
      bool match = low5 == 5 || low5 == 6 || (old.c(26) && low5 == 9);
      s.md = bit(!old.en_cclk && match && old.c(25) && old.c(24));
    }
    s.fpga1 = '0';  // done and en_cclk
    if (old.clkdv2) {
      // cntr(25 downto 22) /= "1111" or fpga_ctrl(2) = '0' or (done = '0' and cntr(26) = '0')
      if (((old.cntr >> 22) & 15) != 15 || !old.c(26)) {
        std::uint32_t low = old.cntr & 0xfff, high = old.cntr >> 12;
        if (low == 0xfff) high = (high + 1) & 0x7fff;
        s.cntr = (high << 12) | ((low + 1) & 0xfff);
      }
      if (!(old.c(25) && old.c(24)) || (old.c(23) && old.c(22)))
        s.en_cclk = false;
      else if (((old.cntr >> 1) & 15) == 15)
        s.en_cclk = true;
    }
    // The bench's stimulus process.
    s.count = (old.count + 1) & 0xffff;
    if (old.count & 0x1000) s.fpga0 = (old.count & 2) ? 'X' : '0';
    // One delta later: the assignments that follow the loader's outputs.
    s.ms_n = !s.en_mclk;
    s.prog_b = s.c(25) ? 'H' : '0';

    events += (s.en_mclk != old.en_mclk) + (s.clkdv2 != old.clkdv2) + (s.en_cclk != old.en_cclk) + (s.mclk != old.mclk) +
              (s.cclk != old.cclk) + (s.md != old.md) + (s.fpga1 != old.fpga1) + (s.fpga0 != old.fpga0) +
              ones(s.cntr ^ old.cntr) + ones(s.count ^ old.count) + (s.ms_n != old.ms_n) +
              (s.prog_b != old.prog_b);
    if (r.on()) {
      r.note(t, tb + "cntr", old.count, s.count, bits(s.count, 16));
      r.note(t, tb + "fpga_ctrl", old.fpga(), s.fpga(), s.fpga());
      r.note(t, tb + "mclk", old.mclk, s.mclk, std::string(1, s.mclk));
      r.note(t, tb + "md", old.md, s.md, std::string(1, s.md));
      r.note(t, tb + "ms_n", old.ms_n, s.ms_n, std::string(1, bit(s.ms_n)));
      r.note(t, tb + "cclk", old.cclk, s.cclk, std::string(1, s.cclk));
      r.note(t, tb + "prog_b", old.prog_b, s.prog_b, std::string(1, s.prog_b));
      r.note(t, uut + "cntr", old.cntr, s.cntr, bits(s.cntr, 27));
      r.note(t, uut + "clkdv2", old.clkdv2, s.clkdv2, std::string(1, bit(s.clkdv2)));
      r.note(t, uut + "en_mclk", old.en_mclk, s.en_mclk, std::string(1, bit(s.en_mclk)));
      r.note(t, uut + "en_cclk", old.en_cclk, s.en_cclk, std::string(1, bit(s.en_cclk)));
    }
  }
  return events;
}
