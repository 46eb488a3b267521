// IEEE std_logic_1164: the package object, its tables, resolution and the
// logic operators and conversions.
#include "std_logic_1164.h"

#include "package_members.h"

// Evaluates nine-valued logic on arrays that hold one code per byte, mostly by looking codes up in
// small tables. The constructor builds the package's types first, then copies the constexpr tables
// into member constants; the operators, the resolution function and the table conversions read
// those members, so they give right answers only once construction has finished. Vector forms pass
// a scalar operation to binaryVector, mapAscending or mapDescending, which fill a function-local
// static and return a transient copy of it with its bounds. Scalar conversions from BIT use a
// switch instead of a table. The global pointer starts null and the constructor does not set it.
Ieee_std_logic_1164* IeeeStd_logic_1164 = nullptr;

namespace {

using package_members::rebuild;
using package_members::resetResult;
using package_members::returnArray;
using SL = TovaStdLogic;

// The package's VHDL source path; nothing reads it.
[[maybe_unused]] const char filename[] = "C:/vanta/vhdl/src/ieee/std_logic_1164.vhd";

// BIT codes.
constexpr char B0 = 0, B1 = 1;

// Rows are the left operand (for resolution the value so far), columns the
// right one, both in the order U X 0 1 Z W L H -.
constexpr char resolutionTable[81] = {
    SL::U, SL::U, SL::U,    SL::U,   SL::U,    SL::U,    SL::U,    SL::U,    SL::U,  //
    SL::U, SL::X, SL::X,    SL::X,   SL::X,    SL::X,    SL::X,    SL::X,    SL::X,  //
    SL::U, SL::X, SL::Zero, SL::X,   SL::Zero, SL::Zero, SL::Zero, SL::Zero, SL::X,  //
    SL::U, SL::X, SL::X,    SL::One, SL::One,  SL::One,  SL::One,  SL::One,  SL::X,  //
    SL::U, SL::X, SL::Zero, SL::One, SL::Z,    SL::W,    SL::L,    SL::H,    SL::X,  //
    SL::U, SL::X, SL::Zero, SL::One, SL::W,    SL::W,    SL::W,    SL::W,    SL::X,  //
    SL::U, SL::X, SL::Zero, SL::One, SL::L,    SL::W,    SL::L,    SL::W,    SL::X,  //
    SL::U, SL::X, SL::Zero, SL::One, SL::H,    SL::W,    SL::W,    SL::H,    SL::X,  //
    SL::U, SL::X, SL::X,    SL::X,   SL::X,    SL::X,    SL::X,    SL::X,    SL::X,  //
};
// '0' and 'L' dominate: their rows and columns are all '0', even against 'U'. For example '0' and
// 'U' reads entry 2 * 9 + 0 = 18, which is '0', while 'H' and '1' reads 7 * 9 + 3 = 66, which is
// '1'. Otherwise 'U' wins over 'X'.
constexpr char andTable[81] = {
    SL::U,    SL::U,    SL::Zero, SL::U,    SL::U,    SL::U,    SL::Zero, SL::U,    SL::U,     //
    SL::U,    SL::X,    SL::Zero, SL::X,    SL::X,    SL::X,    SL::Zero, SL::X,    SL::X,     //
    SL::Zero, SL::Zero, SL::Zero, SL::Zero, SL::Zero, SL::Zero, SL::Zero, SL::Zero, SL::Zero,  //
    SL::U,    SL::X,    SL::Zero, SL::One,  SL::X,    SL::X,    SL::Zero, SL::One,  SL::X,     //
    SL::U,    SL::X,    SL::Zero, SL::X,    SL::X,    SL::X,    SL::Zero, SL::X,    SL::X,     //
    SL::U,    SL::X,    SL::Zero, SL::X,    SL::X,    SL::X,    SL::Zero, SL::X,    SL::X,     //
    SL::Zero, SL::Zero, SL::Zero, SL::Zero, SL::Zero, SL::Zero, SL::Zero, SL::Zero, SL::Zero,  //
    SL::U,    SL::X,    SL::Zero, SL::One,  SL::X,    SL::X,    SL::Zero, SL::One,  SL::X,     //
    SL::U,    SL::X,    SL::Zero, SL::X,    SL::X,    SL::X,    SL::Zero, SL::X,    SL::X,     //
};
// The mirror image of andTable: '1' and 'H' dominate, so '1' or 'U' reads entry 3 * 9 + 0 = 27 and
// gives '1'. A weak input counts like its strong one, but the result is strong: 'L' or 'L' is '0',
// not 'L'.
constexpr char orTable[81] = {
    SL::U,   SL::U,   SL::U,    SL::One, SL::U,   SL::U,   SL::U,    SL::One, SL::U,    //
    SL::U,   SL::X,   SL::X,    SL::One, SL::X,   SL::X,   SL::X,    SL::One, SL::X,    //
    SL::U,   SL::X,   SL::Zero, SL::One, SL::X,   SL::X,   SL::Zero, SL::One, SL::X,    //
    SL::One, SL::One, SL::One,  SL::One, SL::One, SL::One, SL::One,  SL::One, SL::One,  //
    SL::U,   SL::X,   SL::X,    SL::One, SL::X,   SL::X,   SL::X,    SL::One, SL::X,    //
    SL::U,   SL::X,   SL::X,    SL::One, SL::X,   SL::X,   SL::X,    SL::One, SL::X,    //
    SL::U,   SL::X,   SL::Zero, SL::One, SL::X,   SL::X,   SL::Zero, SL::One, SL::X,    //
    SL::One, SL::One, SL::One,  SL::One, SL::One, SL::One, SL::One,  SL::One, SL::One,  //
    SL::U,   SL::X,   SL::X,    SL::One, SL::X,   SL::X,   SL::X,    SL::One, SL::X,    //
};
// No value dominates here, so 'U' on either side always gives 'U', and any other pair with a value
// outside 0, 1, L, H gives 'X'. 'L' xor 'H' reads entry 6 * 9 + 7 = 61, which is '1'.
constexpr char xorTable[81] = {
    SL::U, SL::U, SL::U,    SL::U,    SL::U, SL::U, SL::U,    SL::U,    SL::U,  //
    SL::U, SL::X, SL::X,    SL::X,    SL::X, SL::X, SL::X,    SL::X,    SL::X,  //
    SL::U, SL::X, SL::Zero, SL::One,  SL::X, SL::X, SL::Zero, SL::One,  SL::X,  //
    SL::U, SL::X, SL::One,  SL::Zero, SL::X, SL::X, SL::One,  SL::Zero, SL::X,  //
    SL::U, SL::X, SL::X,    SL::X,    SL::X, SL::X, SL::X,    SL::X,    SL::X,  //
    SL::U, SL::X, SL::X,    SL::X,    SL::X, SL::X, SL::X,    SL::X,    SL::X,  //
    SL::U, SL::X, SL::Zero, SL::One,  SL::X, SL::X, SL::Zero, SL::One,  SL::X,  //
    SL::U, SL::X, SL::One,  SL::Zero, SL::X, SL::X, SL::One,  SL::Zero, SL::X,  //
    SL::U, SL::X, SL::X,    SL::X,    SL::X, SL::X, SL::X,    SL::X,    SL::X,  //
};
// One entry per operand code. 'L' and 'H' invert to strong '1' and '0'; 'Z', 'W' and '-' become
// 'X', and 'U' stays 'U'.
constexpr char notTable[9] = {SL::U, SL::X, SL::One, SL::Zero, SL::X, SL::X, SL::One, SL::Zero, SL::X};
// This table and the next two reduce 'L' to '0' and 'H' to '1', and differ only in what survives
// among the rest: nothing here, so even 'U' becomes 'X'.
constexpr char x01Table[9] = {SL::X, SL::X, SL::Zero, SL::One, SL::X, SL::X, SL::Zero, SL::One, SL::X};
// Keeps 'Z' at code 4; 'U' still becomes 'X'.
constexpr char x01zTable[9] = {SL::X, SL::X, SL::Zero, SL::One, SL::Z, SL::X, SL::Zero, SL::One, SL::X};
// Keeps 'U' at code 0; 'Z' becomes 'X'.
constexpr char ux01Table[9] = {SL::U, SL::X, SL::Zero, SL::One, SL::X, SL::X, SL::Zero, SL::One, SL::X};

// Kept as arrays, not pointers, because binaryVector deduces the message length from the array
// type. Each of the first six texts serves both vector forms of its operator.
const char lp0[] = "arguments of overloaded 'and' operator are not of the same length";
const char lp1[] = "arguments of overloaded 'nand' operator are not of the same length";
const char lp2[] = "arguments of overloaded 'or' operator are not of the same length";
const char lp3[] = "arguments of overloaded 'nor' operator are not of the same length";
const char lp4[] = "arguments of overloaded 'xor' operator are not of the same length";
const char lp5[] = "arguments of overloaded 'xnor' operator are not of the same length";
// The last four go to the kernel's error call when a scalar BIT conversion gets a byte that is
// neither 0 nor 1.
const char lp6[] = "Function To_StdULogic ended without a Return statement";
const char lp7[] = "Function To_X01 ended without a Return statement";
const char lp8[] = "Function To_X01Z ended without a Return statement";
const char lp9[] = "Function To_UX01 ended without a Return statement";

// Needs a constant whose value and byteSize are already set up, so it must run after that
// constant's rebuild. A two-dimensional table is laid out row by row, which is what the `l * 9 +
// r` reads rely on.
void writeTable(Tova__s4& constant, const char* bytes, int size) {
  TOVAMEMARRAYCPY(constant.value, constant.byteSize, bytes, size);
}

// A two-operand vector operator element by element, bounded 1 to l'length;
// operands of unequal lengths give l'length 'U's and a failure report.
template <std::size_t N, class Op>
char* binaryVector(Tova__s4& result, TovaConstraints* out, const char* l, const TovaConstraints* lBounds,
                   const char* r, const TovaConstraints* rBounds, const char (&message)[N], Op op) {
  // The left operand alone fixes the result's size, also when the lengths differ.
  const int n = lBounds->length();
  // The static still holds the size and bytes of the previous call, so it is resized and cleared
  // each time. Code 0 is 'U', so this also prepares the value returned on a length mismatch; it
  // must therefore come before the test.
  resetResult(result, 1, n, Tova::To);
  if (n != rBounds->length()) {
    // N counts the terminating zero, hence N - 1. If report returns, control goes on to the return
    // below with the 'U's still in place.
    globalKernel->report(message, static_cast<int>(N - 1), SevFailure);
  } else {
    for (int i = 1; i <= n; ++i) {
      // Both operands are taken as running from 1 upwards, whatever their declared bounds. Since
      // the lengths are equal here, i stays within the right operand's 1 to n.
      TovaBaseArrayType::checkRangeOfIndexOp(1, rBounds->length(), Tova::To, i);
      result.value[i - 1] = op(l[i - 1], r[i - 1]);
    }
  }
  // Returning a copy, not the static's own buffer, lets an expression such as (a and b) and (c and
  // d) use the same function twice without the second call overwriting the first result.
  return returnArray(out, result);
}

// op of each element, bounded 1 to s'length.
template <class Op>
char* mapAscending(Tova__s4& result, TovaConstraints* out, const char* s, const TovaConstraints* sBounds, Op op) {
  // Elements are taken by position from the left, not by declared index: an operand bounded 7
  // downto 4 comes back as 1 to 4, with its element 7 now at index 1. An empty operand gives the
  // empty range 1 to 0.
  const int n = sBounds->length();
  resetResult(result, 1, n, Tova::To);
  for (int i = 0; i < n; ++i) result.value[i] = op(s[i]);
  return returnArray(out, result);
}

// A BIT element as std_ulogic; anything but 0 and 1 stays 'U'.
char bitToLogic(char b) { return b == B0 ? SL::Zero : b == B1 ? SL::One : SL::U; }

// op of each element, bounded s'length - 1 downto 0: the operand is viewed
// with those bounds too, and every index of the view is tested.
template <class Op>
char* mapDescending(Tova__s4& result, TovaConstraints* out, const char* s, const TovaConstraints* sBounds, Op op) {
  const int n = sBounds->length();
  // With n = 0 the bounds are -1 downto 0, an empty range, and the loop does not run.
  resetResult(result, n - 1, 0, Tova::Downto);
  for (int i = n - 1; i >= 0; --i) {
    TovaBaseArrayType::checkRangeOfIndexOp(n - 1, 0, Tova::Downto, i);
    // Index i lives at byte (n - 1) - i, so the loop walks the bytes forwards: with n = 4, i = 3
    // is byte 0 and i = 0 is byte 3. Only the bounds change; the leftmost element stays leftmost.
    result.value[(n - 1) - i] = op(s[(n - 1) - i]);
  }
  return returnArray(out, result);
}

// True for the five values with no 0 or 1 reading; 'L' and 'H' are not among them.
bool isMeta(char s) { return s == SL::U || s == SL::X || s == SL::Z || s == SL::W || s == SL::DontCare; }

// Stops at the first metavalue. The order of the bytes does not matter, so the declared direction
// is ignored, and an empty vector gives false.
bool anyMeta(const char* s, const TovaConstraints* sBounds) {
  for (int i = 0; i < sBounds->length(); ++i)
    if (isMeta(s[i])) return true;
  return false;
}

}  // namespace

// Members are default-constructed first and then rebuilt in place, so their addresses stay the
// same throughout. The order below matters: a type is rebuilt before anything constructed from its
// address, for example std_ulogic_vector, then std_logic, then std_logic_vector. A new member has
// to go after the types it uses.
Ieee_std_logic_1164::Ieee_std_logic_1164(const TovaString& instanceName)
    : Tova__s6(false, instanceName.c_str(), "std_logic_1164", nullptr, nullptr, Tova::PackageBlk, 139),
      unmodelled{} {
  // Element, index and base types below use this kernel-wide object, not the member std_ulogic
  // that is rebuilt next.
  TovaEnumType* const sul = TovaStdLogic::Std_ulogic;
  // The order of these literals defines the codes, 'U' = 0 up to '-' = 8. Every table and every
  // subrange bound in the package depends on it.
  rebuild(std_ulogic, "std_ulogic", "", "'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'");
  rebuild(std_ulogic_vector, "std_ulogic_vector", "", sul, TovaStandardPkg::Natural);
  // Covers all nine codes, 0 to 8, but adds resolution: Gx is stored as a member function pointer,
  // with this object to call it on, and std_ulogic_vector describes the array of driver values it
  // receives.
  rebuild(std_logic, "std_logic", "", 0, 8, 1, sul, &std_ulogic_vector,
          static_cast<TovaResolveFn>(&Ieee_std_logic_1164::Gx), static_cast<Tova__s6*>(this));
  rebuild(std_logic_vector, "std_logic_vector", "", &std_logic, TovaStandardPkg::Natural);
  // Subtypes are contiguous code ranges: 1 to 3 is X, 0, 1; going up to 4 adds 'Z', and starting
  // at 0 adds 'U'.
  rebuild(X01, "X01", "", 1, 3, 1, sul);
  rebuild(X01Z, "X01Z", "", 1, 4, 1, sul);
  rebuild(UX01, "UX01", "", 0, 3, 1, sul);
  rebuild(UX01Z, "UX01Z", "", 0, 4, 1, sul);
  rebuild(stdlogic_1dBase, "stdlogic_1dBase", "", sul, sul);
  rebuild(stdlogic_1d, "stdlogic_1d", "", &stdlogic_1dBase, 0, 8, 1);
  rebuild(stdlogic_tableBase, "stdlogic_tableBase", "", sul, 2, false, sul, sul);
  // Two dimensions, each 0 to 8, which gives the 81 bytes copied into the operator tables below.
  rebuild(stdlogic_table, "stdlogic_table", "", true, &stdlogic_tableBase, 0, 8, 1, 0, 8, 1);
  rebuild(stdlogic_tableSub1, "stdlogic_tableSub1", "", sul, sul);

  // From here on, constants: each rebuild gives the constant its type and name, and writeTable
  // then fills in the bytes.
  rebuild(resolution_table, "resolution_table", &stdlogic_table, nullptr, false);
  writeTable(resolution_table, resolutionTable, 81);
  rebuild(and_table, "and_table", &stdlogic_table, nullptr, false);
  writeTable(and_table, andTable, 81);
  rebuild(or_table, "or_table", &stdlogic_table, nullptr, false);
  writeTable(or_table, orTable, 81);
  rebuild(xor_table, "xor_table", &stdlogic_table, nullptr, false);
  writeTable(xor_table, xorTable, 81);
  rebuild(not_table, "not_table", &stdlogic_1d, nullptr, false);
  writeTable(not_table, notTable, 9);

  // These tables are still indexed by all nine codes, but their elements have the narrower
  // subtype, so each needs its own array type.
  rebuild(logic_x01_tableBase, "logic_x01_tableBase", "", &X01, sul);
  rebuild(logic_x01_table, "logic_x01_table", "", &logic_x01_tableBase, 0, 8, 1);
  rebuild(logic_x01z_tableBase, "logic_x01z_tableBase", "", &X01Z, sul);
  rebuild(logic_x01z_table, "logic_x01z_table", "", &logic_x01z_tableBase, 0, 8, 1);
  rebuild(logic_ux01_tableBase, "logic_ux01_tableBase", "", &UX01, sul);
  rebuild(logic_ux01_table, "logic_ux01_table", "", &logic_ux01_tableBase, 0, 8, 1);

  // Built last, because they need the three table types just above.
  rebuild(cvt_to_x01, "cvt_to_x01", &logic_x01_table, nullptr, false);
  writeTable(cvt_to_x01, x01Table, 9);
  rebuild(cvt_to_x01z, "cvt_to_x01z", &logic_x01z_table, nullptr, false);
  writeTable(cvt_to_x01z, x01zTable, 9);
  rebuild(cvt_to_ux01, "cvt_to_ux01", &logic_ux01_table, nullptr, false);
  writeTable(cvt_to_ux01, ux01Table, 9);
}

Ieee_std_logic_1164::~Ieee_std_logic_1164() = default;

// ---- resolution

int Ieee_std_logic_1164::Gx(const char* s, const TovaConstraints* sBounds) {
  // One accumulator for all calls; the result is returned by value, so a later call cannot change
  // it.
  static Tova__s4 V2m("result", TovaStdLogic::Std_ulogic, nullptr, true);
  // 'Z' is the neutral start: its table row gives back every value except '-' unchanged. With no
  // drivers at all, 'Z' is the result.
  V2m.value[0] = SL::Z;
  const int n = sBounds->length();
  // A single driver passes unchanged: folding '-' with 'Z' would give 'X'.
  if (n == 1) return s[0];
  // The value so far picks the row, the next driver the column. For drivers '0' and 'L': 4 * 9 + 2
  // = 38 gives '0', then 2 * 9 + 6 = 24 keeps '0', as strong beats weak. Drivers '0' and '1' end
  // at 2 * 9 + 3 = 21, which is 'X'.
  for (int i = 0; i < n; ++i) V2m.value[0] = resolution_table.value[V2m.value[0] * 9 + s[i]];
  return V2m.value[0];
}


// ---- vector logic operators

char* Ieee_std_logic_1164::G1W(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                               const TovaConstraints* rBounds) {
  // A local static is initialized only on the first call, so these bounds reflect that call's
  // operand; binaryVector sets the right ones every time. The same holds for the result statics of
  // the other vector functions.
  static Tova__s4 Va6("result", &std_logic_vector, MKConstr(1, lBounds->length(), 1), nullptr, true);
  return binaryVector(Va6, out, l, lBounds, r, rBounds, lp0, [this](char a, char b) { return G10(a, b); });
}

char* Ieee_std_logic_1164::G24(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                               const TovaConstraints* rBounds) {
  // Differs from G1W only in the result's type; the values come from the same scalar operator. The
  // later operator pairs follow the same pattern.
  static Tova__s4 Vb0("result", &std_ulogic_vector, MKConstr(1, lBounds->length(), 1), nullptr, true);
  return binaryVector(Vb0, out, l, lBounds, r, rBounds, lp0, [this](char a, char b) { return G10(a, b); });
}

char* Ieee_std_logic_1164::G2c(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                               const TovaConstraints* rBounds) {
  static Tova__s4 VbU("result", &std_logic_vector, MKConstr(1, lBounds->length(), 1), nullptr, true);
  // G18 inverts the and result, so a '0' input still decides: '0' nand 'U' is '1'.
  return binaryVector(VbU, out, l, lBounds, r, rBounds, lp1, [this](char a, char b) { return G18(a, b); });
}

char* Ieee_std_logic_1164::G2k(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                               const TovaConstraints* rBounds) {
  static Tova__s4 VcP("result", &std_ulogic_vector, MKConstr(1, lBounds->length(), 1), nullptr, true);
  return binaryVector(VcP, out, l, lBounds, r, rBounds, lp1, [this](char a, char b) { return G18(a, b); });
}

char* Ieee_std_logic_1164::G2u(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                               const TovaConstraints* rBounds) {
  static Tova__s4 VdJ("result", &std_logic_vector, MKConstr(1, lBounds->length(), 1), nullptr, true);
  // With G1g, a '1' or 'H' element settles its position even when the other side is 'U'.
  return binaryVector(VdJ, out, l, lBounds, r, rBounds, lp2, [this](char a, char b) { return G1g(a, b); });
}

char* Ieee_std_logic_1164::G2C(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                               const TovaConstraints* rBounds) {
  static Tova__s4 VeD("result", &std_ulogic_vector, MKConstr(1, lBounds->length(), 1), nullptr, true);
  return binaryVector(VeD, out, l, lBounds, r, rBounds, lp2, [this](char a, char b) { return G1g(a, b); });
}

char* Ieee_std_logic_1164::G2K(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                               const TovaConstraints* rBounds) {
  static Tova__s4 Vfx("result", &std_logic_vector, MKConstr(1, lBounds->length(), 1), nullptr, true);
  // G1q looks up or, then not: 'H' nor 'U' goes through '1' to '0'.
  return binaryVector(Vfx, out, l, lBounds, r, rBounds, lp3, [this](char a, char b) { return G1q(a, b); });
}

char* Ieee_std_logic_1164::G2T(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                               const TovaConstraints* rBounds) {
  static Tova__s4 Vgs("result", &std_ulogic_vector, MKConstr(1, lBounds->length(), 1), nullptr, true);
  return binaryVector(Vgs, out, l, lBounds, r, rBounds, lp3, [this](char a, char b) { return G1q(a, b); });
}

char* Ieee_std_logic_1164::G31(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                               const TovaConstraints* rBounds) {
  static Tova__s4 Vhm("result", &std_logic_vector, MKConstr(1, lBounds->length(), 1), nullptr, true);
  // Any 'U' element gives 'U' at its position, since xor has no deciding value.
  return binaryVector(Vhm, out, l, lBounds, r, rBounds, lp4, [this](char a, char b) { return G1y(a, b); });
}

char* Ieee_std_logic_1164::G39(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                               const TovaConstraints* rBounds) {
  static Tova__s4 Vif("result", &std_ulogic_vector, MKConstr(1, lBounds->length(), 1), nullptr, true);
  return binaryVector(Vif, out, l, lBounds, r, rBounds, lp4, [this](char a, char b) { return G1y(a, b); });
}

char* Ieee_std_logic_1164::G3h(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                               const TovaConstraints* rBounds) {
  static Tova__s4 Vj9("result", &std_logic_vector, MKConstr(1, lBounds->length(), 1), nullptr, true);
  // G1G inverts xor, so it gives '1' for equal logic levels of any strength: 'L' xnor '0' is '1'.
  return binaryVector(Vj9, out, l, lBounds, r, rBounds, lp5, [this](char a, char b) { return G1G(a, b); });
}

char* Ieee_std_logic_1164::G3r(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                               const TovaConstraints* rBounds) {
  static Tova__s4 Vk4("result", &std_ulogic_vector, MKConstr(1, lBounds->length(), 1), nullptr, true);
  return binaryVector(Vk4, out, l, lBounds, r, rBounds, lp5, [this](char a, char b) { return G1G(a, b); });
}

char* Ieee_std_logic_1164::G3x(TovaConstraints* out, const char* l, const TovaConstraints* lBounds) {
  static Tova__s4 VkQ("result", &std_logic_vector, MKConstr(1, lBounds->length(), 1), nullptr, true);
  // With one operand there is no length to compare and nothing to report: "0HZ" gives "10X".
  return mapAscending(VkQ, out, l, lBounds, [this](char e) { return G1M(e); });
}

char* Ieee_std_logic_1164::G3D(TovaConstraints* out, const char* l, const TovaConstraints* lBounds) {
  static Tova__s4 Vmp("result", &std_ulogic_vector, MKConstr(1, lBounds->length(), 1), nullptr, true);
  return mapAscending(Vmp, out, l, lBounds, [this](char e) { return G1M(e); });
}

// ---- conversions between the logic types, BIT and BIT_VECTOR

char Ieee_std_logic_1164::G3M(char s, char xmap) {
  // Strength is dropped, as BIT has only two values. All five metavalues yield xmap, which is
  // returned as it stands, so the caller must pass a BIT code.
  switch (s) {
    case SL::Zero:
    case SL::L:
      return B0;
    case SL::One:
    case SL::H:
      return B1;
    default:
      return xmap;
  }
}

char* Ieee_std_logic_1164::G3V(TovaConstraints* out, const char* s, const TovaConstraints* sBounds, char xmap) {
  static Tova__s4 VpE("result", TovaStandardPkg::Bit_vector, MKConstr(sBounds->length() - 1, 0, -1), nullptr, true);
  // xmap is captured so that one replacement serves the whole vector: "1LZ" with xmap 0 gives the
  // bits 1, 0, 0, bounded 2 downto 0.
  return mapDescending(VpE, out, s, sBounds, [this, xmap](char e) { return G3M(e, xmap); });
}

char* Ieee_std_logic_1164::G43(TovaConstraints* out, const char* s, const TovaConstraints* sBounds, char xmap) {
  // Both vector types store the same codes, so this does the same work as G3V, into its own
  // static.
  static Tova__s4 Vqv("result", TovaStandardPkg::Bit_vector, MKConstr(sBounds->length() - 1, 0, -1), nullptr, true);
  return mapDescending(Vqv, out, s, sBounds, [this, xmap](char e) { return G3M(e, xmap); });
}

// Stricter than the vector forms: a byte other than 0 or 1 raises a kernel error here, whereas
// bitToLogic turns it into 'U'.
char Ieee_std_logic_1164::G49(char b) {
  switch (b) {
    case B0:
      return SL::Zero;
    case B1:
      return SL::One;
  }
  globalKernel->error(lp6, "", "", "");
}

char* Ieee_std_logic_1164::G4g(TovaConstraints* out, const char* b, const TovaConstraints* bBounds) {
  static Tova__s4 VrA("result", &std_logic_vector, MKConstr(bBounds->length() - 1, 0, -1), nullptr, true);
  // BIT codes 0 and 1 are not the logic codes of '0' and '1', which are 2 and 3, so the bytes must
  // be translated and cannot simply be copied.
  return mapDescending(VrA, out, b, bBounds, bitToLogic);
}

char* Ieee_std_logic_1164::G4n(TovaConstraints* out, const char* s, const TovaConstraints* sBounds) {
  static Tova__s4 Vsi("result", &std_logic_vector, MKConstr(sBounds->length() - 1, 0, -1), nullptr, true);
  // Both sides use the same nine codes, so elements pass unchanged, metavalues included; only the
  // type and the bounds, now n - 1 downto 0, are new.
  return mapDescending(Vsi, out, s, sBounds, [](char e) { return e; });
}

char* Ieee_std_logic_1164::G4u(TovaConstraints* out, const char* b, const TovaConstraints* bBounds) {
  static Tova__s4 VsV("result", &std_ulogic_vector, MKConstr(bBounds->length() - 1, 0, -1), nullptr, true);
  return mapDescending(VsV, out, b, bBounds, bitToLogic);
}

char* Ieee_std_logic_1164::G4A(TovaConstraints* out, const char* s, const TovaConstraints* sBounds) {
  static Tova__s4 VtE("result", &std_ulogic_vector, MKConstr(sBounds->length() - 1, 0, -1), nullptr, true);
  return mapDescending(VtE, out, s, sBounds, [](char e) { return e; });
}

// ---- To_X01

char* Ieee_std_logic_1164::G4G(TovaConstraints* out, const char* s, const TovaConstraints* sBounds) {
  static Tova__s4 Vub("result", &std_logic_vector, MKConstr(1, sBounds->length(), 1), nullptr, true);
  // Uses the scalar conversion for each element, so "UHZ0" gives "X1X0". Bounds run from 1
  // upwards, unlike the downto results of the plain vector conversions above.
  return mapAscending(Vub, out, s, sBounds, [this](char e) { return G4T(e); });
}

char* Ieee_std_logic_1164::G4M(TovaConstraints* out, const char* s, const TovaConstraints* sBounds) {
  static Tova__s4 VuK("result", &std_ulogic_vector, MKConstr(1, sBounds->length(), 1), nullptr, true);
  return mapAscending(VuK, out, s, sBounds, [this](char e) { return G4T(e); });
}

// The code is used directly as an index with no range check, so s must be one of 0 to 8. The same
// goes for G5v and G66.
char Ieee_std_logic_1164::G4T(char s) { return cvt_to_x01.value[static_cast<int>(s)]; }

char* Ieee_std_logic_1164::G4Z(TovaConstraints* out, const char* b, const TovaConstraints* bBounds) {
  static Tova__s4 Vvu("result", &std_logic_vector, MKConstr(1, bBounds->length(), 1), nullptr, true);
  // A BIT has no 'U', 'X' or 'Z' to treat specially, so bitToLogic serves the X01, X01Z and UX01
  // forms alike.
  return mapAscending(Vvu, out, b, bBounds, bitToLogic);
}

char* Ieee_std_logic_1164::G55(TovaConstraints* out, const char* b, const TovaConstraints* bBounds) {
  static Tova__s4 Vw8("result", &std_ulogic_vector, MKConstr(1, bBounds->length(), 1), nullptr, true);
  return mapAscending(Vw8, out, b, bBounds, bitToLogic);
}

// Maps as G49 does; only the message for an invalid byte differs.
char Ieee_std_logic_1164::G5b(char b) {
  switch (b) {
    case B0:
      return SL::Zero;
    case B1:
      return SL::One;
  }
  globalKernel->error(lp7, "", "", "");
}

// ---- To_X01Z

char* Ieee_std_logic_1164::G5h(TovaConstraints* out, const char* s, const TovaConstraints* sBounds) {
  static Tova__s4 Vx3("result", &std_logic_vector, MKConstr(1, sBounds->length(), 1), nullptr, true);
  // Same route as the X01 vector form, but through G5v, so 'Z' survives: "UHZ0" gives "X1Z0".
  return mapAscending(Vx3, out, s, sBounds, [this](char e) { return G5v(e); });
}

char* Ieee_std_logic_1164::G5p(TovaConstraints* out, const char* s, const TovaConstraints* sBounds) {
  static Tova__s4 VxC("result", &std_ulogic_vector, MKConstr(1, sBounds->length(), 1), nullptr, true);
  return mapAscending(VxC, out, s, sBounds, [this](char e) { return G5v(e); });
}

char Ieee_std_logic_1164::G5v(char s) { return cvt_to_x01z.value[static_cast<int>(s)]; }

char* Ieee_std_logic_1164::G5B(TovaConstraints* out, const char* b, const TovaConstraints* bBounds) {
  static Tova__s4 Vyk("result", &std_logic_vector, MKConstr(1, bBounds->length(), 1), nullptr, true);
  return mapAscending(Vyk, out, b, bBounds, bitToLogic);
}

char* Ieee_std_logic_1164::G5H(TovaConstraints* out, const char* b, const TovaConstraints* bBounds) {
  static Tova__s4 Vz0("result", &std_ulogic_vector, MKConstr(1, bBounds->length(), 1), nullptr, true);
  return mapAscending(Vz0, out, b, bBounds, bitToLogic);
}

char Ieee_std_logic_1164::G5N(char b) {
  switch (b) {
    case B0:
      return SL::Zero;
    case B1:
      return SL::One;
  }
  globalKernel->error(lp8, "", "", "");
}

// ---- To_UX01

char* Ieee_std_logic_1164::G5U(TovaConstraints* out, const char* s, const TovaConstraints* sBounds) {
  static Tova__s4 VzV("result", &std_logic_vector, MKConstr(1, sBounds->length(), 1), nullptr, true);
  // Through G66 it is 'U' that survives and 'Z' that does not: "UHZ0" gives "U1X0".
  return mapAscending(VzV, out, s, sBounds, [this](char e) { return G66(e); });
}

char* Ieee_std_logic_1164::G60(TovaConstraints* out, const char* s, const TovaConstraints* sBounds) {
  static Tova__s4 VAu("result", &std_ulogic_vector, MKConstr(1, sBounds->length(), 1), nullptr, true);
  return mapAscending(VAu, out, s, sBounds, [this](char e) { return G66(e); });
}

char Ieee_std_logic_1164::G66(char s) { return cvt_to_ux01.value[static_cast<int>(s)]; }

char* Ieee_std_logic_1164::G6c(TovaConstraints* out, const char* b, const TovaConstraints* bBounds) {
  static Tova__s4 VBc("result", &std_logic_vector, MKConstr(1, bBounds->length(), 1), nullptr, true);
  return mapAscending(VBc, out, b, bBounds, bitToLogic);
}

char* Ieee_std_logic_1164::G6i(TovaConstraints* out, const char* b, const TovaConstraints* bBounds) {
  static Tova__s4 VBS("result", &std_ulogic_vector, MKConstr(1, bBounds->length(), 1), nullptr, true);
  return mapAscending(VBS, out, b, bBounds, bitToLogic);
}

char Ieee_std_logic_1164::G6q(char b) {
  switch (b) {
    case B0:
      return SL::Zero;
    case B1:
      return SL::One;
  }
  globalKernel->error(lp9, "", "", "");
}

// ---- edges and metavalue tests

char Ieee_std_logic_1164::G6w(Tova__s1* s, int, int offset) {
  // Both values go through G4T first, so 'L' to 'H' counts as a rising edge, while 'X' to '1' does
  // not because 'X' never reads as '0'. When __f2() is false, neither value is looked at.
  return s->__f2() && G4T(s->value[offset]) == SL::One && G4T(s->__f3()[offset]) == SL::Zero;
}

char Ieee_std_logic_1164::G6C(Tova__s1* s, int, int offset) {
  // The same test with the levels swapped: '1' or 'H' before, '0' or 'L' now.
  return s->__f2() && G4T(s->value[offset]) == SL::Zero && G4T(s->__f3()[offset]) == SL::One;
}

// One scan serves both vector types. The bool becomes a char, 1 or 0, which are also the package's
// BIT codes.
char Ieee_std_logic_1164::G6I(const char* s, const TovaConstraints* sBounds) { return anyMeta(s, sBounds); }
char Ieee_std_logic_1164::G6P(const char* s, const TovaConstraints* sBounds) { return anyMeta(s, sBounds); }
char Ieee_std_logic_1164::G6V(char s) { return isMeta(s); }
