// Design unit kovo_conf, architecture Behavioral: the revision of the flash
// test bench, which pulls prog_b low on a time-out without done and for
// ever once a reconfiguration has been requested through fpga_ctrl(2).
#pragma once

#include "../kovo_conf_sim/kovo_conf_common.h"
#include "std_logic_1164.h"
#include "std_logic_unsigned.h"
#include "tova.h"

class Work_kovo_conf_behavioral : public KovoConfCounterArchitecture {
 public:
  explicit Work_kovo_conf_behavioral(const char* instanceName);
  ~Work_kovo_conf_behavioral() override = default;

  void vhdlArchImplement() override;
  void constructPorts() override;
  void constructObject();

  // Signals after the shared five.
  Tova__s1 prog;
};

Work_kovo_conf_behavioral* createWork_kovo_conf_behavioral(const char* instanceName);

// Concurrent assignments of lines 60, 61 and 62.
void Work_kovo_conf_behavioral_P31Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver);
void Work_kovo_conf_behavioral_P33Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver);
void Work_kovo_conf_behavioral_P37Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver);

// The clocked process of line 63, sensitive to clk.
class Work_kovo_conf_behavioral_P274 : public KovoConfCounterProcess<Work_kovo_conf_behavioral> {
 public:
  Work_kovo_conf_behavioral_P274(const char* label, Work_kovo_conf_behavioral* owner);
  ~Work_kovo_conf_behavioral_P274() override = default;
  void execute() override;

  // Drivers after the shared eight.
  Tova__s2* progDriver;
  Tova__s2* prog_bDriver;
  // Expression temporaries after the shared ones, and bounds records of
  // literals and sums.
  char t3;
  char t4;
  TovaConstraints* b4;
  TovaConstraints* b5;
};
