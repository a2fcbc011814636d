#ifndef VELLUM_CONSOLE_TERMINAL_SEQUENCES_H
#define VELLUM_CONSOLE_TERMINAL_SEQUENCES_H

// How a terminal is told the Windows console's colours for a whole-window
// scheme: xterm dynamic colours (OSC 10/11).  Text attributes are SGR
// (console/sgr_colours.h).

#include <string>


// Whether colour sequences may be written at all: only to a terminal, and
// not when NO_COLOR is set to something or the terminal is "dumb".
bool terminalWantsColour(bool outputIsTerminal, const char *noColor, const char *term);

// How the whole window takes a scheme.
enum class WindowColours {
  // The terminal's default colours become the scheme's (xterm dynamic
  // colours, OSC 10 and 11): the whole window changes, text already there
  // included, and the colours read back are put back at the end (or, where
  // none were read, the terminal resets them: OSC 110 and 111).
  Dynamic,
  // The same, passed through GNU screen to the terminal it runs in, which
  // screen would not ask nor reset.
  ThroughScreen,
  // For a terminal whose colours cannot be read nor reset (rxvt-unicode,
  // the Linux console): its defaults are never touched.  The scheme is
  // painted from the cursor down, and text after it is in the scheme's
  // explicit colours.
  Painted,
};

// What asks the terminal for its default colours, followed by the device
// attributes query that every terminal answers last.
std::string colourQueries(WindowColours how);

// Chooses how, from what was read: both colours (`read`), whether screen
// is in between, and TERM.
WindowColours chooseWindowColours(bool read, bool throughScreen, const char *term);

// The sequence that recolours the whole window to the scheme and makes
// plain text use it.
std::string schemeSequence(int background, int foreground, WindowColours how = WindowColours::Dynamic);

// A text attribute in a painted window: both colours explicit, and the
// console's own palette (its nearest in the 256 colours terminals have),
// as the window's default colours are not the scheme's.
std::string paintedAttributeSequence(unsigned attribute);

// What gives the window its own colours back, given the colours read
// ("rgb:..."; empty where none was read).
std::string windowColoursBack(const std::string &foreground, const std::string &background, WindowColours how);

#endif
