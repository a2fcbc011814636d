// The menu screen: exact bytes, line lengths and the grid of its entries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture_measure.h"
#include "shell/menu.h"
#include "shell/menu_loop.h"

namespace {

// The empty row of the box that follows the top rule and each row of entries: a tab, the two "$"
// edges and spaces between them.
const std::string kFrame = "\t$                                                              $";

TEST(Menu, WritesItsExactBytesAndLeavesTheFlushToTheCaller) {
  std::string expected = "\n";
  expected += "\t========================千里之行始于足下========================\n";
  expected += "\n";
  expected += "\t************************Vellumorascopia*************************\n";
  expected += kFrame + "\n";
  // Eight rows of three entries each, every one followed by a frame row.
  for (const char *row : {
           "\t$       1.520中国          2.Bear          3.Horse             $",
           "\t$       4.Bird             5.Kitty         6.Mouse & Lion      $",
           "\t$       7.Lady             8.Buddha        9.Heart             $",
           "\t$      10.Cupid           11.Couple       12.Girl's Face       $",
           "\t$      13.Girl            14.Boy          15.Pinocchio         $",
           "\t$      16.Boat            17.Cars         18.Plane             $",
           "\t$      19.Sword           20.WhiteHouse   21.Church & Temple   $",
           "\t$      22.Book            23.Squidward    24.Exit              $",
       }) {
    expected += row + std::string("\n") + kFrame + "\n";
  }
  // captureWithFlushes records each flush as measure::kFlush in the output, so its absence shows
  // the menu never flushed.
  const std::string out = measure::captureWithFlushes(showMenu);
  // The closing line's label is free text; everything else is fixed.
  const std::size_t closing = out.rfind('\t');
  EXPECT_EQ(out.substr(0, closing), expected);
  EXPECT_EQ(out.back(), '\n');
  EXPECT_EQ(out.find(measure::kFlush), std::string::npos) << "the menu leaves with the prompt, in one write";
}

TEST(Menu, EveryLineIsATabAndSixtyFourColumns) {
  const std::vector<std::string> lines = measure::splitLines(measure::capture(showMenu));
  ASSERT_EQ(lines.size(), 23u); // 22 lines and nothing after the last newline
  EXPECT_EQ(lines.back(), "");
  for (std::size_t i = 0; i < 22; ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + lines[i]);
    if (i == 0 || i == 2) {
      EXPECT_EQ(lines[i], "");
      continue;
    }
    EXPECT_EQ(measure::leadingTabs(lines[i]), 1);
    EXPECT_EQ(measure::displayWidth(lines[i]), 72);
    std::string why;
    EXPECT_TRUE(measure::isConsoleText(lines[i], &why)) << why;
  }
  // The closing line: 18 "*", a 28-column label, 18 "*".
  const std::string &closing = lines[21];
  // These are byte offsets: index 0 is the tab, 1 to 18 are stars, the label fills 19 to 46, and
  // substr(47) must be exactly 18 stars with nothing after them. The label's first and last bytes
  // must not be stars.
  EXPECT_EQ(closing.substr(1, 18), std::string(18, '*'));
  EXPECT_EQ(closing.substr(47), std::string(18, '*'));
  EXPECT_NE(closing[19], '*');
  EXPECT_NE(closing[46], '*');
}

// The entries' names, by number.
const char *const kLabels[] = {"520中国", "Bear",   "Horse",     "Bird",       "Kitty",
                               "Mouse & Lion", "Lady", "Buddha", "Heart", "Cupid", "Couple", "Girl's Face",
                               "Girl",    "Boy",    "Pinocchio", "Boat",       "Cars",
                               "Plane",   "Sword",  "WhiteHouse", "Church & Temple", "Book", "Squidward", "Exit"};

TEST(Menu, EntriesStandOnTheGrid) {
  const char *const *labels = kLabels;
  const int dotColumns[] = {9, 28, 44}; // counted from the box's left "$" at column 8
  const std::vector<std::string> lines = measure::splitLines(measure::capture(showMenu));
  for (int n = 1; n <= 24; ++n) {
    const std::string &row = lines[static_cast<std::size_t>(5 + 2 * ((n - 1) / 3))];
    const int dot = 8 + dotColumns[(n - 1) % 3];
    const std::string number = std::to_string(n);
    const std::string expected = number + "." + labels[n - 1];
    EXPECT_EQ(measure::textAtColumn(row, dot - static_cast<int>(number.size())).substr(0, expected.size()), expected)
        << "entry " << n;
    EXPECT_EQ(measure::textAtColumn(row, dot - static_cast<int>(number.size()) - 1).substr(0, 1), " ");
  }
  // The lines from the first frame row to the last entry row hold a "$" at column 8, and nothing
  // but the "$" from column 71 on.
  for (std::size_t i = 4; i <= 20; ++i) {
    EXPECT_EQ(measure::textAtColumn(lines[i], 8).substr(0, 1), "$");
    EXPECT_EQ(measure::textAtColumn(lines[i], 71), "$");
  }
}

TEST(Menu, TheListNamesEveryEntryAsTheMenuDoes) {
  const std::vector<std::string> lines = measure::splitLines(measure::capture(listEntries));
  ASSERT_EQ(lines.size(), 25u); // 24 lines and nothing after the last newline
  for (int n = 1; n <= 24; ++n) {
    // The list gives each entry on its own line as the number, two spaces and the same label the
    // menu shows, in menu order.
    EXPECT_EQ(lines[static_cast<std::size_t>(n - 1)], std::to_string(n) + "  " + kLabels[n - 1]);
  }
}

} // namespace
