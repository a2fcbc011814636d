// Animals.

#include "pictures/pictures.h"

#include <iostream>

#include "pictures/picture_rows.h"

// A horse seen from the side: pricked ears, an eye under the brow, and a
// long face held high that narrows to a muzzle with its nostril and mouth;
// the jowl curves round into the jaw line, set apart from the throat. The
// neck slants up from the withers under a curled mane and bulges at the
// chest; the back dips to a rounded croup. The couplet stands under its
// head, before the forelegs.
const char *const kHorse[] = {
    "\t" R"~(                                   /|/|)~",
    "\t" R"~(                            @@@@@ /    \)~",
    "\t" R"~(                          @@@@@@ /  (o) \)~",
    "\t" R"~(                        @@@@@@  /        \)~",
    "\t" R"~(                      @@@@@@   (          \)~",
    "\t" R"~(                    @@@@@@      \          \)~",
    "\t" R"~(      ,--.        @@@@@@         `.         \)~",
    "\t" R"~(  (( /    `-.__@@@@@@           /  `-.    o  ))~",
    "\t" R"~((((( |                         /      `-._,_/)~",
    "\t" R"~( )))|                         |)~",
    "\t" R"~(((( \                         ))~",
    "\t" R"~( ))) \                       /)~",
    "\t" R"~((((    \    /`-.______.-'    /)~",
    "\t" R"~( ))   |   /  | |   | | |   |)~",
    "\t" R"~((      \  |  | |   | | |   |      竹杖芒鞋轻胜马)~",
    "\t" R"~(        | |  | |   | )  \  ))~",
    "\t" R"~(        | |  | |   | |   | |      一蓑烟雨任平生)~",
    "\t" R"~(        | |  | |   | |   | |)~",
    "\t" R"~(        \ \  \ \   \ \   \ \)~",
    "\t" R"~(         \__\ \__\  \__\  \__\)~",
};

void printHorse() {
  std::cout << "\n\n";
  writeRows(kHorse);
  std::cout << "\n\n";
}

// A long-tailed bird standing on the rim of its deep woven nest, two eggs in
// the nest under its breast, facing a small potted tree with a bushy crown of
// %. One unbroken outline runs from the beak over the back into the tail and
// back under the belly; a single curve inside it is the wing. The rows are
// set by hand.
const char *const kBird[] = {
    "\t" R"(     ,%%%,           .--.)",
    "\t" R"(  ,%%,%%%%%%.    ___/ o  \  I LOVE C++)",
    "\t" R"( %%%%%%%%%%%%,  <___      \)",
    "\t" R"((%%%%%%%%%%%%)     /       `-.)",
    "\t" R"( %%%%%%(%%%%%     |   `-._    `-.)",
    "\t" R"( `%%%%%%%%%%'     |       `-._   `-.________)",
    "\t" R"(   `%%\\//%%'      \          `.  _________.')",
    "\t" R"(      \\//          `-._________`')",
    "\t" R"(       ||              .-. .-. |  |)",
    "\t" R"(       ||       \~~~~~(   )(   )~~~~~~~~~~/)",
    "\t" R"(    ___||___     \/\/\/\/\/\/\/\/\/\/\/\/)",
    "\t" R"(    \      /      \/\/\/\/\/\/\/\/\/\/\/)",
    "\t" R"(     \____/        `------------------')",
};

void printBird() {
  writeRows(kBird);
}

// A cat's head drawn in "$" lines on a blank face: the outline round its
// ears, cheeks and chin, almond eyes with slit pupils, a nose over a "w"
// mouth, whiskers reaching out over the gap. The gap sets it off from the
// solid field of "!" that fills every row from column 3 to 76. Written by
// tools/art/kitty.py.
const char *const kKitty[] = {
    R"(   !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!!!!!!     !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!     !!!!!!!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!!!           !!!!!!!!!!!!!!!!!!!!!!!!           !!!!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!!      $      !!!!!!!!!!!!!!!!!!!!!!      $      !!!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!!      $$       !!!!!!!!!!!!!!!!!!       $$      !!!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!      $$$$$       !!!!!!!!!!!!!!       $$$$$      !!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!      $$  $$$                        $$$  $$      !!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!      $$    $$                      $$    $$      !!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!      $$     $$$ $$$$$$$$$$$$$$$$ $$$     $$      !!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!      $$       $$$              $$$       $$      !!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!      $$                                    $$      !!!!!!!!!!!)",
    R"(   !!!!!!!!!!!      $$                                    $$      !!!!!!!!!!!)",
    R"(   !!!!!!!!!!!      $$    $$$$$$$$            $$$$$$$$    $$      !!!!!!!!!!!)",
    R"(   !!!!!!!!!!!      $$ $$$   $$   $$$      $$$   $$   $$$ $$      !!!!!!!!!!!)",
    R"(   !!!!!!!!!!      $$ $$     $$     $$    $$     $$     $$ $$      !!!!!!!!!!)",
    R"(   !!!!!!!!!!      $$  $$$   $$   $$$      $$$   $$   $$$  $$      !!!!!!!!!!)",
    R"(   !!!!!!!!!!      $$     $$$$$$$$            $$$$$$$$     $$      !!!!!!!!!!)",
    R"(   !!!!!!!!!!      $$                                      $$      !!!!!!!!!!)",
    R"(   !!!!!!!!!!      $$                                      $$      !!!!!!!!!!)",
    R"(   !!!!!!!!!!  $$$$$$$$$$$$$$$      $$$$$$$$      $$$$$$$$$$$$$$$  !!!!!!!!!!)",
    R"(   !!!!!!!!!!      $$                $$$$$$                $$      !!!!!!!!!!)",
    R"(   !!!!!!!!!!  $$$$$$$$$$$$$$$        $$$$        $$$$$$$$$$$$$$$  !!!!!!!!!!)",
    R"(   !!!!!!!!!!      $$$                 $$                 $$$      !!!!!!!!!!)",
    R"(   !!!!!!!!!!!  $$$$$$$$$$$$$$   $     $$     $   $$$$$$$$$$$$$$  !!!!!!!!!!!)",
    R"(   !!!!!!!!!!!      $$$           $$$$$  $$$$$           $$$      !!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!      $$$                                $$$      !!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!!       $$                              $$       !!!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!!!!       $$$$$                    $$$$$       !!!!!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!!!!!!          $$$$$$$$$$$$$$$$$$$$          !!!!!!!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!!!!!!!!!                                  !!!!!!!!!!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!!!!!!!!!!!!!!!                      !!!!!!!!!!!!!!!!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! I LOVE C++ !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!)",
    R"(   !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!)",
};

void printKitty() {
  std::cout << '\n';
  writeRows(kKitty);
}

// A mouse standing upright, round ears up and little paws held under its
// chin, its long thin tail curling beside it.
const char *const kMouse[] = {
    "\t\t\t" R"~(  .-.      .-.)~",
    "\t\t\t" R"~( (   \.--./   ))~",
    "\t\t\t" R"~(  \  /    \  /        _)~",
    "\t\t\t" R"~(   `/ o  o \'        ( `.)~",
    "\t\t\t" R"~( ---\      /---       \)~",
    "\t\t\t" R"~( ---=\ () /=---        ))~",
    "\t\t\t" R"~(    /`-..-'\          /)~",
    "\t\t\t" R"~(   /(_/  \_)\       .')~",
    "\t\t\t" R"~(  |          |    .')~",
    "\t\t\t" R"~(   \        /  _.')~",
    "\t\t\t" R"~(    )  /\  (_.-')~",
    "\t\t\t" R"~(   (__/  \__))~",
};

void printMouse() {
  std::cout << '\n';
  writeRows(kMouse);
  std::cout << '\n';
}

// A lion sitting up and facing us, its face framed by a mane of "%", its
// tail lying out beside it.
const char *const kLion[] = {
    "\t\t" R"(     %%%%%%%%%%%%)",
    "\t\t" R"(  %%%%%%%%%%%%%%%%%%)",
    "\t\t" R"(%%%%%(\.--------./)%%%%%)",
    "\t\t" R"(%%%%%/   _    _   \%%%%%)",
    "\t\t" R"(%%%%|   (o)  (o)   |%%%%    I LOVE C++)",
    "\t\t" R"(%%%%|      /\      |%%%%)",
    "\t\t" R"(%%%%%\   (_/\_)   /%%%%%)",
    "\t\t" R"( %%%%%\   `--'   /%%%%%)",
    "\t\t" R"(  %%%%%`--------'%%%%%)",
    "\t\t" R"(   /    %%%%%%%%%%    \)",
    "\t\t" R"(  /  ,  |   ||   |  ,  \)",
    "\t\t" R"( (  (   |   ||   |   )  )      ,%%)",
    "\t\t" R"(  `--'-(___)(___)-`--'------'%%%)",
};

void printLion() {
  std::cout << '\n';
  writeRows(kLion);
}
