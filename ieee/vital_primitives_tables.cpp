// VITAL_Primitives truth and state tables: the table functions and
// procedures, the resumable state-table procedures on signals, and
// VitalResolve.
#include "vital_primitives_body.h"
#include "vital_state_table_procedures.h"

using namespace vital_primitives_body;

namespace {

const char lp24[] = "PreviousDataIn<DataIn";

const Text kTruthTable(lp20);
const Text kStateTable(lp21);

// The instance pointer is read at each call and not cached, so the free helpers below may only run
// once the package instance exists.
Ieee_vital_primitives& primitives() { return *IeeeVital_primitives; }

// The process may be null: the two truth-table functions have none to give, while the signal
// procedures pass their own.
void truthError(Tova__s7* process, char errorId) {
  primitives().FpG(process, kTruthTable.bytes, &kTruthTable.bounds, errorId);
}
void stateError(Tova__s7* process, char errorId) {
  primitives().FpG(process, kStateTable.bytes, &kStateTable.bounds, errorId);
}

// Result <= value: at most Result'LENGTH staged bytes, then one zero-delay
// transaction over the whole result.
void driveVector(Tova__s2* driver, int first, int length, const char* value, int valueLength) {
  // The stage has to be filled before the transaction is scheduled on the next line, since that
  // call is given only a position and a length, not the values.
  TOVAMEMARRAYCPY(driver->stage, length, value, valueLength);
  driver->__f24(first, length, 0);
}

// resultalias := all 'X'; resultalias(Maximum(0, resleng - outsize) to
// resleng - 1) := expresult(Maximum(0, outsize - resleng) to outsize - 1):
// the rightmost outputs of the table go to the rightmost elements.
void rightAligned(Tova__s4& resultalias, const Tova__s4& expresult, int resleng, int outsize, int& resultLeft,
                  int& expresultLeft) {
  // Filling with X first matters when the table has fewer outputs than the result has elements,
  // because the copy below then leaves the leftmost ones untouched.
  std::memset(resultalias.value, SL::X, static_cast<std::size_t>(resultalias.byteSize));
  // At most one of the two left indexes is above zero, and both slices end up min(resleng,
  // outsize) long. With resleng 4 and outsize 2 they are 2 and 0, so outputs 0 to 1 land in
  // elements 2 to 3 and elements 0 to 1 stay X. With resleng 2 and outsize 3 they are 0 and 1, so
  // output 0 is dropped.
  resultLeft = primitives().FjW(0, resleng - outsize);
  expresultLeft = primitives().FjW(0, outsize - resleng);
  const int to = sliceAt(*resultalias.bounds, resultLeft, resleng - 1, Tova::To);
  const int from = sliceAt(*expresult.bounds, expresultLeft, outsize - 1, Tova::To);
  TOVAMEMARRAYCPY(resultalias.value + to, resleng - resultLeft, expresult.value + from, outsize - expresultLeft);
}

}  // namespace

// ---- VitalTruthTable: functions

char* Ieee_vital_primitives::Giw(TovaConstraints* out, const char* truthTable,
                                 const TovaConstraints* truthTableBounds, const char* dataIn,
                                 const TovaConstraints* dataInBounds) {
  // Looks the inputs up row by row and returns the outputs of the first row whose input symbols
  // all match. The locals are static and still hold the previous call's contents, so sizes and
  // values are set again before use.
  static Tova__s4 C3z7("inputsize", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C3zd("outsize", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V3zp("returnvalue", &logic().std_logic_vector, MKConstr(0, 0, Tova::To), nullptr, true);
  static Tova__s4 V3zx("datainalias", &logic().std_logic_vector, MKConstr(0, 0, Tova::To), nullptr, true);
  static Tova__s4 V3zA("index", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V3zC("err", TovaStandardPkg::Boolean, nullptr, true);
  const int inputSize = setInt(C3z7, dataInBounds->length());
  const int width = truthTableBounds[1].length();
  // A row holds the input symbols first and the output symbols after them, so the output count is
  // whatever the inputs leave over: a width of 5 with 3 inputs gives 2 outputs.
  const int outSize = setInt(C3zd, width - inputSize);
  // The X fill is the answer for an empty table, for no matching row and for an invalid input
  // symbol, since those paths return without writing any output.
  resetArray(V3zp, outSize - 1, 0, Tova::Downto, SL::X);
  resetArray(V3zx, 0, inputSize - 1, Tova::To, SL::U);
  // Reducing the inputs to X, 0 and 1 is what lets the match step below index with a range of only
  // 1 to 3.
  toX01(V3zx.value, dataIn, inputSize);
  setInt(V3zA, 0);
  V3zC.value[0] = 0;
  // Without an output column there is nothing to look up. The returned vector then has a null
  // range, such as -1 downto 0 when the width equals the input count.
  if (outSize < 1) {
    truthError(nullptr, ErrTabWidSml);
    return returnArray(out, V3zp);
  }
  const int entries = truthTableBounds[0].length();
  for (int i = 0; i < entries; ++i) {
    // The table is stored flat, one row after another, so row i starts at i times the width.
    const char* row = truthTable + static_cast<std::size_t>(i) * static_cast<std::size_t>(width);
    // The bound is deliberately inclusive: reaching j == inputSize means no input column broke out
    // of the loop, so the row matches. Later rows are then not examined, which makes row order a
    // priority order.
    for (int j = 0; j <= inputSize; ++j) {
      if (j == inputSize) {
        setInt(V3zA, 0);
        // Columns are read from the right while the index counts up from 0, and index 0 is the
        // rightmost element of a downto vector, so the table's left-to-right order is kept. With
        // width 5 and 3 inputs, column 4 goes to index 0 and column 3 to index 1.
        for (int k = width - 1; k >= inputSize; --k) {
          FAG(nullptr, row[at(0, width - 1, Tova::To, k)], V3zp.value[at(*V3zp.bounds, intOf(V3zA))],
              V3zC.value[0]);
          if (V3zC.value[0]) break;
          setInt(V3zA, intOf(V3zA) + 1);
        }
        // One bad output symbol voids the whole result, including elements already converted from
        // columns further right.
        if (V3zC.value[0]) std::memset(V3zp.value, SL::X, static_cast<std::size_t>(V3zp.byteSize));
        return returnArray(out, V3zp);
      }
      const char symbol = row[at(0, width - 1, Tova::To, j)];
      const int s = at(kTruthFirst, 21, Tova::To, symbol);
      // Symbols are checked only as they are reached, so an invalid one behind an earlier mismatch
      // in its row goes unreported. Once reached, it ends the whole lookup and not just this row.
      if (!validtruthtableinput.value[s]) {
        Fqi(nullptr, kTruthTable.bytes, &kTruthTable.bounds, ErrInpSym, to_truthchar.value[s]);
        return returnArray(out, V3zp);
      }
      const int value = at(1, 3, Tova::To, V3zx.value[at(*V3zx.bounds, j)]);
      // The match table is flat with 6 symbol columns per input value. An input at position 2
      // gives value 1, so symbol column 4 is read at 1 * 6 + 4 = 10. The validity test must come
      // first, because a column above 5 would fall into another value's row.
      if (!truthtablematch.value[value * 6 + s]) break;
    }
  }
  return returnArray(out, V3zp);
}

// Single-element form: it runs the vector lookup and keeps only index 0, the rightmost output
// column.
char Ieee_vital_primitives::GiE(const char* truthTable, const TovaConstraints* truthTableBounds, const char* dataIn,
                                const TovaConstraints* dataInBounds) {
  static Tova__s4 C3Bn("inputsize", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C3Bu("outsize", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V3BE("tempresult", &logic().std_logic_vector, MKConstr(0, 0, Tova::To), nullptr, true);
  const int inputSize = setInt(C3Bn, dataInBounds->length());
  const int outSize = setInt(C3Bu, truthTableBounds[1].length() - inputSize);
  resetArray(V3BE, outSize - 1, 0, Tova::Downto, SL::X);
  // Testing the width here, before the lookup, keeps the same error from being reported a second
  // time by Giw.
  if (outSize < 1) {
    truthError(nullptr, ErrTabWidSml);
    return SL::X;
  }
  TovaConstraints b;
  const char* r = Giw(&b, truthTable, truthTableBounds, dataIn, dataInBounds);
  TOVAMEMARRAYCPY(V3BE.value, V3BE.byteSize, r, b.length());
  // Surplus outputs are reported but do not stop the call; the rightmost one is still returned.
  if (outSize > 1) truthError(nullptr, ErrTabResLrg);
  return V3BE.value[at(*V3BE.bounds, 0)];
}

// ---- VitalTruthTable: procedures on signals, without a wait

void Ieee_vital_primitives::GiN(Tova__s7* process, Tova__s1*, int resultFirst, int,
                                const TovaConstraints* resultBounds, Tova__s2* resultDriver, const char* truthTable,
                                const TovaConstraints* truthTableBounds, Tova__s1* dataIn, int, int dataInSecond,
                                const TovaConstraints* dataInBounds) {
  // Evaluates the table once on the current value of the input signal and schedules the outcome on
  // the result driver. It does not wait, so the caller has to run it again when the inputs change.
  static Tova__s4 C3Cr("resleng", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C3Cy("actreslen", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V3CP("tempresult", &logic().std_logic_vector, MKConstr(0, 0, Tova::To), nullptr, true);
  const int resleng = setInt(C3Cr, resultBounds->length());
  const int actreslen = setInt(C3Cy, truthTableBounds[1].length() - dataInBounds->length());
  resetArray(V3CP, actreslen - 1, 0, Tova::Downto, SL::X);
  TovaConstraints b;
  const char* r = Giw(&b, truthTable, truthTableBounds, valueOf(dataIn, dataInSecond), dataInBounds);
  TOVAMEMARRAYCPY(V3CP.value, V3CP.byteSize, r, b.length());
  // A length mismatch is only reported and the drive still follows. If the table has no output
  // column, Giw has already reported that with a null process, and this message comes on top of
  // it.
  if (resleng > actreslen) truthError(process, ErrTabResSml);
  if (resleng < actreslen) truthError(process, ErrTabResLrg);
  driveVector(resultDriver, resultFirst, resleng, V3CP.value, V3CP.byteSize);
}

// Counterpart of GiN for a one-element result: a single lookup, then one transaction on the
// element at resultFirst.
void Ieee_vital_primitives::GiY(Tova__s7* process, Tova__s1*, int resultFirst, int, Tova__s2* resultDriver,
                                const char* truthTable, const TovaConstraints* truthTableBounds, Tova__s1* dataIn,
                                int, int dataInSecond, const TovaConstraints* dataInBounds) {
  static Tova__s4 C3DC("actreslen", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V3DN("tempresult", &logic().std_logic_vector, MKConstr(0, 0, Tova::To), nullptr, true);
  const int actreslen = setInt(C3DC, truthTableBounds[1].length() - dataInBounds->length());
  resetArray(V3DN, actreslen - 1, 0, Tova::Downto, SL::X);
  TovaConstraints b;
  const char* r = Giw(&b, truthTable, truthTableBounds, valueOf(dataIn, dataInSecond), dataInBounds);
  TOVAMEMARRAYCPY(V3DN.value, V3DN.byteSize, r, b.length());
  if (actreslen < 1) truthError(process, ErrTabResSml);
  if (actreslen > 1) truthError(process, ErrTabResLrg);
  // With no output column the vector has no element 0 to read, so nothing is scheduled and the
  // signal keeps what it was driven with before. With several columns, index 0 selects the
  // rightmost.
  if (actreslen >= 1) {
    resultDriver->stage[0] = V3DN.value[at(*V3DN.bounds, 0)];
    resultDriver->__f24(resultFirst, 1, 0);
  }
}

// ---- VitalStateTable on variables

void Ieee_vital_primitives::Gjd(Tova__s7* process, char* result, const TovaConstraints* resultBounds,
                                char* previousDataIn, const TovaConstraints* previousDataInBounds,
                                const char* stateTable, const TovaConstraints* stateTableBounds, const char* dataIn,
                                const TovaConstraints* dataInBounds, int numStates) {
  static Tova__s4 C3Ez("inputsize", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C3EG("outsize", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 C3EJ("resleng", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V3EV("datainalias", &logic().std_logic_vector, MKConstr(0, 0, Tova::To), nullptr, true);
  static Tova__s4 V3F6("prevdataalias", &logic().std_logic_vector, MKConstr(0, 0, Tova::To), nullptr, true);
  static Tova__s4 V3Ff("resultalias", &logic().std_logic_vector, MKConstr(0, 0, Tova::To), nullptr, true);
  static Tova__s4 V3Fp("expresult", &logic().std_logic_vector, MKConstr(0, 0, Tova::To), nullptr, true);
  const int inputSize = setInt(C3Ez, dataInBounds->length());
  const int outSize = setInt(C3EG, stateTableBounds[1].length() - inputSize - numStates);
  const int resleng = setInt(C3EJ, resultBounds->length());
  const int prevLength = previousDataInBounds->length();
  resetArray(V3EV, 0, inputSize - 1, Tova::To, SL::U);
  toX01(V3EV.value, dataIn, inputSize);
  resetArray(V3F6, 0, prevLength - 1, Tova::To, SL::U);
  toX01(V3F6.value, previousDataIn, prevLength);
  resetArray(V3Ff, 0, resleng - 1, Tova::To, SL::U);
  toX01(V3Ff.value, result, resleng);
  resetArray(V3Fp, 0, outSize - 1, Tova::To, SL::U);

  if (prevLength < inputSize) {
    const Text info(lp24);
    FpZ(process, kStateTable.bytes, &kStateTable.bounds, ErrVctLng, info.bytes, &info.bounds);
    std::memset(V3Ff.value, SL::X, static_cast<std::size_t>(V3Ff.byteSize));
    TOVAMEMARRAYCPY(result, resleng, V3Ff.value, V3Ff.byteSize);
    return;
  }
  if (outSize <= 0) {
    stateError(process, ErrTabWidSml);
    std::memset(V3Ff.value, SL::X, static_cast<std::size_t>(V3Ff.byteSize));
    TOVAMEMARRAYCPY(result, resleng, V3Ff.value, V3Ff.byteSize);
    return;
  }
  if (resleng > outSize) stateError(process, ErrTabResSml);
  if (resleng < outSize) stateError(process, ErrTabResLrg);
  TovaConstraints b;
  const char* r = FCK(&b, stateTable, stateTableBounds, V3EV.value, V3EV.bounds, V3F6.value, V3F6.bounds, numStates,
                      V3Ff.value, V3Ff.bounds);
  TOVAMEMARRAYCPY(V3Fp.value, V3Fp.byteSize, r, b.length());
  int resultLeft, expresultLeft;
  rightAligned(V3Ff, V3Fp, resleng, outSize, resultLeft, expresultLeft);
  TOVAMEMARRAYCPY(result, resleng, V3Ff.value, V3Ff.byteSize);
  TOVAMEMARRAYCPY(V3F6.value + sliceAt(*V3F6.bounds, 0, inputSize - 1, Tova::To), inputSize, V3EV.value, inputSize);
  TOVAMEMARRAYCPY(previousDataIn, prevLength, V3F6.value, V3F6.byteSize);
}

// Wraps the single value in a one-element vector and uses the vector form with one state column.
// If the table has several outputs, that form reports it and the rightmost one comes back.
void Ieee_vital_primitives::Gjq(Tova__s7* process, char& result, char* previousDataIn,
                                const TovaConstraints* previousDataInBounds, const char* stateTable,
                                const TovaConstraints* stateTableBounds, const char* dataIn,
                                const TovaConstraints* dataInBounds) {
  static Tova__s4 V3Ha("resultalias", &logic().std_logic_vector, MKConstr(0, 0, Tova::To), nullptr, true);
  resetArray(V3Ha, 0, 0, Tova::To, SL::U);
  V3Ha.value[0] = result;
  Gjd(process, V3Ha.value, V3Ha.bounds, previousDataIn, previousDataInBounds, stateTable, stateTableBounds, dataIn,
      dataInBounds, 1);
  result = V3Ha.value[0];
}

// ---- VitalResolve

void Ieee_vital_primitives::GjS(Tova__s7*, Tova__s1*, int qFirst, int, Tova__s2* qDriver, Tova__s1* data, int,
                                int dataSecond, const TovaConstraints* dataBounds) {
  static Tova__s4 V3LL("udata", &logic().std_ulogic_vector, MKConstr(0, 0, Tova::To), nullptr, true);
  const TovaConstraints& b = *dataBounds;
  // The copy takes over the bounds and direction of the data, so the loop can use the same index
  // on both sides while each side works out its own offset.
  resetArray(V3LL, b.left, b.right, b.direction, SL::U);
  const char* value = valueOf(data, dataSecond);
  for (int n = 0; n < b.length(); ++n) {
    const int i = b.left + n * b.direction;
    V3LL.value[at(*V3LL.bounds, i)] = value[b.offsetOf(i)];
  }
  // The whole vector is reduced to one value, so exactly one element is staged and scheduled.
  qDriver->stage[0] = static_cast<char>(logic().Gx(V3LL.value, V3LL.bounds));
  qDriver->__f24(qFirst, 1, 0);
}

// ---- VitalStateTable on signals, vector Result (GjB)

Ieee_vital_primitives::GjB::GjB() : bounds(TovaMemPool::getTovaConstraints(1)) {
  // The working values are members and not static locals, because prevdata must survive each
  // suspension and must not be shared between instances. The vectors start with the empty range 0
  // to -1 and get their real size in set.
  const TovaType* integer = TovaStandardPkg::Integer;
  const TovaType* vector = &logic().std_logic_vector;
  package_members::rebuild(inputsize, "inputsize", integer, nullptr, false);
  package_members::rebuild(outsize, "outsize", integer, nullptr, false);
  package_members::rebuild(resleng, "resleng", integer, nullptr, false);
  package_members::rebuild(prevdata, "prevdata", vector, MKConstr(0, -1, Tova::To), nullptr, false);
  package_members::rebuild(datainalias, "datainalias", vector, MKConstr(0, -1, Tova::To), nullptr, false);
  package_members::rebuild(resultalias, "resultalias", vector, MKConstr(0, -1, Tova::To), nullptr, false);
  package_members::rebuild(expresult, "expresult", vector, MKConstr(0, -1, Tova::To), nullptr, false);
}

// Must run before execute. Bounds, table and signals are kept as pointers, so they have to stay
// valid for as long as the procedure can be resumed, not just during this call.
void Ieee_vital_primitives::GjB::set(Tova__s7* process_, Tova__s1* Result_, int ResultFirst_, int ResultSecond_,
                                     const TovaConstraints* ResultBounds_, Tova__s2* ResultDriver_,
                                     const char* StateTable_, const TovaConstraints* StateTableBounds_,
                                     Tova__s1* DataIn_, int DataInFirst_, int DataInSecond_,
                                     const TovaConstraints* DataInBounds_, int NumStates_) {
  process = process_;
  Result = Result_;
  ResultFirst = ResultFirst_;
  ResultSecond = ResultSecond_;
  ResultBounds = ResultBounds_;
  ResultDriver = ResultDriver_;
  StateTable = StateTable_;
  StateTableBounds = StateTableBounds_;
  DataIn = DataIn_;
  DataInFirst = DataInFirst_;
  DataInSecond = DataInSecond_;
  DataInBounds = DataInBounds_;
  NumStates = NumStates_;
  const int n = setInt(inputsize, DataInBounds->length());
  const int out = setInt(outsize, StateTableBounds[1].length() - n - NumStates);
  const int r = setInt(resleng, ResultBounds->length());
  // With X as the previous inputs, the first lookup sees a change from X to the present values.
  // Later passes replace this, so calling set again discards the remembered inputs.
  resetArray(prevdata, 0, n - 1, Tova::To, SL::X);
  resetArray(datainalias, 0, n - 1, Tova::To, SL::U);
  resetArray(resultalias, 0, r - 1, Tova::To, SL::U);
  resetArray(expresult, 0, out - 1, Tova::To, SL::U);
}

void Ieee_vital_primitives::GjB::drive() {
  driveVector(ResultDriver, ResultFirst, ResultBounds->length(), resultalias.value, resultalias.byteSize);
}

// Has two ways in: a first entry checks the table shape, while a resume goes straight to the next
// pass, so shape errors are not repeated at each input change.
int Ieee_vital_primitives::GjB::execute() {
  // Without a result signal there is nothing to evaluate or drive, so this test comes before any
  // other member is used.
  if (!Result) return 0;
  if (resumeState == 1) return loop();
  const int out = intOf(outsize);
  const int r = intOf(resleng);
  // A table without outputs can never yield a value, so X is driven once and the procedure ends
  // with 0 instead of waiting on the inputs.
  if (out <= 0) {
    stateError(process, ErrTabWidSml);
    std::memset(resultalias.value, SL::X, static_cast<std::size_t>(resultalias.byteSize));
    drive();
    resumeState = 0;
    return 0;
  }
  if (r > out) stateError(process, ErrTabResSml);
  if (r < out) stateError(process, ErrTabResLrg);
  return loop();
}

// One pass per wake-up: read the signals, look up, drive, remember the inputs, suspend. There is
// no loop statement; repetition comes from execute calling this again on resume.
int Ieee_vital_primitives::GjB::loop() {
  const int n = intOf(inputsize);
  const int out = intOf(outsize);
  const int r = intOf(resleng);
  toX01(datainalias.value, valueOf(DataIn, DataInSecond), n);
  // The state is read back from the signal on every pass and not kept from the last one, so it
  // reflects the signal's value at the time of the wake-up.
  toX01(resultalias.value, valueOf(Result, ResultSecond), r);
  result = primitives().FCK(bounds, StateTable, StateTableBounds, datainalias.value, datainalias.bounds,
                            prevdata.value, prevdata.bounds, NumStates, resultalias.value, resultalias.bounds);
  TOVAMEMARRAYCPY(expresult.value, expresult.byteSize, result, bounds->length());
  rightAligned(resultalias, expresult, r, out, resultSliceLeft, expresultSliceLeft);
  drive();
  // Has to follow the lookup and precede the suspension, so that the next pass compares new inputs
  // with the ones just used.
  TOVAMEMARRAYCPY(prevdata.value, prevdata.byteSize, datainalias.value, datainalias.byteSize);
  // Resume point 1 is the value execute tests for. The wait covers just the n input elements: with
  // DataInFirst 10 and n 3, that is 10 to 12.
  return suspend(1, DataIn, DataInFirst, DataInFirst + n - 1);
}

// ---- VitalStateTable on signals, std_logic Result (GjK)

Ieee_vital_primitives::GjK::GjK() : bounds(TovaMemPool::getTovaConstraints(1)) {
  const TovaType* integer = TovaStandardPkg::Integer;
  const TovaType* vector = &logic().std_logic_vector;
  package_members::rebuild(inputsize, "inputsize", integer, nullptr, false);
  package_members::rebuild(outsize, "outsize", integer, nullptr, false);
  package_members::rebuild(prevdata, "prevdata", vector, MKConstr(0, -1, Tova::To), nullptr, false);
  package_members::rebuild(datainalias, "datainalias", vector, MKConstr(0, -1, Tova::To), nullptr, false);
  // The result is a single element here, so this vector has its final range from the start, unlike
  // the others.
  package_members::rebuild(resultalias, "resultalias", vector, MKConstr(0, 0, Tova::To), nullptr, false);
  package_members::rebuild(expresult, "expresult", vector, MKConstr(0, -1, Tova::To), nullptr, false);
}

// Same contract as in GjB, but with no result bounds or state count to store, as both are fixed at
// one.
void Ieee_vital_primitives::GjK::set(Tova__s7* process_, Tova__s1* Result_, int ResultFirst_, int ResultSecond_,
                                     Tova__s2* ResultDriver_, const char* StateTable_,
                                     const TovaConstraints* StateTableBounds_, Tova__s1* DataIn_, int DataInFirst_,
                                     int DataInSecond_, const TovaConstraints* DataInBounds_) {
  process = process_;
  Result = Result_;
  ResultFirst = ResultFirst_;
  ResultSecond = ResultSecond_;
  ResultDriver = ResultDriver_;
  StateTable = StateTable_;
  StateTableBounds = StateTableBounds_;
  DataIn = DataIn_;
  DataInFirst = DataInFirst_;
  DataInSecond = DataInSecond_;
  DataInBounds = DataInBounds_;
  const int n = setInt(inputsize, DataInBounds->length());
  // The 1 is the single state column: width 6 with 3 inputs leaves 2 outputs.
  const int out = setInt(outsize, StateTableBounds[1].length() - n - 1);
  resetArray(prevdata, 0, n - 1, Tova::To, SL::X);
  resetArray(datainalias, 0, n - 1, Tova::To, SL::U);
  resetArray(resultalias, 0, 0, Tova::To, SL::U);
  resetArray(expresult, 0, out - 1, Tova::To, SL::U);
}

// Follows the same two-entry scheme as GjB, staging X directly since only one element is driven.
int Ieee_vital_primitives::GjK::execute() {
  if (!Result) return 0;
  if (resumeState == 1) return loop();
  const int out = intOf(outsize);
  if (out <= 0) {
    stateError(process, ErrTabWidSml);
    ResultDriver->stage[0] = SL::X;
    ResultDriver->__f24(ResultFirst, 1, 0);
    resumeState = 0;
    return 0;
  }
  // Only the surplus case needs a test, because at this point there is at least one output for the
  // one result element.
  if (out > 1) stateError(process, ErrTabResLrg);
  return loop();
}

int Ieee_vital_primitives::GjK::loop() {
  const int n = intOf(inputsize);
  const int out = intOf(outsize);
  // The element's present value is converted on its own and handed to the lookup as a one-element
  // state vector.
  resultalias.value[0] = logic().G4T(*valueOf(Result, ResultSecond));
  resultValue = resultalias.value[0];
  toX01(datainalias.value, valueOf(DataIn, DataInSecond), n);
  result = primitives().FCK(bounds, StateTable, StateTableBounds, datainalias.value, datainalias.bounds,
                            prevdata.value, prevdata.bounds, 1, resultalias.value, resultalias.bounds);
  TOVAMEMARRAYCPY(expresult.value, expresult.byteSize, result, bounds->length());
  // This vector runs upward from 0, so the rightmost output is at out - 1, for example index 2 of
  // 3 outputs. That is the same choice right alignment would make for a one-element result.
  ResultDriver->stage[0] = expresult.value[at(*expresult.bounds, out - 1)];
  ResultDriver->__f24(ResultFirst, 1, 0);
  // Saved after the lookup for the same reason as in GjB: the old inputs are needed until then.
  TOVAMEMARRAYCPY(prevdata.value, prevdata.byteSize, datainalias.value, datainalias.byteSize);
  return suspend(1, DataIn, DataInFirst, DataInFirst + n - 1);
}
