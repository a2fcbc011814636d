#ifndef VELLUM_PICTURES_H
#define VELLUM_PICTURES_H

// Every picture routine writes one fixed picture to std::cout, row by row,
// as UTF-8 text.  It reads nothing, keeps no state and never changes colours:
// the caller sets the highlight before and restores normal text after.

// Words and shapes (words.cpp).
void print520();
void printBear();
void printMissyou();
void printHeart();
void printLove();

// Animals (animals.cpp).
void printHorse();
void printBird();
void printKitty();
void printMouse();
void printLion();

// Figures (figures.cpp).
void printLady();
void printBuddha();
void printCupid();
void printCouple();
void printGirlFace();
void printGirl();
void printBoy();
void printPinocchio();
void printSquidward();

// Objects and buildings (objects.cpp).
void printBoat();
void printCar();
void printCar_Kivo();
void printPlane();
void printSword();
void printWhiteHouse();
void Church();
void Temple();
void Home();
void printBook();

#endif
