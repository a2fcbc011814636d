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

// A long-tailed bird standing on its woven nest of eggs, beside a leafy
// plant.
const char *const kBird[] = {
    "\t" R"( %%%   %%%      .--.)",
    "\t" R"(%%%%% %%%%%   _/  o \_      I LOVE C++)",
    "\t" R"( %%%%\|/%%%  <___     \)",
    "\t" R"(   %% | %%       )     \)",
    "\t" R"( %%%%\|/%%%     /  ((   `.)",
    "\t" R"(%%%%%%|%%%%%%  |   (((    `-._)",
    "\t" R"( %%%%\|/%%%%    \   (((       `--.._______)",
    "\t" R"(   %% | %%       `.__(((________===========)",
    "\t" R"( %%%  |  %%%         | |      ``--.._________)",
    "\t" R"(%%%%\ | /%%%%    ____|_|_____)",
    "\t" R"( %%%%\|/%%%%    /(O)(O)(O)(O)\)",
    "\t" R"(      |        |\/\/\/\/\/\/\/|)",
    "\t" R"(    __|__       \/\/\/\/\/\/\/)",
};

void printBird() {
  writeRows(kBird);
}

void printKitty() {}

void printMouse() {}

void printLion() {}
