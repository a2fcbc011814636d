#ifndef VELLUM_PICTURE_ROWS_H
#define VELLUM_PICTURE_ROWS_H

#include <cstddef>
#include <cstring>
#include <iostream>

// A picture kept as a table of rows, each written as one literal and a
// newline.  Nothing is flushed: the picture leaves with the rest of the
// screen when the program next waits.  The rows go straight into the
// stream's buffer, as there is nothing to format; a failed write still
// fails the stream at its next flush.
template <std::size_t N>
inline void writeRows(const char *const (&rows)[N]) {
  std::streambuf *const out = std::cout.rdbuf();
  for (const char *row : rows) {
    out->sputn(row, static_cast<std::streamsize>(std::strlen(row)));
    out->sputc('\n');
  }
}

#endif
