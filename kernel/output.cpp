// Checked program output.
#include "output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "tova_kernel.h"

// Buffers text and writes it to a descriptor through writeAll, which turns the first failure into
// a hard error and ignores later calls. makeRoom is the slow path, taken when a text does not fit
// behind cursor_. The destructor does not flush, so the owner must call flush or close to keep the
// last text. Only a descriptor opened by create is closed here.
TovaOutput::TovaOutput(int fd, std::string name)
    : buffer_(new char[kBufferSize + kSlack]), cursor_(buffer_.get()), limit_(buffer_.get() + kBufferSize + kSlack),
      fd_(fd), name_(std::move(name)) {}

namespace {

bool sameFile(const struct stat& file, int fd) {
  struct stat other {};
  return ::fstat(fd, &other) == 0 && other.st_dev == file.st_dev && other.st_ino == file.st_ino;
}

}  // namespace

std::unique_ptr<TovaOutput> TovaOutput::create(const std::string& path, std::string name) {
  // Opened without truncation, so that a path naming standard output's file
  // leaves what that file already holds.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) globalKernel->raise("cannot write " + name + ": " + std::strerror(errno), false);
  if (fd <= STDERR_FILENO) {
    // A standard descriptor was closed: the file must not take its place.
    int high = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    int reason = errno;
    ::close(fd);
    if (high < 0) globalKernel->raise("cannot write " + name + ": " + std::strerror(reason), false);
    fd = high;
  }
  struct stat file {};
  const char* fault = nullptr;
  if (::fstat(fd, &file) != 0) fault = std::strerror(errno);
  else if (sameFile(file, STDOUT_FILENO)) {
    ::close(fd);
    return nullptr;
  } else if (sameFile(file, STDERR_FILENO)) fault = "it is standard error";
  else if (S_ISREG(file.st_mode) && ::ftruncate(fd, 0) != 0) fault = std::strerror(errno);
  if (fault) {
    ::close(fd);
    globalKernel->raise("cannot write " + name + ": " + fault, false);
  }
  auto out = std::make_unique<TovaOutput>(fd, std::move(name));
  out->own_ = true;
  out->regular_ = S_ISREG(file.st_mode);
  return out;
}

TovaOutput& TovaOutput::standardOutput() {
  static TovaOutput out(STDOUT_FILENO, "standard output");
  return out;
}

TovaOutput& TovaOutput::standardError() {
  static TovaOutput out(STDERR_FILENO, "standard error");
  return out;
}

TovaOutput::~TovaOutput() {
  if (!own_) return;
  if (reserved_ > size_) ::ftruncate(fd_, size_);
  ::close(fd_);
}

void TovaOutput::reserveSpace(std::size_t n) {
  if (!regular_ || size_ + static_cast<long long>(n) <= reserved_) return;
#ifdef FALLOC_FL_KEEP_SIZE
  // Where the file system cannot, or has no more room, the writes go on as
  // they would without; they report a real lack of space themselves.
  const long long end = size_ + static_cast<long long>(n) + kSpaceStep;
  if (::fallocate(fd_, FALLOC_FL_KEEP_SIZE, reserved_, end - reserved_) == 0) reserved_ = end;
#endif
}

void TovaOutput::writeAll(const char* bytes, std::size_t n) {
  reserveSpace(n);
  while (n > 0 && !failed_) {
    ssize_t done = ::write(fd_, bytes, n);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) {
      int reason = done < 0 ? errno : EIO;
      failed_ = true;
      cursor_ = buffer_.get();
      globalKernel->raise("cannot write " + name_ + ": " + std::strerror(reason), false);
    }
    bytes += done;
    n -= static_cast<std::size_t>(done);
    size_ += done;
  }
}

void TovaOutput::makeRoom(std::size_t n) {
  // Whole blocks go out; the rest moves to the front.
  const std::size_t held = static_cast<std::size_t>(cursor_ - buffer_.get());
  // With 262200 bytes held and blocks of 262144, one block is written and the remaining 56 bytes
  // move to the front.
  const std::size_t blocks = held - held % kBufferSize;
  if (blocks > 0) {
    writeAll(buffer_.get(), blocks);
    std::memmove(buffer_.get(), buffer_.get() + blocks, held - blocks);
    cursor_ -= blocks;
  }
  if (n <= static_cast<std::size_t>(limit_ - cursor_)) return;
  // A text longer than the slack: what is held goes out, and the buffer
  // grows for it when it must.
  flush();
  if (n <= static_cast<std::size_t>(limit_ - cursor_)) return;
  // The flush left nothing to keep, so the old buffer can go without a copy.
  buffer_.reset(new char[n]);
  cursor_ = buffer_.get();
  limit_ = cursor_ + n;
}

void TovaOutput::close() {
  flush();
  if (!own_) return;
  own_ = false;
  int reason = 0;
  if (reserved_ > size_ && ::ftruncate(fd_, size_) != 0) reason = errno;
  if (::close(fd_) != 0 && reason == 0) reason = errno;
  if (reason != 0 && !failed_) {
    failed_ = true;
    globalKernel->raise("cannot write " + name_ + ": " + std::strerror(reason), false);
  }
}
