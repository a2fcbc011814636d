#include "console/posix/terminal_sequences.h"

#include "console/posix/terminal_replies.h"
#include "console/sgr_colours.h"

#include <cstdio>
#include <cstring>

namespace {

// The Windows console's default palette (Campbell), by colour digit.
const unsigned kPalette[16] = {
    0x0C0C0C, 0x0037DA, 0x13A10E, 0x3A96DD, 0xC50F1F, 0x881798, 0xC19C00, 0xCCCCCC,
    0x767676, 0x3B78FF, 0x16C60C, 0x61D6D6, 0xE74856, 0xB4009E, 0xF9F1A5, 0xF2F2F2,
};

// The nearest of the 256 colours of xterm and most terminals: the 6x6x6
// cube from 16 and the grey ramp from 232.
int nearest256(unsigned rgb) {
  const int channel[3] = {static_cast<int>((rgb >> 16) & 0xFFu), static_cast<int>((rgb >> 8) & 0xFFu),
                          static_cast<int>(rgb & 0xFFu)};
  const int levels[6] = {0, 95, 135, 175, 215, 255};
  int best = 16;
  long bestDistance = -1;
  const auto consider = [&](int index, const int (&candidate)[3]) {
    long distance = 0;
    for (int i = 0; i < 3; ++i) {
      distance += static_cast<long>(channel[i] - candidate[i]) * (channel[i] - candidate[i]);
    }
    if (bestDistance < 0 || distance < bestDistance) {
      best = index;
      bestDistance = distance;
    }
  };
  for (int i = 0; i < 216; ++i) {
    const int cube[3] = {levels[i / 36], levels[(i / 6) % 6], levels[i % 6]};
    consider(16 + i, cube);
  }
  for (int i = 0; i < 24; ++i) {
    const int grey[3] = {8 + 10 * i, 8 + 10 * i, 8 + 10 * i};
    consider(232 + i, grey);
  }
  return best;
}

// An OSC sequence; through screen, wrapped so that screen hands it on to
// its terminal (and ended by BEL, as ST would end the wrapping).
std::string operatingSystemCommand(const std::string &text, WindowColours how) {
  if (how == WindowColours::ThroughScreen) {
    return "\033P\033]" + text + "\007\033\\";
  }
  return "\033]" + text + "\033\\";
}

std::string dynamicColour(int osc, unsigned rgb, WindowColours how) {
  char text[32];
  std::snprintf(text, sizeof text, "%d;rgb:%02x/%02x/%02x", osc, (rgb >> 16) & 0xFFu, (rgb >> 8) & 0xFFu,
                rgb & 0xFFu);
  return operatingSystemCommand(text, how);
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

std::string colourQueries(WindowColours how) {
  if (how == WindowColours::ThroughScreen) {
    // The device attributes too, or screen would answer them itself before
    // its terminal has answered the colours.
    return operatingSystemCommand("10;?", how) + operatingSystemCommand("11;?", how) + "\033P\033[c\033\\";
  }
  return kColourQueries;
}

WindowColours chooseWindowColours(bool read, bool throughScreen, const char *term) {
  if (read) {
    return throughScreen ? WindowColours::ThroughScreen : WindowColours::Dynamic;
  }
  // These terminals neither report nor reset their default colours: once
  // changed, the user's colours could never come back.
  const bool cannotReset = throughScreen || (term != nullptr && (std::strncmp(term, "rxvt", 4) == 0 ||
                                                                  std::strcmp(term, "linux") == 0));
  return cannotReset ? WindowColours::Painted : WindowColours::Dynamic;
}

std::string schemeSequence(int background, int foreground, WindowColours how) {
  if (how == WindowColours::Painted) {
    // Erasing paints in the current background, from the cursor down.
    return paintedAttributeSequence(static_cast<unsigned>(background * 16 + foreground)) + "\033[J";
  }
  return dynamicColour(11, kPalette[background & 0xF], how) + dynamicColour(10, kPalette[foreground & 0xF], how) +
         "\033[39;49m";
}

std::string paintedAttributeSequence(unsigned attribute) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "\033[38;5;%d;48;5;%dm", nearest256(kPalette[attribute & 0xFu]),
                nearest256(kPalette[(attribute >> 4) & 0xFu]));
  return buffer;
}

std::string windowColoursBack(const std::string &foreground, const std::string &background, WindowColours how) {
  if (how == WindowColours::Painted) {
    // What was painted below the cursor goes; the rest scrolls away.
    return "\033[0m\033[J";
  }
  return operatingSystemCommand(foreground.empty() ? "110" : "10;" + foreground, how) +
         operatingSystemCommand(background.empty() ? "111" : "11;" + background, how);
}
