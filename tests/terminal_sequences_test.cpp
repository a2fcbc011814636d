// How the Windows console's colours are spoken to a terminal.

#include <gtest/gtest.h>

#include "console/posix/terminal_sequences.h"
#include "console/scheme.h"
#include "console/sgr_colours.h"

namespace {

TEST(TerminalWantsColour, OnlyOnAColourTerminal) {
  struct Case {
    bool isTerminal;
    const char *noColor;
    const char *term;
    bool wanted;
  };
  const Case cases[] = {
      {true, nullptr, "xterm-256color", true},
      {true, "", "xterm-256color", true}, // NO_COLOR counts only when not empty
      {true, nullptr, nullptr, true},
      {false, nullptr, "xterm-256color", false},
      {true, "1", "xterm-256color", false},
      {true, nullptr, "dumb", false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(terminalWantsColour(c.isTerminal, c.noColor, c.term), c.wanted)
        << c.isTerminal << " NO_COLOR=" << (c.noColor ? c.noColor : "(unset)") << " TERM=" << (c.term ? c.term : "(unset)");
  }
}

TEST(Scheme, TakesTwoDifferentPaletteDigits) {
  EXPECT_TRUE(isScheme(3, 15));
  EXPECT_TRUE(isScheme(15, 0));
  const int refused[][2] = {{3, 3}, {-1, 15}, {3, 16}, {16, 3}};
  for (const auto &digits : refused) {
    EXPECT_FALSE(isScheme(digits[0], digits[1])) << digits[0] << "," << digits[1];
  }
}

TEST(SchemeSequence, SetsDefaultColoursFromTheConsolePalette) {
  // Aqua (3) behind bright white (f), then plain text takes them.
  EXPECT_EQ(schemeSequence(3, 15), "\033]11;rgb:3a/96/dd\033\\\033]10;rgb:f2/f2/f2\033\\\033[39;49m");
  EXPECT_EQ(schemeSequence(0, 15), "\033]11;rgb:0c/0c/0c\033\\\033]10;rgb:f2/f2/f2\033\\\033[39;49m");
  EXPECT_EQ(schemeSequence(9, 15), "\033]11;rgb:3b/78/ff\033\\\033]10;rgb:f2/f2/f2\033\\\033[39;49m");
}

TEST(AttributeSequence, MapsWindowsBitsToSgr) {
  struct Case {
    unsigned attribute;
    int scheme;
    const char *sgr;
  };
  const Case cases[] = {
      {0x3B, 0x3F, "\033[96;49m"},      // cyan highlight on the scheme's own background
      {0x3E, 0x3F, "\033[93;49m"},      // yellow
      {0x0C, 0x0F, "\033[91;49m"},      // red on black, scheme 0f
      {0x9A, 0x9F, "\033[92;49m"},      // green on light blue
      {0x5F, 0x5F, "\033[39;49m"},      // the scheme's own colours: the window's defaults
      {0x4F, 0x4F, "\033[39;49m"},
      {0x1D, 0x1F, "\033[95;49m"},      // magenta
      {0x3B, kNoScheme, "\033[96;49m"}, // before any scheme: the window's own background
      {0x3F, kNoScheme, "\033[97;49m"}, // and its own foreground is not the scheme's
      {0x10, 0x3F, "\033[30;44m"},      // black on blue, not the scheme's background
      {0xF0, 0x3F, "\033[30;107m"},     // bright white background
      {0xCC, kNoScheme, "\033[91;49m"},
      {0xCC, 0x3F, "\033[91;101m"}, // light red on aqua
      {0xDD, 0xDF, "\033[95;49m"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(attributeSequence(c.attribute, c.scheme), c.sgr)
        << std::hex << c.attribute << " on scheme " << c.scheme;
  }
}

TEST(WindowColours, ChosenByWhatTheTerminalCanGiveBack) {
  struct Case {
    bool read;
    bool throughScreen;
    const char *term;
    WindowColours how;
  };
  const Case cases[] = {
      {true, false, "xterm-256color", WindowColours::Dynamic},
      {true, true, "screen", WindowColours::ThroughScreen},
      {false, false, "xterm-256color", WindowColours::Dynamic}, // it resets them (OSC 110/111)
      {false, false, "tmux-256color", WindowColours::Dynamic},
      {false, false, nullptr, WindowColours::Dynamic},
      {false, false, "rxvt-unicode-256color", WindowColours::Painted},
      {false, false, "linux", WindowColours::Painted},
      {false, true, "screen", WindowColours::Painted},
      {true, false, "rxvt-unicode", WindowColours::Dynamic}, // asked in its insecure mode
  };
  for (const Case &c : cases) {
    EXPECT_EQ(chooseWindowColours(c.read, c.throughScreen, c.term), c.how)
        << c.read << c.throughScreen << (c.term != nullptr ? c.term : "(unset)");
  }
}

TEST(WindowColours, PutBackExactlyWhatWasRead) {
  EXPECT_EQ(windowColoursBack("rgb:0000/0000/0000", "rgb:ffff/ffff/dddd", WindowColours::Dynamic),
            "\033]10;rgb:0000/0000/0000\033\\\033]11;rgb:ffff/ffff/dddd\033\\");
  // Where nothing was read, the terminal's own defaults.
  EXPECT_EQ(windowColoursBack("", "rgb:1/2/3", WindowColours::Dynamic), "\033]110\033\\\033]11;rgb:1/2/3\033\\");
  // Screen hands the colours to its terminal, which it would not reset.
  EXPECT_EQ(windowColoursBack("rgb:0/0/0", "rgb:f/f/f", WindowColours::ThroughScreen),
            "\033P\033]10;rgb:0/0/0\007\033\\\033P\033]11;rgb:f/f/f\007\033\\");
  // A painted window: the painted rest of the screen goes.
  EXPECT_EQ(windowColoursBack("", "", WindowColours::Painted), "\033[0m\033[J");
}

TEST(WindowColours, ThroughScreenTheTerminalItselfIsAskedAndAnswersLast) {
  EXPECT_EQ(colourQueries(WindowColours::ThroughScreen),
            "\033P\033]10;?\007\033\\\033P\033]11;?\007\033\\\033P\033[c\033\\");
  EXPECT_EQ(colourQueries(WindowColours::Dynamic), "\033]10;?\033\\\033]11;?\033\\\033[c");
}

TEST(WindowColours, APaintedSchemeUsesTheConsolePaletteExplicitly) {
  // Aqua 3a96dd is xterm colour 68, bright white f2f2f2 colour 255, bright
  // cyan 61d6d6 colour 80: the highlight stays apart from the scheme.
  EXPECT_EQ(schemeSequence(3, 15, WindowColours::Painted), "\033[38;5;255;48;5;68m\033[J");
  EXPECT_EQ(paintedAttributeSequence(0x3B), "\033[38;5;80;48;5;68m");
  EXPECT_EQ(schemeSequence(3, 15, WindowColours::ThroughScreen),
            "\033P\033]11;rgb:3a/96/dd\007\033\\\033P\033]10;rgb:f2/f2/f2\007\033\\\033[39;49m");
}

} // namespace
