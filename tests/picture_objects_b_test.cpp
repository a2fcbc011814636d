// The White House stands on a ground rule below two rows of bare spaces.
// The catalogue test only measures the widest row, so a blank row that
// picked up a stray mark, or a rule cut short or drawn with other
// characters, would slip through it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "picture_measure.h"
#include "pictures/pictures.h"

namespace {

constexpr std::size_t kRows = 29;

// The rows of the White House: it writes nothing before its first row and
// closes every row with a newline, so the text after the last one is empty.
std::vector<std::string> whiteHouseRows() {
  std::vector<std::string> lines = measure::splitLines(measure::capture(printWhiteHouse));
  EXPECT_EQ(lines.back(), "");
  lines.pop_back();
  return lines;
}

TEST(PicturesWhiteHouse, TwoRowsOfOnlySpacesAboveTheRule) {
  const std::vector<std::string> rows = whiteHouseRows();
  ASSERT_EQ(rows.size(), kRows);
  for (const std::size_t number : {27u, 28u}) {
    const std::string &row = rows[number - 1];
    SCOPED_TRACE("row " + std::to_string(number) + ": \"" + row + "\"");
    EXPECT_FALSE(row.empty());
    EXPECT_EQ(row.find_first_not_of(' '), std::string::npos);
  }
}

TEST(PicturesWhiteHouse, LastRowIsADashRuleAsWideAsTheBuilding) {
  const std::vector<std::string> rows = whiteHouseRows();
  ASSERT_EQ(rows.size(), kRows);
  const std::string &rule = rows.back();
  EXPECT_EQ(rule.find_first_not_of('-'), std::string::npos) << rule;

  int building = 0;
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    building = std::max(building, measure::displayWidth(rows[i]));
  }
  EXPECT_EQ(measure::displayWidth(rule), building);
}

} // namespace
