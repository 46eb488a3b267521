// Test bench kovo_conf_tb_vhd, architecture behavior: clock and control
// stimulus for one instance of kovo_conf.
#pragma once

#include "testbench_common.h"

class Work_kovo_conf_tb_vhd_behavior : public TestBenchRegion {
 public:
  explicit Work_kovo_conf_tb_vhd_behavior(const char* instanceName);
  ~Work_kovo_conf_tb_vhd_behavior() override;

  void architectureInstantiate(TovaConfigDecl* configuration) override;
  void vhdlArchImplement() override;
  void constructObject();

  Tova__s1 cntr;
  Tova__s1 clk;
  Tova__s1 init_b;
  Tova__s1 done;
  Tova__s1 fpga_ctrl;
  Tova__s1 mclk;
  Tova__s1 md;
  Tova__s1 ms_n;
  Tova__s1 mw_n;
  Tova__s1 mh_n;
  Tova__s1 cclk;
  Tova__s1 prog_b;
};

Work_kovo_conf_tb_vhd_behavior* createWork_kovo_conf_tb_vhd_behavior(const char* instanceName);

void Work_kovo_conf_tb_vhd_behavior_P77Execute(Work_kovo_conf_tb_vhd_behavior* unit, Tova__s2* driver);
void Work_kovo_conf_tb_vhd_behavior_P81Execute(Work_kovo_conf_tb_vhd_behavior* unit, Tova__s2* driver);
void Work_kovo_conf_tb_vhd_behavior_P85Execute(Work_kovo_conf_tb_vhd_behavior* unit, Tova__s2* driver);
void Work_kovo_conf_tb_vhd_behavior_P87Execute(Work_kovo_conf_tb_vhd_behavior* unit, Tova__s2* driver);
void Work_kovo_conf_tb_vhd_behavior_P108Execute(Work_kovo_conf_tb_vhd_behavior* unit, Tova__s2* driver);

// Callbacks of the component instance uut.
Tova__s6* IF1(Work_kovo_conf_tb_vhd_behavior* parent, const char* instanceName, int, char*);
void GM1(Work_kovo_conf_tb_vhd_behavior* parent, Tova__s6* child, int count, char* values);
void PM1(Work_kovo_conf_tb_vhd_behavior* parent, Tova__s6* child, int count, char* pairs);

// The stimulus process of line 95: counts the rising edges of clk in cntr
// and drives fpga_ctrl(0) from it.
class Work_kovo_conf_tb_vhd_behavior_P165 : public TestBenchProcess<Work_kovo_conf_tb_vhd_behavior> {
 public:
  Work_kovo_conf_tb_vhd_behavior_P165(const char* label, Work_kovo_conf_tb_vhd_behavior* owner);
  void execute() override;

  Tova__s2* cntrDriver;
  Tova__s2* init_bDriver;
  Tova__s2* fpga_ctrlDriver;
  TovaWaitInfo waitRecord;

 private:
  // Activation scratch: bounds of the sum and of each literal, the last
  // sum, the condition, and the bounds of the literal of line 111.
  TovaConstraints* bounds;
  char* sum;
  char cell;
  TovaConstraints* literalBounds;
};

// Process tb of line 118: waits 100 ns once, then for ever.
class Work_kovo_conf_tb_vhd_behavior_tb : public TestBenchWaitProcess<Work_kovo_conf_tb_vhd_behavior> {
 public:
  Work_kovo_conf_tb_vhd_behavior_tb(const char* label, Work_kovo_conf_tb_vhd_behavior* owner);
};
