#ifndef VELLUM_SHELL_MENU_LOOP_H
#define VELLUM_SHELL_MENU_LOOP_H

// The menu loop on std::cin and std::cout: shows the menu, reads a number,
// draws the entry and pauses, until the exit entry or the end of input.
// Returns the exit status, 0.
int runMenu();

// One entry's pictures in its highlight colour, as the menu draws them, but
// on the window's own colours: no scheme, no menu, no pause, no input.
// A number that names no entry draws nothing.
void drawEntry(int number);

// The entries as the menu names them, one per line: "3  Horse".
void listEntries();

#endif
