// People and characters.

#include "pictures/pictures.h"

#include <iostream>

#include "pictures/picture_rows.h"

// A lady in a ball gown, hands on her hips, the train sweeping to the right.
const char *const kLady[] = {
    "\t" R"(                .::::.)",
    "\t" R"(               .::::::.)",
    "\t" R"(              .::::::::.       I Love C++)",
    "\t" R"(             ::::::::::::)",
    "\t" R"(              '::::::::')",
    "\t" R"(                 '::')",
    "\t" R"(           .::::::::::::::.)",
    "\t" R"(          ::::::::::::::::::)",
    "\t" R"(        ::::  ::::::::::  ::::)",
    "\t" R"(        ::::   ::::::::   ::::)",
    "\t" R"(         '::::. :::::: .::::')",
    "\t" R"(            '::::::::::::')",
    "\t" R"(             ::::::::::::)",
    "\t" R"(           ::::::::::::::::)",
    "\t" R"(         ::::::::::::::::::::..)",
    "\t" R"(      ::::::::::::::::::::::::::::...)",
    "\t" R"(    :::::::::::::::::::::::::::::::::::::::....)",
    "\t" R"(  ::::::::::::::::::::::::::::::::::::::::::::::::::::::::)",
};

void printLady() {
  writeRows(kLady);
}

void printBuddha() {}

void printCupid() {}

void printCouple() {}

void printGirlFace() {}

void printGirl() {}

void printBoy() {}

void printPinocchio() {}

void printSquidward() {}
