// People and characters.

#include "pictures/pictures.h"

#include <iostream>

#include "pictures/picture_rows.h"

void printLady() {}

void printBuddha() {}

void printCupid() {}

void printCouple() {}

void printGirlFace() {}

// Long hair falling past the shoulders; the verse stands to her right.
const char *const kGirl[] = {
    "\t\t" R"(                _.-"""""-._)",
    "\t\t" R"(             .-'  _.---._  '-.)",
    "\t\t" R"(           .'  .-'/ /|\ \'-.  '.)",
    "\t\t" R"(          /   / / / /|\ \ \ \   \)",
    "\t\t" R"(         /   /_/_/_/ | \_\_\_\   \)",
    "\t\t" R"(        /  ( |                 | )  \)",
    "\t\t" R"(       |  (  |  .~~.     .~~.  |  )  |)",
    "\t\t" R"(       |  )  |  (()`     `())  |  (  |)",
    "\t\t" R"(       |  (  |        ,        |  )  |)",
    "\t\t" R"(       | (   |        )        |   ) |)",
    "\t\t" R"(       |  )  |       '~        |  (  |)",
    "\t\t" R"(       |  (   \     .-=-.     /   )  |)",
    "\t\t" R"(       | (     \    '---'    /     ) |  但愿人长久~~)",
    "\t\t" R"(       |  )     '.         .'     (  |)",
    "\t\t" R"(       |  (  (    '-.___.-'    )  )  |  千里共婵娟~~)",
    "\t\t" R"(       | (    )     |   |     (    ) |)",
    "\t\t" R"(       |  )  (     _|   |_     )  (  |)",
    "\t\t" R"(    _.-|  (   )--''  \_/  ''--(   )  |-._)",
    "\t\t" R"(  .'   | (   (                 )   ) |   '.)",
    "\t\t" R"( /     |  )   )               (   (  |     \)",
    "\t\t" R"(|   |   \ (  (                 )  ) /   |   |)",
    "\t\t" R"(|   |   | )   )      .-.      (   ( |   |   |)",
    "\t\t" R"(|   |   |(   (      (   )      )   )|   |   |)",
    "\t\t" R"(|   |   | )   )      '-'      (   ( |   |   |)",
    "\t\t" R"(|   |   | \   \               /   / |   |   |)",
    "\t\t" R"(|   |   |  \   \             /   /  |   |   |)",
    "\t\t" R"(|   |   |   \  /             \  /   |   |   |)",
    "\t\t" R"(|   |   |    \/               \/    |   |   |)",
    "\t\t" R"(|   |   |     |               |     |   |   |)",
    "\t\t" R"(|   |   |     |               |     |   |   |)",
    "\t\t" R"(|   |   |      \             /      |   |   |)",
    "\t\t" R"(|   |   |       |           |       |   |   |)",
    "\t\t" R"(|   |   \/\/\/\/|===========|\/\/\/\/   |   |)",
    "\t\t" R"( \   \          |           |          /   /)",
    "\t\t" R"(  \___\         |           |         /___/)",
    "\t\t" R"(  (____)        |           |        (____))",
};

void printGirl() {
  std::cout << "\t\t\n\n";
  writeRows(kGirl);
}

void printBoy() {}

void printPinocchio() {}

void printSquidward() {}
