// VITAL_Primitives glitch handling: the glitch report and
// VitalGlitchOnEvent on a std_logic and on a std_logic_vector output.
#include "textio.h"
#include "vital_primitives_body.h"

using namespace vital_primitives_body;

namespace {

// The message pieces are arrays and not pointers, because Text takes its upper bound from the
// array size, less the closing zero byte.
const char lp11[] = "(";
const char lp12[] = ")";
const char lp13[] = " ";
const char lp14[] = ": GLITCH Detected on port ";
const char lp15[] = "; Preempted Future Value := ";
const char lp16[] = " @ ";
const char lp17[] = "; Newly Scheduled Value := ";
const char lp18[] = ";";
const char lp19[] = "VitalGlitchOnEvent";

// A glitch record: GlitchDataType's fields at their offsets.
struct Glitch {
  // A view on the caller's record, not a copy: the setters and the two references write straight
  // into the glitch data that the next event will read.
  char* bytes;
  long long schedTime() const { return read(0); }
  long long glitchTime() const { return read(8); }
  void setSchedTime(long long t) { std::memcpy(bytes, &t, 8); }
  void setGlitchTime(long long t) { std::memcpy(bytes + 8, &t, 8); }
  char& schedValue() { return bytes[16]; }
  char& currentValue() { return bytes[17]; }

  long long read(int offset) const {
    long long t;
    std::memcpy(&t, bytes + offset, 8);
    return t;
  }
};

// Where one output element goes and how a glitch on it is named.
struct Output {
  Tova__s2* driver;
  int offset;  // element offset of the driver operations
  const char* name;
  const TovaConstraints* nameBounds;
  int index;  // in the glitch report of a vector output
  bool isArray;
};

// The statics of one VitalGlitchOnEvent element pass.
struct Pass {
  Tova__s4& noGlitchDet;
  Tova__s4& oldGlitch;
  Tova__s4& dly;
  Tova__s4* glDly;  // the vector form's delay of the 'X'; null for the scalar form
};

// The value has to be staged before __f24 is called, since that call passes just the offset, the
// count of one and the delay.
void schedule(const Output& out, char value, long long delay, bool inertial) {
  out.driver->stage[0] = value;
  out.driver->__f24(out.offset, 1, delay);
  if (inertial) out.driver->__f17(delay, delay);
}

// Steps 1 to 6 of VitalGlitchOnEvent on one element.
void glitchOnEvent(Ieee_vital_primitives& p, Tova__s7* process, const Output& out, Pass& v, Glitch g, char newValue,
                   long long newDelay, char glitchMode, long long glitchDelay, char msgSeverity) {
  // Both flags are cleared for every element. A vector output uses one Pass for its whole loop, so
  // a flag left from one element would otherwise steer the next.
  v.noGlitchDet.value[0] = 0;
  v.oldGlitch.value[0] = 0;
  setTime(v.dly, newDelay);
  // A negative delay schedules nothing and leaves the glitch record as it was. The error is
  // reported just when the new value differs from the one already scheduled; a delay of zero is
  // accepted.
  if (newDelay < 0) {
    if (newValue != g.schedValue()) {
      const Text routine(lp19);
      p.FpZ(process, routine.bytes, &routine.bounds, ErrNegDel, out.name, out.nameBounds);
    }
    return;
  }
  const long long t = now();
  // The earlier transaction has matured, so its value is now the current one. Without a glitch
  // delay, an equal value needs no work and a different one is a plain change: at 10 ns with a
  // delay of 3 ns, both times become 13 ns. A positive glitch delay goes on to the glitch steps.
  if (g.schedTime() <= t) {
    g.currentValue() = g.schedValue();
    if (glitchDelay <= 0) {
      if (newValue == g.schedValue()) return;
      v.noGlitchDet.value[0] = 1;
    }
  } else if (g.glitchTime() <= t) {
    // The output is already in its glitch, after the glitch time but before the scheduled time.
    // oldGlitch keeps the steps below from moving the glitch time or reporting it again.
    g.currentValue() = SL::X;
    v.oldGlitch.value[0] = 1;
    // For an unchanged value the earlier arrival wins: scheduled for 12 ns, now 10 ns and a new
    // delay of 5 ns give 2 ns, so the change stays at 12 ns.
    if (g.schedValue() == newValue) setTime(v.dly, p.FjF(timeSub(g.schedTime(), t), newDelay));
  } else if (g.schedValue() == newValue && g.schedTime() == g.glitchTime() && glitchDelay <= 0) {
    // The same value is pending with no glitch before it, so the new event merely confirms it and
    // may bring it forward.
    v.noGlitchDet.value[0] = 1;
    setTime(v.dly, p.FjF(timeSub(g.schedTime(), t), newDelay));
  }
  const long long dly = timeOf(v.dly);
  g.setSchedTime(timeAdd(t, dly));
  if (!v.oldGlitch.value[0]) {
    if (v.noGlitchDet.value[0]) {
      // Equal schedule and glitch times mark a transaction without a glitch; the test for a
      // repeated pending value above depends on that equality.
      g.setGlitchTime(timeAdd(t, dly));
    } else {
      g.setGlitchTime(p.Fkt(g.glitchTime(), timeAdd(t, glitchDelay)));
      if (glitchMode == MessagePlusX || glitchMode == MessageOnly) {
        const Text routine(lp19);
        // The report needs the preempted value, so schedValue may be replaced only after this
        // call. schedTime has already been overwritten, and the glitch time is what is reported
        // for the old value.
        p.FqR(process, routine.bytes, &routine.bounds, out.name, out.nameBounds, g.glitchTime(), g.schedValue(),
              timeAdd(dly, t), newValue, out.index, out.isArray, msgSeverity);
      }
      if (glitchMode == MessagePlusX || glitchMode == XOnly) {
        long long xDelay = timeSub(g.glitchTime(), t);
        if (v.glDly) xDelay = setTime(*v.glDly, xDelay);
        // The 'X' is scheduled first, for the glitch time, and the final value after it with
        // inertial off. The return then skips the common scheduling below, which would issue the
        // new value a second time.
        schedule(out, SL::X, xDelay, true);
        schedule(out, newValue, dly, false);
        g.schedValue() = newValue;
        return;
      }
    }
  }
  // Reached without a glitch, during an old glitch, and in the modes that add no 'X' (MessageOnly
  // and NoGlitch).
  schedule(out, newValue, dly, true);
  g.schedValue() = newValue;
}

// The text a WRITE left in a line, as a conCat operand.
struct LineText {
  const char* bytes;
  const TovaConstraints* bounds;
  explicit LineText(const TovaAccessVar& line) : bytes(line.all()->value), bounds(line.all()->bounds) {}
};

}  // namespace

// ---- ReportGlitch

void Ieee_vital_primitives::FqR(Tova__s7* process, const char* glitchRoutine,
                                const TovaConstraints* glitchRoutineBounds, const char* outSignalName,
                                const TovaConstraints* outSignalNameBounds, long long preemptedTime,
                                char preemptedValue, long long newTime, char newValue, int index, char isArraySignal,
                                char msgSeverity) {
  Std_textio& io = *StdTextio;
  TovaAccessVar strptr1(&io.Line), strptr2(&io.Line), strptr3(&io.Line), strptr4(&io.Line), strptr5(&io.Line);
  io.Write8(process, strptr1, preemptedTime, Std_textio::Right, 0, Std_textio::ns);
  io.Write8(process, strptr2, newTime, Std_textio::Right, 0, Std_textio::ns);
  io.Write4(process, strptr3, logiccvttable.value[at(0, 8, Tova::To, preemptedValue)], Std_textio::Right, 0);
  io.Write4(process, strptr4, logiccvttable.value[at(0, 8, Tova::To, newValue)], Std_textio::Right, 0);
  // A vector output names its element, as in "(3)"; a scalar gets a blank in the same place of the
  // message.
  if (isArraySignal) {
    const Text opening(lp11), closing(lp12);
    io.Write7(process, strptr5, opening.bytes, &opening.bounds, Std_textio::Right, 0);
    io.Write5(process, strptr5, index, Std_textio::Right, 0);
    io.Write7(process, strptr5, closing.bytes, &closing.bounds, Std_textio::Right, 0);
  } else {
    const Text blank(lp13);
    io.Write7(process, strptr5, blank.bytes, &blank.bounds, Std_textio::Right, 0);
  }
  // A preempted transaction later than the new one is no glitch to report.
  if (preemptedTime <= newTime) {
    const Text detected(lp14), preempted(lp15), when(lp16), scheduled(lp17), end(lp18);
    const LineText t1(strptr1), t2(strptr2), t3(strptr3), t4(strptr4), t5(strptr5);
    TovaConstraints textBounds;
    const char* text = TovaBaseArrayType::conCat(
        nullptr, &textBounds, TovaStandardPkg::String, 'a', glitchRoutine, glitchRoutineBounds, 'a', detected.bytes,
        &detected.bounds, 'a', outSignalName, outSignalNameBounds, 'a', t5.bytes, t5.bounds, 'a', preempted.bytes,
        &preempted.bounds, 'a', t3.bytes, t3.bounds, 'a', when.bytes, &when.bounds, 'a', t1.bytes, t1.bounds, 'a',
        scheduled.bytes, &scheduled.bounds, 'a', t4.bytes, t4.bounds, 'a', when.bytes, &when.bounds, 'a', t2.bytes,
        t2.bounds, 'a', end.bytes, &end.bounds, 'e');
    globalKernel->report(text, textBounds.length(), msgSeverity);
  }
  // The lines are released last because the LineText operands point into their text, so they must
  // stay allocated until the message has been put together.
  strptr1.deallocate();
  strptr2.deallocate();
  strptr3.deallocate();
  strptr4.deallocate();
  strptr5.deallocate();
}

// ---- VitalGlitchOnEvent

void Ieee_vital_primitives::FsY(Tova__s7* process, Tova__s1*, int outFirst, int, Tova__s2* outDriver,
                                const char* outSignalName, const TovaConstraints* outSignalNameBounds,
                                char* glitchData, char newValue, long long newDelay, char glitchMode,
                                long long glitchDelay, char msgSeverity) {
  static Tova__s4 Vt1("noglitchdet", TovaStandardPkg::Boolean, nullptr, true);
  static Tova__s4 Vt3("oldglitch", TovaStandardPkg::Boolean, nullptr, true);
  static Tova__s4 Vt5("dly", TovaStandardPkg::Time, nullptr, true);
  // The null last member tells glitchOnEvent that this form has no gldly variable to record the
  // delay of the 'X' in.
  Pass pass{Vt1, Vt3, Vt5, nullptr};
  const Output out{outDriver, outFirst, outSignalName, outSignalNameBounds, 0, false};
  glitchOnEvent(*this, process, out, pass, Glitch{glitchData}, newValue, newDelay, glitchMode, glitchDelay,
                msgSeverity);
}

void Ieee_vital_primitives::FvQ(Tova__s7* process, Tova__s1*, int outFirst, int, const TovaConstraints* outBounds,
                                Tova__s2* outDriver, const char* outSignalName,
                                const TovaConstraints* outSignalNameBounds, char* glitchData,
                                const TovaConstraints* glitchDataBounds, const char* newValue,
                                const TovaConstraints* newValueBounds, const char* newDelay,
                                const TovaConstraints* newDelayBounds, char glitchMode, const char* glitchDelay,
                                const TovaConstraints* glitchDelayBounds, char msgSeverity) {
  static Tova__s4 Vwn("index", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 Vwr("direction", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 Vwt("noglitchdet", TovaStandardPkg::Boolean, nullptr, true);
  static Tova__s4 Vwv("oldglitch", TovaStandardPkg::Boolean, nullptr, true);
  static Tova__s4 Vwx("dly", TovaStandardPkg::Time, nullptr, true);
  static Tova__s4 Vwz("gldly", TovaStandardPkg::Time, nullptr, true);
  const TovaConstraints& ob = *outBounds;
  setInt(Vwn, ob.left);
  Vwr.setDefaultValue(nullptr);
  Vwt.value[0] = 0;
  Vwv.value[0] = 0;
  setTime(Vwx, kTimeLeft);
  setTime(Vwz, kTimeLeft);
  setInt(Vwr, ob.left > ob.right ? -1 : 1);
  const int n = ob.length();
  // All five arrays must have the same length. Otherwise one error is reported and no element is
  // scheduled, so the output is not left partly updated.
  if (n != glitchDataBounds->length() || n != newValueBounds->length() || n != newDelayBounds->length() ||
      n != glitchDelayBounds->length()) {
    const Text routine(lp19);
    FpZ(process, routine.bytes, &routine.bounds, ErrVctLng, outSignalName, outSignalNameBounds);
    return;
  }
  Pass pass{Vwt, Vwv, Vwx, &Vwz};
  for (int i = 1; i <= n; ++i) {
    const int index = intOf(Vwn);
    // The index follows the output's own numbering and is used for the driver offset and the
    // report: with bounds (7 downto 0), index 5 is offset 2.
    const Output out{outDriver, outFirst + at(ob, index), outSignalName, outSignalNameBounds, index, true};
    long long dly, glch;
    std::memcpy(&dly, newDelay + 8 * at(1, n, Tova::To, i), 8);
    std::memcpy(&glch, glitchDelay + 8 * at(1, n, Tova::To, i), 8);
    // The inputs are paired by position from the left, whatever their own bounds. The third
    // element reads its glitch record at byte 24 * 2 = 48.
    glitchOnEvent(*this, process, out, pass, Glitch{glitchData + 24 * at(1, n, Tova::To, i)},
                  newValue[at(1, n, Tova::To, i)], dly, glitchMode, glch, msgSeverity);
    setInt(Vwn, index + intOf(Vwr));
  }
}
