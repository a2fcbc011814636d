#include "console/sgr_colours.h"

#include <cstdio>

namespace {

// Windows colour bits are blue 1, green 2, red 4; ANSI's are red 1,
// green 2, blue 4.  Intensity selects the bright range.
int ansiColour(unsigned nibble) {
  return static_cast<int>(((nibble & 4u) >> 2) | (nibble & 2u) | ((nibble & 1u) << 2));
}

} // namespace

std::string attributeSequence(unsigned attribute, int scheme) {
  attribute &= 0xFFu;
  if (scheme != kNoScheme && attribute == static_cast<unsigned>(scheme)) {
    return "\033[39;49m";
  }
  const unsigned fg = attribute & 0xFu;
  const unsigned bg = (attribute >> 4) & 0xFu;
  const int fgCode = ((fg & 8u) != 0 ? 90 : 30) + ansiColour(fg);
  const int bgCode = scheme == kNoScheme || bg == ((static_cast<unsigned>(scheme) >> 4) & 0xFu)
                         ? 49
                         : ((bg & 8u) != 0 ? 100 : 40) + ansiColour(bg);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "\033[%d;%dm", fgCode, bgCode);
  return buffer;
}
