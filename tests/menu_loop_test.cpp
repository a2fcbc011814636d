// The menu loop against a console that leaves markers in the output
// ("<color 3f>", "<attr 3B>", "<discard>"): what the user sees for each
// input, with every colour change in its place.

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "picture_measure.h"
#include "pictures/pictures.h"
#include "shell/menu.h"
#include "shell/menu_loop.h"

namespace {

// One menu entry as the test console should record it: the scheme command, the attribute set
// before the pictures, the picture routines in drawing order, and the attribute set after them.
// The entry for menu number n sits at index n - 1, and the table stops at 23 because 24 is the
// exit, which farewell() builds instead.
struct Entry {
  const char *command;
  unsigned highlight;
  std::vector<void (*)()> pictures;
  unsigned normal;
};

// By menu number: the scheme, the highlight, the pictures, normal text.
const Entry kEntries[] = {
    {"color 0f", 0x0C, {print520}, 0x0F},
    {"color 1f", 0x1B, {printBear, printMissyou}, 0x1F},
    {"color 3f", 0x3E, {printHorse}, 0x3F},
    {"color 3f", 0x3B, {printBird}, 0x3F},
    {"color 4f", 0x4B, {printKitty}, 0x4F},
    {"color 5f", 0x5B, {printMouse, printLion}, 0x5F},
    {"color 3f", 0x3B, {printLady}, 0x3F},
    {"color 3f", 0x3B, {printBuddha}, 0x3F},
    {"color 3f", 0x3B, {printHeart, printLove}, 0x3F},
    {"color 6f", 0x6B, {printCupid}, 0x6F},
    {"color 2f", 0x2B, {printCouple}, 0x2F},
    {"color 1f", 0x1B, {printGirlFace}, 0x1F},
    {"color 4f", 0x4B, {printGirl}, 0x4F},
    {"color 3f", 0x3B, {printBoy}, 0x3F},
    {"color 4f", 0x4B, {printPinocchio}, 0x4F},
    {"color 9f", 0x9A, {printBoat}, 0x9F},
    {"color 3f", 0x3B, {printCar, printCar_Kivo}, 0x3F},
    {"color 6f", 0x6B, {printPlane}, 0x6F},
    {"color 2f", 0x2B, {printSword}, 0x2F},
    {"color 1f", 0x1B, {printWhiteHouse}, 0x1F},
    {"color 4f", 0x4F, {Church, Temple}, 0x4F},
    {"color 3f", 0x3B, {Home, printBook}, 0x3F},
    {"color 4f", 0x4B, {printSquidward}, 0x4F},
};

// Formats an attribute the way the test console marks it, with two uppercase hex digits, so
// attr(0x3B) gives "<attr 3B>". The 16-byte buffer also holds up to eight hex digits with the
// terminator.
std::string attr(unsigned attribute) {
  char marker[16];
  std::snprintf(marker, sizeof marker, "<attr %02X>", attribute);
  return marker;
}

// What the user should see, built step by step.
struct Transcript {
  std::string text;
  Transcript &menu() {
    // measure::capture runs showMenu and returns what it wrote, so the expected menu always
    // follows showMenu itself. The prompt comes after it with no newline.
    text += measure::capture(showMenu) + "\n\tPlease choose:";
    return *this;
  }
  // No menu is drawn again after a rejection. The message is appended straight after the prompt
  // that was refused.
  Transcript &invalid() {
    text += "Invalid. Please choose again:";
    return *this;
  }
  // n is the 1-based menu number and must be 1 to 23. Tracing entry(2) gives "<quiet><color
  // 1f><attr 1B>", then the bear and the missyou picture, then "<attr 1F>".
  Transcript &entry(int n) {
    const Entry &e = kEntries[n - 1];
    text += std::string("<quiet><") + e.command + ">" + attr(e.highlight);
    for (void (*picture)() : e.pictures) {
      text += measure::capture(picture);
    }
    text += attr(e.normal);
    return *this;
  }
  // After this prompt the loop consumes one line of input before it shows the menu again.
  Transcript &pause() {
    text += "<discard>\n\t Press ANY key to return to the Menu.\n";
    return *this;
  }
  Transcript &farewell() {
    // The exit draws with its own scheme, highlight and picture, none of them taken from kEntries,
    // and ends on normal text.
    text += "<color 5f>" + attr(0x5B) + measure::capture(printBuddha) + "\n\tThank you! ~~Bye~~\n\n" + attr(0x5F);
    return *this;
  }
  Transcript &inputEnds() {
    // The single newline the loop writes when a read at a prompt meets the end of input.
    text += "\n";
    return *this;
  }
};

struct LoopRun {
  std::string output;
  int status;
  std::string unread;
};

// Points std::cin and std::cout at string streams for one run of runMenu and then restores both.
// The state is cleared before the run so an end-of-file left by the last run cannot end this one
// at once. It is cleared again afterwards so std::cin is not left failed. getline with a NUL
// delimiter collects every byte the loop left unread, because no test input holds a NUL.
LoopRun runWith(const std::string &input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::streambuf *savedIn = std::cin.rdbuf(in.rdbuf());
  std::streambuf *savedOut = std::cout.rdbuf(out.rdbuf());
  std::cin.clear();
  const int status = runMenu();
  std::cin.clear();
  std::cin.rdbuf(savedIn);
  std::cout.rdbuf(savedOut);
  std::string unread;
  std::getline(in, unread, '\0');
  return {out.str(), status, unread};
}

TEST(MenuLoop, EachEntryDrawsItsSchemeHighlightPicturesAndNormalText) {
  for (int n = 1; n <= 23; ++n) {
    SCOPED_TRACE("entry " + std::to_string(n));
    // The input picks entry n, ends the pause with an empty line, picks 24, then gives the exit
    // the line it waits on.
    const LoopRun run = runWith(std::to_string(n) + "\n\n24\n\n");
    EXPECT_EQ(run.output, Transcript().menu().entry(n).pause().menu().farewell().text);
    EXPECT_EQ(run.status, 0);
  }
}

// The lambda below captures nothing, so it reads the entry number from this variable.
int drawnEntry = 0;

TEST(MenuLoop, AnEntryAloneIsDrawnAsInTheMenuButOnTheWindowsOwnColours) {
  for (int n = 1; n <= 24; ++n) {
    SCOPED_TRACE("entry " + std::to_string(n));
    drawnEntry = n;
    const std::string alone = measure::capture([] { drawEntry(drawnEntry); });
    const std::string inMenu = n == 24 ? Transcript().farewell().text : Transcript().entry(n).text;
    // The menu's entry starts by recolouring the window; alone it does not.
    const std::size_t scheme = inMenu.find('>', inMenu.find("<color")) + 1;
    EXPECT_EQ(alone, inMenu.substr(scheme));
  }
}

TEST(MenuLoop, ReadsNumbersAsFormattedInput) {
  struct Case {
    const char *name;
    const char *input;
    std::string expected;
  };
  const std::string seven = Transcript().menu().entry(7).pause().menu().farewell().text;
  // A rejected answer is followed by only one newline because no pause comes after it. The next
  // line, "24", is read at once by the repeated prompt.
  const std::string rejectedOnce = Transcript().menu().invalid().farewell().text;
  const Case cases[] = {
      {"plain", "7\n\n24\n\n", seven},
      {"leading blanks", "   \t 7\n\n24\n\n", seven},
      {"plus sign", "+7\n\n24\n\n", seven},
      {"leading zeros", "007\n\n24\n\n", seven},
      {"letters after the number are dropped", "7abc\n\n24\n\n", seven},
      {"a second number on the line is dropped", "7 8\n\n24\n\n", seven},
      {"empty lines are skipped silently", "\n\n   \n7\n\n24\n\n", seven},
      {"zero", "0\n24\n\n", rejectedOnce},
      {"above the menu", "25\n24\n\n", rejectedOnce},
      {"negative", "-3\n24\n\n", rejectedOnce},
      {"not a number", "abc\n24\n\n", rejectedOnce},
      {"a lone sign", "+\n24\n\n", rejectedOnce},
      {"too large for an int", "2147483648\n24\n\n", rejectedOnce},
      {"far too large", "99999999999999999999999\n24\n\n", rejectedOnce},
      {"the rest of a rejected line is dropped", "0 7\n24\n\n", rejectedOnce},
      {"rejected twice, then accepted without a new menu", "abc\n30\n24\n\n",
       Transcript().menu().invalid().invalid().farewell().text},
  };
  for (const Case &c : cases) {
    const LoopRun run = runWith(c.input);
    EXPECT_EQ(run.output, c.expected) << c.name;
    EXPECT_EQ(run.status, 0) << c.name;
  }
}

TEST(MenuLoop, EndOfInputEndsTheProgramAtAnyRead) {
  struct Case {
    const char *name;
    const char *input;
    std::string expected;
  };
  // Each case's output stops where the read that hit the end stopped, and the status is 0 every
  // time. At the pause and at the final wait no newline is added after the text already written.
  const Case cases[] = {
      {"at the first prompt", "", Transcript().menu().inputEnds().text},
      {"after blank lines", "\n\n", Transcript().menu().inputEnds().text},
      {"after a rejection", "abc\n", Transcript().menu().invalid().inputEnds().text},
      {"inside a rejected line", "abc", Transcript().menu().invalid().inputEnds().text},
      {"at the pause", "7\n", Transcript().menu().entry(7).pause().text},
      {"right after the number", "7", Transcript().menu().entry(7).pause().text},
      {"at the next prompt", "7\n\n", Transcript().menu().entry(7).pause().menu().inputEnds().text},
      {"at the final wait", "24\n", Transcript().menu().farewell().text},
  };
  for (const Case &c : cases) {
    const LoopRun run = runWith(c.input);
    EXPECT_EQ(run.output, c.expected) << c.name;
    EXPECT_EQ(run.status, 0) << c.name;
  }
}

TEST(MenuLoop, ThePauseTakesOneLineOfInputThatIsNotATerminal) {
  // The key line's content does not answer the next prompt.
  const LoopRun run = runWith("9\n5\n24\n\n");
  EXPECT_EQ(run.output, Transcript().menu().entry(9).pause().menu().farewell().text);
}

TEST(MenuLoop, ExitWaitsForOneCharacterAfterItsLine) {
  // The exit's read drops the rest of "24 and more", then takes only the "x" of the next line,
  // which leaves "y\n" unread.
  const LoopRun run = runWith("24 and more\nxy\n");
  EXPECT_EQ(run.output, Transcript().menu().farewell().text);
  EXPECT_EQ(run.unread, "y\n");
}

} // namespace
