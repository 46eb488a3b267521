// The state tables of Cellpkg, for the vendor library's flip-flop, latch
// and RAM cell models. Each row holds the cell's inputs, its present state
// and its next state, as positions of VitalTableSymbolType.
#include "cellpkg_state_tables.h"

namespace {

// The four symbols the tables use.
constexpr char k0 = 17;     // '0'
// Symbols are stored as enumeration positions counted from 0, so this '1' is 18, neither the
// character code 49 nor the std_logic code 3. All three are plain char values, so mixing them up
// would still compile.
constexpr char k1 = 18;     // '1'
// Matches whatever the column holds, unknowns included. The present-state column, next to last in
// every row, holds only this symbol, so the old state matters only where a row ends in kKeep.
constexpr char kAny = 19;   // '-'
// Used only as a next state. A VITAL lookup takes the first matching row from the top, so a row of
// kAny ending in this symbol has to stay last: it catches what the rows above leave over and would
// hide any row placed below it.
constexpr char kKeep = 22;  // 'S': the state stays

// Flip-flops.
constexpr char kTable01[20] = {
    k0,   k0,   k1,   kAny, k0,     //
    k0,   k1,   k1,   kAny, k1,     //
    k1,   kAny, kAny, kAny, kKeep,  //
    kAny, kAny, k0,   kAny, kKeep,  //
};
// Three inputs decide, a fourth is ignored, then come the present and the next state. While the
// third input is '1', the next state is the exclusive or of the first two: 1, 0 gives 1 and 1, 1
// gives 0. Everything else, such as an unknown in one of the three, falls to the last row and
// keeps the state.
constexpr char kTable02[30] = {
    k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Gives the parity of the first three inputs while the fourth is '1': one or three ones give 1,
// none or two give 0. All eight combinations are listed, so with defined data the last row is
// reached only when the fourth input is not '1'.
constexpr char kTable03[72] = {
    k0,   k0,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k1,   k1,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k1,   k1,   k1,   kAny, kAny, kAny, k1,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Follows the parity of kTable03 but lists only five of the eight combinations. 1, 0, 1 and 0, 1,
// 1 and 1, 1, 1 match none of them and keep the state even while the fourth input is '1', where
// kTable03 gives 0, 0 and 1.
constexpr char kTable04[42] = {
    k0,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, k1,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Four data inputs with the enabling '1' in the fifth. With the fourth input at '0' all eight
// combinations of the first three are listed by parity. With it at '1' only 0, 0, 0 is listed,
// giving 1, so 1, 0, 0, 1 keeps the state.
constexpr char kTable05[90] = {
    k0,   k0,   k0,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k0,   k0,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k0,   k1,   k0,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k1,   k0,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k0,   k1,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k0,   k1,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k1,   k1,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k1,   k1,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k0,   k0,   k0,   k1,   k1,   kAny, kAny, kAny, k1,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Seven of the eight combinations of three data inputs are listed. The one left out is 1, 1, 1,
// which keeps the state, while 0, 1, 1 still gives 0.
constexpr char kTable06[56] = {
    k0,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, k0,     //
    k0,   k1,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Holds the same rows as kTable02 in an array of its own, so a change here reaches state_table_07
// alone.
constexpr char kTable07[30] = {
    k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// The rows of kTable03 again. The array size is rows times columns, 9 x 8 = 72, so adding a row
// means raising the size by 8 and the row count in kStateTables by 1.
constexpr char kTable08[72] = {
    k0,   k0,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k1,   k1,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k1,   k1,   k1,   kAny, kAny, kAny, k1,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// An exclusive or of two inputs, enabled by the third: 0, 1, 1 matches the third row and gives 1,
// while 0, 1, 0 reaches the last row and keeps the state.
constexpr char kTable09[30] = {
    k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Full parity of three inputs, enabled by the fourth. 1, 0, 1 with the fourth at '1' skips five
// rows and matches the sixth, giving 0.
constexpr char kTable10[72] = {
    k0,   k0,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k1,   k1,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k1,   k1,   k1,   kAny, kAny, kAny, k1,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// The same five combinations as kTable04. With two data inputs at '1', only the pair formed by the
// first and second has a row, and it gives 0; the other pairs keep the state.
constexpr char kTable11[42] = {
    k0,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, k1,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable05: complete parity while the fourth input is '0', and the single row 0, 0, 0, 1
// beyond it. An unknown in the fourth input matches neither group and keeps the state.
constexpr char kTable12[90] = {
    k0,   k0,   k0,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k0,   k0,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k0,   k1,   k0,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k1,   k0,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k0,   k1,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k0,   k1,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k1,   k1,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k1,   k1,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k0,   k0,   k0,   k1,   k1,   kAny, kAny, kAny, k1,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable02. The enabling '1' stands in the third column, so an unknown there keeps the
// state and does not make it unknown.
constexpr char kTable13[30] = {
    k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable03. The last two columns before the next state and the fifth column are kAny
// throughout, so only the first four columns tell the rows apart.
constexpr char kTable14[72] = {
    k0,   k0,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k1,   k1,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k1,   k1,   k1,   kAny, kAny, kAny, k1,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable04, with five listed combinations and the closing row making 6 x 7 = 42 elements.
constexpr char kTable15[42] = {
    k0,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, k1,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// One combination more than kTable15: 1, 0, 1 now gives 0. 0, 1, 1 and 1, 1, 1 have no row and
// keep the state.
constexpr char kTable16[49] = {
    k0,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// The same rows as kTable16. Both have seven rows and seven columns, so the order of the two
// counts in kStateTables makes no difference here, as it would for the neighbouring tables.
constexpr char kTable17[49] = {
    k0,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// The seven combinations of kTable06 with one more ignored column, which makes the rows eight
// wide. 1, 1, 1 is again left out and keeps the state.
constexpr char kTable18[64] = {
    k0,   k0,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k1,   k1,   k1,   kAny, kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Input registers and input latches.
constexpr char kTable19[20] = {
    k0,   k0,   k1,   kAny, k0,     //
    k1,   k0,   k1,   kAny, k1,     //
    k0,   k1,   k1,   kAny, k1,     //
    kAny, kAny, kAny, kAny, kKeep,  //
};
// Where kTable19 has two data inputs and keeps the state on 1, 1, this one has three and gives 0
// on 1, 1, 0. Only 1, 1, 1 is left to the closing row.
constexpr char kTable20[56] = {
    k0,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, k0,     //
    k0,   k1,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// The plain enabled register: while the second input is '1' the first is copied, so 1, 1 gives 1.
// A second input of '0' or an unknown reaches the last row and keeps the state, and so does an
// unknown first input.
constexpr char kTable21[12] = {
    k0,   k1,   kAny, k0,     //
    k1,   k1,   kAny, k1,     //
    kAny, kAny, kAny, kKeep,  //
};
// The same three rows as kTable21, for state_table_22. There is no ignored input here: the only
// free column is the present state.
constexpr char kTable22[12] = {
    k0,   k1,   kAny, k0,     //
    k1,   k1,   kAny, k1,     //
    kAny, kAny, kAny, kKeep,  //
};
// Full parity of three inputs as in kTable03. 1, 1, 0 with the fourth at '1' matches the fourth
// row and gives 0; with the fourth at '0' the same data keeps the state.
constexpr char kTable23[72] = {
    k0,   k0,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k1,   k1,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k1,   k1,   k1,   kAny, kAny, kAny, k1,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// The seven combinations of kTable20. A single '1' among the three data inputs gives 1 in
// whichever column it stands, and each pair of ones gives 0.
constexpr char kTable24[56] = {
    k0,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, k0,     //
    k0,   k1,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable24. To give 1, 1, 1 a value of its own, a row for it would have to go above the
// closing one.
constexpr char kTable25[56] = {
    k0,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, k0,     //
    k0,   k1,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable23, the complete eight combinations. It differs from kTable25 in the row for 1,
// 1, 1, which gives 1, and in one more ignored column.
constexpr char kTable26[72] = {
    k0,   k0,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k1,   k1,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k1,   k1,   k1,   kAny, kAny, kAny, k1,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable21, one data input copied while the second input is '1': 0, 1 gives 0 and 0, 0
// keeps the state.
constexpr char kTable27[12] = {
    k0,   k1,   kAny, k0,     //
    k1,   k1,   kAny, k1,     //
    kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable20. An unknown in a data input matches no exact row, so 0, 1 and an unknown third
// input keep the state even when enabled.
constexpr char kTable28[56] = {
    k0,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, k0,     //
    k0,   k1,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable28, held separately for state_table_29. Its 8 x 7 = 56 elements are seven exact
// rows and the closing one.
constexpr char kTable29[56] = {
    k0,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, k0,     //
    k0,   k1,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Latches.
constexpr char kTable30[20] = {
    k0,   k1,   kAny, kAny, k0,     //
    k1,   k1,   k0,   kAny, k1,     //
    kAny, k0,   k0,   kAny, kKeep,  //
    kAny, kAny, k1,   kAny, k0,     //
};
// Not built like kTable30, where a '1' in the third input forces 0 whatever the other two hold.
// Here that column is the enable, and the first two inputs are combined by exclusive or.
constexpr char kTable31[30] = {
    k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable31. The four exact rows exclude one another, so their order among themselves is
// free; only the closing row has a fixed place.
constexpr char kTable32[30] = {
    k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable04, with three data inputs and five listed combinations. 0, 0, 1 is the only
// listed one with the third input at '1', so any other data beside that '1' keeps the state.
constexpr char kTable33[42] = {
    k0,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, k1,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable31: 1, 1, 1 gives 0 through the fourth row, and 1, 1, 0 keeps the state through
// the fifth.
constexpr char kTable34[30] = {
    k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Like kTable34 without the row for 1, 1 and without the ignored column. Both data inputs at '1'
// therefore keep the state here, where kTable34 gives 0.
constexpr char kTable35[20] = {
    k0,   k0,   k1,   kAny, k0,     //
    k1,   k0,   k1,   kAny, k1,     //
    k0,   k1,   k1,   kAny, k1,     //
    kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable35: either data input alone at '1' gives 1, and both at '0' give 0, while the
// third input is '1'.
constexpr char kTable36[20] = {
    k0,   k0,   k1,   kAny, k0,     //
    k1,   k0,   k1,   kAny, k1,     //
    k0,   k1,   k1,   kAny, k1,     //
    kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable35, for state_table_37. Four rows of five columns make the 20 elements.
constexpr char kTable37[20] = {
    k0,   k0,   k1,   kAny, k0,     //
    k1,   k0,   k1,   kAny, k1,     //
    k0,   k1,   k1,   kAny, k1,     //
    kAny, kAny, kAny, kAny, kKeep,  //
};
// Back to the six-column form of kTable31, which does list 1, 1 and gives 0 for it. Its neighbours
// kTable37 and kTable39 keep the state there.
constexpr char kTable38[30] = {
    k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable35. 1, 1, 1 matches none of the three exact rows and so keeps the state.
constexpr char kTable39[20] = {
    k0,   k0,   k1,   kAny, k0,     //
    k1,   k0,   k1,   kAny, k1,     //
    k0,   k1,   k1,   kAny, k1,     //
    kAny, kAny, kAny, kAny, kKeep,  //
};
// Ram outputs.
constexpr char kTable40[12] = {
    k0,   k1, kAny, k0,     //
    k1,   k1, kAny, k1,     //
    kAny, k0, kAny, kKeep,  //
};
// kTable40 asks for a '0' in its second input before it keeps the state, so an unknown there
// matches no row. This table closes with kAny in each input, so an unknown enable in the fourth
// column keeps the state.
constexpr char kTable41[56] = {
    k0,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, k0,     //
    k0,   k1,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable41, with 1, 1, 1 as the one combination of the data inputs that keeps the state
// while enabled.
constexpr char kTable42[56] = {
    k0,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, k0,     //
    k0,   k1,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Double-data-rate flip-flops.
constexpr char kTable43[30] = {
    k0,   k0,   k1,   kAny, k0,     //
    k0,   k1,   k1,   kAny, k1,     //
    k1,   k0,   k0,   kAny, k0,     //
    k1,   k1,   k0,   kAny, k1,     //
    k1,   kAny, kAny, kAny, kKeep,  //
    kAny, kAny, k0,   kAny, kKeep,  //
};
// kTable43 depends on its exact rows standing above two keep rows that also match them, such as 1,
// 0, 0. Here the six exact rows exclude one another and only the closing row overlaps them.
// Columns 5 and 6 are the present and next state, so no input is ignored.
constexpr char kTable44[42] = {
    k0,   k0,   k0,   k1,   kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Four data inputs, enabled by the fifth. With the fourth input at '0' the parity of the first
// three is complete. With it at '1' two rows exist: 0, 0, 0 gives 1 and 1, 0, 0 gives 0. A '1' in
// the second or third input beside it keeps the state.
constexpr char kTable45[88] = {
    k0,   k0,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k0,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k0,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k1,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k1,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k0,   k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k0,   k0,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable41, so it has an ignored fifth column that kTable44 lacks, and it also lists 0,
// 1, 1, giving 0.
constexpr char kTable46[56] = {
    k0,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, kAny, k0,     //
    k0,   k1,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Extends kTable45 by the row 0, 1, 0, 1, which gives 0, and by one more ignored column. With the
// fourth input at '1' three combinations are now listed; 1, 1, 0, 1 and those with the third input
// at '1' still keep the state. 12 x 9 = 108 elements make it the largest table.
constexpr char kTable47[108] = {
    k0,   k0,   k0,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k0,   k0,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k0,   k1,   k0,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k1,   k0,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k0,   k1,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k0,   k1,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k1,   k1,   k0,   k1,   kAny, kAny, kAny, k0,     //
    k1,   k1,   k1,   k0,   k1,   kAny, kAny, kAny, k1,     //
    k0,   k0,   k0,   k1,   k1,   kAny, kAny, kAny, k1,     //
    k1,   k0,   k0,   k1,   k1,   kAny, kAny, kAny, k0,     //
    k0,   k1,   k0,   k1,   k1,   kAny, kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable44. It lists the same combinations as kTable16 in rows one column narrower, so
// the two cannot share an array.
constexpr char kTable48[42] = {
    k0,   k0,   k0,   k1,   kAny, k0,     //
    k1,   k0,   k0,   k1,   kAny, k1,     //
    k0,   k1,   k0,   k1,   kAny, k1,     //
    k1,   k1,   k0,   k1,   kAny, k0,     //
    k0,   k0,   k1,   k1,   kAny, k1,     //
    k1,   k0,   k1,   k1,   kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kKeep,  //
};
// Equal to kTable45: 1, 0, 0, 1 with the fifth input at '1' matches the tenth row and gives 0.
constexpr char kTable49[88] = {
    k0,   k0,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k0,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k1,   k0,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k1,   k0,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k0,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k1,   k0,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k0,   k1,   k1,   k0,   k1,   kAny, kAny, k0,     //
    k1,   k1,   k1,   k0,   k1,   kAny, kAny, k1,     //
    k0,   k0,   k0,   k1,   k1,   kAny, kAny, k1,     //
    k1,   k0,   k0,   k1,   k1,   kAny, kAny, k0,     //
    kAny, kAny, kAny, kAny, kAny, kAny, kAny, kKeep,  //
};

}  // namespace

namespace cellpkg_state_tables {

// Each entry ties a Vanta_cellpkg member to its name, row count, column count and symbols, rows
// before columns. The symbols decay to a bare pointer, so the array size is lost and nothing here
// checks the counts: 4 x 5 must equal the 20 elements of kTable01, and swapped counts would still
// give the right product. The member, the name and the array of an entry carry the same number and
// have to be kept in step. There are 49 entries; a larger kCount would leave zeroed ones at the
// end, and a smaller one would not compile.
const StateTable kStateTables[kCount] = {{&Vanta_cellpkg::state_table_01, "state_table_01", 4, 5, kTable01},
                                         {&Vanta_cellpkg::state_table_02, "state_table_02", 5, 6, kTable02},
                                         {&Vanta_cellpkg::state_table_03, "state_table_03", 9, 8, kTable03},
                                         {&Vanta_cellpkg::state_table_04, "state_table_04", 6, 7, kTable04},
                                         {&Vanta_cellpkg::state_table_05, "state_table_05", 10, 9, kTable05},
                                         {&Vanta_cellpkg::state_table_06, "state_table_06", 8, 7, kTable06},
                                         {&Vanta_cellpkg::state_table_07, "state_table_07", 5, 6, kTable07},
                                         {&Vanta_cellpkg::state_table_08, "state_table_08", 9, 8, kTable08},
                                         {&Vanta_cellpkg::state_table_09, "state_table_09", 5, 6, kTable09},
                                         {&Vanta_cellpkg::state_table_10, "state_table_10", 9, 8, kTable10},
                                         {&Vanta_cellpkg::state_table_11, "state_table_11", 6, 7, kTable11},
                                         {&Vanta_cellpkg::state_table_12, "state_table_12", 10, 9, kTable12},
                                         {&Vanta_cellpkg::state_table_13, "state_table_13", 5, 6, kTable13},
                                         {&Vanta_cellpkg::state_table_14, "state_table_14", 9, 8, kTable14},
                                         {&Vanta_cellpkg::state_table_15, "state_table_15", 6, 7, kTable15},
                                         {&Vanta_cellpkg::state_table_16, "state_table_16", 7, 7, kTable16},
                                         {&Vanta_cellpkg::state_table_17, "state_table_17", 7, 7, kTable17},
                                         {&Vanta_cellpkg::state_table_18, "state_table_18", 8, 8, kTable18},
                                         {&Vanta_cellpkg::state_table_19, "state_table_19", 4, 5, kTable19},
                                         {&Vanta_cellpkg::state_table_20, "state_table_20", 8, 7, kTable20},
                                         {&Vanta_cellpkg::state_table_21, "state_table_21", 3, 4, kTable21},
                                         {&Vanta_cellpkg::state_table_22, "state_table_22", 3, 4, kTable22},
                                         {&Vanta_cellpkg::state_table_23, "state_table_23", 9, 8, kTable23},
                                         {&Vanta_cellpkg::state_table_24, "state_table_24", 8, 7, kTable24},
                                         {&Vanta_cellpkg::state_table_25, "state_table_25", 8, 7, kTable25},
                                         {&Vanta_cellpkg::state_table_26, "state_table_26", 9, 8, kTable26},
                                         {&Vanta_cellpkg::state_table_27, "state_table_27", 3, 4, kTable27},
                                         {&Vanta_cellpkg::state_table_28, "state_table_28", 8, 7, kTable28},
                                         {&Vanta_cellpkg::state_table_29, "state_table_29", 8, 7, kTable29},
                                         {&Vanta_cellpkg::state_table_30, "state_table_30", 4, 5, kTable30},
                                         {&Vanta_cellpkg::state_table_31, "state_table_31", 5, 6, kTable31},
                                         {&Vanta_cellpkg::state_table_32, "state_table_32", 5, 6, kTable32},
                                         {&Vanta_cellpkg::state_table_33, "state_table_33", 6, 7, kTable33},
                                         {&Vanta_cellpkg::state_table_34, "state_table_34", 5, 6, kTable34},
                                         {&Vanta_cellpkg::state_table_35, "state_table_35", 4, 5, kTable35},
                                         {&Vanta_cellpkg::state_table_36, "state_table_36", 4, 5, kTable36},
                                         {&Vanta_cellpkg::state_table_37, "state_table_37", 4, 5, kTable37},
                                         {&Vanta_cellpkg::state_table_38, "state_table_38", 5, 6, kTable38},
                                         {&Vanta_cellpkg::state_table_39, "state_table_39", 4, 5, kTable39},
                                         {&Vanta_cellpkg::state_table_40, "state_table_40", 3, 4, kTable40},
                                         {&Vanta_cellpkg::state_table_41, "state_table_41", 8, 7, kTable41},
                                         {&Vanta_cellpkg::state_table_42, "state_table_42", 8, 7, kTable42},
                                         {&Vanta_cellpkg::state_table_43, "state_table_43", 6, 5, kTable43},
                                         {&Vanta_cellpkg::state_table_44, "state_table_44", 7, 6, kTable44},
                                         {&Vanta_cellpkg::state_table_45, "state_table_45", 11, 8, kTable45},
                                         {&Vanta_cellpkg::state_table_46, "state_table_46", 8, 7, kTable46},
                                         {&Vanta_cellpkg::state_table_47, "state_table_47", 12, 9, kTable47},
                                         {&Vanta_cellpkg::state_table_48, "state_table_48", 7, 6, kTable48},
                                         {&Vanta_cellpkg::state_table_49, "state_table_49", 11, 8, kTable49}};

}  // namespace cellpkg_state_tables
