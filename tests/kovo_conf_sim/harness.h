// A test-only parent of kovo_conf, written the way generated units are; the
// tests of each snapshot compile it with their own revision. Its VHDL:
//
//   entity kovo_conf_harness is end;
//   architecture test of kovo_conf_harness is
//     signal clk : std_logic := '0';
//     signal init_b, done : std_logic := <settings>;
//     signal fpga_ctrl : std_logic_vector(3 downto 0) := <settings>;
//     signal mclk, md, ms_n, mw_n, mh_n, cclk, prog_b : std_logic;
//   begin
//     clk <= not clk after 10 ns;
//     uut : entity work.kovo_conf generic map (step => <settings>, sim => <settings>)
//       port map (clk, mclk, md, ms_n, mw_n, mh_n, init_b, done, cclk, prog_b, fpga_ctrl);
//     spare : entity work.kovo_conf generic map (step => <settings>, sim => <settings>)
//       port map (clk => clk, init_b => init_b, done => done, fpga_ctrl => fpga_ctrl, others => open);
//     monitor : process begin
//       wait for 15 ns;
//       loop <record a sample; apply the input changes due>; wait for 20 ns; end loop;
//     end process;
//   end;
//
// Rising clock edges fall at 10, 30, 50, ... ns; sample k (from 1) is taken
// 5 ns after edge k, once every delta of that edge has settled.
#pragma once

#include <string>
#include <vector>

#include "frame.h"
#include "kovo_conf.h"

using SL = TovaStdLogic;

// An input change applied right after sample `edge` (0: at time 0).
struct InputChange {
  enum Input { InitB, Done, FpgaCtrl };
  int edge;
  Input input;
  int index;  // fpga_ctrl index 3..0; unused for the scalars
  char value;
};

struct HarnessSettings {
  char init_b = SL::One;
  char done = SL::Zero;
  char fpga_ctrl[4] = {SL::Zero, SL::One, SL::Zero, SL::Zero};  // fpga_ctrl(3) downto fpga_ctrl(0)
  int step = 1;
  char sim = SL::Zero;
  std::vector<InputChange> changes;
  // Reads what a revision has beyond the common signals into Sample::extra.
  std::string (*probe)(const Work_kovo_conf_behavioral& uut) = nullptr;
};

// The values after one rising edge, as characters ('0', '1', 'U', ...).
struct Sample {
  long long time;
  std::string cntr;  // cntr(23) first
  char clkdv2, en_mclk, en_cclk, backup;
  char mclk, md, ms_n, mw_n, mh_n, cclk, prog_b;
  std::string extra;  // the settings' probe, if any

  // cntr as a number; -1 when it holds a metavalue.
  long count() const;
  long low() const { return count() & 0xfff; }
  long high() const { return count() >> 12; }
};

char logicChar(char code);

class Work_kovo_conf_harness_test : public Tova__s6 {
 public:
  Work_kovo_conf_harness_test(const char* instanceName, const HarnessSettings& settings);
  ~Work_kovo_conf_harness_test() override = default;
  void vhdlArchImplement() override;
  void architectureInstantiate(TovaConfigDecl* configuration) override;

  Tova__s1 clk, init_b, done, fpga_ctrl;
  Tova__s1 mclk, md, ms_n, mw_n, mh_n, cclk, prog_b;

  HarnessSettings settings;
  Work_kovo_conf_behavioral* uut = nullptr;
  Work_kovo_conf_behavioral* spare = nullptr;
  std::vector<Sample> samples;
};

// The samples of a run, by edge (from 1).
struct Trace {
  Work_kovo_conf_harness_test* harness;
  const Sample& at(int edge) const { return harness->samples.at(static_cast<std::size_t>(edge - 1)); }
  // One field over edges first..last, as text.
  std::string trace(char Sample::*field, int first, int last) const {
    std::string text;
    for (int k = first; k <= last; ++k) text += at(k).*field;
    return text;
  }
};

// Instance callbacks of uut (1) and spare (2).
Tova__s6* IF1(Work_kovo_conf_harness_test* parent, const char* instanceName, int, char*);
void GM1(Work_kovo_conf_harness_test* parent, Tova__s6* child, int count, char* values);
void PM1(Work_kovo_conf_harness_test* parent, Tova__s6* child, int count, char* pairs);

// Builds the packages once, then a fresh design around the harness; the
// configuration may leave instances out. Nothing built is ever freed.
Work_kovo_conf_harness_test* buildHarness(const HarnessSettings& settings,
                                          const std::vector<const char*>& leftOut = {});

// Builds the packages once, then a fresh design of kovo_conf alone, the
// way kovo_conf_sim elaborates it.
Work_kovo_conf_behavioral* buildTopAlone();

// Runs the design built last up to stopNs; returns the exit status.
int runDesign(long long stopNs);
// Runs the built harness for `edges` rising edges.
int runHarness(int edges);

// The std_logic_1164, std_logic_arith and std_logic_unsigned objects.
void constructPackages();
