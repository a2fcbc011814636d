#ifndef VELLUM_CONSOLE_PLATFORM_H
#define VELLUM_CONSOLE_PLATFORM_H

// What the console can do.  This is the one place where the program meets
// the operating system: each platform implements it in its own file
// (windows/platform_windows.cpp with the console API, posix/platform_posix.cpp with
// terminal sequences and termios), and everything above it stays portable.

// Called once before anything is written: makes std::cout deliver the
// program's GBK text legibly to whatever standard output is.
void platformPrepareOutput();

// Sets the colour attribute (background * 16 + foreground, Windows console
// palette) used by text written after the call.
void platformSetTextAttribute(unsigned short attribute);

// Runs a command-interpreter colour command such as "color 3f": recolours
// the whole window and makes plain text use the scheme.
void platformRunColorCommand(const char *command);

// Drops keystrokes typed ahead, so that they cannot end the next pause.
void platformDiscardTypedInput();

// Waits for one keystroke, unechoed and without Enter, and consumes all of
// it.  Returns -1 at end of input.
int platformReadKey();

#endif
