// IEEE numeric_std: UNSIGNED and SIGNED vectors of std_logic, their
// arithmetic, comparisons, conversions, shifts, logic operators and matching.
#pragma once

#include <cstdint>

#include "tova.h"

// An array operand arrives as a pointer to its element bytes, one char per std_logic element with
// the leftmost first, and a separate TovaConstraints holding its range. A method that yields an
// array returns the bytes and writes the range of the result to out, so a caller needs both.
// Overloads that differ in VHDL by operand type become methods with different numbers in their
// names, because UNSIGNED and SIGNED are both plain bytes here and C++ could not tell them apart.
class Ieee_numeric_std : public Tova__s6 {
 public:
  // Being explicit, it keeps a bare TovaString from turning into a whole package object by silent
  // conversion.
  explicit Ieee_numeric_std(const TovaString& instanceName);
  // The override makes deletion through a pointer to the base class run this destructor too.
  ~Ieee_numeric_std() override;

  // ---- types and constants, in declaration order (header, then body)
  Tova__s4 copyrightnotice;
  // The working variables of the unsigned arithmetic hold a pointer to this member, so it must be
  // built before the first such call and must stay at the same address afterwards.
  TovaArrayType UNSIGNED;
  // Plays the same part for the signed arithmetic. The two types share one element layout and
  // differ in how the leftmost element is weighed: 1111 is 15 as UNSIGNED and -1 as SIGNED.
  TovaArrayType SIGNED;
  // Words the kernel does not model; zero, never used, kept so that the
  // members after them sit where other units expect them.
  std::int32_t unmodelled0[1];
  Tova__s4 nau;
  Tova__s4 nas;
  Tova__s4 no_warning;
  // C++ constructs members in the order they are written, whatever order an initializer list uses.
  // A type that a later type or constant builds on must therefore stay above it.
  TovaArrayType BOOLEAN_TABLEBase;
  TovaArrayType BOOLEAN_TABLE;
  TovaBitVectorType BOOLEAN_TABLESub1;
  // Nine 32-bit words, 36 bytes in all. Changing the count or the element type moves match_table
  // for any unit that relies on its offset.
  std::int32_t unmodelled1[9];
  Tova__s4 match_table;

  // ---- body helpers: MAX, MIN, SIGNED_NUM_BITS, UNSIGNED_NUM_BITS
  int FG(int l, int r);
  int FX(int l, int r);
  // The count includes the sign element: 7 and -8 both need 4 bits, while 8 needs 5.
  int F1b(int arg);
  // No sign element is counted here: 7 needs 3 bits and 8 needs 4. Zero still counts as one bit.
  int F1N(int arg);

  // ---- ADD_UNSIGNED, ADD_SIGNED (operands of equal length, carry in)
  char* F2k(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds, char c);
  // The carry c is a std_logic character, not a number. Subtraction uses it to complete the two's
  // complement, passing an inverted right operand and '1'. The result keeps the operands' length,
  // so a carry out of the leftmost element is lost.
  char* F3A(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds, char c);

  // ---- DIVMOD (UNSIGNED operands without metavalues)
  void F4P(Tova__s7* process, const char* num, const TovaConstraints* numBounds, const char* xdenom,
           const TovaConstraints* xdenomBounds, char* xquot, const TovaConstraints* xquotBounds, char* xremain,
           const TovaConstraints* xremainBounds);

  // ---- XSLL, XSRL, XSRA, XROL, XROR on std_logic_vector
  char* F7e(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  // Zeros enter from the left, so 1000 shifted by 1 gives 0100. That suits unsigned values; a
  // negative signed value would lose its sign.
  char* F7V(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  // Copies of the leftmost element enter from the left, so 1000 shifted by 1 gives 1100. Read as
  // signed, that is -8 halved to -4.
  char* F8B(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  // Elements leaving on the left come back on the right: 1001 rotated by 1 gives 0011. A count
  // equal to the length gives the argument back.
  char* F9E(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  // The mirror of the left rotation: 1001 rotated by 1 gives 1100.
  char* FaA(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);

  // ---- UNSIGNED_EQUAL, SIGNED_EQUAL, UNSIGNED_LESS, SIGNED_LESS,
  // UNSIGNED_LESS_OR_EQUAL, SIGNED_LESS_OR_EQUAL
  char Fbw(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  // Operands of different length compare by value with the shorter one sign-extended, so 11 equals
  // 1111, both being -1. The unsigned test would see 3 and 15.
  char FbN(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  char Fc2(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  // The leftmost element has negative weight, so 1111 is less than 0001 here, whereas the unsigned
  // comparison orders them the other way.
  char Fcj(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  char Fd8(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  char Fdr(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);

  // ---- ">", "<", "<=", ">=", "=", "/=", each on (UNSIGNED, UNSIGNED),
  // (SIGNED, SIGNED), (NATURAL, UNSIGNED), (INTEGER, SIGNED), (UNSIGNED,
  // NATURAL), (SIGNED, INTEGER)
  char Greater336(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  char Greater344(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  // The integer is not cut to the vector's length first. A value too wide for the vector settles
  // the answer by itself: 16 is greater than any 4-bit UNSIGNED, while its low four bits would
  // read as 0.
  char Greater352(int l, const char* r, const TovaConstraints* rBounds);
  // With a signed vector an integer too wide for it decides by its sign: 20 lies above the range
  // of 4 bits, which is -8 to 7, and -20 lies below it.
  char Greater360(int l, const char* r, const TovaConstraints* rBounds);
  char Greater368(const char* l, const TovaConstraints* lBounds, int r);
  char Greater376(const char* l, const TovaConstraints* lBounds, int r);
  // A metavalue or a null operand makes this comparison false, as it does for the other ordering
  // operators. The negation of "<" is therefore not a substitute for ">=" on such input.
  char Less384(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  char Less392(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  char Less400(int l, const char* r, const TovaConstraints* rBounds);
  char Less408(int l, const char* r, const TovaConstraints* rBounds);
  char Less416(const char* l, const TovaConstraints* lBounds, int r);
  char Less424(const char* l, const TovaConstraints* lBounds, int r);
  char LessEqual432(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  char LessEqual440(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  char LessEqual448(int l, const char* r, const TovaConstraints* rBounds);
  char LessEqual456(int l, const char* r, const TovaConstraints* rBounds);
  char LessEqual464(const char* l, const TovaConstraints* lBounds, int r);
  char LessEqual472(const char* l, const TovaConstraints* lBounds, int r);
  char GreaterEqual480(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  char GreaterEqual488(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  char GreaterEqual496(int l, const char* r, const TovaConstraints* rBounds);
  char GreaterEqual504(int l, const char* r, const TovaConstraints* rBounds);
  char GreaterEqual512(const char* l, const TovaConstraints* lBounds, int r);
  char GreaterEqual520(const char* l, const TovaConstraints* lBounds, int r);
  // Lengths may differ: 011 equals 00011. A metavalue in either operand gives false, even when
  // both hold the same characters.
  char Equal528(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  char Equal536(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  char Equal544(int l, const char* r, const TovaConstraints* rBounds);
  char Equal552(int l, const char* r, const TovaConstraints* rBounds);
  char Equal560(const char* l, const TovaConstraints* lBounds, int r);
  char Equal568(const char* l, const TovaConstraints* lBounds, int r);
  // Metavalues and null operands give true here, the opposite of "=", so the two operators stay
  // complementary on such input.
  char notEqual576(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  char notEqual584(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  char notEqual592(int l, const char* r, const TovaConstraints* rBounds);
  char notEqual600(int l, const char* r, const TovaConstraints* rBounds);
  char notEqual608(const char* l, const TovaConstraints* lBounds, int r);
  char notEqual616(const char* l, const TovaConstraints* lBounds, int r);

  // ---- abs, unary "-" (SIGNED)
  char* Gx(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds);
  // The result has the argument's length, so the most negative value has no counterpart: 1000,
  // which is -8, negates to itself.
  char* Subtract37(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds);

  // ---- "+", "-", "*", "/", rem, mod, each on (UNSIGNED, UNSIGNED),
  // (SIGNED, SIGNED), (UNSIGNED, NATURAL), (NATURAL, UNSIGNED), (SIGNED,
  // INTEGER), (INTEGER, SIGNED); "+" has its last two the other way round
  char* Add46(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
              const TovaConstraints* rBounds);
  // The result is as long as the longer operand, with no extra element for a carry. In 4 bits 0111
  // plus 0001 gives 1000, which is 7 + 1 read as -8.
  char* Add54(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
              const TovaConstraints* rBounds);
  // The integer takes the array's length, so the sum is as long as the array, however large the
  // integer is.
  char* Add63(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r);
  char* Add71(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds);
  // From here the "+" overloads have the integer on the left first. The "-" and "*" groups put it
  // on the right first, so check the parameter list before pairing methods by position.
  char* Add80(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds);
  char* Add88(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r);
  // An unsigned difference below zero wraps: in 4 bits 3 minus 5 gives 1110, which is 14.
  char* Subtract96(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                   const TovaConstraints* rBounds);
  char* Subtract104(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                    const TovaConstraints* rBounds);
  char* Subtract112(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r);
  char* Subtract120(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds);
  char* Subtract128(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r);
  char* Subtract136(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds);
  // The product is as long as both operands together, so it cannot overflow: 4 and 3 elements give
  // 7, and 15 * 7 = 105 fits below 128.
  char* Multiply144(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                    const TovaConstraints* rBounds);
  char* Multiply152(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                    const TovaConstraints* rBounds);
  // The integer is first brought to the array's length, so the product has twice that length: a
  // 4-element array gives 8 elements.
  char* Multiply160(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r);
  char* Multiply168(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds);
  char* Multiply176(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r);
  char* Multiply184(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds);
  // The quotient takes the length of the dividend, L, whatever the length of R. A zero divisor is
  // reported as an error.
  char* Divide192(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                  const TovaConstraints* rBounds);
  // Signed division truncates toward zero: -7 / 3 gives -2, not -3.
  char* Divide200(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
                  const TovaConstraints* rBounds);
  char* Divide208(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r);
  char* Divide216(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds);
  char* Divide224(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r);
  char* Divide232(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds);
  char* G44(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  // The remainder takes the sign of L, so -7 rem 3 is -1. It pairs with the truncating division:
  // -2 * 3 + -1 = -7. Its length is that of R.
  char* G4c(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* G4k(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r);
  char* G4u(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds);
  char* G4C(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r);
  char* G4K(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds);
  // On unsigned operands mod and rem agree, since neither operand can be negative.
  char* G4T(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  // The result takes the sign of R: -7 mod 3 is 2 and 7 mod -3 is -2. This differs from rem when
  // the operands' signs differ.
  char* G51(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* G59(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r);
  char* G5h(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds);
  char* G5r(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, int r);
  char* G5z(TovaConstraints* out, int l, const char* r, const TovaConstraints* rBounds);

  // ---- SHIFT_LEFT, SHIFT_RIGHT, ROTATE_LEFT, ROTATE_RIGHT (NATURAL count):
  // UNSIGNED and SIGNED in turn
  char* GaA(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  // The sign element is not protected: 0110, which is 6, shifted by 1 gives 1100, which is -4.
  char* GaI(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  char* GaR(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  // The sign is kept by copying it into the vacated places, so 1000 by 1 gives 1100. The unsigned
  // form before it fills with zeros.
  char* GaZ(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  char* Gb7(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  char* Gbf(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  char* Gbp(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  char* Gbx(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);

  // ---- sll, srl, rol, ror (INTEGER count): UNSIGNED and SIGNED in turn
  char* GbF(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  // The count may be negative here, which shifts the other way; the methods named as functions
  // above take a NATURAL.
  char* GbN(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  char* GbW(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  // Unlike the signed SHIFT_RIGHT, this fills with zeros: 1000 by 1 gives 0100, turning -8 into 4.
  char* Gc4(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  char* Gcc(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  char* Gck(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  char* Gcu(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);
  char* GcC(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int count);

  // ---- RESIZE (SIGNED), RESIZE (UNSIGNED), TO_INTEGER (UNSIGNED),
  // TO_INTEGER (SIGNED), TO_UNSIGNED, TO_SIGNED
  char* GcK(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int newSize);
  // Extending adds zeros on the left, and shortening drops elements there: 1001 cut to 3 gives
  // 001. The signed form keeps the sign element when shortening, so it gives 101.
  char* GcT(TovaConstraints* out, const char* arg, const TovaConstraints* argBounds, int newSize);
  // A null array or one with a metavalue reads as 0, so 0 alone does not prove that the bits were
  // valid. The int limits the range to values below 2**31.
  int GcZ(const char* arg, const TovaConstraints* argBounds);
  // The leftmost element counts as the sign: 1111 gives -1, where the unsigned form gives 15.
  int Gd5(const char* arg, const TovaConstraints* argBounds);
  // The result has exactly size elements. A value that needs more keeps its low bits: 9 in size 3
  // becomes 001.
  char* Gdd(TovaConstraints* out, int arg, int size);
  // Negative values come out in two's complement: -3 in size 4 is 1101. A cut value can change
  // sign: 5 in size 3 is 101, which reads as -3.
  char* Gdm(TovaConstraints* out, int arg, int size);

  // ---- not, and, or, nand, nor, xor, xnor: UNSIGNED, then SIGNED
  char* Gdt(TovaConstraints* out, const char* l, const TovaConstraints* lBounds);
  // Elements pair by position from the left and both operands must have equal length; unlike in
  // the arithmetic, the shorter one is not extended.
  char* GdB(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* GdJ(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* GdS(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* Ge0(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* Ge8(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* Geg(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  // On a signed value inversion gives -arg - 1: 0011 becomes 1100, so 3 becomes -4. That missing
  // one is what the carry in supplies when a subtraction inverts its right operand.
  char* Gen(TovaConstraints* out, const char* l, const TovaConstraints* lBounds);
  char* Gew(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* GeE(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* GeM(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* GeV(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* Gf3(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);
  char* Gfb(TovaConstraints* out, const char* l, const TovaConstraints* lBounds, const char* r,
            const TovaConstraints* rBounds);

  // ---- STD_MATCH: std_ulogic, UNSIGNED, SIGNED, std_logic_vector,
  // std_ulogic_vector
  char Gfk(char l, char r);
  // '-' in either operand matches any element, 'L' matches '0' and 'H' matches '1', while 'U' or
  // 'X' matches nothing but '-'. Arrays of different length and null arrays do not match.
  char Gfu(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  char GfC(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  char GfL(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);
  char GfV(const char* l, const TovaConstraints* lBounds, const char* r, const TovaConstraints* rBounds);

  // ---- TO_01: UNSIGNED, SIGNED
  char* Gg3(TovaConstraints* out, const char* s, const TovaConstraints* sBounds, char xmap);
  // 'L' becomes '0' and 'H' becomes '1'. One metavalue anywhere sets the whole result to xmap, not
  // just the element at fault.
  char* Ggb(TovaConstraints* out, const char* s, const TovaConstraints* sBounds, char xmap);
};

// A declaration only: the pointer is defined elsewhere and must be set before code calls an
// operator through it.
extern Ieee_numeric_std* IeeeNumeric_std;
