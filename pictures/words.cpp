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
  std::cout << std::endl << std::endl;
  writeRows(k520China);
  std::cout << "\n";
}

void printBear() {}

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
  std::cout << std::endl << std::endl;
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
