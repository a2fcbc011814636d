// The console on Windows, all through the console API: the colours, the
// scheme that recolours the whole window as the "color" command does, and
// the keystroke as one console input event.
// The program's text is UTF-8.  A console is given it as UTF-16 through the
// wide-character API, so it is legible whatever code page the console
// uses, and the console's code page is never changed (that would outlive
// the program).  Redirected output gets code page 936 bytes, as a Chinese
// console's programs have always written.

#include "console/console_platform.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <streambuf>

#include "console/colour_lines.h"
#include "console/scheme.h"
#include "console/sgr_colours.h"
#include "console/line_key.h"

namespace {

const UINT kGbkCodePage = 936;

// No attribute and no scheme is ever changed: NO_COLOR is set to
// something, or colours were refused.
bool coloursOn = true;
// Colours asked for into a file or a pipe: written as SGR sequences, the
// way they reach a terminal ("less -R").
bool coloursAsText = false;
int scheme = kNoScheme;
// The console's attribute when the program started, and whether a scheme
// has been set since: until then the window's background is its own, and
// the text attribute goes back to this one at the end.
WORD startAttribute = 0x07;
bool schemeSet = false;
bool attributeChanged = false;

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// The length of the longest prefix made of whole UTF-8 characters: at most
// the last three bytes, a character whose rest has not been written yet,
// are left over.
std::size_t wholeCharactersLength(const char *bytes, std::size_t size) {
  std::size_t start = size;
  for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
    const auto c = static_cast<unsigned char>(bytes[size - back]);
    if ((c & 0xC0) != 0x80) {
      start = size - back;
      break;
    }
  }
  if (start == size) {
    return size;
  }
  const auto lead = static_cast<unsigned char>(bytes[start]);
  const std::size_t needed = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return size - start >= needed ? size : start;
}

// Under std::cout: collects the UTF-8 text and hands it on, whole
// characters only, when the stream is flushed: as UTF-16 to a console, as
// code page 936 bytes to a file or a pipe.  A write that fails drops all
// output from then on.
class WindowsOutputBuf : public std::streambuf {
public:
  WindowsOutputBuf(HANDLE handle, bool console) : handle_(handle), console_(console) {
    setp(bytes_, bytes_ + kSize);
  }

  DWORD error() const { return error_; }

protected:
  int_type overflow(int_type c) override {
    if (!writeOut()) {
      return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }

  int sync() override { return writeOut() ? 0 : -1; }

private:
  static const int kSize = 16384;

  bool writeWide(int count) {
    const wchar_t *text = wide_;
    while (count > 0) {
      DWORD written = 0;
      if (WriteConsoleW(handle_, text, static_cast<DWORD>(count), &written, nullptr) == 0 || written == 0) {
        error_ = GetLastError() != 0 ? GetLastError() : ERROR_WRITE_FAULT;
        return false;
      }
      text += written;
      count -= static_cast<int>(written);
    }
    return true;
  }

  bool writeBytes(const char *data, int count) {
    while (count > 0) {
      DWORD written = 0;
      if (WriteFile(handle_, data, static_cast<DWORD>(count), &written, nullptr) == 0 || written == 0) {
        error_ = GetLastError() != 0 ? GetLastError() : ERROR_WRITE_FAULT;
        return false;
      }
      data += written;
      count -= static_cast<int>(written);
    }
    return true;
  }

  // Converts and writes all whole characters; an unfinished one stays at
  // the front of the buffer and joins the next write.
  bool writeOut() {
    const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
    const std::size_t whole = error_ == 0 ? wholeCharactersLength(bytes_, pending) : pending;
    if (error_ == 0 && whole > 0) {
      const int wideCount = MultiByteToWideChar(CP_UTF8, 0, bytes_, static_cast<int>(whole), wide_, kSize);
      if (console_) {
        writeWide(wideCount);
      } else {
        const int count =
            WideCharToMultiByte(kGbkCodePage, 0, wide_, wideCount, narrow_, sizeof narrow_, nullptr, nullptr);
        writeBytes(narrow_, count);
      }
    }
    const std::size_t rest = pending - whole;
    std::memmove(bytes_, bytes_ + whole, rest);
    setp(bytes_, bytes_ + kSize);
    pbump(static_cast<int>(rest));
    return error_ == 0;
  }

  HANDLE handle_;
  bool console_;
  DWORD error_ = 0;
  char bytes_[kSize];
  wchar_t wide_[kSize];
  char narrow_[2 * kSize];
};

// Lives until the very end: std::cout is flushed after static objects are
// destroyed, so the buffer under it must never be.
alignas(WindowsOutputBuf) unsigned char outputStorage[sizeof(WindowsOutputBuf)];
WindowsOutputBuf *output = nullptr;
// In front of the output when colours go to a file or a pipe as text.
alignas(ColourEachLineBuf) unsigned char colourLinesStorage[sizeof(ColourEachLineBuf)];
ColourEachLineBuf *colourLines = nullptr;
// A console read that failed at the pause.
DWORD inputError = 0;

// Shift, Ctrl, Alt and the lock keys are half of a keystroke: the key
// pressed with them ends the pause, or Shift+A would leave its A behind.
bool isModifier(WORD key) {
  switch (key) {
  case VK_SHIFT:
  case VK_CONTROL:
  case VK_MENU:
  case VK_LWIN:
  case VK_RWIN:
  case VK_CAPITAL:
  case VK_NUMLOCK:
  case VK_SCROLL:
    return true;
  default:
    return false;
  }
}

// The system's own words for an error, without the line break it ends in.
void describe(DWORD error, char *text, DWORD size) {
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text, size,
                           nullptr);
  while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r' || text[n - 1] == ' ')) {
    --n;
  }
  text[n] = '\0';
  if (n == 0) {
    std::snprintf(text, size, "error %lu", static_cast<unsigned long>(error));
  }
}

} // namespace

void platformPrepareStreams(ColourWish wish) {
  // Unset and empty both read as length 0.
  char noColor[2];
  coloursOn = wish == ColourWish::Always ||
              (wish == ColourWish::Auto && GetEnvironmentVariableA("NO_COLOR", noColor, sizeof noColor) == 0);
  const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
  const bool console = isConsole(handle);
  coloursAsText = wish == ColourWish::Always && !console;
  output = new (outputStorage) WindowsOutputBuf(handle, console);
  std::cout.rdbuf(output);
  if (coloursAsText) {
    colourLines = new (colourLinesStorage) ColourEachLineBuf(output);
    std::cout.rdbuf(colourLines);
  }
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(handle, &info) != 0) {
    startAttribute = info.wAttributes;
  }
}

const char *platformStreamError() {
  static char message[256];
  if (output != nullptr && output->error() != 0) {
    char reason[200];
    describe(output->error(), reason, sizeof reason);
    std::snprintf(message, sizeof message, "write error: %s", reason);
    return message;
  }
  if (inputError != 0) {
    char reason[200];
    describe(inputError, reason, sizeof reason);
    std::snprintf(message, sizeof message, "read error: %s", reason);
    return message;
  }
  if (std::ferror(stdin) != 0) {
    std::snprintf(message, sizeof message, "read error: %s", std::strerror(errno != 0 ? errno : EIO));
    return message;
  }
  return nullptr;
}

void platformSetTextAttribute(unsigned short attribute) {
  if (!coloursOn) {
    return;
  }
  attributeChanged = true;
  if (coloursAsText) {
    colourLines->setColour(attributeSequence(attribute, scheme));
    return;
  }
  // Text still buffered was written in the old colours.
  std::cout.flush();
  if (!schemeSet) {
    attribute = static_cast<unsigned short>((startAttribute & 0xF0u) | (attribute & 0x0Fu));
  }
  SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), attribute);
}

void platformSetScheme(int background, int foreground) {
  const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
  if (!coloursOn || !isScheme(background, foreground)) {
    return;
  }
  scheme = background * 16 + foreground;
  if (!isConsole(handle)) {
    return;
  }
  // Text still buffered was written in the old colours.
  std::cout.flush();
  // What "color" does, without starting a command interpreter: every cell
  // of the screen buffer takes the scheme, and so does text written after.
  const auto attribute = static_cast<WORD>(background * 16 + foreground);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(handle, &info) != 0) {
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    DWORD filled = 0;
    FillConsoleOutputAttribute(handle, attribute, cells, COORD{0, 0}, &filled);
  }
  SetConsoleTextAttribute(handle, attribute);
  schemeSet = true;
}

// The console echoes keys only while a line is being read, never while the
// pictures are drawn.
void platformQuietenKeys() {}

void platformDiscardTypedInput() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (isConsole(input)) {
    FlushConsoleInputBuffer(input);
  }
}

int platformReadKey() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  // Without a console there are no key events: a line stands for the key.
  if (!isConsole(input)) {
    return readLineAsKey();
  }
  // A person waits for the key: everything drawn is on the screen first.
  if (!std::cout.flush()) {
    return -1;
  }
  FlushConsoleInputBuffer(input);
  // The first key pressed ends the pause, whatever it is: an arrow, a
  // character outside the code page, the first of an IME's characters.
  // Ctrl-C is no key event while the console processes input: it ends the
  // program as everywhere else, and the input mode was never changed.
  for (;;) {
    INPUT_RECORD record;
    DWORD count = 0;
    if (ReadConsoleInputW(input, &record, 1, &count) == 0) {
      inputError = GetLastError();
      return -1;
    }
    if (count == 1 && record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown &&
        !isModifier(record.Event.KeyEvent.wVirtualKeyCode)) {
      // The rest of the key (a surrogate pair, an IME's string) and of a
      // paste would otherwise answer the next prompt.
      FlushConsoleInputBuffer(input);
      const wchar_t c = record.Event.KeyEvent.uChar.UnicodeChar;
      return c != 0 ? static_cast<int>(c) : static_cast<int>(record.Event.KeyEvent.wVirtualKeyCode);
    }
  }
}

// The console keeps the last scheme, as the color command leaves it.  A
// window that was never recoloured gets its text attribute back.
void platformEnd() {
  if (coloursAsText && attributeChanged) {
    colourLines->setColour("\033[0m");
    return;
  }
  if (attributeChanged && !schemeSet) {
    std::cout.flush();
    SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), startAttribute);
  }
}
