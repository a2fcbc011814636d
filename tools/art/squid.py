#!/usr/bin/python3
"""The grumpy squid standing beside his clarinet, drawn on the picture's own
grid (49 columns after the tab, 38 rows).  He is drawn as parts laid on a
blank grid; a part given on his left is laid on his right as its mirror
image too, so that he stays symmetric about the middle of columns 0-39.

    tools/art/squid.py           prints the C++ rows of kSquidward
    tools/art/squid.py --show    prints the drawing, then waits
    tools/art/squid.py --write   writes the rows into pictures/figures.cpp
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import table  # noqa: E402

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "pictures", "figures.cpp")

WIDTH, HEIGHT = 49, 38
FIGURE = 40  # columns of the figure; the clarinet stands right of them
MIRRORED = {"/": "\\", "\\": "/", "(": ")", ")": "(", "[": "]", "]": "[",
            "<": ">", ">": "<", "`": "'"}


def part(text):
    """A part's rows.  Its spaces are clear: what lies below shows through."""
    return text.split("\n")[1:-1]


# The head's left outline, rows 1-22: a tall bald dome bulging at the
# top, a long face with straight sides under it and a broad, rounded chin
# (a chin narrowing to a point makes the head an alien's).
HEAD = part(r'''
             _.-""""
         _.-'
       .'
     .'
    /
   |
   |
    \
     |
     |
     |
     |
     |
     |
     |
     |
     |
      \
       \
        '.
          '-.
             '-.____
''')

# A flat brow over his left eye, the ledge of the dome his lids droop from.
BROW = part(r'''
_________
''')

# His left eye: a tall oval, its heavy lid drooping over the top half in a
# curved edge, the pupil peeping out just below it.  Nothing runs straight
# across both eyes or down their sides: a band and square frames read as
# goggles.
EYE = part(r'''
   .---.
 .'     '.
/         \
|         |
|'-.___.-'|
\   ()    /
 '.     .'
   '---'
''')

# The nose hangs from where the eyes part down over the mouth.
NOSE = part(r'''
 |  |
 |  |
 |  |
 |  |
 |  |
/    \
|    |
\____/
''')

# A small sulky mouth under the nose.
MOUTH = part(r'''
.--.
''')

# Shirt and arm on his left, from the collar to the hem.
SHIRT = part(r'''
           _.-'\
        .-'     \
       /   .     \
      /   / \     \
      '--'   |
       | |   |
       | |   |__________
      (___)
''')

# Tentacles on his left: two, each hanging apart from the other and from
# his hand, waving down and curling outwards at the tip; the outer one's
# wide curl shows a row of suckers on its underside.
LEGS = part(r'''
            / / | |
           / /  | |
          / /  / /
         ( (  ( (
          \ \  \ \
   .-.     ) )  ) )
  ( (_'---' /  / /
   '-o-o-o-'  .' /
             (o_.'
''')

CLARINET = part(r"""
    _
   / \
   | |
   |=|
   |_|
   | |
   |o|
  o| |
   |o|
   | |o
   |o|
  o| |
   |o|
   | |o
   |o|
  o| |
   |o|
   | |
  /   \
 /     \
(_______)
""")


def mirror(rows):
    width = max(len(r) for r in rows)
    return ["".join(MIRRORED.get(c, c) for c in reversed(r.ljust(width))) for r in rows]


def draw():
    g = [[" "] * WIDTH for _ in range(HEIGHT)]

    def lay(rows, row, col):
        for dy, text in enumerate(rows):
            for dx, c in enumerate(text):
                if c != " ":
                    g[row - 1 + dy][col + dx] = c

    def pair(rows, row, col):
        """Lays a part on his left and its mirror image on his right."""
        lay(rows, row, col)
        width = max(len(r) for r in rows)
        lay(mirror(rows), row, FIGURE - col - width)

    pair(HEAD, 1, 0)
    pair(BROW, 7, 8)
    pair(EYE, 8, 8)
    lay(NOSE, 13, 17)
    lay(MOUTH, 21, 18)
    pair(SHIRT, 23, 0)
    pair(LEGS, 30, 0)
    lay(CLARINET, 18, 40)
    return ["".join(r).rstrip() for r in g]


def main(args):
    rows = draw()
    if args[:1] == ["--show"]:
        print("\n".join("\t" + r for r in rows))
        # Keep the terminal still until the screen has been captured.
        sys.stdin.read()
        return
    if args[:1] == ["--write"]:
        table.write_rows(SOURCE, "kSquidward", rows, tabs=1)
        return
    print("\n".join(table.row_lines(rows, tabs=1)))


if __name__ == "__main__":
    main(sys.argv[1:])
