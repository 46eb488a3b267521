// IEEE VITAL_Timing: the in-phase and out-of-phase skew checks, one
// implementation over a table of rules per phase.
#include "std_logic_1164.h"
#include "vital_timing_body.h"

using namespace vital_timing_body;
using namespace VitalLayout;

namespace {

using SL = TovaStdLogic;

// VitalSkewExpectedType: the edge of Signal1 or Signal2 that is due.
enum Expected : char { None = 0, S1r = 1, S1f = 2, S2r = 3, S2f = 4 };

// One condition of an edge analysis and what it decides. D1, D2 are the
// signal delays and L1 to L4 the limits in parameter order; a names one
// signal (1 or 2), b the other; k and j name limits.
enum class Op : char {
  ReportDiffAtLeast,  // Da - Db >= Lk: report at NOW - Da + Lk
  ReportOrdered,      // Da >= Db and Db > Lk: report at NOW - Db + Lk
  ExpectGreater,      // Da > Db: expect after Da + Lk - Db
  ExpectLimitLess,    // Lk < Lj: expect after Lk
  ExpectLimit,        // expect after Lk
  ExpectOrReport,     // Da - Db < Lk: expect after Db + Lk - Da; else report at NOW + Lk - Da
  Possible,           // Da - Lk > LEb + Db and Old2b - Db > NOW - Da + Lk: a possible violation, reported at
                      // NOW + Lk - Da
};

struct Clause {
  Op op;
  char a, k, j;
  Expected kind;
};

// The else-if chain of one case: the first clause whose condition holds
// decides; none may.
struct Rule {
  int count;
  Clause clauses[6];
};

constexpr Clause reportDiff(char a, char k, Expected e) { return {Op::ReportDiffAtLeast, a, k, 0, e}; }
constexpr Clause reportOrdered(char a, char k, Expected e) { return {Op::ReportOrdered, a, k, 0, e}; }
constexpr Clause expectGreater(char a, char k, Expected e) { return {Op::ExpectGreater, a, k, 0, e}; }
constexpr Clause expectLimitLess(char k, char j, Expected e) { return {Op::ExpectLimitLess, 0, k, j, e}; }
constexpr Clause expectLimit(char k, Expected e) { return {Op::ExpectLimit, 0, k, 0, e}; }
constexpr Clause expectOrReport(char a, char k, Expected e) { return {Op::ExpectOrReport, a, k, 0, e}; }
constexpr Clause possible(char a, char k, Expected e) { return {Op::Possible, a, k, 0, e}; }

// The chains for a rise and for a fall of the signal that decides.
struct Cases {
  Rule rise, fall;
};

// The rules of one phase. The cases go by the events of the call (both
// signals, Signal1 only, Signal2 only) and by whether the two values agree
// with the phase (equal in phase, unequal out of phase); the edge is
// Signal1's, or Signal2's when only it moved.
struct PhaseTable {
  char phase;  // SkewType: inphase 0, outphase 1
  Cases bothAgree, bothDisagree, signal1Agree, signal1Disagree, signal2Agree, signal2Disagree;
  char reportLimit[5];  // by Expected: the limit a report of that edge names
};

constexpr PhaseTable kInPhase{
    0,
    {{2, {reportDiff(1, 1, S2r), reportDiff(2, 2, S1r)}}, {2, {reportDiff(1, 3, S2f), reportDiff(2, 4, S1f)}}},
    {{6,
      {reportOrdered(1, 4, S1f), reportOrdered(2, 1, S2r), expectGreater(2, 1, S2r), expectGreater(1, 2, S1r),
       expectLimitLess(1, 2, S2r), expectLimit(2, S1r)}},
     {6,
      {reportOrdered(1, 2, S1r), reportOrdered(2, 3, S2f), expectGreater(2, 3, S2f), expectGreater(1, 4, S1f),
       expectLimitLess(3, 4, S2f), expectLimit(4, S1f)}}},
    {{1, {possible(1, 1, S2r)}}, {1, {possible(1, 3, S2f)}}},
    {{1, {expectOrReport(1, 1, S2r)}}, {1, {expectOrReport(1, 3, S2f)}}},
    {{1, {possible(2, 2, S1r)}}, {1, {possible(2, 4, S1f)}}},
    {{1, {expectOrReport(2, 2, S1r)}}, {1, {expectOrReport(2, 4, S1f)}}},
    {0, 2, 4, 1, 3}};

constexpr PhaseTable kOutPhase{
    1,
    {{2, {reportDiff(1, 1, S2f), reportDiff(2, 4, S1r)}}, {2, {reportDiff(1, 3, S2r), reportDiff(2, 2, S1f)}}},
    {{6,
      {reportOrdered(1, 2, S1f), reportOrdered(2, 1, S2f), expectGreater(1, 2, S1f), expectGreater(2, 1, S2f),
       expectLimitLess(2, 1, S1f), expectLimit(1, S2f)}},
     {6,
      {reportOrdered(1, 4, S1r), reportOrdered(2, 3, S2r), expectGreater(1, 4, S1r), expectGreater(2, 3, S2r),
       expectLimitLess(4, 3, S1r), expectLimit(3, S2r)}}},
    {{1, {possible(1, 1, S2f)}}, {1, {possible(1, 3, S2r)}}},
    {{1, {expectOrReport(1, 1, S2f)}}, {1, {expectOrReport(1, 3, S2r)}}},
    {{1, {possible(2, 2, S1f)}}, {1, {possible(2, 4, S1r)}}},
    {{1, {expectOrReport(2, 2, S1f)}}, {1, {expectOrReport(2, 4, S1r)}}},
    {0, 4, 2, 3, 1}};

// One skew check's signal: its value, last value and event, its delay and
// 'LAST_EVENT, and the record fields of its two latest event times.
struct SkewSignal {
  const Tova__s1* signal;
  int valueOffset;
  long long delay;
  int old1, old2;  // offsets in VitalSkewDataType

  char value() const { return signalValue(signal, valueOffset); }
  char last() const { return lastValue(signal, valueOffset); }
  bool event() const { return signal->__f2(); }
};

// The statics of a skew check, in declaration order.
struct SkewStatics {
  Tova__s4& reporttype;
  Tova__s4& expectedtype;
  Tova__s4& reporttime;
  Tova__s4& triggerdelay;
  Tova__s4& violationcertain;
};

struct Name {
  const char* bytes;
  const TovaConstraints* bounds;
};

// The skew check of one phase.
void skewCheck(Ieee_vital_timing& p, const PhaseTable& table, const SkewStatics& statics, Tova__s7* process,
               char* violation, char* skewData, const SkewSignal (&s)[2], const Name (&names)[2],
               const long long (&limit)[4], char checkEnabled, char xOn, char msgOn, char msgSeverity,
               Name headerMsg, Tova__s1* trigger, int triggerOffset, int triggerValueOffset,
               Tova__s2* triggerDriver) {
  char& reportType = byteVar(statics.reporttype, None);
  byteVar(statics.expectedtype, None);
  TimeVar reportTime(statics.reporttime, kTimeLeft), triggerDelay(statics.triggerdelay, kTimeLeft);
  char& violationCertain = byteVar(statics.violationcertain, 1);
  const long long noTrigger = timeAt(p.notrigger.value);
  *violation = SL::Zero;
  reportType = None;
  triggerDelay = noTrigger;
  char& expected = skewData[kExpectedType];
  const long long t = now();

  if (checkEnabled) {
    auto D = [&](int i) { return s[i - 1].delay; };
    auto L = [&](int k) { return limit[k - 1]; };
    auto report = [&](char kind, long long at) {
      reportType = kind;
      reportTime = at;
    };
    auto expect = [&](char kind, long long after) {
      expected = kind;
      triggerDelay = after;
    };

    if (expected != None) {
      if (trigger->__f2()) {
        report(expected, timeDiff(t, expected == S1r || expected == S1f ? D(1) : D(2)));
        expected = None;
      } else if ((s[0].event() || s[1].event()) && s[0].value() != SL::X && s[1].value() != SL::X) {
        triggerDelay = 0;
        expected = None;
      }
    }

    const bool agree = (s[0].value() == s[1].value()) == (table.phase == 0);
    const Cases* cases = nullptr;
    const SkewSignal* edgeOf = &s[0];
    if (s[0].event() && s[1].event()) {
      cases = agree ? &table.bothAgree : &table.bothDisagree;
    } else if (s[0].event()) {
      cases = agree ? &table.signal1Agree : &table.signal1Disagree;
    } else if (s[1].event()) {
      cases = agree ? &table.signal2Agree : &table.signal2Disagree;
      edgeOf = &s[1];
    }
    const char old = edgeOf->last(), now_ = edgeOf->value();
    const Rule* rule = nullptr;
    if (cases && p.posedge.value[old * 9 + now_])
      rule = &cases->rise;
    else if (cases && p.negedge.value[old * 9 + now_])
      rule = &cases->fall;
    for (int c = 0; rule && c < rule->count; ++c) {
      const Clause& cl = rule->clauses[c];
      const int a = cl.a, b = 3 - cl.a;
      bool decided = true;
      switch (cl.op) {
        case Op::ReportDiffAtLeast:
          decided = timeDiff(D(a), D(b)) >= L(cl.k);
          if (decided) report(cl.kind, timeSum(timeDiff(t, D(a)), L(cl.k)));
          break;
        case Op::ReportOrdered:
          decided = D(a) >= D(b) && D(b) > L(cl.k);
          if (decided) report(cl.kind, timeSum(timeDiff(t, D(b)), L(cl.k)));
          break;
        case Op::ExpectGreater:
          decided = D(a) > D(b);
          if (decided) expect(cl.kind, timeDiff(timeSum(D(a), L(cl.k)), D(b)));
          break;
        case Op::ExpectLimitLess:
          decided = L(cl.k) < L(cl.j);
          if (decided) expect(cl.kind, L(cl.k));
          break;
        case Op::ExpectLimit:
          expect(cl.kind, L(cl.k));
          break;
        case Op::ExpectOrReport:
          if (timeDiff(D(a), D(b)) < L(cl.k))
            expect(cl.kind, timeDiff(timeSum(D(b), L(cl.k)), D(a)));
          else
            report(cl.kind, timeDiff(timeSum(t, L(cl.k)), D(a)));
          break;
        case Op::Possible: {
          const SkewSignal& other = s[b - 1];
          decided = timeDiff(D(a), L(cl.k)) > timeSum(other.signal->getLastEvent(), D(b)) &&
                    timeDiff(timeAt(skewData + other.old2), D(b)) > timeSum(timeDiff(t, D(a)), L(cl.k));
          if (decided) {
            violationCertain = 0;
            report(cl.kind, timeDiff(timeSum(t, L(cl.k)), D(a)));
          }
          break;
        }
      }
      if (decided) break;
    }

    if (reportType != None) {
      if (msgOn) {
        // A report names the signal that failed to follow second.
        const bool ofSignal1 = reportType == S1r || reportType == S1f;
        const Name& first = names[ofSignal1 ? 1 : 0];
        const Name& second = names[ofSignal1 ? 0 : 1];
        p.FUH(process, first.bytes, first.bounds, second.bytes, second.bounds,
              L(table.reportLimit[static_cast<int>(reportType)]), reportTime, headerMsg.bytes, headerMsg.bounds,
              msgSeverity, table.phase, violationCertain);
      }
      if (xOn) *violation = SL::X;
      expected = None;
    }
    if (triggerDelay != noTrigger) {
      const char value = trigger->value[triggerValueOffset];
      if (triggerDelay != 0)
        driveTransport(triggerDriver, triggerOffset, IeeeStd_logic_1164->G1M(value), triggerDelay);
      else
        driveTransport(triggerDriver, triggerOffset, value, 0);
    }
  }

  for (const SkewSignal& sig : s)
    if (sig.event() && timeAt(skewData + sig.old1) != t) {
      setTimeAt(skewData + sig.old2, timeAt(skewData + sig.old1));
      setTimeAt(skewData + sig.old1, t);
    }
}

}  // namespace

// ---- VitalInPhaseSkewCheck

void Ieee_vital_timing::Ge9(Tova__s7* process, char* violation, char* skewData, Tova__s1* signal1, int,
                            int signal1ValueOffset, const char* signal1Name, const TovaConstraints* signal1NameBounds,
                            long long signal1Delay, Tova__s1* signal2, int, int signal2ValueOffset,
                            const char* signal2Name, const TovaConstraints* signal2NameBounds,
                            long long signal2Delay, long long skewS1S2RiseRise, long long skewS2S1RiseRise,
                            long long skewS1S2FallFall, long long skewS2S1FallFall, char checkEnabled, char xOn,
                            char msgOn, char msgSeverity, const char* headerMsg,
                            const TovaConstraints* headerBounds, Tova__s1* trigger, int triggerOffset,
                            int triggerValueOffset, Tova__s2* triggerDriver) {
  static Tova__s4 VXp("reporttype", &VitalSkewExpectedType, nullptr, true);
  static Tova__s4 VXr("expectedtype", &VitalSkewExpectedType, nullptr, true);
  static Tova__s4 VXt("reporttime", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VXv("triggerdelay", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VXx("violationcertain", TovaStandardPkg::Boolean, nullptr, true);
  skewCheck(*this, kInPhase, SkewStatics{VXp, VXr, VXt, VXv, VXx}, process, violation, skewData,
            {SkewSignal{signal1, signal1ValueOffset, signal1Delay, kSignal1Old1, kSignal1Old2},
             SkewSignal{signal2, signal2ValueOffset, signal2Delay, kSignal2Old1, kSignal2Old2}},
            {Name{signal1Name, signal1NameBounds}, Name{signal2Name, signal2NameBounds}},
            {skewS1S2RiseRise, skewS2S1RiseRise, skewS1S2FallFall, skewS2S1FallFall}, checkEnabled, xOn, msgOn,
            msgSeverity, Name{headerMsg, headerBounds}, trigger, triggerOffset, triggerValueOffset, triggerDriver);
}

// ---- VitalOutPhaseSkewCheck

void Ieee_vital_timing::GeY(Tova__s7* process, char* violation, char* skewData, Tova__s1* signal1, int,
                            int signal1ValueOffset, const char* signal1Name, const TovaConstraints* signal1NameBounds,
                            long long signal1Delay, Tova__s1* signal2, int, int signal2ValueOffset,
                            const char* signal2Name, const TovaConstraints* signal2NameBounds,
                            long long signal2Delay, long long skewS1S2RiseFall, long long skewS2S1RiseFall,
                            long long skewS1S2FallRise, long long skewS2S1FallRise, char checkEnabled, char xOn,
                            char msgOn, char msgSeverity, const char* headerMsg,
                            const TovaConstraints* headerBounds, Tova__s1* trigger, int triggerOffset,
                            int triggerValueOffset, Tova__s2* triggerDriver) {
  static Tova__s4 V16u("reporttype", &VitalSkewExpectedType, nullptr, true);
  static Tova__s4 V16w("expectedtype", &VitalSkewExpectedType, nullptr, true);
  static Tova__s4 V16y("reporttime", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 V16A("triggerdelay", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 V16C("violationcertain", TovaStandardPkg::Boolean, nullptr, true);
  skewCheck(*this, kOutPhase, SkewStatics{V16u, V16w, V16y, V16A, V16C}, process, violation, skewData,
            {SkewSignal{signal1, signal1ValueOffset, signal1Delay, kSignal1Old1, kSignal1Old2},
             SkewSignal{signal2, signal2ValueOffset, signal2Delay, kSignal2Old1, kSignal2Old2}},
            {Name{signal1Name, signal1NameBounds}, Name{signal2Name, signal2NameBounds}},
            {skewS1S2RiseFall, skewS2S1RiseFall, skewS1S2FallRise, skewS2S1FallRise}, checkEnabled, xOn, msgOn,
            msgSeverity, Name{headerMsg, headerBounds}, trigger, triggerOffset, triggerValueOffset, triggerDriver);
}
