// Design unit kovo_conf, architecture Behavioral: the serial-flash
// configuration loader that leaves the program line released.
#pragma once

#include "kovo_conf_common.h"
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
};

Work_kovo_conf_behavioral* createWork_kovo_conf_behavioral(const char* instanceName);

// Concurrent assignments of lines 60, 61, 62 and 104.
void Work_kovo_conf_behavioral_P24Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver);
void Work_kovo_conf_behavioral_P26Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver);
void Work_kovo_conf_behavioral_P30Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver);
void Work_kovo_conf_behavioral_P226Execute(Work_kovo_conf_behavioral* unit, Tova__s2* driver);

// The clocked process of line 63, sensitive to clk.
class Work_kovo_conf_behavioral_P224 : public KovoConfCounterProcess<Work_kovo_conf_behavioral> {
 public:
  Work_kovo_conf_behavioral_P224(const char* label, Work_kovo_conf_behavioral* owner);
  ~Work_kovo_conf_behavioral_P224() override = default;
  void execute() override;

  // Intermediate logic and BOOLEAN results after the shared ones.
  char t3;
  char t4;
  char t5;
};
