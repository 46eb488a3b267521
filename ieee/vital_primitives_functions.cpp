// VITAL_Primitives primitive functions: gates, buffers, inverters, their
// three-state forms, identity, multiplexers and decoders, each result
// through the caller's result map.
#include "vital_primitives_body.h"

using namespace vital_primitives_body;

namespace {

// The map's entry for a UX01 (or, for a Z map, UX01Z) value.
char mapped(const char* resultMap, char x) { return resultMap[at(0, 3, Tova::To, x)]; }
// The map here needs five entries, because the value may also be 'Z' at position 4. The index
// check in mapped ends at '1', position 3, so a value that can be 'Z' must come through this
// helper.
char mappedZ(const char* resultZMap, char x) { return resultZMap[at(0, 4, Tova::To, x)]; }

// The map for multiplexer calls nested inside a wider multiplexer. Their results are still
// intermediate values, so the caller's own map has to wait for the last step; passing it down as
// well would apply it twice.
const char* defaultMap() { return IeeeVital_timing->vitaldefaultresultmap.value; }

using Op = char (Ieee_std_logic_1164::*)(char, char);

// The fold of a vector gate from the left bound, in its static result.
char fold(Tova__s4& result, Op op, char start, const char* data, const TovaConstraints* dataBounds) {
  Ieee_std_logic_1164& lg = logic();
  result.value[0] = SL::U;
  result.value[0] = start;
  // Elements are taken by storage position, leftmost first, so the direction and numbering of the
  // bounds play no part. A null vector skips the loop and gives start itself, so start has to be a
  // value that does not sway the operation.
  for (int n = 0; n < dataBounds->length(); ++n) result.value[0] = (lg.*op)(result.value[0], data[n]);
  return result.value[0];
}

// Inverts a finished gate value before it reaches the result map, so that the map is indexed by
// the gate's final value and not by the value before inversion.
char Not(char x) { return logic().G1M(x); }

}  // namespace

// ---- gates over a vector

char Ieee_vital_primitives::GQ(const char* data, const TovaConstraints* dataBounds, const char* resultMap) {
  static Tova__s4 V1v8("result", &logic().UX01, nullptr, true);
  // With '1' as the start, a null data vector gives resultMap[3]. fold returns the character by
  // value, so a later call can reuse the static object without disturbing this result.
  return mapped(resultMap, fold(V1v8, &Ieee_std_logic_1164::G10, SL::One, data, dataBounds));
}

char Ieee_vital_primitives::GY(const char* data, const TovaConstraints* dataBounds, const char* resultMap) {
  static Tova__s4 V1vA("result", &logic().UX01, nullptr, true);
  // The start is '0' here, so a null data vector gives resultMap[2].
  return mapped(resultMap, fold(V1vA, &Ieee_std_logic_1164::G1g, SL::Zero, data, dataBounds));
}

char Ieee_vital_primitives::G16(const char* data, const TovaConstraints* dataBounds, const char* resultMap) {
  static Tova__s4 V1w1("result", &logic().UX01, nullptr, true);
  return mapped(resultMap, fold(V1w1, &Ieee_std_logic_1164::G1y, SL::Zero, data, dataBounds));
}

char Ieee_vital_primitives::G1e(const char* data, const TovaConstraints* dataBounds, const char* resultMap) {
  static Tova__s4 V1wt("result", &logic().UX01, nullptr, true);
  // Inverts once, after the whole fold; an inverting operation at each step would give another
  // answer. For "111" the fold gives '1' and the result is '0', while pairwise "not and" would
  // give '0' after two elements and '1' after the third.
  return mapped(resultMap, Not(fold(V1wt, &Ieee_std_logic_1164::G10, SL::One, data, dataBounds)));
}

char Ieee_vital_primitives::G1n(const char* data, const TovaConstraints* dataBounds, const char* resultMap) {
  static Tova__s4 V1wX("result", &logic().UX01, nullptr, true);
  // A null vector folds to '0' and is then inverted, so the map is read at '1', position 3.
  return mapped(resultMap, Not(fold(V1wX, &Ieee_std_logic_1164::G1g, SL::Zero, data, dataBounds)));
}

char Ieee_vital_primitives::G1w(const char* data, const TovaConstraints* dataBounds, const char* resultMap) {
  static Tova__s4 V1xs("result", &logic().UX01, nullptr, true);
  return mapped(resultMap, Not(fold(V1xs, &Ieee_std_logic_1164::G1y, SL::Zero, data, dataBounds)));
}

// ---- gates of two, three and four inputs

char Ieee_vital_primitives::G2Q(char a, char b, const char* m) { return mapped(m, logic().G10(a, b)); }
char Ieee_vital_primitives::G30(char a, char b, const char* m) { return mapped(m, logic().G1g(a, b)); }
char Ieee_vital_primitives::G3a(char a, char b, const char* m) { return mapped(m, logic().G1y(a, b)); }
char Ieee_vital_primitives::G3k(char a, char b, const char* m) { return mapped(m, logic().G18(a, b)); }
char Ieee_vital_primitives::G3w(char a, char b, const char* m) { return mapped(m, logic().G1q(a, b)); }
// The inversion is a separate step in this form, where G3k and G3w get their value from a single
// std_logic_1164 operation.
char Ieee_vital_primitives::G3G(char a, char b, const char* m) { return mapped(m, Not(logic().G1y(a, b))); }

// Groups from the left, a with b and then c, which is the order fold uses for a vector. The map is
// applied once, after the last operation.
char Ieee_vital_primitives::G3T(char a, char b, char c, const char* m) {
  return mapped(m, logic().G10(logic().G10(a, b), c));
}
char Ieee_vital_primitives::G45(char a, char b, char c, const char* m) {
  return mapped(m, logic().G1g(logic().G1g(a, b), c));
}
char Ieee_vital_primitives::G4h(char a, char b, char c, const char* m) {
  return mapped(m, logic().G1y(logic().G1y(a, b), c));
}
char Ieee_vital_primitives::G4v(char a, char b, char c, const char* m) {
  return mapped(m, Not(logic().G10(logic().G10(a, b), c)));
}
char Ieee_vital_primitives::G4H(char a, char b, char c, const char* m) {
  return mapped(m, Not(logic().G1g(logic().G1g(a, b), c)));
}
char Ieee_vital_primitives::G4U(char a, char b, char c, const char* m) {
  return mapped(m, Not(logic().G1y(logic().G1y(a, b), c)));
}

char Ieee_vital_primitives::G58(char a, char b, char c, char d, const char* m) {
  return mapped(m, logic().G10(logic().G10(logic().G10(a, b), c), d));
}
char Ieee_vital_primitives::G5n(char a, char b, char c, char d, const char* m) {
  return mapped(m, logic().G1g(logic().G1g(logic().G1g(a, b), c), d));
}
char Ieee_vital_primitives::G5C(char a, char b, char c, char d, const char* m) {
  return mapped(m, logic().G1y(logic().G1y(logic().G1y(a, b), c), d));
}
char Ieee_vital_primitives::G5R(char a, char b, char c, char d, const char* m) {
  return mapped(m, Not(logic().G10(logic().G10(logic().G10(a, b), c), d)));
}
char Ieee_vital_primitives::G65(char a, char b, char c, char d, const char* m) {
  return mapped(m, Not(logic().G1g(logic().G1g(logic().G1g(a, b), c), d)));
}
char Ieee_vital_primitives::G6j(char a, char b, char c, char d, const char* m) {
  return mapped(m, Not(logic().G1y(logic().G1y(logic().G1y(a, b), c), d)));
}

// ---- buffers, inverters, three-state forms and identity; the tables are
// read at (Enable, Data)

char Ieee_vital_primitives::Gcf(char data, const char* m) { return mapped(m, logic().G66(data)); }

char Ieee_vital_primitives::Gcs(char data, char enable, const char* m) {
  // The table has nine rows of nine bytes, the row chosen by enable and the column by data: enable
  // '0' (2) and data '1' (3) read byte 2 * 9 + 3 = 21. Each index is checked on its own, since an
  // oversized column would otherwise land unnoticed in the next row.
  return mappedZ(m, bufif0_table.value[at(0, 8, Tova::To, enable) * 9 + at(0, 8, Tova::To, data)]);
}

char Ieee_vital_primitives::GcC(char data, char enable, const char* m) {
  // Enable must stay the row index. Exchanging the two operands would still pass both range checks
  // and quietly read a different entry.
  return mappedZ(m, bufif1_table.value[at(0, 8, Tova::To, enable) * 9 + at(0, 8, Tova::To, data)]);
}

// There is no enable input, yet the value goes to the five-entry map, so m needs an entry for 'Z'
// here too.
char Ieee_vital_primitives::GcK(char data, const char* m) { return mappedZ(m, FFL(data)); }

char Ieee_vital_primitives::GdL(char data, const char* m) { return mapped(m, Not(data)); }

char Ieee_vital_primitives::GdW(char data, char enable, const char* m) {
  return mappedZ(m, invif0_table.value[at(0, 8, Tova::To, enable) * 9 + at(0, 8, Tova::To, data)]);
}

char Ieee_vital_primitives::Ge6(char data, char enable, const char* m) {
  return mappedZ(m, invif1_table.value[at(0, 8, Tova::To, enable) * 9 + at(0, 8, Tova::To, data)]);
}

// ---- multiplexers

char Ieee_vital_primitives::Gfa(char data1, char data0, char dSelect, const char* m) {
  static Tova__s4 V1I5("result", &logic().UX01, nullptr, true);
  V1I5.value[0] = SL::U;
  // G4T reduces the select to 'X', '0' or '1', so the default branch stands for an unknown select.
  // FIH then derives the result from both data inputs instead of picking one.
  switch (logic().G4T(dSelect)) {
    case SL::Zero: V1I5.value[0] = logic().G66(data0); break;
    case SL::One: V1I5.value[0] = logic().G66(data1); break;
    default: V1I5.value[0] = FIH(data1, data0);
  }
  return mapped(m, V1I5.value[0]);
}

// Data(3) and dSelect(1) are the first stored bytes.
char Ieee_vital_primitives::Gfn(const char* data, const char* dSelect, const char* m) {
  static Tova__s4 V1IJ("slct", &IeeeVital_timing->std_logic_vector2, nullptr, true);
  static Tova__s4 V1IL("result", &logic().UX01, nullptr, true);
  std::memset(V1IJ.value, 0, 2);
  // Both select bits are reduced to 'X', '0' or '1' before any test, so comparing with 'X' is
  // enough below to find an unknown bit.
  toX01(V1IJ.value, dSelect, 2);
  V1IL.value[0] = SL::U;
  auto d = [data](int k) { return data[3 - k]; };
  const char s1 = V1IJ.value[0], s0 = V1IJ.value[1];
  char& r = V1IL.value[0];
  // With both bits known they form the element number: "10" gives 2, and d(2) is byte 3 - 2 = 1.
  // With one bit unknown, the known bit narrows the choice to two elements for FIH; with both
  // unknown, all four are combined in pairs.
  if (s1 != SL::X && s0 != SL::X) r = logic().G66(d((s1 == SL::One ? 2 : 0) + (s0 == SL::One ? 1 : 0)));
  else if (s1 == SL::Zero) r = FIH(d(1), d(0));  // "0X"
  else if (s1 == SL::One) r = FIH(d(2), d(3));   // "1X"
  else if (s0 == SL::Zero) r = FIH(d(2), d(0));  // "X0"
  else if (s0 == SL::One) r = FIH(d(3), d(1));   // "X1"
  else r = FIH(FIH(d(3), d(2)), FIH(d(1), d(0)));
  return mapped(m, r);
}

char Ieee_vital_primitives::GfA(const char* data, const char* dSelect, const char* m) {
  static Tova__s4 V1KM("result", &logic().UX01, nullptr, true);
  V1KM.value[0] = SL::U;
  switch (logic().G4T(dSelect[0])) {
    // The first stored data byte is element 7, so the lower half starts at data + 4. Select "010"
    // comes here, and Gfn with "10" reads byte 4 + 1 = 5, which is element 2.
    case SL::Zero: V1KM.value[0] = Gfn(data + 4, dSelect + 1, defaultMap()); break;
    case SL::One: V1KM.value[0] = Gfn(data, dSelect + 1, defaultMap()); break;
    default: {
      // The lower half is kept in a local so that it is evaluated before the upper one; as two
      // calls in one argument list their order would be unspecified.
      const char lower = Gfn(data + 4, dSelect + 1, defaultMap());
      V1KM.value[0] = FIH(lower, Gfn(data, dSelect + 1, defaultMap()));
    }
  }
  return mapped(m, V1KM.value[0]);
}

// Data and dSelect viewed as (length downto 1); element i is byte
// length - i.
char Ieee_vital_primitives::F1M5(const char* data, const TovaConstraints* dataBounds, const char* dSelect,
                                 const TovaConstraints* dSelectBounds) {
  const Tova__s4 smsb("smsb", TovaStandardPkg::Integer, TovaSA::intToMem(dSelectBounds->length()), true);
  const Tova__s4 dmsbhigh("dmsbhigh", TovaStandardPkg::Integer, TovaSA::intToMem(dataBounds->length()), true);
  const Tova__s4 dmsblow("dmsblow", TovaStandardPkg::Integer, TovaSA::intToMem(dataBounds->length() / 2), true);
  // This object is local and not static as in the fixed-width forms, because the function calls
  // itself and each level needs its own result.
  Tova__s4 result("result", &logic().UX01, nullptr, true);
  const int n = intOf(smsb), high = intOf(dmsbhigh), low = intOf(dmsblow);
  const TovaConstraints dataView = range(high, 1, Tova::Downto);
  const TovaConstraints selectView = range(n, 1, Tova::Downto);
  // One and two selects end the recursion in the fixed-width forms. The data length is taken to be
  // 2**n, which GeY arranges before the first call; halving the data and dropping one select keeps
  // that relation at each level.
  if (n == 1)
    return Gfa(data[at(dataView, 2)], data[at(dataView, 1)], dSelect[at(selectView, 1)], defaultMap());
  if (n == 2) return Gfn(data, dSelect, defaultMap());
  // Without a select there is no element to choose, so the answer is 'X' and the data is not read.
  if (n <= 0) return SL::X;
  // The top select is looked up with the caller's bounds, not with selectView. The bounds must
  // therefore be numbered n downto 1, as both GeY and the recursive calls pass them.
  const char s = logic().G4T(dSelect[at(*dSelectBounds, n)]);
  const TovaConstraints selects = range(n - 1, 1, Tova::Downto);
  const char* rest = dSelect + sliceAt(selectView, n - 1, 1, Tova::Downto);
  // For three selects and eight elements, low is 4: the lower half is elements 4 to 1 at byte
  // offset 4, the upper half elements 8 to 5 at offset 0.
  const TovaConstraints lowerBounds = range(low, 1, Tova::Downto), upperBounds = range(high, low + 1, Tova::Downto);
  const char* lower = data + sliceAt(dataView, low, 1, Tova::Downto);
  const char* upper = data + sliceAt(dataView, high, low + 1, Tova::Downto);
  switch (s) {
    case SL::Zero: result.value[0] = F1M5(lower, &lowerBounds, rest, &selects); break;
    case SL::One: result.value[0] = F1M5(upper, &upperBounds, rest, &selects); break;
    default: {
      // An unknown select evaluates both halves with the same remaining selects and merges them
      // through FIH, so several unknown selects multiply the work.
      const char l = F1M5(lower, &lowerBounds, rest, &selects);
      result.value[0] = FIH(l, F1M5(upper, &upperBounds, rest, &selects));
    }
  }
  return result.value[0];
}

char Ieee_vital_primitives::GeY(const char* data, const TovaConstraints* dataBounds, const char* dSelect,
                                const TovaConstraints* dSelectBounds, const char* m) {
  static Tova__s4 C1PA("msb", TovaStandardPkg::Integer, nullptr, true);
  static Tova__s4 V1PY("ldat", &logic().std_logic_vector, MKConstr(1, 1, Tova::Downto), nullptr, true);
  static Tova__s4 V1Q0("result", &logic().UX01, nullptr, true);
  // The width must be checked before the power is taken, as 2**31 does not fit the INTEGER that
  // msb holds.
  checkWidth("VitalMUX", dSelectBounds->length());
  const int msb = setInt(C1PA, static_cast<int>(TovaType::Pow(2, dSelectBounds->length())));
  // Every element starts as 'X', so data elements the caller did not supply read as unknown. Three
  // selects with five data elements leave elements 6 to 8 at 'X'.
  resetArray(V1PY, msb, 1, Tova::Downto, SL::X);
  V1Q0.value[0] = SL::U;
  const int n = dataBounds->length();
  const TovaConstraints dataView = range(n, 1, Tova::Downto);
  // Data is numbered from its right end whatever its own bounds are. When it has more than msb
  // elements, the leftmost ones are left out: ten elements with three selects lose elements 10 and
  // 9.
  for (int i = (msb < n ? msb : n); i >= 1; --i) V1PY.value[at(*V1PY.bounds, i)] = data[at(dataView, i)];
  const TovaConstraints selectView = range(dSelectBounds->length(), 1, Tova::Downto);
  // The selects are renumbered (length downto 1) because F1M5 indexes the top one by its number.
  // With no selects F1M5 gives 'X', which still goes through the caller's map.
  V1Q0.value[0] = F1M5(V1PY.value, V1PY.bounds, dSelect, &selectView);
  return mapped(m, V1Q0.value[0]);
}

// ---- decoders

char* Ieee_vital_primitives::Gh0(char data, char enable, const char* m) {
  static Tova__s4 V1QM("result", &IeeeVital_timing->std_logic_vector2, nullptr, true);
  std::memset(V1QM.value, SL::U, 2);
  V1QM.value[0] = mapped(m, logic().G10(enable, data));
  V1QM.value[1] = mapped(m, logic().G10(enable, Not(data)));
  // Returns a copy, since the next call overwrites the static. GgQ relies on this when it holds
  // the results of two decoder calls at once.
  return transientBytes(V1QM.value, 2, 1);
}

char* Ieee_vital_primitives::Gha(const char* data, char enable, const char* m) {
  static Tova__s4 V1Rp("result", &IeeeVital_timing->std_logic_vector4, nullptr, true);
  Ieee_std_logic_1164& lg = logic();
  std::memset(V1Rp.value, SL::U, 4);
  const char d1 = data[0], d0 = data[1];
  // The highest element is stored first. Data "10" with enable '1' makes the second term true, so
  // the '1' is in byte 1, which is element 2.
  V1Rp.value[0] = mapped(m, lg.G10(lg.G10(enable, d1), d0));
  V1Rp.value[1] = mapped(m, lg.G10(lg.G10(enable, d1), Not(d0)));
  V1Rp.value[2] = mapped(m, lg.G10(lg.G10(enable, Not(d1)), d0));
  V1Rp.value[3] = mapped(m, lg.G10(lg.G10(enable, Not(d1)), Not(d0)));
  return transientBytes(V1Rp.value, 4, 1);
}

// Enable is applied last here, after the three data terms.
char* Ieee_vital_primitives::Ghk(const char* data, char enable, const char* m) {
  static Tova__s4 V1T4("result", &IeeeVital_timing->std_logic_vector8, nullptr, true);
  Ieee_std_logic_1164& lg = logic();
  std::memset(V1T4.value, SL::U, 8);
  auto term = [&](int k, int j) { return (k >> j) & 1 ? data[2 - j] : Not(data[2 - j]); };
  // Bit j of k decides whether Data(j) is used as it is or inverted. For k = 5, binary 101, the
  // term is Data(2) and not Data(1) and Data(0), stored in byte 2.
  for (int k = 7; k >= 0; --k) V1T4.value[7 - k] = lg.G10(lg.G10(term(k, 2), term(k, 1)), term(k, 0));
  // The first loop stores unmapped terms, so the map is applied once per element, here, after
  // enable has been combined with the term.
  for (int k = 0; k <= 7; ++k) V1T4.value[7 - k] = mapped(m, lg.G10(enable, V1T4.value[7 - k]));
  return transientBytes(V1T4.value, 8, 1);
}

// Data viewed as (dmsb downto 0); four or more inputs give the decoders of
// the lower inputs under Enable and Data(dmsb), then under Enable and not
// Data(dmsb), bounded (2**n - 1 downto 0).
char* Ieee_vital_primitives::GgQ(TovaConstraints* out, const char* data, const TovaConstraints* dataBounds,
                                 char enable, const char* m) {
  const int n = dataBounds->length();
  checkWidth("VitalDECODER", n);
  const Tova__s4 dmsb("dmsb", TovaStandardPkg::Integer, TovaSA::intToMem(n - 1), true);
  const int msb = intOf(dmsb);
  const TovaConstraints view = range(msb, 0, Tova::Downto);
  switch (n) {
    // With no data inputs the result is a single 'X' bounded (0 to 0). Neither enable nor the
    // caller's map has a part in it.
    case 0: {
      out->setConstraints(0, 0, Tova::To);
      const char x = SL::X;
      return transientBytes(&x, 1, 1);
    }
    case 1:
      out->setConstraints(1, 0, Tova::Downto);
      return Gh0(data[at(view, 0)], enable, m);
    case 2:
      out->setConstraints(3, 0, Tova::Downto);
      return Gha(data + sliceAt(view, 1, 0, Tova::Downto), enable, m);
    case 3:
      out->setConstraints(7, 0, Tova::Downto);
      return Ghk(data + sliceAt(view, 2, 0, Tova::Downto), enable, m);
    default: break;
  }
  Ieee_std_logic_1164& lg = logic();
  const TovaConstraints rest = range(msb - 1, 0, Tova::Downto);
  const char* lowerData = data + sliceAt(view, msb - 1, 0, Tova::Downto);
  const char top = data[at(view, msb)];
  TovaConstraints upperBounds, lowerBounds;
  // The top data bit is folded into the enable of each half, unmapped; the map is handed down and
  // applied where the elements are made. Mapping the enable or the joined result here would apply
  // it a second time.
  const char* upper = GgQ(&upperBounds, lowerData, &rest, lg.G10(enable, top), m);
  const char* lower = GgQ(&lowerBounds, lowerData, &rest, lg.G10(enable, Not(top)), m);
  TovaConstraints joined;
  // The half for Data(msb) = '1' goes first because the highest element is stored leftmost. Four
  // inputs join two results of 8 elements into one bounded (15 downto 0).
  const char* both = TovaBaseArrayType::conCat(nullptr, &joined, &lg.std_logic_vector, 'a', upper, &upperBounds, 'a',
                                               lower, &lowerBounds, 'e');
  out->setConstraints(joined.length() - 1, 0, Tova::Downto);
  return transientBytes(both, joined.length(), 1);
}
