#!/usr/bin/python3
"""The boxy car seen from the side, drawn on its own grid.

The whole silhouette is one line of "*": a low bonnet at the left under a
sloping windscreen, the roof running back to a high, square tail, the
underbody with round arches cut into it.  The windows are plain openings
between the roof, the belt line and the pillars, in the same "*"; a second
kind of line (or glints in the glass) read as a mixed, noisy drawing.  The
doors are thin seams with handles; the lamps and bumpers stand at the ends.
The first rows stay empty, so the car stands clear of the wheels of the
saloon drawn above it; the wheels are thin rings of "@" the size of the
saloon's, as thick or filled ones read as blobs.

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
BELT = ROOF + 3      # the windows' lower edge
BONNET = BELT + 1    # the bonnet sits a row below the belt line
UNDER = 11           # the underbody's row
TAIL = 60            # the tail's column
WHEELS = [13, 49]    # centre columns; each wheel fills the last five rows
WHEEL = [
    "  @@@@@@@  ",
    " @       @ ",
    "@         @",
    " @       @ ",
    "  @@@@@@@  ",
]
PILLARS = [37, 53]   # between the windows; the door seams carry them down
FRONT_SEAM = 23      # the front door's leading edge, clear of the arch


def draw():
    g = [[" "] * WIDTH for _ in range(HEIGHT)]

    def put(x, y, s):
        for i, c in enumerate(s):
            if c != " ":
                g[y][x + i] = c

    def hline(x0, x1, y, c="*"):
        g[y][x0:x1 + 1] = [c] * (x1 - x0 + 1)

    def vline(x, y0, y1, c="*"):
        for y in range(y0, y1 + 1):
            g[y][x] = c

    # The silhouette: roof, the tail's rounded corner and its straight
    # drop, the windscreen sloping two columns a row down to the bonnet,
    # the nose, the underbody.
    hline(23, TAIL - 3, ROOF)
    put(TAIL - 2, ROOF + 1, "**")
    vline(TAIL, ROOF + 2, UNDER - 1)
    for i in range(1, BONNET - ROOF):
        put(23 - 2 * i, ROOF + i, "**")
    hline(5, 23 - 2 * (BONNET - ROOF) + 1, BONNET)
    put(3, BONNET + 1, "**")
    vline(2, BONNET + 2, UNDER - 2)
    hline(3, TAIL - 1, UNDER)

    # Round arches cut into the underbody, clear of each tyre.
    for cx in WHEELS:
        hline(cx - 8, cx + 8, UNDER, " ")
        hline(cx - 4, cx + 4, UNDER - 3)
        put(cx - 6, UNDER - 2, "**")
        put(cx + 5, UNDER - 2, "**")
        put(cx - 7, UNDER - 1, "*")
        put(cx + 7, UNDER - 1, "*")
        put(cx - 8, UNDER, "*")
        put(cx + 8, UNDER, "*")
        for i, row in enumerate(WHEEL):
            put(cx - 5, HEIGHT - len(WHEEL) + i, row)

    # The windows: the belt line under them and the pillars between.
    hline(19, TAIL - 1, BELT)
    for x in PILLARS:
        vline(x, ROOF + 1, BELT - 1)

    # Door seams (the rear one stops above its arch) and handles.
    vline(FRONT_SEAM, BONNET, UNDER - 1, "|")
    vline(PILLARS[0], BONNET, UNDER - 1, "|")
    vline(PILLARS[1], BONNET, UNDER - 4, "|")
    put(PILLARS[0] - 5, BONNET + 1, "==")
    put(PILLARS[1] - 5, BONNET + 1, "==")

    # Headlamp low at the nose, tail lamp high on the tail, bumpers.
    put(3, BONNET + 2, "(O)")
    put(TAIL - 3, BONNET, "[]")
    put(0, UNDER - 1, "[==")
    put(TAIL, UNDER - 1, "==]")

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
