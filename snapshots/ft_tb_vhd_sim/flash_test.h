// Design unit flash_test, architecture Behavioral: kovo_conf and flash wired
// together; flash's serial data, write and reconfiguration lines enter
// kovo_conf through fpga_ctrl, and flash's chip select drives its init_b.
#pragma once

#include "tova.h"

class Work_flash_test_behavioral : public Tova__s6 {
 public:
  explicit Work_flash_test_behavioral(const char* instanceName);
  ~Work_flash_test_behavioral() override = default;

  void reset() override {}
  void architectureInstantiate(TovaConfigDecl* configuration) override;
  void vhdlArchImplement() override;
  void constructPorts() override;
  void constructObject();

  // Ports.
  Tova__s1 clk;
  Tova__s1 reset_;
  Tova__s1 re;
  Tova__s1 we;
  Tova__s1 addr;
  Tova__s1 wdata;
  Tova__s1 rdata;
  Tova__s1 ack;
  Tova__s1 done;
  Tova__s1 cclk;
  Tova__s1 prog_b;
  Tova__s1 mq;
  Tova__s1 md;
  Tova__s1 mc;
  Tova__s1 mh_n;
  Tova__s1 mw_n;
  Tova__s1 ms_n;
  // Signals.
  Tova__s1 init_b;
  Tova__s1 fpga_ctrl;
};

Work_flash_test_behavioral* createWork_flash_test_behavioral(const char* instanceName);

// Callbacks of the instances uut (kovo_conf) and uut2 (flash).
Tova__s6* IF2(Work_flash_test_behavioral* parent, const char* instanceName, int, char*);
void GM2(Work_flash_test_behavioral* parent, Tova__s6* child, int count, char* values);
void PM2(Work_flash_test_behavioral* parent, Tova__s6* child, int count, char* pairs);
Tova__s6* IF3(Work_flash_test_behavioral* parent, const char* instanceName, int, char*);
void GM3(Work_flash_test_behavioral* parent, Tova__s6* child, int count, char* values);
void PM3(Work_flash_test_behavioral* parent, Tova__s6* child, int count, char* pairs);
