#ifndef VELLUM_SHELL_MENU_LOOP_H
#define VELLUM_SHELL_MENU_LOOP_H

// The menu loop on std::cin and std::cout: shows the menu, reads a number,
// draws the entry and pauses, until entry 24 or the end of input.
// Returns the exit status, 0.
int runMenu();

// The pause after a picture: waits for one keystroke.  Returns false when
// input has ended instead.
bool selection();

#endif
