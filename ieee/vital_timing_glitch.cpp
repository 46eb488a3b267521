// IEEE VITAL_Timing: glitch handling and the path delays that schedule an
// output through it.
#include "package_members.h"
#include "vital_timing_body.h"

using namespace vital_timing_body;
using namespace VitalLayout;
using package_members::setTime;

namespace {

using SL = TovaStdLogic;

// Eleven characters, and lp8 has fifteen; the stringBounds calls in Fnv repeat these lengths, so a
// changed text needs its bound changed too.
const char lp7[] = "VitalGlitch";
const char lp8[] = "VitalGlitch-Neg";

// Fnv tests for the last two first: they skip glitch analysis. OnEvent and OnDetect share that
// analysis and differ only in when the 'X' starts, at the glitch time or at once.
enum GlitchKind : char { OnEvent = 0, OnDetect = 1, VitalInertial = 2, VitalTransport = 3 };
// The message number Fnv passes to Fab for a negative delay; that it equals VitalTransport has no
// meaning.
constexpr char errnegdel = 3;

// VitalPathDelay, 01 and 01Z: nothing to do when the value is already
// scheduled (at or before now, or at all when fast paths are rejected);
// otherwise the delay of the transition from the last value, then the
// glitch handler.
template <class Select>
void pathDelay(Ieee_vital_timing& p, Tova__s4& propStatic, Tova__s7* process, Tova__s1* outSignal, int outOffset,
               int outValueOffset, Tova__s2* outDriver, char* glitchData, const char* outSignalName,
               const TovaConstraints* nameBounds, char value, char mode, char xOn, char msgOn, char msgSeverity,
               char negPreemptOn, bool rejectFastPath, Select select) {
  TimeVar propDelay(propStatic, kTimeLeft);
  const char schedValue = glitchData[kSchedValue];
  if (timeAt(glitchData + kSchedTime) <= now() && schedValue == value) return;
  // Reached with an equal value only while that value is still pending; without the flag the
  // repeat goes on to Fnv, which may reschedule it.
  if (schedValue == value && rejectFastPath) return;
  // The delay depends on the transition, so the last value must be read here before the next line
  // overwrites it.
  propDelay = select(value, glitchData[kLastValue]);
  glitchData[kLastValue] = value;
  // Fnv takes negPreemptOn before msgOn and msgSeverity, unlike the parameter order here; all are
  // char, so a swap would still compile.
  p.Fnv(process, outSignal, outOffset, outValueOffset, outDriver, glitchData, outSignalName, nameBounds, value,
        propDelay, mode, xOn, negPreemptOn, msgOn, msgSeverity);
}

}  // namespace

// ---- VitalGlitch

void Ieee_vital_timing::Fnv(Tova__s7* process, Tova__s1*, int outOffset, int, Tova__s2* outDriver,
                            char* glitchData, const char* outSignalName, const TovaConstraints* nameBounds,
                            char newValue, long long newDelay, char mode, char xOn, char negPreemptOn, char msgOn,
                            char msgSeverity) {
  static Tova__s4 Vny("newglitch", TovaStandardPkg::Boolean, nullptr, true);
  static Tova__s4 VnA("dly", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VnD("now_time", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 VnF("negpreemptglitch", TovaStandardPkg::Boolean, nullptr, true);
  // Starts at 1: when none of the timing branches below applies, the change counts as a glitch.
  char& newGlitch = byteVar(Vny, 1);
  TimeVar dly(VnA, newDelay);
  const long long t = setTime(VnD, now());
  char& negPreemptGlitch = byteVar(VnF, 0);

  char* const schedValue = glitchData + kSchedValue;
  // Both times are read before the branches update the record, so later uses still see the state
  // left by the previous call.
  const long long schedTime = timeAt(glitchData + kSchedTime);
  const long long glitchTime = timeAt(glitchData + kGlitchTime);

  // A negative delay schedules nothing and leaves the record as it was; the error is raised only
  // if the value differs from the scheduled one.
  if (newDelay < 0) {
    if (newValue != *schedValue) {
      const TovaConstraints routine = stringBounds(11);
      Fab(process, lp7, &routine, errnegdel, outSignalName, nameBounds);
    }
    return;
  }

  if (mode == VitalInertial) {
    driveInertial(outDriver, outOffset, newValue, dly);
  } else if (mode == VitalTransport) {
    driveTransport(outDriver, outOffset, newValue, dly);
  } else {
    // The previous change has matured, so there is nothing to collide with. With t = 12, dly = 5
    // and a different value, the glitch time becomes 17.
    if (schedTime <= t) {
      if (newValue == *schedValue) return;
      newGlitch = 0;
      setTimeAt(glitchData + kGlitchTime, timeSum(t, dly));
    } else if (timeSum(t, dly) <= glitchTime && timeSum(t, dly) <= schedTime) {
      // The new change would mature no later than the pending one. With both recorded times 10, t
      // = 4 and dly = 3, it lands at 7 and preempts; at time zero, or with an equal value, this is
      // no glitch.
      if (*schedValue != newValue && negPreemptOn && t > 0) {
        newGlitch = 1;
        negPreemptGlitch = 1;
      } else {
        newGlitch = 0;
      }
      setTimeAt(glitchData + kGlitchTime, timeSum(t, dly));
    } else if (glitchTime <= t) {
      // The 'X' of an earlier glitch has matured: no new glitch either way.
      if (*schedValue == newValue) dly = F7M(timeDiff(schedTime, t), newDelay);
      newGlitch = 0;
    } else if (*schedValue == newValue && schedTime == glitchTime) {
      // The same value is already pending with no separate glitch time ahead of it, so only its
      // delay is chosen again, from the time left and newDelay.
      dly = F7M(timeDiff(schedTime, t), newDelay);
      newGlitch = 0;
      setTimeAt(glitchData + kGlitchTime, timeSum(t, dly));
    }

    if (newGlitch) {
      // Read again because a negative preemption has just moved it to t + dly; for an ordinary
      // glitch it is still the old glitch time.
      const long long preempted = timeAt(glitchData + kGlitchTime);
      if (msgOn) {
        const TovaConstraints routine = stringBounds(negPreemptGlitch ? 15 : 11);
        FjU(process, negPreemptGlitch ? lp8 : lp7, &routine, outSignalName, nameBounds, preempted, *schedValue,
            timeSum(t, dly), newValue, 0, 0, msgSeverity);
      }
      // The 'X' goes first and the new value follows by transport, which keeps earlier
      // transactions; in reverse order the 'X' would remove the value. Pending at 10, t = 4 and
      // dly = 8 give 'X' at 10 and the value at 12.
      if (xOn) {
        if (mode == OnDetect)
          driveTransport(outDriver, outOffset, SL::X, 0);
        else
          driveInertial(outDriver, outOffset, SL::X, timeDiff(preempted, t));
        // After a negative preemption the value waits for the old scheduled time: in the case of 7
        // against 10, 'X' holds from 7 to 10 under OnEvent.
        driveTransport(outDriver, outOffset, newValue, negPreemptGlitch ? timeDiff(schedTime, t) : dly);
      } else {
        driveInertial(outDriver, outOffset, newValue, dly);
      }
    } else {
      driveInertial(outDriver, outOffset, newValue, dly);
    }
  }

  // A negative preemption records 'X' and keeps the old scheduled time, so a following '0' or '1'
  // compares as different. Otherwise the time uses dly, which a branch above may have changed.
  if (negPreemptGlitch) {
    *schedValue = SL::X;
  } else {
    *schedValue = newValue;
    setTimeAt(glitchData + kSchedTime, timeSum(t, dly));
  }
}

// ---- VitalPathDelay, VitalPathDelay01, VitalPathDelay01Z

void Ieee_vital_timing::G8f(Tova__s7* process, Tova__s1* outSignal, int outOffset, int outValueOffset,
                            Tova__s2* outDriver, char* glitchData, const char* outSignalName,
                            const TovaConstraints* nameBounds, char outTemp, const char* paths,
                            const TovaConstraints* pathBounds, long long defaultDelay, char mode, char xOn,
                            char msgOn, char msgSeverity, char negPreemptOn, char useDefaultDelay) {
  static Tova__s4 Vss("propdelay", TovaStandardPkg::Time, nullptr, true);
  // The false lets a repeat of a still pending value through to the glitch handler.
  pathDelay(*this, Vss, process, outSignal, outOffset, outValueOffset, outDriver, glitchData, outSignalName,
            nameBounds, outTemp, mode, xOn, msgOn, msgSeverity, negPreemptOn, false,
            [&](char value, char last) {
              return Ffx(value, last, outSignalName, nameBounds, paths, pathBounds, defaultDelay, useDefaultDelay);
            });
}

void Ieee_vital_timing::pathDelay01(Tova__s7* process, Tova__s1* outSignal, int outOffset, int outValueOffset,
                                    Tova__s2* outDriver, char* glitchData, const char* outSignalName,
                                    const TovaConstraints* nameBounds, char outTemp, const char* paths,
                                    const TovaConstraints* pathBounds, const char* defaultDelay, char mode, char xOn,
                                    char msgOn, char msgSeverity, char negPreemptOn, char useDefaultDelay) {
  static Tova__s4 Vtx("propdelay", TovaStandardPkg::Time, nullptr, true);
  // Differs from G8f only in the selector and in defaultDelay, which is passed on as a pointer
  // rather than one time.
  pathDelay(*this, Vtx, process, outSignal, outOffset, outValueOffset, outDriver, glitchData, outSignalName,
            nameBounds, outTemp, mode, xOn, msgOn, msgSeverity, negPreemptOn, false,
            [&](char value, char last) {
              return FgX(value, last, outSignalName, nameBounds, paths, pathBounds, defaultDelay, useDefaultDelay);
            });
}

// The output map is accepted and not applied: OutTemp itself is compared
// and scheduled.
void Ieee_vital_timing::G9j(Tova__s7* process, Tova__s1* outSignal, int outOffset, int outValueOffset,
                            Tova__s2* outDriver, char* glitchData, const char* outSignalName,
                            const TovaConstraints* nameBounds, char outTemp, const char* paths,
                            const TovaConstraints* pathBounds, const char* defaultDelay, char mode, char xOn,
                            char msgOn, char msgSeverity, const char*, char negPreemptOn, char useDefaultDelay,
                            char rejectFastPath) {
  static Tova__s4 VuL("propdelay", TovaStandardPkg::Time, nullptr, true);
  // Here the caller decides whether a repeated pending value is dropped before any delay is
  // selected.
  pathDelay(*this, VuL, process, outSignal, outOffset, outValueOffset, outDriver, glitchData, outSignalName,
            nameBounds, outTemp, mode, xOn, msgOn, msgSeverity, negPreemptOn, rejectFastPath,
            [&](char value, char last) {
              return Fin(value, last, outSignalName, nameBounds, paths, pathBounds, defaultDelay, useDefaultDelay);
            });
}

