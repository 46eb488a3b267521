// READLINE on real files and standard input, and lines written by every
// WRITE form read back by READ.
#include <cstdio>
#include <string>
#include <vector>

#include "textio_testing.h"

namespace {

using namespace textio_testing;
// Each test writes a file, reads it through a TovaFileVar with Readline into a Line, and compares
// the line's text, bounds and identity with what was written. Failure cases wrap the call in
// reportsOf, which turns the kernel's standard output into Report values. The last test runs the
// other way as well: it fills one Line with the Write overloads, sends it out with Writeline, and
// takes it apart again with the Read overloads in the same order.
constexpr char R = Std_textio::Right;
// What Readline reports when nothing is left, whether the file was read to its end or is open for
// writing.
const Report kAtEnd{"Error", "already at the end of file, nothing to read"};

// The character at index i depends on i alone, with a period of 26, so lost, repeated or shifted
// characters show up in a comparison. Index 27, for example, holds 'b'.
std::string pattern(std::size_t n) {
  std::string s(n, ' ');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 26);
  return s;
}

TEST(Readline, ReadsEachLineIntoANewStringThenIntoTheSameOne) {
  TempFile file("lines");
  // The third line is empty and the last has no line feed; both must count as lines.
  file.write("first\nsecond line\n\nlast");
  TovaFileVar f("f", &textio()->Text, file.path.c_str(), TovaFileVar::ReadMode);
  Line line;
  textio()->Readline(nullptr, f, line);
  ASSERT_EQ(line.text(), "first");
  // Kept to check that later reads reuse this object: the text goes from 5 characters to 11 and
  // then shrinks, while the pointer stays the same and only the bounds change.
  const TovaStringVar* s = line.string();
  EXPECT_STREQ(s->name(), "tline");
  EXPECT_EQ(s->type, TovaStandardPkg::String);
  EXPECT_EQ(s->bounds->left, 1);
  EXPECT_EQ(s->bounds->right, 5);
  for (const char* expected : {"second line", "", "last"}) {
    textio()->Readline(nullptr, f, line);
    EXPECT_EQ(line.text(), expected);
    EXPECT_EQ(line.string(), s);
    EXPECT_EQ(s->bounds->right, static_cast<int>(std::strlen(expected)));
  }
  // At the end: one report per call, the line left as it was.
  for (int i = 0; i < 2; ++i) {
    std::vector<Report> reports = reportsOf([&] { textio()->Readline(nullptr, f, line); });
    EXPECT_EQ(reports, std::vector<Report>{kAtEnd});
    EXPECT_EQ(line.text(), "last");
  }
}

TEST(Readline, ReadsLongLinesWholeAndShortOnesAfterThemWithoutStaleCharacters) {
  TempFile file("long");
  // The lengths lie on both sides of 1024 and just under 2048, and "ab" directly follows 5000
  // characters, so anything left over from the longer line would show.
  const std::vector<std::string> lines = {pattern(5000), "ab",         pattern(1023), pattern(1024),
                                          pattern(1025), pattern(2047), "",          pattern(3000)};
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  file.write(text);
  TovaFileVar f("f", &textio()->Text, file.path.c_str(), TovaFileVar::ReadMode);
  // The first pass starts from a null line, which Readline must create; the second starts from a
  // line that already holds a string.
  for (bool startNull : {true, false}) {
    Line line;
    if (!startNull) line.hold("previous");
    // A file variable opened anew in each pass starts again at the first line.
    TovaFileVar again("f", &textio()->Text, file.path.c_str(), TovaFileVar::ReadMode);
    for (const std::string& expected : lines) {
      textio()->Readline(nullptr, again, line);
      ASSERT_EQ(line.text(), expected) << expected.size();
      EXPECT_EQ(line.all()->bounds->right, static_cast<int>(expected.size()));
    }
    // Every line was written with a line feed, so the end must be seen right after the last one,
    // with no extra line behind it.
    EXPECT_TRUE(again.Endfile());
  }
}

TEST(Readline, FromAFileNotOpenForReadingReportsTheMode) {
  TempFile file("wrongmode");
  TovaFileVar f("f", &textio()->Text, file.path.c_str(), TovaFileVar::WriteMode);
  Line line;
  std::vector<Report> reports = reportsOf([&] { textio()->Readline(nullptr, f, line); });
  // It goes on to read, and a file open for writing has nothing to give.
  EXPECT_EQ(reports, (std::vector<Report>{{"Error", "This file is not open in read modeText"}, kAtEnd}));
  // The failed read must not create a string either.
  EXPECT_TRUE(line.isPointerNull());
}

TEST(Readline, FromStandardInput) {
  TempFile file("stdin");
  file.write("from standard input\n" + pattern(1500) + "\n");
  // The statement runs in a child process, so redirecting stdin and exiting leave the test program
  // alone. The result comes back as the exit code: 0 for success, 1 for a wrong text or a missing
  // end of file, 2 when the file could not be opened.
  EXPECT_EXIT(
      {
        if (!std::freopen(file.path.c_str(), "r", stdin)) std::exit(2);
        Line line;
        textio()->Readline(nullptr, textio()->INPUT, line);
        const bool first = line.text() == "from standard input";
        textio()->Readline(nullptr, textio()->INPUT, line);
        const bool second = line.text() == pattern(1500);
        std::exit(first && second && textio()->INPUT.Endfile() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(RoundTrip, EveryWriteFormReadsBack) {
  TempFile file("roundtrip");
  Std_textio* t = textio();
  const TovaConstraints four = bounds(3, 0, Tova::Downto);
  const TovaConstraints textBounds = bounds(1, 4, Tova::To);
  {
    TovaFileVar out("f", &t->Text, file.path.c_str(), TovaFileVar::WriteMode);
    Line line;
    t->Write1(nullptr, line, 1, R, 2);
    // Elements are the bytes 0 and 1, not digits, so a zero byte is data and the length of four
    // comes from the bounds.
    t->Write2(nullptr, line, "\1\0\1\1", &four, R, 5);
    t->Write3(nullptr, line, 1, R, 5);
    t->Write3(nullptr, line, 0, Std_textio::Left, 6);
    t->Write4(nullptr, line, 'z', R, 2);
    t->Write5(nullptr, line, -42, R, 6);
    t->Write6(nullptr, line, 2.5, R, 6, 0);
    // Three digits round the value to 3.142, which is therefore what Read11 has to return further
    // down.
    t->Write6(nullptr, line, 3.14159, R, 7, 3);
    t->Write6(nullptr, line, 1e300, R, 10, 0);
    t->Write7(nullptr, line, "text", &textBounds, R, 5);
    // Time counts femtoseconds: 1060500000 divided by the 1000000 of ns is 1060.5. The field of 8
    // pads that number, and the unit follows after a blank.
    t->Write8(nullptr, line, 1060500000, R, 8, Std_textio::ns);
    t->Write8(nullptr, line, 1, R, 3, 1);
    t->Writeline(nullptr, out, line);
  }
  // Fields wider than their text supply the blanks between values. TRUE, right-justified in 5, and
  // FALSE, left-justified in 6, touch each other.
  EXPECT_EQ(file.contents(), " 1 1011 TRUEFALSE  z   -42   2.5  3.142  1.0e+300 text  1060.5 ns  1 fs\n");
  TovaFileVar in("f", &t->Text, file.path.c_str(), TovaFileVar::ReadMode);
  Line line;
  std::vector<Report> reports = reportsOf([&] { t->Readline(nullptr, in, line); });
  EXPECT_TRUE(reports.empty());
  char bit = 0, good = 0, boolean = 0, character = 0;
  char bits[4] = {};
  int integer = 0;
  double real = 0;
  char text[4] = {};
  long long time = 0;
  // Each Read takes its value off the front of the line, so the calls must follow the order of the
  // writes.
  t->Read1(nullptr, line, bit, good);
  EXPECT_TRUE(good && bit == 1);
  t->Read3(nullptr, line, bits, &four, good);
  EXPECT_TRUE(good && std::string(bits, 4) == std::string("\1\0\1\1", 4));
  t->Read5(nullptr, line, boolean, good);
  EXPECT_TRUE(good && boolean == 1);
  // No blank separates TRUEFALSE, so this works only if the read before it stopped right after
  // TRUE.
  t->Read5(nullptr, line, boolean, good);
  EXPECT_TRUE(good && boolean == 0);
  t->Read7(nullptr, line, character, good);
  EXPECT_TRUE(good && character == 'z');
  t->Read9(nullptr, line, integer, good);
  EXPECT_TRUE(good && integer == -42);
  t->Read11(nullptr, line, real, good);
  EXPECT_TRUE(good && real == 2.5);
  t->Read11(nullptr, line, real, good);
  EXPECT_TRUE(good && real == 3.142);
  t->Read11(nullptr, line, real, good);
  EXPECT_TRUE(good && real == 1e300);
  // The field of 5 put a blank before the four characters, and that blank must not end up in the
  // result.
  t->Read13(nullptr, line, text, &textBounds, good);
  EXPECT_TRUE(good && std::string(text, 4) == "text");
  t->Read15(nullptr, line, time, good);
  EXPECT_TRUE(good && time == 1060500000);
  t->Read15(nullptr, line, time, good);
  EXPECT_TRUE(good && time == 1);
  EXPECT_EQ(line.text(), "");
}

}  // namespace
