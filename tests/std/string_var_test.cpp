// The kernel's line strings, access variables and region path names.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tova.h"

namespace {

// Builds a line with bounds 1 to the number of characters; empty text gives the null range 1 to 0.
// The length comes from the bounds, not from a terminator. The caller owns the result.
TovaStringVar* newLine(std::string_view chars) {
  TovaConstraints b;
  b.setConstraints(1, static_cast<int>(chars.size()), Tova::To);
  return new TovaStringVar("tline", TovaStandardPkg::String, &b, chars.data());
}

// Checks the length in each place that records it, since an operation could update the text but
// leave byteSize or the bounds behind. An empty line must read 1 to 0.
void expectLine(const TovaStringVar& s, std::string_view chars) {
  EXPECT_EQ(s.toString(), chars);
  EXPECT_EQ(s.byteSize, static_cast<int>(chars.size()));
  EXPECT_EQ(s.bounds->left, 1);
  EXPECT_EQ(s.bounds->right, static_cast<int>(chars.size()));
  EXPECT_EQ(s.bounds->length(), static_cast<int>(chars.size()));
}

TEST(StringVar, AppendAndAssignKeepBoundsOneToLength) {
  std::unique_ptr<TovaStringVar> s(newLine("ab"));
  expectLine(*s, "ab");
  std::string expected = "ab";
  // Ends at 2 + 200 * 3 = 602 characters, so text stored early must survive the growth caused by
  // later appends.
  for (int i = 0; i < 200; ++i) {
    s->append("xyz");
    expected += "xyz";
  }
  expectLine(*s, expected);
  // A shorter text must pull the recorded length back from 602 to 5 and leave no tail of the old
  // one.
  s->expandIfNeededAndAssign("short", 5);
  expectLine(*s, "short");
  const std::string longer(5000, 'q');
  s->expandIfNeededAndAssign(longer.data(), 5000);
  expectLine(*s, longer);
  s->expandIfNeededAndAssign("", 0);
  expectLine(*s, "");
  s->append("");
  expectLine(*s, "");
}

TEST(StringVar, FrontOperations) {
  std::unique_ptr<TovaStringVar> s(newLine(" \t 12 abc  x"));
  // The tab counts as space like the blanks around it, hence 3 removed.
  EXPECT_EQ(s->removeLeadingSpace(), 3);
  expectLine(*s, "12 abc  x");
  // Raw positions start at 0, unlike the bounds, which start at 1.
  EXPECT_EQ(s->getRawData(1), '2');
  char copy[3] = {};
  // Copies two characters from position 3: in "12 abc  x" that is 'a' and 'b'. The line itself is
  // unchanged.
  s->copyRawData(copy, 3, 2);
  EXPECT_EQ(std::string(copy, 2), "ab");
  std::array<char, 16> token;
  ASSERT_TRUE(s->getToken(token));
  EXPECT_STREQ(token.data(), "12");
  // A token takes the blanks before it and its own characters; the blank after it stays for the
  // next call.
  expectLine(*s, " abc  x");
  ASSERT_TRUE(s->getToken(token));
  EXPECT_STREQ(token.data(), "abc");
  ASSERT_TRUE(s->getToken(token));
  EXPECT_STREQ(token.data(), "x");
  expectLine(*s, "");
  EXPECT_FALSE(s->getToken(token));
  s->expandIfNeededAndAssign("   ", 3);
  // With only blanks there is no token, and the failed call leaves them in the line.
  EXPECT_FALSE(s->getToken(token));
  expectLine(*s, "   ");
  EXPECT_EQ(s->removeLeadingSpace(), 3);
  EXPECT_EQ(s->removeLeadingSpace(), 0);
  s->expandIfNeededAndAssign("abcdef", 6);
  s->removeHead(2);
  expectLine(*s, "cdef");
  // Asking for more than the 4 characters left empties the line and no more.
  s->removeHead(10);
  expectLine(*s, "");
}

TEST(AccessVar, SetValueWithItsOwnObjectKeepsOneOwner) {
  // Run under the sanitizer build: a second owner would free it twice.
  TovaAccessVar line("l", TovaStandardPkg::String);
  TovaStringVar* s = newLine("abc");
  line.setValue(s);
  // Assigning the object already held must neither free it nor record a second owner.
  line.setValue(line.all());
  line.setValue(s);
  EXPECT_EQ(line.all(), s);
  line.deallocate();
  EXPECT_TRUE(line.isPointerNull());
  EXPECT_EQ(line.all(), nullptr);
}

TEST(AccessVar, NullFreesNothingAndDefaultValueKeepsTheObject) {
  TovaAccessVar a("a", TovaStandardPkg::Integer), b("b", TovaStandardPkg::Integer);
  auto* obj = new Tova__s4("v", TovaStandardPkg::Integer, TovaSA::intToMem(42), false);
  a.setValue(obj);
  // Makes b point at the same object as a, so it can still be reached and checked once a is null.
  std::memcpy(static_cast<void*>(&b), &a, sizeof a);
  a.setValue(nullptr);
  EXPECT_TRUE(a.isPointerNull());
  ASSERT_EQ(b.all(), obj);
  // Resets the value inside the object, from 42 to the leftmost INTEGER, and keeps the object
  // itself.
  b.setValuesDefaultValue();
  ASSERT_EQ(b.all(), obj);
  int v = 1;
  std::memcpy(&v, obj->value, 4);
  EXPECT_EQ(v, -2147483647 - 1);  // INTEGER'LEFT
  // The only release of the object: a is null by now and freed nothing.
  b.deallocate();
}

TEST(PathName, OfANestedRegionInTransientMemory) {
  Tova__s6 root(false, "_top", "_top", nullptr, nullptr, Tova::ArchBlk, 0);
  Tova__s6 tb(false, "FT_TB_VHD", "ft_tb_vhd", "behavior", "", Tova::ArchBlk, 0);
  Tova__s6 uut(false, "uut", "flash_test", "", "", Tova::ArchBlk, 0);
  Tova__s6 uut2(false, "UUT2", "flash", "", "", Tova::ArchBlk, 0);
  Tova__s6 buf(false, "i_buf", "dualmem_w1_w9", "", "", Tova::ArchBlk, 0);
  root.addChild(&tb);
  tb.addChild(&uut);
  uut.addChild(&uut2);
  uut2.addChild(&buf);
  TovaConstraints b;
  // The expected path shows the rules: "_top" is left out, names are lowercased, and a colon both
  // opens and closes the path.
  char* path = TovaStringVar::getPathName('e', &b, &buf);
  const std::string expected = ":ft_tb_vhd:uut:uut2:i_buf:";
  // The length is taken from the bounds, so the text need not be terminated.
  EXPECT_EQ(std::string(path, static_cast<std::size_t>(b.length())), expected);
  EXPECT_EQ(b.left, 1);
  EXPECT_EQ(b.right, static_cast<int>(expected.size()));
  EXPECT_EQ(b.direction, Tova::To);
}

}  // namespace
