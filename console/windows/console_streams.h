#ifndef VELLUM_CONSOLE_WINDOWS_CONSOLE_STREAMS_H
#define VELLUM_CONSOLE_WINDOWS_CONSOLE_STREAMS_H

// The stream buffer under std::cout on Windows.  The program's text is
// UTF-8; it leaves in whole characters only, converted where it leaves.

#include <cstddef>
#include <streambuf>

#include "console/windows/win32.h"

// A console takes UTF-16 (code page 1200) through WriteConsoleW.
const UINT kConsoleUtf16 = 1200;

// The length of the longest prefix made of whole UTF-8 characters: at most
// the last three bytes, a character whose rest has not been written yet,
// are left over.
std::size_t wholeCharactersLength(const char *bytes, std::size_t size);

// Collects the text and hands it on, whole characters only, when the
// stream is flushed or the buffer is full: as UTF-16 to a console
// (kConsoleUtf16), or as bytes of `codePage` to a file or a pipe.  A write
// that fails drops all output from then on.
class ConsoleOutputBuf : public std::streambuf {
public:
  ConsoleOutputBuf(HANDLE handle, UINT codePage);

  // The system's error code of the write that failed, 0 while none has.
  DWORD error() const { return error_; }

  static const int kSize = 16384;

protected:
  int_type overflow(int_type c) override;
  int sync() override;

private:
  bool writeOut();

  HANDLE handle_;
  UINT codePage_;
  DWORD error_ = 0;
  char bytes_[kSize];
  wchar_t wide_[kSize];
  char narrow_[2 * kSize];
};

#endif
