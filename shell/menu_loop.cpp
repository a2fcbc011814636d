#include "shell/menu_loop.h"

#include <iostream>
#include <limits>

#include "console/console_platform.h"
#include "shell/menu.h"
#include "shell/menu_entries.h"

namespace {

// Drops the rest of the current input line, its newline included, so that
// nothing typed after the number answers a later read.
void discardRestOfLine() { std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n'); }

// Reads menu numbers until one names an entry.  Returns 0 when input ends,
// which it also does once output has failed: there is no one to ask then.
int readChoice() {
  for (;;) {
    int choice = 0;
    if (std::cin >> choice) {
      if (choice >= 1 && choice <= kMenuEntryCount) {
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
  platformSetScheme(entry.schemeBackground, entry.schemeForeground);
  drawPictures(entry);
}

// Input has ended: leave the cursor on a fresh line for the shell prompt.
int endOfInput() {
  std::cout << '\n';
  return 0;
}

// The pause after a picture: waits for one keystroke.  Returns false when
// input has ended instead.
bool pauseForKey() {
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
    const bool exiting = choice == kMenuEntryCount;
    if (!exiting) {
      platformQuietenKeys();
    }
    applyEntry(kMenuEntries[choice - 1]);
    if (exiting) {
      std::cin.get(); // the farewell stays until Enter
      return 0;
    }
    if (!pauseForKey()) {
      return 0;
    }
  }
}

void drawEntry(int number) {
  if (number >= 1 && number <= kMenuEntryCount) {
    drawPictures(kMenuEntries[number - 1]);
  }
}

void listEntries() {
  for (int number = 1; number <= kMenuEntryCount; ++number) {
    std::cout << number << "  " << kMenuEntries[number - 1].label << '\n';
  }
}
