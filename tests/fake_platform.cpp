// Stands in for the console in tests.  Every console call leaves a marker
// in std::cout, so a test sees colours and pauses in order with the text;
// a keystroke is one line of std::cin, as with input that is not a terminal.

#include <cstdio>
#include <iostream>

#include "console/console_platform.h"
#include "console/line_key.h"

void platformPrepareStreams(ColourWish) {}

// The tests see a failed stream in the stream itself.
const char *platformStreamError() { return nullptr; }

void platformSetTextAttribute(unsigned short attribute) {
  char marker[16];
  std::snprintf(marker, sizeof marker, "<attr %02X>", attribute);
  std::cout << marker;
}

// The marker names the scheme as the "color" command would: "<color 3f>".
void platformSetScheme(int background, int foreground) {
  char marker[16];
  std::snprintf(marker, sizeof marker, "<color %x%x>", background & 0xF, foreground & 0xF);
  std::cout << marker;
}

void platformQuietenKeys() { std::cout << "<quiet>"; }

void platformDiscardTypedInput() { std::cout << "<discard>"; }

int platformReadKey() { return readLineAsKey(); }

void platformEnd() {}
