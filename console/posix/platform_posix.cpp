// The console on Linux, macOS and other POSIX systems: colours as terminal
// sequences, the colour command as xterm dynamic colours, the keystroke
// read in raw mode, and the UTF-8 text converted to the terminal's encoding.

#include "console/console_platform.h"

#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>

#include "console/colour_lines.h"
#include "console/line_key.h"
#include "console/scheme.h"
#include "console/sgr_colours.h"
#include "console/posix/fd_streams.h"
#include "console/posix/terminal_modes.h"
#include "console/posix/terminal_sequences.h"
#include "console/posix/terminal_text.h"

namespace {

// Text colours are written; the window is recoloured only on a terminal.
bool coloursOn = false;
bool windowColoursOn = false;
// The scheme's attribute once one is set: text in its colours is written in
// the terminal's default colours.
int scheme = kNoScheme;

// ---- Output -----------------------------------------------------------

// They live until the very end: std::cout is flushed after static objects
// are destroyed, so the buffers under the streams must never be.
alignas(TerminalOutputBuf) unsigned char outputStorage[sizeof(TerminalOutputBuf)];
alignas(FdInputBuf) unsigned char inputStorage[sizeof(FdInputBuf)];
TerminalOutputBuf *output = nullptr;
FdInputBuf *input = nullptr;
// In front of the output when colours go to a file or a pipe.
alignas(ColourEachLineBuf) unsigned char colourLinesStorage[sizeof(ColourEachLineBuf)];
ColourEachLineBuf *colourLines = nullptr;

void writeColours(const std::string &sequence) {
  if (colourLines != nullptr) {
    colourLines->setColour(sequence);
  } else {
    std::cout << sequence;
  }
}
// A read in raw mode that failed, outside the input stream.
int keyReadError = 0;

// ---- The keystroke ----------------------------------------------------

// After the key the terminal stays raw until the line has been quiet for a
// moment, so that the rest of a paste or of a key split by a slow link is
// dropped instead of reaching the next prompt.  The menu is drawn first.
const int kQuietMs = 30;
// The rest of an escape sequence or a character may come later than that.
const int kRestOfKeyMs = 300;
// Keys held down or an endless paste: the prompt comes back regardless.
const int kLongestSettleMs = 1000;

// Standard input is a terminal whose modes the pause may change.
bool keysFromTerminal = false;
bool pauseEnding = false;
// The last bytes read at the pause, to tell whether they end inside a key.
unsigned char keyTail[16];
std::size_t keyTailLength = 0;

// Whether the bytes end inside a key's sequence: an escape sequence
// without its final byte, or a UTF-8 character without all its bytes.
bool endsInsideKey(const unsigned char *bytes, std::size_t size) {
  std::size_t i = 0;
  while (i < size) {
    const unsigned char c = bytes[i];
    if (c == 0x1B && i + 1 < size) {
      const unsigned char kind = bytes[i + 1];
      std::size_t j = i + 2;
      if (kind == '[') { // CSI: parameters, then a final byte
        while (j < size && (bytes[j] < 0x40 || bytes[j] > 0x7E)) {
          ++j;
        }
        if (j >= size) {
          return true;
        }
        i = j + 1;
      } else if (kind == 'O') { // SS3: one more byte
        if (j >= size) {
          return true;
        }
        i = j + 1;
      } else { // Alt and a key
        i += 2;
      }
      continue;
    }
    const std::size_t length = c < 0x80 || utf8SequenceLength(c) == 0 ? 1 : utf8SequenceLength(c);
    if (i + length > size) {
      return true;
    }
    i += length;
  }
  return false;
}

void rememberKeyBytes(const unsigned char *bytes, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    if (keyTailLength == sizeof keyTail) {
      // Only an unfinished sequence at the end matters; keep its latest bytes.
      std::memmove(keyTail, keyTail + 1, sizeof keyTail - 1);
      --keyTailLength;
    }
    keyTail[keyTailLength++] = bytes[i];
  }
}

long long nowMs() {
  struct timespec t {};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Ends a pause whose key has been read: shows what was drawn since (the
// menu), drops input until the line is quiet, and gives the terminal its
// own modes back, dropping anything that came in between.
void finishPause() {
  if (!pauseEnding) {
    return;
  }
  pauseEnding = false;
  std::cout.flush();
  const long long giveUp = nowMs() + kLongestSettleMs;
  for (;;) {
    const long long left = giveUp - nowMs();
    if (left <= 0) {
      break;
    }
    const int wait = endsInsideKey(keyTail, keyTailLength) ? kRestOfKeyMs : kQuietMs;
    struct pollfd fd {
      STDIN_FILENO, POLLIN, 0
    };
    const int ready = poll(&fd, 1, static_cast<int>(wait < left ? wait : left));
    if (ready < 0 && errno == EINTR) {
      continue;
    }
    unsigned char dropped[256];
    const ssize_t n = ready > 0 ? read(STDIN_FILENO, dropped, sizeof dropped) : 0;
    if (n <= 0) {
      break;
    }
    rememberKeyBytes(dropped, static_cast<std::size_t>(n));
  }
  setKeyModes(KeyModes::Own, true);
}

// One keystroke from the terminal: whatever one read brings.  The rest of a
// longer key or of a paste is dropped when the pause ends.
int readKeyRaw() {
  unsigned char key[64];
  ssize_t n;
  for (;;) {
    n = read(STDIN_FILENO, key, sizeof key);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      waitUntilReady(STDIN_FILENO, POLLIN);
    } else if (n >= 0 || errno != EINTR) {
      break;
    }
  }
  if (n < 0) {
    keyReadError = errno;
  }
  if (n <= 0) {
    return -1;
  }
  keyTailLength = 0;
  rememberKeyBytes(key, static_cast<std::size_t>(n));
  return key[0];
}

} // namespace

void platformPrepareStreams(ColourWish wish) {
  std::setlocale(LC_CTYPE, "");
  const char *codeset = nl_langinfo(CODESET);
  output = new (outputStorage) TerminalOutputBuf(STDOUT_FILENO, textTargetForCodeset(codeset), codeset);
  input = new (inputStorage) FdInputBuf(STDIN_FILENO, &std::cout, finishPause);
  std::cout.rdbuf(output);
  std::cin.rdbuf(input);
  // The input buffer flushes the output itself, and only when it must wait.
  std::cin.tie(nullptr);
  const bool outputIsTerminal = isatty(STDOUT_FILENO) == 1;
  coloursOn = wish == ColourWish::Always ||
              (wish == ColourWish::Auto &&
               terminalWantsColour(outputIsTerminal, std::getenv("NO_COLOR"), std::getenv("TERM")));
  windowColoursOn = coloursOn && outputIsTerminal;
  if (coloursOn && !outputIsTerminal) {
    colourLines = new (colourLinesStorage) ColourEachLineBuf(output);
    std::cout.rdbuf(colourLines);
  }
  struct termios modes {};
  keysFromTerminal = isatty(STDIN_FILENO) == 1 && tcgetattr(STDIN_FILENO, &modes) == 0;
  if (keysFromTerminal || coloursOn) {
    prepareTerminalModes(keysFromTerminal);
  }
}

void platformSetTextAttribute(unsigned short attribute) {
  if (coloursOn) {
    noteColoursChanged(ColoursChanged::Text);
    writeColours(attributeSequence(attribute, scheme));
  }
}

void platformSetScheme(int background, int foreground) {
  if (!isScheme(background, foreground)) {
    return;
  }
  scheme = background * 16 + foreground;
  if (windowColoursOn) {
    noteColoursChanged(ColoursChanged::Window);
    std::cout << schemeSequence(background, foreground);
  }
}

const char *platformStreamError() {
  static char message[160];
  const int outputError = output != nullptr ? output->error() : 0;
  const int inputError = input != nullptr && input->error() != 0 ? input->error() : keyReadError;
  if (outputError != 0) {
    std::snprintf(message, sizeof message, "write error: %s", std::strerror(outputError));
  } else if (inputError != 0) {
    std::snprintf(message, sizeof message, "read error: %s", std::strerror(inputError));
  } else {
    return nullptr;
  }
  return message;
}

void platformQuietenKeys() { setKeyModes(KeyModes::Quiet, false); }

void platformDiscardTypedInput() {
  if (keysFromTerminal) {
    if (input != nullptr) {
      input->discardBuffered();
    }
    tcflush(STDIN_FILENO, TCIFLUSH);
  }
}

int platformReadKey() {
  if (!keysFromTerminal) {
    return readLineAsKey();
  }
  // A person waits for the key: everything drawn is on the screen first.
  if (!std::cout.flush()) {
    return -1;
  }
  setKeyModes(KeyModes::Raw, true);
  const int key = readKeyRaw();
  if (key < 0) {
    setKeyModes(KeyModes::Own, true);
  } else {
    pauseEnding = true;
  }
  return key;
}

void platformEnd() {
  // Whatever is still on its way to the pause is dropped, not left for the shell.
  pauseEnding = false;
  setKeyModes(KeyModes::Own, true);
  writeColours(defaultColours());
  std::cout.flush();
}
