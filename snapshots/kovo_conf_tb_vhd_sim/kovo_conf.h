// Configuration loader kovo_conf, architecture Behavioral, in the revision
// that drives fpga_ctrl(1) and pulls prog_b low while cntr(25) is '0'.
#pragma once

#include "../kovo_conf_sim/kovo_conf_common.h"
#include "tova.h"

class Work_kovo_conf_behavioral : public KovoConfArchitecture {
 public:
  explicit Work_kovo_conf_behavioral(const char* instanceName);
  ~Work_kovo_conf_behavioral() override;

  void vhdlArchImplement() override;
  void constructPorts() override;
  void constructObject();

  // The initial value of cntr: bounds of its two literals, of their
  // concatenation, and the concatenated bytes.
  TovaConstraints* cntrLeftBounds;
  TovaConstraints* cntrRightBounds;
  TovaConstraints* cntrInitBounds;
  char* cntrInit;
  // Signals.
  Tova__s1 cntr;
  Tova__s1 clkdv2;
  Tova__s1 en_mclk;
  Tova__s1 en_cclk;
};

Work_kovo_conf_behavioral* createWork_kovo_conf_behavioral(const char* instanceName);

void Work_kovo_conf_behavioral_P33Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver);
void Work_kovo_conf_behavioral_P35Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver);
void Work_kovo_conf_behavioral_P39Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver);

// prog_b <= '0' when cntr(25) = '0' else 'Z' (line 63).
class Work_kovo_conf_behavioral_P51 : public Tova__s7 {
 public:
  Work_kovo_conf_behavioral_P51(const char* label, Work_kovo_conf_behavioral* owner);
  void execute() override;

  Work_kovo_conf_behavioral* unit;
  TovaWaitInfo waitRecord;
  Tova__s2* prog_bDriver;
};

// The clocked process of line 64: clock division, flash and configuration
// clocks, flash data, the status bit fpga_ctrl(1) and the counter.
class Work_kovo_conf_behavioral_P279 : public KovoConfClockedProcess<Work_kovo_conf_behavioral> {
 public:
  Work_kovo_conf_behavioral_P279(const char* label, Work_kovo_conf_behavioral* owner);
  void execute() override;

  Tova__s2* en_mclkDriver;
  Tova__s2* clkdv2Driver;
  Tova__s2* mclkDriver;
  Tova__s2* cclkDriver;
  Tova__s2* mdDriver;
  Tova__s2* fpga_ctrlDriver;
  Tova__s2* cntrDriver;
  Tova__s2* en_cclkDriver;

 private:
  bool condition73();
  bool condition85();
  bool condition87();
  bool condition94();
  bool condition97();

  // Activation scratch: intermediate values, the last sum, and pairs of
  // bounds records (a slice of cntr, then its literal or the out bounds).
  char cell[8];
  char* sum;
  TovaConstraints* sliceBounds[4];
  TovaConstraints* otherBounds[4];
  char lastCompare;
};
