#ifndef VELLUM_PICTURE_ROWS_H
#define VELLUM_PICTURE_ROWS_H

#include <cstddef>
#include <iostream>

// A picture kept as a table of rows, each written as one literal and a
// newline.  Nothing is flushed: the picture leaves with the rest of the
// screen when the program next waits.
template <std::size_t N>
inline void writeRows(const char *const (&rows)[N]) {
  for (const char *row : rows) {
    std::cout << row << '\n';
  }
}

#endif
