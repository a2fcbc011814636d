#!/usr/bin/python3
"""The girl's face (kGirlFace): a front view framed by long hair parted in
the middle, above her top.  The hair is "#" with "@" strands and falls to
her shoulders in two locks a side; brows, eyes, nose, lips, the line of her
cheeks, jaw and chin, her neck and shoulders are "@" and "#" on blank skin.
Every other mark is a small program's text, once, in reading order: a whole
line of C++ to a row, broken only between tokens, centred under her chin and
wider row by row between the shoulder lines, so the program is her top.

The picture is set by hand (a face this small needs every cell chosen); the
script checks the measures the table must keep and prints the rows as C++
literals.

    /usr/bin/python3 tools/art/girl_face.py            # the rows as C++ literals
    /usr/bin/python3 tools/art/girl_face.py --plain    # the rows as they look
    /usr/bin/python3 tools/art/girl_face.py --write    # replace kGirlFace's rows
    /usr/bin/python3 tools/art/girl_face.py --png F    # a preview, drawn as a terminal would
"""

import sys

from table import row_lines, write_rows

ROWS, WIDTH = 30, 76
PROGRAM = r"""#include<iostream>
int main(){for(float y=1.5f;y>-1.5f;y-=0.1f){for(float x=-1.5f;x<1.5f;x+=0.05f){float a=x*x+y*y-1;std::cout<<((a*a*a-x*x*y*y*y)<=0.0f?'*':' ');}std::cout<<'\n';}}"""

ART = r"""
                              #######  #######
                         ####@@@####    ####@@@####
                     ###@@@####              ####@@@###
                  ###@@@###                      ###@@@###
                 ##@@@###                          ###@@@##
                 #@@###                              ###@@#
                #@@###                                ###@@#
               ##@### #                              # ###@##
               #@@### #   #@@@@@@#        #@@@@@@#   # ###@@#
              ##@###  # ##                        ## #  ###@##
              #@@###  #  ##@@@@@##        ##@@@@@##  #  ###@@#
             ##@###   #  # @@@@@ #        # @@@@@ #  #   ###@##
             #@@###   #   # @@@ #          # @@@ #   #   ###@@#
            ##@####   #                #             #   ####@##
            #@@####   #                 #            #   ####@@#
           ##@####    ##           #@  @##          ##    ####@##
           #@@#####    ##                          ##    #####@@#
          ##@######     ##        ##@# #@##       ##     ######@##
          #@@#######     ###     ##@@@@@@@@##   ###     #######@@#
         ##@#########      ##      ########    ##      #########@##
         #@@####@#####      ####            ####      #####@####@@#
         ##@####@@#####        ###        ###        #####@@####@##
          #@@###  @@###      #   ##########   #      ###@@  ###@@#
           ##@#    ##@#      #                #      #@##    #@##
            ##         #######                #######         ##
               #######       #include<iostream>       #######
         ######         int main(){for(float y=1.5f;         ######
    #####           y>-1.5f;y-=0.1f){for(float x=-1.5f;            #####
####           x<1.5f;x+=0.05f){float a=x*x+y*y-1;std::cout<<           ####
           ((a*a*a-x*x*y*y*y)<=0.0f?'*':' ');}std::cout<<'\n';}}
""".split("\n")[1:-1]


def strokes(text):
    """The text with the shading, the spaces and the line ends taken out."""
    return "".join(c for c in text if c not in " #@\n")


def check(out):
    assert len(out) == ROWS, len(out)
    assert max(len(r) for r in out) == WIDTH, max(len(r) for r in out)
    assert not any("\t" in r for r in out)
    # Every mark that is not shading is the program, whole and in order.
    assert strokes("\n".join(out)) == strokes(PROGRAM), strokes("\n".join(out))
    # A directive needs a line of its own, so the top still reads as C++.
    include = PROGRAM.split("\n")[0]
    assert any(strokes(r) == strokes(include) and include in r for r in out)


if __name__ == "__main__":
    out = [r.rstrip() for r in ART]
    check(out)
    if "--write" in sys.argv:
        write_rows("pictures/figures.cpp", "kGirlFace", out)
    elif "--png" in sys.argv:
        from cells import preview
        preview(out, sys.argv[sys.argv.index("--png") + 1])
    elif "--plain" in sys.argv:
        print("\n".join(out))
    else:
        print("\n".join(row_lines(out)))
