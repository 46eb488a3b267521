// Checked program output: what is put comes out whole and in order, in
// whole blocks until the end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "output.h"

namespace {

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

long long fileSize(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// Texts of many lengths, through put and through reserve and commit; one of
// them longer than the slack past a block, and one longer than a block.
TEST(Output, TextComesOutWholeAndInOrder) {
  std::string path = testing::TempDir() + "output_" + std::to_string(getpid()) + ".txt";
  std::string expected;
  {
    auto out = TovaOutput::create(path, "the test file");
    for (int i = 0; expected.size() < 3 * TovaOutput::kBufferSize; ++i) {
      std::string text(static_cast<std::size_t>(1 + i * 37 % 3000), static_cast<char>('a' + i % 26));
      if (i == 100 || i == 101) text.assign(TovaOutput::kSlack + 1, '<');
      if (i == 200 || i == 201) text.assign(TovaOutput::kBufferSize + 1, '>');
      if (i % 2) {
        out->put(text);
      } else {
        char* at = out->reserve(text.size() + 8);
        text.copy(at, text.size());
        out->commit(at + text.size());
      }
      expected += text;
    }
    out->close();
  }
  EXPECT_EQ(fileText(path), expected);
  std::remove(path.c_str());
}

TEST(Output, UntilTheEndOnlyWholeBlocksAreWritten) {
  std::string path = testing::TempDir() + "blocks_" + std::to_string(getpid()) + ".txt";
  auto out = TovaOutput::create(path, "the test file");
  std::size_t written = 0;
  for (int i = 0; written < 2 * TovaOutput::kBufferSize + TovaOutput::kSlack + 1000; ++i) {
    std::string line(static_cast<std::size_t>(1 + i % 200), 'x');
    line += '\n';
    out->put(line);
    written += line.size();
    ASSERT_EQ(fileSize(path) % static_cast<long long>(TovaOutput::kBufferSize), 0) << written;
  }
  EXPECT_EQ(fileSize(path), 2 * static_cast<long long>(TovaOutput::kBufferSize));
  out->close();
  EXPECT_EQ(fileSize(path), static_cast<long long>(written));
  std::remove(path.c_str());
}

// Space reserved past the end of a file while it is written is given back
// when it closes; while it is written its size is that of what was written.
TEST(Output, AFileHoldsNoMoreSpaceThanItsTextWhenClosed) {
  std::string path = testing::TempDir() + "space_" + std::to_string(getpid()) + ".txt";
  auto out = TovaOutput::create(path, "the test file");
  const std::string line(99, 'x');
  std::size_t written = 0;
  while (written < 3 * TovaOutput::kBufferSize) {
    out->put(line);
    out->put('\n');
    written += line.size() + 1;
  }
  EXPECT_EQ(fileSize(path), 2 * static_cast<long long>(TovaOutput::kBufferSize));
  out->close();
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, static_cast<long long>(written));
  EXPECT_LT(static_cast<long long>(st.st_blocks) * 512, st.st_size + TovaOutput::kSpaceStep / 2);
  EXPECT_EQ(fileText(path).size(), written);
  std::remove(path.c_str());
}

}  // namespace
