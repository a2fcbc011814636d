#!/usr/bin/python3
"""Draws the cat's head (kKitty) as shapes and prints the rows for its table.

The head is a line drawing in "$" on a blank face: an outline two columns
thick round the ears, cheeks and chin, and on the face "$" strokes for the
almond eyes with their slit pupils, the nose, the "w" mouth and the
whiskers.  A head filled solid with "$" looks too much like the "!" field
round it, and features cut out of it are lost in the texture.  A clear gap
sets the head off from the field, which stays a whole rectangle: the
whiskers reach out over the gap but stop short of the field.

The silhouette and the gap are drawn with Pillow on a supersampled copy of
the picture's grid (a cell is about twice as tall as it is wide) and cut
into cells; the features are given cell by cell, because at this size a
stray cell changes the expression.  The left half is worked out and
mirrored, so that both sides match.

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

# The gap round the head, in columns beside it and rows above and below.
GAP_X, GAP_Y = 6.0, 2.0
# The outline's thickness inside the edge, in pixels: two columns at the
# sides, a row at the top and bottom.
BAND = 20


def px(x, y):
    """Cell coordinates (column, row from 0) to pixels."""
    return (x * SX, y * SY)


def mirror(points):
    return [(2 * MID - x, y) for x, y in points]


def bezier(p0, p1, p2, steps=40):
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
    ("curve", (MID, 7.8), (MID - 5.52, 7.9), (MID - 8.74, 8.8)),
    ("line", (MID - 8.74, 8.8), (MID - 17.94, 3.2)),
    ("line", (MID - 17.94, 3.2), (MID - 20.24, 13.5)),
    ("curve", (MID - 20.24, 13.5), (MID - 21.528, 16.8), (MID - 21.16, 20.0)),
    ("curve", (MID - 21.16, 20.0), (MID - 20.608, 25.8), (MID - 14.26, 27.8)),
    ("curve", (MID - 14.26, 27.8), (MID - 7.36, 29.2), (MID, 28.9)),
]

# The left eye, cell by cell from (EYE_TOP, EYE_LEFT): an almond, pointed
# at its corners, with the slit pupil standing in it.
EYE_TOP, EYE_LEFT = 12, 22
EYE = [
    "    $$$$$$$$    ",
    " $$$   $$   $$$ ",
    "$$     $$     $$",
    " $$$   $$   $$$ ",
    "    $$$$$$$$    ",
]

# The nose, a small triangle pointing down, the line under it, and the
# mouth, an arc out from it on each side that makes a "w" with its mirror.
# Each row counts columns outwards from the middle.
MUZZLE_TOP = 19
MUZZLE = [
    "$$$$",
    "$$$",
    "$$",
    "$",
    "$.....$",
    ".$$$$$",
]

# Whiskers: level lines from beside the muzzle out over the cheek and the
# gap, ending WHISKER_CLEAR columns short of the field.
WHISKER_ROWS = [19, 21, 23]
WHISKER_FROM, WHISKER_CLEAR = 29, 2


def outline_points():
    points = []
    for kind, *p in OUTLINE:
        points += p if kind == "line" else bezier(*p)
    return points


def head_polygon():
    left = outline_points()
    return left + mirror(left)[::-1]


def head_mask():
    img = Image.new("L", (W, H), 0)
    ImageDraw.Draw(img).polygon([px(*p) for p in head_polygon()], fill=255)
    return img


def face_mask():
    """The blank face: the head less its outline."""
    img = head_mask()
    pts = [px(*p) for p in head_polygon()]
    ImageDraw.Draw(img).line(pts + pts[:1], fill=0, width=2 * BAND, joint="curve")
    return img


def clear_mask():
    """The head and the gap round it: the head moved every way round an
    ellipse as wide as the gap."""
    img = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(img)
    for a in range(0, 360, 6):
        dx, dy = GAP_X * math.cos(math.radians(a)), GAP_Y * math.sin(math.radians(a))
        d.polygon([px(x + dx, y + dy) for x, y in head_polygon()], fill=255)
    return img


def coverage(img):
    """Fraction of each cell covered by a mask, as rows of floats."""
    small = img.resize((RIGHT + 1, ROWS), Image.BOX)
    return [[small.getpixel((x, y)) / 255 for x in range(RIGHT + 1)] for y in range(ROWS)]


def cells():
    head, face, clear = coverage(head_mask()), coverage(face_mask()), coverage(clear_mask())

    half = []
    for y in range(ROWS):
        row = []
        for x in range(int(MID)):
            if x < LEFT:
                ch = " "
            elif head[y][x] > 0.45:
                ch = " " if face[y][x] >= 0.5 else "$"
            elif clear[y][x] > 0.5:
                ch = " "
            else:
                ch = "!"
            row.append(ch)
        half.append(row)

    for dy, line in enumerate(EYE):
        for dx, ch in enumerate(line):
            if ch == "$":
                half[EYE_TOP + dy][EYE_LEFT + dx] = "$"
    for dy, line in enumerate(MUZZLE):
        for i, ch in enumerate(line):
            if ch == "$":
                half[MUZZLE_TOP + dy][int(MID) - 1 - i] = "$"
    for y in WHISKER_ROWS:
        field_end = max(x for x in range(int(MID)) if half[y][x] == "!")
        for x in range(field_end + 1 + WHISKER_CLEAR, WHISKER_FROM + 1):
            half[y][x] = "$"

    grid = [row + row[LEFT:][::-1] for row in half]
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
        img.paste((90, 90, 90), mask=clear_mask())
        img.paste((200, 160, 60), mask=head_mask())
        img.paste((120, 100, 40), mask=face_mask())
        img.save(out)
    if "--write" in argv:
        table.write_rows(SOURCE, "kKitty", rows)
    elif "--plain" in argv:
        print("\n".join(rows))
    else:
        print("\n".join(table.row_lines(rows)))


if __name__ == "__main__":
    main(sys.argv)
