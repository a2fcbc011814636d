#include "shell/menu.h"

#include <cstdio>
#include <cstring>
#include <iostream>

#include "shell/menu_entries.h"

namespace {

const char kHeader[] =
    "\n"
    "\t========================千里之行始于足下========================\n"
    "\n"
    "\t************************Vellumorascopia*************************\n";
// The box spans columns 8 to 71: a tab, then 64 columns per line.
const char kFrame[] = "\t$                                                              $\n";
const char kClosing[] = "\t****************** Choose one and press Enter ******************\n";

// Three entries to a row.  Counting the box's left "$" as column 0, the dot
// after each number stands at these columns, and the right "$" at 63.
const int kDotColumns[] = {9, 28, 44};
const int kRightEdge = 63;

// A Chinese console gives every non-ASCII character two columns.
int displayWidth(const char *utf8) {
  int columns = 0;
  for (const char *c = utf8; *c != '\0'; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte < 0x80) {
      ++columns;
    } else if ((byte & 0xC0) == 0xC0) {
      columns += 2;
    }
  }
  return columns;
}

// Appends `text` to `row` and moves the column on.  Every label fits: the
// table is fixed.
void put(char *row, std::size_t &length, int &column, const char *text) {
  const std::size_t size = std::strlen(text);
  std::memcpy(row + length, text, size);
  length += size;
  column += displayWidth(text);
}

void padTo(char *row, std::size_t &length, int &column, int target) {
  while (column < target) {
    row[length++] = ' ';
    ++column;
  }
}

// One row of the box: the entries `first` to `first + 2`.
void writeEntryRow(int first) {
  char row[128];
  row[0] = '\t'; // before the box: its columns start at the "$"
  std::size_t length = 1;
  int column = 0;
  put(row, length, column, "$");
  for (int i = 0; i < 3; ++i) {
    char number[8];
    const int written = std::snprintf(number, sizeof number, "%d.", first + i);
    padTo(row, length, column, kDotColumns[i] + 1 - written);
    put(row, length, column, number);
    put(row, length, column, kMenuEntries[first + i - 1].label);
  }
  padTo(row, length, column, kRightEdge);
  put(row, length, column, "$\n");
  std::cout.write(row, static_cast<std::streamsize>(length));
}

} // namespace

void showMenu() {
  std::cout.write(kHeader, sizeof kHeader - 1);
  std::cout.write(kFrame, sizeof kFrame - 1);
  for (int first = 1; first <= kMenuEntryCount; first += 3) {
    writeEntryRow(first);
    std::cout.write(kFrame, sizeof kFrame - 1);
  }
  std::cout.write(kClosing, sizeof kClosing - 1);
}
