/*
 * Defines the table of menu entries that the menu screen and the menu loop read. Each row gives
 * the label shown, the console scheme as background and foreground digits, and the setter for the
 * highlight. It also lists up to two pictures drawn in order and the setter that returns to the
 * scheme's normal text. The exit is the last row, and its second picture is the local farewell, so
 * the thanks is drawn while the highlight is still set.
 */
#include "shell/menu_entries.h"

#include <iostream>

#include "console/console_colors.h"
#include "pictures/pictures.h"

namespace {

// Drawn after the Buddha while the highlight is still set.
void sayFarewell() { std::cout << "\n\tThank you! ~~Bye~~\n" << '\n'; }

} // namespace

// Row order is the entry numbering, so moving a row renumbers it everywhere. The exit must stay
// last because runMenu treats choice == kMenuEntryCount as the exit.
const MenuEntry kMenuEntries[] = {
    /*  1 */ {"520中国", 0x0, 0xF, setRedonBlack, {print520, nullptr}, setWhiteonBlack},
    /*  2 */ {"Bear", 0x1, 0xF, setCayonon1f, {printBear, printMissyou}, setWhiteon1f},
    /*  3 */ {"Horse", 0x3, 0xF, setYellowon3f, {printHorse, nullptr}, setWhiteon3f},
    /*  4 */ {"Bird", 0x3, 0xF, setCayonon3f, {printBird, nullptr}, setWhiteon3f},
    /*  5 */ {"Kitty", 0x4, 0xF, setCayonon4f, {printKitty, nullptr}, setWhiteon4f},
    /*  6 */ {"Mouse & Lion", 0x5, 0xF, setCayonon5f, {printMouse, printLion}, setWhiteon5f},
    /*  7 */ {"Lady", 0x3, 0xF, setCayonon3f, {printLady, nullptr}, setWhiteon3f},
    /*  8 */ {"Buddha", 0x3, 0xF, setCayonon3f, {printBuddha, nullptr}, setWhiteon3f},
    /*  9 */ {"Heart", 0x3, 0xF, setCayonon3f, {printHeart, printLove}, setWhiteon3f},
    /* 10 */ {"Cupid", 0x6, 0xF, setCayonon6f, {printCupid, nullptr}, setWhiteon6f},
    /* 11 */ {"Couple", 0x2, 0xF, setCayonon2f, {printCouple, nullptr}, setWhiteon2f},
    /* 12 */ {"Girl's Face", 0x1, 0xF, setCayonon1f, {printGirlFace, nullptr}, setWhiteon1f},
    /* 13 */ {"Girl", 0x4, 0xF, setCayonon4f, {printGirl, nullptr}, setWhiteon4f},
    /* 14 */ {"Boy", 0x3, 0xF, setCayonon3f, {printBoy, nullptr}, setWhiteon3f},
    /* 15 */ {"Pinocchio", 0x4, 0xF, setCayonon4f, {printPinocchio, nullptr}, setWhiteon4f},
    /* 16 */ {"Boat", 0x9, 0xF, setGreenon9f, {printBoat, nullptr}, setWhiteon9f},
    /* 17 */ {"Cars", 0x3, 0xF, setCayonon3f, {printCar, printCar_Kivo}, setWhiteon3f},
    /* 18 */ {"Plane", 0x6, 0xF, setCayonon6f, {printPlane, nullptr}, setWhiteon6f},
    /* 19 */ {"Sword", 0x2, 0xF, setCayonon2f, {printSword, nullptr}, setWhiteon2f},
    /* 20 */ {"WhiteHouse", 0x1, 0xF, setCayonon1f, {printWhiteHouse, nullptr}, setWhiteon1f},
    /* 21 */ {"Church & Temple", 0x4, 0xF, setWhiteon4f, {Church, Temple}, setWhiteon4f},
    /* 22 */ {"Book", 0x3, 0xF, setCayonon3f, {Home, printBook}, setWhiteon3f},
    /* 23 */ {"Squidward", 0x4, 0xF, setCayonon4f, {printSquidward, nullptr}, setWhiteon4f},
    /* 24 */ {"Exit", 0x5, 0xF, setCayonon5f, {printBuddha, sayFarewell}, setWhiteon5f},
};

// Derived from the array, so it follows any row added or removed.
const int kMenuEntryCount = sizeof kMenuEntries / sizeof kMenuEntries[0];
