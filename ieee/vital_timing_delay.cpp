// IEEE VITAL_Timing: Minimum and Maximum, the error messages, delay
// extension and calculation, path delay selection, and the wire and signal
// delays.
#include "package_members.h"
#include "vital_timing_body.h"

using namespace vital_timing_body;
using namespace VitalLayout;
using package_members::setTime;

namespace {

using SL = TovaStdLogic;

// Fab passes this to conCat with stringBounds(2), so a change of the text needs that length
// changed with it.
const char lp6[] = ": ";

// Gives results a buffer of their own, so that callers don't hold a pointer to a stack array (G70)
// or to a static that the next call overwrites (G76). Exactly n bytes are copied and no terminator
// is added; the length travels separately.
char* transientCopy(const char* bytes, int n) {
  char* copy = TovaMemPool::getTransientMemory(static_cast<std::size_t>(n));
  std::memcpy(copy, bytes, static_cast<std::size_t>(n));
  return copy;
}

// The delay of the transition oldVal -> newVal from (tr01, tr10): the new
// value decides first.
long long calcDelay01(Ieee_vital_timing& p, char newVal, char oldVal, const char* delay) {
  // The delay is two 8-byte times, tr01 and then tr10. With (5, 7), a change to high takes 5 and a
  // change to low takes 7, whatever the old value was.
  const long long tr01 = timeAt(delay), tr10 = timeAt(delay + 8);
  if (isLow(newVal)) return tr10;
  if (isHigh(newVal)) return tr01;
  // A pair has no turn-off time, so going to Z borrows the time for leaving the old level: tr01
  // from low, tr10 from high.
  if (newVal == SL::Z) return isLow(oldVal) ? tr01 : isHigh(oldVal) ? tr10 : p.F83(tr10, tr01);
  // From here the new value is neither low, high nor Z, so the old value picks the delay.
  if (isLow(oldVal)) return tr01;
  if (isHigh(oldVal)) return tr10;
  return oldVal == SL::Z ? p.F7M(tr10, tr01) : p.F83(tr10, tr01);
}

// The same from (tr01, tr10, tr0z, trz1, tr1z, trz0): the old value decides
// first.
long long calcDelay01Z(Ieee_vital_timing& p, char newVal, char oldVal, const char* delay) {
  long long t[6];
  std::memcpy(t, delay, sizeof t);
  const long long tr01 = t[0], tr10 = t[1], tr0z = t[2], trz1 = t[3], tr1z = t[4], trz0 = t[5];
  // The column stands for the new value in the rows below: 0 low, 1 high, 2 Z, 3 the rest. The
  // order of each row must match it.
  const int column = isLow(newVal) ? 0 : isHigh(newVal) ? 1 : newVal == SL::Z ? 2 : 3;
  // With t = (1, 2, 3, 4, 5, 6), low to Z takes column 2 of this row, tr0z = 3, while high to Z
  // takes tr1z = 5 from the next one.
  if (isLow(oldVal)) {
    const long long row[4] = {tr10, tr01, tr0z, p.F7M(tr01, tr0z)};
    return row[column];
  }
  if (isHigh(oldVal)) {
    const long long row[4] = {tr10, tr01, tr1z, p.F7M(tr10, tr1z)};
    return row[column];
  }
  // Leaving Z for a level has times of its own, trz0 and trz1. Z to Z has none, so it is derived
  // from the two turn-off times.
  if (oldVal == SL::Z) {
    const long long row[4] = {trz0, trz1, p.F83(tr0z, tr1z), p.F7M(trz1, trz0)};
    return row[column];
  }
  // The old level is unknown here, so each entry combines two candidate transitions through F83.
  const long long row[4] = {p.F83(tr10, trz0), p.F83(tr01, trz1), p.F83(tr1z, tr0z), p.F83(tr10, tr01)};
  return row[column];
}

// Where a path array's records keep their condition, and their size.
struct PathShape {
  // Stride in bytes from one path record to the next; it must match the record type behind the
  // paths pointer.
  int size;
  // Byte offset of the condition in a record; a zero byte there disables the path.
  int condition;
};

// SelectDelay over any path array: the youngest enabled path wins, the
// smaller delay among paths of the same age; the default when no path is
// enabled (if asked for) or when the input changed longer ago than its
// delay. calc(delayBytes) and calcDefault() are VitalCalcDelay.
template <class Calc, class CalcDefault>
long long selectDelay(Tova__s4& tmpStatic, Tova__s4& ageStatic, Tova__s4& propStatic, const char* paths,
                      const TovaConstraints* pathBounds, PathShape shape, char useDefaultDelay, Calc calc,
                      CalcDefault calcDefault) {
  // Starting inputAge at kTimeHigh lets the first enabled path through the age test. A propDelay
  // still at kTimeHigh after the loop stands for no path found.
  TimeVar tmpDelay(tmpStatic, kTimeLeft), inputAge(ageStatic, kTimeHigh), propDelay(propStatic, kTimeHigh);
  for (int k = 0; k < pathBounds->length(); ++k) {
    const char* path = paths + k * shape.size;
    if (!path[shape.condition]) continue;
    const long long changed = timeAt(path + kInputChangeTime);
    // An input that changed longer ago than the best so far can't win, so its delay isn't even
    // calculated.
    if (changed > inputAge) continue;
    tmpDelay = calc(path + kPathDelay);
    // Must run before inputAge is updated, as it tells a younger path from one of equal age. Paths
    // of (age, delay) (10, 8), (3, 5), (3, 4) leave propDelay at 8, then 5, then 4, and the result
    // is 4 - 3 = 1.
    if (changed < inputAge || tmpDelay < propDelay) propDelay = tmpDelay;
    inputAge = changed;
  }
  // Without useDefaultDelay, kTimeHigh itself is returned. A selected path whose own delay is
  // kTimeHigh is treated as no path too.
  if (propDelay == kTimeHigh) {
    if (useDefaultDelay) propDelay = calcDefault();
  } else if (inputAge > propDelay) {
    // useDefaultDelay plays no part here: an age of 9 against a delay of 6 takes the default in
    // either case. Equal values go to the branch below and give 0.
    propDelay = calcDefault();
  } else {
    // The delay counts from the input change, so the time already passed is taken off to get a
    // delay from now.
    propDelay = timeDiff(propDelay, inputAge);
  }
  return propDelay;
}

}  // namespace

// ---- messages

char* Ieee_vital_timing::F9m(TovaConstraints* out, char errorId) {
  // The order is the numbering of errorId, and callers rely on it: errnegdel in the glitch code is
  // 3 and must reach msgnegdel.
  const Tova__s4* messages[4] = {&msgvctlng, &msgnopath, &msgnegpath, &msgnegdel};
  // An id outside 0 to 3, negative ones included, gets msgunknown instead of an index past the
  // table.
  const Tova__s4& m = errorId >= 0 && errorId < 4 ? *messages[static_cast<int>(errorId)] : msgunknown;
  out->setConstraints(1, m.byteSize, Tova::To);
  return transientCopy(m.value, m.byteSize);
}

// Passes an empty info text with zero-length bounds, so the report ends after the message.
void Ieee_vital_timing::F9T(Tova__s7* process, const char* routine, const TovaConstraints* routineBounds,
                            char errorId) {
  const TovaConstraints none = stringBounds(0);
  Fab(process, routine, routineBounds, errorId, "", &none);
}

void Ieee_vital_timing::Fab(Tova__s7*, const char* routine, const TovaConstraints* routineBounds, char errorId,
                            const char* info, const TovaConstraints* infoBounds) {
  const TovaConstraints separator = stringBounds(2);
  TovaConstraints messageBounds, textBounds;
  // F9m fills messageBounds, so it has to run before conCat reads them.
  const char* message = F9m(&messageBounds, errorId);
  const char* text = TovaBaseArrayType::conCat(nullptr, &textBounds, TovaStandardPkg::String, 'a', routine,
                                               routineBounds, 'a', lp6, &separator, 'a', message, &messageBounds, 'a',
                                               info, infoBounds, 'e');
  // F9m accepts an unknown id, but vitalerrorseverity is indexed directly, so the id is checked
  // against 0 to 3 first.
  TovaBaseArrayType::checkRangeOfIndexOp(0, 3, Tova::To, errorId);
  globalKernel->report(text, textBounds.length(), vitalerrorseverity.value[static_cast<int>(errorId)]);
}

void Ieee_vital_timing::Faw(Tova__s7* process, const char* routine, const TovaConstraints* routineBounds,
                            char errorId, char info) {
  const TovaConstraints one = stringBounds(1);
  // The parameter's address serves as a one-character string; it stays valid because info lives
  // until Fab returns.
  Fab(process, routine, routineBounds, errorId, &info, &one);
}

// ---- VitalExtendToFillDelay

char* Ieee_vital_timing::G70(long long delay) {
  long long six[6];
  TOVAMEMSETINT64(reinterpret_cast<char*>(six), delay, 6);
  return transientCopy(reinterpret_cast<const char*>(six), 48);
}

// Spreads a pair over the six transitions: those that end high or leave low take tr01, those that
// end low or leave high take tr10. (5, 7) becomes (5, 7, 5, 5, 7, 7).
char* Ieee_vital_timing::G76(const char* delay) {
  static Tova__s4 Vb6("delay01z", &VitalDelayType01Z, nullptr, true);
  Vb6.setDefaultValue(nullptr);
  const long long tr01 = timeAt(delay), tr10 = timeAt(delay + 8);
  const long long filled[6] = {tr01, tr10, tr01, tr01, tr10, tr10};
  std::memcpy(Vb6.value, filled, sizeof filled);
  // The static is refilled on the next call, so the result must leave as a copy.
  return transientCopy(Vb6.value, 48);
}

// The delay already has six times of 8 bytes, so it is copied unchanged.
char* Ieee_vital_timing::G7c(const char* delay) { return transientCopy(delay, 48); }

// ---- VitalCalcDelay

long long Ieee_vital_timing::G7n(char, char, long long delay) { return delay; }

long long Ieee_vital_timing::G7y(char newVal, char oldVal, const char* delay) {
  static Tova__s4 Vc2("result", TovaStandardPkg::Time, nullptr, true);
  return setTime(Vc2, calcDelay01(*this, newVal, oldVal, delay));
}

long long Ieee_vital_timing::G7I(char newVal, char oldVal, const char* delay) {
  static Tova__s4 Vdg("result", TovaStandardPkg::Time, nullptr, true);
  return setTime(Vdg, calcDelay01Z(*this, newVal, oldVal, delay));
}

// ---- SelectDelay

long long Ieee_vital_timing::Ffx(char newValue, char oldValue, const char*, const TovaConstraints*,
                                 const char* paths, const TovaConstraints* pathBounds, long long defaultDelay,
                                 char useDefaultDelay) {
  static Tova__s4 VfA("tmpdelay", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VfD("inputage", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VfG("propdelay", TovaStandardPkg::Time, nullptr, true);
  // With a single delay per path the transition doesn't matter: G7n ignores both values and
  // returns the time it is given.
  return selectDelay(
      VfA, VfD, VfG, paths, pathBounds, PathShape{kPathSize, kPathCondition}, useDefaultDelay,
      [&](const char* d) { return G7n(newValue, oldValue, timeAt(d)); },
      [&] { return G7n(newValue, oldValue, defaultDelay); });
}

long long Ieee_vital_timing::FgX(char newValue, char oldValue, const char*, const TovaConstraints*,
                                 const char* paths, const TovaConstraints* pathBounds, const char* defaultDelay,
                                 char useDefaultDelay) {
  static Tova__s4 Vh0("tmpdelay", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 Vh3("inputage", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 Vh6("propdelay", TovaStandardPkg::Time, nullptr, true);
  // The shape and the calculation belong together: kPath01Size records hold a pair, which G7y
  // reads.
  return selectDelay(
      Vh0, Vh3, Vh6, paths, pathBounds, PathShape{kPath01Size, kPath01Condition}, useDefaultDelay,
      [&](const char* d) { return G7y(newValue, oldValue, d); },
      [&] { return G7y(newValue, oldValue, defaultDelay); });
}

long long Ieee_vital_timing::Fin(char newValue, char oldValue, const char*, const TovaConstraints*,
                                 const char* paths, const TovaConstraints* pathBounds, const char* defaultDelay,
                                 char useDefaultDelay) {
  static Tova__s4 Vir("tmpdelay", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 Viu("inputage", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 Vix("propdelay", TovaStandardPkg::Time, nullptr, true);
  // As in FgX, but the records hold six times, so G7I must do the reading.
  return selectDelay(
      Vir, Viu, Vix, paths, pathBounds, PathShape{kPath01ZSize, kPath01ZCondition}, useDefaultDelay,
      [&](const char* d) { return G7I(newValue, oldValue, d); },
      [&] { return G7I(newValue, oldValue, defaultDelay); });
}

// ---- VitalWireDelay, VitalSignalDelay

void Ieee_vital_timing::G9u(Tova__s7*, Tova__s1*, int outOffset, int, Tova__s2* outDriver, Tova__s1* inSig, int,
                            int inValueOffset, long long twire) {
  driveTransport(outDriver, outOffset, signalValue(inSig, inValueOffset), twire);
}

// A new value that is a bit decides the delay alone: the last value is read
// only for the others.
void Ieee_vital_timing::G9D(Tova__s7*, Tova__s1*, int outOffset, int, Tova__s2* outDriver, Tova__s1* inSig, int,
                            int inValueOffset, const char* twire) {
  static Tova__s4 VvP("delay", TovaStandardPkg::Time, nullptr, true);
  TimeVar delay(VvP);
  const char value = signalValue(inSig, inValueOffset);
  // Passing value as its own old value is harmless, since calcDelay01 returns for a low or high
  // new value before it looks at the old one.
  delay = isLow(value) || isHigh(value) ? calcDelay01(*this, value, value, twire)
                                        : calcDelay01(*this, value, lastValue(inSig, inValueOffset), twire);
  driveTransport(outDriver, outOffset, value, delay);
}

void Ieee_vital_timing::G9M(Tova__s7*, Tova__s1*, int outOffset, int, Tova__s2* outDriver, Tova__s1* inSig, int,
                            int inValueOffset, const char* twire) {
  static Tova__s4 Vwa("delay", TovaStandardPkg::Time, nullptr, true);
  TimeVar delay(Vwa, kTimeLeft);
  const char value = signalValue(inSig, inValueOffset);
  // Here the old value chooses the row, so the last value is needed for every new value, unlike in
  // G9D.
  delay = G7I(value, lastValue(inSig, inValueOffset), twire);
  driveTransport(outDriver, outOffset, value, delay);
}

void Ieee_vital_timing::G9W(Tova__s7*, Tova__s1*, int outOffset, int, Tova__s2* outDriver, Tova__s1* inSig, int,
                            int inValueOffset, long long dly) {
  driveTransport(outDriver, outOffset, signalValue(inSig, inValueOffset), dly);
}
