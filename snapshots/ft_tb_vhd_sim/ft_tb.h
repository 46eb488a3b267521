// Test bench ft_tb_vhd, architecture behavior: a 40 ns clock, done held at
// '1', bus writes into flash's buffer window and then a control write that
// starts a transfer, and the flash's answer mq inverted on every falling
// edge of the flash clock mc.
#pragma once

#include "../kovo_conf_tb_vhd_sim/testbench_common.h"

class Work_ft_tb_vhd_behavior : public TestBenchRegion {
 public:
  explicit Work_ft_tb_vhd_behavior(const char* instanceName);
  ~Work_ft_tb_vhd_behavior() override = default;

  void architectureInstantiate(TovaConfigDecl* configuration) override;
  void vhdlArchImplement() override;
  void constructObject();

  // Constants.
  Tova__s4 flash_buf;
  Tova__s4 flash_cntr;
  // Signals.
  Tova__s1 counter;
  Tova__s1 clk;
  Tova__s1 reset_;
  Tova__s1 re;
  Tova__s1 we;
  Tova__s1 done;
  Tova__s1 mq;
  Tova__s1 addr;
  Tova__s1 wdata;
  Tova__s1 rdata;
  Tova__s1 ack;
  Tova__s1 cclk;
  Tova__s1 prog_b;
  Tova__s1 md;
  Tova__s1 mc;
  Tova__s1 mh_n;
  Tova__s1 mw_n;
  Tova__s1 ms_n;
};

Work_ft_tb_vhd_behavior* createWork_ft_tb_vhd_behavior(const char* instanceName);

// Concurrent assignments of lines 108 and 109.
void Work_ft_tb_vhd_behavior_P149Execute(Work_ft_tb_vhd_behavior* unit, Tova__s2* driver);
void Work_ft_tb_vhd_behavior_P154Execute(Work_ft_tb_vhd_behavior* unit, Tova__s2* driver);

// Callbacks of the instance uut (flash_test).
Tova__s6* IF4(Work_ft_tb_vhd_behavior* parent, const char* instanceName, int, char*);
void GM4(Work_ft_tb_vhd_behavior* parent, Tova__s6* child, int count, char* values);
void PM4(Work_ft_tb_vhd_behavior* parent, Tova__s6* child, int count, char* pairs);

// wdata <= X"00" when counter = X"001A" else counter(7 downto 0) (line 110).
class Work_ft_tb_vhd_behavior_P169 : public Tova__s7 {
 public:
  Work_ft_tb_vhd_behavior_P169(const char* label, Work_ft_tb_vhd_behavior* owner);
  ~Work_ft_tb_vhd_behavior_P169() override = default;
  void execute() override;

  Work_ft_tb_vhd_behavior* unit;
  TovaWaitInfo waitRecord;
  Tova__s2* wdataDriver;
  TovaConstraints* b0;
};

// The flash's answer (line 111): mq inverted on each falling edge of mc.
class Work_ft_tb_vhd_behavior_P183 : public TestBenchProcess<Work_ft_tb_vhd_behavior> {
 public:
  Work_ft_tb_vhd_behavior_P183(const char* label, Work_ft_tb_vhd_behavior* owner);
  ~Work_ft_tb_vhd_behavior_P183() override = default;
  void execute() override;

  Tova__s2* mqDriver;
  TovaWaitInfo waitRecord;
};

// The bus master (line 117): counts clock edges and drives addr and we.
class Work_ft_tb_vhd_behavior_P252 : public TestBenchProcess<Work_ft_tb_vhd_behavior> {
 public:
  Work_ft_tb_vhd_behavior_P252(const char* label, Work_ft_tb_vhd_behavior* owner);
  ~Work_ft_tb_vhd_behavior_P252() override = default;
  void execute() override;

  Tova__s2* counterDriver;
  Tova__s2* addrDriver;
  Tova__s2* weDriver;
  TovaWaitInfo waitRecord;
  // Expression temporaries: a BOOLEAN result, the last sum, and bounds
  // records of literals and results.
  char t0;
  char* r0;
  TovaConstraints* b0;
  TovaConstraints* b1;
  TovaConstraints* b2;
};

// Process tb of line 138: waits 100 ns once, then for ever.
class Work_ft_tb_vhd_behavior_tb : public TestBenchWaitProcess<Work_ft_tb_vhd_behavior> {
 public:
  Work_ft_tb_vhd_behavior_tb(const char* label, Work_ft_tb_vhd_behavior* owner);
};
