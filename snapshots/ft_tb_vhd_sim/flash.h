// Design unit flash, architecture Behavioral: a bus peripheral that streams
// a buffer held in a dual-port block RAM (instance i_buf) to and from the
// serial flash. Bus decode: the buffer window X"400" to X"7FF" (written
// bit-reversed below X"600"), the control register X"0" (transfer length,
// start) and the reconfiguration register X"1" (key X"03").
#pragma once

#include "tova.h"

class Work_flash_behavioral : public Tova__s6 {
 public:
  explicit Work_flash_behavioral(const char* instanceName);
  ~Work_flash_behavioral() override = default;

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
  Tova__s1 wdata;
  Tova__s1 rdata;
  Tova__s1 addr;
  Tova__s1 ack;
  Tova__s1 reconf_b;
  Tova__s1 mq;
  Tova__s1 md;
  Tova__s1 mw_n;
  Tova__s1 mcs;
  // Constants.
  Tova__s4 flash_buf;
  Tova__s4 flash_cntr;
  Tova__s4 reconf;
  // Signals.
  Tova__s1 dia;
  Tova__s1 doa;
  Tova__s1 dib;
  Tova__s1 addra;
  Tova__s1 addrb;
  Tova__s1 byte_cnt;
  Tova__s1 en_flash;
  Tova__s1 en_flash_dl;
  Tova__s1 mq_dl;
  Tova__s1 wea;
  Tova__s1 web;
  Tova__s1 re_conf;
};

Work_flash_behavioral* createWork_flash_behavioral(const char* instanceName);

// Concurrent assignments of lines 96 and 97.
void Work_flash_behavioral_P179Execute(Work_flash_behavioral* unit, Tova__s2* driver);
void Work_flash_behavioral_P183Execute(Work_flash_behavioral* unit, Tova__s2* driver);

// Callbacks of the block RAM instance i_buf.
Tova__s6* IF1(Work_flash_behavioral* parent, const char* instanceName, int, char*);
void GM1(Work_flash_behavioral* parent, Tova__s6* child, int count, char* pairs);
void PM1(Work_flash_behavioral* parent, Tova__s6* child, int count, char* pairs);

// The clocked process of line 98: bus decode, buffer writes on port B, the
// bit address and write enable of port A, the transfer's start and stop,
// chip select, the flash answer's delay line, md and the reconfiguration
// request.
class Work_flash_behavioral_P389 : public Tova__s7 {
 public:
  Work_flash_behavioral_P389(const char* label, Work_flash_behavioral* owner);
  ~Work_flash_behavioral_P389() override = default;
  void execute() override;
  void reset() override {}

  Work_flash_behavioral* unit;
  // Drivers, in the order the signals are first assigned.
  Tova__s2* dibDriver;
  Tova__s2* ackDriver;
  Tova__s2* webDriver;
  Tova__s2* addraDriver;
  Tova__s2* en_flashDriver;
  Tova__s2* mcsDriver;
  Tova__s2* en_flash_dlDriver;
  Tova__s2* weaDriver;
  Tova__s2* mq_dlDriver;
  Tova__s2* diaDriver;
  Tova__s2* mdDriver;
  Tova__s2* re_confDriver;
  TovaWaitInfo waitRecord;
  // Expression temporaries: intermediate logic and BOOLEAN results, the
  // last array result, and bounds records of slices, literals and results.
  char t0;
  char t1;
  char* r0;
  TovaConstraints* b0;
  TovaConstraints* b1;
  TovaConstraints* b2;
  TovaConstraints* b3;
};

// The clocked process of line 147: the transfer length and port B's byte
// address.
class Work_flash_behavioral_P420 : public Tova__s7 {
 public:
  Work_flash_behavioral_P420(const char* label, Work_flash_behavioral* owner);
  ~Work_flash_behavioral_P420() override = default;
  void execute() override;
  void reset() override {}

  Work_flash_behavioral* unit;
  Tova__s2* byte_cntDriver;
  Tova__s2* addrbDriver;
  TovaWaitInfo waitRecord;
  char* r0;
  char t0;
  TovaConstraints* b0;
  TovaConstraints* b1;
  TovaConstraints* b2;
};
