#ifndef VELLUM_CONSOLE_WINDOWS_CONSOLE_ATTRIBUTES_H
#define VELLUM_CONSOLE_WINDOWS_CONSOLE_ATTRIBUTES_H

// The console's colours while the program runs, and what it gets back on
// every way out.  The window belongs to the user: at the end the text
// attribute is the one the console had at the start, and the window's
// look comes back.  Text in the scheme's own colours takes the starting
// colours; the pictures, drawn on the scheme's background, keep their
// highlight on the starting background.  That is what the terminal shows
// on other systems once its own default colours come back.

#include "console/windows/win32.h"

// Notes the console's attribute now, as the one to give back, and has
// Ctrl-C, Ctrl-Break and closing the window give the console back too.
void prepareConsoleAttributes(HANDLE output);

// The attribute of text written from now on.  Until a scheme is set, the
// background stays the window's own.
void useTextAttribute(WORD attribute);

// What the "color" command does: every cell of the screen buffer takes the
// scheme, and so does text written after.
void useScheme(WORD scheme);

// Gives the console its starting text attribute and look back; nothing
// when no colour was changed.  Everything drawn must be on the screen
// first.  Colours are not changed after it.
void giveConsoleBack();

// What a cell's attribute becomes when the console is given back: the
// scheme's own colours become the starting ones, the scheme's background
// becomes the starting background under the cell's own foreground, and
// any other cell is left alone.  Only colours change: the bits that mark
// the halves of a double-width character stay.
WORD givenBackAttribute(WORD cell, WORD scheme, WORD start);

// Held while the console's cells are written, so that no text lands in the
// scheme's colours on a window that is being given back.
class ConsoleHold {
public:
  ConsoleHold();
  ~ConsoleHold();
  ConsoleHold(const ConsoleHold &) = delete;
  ConsoleHold &operator=(const ConsoleHold &) = delete;

private:
  bool held_;
};

#endif
