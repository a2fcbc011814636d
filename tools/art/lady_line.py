#!/usr/bin/env python3
"""The lady: a face drawn as a clean line on blank skin, the hair a mass of
":" falling down her back.  The face is set by hand (a line drawing this
small needs every cell chosen); the script checks the measures the table
must keep and prints the rows as C++ literals.

    /usr/bin/python3 tools/art/lady_line.py            # print the rows
    /usr/bin/python3 tools/art/lady_line.py --write    # replace kLady's rows
"""

import sys

from table import row_lines, write_rows

CAPTION, CAPTION_ROW, CAPTION_COL = "I Love C++", 2, 31
WIDTH = 58  # characters after the tab

ART = r"""
            _.-:::::::-._
        _.-::::::::::::::::.
      ,'.-::::::::::::::::::\
     /   `~-.:::::\::::::::\
    (       `\:::::\:::::::::\
    |  .--._  \::::::)::::::::::.
     )  \\\_  |:::::::)::::::::::\
    /    `o>   |:::::(:::::\::::::\
  '-.          (::::::\:::::\:::::::.
   (-        /|::::::::\:::::)::::::::\
   (        /  \::::::::)::::(:::::::::\
    )     ,'    |::::::(::::::\:::::::::`.
    \__.-'      |::::::\:::::::\:::::::::::\ 
       |       /::::::::)::::::::\:::::::::::`.
       |      /::::::::(::::\:::::::\::::::::::::\
      /      /::::::::::\:::::\::::::::\:::::::::::\
    .'      /:::::::::::::)::::::\:::::::::):::::::::::::)
   (          `-._:::::.-'`-.::::-'`-.:::::-'`-.::::::::-'
""".split("\n")[1:-1]


def rows():
    out = [line.rstrip() for line in ART]
    out += [""] * (18 - len(out))
    row = out[CAPTION_ROW].ljust(CAPTION_COL)
    if row[CAPTION_COL - 2:].strip():
        sys.exit("caption needs clear ground: " + row)
    out[CAPTION_ROW] = row[:CAPTION_COL] + CAPTION + row[CAPTION_COL + len(CAPTION):]
    out[CAPTION_ROW] = out[CAPTION_ROW].rstrip()
    return out


def check(out):
    assert len(out) == 18
    assert max(len(r) for r in out) == WIDTH, max(len(r) for r in out)
    ink = "".join(out).replace(CAPTION, "").replace(" ", "")
    counts = {c: ink.count(c) for c in set(ink)}
    assert max(counts, key=counts.get) == ":"


if __name__ == "__main__":
    out = rows()
    if "--nocheck" not in sys.argv:
        check(out)
    if "--write" in sys.argv:
        write_rows("pictures/figures.cpp", "kLady", out, tabs=1)
    else:
        print("\n".join(row_lines(out, tabs=1)))
