// Animals.

#include "pictures/pictures.h"

#include <iostream>

#include "pictures/picture_rows.h"

// A horse seen from the side with its head raised and a curled mane; the
// couplet stands beside its forelegs.
const char *const kHorse[] = {
    "\t" R"(                                  /\   /\)",
    "\t" R"(                            @@@  /  \_/  \)",
    "\t" R"(                          @@@@@ /         `.)",
    "\t" R"(                         @@@@@ /  (@)       `.)",
    "\t" R"(                       @@@@@@ /               `.)",
    "\t" R"(                      @@@@@@ /    ,-.          \)",
    "\t" R"(                    @@@@@@@ /    /   `-._  o  ))",
    "\t" R"(       _.---------.@@@@@@@ /    /        `----')",
    "\t" R"(     ,'           `@@@@@'      /)",
    "\t" R"(    /                          |)",
    "\t" R"(   /(|                         |)",
    "\t" R"(  ((( |    \                   /)",
    "\t" R"(  ))) |     \                 /|)",
    "\t" R"( (((  \      \_______________/ |)",
    "\t" R"(  ))   \    |  \        |  |   |  竹杖芒鞋轻胜马)",
    "\t" R"( ((     \   |   \       |  |   |)",
    "\t" R"(  ))     |  |    |      |  |   |  一蓑烟雨任平生)",
    "\t" R"(  '      |  |    |      |  |   |)",
    "\t" R"(        _|  |_   |_    _|  |_  |_)",
    "\t" R"(       (___(__)(___)  (___)(___)_))",
};

void printHorse() {
  std::cout << "\n\n";
  writeRows(kHorse);
  std::cout << "\n\n";
}

void printBird() {}

void printKitty() {}

void printMouse() {}

void printLion() {}
