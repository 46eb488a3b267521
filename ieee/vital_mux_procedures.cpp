// The bodies of the multiplexer and decoder procedure objects.
#include "vital_mux_procedures.h"

#include "vital_primitives_body.h"

using namespace vital_primitives_body;

namespace {

// Fetches the shared object anew at each call and does not check it, so it must exist before the
// first of these procedure objects is built.
Ieee_vital_primitives& primitives() { return *IeeeVital_primitives; }

// Every 16-byte pair of a delay array of n elements is zero.
bool allPairsZero(const char* delays, int n) {
  for (int k = 0; k < n; ++k)
    if (!isZero(delays + 16 * k, IeeeVital_timing->vitalzerodelay01)) return false;
  return true;
}

// The delays are taken by position: there must be one pair per element.
void checkDelays(const TovaConstraints* delays, int elements) {
  // Fewer delays than elements is reported through sizeNotMatching. A longer array passes, and the
  // zero test and the first-run loops then read the leading pairs alone.
  if (delays->length() < elements) TovaBaseArrayType::sizeNotMatching(elements, delays->length(), 1);
}

// A (n - 1 downto 0) range.
TovaConstraints downFrom(int n) { return range(n - 1, 0, Tova::Downto); }

// The array types of the variables sized by n elements of an input or of
// q: the fixed-width types of VITAL_Primitives and VITAL_Timing for n of
// 2, 3, 4 or 8, the unconstrained ones for the general forms (n of 0).
struct SizedTypes {
  int n;
  const TovaType* sched;
  const TovaType* edge;
  const TovaType* glitch;
  const TovaType* time;
  const TovaType* logicVector;

  // A variable of one of them: a fixed-width one with its own bounds, an
  // unconstrained one empty until set gives it the actuals' bounds.
  void declare(Tova__s4& v, const char* name, const TovaType* type) const {
    if (n)
      vital_primitives_body::declare(v, name, type);
    else
      declareArray(v, name, type);
  }
};

SizedTypes sizedTypes(int n) {
  Ieee_vital_primitives& p = primitives();
  Ieee_vital_timing& t = *IeeeVital_timing;
  switch (n) {
    case 2: return {2, &p.SchedArray2, &p.EdgeArray2, &p.GlitchArray2, &p.TimeArray2, &t.std_logic_vector2};
    case 3: return {3, &p.SchedArray3, &p.EdgeArray3, &p.GlitchArray3, &p.TimeArray3, &t.std_logic_vector3};
    case 4: return {4, &p.SchedArray4, &p.EdgeArray4, &p.GlitchArray4, &p.TimeArray4, &t.std_logic_vector4};
    case 8: return {8, &p.SchedArray8, &p.EdgeArray8, &p.GlitchArray8, &p.TimeArray8, &t.std_logic_vector8};
    default:
      return {0, &p.SchedArray, &p.EdgeArray, &p.GlitchDataArrayType, &p.VitalTimeArray, &logic().std_logic_vector};
  }
}

}  // namespace

// ---- VitalMUX2

Ieee_vital_primitives::Gg9::Gg9() : nameBounds(TovaMemPool::getTovaConstraints(1)) {
  Ieee_vital_primitives& p = primitives();
  declare(newvalue, "newvalue", &logic().UX01);
  declare(glitch_data, "glitch_data", &p.GlitchDataType);
  declare(new_schd, "new_schd", &p.SchedType);
  declare(dly, "dly", TovaStandardPkg::Time);
  declare(glch, "glch", TovaStandardPkg::Time);
  declare(d1_schd, "d1_schd", &p.SchedType);
  declare(d0_schd, "d0_schd", &p.SchedType);
  declare(dsel_bschd, "dsel_bschd", &p.SchedType);
  declare(dsel_ischd, "dsel_ischd", &p.SchedType);
  declare(d1_edge, "d1_edge", &p.EdgeType);
  declare(d0_edge, "d0_edge", &p.EdgeType);
  declare(dsel_edge, "dsel_edge", &p.EdgeType);
}

// Records the actuals without evaluating anything. The delays stay the caller's memory and are
// read again on each delayed pass, so they must remain valid as long as the object runs.
void Ieee_vital_primitives::Gg9::set(Tova__s7* process_, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver,
                                     Tova__s1* d1_, int d1First, int d1Second, Tova__s1* d0_, int d0First, int d0Second,
                                     Tova__s1* dSel_, int dSelFirst, int dSelSecond, const char* tpd_d1_q_,
                                     const char* tpd_d0_q_, const char* tpd_dsel_q_, const char* ResultMap_) {
  process = process_;
  out = {q, qFirst, qSecond, qDriver};
  d1 = {d1_, d1First, d1Second};
  d0 = {d0_, d0First, d0Second};
  dSel = {dSel_, dSelFirst, dSelSecond};
  tpd_d1_q = tpd_d1_q_;
  tpd_d0_q = tpd_d0_q_;
  tpd_dsel_q = tpd_dsel_q_;
  ResultMap = ResultMap_;
}

// One pass of the loop without delays: the selected value, already mapped through ResultMap, is
// put in the driver's stage and passed on for one element. No schedules are involved.
void Ieee_vital_primitives::Gg9::zeroDelayStep() {
  out.qDriver->stage[0] = primitives().Gfa(d1.value(), d0.value(), dSel.value(), ResultMap);
  out.qDriver->__f24(out.qFirst, 1, 0);
}

// One pass of the delayed loop: the edges update the four schedules, then the new value and the
// merged schedule are worked out, and scheduleOnQ drives q. The updates must come first, because
// F1g2 reads their results.
void Ieee_vital_primitives::Gg9::delayedStep() {
  Ieee_vital_primitives& p = primitives();
  p.FJ5(process, d1_schd.value, p.FFW(d1.signal, d1.first, d1.second), tpd_d1_q);
  p.FJ5(process, d0_schd.value, p.FFW(d0.signal, d0.first, d0.second), tpd_d0_q);
  // The select feeds both of its schedules with the same delay, and the edge is fetched anew for
  // each of the two calls.
  p.FJ5(process, dsel_bschd.value, p.FFW(dSel.signal, dSel.first, dSel.second), tpd_dsel_q);
  p.FMP(process, dsel_ischd.value, p.FFW(dSel.signal, dSel.first, dSel.second), tpd_dsel_q);
  // Uses the default map here, since ResultMap is given to scheduleOnQ two lines further on;
  // passing it here as well would map the value twice.
  newvalue.value[0] = p.Gfa(d1.value(), d0.value(), dSel.value(), IeeeVital_timing->vitaldefaultresultmap.value);
  // The argument order is d1, d0, then the select's buffered and inverted schedules. The 40 bytes
  // of the result are copied to new_schd for the call below.
  std::memcpy(new_schd.value, p.F1g2(d1_schd.value, d0_schd.value, dsel_bschd.value, dsel_ischd.value), 40);
  scheduleOnQ(process, out, nameBounds, glitch_data, newvalue.value[0], new_schd.value, dly, glch, ResultMap);
}

// The first run tests the three delays and picks a loop; later runs resume that loop by its
// number. In the delayed case the first run also starts the schedules and makes one full step
// before it waits.
int Ieee_vital_primitives::Gg9::execute() {
  if (!out.q) return 0;
  switch (resumeState) {
    case 1:
      zeroDelayStep();
      return suspend(1, d1.signal, d1.first, d1.first);
    case 2:
      delayedStep();
      return suspend(2, d1.signal, d1.first, d1.first);
    default:
      break;
  }
  const Tova__s4& zero = IeeeVital_timing->vitalzerodelay01;
  // One delay that is not zero, on a data input or on the select, sends the whole multiplexer to
  // the delayed loop.
  allZero = isZero(tpd_d1_q, zero) && isZero(tpd_d0_q, zero) && isZero(tpd_dsel_q, zero);
  if (allZero) {
    zeroDelayStep();
    return suspend(1, d1.signal, d1.first, d1.first);
  }
  Ieee_vital_primitives& p = primitives();
  // Indexed by an input's current value, this gives the edge to start its schedule with, as no
  // real edge has been seen yet.
  const char* edges = p.initialedge.value;
  p.FJ5(process, d1_schd.value, edges[static_cast<int>(d1.value())], tpd_d1_q);
  p.FJ5(process, d0_schd.value, edges[static_cast<int>(d0.value())], tpd_d0_q);
  p.FJ5(process, dsel_bschd.value, edges[static_cast<int>(dSel.value())], tpd_dsel_q);
  // The inverted schedule needs the same start as the buffered one; delayedStep updates both and
  // F1g2 reads both.
  p.FMP(process, dsel_ischd.value, edges[static_cast<int>(dSel.value())], tpd_dsel_q);
  delayedStep();
  return suspend(2, d1.signal, d1.first, d1.first);
}

// ---- VitalMUX4, VitalMUX8, VitalMUX

template <int Select>
VitalMuxProcedure<Select>::VitalMuxProcedure() : nameBounds(TovaMemPool::getTovaConstraints(1)) {
  Ieee_vital_primitives& p = primitives();
  const SizedTypes d = sizedTypes(kData), s = sizedTypes(Select);
  declareArray(lastdata, "lastdata", &logic().std_logic_vector, downFrom(kData));
  declareArray(lastdsel, "lastdsel", &logic().std_logic_vector, downFrom(Select));
  declare(newvalue, "newvalue", &logic().UX01);
  declare(glitch_data, "glitch_data", &p.GlitchDataType);
  declare(new_schd, "new_schd", &p.SchedType);
  declare(dly, "dly", TovaStandardPkg::Time);
  declare(glch, "glch", TovaStandardPkg::Time);
  d.declare(data_schd, "data_schd", d.sched);
  d.declare(data_edge, "data_edge", d.edge);
  s.declare(dsel_edge, "dsel_edge", s.edge);
  s.declare(dsel_bschd, "dsel_bschd", s.sched);
  s.declare(dsel_ischd, "dsel_ischd", s.sched);
  declareTrue(allzerodelay, "allzerodelay");
}

template <int Select>
void VitalMuxProcedure<Select>::store(Tova__s7* process_, const VitalOutput& out_, const VitalVectorInput& data_,
                                      const VitalVectorInput& dSel_, const char* tpd_data_q_,
                                      const TovaConstraints* tpdBounds_, const char* tpd_dsel_q_,
                                      const TovaConstraints* tpdSelBounds_, const char* ResultMap_) {
  checkDelays(tpdBounds_, data_.length());
  checkDelays(tpdSelBounds_, dSel_.length());
  process = process_;
  out = out_;
  data = data_;
  dSel = dSel_;
  tpd_data_q = tpd_data_q_;
  tpdBounds = tpdBounds_;
  tpd_dsel_q = tpd_dsel_q_;
  tpdSelBounds = tpdSelBounds_;
  ResultMap = ResultMap_;
  const TovaConstraints& d = data.bounds;
  const TovaConstraints& s = dSel.bounds;
  resetArray(lastdata, d.left, d.right, d.direction, SL::U);
  resetArray(lastdsel, s.left, s.right, s.direction, SL::U);
  allzerodelay.value[0] = 1;
  // The general form's variables sized by the inputs take each set's
  // bounds; the fixed widths' keep their history over a later set.
  if constexpr (Select == 0) {
    for (Tova__s4* v : {&data_schd, &data_edge}) {
      v->resetConstr(d.left, d.right, d.direction);
      v->setDefaultValue(nullptr);
    }
    for (Tova__s4* v : {&dsel_edge, &dsel_bschd, &dsel_ischd}) {
      v->resetConstr(s.left, s.right, s.direction);
      v->setDefaultValue(nullptr);
    }
  }
}

// Fixed-width form: the caller passes no bounds for the inputs, which are built here as descending
// ranges. A select of width 2 becomes 1 downto 0. The delay bounds are still needed for the length
// check in store.
template <int Select>
void VitalMuxProcedure<Select>::set(Tova__s7* process_, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver,
                                    Tova__s1* Data, int DataFirst, int DataSecond, Tova__s1* dSel_, int dSelFirst,
                                    int dSelSecond, const char* tpd_data_q_, const TovaConstraints* tpdBounds_,
                                    const char* tpd_dsel_q_, const TovaConstraints* tpdSelBounds_,
                                    const char* ResultMap_) requires(Select != 0) {
  store(process_, {q, qFirst, qSecond, qDriver}, {Data, DataFirst, DataSecond, downFrom(kData)},
        {dSel_, dSelFirst, dSelSecond, downFrom(Select)}, tpd_data_q_, tpdBounds_, tpd_dsel_q_, tpdSelBounds_,
        ResultMap_);
}

// General form: the ranges come from the caller, and both bounds pointers are dereferenced at
// once, so neither may be null.
template <int Select>
void VitalMuxProcedure<Select>::set(Tova__s7* process_, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver,
                                    Tova__s1* Data, int DataFirst, int DataSecond, const TovaConstraints* DataBounds,
                                    Tova__s1* dSel_, int dSelFirst, int dSelSecond, const TovaConstraints* dSelBounds,
                                    const char* tpd_data_q_, const TovaConstraints* tpdBounds_, const char* tpd_dsel_q_,
                                    const TovaConstraints* tpdSelBounds_,
                                    const char* ResultMap_) requires(Select == 0) {
  store(process_, {q, qFirst, qSecond, qDriver}, {Data, DataFirst, DataSecond, *DataBounds},
        {dSel_, dSelFirst, dSelSecond, *dSelBounds}, tpd_data_q_, tpdBounds_, tpd_dsel_q_, tpdSelBounds_, ResultMap_);
}

// The selected value, through map.
template <int Select>
char VitalMuxProcedure<Select>::select(const char* map) const {
  Ieee_vital_primitives& p = primitives();
  // The fixed widths have functions of their own that need no bounds; the general form passes the
  // ranges along. Which map applies is left to the caller, and delayedStep passes the default one.
  if constexpr (Select == 2)
    return p.Gfn(data.value(), dSel.value(), map);
  else if constexpr (Select == 3)
    return p.GfA(data.value(), dSel.value(), map);
  else
    return p.GeY(data.value(), &data.bounds, dSel.value(), &dSel.bounds, map);
}

// One pass of the loop without delays. It uses the general function with explicit bounds for all
// widths, not select(), and applies ResultMap directly.
template <int Select>
void VitalMuxProcedure<Select>::zeroDelayStep() {
  out.qDriver->stage[0] = primitives().GeY(data.value(), &data.bounds, dSel.value(), &dSel.bounds, ResultMap);
  out.qDriver->__f24(out.qFirst, 1, 0);
}

// One pass of the delayed loop: find the edges of the data and then the select, update their
// schedules, evaluate the selected value, merge the schedules into one and drive q. Each edge
// array must be filled before the call that turns it into schedules.
template <int Select>
void VitalMuxProcedure<Select>::delayedStep() {
  Ieee_vital_primitives& p = primitives();
  // Works on the whole vector: it gets the signal together with the previous values in lastdata,
  // and the edges go to data_edge, one per element.
  p.FGh(process, data.signal, data.first, data.second, &data.bounds, lastdata.value, lastdata.bounds, data_edge.value,
        data_edge.bounds);
  // nameBounds is a shared scratch object. It is given the data's range for the next call and the
  // select's range after that, so these assignments must stay right before the calls that use
  // them.
  nameBounds->setConstraints(data.bounds.left, data.bounds.right, data.bounds.direction);
  p.FKG(process, data_schd.value, data_schd.bounds, data_edge.value, data_edge.bounds, tpd_data_q, nameBounds);
  p.FGh(process, dSel.signal, dSel.first, dSel.second, &dSel.bounds, lastdsel.value, lastdsel.bounds, dsel_edge.value,
        dsel_edge.bounds);
  nameBounds->setConstraints(dSel.bounds.left, dSel.bounds.right, dSel.bounds.direction);
  p.FKG(process, dsel_bschd.value, dsel_bschd.bounds, dsel_edge.value, dsel_edge.bounds, tpd_dsel_q, nameBounds);
  // The select's edges are used a second time for its inverted schedules; data has buffered
  // schedules only.
  p.FPn(process, dsel_ischd.value, dsel_ischd.bounds, dsel_edge.value, dsel_edge.bounds, tpd_dsel_q, nameBounds);
  // The value is taken through the default map, since ResultMap is applied by scheduleOnQ at the
  // end.
  newvalue.value[0] = select(IeeeVital_timing->vitaldefaultresultmap.value);
  const char* s;
  // As with the value, the two fixed widths have their own merge functions, and the general form
  // also needs the bounds of all three schedule arrays.
  if constexpr (Select == 2)
    s = p.F1gt(data_schd.value, dsel_bschd.value, dsel_ischd.value);
  else if constexpr (Select == 3)
    s = p.F1hq(data_schd.value, dsel_bschd.value, dsel_ischd.value);
  else
    s = p.F1kB(data_schd.value, data_schd.bounds, dsel_bschd.value, dsel_bschd.bounds, dsel_ischd.value,
               dsel_ischd.bounds);
  // Although data_schd holds many schedules, the merge gives a single one of 40 bytes, because q
  // is a scalar.
  std::memcpy(new_schd.value, s, 40);
  scheduleOnQ(process, out, nameBounds, glitch_data, newvalue.value[0], new_schd.value, dly, glch, ResultMap);
}

template <int Select>
int VitalMuxProcedure<Select>::execute() {
  if (!out.q) return 0;
  switch (resumeState) {
    case 1:
      zeroDelayStep();
      return wait(1);
    case 2:
      delayedStep();
      return wait(2);
    default:
      break;
  }
  // Zero only when the select and the data delays all are: a data delay
  // alone takes the delayed loop, as in VitalMUX2.
  allzerodelay.value[0] =
      allzerodelay.value[0] && allPairsZero(tpd_dsel_q, dSel.length()) && allPairsZero(tpd_data_q, data.length());
  if (allzerodelay.value[0]) {
    zeroDelayStep();
    return wait(1);
  }
  Ieee_vital_primitives& p = primitives();
  const char* edges = p.initialedge.value;
  for (int k = 0; k < data.length(); ++k)
    p.FJ5(process, data_schd.value + 40 * k, edges[static_cast<int>(data.value()[k])], tpd_data_q + 16 * k);
  for (int k = 0; k < dSel.length(); ++k) {
    const char edge = edges[static_cast<int>(dSel.value()[k])];
    p.FJ5(process, dsel_bschd.value + 40 * k, edge, tpd_dsel_q + 16 * k);
    p.FMP(process, dsel_ischd.value + 40 * k, edge, tpd_dsel_q + 16 * k);
  }
  delayedStep();
  return wait(2);
}

// The bodies are compiled in this file alone, so these three are the widths that can be linked.
// Zero stands for the general form with bounds from the caller.
template class VitalMuxProcedure<2>;
template class VitalMuxProcedure<3>;
template class VitalMuxProcedure<0>;

// ---- decoders

template <int Width>
VitalDecoderProcedure<Width>::VitalDecoderProcedure() : nameBounds(TovaMemPool::getTovaConstraints(1)) {
  Ieee_vital_primitives& p = primitives();
  const SizedTypes q = sizedTypes(Width ? 1 << Width : 0);
  if constexpr (kVector) declareArray(lastdata, "lastdata", &logic().std_logic_vector, downFrom(Width));
  q.declare(newvalue, "newvalue", q.logicVector);
  q.declare(glitch_data, "glitch_data", q.glitch);
  q.declare(new_schd, "new_schd", q.sched);
  q.declare(dly, "dly", q.time);
  q.declare(glch, "glch", q.time);
  if constexpr (kVector) {
    const SizedTypes d = sizedTypes(Width);
    declare(enable_schd, "enable_schd", &p.SchedType);
    declare(enable_edge, "enable_edge", &p.EdgeType);
    d.declare(data_edge, "data_edge", d.edge);
    d.declare(data_bschd, "data_bschd", d.sched);
    d.declare(data_ischd, "data_ischd", d.sched);
    declareTrue(allzerodelay, "allzerodelay");
  } else {
    // VitalDECODER2's enable schedule starts at defschedtype; its data
    // schedules are scalars.
    declareInitial(enable_schd, "enable_schd", &p.SchedType, p.defschedtype.value);
    declare(data_bschd, "data_bschd", &p.SchedType);
    declare(data_ischd, "data_ischd", &p.SchedType);
  }
}

template <int Width>
void VitalDecoderProcedure<Width>::store(Tova__s7* process_, const VitalOutput& out_, const VitalVectorInput& data_,
                                         const VitalInput& enable_, const char* tpd_data_q_,
                                         const TovaConstraints* tpdBounds_, const char* tpd_enable_q_,
                                         const char* ResultMap_) {
  if (tpdBounds_) checkDelays(tpdBounds_, data_.length());
  process = process_;
  out = out_;
  data = data_;
  enable = enable_;
  tpd_data_q = tpd_data_q_;
  tpdBounds = tpdBounds_;
  tpd_enable_q = tpd_enable_q_;
  ResultMap = ResultMap_;
  const TovaConstraints& d = data.bounds;
  const TovaConstraints& q = qBounds;
  if constexpr (kVector) {
    resetArray(lastdata, d.left, d.right, d.direction, SL::U);
    allzerodelay.value[0] = 1;
  } else {
    // The two-output decoder's enable schedule starts anew at each set.
    enable_schd.reset(primitives().defschedtype.value);
  }
  // The general form's variables sized by q and Data take each set's
  // bounds; the fixed widths' keep their history over a later set.
  if constexpr (Width == 0) {
    for (Tova__s4* v : {&newvalue, &glitch_data, &new_schd, &dly, &glch}) {
      v->resetConstr(q.left, q.right, q.direction);
      v->setDefaultValue(nullptr);
    }
    for (Tova__s4* v : {&data_edge, &data_bschd, &data_ischd}) {
      v->resetConstr(d.left, d.right, d.direction);
      v->setDefaultValue(nullptr);
    }
  }
}

// One-input form: Data is a scalar treated as the range 0 downto 0, so the shared code can still
// use data.length(), here 1, and q is 1 downto 0.
template <int Width>
void VitalDecoderProcedure<Width>::set(Tova__s7* process_, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver,
                                       Tova__s1* Data, int DataFirst, int DataSecond, Tova__s1* Enable, int EnableFirst,
                                       int EnableSecond, const char* tpd_data_q_, const char* tpd_enable_q_,
                                       const char* ResultMap_) requires(Width == 1) {
  qBounds = downFrom(2);
  store(process_, {q, qFirst, qSecond, qDriver}, {Data, DataFirst, DataSecond, downFrom(1)},
        {Enable, EnableFirst, EnableSecond}, tpd_data_q_, nullptr, tpd_enable_q_, ResultMap_);
}

// Two- and three-input form, where the output size follows from the width and is not passed in.
template <int Width>
void VitalDecoderProcedure<Width>::set(Tova__s7* process_, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver,
                                       Tova__s1* Data, int DataFirst, int DataSecond, Tova__s1* Enable, int EnableFirst,
                                       int EnableSecond, const char* tpd_data_q_, const TovaConstraints* tpdBounds_,
                                       const char* tpd_enable_q_,
                                       const char* ResultMap_) requires(Width == 2 || Width == 3) {
  // Width 2 gives 1 << 2 = 4, so q is 3 downto 0; width 3 gives 7 downto 0.
  qBounds = downFrom(1 << Width);
  store(process_, {q, qFirst, qSecond, qDriver}, {Data, DataFirst, DataSecond, downFrom(Width)},
        {Enable, EnableFirst, EnableSecond}, tpd_data_q_, tpdBounds_, tpd_enable_q_, ResultMap_);
}

template <int Width>
void VitalDecoderProcedure<Width>::set(Tova__s7* process_, Tova__s1* q, int qFirst, int qSecond,
                                       const TovaConstraints* qBounds_, Tova__s2* qDriver, Tova__s1* Data,
                                       int DataFirst, int DataSecond, const TovaConstraints* DataBounds,
                                       Tova__s1* Enable, int EnableFirst, int EnableSecond, const char* tpd_data_q_,
                                       const TovaConstraints* tpdBounds_, const char* tpd_enable_q_,
                                       const char* ResultMap_) requires(Width == 0) {
  const int n = DataBounds->length();
  checkWidth("VitalDECODER", n);
  if (qBounds_->length() != (n == 0 ? 1 : 1 << n))
    TovaBaseArrayType::sizeNotMatching(qBounds_->length(), n == 0 ? 1 : 1 << n, 1);
  qBounds = *qBounds_;
  store(process_, {q, qFirst, qSecond, qDriver}, {Data, DataFirst, DataSecond, *DataBounds},
        {Enable, EnableFirst, EnableSecond}, tpd_data_q_, tpdBounds_, tpd_enable_q_, ResultMap_);
}

template <int Width>
void VitalDecoderProcedure<Width>::decode(char* dst, int length) const {
  Ieee_vital_primitives& p = primitives();
  const char* v;
  // The two smallest widths return as many elements as the destination has; the branch below
  // replaces this with the length that GgQ reports.
  int n = length;
  if constexpr (Width == 1)
    v = p.Gh0(*data.value(), enable.value(), ResultMap);
  else if constexpr (Width == 2)
    v = p.Gha(data.value(), enable.value(), ResultMap);
  else {
    // Width 3 takes this general path as well as width 0. GgQ writes the range of its result into
    // b, and its length becomes the source size for the copy.
    TovaConstraints b;
    v = p.GgQ(&b, data.value(), &data.bounds, enable.value(), ResultMap);
    n = b.length();
  }
  // Both sizes are passed, destination and source, in bytes; a decoded element takes one byte.
  TOVAMEMARRAYCPY(dst, length, v, n);
}

// Decodes directly into the driver's stage, with no variable in between, and then passes on all
// elements of q at once.
template <int Width>
void VitalDecoderProcedure<Width>::zeroDelayStep() {
  decode(out.qDriver->stage, qBounds.length());
  out.qDriver->__f24(out.qFirst, qBounds.length(), 0);
}

// One pass of the delayed loop: the edges of Data and Enable update their schedules, the outputs
// are decoded, a schedule per output is worked out, and then FXZ and FvQ turn these into the new
// drive of q. The order matters, as each call reads what earlier ones left in the members.
template <int Width>
void VitalDecoderProcedure<Width>::delayedStep() {
  Ieee_vital_primitives& p = primitives();
  if constexpr (Width == 1) {
    // A one-bit Data is handled like a scalar signal, so lastdata and data_edge play no part and
    // the edge is fetched once for each schedule.
    p.FJ5(process, data_bschd.value, p.FFW(data.signal, data.first, data.second), tpd_data_q);
    p.FMP(process, data_ischd.value, p.FFW(data.signal, data.first, data.second), tpd_data_q);
  } else {
    // For wider Data the edges are found once for the whole vector and then serve both the
    // buffered and the inverted schedules.
    p.FGh(process, data.signal, data.first, data.second, &data.bounds, lastdata.value, lastdata.bounds, data_edge.value,
          data_edge.bounds);
    nameBounds->setConstraints(data.bounds.left, data.bounds.right, data.bounds.direction);
    p.FKG(process, data_bschd.value, data_bschd.bounds, data_edge.value, data_edge.bounds, tpd_data_q, nameBounds);
    p.FPn(process, data_ischd.value, data_ischd.bounds, data_edge.value, data_edge.bounds, tpd_data_q, nameBounds);
  }
  // The enable updates its schedule on every pass, whatever the width.
  p.FJ5(process, enable_schd.value, p.FFW(enable.signal, enable.first, enable.second), tpd_enable_q);
  // decode applies ResultMap, so newvalue is already mapped; this differs from the multiplexers,
  // and FvQ below is given no map.
  decode(newvalue.value, newvalue.byteSize);
  TovaConstraints b;
  const char* s;
  if constexpr (Width == 1)
    s = p.F1n2(&b, data_bschd.value, data_ischd.value, enable_schd.value);
  else if constexpr (Width == 2)
    s = p.F1nx(&b, data_bschd.value, data_ischd.value, enable_schd.value);
  else if constexpr (Width == 3)
    s = p.F1pN(&b, data_bschd.value, data_ischd.value, enable_schd.value);
  else
    s = p.F1sU(&b, data_bschd.value, data_bschd.bounds, data_ischd.value, data_ischd.bounds, enable_schd.value);
  // Each output has a 40-byte schedule, and b tells how many came back: four outputs give 160
  // bytes.
  TOVAMEMARRAYCPY(new_schd.value, new_schd.byteSize, s, 40 * b.length());
  TovaConstraints cvBounds;
  // cv is derived from the glitch records as they stand before this pass changes q, so it has to
  // be fetched ahead of the two calls below.
  const char* cv = p.FHW(&cvBounds, glitch_data.value, glitch_data.bounds);
  p.FXZ(process, dly.value, dly.bounds, glch.value, glch.bounds, newvalue.value, newvalue.bounds, cv, &cvBounds,
        new_schd.value, new_schd.bounds);
  static const char kQ[] = "q";
  // The name "q" is one character long, and nameBounds may still hold the range of Data from the
  // schedule updates, so it is set anew.
  nameBounds->setConstraints(1, 1, Tova::To);
  // Gets the delays and glitch times from the FXZ call along with the new values, for the whole of
  // q in a single call.
  p.FvQ(process, out.q, out.qFirst, out.qSecond, &qBounds, out.qDriver, kQ, nameBounds, glitch_data.value,
        glitch_data.bounds, newvalue.value, newvalue.bounds, dly.value, dly.bounds, XOnly, glch.value, glch.bounds,
        SevWarning);
}

template <int Width>
int VitalDecoderProcedure<Width>::execute() {
  if (!out.q) return 0;
  switch (resumeState) {
    case 1:
      zeroDelayStep();
      return wait(1);
    case 2:
      delayedStep();
      return wait(2);
    default:
      break;
  }
  // The enable delay first, then the data delays.
  const Tova__s4& zero = IeeeVital_timing->vitalzerodelay01;
  bool allZeroDelay;
  if constexpr (kVector) {
    allZeroDelay = allzerodelay.value[0] && isZero(tpd_enable_q, zero) && allPairsZero(tpd_data_q, data.length());
    allzerodelay.value[0] = allZeroDelay;
  } else {
    allZeroDelay = isZero(tpd_enable_q, zero) && isZero(tpd_data_q, zero);
    allZero = allZeroDelay;
  }
  if (allZeroDelay) {
    zeroDelayStep();
    return wait(1);
  }
  Ieee_vital_primitives& p = primitives();
  const char* edges = p.initialedge.value;
  for (int k = 0; k < data.length(); ++k) {
    const char edge = edges[static_cast<int>(data.value()[k])];
    p.FJ5(process, data_bschd.value + 40 * k, edge, tpd_data_q + 16 * k);
    p.FMP(process, data_ischd.value + 40 * k, edge, tpd_data_q + 16 * k);
  }
  p.FJ5(process, enable_schd.value, edges[static_cast<int>(enable.value())], tpd_enable_q);
  delayedStep();
  return wait(2);
}

// The argument is the number of Data inputs: 1, 2 and 3 give two, four and eight outputs, and 0 is
// the form with bounds from the caller. Another fixed width would need its own set form and a line
// here.
template class VitalDecoderProcedure<1>;
template class VitalDecoderProcedure<2>;
template class VitalDecoderProcedure<3>;
template class VitalDecoderProcedure<0>;
