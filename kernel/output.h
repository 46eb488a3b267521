// Checked program output: the waveform, reports, the listing, statistics and
// help.
// Text collects in a large buffer that goes out in whole blocks, so that a
// file grows in aligned steps the page cache takes fastest; a regular file
// has its space reserved well ahead of its end, which the file system does
// far cheaper than page by page; the first failed write is a hard error
// naming the destination and the reason.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

class TovaOutput {
 public:
  static constexpr std::size_t kBufferSize = 1 << 18;  // one block
  static constexpr std::size_t kSlack = 1 << 12;        // room past the block for the text that crosses it
  static constexpr long long kSpaceStep = 1 << 22;      // space reserved ahead in a regular file

  // An open descriptor (standard output or error), named for messages.
  TovaOutput(int fd, std::string name);
  // The file at path, created or emptied; a hard error when that fails, or
  // when the path names the file standard error is open on. Null when it
  // names the file standard output is open on: that one is written through
  // standard output, and never emptied.
  static std::unique_ptr<TovaOutput> create(const std::string& path, std::string name);
  // The program's standard output and standard error, for everything that
  // writes there but the waveform.
  static TovaOutput& standardOutput();
  static TovaOutput& standardError();
  TovaOutput(const TovaOutput&) = delete;
  TovaOutput& operator=(const TovaOutput&) = delete;
  ~TovaOutput();

  void put(std::string_view text) {
    std::memcpy(reserve(text.size()), text.data(), text.size());
    cursor_ += text.size();
  }
  void put(char c) {
    *reserve(1) = c;
    ++cursor_;
  }
  // Room for n bytes at the returned position; commit(end) then keeps what
  // was written up to end.
  char* reserve(std::size_t n) {
    if (n > static_cast<std::size_t>(limit_ - cursor_)) makeRoom(n);
    return cursor_;
  }
  void commit(char* end) { cursor_ = end; }
  // Writes what is buffered.
  void flush() {
    if (cursor_ != buffer_.get()) writeAll(buffer_.get(), static_cast<std::size_t>(cursor_ - buffer_.get()));
    cursor_ = buffer_.get();
  }
  // Flushes and, for a file, gives back the space reserved past its end and
  // closes it; their errors are checked too.
  void close();
  // After a failure nothing more is written and nothing more reported.
  bool failed() const { return failed_; }

 private:
  void writeAll(const char* bytes, std::size_t n);
  void reserveSpace(std::size_t n);
  void makeRoom(std::size_t n);

  std::unique_ptr<char[]> buffer_;
  char* cursor_;
  char* limit_;
  int fd_;
  bool own_ = false;
  bool failed_ = false;
  // A regular file of ours: its size, and the end of the space reserved
  // for it past that (which leaves its size as it is).
  bool regular_ = false;
  long long size_ = 0;
  long long reserved_ = 0;
  std::string name_;
};
