// Writes 90 rows of Chinese through the console text path without a flush
// between them, so that characters straddle the boundaries of the output
// buffer.  The rows are 101 bytes long, so the characters sit at odd byte
// offsets in one row and at even ones in the next: a boundary of any size
// falls inside a character somewhere.

#include <iostream>

#include "console/console_platform.h"

int main() {
  platformPrepareStreams(ColourWish::Auto);
  const char *const row = "春夏秋冬东南西北上下春夏秋冬东南西北上下春夏秋冬东南西北上下"
                          "春夏秋冬东南西北上下春夏秋冬东南西北上下\n";
  std::cout << "x\n";
  for (int i = 0; i < 90; ++i) {
    std::cout << row;
  }
  std::cout << "end of rows" << std::endl;
  return 0;
}
