#ifndef VELLUM_CONSOLE_POSIX_TERMINAL_MODES_H
#define VELLUM_CONSOLE_POSIX_TERMINAL_MODES_H

// The terminal on standard input while the program runs, and what it gets
// back on every way out.  At the prompt it has its own modes; while an
// entry is drawn keys are not echoed; the pause reads it raw.  A signal
// that ends the program first gives back the terminal's own modes and, when
// the program changed them, its default colours; Ctrl-Z gives back the
// modes while the program is stopped.

enum class KeyModes {
  Own,   // the terminal's own modes, as the program found them
  Quiet, // line mode without echo: keys typed while an entry is drawn
  Raw,   // one key at a time, unechoed: the pause
};

// Installs the signal handlers, except for signals that were ignored when
// the program started, which stay ignored.  `terminal`: standard input is
// a terminal whose modes may be changed.
void prepareTerminalModes(bool terminal);

// Switches the terminal's modes; with `flush`, input not yet read is
// dropped.  Signals are held off while the modes and the record of them
// change together.  Does nothing without a terminal.
void setKeyModes(KeyModes modes, bool flush);

// What the program changed of the terminal's colours, and so what it gives
// back on every way out.
enum class ColoursChanged {
  None,
  Text,   // the attributes of text: given back with SGR 0
  Window, // the window's default colours too: OSC 110 and 111 first
};
void noteColoursChanged(ColoursChanged what);
// The sequence that gives the colours back, empty when none changed.
const char *defaultColours();

#endif
