#ifndef VELLUM_CONSOLE_LINE_KEY_H
#define VELLUM_CONSOLE_LINE_KEY_H

#include <iostream>
#include <limits>

// The keystroke when standard input is not a console (a pipe, a file): one
// whole line stands for the key.  Returns -1 at end of input.
inline int readLineAsKey() {
  const int c = std::cin.get();
  if (c == std::char_traits<char>::eof()) {
    return -1;
  }
  if (c != '\n') {
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return c;
}

#endif
