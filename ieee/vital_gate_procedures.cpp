// The body the concurrent gate procedures share, and the eighteen gates.
#include "vital_gate_procedures.h"

#include "vital_primitives_body.h"

using namespace vital_primitives_body;

namespace {

// Looks the shared object up through IeeeVital_primitives on each call instead of keeping a
// reference, and dereferences it unchecked, so that object must exist before a gate is built or
// run.
Ieee_vital_primitives& primitives() { return *IeeeVital_primitives; }

// The variables' names: the schedules of the plain gates, then those of
// the exclusive ones (buffered, then inverted).
constexpr const char* kSchedNames[] = {"a_schd", "b_schd", "c_schd", "d_schd"};
// The first index picks the buffered (0) or inverted (1) half and the second the input, which is
// how the constructor splits a schedule number.
constexpr const char* kBufInvNames[2][4] = {{"ab_schd", "bb_schd", "cb_schd", "db_schd"},
                                            {"ai_schd", "bi_schd", "ci_schd", "di_schd"}};

}  // namespace

template <class Gate, int N, VitalGatePath Path>
VitalGateProcedure<Gate, N, Path>::VitalGateProcedure() : nameBounds(TovaMemPool::getTovaConstraints(1)) {
  for (TovaConstraints& b : tpdBounds) b.setConstraints(0, 1, Tova::To);
  resultMapBounds.setConstraints(0, 3, Tova::To);
  Ieee_vital_primitives& p = primitives();
  for (int k = 0; k < kSchedules; ++k)
    declare(schd[k], Path == VitalGatePath::BufInv ? kBufInvNames[k / N][k % N] : kSchedNames[k], &p.SchedType);
  declare(newvalue, "newvalue", &logic().UX01);
  declare(glitch_data, "glitch_data", &p.GlitchDataType);
  declare(new_schd, "new_schd", &p.SchedType);
  declare(dly, "dly", TovaStandardPkg::Time);
  declare(glch, "glch", TovaStandardPkg::Time);
}

// Common end of the three set overloads. It records the signals, delay pointers and result map by
// input position, so in[i] and tpd[i] belong to the same input. Schedules and resumeState are left
// as they are.
template <class Gate, int N, VitalGatePath Path>
void VitalGateProcedure<Gate, N, Path>::store(Tova__s7* process_, Tova__s1* q_, int qFirst_, int qSecond_,
                                              Tova__s2* qDriver_, const Input (&inputs)[N],
                                              const char* const (&delays)[N], const char* resultMap) {
  process = process_;
  out = {q_, qFirst_, qSecond_, qDriver_};
  for (int i = 0; i < N; ++i) {
    in[i] = inputs[i];
    tpd[i] = delays[i];
  }
  ResultMap = resultMap;
}

// The two brace lists must name the inputs in the same order, since store pairs them by position:
// index 0 is a and index 1 is b.
template <class Gate, int N, VitalGatePath Path>
void VitalGateProcedure<Gate, N, Path>::set(Tova__s7* process_, Tova__s1* q_, int qFirst_, int qSecond_,
                                            Tova__s2* qDriver_, Tova__s1* a, int aFirst, int aSecond, Tova__s1* b,
                                            int bFirst, int bSecond, const char* tpd_a_q, const char* tpd_b_q,
                                            const char* resultMap)
  requires(N == 2)
{
  store(process_, q_, qFirst_, qSecond_, qDriver_, {{a, aFirst, aSecond}, {b, bFirst, bSecond}}, {tpd_a_q, tpd_b_q},
        resultMap);
}

// Same as the two-input form with c at index 2; the gate classes rely on that order when they read
// v[2] and s[2].
template <class Gate, int N, VitalGatePath Path>
void VitalGateProcedure<Gate, N, Path>::set(Tova__s7* process_, Tova__s1* q_, int qFirst_, int qSecond_,
                                            Tova__s2* qDriver_, Tova__s1* a, int aFirst, int aSecond, Tova__s1* b,
                                            int bFirst, int bSecond, Tova__s1* c, int cFirst, int cSecond,
                                            const char* tpd_a_q, const char* tpd_b_q, const char* tpd_c_q,
                                            const char* resultMap)
  requires(N == 3)
{
  store(process_, q_, qFirst_, qSecond_, qDriver_, {{a, aFirst, aSecond}, {b, bFirst, bSecond}, {c, cFirst, cSecond}},
        {tpd_a_q, tpd_b_q, tpd_c_q}, resultMap);
}

// Same again with d at index 3. The requires clause leaves one usable set for a given N, so a call
// with the wrong number of inputs does not compile.
template <class Gate, int N, VitalGatePath Path>
void VitalGateProcedure<Gate, N, Path>::set(Tova__s7* process_, Tova__s1* q_, int qFirst_, int qSecond_,
                                            Tova__s2* qDriver_, Tova__s1* a, int aFirst, int aSecond, Tova__s1* b,
                                            int bFirst, int bSecond, Tova__s1* c, int cFirst, int cSecond,
                                            Tova__s1* d, int dFirst, int dSecond, const char* tpd_a_q,
                                            const char* tpd_b_q, const char* tpd_c_q, const char* tpd_d_q,
                                            const char* resultMap)
  requires(N == 4)
{
  store(process_, q_, qFirst_, qSecond_, qDriver_,
        {{a, aFirst, aSecond}, {b, bFirst, bSecond}, {c, cFirst, cSecond}, {d, dFirst, dSecond}},
        {tpd_a_q, tpd_b_q, tpd_c_q, tpd_d_q}, resultMap);
}

// Reads the inputs' present values into v in input order, one char each. Both steps call it afresh
// on every run, so a gate function works on the values at that resume and not on older ones.
template <class Gate, int N, VitalGatePath Path>
void VitalGateProcedure<Gate, N, Path>::values(char (&v)[N]) const {
  for (int i = 0; i < N; ++i) v[i] = in[i].value();
}

// Input i's schedules after an edge: the exclusive gates update a
// buffered and an inverted one.
template <class Gate, int N, VitalGatePath Path>
void VitalGateProcedure<Gate, N, Path>::updatePaths(int i, char edge) {
  Ieee_vital_primitives& p = primitives();
  // The choice is made at compile time, so a plain gate holds no code for the other kind and
  // cannot index past its N schedules.
  if constexpr (Path == VitalGatePath::Buf) {
    p.FJ5(process, schd[i].value, edge, tpd[i]);
  } else if constexpr (Path == VitalGatePath::Inv) {
    p.FMP(process, schd[i].value, edge, tpd[i]);
  } else {
    p.FJ5(process, schd[i].value, edge, tpd[i]);
    // The inverted schedules follow the N buffered ones: for N = 2, input b (i = 1) updates
    // schd[1] above and schd[3] here, with the same edge and the same delay.
    p.FMP(process, schd[N + i].value, edge, tpd[i]);
  }
}

// One pass of the loop without delays: the gate's own function turns the current input values into
// q's value, with ResultMap applied inside it, and the value goes straight to the driver. No
// schedule or glitch variable is touched.
template <class Gate, int N, VitalGatePath Path>
void VitalGateProcedure<Gate, N, Path>::zeroDelayStep() {
  char v[N];
  values(v);
  // The value must be in stage[0] before the next call, which passes it on for the one element at
  // qFirst.
  out.qDriver->stage[0] = Gate::zeroDelay(primitives(), v, ResultMap);
  out.qDriver->__f24(out.qFirst, 1, 0);
}

// One pass of the delayed loop. Edges update the input schedules, the gate works out its new value
// and merges the schedules into one, and scheduleOnQ drives q from both. The schedules have to be
// updated first, because the merge reads them.
template <class Gate, int N, VitalGatePath Path>
void VitalGateProcedure<Gate, N, Path>::delayedStep() {
  Ieee_vital_primitives& p = primitives();
  for (int i = 0; i < N; ++i) {
    const Input& x = in[i];
    // GetEdge once for each schedule that the edge updates.
    if constexpr (Path == VitalGatePath::BufInv) {
      p.FJ5(process, schd[i].value, p.FFW(x.signal, x.first, x.second), tpd[i]);
      p.FMP(process, schd[N + i].value, p.FFW(x.signal, x.first, x.second), tpd[i]);
    } else {
      // Here the edge is fetched once, as a plain gate has a single schedule per input to update.
      updatePaths(i, p.FFW(x.signal, x.first, x.second));
    }
  }
  char v[N];
  values(v);
  // The value is taken before mapping; ResultMap is handed to scheduleOnQ below instead, unlike in
  // zeroDelayStep, where the gate function applies it.
  newvalue.value[0] = Gate::value(logic(), v);
  // Collects the schedule buffers in member order, so for an exclusive gate s[i] is input i's
  // buffered schedule and s[N + i] its inverted one.
  const char* s[kSchedules];
  for (int k = 0; k < kSchedules; ++k) s[k] = schd[k].value;
  schedResult = Gate::schedule(p, s);
  // A schedule takes 40 bytes. The merged one is copied from wherever the gate's function left it
  // into new_schd, the buffer that scheduleOnQ is given.
  std::memcpy(new_schd.value, schedResult, 40);
  scheduleOnQ(process, out, nameBounds, glitch_data, newvalue.value[0], new_schd.value, dly, glch, ResultMap);
}

// Runs the gate as a small state machine. The first run tests the delays and picks a loop; later
// runs go by resumeState and do one step of that loop, without testing the delays again. Each path
// past the check on q ends in suspend with the number of the loop to come back to.
template <class Gate, int N, VitalGatePath Path>
int VitalGateProcedure<Gate, N, Path>::execute() {
  // A null q marks an object that has not been given its actuals, so nothing else may be read.
  if (!out.q) return 0;
  const Input& a = in[0];
  switch (resumeState) {
    case 1:
      zeroDelayStep();
      return suspend(1, a.signal, a.first, a.first);
    case 2:
      delayedStep();
      return suspend(2, a.signal, a.first, a.first);
    default: break;
  }
  // Every delay equal to VITAL_Timing's zero delay, tested in input order
  // and only while the earlier ones were.
  const char* zero = IeeeVital_timing->vitalzerodelay01.value;
  // Set to 1 first because the loop condition reads it. With three inputs and a non-zero delay on
  // b, it goes 1, 1, 0 and the delay of c is not compared.
  allZero = 1;
  // Compares all 16 bytes of the delay pair, so one non-zero half is enough to choose the delayed
  // loop.
  for (int i = 0; i < N && allZero; ++i) allZero = TovaBaseArrayType::Equal(tpd[i], 16, zero, 16);
  if (allZero) {
    zeroDelayStep();
    return suspend(1, a.signal, a.first, a.first);
  }
  Ieee_vital_primitives& p = primitives();
  // Before any edge has been seen, each schedule is started from the edge that initialedge holds
  // for the input's present value, used here as the table index. This happens on the first run
  // alone; repeating it later would overwrite the history in the schedules.
  for (int i = 0; i < N; ++i) {
    updatePaths(i, p.initialedge.value[static_cast<int>(in[i].value())]);
  }
  // The first delayed step follows at once in the same run, so q is scheduled from the initial
  // values before the first wait.
  delayedStep();
  return suspend(2, a.signal, a.first, a.first);
}

// The member bodies live in this file, so a gate links only if it is instantiated here with the
// same N and Path as its base in the header. By this point the gate classes are complete, which
// the calls to Gate::value and the like need. The set overloads whose requires clause fails for N
// are not instantiated.
template class VitalGateProcedure<Ieee_vital_primitives::G6A, 2, VitalGatePath::Buf>;
template class VitalGateProcedure<Ieee_vital_primitives::G6Q, 2, VitalGatePath::Buf>;
template class VitalGateProcedure<Ieee_vital_primitives::G7k, 2, VitalGatePath::Inv>;
template class VitalGateProcedure<Ieee_vital_primitives::G7B, 2, VitalGatePath::Inv>;
template class VitalGateProcedure<Ieee_vital_primitives::G75, 2, VitalGatePath::BufInv>;
template class VitalGateProcedure<Ieee_vital_primitives::G7R, 2, VitalGatePath::BufInv>;
template class VitalGateProcedure<Ieee_vital_primitives::G8a, 3, VitalGatePath::Buf>;
template class VitalGateProcedure<Ieee_vital_primitives::G8v, 3, VitalGatePath::Buf>;
template class VitalGateProcedure<Ieee_vital_primitives::G98, 3, VitalGatePath::Inv>;
template class VitalGateProcedure<Ieee_vital_primitives::G9t, 3, VitalGatePath::Inv>;
template class VitalGateProcedure<Ieee_vital_primitives::G8P, 3, VitalGatePath::BufInv>;
template class VitalGateProcedure<Ieee_vital_primitives::G9M, 3, VitalGatePath::BufInv>;
template class VitalGateProcedure<Ieee_vital_primitives::Gaa, 4, VitalGatePath::Buf>;
template class VitalGateProcedure<Ieee_vital_primitives::Gaz, 4, VitalGatePath::Buf>;
template class VitalGateProcedure<Ieee_vital_primitives::Gbk, 4, VitalGatePath::Inv>;
template class VitalGateProcedure<Ieee_vital_primitives::GbJ, 4, VitalGatePath::Inv>;
template class VitalGateProcedure<Ieee_vital_primitives::GaX, 4, VitalGatePath::BufInv>;
template class VitalGateProcedure<Ieee_vital_primitives::Gc7, 4, VitalGatePath::BufInv>;
