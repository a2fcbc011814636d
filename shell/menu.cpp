#include "shell/menu.h"

#include <iostream>

namespace {

// The box spans columns 8 to 71: a tab, then 64 columns per line.
#define FRAME "\t$                                                              $\n"

// The whole screen as one text, written at once.
const char kMenu[] =
    "\n"
    "\t========================千里之行始于足下========================\n"
    "\n"
    "\t************************Vellumorascopia*************************\n"
    FRAME
    "\t$       1.520中国          2.Bear          3.Horse             $\n"
    FRAME
    "\t$       4.Bird             5.Kitty         6.Mouse & Lion      $\n"
    FRAME
    "\t$       7.Lady             8.Buddha        9.Heart             $\n"
    FRAME
    "\t$      10.Cupid           11.Couple       12.Girl's Face       $\n"
    FRAME
    "\t$      13.Girl            14.Boy          15.Pinocchio         $\n"
    FRAME
    "\t$      16.Boat            17.Cars         18.Plane             $\n"
    FRAME
    "\t$      19.Sword           20.WhiteHouse   21.Church & Temple   $\n"
    FRAME
    "\t$      22.Book            23.Squidward    24.Exit              $\n"
    FRAME
    "\t****************** Choose one and press Enter ******************\n";

#undef FRAME

} // namespace

void showMenu() { std::cout.write(kMenu, sizeof kMenu - 1); }
