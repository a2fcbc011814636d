// The console on Windows, all through the console API: the colours, the
// scheme that recolours the whole window as the "color" command does, and
// the keystroke as one console input event.
// The program's text is UTF-8.  A console is given it as UTF-16 through the
// wide-character API, so it is legible whatever code page the console
// uses, and the console's code page is never changed (that would outlive
// the program).  Redirected output gets code page 936 bytes, as a Chinese
// console's programs have always written.

#include "console/console_platform.h"

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>

#include "console/colour_lines.h"
#include "console/line_key.h"
#include "console/scheme.h"
#include "console/sgr_colours.h"
#include "console/windows/console_attributes.h"
#include "console/windows/console_streams.h"

namespace {

const UINT kGbkCodePage = 936;

// No attribute and no scheme is ever changed: NO_COLOR is set to
// something, or colours were refused.
bool coloursOn = true;
// Colours asked for into a file or a pipe: written as SGR sequences, the
// way they reach a terminal ("less -R").
bool coloursAsText = false;
bool sequencesWritten = false;
// Colours on a console: its attributes, given back at the end.
bool consoleColoursOn = false;
int scheme = kNoScheme;

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// Lives until the very end: std::cout is flushed after static objects are
// destroyed, so the buffer under it must never be.
alignas(ConsoleOutputBuf) unsigned char outputStorage[sizeof(ConsoleOutputBuf)];
ConsoleOutputBuf *output = nullptr;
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
  output = new (outputStorage) ConsoleOutputBuf(handle, console ? kConsoleUtf16 : kGbkCodePage);
  std::cout.rdbuf(output);
  if (coloursAsText) {
    colourLines = new (colourLinesStorage) ColourEachLineBuf(output);
    std::cout.rdbuf(colourLines);
  }
  // Redirected input is read as the bytes it holds, as on other systems:
  // in text mode a 0x1A byte would end it.  Lines ended by "\r\n" still
  // read as lines: the "\r" is a blank before a number and part of the
  // dropped rest after it.  A console keeps text mode, where Ctrl-Z and
  // Enter end input as its users expect.
  if (!isConsole(GetStdHandle(STD_INPUT_HANDLE))) {
    _setmode(_fileno(stdin), _O_BINARY);
  }
  consoleColoursOn = coloursOn && console;
  if (consoleColoursOn) {
    prepareConsoleAttributes(handle);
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
  if (coloursAsText) {
    sequencesWritten = true;
    colourLines->setColour(attributeSequence(attribute, scheme));
  } else if (consoleColoursOn) {
    // Text still buffered was written in the old colours.
    std::cout.flush();
    useTextAttribute(attribute);
  }
}

void platformSetScheme(int background, int foreground) {
  if (!coloursOn || !isScheme(background, foreground)) {
    return;
  }
  scheme = background * 16 + foreground;
  if (consoleColoursOn) {
    // Text still buffered was written in the old colours.
    std::cout.flush();
    useScheme(static_cast<WORD>(scheme));
  }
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

// Everything drawn reaches the screen in the colours it was drawn in;
// then the console gets its own colours back.
void platformEnd() {
  if (sequencesWritten) {
    colourLines->setColour("\033[0m");
  }
  std::cout.flush();
  if (consoleColoursOn) {
    giveConsoleBack();
  }
}
