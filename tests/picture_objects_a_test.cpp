// The captions of the boat, the plane and the sword stand beside the
// drawing without touching it, and the sword is the tallest picture of all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "picture_measure.h"
#include "pictures/pictures.h"

namespace {

// Where the drawing lies relative to the caption; it picks which neighbouring text must be blank
// and which must hold drawing.
enum class Side { LeftOfDrawing, RightOfDrawing };

struct CaptionPlace {
  const char *name;
  void (*routine)();
  const char *caption;
  Side side;
};

// The plane and the sword each appear twice, one entry per caption line, and each entry captures
// its routine afresh.
const CaptionPlace kPlaces[] = {
    {"BoatMotto", printBoat, "我们的征途是星辰大海~~~", Side::LeftOfDrawing},
    {"PlaneFirstLine", printPlane, "大鹏一日同风起", Side::LeftOfDrawing},
    {"PlaneSecondLine", printPlane, "扶摇直上九万里", Side::LeftOfDrawing},
    {"SwordFirstLine", printSword, "十步杀一人，千里不留行。", Side::RightOfDrawing},
    {"SwordSecondLine", printSword, "事了拂衣去，深藏身与名。", Side::RightOfDrawing},
};

// gtest finds this by argument lookup and prints the entry's name on failure instead of the
// struct's raw bytes.
void PrintTo(const CaptionPlace &p, std::ostream *os) { *os << p.name; }

// An empty string counts as blank too.
bool blank(const std::string &s) { return s.find_first_not_of(" \t") == std::string::npos; }

class CaptionBesideDrawing : public testing::TestWithParam<CaptionPlace> {};

TEST_P(CaptionBesideDrawing, LeavesAGapOnTheDrawingSideAndNothingOnTheOther) {
  const CaptionPlace &p = GetParam();
  const std::string caption = p.caption;
  std::string line;
  int found = 0;
  // Counting every match, rather than stopping at the first, makes a caption printed twice fail
  // the assertion below.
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
  // A caption left of the drawing has the drawing after it, so the text before must be blank; the
  // sword's captions are the reverse.
  const std::string &drawingSide = p.side == Side::LeftOfDrawing ? after : before;
  const std::string &openSide = p.side == Side::LeftOfDrawing ? before : after;

  EXPECT_TRUE(blank(openSide)) << "drawing on the far side of the caption";
  ASSERT_FALSE(blank(drawingSide)) << "no drawing beside the caption";
  // ASSERT_FALSE stops the test on a blank, and therefore also on an empty, drawingSide, so front
  // and back always read a byte; that byte must be a space.
  const char touching = p.side == Side::LeftOfDrawing ? drawingSide.front() : drawingSide.back();
  EXPECT_EQ(touching, ' ') << "the caption runs into the drawing";
}

// Each instance is named after its entry, ending in /SwordFirstLine and so on.
INSTANTIATE_TEST_SUITE_P(Pictures, CaptionBesideDrawing, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<CaptionPlace> &p) { return std::string(p.param.name); });

struct Routine {
  const char *name;
  void (*routine)();
};

const Routine kOtherPictures[] = {
    {"print520", print520}, {"printBear", printBear}, {"printMissyou", printMissyou},
    {"printHeart", printHeart}, {"printLove", printLove}, {"printHorse", printHorse},
    {"printBird", printBird}, {"printKitty", printKitty}, {"printMouse", printMouse},
    {"printLion", printLion}, {"printLady", printLady}, {"printBuddha", printBuddha},
    {"printCupid", printCupid}, {"printCouple", printCouple}, {"printGirlFace", printGirlFace},
    {"printGirl", printGirl}, {"printBoy", printBoy}, {"printPinocchio", printPinocchio},
    {"printSquidward", printSquidward}, {"printBoat", printBoat}, {"printCar", printCar},
    {"printCar_Kivo", printCar_Kivo}, {"printPlane", printPlane},
    {"printWhiteHouse", printWhiteHouse}, {"Church", Church}, {"Temple", Temple}, {"Home", Home},
    {"printBook", printBook},
};

// Counts newlines, so a final line without one is not counted.
std::ptrdiff_t newlines(void (*routine)()) {
  const std::string out = measure::capture(routine);
  return std::count(out.begin(), out.end(), '\n');
}

TEST(PicturesSword, WritesMoreLinesThanAnyOtherPicture) {
  const std::ptrdiff_t sword = newlines(printSword);
  for (const Routine &other : kOtherPictures) {
    // Strictly less, so a picture exactly as tall as the sword fails too.
    EXPECT_LT(newlines(other.routine), sword) << other.name;
  }
}

} // namespace
