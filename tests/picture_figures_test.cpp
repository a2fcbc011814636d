// What the measures alone do not show about the figures: those whose subject
// names the marks they are drawn with, the girl's face whose strokes must
// still read as the program text they are made of, and the boy's slogan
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
    {"printCupid", printCupid, "X", '\0'},
    {"printCouple", printCouple, "#md8", '\0'},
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

// Read row by row with the shading and the gaps taken out, the face's strokes
// are the program text itself, starting from its first line.
TEST(PicturesGirlFace, StrokesReadAsProgramText) {
  std::string strokes;
  for (const char c : measure::capture(printGirlFace)) {
    if (c != ' ' && c != '\n' && c != '#' && c != '@') {
      strokes.push_back(c);
    }
  }
  EXPECT_EQ(strokes.rfind("include<iostream>intmain(){", 0), 0u) << strokes.substr(0, 40);
  EXPECT_NE(strokes.find("std::cout<<"), std::string::npos);
  EXPECT_NE(strokes.find("'\\n'"), std::string::npos);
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
