// The concurrent VitalStateTable procedures on signals as resumable
// objects: GjB drives a std_logic_vector Result, GjK a std_logic one. The
// calling process registers one wait record on DataIn's elements; execute
// returns 1 at the procedure's wait and 0 when the body has ended.
#pragma once

#include "vital_primitives.h"
#include "vital_procedure_frame.h"

class Ieee_vital_primitives::GjB : public VitalProcedureFrame {
 public:
  GjB();
  GjB(const GjB&) = delete;
  GjB& operator=(const GjB&) = delete;

  void set(Tova__s7* process, Tova__s1* Result, int ResultFirst, int ResultSecond,
           const TovaConstraints* ResultBounds, Tova__s2* ResultDriver, const char* StateTable,
           const TovaConstraints* StateTableBounds, Tova__s1* DataIn, int DataInFirst, int DataInSecond,
           const TovaConstraints* DataInBounds, int NumStates);
  int execute();

  Tova__s4 inputsize;
  Tova__s4 outsize;
  Tova__s4 resleng;
  char* result = nullptr;  // the last function result, in transient memory
  Tova__s4 prevdata;
  Tova__s4 datainalias;
  Tova__s4 resultalias;
  Tova__s4 expresult;
  TovaConstraints* bounds;  // out bounds of calls, bounds of routine names
  int resultSliceLeft = 0;
  int expresultSliceLeft = 0;

  Tova__s1* Result = nullptr;
  int ResultFirst = 0, ResultSecond = 0;
  const TovaConstraints* ResultBounds = nullptr;
  Tova__s2* ResultDriver = nullptr;
  const char* StateTable = nullptr;
  const TovaConstraints* StateTableBounds = nullptr;
  Tova__s1* DataIn = nullptr;
  int DataInFirst = 0, DataInSecond = 0;
  const TovaConstraints* DataInBounds = nullptr;
  int NumStates = 0;

 private:
  void drive();
  int loop();
};

class Ieee_vital_primitives::GjK : public VitalProcedureFrame {
 public:
  GjK();
  GjK(const GjK&) = delete;
  GjK& operator=(const GjK&) = delete;

  void set(Tova__s7* process, Tova__s1* Result, int ResultFirst, int ResultSecond, Tova__s2* ResultDriver,
           const char* StateTable, const TovaConstraints* StateTableBounds, Tova__s1* DataIn, int DataInFirst,
           int DataInSecond, const TovaConstraints* DataInBounds);
  int execute();

  Tova__s4 inputsize;
  Tova__s4 outsize;
  char* result = nullptr;
  Tova__s4 prevdata;
  Tova__s4 datainalias;
  Tova__s4 resultalias;
  Tova__s4 expresult;
  TovaConstraints* bounds;
  int resultValue = 0;  // To_X01 of Result's current value

  Tova__s1* Result = nullptr;
  int ResultFirst = 0, ResultSecond = 0;
  Tova__s2* ResultDriver = nullptr;
  const char* StateTable = nullptr;
  const TovaConstraints* StateTableBounds = nullptr;
  Tova__s1* DataIn = nullptr;
  int DataInFirst = 0, DataInSecond = 0;
  const TovaConstraints* DataInBounds = nullptr;

 private:
  int loop();
};
