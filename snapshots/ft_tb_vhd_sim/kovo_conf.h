// Design unit kovo_conf, architecture Behavioral: the revision of the flash
// test bench, which pulls prog_b low on a time-out without done and for
// ever once a reconfiguration has been requested through fpga_ctrl(2).
#pragma once

#include "../kovo_conf_sim/kovo_conf_common.h"
#include "std_logic_1164.h"
#include "std_logic_unsigned.h"
#include "tova.h"

class Work_kovo_conf_behavioral : public KovoConfArchitecture {
 public:
  explicit Work_kovo_conf_behavioral(const char* instanceName);
  ~Work_kovo_conf_behavioral() override = default;

  void vhdlArchImplement() override;
  void constructPorts() override;
  void constructObject();

  // Signals.
  Tova__s1 cntr;
  Tova__s1 clkdv2;
  Tova__s1 en_mclk;
  Tova__s1 en_cclk;
  Tova__s1 backup;
  Tova__s1 prog;
};

Work_kovo_conf_behavioral* createWork_kovo_conf_behavioral(const char* instanceName);

// Concurrent assignments of lines 60, 61 and 62.
void Work_kovo_conf_behavioral_P31Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver);
void Work_kovo_conf_behavioral_P33Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver);
void Work_kovo_conf_behavioral_P37Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver);

// The clocked process of line 63, sensitive to clk.
class Work_kovo_conf_behavioral_P274 : public KovoConfClockedProcess<Work_kovo_conf_behavioral> {
 public:
  Work_kovo_conf_behavioral_P274(const char* label, Work_kovo_conf_behavioral* owner);
  ~Work_kovo_conf_behavioral_P274() override = default;
  void execute() override;

  // Drivers, in the order the signals are first assigned.
  Tova__s2* en_mclkDriver;
  Tova__s2* clkdv2Driver;
  Tova__s2* mclkDriver;
  Tova__s2* cclkDriver;
  Tova__s2* mdDriver;
  Tova__s2* cntrDriver;
  Tova__s2* en_cclkDriver;
  Tova__s2* backupDriver;
  Tova__s2* progDriver;
  Tova__s2* prog_bDriver;
  // Expression temporaries: intermediate logic and BOOLEAN results, the
  // last array result, and bounds records of slices, literals and sums.
  char t0;
  char t1;
  char t2;
  char t3;
  char t4;
  char* r0;
  TovaConstraints* b0;
  TovaConstraints* b1;
  TovaConstraints* b2;
  TovaConstraints* b3;
  TovaConstraints* b4;
  TovaConstraints* b5;
};
