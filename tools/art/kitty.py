#!/usr/bin/python3
"""Draws the cat's head (kKitty) as shapes and prints the rows for its table.

The "$" head and the "!" field look much alike from a distance, so the
picture is carried by its spaces, like a stencil: a smooth gap round the
head, wide enough that the head stands clear of the field at first sight; a
notch inside each ear; big almond eye openings, blank but for a slit pupil
(small or round ones read as goggles); a blank nose over a "w" mouth;
whiskers as blank lines across the cheeks and on out into the field.

The silhouette and the gap are drawn with Pillow on a supersampled copy of
the picture's grid (a cell is about twice as tall as it is wide) and cut
into cells; the eyes and the muzzle are given cell by cell, because at this
size a stray cell changes the expression.  The left half is worked out and
mirrored, so that both sides match.

    /usr/bin/python3 tools/art/kitty.py            # rows, as C++ literals
    /usr/bin/python3 tools/art/kitty.py --plain    # rows alone
    /usr/bin/python3 tools/art/kitty.py --mask OUT.png   # the drawn shapes
    /usr/bin/python3 tools/art/kitty.py --write    # into pictures/animals.cpp
"""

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

# The gap round the head, in pixels: about five columns beside it and two
# rows above and below it.
GAP = 46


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
    ("curve", (MID, 7.8), (MID - 5.52, 7.9), (MID - 8.74, 8.8)),
    ("line", (MID - 8.74, 8.8), (MID - 17.94, 3.2)),
    ("line", (MID - 17.94, 3.2), (MID - 20.24, 13.5)),
    ("curve", (MID - 20.24, 13.5), (MID - 21.53, 16.8), (MID - 21.16, 20.0)),
    ("curve", (MID - 21.16, 20.0), (MID - 20.61, 25.8), (MID - 14.26, 27.8)),
    ("curve", (MID - 14.26, 27.8), (MID - 7.36, 29.2), (MID, 28.9)),
]

# The notch inside the left ear: small and high, so that the ear keeps a
# solid rim and the notch does not run into the eye.
INNER_EAR = [(MID - 16.74, 6.0), (MID - 13.43, 8.9), (MID - 17.48, 10.2)]

# The left eye, cell by cell from (EYE_TOP, EYE_LEFT): "x" is cut out, "$"
# is the slit pupil standing in it, "." leaves the head as it is.
EYE_TOP, EYE_LEFT = 11, 22
EYE = [
    "....xxxxxxxx....",
    ".xxxxxx$$xxxxxx.",
    "xxxxxxx$$xxxxxxx",
    "xxxxxxx$$xxxxxxx",
    ".xxxxxx$$xxxxxx.",
    "....xxxxxxxx....",
]

# The nose, a small triangle pointing down, the line under it, and the
# mouth, an arc out from it on each side that makes a "w" with its mirror.
# Each row counts columns outwards from the middle.
MUZZLE_TOP = 18
MUZZLE = [
    "xxxxx",
    "xxx",
    "x",
    "x",
    ".x......x",
    "..x....x",
    "...xxxx",
]

# Whiskers: lines of spaces from beside the muzzle across the cheek, and on
# through the field to short of its edge, fanning out: (row in the cheek,
# row in the field).  A rim of "$" is kept where they cross the cheek's
# edge, so the outline stays whole.
WHISKER_FROM, WHISKER_TO = MID - 14, LEFT + 3
WHISKERS = [(19, 17), (21, 21), (23, 25)]
RIM = 2


def outline_points():
    points = []
    for kind, *p in OUTLINE:
        points += p if kind == "line" else bezier(*p)
    return points


def head_polygon():
    left = outline_points()
    return left + mirror(left)[::-1]


def mask(polygons, stroke=0):
    """The polygons filled, and their edges drawn `stroke` pixels wide."""
    img = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(img)
    for pts in polygons:
        d.polygon([px(*p) for p in pts], fill=255)
        if stroke:
            d.line([px(*p) for p in pts + pts[:1]], fill=255, width=stroke, joint="curve")
    return img


def coverage(img):
    """Fraction of each cell covered by a mask, as rows of floats."""
    small = img.resize((RIGHT + 1, ROWS), Image.BOX)
    return [[small.getpixel((x, y)) / 255 for x in range(RIGHT + 1)] for y in range(ROWS)]


def head_mask():
    img = mask([head_polygon()])
    ImageDraw.Draw(img).polygon([px(*p) for p in INNER_EAR], fill=0)
    return img


def cells():
    head = coverage(mask([head_polygon()]))
    clear = coverage(mask([head_polygon()], stroke=2 * GAP))
    notch = coverage(mask([INNER_EAR]))

    half = []
    for y in range(ROWS):
        row = []
        for x in range(int(MID)):
            if x < LEFT:
                ch = " "
            elif head[y][x] > 0.45:
                ch = " " if notch[y][x] > 0.5 else "$"
            elif clear[y][x] > 0.5:
                ch = " "
            else:
                ch = "!"
            row.append(ch)
        half.append(row)

    for dy, line in enumerate(EYE):
        for dx, ch in enumerate(line):
            if ch == "x":
                half[EYE_TOP + dy][EYE_LEFT + dx] = " "
    for dy, line in enumerate(MUZZLE):
        for i, ch in enumerate(line):
            if ch == "x":
                half[MUZZLE_TOP + dy][int(MID) - 1 - i] = " "
    for y_cheek, y_field in WHISKERS:
        # The step between the two rows falls in the gap, where it is
        # not seen.
        edge = next(x for x in range(LEFT, int(MID)) if head[y_cheek][x] > 0.45)
        for x in range(edge + RIM, int(WHISKER_FROM) + 1):
            half[y_cheek][x] = " "
        for x in range(WHISKER_TO, edge):
            if clear[y_field][x] <= 0.5:
                half[y_field][x] = " "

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
        img.paste((90, 90, 90), mask=mask([head_polygon()], stroke=2 * GAP))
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
