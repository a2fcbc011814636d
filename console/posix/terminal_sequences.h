#ifndef VELLUM_CONSOLE_TERMINAL_SEQUENCES_H
#define VELLUM_CONSOLE_TERMINAL_SEQUENCES_H

// How a terminal is told the Windows console's colours for a whole-window
// scheme: xterm dynamic colours (OSC 10/11).  Text attributes are SGR
// (console/sgr_colours.h).

#include <string>


// Whether colour sequences may be written at all: only to a terminal, and
// not when NO_COLOR is set to something or the terminal is "dumb".
bool terminalWantsColour(bool outputIsTerminal, const char *noColor, const char *term);

// The sequence that recolours the whole window to the scheme and makes
// plain text use it.
std::string schemeSequence(int background, int foreground);

#endif
