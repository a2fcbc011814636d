#ifndef VELLUM_CONSOLE_COLOR_COMMAND_H
#define VELLUM_CONSOLE_COLOR_COMMAND_H

#include <cstring>

// The scheme digits of a "color XY" command: background and foreground in
// the console's sixteen-colour palette.  False when the command names no
// valid scheme; like the command itself, equal colours are refused.
inline bool parseColorCommand(const char *command, int *background, int *foreground) {
  const char prefix[] = "color ";
  if (std::strncmp(command, prefix, sizeof prefix - 1) != 0 || std::strlen(command) != sizeof prefix + 1) {
    return false;
  }
  int digits[2];
  for (int i = 0; i < 2; ++i) {
    const char c = command[sizeof prefix - 1 + static_cast<unsigned>(i)];
    digits[i] = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
  }
  if (digits[0] < 0 || digits[1] < 0 || digits[0] == digits[1]) {
    return false;
  }
  *background = digits[0];
  *foreground = digits[1];
  return true;
}

#endif
