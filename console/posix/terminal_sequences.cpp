#include "console/posix/terminal_sequences.h"

#include <cstdio>
#include <cstring>

namespace {

// The Windows console's default palette (Campbell), by colour digit.
const unsigned kPalette[16] = {
    0x0C0C0C, 0x0037DA, 0x13A10E, 0x3A96DD, 0xC50F1F, 0x881798, 0xC19C00, 0xCCCCCC,
    0x767676, 0x3B78FF, 0x16C60C, 0x61D6D6, 0xE74856, 0xB4009E, 0xF9F1A5, 0xF2F2F2,
};

void appendDynamicColour(std::string &out, int osc, unsigned rgb) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "\033]%d;rgb:%02x/%02x/%02x\033\\", osc, (rgb >> 16) & 0xFFu,
                (rgb >> 8) & 0xFFu, rgb & 0xFFu);
  out += buffer;
}

} // namespace

bool terminalWantsColour(bool outputIsTerminal, const char *noColor, const char *term) {
  if (!outputIsTerminal) {
    return false;
  }
  if (noColor != nullptr && noColor[0] != '\0') {
    return false;
  }
  return term == nullptr || std::strcmp(term, "dumb") != 0;
}

std::string schemeSequence(int background, int foreground) {
  std::string out;
  appendDynamicColour(out, 11, kPalette[background & 0xF]);
  appendDynamicColour(out, 10, kPalette[foreground & 0xF]);
  out += "\033[39;49m";
  return out;
}
