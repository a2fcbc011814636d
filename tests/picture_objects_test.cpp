// What the measures alone do not show about the objects: the captions of
// the boat, the plane and the sword stand beside the drawing without
// touching it, and the White House stands on a ground rule below two rows
// of bare spaces (the catalogue test only measures the widest row, so a
// blank row that picked up a stray mark, or a rule cut short or drawn with
// other characters, would slip through).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "picture_measure.h"
#include "pictures/pictures.h"

namespace {

enum class Side { LeftOfDrawing, RightOfDrawing };

struct CaptionPlace {
  const char *name;
  void (*routine)();
  const char *caption;
  Side side;
};

const CaptionPlace kPlaces[] = {
    {"BoatMotto", printBoat, "我们的征途是星辰大海~~~", Side::LeftOfDrawing},
    {"PlaneFirstLine", printPlane, "大鹏一日同风起", Side::LeftOfDrawing},
    {"PlaneSecondLine", printPlane, "扶摇直上九万里", Side::LeftOfDrawing},
    {"SwordFirstLine", printSword, "十步杀一人，千里不留行。", Side::RightOfDrawing},
    {"SwordSecondLine", printSword, "事了拂衣去，深藏身与名。", Side::RightOfDrawing},
};

void PrintTo(const CaptionPlace &p, std::ostream *os) { *os << p.name; }

bool blank(const std::string &s) { return s.find_first_not_of(" \t") == std::string::npos; }

class CaptionBesideDrawing : public testing::TestWithParam<CaptionPlace> {};

TEST_P(CaptionBesideDrawing, LeavesAGapOnTheDrawingSideAndNothingOnTheOther) {
  const CaptionPlace &p = GetParam();
  const std::string caption = p.caption;
  std::string line;
  int found = 0;
  for (const std::string &l : measure::splitLines(measure::capture(p.routine))) {
    if (l.find(caption) != std::string::npos) {
      line = l;
      ++found;
    }
  }
  ASSERT_EQ(found, 1) << "the caption should stand on exactly one line";
  SCOPED_TRACE("line: " + line);

  const std::size_t at = line.find(caption);
  const std::string before = line.substr(0, at);
  const std::string after = line.substr(at + caption.size());
  const std::string &drawingSide = p.side == Side::LeftOfDrawing ? after : before;
  const std::string &openSide = p.side == Side::LeftOfDrawing ? before : after;

  EXPECT_TRUE(blank(openSide)) << "drawing on the far side of the caption";
  ASSERT_FALSE(blank(drawingSide)) << "no drawing beside the caption";
  const char touching = p.side == Side::LeftOfDrawing ? drawingSide.front() : drawingSide.back();
  EXPECT_EQ(touching, ' ') << "the caption runs into the drawing";
}

INSTANTIATE_TEST_SUITE_P(Pictures, CaptionBesideDrawing, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<CaptionPlace> &p) { return std::string(p.param.name); });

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
