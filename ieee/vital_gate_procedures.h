// The concurrent gate procedures of VITAL_Primitives with two, three or
// four scalar inputs (a, b, c, d) and the output q, as resumable objects.
// One template holds the body every gate shares: the all-zero delay test
// at the first execute, then either the zero-delay loop (resume state 1) or
// the delayed loop with input schedules and glitch handling (resume state
// 2). Each gate class supplies its zero-delay function, its output value
// and its output schedule.
//
// The calling process registers one wait record covering every input;
// execute re-arms it through input a at each wait and returns 1.
#pragma once

#include "std_logic_1164.h"
#include "vital_primitives.h"
#include "vital_procedure_frame.h"

// How an input updates its schedule: BufPath, InvPath, or both (the
// exclusive gates keep a buffered and an inverted schedule per input).
enum class VitalGatePath { Buf, Inv, BufInv };

// The gate passes itself as Gate, and the body calls its static zeroDelay, value and schedule
// directly, so there are no virtual calls. The locals of the procedure are members because they
// must survive from one wait to the next. Use it in the order constructor, set, then execute once
// per resume.
template <class Gate, int N, VitalGatePath Path>
class VitalGateProcedure : public VitalProcedureFrame {
 public:
  // The number of inputs, for code that has only the type at hand.
  static constexpr int kInputs = N;
  // An exclusive gate needs two schedules per input. With N = 3 that makes 6: entries 0 to 2 are
  // buffered and 3 to 5 inverted, so input i owns i and N + i.
  static constexpr int kSchedules = Path == VitalGatePath::BufInv ? 2 * N : N;

  // Names and types the variables; the signals and delays come later through set.
  VitalGateProcedure();
  // Copying is ruled out because a copy would share the nameBounds object and hold a second set of
  // schedules for the same output.
  VitalGateProcedure(const VitalGateProcedure&) = delete;
  VitalGateProcedure& operator=(const VitalGateProcedure&) = delete;

  // Stores the actuals, nothing else; they must outlive the object.
  void set(Tova__s7* process, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver, Tova__s1* a, int aFirst,
           int aSecond, Tova__s1* b, int bFirst, int bSecond, const char* tpd_a_q, const char* tpd_b_q,
           const char* ResultMap) requires(N == 2);
  // Three-input form. Inputs come first and delays after, both in the order a, b, c, as the body
  // matches them by position.
  void set(Tova__s7* process, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver, Tova__s1* a, int aFirst,
           int aSecond, Tova__s1* b, int bFirst, int bSecond, Tova__s1* c, int cFirst, int cSecond, const char* tpd_a_q,
           const char* tpd_b_q, const char* tpd_c_q, const char* ResultMap) requires(N == 3);
  // Four-input form, with d and tpd_d_q last in their groups. Each signal comes with two position
  // arguments, which are stored beside it and used for its edge test.
  void set(Tova__s7* process, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver, Tova__s1* a, int aFirst,
           int aSecond, Tova__s1* b, int bFirst, int bSecond, Tova__s1* c, int cFirst, int cSecond, Tova__s1* d,
           int dFirst, int dSecond, const char* tpd_a_q, const char* tpd_b_q, const char* tpd_c_q, const char* tpd_d_q,
           const char* ResultMap) requires(N == 4);
  // Runs the body to its next wait; 0 before set.
  int execute();

  // Variables: the input schedules (a_schd .. or ab_schd .., ai_schd ..),
  // then newvalue, glitch_data, new_schd, dly, glch.
  Tova__s4 schd[kSchedules];
  // Its first byte holds the gate's output before ResultMap is applied; delayedStep rewrites it on
  // each pass.
  Tova__s4 newvalue;
  // Handed to scheduleOnQ on every delayed pass and not reset by the body in between, so it
  // carries state from one output change to the next.
  Tova__s4 glitch_data;
  // The merged 40-byte schedule of the current pass, copied from schedResult.
  Tova__s4 new_schd;
  // Passed with glch to scheduleOnQ; the gate body itself does not read either of them.
  Tova__s4 dly;
  Tova__s4 glch;
  // Written when execute runs with no loop chosen yet. After that resumeState decides, so changing
  // this flag later does not switch loops.
  char allZero = 0;                   // result of the all-zero delay test
  // Points at the result that the gate's schedule function returned and does not own it; new_schd
  // holds the bytes that are used afterwards.
  const char* schedResult = nullptr;  // the last schedule result
  TovaConstraints* nameBounds;        // of the output's name "q"

  using Input = VitalInput;
  // execute returns 0 while its q is null.
  VitalOutput out;
  // Entry 0 is a, the input through which execute waits; the gate functions index values in the
  // same order.
  Input in[N];
  // Each points to a 16-byte delay pair of the caller and is read again at every delayed step, not
  // just in the zero-delay test.
  const char* tpd[N] = {};
  TovaConstraints tpdBounds[N];
  // Applied by the gate's zeroDelay function in one loop and by scheduleOnQ in the other.
  const char* ResultMap = nullptr;
  TovaConstraints resultMapBounds;

 private:
  // Takes arrays of exactly N inputs and delays by reference, so a set overload that passes too
  // many does not compile.
  void store(Tova__s7* process, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver, const Input (&inputs)[N],
             const char* const (&delays)[N], const char* resultMap);
  // Fills v with the inputs' current values; the array reference ties its size to N.
  void values(char (&v)[N]) const;
  // Feeds one edge to the schedule or schedules of the given input, which must be in the range 0
  // to N - 1.
  void updatePaths(int input, char edge);
  // One pass of loop 1; it neither reads nor changes the schedules.
  void zeroDelayStep();
  // One pass of loop 2. The schedules must already have been started from the initial edges, as
  // the first execute does.
  void delayedStep();
};

// The eighteen gates. `zeroDelay` is the primitive function, `value` the
// output before mapping, `schedule` the output schedule from the input
// schedules in member order.
class Ieee_vital_primitives::G6A : public VitalGateProcedure<G6A, 2, VitalGatePath::Buf> {
 public:
  // Gets the raw values and the result map and returns the final value of q, ready for the driver.
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) { return p.G2Q(v[0], v[1], m); }
  // Works without a result map: it receives the std_logic_1164 object and the values alone, and
  // the mapping follows in scheduleOnQ.
  static char value(Ieee_std_logic_1164& l, const char* v) { return l.G10(v[0], v[1]); }
  // Merges the two input schedules into the one for q; s[0] belongs to a and s[1] to b.
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) { return p.F14y(s[0], s[1]); }
};
// Same shape as the gate above with a different trio of functions. The three must describe the
// same gate, because value supplies what q becomes and schedule when.
class Ieee_vital_primitives::G6Q : public VitalGateProcedure<G6Q, 2, VitalGatePath::Buf> {
 public:
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) { return p.G30(v[0], v[1], m); }
  static char value(Ieee_std_logic_1164& l, const char* v) { return l.G1g(v[0], v[1]); }
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) { return p.F15m(s[0], s[1]); }
};
// The Inv path means that s holds one inverted schedule per input here, which is what F16a is
// given.
class Ieee_vital_primitives::G7k : public VitalGateProcedure<G7k, 2, VitalGatePath::Inv> {
 public:
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) { return p.G3k(v[0], v[1], m); }
  static char value(Ieee_std_logic_1164& l, const char* v) { return l.G18(v[0], v[1]); }
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) { return p.F16a(s[0], s[1]); }
};
// Also on inverted schedules; its trio is G3w, G1q and F16Z.
class Ieee_vital_primitives::G7B : public VitalGateProcedure<G7B, 2, VitalGatePath::Inv> {
 public:
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) { return p.G3w(v[0], v[1], m); }
  static char value(Ieee_std_logic_1164& l, const char* v) { return l.G1q(v[0], v[1]); }
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) { return p.F16Z(s[0], s[1]); }
};
// With BufInv each input keeps two schedules, so schedule receives four pointers for two inputs.
class Ieee_vital_primitives::G75 : public VitalGateProcedure<G75, 2, VitalGatePath::BufInv> {
 public:
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) { return p.G3a(v[0], v[1], m); }
  static char value(Ieee_std_logic_1164& l, const char* v) { return l.G1y(v[0], v[1]); }
  // The member order is a buffered, b buffered, a inverted, b inverted, while F17S takes the pair
  // of each input together. Hence 0, 2, 1, 3: a's two schedules, then b's.
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) { return p.F17S(s[0], s[2], s[1], s[3]); }
};
class Ieee_vital_primitives::G7R : public VitalGateProcedure<G7R, 2, VitalGatePath::BufInv> {
 public:
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) { return p.G3G(v[0], v[1], m); }
  // The same G1y as in G75 with G1M applied to its result, so the two gates differ by that last
  // step.
  static char value(Ieee_std_logic_1164& l, const char* v) { return l.G1M(l.G1y(v[0], v[1])); }
  // Takes the schedules in the same paired order as G75 but merges them with F19r.
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) { return p.F19r(s[0], s[2], s[1], s[3]); }
};

class Ieee_vital_primitives::G8a : public VitalGateProcedure<G8a, 3, VitalGatePath::Buf> {
 public:
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) { return p.G3T(v[0], v[1], v[2], m); }
  // The two-input operator is chained from the left: a with b, then that result with c.
  static char value(Ieee_std_logic_1164& l, const char* v) { return l.G10(l.G10(v[0], v[1]), v[2]); }
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) {
    // The schedules are merged in the same order as the values. The inner result is the first
    // argument of the outer call and so is complete before that call starts.
    return p.F14y(p.F14y(s[0], s[1]), s[2]);
  }
};
class Ieee_vital_primitives::G8v : public VitalGateProcedure<G8v, 3, VitalGatePath::Buf> {
 public:
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) { return p.G45(v[0], v[1], v[2], m); }
  static char value(Ieee_std_logic_1164& l, const char* v) { return l.G1g(l.G1g(v[0], v[1]), v[2]); }
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) {
    // Merges a with b and then c, just as value does with G1g.
    return p.F15m(p.F15m(s[0], s[1]), s[2]);
  }
};
class Ieee_vital_primitives::G98 : public VitalGateProcedure<G98, 3, VitalGatePath::Inv> {
 public:
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) { return p.G4v(v[0], v[1], v[2], m); }
  // G18 is applied once, last; the inner pair goes through G10. The two-input gate G7k uses G18
  // alone.
  static char value(Ieee_std_logic_1164& l, const char* v) { return l.G18(l.G10(v[0], v[1]), v[2]); }
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) {
    // Mirrors value: F14y for the inner pair, and F16a only for the final merge.
    return p.F16a(p.F14y(s[0], s[1]), s[2]);
  }
};
class Ieee_vital_primitives::G9t : public VitalGateProcedure<G9t, 3, VitalGatePath::Inv> {
 public:
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) { return p.G4H(v[0], v[1], v[2], m); }
  static char value(Ieee_std_logic_1164& l, const char* v) { return l.G1q(l.G1g(v[0], v[1]), v[2]); }
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) {
    // Here too the inner merge and the final one are different functions, F15m and then F16Z, in
    // step with G1g and G1q in value.
    return p.F16Z(p.F15m(s[0], s[1]), s[2]);
  }
};
class Ieee_vital_primitives::G8P : public VitalGateProcedure<G8P, 3, VitalGatePath::BufInv> {
 public:
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) { return p.G4h(v[0], v[1], v[2], m); }
  // A left chain over a, b and c. The schedules are not chained in the same way: one call below
  // takes all of them.
  static char value(Ieee_std_logic_1164& l, const char* v) { return l.G1y(l.G1y(v[0], v[1]), v[2]); }
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) {
    // With N = 3 the inverted schedule of input i is s[i + 3], so the arguments run as pairs: 0
    // and 3 for a, 1 and 4 for b, 2 and 5 for c.
    return p.F1b3(s[0], s[3], s[1], s[4], s[2], s[5]);
  }
};
class Ieee_vital_primitives::G9M : public VitalGateProcedure<G9M, 3, VitalGatePath::BufInv> {
 public:
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) { return p.G4U(v[0], v[1], v[2], m); }
  // G1M is applied once to the finished chain, not at each step.
  static char value(Ieee_std_logic_1164& l, const char* v) { return l.G1M(l.G1y(l.G1y(v[0], v[1]), v[2])); }
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) {
    // Same pairing as in G8P; mixing up two indices would still compile, since the arguments are
    // all plain pointers.
    return p.F1bD(s[0], s[3], s[1], s[4], s[2], s[5]);
  }
};

class Ieee_vital_primitives::Gaa : public VitalGateProcedure<Gaa, 4, VitalGatePath::Buf> {
 public:
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) {
    return p.G58(v[0], v[1], v[2], v[3], m);
  }
  static char value(Ieee_std_logic_1164& l, const char* v) { return l.G10(l.G10(l.G10(v[0], v[1]), v[2]), v[3]); }
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) {
    // Three nested merges, innermost first: a with b, then c, then d.
    return p.F14y(p.F14y(p.F14y(s[0], s[1]), s[2]), s[3]);
  }
};
class Ieee_vital_primitives::Gaz : public VitalGateProcedure<Gaz, 4, VitalGatePath::Buf> {
 public:
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) {
    return p.G5n(v[0], v[1], v[2], v[3], m);
  }
  static char value(Ieee_std_logic_1164& l, const char* v) { return l.G1g(l.G1g(l.G1g(v[0], v[1]), v[2]), v[3]); }
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) {
    // The same left-to-right nesting with F15m, in step with the G1g chain in value.
    return p.F15m(p.F15m(p.F15m(s[0], s[1]), s[2]), s[3]);
  }
};
// The four-input NAND and NOR combine two pairs, not a chain.
class Ieee_vital_primitives::Gbk : public VitalGateProcedure<Gbk, 4, VitalGatePath::Inv> {
 public:
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) {
    return p.G5R(v[0], v[1], v[2], v[3], m);
  }
  static char value(Ieee_std_logic_1164& l, const char* v) { return l.G18(l.G10(v[0], v[1]), l.G10(v[2], v[3])); }
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) {
    // Computed in a statement of its own because C++ leaves the order of evaluating call arguments
    // open; this way the pair a, b is merged before the pair c, d.
    const char* ab = p.F14y(s[0], s[1]);
    return p.F16a(ab, p.F14y(s[2], s[3]));
  }
};
class Ieee_vital_primitives::GbJ : public VitalGateProcedure<GbJ, 4, VitalGatePath::Inv> {
 public:
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) {
    return p.G65(v[0], v[1], v[2], v[3], m);
  }
  static char value(Ieee_std_logic_1164& l, const char* v) { return l.G1q(l.G1g(v[0], v[1]), l.G1g(v[2], v[3])); }
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) {
    // Kept apart for the same reason as in Gbk: it fixes which of the two F15m calls runs first.
    const char* ab = p.F15m(s[0], s[1]);
    return p.F16Z(ab, p.F15m(s[2], s[3]));
  }
};
class Ieee_vital_primitives::GaX : public VitalGateProcedure<GaX, 4, VitalGatePath::BufInv> {
 public:
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) {
    return p.G5C(v[0], v[1], v[2], v[3], m);
  }
  static char value(Ieee_std_logic_1164& l, const char* v) { return l.G1y(l.G1y(l.G1y(v[0], v[1]), v[2]), v[3]); }
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) {
    // With N = 4 the inverted schedule of input i is s[i + 4], giving the pairs 0 and 4, 1 and 5,
    // 2 and 6, 3 and 7.
    return p.F1cg(s[0], s[4], s[1], s[5], s[2], s[6], s[3], s[7]);
  }
};
class Ieee_vital_primitives::Gc7 : public VitalGateProcedure<Gc7, 4, VitalGatePath::BufInv> {
 public:
  static char zeroDelay(Ieee_vital_primitives& p, const char* v, const char* m) {
    return p.G6j(v[0], v[1], v[2], v[3], m);
  }
  static char value(Ieee_std_logic_1164& l, const char* v) {
    // The chain of G75 extended by c and d, with G1M applied once at the end.
    return l.G1M(l.G1y(l.G1y(l.G1y(v[0], v[1]), v[2]), v[3]));
  }
  static const char* schedule(Ieee_vital_primitives& p, const char* const* s) {
    // Takes the eight schedules in the same input-by-input pairs as GaX.
    return p.F1d5(s[0], s[4], s[1], s[5], s[2], s[6], s[3], s[7]);
  }
};
