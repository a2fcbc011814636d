/*
 * Turns a Windows console attribute byte into a terminal's SGR sequence. The colour bits of each
 * nibble are put in ANSI's order and moved into the normal or bright range. A scheme's own colours
 * fall back to the terminal's defaults.
 */
#include "console/sgr_colours.h"

#include <cstdio>

namespace {

// Windows colour bits are blue 1, green 2, red 4; ANSI's are red 1,
// green 2, blue 4.  Intensity selects the bright range.
int ansiColour(unsigned nibble) {
  // Windows 1 (blue) becomes ANSI 4, and 6 (green and red) becomes 3 (yellow).
  return static_cast<int>(((nibble & 4u) >> 2) | (nibble & 2u) | ((nibble & 1u) << 2));
}

std::string sgr(int fgCode, int bgCode) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "\033[%d;%dm", fgCode, bgCode);
  return buffer;
}

int foregroundCode(unsigned attribute) {
  const unsigned fg = attribute & 0xFu;
  return ((fg & 8u) != 0 ? 90 : 30) + ansiColour(fg);
}

int backgroundCode(unsigned attribute) {
  const unsigned bg = (attribute >> 4) & 0xFu;
  return ((bg & 8u) != 0 ? 100 : 40) + ansiColour(bg);
}

} // namespace

std::string attributeSequence(unsigned attribute, int scheme) {
  attribute &= 0xFFu;
  if (scheme != kNoScheme && attribute == static_cast<unsigned>(scheme)) {
    return "\033[39;49m";
  }
  // Under scheme 0x17, attribute 0x1E has the scheme's background nibble 1, so it gets the default
  // background (49).
  const bool ownBackground = scheme == kNoScheme || (attribute >> 4) == ((static_cast<unsigned>(scheme) >> 4) & 0xFu);
  return sgr(foregroundCode(attribute), ownBackground ? 49 : backgroundCode(attribute));
}

