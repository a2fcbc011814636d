#ifndef VELLUM_SHELL_MENU_H
#define VELLUM_SHELL_MENU_H

// Writes the main menu (22 lines) below whatever is on screen, in the
// current colours.
void showMenu();

#endif
