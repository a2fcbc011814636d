#include "console/posix/terminal_modes.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace {

// The text attributes back to the terminal's own.
const char kDefaultText[] = "\033[0m";

// Every signal whose default action ends the program; SIGKILL alone cannot
// be caught.
const int kEndingSignals[] = {
    SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
#ifdef SIGLOST
    SIGLOST,
#endif
};
const int kEndingCount = sizeof kEndingSignals / sizeof kEndingSignals[0];
const int kMostHandled = kEndingCount + 64; // and the real-time signals

struct Handled {
  int signal;
  struct sigaction previous;
};
Handled handled[kMostHandled];
int handledCount = 0;

// The signals held off while the modes change, so that no handler sees the
// terminal in one mode and the record of it in another.
sigset_t heldDuringSwitch;

int terminal = -1;
struct termios ownModes;
struct termios quietModes;
struct termios rawModes;
struct termios answerModes;
volatile sig_atomic_t current = static_cast<int>(KeyModes::Own);
volatile sig_atomic_t colours = static_cast<int>(ColoursChanged::None);

// Prepared while signals are held off, read by the handlers.  Until the
// terminal's colours are known, the window is reset to its defaults
// (OSC 110 and 111).
char windowBack[320] = "\033]110\033\\\033]111\033\\\033[0m";
char schemeAgain[320];
char attributeAgain[32];

// Copies `text` into `buffer`, cut short rather than overrun.
template <std::size_t N>
void keep(char (&buffer)[N], const char *first, const char *second = "") {
  const std::size_t a = std::min(std::strlen(first), N - 1);
  std::memcpy(buffer, first, a);
  const std::size_t b = std::min(std::strlen(second), N - 1 - a);
  std::memcpy(buffer + a, second, b);
  buffer[a + b] = '\0';
}

const struct termios &modesFor(int which) {
  return which == static_cast<int>(KeyModes::Raw)       ? rawModes
         : which == static_cast<int>(KeyModes::Answers) ? answerModes
         : which == static_cast<int>(KeyModes::Quiet)   ? quietModes
                                                      : ownModes;
}

void unblock(int sig) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// Writes as much of `text` as goes out at once, and gives up on the rest
// rather than wait: output held by Ctrl-S, or a full pipe, must not keep a
// handler from finishing.  Only async-signal-safe calls.
void writeWithoutWaiting(const char *text) {
  std::size_t left = std::strlen(text);
  if (left == 0) {
    return;
  }
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  const bool blocking = flags >= 0 && (flags & O_NONBLOCK) == 0;
  if (blocking) {
    fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
  }
  while (left > 0) {
    const ssize_t n = write(STDOUT_FILENO, text, left);
    if (n > 0) {
      text += n;
      left -= static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  // The descriptor is shared with the shell: it gets its flags back.
  if (blocking) {
    fcntl(STDOUT_FILENO, F_SETFL, flags);
  }
}

// The terminal's own modes and colours, as the program found them.  Only
// async-signal-safe calls.
void giveTerminalBack() {
  if (current != static_cast<int>(KeyModes::Own)) {
    tcsetattr(terminal, TCSANOW, &ownModes);
    current = static_cast<int>(KeyModes::Own);
  }
  writeWithoutWaiting(defaultColours());
  colours = static_cast<int>(ColoursChanged::None);
}

// Gives the terminal back, then lets the signal end the program as it
// would have without us.
void endBySignal(int sig) {
  giveTerminalBack();
  for (int i = 0; i < handledCount; ++i) {
    if (handled[i].signal == sig) {
      sigaction(sig, &handled[i].previous, nullptr);
    }
  }
  unblock(sig);
  raise(sig);
}

// Ctrl-Z: stopped with the terminal's own modes and colours.  Once
// continued, or at once when nobody can stop the program (an orphaned
// process group: the first program of a tmux pane, under script), its modes
// and colours come back.
void stopBySignal(int sig) {
  const int savedErrno = errno;
  const int modes = current;
  const int changed = colours;
  if (modes != static_cast<int>(KeyModes::Own)) {
    tcsetattr(terminal, TCSANOW, &ownModes);
  }
  writeWithoutWaiting(defaultColours());
  struct sigaction ours;
  sigaction(sig, nullptr, &ours);
  signal(sig, SIG_DFL);
  unblock(sig);
  raise(sig);
  sigaction(sig, &ours, nullptr);
  if (modes != static_cast<int>(KeyModes::Own)) {
    tcsetattr(terminal, TCSANOW, &modesFor(modes));
  }
  if (changed == static_cast<int>(ColoursChanged::Window)) {
    writeWithoutWaiting(schemeAgain);
  }
  if (changed != static_cast<int>(ColoursChanged::None)) {
    writeWithoutWaiting(attributeAgain);
  }
  errno = savedErrno;
}

void continueBySignal(int) {
  const int savedErrno = errno;
  if (current != static_cast<int>(KeyModes::Own)) {
    tcsetattr(terminal, TCSANOW, &modesFor(current));
  }
  errno = savedErrno;
}

// Installs `handler` unless the signal was ignored when the program
// started: a parent that ignores it (nohup, a shell without job control)
// means it.
bool install(int sig, void (*handler)(int), int flags) {
  struct sigaction previous;
  if (sigaction(sig, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN || handledCount >= kMostHandled) {
    return false;
  }
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  // One handler at a time: a second signal waits until the first is done.
  action.sa_mask = heldDuringSwitch;
  handled[handledCount].signal = sig;
  handled[handledCount].previous = previous;
  ++handledCount;
  sigaction(sig, &action, nullptr);
  return true;
}

} // namespace

void prepareTerminalModes(int terminalFd) {
  terminal = terminalFd;
  sigemptyset(&heldDuringSwitch);
  sigaddset(&heldDuringSwitch, SIGTSTP);
  sigaddset(&heldDuringSwitch, SIGCONT);
  for (const int sig : kEndingSignals) {
    sigaddset(&heldDuringSwitch, sig);
  }
#ifdef SIGRTMIN
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) {
    sigaddset(&heldDuringSwitch, sig);
  }
#endif
  for (const int sig : kEndingSignals) {
    install(sig, endBySignal, 0);
  }
#ifdef SIGRTMIN
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) {
    install(sig, endBySignal, 0);
  }
#endif
  install(SIGTSTP, stopBySignal, SA_RESTART);
  install(SIGCONT, continueBySignal, SA_RESTART);
}

void setKeyModes(KeyModes modes, bool flush) {
  if (terminal < 0 || static_cast<int>(modes) == current) {
    return;
  }
  sigset_t previousMask;
  sigprocmask(SIG_BLOCK, &heldDuringSwitch, &previousMask);
  const int which = static_cast<int>(modes);
  bool ready = true;
  if (current == static_cast<int>(KeyModes::Own)) {
    // The terminal's own modes as they are now: the user may have changed
    // them while the program was stopped.
    ready = tcgetattr(terminal, &ownModes) == 0;
    quietModes = ownModes;
    quietModes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    rawModes = quietModes;
    // No line editing; Ctrl-S, Ctrl-Q and Ctrl-V are keys too.  Signals
    // stay on, so that Ctrl-C and Ctrl-Z behave as everywhere else.
    rawModes.c_lflag &= ~static_cast<tcflag_t>(ICANON | IEXTEN);
    rawModes.c_iflag &= ~static_cast<tcflag_t>(IXON);
    rawModes.c_cc[VMIN] = 1;
    rawModes.c_cc[VTIME] = 0;
    answerModes = rawModes;
    answerModes.c_iflag |= ownModes.c_iflag & IXON;
  }
  if (ready && tcsetattr(terminal, flush ? TCSAFLUSH : TCSANOW, &modesFor(which)) == 0) {
    current = which;
  }
  sigprocmask(SIG_SETMASK, &previousMask, nullptr);
}

void noteColoursChanged(ColoursChanged what) {
  if (static_cast<int>(what) > colours) {
    colours = static_cast<int>(what);
  }
}

KeyModes currentKeyModes() { return static_cast<KeyModes>(static_cast<int>(current)); }

namespace {

// Runs `change` with the handled signals held off, so that no handler
// reads a text half copied.
template <typename Change>
void withSignalsHeld(Change change) {
  sigset_t previousMask;
  sigprocmask(SIG_BLOCK, &heldDuringSwitch, &previousMask);
  change();
  sigprocmask(SIG_SETMASK, &previousMask, nullptr);
}

} // namespace

void setWindowColoursBack(const char *sequence) {
  withSignalsHeld([sequence] { keep(windowBack, sequence, kDefaultText); });
}

void setColoursAgain(const char *scheme, const char *attribute) {
  withSignalsHeld([scheme, attribute] {
    keep(schemeAgain, scheme);
    keep(attributeAgain, attribute);
  });
}

const char *defaultColours() {
  return colours == static_cast<int>(ColoursChanged::Window) ? windowBack
         : colours == static_cast<int>(ColoursChanged::Text) ? kDefaultText
                                                               : "";
}
