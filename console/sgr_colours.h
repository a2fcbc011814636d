#ifndef VELLUM_CONSOLE_SGR_COLOURS_H
#define VELLUM_CONSOLE_SGR_COLOURS_H

// A Windows console text attribute as a terminal's SGR sequence: the way
// colours reach a terminal, and a file or pipe when colours are asked for.

#include <string>

// No scheme: the window has its own colours.
constexpr int kNoScheme = -1;

// The SGR sequence for a text attribute (background * 16 + foreground),
// given the scheme's attribute, or kNoScheme.  Text in the scheme's own
// colours is written in the terminal's default colours (39;49), which the
// scheme has made its colours: once the window's own colours come back,
// that text reads in them.  A background equal to the scheme's is the
// default background too.  Without a scheme every background is the
// window's own: the window belongs to the terminal's user.  Foregrounds are
// the bright 16-colour range when the intensity bit is set.
std::string attributeSequence(unsigned attribute, int scheme);

#endif
