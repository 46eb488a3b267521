// The package object, its files and WRITELINE, the scratch buffers, and
// the memory of a long run of lines.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's count of the bytes in use (its runtime has it;
// the compiler ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "textio_body.h"
#include "textio_testing.h"

namespace {

using namespace textio_testing;
constexpr char R = Std_textio::Right;

// Appends text to the line, which may still be null, in a field of width 0, so nothing is padded
// and the file contents can be predicted exactly.
void writeLine(Line& line, const char* text) {
  const TovaConstraints b = bounds(1, static_cast<int>(std::strlen(text)), Tova::To);
  textio()->Write7(nullptr, line, text, &b, R, 0);
}

TEST(Textio, PackageObjectMembersAndStandardFiles) {
  Std_textio* t = textio();
  EXPECT_EQ(t->name(), "Textio");
  EXPECT_EQ(t->kind(), Tova::PackageBlk);
  // A package is not an instance of a design unit, so only its name and kind carry information
  // here.
  EXPECT_EQ(t->unitName(), "");
  EXPECT_STREQ(t->Line.name(), "Line");
  EXPECT_EQ(t->Line.designated(), TovaStandardPkg::String);
  EXPECT_STREQ(t->Text.declName(), "Text");
  EXPECT_EQ(t->Text.elementType(), TovaStandardPkg::String);
  EXPECT_EQ(t->Side.literalCount(), 2);
  EXPECT_STREQ(t->Side.literal(Std_textio::Right), "Right");
  EXPECT_STREQ(t->Side.literal(Std_textio::Left), "Left");
  EXPECT_EQ(t->Width.left(), 0);
  // Together with the left bound 0 this gives the range of the non-negative integers; the base
  // stays INTEGER itself, compared by address.
  EXPECT_EQ(t->Width.right(), TovaStandardPkg::Integer->right());
  EXPECT_EQ(t->Width.base(), TovaStandardPkg::Integer);
  EXPECT_EQ(t->INPUT.fileMode(), TovaFileVar::ReadMode);
  EXPECT_EQ(t->OUTPUT.fileMode(), TovaFileVar::WriteMode);
  // Both standard files must refer to the package's own Text member and not to another file type
  // with the same element type.
  EXPECT_EQ(t->INPUT.fileType(), &t->Text);
  EXPECT_EQ(t->OUTPUT.fileType(), &t->Text);
}

TEST(Writeline, WritesTheLineAndLeavesItNull) {
  TempFile file("write");
  {
    // The inner scope ends the file variable before the contents are read back; otherwise text
    // still buffered could be missing.
    TovaFileVar f("f", &textio()->Text, file.path.c_str(), TovaFileVar::WriteMode);
    Line line;
    writeLine(line, "first line");
    // Writing consumes the line: its text goes to the file with a newline added and the access
    // value becomes null, ready for the next write to build a new line.
    textio()->Writeline(nullptr, f, line);
    EXPECT_TRUE(line.isPointerNull());
    // A null line writes an empty line and stays null.
    textio()->Writeline(nullptr, f, line);
    EXPECT_TRUE(line.isPointerNull());
    // Right justified in a field of 4, so 42 comes out with two blanks in front.
    textio()->Write5(nullptr, line, 42, R, 4);
    textio()->Writeline(nullptr, f, line);
  }
  EXPECT_EQ(file.contents(), "first line\n\n  42\n");
}

TEST(Writeline, AppendModeKeepsWhatTheFileHeld) {
  TempFile file("append");
  file.write("kept\n");
  {
    TovaFileVar f("f", &textio()->Text, file.path.c_str(), TovaFileVar::AppendMode);
    Line line;
    writeLine(line, "added");
    // Append mode has to pass the mode check that a file open for reading fails, hence the empty
    // list of reports.
    std::vector<Report> reports = reportsOf([&] { textio()->Writeline(nullptr, f, line); });
    EXPECT_TRUE(reports.empty());
  }
  EXPECT_EQ(file.contents(), "kept\nadded\n");
}

TEST(Writeline, ToAFileOpenForReadingReportsTheModeAndStillWrites) {
  TempFile file("readmode");
  file.write("input\n");
  {
    TovaFileVar f("f", &textio()->Text, file.path.c_str(), TovaFileVar::ReadMode);
    Line line;
    writeLine(line, "lost");
    // The mode is checked first and reported, yet the write is still attempted, so the order of
    // the two reports is fixed.
    std::vector<Report> reports = reportsOf([&] { textio()->Writeline(nullptr, f, line); });
    // The write is made; a stream open for reading refuses it, which is
    // reported too, and the input is left as it was.
    ASSERT_EQ(reports.size(), 2u);
    // Compared in full, including the missing space in "modeText".
    EXPECT_EQ(reports[0], (Report{"Error", "This file is not open in write or append modeText"}));
    EXPECT_EQ(reports[1].severity, "Error");
    // rfind with position 0 tests for a prefix only, so whatever follows the path in the message
    // may vary.
    EXPECT_EQ(reports[1].text.rfind("cannot write to file '" + file.path + "'", 0), 0u) << reports[1].text;
    EXPECT_TRUE(line.isPointerNull());
    // The refused write is reported once per file.
    writeLine(line, "lost too");
    reports = reportsOf([&] { textio()->Writeline(nullptr, f, line); });
    // The mode error comes back with every call, but the failure to write does not.
    EXPECT_EQ(reports, (std::vector<Report>{{"Error", "This file is not open in write or append modeText"}}));
  }
  EXPECT_EQ(file.contents(), "input\n");
}

TEST(Writeline, ToOutputKeepsItsPlaceAmongTheKernelsReports) {
  Std_textio* t = textio();
  Line line;
  // OUTPUT and the kernel's reports both end up on standard output, so one capture holds them in
  // the order they were written.
  testing::internal::CaptureStdout();
  globalKernel->report("before", SevNote);
  writeLine(line, "a line of OUTPUT");
  t->Writeline(nullptr, t->OUTPUT, line);
  // The first call left the line null, so this one adds the empty line that the search pattern
  // below expects.
  t->Writeline(nullptr, t->OUTPUT, line);
  globalKernel->report("after", SevNote);
  const std::string out = testing::internal::GetCapturedStdout();
  // The leading newline makes the text start on a line of its own. The second newline in the
  // middle is the empty line, and "**" is the start of the next report.
  const std::size_t before = out.find("before\n"), text = out.find("\na line of OUTPUT\n\n**"),
                    after = out.find("after\n");
  ASSERT_NE(before, std::string::npos) << out;
  ASSERT_NE(text, std::string::npos) << out;
  ASSERT_NE(after, std::string::npos) << out;
  // If OUTPUT were buffered apart from the reports, its text could come out before or after both
  // of them.
  EXPECT_LT(before, text);
  EXPECT_LT(text, after);
}

TEST(Files, StillOpenAtExitAreFlushedAndClosed) {
  TempFile file("atexit");
  // The statement runs in a child process. The file variable is never deleted there, so only the
  // work done during std::exit can get the line to disk; the parent then reads the file.
  EXPECT_EXIT(
      {
        auto* f = new TovaFileVar("f", &textio()->Text, file.path.c_str(), TovaFileVar::WriteMode);
        Line line;
        writeLine(line, "last words");
        textio()->Writeline(nullptr, *f, line);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(file.contents(), "last words\n");
}

TEST(Files, ThatCannotBeOpenedAreHardErrors) {
  // Builds the package before stderr is captured, so that its construction plays no part in the
  // text examined below.
  textio();
  testing::internal::CaptureStderr();
  EXPECT_THROW(TovaFileVar("f", &textio()->Text, "/nonexistent/dir/x.txt", TovaFileVar::ReadMode), TovaError);
  EXPECT_THROW(TovaFileVar("f", &textio()->Text, "/nonexistent/dir/x.txt", TovaFileVar::WriteMode), TovaError);
  // The mode is the fault here, not the name: 3 is none of the accepted modes.
  EXPECT_THROW(TovaFileVar("f", &textio()->Text, "STD_OUTPUT", 3), TovaError);
  // Each failure both throws and leaves a message on stderr, so the two effects are checked
  // separately.
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot open file '/nonexistent/dir/x.txt' for reading"), std::string::npos) << err;
  EXPECT_NE(err.find("bad open mode 3"), std::string::npos) << err;
}

TEST(Buffers, GrowToTwiceTheRequestAndAreReused) {
  TextioBuffer b;
  char* first = b.get(10);
  // A small request still gets 1024 bytes; doubling shows only for larger ones.
  EXPECT_EQ(b.capacity(), 1024u);
  // A request equal to the capacity fits, so the same block must come back.
  EXPECT_EQ(b.get(1024), first);
  char* grown = b.get(1500);
  // 1500 is more than 1024, so the buffer grows to 2 * 1500 = 3000 and later requests up to that
  // size need no new block.
  EXPECT_EQ(b.capacity(), 3000u);
  EXPECT_EQ(b.get(2000), grown);
  EXPECT_EQ(b.get(3000), grown);
  // A small request after a large one does not shrink the buffer.
  EXPECT_EQ(b.get(1), grown);
  EXPECT_EQ(b.capacity(), 3000u);
  grown[2999] = 'x';  // the whole capacity is there
  TextioBuffer fresh;
  // The same size is reached in one step, so the capacity depends on the request and not on the
  // growth before it.
  fresh.get(1500);
  EXPECT_EQ(fresh.capacity(), 3000u);
}

std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  // uordblks is the number of bytes in allocated blocks, so memory that was freed but is still
  // held by the allocator does not count.
  return mallinfo2().uordblks;
#endif
}

TEST(Memory, StaysFlatOverALongRunOfLines) {
  TempFile file("flat");
  TovaFileVar f("f", &textio()->Text, file.path.c_str(), TovaFileVar::WriteMode);
  Line line;
  // One round builds a line from a time and an integer and writes it out. Times are in
  // femtoseconds, so 1060500000 is 1060.5 ns. Writeline leaves the line null, which makes each
  // round allocate a new one.
  auto pairs = [&](int n) {
    for (int i = 0; i < n; ++i) {
      textio()->Write8(nullptr, line, 1060500000LL + i, R, 0, Std_textio::ns);
      textio()->Write5(nullptr, line, i, R, 8);
      textio()->Writeline(nullptr, f, line);
    }
  };
  // Lets the scratch and file buffers reach their lasting size before the baseline is taken.
  pairs(1000);
  const std::size_t settled = heapInUse();
  pairs(100000);
  // The slack of 1024 bytes is far below what a leak would add: a single byte lost per round would
  // already make 100000.
  EXPECT_LE(heapInUse(), settled + 1024);
}

}  // namespace
