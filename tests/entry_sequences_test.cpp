// Entries that draw two pictures, or a picture and the farewell, as the
// whole sequence of lines the user sees between the prompt and the pause.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture_measure.h"
#include "pictures/pictures.h"
#include "shell/menu_loop.h"

namespace {

// A run of lines: `count` empty lines, or `count` rows of a picture, the
// drawn ones starting with `tabs` tabs (none for pictures indented with
// spaces only).
struct Lines {
  int count;
  bool empty;
  int tabs;
};

Lines empty(int count) { return {count, true, 0}; }
Lines rows(int count, int tabs) { return {count, false, tabs}; }

struct Sequence {
  int entry;
  std::vector<Lines> lines;
};

int drawnEntry = 0;

// What an entry draws, between the highlight marker and the normal-text
// marker the fake console leaves in the output.
std::string drawnBy(int entry) {
  drawnEntry = entry;
  const std::string text = measure::capture([] { drawEntry(drawnEntry); });
  const std::size_t start = text.find('>') + 1;
  return text.substr(start, text.rfind("<attr") - start);
}

void PrintTo(const Sequence &s, std::ostream *os) { *os << "entry " << s.entry; }

class SequenceTest : public testing::TestWithParam<Sequence> {};

TEST_P(SequenceTest, LinesFollowEachOtherAsDrawn) {
  const std::vector<std::string> lines = measure::splitLines(drawnBy(GetParam().entry));
  std::size_t at = 0;
  for (const Lines &run : GetParam().lines) {
    for (int i = 0; i < run.count; ++i, ++at) {
      ASSERT_LT(at, lines.size()) << "the output ends early";
      const std::string &line = lines[at];
      SCOPED_TRACE("line " + std::to_string(at + 1) + ": " + line);
      if (run.empty) {
        EXPECT_EQ(line, "");
      } else if (line.find_first_not_of("\t ") != std::string::npos) {
        // A picture's row may be blank: blank rows count among its rows
        // (the second car's first ones stay empty, clear of the first
        // car's wheels). A line too many or too few still shows in the
        // count below.
        EXPECT_EQ(measure::leadingTabs(line), run.tabs);
      }
    }
  }
  // The last newline closes the last line: nothing after it.
  ASSERT_EQ(lines.size(), at + 1);
  EXPECT_EQ(lines[at], "");
}

const Sequence kSequences[] = {
    // The mouse's closing end-of-line and the lion's opening one.
    {6, {empty(1), rows(12, 3), empty(2), rows(13, 2)}},
    // The second car on the line after the first.
    {17, {rows(14, 1), rows(15, 0)}},
    // One empty line between church and temple.
    {21, {rows(32, 0), empty(1), rows(27, 0)}},
    // Two empty lines between house and book.
    {22, {empty(2), rows(11, 3), empty(2), rows(7, 1)}},
};

INSTANTIATE_TEST_SUITE_P(Entries, SequenceTest, testing::ValuesIn(kSequences),
                         [](const testing::TestParamInfo<Sequence> &p) { return "entry" + std::to_string(p.param.entry); });

TEST(ExitSequence, BuddhaThenTheFarewellWhileHighlighted) {
  const std::string drawn = drawnBy(24);
  const std::string buddha = measure::capture(printBuddha);
  ASSERT_EQ(drawn.substr(0, buddha.size()), buddha);
  EXPECT_EQ(drawn.substr(buddha.size()), "\n\tThank you! ~~Bye~~\n\n");
  const std::vector<std::string> lines = measure::splitLines(buddha);
  EXPECT_EQ(lines.size(), 19u) << "18 rows, each closed by its end-of-line";
}

} // namespace
