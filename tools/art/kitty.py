#!/usr/bin/python3
"""Draws the cat's head (kKitty) as shapes and prints the rows for its table.

The head is drawn with Pillow on a supersampled copy of the picture's grid
(a cell is about twice as tall as it is wide), then each cell is filled from
the masks: "$" where the head covers it, a space in the features and in the
gap that sets the head off from the "!" field, and "!" everywhere else;
the whiskers are lines of spaces cut into the field.

    /usr/bin/python3 tools/art/kitty.py            # rows, as C++ literals
    /usr/bin/python3 tools/art/kitty.py --plain    # rows alone
    /usr/bin/python3 tools/art/kitty.py --mask OUT.png   # the drawn shapes
"""

import sys

from PIL import Image, ImageDraw

# The field: every row is three spaces, then "!" from column 3 to 76.
LEFT, RIGHT = 3, 76
ROWS = 34
CAPTION = (33, 35, "I LOVE C++")  # row from 1, column from 0, text

SX, SY = 10, 20  # pixels per cell
W, H = (RIGHT + 1) * SX, ROWS * SY
MID = (LEFT + RIGHT + 1) / 2  # the head is symmetric about this column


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


def head_mask():
    img = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(img)
    # Skull, and the cheeks below it: wider than tall, like a cat's face.
    d.ellipse([px(MID - 20, 8.5), px(MID + 20, 29.5)], fill=255)
    d.ellipse([px(MID - 23, 14.5), px(MID + 23, 29.0)], fill=255)
    # Ears: tall triangles standing on the skull, tilted outwards.
    ear = [(MID - 19.5, 14), (MID - 18.5, 1.6), (MID - 6, 10)]
    d.polygon([px(*p) for p in ear], fill=255)
    d.polygon([px(*p) for p in mirror(ear)], fill=255)
    return img


def holes_mask():
    img = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(img)
    # Inside of the ears.
    inner = [(MID - 17, 10.5), (MID - 17, 5.5), (MID - 11.5, 10)]
    d.polygon([px(*p) for p in inner], fill=255)
    d.polygon([px(*p) for p in mirror(inner)], fill=255)
    # Eyes: almonds, slanting up at the outer corners.
    eye = bezier((MID - 16, 17.0), (MID - 10, 11.6), (MID - 4, 15.6)) + \
        bezier((MID - 4, 15.6), (MID - 10, 21.8), (MID - 16, 17.0))
    d.polygon([px(*p) for p in eye], fill=255)
    d.polygon([px(*p) for p in mirror(eye)], fill=255)
    # Nose: a triangle pointing down.
    nose = [(MID - 3.2, 20.6), (MID + 3.2, 20.6), (MID, 22.8)]
    d.polygon([px(*p) for p in nose], fill=255)
    # Mouth: down from the nose, then two curves out like a "w".
    w = int(SY * 0.7)
    d.line([px(MID, 22.5), px(MID, 24.0)], fill=255, width=w)
    mouth = bezier((MID, 24.0), (MID - 3.5, 26.4), (MID - 7.5, 24.2))
    d.line([px(*p) for p in mouth], fill=255, width=w)
    d.line([px(*p) for p in mirror(mouth)], fill=255, width=w)
    return img


def pupils_mask():
    img = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(img)
    # Slit pupils left standing in the eyes.
    for x in (MID - 10, MID + 10):
        d.ellipse([px(x - 1.6, 14.0), px(x + 1.6, 19.8)], fill=255)
    return img


# Whiskers: straight lines one cell thick, cut into the field from the
# cheeks outwards, fanning up, level and down. (row at the cheek, row at the
# far end, far end's column on the left)
WHISKERS = [(20.0, 16.0, LEFT + 4), (22.5, 22.5, LEFT + 3), (25.0, 29.0, LEFT + 4)]


def whisker_cells():
    out = set()
    cheek = MID - 23
    for y0, y1, far in WHISKERS:
        for x in range(far, int(cheek) + 1):
            t = (cheek - x) / (cheek - far)
            y = int(round(y0 + (y1 - y0) * t))
            out.add((x, y))
            out.add((int(2 * MID) - 1 - x, y))
    return out


def coverage(img):
    """Fraction of each cell covered by a mask, as rows of floats."""
    small = img.resize((RIGHT + 1, ROWS), Image.BOX)
    return [[small.getpixel((x, y)) / 255 for x in range(RIGHT + 1)] for y in range(ROWS)]


def cells():
    head, holes = coverage(head_mask()), coverage(holes_mask())
    pupils, whiskers = coverage(pupils_mask()), whisker_cells()
    inside = [[head[y][x] > 0.45 for x in range(RIGHT + 1)] for y in range(ROWS)]

    def near_head(x, y):
        # The gap: two columns and one row round the head.
        for dy in (-1, 0, 1):
            for dx in range(-2, 3):
                yy, xx = y + dy, x + dx
                if abs(dy) == 1 and abs(dx) == 2:
                    continue
                if 0 <= yy < ROWS and 0 <= xx <= RIGHT and inside[yy][xx]:
                    return True
        return False

    grid = []
    for y in range(ROWS):
        row = []
        for x in range(RIGHT + 1):
            if x < LEFT:
                ch = " "
            elif inside[y][x]:
                ch = "$"
                if holes[y][x] > 0.35 and pupils[y][x] < 0.4:
                    ch = " "
                if (x, y) in whiskers:  # the root of a whisker, at the cheek
                    ch = " "
            elif near_head(x, y):
                ch = " "
            else:
                ch = " " if (x, y) in whiskers else "!"
            row.append(ch)
        grid.append(row)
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
        img.paste((20, 20, 20), mask=holes_mask())
        img.paste((200, 160, 60), mask=pupils_mask())
        img.save(out)
    for row in rows:
        print(row if "--plain" in argv else "    R\"(%s)\"," % row)


if __name__ == "__main__":
    main(sys.argv)
