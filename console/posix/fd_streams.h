#ifndef VELLUM_CONSOLE_POSIX_FD_STREAMS_H
#define VELLUM_CONSOLE_POSIX_FD_STREAMS_H

// The stream buffers under std::cout and std::cin: plain file descriptors,
// so that every error is seen, a non-blocking descriptor is waited for
// instead of failing, and output leaves only when the stream is flushed.

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>

#include "console/posix/terminal_text.h"

// Collects the program's text and writes it, converted for the terminal,
// when the stream is flushed.  A write that fails for good (anything but
// EINTR and EAGAIN) drops everything from then on, so nothing more is tried.
class TerminalOutputBuf : public std::streambuf {
public:
  TerminalOutputBuf(int fd, TextTarget target, const char *codeset);

  // The errno of the write that failed, 0 while none has.
  int error() const { return error_; }

protected:
  int_type overflow(int_type c) override;
  int sync() override;

private:
  void convertPending();
  bool writeConverted();

  int fd_;
  int error_ = 0;
  TextConverter converter_;
  std::string converted_;
  // A screen's worth, so that a picture leaves in one write.
  char buffer_[4096];
};

// Reads a file descriptor, waiting when it is non-blocking and has nothing
// yet.  End of input and a read error both end the stream; error() tells
// them apart.
//
// Before anything is read, `beforeReading` (when given) runs.  Before it
// would wait for input it flushes `shown`, so that everything drawn is on
// the screen while the program waits.  Input that is already there (a file,
// a paste, keys typed ahead) is read without a flush: the text then leaves
// in fewer, larger writes.  With `showBeforeEveryRead` (output to a
// terminal, where a person watches) it flushes before every read, so that
// input that never stops cannot hold the screen back.  Once `shown` has
// failed there is no one to answer, and the input ends without another
// read.
class FdInputBuf : public std::streambuf {
public:
  FdInputBuf(int fd, std::ostream *shown, void (*beforeReading)() = nullptr, bool showBeforeEveryRead = false);

  // Forgets what was read but not yet taken: keys typed ahead.
  void discardBuffered();

  // Input read elsewhere that belongs to the stream: it is taken after what
  // is already buffered.  What does not fit is dropped.
  void keep(const char *bytes, std::size_t size);

  // The errno of the read that failed, 0 while none has.
  int error() const { return error_; }

protected:
  int_type underflow() override;

private:
  int fd_;
  std::ostream *shown_;
  void (*beforeReading_)();
  bool showBeforeEveryRead_;
  int error_ = 0;
  char buffer_[1024];
};

// Whether reading the descriptor now would return without waiting.
bool readableNow(int fd);

// Waits until the descriptor is ready for `events` (POLLIN or POLLOUT).
void waitUntilReady(int fd, short events);

#endif
