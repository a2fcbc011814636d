#ifndef VELLUM_CONSOLE_TERMINAL_SEQUENCES_H
#define VELLUM_CONSOLE_TERMINAL_SEQUENCES_H

// How a terminal is told the Windows console's colours: SGR for the text
// attribute, xterm dynamic colours (OSC 10/11) for a whole-window scheme.

#include <string>


// Whether colour sequences may be written at all: only to a terminal, and
// not when NO_COLOR is set to something or the terminal is "dumb".
bool terminalWantsColour(bool outputIsTerminal, const char *noColor, const char *term);

// The sequence that recolours the whole window to the scheme and makes
// plain text use it.
std::string schemeSequence(int background, int foreground);

// The SGR sequence for a text attribute.  A background equal to the current
// scheme's (schemeBackground) becomes the terminal's default background,
// which is then exactly the window's.  Until a scheme is set
// (schemeBackground -1) every background is the window's own: the window
// belongs to the terminal's user.
std::string attributeSequence(unsigned attribute, int schemeBackground);

#endif
