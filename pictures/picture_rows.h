#ifndef VELLUM_PICTURE_ROWS_H
#define VELLUM_PICTURE_ROWS_H

#include <cstddef>
#include <iostream>

// A picture kept as a table of rows, each written as one literal followed
// by an end-of-line that flushes, so a slow console shows it row by row.
template <std::size_t N>
inline void writeRows(const char *const (&rows)[N]) {
  for (const char *row : rows) {
    std::cout << row << std::endl;
  }
}

#endif
