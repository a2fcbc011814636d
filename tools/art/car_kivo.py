#!/usr/bin/python3
"""The boxy car seen from the side, nose at the left, drawn on its own grid.

One outline of "*" runs round roof, tail, underbody, nose and bonnet, and
the glass, doors and lights sit inside it in thin lines that never run
beside it: a second line alongside the outline reads as a doubled, messy
edge.  The windows are bounded by the outline itself, with a glint of "/"
in each so they read as glass; the "@" wheels stand under round arches
with a clear cell between tyre and arch.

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

WHEELS = [12, 49]  # centre columns; each wheel fills the last five rows
# A thick tyre round a hub: a thin ring of "@" reads as a hoop.
WHEEL = [
    "  @@@@@@@  ",
    " @@@   @@@ ",
    "@@@  @  @@@",
    " @@@   @@@ ",
    "  @@@@@@@  ",
]
ROOF = (24, 53)      # first and last column of the roof
BELT = 3             # the row whose "_" is the windows' lower edge
PILLARS = [36, 51]   # the pillars between the windows, and the door seams
FRONT_SEAM = 20      # the front door's leading edge, behind the front arch


def draw():
    g = [[" "] * WIDTH for _ in range(HEIGHT)]

    def put(x, y, s):
        for i, c in enumerate(s):
            g[y][x + i] = c

    def hline(x0, x1, y, c="*"):
        put(x0, y, c * (x1 - x0 + 1))

    def vline(x, y0, y1, c="*"):
        for y in range(y0, y1 + 1):
            g[y][x] = c

    # The outline: the roof, the windscreen sloping two cells a row down to
    # the bonnet, the short nose, the underbody, the tail rounding off the
    # roof and dropping straight down.
    hline(ROOF[0], ROOF[1], 0)
    for i in range(4):
        put(ROOF[0] - 2 - 2 * i, 1 + i, "**")
        put(ROOF[1] + 1 + 2 * i, 1 + i, "**")
    hline(5, ROOF[0] - 9, 4)
    put(2, 5, "***")
    vline(1, 6, 10)
    vline(WIDTH - 1, 5, 10)
    hline(2, WIDTH - 2, 11)

    # Round arches cut into the underbody, a cell clear of each tyre.
    for cx in WHEELS:
        hline(cx - 7, cx + 7, 11, " ")
        hline(cx - 3, cx + 3, 8)
        put(cx - 5, 9, "**")
        put(cx + 4, 9, "**")
        put(cx - 6, 10, "*")
        put(cx + 6, 10, "*")
        put(cx - 7, 11, "*")
        put(cx + 7, 11, "*")
        for i, row in enumerate(WHEEL):
            for j, c in enumerate(row):
                if c != " ":
                    g[10 + i][cx - 5 + j] = c

    # Glass: the belt line between windscreen and tail, the pillars, a
    # glint in each side window.
    hline(ROOF[0] - 4, ROOF[1] + 4, BELT, "_")
    for x in PILLARS:
        vline(x, 1, BELT, "|")
    for x in (27, 42):
        put(x, 1, "/")
        put(x - 2, 2, "/ /")

    # Door seams (the rear one stops above its arch), handles, lights and
    # bumpers standing proud of the outline.
    vline(FRONT_SEAM, BELT + 1, 10, "|")
    vline(PILLARS[0], BELT + 1, 10, "|")
    vline(PILLARS[1], BELT + 1, 7, "|")
    put(PILLARS[0] - 5, 5, "==")
    put(PILLARS[1] - 5, 5, "==")
    put(2, 6, "<>")
    put(WIDTH - 3, 5, "[]")
    put(0, 9, "[=")
    put(WIDTH - 2, 9, "=]")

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
