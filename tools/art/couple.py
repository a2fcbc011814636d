#!/usr/bin/python3
"""Draws the couple (kCouple): two heads in profile about to kiss, above
their shoulders.

He is on the left facing right, his short hair in "#" and his jacket in "d";
she is on the right facing left, her long hair in "m" falling down her back
and her dress in "8". The faces are what the picture is about: each is left
open, with a brow, an open eye, a nose, lips pursed for the kiss and a chin
along one smooth profile line, and a clear gap between the two lines keeps
each face whole; the two faces are the same size, and his ear and jaw join
his face to his head. Hair and clothes are shaded in an open texture and
the clothes are mostly outline, with a gap between his shoulder and hers,
so the weight stays on the faces.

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
            _.-----._
         .-'HHHHHHHHH`-.
       .'HHHHHHHHHHHHHHH`.
      /HHHHHHHHHHHHHHHHH.-\
     |HHHHHHHHHHHHHHH.-'~~~|
     |HHHHHHHHHHHHHH/~~~~~~|
     |HHHHHHHHHHHHH|~~~~~~~~)
     |HHHHHHHHHHHH/~~~~_.-.~)
     |HHHHHHHHHHH|~~~~~~<@~(
     |HHHHHHH.-.|~~~~~~~~~~~\
     |HHHHHH(~~~)~~~~~~~~~~~~\
      \HHHHH|~~/~~~~~~~~~~~~~~\
       \HHHH`-'~~~~~~~~~~~~~~_.)
        \HHH|~~~~~~~~~~~~~~~~(
         `.H|~~~~~~~~~~~~~~~~~>
           `|\~~~~~~~~~~~~~~~~>
            |~\~~~~~~~~~~~~~~(
            |~~`.~~~~~~~~~~~~~)
            |~~~~`-.____~~~~~/
            |~~~~~~~~~~~`---'
            |~~~~~~~~~~|
"""

# Drawn facing right; she is turned round to face him.
HER = r"""
              _.-----._
       .-'MMMMMMMMMMMMM`-.
     .'MMMMMMMMMMMMMMMMMMM`.
    /MMMMMMMMMMMMMMMMMMM.-\
   |MMMMMMMMMMMMMMMMM.-'~~~|
   |MMMMMMMMMMMMMMMM/~~~~~~|
   |MMMMMMMMMMMMMMM|~~~~~~~~)
   |MMMMMMMMMMMMMMM|~~~_.-.~)
   |MMMMMMMMMMMMMMM|~~~~<@~(
   |MMMMMMMMMMMMMMM|~~~~~~~~\
   |MMMMMMMMMMMMMMM|~~~~~~~~~\
   |MMMMMMMMMMMMMMM|~~~~~~~~~~\
   |MMMMMMMMMMMMMMM|~~~~~~~~~_.)
   |MMMMMMMMMMMMMMM|~~~~~~~~~(
   |MMMMMMMMMMMMMMM|~~~~~~~~~~>
   |MMMMMMMMMMMMMMM|~~~~~~~~~~>
   |MMMMMMMMMMMMMMM|~~~~~~~~~(
   |MMMMMMMMMMMMMMM|~~~~~~~~~~)
   |MMMMMMMMMMMMMMM|~~~~~~~~~/
   |MMMMMMMMMMMMMMM|~~~~~_.-'
   |MMMMMMMMMMMMMMM|~~~|
"""

SHOULDERS = r"""
            |          |                   |~~~|MMMMMMMMMMMMMMM|
       _.--'\~~~~~~~~~~/`--._             /~~~~|MMMMMMMMMMMMMMMM|
   _.-'DDDDDD\~~~~~~~~/DDDDD`-.         .'`-.___.MMMMMMMMMMMMMMM|
 .'DDDDDDDDDDD\~~~~~~/DDDDDDDDD`.      /EEEEEEEEE\MMMMMMMMMMMMMMM|
/DDDDDDDDDDDDDD\~~~~/DDDDDDDDDDD\     /EEEEEEEEEEE\MMMMMMMMMMMMMM|
DDDDDDDDDDDDDDDDD\~~/DDDDDDDDDDDD|   /EEEEEEEEEEEEE\MMMMMMMMMMMMMM|
DDDDDDDDDDDDDDDDDD\/DDDDDDDDDDDDD|   |EEEEEEEEEEEEEE\MMMMMMMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|    |EEEEEEEEEEEEEEE\MMMMMMMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|    |EEEEEEEEEEEEEEEE|MMMMMMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|    |EEEEEEEEEEEEEEEE|MMMMMMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|    |EEEEEEEEEEEEEEEE|MMMMMMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|    |EEEEEEEEEEEEEEEE|MMMMMMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|    |EEEEEEEEEEEEEEEE|MMMMMMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|    |EEEEEEEEEEEEEEEE|MMMMMMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|    |EEEEEEEEEEEEEEEE|MMMMMMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|    |EEEEEEEEEEEEEEEE|MMMMMMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|    |EEEEEEEEEEEEEEEE|MMMMMMMMMMMM|
DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD|    |EEEEEEEEEEEEEEEE|MMMMMMMMMMMM|
"""

# Part, top row, left column, turned round.
PARTS = [(HIM, 5, 0, False), (HER, 5, 35, True), (SHOULDERS, 26, 0, False)]

TURN = str.maketrans("/\\()<>`'", "\\/)(><'`")


def strands(mark):
    """Every third cell along a diagonal: hair that reads as a mass without
    outweighing the faces."""
    return lambda c, r: mark if (c + r) % 3 == 0 else " "


def weave(mark):
    """A sparse diagonal weave: the clothes shaded lightly enough that they
    do not outweigh the faces."""
    return lambda c, r: mark if (c + 2 * r) % 8 == 0 else " "


MARKS = {"H": strands("#"), "M": strands("m"), "D": weave("d"), "E": weave("8"), "~": " "}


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
