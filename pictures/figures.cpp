// People and characters.

#include "pictures/pictures.h"

#include <iostream>

#include "pictures/picture_rows.h"

void printLady() {}

void printBuddha() {}

void printCupid() {}

void printCouple() {}

void printGirlFace() {}

void printGirl() {}

void printBoy() {}

void printPinocchio() {}

void printSquidward() {}
