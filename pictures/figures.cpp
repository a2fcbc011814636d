// People and characters.

#include "pictures/pictures.h"

#include <iostream>

#include "pictures/picture_rows.h"

// A lady in a ball gown, hands on her hips, the train sweeping to the right.
const char *const kLady[] = {
    "\t" R"(                .::::.)",
    "\t" R"(               .::::::.)",
    "\t" R"(              .::::::::.       I Love C++)",
    "\t" R"(             ::::::::::::)",
    "\t" R"(              '::::::::')",
    "\t" R"(                 '::')",
    "\t" R"(           .::::::::::::::.)",
    "\t" R"(          ::::::::::::::::::)",
    "\t" R"(        ::::  ::::::::::  ::::)",
    "\t" R"(        ::::   ::::::::   ::::)",
    "\t" R"(         '::::. :::::: .::::')",
    "\t" R"(            '::::::::::::')",
    "\t" R"(             ::::::::::::)",
    "\t" R"(           ::::::::::::::::)",
    "\t" R"(         ::::::::::::::::::::..)",
    "\t" R"(      ::::::::::::::::::::::::::::...)",
    "\t" R"(    :::::::::::::::::::::::::::::::::::::::....)",
    "\t" R"(  ::::::::::::::::::::::::::::::::::::::::::::::::::::::::)",
};

void printLady() {
  writeRows(kLady);
}

// The seated Buddha: topknot, closed eyes, long ears, hands in his lap, legs crossed on a lotus.
const char *const kBuddha[] = {
    "\t" R"(                .-.)",
    "\t" R"(              _(@@@)_)",
    "\t" R"(           .-'@@@@@@@'-.)",
    "\t" R"(         /@@@@@@@@@@@@@@@\)",
    "\t" R"(        |@@/~~~~~~~~~~~\@@|       ~~酒肉穿肠过)",
    "\t" R"(      _ |  .--.     .--.  | _)",
    "\t" R"(     ( \|  '--'     '--'  |/ )     佛祖心中留~~)",
    "\t" R"(     | ||       (_)       || |)",
    "\t" R"(     |  |     '.___.'     |  |)",
    "\t" R"(      \_ \               / _/)",
    "\t" R"(        '-.\___________/.-')",
    "\t" R"(    _____.'/           \'._____)",
    "\t" R"(   /      '.           .'      \)",
    "\t" R"(  /    .----'._______.'----.    \)",
    "\t" R"( |    (       (_____)       )    |)",
    "\t" R"( |_____'-------'---'-------'_____|)",
    "\t" R"( (__.-~~~~~-._________.-~~~~~-.__))",
    "\t" R"( \_/\_/\_/\_/\_/\_/\_/\_/\_/\_/\_/)",
};

void printBuddha() {
  writeRows(kBuddha);
}

// Cupid with his wings and bow, aiming at a heart.
const char *const kCupid[] = {
    R"(                             .-~~-.-~~-.)",
    R"(                          .-( @  @  @  @)-.          XX XX)",
    R"(                         ( @  @  @  @  @ @ )        XXXXXXX    XX XX)",
    R"(                        ( @ @ .-~~~~~~-. @ @)        XXXXX      XXX)",
    R"(                         ( @ /          \ @)          XXX        X)",
    R"(                          (@/  .-.  .-.  \)            X)",
    R"(  __                       |  ( o )( o )  |      .)",
    R"( (  '-._                  (|   '-'  '-'   |)     |\)",
    R"(  '-.   '-._               |       ^      |      | \)",
    R"(  .-'~~-.   '-.            \    '.__.'    /      |  \)",
    R"( (  .-~~-'-.   '.           '-.        .-'       |   \    XXXX   XXXX)",
    R"(  '(  .-~~~-'-.  \        _.-' ~~~~~~~~ '-._     |    \  XXXXXX XXXXXX)",
    R"(    '(   .-~~-.'. \    .-'                  '->>-------->XXXXXXXXXXXXX)",
    R"(      '-(      '.\ | .'                        '-.____(|) XXXXXXXXXXX)",
    R"(       .-'~~~~-.  \|/     .-.                .-~~~~~~~(|)  XXXXXXXXX)",
    R"(      (   .-~~~-'-./     /  |               /    |     |    XXXXXXX)",
    R"(       '-(        ||    |   |              |     |     |     XXXXX)",
    R"(       .-'~~~-.   ||    |   |              |     |    /       XXX)",
    R"(      (   .-~~-'-.|/     \   '-.     .     |     |   /         X)",
    R"(       '-(       '/\      '-.___)          /     |  /)",
    R"(          '-.___.'  \                     /      | /)",
    R"(                     '-.~~~~~~~~~~~~~~~~.-'      |/)",
    R"(                       /'~~~~~~~~~~~~~~~~~~'\    ')",
    R"(                         /   .-.     .-.   \      有情人终成眷属~~)",
    R"(                        |   /   \   /   \   |)",
    R"(                        |  |     | |     |  |)",
    R"(                         \  \   /   \   /  /)",
    R"(                          \  '-'     '-'  /)",
    R"(    XX XX                  '.  |     |  .')",
    R"(     XXX                   /   |     |   \)",
    R"(      X                   (___/       \___)              XX XX)",
    R"(                         .-~~~-.         .-~~-.         XXXXXXX)",
    R"(                   .-~~-(       )-.  .-~(      )-.       XXXXX)",
    R"(                .-(                 '-'            )-.    XXX)",
    R"(               (                                      )    X)",
    R"(                '-.__.-~~-.___.-~~~-.___.-~~-.___.--')",
    "",
    R"(                                                             XX XX)",
    R"(                                                              XXX)",
    R"(    XX XX                                                      X)",
    R"(   XXXXXXX)",
    R"(    XXXXX)",
    R"(     XXX)",
    R"(      X)",
};

void printCupid() {
  writeRows(kCupid);
}

void printCouple() {}

void printGirlFace() {}

void printGirl() {}

void printBoy() {}

void printPinocchio() {}

void printSquidward() {}
