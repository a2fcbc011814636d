// What the measures alone do not show about the boy: his slogan is printed
// on his shirt, so the drawing goes on at both sides of it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture_measure.h"
#include "pictures/pictures.h"

namespace {

TEST(FigurePictures, BoySloganIsDrawnInsideTheFigure) {
  const std::vector<std::string> lines = measure::splitLines(measure::capture(printBoy));
  // Line 0 is the empty line written before the rows, so line 16 is row 16.
  ASSERT_GT(lines.size(), 16u);
  const std::string &row = lines[16];
  const std::string slogan = "I LOVE C++";
  const std::size_t at = row.find(slogan);
  ASSERT_NE(at, std::string::npos) << row;
  EXPECT_NE(row.find_first_not_of(' '), at) << "nothing drawn left of it: " << row;
  EXPECT_NE(row.find_first_not_of(' ', at + slogan.size()), std::string::npos)
      << "nothing drawn right of it: " << row;
}

} // namespace
