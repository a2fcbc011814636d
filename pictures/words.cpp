// Words and shapes: 520, China, LOVE, the hearts, and the glyph-code bear.

#include "pictures/pictures.h"

#include <iostream>

#include "pictures/picture_rows.h"

void print520() {}

void printBear() {}

void printMissyou() {}

void printHeart() {}

void printLove() {}
