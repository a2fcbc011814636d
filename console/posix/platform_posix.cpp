// The console on Linux, macOS and other POSIX systems: colours as terminal
// sequences, the colour command as xterm dynamic colours, the keystroke
// read in raw mode, and the UTF-8 text converted to the terminal's encoding.

#include "console/console_platform.h"

#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>

#include "console/line_key.h"
#include "console/posix/fd_streams.h"
#include "console/posix/terminal_sequences.h"

namespace {

bool coloursOn = false;
int schemeBackground = -1;

// ---- Output -----------------------------------------------------------

// They live until the very end: std::cout is flushed after static objects
// are destroyed, so the buffers under the streams must never be.
alignas(TerminalOutputBuf) unsigned char outputStorage[sizeof(TerminalOutputBuf)];
alignas(FdInputBuf) unsigned char inputStorage[sizeof(FdInputBuf)];
TerminalOutputBuf *output = nullptr;
FdInputBuf *input = nullptr;
// A read in raw mode that failed, outside the input stream.
int keyReadError = 0;

// ---- The keystroke ----------------------------------------------------

struct termios cookedModes;
struct termios rawModes;
volatile sig_atomic_t rawActive = 0;

const int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction previousActions[sizeof kEndingSignals / sizeof kEndingSignals[0]];
struct sigaction previousStop;
struct sigaction previousContinue;

void unblock(int sig) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// The terminal gets its own modes back, then the signal ends the program as
// it would have without us.
void endBySignal(int sig) {
  if (rawActive != 0) {
    tcsetattr(STDIN_FILENO, TCSANOW, &cookedModes);
  }
  signal(sig, SIG_DFL);
  unblock(sig);
  raise(sig);
}

// Ctrl-Z: stopped with the terminal's own modes; raw again after "fg".
void stopBySignal(int sig) {
  const int savedErrno = errno;
  if (rawActive != 0) {
    tcsetattr(STDIN_FILENO, TCSANOW, &cookedModes);
  }
  struct sigaction ours;
  sigaction(sig, nullptr, &ours);
  signal(sig, SIG_DFL);
  unblock(sig);
  raise(sig);
  sigaction(sig, &ours, nullptr);
  errno = savedErrno;
}

void continueBySignal(int) {
  const int savedErrno = errno;
  if (rawActive != 0) {
    tcsetattr(STDIN_FILENO, TCSANOW, &rawModes);
  }
  errno = savedErrno;
}

void installHandlers() {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = endBySignal;
  for (std::size_t i = 0; i < sizeof kEndingSignals / sizeof kEndingSignals[0]; ++i) {
    sigaction(kEndingSignals[i], &action, &previousActions[i]);
  }
  action.sa_handler = stopBySignal;
  sigaction(SIGTSTP, &action, &previousStop);
  action.sa_handler = continueBySignal;
  sigaction(SIGCONT, &action, &previousContinue);
}

void removeHandlers() {
  for (std::size_t i = 0; i < sizeof kEndingSignals / sizeof kEndingSignals[0]; ++i) {
    sigaction(kEndingSignals[i], &previousActions[i], nullptr);
  }
  sigaction(SIGTSTP, &previousStop, nullptr);
  sigaction(SIGCONT, &previousContinue, nullptr);
}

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
    std::size_t length = 1;
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
    }
    if (i + length > size) {
      return true;
    }
    i += length;
  }
  return false;
}

// Reads whatever the terminal has ready, waiting at most timeoutMs.  A
// failure here only ends the wait for the rest of a key.
ssize_t readReady(unsigned char *buffer, std::size_t size, int timeoutMs) {
  struct pollfd fd {
    STDIN_FILENO, POLLIN, 0
  };
  for (;;) {
    const int ready = poll(&fd, 1, timeoutMs);
    if (ready < 0 && errno == EINTR) {
      continue;
    }
    if (ready <= 0) {
      return 0;
    }
    const ssize_t n = read(STDIN_FILENO, buffer, size);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    return n;
  }
}

// One keystroke from the terminal, whole: the first byte, the rest of its
// sequence (a late tail is waited for briefly, never a lone Esc), and
// anything else already on its way, such as the rest of a paste.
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
  std::size_t have = static_cast<std::size_t>(n);
  while (have < sizeof key && endsInsideKey(key, have)) {
    const ssize_t more = readReady(key + have, sizeof key - have, 50);
    if (more <= 0) {
      break;
    }
    have += static_cast<std::size_t>(more);
  }
  unsigned char rest[256];
  while (readReady(rest, sizeof rest, 0) > 0) {
  }
  return key[0];
}

} // namespace

void platformPrepareStreams() {
  std::setlocale(LC_CTYPE, "");
  const char *codeset = nl_langinfo(CODESET);
  output = new (outputStorage) TerminalOutputBuf(STDOUT_FILENO, textTargetForCodeset(codeset), codeset);
  input = new (inputStorage) FdInputBuf(STDIN_FILENO, &std::cout);
  std::cout.rdbuf(output);
  std::cin.rdbuf(input);
  // The input buffer flushes the output itself, and only when it must wait.
  std::cin.tie(nullptr);
  coloursOn = terminalWantsColour(isatty(STDOUT_FILENO) == 1, std::getenv("NO_COLOR"), std::getenv("TERM"));
}

void platformSetTextAttribute(unsigned short attribute) {
  if (coloursOn) {
    std::cout << attributeSequence(attribute, schemeBackground);
  }
}

void platformRunColorCommand(const char *command) {
  int background = 0;
  int foreground = 0;
  if (!parseColorCommand(command, &background, &foreground)) {
    return;
  }
  schemeBackground = background;
  if (coloursOn) {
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

void platformDiscardTypedInput() {
  if (isatty(STDIN_FILENO) == 1) {
    if (input != nullptr) {
      input->discardBuffered();
    }
    tcflush(STDIN_FILENO, TCIFLUSH);
  }
}

int platformReadKey() {
  if (isatty(STDIN_FILENO) != 1 || tcgetattr(STDIN_FILENO, &cookedModes) != 0) {
    return readLineAsKey();
  }
  // A person waits for the key: everything drawn is on the screen first.
  if (!std::cout.flush()) {
    return -1;
  }
  rawModes = cookedModes;
  // No line editing and no echo; Ctrl-S, Ctrl-Q and Ctrl-V are keys too.
  // Signals stay on, so that Ctrl-C and Ctrl-Z behave as everywhere else.
  rawModes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  rawModes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  rawModes.c_cc[VMIN] = 1;
  rawModes.c_cc[VTIME] = 0;

  installHandlers();
  rawActive = 1;
  tcsetattr(STDIN_FILENO, TCSANOW, &rawModes);
  const int key = readKeyRaw();
  tcsetattr(STDIN_FILENO, TCSANOW, &cookedModes);
  rawActive = 0;
  removeHandlers();
  return key;
}
