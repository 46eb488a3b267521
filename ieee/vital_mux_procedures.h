// The concurrent VITAL multiplexer and decoder procedures as resumable
// objects on the shared frame. The vector forms read their delay arrays by
// position (the pair at position k goes with the element at position k);
// execute re-arms the caller's wait record through the first input (d1 or
// Data) and returns 1.
#pragma once

#include "vital_buffer_procedures.h"

// ---- VitalMUX2 (Gg9): the procedure declares the inputs' edges without
// using them.
class Ieee_vital_primitives::Gg9 : public VitalProcedureFrame {
 public:
  Gg9();
  Gg9(const Gg9&) = delete;
  Gg9& operator=(const Gg9&) = delete;

  void set(Tova__s7* process, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver, Tova__s1* d1, int d1First,
           int d1Second, Tova__s1* d0, int d0First, int d0Second, Tova__s1* dSel, int dSelFirst, int dSelSecond,
           const char* tpd_d1_q, const char* tpd_d0_q, const char* tpd_dsel_q, const char* ResultMap);
  int execute();

  Tova__s4 newvalue;
  Tova__s4 glitch_data;
  Tova__s4 new_schd;
  Tova__s4 dly;
  Tova__s4 glch;
  Tova__s4 d1_schd;
  Tova__s4 d0_schd;
  Tova__s4 dsel_bschd;
  Tova__s4 dsel_ischd;
  Tova__s4 d1_edge;
  Tova__s4 d0_edge;
  Tova__s4 dsel_edge;
  char allZero = 0;
  TovaConstraints* nameBounds;
  VitalOutput out;
  VitalInput d1, d0, dSel;
  const char* tpd_d1_q = nullptr;
  const char* tpd_d0_q = nullptr;
  const char* tpd_dsel_q = nullptr;
  const char* ResultMap = nullptr;

 private:
  void zeroDelayStep();
  void delayedStep();
};

// A vector input with its bounds: those of the fixed-width type, or the
// actual's for the general forms.
struct VitalVectorInput {
  Tova__s1* signal = nullptr;
  int first = 0, second = 0;
  TovaConstraints bounds;
  const char* value() const { return signal->value + second; }
  int length() const { return bounds.length(); }
};

// ---- VitalMUX4 (Ggq), VitalMUX8 (GgF), VitalMUX (GfQ): Select select
// elements, 0 for the general form. A delay that is not zero, in the select
// or in the data paths, takes the delayed loop. The fixed-width forms'
// variables sized by the inputs have the package's fixed-width types.
template <int Select>
class VitalMuxProcedure : public VitalProcedureFrame {
 public:
  static constexpr int kData = Select ? 1 << Select : 0;

  VitalMuxProcedure();
  VitalMuxProcedure(const VitalMuxProcedure&) = delete;
  VitalMuxProcedure& operator=(const VitalMuxProcedure&) = delete;

  // The fixed-width forms: Data and dSel have their types' bounds.
  void set(Tova__s7* process, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver, Tova__s1* Data, int DataFirst,
           int DataSecond, Tova__s1* dSel, int dSelFirst, int dSelSecond, const char* tpd_data_q,
           const TovaConstraints* tpdBounds, const char* tpd_dsel_q, const TovaConstraints* tpdSelBounds,
           const char* ResultMap) requires(Select != 0);
  void set(Tova__s7* process, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver, Tova__s1* Data, int DataFirst,
           int DataSecond, const TovaConstraints* DataBounds, Tova__s1* dSel, int dSelFirst, int dSelSecond,
           const TovaConstraints* dSelBounds, const char* tpd_data_q, const TovaConstraints* tpdBounds,
           const char* tpd_dsel_q, const TovaConstraints* tpdSelBounds, const char* ResultMap) requires(Select == 0);
  int execute();

  Tova__s4 lastdata;
  Tova__s4 lastdsel;
  Tova__s4 newvalue;
  Tova__s4 glitch_data;
  Tova__s4 new_schd;
  Tova__s4 dly;
  Tova__s4 glch;
  Tova__s4 data_schd;
  Tova__s4 data_edge;
  Tova__s4 dsel_edge;
  Tova__s4 dsel_bschd;
  Tova__s4 dsel_ischd;
  Tova__s4 allzerodelay;
  TovaConstraints* nameBounds;
  VitalOutput out;
  VitalVectorInput data;
  VitalVectorInput dSel;
  const char* tpd_data_q = nullptr;
  const TovaConstraints* tpdBounds = nullptr;
  const char* tpd_dsel_q = nullptr;
  const TovaConstraints* tpdSelBounds = nullptr;
  const char* ResultMap = nullptr;

 private:
  void store(Tova__s7* process, const VitalOutput& out, const VitalVectorInput& data, const VitalVectorInput& dSel,
             const char* tpd_data_q, const TovaConstraints* tpdBounds, const char* tpd_dsel_q,
             const TovaConstraints* tpdSelBounds, const char* ResultMap);
  char select(const char* map) const;
  void zeroDelayStep();
  void delayedStep();
  int wait(int state) { return suspend(state, data.signal, data.first, data.first + data.length() - 1); }
};

class Ieee_vital_primitives::Ggq : public VitalMuxProcedure<2> {};
class Ieee_vital_primitives::GgF : public VitalMuxProcedure<3> {};
class Ieee_vital_primitives::GfQ : public VitalMuxProcedure<0> {};

// ---- VitalDECODER2 (GhR, a scalar Data), VitalDECODER4 (Gi6), VitalDECODER8
// (Gim), VitalDECODER (GhB): Width data elements, 0 for the general form.
// The output q has 2**n elements. The fixed-width forms' variables have the
// package's fixed-width types; VitalDECODER2 keeps no last data, edges or
// all-zero flag, and the others declare enable_edge without using it.
template <int Width>
class VitalDecoderProcedure : public VitalProcedureFrame {
 public:
  VitalDecoderProcedure();
  VitalDecoderProcedure(const VitalDecoderProcedure&) = delete;
  VitalDecoderProcedure& operator=(const VitalDecoderProcedure&) = delete;

  void set(Tova__s7* process, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver, Tova__s1* Data, int DataFirst,
           int DataSecond, Tova__s1* Enable, int EnableFirst, int EnableSecond, const char* tpd_data_q,
           const char* tpd_enable_q, const char* ResultMap) requires(Width == 1);
  void set(Tova__s7* process, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver, Tova__s1* Data, int DataFirst,
           int DataSecond, Tova__s1* Enable, int EnableFirst, int EnableSecond, const char* tpd_data_q,
           const TovaConstraints* tpdBounds, const char* tpd_enable_q,
           const char* ResultMap) requires(Width == 2 || Width == 3);
  // A q of other than 2**n elements is the kernel's length error here.
  void set(Tova__s7* process, Tova__s1* q, int qFirst, int qSecond, const TovaConstraints* qBounds, Tova__s2* qDriver,
           Tova__s1* Data, int DataFirst, int DataSecond, const TovaConstraints* DataBounds, Tova__s1* Enable,
           int EnableFirst, int EnableSecond, const char* tpd_data_q, const TovaConstraints* tpdBounds,
           const char* tpd_enable_q, const char* ResultMap) requires(Width == 0);
  int execute();

  static constexpr bool kVector = Width != 1;

  [[no_unique_address]] VitalVariableIf<kVector> lastdata;
  Tova__s4 newvalue;
  Tova__s4 glitch_data;
  Tova__s4 new_schd;
  Tova__s4 dly;
  Tova__s4 glch;
  Tova__s4 enable_schd;
  [[no_unique_address]] VitalVariableIf<kVector> enable_edge;
  [[no_unique_address]] VitalVariableIf<kVector> data_edge;
  Tova__s4 data_bschd;
  Tova__s4 data_ischd;
  [[no_unique_address]] VitalVariableIf<kVector> allzerodelay;
  char allZero = 0;  // VitalDECODER2's all-zero result
  TovaConstraints* nameBounds;
  VitalOutput out;
  TovaConstraints qBounds;
  VitalVectorInput data;
  VitalInput enable;
  const char* tpd_data_q = nullptr;
  const TovaConstraints* tpdBounds = nullptr;
  const char* tpd_enable_q = nullptr;
  const char* ResultMap = nullptr;

 private:
  void store(Tova__s7* process, const VitalOutput& out, const VitalVectorInput& data, const VitalInput& enable,
             const char* tpd_data_q, const TovaConstraints* tpdBounds, const char* tpd_enable_q, const char* ResultMap);
  // The decoded, mapped q of the current inputs, into dst (q's length).
  void decode(char* dst, int length) const;
  void zeroDelayStep();
  void delayedStep();
  int wait(int state) { return suspend(state, data.signal, data.first, data.first + data.length() - 1); }
};

class Ieee_vital_primitives::GhR : public VitalDecoderProcedure<1> {};
class Ieee_vital_primitives::Gi6 : public VitalDecoderProcedure<2> {};
class Ieee_vital_primitives::Gim : public VitalDecoderProcedure<3> {};
class Ieee_vital_primitives::GhB : public VitalDecoderProcedure<0> {};
