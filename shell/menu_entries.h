#ifndef VELLUM_SHELL_MENU_ENTRIES_H
#define VELLUM_SHELL_MENU_ENTRIES_H

// The menu-entry table: what each numbered entry is called in the menu,
// the window's scheme, the highlight its pictures are drawn in, the
// pictures in order, and the normal text of the scheme to return to.
// Everything that knows the entries (the menu screen, the loop, the
// command line) reads them from here.

struct MenuEntry {
  const char *label;
  // The scheme, as the console's colour digits (background, foreground).
  int schemeBackground;
  int schemeForeground;
  void (*highlight)();
  void (*pictures[2])(); // the second may be null
  void (*normal)();
};

// Entry n is kMenuEntries[n - 1]; the last entry is the exit.
extern const MenuEntry kMenuEntries[];
extern const int kMenuEntryCount;

#endif
