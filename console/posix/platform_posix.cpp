// The console on Linux, macOS and other POSIX systems: colours as terminal
// sequences, the colour command as xterm dynamic colours, the keystroke
// read in raw mode, and the UTF-8 text converted to the terminal's encoding.

#include "console/console_platform.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/stat.h>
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
#include <string>

#include "console/colour_lines.h"
#include "console/line_key.h"
#include "console/posix/fd_streams.h"
#include "console/posix/pause_settle.h"
#include "console/posix/terminal_modes.h"
#include "console/posix/terminal_replies.h"
#include "console/posix/terminal_sequences.h"
#include "console/posix/terminal_text.h"
#include "console/scheme.h"
#include "console/sgr_colours.h"

namespace {

long long nowMs() {
  struct timespec t {};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

enum class Got {
  Bytes,   // something was read
  Nothing, // nothing came in time
  Again,   // a signal came first: ask again
  Ended,   // the end of input or an error, which the next read sees too
};

// Reads what `fd` has within `ms`.
template <std::size_t N>
Got readWithin(int fd, long long ms, char (&bytes)[N], std::size_t &size) {
  if (ms <= 0) {
    return Got::Nothing;
  }
  struct pollfd p {
    fd, POLLIN, 0
  };
  const int ready = poll(&p, 1, static_cast<int>(ms));
  if (ready < 0 && errno == EINTR) {
    return Got::Again;
  }
  if (ready == 0) {
    return Got::Nothing;
  }
  const ssize_t n = read(fd, bytes, N);
  if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
    return Got::Again;
  }
  if (n <= 0) {
    return Got::Ended;
  }
  size = static_cast<std::size_t>(n);
  return Got::Bytes;
}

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

// ---- Colours ------------------------------------------------------------

// Text colours are written; the window is recoloured only on a terminal.
bool coloursOn = false;
bool windowColoursOn = false;
// The scheme's attribute once one is set.
int scheme = kNoScheme;
std::string schemeShown;

// The terminal's own colours are asked for before the window is first
// recoloured, where its answers can be read: on standard input when that is
// the terminal, or else on /dev/tty.
int answersFrom = -1;
bool throughScreen = false;
bool coloursAsked = false;
// The terminal did not finish answering: what it still says must not be
// left for the shell.
bool answersMissing = false;
WindowColours windowColours = WindowColours::Dynamic;

// A terminal that answers nothing at all costs this once.  The others end
// their answer with the device attributes, at once.
const long long kAnswerMs = 1000;

bool sameTerminal(int a, int b) {
  struct stat sa {};
  struct stat sb {};
  return fstat(a, &sa) == 0 && fstat(b, &sb) == 0 && S_ISCHR(sa.st_mode) && S_ISCHR(sb.st_mode) &&
         sa.st_rdev == sb.st_rdev;
}

// Reads the terminal's answers to the colour queries.  Keys typed meanwhile
// on standard input are kept for it.
TerminalReplies readAnswers(int fd) {
  TerminalReplies replies;
  std::string keys;
  const long long giveUp = nowMs() + kAnswerMs;
  while (!replies.complete()) {
    char bytes[256];
    std::size_t size = 0;
    const Got got = readWithin(fd, giveUp - nowMs(), bytes, size);
    if (got == Got::Again) {
      continue;
    }
    if (got != Got::Bytes) {
      break;
    }
    replies.take(bytes, size, keys);
  }
  replies.finish(keys);
  if (fd == STDIN_FILENO && input != nullptr) {
    input->keep(keys.data(), keys.size());
  }
  return replies;
}

// Before the first recolour: what the window's own colours are, and so how
// to recolour it and how to give it back.
void askTerminalColours() {
  coloursAsked = true;
  std::string foreground;
  std::string background;
  if (answersFrom >= 0) {
    const KeyModes before = currentKeyModes();
    // The answers come in as input: neither echoed nor waiting for a line.
    setKeyModes(KeyModes::Answers, false);
    std::cout << colourQueries(throughScreen ? WindowColours::ThroughScreen : WindowColours::Dynamic);
    if (std::cout.flush()) {
      const TerminalReplies replies = readAnswers(answersFrom);
      foreground = replies.foreground();
      background = replies.background();
      answersMissing = !replies.complete();
    }
    setKeyModes(before, false);
  }
  windowColours = chooseWindowColours(!foreground.empty() && !background.empty(), throughScreen, std::getenv("TERM"));
  setWindowColoursBack(windowColoursBack(foreground, background, windowColours).c_str());
}

// ---- The keystroke ----------------------------------------------------

// Standard input is a terminal whose modes the pause may change.
bool keysFromTerminal = false;
// The pause's key has been read; what follows it is settled before the
// next read.
alignas(PauseSettle) unsigned char settleStorage[sizeof(PauseSettle)];
PauseSettle *settle = nullptr;

void endSettle() {
  if (settle != nullptr) {
    settle->~PauseSettle();
    settle = nullptr;
  }
}

// What the user typed for the next prompt while the terminal was still
// raw: the terminal did not echo it, so it is shown here.
void keepTyped(const std::string &typed) {
  std::string kept;
  for (const char c : typed) {
    // Line editing and other control keys are the terminal's to handle.
    if (static_cast<unsigned char>(c) >= 0x20 || c == '\n' || c == '\t') {
      kept.push_back(c);
    }
  }
  input->keep(kept.data(), kept.size());
  std::cout << kept;
  std::cout.flush();
}

// Ends a pause whose key has been read: shows what was drawn since (the
// menu), drops what still belongs to the key, and gives the terminal its
// own modes back.
void finishPause() {
  if (settle == nullptr) {
    return;
  }
  std::cout.flush();
  std::string typed;
  while (!settle->over()) {
    char bytes[256];
    std::size_t size = 0;
    const Got got = readWithin(STDIN_FILENO, settle->waitFrom(nowMs()), bytes, size);
    if (got == Got::Again) {
      continue; // a stop and continue: the settle goes on
    }
    if (got == Got::Nothing) {
      settle->quiet(nowMs(), typed);
    } else if (got == Got::Ended) {
      break; // the next read sees it
    } else {
      settle->take(bytes, size, nowMs(), typed);
    }
  }
  endSettle();
  if (typed.empty()) {
    // Whatever came in between belongs to the key too.
    setKeyModes(KeyModes::Own, true);
  } else {
    setKeyModes(KeyModes::Own, false);
    keepTyped(typed);
  }
}

// One keystroke from the terminal: whatever one read brings.  The rest of a
// longer key or of a paste is dropped when the pause ends.
int readKeyRaw() {
  char key[64];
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
  settle = new (settleStorage) PauseSettle(key, static_cast<std::size_t>(n), nowMs());
  return static_cast<unsigned char>(key[0]);
}

} // namespace

void platformPrepareStreams(ColourWish wish) {
  std::setlocale(LC_CTYPE, "");
  const char *codeset = nl_langinfo(CODESET);
  const bool outputIsTerminal = isatty(STDOUT_FILENO) == 1;
  output = new (outputStorage) TerminalOutputBuf(STDOUT_FILENO, textTargetForCodeset(codeset), codeset);
  input = new (inputStorage) FdInputBuf(STDIN_FILENO, &std::cout, finishPause, outputIsTerminal);
  std::cout.rdbuf(output);
  std::cin.rdbuf(input);
  // The input buffer flushes the output itself, and only when it must.
  std::cin.tie(nullptr);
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
  if (windowColoursOn) {
    if (keysFromTerminal) {
      answersFrom = sameTerminal(STDIN_FILENO, STDOUT_FILENO) ? STDIN_FILENO : -1;
    } else if (tcgetsid(STDOUT_FILENO) != -1) {
      // Standard output is this process's controlling terminal, the one
      // /dev/tty reads.
      const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
      if (tty >= 0 && tcgetattr(tty, &modes) == 0) {
        answersFrom = tty;
      } else if (tty >= 0) {
        close(tty);
      }
    }
    const char *screen = std::getenv("STY");
    throughScreen = screen != nullptr && screen[0] != '\0' && std::getenv("TMUX") == nullptr;
  }
  const int terminal = keysFromTerminal ? STDIN_FILENO : answersFrom;
  if (terminal >= 0 || coloursOn) {
    prepareTerminalModes(terminal);
  }
}

void platformSetTextAttribute(unsigned short attribute) {
  if (!coloursOn) {
    return;
  }
  noteColoursChanged(ColoursChanged::Text);
  const std::string sequence = windowColours == WindowColours::Painted && scheme != kNoScheme
                                   ? paintedAttributeSequence(attribute)
                                   : attributeSequence(attribute, scheme);
  writeColours(sequence);
  setColoursAgain(schemeShown.c_str(), sequence.c_str());
}

void platformSetScheme(int background, int foreground) {
  if (!isScheme(background, foreground)) {
    return;
  }
  scheme = background * 16 + foreground;
  if (!windowColoursOn) {
    return;
  }
  if (!coloursAsked) {
    askTerminalColours();
  }
  noteColoursChanged(ColoursChanged::Window);
  schemeShown = schemeSequence(background, foreground, windowColours);
  std::cout << schemeShown;
  setColoursAgain(schemeShown.c_str(), "");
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

void platformQuietenKeys() {
  if (keysFromTerminal) {
    setKeyModes(KeyModes::Quiet, false);
  }
}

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
  // Keys typed ahead are dropped; then everything drawn goes on the screen,
  // so that a key pressed once the prompt shows is the pause's key.
  setKeyModes(KeyModes::Raw, true);
  const int key = std::cout.flush() ? readKeyRaw() : -1;
  if (key < 0) {
    setKeyModes(KeyModes::Own, true);
  }
  return key;
}

void platformEnd() {
  // Whatever is still on its way to the pause is dropped, not left for the
  // shell; so is what the terminal was still to answer.
  endSettle();
  setKeyModes(KeyModes::Own, true);
  if (answersMissing) {
    tcflush(answersFrom, TCIFLUSH);
  }
  writeColours(defaultColours());
  std::cout.flush();
}
