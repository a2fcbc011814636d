#!/usr/bin/python3
"""Draws the couple (kCouple): two heads in profile about to kiss, above
their shoulders.

He is on the left facing right, his short hair in "#" and his jacket in "d";
she is on the right facing left, her long hair in "m" falling down her back
and her dress in "8". The faces are what the picture is about, so they are
left open and drawn large, each with a brow, an open eye, a long nose, two
lips and a chin, in one unbroken profile line; the clothes are only lightly
shaded so the weight stays on the faces.

Each part is drawn as text: "H", "M", "D" and "E" stand for his hair, her
hair, his jacket and her dress and become their marks (the clothes as a
sparse diagonal weave), "~" is skin or ground that must stay blank over
whatever lies below, and a space lets what is below show. Her head is drawn
facing right like his, then turned round, so the two profiles are drawn
alike.

    /usr/bin/python3 tools/art/couple.py            # the rows as C++ literals
    /usr/bin/python3 tools/art/couple.py --plain    # the rows as they look
    /usr/bin/python3 tools/art/couple.py --write    # replace kCouple's rows
"""

import sys

from table import row_lines, write_rows

COLS, ROWS = 68, 44
# (row from 1, column from 0, text); the ground around them stays clear.
CAPTIONS = [(2, 36, "两情若是久长时~~"), (4, 40, "尤其在朝朝暮暮~~")]

HIM = r"""
          _.--''''''--._
       .-'HHHHHHHHHHHHHH'-.
     .'HHHHHHHHHHHHHHHHHHHH`.
    /HHHHHHHHHHHHHHHHHHHHHHHH\
   /HHHHHHHHHHHHHHHHHHHHH.--''\
  /HHHHHHHHHHHHHHHHHHHH/~~~~~~~\
 |HHHHHHHHHHHHHHHHHHHH/~~~~~~~~~\
 |HHHHHHHHHHHHHHHHHHH|~~~~~~~~~~~|
 |HHHHHHHHHHHHHHHHHHH|~~~_.HHHH.~)
 |HHHHHHHHHHHHHHHHHHH|~~~~~~~~~~~(
 |HHHHHHHHHHHH.--.HH|~~~~~~<@~~~~\
  \HHHHHHHHHH/~~~~\H|~~~~~~~~~~~~~\
  |HHHHHHHHHH|~(~~~)|~~~~~~~~~~~~~~\
   \HHHHHHHHH|~~`.~/~~~~~~~~~~~~~~~~)
    \HHHHHHHH|~~~`'~~~~~~~~~~~~~~_.-'
     \HHHHHHH|~~~~~~~~~~~~~~~~~~(
      \HHHHHH|~~~~~~~~~~~~~~~~~~~_>
       `.HHHH|~~~~~~~~~~~~~~~~~~-'
         `.HH|~~~~~~~~~~~~~~~~~~~_>
           `.|~~~~~~~~~~~~~~~~~~(
             |~~~~~~~~~~~~~~~~~~~\
             |~~~~~~~~~~~~~~~~~~~~)
             |~~~~~~~~~~~~~~~~~~_/
            |~~~~~~~~~~~~~_____/
            |~~~~~~~~~~~~|
            |~~~~~~~~~~~~|
"""

# Drawn facing right; she is turned round to face him.
HER = r"""
         _.--''''--._
      .-'MMMMMMMMMMMM`-.
    .'MMMMMMMMMMMMMMMMMM`.
   /MMMMMMMMMMMMMMMMMMMMMM\
  /MMMMM/MMMMMMMMMMMM.-'~~\
 /MMMMM/MMMMMMMMM.-'~~~~~~~\
 |MMMM/MMMMMMMMM/~~~~~~~~~~|
 |MMM|MMMMMMMMM|~~~~~~~~~~~|
|MMMM|MMMMMMMMM|~~~~_.MMM.~)
|MMMM|MMMMMMMMM|~~~~~~~~~~~(
|MMMM|MMMMMMMMM|~~~~~~~<@~~~\
|MMMM|MMMMMMMMM|~~~~~~~~~~~~~\
|MMMMM\MMMMMMMM|~~~~~~~~~~~~~)
|MMMMMM\MMMMMMM|~~~~~~~~~~_.-'
|MMMMMMM|MMMMMM|~~~~~~~~~(
|MMMMMMM|MMMMMM|~~~~~~~~~~_>
|MMMMMMM|MMMMMM|~~~~~~~~~-'
|MMMMMM/MMMMMMM|~~~~~~~~~~_>
|MMMMM/MMMMMMMM|~~~~~~~~~(
|MMMMM|MMMMMMMM|~~~~~~~~~~\
|MMMMM|MMMMMMMM|~~~~~~~~~~~)
|MMMMM|MMMMMMMM|~~~~~~~~__/
|MMMMMM\MMMMMMM|~~~~~~~/
|MMMMMMM\MMMMMM|~~~~~~|
"""

SHOULDERS = r"""
            |            |                  |      |MMMMMMM|MMMMMM|
        _.--'~~~~~~~~~~~~`--._              |      |MMMMMMM|MMMMMM|
    _.-'DDDDD`-.________.-'DDDD`-._        _|      `-.MMMMM|MMMMMM|
 .-'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD`.   .-'~~`-.______.-`.MM/MMMMMM|
/DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD\ /EEEEEEEEEEEEEEEEEEE\M/MMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|EEEEEEEEEEEEEEEEEEEE|MMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|EEEEEEEEEEEEEEEEEEEE|MMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|EEEEEEEEEEEEEEEEEEEE|MMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|EEEEEEEEEEEEEEEEEEEE|MMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|EEEEEEEEEEEEEEEEEEEE|MMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|EEEEEEEEEEEEEEEEEEEE|MMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|EEEEEEEEEEEEEEEEEEEE|MMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|EEEEEEEEEEEEEEEEEEEE|MMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|EEEEEEEEEEEEEEEEEEEE|MMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|EEEEEEEEEEEEEEEEEEEE|MMMMMMMM|
"""

# Part, top row, left column, turned round.
PARTS = [(HIM, 3, 0, False), (HER, 6, 37, True), (SHOULDERS, 29, 0, False)]

TURN = str.maketrans("/\\()<>`'", "\\/)(><'`")


def weave(mark):
    """A sparse diagonal weave: shading light enough that the lines drawn
    over it stay readable."""
    return lambda c, r: mark if (c + 2 * r) % 4 == 0 else " "


MARKS = {"H": "#", "M": "m", "D": weave("d"), "E": weave("8"), "~": " "}


def lines(part, turned):
    rows = part.split("\n")[1:-1]
    if turned:
        width = max(len(r) for r in rows)
        rows = [r.ljust(width)[::-1].translate(TURN) for r in rows]
    return rows


def compose():
    grid = [[" "] * COLS for _ in range(ROWS)]
    for part, top, left, turned in PARTS:
        for r, row in enumerate(lines(part, turned)):
            for c, ch in enumerate(row):
                if ch != " ":
                    grid[top + r][left + c] = ch
    rows = []
    for r, cells in enumerate(grid):
        out = ""
        for c, ch in enumerate(cells):
            mark = MARKS.get(ch, ch)
            out += mark(c, r) if callable(mark) else mark
        rows.append(out.rstrip())
    for row, col, text in CAPTIONS:
        line = rows[row - 1].ljust(col)
        width = sum(2 if ord(ch) > 127 else 1 for ch in text)
        assert not line[col - 2:col + width + 2].strip(), "caption over the drawing"
        rows[row - 1] = line[:col] + text
    return rows


def main(argv):
    out = compose()
    assert len(out) == ROWS
    assert max(len(r) for r in out if r.isascii()) <= COLS
    if "--write" in argv:
        write_rows("pictures/figures.cpp", "kCouple", out)
    elif "--plain" in argv:
        print("\n".join(out))
    else:
        print("\n".join(row_lines(out)))


if __name__ == "__main__":
    main(sys.argv)
