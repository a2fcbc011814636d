#!/usr/bin/python3
"""Draws the cat's head (kKitty) as shapes and prints the rows for its table.

The "$" head and the "!" field look much alike from a distance, so the
picture is carried by its spaces: a gap round the head wide enough that the
head stands clear of the field at first sight, a notch inside each ear, big
eyes with a slit pupil standing in each, a nose and mouth, whiskers as
straight lines.

The silhouette is drawn with Pillow on a supersampled copy of the picture's
grid (a cell is about twice as tall as it is wide) and cut into cells; the
small features are given cell by cell below, because at this size a stray
cell changes the expression.

    /usr/bin/python3 tools/art/kitty.py            # rows, as C++ literals
    /usr/bin/python3 tools/art/kitty.py --plain    # rows alone
    /usr/bin/python3 tools/art/kitty.py --mask OUT.png   # the drawn shapes
    /usr/bin/python3 tools/art/kitty.py --write    # into pictures/animals.cpp
"""

import math
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import table  # noqa: E402

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "pictures", "animals.cpp")

# The field: every row is three spaces, then "!" from column 3 to 76.
LEFT, RIGHT = 3, 76
ROWS = 34
CAPTION = (33, 35, "I LOVE C++")  # row from 1, column from 0, text

SX, SY = 10, 20  # pixels per cell
W, H = (RIGHT + 1) * SX, ROWS * SY
MID = (LEFT + RIGHT + 1) / 2  # the head is symmetric about this edge
MIRROR = int(2 * MID) - 1     # column x on the left is MIRROR - x on the right

# The gap round the head, in columns and rows (a cell is twice as tall).
GAP_X, GAP_Y = 5.0, 2.2


def px(x, y):
    """Cell coordinates (column, row from 0) to pixels."""
    return (x * SX, y * SY)


def mirror(points):
    return [(2 * MID - x, y) for x, y in points]


def bezier(p0, p1, p2, steps=24):
    out = []
    for i in range(steps + 1):
        t = i / steps
        out.append(((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
                    (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]))
    return out


# The left half of the head's outline, from the top of the forehead round
# the ear and the cheek to the chin: straight edges for the ears, curves
# (start, control, end) for the rest.
OUTLINE = [
    ("curve", (MID, 7.8), (MID - 6, 7.9), (MID - 9.5, 8.8)),
    ("line", (MID - 9.5, 8.8), (MID - 19.5, 3.2)),
    ("line", (MID - 19.5, 3.2), (MID - 22.0, 13.5)),
    ("curve", (MID - 22.0, 13.5), (MID - 23.4, 16.8), (MID - 23.0, 20.0)),
    ("curve", (MID - 23.0, 20.0), (MID - 22.4, 25.8), (MID - 15.5, 27.8)),
    ("curve", (MID - 15.5, 27.8), (MID - 8.0, 29.2), (MID, 28.9)),
]

# The notch inside the left ear: small and high, so that the ear keeps a
# solid rim and the notch does not run into the eye.
INNER_EAR = [(MID - 18.2, 6.0), (MID - 14.6, 8.9), (MID - 19.0, 10.2)]


def outline_points():
    points = []
    for kind, *p in OUTLINE:
        points += p if kind == "line" else bezier(*p)
    return points


def head_mask():
    img = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(img)
    left = outline_points()
    d.polygon([px(*p) for p in left + mirror(left)[::-1]], fill=255)
    for ear in (INNER_EAR, mirror(INNER_EAR)):
        d.polygon([px(*p) for p in ear], fill=0)
    return img


# The small features, cell by cell: " " is cut out, "$" stays (a pupil),
# "." leaves the head as it is. (first row, first column, rows); each
# feature is drawn on the left and mirrored, or given whole and symmetric.
EYE = (11, 21, [
    "....      ....",
    "..    $$    ..",
    ".     $$     .",
    "      $$      ",
    ".     $$     .",
    "..    $$    ..",
    "....      ....",
])
# The nose, a triangle pointing down, and the mouth, a "w" under it.
MUZZLE = (19, 30, [
    "......        ......",
    ".......      .......",
    "........    ........",
    ".........  .........",
    ".  ..... .. .....  .",
    "..  ...  ..  ...  ..",
    "....   ......   ....",
])
FEATURES = [EYE, MUZZLE]


# Whiskers: three level lines of spaces on each side, from the gap by the
# cheek out into the field, stopping short of its edge. (row, first column,
# last column) on the left.
WHISKERS = [(19, LEFT + 2, 15), (21, LEFT + 2, 15), (23, LEFT + 2, 15)]


def whisker_cells():
    return {(x, y) for y, first, last in WHISKERS for x in range(first, last + 1)}


def feature_cells():
    """The cells each feature sets on the left, as {(column, row): character}."""
    out = {}
    for top, left, rows in FEATURES:
        for dy, line in enumerate(rows):
            for dx, ch in enumerate(line):
                if ch != "." and left + dx < MID:
                    out[(left + dx, top + dy)] = ch
    return out


def coverage(img):
    """Fraction of each cell covered by a mask, as rows of floats."""
    small = img.resize((RIGHT + 1, ROWS), Image.BOX)
    return [[small.getpixel((x, y)) / 255 for x in range(RIGHT + 1)] for y in range(ROWS)]


def cells():
    head = coverage(head_mask())
    whiskers, features = whisker_cells(), feature_cells()
    inside = [[head[y][x] > 0.45 for x in range(RIGHT + 1)] for y in range(ROWS)]

    def near_head(x, y):
        reach_x, reach_y = math.ceil(GAP_X), math.ceil(GAP_Y)
        for dy in range(-reach_y, reach_y + 1):
            for dx in range(-reach_x, reach_x + 1):
                yy, xx = y + dy, x + dx
                if (dx / GAP_X) ** 2 + (dy / GAP_Y) ** 2 > 1:
                    continue
                if 0 <= yy < ROWS and 0 <= xx <= RIGHT and inside[yy][xx]:
                    return True
        return False

    # The left half is worked out and mirrored, so that both sides match.
    grid = []
    for y in range(ROWS):
        row = []
        for x in range(int(MID)):
            if x < LEFT:
                ch = " "
            elif inside[y][x]:
                ch = "$"
                ch = features.get((x, y), ch)
            elif near_head(x, y) or (x, y) in whiskers:
                ch = " "
            else:
                ch = "!"
            row.append(ch)
        grid.append(row + row[LEFT:][::-1])
    # The field's edges, its first and last rows stay whole.
    for y in range(ROWS):
        grid[y][LEFT] = grid[y][RIGHT] = "!"
    grid[0] = grid[-1] = [" "] * LEFT + ["!"] * (RIGHT + 1 - LEFT)
    r, c, text = CAPTION
    line = grid[r - 1]
    line[c - 1] = " "
    line[c + len(text)] = " "
    line[c:c + len(text)] = list(text)
    return ["".join(row) for row in grid]


def main(argv):
    rows = cells()
    if "--mask" in argv:
        out = argv[argv.index("--mask") + 1]
        img = Image.new("RGB", (W, H), (40, 40, 40))
        img.paste((200, 160, 60), mask=head_mask())
        img.save(out)
    if "--write" in argv:
        table.write_rows(SOURCE, "kKitty", rows)
    elif "--plain" in argv:
        print("\n".join(rows))
    else:
        print("\n".join(table.row_lines(rows)))


if __name__ == "__main__":
    main(sys.argv)
