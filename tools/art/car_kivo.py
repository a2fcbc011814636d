#!/usr/bin/python3
"""The boxy car seen from the side, nose at the left, drawn on its own grid.

The body is outlined once in "*": bonnet, belt, nose, tail and underbody,
with round arches cut into it.  The cabin stands on it in thin lines, so the
top of the car stays light and no second line runs beside the stars (that
read as a doubled, messy edge).  The first rows stay empty, so the car
stands clear of the wheels of the saloon drawn above it; "@" rings with a
hub are the wheels, filled discs read as blobs.

    /usr/bin/python3 tools/art/car_kivo.py            # rows, as C++ literals
    /usr/bin/python3 tools/art/car_kivo.py --plain    # rows alone
    /usr/bin/python3 tools/art/car_kivo.py --write    # into pictures/objects.cpp
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import table  # noqa: E402

WIDTH, HEIGHT = 63, 15
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "pictures", "objects.cpp")

ROOF = 2             # the roof's row; the rows above it stay empty
BELT = ROOF + 3      # the row of the bonnet and the belt line
UNDER = 11           # the underbody's row
WHEELS = [12, 50]    # centre columns; each wheel fills the last five rows
WHEEL = [
    "   @@@@@   ",
    " @@     @@ ",
    "@@   @   @@",
    " @@     @@ ",
    "   @@@@@   ",
]
PILLARS = [37, 51]   # between the windows; the door seams carry them down
FRONT_SEAM = 21      # the front door's leading edge, behind the front arch


def part(text):
    """A part's rows; "~" keeps a row that is otherwise empty."""
    return text.split("\n")[1:-1]


# The nose, from the belt row down to the underbody: the bonnet's front
# corner, the headlamp, the bumper standing proud of the outline.
NOSE = part(r"""
~
  ****
 *(O)
 *
 *
[===
  **
""")

# The tail, the same rows: the boot's corner, the rear lamp, the bumper.
TAIL = part(r"""
~
    ***
  []   *
       *
       *
     ==]
    **
""")


def draw():
    g = [[" "] * WIDTH for _ in range(HEIGHT)]

    def put(x, y, s):
        for i, c in enumerate(s):
            if c not in " ~":
                g[y][x + i] = c

    def lay(rows, x, y):
        for i, row in enumerate(rows):
            put(x, y + i, row)

    def hline(x0, x1, y, c="*"):
        g[y][x0:x1 + 1] = [c] * (x1 - x0 + 1)

    def vline(x, y0, y1, c="*"):
        for y in range(y0, y1 + 1):
            g[y][x] = c

    # The cabin: roof, windscreen and rear window sloping two columns a
    # row, the windows' lower edge, the pillars, a glint in each window.
    put(24, ROOF, "_" * 28)
    for i in range(1, BELT - ROOF + 1):
        put(25 - 2 * i, ROOF + i, "/")
        put(50 + 2 * i, ROOF + i, "\\")
    hline(22, 53, BELT - 1, "_")
    for x in PILLARS:
        vline(x, ROOF + 1, BELT - 1, "|")
    put(30, ROOF + 1, "/ /")
    put(44, ROOF + 1, "/ /")

    # The body's outline: the bonnet and belt line (broken only where the
    # glass meets it), the nose, the tail, the underbody.
    for x in range(6, 59):
        if g[BELT][x] == " ":
            g[BELT][x] = "*"
    lay(NOSE, 0, BELT)
    lay(TAIL, 55, BELT)
    hline(4, 58, UNDER)

    # Round arches cut into the underbody, a cell clear of each tyre.
    for cx in WHEELS:
        hline(cx - 7, cx + 7, UNDER, " ")
        hline(cx - 3, cx + 3, UNDER - 3)
        put(cx - 5, UNDER - 2, "**")
        put(cx + 4, UNDER - 2, "**")
        put(cx - 6, UNDER - 1, "*")
        put(cx + 6, UNDER - 1, "*")
        put(cx - 7, UNDER, "*")
        put(cx + 7, UNDER, "*")
        for i, row in enumerate(WHEEL):
            put(cx - 5, HEIGHT - len(WHEEL) + i, row)

    # Door seams (the rear one stops above its arch) and handles.
    vline(FRONT_SEAM, BELT + 1, UNDER - 1, "|")
    vline(PILLARS[0], BELT + 1, UNDER - 1, "|")
    vline(PILLARS[1], BELT + 1, UNDER - 4, "|")
    put(PILLARS[0] - 5, BELT + 1, "==")
    put(PILLARS[1] - 5, BELT + 1, "==")

    return ["".join(r).rstrip() for r in g]


def main(args):
    rows = draw()
    if "--write" in args:
        table.write_rows(SOURCE, "kCarKivo", rows)
    elif "--plain" in args:
        print("\n".join(rows))
    else:
        print("\n".join(table.row_lines(rows)))


if __name__ == "__main__":
    main(sys.argv[1:])
