// The concurrent VITAL procedures of one input (buffer, inverter,
// identity), the tri-state buffers and inverters, and the gates over one
// vector input, as resumable objects on the shared frame. Like the gates
// of two to four inputs they test their delays for zero at the first
// execute and then stay in the zero-delay loop (resume state 1) or the
// delayed loop (resume state 2); execute re-arms the caller's wait record
// through the first input (a, Data) and returns 1.
#pragma once

#include "std_logic_1164.h"
#include "vital_primitives.h"
#include "vital_procedure_frame.h"

// ---- VitalBUF (GcW) and VitalINV (Geh): the delay is picked from the
// input's edge, the output's rise or fall. The procedures declare glch
// and VitalINV's new_schd without using them.
template <bool Inverting>
class VitalBufferProcedure : public VitalProcedureFrame {
 public:
  VitalBufferProcedure();
  VitalBufferProcedure(const VitalBufferProcedure&) = delete;
  VitalBufferProcedure& operator=(const VitalBufferProcedure&) = delete;

  void set(Tova__s7* process, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver, Tova__s1* a, int aFirst,
           int aSecond, const char* tpd_a_q, const char* ResultMap);
  int execute();

  Tova__s4 newvalue;
  Tova__s4 glitch_data;
  [[no_unique_address]] VitalVariableIf<Inverting> new_schd;
  Tova__s4 dly;
  Tova__s4 glch;
  char allZero = 0;
  TovaConstraints* nameBounds;
  VitalOutput out;
  VitalInput a;
  const char* tpd_a_q = nullptr;  // tr01, tr10
  const char* ResultMap = nullptr;

 private:
  char valueOf(char v) const;
};

class Ieee_vital_primitives::GcW : public VitalBufferProcedure<false> {};
class Ieee_vital_primitives::Geh : public VitalBufferProcedure<true> {};

// ---- VitalIDENT (GdD): the delay is picked from the previous and the new
// output value among the transitions between '0', '1' and 'Z'. The
// procedure's two-element subtype v2, its glch and the pair, flag and time
// temporaries of its delay selection are declared and not used: the
// selection compares the two values directly.
class Ieee_vital_primitives::GdD : public VitalProcedureFrame {
 public:
  GdD();
  GdD(const GdD&) = delete;
  GdD& operator=(const GdD&) = delete;

  void set(Tova__s7* process, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver, Tova__s1* a, int aFirst,
           int aSecond, const char* tpd_a_q, const char* ResultZMap);
  int execute();

  TovaArrayType v2;  // std_logic_vector (0 to 1)
  Tova__s4 newvalue;
  Tova__s4 glitch_data;
  Tova__s4 dly;
  Tova__s4 glch;
  char allZero = 0;
  TovaConstraints* nameBounds;
  char* pair = nullptr;
  char pairEqual = 0;
  long long minimum = 0;
  VitalOutput out;
  VitalInput a;
  const char* tpd_a_q = nullptr;  // tr01, tr10, tr0z, trz1, tr1z, trz0
  const char* ResultZMap = nullptr;
};

// ---- VitalBUFIF1 (Gds), VitalBUFIF0 (Gdb), VitalINVIF1 (GeN), VitalINVIF0
// (Gey): F is the primitive function of (Data, Enable, map); an inverting
// data path or an active-low enable updates its schedules with InvPath or
// InvEnab and hands their "not" (new_schd; ne1_schd and ne0_schd) to the
// three-state GetSchedDelay.
template <char (Ieee_vital_primitives::*F)(char, char, const char*), bool InvertData, bool InvertEnable>
class VitalTriStateProcedure : public VitalProcedureFrame {
 public:
  VitalTriStateProcedure();
  VitalTriStateProcedure(const VitalTriStateProcedure&) = delete;
  VitalTriStateProcedure& operator=(const VitalTriStateProcedure&) = delete;

  void set(Tova__s7* process, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver, Tova__s1* Data, int DataFirst,
           int DataSecond, Tova__s1* Enable, int EnableFirst, int EnableSecond, const char* tpd_data_q,
           const char* tpd_enable_q, const char* ResultZMap);
  int execute();

  Tova__s4 newvalue;
  [[no_unique_address]] VitalVariableIf<InvertData> new_schd;
  Tova__s4 glitch_data;
  Tova__s4 d_schd;
  Tova__s4 e1_schd;
  Tova__s4 e0_schd;
  [[no_unique_address]] VitalVariableIf<InvertEnable> ne1_schd;
  [[no_unique_address]] VitalVariableIf<InvertEnable> ne0_schd;
  Tova__s4 dly;
  Tova__s4 glch;
  char allZero = 0;
  TovaConstraints* nameBounds;
  VitalOutput out;
  VitalInput data;
  VitalInput enable;
  const char* tpd_data_q = nullptr;    // tr01, tr10
  const char* tpd_enable_q = nullptr;  // tr01, tr10, tr0z, trz1, tr1z, trz0
  const char* ResultZMap = nullptr;

 private:
  void updateData(char edge);
  void updateEnable(char edge);
  void zeroDelayStep();
  void delayedStep();
};

class Ieee_vital_primitives::Gds : public VitalTriStateProcedure<&Ieee_vital_primitives::GcC, false, false> {};
class Ieee_vital_primitives::Gdb : public VitalTriStateProcedure<&Ieee_vital_primitives::Gcs, false, true> {};
class Ieee_vital_primitives::GeN : public VitalTriStateProcedure<&Ieee_vital_primitives::Ge6, true, false> {};
class Ieee_vital_primitives::Gey : public VitalTriStateProcedure<&Ieee_vital_primitives::GdW, true, true> {};

// ---- VitalAND (G1J), OR (G1V), NAND (G2h), NOR (G2u), XOR (G26), XNOR
// (G2F) over the vector Data, with one delay per element: the delay at
// position k of tpd_data_q goes with the element at position k of Data,
// whatever the two arrays' bounds.
enum class VitalVectorGate { And, Or, Xor };

template <VitalVectorGate Kind, bool Inverting>
class VitalVectorGateProcedure : public VitalProcedureFrame {
 public:
  VitalVectorGateProcedure();
  VitalVectorGateProcedure(const VitalVectorGateProcedure&) = delete;
  VitalVectorGateProcedure& operator=(const VitalVectorGateProcedure&) = delete;

  // Re-declares the variables sized by Data; a tpd_data_q shorter than
  // Data is the kernel's length error.
  void set(Tova__s7* process, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver, Tova__s1* Data, int DataFirst,
           int DataSecond, const TovaConstraints* DataBounds, const char* tpd_data_q, const TovaConstraints* tpdBounds,
           const char* ResultMap);
  int execute();

  Tova__s4 lastdata;
  Tova__s4 data_edge;
  Tova__s4 data_schd;  // the buffered schedules of the exclusive gates
  [[no_unique_address]] VitalVariableIf<Kind == VitalVectorGate::Xor> datai_schd;  // their inverted ones
  Tova__s4 newvalue;
  Tova__s4 glitch_data;
  Tova__s4 new_schd;
  Tova__s4 dly;
  Tova__s4 glch;
  Tova__s4 allzerodelay;
  TovaConstraints* nameBounds;
  VitalOutput out;
  Tova__s1* Data = nullptr;
  int DataFirst = 0, DataSecond = 0;
  const TovaConstraints* DataBounds = nullptr;
  const char* tpd_data_q = nullptr;
  const TovaConstraints* tpdBounds = nullptr;
  const char* ResultMap = nullptr;

 private:
  void zeroDelayStep();
  void delayedStep();
};

class Ieee_vital_primitives::G1J : public VitalVectorGateProcedure<VitalVectorGate::And, false> {};
class Ieee_vital_primitives::G1V : public VitalVectorGateProcedure<VitalVectorGate::Or, false> {};
class Ieee_vital_primitives::G2h : public VitalVectorGateProcedure<VitalVectorGate::And, true> {};
class Ieee_vital_primitives::G2u : public VitalVectorGateProcedure<VitalVectorGate::Or, true> {};
class Ieee_vital_primitives::G26 : public VitalVectorGateProcedure<VitalVectorGate::Xor, false> {};
class Ieee_vital_primitives::G2F : public VitalVectorGateProcedure<VitalVectorGate::Xor, true> {};
