// File variables: text files of the design, and the standard streams.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "tova_types.h"

// A file variable. It holds a handle on a kernel file record, so that it
// stays a few plain words like the other values; the record owns the stream.
class alignas(4) TovaFileVar {
 public:
  // Open modes.
  static constexpr int ReadMode = 1, WriteMode = 2, AppendMode = 6;

  TovaFileVar() = default;  // not open
  // Opens logicalName in mode: "STD_INPUT" and "STD_OUTPUT" are the
  // program's standard input and output, other names are files. A file
  // that cannot be opened, or a mode that is none of the three, is a hard
  // error.
  TovaFileVar(const char* name, const TovaFileType* type, const char* logicalName, int mode);
  TovaFileVar(const TovaFileVar&) = delete;
  TovaFileVar& operator=(const TovaFileVar&) = delete;
  // Closes the file; a standard stream is only flushed.
  ~TovaFileVar();

  int fileMode() const { return mode_; }
  // The file's type; null for a file variable that was never opened.
  const TovaType* fileType() const;

  // True when nothing is left to read: at the end of the file, and always
  // for a file that is not open for reading.
  bool Endfile();
  // Writes text and a line end. The first write to a file that fails is
  // reported (severity error, naming the file); the run goes on. Standard
  // output takes the lines where the reports go, as checked writes.
  void WriteLine(std::string_view text);
  // Reads the next characters of the current line into buffer (two bytes
  // or more), at most buffer.size() - 1 of them, NUL-terminated, and
  // returns their count. The line end itself is taken and not stored;
  // `complete` tells whether it (or the end of the file) was reached, so
  // that a longer line is read on with further calls.
  int ReadLine(std::span<char> buffer, bool& complete);

 private:
  std::int32_t handle_ = 0;
  std::int32_t mode_ = 0;
};
