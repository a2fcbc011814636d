#!/usr/bin/python3
"""The boxy car seen from the side, drawn on its own grid.

Only the bonnet and the underbody are runs of "*"; the cabin, the doors and
the arches are thin lines like the saloon's drawn above it (a silhouette
all of stars reads as jagged, and stars for the details run together with
it).  A low bonnet at the left under a sloping windscreen, a high, square
tail at the right; the "@" wheels are round rings with a small hub, sitting
up in arches that hug them (hung below the body they look loose).  The
first rows stay empty, so the car stands clear of the saloon's wheels.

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
BELT = ROOF + 2      # the windows' lower edge
BONNET = ROOF + 4    # the bonnet sits well below the belt line
UNDER = 11           # the underbody's row
TAIL = 60            # the tail's column
WHEELS = [13, 49]    # centre columns; each wheel fills the last five rows
WHEEL = [
    "  .@@@@@.  ",
    " @'     '@ ",
    "@    o    @",
    " @.     .@ ",
    "  '@@@@@'  ",
]
PILLARS = [37, 51]   # between the windows; the door seams carry them down
FRONT_SEAM = 22      # the front door's leading edge, at the windscreen's foot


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

    # The cabin: the roof, the windscreen sloping two columns a row down
    # to the bonnet, the rear window rounding down to the square tail, the
    # windows' lower edge and the pillars.
    hline(24, TAIL - 5, ROOF, "_")
    for i in range(3):
        put(22 - 2 * i, ROOF + 1 + i, ".'")
    put(TAIL - 4, ROOF + 1, "`.")
    put(TAIL - 2, ROOF + 2, "`.")
    vline(TAIL, ROOF + 3, UNDER - 1)
    hline(FRONT_SEAM, TAIL - 3, BELT, "_")
    for x in PILLARS:
        vline(x, ROOF + 1, BELT)

    # The bonnet in stars, the nose with its lamp, the underbody in stars.
    hline(4, 17, BONNET, "*")
    put(3, BONNET, ".")
    put(2, BONNET + 1, "/(O)")
    vline(1, BONNET + 2, UNDER - 2)
    hline(2, TAIL - 1, UNDER, "*")
    put(1, UNDER, "'")

    # Arches that hug the wheels, cut into the underbody.
    for cx in WHEELS:
        hline(cx - 6, cx + 6, UNDER, " ")
        put(cx - 4, UNDER - 2, ".-------.")
        put(cx - 5, UNDER - 1, "/")
        put(cx + 5, UNDER - 1, "\\")
        put(cx - 6, UNDER, "'")
        put(cx + 6, UNDER, "'")
        for i, row in enumerate(WHEEL):
            put(cx - 5, HEIGHT - len(WHEEL) + i, row)

    # Door seams (the rear one stops above its arch), handles, the tail
    # lamp, the bumpers.
    vline(FRONT_SEAM, BELT + 1, UNDER - 1)
    vline(PILLARS[0], BELT + 1, UNDER - 1)
    vline(PILLARS[1], BELT + 1, UNDER - 3)
    put(PILLARS[0] - 5, BONNET, "==")
    put(PILLARS[1] - 5, BONNET, "==")
    put(TAIL - 3, BONNET, "[]")
    put(0, UNDER - 1, "[==")
    put(TAIL + 1, UNDER - 1, "=]")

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
