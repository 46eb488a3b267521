// IEEE VITAL_Timing: the glitch, violation and skew reports, each built on
// a textio LINE.
#include "textio.h"
#include "vital_timing_body.h"

using namespace vital_timing_body;
using namespace VitalLayout;

namespace {

// Composes the text of three timing reports and passes each to the kernel with the caller's
// severity. FjU formats every time and value into a MessageLine of its own and joins them with the
// fixed fragments in one conCat call, while FwQ and FUH append to a single MessageLine in print
// order and let it report. The fragments carry their own spaces and punctuation, so the order of
// the calls alone determines the wording.
const char lp9[] = ": GLITCH Detected on port ";
const char lp10[] = "; Preempted Future Value := ";
const char lp11[] = "; Negative Preempted Value := ";
const char lp12[] = " @ ";
const char lp13[] = "; Newly Scheduled Value := ";
const char lp14[] = ";";
const char lp15[] = "(";
const char lp16[] = ")";
const char lp17[] = " ";
const char* const lp18[6] = {" SETUP ", " HOLD ", " RECOVERY ", " REMOVAL ", " PULSE WIDTH ", " PERIOD "};
const char lp19[] = " VIOLATION ON ";
const char lp20[] = " WITH RESPECT TO ";
const char lp21[] = ";\n";
const char lp22[] = "  Expected := ";
const char lp23[] = "; Observed := ";
const char lp24[] = "; At : ";
const char lp25[] = " POSSIBLE";
const char lp26[] = " IN PHASE ";
const char lp27[] = " OUT OF PHASE ";
const char lp28[] = "SKEW VIOLATION ON ";
const char lp29[] = " At : ";
const char lp30[] = "; Skew Limit : ";

template <std::size_t N>
TovaConstraints literalBounds(const char (&)[N]) {
  // N counts the terminating zero, which must stay out of the text: " " has N = 2 and gets bounds
  // of length 1.
  return stringBounds(static_cast<int>(N - 1));
}

}  // namespace

// ---- ReportGlitch

void Ieee_vital_timing::FjU(Tova__s7* process, const char* glitchRoutine, const TovaConstraints* routineBounds,
                            const char* outSignalName, const TovaConstraints* nameBounds, long long preemptedTime,
                            char preemptedValue, long long newTime, char newValue, int index, char isArraySignal,
                            char msgSeverity) {
  MessageLine strptr1(process, "strptr1"), strptr2(process, "strptr2"), strptr3(process, "strptr3"),
      strptr4(process, "strptr4"), strptr5(process, "strptr5");
  strptr1.time(preemptedTime);
  strptr2.time(newTime);
  // The value's position indexes the table directly and is not checked here, so callers must pass
  // a valid logic value.
  strptr3.character(logiccvttable.value[static_cast<int>(preemptedValue)]);
  strptr4.character(logiccvttable.value[static_cast<int>(newValue)]);
  if (isArraySignal)
    strptr5.string(lp15).integer(index).string(lp16);
  else
    strptr5.string(lp17);
  // The time comparison that picks these bounds is repeated in the conCat call to pick the bytes.
  // Both must change together, because lp10 has 28 characters and lp11 has 30. Equal times take
  // lp10.
  const TovaConstraints b9 = literalBounds(lp9), bValue = preemptedTime <= newTime ? literalBounds(lp10)
                                                                                    : literalBounds(lp11),
                        b12 = literalBounds(lp12), b13 = literalBounds(lp13), b14 = literalBounds(lp14);
  TovaConstraints textBounds;
  // Each piece is an 'a' followed by its bytes and bounds, and 'e' ends the list. Element 3 of an
  // array adds "(3)" after the port name; a scalar adds one space.
  const char* text = TovaBaseArrayType::conCat(
      nullptr, &textBounds, TovaStandardPkg::String, 'a', glitchRoutine, routineBounds, 'a', lp9, &b9, 'a',
      outSignalName, nameBounds, 'a', strptr5.bytes(), strptr5.bounds(), 'a',
      preemptedTime <= newTime ? lp10 : lp11, &bValue, 'a', strptr3.bytes(), strptr3.bounds(), 'a', lp12, &b12, 'a',
      strptr1.bytes(), strptr1.bounds(), 'a', lp13, &b13, 'a', strptr4.bytes(), strptr4.bounds(), 'a', lp12, &b12,
      'a', strptr2.bytes(), strptr2.bounds(), 'a', lp14, &b14, 'e');
  globalKernel->report(text, textBounds.length(), msgSeverity);
}

// ---- ReportViolation

void Ieee_vital_timing::FwQ(Tova__s7* process, const char* testSignalName, const TovaConstraints* testNameBounds,
                            const char* refSignalName, const TovaConstraints* refNameBounds, const char* headerMsg,
                            const TovaConstraints* headerBounds, const char* checkInfo, char msgSeverity) {
  // Callers may call this after every check, since nothing is built unless the violation flag is
  // set.
  if (!checkInfo[kViolation]) return;
  MessageLine message(process, "message");
  // The check kind indexes lp18 unchecked and must be 0 to 5; 1 gives " HOLD ".
  message.string(headerMsg, headerBounds).string(lp18[static_cast<int>(checkInfo[kCheckKind])]);
  const char state = checkInfo[kState];
  // The state is checked before it forms an offset into hilostr.
  TovaBaseArrayType::checkRangeOfIndexOp(1, 3, Tova::To, state);
  const TovaConstraints four = stringBounds(4);
  // hilostr holds four-character names back to back, counted from state 1, so state 2 starts at
  // byte 4.
  message.string(hilostr.value + (state - 1) * 4, &four).string(lp19).string(testSignalName, testNameBounds);
  // An empty reference name drops the whole phrase, not just the name.
  if (refNameBounds->length() > 0) message.string(lp20).string(refSignalName, refNameBounds);
  message.string(lp21).string(lp22).time(timeAt(checkInfo + kExpTime)).string(lp23);
  message.time(timeAt(checkInfo + kObsTime)).string(lp24).time(timeAt(checkInfo + kDetTime));
  message.report(msgSeverity);
}

// ---- ReportSkewViolation

void Ieee_vital_timing::FUH(Tova__s7* process, const char* signal1Name, const TovaConstraints* signal1NameBounds,
                            const char* signal2Name, const TovaConstraints* signal2NameBounds,
                            long long expectedTime, long long occuranceTime, const char* headerMsg,
                            const TovaConstraints* headerBounds, char msgSeverity, char skewPhase,
                            char violationFlag) {
  MessageLine message(process, "message");
  message.string(headerMsg, headerBounds);
  // skewCheck clears the flag when its Possible clause decides.
  if (!violationFlag) message.string(lp25);
  // The second name is printed first, because skewCheck passes the signal whose edge was due
  // there. For S1r, Signal1's name therefore arrives as signal2Name.
  message.string(skewPhase == 0 ? lp26 : lp27).string(lp28).string(signal2Name, signal2NameBounds);
  if (signal1NameBounds->length() > 0) message.string(lp20).string(signal1Name, signal1NameBounds);
  // lp21 ends the first line; the time and the limit follow on the second.
  message.string(lp21).string(lp29).time(occuranceTime).string(lp30).time(expectedTime);
  message.report(msgSeverity);
}
