// The colours a terminal is given, against the Windows console's default
// palette as Microsoft publishes it: every palette entry as a window
// colour and as text, and every menu entry's scheme and highlight.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console/posix/terminal_sequences.h"
#include "console/scheme.h"
#include "console/sgr_colours.h"
#include "picture_measure.h"
#include "shell/menu_entries.h"

namespace {

struct Published {
  const char *name;
  int red, green, blue;
  // The nearest of xterm's 256 colours (its 6x6x6 cube and grey ramp),
  // worked out once from the values beside it.
  int xterm;
  // The ANSI colour a terminal shows for it: SGR 30 to 37, or 90 to 97 for
  // the bright half.
  int sgr;
};

// The console's default palette, Campbell, by colour digit (as "color /?"
// numbers them).
const Published kCampbell[16] = {
    {"black", 12, 12, 12, 232, 30},           {"blue", 0, 55, 218, 26, 34},
    {"green", 19, 161, 14, 34, 32},           {"aqua", 58, 150, 221, 68, 36},
    {"red", 197, 15, 31, 160, 31},            {"purple", 136, 23, 152, 90, 35},
    {"yellow", 193, 156, 0, 142, 33},         {"white", 204, 204, 204, 252, 37},
    {"gray", 118, 118, 118, 243, 90},         {"light blue", 59, 120, 255, 69, 94},
    {"light green", 22, 198, 12, 40, 92},     {"light aqua", 97, 214, 214, 80, 96},
    {"light red", 231, 72, 86, 167, 91},      {"light purple", 180, 0, 158, 127, 95},
    {"light yellow", 249, 241, 165, 229, 93}, {"bright white", 242, 242, 242, 255, 97},
};

// A default colour set to a palette entry: OSC 10 is the foreground, OSC 11
// the background.
std::string dynamicColour(int osc, int digit) {
  const Published &c = kCampbell[digit];
  char text[40];
  std::snprintf(text, sizeof text, "\033]%d;rgb:%02x/%02x/%02x\033\\", osc, c.red, c.green, c.blue);
  return text;
}

std::string published(int background, int foreground) {
  return dynamicColour(11, background) + dynamicColour(10, foreground) + "\033[39;49m";
}

std::string painted(int background, int foreground) {
  char text[40];
  std::snprintf(text, sizeof text, "\033[38;5;%d;48;5;%dm", kCampbell[foreground].xterm, kCampbell[background].xterm);
  return text;
}

std::string sgr(int foreground, int background) {
  char text[16];
  std::snprintf(text, sizeof text, "\033[%d;%dm", foreground, background);
  return text;
}

std::string digits(int background, int foreground) {
  return std::string(kCampbell[background].name) + " behind " + kCampbell[foreground].name;
}

TEST(Palette, EverySchemeGivesTheWindowThePublishedColours) {
  for (int background = 0; background < 16; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      if (background == foreground) {
        continue;
      }
      SCOPED_TRACE(digits(background, foreground));
      EXPECT_EQ(schemeSequence(background, foreground), published(background, foreground));
      EXPECT_EQ(schemeSequence(background, foreground, WindowColours::Painted),
                painted(background, foreground) + "\033[J");
    }
  }
}

TEST(Palette, TextTakesTheAnsiColourOfEachDigit) {
  for (int digit = 0; digit < 16; ++digit) {
    SCOPED_TRACE(kCampbell[digit].name);
    // As text on the window's own background.
    EXPECT_EQ(attributeSequence(static_cast<unsigned>(digit), kNoScheme), sgr(kCampbell[digit].sgr, 49));
    // Black text on it as a background, in a purple window.
    if (digit != 5) {
      EXPECT_EQ(attributeSequence(static_cast<unsigned>(digit * 16), 0x5F), sgr(30, kCampbell[digit].sgr + 10));
    }
  }
}

unsigned attributeSetBy(void (*setter)()) {
  unsigned attribute = 0x100;
  std::sscanf(measure::capture(setter).c_str(), "<attr %X>", &attribute);
  return attribute;
}

TEST(Palette, EveryMenuEntryShowsItsSchemeAndHighlightInThePublishedColours) {
  for (int number = 1; number <= kMenuEntryCount; ++number) {
    const MenuEntry &entry = kMenuEntries[number - 1];
    const int background = entry.schemeBackground;
    const int foreground = entry.schemeForeground;
    SCOPED_TRACE("entry " + std::to_string(number) + " " + entry.label);
    ASSERT_TRUE(isScheme(background, foreground)) << "the console refuses it: the window would keep its colours";
    SCOPED_TRACE(digits(background, foreground));
    EXPECT_EQ(schemeSequence(background, foreground), published(background, foreground));

    const unsigned highlight = attributeSetBy(entry.highlight);
    ASSERT_LT(highlight, 0x100u) << "the highlight sets no colour";
    const int ink = static_cast<int>(highlight & 0xFu);
    EXPECT_EQ(static_cast<int>(highlight >> 4), background) << "the pictures are drawn on the window's background";
    EXPECT_NE(ink, background) << "the pictures would not show";
    // A window that cannot be recoloured is painted, highlight included.
    EXPECT_EQ(paintedAttributeSequence(highlight), painted(background, ink));
  }
}

} // namespace
