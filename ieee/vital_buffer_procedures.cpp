// The bodies of the one-input, tri-state and vector-gate procedure objects.
#include "vital_buffer_procedures.h"

#include "vital_primitives_body.h"

using namespace vital_primitives_body;

namespace {

// Runs the VITAL buffer, identity, tri-state and vector-gate procedures as objects that keep their
// VHDL variables between activations. A constructor declares the variables, set binds signals,
// driver, delays and result map, and execute then runs one step and ends in suspend, whose first
// argument is the state to resume in. State 1 is for delays that are all zero and writes the
// output straight to the driver; state 2 works out a value and a delay and passes them to the
// glitch handling. The choice is made on the first run and kept from then on. Without an output
// signal, execute returns 0 at once.
Ieee_vital_primitives& primitives() { return *IeeeVital_primitives; }

// Reads the k-th 8-byte delay of a packed table: k = 2 takes bytes 16 to 23. The copy by memcpy
// works for any alignment of the bytes. Nothing checks k, so it must lie within the table.
long long timeAt(const char* delays, int k) {
  long long t;
  std::memcpy(&t, delays + 8 * k, 8);
  return t;
}

// EdgeType positions by what they say of the new value.
bool rises(char edge) { return edge == 3 || edge == 5 || edge == 7 || edge == 9; }  // '1' '/' 'R' 'r'
// Positions 0 and 1 satisfy neither test, so callers need a third case for edges that neither rise
// nor fall.
bool falls(char edge) { return edge == 2 || edge == 4 || edge == 6 || edge == 8; }  // '0' '\' 'F' 'f'

}  // namespace

// ---- VitalBUF, VitalINV

template <bool Inverting>
VitalBufferProcedure<Inverting>::VitalBufferProcedure() : nameBounds(TovaMemPool::getTovaConstraints(1)) {
  // The types come from the package object, which therefore has to exist before a procedure object
  // is constructed.
  Ieee_vital_primitives& p = primitives();
  declare(newvalue, "newvalue", &logic().UX01);
  declare(glitch_data, "glitch_data", &p.GlitchDataType);
  if constexpr (Inverting) declare(new_schd, "new_schd", &p.SchedType);
  declare(dly, "dly", TovaStandardPkg::Time);
  declare(glch, "glch", TovaStandardPkg::Time);
}

// Stores pointers and copies none of the delays or the map: both are read again on later
// activations and must stay valid for as long as the procedure runs.
template <bool Inverting>
void VitalBufferProcedure<Inverting>::set(Tova__s7* process_, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver,
                                          Tova__s1* a_, int aFirst, int aSecond, const char* tpd_a_q_,
                                          const char* ResultMap_) {
  process = process_;
  out = {q, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  tpd_a_q = tpd_a_q_;
  ResultMap = ResultMap_;
}

// The result indexes ResultMap over 0 to 3, so both conversions have to end in 'U', 'X', '0' or
// '1'.
template <bool Inverting>
char VitalBufferProcedure<Inverting>::valueOf(char v) const {
  return Inverting ? logic().G1M(v) : logic().G66(v);
}

template <bool Inverting>
int VitalBufferProcedure<Inverting>::execute() {
  if (!out.q) return 0;
  int state = resumeState;
  // Any state but 1 or 2 means a first run. Later runs skip the test of the delays and rely on the
  // state that suspend recorded.
  if (state != 1 && state != 2) {
    allZero = isZero(tpd_a_q, IeeeVital_timing->vitalzerodelay01);
    state = allZero ? 1 : 2;
  }
  if (state == 1) {
    // stage[0] must be filled before the driver call, which gets a position but not the value.
    out.qDriver->stage[0] = ResultMap[at(0, 3, Tova::To, valueOf(a.value()))];
    out.qDriver->__f24(out.qFirst, 1, 0);
    return suspend(1, a.signal, a.first, a.first);
  }
  // The unmapped value is kept here, and ResultMap is applied just to what goes to the output.
  newvalue.value[0] = valueOf(a.value());
  const char e = primitives().FFW(a.signal, a.first, a.second);
  // The output's rise takes tr01 and its fall tr10.
  const long long tr01 = timeAt(tpd_a_q, 0), tr10 = timeAt(tpd_a_q, 1);
  // An inverter's output rises when its input falls. With tr01 = 3 ns and tr10 = 5 ns, a '/' on
  // the input sets down, and the output takes 5 ns; a buffer would take 3 ns.
  const bool up = Inverting ? falls(e) : rises(e);
  const bool down = Inverting ? rises(e) : falls(e);
  // An edge that is neither up nor down has no delay of its own, so FjF chooses from both.
  setTime(dly, up ? tr01 : down ? tr10 : primitives().FjF(tr01, tr10));
  const char v = ResultMap[at(0, 3, Tova::To, newvalue.value[0])];
  // This procedure works out no glitch delay. It passes a fixed -1 ns where the tri-state
  // procedures pass the one they computed. glitch_data lives on in the object, so the next step
  // finds the record of this one.
  glitchOnQ(process, out, nameBounds, glitch_data.value, v, timeOf(dly),
            -1 * kNs);
  return suspend(2, a.signal, a.first, a.first);
}

// The member bodies are in a source file, so the two forms in use, buffer and inverter, have to be
// instantiated here for other files to link against them.
template class VitalBufferProcedure<false>;
template class VitalBufferProcedure<true>;

// ---- VitalIDENT

Ieee_vital_primitives::GdD::GdD()
    : v2("v2", "", &logic().std_logic_vector, 0, 1, Tova::To), nameBounds(TovaMemPool::getTovaConstraints(1)) {
  // The type has 'Z' as a fifth value, which is why this procedure indexes its map over 0 to 4
  // where the plain buffer uses 0 to 3.
  declare(newvalue, "newvalue", &logic().UX01Z);
  declare(glitch_data, "glitch_data", &primitives().GlitchDataType);
  declare(dly, "dly", TovaStandardPkg::Time);
  declare(glch, "glch", TovaStandardPkg::Time);
}

// The same binding as for the buffer, with a result map of five entries. newvalue is left alone
// here; execute reads it as the earlier output value.
void Ieee_vital_primitives::GdD::set(Tova__s7* process_, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver,
                                     Tova__s1* a_, int aFirst, int aSecond, const char* tpd_a_q_,
                                     const char* ResultZMap_) {
  process = process_;
  out = {q, qFirst, qSecond, qDriver};
  a = {a_, aFirst, aSecond};
  tpd_a_q = tpd_a_q_;
  ResultZMap = ResultZMap_;
}

namespace {

// VitalIDENT's delay from the present output value to the new one, both
// X01Z: tr01, tr10, tr0z, trz1, tr1z, trz0 at positions 0 to 5.
long long identDelay(const char* tpd, char present, char next) {
  auto t = [tpd](int k) { return timeAt(tpd, k); };
  auto min = [](long long x, long long y) { return IeeeVital_primitives->FjF(x, y); };
  // Chosen by the pair of values, not by an input edge, because six delays cannot be told apart by
  // rise and fall. From '0' to 'Z' takes t(2), tr0z; from 'Z' to '1' takes t(3), trz1.
  switch (present) {
    case SL::Zero:
    case SL::One:
      // Between driven values the target alone decides: a fall takes tr10 and a rise tr01, and an
      // unchanged value gets the delay of its own level.
      if (next == SL::Zero) return t(1);
      if (next == SL::One) return t(0);
      if (next == SL::Z) return present == SL::Zero ? t(2) : t(4);
      // Going to 'X' counts as leaving the present level: '0' starts to rise and takes tr01, '1'
      // starts to fall and takes tr10.
      return present == SL::Zero ? t(0) : t(1);  // to 'X'
    case SL::Z:
      if (next == SL::Zero) return t(5);
      if (next == SL::One) return t(3);
      // The output stays at 'Z', so there is no transition to delay.
      if (next == SL::Z) return 0;
      // From 'Z' to 'X' the value reached could be either level, so the choice is between trz1 and
      // trz0.
      return min(t(3), t(5));
    default:  // from 'X'
      if (next == SL::Zero) return t(1);
      if (next == SL::One) return t(0);
      if (next == SL::Z) return min(t(2), t(4));
      // Here neither end is a known level, which leaves the choice between tr01 and tr10. A step
      // from 'X' to 'X' lands here too.
      return min(t(0), t(1));
  }
}

}  // namespace

int Ieee_vital_primitives::GdD::execute() {
  if (!out.q) return 0;
  Ieee_vital_primitives& p = primitives();
  int state = resumeState;
  // As in the buffer, the delays are tested on the first run only, here all six against the zero
  // delay of the 01Z type.
  if (state != 1 && state != 2) {
    allZero = isZero(tpd_a_q, IeeeVital_timing->vitalzerodelay01z);
    state = allZero ? 1 : 2;
  }
  if (state == 1) {
    out.qDriver->stage[0] = ResultZMap[at(0, 4, Tova::To, p.FFL(a.value()))];
    out.qDriver->__f24(out.qFirst, 1, 0);
    return suspend(1, a.signal, a.first, a.first);
  }
  // Has to come before newvalue is overwritten: it still holds the value of the previous step, the
  // starting point of the transition. Both values are reduced to X01Z first, the four cases
  // identDelay tells apart.
  setTime(dly, identDelay(tpd_a_q, logic().G5v(newvalue.value[0]), logic().G5v(a.value())));
  newvalue.value[0] = p.FFL(a.value());
  const char v = ResultZMap[at(0, 4, Tova::To, newvalue.value[0])];
  glitchOnQ(process, out, nameBounds, glitch_data.value, v, timeOf(dly),
            -1 * kNs);
  return suspend(2, a.signal, a.first, a.first);
}

// ---- tri-state buffers and inverters

template <char (Ieee_vital_primitives::*F)(char, char, const char*), bool InvertData, bool InvertEnable>
VitalTriStateProcedure<F, InvertData, InvertEnable>::VitalTriStateProcedure()
    : nameBounds(TovaMemPool::getTovaConstraints(1)) {
  // Which schedules exist depends on the two flags: new_schd is for an inverted data path,
  // ne1_schd and ne0_schd are for an inverted enable. delayedStep touches them under the same
  // conditions.
  Ieee_vital_primitives& p = primitives();
  declare(newvalue, "newvalue", &logic().UX01Z);
  if constexpr (InvertData) declare(new_schd, "new_schd", &p.SchedType);
  declare(glitch_data, "glitch_data", &p.GlitchDataType);
  declare(d_schd, "d_schd", &p.SchedType);
  declare(e1_schd, "e1_schd", &p.SchedType);
  declare(e0_schd, "e0_schd", &p.SchedType);
  if constexpr (InvertData && InvertEnable) {
    // VitalINVIF0 starts its inverted enable schedules at defschedtype.
    declareInitial(ne1_schd, "ne1_schd", &p.SchedType, p.defschedtype.value);
    declareInitial(ne0_schd, "ne0_schd", &p.SchedType, p.defschedtype.value);
  } else if constexpr (InvertEnable) {
    declare(ne1_schd, "ne1_schd", &p.SchedType);
    declare(ne0_schd, "ne0_schd", &p.SchedType);
  }
  declare(dly, "dly", TovaStandardPkg::Time);
  declare(glch, "glch", TovaStandardPkg::Time);
}

template <char (Ieee_vital_primitives::*F)(char, char, const char*), bool InvertData, bool InvertEnable>
void VitalTriStateProcedure<F, InvertData, InvertEnable>::set(Tova__s7* process_, Tova__s1* q, int qFirst, int qSecond,
                                                              Tova__s2* qDriver, Tova__s1* Data, int DataFirst,
                                                              int DataSecond, Tova__s1* Enable, int EnableFirst,
                                                              int EnableSecond, const char* tpd_data_q_,
                                                              const char* tpd_enable_q_, const char* ResultZMap_) {
  process = process_;
  out = {q, qFirst, qSecond, qDriver};
  data = {Data, DataFirst, DataSecond};
  enable = {Enable, EnableFirst, EnableSecond};
  tpd_data_q = tpd_data_q_;
  tpd_enable_q = tpd_enable_q_;
  ResultZMap = ResultZMap_;
  if constexpr (InvertData && InvertEnable) {
    // The constructor gave these two their initial value once. Setting it again here keeps a
    // further set from starting with schedules of an earlier run.
    ne1_schd.reset(primitives().defschedtype.value);
    ne0_schd.reset(primitives().defschedtype.value);
  }
}

// Brings the data schedule up to date with one edge. The edge comes from initialedge on the first
// run and from the signal in delayedStep. The inverting form has a function of its own because a
// rise of the data is then a fall of the output.
template <char (Ieee_vital_primitives::*F)(char, char, const char*), bool InvertData, bool InvertEnable>
void VitalTriStateProcedure<F, InvertData, InvertEnable>::updateData(char edge) {
  if (InvertData)
    primitives().FMP(process, d_schd.value, edge, tpd_data_q);
  else
    primitives().FJ5(process, d_schd.value, edge, tpd_data_q);
}

// One enable edge updates two schedules, e1 and e0, since the enable can turn the output on or off
// and these changes have separate delays in the table.
template <char (Ieee_vital_primitives::*F)(char, char, const char*), bool InvertData, bool InvertEnable>
void VitalTriStateProcedure<F, InvertData, InvertEnable>::updateEnable(char edge) {
  if (InvertEnable)
    primitives().FUe(process, e1_schd.value, e0_schd.value, edge, tpd_enable_q);
  else
    primitives().FRy(process, e1_schd.value, e0_schd.value, edge, tpd_enable_q);
}

template <char (Ieee_vital_primitives::*F)(char, char, const char*), bool InvertData, bool InvertEnable>
void VitalTriStateProcedure<F, InvertData, InvertEnable>::zeroDelayStep() {
  // F applies ResultZMap itself, so its result goes to the driver without another lookup.
  out.qDriver->stage[0] = (primitives().*F)(data.value(), enable.value(), ResultZMap);
  out.qDriver->__f24(out.qFirst, 1, 0);
}

template <char (Ieee_vital_primitives::*F)(char, char, const char*), bool InvertData, bool InvertEnable>
void VitalTriStateProcedure<F, InvertData, InvertEnable>::delayedStep() {
  Ieee_vital_primitives& p = primitives();
  // Both schedules must take in the latest edges before F100 below derives a delay from them.
  updateData(p.FFW(data.signal, data.first, data.second));
  updateEnable(p.FFW(enable.signal, enable.first, enable.second));
  // Evaluated with the default map, so that newvalue stays independent of the caller's map.
  // ResultZMap is applied once, further down, to the value sent out.
  newvalue.value[0] = (p.*F)(data.value(), enable.value(), IeeeVital_timing->vitaldefaultresultzmap.value);
  // The schedules that GetSchedDelay takes: an inverting path's "not".
  const char* e1 = e1_schd.value;
  const char* e0 = e0_schd.value;
  const char* d = d_schd.value;
  if constexpr (InvertEnable) {
    // The inverted schedules go into variables of their own, 40 bytes for one schedule record.
    // e1_schd and e0_schd keep their form, because the next updateEnable continues from them.
    e1 = static_cast<const char*>(std::memcpy(ne1_schd.value, p.F144(e1_schd.value), 40));
    e0 = static_cast<const char*>(std::memcpy(ne0_schd.value, p.F144(e0_schd.value), 40));
  }
  // d_schd is kept for the next updateData in the same way, and new_schd takes its inverted copy.
  if constexpr (InvertData) d = static_cast<const char*>(std::memcpy(new_schd.value, p.F144(d_schd.value), 40));
  long long newDelay = 0, glchDelay = 0;
  // F100 supplies both delays. It is given the state of the last output event through glitch_data,
  // so it has to run before glitchOnQ receives that record.
  p.F100(process, newDelay, glchDelay, newvalue.value[0], p.FHy(glitch_data.value), d, e1, e0);
  setTime(dly, newDelay);
  setTime(glch, glchDelay);
  const char v = ResultZMap[at(0, 4, Tova::To, newvalue.value[0])];
  glitchOnQ(process, out, nameBounds, glitch_data.value, v, newDelay,
            glchDelay);
}

template <char (Ieee_vital_primitives::*F)(char, char, const char*), bool InvertData, bool InvertEnable>
int VitalTriStateProcedure<F, InvertData, InvertEnable>::execute() {
  if (!out.q) return 0;
  // A resumed run goes straight to its step. Just the first run falls through to the choice of
  // mode and the initial edges.
  switch (resumeState) {
    case 1:
      zeroDelayStep();
      return suspend(1, data.signal, data.first, data.first);
    case 2:
      delayedStep();
      return suspend(2, data.signal, data.first, data.first);
    default:
      break;
  }
  // Both tables have to be zero for the direct path. One nonzero delay in either, say on the
  // enable alone, sends data and enable through the schedules. The data table holds two delays and
  // the enable table six, so they are compared with different constants.
  allZero = isZero(tpd_data_q, IeeeVital_timing->vitalzerodelay01) &&
            isZero(tpd_enable_q, IeeeVital_timing->vitalzerodelay01z);
  if (allZero) {
    zeroDelayStep();
    return suspend(1, data.signal, data.first, data.first);
  }
  Ieee_vital_primitives& p = primitives();
  // On the first run there is no earlier value to form an edge from, so the present value's code
  // looks one up in initialedge. This gives the schedules a start before delayedStep updates them
  // with the signals' own edges.
  updateData(p.initialedge.value[static_cast<int>(data.value())]);
  updateEnable(p.initialedge.value[static_cast<int>(enable.value())]);
  delayedStep();
  return suspend(2, data.signal, data.first, data.first);
}

// F and the flags have to agree: F works out the output value, the flags steer the schedules. A
// function that inverts the enable, such as Gcs, paired with a false InvertEnable would give right
// values with wrong delays.
template class VitalTriStateProcedure<&Ieee_vital_primitives::GcC, false, false>;
template class VitalTriStateProcedure<&Ieee_vital_primitives::Gcs, false, true>;
template class VitalTriStateProcedure<&Ieee_vital_primitives::Ge6, true, false>;
template class VitalTriStateProcedure<&Ieee_vital_primitives::GdW, true, true>;

// ---- gates over a vector

template <VitalVectorGate Kind, bool Inverting>
VitalVectorGateProcedure<Kind, Inverting>::VitalVectorGateProcedure() : nameBounds(TovaMemPool::getTovaConstraints(1)) {
  Ieee_vital_primitives& p = primitives();
  // The arrays are declared without bounds, since the vector's length is not known until set.
  declareArray(lastdata, "lastdata", &logic().std_logic_vector);
  declareArray(data_edge, "data_edge", &p.EdgeArray);
  declareArray(data_schd, Kind == VitalVectorGate::Xor ? "datab_schd" : "data_schd", &p.SchedArray);
  // An exclusive gate needs two schedules per input: depending on the other inputs, its output
  // follows an input or inverts it.
  if constexpr (Kind == VitalVectorGate::Xor) declareArray(datai_schd, "datai_schd", &p.SchedArray);
  declare(newvalue, "newvalue", &logic().UX01);
  declare(glitch_data, "glitch_data", &p.GlitchDataType);
  declare(new_schd, "new_schd", &p.SchedType);
  declare(dly, "dly", TovaStandardPkg::Time);
  declare(glch, "glch", TovaStandardPkg::Time);
  declareTrue(allzerodelay, "allzerodelay");
}

template <VitalVectorGate Kind, bool Inverting>
void VitalVectorGateProcedure<Kind, Inverting>::set(Tova__s7* process_, Tova__s1* q, int qFirst, int qSecond,
                                                    Tova__s2* qDriver, Tova__s1* Data_, int DataFirst_, int DataSecond_,
                                                    const TovaConstraints* DataBounds_, const char* tpd_data_q_,
                                                    const TovaConstraints* tpdBounds_, const char* ResultMap_) {
  // The delays are taken by position: there must be one per element.
  if (tpdBounds_->length() < DataBounds_->length())
    TovaBaseArrayType::sizeNotMatching(DataBounds_->length(), tpdBounds_->length(), 1);
  process = process_;
  out = {q, qFirst, qSecond, qDriver};
  Data = Data_;
  DataFirst = DataFirst_;
  DataSecond = DataSecond_;
  DataBounds = DataBounds_;
  tpd_data_q = tpd_data_q_;
  tpdBounds = tpdBounds_;
  ResultMap = ResultMap_;
  const TovaConstraints& b = *DataBounds;
  // Every element starts as 'U', so the first comparison with Data does not see values left from
  // an earlier run.
  resetArray(lastdata, b.left, b.right, b.direction, SL::U);
  data_edge.resetConstr(b.left, b.right, b.direction);
  data_edge.setDefaultValue(nullptr);
  if constexpr (Kind == VitalVectorGate::Xor) {
    // The exclusive gates' schedules run 1 to Data's length; their
    // elements are placed by Data's bounds all the same.
    for (Tova__s4* v : {&data_schd, &datai_schd}) {
      v->resetConstr(1, b.length(), Tova::To);
      v->setDefaultValue(nullptr);
    }
  } else {
    data_schd.resetConstr(b.left, b.right, b.direction);
    data_schd.setDefaultValue(nullptr);
  }
  // Must start as true: the loop in execute can clear it but never sets it.
  allzerodelay.value[0] = 1;
}

template <VitalVectorGate Kind, bool Inverting>
void VitalVectorGateProcedure<Kind, Inverting>::zeroDelayStep() {
  Ieee_vital_primitives& p = primitives();
  // The gate functions reduce the whole vector in one call and apply ResultMap themselves, so r
  // goes to the driver as it is.
  const char* v = valueOf(Data, DataSecond);
  char r;
  if constexpr (Kind == VitalVectorGate::And)
    r = Inverting ? p.G1e(v, DataBounds, ResultMap) : p.GQ(v, DataBounds, ResultMap);
  else if constexpr (Kind == VitalVectorGate::Or)
    r = Inverting ? p.G1n(v, DataBounds, ResultMap) : p.GY(v, DataBounds, ResultMap);
  else
    r = Inverting ? p.G1w(v, DataBounds, ResultMap) : p.G16(v, DataBounds, ResultMap);
  out.qDriver->stage[0] = r;
  out.qDriver->__f24(out.qFirst, 1, 0);
}

template <VitalVectorGate Kind, bool Inverting>
void VitalVectorGateProcedure<Kind, Inverting>::delayedStep() {
  Ieee_vital_primitives& p = primitives();
  // Comes first because the schedule updates below work from the data_edge array handed over here.
  p.FGh(process, Data, DataFirst, DataSecond, DataBounds, lastdata.value, lastdata.bounds, data_edge.value,
        data_edge.bounds);
  const char* v = valueOf(Data, DataSecond);
  const int n = DataBounds->length();
  if constexpr (Kind == VitalVectorGate::Xor) {
    // Both schedule arrays are placed by Data's bounds.
    p.FKG(process, data_schd.value, DataBounds, data_edge.value, data_edge.bounds, tpd_data_q, DataBounds);
    // The inverted twin of the schedule above, built from the same edges and delays.
    p.FPn(process, datai_schd.value, DataBounds, data_edge.value, data_edge.bounds, tpd_data_q, DataBounds);
    const char* map = IeeeVital_timing->vitaldefaultresultmap.value;
    // The default map keeps newvalue unmapped; scheduleOnQ receives ResultMap and the plain value.
    newvalue.value[0] = Inverting ? p.G1w(v, DataBounds, map) : p.G16(v, DataBounds, map);
    const TovaConstraints ascending = range(1, n, Tova::To);
    const char* s = Inverting ? p.F1eQ(data_schd.value, &ascending, datai_schd.value, &ascending)
                              : p.F1dH(data_schd.value, &ascending, datai_schd.value, &ascending);
    std::memcpy(new_schd.value, s, 40);
  } else {
    constexpr bool isAnd = Kind == VitalVectorGate::And;
    if (Inverting)
      p.FPn(process, data_schd.value, DataBounds, data_edge.value, data_edge.bounds, tpd_data_q, DataBounds);
    else
      p.FKG(process, data_schd.value, DataBounds, data_edge.value, data_edge.bounds, tpd_data_q, DataBounds);
    Ieee_std_logic_1164& lg = logic();
    // Starts with the value that leaves the operation unchanged, '1' for and, '0' for or. With
    // "110" the and runs '1', '1', '1', '0', and the inverting form turns the last into '1'.
    char value = isAnd ? SL::One : SL::Zero;
    // The left element starts the schedule and takes part again.
    std::memcpy(new_schd.value, data_schd.value, 40);
    for (int k = 0; k < n; ++k) {
      value = isAnd ? lg.G10(value, v[k]) : lg.G1g(value, v[k]);
      const char* e = data_schd.value + 40 * k;
      // The value folded so far has to be complete up to element k, while the schedule joins the
      // record for k, found 40 * k bytes into the array.
      std::memcpy(new_schd.value, isAnd ? p.F14y(new_schd.value, e) : p.F15m(new_schd.value, e), 40);
    }
    // Inverted once, after the whole vector is folded, and value and schedule together; inverting
    // inside the loop would give a different function.
    if (Inverting) {
      value = lg.G1M(value);
      std::memcpy(new_schd.value, p.F144(new_schd.value), 40);
    }
    newvalue.value[0] = value;
  }
  scheduleOnQ(process, out, nameBounds, glitch_data, newvalue.value[0], new_schd.value, dly, glch, ResultMap);
}

template <VitalVectorGate Kind, bool Inverting>
int VitalVectorGateProcedure<Kind, Inverting>::execute() {
  if (!out.q) return 0;
  const int n = DataBounds->length();
  switch (resumeState) {
    case 1:
      zeroDelayStep();
      // Covers all n elements by position: with DataFirst = 8 and n = 4 it names 8 to 11.
      return suspend(1, Data, DataFirst, DataFirst + n - 1);
    case 2:
      delayedStep();
      return suspend(2, Data, DataFirst, DataFirst + n - 1);
    default:
      break;
  }
  const Tova__s4& zero = IeeeVital_timing->vitalzerodelay01;
  // Each element has two 8-byte delays, hence the step of 16. The loop ends at the first nonzero
  // pair, and one such pair is enough to send the whole gate through the schedules.
  for (int k = 0; k < n && allzerodelay.value[0]; ++k)
    if (!isZero(tpd_data_q + 16 * k, zero)) allzerodelay.value[0] = 0;
  if (allzerodelay.value[0]) {
    zeroDelayStep();
    return suspend(1, Data, DataFirst, DataFirst + n - 1);
  }
  Ieee_vital_primitives& p = primitives();
  const char* v = valueOf(Data, DataSecond);
  for (int k = 0; k < n; ++k) {
    const char edge = p.initialedge.value[static_cast<int>(v[k])];
    // The exclusive gates fill both arrays, the others one: FJ5 for a path that keeps the
    // direction of the edge, FMP for one that reverses it. These are the same functions updateData
    // chooses between.
    if (Kind == VitalVectorGate::Xor || !Inverting) p.FJ5(process, data_schd.value + 40 * k, edge, tpd_data_q + 16 * k);
    if constexpr (Kind == VitalVectorGate::Xor)
      p.FMP(process, datai_schd.value + 40 * k, edge, tpd_data_q + 16 * k);
    else if (Inverting)
      p.FMP(process, data_schd.value + 40 * k, edge, tpd_data_q + 16 * k);
  }
  // Runs in the same activation, so the first output is scheduled now and not at the next change
  // of Data.
  delayedStep();
  return suspend(2, Data, DataFirst, DataFirst + n - 1);
}

// Three kinds, each plain and inverting, make the six gates that other files can link to.
template class VitalVectorGateProcedure<VitalVectorGate::And, false>;
template class VitalVectorGateProcedure<VitalVectorGate::Or, false>;
template class VitalVectorGateProcedure<VitalVectorGate::And, true>;
template class VitalVectorGateProcedure<VitalVectorGate::Or, true>;
template class VitalVectorGateProcedure<VitalVectorGate::Xor, false>;
template class VitalVectorGateProcedure<VitalVectorGate::Xor, true>;
