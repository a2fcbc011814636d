// What the measures alone do not show about the figures: those whose subject
// names the marks they are drawn with, the girl's face whose top must hold
// the program text whole and in order, and the boy's slogan
// printed on his shirt, so that the drawing goes on at both sides of it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture_measure.h"
#include "pictures/pictures.h"

namespace {

// The ASCII characters of the text, with every Chinese character left
// out, so caption bytes are never mistaken for drawing marks.
std::string asciiOnly(const std::string &text) {
  std::string out;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x80) {
      out.push_back(c);
    }
  }
  return out;
}

struct Marks {
  const char *name;
  void (*routine)();
  const char *marks; // every one of these must appear in the drawing
  char dominant;     // the mark used more than any other visible character
};

const Marks kMarks[] = {
    {"printLady", printLady, ":", ':'},
    {"printGirlFace", printGirlFace, "#@", '\0'},
};

void PrintTo(const Marks &m, std::ostream *os) { *os << m.name; }

class FigureMarksTest : public testing::TestWithParam<Marks> {};

TEST_P(FigureMarksTest, DrawnWithItsMarks) {
  const Marks &m = GetParam();
  const std::string drawing = asciiOnly(measure::capture(m.routine));
  for (const char *mark = m.marks; *mark != '\0'; ++mark) {
    EXPECT_NE(drawing.find(*mark), std::string::npos) << "no '" << *mark << "' in the drawing";
  }
  if (m.dominant != '\0') {
    int counts[128] = {};
    for (const char c : drawing) {
      const auto u = static_cast<unsigned char>(c);
      if (u > ' ' && u < 128) {
        ++counts[u];
      }
    }
    for (int c = '!'; c < 128; ++c) {
      if (c != m.dominant) {
        EXPECT_GT(counts[static_cast<unsigned char>(m.dominant)], counts[c]) << "'" << static_cast<char>(c) << "' outnumbers it";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, FigureMarksTest, testing::ValuesIn(kMarks),
                         [](const testing::TestParamInfo<Marks> &p) { return std::string(p.param.name); });

// The program on her top, a line of it to a row, as it is drawn.
const char *const kGirlFaceProgram[] = {
    "#include<iostream>",
    "int main(){std::cout<<\"<3\\n\";}",
};

// Whatever else the picture draws, the program is there whole and in order:
// each of its lines in the row under the one before.
TEST(PicturesGirlFace, ProgramStandsWholeInConsecutiveRows) {
  const std::vector<std::string> rows = measure::splitLines(measure::capture(printGirlFace));
  std::size_t row = 0;
  while (row < rows.size() && rows[row].find(kGirlFaceProgram[0]) == std::string::npos) {
    ++row;
  }
  ASSERT_LT(row, rows.size()) << "no row holds " << kGirlFaceProgram[0];
  for (const char *line : kGirlFaceProgram) {
    ASSERT_LT(row, rows.size()) << "the picture ends before " << line;
    EXPECT_NE(rows[row].find(line), std::string::npos) << "row " << row << " is " << rows[row];
    ++row;
  }
}

// The face is drawn only with what a program's text can hold: printable
// ASCII, no tabs.
TEST(PicturesGirlFace, DrawnInPrintableAscii) {
  for (const char c : measure::capture(printGirlFace)) {
    EXPECT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << "byte " << static_cast<int>(static_cast<unsigned char>(c));
  }
}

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
