// Words and shapes: 520, China, LOVE, the hearts, and the glyph-code bear.

#include "pictures/pictures.h"

#include <iostream>

#include "pictures/picture_rows.h"

namespace {

// The digits 5, 2 and 0 drawn with 我, 爱 and 你, so the picture reads both as
// 520 and as "I love you"; the middle bar of each digit ends in one of the
// characters of 一辈子, "a whole lifetime".
const char *const k520Digits[] = {
    "\t\t" "我我我我我我  爱爱爱爱爱爱  你你你你你你你",
    "\t\t" "我                      爱  你          你",
    "\t\t" "我                      爱  你          你",
    "\t\t" "我                      爱  你          你",
    "\t\t" "我我我我我一  爱爱爱爱爱辈  你          子",
    "\t\t" "          我  爱            你          你",
    "\t\t" "          我  爱            你          你",
    "\t\t" "          我  爱            你          你",
    "\t\t" "          我  爱            你          你",
    "\t\t" "我我我我我我  爱爱爱爱爱爱  你你你你你你你",
};

// 中国 in asterisks.
const char *const k520China[] = {
    "\t\t" "        **            ****************** ",
    "\t\t" "        **            **              ** ",
    "\t\t" "******************    ** ************ ** ",
    "\t\t" "**      **      **    **      **      ** ",
    "\t\t" "**      **      **    **      **      ** ",
    "\t\t" "**      **      **    **  **********  ** ",
    "\t\t" "******************    **      **      ** ",
    "\t\t" "        **            **      **  **  ** ",
    "\t\t" "        **            **      **  **  ** ",
    "\t\t" "        **            ** ************ ** ",
    "\t\t" "        **            **              ** ",
    "\t\t" "        **            ****************** ",
};

} // namespace

void print520() {
  std::cout << "\n\n";
  writeRows(k520Digits);
  std::cout << "\n\n";
  writeRows(k520China);
  std::cout << "\n";
}

namespace {

// The bear's glyph codes: one code per character written, row by row;
// -1 ends a row.  The 96 in the heart's top edge stands for no glyph, so
// that row draws one column less than it has codes.  Beside each row: the
// row as the console shows it.  Written by tools/art/bear.py.
const int kBearGlyphCodes[] = {
    0, 0, 9, 6, 9, 0, 0, 9, 6, 5, 5, 5, 6, 9, 0, 0, 9, 6, 9, -1,               // |  .-.  .-"""-.  .-.  |
    0, 1, 0, 1, 13, 9, 4, 0, 0, 0, 0, 0, 4, 9, 13, 2, 0, 2, -1,                // | ( (_.'     '._) )   |
    0, 0, 3, 6, 7, 0, 0, 10, 0, 0, 0, 10, 0, 0, 8, 6, 4, 0, 0, -1,             // |  `-/  o   o  \-'    |
    0, 0, 0, 1, 0, 0, 0, 9, 12, 12, 12, 9, 0, 0, 0, 2, 0, 0, 0, -1,            // |   (   .###.   )     |
    0, 0, 0, 0, 3, 6, 9, 13, 3, 6, 4, 6, 4, 13, 9, 6, 4, 0, 0, -1,             // |    `-._`-'-'_.-'    |
    0, 13, 13, 9, 6, 4, 9, 12, 12, 9, 96, 9, 12, 12, 9, 4, 6, 9, 13, 13, -1,   // | __.-'.##..##.'-.__  |
    7, 0, 1, 13, 2, 12, 0, 0, 0, 8, 7, 0, 0, 0, 12, 1, 13, 2, 0, 8, 0, -1,     // |/ (_)#   \/   #(_) \ |
    1, 0, 0, 0, 12, 0, 15, 0, 15, 0, 15, 0, 12, 0, 0, 0, 2, -1,                // |(   # ☆  ☆  ☆  #   ) |
    1, 0, 0, 0, 0, 12, 16, 17, 18, 19, 12, 0, 0, 0, 0, 2, 0, -1,               // |(    #ILOVE U!#    ) |
    0, 8, 0, 0, 0, 0, 3, 12, 0, 0, 0, 0, 12, 4, 0, 0, 0, 0, 7, 0, -1,          // | \    `#    #'    /  |
    0, 9, 6, 8, 0, 0, 0, 3, 12, 0, 0, 12, 4, 0, 0, 0, 7, 6, 9, 0, -1,          // | .-\   `#  #'   /-.  |
    1, 13, 13, 13, 2, 0, 0, 0, 3, 12, 12, 4, 0, 0, 0, 0, 1, 13, 13, 13, 2, -1, // |(___)   `##'    (___)|
};
// How many of the glyph codes are decoded: all of them.
const int kBearGlyphCount = 242;
static_assert(sizeof kBearGlyphCodes / sizeof kBearGlyphCodes[0] == kBearGlyphCount, "every code is decoded");

// Writes what one glyph code stands for; a code that stands for nothing
// writes nothing.
void writeGlyph(int code) {
  switch (code) {
  case -1:
    // Each row of the bear sits three tabs in; the last one leaves the
    // indentation open for whatever the console writes next.
    std::cout << "\n\t\t\t";
    break;
  case 0: std::cout << ' '; break;
  case 1: std::cout << '('; break;
  case 2: std::cout << ')'; break;
  case 3: std::cout << '`'; break;
  case 4: std::cout << '\''; break;
  case 5: std::cout << '"'; break;
  case 6: std::cout << '-'; break;
  case 7: std::cout << '/'; break;
  case 8: std::cout << '\\'; break;
  case 9: std::cout << '.'; break;
  case 10: std::cout << 'o'; break;
  case 11: std::cout << ';'; break;
  case 12: std::cout << '#'; break;
  case 13: std::cout << '_'; break;
  case 14: std::cout << '='; break;
  case 15: std::cout << "☆"; break;
  case 16: std::cout << 'I'; break;
  case 17: std::cout << "LOVE"; break;
  case 18: std::cout << " U"; break;
  case 19: std::cout << '!'; break;
  default: break;
  }
}

} // namespace

void printBear() {
  std::cout << "\n\t\t\t";
  for (int i = 0; i < kBearGlyphCount; ++i) {
    writeGlyph(kBearGlyphCodes[i]);
  }
}

namespace {

// LOVE spelt with 想你, "miss you"; every row is padded to the same width.
const char *const kMissyou[] = {
    "\t" "想你           想你     想你       想你  想你想你想见你  ",
    "\t" "想你       想你    想你  想你     想你   想你            ",
    "\t" "想你      想你      想你  想你   想你    想你            ",
    "\t" "想你      想你      想你   想你 想你     想你想你想见你  ",
    "\t" "想你      想你      想你   想你 想你     想你            ",
    "\t" "想你       想你    想你      想你        想你            ",
    "\t" "想你想见你     想你           你         想你想你想见你  ",
    "",
};

} // namespace

void printMissyou() {
  std::cout << "\n\n";
  writeRows(kMissyou);
}

namespace {

// A heart with 520 at its widest, and a verse beside its lower half.
const char *const kHeart[] = {
    "\t" "         **********              **********            ",
    "\t" "      ****************        ****************         ",
    "\t" "    ********************    ********************       ",
    "\t" "   **********************************************      ",
    "\t" "   **********************************************      ",
    "\t" "    ********************************************       ",
    "\t" "     *******************520********************        ",
    "\t" "       **************************************          ",
    "\t" "         **********************************            ",
    "\t" "           ******************************              ",
    "\t" "             **************************                ",
    "\t" "               **********************                  ",
    "\t" "                 ******************  ~~此情可待成追忆  ",
    "\t" "                   **************                      ",
    "\t" "                      ********      只是当时已惘然~~   ",
    "\t" "                        ****                           ",
    "\t" "                         **                            ",
};

} // namespace

void printHeart() {
  std::cout << "\t\n";
  writeRows(kHeart);
  std::cout << "\t\n";
}

namespace {

// Two overlapping hearts on a base line.
const char *const kLove[] = {
    "\t\t" "    ******        ******                       ",
    "\t\t" "  **********    **********                     ",
    "\t\t" " ************ * ************                   ",
    "\t\t" " ********************     **                   ",
    "\t\t" "  ****************   ****     ***              ",
    "\t\t" "   *************  ******** * ********          ",
    "\t\t" "     **********  *********************         ",
    "\t\t" "       ********  *********************         ",
    "\t\t" "         ******   *******************          ",
    "\t\t" "           *****    ***************            ",
    "\t\t" "             ****      *********               ",
    "\t\t" "              **           **                  ",
    "\t\t" "***********************************************",
};

} // namespace

void printLove() {
  std::cout << "\n\n";
  writeRows(kLove);
}
