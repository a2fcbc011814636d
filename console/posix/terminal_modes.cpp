#include "console/posix/terminal_modes.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Reset the default foreground and background (OSC 110 and 111), then the
// text attributes.
const char kDefaultWindow[] = "\033]110\033\\\033]111\033\\\033[0m";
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

bool terminal = false;
struct termios ownModes;
struct termios quietModes;
struct termios rawModes;
volatile sig_atomic_t current = static_cast<int>(KeyModes::Own);
volatile sig_atomic_t colours = static_cast<int>(ColoursChanged::None);

const struct termios &modesFor(int which) {
  return which == static_cast<int>(KeyModes::Raw)     ? rawModes
         : which == static_cast<int>(KeyModes::Quiet) ? quietModes
                                                      : ownModes;
}

void unblock(int sig) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// The terminal's own modes and colours, as the program found them.  Only
// async-signal-safe calls.
void giveTerminalBack() {
  if (current != static_cast<int>(KeyModes::Own)) {
    tcsetattr(STDIN_FILENO, TCSANOW, &ownModes);
    current = static_cast<int>(KeyModes::Own);
  }
  const char *reset = defaultColours();
  colours = static_cast<int>(ColoursChanged::None);
  ssize_t unused = write(STDOUT_FILENO, reset, std::strlen(reset));
  static_cast<void>(unused);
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

// Ctrl-Z: stopped with the terminal's own modes.  Once continued, or at
// once when nobody can stop the program (an orphaned process group: the
// first program of a tmux pane, under script), its modes come back.
void stopBySignal(int sig) {
  const int savedErrno = errno;
  const int modes = current;
  if (modes != static_cast<int>(KeyModes::Own)) {
    tcsetattr(STDIN_FILENO, TCSANOW, &ownModes);
  }
  struct sigaction ours;
  sigaction(sig, nullptr, &ours);
  signal(sig, SIG_DFL);
  unblock(sig);
  raise(sig);
  sigaction(sig, &ours, nullptr);
  if (modes != static_cast<int>(KeyModes::Own)) {
    tcsetattr(STDIN_FILENO, TCSANOW, &modesFor(modes));
  }
  errno = savedErrno;
}

void continueBySignal(int) {
  const int savedErrno = errno;
  if (current != static_cast<int>(KeyModes::Own)) {
    tcsetattr(STDIN_FILENO, TCSANOW, &modesFor(current));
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

void prepareTerminalModes(bool isTerminal) {
  terminal = isTerminal;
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
  if (!terminal || static_cast<int>(modes) == current) {
    return;
  }
  sigset_t previousMask;
  sigprocmask(SIG_BLOCK, &heldDuringSwitch, &previousMask);
  const int which = static_cast<int>(modes);
  bool ready = true;
  if (current == static_cast<int>(KeyModes::Own)) {
    // The terminal's own modes as they are now: the user may have changed
    // them while the program was stopped.
    ready = tcgetattr(STDIN_FILENO, &ownModes) == 0;
    quietModes = ownModes;
    quietModes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    rawModes = quietModes;
    // No line editing; Ctrl-S, Ctrl-Q and Ctrl-V are keys too.  Signals
    // stay on, so that Ctrl-C and Ctrl-Z behave as everywhere else.
    rawModes.c_lflag &= ~static_cast<tcflag_t>(ICANON | IEXTEN);
    rawModes.c_iflag &= ~static_cast<tcflag_t>(IXON);
    rawModes.c_cc[VMIN] = 1;
    rawModes.c_cc[VTIME] = 0;
  }
  if (ready && tcsetattr(STDIN_FILENO, flush ? TCSAFLUSH : TCSANOW, &modesFor(which)) == 0) {
    current = which;
  }
  sigprocmask(SIG_SETMASK, &previousMask, nullptr);
}

void noteColoursChanged(ColoursChanged what) {
  if (static_cast<int>(what) > colours) {
    colours = static_cast<int>(what);
  }
}

const char *defaultColours() {
  return colours == static_cast<int>(ColoursChanged::Window) ? kDefaultWindow
         : colours == static_cast<int>(ColoursChanged::Text) ? kDefaultText
                                                               : "";
}
