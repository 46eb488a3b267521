// IEEE std_logic_arith: UNSIGNED and SIGNED arithmetic on std_logic vectors.
#pragma once

#include "tova.h"

// Provides std_logic_arith as one package object whose member functions carry the VHDL operators
// and conversions. A vector travels as two pointers, its element bytes and its bounds, and a
// function that returns a vector fills the caller's out bounds and hands back the bytes. Neither
// pointer says whether the vector is UNSIGNED or SIGNED, so the function chosen decides how the
// bits are read. The conversions give operands a common length and the native core works on such
// vectors; its results are transient, so copy one that must outlive the expression. The types and
// tables are members, so the package object must exist before they are used.
class Ieee_std_logic_arith : public Tova__s6 {
 public:
  explicit Ieee_std_logic_arith(const TovaString& instanceName);
  // The override compiles only because the base destructor is virtual, so deleting the package
  // through a base pointer also destroys the type and table members below.
  ~Ieee_std_logic_arith() override;

  // ---- package object members, native core, shifts, conversions, extension

  // Types and tables, in declaration order.
  TovaArrayType UNSIGNED;
  // Has the same std_logic elements as UNSIGNED but reads the leftmost one as the sign: "1111" is
  // 15 as UNSIGNED and -1 as SIGNED.
  TovaArrayType SIGNED;
  // The INTEGER range 0 to 1, which is the result range of CONV_INTEGER for a single STD_ULOGIC.
  TovaIntegerType SMALL_INT;
  // C++ constructs members in the order they are declared and destroys them in reverse. Keep each
  // base before the type that follows it, and the types before the tables, so that nothing can
  // refer to a member not yet constructed.
  TovaArrayType tbl_typeBase;
  TovaArrayType tbl_type;
  // Lookup table behind MAKE_BINARY, with one entry per std_ulogic value. The weak levels count as
  // their strong ones, 'L' as '0' and 'H' as '1', while a value such as 'Z' or 'U' has no binary
  // meaning and becomes 'X'.
  Tova__s4 tbl_binary;
  TovaBitVectorType tbl_mvl9_booleanBase;
  TovaBitVectorType tbl_mvl9_boolean;
  // One BOOLEAN per std_ulogic value, true for those that are not a logic level. '0', '1', 'L' and
  // 'H' give false.
  Tova__s4 is_x;

  // Body helpers: metavalue test, max, min.
  char Fd(const char* A, const TovaConstraints* AB);
  int FP(int L, int R);
  int F15(int L, int R);

  // MAKE_BINARY of one element and of vectors.
  char F24(char A);
  // The vector forms from here to F62 have the same C++ signature, since their VHDL profiles
  // differ only in array types. The compiler can't catch a call to the wrong one.
  char* F2k(TovaConstraints* out, const char* A, const TovaConstraints* AB);
  char* F2X(TovaConstraints* out, const char* A, const TovaConstraints* AB);
  char* F3A(TovaConstraints* out, const char* A, const TovaConstraints* AB);
  char* F4b(TovaConstraints* out, const char* A, const TovaConstraints* AB);
  char* F4P(TovaConstraints* out, const char* A, const TovaConstraints* AB);
  char* F5r(TovaConstraints* out, const char* A, const TovaConstraints* AB);
  char* F62(TovaConstraints* out, const char* A, const TovaConstraints* AB);

  // Type-propagation functions.
  char* F6G(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  // As with the MAKE_BINARY forms, the four vector-returning functions of this group share one
  // signature and are told apart by name alone.
  char* F6Z(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  char* F7h(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  char* F7G(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  char FMM(const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  char FN0(const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);

  // Native arithmetic core: results (n-1 downto 0) in transient memory.
  char* Mult_Signed(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B,
                    const TovaConstraints* BB);
  // A product needs the lengths of both operands added together: 4 by 4 bits gives 8, as 15 * 15 =
  // 225 is "11100001". The signed and unsigned forms differ in more than the reading of the
  // result: "1111" times "1111" is 225 here but 1 in Mult_Signed.
  char* Mult_Unsigned(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B,
                      const TovaConstraints* BB);
  // The result bounds don't follow the operand's: a vector indexed 0 to 7 still gives 7 downto 0.
  // Code that indexes the result must use the bounds in out.
  char* Plus_Signed(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B,
                    const TovaConstraints* BB);
  char* Minus_Signed(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B,
                     const TovaConstraints* BB);
  // The sum has no extra carry bit, so it wraps: in 4 bits "1111" plus "0001" is "0000". Extend
  // the operands by one bit first when the carry matters.
  char* Plus_Unsigned(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B,
                      const TovaConstraints* BB);
  // A difference below zero wraps as well: in 4 bits 3 - 5 gives "1110", which is 14.
  char* Minus_Unsigned(TovaConstraints* out, const char* A, const TovaConstraints* AB, const char* B,
                       const TovaConstraints* BB);

  // Native comparison kernels; both operands have A's length.
  char Signed_Is_Less(const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  // Bring both operands to one length before the call, in the way their type demands. SIGNED "101"
  // (-3) becomes "1101" in 4 bits, whereas UNSIGNED "101" (5) becomes "0101".
  char Signed_Is_Less_Or_Equal(const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  char UnSigned_Is_Less(const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  char UnSigned_Is_Less_Or_Equal(const char* A, const TovaConstraints* AB, const char* B,
                                 const TovaConstraints* BB);

  // SHL, SHR.
  char* Gfu(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, const char* COUNT,
            const TovaConstraints* COUNTB);
  // COUNT is itself an UNSIGNED vector, so "11" shifts by three places.
  char* GfC(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, const char* COUNT,
            const TovaConstraints* COUNTB);
  char* GfK(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, const char* COUNT,
            const TovaConstraints* COUNTB);
  // SHR of a SIGNED value copies the sign bit into the freed places, so "1000" (-8) shifted by one
  // gives "1100" (-4). The UNSIGNED form fills with '0' and gives "0100" (4).
  char* GfT(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, const char* COUNT,
            const TovaConstraints* COUNTB);

  // CONV_INTEGER.
  int GfZ(int ARG);
  // The value must fit VHDL's INTEGER, so an UNSIGNED argument has at most 31 useful bits. "1111"
  // gives 15 here and -1 through Conv_Integer_Signed.
  int Conv_Integer_Unsigned(const char* ARG, const TovaConstraints* ARGB);
  int Conv_Integer_Signed(const char* ARG, const TovaConstraints* ARGB);
  int Conv_Integer_Ulogic(char ARG);

  // CONV_UNSIGNED, CONV_SIGNED.
  char* Conv_Unsigned_Integer(TovaConstraints* out, int ARG, int SIZE);
  // Zero extension is for an UNSIGNED argument: "1010" widened to 6 bits becomes "001010". A SIZE
  // below the argument's length drops the leftmost bits, so "1010" cut to 3 becomes "010".
  char* Conv_Unsigned_ZeroExt(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE);
  // For a SIGNED argument, repeats the leftmost bit: "1010" widened to 6 bits becomes "111010".
  // The result is UNSIGNED, so a negative value then reads as a large positive one, here 58.
  char* Conv_Unsigned_SignExt(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE);
  char* GgQ(TovaConstraints* out, char ARG, int SIZE);
  // Keeps the low SIZE bits of the two's complement value, so the caller must choose a SIZE that
  // holds it. With SIZE 4 the range is -8 to 7, and 12 comes back as "1100", which reads as -4.
  char* Conv_Signed_Integer(TovaConstraints* out, int ARG, int SIZE);
  // An UNSIGNED value needs one more bit to stay positive as SIGNED: "1010" is 10, but with SIZE 4
  // the same bits read as -6. SIZE 5 gives "01010".
  char* Conv_Signed_ZeroExt(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE);
  char* Conv_Signed_SignExt(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE);
  // The single element lands in the rightmost place and the rest are filled with '0', so '1' with
  // SIZE 4 is "0001" and not -1, even though the result is SIGNED.
  char* Ghn(TovaConstraints* out, char ARG, int SIZE);

  // CONV_STD_LOGIC_VECTOR, EXT, SXT.
  char* Ghw(TovaConstraints* out, int ARG, int SIZE);
  char* GhE(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE);
  char* GhM(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE);
  char* GhV(TovaConstraints* out, char ARG, int SIZE);
  // EXT fills with '0' on the left and SXT, declared next, repeats the leftmost element. Both take
  // a plain STD_LOGIC_VECTOR, so the caller's choice between them settles whether the value is
  // signed.
  char* Gi4(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE);
  char* Gic(TovaConstraints* out, const char* ARG, const TovaConstraints* ARGB, int SIZE);

  // ---- arithmetic operators and comparisons
  // Operands and results as in the rest of the package: vectors as (bytes,
  // bounds), INTEGER as int, STD_ULOGIC as its code; a vector result takes
  // its out bounds first, a BOOLEAN comes back as one byte.

  // "+" of two operands; each profile twice, the second returning
  // STD_LOGIC_VECTOR.
  char* Add30(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  // This form and its neighbours for two vectors have identical C++ parameters, which is why each
  // profile carries its own number. Swapping two names still compiles and changes the result's
  // type, its length or both.
  char* Add39(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  // When one operand is UNSIGNED and the other SIGNED, the result is SIGNED and the unsigned side
  // needs a leading '0'. "1111" (15) enters as "01111", so two 4-bit operands give 5 bits.
  char* Add47(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char* Add55(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  // With an INTEGER operand the result takes the vector's length, so a larger sum wraps: 4-bit
  // "1111" plus 1 is "0000".
  char* Add64(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R);
  char* Add72(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB);
  char* Add80(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R);
  char* Add88(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB);
  // R is an STD_ULOGIC code, not a number. A char converts silently to int, so passing one to the
  // INTEGER form Add64 compiles but adds the code instead of the bit's value.
  char* Add97(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R);
  char* Add105(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB);
  char* Add113(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R);
  char* Add121(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB);
  char* Add129(TovaConstraints* out, const char* L, const TovaConstraints* LB,
               const char* R, const TovaConstraints* RB);
  char* Add137(TovaConstraints* out, const char* L, const TovaConstraints* LB,
               const char* R, const TovaConstraints* RB);
  char* Add145(TovaConstraints* out, const char* L, const TovaConstraints* LB,
               const char* R, const TovaConstraints* RB);
  char* Add153(TovaConstraints* out, const char* L, const TovaConstraints* LB,
               const char* R, const TovaConstraints* RB);
  char* Add161(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R);
  char* Add169(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB);
  char* Add177(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R);
  char* Add185(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB);
  char* Add193(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R);
  char* Add201(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB);
  char* Add209(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R);
  char* Add217(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB);

  // "-" of two operands, the same profiles.
  char* Subtract225(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB);
  char* Subtract233(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB);
  char* Subtract241(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB);
  char* Subtract249(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB);
  char* Subtract257(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R);
  // Operand order matters here, unlike for "+". The INTEGER is the left side, so 1 minus 4-bit
  // "0011" gives "1110".
  char* Subtract265(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB);
  char* Subtract273(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R);
  char* Subtract281(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB);
  char* Subtract289(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R);
  char* Subtract297(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB);
  char* Subtract305(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R);
  char* Subtract313(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB);
  char* Subtract321(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB);
  char* Subtract329(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB);
  char* Subtract337(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB);
  char* Subtract345(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB);
  char* Subtract353(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R);
  char* Subtract361(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB);
  char* Subtract369(TovaConstraints* out, const char* L, const TovaConstraints* LB, int R);
  char* Subtract377(TovaConstraints* out, int L, const char* R, const TovaConstraints* RB);
  char* Subtract385(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R);
  char* Subtract393(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB);
  char* Subtract401(TovaConstraints* out, const char* L, const TovaConstraints* LB, char R);
  char* Subtract409(TovaConstraints* out, char L, const char* R, const TovaConstraints* RB);

  // Unary "+", "-" and ABS.
  char* Add415(TovaConstraints* out, const char* L, const TovaConstraints* LB);
  char* Add421(TovaConstraints* out, const char* L, const TovaConstraints* LB);
  // The most negative value has no positive counterpart at the same length: negating 4-bit "1000"
  // (-8) gives "1000" again. ABS, declared next, has the same edge.
  char* Subtract427(TovaConstraints* out, const char* L, const TovaConstraints* LB);
  char* G7k(TovaConstraints* out, const char* L, const TovaConstraints* LB);
  char* Add439(TovaConstraints* out, const char* L, const TovaConstraints* LB);
  char* Add445(TovaConstraints* out, const char* L, const TovaConstraints* LB);
  char* Subtract451(TovaConstraints* out, const char* L, const TovaConstraints* LB);
  // Differs from G7k above only in the case of its last letter. This one belongs to the second set
  // of unary forms, whose result is STD_LOGIC_VECTOR.
  char* G7K(TovaConstraints* out, const char* L, const TovaConstraints* LB);

  // "*".
  char* Multiply465(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB);
  // There is no form with an INTEGER or STD_ULOGIC operand, so such a factor has to be converted
  // to a vector first. The length chosen there adds to the length of the product.
  char* Multiply473(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB);
  char* Multiply481(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB);
  char* Multiply489(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB);
  char* Multiply497(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB);
  char* Multiply505(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB);
  char* Multiply513(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB);
  char* Multiply521(TovaConstraints* out, const char* L, const TovaConstraints* LB, const char* R,
                    const TovaConstraints* RB);

  // Comparisons: per operator the profiles (UNSIGNED, UNSIGNED), (SIGNED,
  // SIGNED), (UNSIGNED, SIGNED), (SIGNED, UNSIGNED), (UNSIGNED, INTEGER),
  // (INTEGER, UNSIGNED), (SIGNED, INTEGER), (INTEGER, SIGNED).
  char Less529(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  // Takes the same C++ parameters as Less529 but reads the bits as signed. "1000" < "0111" is true
  // here (-8 < 7) and false for UNSIGNED (8 < 7).
  char Less537(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char Less545(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char Less553(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  // The place within an operator's group of eight gives the profile. This is the fifth "<", hence
  // (UNSIGNED, INTEGER); Greater681 is the fourth ">", hence (SIGNED, UNSIGNED).
  char Less561(const char* L, const TovaConstraints* LB, int R);
  char Less569(int L, const char* R, const TovaConstraints* RB);
  char Less577(const char* L, const TovaConstraints* LB, int R);
  char Less585(int L, const char* R, const TovaConstraints* RB);
  char LessEqual593(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char LessEqual601(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char LessEqual609(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char LessEqual617(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char LessEqual625(const char* L, const TovaConstraints* LB, int R);
  char LessEqual633(int L, const char* R, const TovaConstraints* RB);
  char LessEqual641(const char* L, const TovaConstraints* LB, int R);
  char LessEqual649(int L, const char* R, const TovaConstraints* RB);
  // First of the ">" group, so it holds the (UNSIGNED, UNSIGNED) place although its name has no
  // number.
  char Greater_Unsigned_Unsigned(const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  char Greater665(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char Greater673(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char Greater681(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char Greater689(const char* L, const TovaConstraints* LB, int R);
  char Greater697(int L, const char* R, const TovaConstraints* RB);
  char Greater705(const char* L, const TovaConstraints* LB, int R);
  char Greater713(int L, const char* R, const TovaConstraints* RB);
  char GreaterEqual721(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char GreaterEqual729(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char GreaterEqual737(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char GreaterEqual745(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char GreaterEqual753(const char* L, const TovaConstraints* LB, int R);
  char GreaterEqual761(int L, const char* R, const TovaConstraints* RB);
  char GreaterEqual769(const char* L, const TovaConstraints* LB, int R);
  char GreaterEqual777(int L, const char* R, const TovaConstraints* RB);
  // Equality here is numeric, not the array equality predefined in VHDL: UNSIGNED "0011" equals
  // "11", though the arrays differ in length.
  char Equal_Unsigned_Unsigned(const char* A, const TovaConstraints* AB, const char* B, const TovaConstraints* BB);
  char Equal793(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char Equal801(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char Equal809(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char Equal817(const char* L, const TovaConstraints* LB, int R);
  char Equal825(int L, const char* R, const TovaConstraints* RB);
  char Equal833(const char* L, const TovaConstraints* LB, int R);
  char Equal841(int L, const char* R, const TovaConstraints* RB);
  char notEqual849(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char notEqual857(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char notEqual865(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char notEqual873(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  char notEqual881(const char* L, const TovaConstraints* LB, int R);
  char notEqual889(int L, const char* R, const TovaConstraints* RB);
  char notEqual897(const char* L, const TovaConstraints* LB, int R);
  char notEqual905(int L, const char* R, const TovaConstraints* RB);

  // bitwise_eql and bitwise_neq of the package body.
  char F16h(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
  // Comparing bit by bit matches comparing values only when both operands have one length, so
  // extend them before the call: "11" must become "011" to be matched with "011".
  char F16G(const char* L, const TovaConstraints* LB, const char* R, const TovaConstraints* RB);
};

// Bit-level helpers of the native core, on std_ulogic codes.
int PellXor(int a, int b);
// Takes and returns codes like its neighbours, so C++ bit operators on the same ints are no
// substitute for it.
int PellAnd(int a, int b);
int PellOr(int a, int b);
// The int result limits the arguments: with a 32-bit int, base 2 is usable up to exponent 30,
// because 2 to the 31st no longer fits.
int PellExpo(int base, int exponent);
// Returns nothing and overwrites bytes, so pass a private copy if the operand is still needed.
// Two's complement inverts the bits and adds one: "0011" (3) becomes "1101" (-3).
void PellTwosComp(char* bytes, int length);

// Shared pointer to the package object, declared here and defined elsewhere. It must be set before
// code calls an operator through it.
extern Ieee_std_logic_arith* IeeeStd_logic_arith;
