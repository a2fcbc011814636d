#!/usr/bin/python3
"""Draws the girl's face made of program text (kGirlFace) and prints its rows.

The large shapes (hair, face, neck, shoulders, her top) are painted with
Pillow on a canvas of CELL_W x CELL_H pixels per console cell, in cell units,
and each cell takes the region covering most of it. The features (brows,
eyes, nose, lips) are too fine for that and are stamped cell by cell.

On the console the marks are light on a dark ground, so a face filled with
text would read as a negative. The text therefore draws her like chalk on a
board: a band along the outline of her face, neck and shoulders, and the
whole of her top; the middle of the face stays blank so that the features
stand out as the brightest marks in it.

    skin     the program text near the outline, blank inside
    top      the program text throughout
    hair     "@", its locks parted by thin blank strands
    gap      blank: the background and the cut around every shape

The text runs character after character in reading order over all of it.

    tools/art/girl_face.py              the rows as C++ literals
    tools/art/girl_face.py --plain      the rows as they look
    tools/art/girl_face.py --mask OUT   also saves the painted regions
"""

import sys

from PIL import Image, ImageDraw

COLS, ROWS = 76, 30
CELL_W, CELL_H = 10, 20
C = 38.0  # the middle of the face, in columns

PROGRAM = ("#include<iostream>intmain(){for(floaty=1.5f;y>-1.5f;y-=0.1f){"
           "for(floatx=-1.5f;x<1.5f;x+=0.05f){floata=x*x+y*y-1;std::cout<<"
           "((a*a*a-x*x*y*y*y)<=0.0f?'*':'');}std::cout<<'\\n';}}")

GAP, SKIN, TOP, HAIR, STRAND, LINE = range(6)
COLOURS = [(25, 25, 25), (230, 190, 160), (120, 160, 220), (90, 50, 20),
           (160, 100, 50), (250, 240, 200)]

# How many cells of each row of the face, counted in from its outline,
# take the text.
BAND = 3
# How wide the text strokes of the neck are, in columns.
STROKE = 2.0

# Right halves of the shapes, as cubic Bezier segments in (column, row);
# each is mirrored about the middle for the left half.
FACE = [
    # From the parting along the hairline to the temple...
    [(C, 2.9), (C + 6, 3.0), (C + 12, 4.2), (C + 14.2, 7.5)],
    # ...down the cheek...
    [(C + 14.2, 7.5), (C + 15.5, 10.5), (C + 15.2, 13), (C + 13, 15.8)],
    # ...and along the jaw to a small pointed chin.
    [(C + 13, 15.8), (C + 10, 19.6), (C + 3.5, 21.6), (C, 21.7)],
]
HAIR_OUTLINE = [
    # Over the round of the crown from the parting and down the outside...
    [(C + 1, -0.1), (C + 7, -0.2), (C + 21, 2), (C + 21.3, 9.5)],
    [(C + 21.3, 9.5), (C + 21.8, 14), (C + 20, 16.5), (C + 21.5, 19.5)],
    # ...flaring out to the ends of three locks just above the shoulder...
    [(C + 21.5, 19.5), (C + 22.5, 21.5), (C + 25, 21.5), (C + 26.5, 23.7)],
    [(C + 26.5, 23.7), (C + 24.5, 23), (C + 23, 22.3)],
    [(C + 23, 22.3), (C + 22.5, 23.5), (C + 20.8, 24.6)],
    [(C + 20.8, 24.6), (C + 19.5, 23.5), (C + 18.5, 22)],
    [(C + 18.5, 22), (C + 17.5, 23), (C + 15.5, 23.6)],
    # ...and up beside the neck and the face to the parting.
    [(C + 15.5, 23.6), (C + 15.5, 22), (C + 14.5, 20), (C + 6, 19)],
    [(C + 6, 19), (C + 3, 18), (C + 1, 12), (C + 1, -0.1)],
]
# The side of the neck, and where it meets the shoulder.
NECK = [[(C + 4.3, 20.9), (C + 4.2, 22), (C + 4.5, 23.2), (C + 6.5, 24)],
        [(C + 6.5, 24), (C + 8, 24.3), (C + 10, 24.3)]]
# The top of her shoulder down to the edge.
SHOULDER = [
    [(C + 9, 24.3), (C + 16, 24.6), (C + 24, 24.8), (C + 31, 26)],
    [(C + 31, 26), (C + 35.5, 27), (C + 37.5, 28.5), (C + 38, 30.5)],
]
# The scoop neckline of her top.
NECKLINE = [[(C + 14, 23.8), (C + 13, 27.5), (C + 6, 28.2), (C, 28.2)]]

# Thin blank strands parting the locks, from the crown down the side.
STRANDS = [
    [[(C + 2, 1.0), (C + 10, 0.9), (C + 17, 3.8), (C + 18, 9)],
     [(C + 18, 9), (C + 18.5, 14), (C + 18, 18), (C + 23, 22.5)]],
]

# Features: (row, column of the first character, cells); a stamp is given
# for her right side (the viewer's left) and mirrored. "@" and "#" are
# marks, " " is blank.
FEATURES = [
    # A brow over the eye, dropping at its outer end.
    (6, 28, "######"), (7, 27, "#"),
    # The eye: a heavy upper lid, the corners, the iris
    # between the whites, the lower lid.
    (8, 27, "#@@@@@@#"),
    (9, 26, "#  @@@@  #"),
    (10, 27, "# @@@@ #"),
    (11, 29, "####"),
    # The nostrils.
    (13, 36, "#"), (14, 35, "@@"),
    # The lips: a bowed upper lip, the line between, the lower lip.
    (16, 34, "@@@"), (17, 33, "@@@@@"), (18, 34, "####"),
]


def bezier(points, steps=40):
    out = []
    for i in range(steps + 1):
        t = i / steps
        pts = list(points)
        while len(pts) > 1:
            pts = [((1 - t) * a[0] + t * b[0], (1 - t) * a[1] + t * b[1])
                   for a, b in zip(pts, pts[1:])]
        out.append(pts[0])
    return out


def path(segments):
    out = []
    for seg in segments:
        pts = bezier(seg)
        out += pts if not out else pts[1:]
    return out


def mirror(points):
    return [(2 * C - x, y) for x, y in points]


def whole(segments):
    """A closed outline from the right half and its mirror image."""
    right = path(segments)
    return right + mirror(right[::-1])


def px(points):
    return [(x * CELL_W, y * CELL_H) for x, y in points]


def paint():
    img = Image.new("L", (COLS * CELL_W, ROWS * CELL_H), GAP)
    d = ImageDraw.Draw(img)

    def shape(points, fill, margin=0.0):
        if margin:
            d.line(px(points + points[:1]), fill=GAP,
                   width=int(margin * CELL_W), joint="curve")
        d.polygon(px(points), fill=fill)

    def both(points, fill, width):
        for line in (points, mirror(points)):
            d.line(px(line), fill=fill, width=int(width * CELL_W),
                   joint="curve")

    # Her top, from the shoulders down and below the neckline; then the
    # neck, the hair and the face, each cut from what lies behind it by a
    # ring of blank.
    right = (path(NECKLINE)[::-1]
             + [p for p in path(SHOULDER) if p[0] > NECKLINE[0][0][0]]
             + [(2 * C + 2, ROWS + 1), (C, ROWS + 1)])
    shape(right + mirror(right[::-1]), TOP)
    both(path(NECKLINE), GAP, 1.2)
    both(path(NECK), LINE, STROKE)

    hair = path(HAIR_OUTLINE)
    shape(hair, HAIR, margin=2.4)
    shape(mirror(hair), HAIR, margin=2.4)
    for strand in STRANDS:
        both(path(strand), STRAND, 0.8)

    shape(whole(FACE), SKIN, margin=3.2)
    return img


def cells(img):
    """The region covering most of each cell."""
    pix = img.load()
    grid = []
    for r in range(ROWS):
        row = []
        for c in range(COLS):
            counts = [0] * len(COLOURS)
            for y in range(r * CELL_H + 1, (r + 1) * CELL_H, 2):
                for x in range(c * CELL_W + 1, (c + 1) * CELL_W, 2):
                    counts[pix[x, y]] += 1
            row.append(counts.index(max(counts)))
        grid.append(row)
    return grid


def near_edge(grid, r, c):
    """Whether a skin cell is among the first BAND of its row from either
    side of the face, or has no skin above or below it."""
    def skin(rr, cc):
        return 0 <= rr < ROWS and 0 <= cc < COLS and grid[rr][cc] == SKIN
    if not (skin(r - 1, c) and skin(r + 1, c)):
        return True
    return not all(skin(r, c - k) and skin(r, c + k)
                   for k in range(1, BAND + 1))


def rows(grid):
    # Both halves alike, whatever the rounding of the painted shapes.
    for row in grid:
        row[COLS // 2:] = row[:COLS // 2][::-1]
    marks = []
    for r, row in enumerate(grid):
        line = []
        for c, v in enumerate(row):
            if v == HAIR:
                line.append("@")
            elif v in (TOP, LINE) or (v == SKIN and near_edge(grid, r, c)):
                line.append(".")
            else:
                line.append(" ")
        marks.append(line)
    for r, c, stamp in FEATURES:
        for i, ch in enumerate(stamp):
            for at in (c + i, COLS - 1 - (c + i)):
                marks[r][at] = ch
                # Text never touches a feature.
                for side in (at - 1, at + 1):
                    if ch != " " and marks[r][side] == ".":
                        marks[r][side] = " "
    text = iter(PROGRAM * 40)
    return ["".join(next(text) if ch == "." else ch for ch in row).rstrip()
            for row in marks]


def main(argv):
    img = paint()
    if "--mask" in argv:
        rgb = Image.new("RGB", img.size)
        rgb.putdata([COLOURS[v] for v in img.getdata()])
        rgb.save(argv[argv.index("--mask") + 1])
    for row in rows(cells(img)):
        print(row if "--plain" in argv else '    R"(%s)",' % row)


if __name__ == "__main__":
    main(sys.argv)
