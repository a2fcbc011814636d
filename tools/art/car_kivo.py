#!/usr/bin/env python3
"""The boxy car seen from the side, drawn on its own grid: one outline of
"*" around roof, tail, bonnet and underbody, so that the cabin belongs to
the body; windows, doors and lights in lines inside it; "@" wheels under
round arches.  Prints the rows of kCarKivo as C++ literals.

    tools/art/car_kivo.py          prints the C++ rows
    tools/art/car_kivo.py --show   prints the drawing, then waits
"""

import sys

WIDTH, HEIGHT = 63, 15
WHEELS = [12, 49]  # centre columns; the wheels fill the last five rows
WHEEL = [
    "   @@@@@   ",
    " @@     @@ ",
    "@@   @   @@",
    " @@     @@ ",
    "   @@@@@   ",
]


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

    # Outline: roof, rounded tail, windscreen sloping down to the bonnet,
    # the nose, the underbody.
    hline(19, 60, 0)
    put(61, 1, "*")
    vline(62, 2, 10)
    put(61, 11, "*")
    for i in range(5):
        put(18 - i, i, "*")
    hline(3, 13, 5)
    put(2, 5, "*")
    put(1, 6, "*")
    vline(0, 7, 10)
    put(1, 11, "*")
    hline(2, 60, 11)

    # Arches a cell clear of the wheels, cut into the underbody.
    for cx in WHEELS:
        hline(cx - 6, cx + 6, 11, " ")
        hline(cx - 4, cx + 4, 9)
        put(cx - 6, 10, "**")
        put(cx + 5, 10, "**")
        put(cx - 7, 11, "*")
        put(cx + 7, 11, "*")
        for i, row in enumerate(WHEEL):
            for j, c in enumerate(row):
                if c != " ":
                    g[10 + i][cx - 5 + j] = c

    # Glass: the windscreen's inner edge, the pillars, the sills.
    for i, y in enumerate(range(1, 5)):
        put(20 - i, y, "/")
    for y in range(1, 5):
        for x in (36, 52, 60):
            put(x, y, "|")
    put(17, 4, "_" * 19)
    put(37, 4, "_" * 15)
    put(53, 4, "_" * 7)

    # Door seams (the rear one stops above its arch), handles, lights.
    vline(20, 5, 10, "|")
    vline(36, 5, 10, "|")
    vline(52, 5, 8, "|")
    put(31, 6, "==")
    put(47, 6, "==")
    put(1, 7, "(==)")
    put(60, 6, "[]")

    return ["".join(r).rstrip() for r in g]


def main(args):
    rows = draw()
    if args[:1] == ["--show"]:
        print("\n".join(rows))
        # Keep the terminal still until the screen has been captured.
        sys.stdin.read()
        return
    for r in rows:
        print('    R"(%s)",' % r)


if __name__ == "__main__":
    main(sys.argv[1:])
