// The word pictures byte for byte, with their free characters, and the bear
// that is decoded from glyph codes.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "picture_measure.h"
#include "pictures/pictures.h"

namespace {

using measure::kFlush;

// One character the picture leaves to its maker, in an expected text.
#define FREE "\x01"
// Must equal the byte FREE expands to, since maskFree compares expected bytes against it.
constexpr char kFree = '\x01';

// What a routine writes, in order: a text, some number of times, each time
// either as it is or as a row followed by a newline.
struct Item {
  const char *text;
  int times;
  // When set, a '\n' follows each repetition: {"", 2, true} stands for two empty lines, while
  // {"\n\n", 1, false} is raw text with no row.
  bool endOfLine;
};

// What the free characters must be, as FreeCharactersKeepTheirRule checks: three distinct
// GBK-encodable CJK ideographs, three visible non-space ASCII bytes, or none at all.
enum class FreeKind { kNone, kDistinctChinese, kVisibleAscii };

struct WordPicture {
  const char *name;
  void (*routine)();
  std::vector<Item> items;
  FreeKind freeKind;
};

// print520 and printHeart mark three free cells each; printMissyou and printLove have none.
const WordPicture kWordPictures[] = {
    {"print520",
     print520,
     {
         {"\n\n", 1, false},
         {"\t\t我我我我我我  爱爱爱爱爱爱  你你你你你你你", 1, true},
         {"\t\t我                      爱  你          你", 3, true},
         {"\t\t我我我我我" FREE "  爱爱爱爱爱" FREE "  你          " FREE, 1, true},
         {"\t\t          我  爱            你          你", 4, true},
         {"\t\t我我我我我我  爱爱爱爱爱爱  你你你你你你你", 1, true},
         {"", 2, true},
         {"\t\t        **            ****************** ", 1, true},
         {"\t\t        **            **              ** ", 1, true},
         {"\t\t******************    ** ************ ** ", 1, true},
         {"\t\t**      **      **    **      **      ** ", 2, true},
         {"\t\t**      **      **    **  **********  ** ", 1, true},
         {"\t\t******************    **      **      ** ", 1, true},
         {"\t\t        **            **      **  **  ** ", 2, true},
         {"\t\t        **            ** ************ ** ", 1, true},
         {"\t\t        **            **              ** ", 1, true},
         {"\t\t        **            ****************** ", 1, true},
         {"\n", 1, false},
     },
     FreeKind::kDistinctChinese},
    {"printMissyou",
     printMissyou,
     {
         {"", 2, true},
         {"\t想你           想你     想你       想你  想你想你想见你  ", 1, true},
         {"\t想你       想你    想你  想你     想你   想你            ", 1, true},
         {"\t想你      想你      想你  想你   想你    想你            ", 1, true},
         {"\t想你      想你      想你   想你 想你     想你想你想见你  ", 1, true},
         {"\t想你      想你      想你   想你 想你     想你            ", 1, true},
         {"\t想你       想你    想你      想你        想你            ", 1, true},
         {"\t想你想见你     想你           你         想你想你想见你  ", 1, true},
         {"", 1, true},
     },
     FreeKind::kNone},
    {"printHeart",
     printHeart,
     {
         {"\t\n", 1, false},
         {"\t         **********              **********            ", 1, true},
         {"\t      ****************        ****************         ", 1, true},
         {"\t    ********************    ********************       ", 1, true},
         {"\t   **********************************************      ", 2, true},
         {"\t    ********************************************       ", 1, true},
         {"\t     *******************" FREE FREE FREE "********************        ", 1, true},
         {"\t       **************************************          ", 1, true},
         {"\t         **********************************            ", 1, true},
         {"\t           ******************************              ", 1, true},
         {"\t             **************************                ", 1, true},
         {"\t               **********************                  ", 1, true},
         {"\t                 ******************  ~~此情可待成追忆  ", 1, true},
         {"\t                   **************                      ", 1, true},
         {"\t                      ********      只是当时已惘然~~   ", 1, true},
         {"\t                        ****                           ", 1, true},
         {"\t                         **                            ", 1, true},
         {"\t\n", 1, false},
     },
     FreeKind::kVisibleAscii},
    {"printLove",
     printLove,
     {
         {"\n\n", 1, false},
         {"\t\t    ******        ******                       ", 1, true},
         {"\t\t  **********    **********                     ", 1, true},
         {"\t\t ************ * ************                   ", 1, true},
         {"\t\t ********************     **                   ", 1, true},
         {"\t\t  ****************   ****     ***              ", 1, true},
         {"\t\t   *************  ******** * ********          ", 1, true},
         {"\t\t     **********  *********************         ", 1, true},
         {"\t\t       ********  *********************         ", 1, true},
         {"\t\t         ******   *******************          ", 1, true},
         {"\t\t           *****    ***************            ", 1, true},
         {"\t\t             ****      *********               ", 1, true},
         {"\t\t              **           **                  ", 1, true},
         {"\t\t***********************************************", 1, true},
     },
     FreeKind::kNone},
};

#undef FREE

void PrintTo(const WordPicture &p, std::ostream *os) { *os << p.name; }

// Concatenates the items in order: an item {"\t\t...", 3, true} adds that row and a newline three
// times.
std::string expected(const std::vector<Item> &items) {
  std::string text;
  for (const Item &item : items) {
    for (int i = 0; i < item.times; ++i) {
      text += item.text;
      if (item.endOfLine) {
        text += '\n';
      }
    }
  }
  return text;
}

// The written text with each character that stands where the expected text
// has a free one replaced by kFree; those characters go to `picked`.
std::string maskFree(const std::string &written, const std::string &expectedText,
                     std::vector<std::string> *picked) {
  std::string masked;
  std::size_t at = 0;
  // i walks expectedText byte by byte while at walks written. At a free marker, at skips one whole
  // UTF-8 character, so 爱 (three bytes) lines up with the single 0x01; elsewhere both move one
  // byte.
  for (std::size_t i = 0; i < expectedText.size() && at < written.size(); ++i) {
    if (expectedText[i] == kFree) {
      const std::size_t length = measure::characterLength(written, at);
      picked->push_back(written.substr(at, length));
      masked += kFree;
      at += length;
    } else {
      masked += written[at++];
    }
  }
  // Whatever written holds past the point where either text ran out is kept unmasked, so extra or
  // missing output still differs from the expectation.
  return masked + written.substr(at);
}

std::vector<std::string> freeCharacters(const WordPicture &p) {
  std::vector<std::string> picked;
  // Uses the flush-marked capture so the bytes line up as they do in WritesExactlyItsItems; only
  // the picked characters are kept.
  maskFree(measure::captureWithFlushes(p.routine), expected(p.items), &picked);
  return picked;
}

class WordPictureTest : public testing::TestWithParam<WordPicture> {};

TEST_P(WordPictureTest, WritesExactlyItsItems) {
  const WordPicture &p = GetParam();
  const std::string want = expected(p.items);
  std::vector<std::string> picked;
  // No item contains kFlush, so a picture that flushes std::cout fails this comparison.
  const std::string got = maskFree(measure::captureWithFlushes(p.routine), want, &picked);
  // Streaming both texts shows them as drawn rows when they differ.
  EXPECT_TRUE(got == want) << "written:\n"
                           << got << "\nexpected:\n"
                           << want;
}

INSTANTIATE_TEST_SUITE_P(WordPictures, WordPictureTest, testing::ValuesIn(kWordPictures),
                         [](const testing::TestParamInfo<WordPicture> &p) { return std::string(p.param.name); });

TEST(WordPictures, FreeCharactersKeepTheirRule) {
  for (const WordPicture &p : kWordPictures) {
    if (p.freeKind == FreeKind::kNone) {
      continue;
    }
    SCOPED_TRACE(p.name);
    const std::vector<std::string> picked = freeCharacters(p);
    // An ASSERT here ends the whole test, leaving the later pictures unchecked.
    ASSERT_EQ(picked.size(), 3u);
    for (const std::string &c : picked) {
      SCOPED_TRACE("free character " + c);
      if (p.freeKind == FreeKind::kDistinctChinese) {
        // One Chinese character, not punctuation, a symbol or a letter.
        ASSERT_EQ(measure::characterLength(c, 0), c.size());
        // 0x4E00–0x9FFF is the CJK Unified Ideographs block; the length check above makes sure
        // codePoint decodes a complete character.
        const char32_t cp = measure::codePoint(c, 0);
        EXPECT_TRUE(cp >= 0x4E00 && cp <= 0x9FFF) << "not a Chinese character";
        std::string why;
        EXPECT_TRUE(measure::isConsoleText(c, &why)) << why;
      } else {
        ASSERT_EQ(c.size(), 1u);
        // The strict > excludes the space, so a free cell cannot be left blank; '~' is the last
        // printable ASCII byte.
        EXPECT_TRUE(c[0] > ' ' && c[0] <= '~') << "not a visible ASCII character";
      }
    }
    if (p.freeKind == FreeKind::kDistinctChinese) {
      // A repeated character shrinks the set below three.
      EXPECT_EQ(std::set<std::string>(picked.begin(), picked.end()).size(), picked.size()) << "not all different";
    }
  }
}

// Columns a line covers on the console, trailing spaces included.
int columns(const std::string &line) { return measure::displayWidth(line + "x") - 1; }

TEST(WordPictures, MissyouRowsArePaddedToOneWidth) {
  const std::vector<std::string> lines = measure::splitLines(measure::capture(printMissyou));
  ASSERT_EQ(lines.size(), 11u); // two empty lines, seven rows, one empty row, then nothing
  for (std::size_t i = 2; i < 9; ++i) {
    // columns appends an x, because displayWidth ignores trailing blanks, and then takes the x's
    // column off. The tab reaches column 8, and each row then covers 57 columns.
    EXPECT_EQ(columns(lines[i]), 8 + 57) << "row " << i - 1 << ": " << lines[i];
  }
}

// Glyphs a bear row shows: one per character, and the words count as the
// four codes they are stored as.
int glyphs(const std::string &row) {
  int count = 0;
  // Starts after the leading tabs. Adding the length minus one puts i on the character's last
  // byte, and the loop's ++i moves it to the next start, so a three-byte character counts once.
  for (std::size_t i = static_cast<std::size_t>(measure::leadingTabs(row)); i < row.size(); ++i) {
    i += measure::characterLength(row, i) - 1;
    ++count;
  }
  // The eight bytes of ILOVE U! count as eight here; taking four off leaves the four codes the
  // comment above describes.
  return row.find("ILOVE U!") == std::string::npos ? count : count - 4;
}

TEST(WordPictures, BearIsTwelveIndentedRowsLeftOpenAtTheEnd) {
  const std::string written = measure::captureWithFlushes(printBear);
  // ASSERT so the checks that follow run only on text that starts with one newline and three tabs.
  ASSERT_EQ(written.compare(0, 4, "\n\t\t\t"), 0);
  // The capture marks flushes, so any flush inside printBear would show up here.
  EXPECT_EQ(written.find(kFlush), std::string::npos) << "the bear leaves the flush to its caller";

  const std::vector<std::string> lines = measure::splitLines(written);
  // Fourteen pieces: the empty text before the first newline, twelve rows, and the three tabs
  // after the last newline.
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines.front(), "");
  EXPECT_EQ(lines.back(), "\t\t\t") << "the indentation is left open for the next picture";

  // Glyphs per row: every code but the -1 that ends it, and in row 6 but
  // the one code that stands for nothing.
  const int kGlyphsPerRow[] = {19, 18, 19, 19, 19, 19, 21, 17, 17, 20, 20, 21};
  int widest = 0;
  // Row r+1 is lines[r+1], since lines[0] is the empty text before the first row.
  for (std::size_t r = 0; r < 12; ++r) {
    const std::string &row = lines[r + 1];
    SCOPED_TRACE("row " + std::to_string(r + 1) + ": " + row);
    EXPECT_EQ(measure::leadingTabs(row), 3);
    // Tabs may appear only at the start; a later tab would change widths depending on the column
    // it lands in.
    EXPECT_EQ(row.find('\t', 3), std::string::npos);
    std::string why;
    EXPECT_TRUE(measure::isConsoleText(row, &why)) << why;
    EXPECT_EQ(glyphs(row), kGlyphsPerRow[r]);
    widest = std::max(widest, measure::displayWidth(row));
  }
  // Three tabs reach column 24, and the widest row spans 21 more columns.
  EXPECT_EQ(widest, 24 + 21);
  EXPECT_EQ(measure::displayWidth(lines[6]), 24 + 19);
  EXPECT_NE(lines[8].find("☆ ☆ ☆"), std::string::npos) << "three stars in row 8";
  EXPECT_NE(lines[9].find("ILOVE U!"), std::string::npos) << "the words in row 9";
}

TEST(WordPictures, MissyouClosesTheLineTheBearLeftOpen) {
  const std::string bear = measure::captureWithFlushes(printBear);
  // A lambda without captures converts to the void (*)() that capture takes.
  const std::string both = measure::captureWithFlushes([] {
    printBear();
    printMissyou();
  });
  const std::string joint = "\t\t\t\n\n\t想你";
  // The bear ends in three unclosed tabs and printMissyou opens with two empty rows, so the joint
  // starts 3 bytes before the bear's end; a flush mark between the two would break the match.
  EXPECT_EQ(both.find(joint), bear.size() - 3);
}

} // namespace
