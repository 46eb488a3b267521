// What the textio sources share: the scratch buffers of READ, WRITE and
// READLINE, and the making of a new line. One simulation thread: a
// buffer's content is valid until the next request.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "tova.h"

// A scratch buffer: at least n bytes at each request. A request above the
// capacity replaces the buffer by one of twice the request, its contents
// not kept; the capacity never shrinks, so a long run allocates only when a
// text longer than any before it comes.
class TextioBuffer {
 public:
  static constexpr std::size_t BUFF_INITIAL_LEN = 1024;

  char* get(std::size_t n) {
    if (!bytes_ || n > capacity_) {
      if (n > capacity_) capacity_ = 2 * n;
      bytes_.reset();  // the old buffer goes before the new one comes
      bytes_ = std::make_unique_for_overwrite<char[]>(capacity_);
    }
    return bytes_.get();
  }
  std::size_t capacity() const { return capacity_; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t capacity_ = BUFF_INITIAL_LEN;
};

// Buffer 1: READ tokens and character copies, WRITE's formatted text.
char* getBuffer1(std::size_t n);
// Buffer 2: WRITE of REAL, STRING and TIME.
char* getBuffer2(std::size_t n);

// Makes the null line L designate a new string "tline" holding text.
TovaStringVar* newLine(TovaAccessVar& L, std::string_view text);
