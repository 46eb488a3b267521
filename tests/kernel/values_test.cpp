// Value format, range checks, array helpers and record layout.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "listing.h"
#include "tova.h"

namespace {

// The message of the hard error that f raises.
template <class F>
std::string errorOf(F f) {
  // Stderr is captured for the duration of the call, so text that f writes there stays out of the
  // test output. GoogleTest allows one stderr capture at a time, so each capture has to be closed
  // before errorOf runs again. That is why the handler does not return directly but falls through
  // to GetCapturedStderr.
  testing::internal::CaptureStderr();
  // Returned when f raises nothing, so a missing error shows up as a readable mismatch against the
  // expected message.
  std::string text = "(none)";
  try {
    f();
  } catch (const TovaError& e) {
    // The text is copied into the string because the exception object ends with the handler.
    text = e.c_str();
  }
  testing::internal::GetCapturedStderr();
  return text;
}

TEST(Constraints, LengthFollowsDirectionAndNullRangesAreEmpty) {
  // Length is (right - left) * direction + 1: 7 downto 0 gives (0 - 7) * -1 + 1 = 8. The null
  // ranges overshoot by a single step, as in 3 downto 4, which gives (4 - 3) * -1 + 1 = 0.
  struct Case {
    int left, right, direction, length;
  } cases[] = {{7, 0, -1, 8}, {0, 7, 1, 8}, {3, 4, -1, 0}, {5, 4, 1, 0}, {0, 0, 1, 1}, {-1, 0, -1, 0}};
  for (const Case& c : cases) {
    TovaConstraints b;
    b.setConstraints(c.left, c.right, c.direction);
    EXPECT_EQ(b.length(), c.length) << c.left << "," << c.right << "," << c.direction;
  }
  // Element 4 of (23 downto 0) is byte 19; (11 downto 0) starts at byte 12.
  TovaConstraints v;
  v.setConstraints(23, 0, -1);
  // Offsets count elements from the left bound, whatever the direction: (4 - 23) * -1 = 19.
  EXPECT_EQ(v.offsetOf(4), 19);
  EXPECT_EQ(v.offsetOf(11), 12);
}

TEST(RangeChecks, IndexOutsideTheBoundsIsAHardError) {
  // The arguments are left, right, direction and then the index. Both sides of the range are tried
  // with the nearest value outside it, 8 and -1, and the message spells the direction as downto or
  // to.
  EXPECT_EQ(errorOf([] { TovaBaseArrayType::checkRangeOfIndexOp(7, 0, -1, 8); }), "index 8 out of range 7 downto 0");
  EXPECT_EQ(errorOf([] { TovaBaseArrayType::checkRangeOfIndexOp(7, 0, -1, -1); }), "index -1 out of range 7 downto 0");
  EXPECT_EQ(errorOf([] { TovaBaseArrayType::checkRangeOfIndexOp(0, 7, 1, 8); }), "index 8 out of range 0 to 7");
  EXPECT_NO_THROW(TovaBaseArrayType::checkRangeOfIndexOp(7, 0, -1, 0));
  EXPECT_NO_THROW(TovaBaseArrayType::checkRangeOfIndexOp(0, 7, 1, 7));
  EXPECT_NO_THROW(TovaBaseArrayType::checkRangeOfIndexOp(0, 7, 0, 99));  // unknown direction: unchecked
}

TEST(RangeChecks, SliceBoundsAreCheckedLeftFirstAndNullSlicesPass) {
  // The last three arguments are the slice's own left, right and direction. 3 downto 4 selects
  // nothing.
  EXPECT_NO_THROW(TovaBaseArrayType::checkRangeOfSliceOp(7, 0, -1, 3, 4, -1));  // null slice
  EXPECT_NO_THROW(TovaBaseArrayType::checkRangeOfSliceOp(7, 0, -1, 5, 2, -1));
  EXPECT_NO_THROW(TovaBaseArrayType::checkRangeOfSliceOp(7, 0, -1, 2, 5, 1));  // direction not compared
  // The first bad bound stops the access: 9 is reported, 8 never reached.
  EXPECT_EQ(errorOf([] { TovaBaseArrayType::checkRangeOfSliceOp(7, 0, -1, 9, 8, -1); }),
            "index 9 out of range 7 downto 0");
  // The left bound 7 is legal here, so this case shows that the right bound is checked as well.
  EXPECT_EQ(errorOf([] { TovaBaseArrayType::checkRangeOfSliceOp(7, 0, -1, 7, -1, -1); }),
            "index -1 out of range 7 downto 0");
}

// Every length a copy may take in registers and those around them, moved
// forward and back over its own bytes: the result is the source as it was,
// and nothing past the destination is written.
TEST(ArrayHelpers, CopyMovesOverlappingBytesAtEveryShortLength) {
  for (int n = 1; n <= 20; ++n) {
    // Source and destination overlap whenever the shift is smaller than n. With n = 20 and shift
    // 3, bytes 12..31 move to 15..34, and a plain forward byte loop would read bytes it had
    // already overwritten.
    for (int shift : {-5, -1, 0, 1, 3, 8}) {
      char bytes[48];
      // Every byte holds its index plus one, so all 48 values differ and a byte that lands in the
      // wrong place is visible.
      for (int i = 0; i < 48; ++i) bytes[i] = static_cast<char>(i + 1);
      // Starting at 12 keeps every access inside the buffer: the lowest guard byte is 12 - 5 - 1 =
      // 6 and the highest is 12 + 8 + 20 = 40.
      const int from = 12, to = from + shift;
      // The expected bytes are taken before the copy, since an overlapping move overwrites part of
      // the source.
      const std::string before(bytes + from, bytes + from + n);
      EXPECT_EQ(TOVAMEMARRAYCPY(bytes + to, n, bytes + from, n), n);
      EXPECT_EQ(std::string(bytes + to, bytes + to + n), before) << n << " bytes moved by " << shift;
      // By the fill rule, byte to - 1 holds the value to, and byte to + n holds to + n + 1, unless
      // the copy wrote outside its range.
      EXPECT_EQ(bytes[to - 1], to) << "byte before the destination, " << n << " by " << shift;
      EXPECT_EQ(bytes[to + n], to + n + 1) << "byte after the destination, " << n << " by " << shift;
    }
  }
}

TEST(ArrayHelpers, CopyCompareAndFill) {
  char dst[4] = {9, 9, 9, 9};
  const char src[4] = {1, 2, 3, 4};
  EXPECT_EQ(TOVAMEMARRAYCPY(dst, 4, src, 4), 4);
  EXPECT_TRUE(TOVAMEMCMP(dst, src, 4));
  // With length 0 the contents do not matter and the operands compare equal.
  EXPECT_TRUE(TOVAMEMCMP(dst, "xyz", 0));
  // Only the last byte differs, so the comparison has to reach the end to notice it.
  EXPECT_FALSE(TOVAMEMCMP(dst, "\1\2\3\5", 4));
  // A length mismatch is a hard error and writes nothing.
  char guard[6] = {7, 7, 7, 7, 7, 7};
  EXPECT_EQ(errorOf([&] { TOVAMEMARRAYCPY(guard + 1, 3, src, 4); }), "array lengths 3 and 4 do not match in dimension 1");
  EXPECT_EQ(guard[1], 7);
  // The third argument is the dimension number that the message reports.
  EXPECT_EQ(errorOf([] { COMPAREDIMSIZE(2, 3, 2); }), "array lengths 2 and 3 do not match in dimension 2");
  char times[24];
  // The count is in 8-byte values, not bytes: three of them fill the 24-byte buffer. They are read
  // back through memcpy because a char array need not be aligned for long long.
  TOVAMEMSETINT64(times, -5, 3);
  long long t[3];
  std::memcpy(t, times, 24);
  EXPECT_EQ(t[0], -5);
  EXPECT_EQ(t[2], -5);
}

TEST(Scalars, RotatingBuffersHoldOneValuePerCall) {
  // All three pointers are obtained before the first one is read, so a helper that reused one
  // buffer for each call would lose the earlier values.
  const char* a = TovaSA::intToMem(-7);
  const char* b = TovaSA::int64ToMem(20000000);
  const char* c = TovaSA::charToMem(3);
  int ai;
  long long bi;
  std::memcpy(&ai, a, 4);
  std::memcpy(&bi, b, 8);
  EXPECT_EQ(ai, -7);
  EXPECT_EQ(bi, 20000000);
  EXPECT_EQ(*c, 3);
}

TEST(Records, FieldsAlignToTheirTypes) {
  TovaEnumType ulogic("std_ulogic", "", "'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'");
  TovaRecordType small("r", "", 3, "a", TovaStandardPkg::Boolean, "b", &ulogic, "t", TovaStandardPkg::Time);
  // The Boolean takes byte 0 and the enumeration byte 1. Time needs a multiple of 8, so it starts
  // at 8 and the record ends at 16.
  EXPECT_EQ(small.field(2).offset, 8);
  EXPECT_EQ(small.size(), 16);

  // Eleven fields: seven scalars, then four access values.
  TovaAccessType times("VitalTimeArrayPT", "", TovaStandardPkg::Time);
  TovaRecordType timing("VitalTimingDataType", "", 11, "NotFirstFlag", TovaStandardPkg::Boolean, "RefLast",
                        &ulogic, "RefTime", TovaStandardPkg::Time, "HoldEn", TovaStandardPkg::Boolean, "TestLast",
                        &ulogic, "TestTime", TovaStandardPkg::Time, "SetupEn", TovaStandardPkg::Boolean,
                        "TestTimeA", &times, "TestLastA", &times, "HoldEnA", &times, "SetupEnA", &times);
  // The Boolean at 32 ends at 33, and the first access value starts at 36, so access values align
  // to 4 and not to 8. Each takes 24 bytes, giving 60, 84 and 108. The last ends at 132, which is
  // rounded up to 136 to keep the 8-byte alignment that Time needs.
  const int expected[] = {0, 1, 8, 16, 17, 24, 32, 36, 60, 84, 108};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(timing.field(i).offset, expected[i]) << timing.field(i).name;
  EXPECT_EQ(timing.size(), 136);
  EXPECT_EQ(sizeof(TovaAccessVar), 24u);
}

TEST(Records, AccessValuesSurviveAByteWiseCopy) {
  TovaAccessVar a;
  a.setValue(new Tova__s4("tline", TovaStandardPkg::Integer, TovaSA::intToMem(42), false));
  TovaAccessVar b;
  // Only the bytes of the access value are duplicated, so both variables designate the same
  // object. It is therefore deallocated once, through b.
  std::memcpy(static_cast<void*>(&b), &a, sizeof a);
  ASSERT_FALSE(b.isPointerNull());
  int v;
  std::memcpy(&v, b.all()->value, 4);
  EXPECT_EQ(v, 42);
  b.deallocate();
  EXPECT_TRUE(b.isPointerNull());
}

TEST(Objects, ArrayObjectsFollowTheirBoundsAndDefaults) {
  TovaEnumType ulogic("std_ulogic", "", "'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'");
  TovaArrayType vec("std_ulogic_vector", "", &ulogic, TovaStandardPkg::Natural);
  Tova__s4 v("result", &vec, MKConstr(3, 0, -1), nullptr, true);
  EXPECT_EQ(v.byteSize, 4);
  // New bounds change the storage size too: 1 to 9 needs nine one-byte elements instead of four.
  v.resetConstr(1, 9, 1);
  EXPECT_EQ(v.byteSize, 9);
  EXPECT_EQ(v.bounds->left, 1);
  // Filling with 3 first proves that the zeros below come from setDefaultValue. Zero is the
  // position of 'U', the leftmost literal of the element type.
  std::memset(v.value, 3, 9);
  v.setDefaultValue(nullptr);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(v.value[i], 0);
  Tova__s4 g("step", TovaSA::intToMem(1), TovaStandardPkg::Integer, false);
  int x;
  std::memcpy(&x, g.value, 4);
  EXPECT_EQ(x, 1);
  // Without an initial value the object starts at the leftmost value of its type.
  Tova__s4 t("t", TovaStandardPkg::Time, nullptr, true);
  long long tl;
  std::memcpy(&tl, t.value, 8);
  EXPECT_EQ(tl, -TovaStandardPkg::MaxLongLong);  // TIME'LEFT
}

TEST(Types, ArrayShapesAndSizes) {
  TovaEnumType ulogic("std_ulogic", "", "'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'");
  TovaArrayType base("stdlogic_1dBase", "", &ulogic, &ulogic);
  TovaArrayType table("stdlogic_1d", "", &base, 0, 8, Tova::To);
  EXPECT_EQ(table.size(), 9);
  TovaArrayType base2("stdlogic_tableBase", "", &ulogic, 2, false, &ulogic, &ulogic);
  // Each of the two dimensions runs 0 to 8, hence 9 * 9 = 81 one-byte elements. Dimensions are
  // numbered from 1 in constraints().
  TovaArrayType table2("stdlogic_table", "", true, &base2, 0, 8, 1, 0, 8, 1);
  EXPECT_EQ(table2.dims(), 2);
  EXPECT_EQ(table2.size(), 81);
  EXPECT_EQ(table2.constraints(2)->length(), 9);
  Tova__s4 c("resolution_table", &table2, nullptr, false);
  EXPECT_EQ(c.byteSize, 81);
  EXPECT_STREQ(ulogic.literal(4), "'Z'");
  EXPECT_EQ(TovaType::Pow(2, 62), 1LL << 62);
  // 2 to the power 63 does not fit a signed 64-bit integer, so the result stops at the largest
  // value.
  EXPECT_EQ(TovaType::Pow(2, 63), TovaStandardPkg::MaxLongLong);
  // Mod takes the sign of the divisor, -7 = 3 * -3 + 2, while Rem takes the sign of the dividend,
  // -7 = 3 * -2 - 1.
  EXPECT_EQ(TovaType::Mod(-7, 3), 2);
  EXPECT_EQ(TovaType::Rem(-7, 3), -1);
  // INT_MIN % -1 on int is undefined in C++ because the quotient overflows, so this pair needs an
  // answer of its own.
  EXPECT_EQ(TovaType::Mod(INT_MIN, -1), 0);
}

// Bytes of values of n bytes each, for the value texts below.
template <class T>
std::string bytesOf(std::initializer_list<T> values) {
  std::string b;
  // Values are appended in host byte order at the size of the deduced type, so Time values need
  // the LL suffix to come out as 8 bytes.
  for (T v : values) b.append(reinterpret_cast<const char*>(&v), sizeof v);
  return b;
}

TEST(ValueText, ScalarsAsLiteralsCharacterArraysAsStringsOtherCompositesAsAggregates) {
  using TS = TovaStandardPkg;
  TovaEnumType ulogic("std_ulogic", "", "'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'");
  TovaEnumType transition("VitalTransitionType", "", "tr01 tr10 tr0z trz1");
  TovaPhysicalType delay("VitalDelayType", "", TS::Time);
  TovaArrayType vector("std_logic_vector", "", &ulogic, TS::Natural);
  TovaArrayType delays("VitalDelayArrayType", "", &delay, TS::Natural);
  TovaArrayType pairBase("VitalDelayType01Base", "", TS::Time, &transition);
  // The index runs over positions 0 to 1 of the transition type, so one pair is two Time values,
  // 16 bytes. An array of two pairs therefore takes four numbers in the table below.
  TovaArrayType pair("VitalDelayType01", "", &pairBase, 0, 1, Tova::To);
  TovaArrayType pairs("VitalDelayArrayType01", "", &pair, TS::Natural);
  TovaArrayType textBase("text_table", "", TS::Character, 2, false, TS::Natural, TS::Natural);
  // Two rows of three characters are stored row by row, so "abcdef" reads as "abc" and then "def".
  TovaArrayType text("text_2x3", "", true, &textBase, 0, 1, 1, 0, 2, 1);
  // The Time field starts at byte 8, which is why its row in the table has six padding bytes after
  // the first two fields.
  TovaRecordType record("r", "", 3, "en", TS::Boolean, "level", &ulogic, "t", TS::Time);
  // An aggregate of one element is written with its name or index, since (9) in VHDL would be just
  // a parenthesised expression.
  TovaRecordType single("s", "", 1, "count", TS::Integer);
  struct Case {
    const TovaType* type;
    std::string bytes;
    std::vector<TovaConstraints> bounds;  // none: the type's own
    const char* shown;
  } cases[] = {
      {TS::Integer, bytesOf({-4}), {}, "-4"},
      {TS::Natural, bytesOf({2147483647}), {}, "2147483647"},
      {TS::Boolean, "\1", {}, "TRUE"},
      {TS::Bit, "\0", {}, "'0'"},
      {&ulogic, "\3", {}, "'1'"},
      {&transition, "\2", {}, "tr0z"},
      {TS::Severity_level, "\3", {}, "FAILURE"},
      {TS::Time, bytesOf({1000000LL}), {}, "1 ns"},
      {&delay, bytesOf({0LL}), {}, "0 fs"},
      {&delay, bytesOf({-1500LL}), {}, "-1500 fs"},
      {TS::String, "A\"b", {{1, 3, 1, 3}}, "\"A\"\"b\""},
      {TS::String, "", {{1, 0, 1, 0}}, "\"\""},
      {TS::Bit_vector, std::string("\1\0\1\1", 4), {{3, 0, -1, 4}}, "\"1011\""},
      {&vector, std::string("\0\1\2\3\4\10", 6), {{5, 0, -1, 6}}, "\"UX01Z-\""},
      {&vector, "\11\377", {{1, 0, -1, 2}}, "\"??\""},  // no such values
      {&delays, bytesOf({1000LL, 2000000LL}), {{1, 0, -1, 2}}, "(1 ps, 2 ns)"},
      {&delays, bytesOf({5LL}), {{7, 7, -1, 1}}, "(7 => 5 fs)"},
      {&delays, "", {{0, -1, 1, 0}}, "()"},
      {&pair, bytesOf({1000000LL, 0LL}), {}, "(1 ns, 0 fs)"},
      {&pairs, bytesOf({1LL, 2LL, 3LL, 4LL}), {{1, 0, -1, 2}}, "((1 fs, 2 fs), (3 fs, 4 fs))"},
      {&pairs, bytesOf({1LL, 2LL}), {{0, 0, -1, 1}}, "(0 => (1 fs, 2 fs))"},
      {&text, "abcdef", {}, "(\"abc\", \"def\")"},
      {&record, std::string("\1\2\0\0\0\0\0\0", 8) + bytesOf({3000LL}), {}, "(TRUE, '0', 3 ps)"},
      {&single, bytesOf({9}), {}, "(count => 9)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(valueText(c.type, c.bytes.data(), c.bounds.empty() ? nullptr : c.bounds.data()), c.shown) << c.shown;
}

TEST(Concatenation, BoundsFollowTheLeftOperandOrTheIndexSubtype) {
  TovaEnumType ulogic("std_ulogic", "", "'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'");
  TovaArrayType vec("std_logic_vector", "", &ulogic, TovaStandardPkg::Natural);
  const char a[3] = {2, 3, 3};
  const char b[2] = {4, 4};
  TovaConstraints ab, bb, out;
  ab.setConstraints(7, 5, -1);
  bb.setConstraints(0, 1, 1);
  // The operands are a tagged list: 'a' is followed by data and bounds, 'c' by one element, and
  // 'e' ends it. The length is 3 + 2 + 1 = 6, so counting down from the leading array's 7 ends at
  // 2.
  char* r = TovaBaseArrayType::conCat(nullptr, &out, &vec, 'a', a, &ab, 'a', b, &bb, 'c', 8, 'e');
  EXPECT_EQ(out.left, 7);
  EXPECT_EQ(out.right, 2);
  EXPECT_EQ(out.direction, -1);
  EXPECT_EQ(std::vector<char>(r, r + 6), (std::vector<char>{2, 3, 3, 4, 4, 8}));
  // An element first: the index subtype's left bound and direction.
  r = TovaBaseArrayType::conCat(nullptr, &out, TovaStandardPkg::String, 'c', 'x', 'a', "yz", &bb, 'e');
  EXPECT_EQ(out.left, 1);
  EXPECT_EQ(out.right, 3);
  EXPECT_EQ(std::string(r, 3), "xyz");
  // A null array first does not lead; null arrays alone give the last one's bounds.
  TovaConstraints empty;
  empty.setConstraints(4, 3, 1);
  // The first operand's data pointer is valid but its bounds 4 to 3 are null, so it adds no
  // elements and the second operand supplies 7 downto 5.
  r = TovaBaseArrayType::conCat(nullptr, &out, &vec, 'a', a, &empty, 'a', a, &ab, 'e');
  EXPECT_EQ(out.left, 7);
  EXPECT_EQ(out.right, 5);
  EXPECT_EQ(std::vector<char>(r, r + 3), (std::vector<char>{2, 3, 3}));
  TovaConstraints otherEmpty;
  otherEmpty.setConstraints(9, 10, -1);
  TovaBaseArrayType::conCat(nullptr, &out, &vec, 'a', a, &empty, 'a', b, &otherEmpty, 'e');
  EXPECT_EQ(out.left, 9);
  EXPECT_EQ(out.right, 10);
  EXPECT_EQ(out.length(), 0);
}

// Lists whose form their types give take a short path: the same bytes and
// bounds as the general one for every length of the leading array (up to
// past the short path's limit), for a leading null array, for elements of
// more than one byte and for a tag that does not fit the form.
TEST(Concatenation, EveryListGivesWhatTheGeneralPathGives) {
  TovaEnumType ulogic("std_ulogic", "", "'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'");
  TovaArrayType vec("std_logic_vector", "", &ulogic, TovaStandardPkg::Natural);
  TovaArrayType ints("ints", "", TovaStandardPkg::Integer, TovaStandardPkg::Natural);
  // The longest read is 70 bytes starting at bytes + 1, which stays inside the 80. The values
  // cycle through the nine positions of the element type.
  char bytes[80];
  for (int i = 0; i < 80; ++i) bytes[i] = static_cast<char>(i % 9);
  const char tail[3] = {5, 6, 7};
  TovaConstraints tailBounds;
  tailBounds.setConstraints(0, 2, 1);
  auto expectSame = [](const TovaBaseArrayType* type, auto... items) {
    TovaConstraints shortOut, generalOut;
    const char* r = TovaBaseArrayType::conCat(nullptr, &shortOut, type, items...);
    // The same operands, tags and closing 'e' included, are packed into an array and given
    // directly to the general routine, whose result serves as the reference.
    const TovaArg words[] = {TovaArg(items)...};
    const char* g = TovaBaseArrayType::conCatItems(nullptr, &generalOut, type, words,
                                                   static_cast<int>(sizeof...(items)));
    const int es = type == TovaStandardPkg::String ? 1 : static_cast<const TovaArrayType*>(type)->elementSize();
    EXPECT_EQ(shortOut.left, generalOut.left);
    EXPECT_EQ(shortOut.right, generalOut.right);
    EXPECT_EQ(shortOut.direction, generalOut.direction);
    // A fatal assertion, because the lengths decide how many bytes the next line reads from each
    // result.
    ASSERT_EQ(shortOut.length(), generalOut.length());
    EXPECT_EQ(std::vector<char>(r, r + shortOut.length() * es), std::vector<char>(g, g + generalOut.length() * es));
  };
  for (int n = 0; n <= 70; ++n) {
    SCOPED_TRACE(n);
    TovaConstraints lead;
    // n + 2 downto 3 has exactly n elements. At n = 0 it becomes 2 downto 3, a null array in the
    // leading place.
    lead.setConstraints(n + 2, 3, -1);
    expectSame(&vec, 'a', bytes, &lead, 'c', 8, 'a', tail, &tailBounds, 'e');
    expectSame(&vec, 'a', bytes, &lead, 'a', bytes + 1, &lead, 'e');
    expectSame(&vec, 'c', 1, 'a', bytes, &lead, 'e');
  }
  // Neither number fits in one byte, so a path that counted elements as bytes would give a
  // different result.
  const int numbers[2] = {-1, 70000};
  TovaConstraints two;
  two.setConstraints(0, 1, 1);
  expectSame(&ints, 'a', numbers, &two, 'a', numbers, &two, 'e');
  EXPECT_EQ(errorOf([&] {
              TovaConstraints out;
              TovaBaseArrayType::conCat(nullptr, &out, &vec, 'a', tail, &tailBounds, 'x', 1, 'e');
            }),
            "malformed concatenation operand list");
}

// Names are kernel copies: a buffer handed over again with other contents
// names the new object by those contents, and the first keeps its name.
TEST(Names, ObjectsKeepTheTextTheirNameHadWhenBuilt) {
  char buffer[8] = "first";
  Tova__s4 a(buffer, TovaStandardPkg::Integer, nullptr, true);
  std::strcpy(buffer, "second");
  Tova__s4 b(buffer, TovaStandardPkg::Integer, nullptr, true);
  std::strcpy(buffer, "first");
  Tova__s4 c(buffer, TovaStandardPkg::Integer, nullptr, true);
  EXPECT_STREQ(a.name(), "first");
  EXPECT_STREQ(b.name(), "second");
  // Equal texts share one stored copy, so the pointers themselves are compared here.
  EXPECT_EQ(c.name(), a.name());
  // The buffer reads "first" again by now, so the text comparison for a would also pass if the
  // object had kept the caller's pointer. This check rules that out.
  EXPECT_NE(a.name(), static_cast<const char*>(buffer));
}

}  // namespace
