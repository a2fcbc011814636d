// People and characters.

#include "pictures/pictures.h"

#include <iostream>

#include "pictures/picture_rows.h"

// A lady in a ball gown, hands on her hips, the train sweeping to the right.
const char *const kLady[] = {
    "\t" R"(                 .::.)",
    "\t" R"(                ::::::)",
    "\t" R"(              .::::::::.       I Love C++)",
    "\t" R"(             ::::::::::::)",
    "\t" R"(             '::::::::::')",
    "\t" R"(              '::::::::')",
    "\t" R"(                 ::::)",
    "\t" R"(          .::::::::::::::::.)",
    "\t" R"(         ::::::::::::::::::::)",
    "\t" R"(        ::::  ::::::::::  ::::)",
    "\t" R"(        ::::   ::::::::   ::::)",
    "\t" R"(         '::::. :::::: .::::')",
    "\t" R"(            '::::::::::::')",
    "\t" R"(             ::::::::::::)",
    "\t" R"(           .::::::::::::::.)",
    "\t" R"(        .:::::::::::::::::::::..)",
    "\t" R"(     .:::::::::::::::::::::::::::::::..)",
    "\t" R"(  .:::::::::::::::::::::::::::::::::::::::::::::::::::::::)",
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

// A couple kissing under a heart, her arm round his neck and his round her
// waist: his hair and coat in #, her hair in m, her gown in 8, arms in d.
const char *const kCouple[] = {
    R"(                       .d8b.d8b.)",
    R"(                       888888888    两情若是久长时~~)",
    R"(                       'Y88888P')",
    R"(                         'Y8P'          尤其在朝朝暮暮~~)",
    "",
    R"(        .########.                    .mmmmmmmm.)",
    R"(     .##############.              .mmmmmmmmmmmmmm.)",
    R"(    ##################.          .mmmmmmmmmmmmmmmmmm)",
    R"(   #########'''''''''##\        /mm'''''''''mmmmmmmmm)",
    R"(  #######'           '\ \      / /'           'mmmmmmm)",
    R"(  ######     .-~~-.     \      /     .-~~-.     mmmmmm)",
    R"(  #####                  \    /                  mmmmm)",
    R"(  #####  .-.              \  /              .-.  mmmmm)",
    R"(  ####  (  ,)              ><              (,  )  mmmm)",
    R"(  ####   '-'             _/  \_             '-'   mmmm)",
    R"(   ###                  <      >                  mmm)",
    R"(    ##\                 _>    <_                m/mmmm)",
    R"(     \ \               /        \              m/m/mmmm)",
    R"(      \ '.__________.-'          '-.__________.'m/mmmmmm)",
    R"(       |           |                |           |mmmmmmmm)",
    R"(      ################            8888888888888888mmmmmmm)",
    R"(  ddddddddddddddd ######        888888888888888888888mmmmm)",
    R"(  ddddddddddddddddddddddddddd  88888888888888888888888mmmm)",
    R"(  ddd ############## dddddddddddddd88888888888888888888mmmm)",
    R"( ############## ###########   8dddd888888888888888888888mmmm)",
    R"( ##############  ########### 888888888888888888888888888mmmm)",
    R"( ############### ########### 888888888888  8888888888888mmmmm)",
    R"(################  ########## 888888888888 88888  8888888mmmmm)",
    R"(################# ########## 888888888888 88888 88888888mmmmmm)",
    R"( ################# ######### 888888888888 88888 88888888mmmmmm)",
    R"(  ################ ################ 8888 888888 888888 d mmmmmm)",
    R"(  ################# ################################ddddd mmmmmm)",
    R"(   ################  ###############################dddddd mmmmm)",
    R"(   ################# ###############################dddddd mmmmmm)",
    R"(    ################  ###### #######################ddddd mmmmmmm)",
    R"(    ################# ###### 8888888888 8888888 8888888  mmmmmmmmm)",
    R"(     ################# #####  888888888 8888888 888888   mmmmmmmmm)",
    R"(     #######################  888888888 8888888 888888    mmmmmmmmm)",
    R"(      ######################  888888888 8888888 88888      mmmmmmmm)",
    R"(      ######################  88888888 88888888 88888       mmmmmmmm)",
    R"(      #####################   88888888 88888888 88888        mmmmm)",
    R"(       ####################    8888888 88888888 88888         m)",
    R"(       ####################    8888888 88888888 8888)",
    R"(        ###################    8888888 88888888 8888)",
};

void printCouple() {
  writeRows(kCouple);
}

// A girl's face whose strokes are, in reading order, the text of a small
// program that prints a heart; # shades her hair and lips, @ her eyes.
const char *const kGirlFace[] = {
    R"(                                          #)",
    R"(                           #include<iostrea#m>int)",
    R"(                       main(){for(floaty=1.#5f;y>-1.5)",
    R"(                    f;y-=0.1f){for(floatx=-##1.5f;x<1.5f)",
    R"(                 ;x+=0.05f){floata=x*x+y*y-1#;std::cout<<(()",
    R"(                a*a*a-x*x*y*y*y)<=0.0#############f?'*':'');)",
    R"(               }std::cout<<'\n';}######     #   #####}#includ)",
    R"(              e<iostream>intma#####                ###in(){for)",
    R"(             (floaty=1.5f;######                    ###y>-1.5f;)",
    R"(             y-=0.1f#####){for(floa      tx=-1.5f;x  ###<1.5f;x)",
    R"(             +=0.05f#)                                {#floata=)",
    R"(            x*x+y*y-##1  ;std::cou        t<<((a*a*  a##-x*x*y*y)",
    R"(            *y)<=0.### 0f  @ @@@  ?      '  @@@ @  *' ###:'');}s)",
    R"(            td::cou##      @@@@@            @@@@@      ##t<<'\n')",
    R"(           ;}}#incl## u  de<iostre        am>intmai  n ##(){for(f)",
    R"(           loaty=1.## 5              f               ; ##y>-1.5f;)",
    R"(          y-=0.1f){f##o              r               (##floatx=-1.)",
    R"(         5f;x<1.5f;x##+=             0.             05##f){floata=x)",
    R"(         *x+y*y-1;st## d          :   :   c         o ##ut<<((a*a*a)",
    R"(        -x*x*y*y*y)<=##0.         0 f   ?          '*##':'');}std::c)",
    R"(       out<<'\n';}}#in##c                          l##ude<iostream>in)",
    R"(       tmain(){for(flo##at      y=1.5  f;y>-      1.##5f;y-=0.1f){for)",
    R"(      (floatx=-1.5f;x<1##.5   f#############;    x+##=0.05f){floata=x*)",
    R"(     x+y*y-1;std::cout<<(#(a*    ##########    a*a#-x*x*y*y*y)<=0.0f?'*)",
    R"(    ':'');}std::cout<<'\n'##;}    }#includ    e<##iostream>intmain(){for)",
    R"(    (floaty=1.5f;y>-1.5f;y-=#0.1            f){#for(floatx=-1.5f;x<1.5f;)",
    R"(   x+=0.05f){floata=x*x+y*y-1;#std:      :cou#t<<((a*a*a-x*x*y*y*y)<=0.0f)",
    R"(  ?'*':'');}std::cout<<'\n';}}#in#c      l#ude<iostream>intmain(){for(floa)",
    R"( ty=1.5f;y>-1.5f;y-=0.1f){for(floatx=-1.5f;x<1.5f;x+=0.05f){floata=x*x+y*y-)",
    R"(1;std::cout<<((a*a*a-x*x*y*y*y)<=0.0f?'*':'');}std::cout<<'\n';}}#include<io)",
};

void printGirlFace() {
  std::cout << "  \n";
  writeRows(kGirlFace);
}

void printGirl() {}

void printBoy() {}

void printPinocchio() {}

void printSquidward() {}
