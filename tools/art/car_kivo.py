#!/usr/bin/python3
"""The boxy car seen from the side, drawn on its own grid.

A low, long car in the saloon's proportions, the cabin about a third of its
height (a tall cabin makes it a van).  One band of "*" runs from the nose
to the tail as the bonnet and the top of the body, and the windscreen
rises from it in a long slope; a second band is the underbody between the
arches.  The cabin, doors and arches are thin lines like the saloon's
drawn above it, and the "@" wheels are round rings with a small hub,
sitting up in arches that hug them.  The first rows stay empty, so the car
stands clear of the saloon's wheels.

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

ROOF = 3             # the roof's row; the rows above it stay empty
BAND = ROOF + 3      # the bonnet and the top of the body
UNDER = 11           # the underbody's row
TAIL = 61            # the tail's column
WHEELS = [13, 49]    # centre columns; each wheel fills the last five rows
WHEEL = [
    "  .@@@@@.  ",
    " @'     '@ ",
    "@    o    @",
    " @.     .@ ",
    "  '@@@@@'  ",
]
PILLAR = 37          # between the windows; the door seam carries it down
FRONT_SEAM = 23      # the front door's leading edge, behind the windscreen
REAR_SEAM = 51       # the rear door's back edge, above the rear arch


def draw():
    g = [[" "] * WIDTH for _ in range(HEIGHT)]

    def put(x, y, s):
        for i, c in enumerate(s):
            if c != " ":
                g[y][x + i] = c

    def hline(x0, x1, y, c):
        g[y][x0:x1 + 1] = [c] * (x1 - x0 + 1)

    def vline(x, y0, y1, c="|"):
        for y in range(y0, y1 + 1):
            g[y][x] = c

    # The cabin: the roof, the windows' lower edge, the pillar, the rear
    # window sloping down to the boot.
    hline(25, 47, ROOF, "_")
    hline(23, 49, BAND - 1, "_")
    vline(PILLAR, ROOF + 1, BAND - 1)
    put(48, ROOF + 1, "`.")
    put(50, ROOF + 2, "`.")

    # The band of the bonnet and body top, with the windscreen rising from
    # it two columns a row; the nose with its lamp; the tail with its lamp.
    hline(4, TAIL - 3, BAND, "*")
    for i in range(3):
        put(20 + 2 * i, BAND - i, "/")
    put(2, BAND, ".-")
    put(1, BAND + 1, "/(O)")
    vline(1, BAND + 2, UNDER - 2)
    put(TAIL - 2, BAND, "*.")
    vline(TAIL, BAND + 1, UNDER - 1)
    put(TAIL - 3, BAND + 1, "[]")

    # The underbody band, with arches that hug the wheels cut into it.
    hline(2, TAIL - 1, UNDER, "*")
    put(1, UNDER, "'")
    put(TAIL, UNDER, "'")
    for cx in WHEELS:
        hline(cx - 6, cx + 6, UNDER, " ")
        put(cx - 4, UNDER - 2, ".-------.")
        put(cx - 5, UNDER - 1, "/")
        put(cx + 5, UNDER - 1, "\\")
        put(cx - 6, UNDER, "'")
        put(cx + 6, UNDER, "'")
        for i, row in enumerate(WHEEL):
            put(cx - 5, HEIGHT - len(WHEEL) + i, row)

    # Door seams and handles, and the bumpers at both ends.
    vline(FRONT_SEAM, BAND + 1, UNDER - 1)
    vline(PILLAR, BAND + 1, UNDER - 1)
    vline(REAR_SEAM, BAND + 1, UNDER - 3)
    put(PILLAR - 5, BAND + 2, "==")
    put(REAR_SEAM - 5, BAND + 2, "==")
    put(1, UNDER - 1, "[==")
    put(TAIL - 1, UNDER - 1, "==]")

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
