// VITAL_Primitives delay-schedule algebra: input path and enable schedule
// updates, output delays, and the schedules of the gates, multiplexers and
// decoders.
#include <climits>
#include <new>

#include "vital_primitives_body.h"

using namespace vital_primitives_body;

namespace {

constexpr int kSched = 40;  // bytes of a SchedType

// A SchedType value: absolute times at which the output changes because an
// input went to 0, to 1 or to an unknown value, and the matching glitch
// times.
struct Sched {
  // The field order is the byte layout of a SchedType, because of and store copy the structure as
  // a whole. kTimeHigh in a field means that the change is not going to happen.
  long long inp0, inp1, inpX, glch0, glch1;

  static Sched of(const char* bytes) {
    Sched s;
    std::memcpy(&s, bytes, kSched);
    return s;
  }
  void store(char* bytes) const { std::memcpy(bytes, this, kSched); }
};
// Five 8-byte fields without padding make the 40 bytes; any other size would make the copies cut
// off or overrun a schedule.
static_assert(sizeof(Sched) == kSched);

// EdgeType positions.
enum Edge : char { EU, EX, E0, E1, EFall, ERise, EF, ER, Ef, Er, Ex, EV };

Ieee_vital_primitives& primitives() { return *IeeeVital_primitives; }
long long Min(long long a, long long b) { return primitives().FjF(a, b); }
long long Max(long long a, long long b) { return primitives().Fkb(a, b); }
long long GMT(long long a, long long b) { return primitives().Fkt(a, b); }

// An input schedule after an edge: toZero and toOne are the delays of a
// change of the output to 0 and to 1, xDelay that of a change to 'X'.
void updatePath(char* bytes, char edge, long long toZero, long long toOne, long long xDelay) {
  Sched s = Sched::of(bytes);
  const long long t = now();
  // An edge not listed below leaves the stored schedule untouched, because the default branch
  // returns before store.
  switch (edge) {
    case EFall:
    case EF:
      // An input that fell cannot bring a change through 1, so inp1 becomes kTimeHigh. At 10 ns
      // with toZero 3 ns, inp0, glch0 and inpX become 13 ns. glch1 keeps its time from the
      // previous rise, which schedDelay later reads as the glitch time for a '0' output.
      s.inp1 = kTimeHigh;
      s.inp0 = s.glch0 = s.inpX = timeAdd(t, toZero);
      break;
    case ERise:
    case ER:
      // Mirror of the falling case: glch0 is what survives from the earlier fall.
      s.inp0 = kTimeHigh;
      s.inp1 = s.glch1 = s.inpX = timeAdd(t, toOne);
      break;
    case Ef:
      // These edges end in an unknown value, so neither 0 nor 1 has an arrival time. Both glitch
      // times stay as they were, and the delay follows the direction of the edge.
      s.inp0 = s.inp1 = kTimeHigh;
      s.inpX = timeAdd(t, toZero);
      break;
    case Er:
      s.inp0 = s.inp1 = kTimeHigh;
      s.inpX = timeAdd(t, toOne);
      break;
    case Ex:
      s.inp0 = s.inp1 = kTimeHigh;
      // Here the direction is unknown too, and xDelay is used; the path helpers pass the smaller
      // of their two delays for it.
      s.inpX = timeAdd(t, xDelay);
      break;
    default:
      return;
  }
  s.store(bytes);
}

long long timeAt(const char* delays, int k) {
  long long t;
  // Copied bytewise, so the delay array needs no particular alignment. k counts 8-byte times from
  // the start of the array and is not checked.
  std::memcpy(&t, delays + 8 * k, 8);
  return t;
}

// BufPath and InvPath: tr01 and tr10 as the delays to 1 and to 0, or the
// other way round.
void bufPath(char* schd, char edge, const char* tpd) {
  const long long tr01 = timeAt(tpd, 0), tr10 = timeAt(tpd, 1);
  // With tr01 = 2 ns and tr10 = 3 ns, a falling input sets inp0 to 3 ns from now, since the output
  // falls with it. An edge to an unknown value from an unknown direction takes 2 ns.
  updatePath(schd, edge, tr10, tr01, Min(tr10, tr01));
}
void invPath(char* schd, char edge, const char* tpd) {
  const long long tr01 = timeAt(tpd, 0), tr10 = timeAt(tpd, 1);
  // The output moves against the input, so a falling input uses tr01, the delay of a rising
  // output. The schedule still records the input's own direction; the operators swap it later
  // through Not.
  updatePath(schd, edge, tr01, tr10, Min(tr10, tr01));
}

// The array forms: element n of each array in the order of Schd's range.
template <void (*Path)(char*, char, const char*)>
void paths(char* schd, const TovaConstraints* schdBounds, const char* iedg, const TovaConstraints* iedgBounds,
           const char* tpd, const TovaConstraints* tpdBounds) {
  const TovaConstraints& b = *schdBounds;
  for (int k = 0; k < b.length(); ++k) {
    const int n = b.left + k * b.direction;
    // The same index number is looked up in all three arrays, unlike a pairing by position. iedg
    // and tpd must therefore cover the range of Schd, or their index checks fail.
    const char edge = iedg[at(*iedgBounds, n)];
    // The stride of 16 is one delay pair, tr01 and tr10, of 8 bytes each.
    Path(schd + kSched * k, edge, tpd + 16 * at(*tpdBounds, n));
  }
}

// A schedule result: the static z filled, then a fresh transient copy, so
// nested calls never share one.
char* result(Tova__s4& z, const Sched& s) {
  z.setDefaultValue(nullptr);
  s.store(z.value);
  return transientBytes(z.value, 1, kSched);
}

// A schedule result that lives in no static (the recursive forms).
char* fresh(const Sched& s) {
  // The recursive forms use this where a static result would be shared between the levels of the
  // recursion.
  char* bytes = TovaMemPool::getTransientMemory(kSched);
  s.store(bytes);
  return bytes;
}

// "not", "and" as one schedule operation each.
const char* Not(const char* s) { return primitives().F144(s); }
const char* And(const char* a, const char* b) { return primitives().F14y(a, b); }
const char* Or(const char* a, const char* b) { return primitives().F15m(a, b); }

// Element i of an array viewed as (length downto 1), after the check.
const char* viewed(const char* bytes, int length, int i, int size) {
  // Element 1 is the last one stored and element length the first, so i counts from the right end
  // whatever bounds the caller's array has.
  return bytes + static_cast<std::ptrdiff_t>(size) * at(length, 1, Tova::Downto, i);
}

}  // namespace

// ---- input path and enable updates

void Ieee_vital_primitives::FJ5(Tova__s7*, char* schd, char iedg, const char* tpd) { bufPath(schd, iedg, tpd); }

void Ieee_vital_primitives::FKG(Tova__s7*, char* schd, const TovaConstraints* schdBounds, const char* iedg,
                                const TovaConstraints* iedgBounds, const char* tpd, const TovaConstraints* tpdBounds) {
  paths<bufPath>(schd, schdBounds, iedg, iedgBounds, tpd, tpdBounds);
}

void Ieee_vital_primitives::FMP(Tova__s7*, char* schd, char iedg, const char* tpd) { invPath(schd, iedg, tpd); }

void Ieee_vital_primitives::FPn(Tova__s7*, char* schd, const TovaConstraints* schdBounds, const char* iedg,
                                const TovaConstraints* iedgBounds, const char* tpd, const TovaConstraints* tpdBounds) {
  paths<invPath>(schd, schdBounds, iedg, iedgBounds, tpd, tpdBounds);
}

// VitalDelayType01Z: tr01, tr10, tr0z, trz1, tr1z, trz0.
void Ieee_vital_primitives::FRy(Tova__s7*, char* schd1, char* schd0, char iedg, const char* tpd) {
  const long long x = Min(timeAt(tpd, 1), timeAt(tpd, 0));
  // schd1 covers the output's '1' and schd0 its '0'. Enable going to 1 turns the output on (trz1,
  // trz0) and going to 0 turns it off (tr1z, tr0z). With trz1 = 4 ns, a rise of enable at 10 ns
  // sets inp1 of schd1 to 14 ns.
  updatePath(schd1, iedg, timeAt(tpd, 4), timeAt(tpd, 3), x);
  updatePath(schd0, iedg, timeAt(tpd, 2), timeAt(tpd, 5), x);
}

void Ieee_vital_primitives::FUe(Tova__s7*, char* schd1, char* schd0, char iedg, const char* tpd) {
  const long long x = Min(timeAt(tpd, 1), timeAt(tpd, 0));
  // The enable works the other way round from FRy: going to 0 turns the output on, so the turn-on
  // delays trz1 and trz0 are passed as toZero and the turn-off delays as toOne.
  updatePath(schd1, iedg, timeAt(tpd, 3), timeAt(tpd, 4), x);
  updatePath(schd0, iedg, timeAt(tpd, 5), timeAt(tpd, 2), x);
}

// ---- GetSchedDelay

namespace {

// Steps 1 to 3 of the two-state GetSchedDelay on one element.
void schedDelay(Tova__s4& tim, Tova__s4& glch, long long& newDelay, long long& glchDelay, char newValue,
                char curValue, const char* outSched) {
  // Works on a copy of the schedule. The case below picks the arrival time of the new value
  // together with the glitch time of the opposite one.
  const Sched s = Sched::of(outSched);
  switch (logic().G66(newValue)) {
    case SL::Zero:
      setTime(tim, s.inp0);
      setTime(glch, s.glch1);
      break;
    case SL::One:
      setTime(tim, s.inp1);
      setTime(glch, s.glch0);
      break;
    default:
      setTime(tim, s.inpX);
      // A negative time marks that no glitch is to be considered, as an unknown value has no
      // opposite value to glitch to.
      setTime(glch, -1 * kNs);
  }
  // A glitch time is kept only for an output that returns to the value it already has. When the
  // value really changes, the marker replaces it.
  if (curValue != newValue) setTime(glch, -1 * kNs);
  newDelay = timeSub(timeOf(tim), now());
  // The marker is passed on as it is, while a real time becomes a delay from now. With now 10 ns,
  // inp0 13 ns and glch1 12 ns, an output staying at '0' gets a delay of 3 ns and a glitch delay
  // of 2 ns; VitalGlitchOnEvent treats a value of zero or less as no glitch delay.
  glchDelay = timeOf(glch) < 0 ? timeOf(glch) : timeSub(timeOf(glch), now());
}

}  // namespace

void Ieee_vital_primitives::FWY(Tova__s7*, long long& newDelay, long long& glchDelay, char newValue, char curValue,
                                const char* outSched) {
  static Tova__s4 VX1("tim", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VX3("glch", TovaStandardPkg::Time, nullptr, true);
  setTime(VX1, kTimeLeft);
  setTime(VX3, kTimeLeft);
  schedDelay(VX1, VX3, newDelay, glchDelay, newValue, curValue, outSched);
}

void Ieee_vital_primitives::FXZ(Tova__s7*, char* newDelay, const TovaConstraints* newDelayBounds, char* glchDelay,
                                const TovaConstraints* glchDelayBounds, const char* newValue,
                                const TovaConstraints* newValueBounds, const char* curValue,
                                const TovaConstraints* curValueBounds, const char* outSched,
                                const TovaConstraints* outSchedBounds) {
  static Tova__s4 VY2("tim", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VY4("glch", TovaStandardPkg::Time, nullptr, true);
  setTime(VY2, kTimeLeft);
  setTime(VY4, kTimeLeft);
  // The length of newDelay sets the number of elements, and every array is counted from its right
  // end. An array that is too short fails its index check, which happens at the leftmost element,
  // the first one handled.
  for (int n = newDelayBounds->length(); n >= 1; --n) {
    long long d, g;
    schedDelay(VY2, VY4, d, g, *viewed(newValue, newValueBounds->length(), n, 1),
               *viewed(curValue, curValueBounds->length(), n, 1), viewed(outSched, outSchedBounds->length(), n, kSched));
    std::memcpy(newDelay + 8 * at(newDelayBounds->length(), 1, Tova::Downto, n), &d, 8);
    std::memcpy(glchDelay + 8 * at(glchDelayBounds->length(), 1, Tova::Downto, n), &g, 8);
  }
}

namespace {
// Packs two value codes into one switch label. Codes are below 16, so pairs cannot collide: '0'
// (2) followed by '1' (3) gives 35. It is constexpr because case labels need constants.
constexpr int key(char cur, char next) { return cur * 16 + next; }
}  // namespace

// The three-state output: by the pair (To_X01Z(CurValue), To_X01Z(NewValue)).
void Ieee_vital_primitives::F100(Tova__s7*, long long& newDelay, long long& glchDelay, char newValue, char curValue,
                                 const char* outSched, const char* enSched1, const char* enSched0) {
  static Tova__s4 V109("tim", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 V10b("glch", TovaStandardPkg::Time, nullptr, true);
  // e1 is the enable schedule for driving '1' and e0 the one for driving '0', in the order FRy and
  // FUe fill them. Their inp1 is used as the time of turning on and their inp0 as that of turning
  // off.
  const Sched out = Sched::of(outSched), e1 = Sched::of(enSched1), e0 = Sched::of(enSched0);
  const long long t = now();
  long long tim = kTimeLeft, glch = kTimeLeft;
  switch (key(logic().G5v(curValue), logic().G5v(newValue))) {
    // An output driven to '0' needs both the data and the enable to have arrived, hence the later
    // of the two times.
    case key(SL::Zero, SL::Zero): tim = Max(out.inp0, e0.inp1); glch = GMT(out.glch1, e0.glch0); break;
    case key(SL::Zero, SL::One): tim = Max(out.inp1, e1.inp1); glch = e1.glch0; break;
    // Going to 'Z' depends on the enable alone. The data matters just for the glitch: a '1'
    // arriving before the output is switched off could show for a moment.
    case key(SL::Zero, SL::Z): tim = e0.inp0; glch = out.glch1; break;
    case key(SL::One, SL::Zero): tim = Max(out.inp0, e0.inp1); glch = e0.glch0; break;
    case key(SL::One, SL::One): tim = Max(out.inp1, e1.inp1); glch = GMT(out.glch0, e1.glch0); break;
    case key(SL::One, SL::Z): tim = e1.inp0; glch = out.glch0; break;
    case key(SL::One, SL::X): tim = Max(out.inpX, e0.inpX); glch = 0; break;
    // Coming from 'Z', a glitch is considered only while the data's glch0 is still ahead of now.
    // Otherwise glch is 0, which ends up as 0 minus now and so is not a positive glitch delay.
    case key(SL::Z, SL::Zero): tim = Max(out.inp0, e0.inp1); glch = out.glch0 > t ? Max(out.glch1, e1.inp1) : 0; break;
    case key(SL::Z, SL::One): tim = Max(out.inp1, e1.inp1); glch = out.glch1 > t ? Max(out.glch0, e0.inp1) : 0; break;
    case key(SL::Z, SL::Z): tim = Max(e1.inpX, e0.inpX); glch = 0; break;
    case key(SL::X, SL::Zero): tim = Max(out.inp0, e0.inp1); glch = 0; break;
    case key(SL::X, SL::One): tim = Max(out.inp1, e1.inp1); glch = 0; break;
    case key(SL::X, SL::Z): tim = Max(e1.inpX, e0.inpX); glch = 0; break;
    default: tim = Max(out.inpX, e1.inpX); glch = 0;  // "0X", "ZX", "XX"
  }
  setTime(V109, tim);
  setTime(V10b, glch);
  newDelay = timeSub(tim, t);
  // As in schedDelay, a negative glitch time is a marker and is handed on without subtracting now.
  glchDelay = glch < 0 ? glch : timeSub(glch, t);
}

// ---- schedule operators

char* Ieee_vital_primitives::F144(const char* s) {
  static Tova__s4 V147("z", &SchedType, nullptr, true);
  const Sched a = Sched::of(s);
  // Inverting exchanges the times for 0 and 1, for arrival and glitch alike; the time of an
  // unknown value is the same for both polarities.
  return result(V147, Sched{a.inp1, a.inp0, a.inpX, a.glch1, a.glch0});
}

char* Ieee_vital_primitives::F14y(const char* a, const char* b) {
  static Tova__s4 V14B("z", &SchedType, nullptr, true);
  const Sched x = Sched::of(a), y = Sched::of(b);
  // The output falls with the first input to reach 0 and rises with the last one to reach 1.
  // Inputs with inp0 at 5 and 7 ns give 5 ns, and inp1 at 4 and 9 ns give 9 ns. An input that does
  // not go to 1 has kTimeHigh there, which Max carries into the result.
  return result(V14B, Sched{Min(x.inp0, y.inp0), Max(x.inp1, y.inp1), GMT(x.inpX, y.inpX), GMT(x.glch0, y.glch0),
                            Max(x.glch1, y.glch1)});
}

char* Ieee_vital_primitives::F15m(const char* a, const char* b) {
  static Tova__s4 V15q("z", &SchedType, nullptr, true);
  const Sched x = Sched::of(a), y = Sched::of(b);
  // The roles of F14y exchanged: the first input to reach 1 raises the output and the last to
  // reach 0 lowers it.
  return result(V15q, Sched{Max(x.inp0, y.inp0), Min(x.inp1, y.inp1), GMT(x.inpX, y.inpX), Max(x.glch0, y.glch0),
                            GMT(x.glch1, y.glch1)});
}

char* Ieee_vital_primitives::F16a(const char* a, const char* b) {
  static Tova__s4 V16d("z", &SchedType, nullptr, true);
  const Sched x = Sched::of(a), y = Sched::of(b);
  // Same times as F14y followed by F144, worked out in one step. The output's 0 comes from the
  // later inp1 and its 1 from the earlier inp0.
  return result(V16d, Sched{Max(x.inp1, y.inp1), Min(x.inp0, y.inp0), GMT(x.inpX, y.inpX), Max(x.glch1, y.glch1),
                            GMT(x.glch0, y.glch0)});
}

char* Ieee_vital_primitives::F16Z(const char* a, const char* b) {
  static Tova__s4 V172("z", &SchedType, nullptr, true);
  const Sched x = Sched::of(a), y = Sched::of(b);
  // Same times as F15m followed by F144: the first input to reach 1 lowers the output and the last
  // to reach 0 raises it.
  return result(V172, Sched{Min(x.inp1, y.inp1), Max(x.inp0, y.inp0), GMT(x.inpX, y.inpX), GMT(x.glch1, y.glch1),
                            Max(x.glch0, y.glch0)});
}

// ---- exclusive or and nor

char* Ieee_vital_primitives::F17S(const char* ab, const char* ai, const char* bb, const char* bi) {
  static Tova__s4 V17V("z", &SchedType, nullptr, true);
  const Sched a = Sched::of(ab), na = Sched::of(ai), b = Sched::of(bb), nb = Sched::of(bi);
  Sched z;
  // The output is 1 when the inputs differ, so one input must have reached 1 and one 0. If a rises
  // at 5 ns and b falls at 6 ns, with the other times at kTimeHigh, the two inner minima are 6 and
  // 5 and the result is 6 ns. The times to 0 come from the inverting paths and those to 1 from the
  // buffered ones.
  z.inp1 = Max(Min(na.inp0, nb.inp0), Min(a.inp1, b.inp1));
  // For a 0 the inputs must agree, so each inner Max waits until both are 1 or both are 0, and Min
  // takes whichever agreement comes about. If it is ruled out, its Max is kTimeHigh.
  z.inp0 = Min(Max(na.inp1, nb.inp1), Max(a.inp0, b.inp0));
  // Uses the latest of all four unknown times, where the two-input operators above use GMT.
  z.inpX = Max(Max(na.inpX, nb.inpX), Max(a.inpX, b.inpX));
  z.glch1 = Max(GMT(na.glch0, nb.glch0), GMT(a.glch1, b.glch1));
  z.glch0 = GMT(Max(na.glch1, nb.glch1), Max(a.glch0, b.glch0));
  return result(V17V, z);
}

char* Ieee_vital_primitives::F19r(const char* ab, const char* ai, const char* bb, const char* bi) {
  static Tova__s4 V19u("z", &SchedType, nullptr, true);
  const Sched a = Sched::of(ab), na = Sched::of(ai), b = Sched::of(bb), nb = Sched::of(bi);
  Sched z;
  // Here differing inputs give 0, so the formulas of F17S serve the opposite output value. The
  // path kinds move as well: the buffered schedules supply the times to 0 and the inverted ones
  // the times to 1.
  z.inp0 = Max(Min(a.inp0, b.inp0), Min(na.inp1, nb.inp1));
  z.inp1 = Min(Max(a.inp1, b.inp1), Max(na.inp0, nb.inp0));
  z.inpX = Max(Max(a.inpX, b.inpX), Max(na.inpX, nb.inpX));
  z.glch0 = Max(GMT(a.glch0, b.glch0), GMT(na.glch1, nb.glch1));
  z.glch1 = GMT(Max(a.glch1, b.glch1), Max(na.glch0, nb.glch0));
  return result(V19u, z);
}

namespace {

using Exclusive2 = char* (Ieee_vital_primitives::*)(const char*, const char*, const char*, const char*);

// The three- and four-input forms: the outer two-input form over the
// buffered and the inverted exclusive or of the first two inputs, and of
// the last two (four inputs) or the third's own schedules (three).
char* exclusive3(Exclusive2 outer, const char* ab, const char* ai, const char* bb, const char* bi, const char* cb,
                 const char* ci) {
  Ieee_vital_primitives& p = primitives();
  // The inner form is F17S whatever outer is, so for exclusive nor the inversion takes place once,
  // in the outer step.
  const char* buffered = p.F17S(ab, ai, bb, bi);
  // The same inner gate with the buffered and inverted schedules of each input exchanged. It
  // stands for the inverting path through the first stage, which outer expects as its second
  // argument.
  const char* inverted = p.F17S(ai, ab, bi, bb);
  return transientBytes((p.*outer)(buffered, inverted, cb, ci), 1, kSched);
}

char* exclusive4(Exclusive2 outer, const char* ab, const char* ai, const char* bb, const char* bi, const char* cb,
                 const char* ci, const char* db, const char* di) {
  Ieee_vital_primitives& p = primitives();
  // The pair c and d is reduced to one buffered and one inverted schedule, which then act as the
  // third input of the three-input form.
  const char* cdBuffered = p.F17S(cb, ci, db, di);
  const char* cdInverted = p.F17S(ci, cb, di, db);
  return exclusive3(outer, ab, ai, bb, bi, cdBuffered, cdInverted);
}

}  // namespace

char* Ieee_vital_primitives::F1b3(const char* ab, const char* ai, const char* bb, const char* bi, const char* cb,
                                  const char* ci) {
  return exclusive3(&Ieee_vital_primitives::F17S, ab, ai, bb, bi, cb, ci);
}

char* Ieee_vital_primitives::F1bD(const char* ab, const char* ai, const char* bb, const char* bi, const char* cb,
                                  const char* ci) {
  return exclusive3(&Ieee_vital_primitives::F19r, ab, ai, bb, bi, cb, ci);
}

char* Ieee_vital_primitives::F1cg(const char* ab, const char* ai, const char* bb, const char* bi, const char* cb,
                                  const char* ci, const char* db, const char* di) {
  return exclusive4(&Ieee_vital_primitives::F17S, ab, ai, bb, bi, cb, ci, db, di);
}

char* Ieee_vital_primitives::F1d5(const char* ab, const char* ai, const char* bb, const char* bi, const char* cb,
                                  const char* ci, const char* db, const char* di) {
  return exclusive4(&Ieee_vital_primitives::F19r, ab, ai, bb, bi, cb, ci, db, di);
}

namespace {

// VitalXOR and VitalXNOR over schedule arrays indexed from 1: the outer
// two-input form over the inner VitalXOR of all but the last input. One
// input gives its own schedule (buffered for XOR, inverted for XNOR) and
// none an all-zero one, where the recursion would otherwise never end.
template <char* (Ieee_vital_primitives::*Outer)(const char*, const char*, const char*, const char*)>
char* exclusive(Ieee_vital_primitives& p, const char* sb, const TovaConstraints* sbBounds, const char* si,
                const TovaConstraints* siBounds, bool inverting) {
  const Tova__s4 leng("leng", TovaStandardPkg::Integer, TovaSA::intToMem(sbBounds->length()), true);
  const int n = intOf(leng);
  // Without inputs there is nothing to fold. The test comes before any index is used, as element 1
  // does not exist then.
  if (n <= 0) return fresh(Sched{0, 0, 0, 0, 0});
  if (n == 1) return transientBytes(inverting ? si + kSched * at(*siBounds, 1) : sb + kSched * at(*sbBounds, 1), 1, kSched);
  if (n == 2) {
    const char* b1 = sb + kSched * at(*sbBounds, 1);
    const char* i1 = si + kSched * at(*siBounds, 1);
    const char* b2 = sb + kSched * at(*sbBounds, 2);
    const char* i2 = si + kSched * at(*siBounds, 2);
    return transientBytes((p.*Outer)(b1, i1, b2, i2), 1, kSched);
  }
  const TovaConstraints inner = range(1, n - 1, Tova::To);
  const char* sbInner = sb + kSched * sliceAt(*sbBounds, 1, n - 1, Tova::To);
  const char* siInner = si + kSched * sliceAt(*siBounds, 1, n - 1, Tova::To);
  // The inner calls go through F1dH even when Outer is F19r, so that an exclusive nor of n inputs
  // inverts once. Two inner calls are made per level, so each further input about doubles the
  // work.
  const char* buffered = p.F1dH(sbInner, &inner, siInner, &inner);
  const char* inverted = p.F1dH(siInner, &inner, sbInner, &inner);
  const char* last = sb + kSched * at(*sbBounds, n);
  const char* lastInverted = si + kSched * at(*siBounds, n);
  return transientBytes((p.*Outer)(buffered, inverted, last, lastInverted), 1, kSched);
}

}  // namespace

char* Ieee_vital_primitives::F1dH(const char* sb, const TovaConstraints* sbBounds, const char* si,
                                  const TovaConstraints* siBounds) {
  return exclusive<&Ieee_vital_primitives::F17S>(*this, sb, sbBounds, si, siBounds, false);
}

char* Ieee_vital_primitives::F1eQ(const char* sb, const TovaConstraints* sbBounds, const char* si,
                                  const TovaConstraints* siBounds) {
  return exclusive<&Ieee_vital_primitives::F19r>(*this, sb, sbBounds, si, siBounds, true);
}

// ---- multiplexers

char* Ieee_vital_primitives::F1g2(const char* d1, const char* d0, const char* sb, const char* si) {
  // d1 passes when the select reaches 1 and d0 when it reaches 0. The inverting path's schedule si
  // goes through Not, so that its time for an input at 0 counts as the enabling one. The operands
  // may be nested like this because each operation returns its own copy.
  return transientBytes(Or(And(d1, sb), And(d0, Not(si))), 1, kSched);
}

// Data(3) is the first of four schedules, sb(1) and SI(1) the first of two.
char* Ieee_vital_primitives::F1gt(const char* data, const char* sb, const char* si) {
  // The second stored select, sb(0), decides within each pair; sb(1) then decides between the
  // pairs. Data(3) and Data(2) form the upper pair, Data(1) and Data(0) the lower.
  const char* upper = F1g2(data, data + kSched, sb + kSched, si + kSched);
  const char* lower = F1g2(data + 2 * kSched, data + 3 * kSched, sb + kSched, si + kSched);
  return transientBytes(Or(And(sb, upper), And(Not(si), lower)), 1, kSched);
}

char* Ieee_vital_primitives::F1hq(const char* data, const char* sb, const char* si) {
  const char* upper = F1gt(data, sb + kSched, si + kSched);
  // Eight schedules are stored from Data(7) down, so the lower half begins four schedules in. The
  // first select is skipped for both halves because it picks between them in the next step.
  const char* lower = F1gt(data + 4 * kSched, sb + kSched, si + kSched);
  return transientBytes(Or(And(sb, upper), And(Not(si), lower)), 1, kSched);
}

// Arrays indexed down to 1. For more than three selects the select's last
// schedule goes with the lower half of Data and its inverse with the upper
// half, as the standard has it.
char* Ieee_vital_primitives::F1ir(const char* data, const TovaConstraints* dataBounds, const char* sb,
                                  const TovaConstraints* sbBounds, const char* si, const TovaConstraints* siBounds) {
  const Tova__s4 smsb("smsb", TovaStandardPkg::Integer, TovaSA::intToMem(sbBounds->length()), true);
  const Tova__s4 dmsbhigh("dmsbhigh", TovaStandardPkg::Integer, TovaSA::intToMem(dataBounds->length()), true);
  const Tova__s4 dmsblow("dmsblow", TovaStandardPkg::Integer, TovaSA::intToMem(dataBounds->length() / 2), true);
  const int n = intOf(smsb), high = intOf(dmsbhigh), low = intOf(dmsblow);
  switch (n) {
    case 1: {
      // Element numbers are used here, so the bounds must be numbered down to 1; data element 2
      // belongs to a select of 1 and element 1 to a select of 0.
      const char* d2 = data + kSched * at(*dataBounds, 2);
      const char* d1 = data + kSched * at(*dataBounds, 1);
      const char* s1 = sb + kSched * at(*sbBounds, 1);
      const char* i1 = si + kSched * at(*siBounds, 1);
      return F1g2(d2, d1, s1, i1);
    }
    // The data is handed on by its first byte, which has to be the highest-numbered element, since
    // the fixed-width forms read by stored position.
    case 2: return F1gt(data, sb, si);
    case 3: return F1hq(data, sb, si);
    default: break;
  }
  // Without this exit a call with no selects would go on to take slices with n - 1 below zero.
  if (n <= 0) return fresh(Sched{0, 0, 0, 0, 0});
  const TovaConstraints selects = range(n - 1, 1, Tova::Downto);
  const char* sbRest = sb + kSched * sliceAt(*sbBounds, n - 1, 1, Tova::Downto);
  const char* siRest = si + kSched * sliceAt(*siBounds, n - 1, 1, Tova::Downto);
  const TovaConstraints lowerBounds = range(low, 1, Tova::Downto);
  // With four selects and 16 schedules, low is 8: elements 8 to 1 are the lower half, starting
  // eight schedules in, and elements 16 to 9 the upper half at the start. Both slices are checked
  // against the caller's bounds.
  const char* lowerData = data + kSched * sliceAt(*dataBounds, low, 1, Tova::Downto);
  const TovaConstraints upperBounds = range(high, low + 1, Tova::Downto);
  const char* upperData = data + kSched * sliceAt(*dataBounds, high, low + 1, Tova::Downto);
  const char* lastSb = sb + kSched * at(*sbBounds, n);
  const char* lower = And(lastSb, F1ir(lowerData, &lowerBounds, sbRest, &selects, siRest, &selects));
  const char* lastSi = si + kSched * at(*siBounds, n);
  const char* upper = And(Not(lastSi), F1ir(upperData, &upperBounds, sbRest, &selects, siRest, &selects));
  return transientBytes(Or(lower, upper), 1, kSched);
}

char* Ieee_vital_primitives::F1kB(const char* data, const TovaConstraints* dataBounds, const char* sb,
                                  const TovaConstraints* sbBounds, const char* si, const TovaConstraints* siBounds) {
  static Tova__s4 C1kH("msb", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1kN("ldat", &SchedArray, MKConstr(1, 1, Tova::Downto), nullptr, true);
  // Checked before the power is taken, because 2**width must fit INTEGER.
  checkWidth("VitalMUX", sbBounds->length());
  const int msb = setInt(C1kH, static_cast<int>(TovaType::Pow(2, sbBounds->length())));
  // An object counts its bytes in an int: more schedules than that holds
  // are memory ldat cannot have.
  if (msb > INT_MAX / kSched) throw std::bad_alloc();
  // The static array is resized to this call's 2**width schedules before it is filled; the
  // previous call may have left another size.
  V1kN.resetConstr(msb, 1, Tova::Downto);
  V1kN.setDefaultValue(nullptr);
  const int n = dataBounds->length();
  // Data is counted from its right end, and surplus elements on the left are dropped, in the same
  // way as GeY treats values.
  for (int i = (msb < n ? msb : n); i >= 1; --i)
    std::memcpy(V1kN.value + kSched * at(msb, 1, Tova::Downto, i), viewed(data, n, i, kSched), kSched);
  // Positions without data get defschedand. Two selects with three schedules copy elements 3 to 1
  // and fill element 4.
  for (int i = msb; i >= n + 1; --i)
    std::memcpy(V1kN.value + kSched * at(msb, 1, Tova::Downto, i), defschedand.value, kSched);
  // F1ir addresses selects by number down to 1, so both select arrays are renumbered by their own
  // lengths whatever bounds the caller uses.
  const TovaConstraints selects = range(sbBounds->length(), 1, Tova::Downto);
  const TovaConstraints inverted = range(siBounds->length(), 1, Tova::Downto);
  return transientBytes(F1ir(V1kN.value, V1kN.bounds, sb, &selects, si, &inverted), 1, kSched);
}

// ---- decoders

namespace {

// Element k of an m-select decoder: Enable and t(m-1) and ... and t(0),
// from the left; t(j) is DataB(j) when bit j of k is 1, else not DataI(j).
// DataB(m-1) and DataI(m-1) are the first stored.
char* decoded(Tova__s4& result, TovaConstraints* out, int m, const char* dataB, const char* dataI,
              const char* enable) {
  // m is 1, 2 or 3 from the callers below. The static passed as result must hold exactly 2**m
  // schedules, because the loop writes that many without a check.
  const int count = 1 << m;
  result.setDefaultValue(nullptr);
  for (int k = count - 1; k >= 0; --k) {
    const char* s = enable;
    for (int j = m - 1; j >= 0; --j) {
      const int stored = m - 1 - j;
      // For m = 2 and k = 2, the schedule is enable and DataB(1) and not DataI(0). Data element j
      // lies at position m - 1 - j, as the highest is stored first.
      s = And(s, (k >> j) & 1 ? dataB + kSched * stored : Not(dataI + kSched * stored));
    }
    // Each schedule goes to its mirrored position, so that element count - 1 is leftmost and
    // agrees with the bounds set below.
    std::memcpy(result.value + kSched * (count - 1 - k), s, kSched);
  }
  out->setConstraints(count - 1, 0, Tova::Downto);
  return transientBytes(result.value, count, kSched);
}

}  // namespace

char* Ieee_vital_primitives::F1n2(TovaConstraints* out, const char* dataB, const char* dataI, const char* enable) {
  // The array type must match the select count passed to decoded: one select needs two schedules,
  // as two need four in F1nx and three need eight in F1pN.
  static Tova__s4 V1n5("result", &SchedArray2, nullptr, true);
  return decoded(V1n5, out, 1, dataB, dataI, enable);
}

char* Ieee_vital_primitives::F1nx(TovaConstraints* out, const char* dataB, const char* dataI, const char* enable) {
  static Tova__s4 V1nA("result", &SchedArray4, nullptr, true);
  return decoded(V1nA, out, 2, dataB, dataI, enable);
}

char* Ieee_vital_primitives::F1pN(TovaConstraints* out, const char* dataB, const char* dataI, const char* enable) {
  static Tova__s4 V1pR("result", &SchedArray8, nullptr, true);
  return decoded(V1pR, out, 3, dataB, dataI, enable);
}

// Four or more selects: the decoders of the lower selects under Enable and
// DataB(msb), then under Enable and not DataI(msb), bounded (2**n - 1
// downto 0) as the fixed-width forms are.
char* Ieee_vital_primitives::F1sU(TovaConstraints* out, const char* dataB, const TovaConstraints* dataBBounds,
                                  const char* dataI, const TovaConstraints* dataIBounds, const char* enable) {
  const int n = dataBBounds->length();
  // Stops widths above 30 before the recursion starts, as each select doubles the number of
  // schedules.
  checkWidth("VitalDECODER", n);
  const Tova__s4 dmsb("dmsb", TovaStandardPkg::Integer, TovaSA::intToMem(n - 1), true);
  const int msb = intOf(dmsb);
  const TovaConstraints viewB = range(msb, 0, Tova::Downto);
  // DataI is numbered by its own length, so a DataI of another length than DataB is caught by the
  // index or slice checks, or is read with its top element numbered differently.
  const TovaConstraints viewI = range(dataIBounds->length() - 1, 0, Tova::Downto);
  switch (n) {
    case 0:
      // With no selects the result is the two schedules of defschedarray2, bounded (1 downto 0),
      // and enable is not used.
      out->setConstraints(1, 0, Tova::Downto);
      return transientBytes(defschedarray2.value, 2, kSched);
    case 1: return F1n2(out, dataB + kSched * at(viewB, 0), dataI + kSched * at(viewI, 0), enable);
    case 2: return F1nx(out, dataB + kSched * sliceAt(viewB, 1, 0, Tova::Downto),
                        dataI + kSched * sliceAt(viewI, 1, 0, Tova::Downto), enable);
    case 3: return F1pN(out, dataB + kSched * sliceAt(viewB, 2, 0, Tova::Downto),
                        dataI + kSched * sliceAt(viewI, 2, 0, Tova::Downto), enable);
    default: break;
  }
  // One set of bounds serves both remaining arrays, since restB and restI each point at their
  // element msb - 1 and are renumbered from there.
  const TovaConstraints rest = range(msb - 1, 0, Tova::Downto);
  const char* restB = dataB + kSched * sliceAt(viewB, msb - 1, 0, Tova::Downto);
  const char* restI = dataI + kSched * sliceAt(viewI, msb - 1, 0, Tova::Downto);
  // The top select is merged into the enable, so the smaller decoders need no knowledge of it: the
  // upper half is active when the select is 1, the lower half when it is 0.
  const char* upperEnable = And(enable, dataB + kSched * at(viewB, msb));
  TovaConstraints upperBounds, lowerBounds;
  const char* upper = F1sU(&upperBounds, restB, &rest, restI, &rest, upperEnable);
  const char* lowerEnable = And(enable, Not(dataI + kSched * at(viewI, msb)));
  const char* lower = F1sU(&lowerBounds, restB, &rest, restI, &rest, lowerEnable);
  TovaConstraints joined;
  // The upper half is placed first to keep the highest element leftmost. Four selects join two
  // results of 8 schedules into one bounded (15 downto 0).
  const char* both = TovaBaseArrayType::conCat(nullptr, &joined, &SchedArray, 'a', upper, &upperBounds, 'a', lower,
                                               &lowerBounds, 'e');
  out->setConstraints(joined.length() - 1, 0, Tova::Downto);
  return transientBytes(both, joined.length(), kSched);
}
