/*
 * Moves the program's text between std::streambuf and raw descriptors. Output collects in a fixed
 * buffer and is converted into converted_ whenever the buffer fills or the stream syncs. It is
 * then written by looping over ::write until all of it is out or a lasting error is latched in
 * error_, after which conversion and writing stop. Input refills a small buffer with ::read, after
 * running an optional hook and flushing the shown output stream. Both sides wait with poll on a
 * non-blocking descriptor instead of failing.
 */
#include "console/posix/fd_streams.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Beyond this much converted text a write is made even before a flush, so
// that output without pauses (a long pipe) cannot pile up in memory.
const std::size_t kMostHeld = 16384;

} // namespace

void waitUntilReady(int fd, short events) {
  struct pollfd p {
    fd, events, 0
  };
  // Retries a poll interrupted by a signal; the infinite timeout waits as long as needed.
  while (poll(&p, 1, -1) < 0 && errno == EINTR) {
  }
}

TerminalOutputBuf::TerminalOutputBuf(int fd, TextTarget target, const char *codeset)
    : fd_(fd), converter_(target, codeset) {
  setp(buffer_, buffer_ + sizeof buffer_);
}

void TerminalOutputBuf::convertPending() {
  if (error_ == 0) {
    converter_.convert(pbase(), static_cast<std::size_t>(pptr() - pbase()), converted_);
  }
  setp(buffer_, buffer_ + sizeof buffer_);
}

bool TerminalOutputBuf::writeConverted() {
  std::size_t done = 0;
  while (error_ == 0 && done < converted_.size()) {
    const ssize_t n = ::write(fd_, converted_.data() + done, converted_.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      waitUntilReady(fd_, POLLOUT);
    } else {
      // A zero-byte write counts as EIO, so the loop cannot spin on a descriptor that accepts
      // nothing.
      error_ = n < 0 ? errno : EIO;
    }
  }
  converted_.clear();
  return error_ == 0;
}

TerminalOutputBuf::int_type TerminalOutputBuf::overflow(int_type c) {
  convertPending();
  // Output is written without a flush only once more than kMostHeld converted bytes are waiting;
  // smaller amounts wait for sync.
  if (converted_.size() > kMostHeld && !writeConverted()) {
    return traits_type::eof();
  }
  if (error_ != 0) {
    return traits_type::eof();
  }
  // An eof argument only asks for room, and convertPending has already emptied the buffer, so a
  // real character always fits.
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int TerminalOutputBuf::sync() {
  convertPending();
  return writeConverted() ? 0 : -1;
}

bool readableNow(int fd) {
  struct pollfd p {
    fd, POLLIN, 0
  };
  int ready;
  while ((ready = poll(&p, 1, 0)) < 0 && errno == EINTR) {
  }
  // An error or a hang-up is reported by the read itself, at once.
  return ready != 0;
}

FdInputBuf::FdInputBuf(int fd, std::ostream *shown, void (*beforeReading)(), bool showBeforeEveryRead)
    : fd_(fd), shown_(shown), beforeReading_(beforeReading), showBeforeEveryRead_(showBeforeEveryRead) {
  setg(buffer_, buffer_, buffer_);
}

void FdInputBuf::discardBuffered() { setg(buffer_, buffer_, buffer_); }

void FdInputBuf::keep(const char *bytes, std::size_t size) {
  const std::size_t unread = static_cast<std::size_t>(egptr() - gptr());
  std::memmove(buffer_, gptr(), unread);
  // Input that would overflow the buffer is cut: with 1000 bytes unread and 100 offered, only 24
  // of them are stored.
  const std::size_t taken = std::min(size, sizeof buffer_ - unread);
  std::memcpy(buffer_ + unread, bytes, taken);
  setg(buffer_, buffer_, buffer_ + unread + taken);
}

FdInputBuf::int_type FdInputBuf::underflow() {
  if (gptr() < egptr()) {
    return traits_type::to_int_type(*gptr());
  }
  if (beforeReading_ != nullptr) {
    beforeReading_();
    if (gptr() < egptr()) {
      return traits_type::to_int_type(*gptr()); // it kept what was typed meanwhile
    }
  }
  if (shown_ != nullptr && (shown_->fail() || ((showBeforeEveryRead_ || !readableNow(fd_)) && !shown_->flush()))) {
    return traits_type::eof();
  }
  while (error_ == 0) {
    const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
    if (n > 0) {
      setg(buffer_, buffer_, buffer_ + n);
      return traits_type::to_int_type(*gptr());
    }
    if (n == 0) {
      break;
    }
    if (errno == EINTR) {
      continue;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      waitUntilReady(fd_, POLLIN);
      continue;
    }
    error_ = errno;
  }
  return traits_type::eof();
}
