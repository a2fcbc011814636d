#ifndef VELLUM_CONSOLE_POSIX_TERMINAL_MODES_H
#define VELLUM_CONSOLE_POSIX_TERMINAL_MODES_H

// The terminal while the program runs, and what it gets back on every way
// out.  At the prompt it has its own modes; while an entry is drawn keys are
// not echoed; the pause reads it raw.  A signal that ends the program first
// gives back the terminal's own modes and, when the program changed them,
// its colours; Ctrl-Z gives both back while the program is stopped, and the
// program's colours return when it is continued.  Nothing a signal handler
// writes ever waits: a terminal whose output is held (Ctrl-S) cannot keep
// the program from ending.

enum class KeyModes {
  Own,   // the terminal's own modes, as the program found them
  Quiet, // line mode without echo: keys typed while an entry is drawn
  Raw,   // one key at a time, unechoed: the pause
  // The terminal's answers to a query, unechoed and without waiting for a
  // line; Ctrl-S and Ctrl-Q keep holding and releasing the output.
  Answers,
};

// Installs the signal handlers, except for signals that were ignored when
// the program started, which stay ignored.  `terminal` is the terminal's
// descriptor whose modes may be changed, or -1.
void prepareTerminalModes(int terminal);

// Switches the terminal's modes; with `flush`, input not yet read is
// dropped.  Signals are held off while the modes and the record of them
// change together.  Does nothing without a terminal.
void setKeyModes(KeyModes modes, bool flush);
KeyModes currentKeyModes();

// What the program changed of the terminal's colours, and so what it gives
// back on every way out.
enum class ColoursChanged {
  None,
  Text,   // the attributes of text: given back with SGR 0
  Window, // the window's colours too: given back as prepared below
};
void noteColoursChanged(ColoursChanged what);

// The sequence that gives the window its own colours back, written before
// SGR 0 once the window has been recoloured.  Set before the first
// recolour; copied, so that a signal handler can write it at any time.
void setWindowColoursBack(const char *sequence);

// What brings the program's colours back after a stop: the scheme and the
// current text attribute.  Copied, as above.
void setColoursAgain(const char *scheme, const char *attribute);

// The sequence that gives the colours back, empty when none changed.
const char *defaultColours();

#endif
