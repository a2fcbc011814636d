// The cat's "!" field must be a full rectangle: the catalogue test only
// checks the widest row, so a short or shifted row would slip through it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture_measure.h"
#include "pictures/pictures.h"

namespace {

constexpr int kFieldLeft = 3;
constexpr int kFieldRight = 76; // last column of the field
constexpr std::size_t kRows = 34;

// The rows of the kitty: the routine opens with one empty line and every
// row is closed by a newline, so the text after the last one is empty.
std::vector<std::string> kittyRows() {
  std::vector<std::string> lines = measure::splitLines(measure::capture(printKitty));
  EXPECT_GE(lines.size(), 2u);
  if (lines.size() < 2) {
    return {};
  }
  EXPECT_EQ(lines.front(), "");
  EXPECT_EQ(lines.back(), "");
  return std::vector<std::string>(lines.begin() + 1, lines.end() - 1);
}

TEST(PicturesKitty, EveryRowFillsColumnsThreeToSeventySix) {
  const std::vector<std::string> rows = kittyRows();
  ASSERT_EQ(rows.size(), kRows);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string &row = rows[i];
    SCOPED_TRACE("row " + std::to_string(i + 1) + ": " + row);
    EXPECT_EQ(row.find_first_not_of(' '), static_cast<std::size_t>(kFieldLeft));
    EXPECT_EQ(measure::displayWidth(row), kFieldRight + 1);
    // Nothing but the drawing: no trailing spaces behind the field's edge.
    EXPECT_EQ(row.size(), static_cast<std::size_t>(kFieldRight + 1));
    // The head and its whiskers stay inside, so both sides stay unbroken.
    EXPECT_EQ(measure::textAtColumn(row, kFieldLeft).substr(0, 1), "!");
    EXPECT_EQ(measure::textAtColumn(row, kFieldRight), "!");
  }
}

TEST(PicturesKitty, TopAndBottomRowsAreSolidField) {
  const std::vector<std::string> rows = kittyRows();
  ASSERT_EQ(rows.size(), kRows);
  const std::string solid = std::string(kFieldLeft, ' ') + std::string(kFieldRight + 1 - kFieldLeft, '!');
  EXPECT_EQ(rows.front(), solid);
  EXPECT_EQ(rows.back(), solid);
}

} // namespace
