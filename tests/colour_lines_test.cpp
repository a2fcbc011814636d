// Coloured text into a file or a pipe: every line carries its colours.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/colour_lines.h"

namespace {

// A step: a colour to set (starts with ESC) or text to write.
std::string written(const std::vector<std::string> &steps, bool characterByCharacter) {
  std::stringbuf sink;
  ColourEachLineBuf lines(&sink);
  std::ostream out(&lines);
  for (const std::string &step : steps) {
    if (!step.empty() && step[0] == '\033') {
      lines.setColour(step);
    } else if (characterByCharacter) {
      for (const char c : step) {
        out.put(c);
      }
    } else {
      out << step;
    }
  }
  out.flush();
  return sink.str();
}

TEST(ColourEachLine, EachLineStartsInTheColoursInForce) {
  const std::string red = "\033[91;49m", cyan = "\033[96;49m", reset = "\033[0m";
  struct Case {
    std::vector<std::string> steps;
    std::string expected;
  };
  const Case cases[] = {
      {{"plain\ntext\n"}, "plain\ntext\n"},
      {{red, "\nab\n\ncd\n", reset}, red + "\n" + red + "ab\n" + red + "\n" + red + "cd\n" + reset},
      // A colour set at the start of a line is the only one written there.
      {{red, "ab\n", cyan, "cd\n", reset}, red + "ab\n" + cyan + "cd\n" + reset},
      {{red, "ab", cyan, "cd\nef"}, red + "ab" + cyan + "cd\n" + cyan + "ef"},
      // Nothing follows the last line break: no colour is written after it.
      {{cyan, "ab\n"}, cyan + "ab\n"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(written(c.steps, false), c.expected);
    EXPECT_EQ(written(c.steps, true), c.expected) << "one character at a time";
  }
}

} // namespace
