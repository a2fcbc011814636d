#!/usr/bin/python3
"""The girl's face (kGirlFace): a front view with long hair parted on one
side.  A fringe sweeps from the parting across her forehead; on the left the
hair falls past her cheek and over her shoulder, on the right it is tucked
behind her ear.  Brows, lidded eyes, nose, lips, jaw, neck and shoulders are
fine strokes on blank skin; "@" marks the pupils and "#" the shadow between
her hair and neck.  On her top, under a scooped neckline, is a small program
that prints a heart, a line of it to a row.

The picture is set by hand (a face this small needs every cell chosen); the
script checks the measures the table must keep and prints the rows as C++
literals.

    /usr/bin/python3 tools/art/girl_face.py            # the rows as C++ literals
    /usr/bin/python3 tools/art/girl_face.py --plain    # the rows as they look
    /usr/bin/python3 tools/art/girl_face.py --write    # replace kGirlFace's rows
"""

import sys

from table import row_lines, write_rows

ROWS, WIDTH = 30, 76
# The program on her top, one row to a line.
PROGRAM = r"""#include<iostream>
int main(){std::cout<<"<3\n";}""".split("\n")

ART = r"""
                         _.-~~''''''''''''~~-._
                      .-'  ,'/ ,.--''''''--..__`-._
                    .'   ,' / \  `''--..__     `-. `-.
                  /    /   /   \          ``--.   `.  `.
                 /    /   /     `--..__        `.   \   \
                /    /   /             `--.._    \   \   \
               /    /   |                    `-.      |  |
              |    |    |                       `.    |   |
              |    |    |  .-~~~~-.      .-~~~-.  \   |   |
              |         |   ,_.--._      _.--._,   |.-. | |
              |         |   '. (@) .'   '. (@) .'  |   )| |
              |         |     `-..-'      `-..-'   |  / | |
              |         |             \            |-'  | |
              |         |              )           |    | |
              |         |           `--'          /      /
              |         |\                       /     .'
              |         | \      _.-'^'-._      /   _.'
              |         |   `.  '-._____.-'   .'
              |         | #   `-.          .-'
              |         |  ##  | `-.____.-' |
             |     |     |  ###|            |
            |      |     |   ##|            |
            |      )     |    #|            |
            |      |     | _.-'\            /`--.._
            |      |     |      `-.______.-'       ``--..__
            |      |     |       #include<iostream>        `--._
        _.-'|      \    /    int main(){std::cout<<"<3\n";}     `-._
    _.-'    \         .'                                            `-.
 _.-'        `.    .-'                                                 `-.
'              `-'                                                        `.
""".split("\n")[1:-1]


def check(out):
    assert len(out) == ROWS, len(out)
    assert max(len(r) for r in out) == WIDTH, max(len(r) for r in out)
    assert all(" " <= c <= "~" for r in out for c in r)
    assert "#" in "".join(out) and "@" in "".join(out)
    # The program is whole and in order: each line in the row under the last.
    first = next(i for i, r in enumerate(out) if PROGRAM[0] in r)
    for i, line in enumerate(PROGRAM):
        assert line in out[first + i], (line, out[first + i])


if __name__ == "__main__":
    out = [r.rstrip() for r in ART]
    check(out)
    if "--write" in sys.argv:
        write_rows("pictures/figures.cpp", "kGirlFace", out)
    elif "--plain" in sys.argv:
        print("\n".join(out))
    else:
        print("\n".join(row_lines(out)))
