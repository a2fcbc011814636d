#ifndef VELLUM_CONSOLE_PLATFORM_H
#define VELLUM_CONSOLE_PLATFORM_H

// What the console can do.  This is the one place where the program meets
// the operating system: each platform implements it in its own folder
// (windows/ with the console API, posix/ with terminal sequences and
// termios), and everything above it stays portable.  The shell and the
// colour setters get their platform when the program is linked: the real
// one, or the fake console that the tests link instead.
//
// Once the streams are prepared, all text goes through std::cout and all
// reading of numbers and lines through std::cin.  The text is UTF-8; the
// platform converts it for the console as it leaves.  Output leaves when
// the program is about to wait for input (the platform's input flushes
// std::cout itself before it waits) and when std::cout is flushed at the
// end.

// Whether the program shows its colours.  Auto: only on a terminal or
// console, and not when NO_COLOR is set to something (nor, on a terminal,
// when it is "dumb").  Always: text colours even into a file or a pipe
// (for "less -R"), though only a terminal or console has a window to
// recolour.  Never: no colour, and no escape sequence at all.
enum class ColourWish { Auto, Always, Never };

// Called once before anything is written or read: makes std::cout deliver
// the program's text legibly to whatever standard output is, and std::cin
// read standard input.
void platformPrepareStreams(ColourWish wish);

// Once standard input or output has failed for good, what failed, as
// "write error: No space left on device" or "read error: Is a directory";
// null while nothing has.  End of input is not an error.  After a failed
// write all further output is dropped.
const char *platformStreamError();

// Sets the colour attribute (background * 16 + foreground, Windows console
// palette) used by text written after the call.
void platformSetTextAttribute(unsigned short attribute);

// Gives the whole window a scheme, as the command interpreter's "color"
// command does ("color 3f" is background 3, foreground 15): recolours it,
// text already there included, and makes plain text use the scheme.  The
// digits are the console's sixteen-colour palette; equal ones are refused.
void platformSetScheme(int background, int foreground);

// The choice is made and its pictures are about to be drawn: keys typed
// from now until the pause are not echoed into them.  Ctrl-C and the other
// signal keys still work.
void platformQuietenKeys();

// Drops keystrokes typed ahead, so that they cannot end the next pause.
void platformDiscardTypedInput();

// Waits for one keystroke, unechoed and without Enter, and consumes all of
// it, however it arrives: the rest of a long key or of a paste is dropped
// before the next read.  Returns -1 at end of input or when reading fails.
int platformReadKey();

// The program is ending: the console gets back what the program changed
// that is the user's (on a terminal its modes, and its default colours).
// Call it on every way out, before the last flush.
void platformEnd();

#endif
