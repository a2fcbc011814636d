// The console on Windows: colours through the console API, the scheme
// through the command interpreter's "color", the keystroke through _getch.
// The program's text is GBK; on a console it is shown through the
// wide-character API, so it is legible whatever code page the console
// uses, and the console's code page is never changed (that would outlive
// the program).  Redirected output gets the GBK bytes unchanged.

#include "console/console_platform.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <conio.h>
#include <fcntl.h>
#include <io.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <streambuf>

#include "console/line_key.h"

namespace {

const UINT kGbkCodePage = 936;

// NO_COLOR set to something: no attribute and no scheme is ever changed.
bool coloursOn = true;

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// The length of the longest prefix made of whole GBK characters: a byte
// from 0x81 to 0xFE opens a two-byte character, so at most one byte, a
// lead byte whose partner has not been written yet, is left over.
std::size_t wholeCharactersLength(const char *bytes, std::size_t size) {
  std::size_t i = 0;
  while (i < size) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x81 && c <= 0xFE) {
      if (i + 1 >= size) {
        break;
      }
      i += 2;
    } else {
      ++i;
    }
  }
  return i;
}

void writeWide(HANDLE console, const wchar_t *text, std::size_t count) {
  // Old consoles refuse very large single writes.
  const std::size_t kMostPerCall = 8192;
  while (count > 0) {
    const DWORD chunk = static_cast<DWORD>(count < kMostPerCall ? count : kMostPerCall);
    DWORD written = 0;
    if (WriteConsoleW(console, text, chunk, &written, nullptr) == 0 || written == 0) {
      return;
    }
    text += written;
    count -= written;
  }
}

// Under std::cout when standard output is a console: collects the GBK
// bytes and hands them to the console as UTF-16, whole characters only.
class ConsoleTextBuf : public std::streambuf {
public:
  ConsoleTextBuf() { setp(bytes_, bytes_ + kSize); }

protected:
  int_type overflow(int_type c) override {
    writeOut();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }

  int sync() override {
    writeOut();
    return 0;
  }

private:
  static const int kSize = 4096;

  // Converts and writes all whole characters; a trailing lead byte stays
  // at the front of the buffer and joins the next write.
  void writeOut() {
    const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
    const std::size_t whole = wholeCharactersLength(bytes_, pending);
    if (whole > 0) {
      const int wideCount = MultiByteToWideChar(kGbkCodePage, 0, bytes_, static_cast<int>(whole), wide_, kSize);
      if (wideCount > 0) {
        writeWide(GetStdHandle(STD_OUTPUT_HANDLE), wide_, static_cast<std::size_t>(wideCount));
      }
    }
    const std::size_t rest = pending - whole;
    for (std::size_t i = 0; i < rest; ++i) {
      bytes_[i] = bytes_[whole + i];
    }
    setp(bytes_, bytes_ + kSize);
    pbump(static_cast<int>(rest));
  }

  char bytes_[kSize];
  wchar_t wide_[kSize];
};

// Lives until the very end: std::cout is flushed after static objects are
// destroyed, so the buffer under it must never be.
alignas(ConsoleTextBuf) unsigned char outputStorage[sizeof(ConsoleTextBuf)];

} // namespace

void platformPrepareOutput() {
  // Unset and empty both read as length 0.
  char noColor[2];
  coloursOn = GetEnvironmentVariableA("NO_COLOR", noColor, sizeof noColor) == 0;
  if (isConsole(GetStdHandle(STD_OUTPUT_HANDLE))) {
    std::cout.rdbuf(new (outputStorage) ConsoleTextBuf());
  } else {
    // Redirected: the stored bytes, without "\r" added before "\n".
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
  }
}

void platformSetTextAttribute(unsigned short attribute) {
  if (!coloursOn) {
    return;
  }
  // Text still buffered was written in the old colours.
  std::cout.flush();
  SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), attribute);
}

void platformRunColorCommand(const char *command) {
  if (!coloursOn) {
    return;
  }
  std::cout.flush();
  static_cast<void>(std::system(command));
}

void platformDiscardTypedInput() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (isConsole(input)) {
    FlushConsoleInputBuffer(input);
  }
}

int platformReadKey() {
  // Without a console _getch returns at once, every time: the loop would
  // spin.  A line stands for the key then.
  if (!isConsole(GetStdHandle(STD_INPUT_HANDLE))) {
    return readLineAsKey();
  }
  const int key = _getch();
  // An arrow or function key is a prefix and a code: take both, or the
  // code would end the next pause by itself.
  if (key == 0 || key == 0xE0) {
    static_cast<void>(_getch());
  }
  return key;
}
