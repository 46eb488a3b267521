// VITAL_Primitives body utilities: minimum and maximum, glitch times, the
// error messages, truth and state table output and matching, the state
// table search, edges, current values of glitch records and VitalSame.
#include "vital_primitives_body.h"

using namespace vital_primitives_body;

namespace {

const char lp10[] = ": ";
const char lp22[] = "GetEdge";
const char lp23[] = "s, LastS, Edge";

// VitalError's text, Routine & ": " & the message [& Info], reported with
// the error's severity. `info` is the conCat operands of the Info, if any.
template <class... Info>
void reportError(Ieee_vital_primitives& p, const char* routine, const TovaConstraints* routineBounds, char errorId,
                 Info... info) {
  // FnP fills messageBounds along with the text, so it has to run before the concatenation that
  // reads those bounds.
  TovaConstraints messageBounds;
  const char* message = p.FnP(&messageBounds, errorId);
  const Text colon(lp10);
  TovaConstraints textBounds;
  // Each operand is announced by a tag: 'a' is followed by an array and its bounds, 'c' by a
  // single character, and 'e' ends the list. The info pack therefore has to bring its own tag, as
  // in 'a', info, infoBounds or 'c', info; with an empty pack the text ends after the message.
  const char* text = TovaBaseArrayType::conCat(nullptr, &textBounds, TovaStandardPkg::String, 'a', routine,
                                               routineBounds, 'a', colon.bytes, &colon.bounds, 'a', message,
                                               &messageBounds, info..., 'e');
  const int severity = p.vitalerrorseverity.value[at(0, 8, Tova::To, errorId)];
  globalKernel->report(text, textBounds.length(), severity);
}

}  // namespace

// ---- Minimum, Maximum, GlitchMinTime

int Ieee_vital_primitives::Fjq(int a, int b) { return a < b ? a : b; }

long long Ieee_vital_primitives::FjF(long long a, long long b) { return a < b ? a : b; }

int Ieee_vital_primitives::FjW(int a, int b) { return a > b ? a : b; }

long long Ieee_vital_primitives::Fkb(long long a, long long b) { return a > b ? a : b; }

// Picks the earlier of the two times that are not yet past, where a time equal to now() still
// counts as pending, and gives 0 if both are past. With now() at 10, times 15 and 12 give 12,
// times 15 and 8 give 15, and times 8 and 5 give 0.
long long Ieee_vital_primitives::Fkt(long long time1, long long time2) {
  if (time1 >= now()) return time2 >= now() ? FjF(time1, time2) : time1;
  return time2 >= now() ? time2 : 0;
}

// ---- VitalMessage, VitalError

char* Ieee_vital_primitives::FnP(TovaConstraints* out, char errorId) {
  // The position in this list is the error code, so the order must follow the codes; a new message
  // also needs the limit 9 below raised.
  const Tova__s4* const messages[] = {&msgnegdel,    &msginpsym,    &msgoutsym,    &msgstasym,   &msgvctlng,
                                      &msgtabwidsml, &msgtabwidlrg, &msgtabressml, &msgtabreslrg};
  // Plain char may be signed. Going through unsigned char turns a negative code into 128 or more,
  // which selects msgunknown instead of indexing before the list.
  const int id = static_cast<unsigned char>(errorId);
  const Tova__s4& m = id < 9 ? *messages[id] : msgunknown;
  return transientCopy(out, m.value, *m.bounds);
}

void Ieee_vital_primitives::FpG(Tova__s7*, const char* routine, const TovaConstraints* routineBounds, char errorId) {
  reportError(*this, routine, routineBounds, errorId);
}

void Ieee_vital_primitives::FpZ(Tova__s7*, const char* routine, const TovaConstraints* routineBounds, char errorId,
                                const char* info, const TovaConstraints* infoBounds) {
  reportError(*this, routine, routineBounds, errorId, 'a', info, infoBounds);
}

void Ieee_vital_primitives::Fqi(Tova__s7*, const char* routine, const TovaConstraints* routineBounds, char errorId,
                                char info) {
  reportError(*this, routine, routineBounds, errorId, 'c', info);
}

// ---- TruthOutputX01Z, StateOutputX01Z, StateMatch

void Ieee_vital_primitives::FAG(Tova__s7* process, char tableOut, char& retVal, char& err) {
  // The temporary is static and outlives the call, so it is set back to U on entry, the initial
  // value of a Std_ulogic variable in VHDL.
  static Tova__s4 VAJ("tempout", TovaStdLogic::Std_ulogic, nullptr, true);
  VAJ.value[0] = SL::U;
  err = 0;
  // at turns the symbol into an offset from kTruthFirst, and the output map and to_truthchar are
  // both indexed with that offset.
  const int symbol = at(kTruthFirst, 21, Tova::To, tableOut);
  VAJ.value[0] = truthtableoutmap.value[symbol];
  // The map holds '-' for symbols that are not allowed in an output column. The caller then gets X
  // with err set, and the message names the offending symbol.
  if (VAJ.value[0] == SL::DontCare) {
    err = 1;
    VAJ.value[0] = SL::X;
    const Text routine(lp20);
    Fqi(process, routine.bytes, &routine.bounds, ErrOutSym, to_truthchar.value[symbol]);
  }
  retVal = VAJ.value[0];
}

void Ieee_vital_primitives::FBb(Tova__s7* process, char tableOut, char prevOut, char& retVal, char& err) {
  static Tova__s4 VBe("tempout", TovaStdLogic::Std_ulogic, nullptr, true);
  VBe.value[0] = SL::U;
  err = 0;
  const int symbol = at(0, 22, Tova::To, tableOut);
  VBe.value[0] = statetableoutmap.value[symbol];
  // As in FAG, '-' marks a symbol that may not stand in an output column. The value becomes X
  // here, so the W test further down cannot replace it with the previous output.
  if (VBe.value[0] == SL::DontCare) {
    err = 1;
    VBe.value[0] = SL::X;
    const Text routine(lp21);
    Fqi(process, routine.bytes, &routine.bounds, ErrOutSym, to_statechar.value[symbol]);
  }
  // W in the map is not an output value but the mark for keeping the old output: the result is
  // then prevOut as converted by G5v.
  if (VBe.value[0] == SL::W) VBe.value[0] = logic().G5v(prevOut);
  retVal = VBe.value[0];
}

// Tests one table symbol against one input or state value. in and inPrev must be X, 0 or 1 (codes
// 1 to 3). A symbol that is not valid for its kind of column is reported and gives err 1 and match
// 0, so match is set on both paths.
void Ieee_vital_primitives::FBR(Tova__s7* process, char symbol, char in, char inPrev, char stateColumn, char& err,
                                char& match) {
  const int s = at(0, 22, Tova::To, symbol);
  const Tova__s4& valid = stateColumn ? validstatetablestate : validstatetableinput;
  if (!valid.value[s]) {
    const Text routine(lp21);
    Fqi(process, routine.bytes, &routine.bounds, stateColumn ? ErrStaSym : ErrInpSym, to_statechar.value[s]);
    err = 1;
    match = 0;
    return;
  }
  err = 0;
  const int last = at(1, 3, Tova::To, inPrev);
  const int present = at(1, 3, Tova::To, in);
  // The table is laid out as [last][present][symbol] with 3, 3 and 23 entries. For last '0' (code
  // 2, offset 1), present '1' (code 3, offset 2) and symbol 4 the index is (1 * 3 + 2) * 23 + 4 =
  // 119.
  match = statetablematch.value[(last * 3 + present) * 23 + s];
}

// ---- StateTableLookUp: the first row whose inputs and states match
// gives the outputs; the table is read in place, row after row.

char* Ieee_vital_primitives::FCK(TovaConstraints* out, const char* stateTable,
                                 const TovaConstraints* stateTableBounds, const char* dataIn,
                                 const TovaConstraints* dataInBounds, const char* prevDataIn,
                                 const TovaConstraints* prevDataInBounds, int numStates, const char* prevOutput,
                                 const TovaConstraints* prevOutputBounds) {
  static Tova__s4 CCP("inputsize", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 CCV("numinputs", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 CCZ("tableentries", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 CD3("tablewidth", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 CD7("outsize", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 VDc("inputs", &logic().std_logic_vector, MKConstr(0, 0, Tova::To), nullptr, true);
  static Tova__s4 VDk("previnputs", &logic().std_logic_vector, MKConstr(0, 0, Tova::To), nullptr, true);
  static Tova__s4 VDw("returnvalue", &logic().std_logic_vector, MKConstr(0, 0, Tova::To), nullptr, true);
  static Tova__s4 VDy("temp", TovaStdLogic::Std_ulogic, nullptr, true);
  static Tova__s4 VDA("match", TovaStandardPkg::Boolean, nullptr, true);
  static Tova__s4 VDC("err", TovaStandardPkg::Boolean, nullptr, true);
  const int inputSize = setInt(CCP, dataInBounds->length());
  // This is the last index of inputs, not a count. With 3 data inputs and 2 states it is 4, for
  // the five elements 0 to 4.
  const int numInputs = setInt(CCV, inputSize + numStates - 1);
  const int entries = setInt(CCZ, stateTableBounds[0].length());
  const int width = setInt(CD3, stateTableBounds[1].length());
  // A row holds the input columns, then the state columns, then the outputs. A width of 8 with 3
  // inputs and 2 states leaves 3 outputs.
  const int outSize = setInt(CD7, width - inputSize - numStates);
  resetArray(VDc, 0, numInputs, Tova::To, SL::U);
  // The state positions of previnputs are not filled below, and FBR indexes the previous value
  // over 1 to 3. X lies in that range, while U, code 0, does not.
  resetArray(VDk, 0, numInputs, Tova::To, SL::X);
  resetArray(VDw, 0, outSize - 1, Tova::To, SL::X);
  VDy.value[0] = SL::U;
  VDA.value[0] = 0;
  VDC.value[0] = 0;

  // inputs(0 to InputSize - 1) := DataIn; inputs(InputSize to NumInputs)
  // := PrevOutput(0 to NumStates - 1); previnputs(0 to InputSize - 1) :=
  // PrevDataIn(0 to InputSize - 1).
  TOVAMEMARRAYCPY(VDc.value + sliceAt(*VDc.bounds, 0, inputSize - 1, Tova::To), inputSize, dataIn,
                  dataInBounds->length());
  // The leading numStates elements of the previous output are the states, and they go right behind
  // the data inputs so that one index j serves both the row and inputs.
  const char* states = prevOutput + sliceAt(*prevOutputBounds, 0, numStates - 1, Tova::To);
  TOVAMEMARRAYCPY(VDc.value + sliceAt(*VDc.bounds, inputSize, numInputs, Tova::To), numInputs - inputSize + 1, states,
                  numStates);
  const char* prevIn = prevDataIn + sliceAt(*prevDataInBounds, 0, inputSize - 1, Tova::To);
  TOVAMEMARRAYCPY(VDk.value + sliceAt(*VDk.bounds, 0, inputSize - 1, Tova::To), inputSize, prevIn, inputSize);

  const int prevLength = prevOutputBounds->length();
  for (int i = 0; i < entries; ++i) {
    const char* row = stateTable + static_cast<std::size_t>(i) * static_cast<std::size_t>(width);
    for (int j = 0;; ++j) {
      // Reaching this column means that every input and state column of the row matched. Both
      // paths in this block return, so later rows are not looked at.
      if (j == inputSize + numStates) {
        // Outputs are filled from the right: with 3 outputs, k = 0 pairs the last column with
        // result element 2 and the last previous output. If prevOutput is shorter than the
        // outputs, the leftmost results keep their X.
        for (int k = 0; k < FjW(0, Fjq(outSize, prevLength)); ++k) {
          const char symbol = row[at(0, width - 1, Tova::To, width - k - 1)];
          const char prev = prevOutput[at(*prevOutputBounds, prevLength - k - 1)];
          // A null process will do here, since FBb only hands it on to Fqi, which ignores it.
          FBb(nullptr, symbol, prev, VDy.value[0], VDC.value[0]);
          VDw.value[at(*VDw.bounds, outSize - k - 1)] = VDy.value[0];
          // One bad output symbol turns the whole result to X, including elements already written.
          if (VDC.value[0]) {
            std::memset(VDw.value, SL::X, static_cast<std::size_t>(VDw.byteSize));
            return returnArray(out, VDw);
          }
        }
        return returnArray(out, VDw);
      }
      FBR(nullptr, row[at(0, width - 1, Tova::To, j)], VDc.value[at(*VDc.bounds, j)], VDk.value[at(*VDk.bounds, j)],
          j >= inputSize, VDC.value[0], VDA.value[0]);
      // A mismatch ends the row. So does an invalid symbol, which FBR reports with match 0; the
      // search then goes on with the next row.
      if (!VDA.value[0]) break;
    }
  }
  // No row matched, or the table has no rows: all outputs are X.
  std::memset(VDw.value, SL::X, static_cast<std::size_t>(VDw.byteSize));
  return returnArray(out, VDw);
}

// ---- To_UX01Z, GetEdge, ToEdge

char Ieee_vital_primitives::FFL(char s) { return cvt_to_ux01z.value[at(0, 8, Tova::To, s)]; }

// When __f2() holds, the symbol comes from the edge table, with the value from __f3() as row and
// the present one as column: '0' (2) to '1' (3) reads entry 2 * 9 + 3 = 21. Otherwise it is the
// level symbol of the present value.
char Ieee_vital_primitives::FFW(Tova__s1* s, int, int second) {
  const char v = s->value[second];
  if (s->__f2()) return logictoedge.value[s->__f3()[second] * 9 + v];
  return logictolevel.value[static_cast<int>(v)];
}

void Ieee_vital_primitives::FGh(Tova__s7* process, Tova__s1* s, int, int second, const TovaConstraints* sBounds,
                                char* lastS, const TovaConstraints* lastSBounds, char* edge,
                                const TovaConstraints* edgeBounds) {
  const int n = sBounds->length();
  // Unequal lengths are reported, but the loop below still runs over the length of s.
  if (n != lastSBounds->length() || n != edgeBounds->length()) {
    const Text routine(lp22);
    const Text info(lp23);
    FpZ(process, routine.bytes, &routine.bounds, ErrVctLng, info.bytes, &info.bounds);
  }
  const char* value = s->value + second;
  // Elements pair up by position from the left, whatever index ranges the vectors were declared
  // with.
  for (int i = 1; i <= n; ++i) {
    const char now = value[at(1, n, Tova::To, i)];
    const int last = at(1, lastSBounds->length(), Tova::To, i);
    edge[at(1, edgeBounds->length(), Tova::To, i)] = logictoedge.value[lastS[last] * 9 + now];
    // lastS is the caller's memory between calls. It may be overwritten only after the edge has
    // been looked up, or every edge would compare a value with itself.
    lastS[last] = now;
  }
}

char Ieee_vital_primitives::FHn(char value) { return logictolevel.value[at(0, 8, Tova::To, value)]; }

// ---- CurValue, VitalSame

char Ieee_vital_primitives::FHy(const char* glitchData) {
  long long schedTime, glitchTime;
  // The record is raw bytes: two 8-byte times, then the scheduled value at 16 and the last value
  // at 17. memcpy reads the times without requiring aligned data.
  std::memcpy(&schedTime, glitchData, 8);
  std::memcpy(&glitchTime, glitchData + 8, 8);
  // The scheduled time is tested first because it overrides the glitch. With a glitch at 5 and the
  // schedule at 8, time 4 gives the last value, 6 gives X and 8 gives the scheduled value.
  if (now() >= schedTime) return glitchData[16];
  if (now() >= glitchTime) return SL::X;
  return glitchData[17];
}

char* Ieee_vital_primitives::FHW(TovaConstraints* out, const char* glitchData,
                                 const TovaConstraints* glitchDataBounds) {
  static Tova__s4 VI3("result", &logic().std_logic_vector, MKConstr(0, 0, Tova::To), nullptr, true);
  const TovaConstraints& b = *glitchDataBounds;
  resetArray(VI3, b.left, b.right, b.direction, SL::U);
  // Records lie 24 bytes apart, 18 bytes of fields padded to a multiple of 8. Element n counts
  // from the left for either direction of the bounds.
  for (int n = 0; n < b.length(); ++n) VI3.value[n] = FHy(glitchData + 24 * n);
  return returnArray(out, VI3);
}

// Both values are compared after conversion by G66, and the converted value is returned, not a
// itself; differing values give X.
char Ieee_vital_primitives::FIH(char a, char b) {
  const char ua = logic().G66(a);
  return ua == logic().G66(b) ? ua : SL::X;
}
