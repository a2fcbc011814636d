#include "shell/menu.h"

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

// The whole screen, made once from the entry table and then written whole
// at every pass: the same text every time.
char screen[2048];
std::size_t screenLength = 0;
int column = 0;

// Appends `text` to the screen and moves the column on.  What would not fit
// is left out; the fixed table fits with room to spare.
void put(const char *text) {
  const std::size_t size = std::strlen(text);
  if (screenLength + size > sizeof screen) {
    return;
  }
  std::memcpy(screen + screenLength, text, size);
  screenLength += size;
  column += displayWidth(text);
}

void padTo(int target) {
  while (column < target) {
    put(" ");
  }
}

// One row of the box: the entries `first` to `first + 2`.
void putEntryRow(int first) {
  put("\t"); // before the box: its columns start at the "$"
  column = 0;
  put("$");
  for (int i = 0; i < 3 && first + i <= kMenuEntryCount; ++i) {
    // The number and its dot, the dot on the grid.  Digits by hand: the
    // C library's formatting would cost every start more memory than the
    // whole menu.
    const int entry = first + i;
    char number[4];
    int length = 0;
    if (entry >= 10) {
      number[length++] = static_cast<char>('0' + entry / 10);
    }
    number[length++] = static_cast<char>('0' + entry % 10);
    number[length++] = '.';
    number[length] = '\0';
    padTo(kDotColumns[i] + 1 - length);
    put(number);
    put(kMenuEntries[first + i - 1].label);
  }
  padTo(kRightEdge);
  put("$\n");
}

void composeScreen() {
  put(kHeader);
  put(kFrame);
  for (int first = 1; first <= kMenuEntryCount; first += 3) {
    putEntryRow(first);
    put(kFrame);
  }
  put(kClosing);
}

} // namespace

void showMenu() {
  if (screenLength == 0) {
    composeScreen();
  }
  std::cout.write(screen, static_cast<std::streamsize>(screenLength));
}
