#!/usr/bin/python3
"""Draws the girl's face made of program text (kGirlFace) and prints its rows.

A line portrait: background and skin stay blank, and every cell of her
outline (face, neck, shoulders, neckline) holds the next character of the
program text, in reading order, so the strokes are the program itself.
Her hair is a mass of "#", darker "@" in the shadow where its locks part
and along her face, and kept apart from the face by a blank gap; the
features are stamped cell by cell in "@" and "#", the densest marks inside
the face.

Shapes are given in (column, row) units as cubic Bezier segments for the
right half of the picture (the viewer's left is its mirror image) and are
rasterised straight onto the cell grid.

    tools/art/girl_face.py              the rows as C++ literals
    tools/art/girl_face.py --plain      the rows as they look
"""

import sys

from PIL import Image, ImageDraw

COLS, ROWS = 76, 30
C = (COLS - 1) / 2  # the middle of the face; cell c mirrors cell COLS-1-c

PROGRAM = ("#include<iostream>intmain(){for(floaty=1.5f;y>-1.5f;y-=0.1f){"
           "for(floatx=-1.5f;x<1.5f;x+=0.05f){floata=x*x+y*y-1;std::cout<<"
           "((a*a*a-x*x*y*y*y)<=0.0f?'*':'');}std::cout<<'\\n';}}")

# Outline strokes (the program text), right half, in (column, row), each
# with how many cells wide it is drawn across each row.
FACE = [
    # From the temple, under the hair, down the cheek...
    [(C + 14.6, 8.5), (C + 15.3, 10.5), (C + 15.2, 12.5), (C + 14, 15)],
]
# ...along a soft jaw to a small pointed chin, in a finer line.
JAW = [
    [(C + 14, 15), (C + 12.5, 17.7), (C + 8, 19.4), (C + 4.5, 20.2)],
    [(C + 4.5, 20.2), (C + 2.5, 20.7), (C + 1, 20.9), (C, 20.9)],
]
NECK = [
    [(C + 6.8, 21.6), (C + 6.6, 22.5), (C + 7, 23.7), (C + 9, 24.3)],
]
SHOULDER = [
    [(C + 9, 24.3), (C + 16, 24.8), (C + 27, 25.2), (C + 33, 26.8)],
    [(C + 33, 26.8), (C + 36, 27.7), (C + 37.5, 29), (C + 38, 30)],
]
NECKLINE = [
    [(C + 15, 25), (C + 13.5, 28.5), (C + 6, 29.3), (C, 29.3)],
]
STROKES = [(FACE, 2), (JAW, 1), (NECK, 2), (SHOULDER, 2), (NECKLINE, 2)]

# The hair, right half, as a closed outline: over the crown from the
# parting and down the outside in a wave, along the tips of three locks,
# and back up its inner edge, a gap away from the face, over the forehead
# to the parting.
HAIR = [
    [(C + 0.5, -0.3), (C + 10, -0.6), (C + 19.5, 1.5), (C + 21.5, 7)],
    [(C + 21.5, 7), (C + 24, 10.5), (C + 21.3, 14.5), (C + 23.5, 19)],
    [(C + 23.5, 19), (C + 24.5, 21.5), (C + 27, 23), (C + 28.5, 25.2)],
    [(C + 28.5, 25.2), (C + 26.5, 24.5), (C + 25.5, 23.8)],
    [(C + 25.5, 23.8), (C + 25, 24.8), (C + 24, 25.8)],
    [(C + 24, 25.8), (C + 23, 25), (C + 22, 24)],
    [(C + 22, 24), (C + 21, 24.8), (C + 19.8, 25.3)],
    [(C + 19.8, 25.3), (C + 18.3, 23), (C + 17.3, 20), (C + 17.7, 16)],
    [(C + 17.7, 16), (C + 18, 12), (C + 17.5, 9.5), (C + 15.5, 7.5)],
    [(C + 15.5, 7.5), (C + 12, 4), (C + 4, 3.2), (C + 0.5, 2.3)],
]
# Blank partings between the locks, up from the notches between their tips.
PARTINGS = [
    [[(C + 25.5, 23.8), (C + 22.5, 20.5), (C + 20.2, 16.5), (C + 20.2, 11)]],
    [[(C + 22, 24), (C + 20.5, 22), (C + 19.5, 20.5), (C + 19.3, 19.5)]],
    [[(C + 9, 1.3), (C + 14, 2), (C + 17.5, 4.5), (C + 18.8, 9)]],
]
DARK, MID = "@", "#"

# Features: (row, column of the first cell, cells) on the viewer's left,
# mirrored for the right unless marked ONE_SIDE: "@", "#" and blanks.
ONE_SIDE = "one side"
FEATURES = [
    # An arched brow, its outer end dropping.
    (6, 27, "######"), (7, 26, "#"),
    # The eye: lashes over an arched upper lid, its corners, and the round
    # iris under the lid between the whites.
    (8, 27, "# # # #"),
    (9, 27, "#######"),
    (10, 26, "#  @@@  #"),
    (11, 29, "@@@"),
    # The nose: lit from her right, the shaded side of it on her left
    # only, and the nostrils.
    (12, 39, "#", ONE_SIDE), (13, 40, "#", ONE_SIDE), (14, 36, "@"),
    # The lips: the upper lip bowed, the line between them darkest, the
    # fuller lower lip.
    (16, 35, "#@@"), (17, 33, "@@@@@"), (18, 34, "####"),
]


def bezier(points, steps=60):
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


def cell(p):
    return (round(p[0]), round(p[1]))


def hair(marks):
    """The hair, filled on a fine canvas so that each cell takes what
    covers most of it, then the partings between its locks cut through it
    as lines of single cells. Drawn on the right half and mirrored, so
    both sides match cell for cell."""
    scale = 8
    img = Image.new("L", (COLS * scale, ROWS * scale * 2), 0)
    ImageDraw.Draw(img).polygon(
        [((x + 0.5) * scale, (y + 0.5) * scale * 2) for x, y in path(HAIR)],
        fill=1)
    pix = img.load()
    half = COLS // 2
    for r in range(ROWS):
        for c in range(half, COLS):
            n = sum(pix[c * scale + i, r * scale * 2 + j]
                    for i in range(0, scale, 2)
                    for j in range(0, scale * 2, 2))
            if n * 2 > scale * scale // 2:
                marks[r][c] = MID
    for parting in PARTINGS:
        for c, r in line_cells(path(parting)):
            if c >= half and 0 <= r < ROWS:
                marks[r][c] = " "
    for row in marks:
        row[:half] = row[half:][::-1]

    def blank(r, c):
        return 0 <= r < ROWS and 0 <= c < COLS and marks[r][c] == " "

    # Darker in the shadow next to a parting or the face; the outer edge,
    # with only background beyond it, stays soft.
    dark = []
    for r in range(ROWS):
        for c in range(COLS):
            out = 1 if c >= half else -1
            outer = all(blank(r, c + k * out) for k in range(1, 4)
                        if 0 <= c + k * out < COLS)
            if marks[r][c] == MID and not outer and any(
                    blank(r + dr, c + dc)
                    for dr, dc in ((0, 1), (0, -1), (1, 0), (-1, 0))):
                dark.append((r, c))
    for r, c in dark:
        marks[r][c] = DARK


def line_cells(points):
    """The cells of a curve, one per row where it runs steeply and one per
    column where it runs flat, so it never thickens."""
    cells = []
    for p in points:
        at = cell(p)
        if not cells or cells[-1] != at:
            cells.append(at)
    out = []
    for i, (c, r) in enumerate(cells):
        prev_ = cells[i - 1] if i else None
        next_ = cells[i + 1] if i + 1 < len(cells) else None
        # Drop a corner cell whose neighbours already touch diagonally.
        if prev_ and next_ and abs(prev_[0] - next_[0]) == 1 \
                and abs(prev_[1] - next_[1]) == 1:
            continue
        out.append((c, r))
    return out


def strokes(marks):
    """The outline strokes, each a connected line of cells, widened to
    `width` cells across each row it crosses."""
    for segments, width in STROKES:
        for pts in (path(segments), mirror(path(segments))):
            cells = {cell(p) for p in pts}
            for c, r in list(cells):
                # Widen towards the middle of the picture, so the outline
                # keeps its outer edge.
                step = -1 if c > C else 1
                for k in range(1, width):
                    cells.add((c + k * step, r))
            for c, r in cells:
                if 0 <= r < ROWS and 0 <= c < COLS:
                    marks[r][c] = "."


def grid():
    """Each cell's mark: "." for text, "@"/"#" for shading, " " blank."""
    marks = [[" "] * COLS for _ in range(ROWS)]
    hair(marks)
    strokes(marks)
    for r, c, stamp, *one_side in FEATURES:
        for i, ch in enumerate(stamp):
            marks[r][c + i] = ch
            if not one_side:
                marks[r][COLS - 1 - (c + i)] = ch
    return marks


def put(marks, r, c, stamp):
    for i, ch in enumerate(stamp):
        marks[r][c + i] = ch


def finish(marks):
    """What a blind look asked for after the first drawing: a nose with a
    tip and nostrils, lips with a bow and a parted mouth, eyes with pupils,
    a chin, and shoulders under a top of program text with a scoop
    neckline, instead of loose lines of text."""
    for r in (12, 13, 14, 15):
        put(marks, r, 31, " " * 15)
    put(marks, 12, 39, "#")
    put(marks, 13, 39, "#")
    put(marks, 14, 40, "#")
    put(marks, 15, 35, "#@   @#")
    for r in (16, 17, 18):
        put(marks, r, 29, " " * 19)
    put(marks, 16, 32, "##@@@ @@@##")
    put(marks, 17, 31, "@           @")
    put(marks, 18, 32, "#@@@@@@@@@#")
    put(marks, 19, 34, "#######")
    put(marks, 20, 30, "##")
    put(marks, 20, 46, "##")
    put(marks, 21, 32, "#")
    put(marks, 21, 45, "#")
    for c in (29, 44):
        put(marks, 10, c - 1, " #@@@@@# ")
        put(marks, 11, c - 1, "  @@ @@  ")
    for r, (left, neck) in zip(range(25, 30), ((20, 9), (14, 8), (8, 7), (3, 6), (0, 5))):
        put(marks, r, 0, " " * COLS)
        for c in range(left, COLS - left):
            marks[r][c] = "."
        if r <= 27:
            for c in range(38 - neck - (29 - r), 38 + neck + (29 - r) + 1):
                marks[r][c] = " "


def rows(marks):
    text = iter(PROGRAM * 4)
    return ["".join(next(text) if ch == "." else ch for ch in row).rstrip()
            for row in marks]


def main(argv):
    marks = grid()
    finish(marks)
    for row in rows(marks):
        print(row if "--plain" in argv else '    R"(%s)",' % row)


if __name__ == "__main__":
    main(sys.argv)
