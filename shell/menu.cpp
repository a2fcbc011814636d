#include "shell/menu.h"

#include <iostream>

namespace {

// The box spans columns 8 to 71: a tab, then 64 columns per line.
const char *const kFrame = "\t$                                                              $";

const char *const kEntryRows[] = {
    "\t$       1.520中国          2.Bear          3.Horse             $",
    "\t$       4.Bird             5.Kitty         6.Mouse & Lion      $",
    "\t$       7.Lady             8.Buddha        9.Heart             $",
    "\t$      10.Cupid           11.Couple       12.Girl's Face       $",
    "\t$      13.Girl            14.Boy          15.Pinocchio         $",
    "\t$      16.Boat            17.Cars         18.Plane             $",
    "\t$      19.Sword           20.WhiteHouse   21.Church & Temple   $",
    "\t$      22.Book            23.Squidward    24.Exit              $",
};

} // namespace

void showMenu() {
  std::cout << "\n";
  std::cout << "\t========================千里之行始于足下========================" << '\n';
  std::cout << "\n";
  std::cout << "\t************************Vellumorascopia*************************" << '\n';
  std::cout << kFrame << '\n';
  for (const char *row : kEntryRows) {
    std::cout << row << '\n';
    std::cout << kFrame << '\n';
  }
  std::cout << "\t****************** Choose one and press Enter ******************" << '\n';
}
