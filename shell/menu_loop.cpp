#include "shell/menu_loop.h"

#include <iostream>
#include <limits>

#include "console/console_colors.h"
#include "console/console_platform.h"
#include "pictures/pictures.h"
#include "shell/menu.h"

namespace {

void sayFarewell() { std::cout << "\n\tThank you! ~~Bye~~\n" << '\n'; }

// One menu entry: its name in the menu, the window's scheme, the highlight
// for its pictures, the pictures in order, and the normal text of the
// scheme to return to.
struct MenuEntry {
  const char *label;
  const char *colorCommand;
  void (*highlight)();
  void (*pictures[2])();
  void (*normal)();
};

const MenuEntry kMenuEntries[] = {
    /*  1 */ {"520中国", "color 0f", setRedonBlack, {print520, nullptr}, setWhiteonBlack},
    /*  2 */ {"Bear", "color 1f", setCayonon1f, {printBear, printMissyou}, setWhiteon1f},
    /*  3 */ {"Horse", "color 3f", setYellowon3f, {printHorse, nullptr}, setWhiteon3f},
    /*  4 */ {"Bird", "color 3f", setCayonon3f, {printBird, nullptr}, setWhiteon3f},
    /*  5 */ {"Kitty", "color 4f", setCayonon4f, {printKitty, nullptr}, setWhiteon4f},
    /*  6 */ {"Mouse & Lion", "color 5f", setCayonon5f, {printMouse, printLion}, setWhiteon5f},
    /*  7 */ {"Lady", "color 3f", setCayonon3f, {printLady, nullptr}, setWhiteon3f},
    /*  8 */ {"Buddha", "color 3f", setCayonon3f, {printBuddha, nullptr}, setWhiteon3f},
    /*  9 */ {"Heart", "color 3f", setCayonon3f, {printHeart, printLove}, setWhiteon3f},
    /* 10 */ {"Cupid", "color 6f", setCayonon6f, {printCupid, nullptr}, setWhiteon6f},
    /* 11 */ {"Couple", "color 2f", setCayonon2f, {printCouple, nullptr}, setWhiteon2f},
    /* 12 */ {"Girl's Face", "color 1f", setCayonon1f, {printGirlFace, nullptr}, setWhiteon1f},
    /* 13 */ {"Girl", "color 4f", setCayonon4f, {printGirl, nullptr}, setWhiteon4f},
    /* 14 */ {"Boy", "color 3f", setCayonon3f, {printBoy, nullptr}, setWhiteon3f},
    /* 15 */ {"Pinocchio", "color 4f", setCayonon4f, {printPinocchio, nullptr}, setWhiteon4f},
    /* 16 */ {"Boat", "color 9f", setGreenon9f, {printBoat, nullptr}, setWhiteon9f},
    /* 17 */ {"Cars", "color 3f", setCayonon3f, {printCar, printCar_Kivo}, setWhiteon3f},
    /* 18 */ {"Plane", "color 6f", setCayonon6f, {printPlane, nullptr}, setWhiteon6f},
    /* 19 */ {"Sword", "color 2f", setCayonon2f, {printSword, nullptr}, setWhiteon2f},
    /* 20 */ {"WhiteHouse", "color 1f", setCayonon1f, {printWhiteHouse, nullptr}, setWhiteon1f},
    /* 21 */ {"Church & Temple", "color 4f", setWhiteon4f, {Church, Temple}, setWhiteon4f},
    /* 22 */ {"Book", "color 3f", setCayonon3f, {Home, printBook}, setWhiteon3f},
    /* 23 */ {"Squidward", "color 4f", setCayonon4f, {printSquidward, nullptr}, setWhiteon4f},
    /* 24 */ {"Exit", "color 5f", setCayonon5f, {printBuddha, sayFarewell}, setWhiteon5f},
};

constexpr int kExitEntry = 24;

// Drops the rest of the current input line, its newline included, so that
// nothing typed after the number answers a later read.
void discardRestOfLine() { std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n'); }

// Reads menu numbers until one names an entry.  Returns 0 when input ends,
// which it also does once output has failed: there is no one to ask then.
int readChoice() {
  for (;;) {
    int choice = 0;
    if (std::cin >> choice) {
      if (choice >= 1 && choice <= kExitEntry) {
        return choice;
      }
    } else if (std::cin.eof()) {
      return 0;
    } else {
      std::cin.clear();
    }
    discardRestOfLine();
    std::cout << "Invalid. Please choose again:";
  }
}

void drawPictures(const MenuEntry &entry) {
  entry.highlight();
  for (void (*picture)() : entry.pictures) {
    if (picture != nullptr) {
      picture();
    }
  }
  entry.normal();
}

void applyEntry(const MenuEntry &entry) {
  platformRunColorCommand(entry.colorCommand);
  drawPictures(entry);
}

// Input has ended: leave the cursor on a fresh line for the shell prompt.
int endOfInput() {
  std::cout << '\n';
  return 0;
}

// The pause after a picture: waits for one keystroke.  Returns false when
// input has ended instead.
bool selection() {
  platformDiscardTypedInput();
  std::cout << "\n\t Press ANY key to return to the Menu.";
  const int key = platformReadKey();
  std::cout << "\n";
  return key != -1;
}

} // namespace

int runMenu() {
  for (;;) {
    showMenu();
    std::cout << "\n\tPlease choose:";
    const int choice = readChoice();
    if (choice == 0) {
      return endOfInput();
    }
    discardRestOfLine();
    // Keys typed while the pictures are drawn are not echoed into them; the
    // farewell's wait for Enter keeps the line as it is.
    if (choice != kExitEntry) {
      platformQuietenKeys();
    }
    applyEntry(kMenuEntries[choice - 1]);
    if (choice == kExitEntry) {
      std::cin.get(); // the farewell stays until Enter
      return 0;
    }
    if (!selection()) {
      return 0;
    }
  }
}

void drawEntry(int number) { drawPictures(kMenuEntries[number - 1]); }

void listEntries() {
  int number = 0;
  for (const MenuEntry &entry : kMenuEntries) {
    std::cout << ++number << "  " << entry.label << '\n';
  }
}
