// People and characters.

#include "pictures/pictures.h"

#include <iostream>

#include "pictures/picture_rows.h"

// A lady's head in profile facing left. The face is a bare line (brow, lashed
// eye, small nose, lips, chin) so its features stand out on the low-contrast
// scheme; her long wavy hair is the colon mass falling down her back.
const char *const kLady[] = {
    "\t" R"(            _.-:::::::-._)",
    "\t" R"(        _.-::::::::::::::::.)",
    "\t" R"(      ,'.-::::::::::::::::::\  I Love C++)",
    "\t" R"(     /   `~-.:::::\::::::::\)",
    "\t" R"(    (       `\:::::\:::::::::\)",
    "\t" R"(    |  .--._  \::::::)::::::::::.)",
    "\t" R"(     )  \\\_  |:::::::)::::::::::\)",
    "\t" R"(    /    `o>   |:::::(:::::\::::::\)",
    "\t" R"(  '-.          (::::::\:::::\:::::::.)",
    "\t" R"(   (-        /|::::::::\:::::)::::::::\)",
    "\t" R"(   (        /  \::::::::)::::(:::::::::\)",
    "\t" R"(    )     ,'    |::::::(::::::\:::::::::`.)",
    "\t" R"(    \__.-'      |::::::\:::::::\:::::::::::\)",
    "\t" R"(       |       /::::::::)::::::::\:::::::::::`.)",
    "\t" R"(       |      /::::::::(::::\:::::::\::::::::::::\)",
    "\t" R"(      /      /::::::::::\:::::\::::::::\:::::::::::\)",
    "\t" R"(    .'      /:::::::::::::)::::::\:::::::::):::::::::::::))",
    "\t" R"(   (          `-._:::::.-'`-.::::-'`-.:::::-'`-.::::::::-')",
};

void printLady() {
  writeRows(kLady);
}

// The seated Buddha: topknot, closed eyes, long ears, hands in his lap,
// legs crossed on a lotus.
const char *const kBuddha[] = {
    "\t" R"(                .-.)",
    "\t" R"(              _(@@@)_)",
    "\t" R"(           .-'@@@@@@@'-.)",
    "\t" R"(         /@@@@@@@@@@@@@@@\)",
    "\t" R"(        |@@/~~~~~~~~~~~\@@|       ~~酒肉穿肠过)",
    "\t" R"(      _ |  .--.     .--.  | _)",
    "\t" R"(     ( \|  -==-     -==-  |/ )     佛祖心中留~~)",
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

// Two heads in profile about to kiss: his short hair in #, her long hair in
// m falling down her back, his jacket in d and her dress in 8, all in an open
// texture. The faces are left open, each one smooth profile line (brow, nose,
// lips, chin) with its own eye, and a clear gap between them. Written by
// tools/art/couple.py.
const char *const kCouple[] = {
    R"()",
    R"(                                    两情若是久长时~~)",
    R"()",
    R"(                                        尤其在朝朝暮暮~~)",
    R"()",
    R"(            _.-----._                       _.-----._)",
    R"(         .-'#  #  #  `-.                 .-' m  m  m  m  `-.)",
    R"(       .'  #  #  #  #  #`.             .'m  m  m  m  m  m  m`.)",
    R"(      /#  #  #  #  #  # .-\             /-.m  m  m  m  m  m  m\)",
    R"(     |#  #  #  #  #  .-'   |           |   `-.  m  m  m  m  m  |)",
    R"(     |  #  #  #  #  /      |           |      \m  m  m  m  m  m|)",
    R"(     | #  #  #  #  |        )         (        | m  m  m  m  m |)",
    R"(     |#  #  #  #  /    _.-. )         ( .-._   |m  m  m  m  m  |)",
    R"(     |  #  #  #  |      <@ (           ) @>    |  m  m  m  m  m|)",
    R"(     | #  #  .-.|           \         /        | m  m  m  m  m |)",
    R"(     |#  #  (   )            \       /         |m  m  m  m  m  |)",
    R"(      \ #  #|  /              \     /          |  m  m  m  m  m|)",
    R"(       \  # `-'              _.)   (._         | m  m  m  m  m |)",
    R"(        \#  |                (       )         |m  m  m  m  m  |)",
    R"(         `.#|                 >     <          |  m  m  m  m  m|)",
    R"(           `|\                >     <          | m  m  m  m  m |)",
    R"(            | \              (       )         |m  m  m  m  m  |)",
    R"(            |  `.             )     (          |  m  m  m  m  m|)",
    R"(            |    `-.____     /       \         | m  m  m  m  m |)",
    R"(            |           `---'         `-._     |m  m  m  m  m  |)",
    R"(            |          |                   |   |  m  m  m  m  m|)",
    R"(            |          |                   |   | m  m  m  m  m |)",
    R"(       _.--'\          /`--._             /    |m  m  m  m  m  m|)",
    R"(   _.-' d    \        / d   `-.         .'`-.___. m  m  m  m  m |)",
    R"( .'   d       \      /d       d`.      /      8  \  m  m  m  m  m|)",
    R"(/   d       d  \    /       d   \     /     8     \m  m  m  m  m |)",
    R"(  d       d      \  /     d      |   /    8       8\ m  m  m  m  m|)",
    R"(d       d       d \/    d       d|   |  8       8   \  m  m  m  m |)",
    R"(      d       d       d       d |    |8       8      \m  m  m  m  m|)",
    R"(    d       d       d       d   |    |      8       8 | m  m  m  m |)",
    R"(  d       d       d       d     |    |    8       8   |m  m  m  m  |)",
    R"(d       d       d       d       |    |  8       8     |  m  m  m  m|)",
    R"(      d       d       d       d |    |8       8       | m  m  m  m |)",
    R"(    d       d       d       d   |    |      8       8 |m  m  m  m  |)",
    R"(  d       d       d       d     |    |    8       8   |  m  m  m  m|)",
    R"(d       d       d       d       |    |  8       8     | m  m  m  m |)",
    R"(      d       d       d       d |    |8       8       |m  m  m  m  |)",
    R"(    d       d       d       d   |    |      8       8 |  m  m  m  m|)",
    R"(  d       d       d       d     |    |    8       8   | m  m  m  m |)",
};

void printCouple() {
  writeRows(kCouple);
}

// A girl's face with long hair parted on one side: a fringe sweeps across her
// forehead, one side falls over her shoulder and the other is tucked behind her
// ear. The face is drawn in fine strokes, @ for the pupils and # for the shadow
// by her neck; on her top, under the neckline, is the text of a small program
// that prints a heart. Written by tools/art/girl_face.py.
const char *const kGirlFace[] = {
    R"(                         _.-~~''''''''''''~~-._)",
    R"(                      .-'  ,'/ ,.--''''''--..__`-._)",
    R"(                    .'   ,' / \  `''--..__     `-. `-.)",
    R"(                  /    /   /   \          ``--.   `.  `.)",
    R"(                 /    /   /     `--..__        `.   \   \)",
    R"(                /    /   /             `--.._    \   \   \)",
    R"(               /    /   |                    `-.      |  |)",
    R"(              |    |    |                       `.    |   |)",
    R"(              |    |    |  .-~~~~-.      .-~~~-.  \   |   |)",
    R"(              |         |   ,_.--._      _.--._,   |.-. | |)",
    R"(              |         |   '. (@) .'   '. (@) .'  |   )| |)",
    R"(              |         |     `-..-'      `-..-'   |  / | |)",
    R"(              |         |             \            |-'  | |)",
    R"(              |         |              )           |    | |)",
    R"(              |         |           `--'          /      /)",
    R"(              |         |\                       /     .')",
    R"(              |         | \      _.-'^'-._      /   _.')",
    R"(              |         |   `.  '-._____.-'   .')",
    R"(              |         | #   `-.          .-')",
    R"(              |         |  ##  | `-.____.-' |)",
    R"(             |     |     |  ###|            |)",
    R"(            |      |     |   ##|            |)",
    R"(            |      )     |    #|            |)",
    R"(            |      |     | _.-'\            /`--.._)",
    R"(            |      |     |      `-.______.-'       ``--..__)",
    R"(            |      |     |       #include<iostream>        `--._)",
    R"(        _.-'|      \    /    int main(){std::cout<<"<3\n";}     `-._)",
    R"(    _.-'    \         .'                                            `-.)",
    R"( _.-'        `.    .-'                                                 `-.)",
    R"('              `-'                                                        `.)",
};

void printGirlFace() {
  std::cout << "  \n";
  writeRows(kGirlFace);
}

// A girl with long hair in a dress, her hands on her hips so that each arm
// stands clear of the fitted bodice, and the skirt flaring from a seam at the
// waist to a scalloped hem; the verse stands to her right. Written by
// tools/art/girl.py.
const char *const kGirl[] = {
    "\t\t" R"(              _.--''-.-''--._)",
    "\t\t" R"(           .-'   _.-' '-._   '-.)",
    "\t\t" R"(         .'   _.-'       '-._   '.)",
    "\t\t" R"(        /   .'               '.   \)",
    "\t\t" R"(       /   /                   \   \)",
    "\t\t" R"(      /   /   .--.       .--.   \   \)",
    "\t\t" R"(      |   | \_.-._       _.-._/ |   |)",
    "\t\t" R"(      |   |  '-o-'       '-o-'  |   |)",
    "\t\t" R"(      |   |                     |   |)",
    "\t\t" R"(      |   |           )         |   |)",
    "\t\t" R"(      |   |\         '         /|   |)",
    "\t\t" R"(      |   | \     '.___.'     / |   |)",
    "\t\t" R"(      |   |  \               /  |   |   但愿人长久~~)",
    "\t\t" R"(      |   |   '.           .'   |   |)",
    "\t\t" R"(      |   |     '-._____.-'     |   |   千里共婵娟~~)",
    "\t\t" R"(      |   |      |       |      |   |)",
    "\t\t" R"(      |   |      |       |      |   |)",
    "\t\t" R"(      |   |     /         \     |   |)",
    "\t\t" R"(     _|___|__.-'           '-.__|___|_)",
    "\t\t" R"(   .'         \             /         '.)",
    "\t\t" R"(  /   .        \           /        .   \)",
    "\t\t" R"( /   / \        '.       .'        / \   \)",
    "\t\t" R"(|   /   \         '-._.-'         /   \   |)",
    "\t\t" R"(|  |     \                       /     |  |)",
    "\t\t" R"(|  |     |                       |     |  |)",
    "\t\t" R"(|  |     |                       |     |  |)",
    "\t\t" R"( \  \    |                       |    /  /)",
    "\t\t" R"(  \  '-._|                       |_.-'  /)",
    "\t\t" R"(   '-._ _|_______________________|_ _.-')",
    "\t\t" R"(       (_)                       (_))",
    "\t\t" R"(        /                         \)",
    "\t\t" R"(       /                           \)",
    "\t\t" R"(      /                             \)",
    "\t\t" R"(     /                               \)",
    "\t\t" R"(    /                                 \)",
    "\t\t" R"(   '-.__.-.__.-.__.-._.-.__.-.__.-.__.-')",
};

void printGirl() {
  std::cout << "\t\t\n\n";
  writeRows(kGirl);
}

// A cartoon boy with his football; the slogan is printed on his shirt.
const char *const kBoy[] = {
    R"(                          /\    /\  /\    /\)",
    R"(                     _.-'/  \  /  \/  \  /  \'-._)",
    R"(                    .'\/\/\/\/\/\/\/\/\/\/\/\/\/'.)",
    R"(                   /                              \)",
    R"(                  |     .--.              .--.     |)",
    R"(                /`|    ( () )            ( () )    |`\)",
    R"(               |  |     '--'      __      '--'     |  |)",
    R"(                \,|              (__)              |,/)",
    R"(                  |     \                    /     |)",
    R"(                   \     '.________________.'     /)",
    R"(                    '.     \______________/     .')",
    R"(                      '-._                  _.-')",
    R"(                          '"--..______..--"')",
    R"(                  __.---'\___            ___/'---.__)",
    R"(                /     |      \__________/      |     \)",
    R"(               /  /|  |       I LOVE C++       |  |\  \)",
    R"(              /__/ |  |                        |  | \__\)",
    R"(                 | |  |                        |  | |)",
    R"(                 | |  |                        |  | |)",
    R"(                (__)  |___________||___________|  (__))",
    R"(                      |           ||           |)",
    R"(                      |           ||           |        ,-"""-.)",
    R"(                      |________________________|       / \___/ \)",
    R"(                         |   |          |   |         |  /   \  |)",
    R"(                         |   |          |   |         |--\___/--|)",
    R"(                       __|   |          |   |__        \ /   \ /)",
    R"(                      (______|          |______)        `-...-')",
};

void printBoy() {
  std::cout << '\n';
  writeRows(kBoy);
}

// The wooden puppet beside a little money tree hung with gold coins.
const char *const kPinocchio[] = {
    "\t" R"(            / \)",
    "\t" R"(           /   \)",
    "\t" R"(          /     \)",
    "\t" R"(         /=======\)",
    "\t" R"(        /_________\__)",
    "\t" R"(       (_____________)      no money, no honey.)",
    "\t" R"(         |   __    |)",
    "\t" R"(         |  (@)    |)",
    "\t" R"(        (|     \   |_________________)",
    "\t" R"(         |      \  |_________________))",
    "\t" R"(         |   \____/ |)",
    "\t" R"(          \________/                    .-~~-.)",
    "\t" R"(            _|  |_                  .-~(  O   )~-.)",
    "\t" R"(         .-' \/\/ '-.              (  O    O     O ))",
    "\t" R"(        /  |  ><  |  \            ( O   O    O   O  ))",
    "\t" R"(       /  /|   o  |\  \            (   O   O   O   O))",
    "\t" R"(      O  / |   o  | \  O            '~-._ O   _.-~')",
    "\t" R"(     /  /  |______|  \  \                '-|.|-')",
    "\t" R"(   _(_)/   |   ||  |   \(_)_               | |)",
    "\t" R"(  (___)    |___||__|    (___)              | |)",
    "\t" R"(            O     O                        | |)",
    "\t" R"(            |     |                     ___| |___)",
    "\t" R"(            |     |                    (_________))",
    "\t" R"(            O     O                     \       /)",
    "\t" R"(         ___|     |___                   \_____/)",
    "\t" R"(        (____)   (____))",
};

void printPinocchio() {
  writeRows(kPinocchio);
}

// The grumpy squid: a tall dome, flat brows over heavy-lidded eyes, a long
// nose over a small mouth, four tentacles curling out at the tips; his clarinet
// standing beside him. Written by tools/art/squid.py.
const char *const kSquidward[] = {
    "\t" R"(             _.-""""""""-._)",
    "\t" R"(         _.-'              '-._)",
    "\t" R"(       .'                      '.)",
    "\t" R"(     .'                          '.)",
    "\t" R"(    /                              \)",
    "\t" R"(   |                                |)",
    "\t" R"(   |    _________      _________    |)",
    "\t" R"(    \      .---.        .---.      /)",
    "\t" R"(     |   .'     '.    .'     '.   |)",
    "\t" R"(     |  /         \  /         \  |)",
    "\t" R"(     |  |         |  |         |  |)",
    "\t" R"(     |  |'-.___.-'|  |'-.___.-'|  |)",
    "\t" R"(     |  \   ()    |  |    ()   /  |)",
    "\t" R"(     |   '.     .'|  |'.     .'   |)",
    "\t" R"(     |     '---'  |  |  '---'     |)",
    "\t" R"(     |            |  |            |)",
    "\t" R"(     |            |  |            |)",
    "\t" R"(      \          /    \          /          _)",
    "\t" R"(       \         |    |         /          / \)",
    "\t" R"(        '.       \____/       .'           | |)",
    "\t" R"(          '-.     .--.     .-'             |=|)",
    "\t" R"(             '-.________.-'                |_|)",
    "\t" R"(           _.-'\        /'-._              | |)",
    "\t" R"(        .-'     \      /     '-.           |o|)",
    "\t" R"(       /   .     \    /     .   \         o| |)",
    "\t" R"(      /   / \     \  /     / \   \         |o|)",
    "\t" R"(      '--'   |            |   '--'         | |o)",
    "\t" R"(       | |   |            |   | |          |o|)",
    "\t" R"(       | |   |____________|   | |         o| |)",
    "\t" R"(      (___) / / | |  | | \ \ (___)         |o|)",
    "\t" R"(           / /  | |  | |  \ \              | |o)",
    "\t" R"(          / /  / /    \ \  \ \             |o|)",
    "\t" R"(         ( (  ( (      ) )  ) )           o| |)",
    "\t" R"(          \ \  \ \    / /  / /             |o|)",
    "\t" R"(   .-.     ) )  ) )  ( (  ( (     .-.      | |)",
    "\t" R"(  ( (_'---' /  / /    \ \  \ '---'_) )    /   \)",
    "\t" R"(   '-o-o-o-'  .' /    \ '.  '-o-o-o-'    /     \)",
    "\t" R"(             (o_.'    '._o)             (_______))",
};

void printSquidward() {
  std::cout << '\n';
  writeRows(kSquidward);
}
