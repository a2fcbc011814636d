#ifndef VELLUM_CONSOLE_SCHEME_H
#define VELLUM_CONSOLE_SCHEME_H

// Whether two colour digits make a scheme the "color" command would take:
// both in the sixteen-colour palette, and not equal (text the colour of its
// own background).
inline bool isScheme(int background, int foreground) {
  return background >= 0 && background <= 0xF && foreground >= 0 && foreground <= 0xF && background != foreground;
}

#endif
