// File variables and the kernel's table of open files.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "text.h"
#include "tova_file.h"
#include "tova_kernel.h"

namespace {

// Keeps the open files in a table indexed by handle. A file variable holds only a number, its slot
// plus one, while the stream and its flags stay in the record. Opening picks a slot, each read or
// write looks that slot up again, and destruction closes the stream and frees the slot. The
// standard streams share the table but are flushed instead of closed, and lines for standard
// output go through the kernel so that they keep their place among its reports.
struct FileRecord {
  std::FILE* stream = nullptr;
  bool inUse = false;
  bool owned = false;  // false for the standard streams, which stay open
  bool readable = false;
  bool writeFailed = false;
  const TovaType* type = nullptr;
  std::string logicalName;

  // Calling this twice is harmless because the stream is null after the first time, as happens
  // when a file variable is destroyed after the exit function has run.
  void close() {
    if (stream) {
      if (owned) std::fclose(stream);
      else std::fflush(stream);
    }
    stream = nullptr;
  }
};

// The records live to the very end of the program: the files still open
// are flushed and closed by an exit function, and file variables destroyed
// later still find their (closed) records.
std::vector<FileRecord>& records() {
  static auto& all = *new std::vector<FileRecord>;
  return all;
}

void closeAll() {
  for (FileRecord& r : records()) r.close();
}

// Handles count from one, so handle 3 is all[2], and zero, negative or too large values give null.
// The pointer goes stale when the table grows, so look it up again after another file is opened.
FileRecord* recordOf(std::int32_t handle) {
  std::vector<FileRecord>& all = records();
  return handle > 0 && static_cast<std::size_t>(handle) <= all.size() ? &all[handle - 1] : nullptr;
}

std::FILE* openStream(const char* logicalName, int mode, bool& owned) {
  std::string_view name = logicalName ? logicalName : "";
  owned = false;
  if (name == "STD_INPUT") return stdin;
  if (name == "STD_OUTPUT") return stdout;
  const char* how = mode == TovaFileVar::ReadMode ? "r" : mode == TovaFileVar::WriteMode ? "w" : "a";
  std::FILE* f = std::fopen(std::string(name).c_str(), how);
  if (!f) {
    const char* purpose = mode == TovaFileVar::ReadMode ? "reading" : mode == TovaFileVar::WriteMode ? "writing"
                                                                                                      : "appending";
    globalKernel->raise(concat({"cannot open file '", name, "' for ", purpose, ": ", std::strerror(errno)}));
  }
  owned = true;
  return f;
}

}  // namespace

TovaFileVar::TovaFileVar(const char*, const TovaFileType* type, const char* logicalName, int mode) {
  if (mode != ReadMode && mode != WriteMode && mode != AppendMode)
    globalKernel->raise("bad open mode " + std::to_string(mode) + " of file '" + (logicalName ? logicalName : "") +
                        "'");
  bool owned = false;
  std::FILE* stream = openStream(logicalName, mode, owned);
  // A local static makes the registration happen once, at the first open that succeeds.
  static const bool registered = std::atexit(closeAll) == 0;
  (void)registered;
  std::vector<FileRecord>& all = records();
  // The lowest free slot is reused: with handles 1 and 3 in use, the next file gets 2.
  std::size_t slot = 0;
  while (slot < all.size() && all[slot].inUse) ++slot;
  if (slot == all.size()) all.emplace_back();
  all[slot] = FileRecord{stream, true, owned, mode == ReadMode, false, type, logicalName ? logicalName : ""};
  handle_ = static_cast<std::int32_t>(slot + 1);
  mode_ = mode;
}

TovaFileVar::~TovaFileVar() {
  if (FileRecord* r = recordOf(handle_)) {
    r->close();
    *r = FileRecord{};
  }
}

const TovaType* TovaFileVar::fileType() const {
  const FileRecord* r = recordOf(handle_);
  return r ? r->type : nullptr;
}

// Peeks by reading one character and pushing it back, so it can block on a terminal. A closed
// file, or one not opened for reading, counts as ended.
bool TovaFileVar::Endfile() {
  FileRecord* r = recordOf(handle_);
  if (!r || !r->stream || !r->readable) return true;
  int c = std::getc(r->stream);
  if (c == EOF) return true;
  std::ungetc(c, r->stream);
  return false;
}

void TovaFileVar::WriteLine(std::string_view text) {
  FileRecord* r = recordOf(handle_);
  if (!r || !r->stream) return;
  if (r->stream == stdout) {
    globalKernel->writeOutput(text);
    return;
  }
  bool written = std::fwrite(text.data(), 1, text.size(), r->stream) == text.size();
  // The newline is tried even after a short write, hence fputc stands before the &&. writeFailed
  // limits the reports to one per opened file.
  written = std::fputc('\n', r->stream) != EOF && written;
  if (!written && !r->writeFailed) {
    r->writeFailed = true;
    globalKernel->report(concat({"cannot write to file '", r->logicalName, "': ", std::strerror(errno)}).c_str(),
                         SevError);
  }
}

// Returns the length without the newline and ends the text with a null, so a buffer of 4 holds
// three characters. "abcdef" then takes two calls: "abc" with complete false, "def" with complete
// true. An empty line and the end of the file both give 0 with complete true; Endfile tells them
// apart.
int TovaFileVar::ReadLine(std::span<char> buffer, bool& complete) {
  complete = true;
  if (buffer.empty()) return 0;
  FileRecord* r = recordOf(handle_);
  const int capacity = static_cast<int>(buffer.size()) - 1;
  int n = 0;
  if (r && r->stream && r->readable) {
    for (int c; n < capacity; buffer[n++] = static_cast<char>(c)) {
      c = std::getc(r->stream);
      if (c == EOF || c == '\n') {
        buffer[n] = '\0';
        return n;
      }
    }
    // The buffer is full: the line is complete only if its end comes next.
    int c = std::getc(r->stream);
    if (c != EOF && c != '\n') {
      std::ungetc(c, r->stream);
      complete = false;
    }
  }
  buffer[n] = '\0';
  return n;
}
