// Every drawn picture against its catalogue measures: what it writes before
// and after its rows, how many rows, their indentation, the widest row, and
// each caption at its row and column.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture_measure.h"
#include "pictures/pictures.h"

namespace {

// The indentTabs value for pictures indented with spaces: such rows must start with no tab at all.
constexpr int kSpacesOnly = -1;

struct Caption {
  // row counts only the picture's rows, after the before items are stripped. column is a display
  // column, as textAtColumn takes it.
  int row; // 1-based
  int column;
  const char *text;
};

// One picture's measures. before and after are the exact bytes written around the rows. width is
// the display width of the widest row, with its leading tabs counted.
struct Catalogue {
  const char *name;
  void (*routine)();
  const char *before;
  int rows;
  int indentTabs; // kSpacesOnly: no tabs at all
  int width;
  const char *after;
  std::vector<Caption> captions;
};

// The three-character language named in the "I LOVE " captions.
#define LANGUAGE "C++"

// Each element becomes one test instance named after name, so every name must be unique and usable
// as a gtest test name.
const Catalogue kCatalogue[] = {
    // Animals.
    {"printHorse", printHorse, "\n\n", 20, 1, 56, "\n\n",
     {{15, 42, "竹杖芒鞋轻胜马"}, {17, 42, "一蓑烟雨任平生"}}},
    {"printBird", printBird, "", 13, 1, 53, "", {{2, 36, "I LOVE " LANGUAGE}}},
    {"printKitty", printKitty, "\n", 34, kSpacesOnly, 77, "", {{33, 35, "I LOVE " LANGUAGE}}},
    {"printMouse", printMouse, "\n", 12, 3, 49, "\n", {}},
    {"printLion", printLion, "\n", 13, 2, 54, "", {{5, 44, "I LOVE " LANGUAGE}}},
    // Figures.
    {"printLady", printLady, "", 18, 1, 66, "", {{3, 39, "I Love " LANGUAGE}}},
    {"printBuddha", printBuddha, "", 18, 1, 55, "", {{5, 42, "~~酒肉穿肠过"}, {7, 43, "佛祖心中留~~"}}},
    {"printCupid", printCupid, "", 44, kSpacesOnly, 70, "", {{24, 50, "有情人终成眷属~~"}}},
    {"printCouple", printCouple, "", 44, kSpacesOnly, 68, "",
     {{2, 36, "两情若是久长时~~"}, {4, 40, "尤其在朝朝暮暮~~"}}},
    {"printGirlFace", printGirlFace, "  \n", 30, kSpacesOnly, 76, "", {}},
    {"printGirl", printGirl, "\t\t\n\n", 36, 2, 68, "", {{13, 56, "但愿人长久~~"}, {15, 56, "千里共婵娟~~"}}},
    {"printBoy", printBoy, "\n", 27, kSpacesOnly, 65, "", {{16, 30, "I LOVE " LANGUAGE}}},
    {"printPinocchio", printPinocchio, "", 26, 1, 61, "", {{6, 36, "no money, no honey."}}},
    {"printSquidward", printSquidward, "\n", 38, 1, 57, "", {}},
    // Objects and buildings.
    {"printBoat", printBoat, "\n", 33, kSpacesOnly, 73, "", {{13, 4, "我们的征途是星辰大海~~~"}}},
    {"printCar", printCar, "", 14, 1, 66, "", {}},
    {"printCar_Kivo", printCar_Kivo, "", 15, kSpacesOnly, 63, "", {}},
    {"printPlane", printPlane, "\n\n\n\n\n\n", 28, 2, 71, "",
     {{1, 17, "大鹏一日同风起"}, {3, 17, "扶摇直上九万里"}}},
    {"printSword", printSword, "\n\n", 44, 2, 63, "",
     {{22, 39, "十步杀一人，千里不留行。"}, {24, 39, "事了拂衣去，深藏身与名。"}}},
    {"printWhiteHouse", printWhiteHouse, "", 29, kSpacesOnly, 73, "", {}},
    {"Church", Church, "", 32, kSpacesOnly, 69, "", {}},
    {"Temple", Temple, "\n", 27, kSpacesOnly, 71, "", {}},
    {"Home", Home, "\n\n", 11, 3, 55, "\n", {}},
    {"printBook", printBook, "\n", 7, 1, 53, "", {}},
};

#undef LANGUAGE

// gtest calls this to print a parameter, so a failure names the picture instead of dumping the
// struct.
void PrintTo(const Catalogue &c, std::ostream *os) { *os << c.name; }

bool startsWith(const std::string &s, const std::string &prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string &s, const std::string &suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The rows between the before and after items, each closed by a newline;
// fails the test when the framing is not as catalogued.
std::vector<std::string> rowsOf(const Catalogue &c) {
  const std::string out = measure::captureWithFlushes(c.routine);
  EXPECT_EQ(out.find(measure::kFlush), std::string::npos) << "a picture leaves the flush to its caller";
  const std::string before = c.before;
  const std::string after = c.after;
  EXPECT_TRUE(startsWith(out, before)) << "does not start with its before items";
  EXPECT_TRUE(endsWith(out, after)) << "does not end with its after items";
  // Guards the substr below from going below zero when the output is shorter than its framing. The
  // checks above have already recorded that failure.
  if (out.size() < before.size() + after.size()) {
    return {};
  }
  std::string body = out.substr(before.size(), out.size() - before.size() - after.size());
  std::vector<std::string> rows;
  const std::string eol = "\n";
  std::size_t start = 0;
  // Splits the body at each newline; an empty body yields no rows. A trailing fragment with no
  // newline is reported and dropped, so the row count check then fails as well.
  while (start < body.size()) {
    const std::size_t end = body.find(eol, start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "row " << rows.size() + 1 << " is not closed by a newline";
      break;
    }
    rows.push_back(body.substr(start, end - start));
    start = end + eol.size();
  }
  return rows;
}

class CatalogueTest : public testing::TestWithParam<Catalogue> {};

TEST_P(CatalogueTest, MeasuresMatch) {
  const Catalogue &c = GetParam();
  const std::vector<std::string> rows = rowsOf(c);
  // The caption lookup below indexes rows by caption.row, which relies on this count holding.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.rows));

  int widest = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string &row = rows[i];
    SCOPED_TRACE("row " + std::to_string(i + 1) + ": " + row);
    const int tabs = measure::leadingTabs(row);
    EXPECT_EQ(tabs, c.indentTabs == kSpacesOnly ? 0 : c.indentTabs);
    // The search starts after the leading tabs, so any later tab fails. For kSpacesOnly pictures,
    // tabs is 0 and the whole row is searched.
    EXPECT_EQ(row.find('\t', static_cast<std::size_t>(tabs)), std::string::npos) << "tab inside a row";
    std::string why;
    EXPECT_TRUE(measure::isConsoleText(row, &why)) << why;
    widest = std::max(widest, measure::displayWidth(row));
  }
  EXPECT_EQ(widest, c.width);

  for (const Caption &caption : c.captions) {
    SCOPED_TRACE(std::string("caption ") + caption.text);
    const std::string &row = rows[static_cast<std::size_t>(caption.row - 1)];
    // textAtColumn returns the row from the given display column on, so the caption has to begin
    // exactly there and may be followed by more drawing.
    EXPECT_TRUE(startsWith(measure::textAtColumn(row, caption.column), caption.text))
        << "row " << caption.row << " is: " << row;
  }
}

// The generator makes the test names "Pictures/CatalogueTest.MeasuresMatch/<name>".
INSTANTIATE_TEST_SUITE_P(Pictures, CatalogueTest, testing::ValuesIn(kCatalogue),
                         [](const testing::TestParamInfo<Catalogue> &p) { return std::string(p.param.name); });

} // namespace
