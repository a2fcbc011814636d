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

// Nothing is written before or after the picture, so it starts on whatever line the output is
// already on. Each row of kLady begins with one tab, because the adjacent "\t" and raw literals
// are joined into a single string at compile time.
void printLady() {
  // No row count is passed and the array has no terminating null, so the number of rows comes from
  // the array itself. A row can be added to or removed from kLady without changing anything here.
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

// Like printLady, this writes no line break around the picture. kBuddha's verse sits on the same
// rows as the drawing, after it, so widening a row of the drawing pushes that text further right.
void printBuddha() {
  // Raw literals keep every backslash as written, so "\|" and "\_" in kBuddha's rows reach the
  // output as two characters each, with no escape processing.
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

// kCupid's rows have no leading tab, unlike kLady's and kBuddha's, so the picture starts in the
// first column. No blank line is written before it.
void printCupid() {
  // The empty string among kCupid's rows is a row with no text. It separates the cloud under Cupid
  // from the scattered hearts at the bottom.
  writeRows(kCupid);
}

// Two heads in profile about to kiss, eyes closed, lips nearly meeting. His
// short hair in #, her long hair in m; his jacket shaded in d and her dress
// in 8, both lightly, and the faces left open so they read first.
const char *const kCouple[] = {
    R"(         __-````'''--_)",
    R"(       _'#############'-_           两情若是久长时~~)",
    R"(     _`##################')",
    R"(    /#####################\_            尤其在朝朝暮暮~~)",
    R"(   /###################____\)",
    R"(  /##################_'     \                __-'```'''''-_)",
    R"(  |#################/        \             _'mmmmmmmmmmmmmm''_)",
    R"(  |################/         |            /  '_mmmmmmmmmmmmmmm\)",
    R"(  |################/ .--._    )          /     -mmmmmmmmmmmmmmm\)",
    R"(  |################|          (         |       '\mmmmmmmmmmmmmm\)",
    R"(  |############_-_\  `-.__.'  \         | _.--.  \mmmmmmmmmmmmmm\)",
    R"(   \#########/'.-.    ' ' '    \       (          \mmmmmmmmmmmmmm|)",
    R"(   \#########|(  (              \      ) `.__.-'   \mmmmmmmmmmmmm|)",
    R"(    \########| \  )              \    /   ' ' '     \mmmmmmmmmmmm|)",
    R"(     \#######|  `'              __)  /              \mmmmmmmmmmmm|)",
    R"(     '\######|                   ) (__               \mmmmmmmmmmm|)",
    R"(       \####|                   <  (                 |mmmmmmmmmmm|)",
    R"(        '_##|                    )  >                |mmmmmmmmmmm|)",
    R"(          '_/                   (  (                  |mmmmmmmmmm|)",
    R"(            |                    )  )                 |mmmmmmmmmm|)",
    R"(            |                    ) (                  |mmmmmmmmmm|)",
    R"(           |                    /  (                  |mmmmmmmmmm|)",
    R"(           |           _______.'    \                  |mmmmmmmmm|)",
    R"(           |           |             `-.____           |mmmmmmmmm|)",
    R"(           |           |                   |           |mmmmmmmmm|)",
    R"(      _.--'\            |                 |            |mmmmmmmmmm|)",
    R"(  _.-'  d   `-.______.-'`-.._             |             |mmmmmmmmm|)",
    R"(-'d   d   d   d   d   d   d  `.           |             |mmmmmmmmm|)",
    R"(d   d   d   d   d   d   d   d \           /`-.________.-'mmmmmmmmm|)",
    R"(  d   d   d   d   d   d   d   d\        / 8           8  \mmmmmmmm|)",
    R"(d   d   d   d   d   d   d   d   \      /8   8   8   8   8\mmmmmmmm|)",
    R"(  d   d   d   d   d   d   d   d \      |  8   8   8   8  |mmmmmmmm|)",
    R"(d   d   d   d   d   d   d   d   d|     |8   8   8   8   8 |mmmmmmm|)",
    R"(  d   d   d   d   d   d   d   d  |    |   8   8   8   8   |mmmmmmm|)",
    R"(d   d   d   d   d   d   d   d   d|    | 8   8   8   8   8 |mmmmmmm|)",
    R"(  d   d   d   d   d   d   d   d  |    |   8   8   8   8   |mmmmmmm|)",
    R"(d   d   d   d   d   d   d   d   d|    | 8   8   8   8   8  |mmmmmm|)",
    R"(  d   d   d   d   d   d   d   d  |    |   8   8   8   8   8|mmmmmm|)",
    R"(d   d   d   d   d   d   d   d   d|    | 8   8   8   8   8  |mmmmmmm|)",
    R"(  d   d   d   d   d   d   d   d  |    |   8   8   8   8   8|mmmmmmm|)",
    R"(d   d   d   d   d   d   d   d   d|   |  8   8   8   8   8  |mmmmmmm|)",
    R"(  d   d   d   d   d   d   d   d   |  |8   8   8   8   8   8|mmmmmmm|)",
    R"(d   d   d   d   d   d   d   d   d |  |  8   8   8   8   8  |mmmmmmm|)",
    R"(  d   d   d   d   d   d   d   d   |  |8   8   8   8   8   8|mmmmmmm|)",
};

// kCouple has no leading tab and no line break written around it. Its verse shares the second and
// fourth rows with his hair, so changing the width of those rows moves the text.
void printCouple() {
  // The shading letters (#, m, d and 8) are ordinary characters in raw literals, so they print
  // exactly as laid out. Spacing inside a row is the only thing that positions them.
  writeRows(kCouple);
}

// A girl's face framed by long hair parted in the middle, above a top made of
// the text of a small program that prints a heart, a line of it to a row
// between her shoulders. Her hair is # with @ strands, and her brows, eyes,
// nose, lips, jaw, neck and shoulders are drawn in @ and # on blank skin.
const char *const kGirlFace[] = {
    R"(                              #######  #######)",
    R"(                         ####@@@####    ####@@@####)",
    R"(                     ###@@@####              ####@@@###)",
    R"(                  ###@@@###                      ###@@@###)",
    R"(                 ##@@@###                          ###@@@##)",
    R"(                 #@@###                              ###@@#)",
    R"(                #@@###                                ###@@#)",
    R"(               ##@### #                              # ###@##)",
    R"(               #@@### #   #@@@@@@#        #@@@@@@#   # ###@@#)",
    R"(              ##@###  # ##                        ## #  ###@##)",
    R"(              #@@###  #  ##@@@@@##        ##@@@@@##  #  ###@@#)",
    R"(             ##@###   #  # @@@@@ #        # @@@@@ #  #   ###@##)",
    R"(             #@@###   #   # @@@ #          # @@@ #   #   ###@@#)",
    R"(            ##@####   #                #             #   ####@##)",
    R"(            #@@####   #                 #            #   ####@@#)",
    R"(           ##@####    ##           #@  @##          ##    ####@##)",
    R"(           #@@#####    ##                          ##    #####@@#)",
    R"(          ##@######     ##        ##@# #@##       ##     ######@##)",
    R"(          #@@#######     ###     ##@@@@@@@@##   ###     #######@@#)",
    R"(         ##@#########      ##      ########    ##      #########@##)",
    R"(         #@@####@#####      ####            ####      #####@####@@#)",
    R"(         ##@####@@#####        ###        ###        #####@@####@##)",
    R"(          #@@###  @@###      #   ##########   #      ###@@  ###@@#)",
    R"(           ##@#    ##@#      #                #      #@##    #@##)",
    R"(            ##         #######                #######         ##)",
    R"(               #######       #include<iostream>       #######)",
    R"(         ######         int main(){for(float y=1.5f;         ######)",
    R"(    #####           y>-1.5f;y-=0.1f){for(float x=-1.5f;            #####)",
    R"(####           x<1.5f;x+=0.05f){float a=x*x+y*y-1;std::cout<<           ####)",
    R"(           ((a*a*a-x*x*y*y*y)<=0.0f?'*':' ');}std::cout<<'\n';}})",
};

// One line holding two spaces and a break is written first, so the face starts one line below the
// current output.
void printGirlFace() {
  // The two spaces come before the newline, so the line looks blank but is not empty.
  std::cout << "  \n";
  // The last rows of kGirlFace spell out a small C++ program only as text to look at; nothing here
  // compiles or runs it. Because they are raw literals, the '\n' inside them is printed as a
  // backslash and the letter n.
  writeRows(kGirlFace);
}

// A girl with long hair in a dress with puffed sleeves, holding a flower in
// both hands at her waist; the verse stands to her right.
const char *const kGirl[] = {
    "\t\t" R"(              _.--''-.-''--._)",
    "\t\t" R"(           .-'   _.-' '-._   '-.)",
    "\t\t" R"(         .'   _.-'       '-._   '.)",
    "\t\t" R"(        /   .'               '.   \)",
    "\t\t" R"(       /   /                   \   \)",
    "\t\t" R"(      /   /   .--.       .--.   \   \)",
    "\t\t" R"(      |   | \_.--._     _.--._/ |   |)",
    "\t\t" R"(      |   |   (@@)       (@@)   |   |)",
    "\t\t" R"(      |   |                     |   |)",
    "\t\t" R"(      |   |           )         |   |)",
    "\t\t" R"(      |   |\         '         /|   |)",
    "\t\t" R"(      |   | \     '.___.'     / |   |)",
    "\t\t" R"(      |   |  \               /  |   |   但愿人长久~~)",
    "\t\t" R"(      |   |   '.           .'   |   |)",
    "\t\t" R"(      |   |     '-._____.-'     |   |   千里共婵娟~~)",
    "\t\t" R"(      |   |      |       |      |   |)",
    "\t\t" R"(      |   |      |       |      |   |)",
    "\t\t" R"(  .--.|   |__.--'         '--.__|   |.--.)",
    "\t\t" R"( /    \ | /  \               /  \ | /    \)",
    "\t\t" R"((      \|/    '-._________.-'    \|/      ))",
    "\t\t" R"( \      V                         V      /)",
    "\t\t" R"(  '.__.'\            _            /'.__.')",
    "\t\t" R"(  |   |  \         _(_)_         /  |   |)",
    "\t\t" R"(  |   |   \       (_)@(_)       /   |   |)",
    "\t\t" R"(  |   |   |        /(_)         |   |   |)",
    "\t\t" R"(  |    \  |          |          |  /    |)",
    "\t\t" R"(  \     '-.|_        |        _|.-'     /)",
    "\t\t" R"(   '-._     '-._     |     _.-'     _.-')",
    "\t\t" R"(       '-._     '-.,-|-,.-'     _.-')",
    "\t\t" R"(        /  '-._   (((|)))   _.-'  \)",
    "\t\t" R"(       /       '--'-'|'-'--'       \)",
    "\t\t" R"(      /              |              \)",
    "\t\t" R"(     /                               \)",
    "\t\t" R"(    /                                 \)",
    "\t\t" R"(   /                                   \)",
    "\t\t" R"(   '-.__.-.__.-.__.-._.-.__.-.__.-.__.-')",
};

// The prefix written first is two tabs followed by two line breaks. That gives a line holding only
// tabs and then an empty line before the first row.
void printGirl() {
  // The tabs and breaks go out before writeRows, so they separate the picture from whatever was
  // printed before it. Each row of kGirl itself starts with two more tabs.
  std::cout << "\t\t\n\n";
  // kGirl's verse lines sit to the right of her hair on two rows. As with the other pictures,
  // their position is set only by the spaces in those rows.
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

// A single line break is written before the picture. kBoy's rows carry no tab, so their leading
// spaces alone place the drawing.
void printBoy() {
  // The break comes before writeRows so that the first row, the tips of the hair, starts on a
  // fresh line.
  std::cout << '\n';
  // The double quotes in kBoy's rows, as in '"--..' and ,-"""-., need no escaping. A raw literal
  // ends only at the closing parenthesis followed by a quote.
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

// Nothing is written around kPinocchio. Each of its rows starts with one tab, and the slogan
// shares the sixth row with the hat.
void printPinocchio() {
  // The nose is drawn across two rows, and the second one ends in a ')' inside the raw literal.
  // That is not the literal's delimiter, because the literal ends only at a parenthesis followed
  // by a quote.
  writeRows(kPinocchio);
}

// The grumpy squid on his tentacles, his clarinet standing beside him.
const char *const kSquidward[] = {
    "\t" R"(             _.-""""""""-._)",
    "\t" R"(         _.-'              '-._)",
    "\t" R"(       .'                      '.)",
    "\t" R"(     .'                          '.)",
    "\t" R"(    /                              \)",
    "\t" R"(   |                                |)",
    "\t" R"(   |                                |)",
    "\t" R"(   |    .-----.          .-----.    |)",
    "\t" R"(    \  /       \        /       \  /)",
    "\t" R"(     | |       |        |       | |)",
    "\t" R"(     | |=======|  |  |  |=======| |)",
    "\t" R"(     | |  (@)  |  |  |  |  (@)  | |)",
    "\t" R"(     |  \     /   |  |   \     /  |)",
    "\t" R"(     |   '---'    |  |    '---'   |)",
    "\t" R"(     |            |  |            |)",
    "\t" R"(      \           |  |           /)",
    "\t" R"(       \          |  |          /)",
    "\t" R"(        \        /    \        /            _)",
    "\t" R"(         \       |    |       /            / \)",
    "\t" R"(          '.     \____/     .'             | |)",
    "\t" R"(            '-.   .--.   .-'               |=|)",
    "\t" R"(               '-._  _.-'                  |_|)",
    "\t" R"(           _.-'\        /'-._              | |)",
    "\t" R"(        .-'     \      /     '-.           |o|)",
    "\t" R"(       /   .     \    /     .   \         o| |)",
    "\t" R"(      /   / \     \  /     / \   \         |o|)",
    "\t" R"(      '--'   |            |   '--'         | |o)",
    "\t" R"(       | |   |            |   | |          |o|)",
    "\t" R"(       | |   |____________|   | |         o| |)",
    "\t" R"(      (___)| |  | |  | |  | |(___)         |o|)",
    "\t" R"(           | |  | |  | |  | |              | |o)",
    "\t" R"(          / /  ( (    ) )  \ \             |o|)",
    "\t" R"(         / /    ) )  ( (    \ \           o| |)",
    "\t" R"(        ( (    / /    \ \    ) )           |o|)",
    "\t" R"(         \ \  ( (      ) )  / /            | |)",
    "\t" R"(   .-.    ) )  \ \    / /  ( (    .-.     /   \)",
    "\t" R"(  (  '---' /  .-' )  ( '-.  \ '---'  )   /     \)",
    "\t" R"(   '------'  (__.'    '.__)  '------'   (_______))",
};

// One line break is written before kSquidward, whose rows each begin with a tab. The clarinet
// shares the lower rows with the body, so editing the body's width shifts the clarinet too.
void printSquidward() {
  // The break must precede writeRows so that the top of the head does not continue a line left
  // unfinished by earlier output.
  std::cout << '\n';
  // The quotes in the top row of kSquidward print as they stand, because raw literals do not treat
  // them as string ends.
  writeRows(kSquidward);
}
