// Vehicles, a sword, buildings and a book.

#include "pictures/pictures.h"

#include <iostream>

#include "pictures/picture_rows.h"

void printBoat() {}

void printCar() {}

void printCar_Kivo() {}

void printPlane() {}

void printSword() {}

void printWhiteHouse() {}

void Church() {}

void Temple() {}

void Home() {}

void printBook() {}
