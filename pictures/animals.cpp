// Animals.

#include "pictures/pictures.h"

#include <iostream>

#include "pictures/picture_rows.h"

void printHorse() {}

void printBird() {}

void printKitty() {}

void printMouse() {}

void printLion() {}
