#!/usr/bin/python3
"""Draws the girl's face made of program text (kGirlFace) and prints its rows.

A front-view portrait. Her skin and the ground stay blank; her long hair,
parted in the middle, is a mass of "#" with "@" strands that falls past her
shoulders on both sides, kept off her face by a blank gap. Her brows, eyes,
nose and lips are stamped cell by cell in "@" and "#". Every other mark is
the next character of a small program's text, in reading order: the line of
her jaw and chin, the sides of her neck, a necklace, and her top, which the
text fills from the shoulders down, outside its scooped neckline and
behind the hair.

Shapes are given in (column, row) units for the right half of the picture
(the viewer's left is its mirror image); a row is about twice as tall as a
column is wide.

    tools/art/girl_face.py              the rows as C++ literals
    tools/art/girl_face.py --plain      the rows as they look
    tools/art/girl_face.py --png F      a preview of them, drawn as a terminal would
"""

import sys

from PIL import Image, ImageDraw

COLS, ROWS = 76, 30
C = (COLS - 1) / 2  # the middle of the face; cell c mirrors cell COLS-1-c

PROGRAM = ("#include<iostream>intmain(){for(floaty=1.5f;y>-1.5f;y-=0.1f){"
           "for(floatx=-1.5f;x<1.5f;x+=0.05f){floata=x*x+y*y-1;std::cout<<"
           "((a*a*a-x*x*y*y*y)<=0.0f?'*':'');}std::cout<<'\\n';}}")

TEXT, HAIR, DARK = ".", "#", "@"
EDGE_SHADOW = False

# The hair, right half, as a closed outline: from the parting over the
# crown, down the outside in a soft wave, along the tips of its locks below
# the shoulder, and back up the inner edge beside the neck and the cheek to
# the parting.
HAIR_OUTLINE = [
    [(C + 1.0, -0.6), (C + 9, -0.9), (C + 17, 0.8), (C + 20.5, 5)],
    [(C + 20.5, 5), (C + 24.5, 9.5), (C + 23.5, 14), (C + 25.5, 18.5)],
    [(C + 25.5, 18.5), (C + 27, 22), (C + 30.5, 24.5), (C + 29.5, 29.6)],
    [(C + 29.5, 29.6), (C + 28.5, 28.3), (C + 27.2, 27.6)],
    [(C + 27.2, 27.6), (C + 26.8, 28.8), (C + 25.5, 29.7)],
    [(C + 25.5, 29.7), (C + 24.7, 28.5), (C + 23.6, 27.8)],
    [(C + 23.6, 27.8), (C + 22.9, 28.8), (C + 21.6, 29.7)],
    [(C + 21.6, 29.7), (C + 16.5, 28), (C + 12.5, 26), (C + 12.0, 23.5)],
    [(C + 12.0, 23.5), (C + 11.8, 22), (C + 13.5, 20.5), (C + 14.8, 18.5)],
    [(C + 14.8, 18.5), (C + 16.2, 16.5), (C + 16.6, 14), (C + 16.4, 12)],
    [(C + 16.4, 12), (C + 16.2, 8), (C + 12.5, 4.5), (C + 7, 3.2)],
    [(C + 7, 3.2), (C + 3.5, 2.6), (C + 1.5, 2.2), (C + 1.0, 0.8)],
]
# Strands: darker lines that follow the hair's flow from the parting, over
# the crown and down into the locks, spreading as they fall.
STRANDS = [
    [(C + 2, 0.0), (C + 10, 0.3), (C + 17, 2.5), (C + 19, 7.5)],
    [(C + 19, 7.5), (C + 21, 12), (C + 18.5, 16), (C + 20.5, 20)],
    [(C + 20.5, 20), (C + 22, 23), (C + 25, 25.5), (C + 25.5, 29.3)],
    [(C + 4, 1.3), (C + 10, 2.0), (C + 15, 4.0), (C + 17.5, 7.5)],
    [(C + 17.5, 7.5), (C + 19, 11), (C + 17.5, 15), (C + 17.5, 18)],
    [(C + 17.5, 18), (C + 16, 22), (C + 19, 26), (C + 21.8, 29)],
    [(C + 21.5, 5.0), (C + 23.2, 10), (C + 21, 14), (C + 22.5, 18)],
    [(C + 22.5, 18), (C + 24, 22), (C + 28, 24.5), (C + 28.3, 28.8)],
]

# Partings: blank lines that split the hair into locks where it falls.
PARTINGS = [
    [(C + 20.2, 14.5), (C + 19.6, 19), (C + 22, 24), (C + 23.6, 27.8)],
    [(C + 24.0, 17.0), (C + 24.5, 21), (C + 26.5, 24.5), (C + 27.2, 27.6)],
]

# Text, right half: the jaw below the hair down to the chin and the side
# of the neck as lines, and her top, filled, from the shoulder (one curve
# from the neck to the edge, behind the hair) down, outside its scooped
# neckline.
JAW = [
    [(C + 13.5, 15.6), (C + 12.6, 17.8), (C + 10, 19.6), (C + 6, 20.6)],
    [(C + 6, 20.6), (C + 4, 21.1), (C + 2, 21.3), (C + 0.4, 21.3)],
]
NECK = [[(C + 6.0, 21.6), (C + 5.6, 22.6), (C + 5.8, 23.6), (C + 6.8, 24.4)]]
SHOULDER = [[(C + 7.0, 24.6), (C + 14, 25.0), (C + 30, 24.0), (C + 37.6, 26.4)]]
NECKLINE = [[(C + 11.0, 24.9), (C + 10.5, 26.8), (C + 6, 27.7), (C + 0, 27.7)]]
NECKLACE = [[(C + 6.3, 23.6), (C + 4.8, 24.8), (C + 2.5, 25.3), (C + 0.4, 25.3)]]
LINES = [JAW, NECK, NECKLACE]
WIDE = {id(JAW): True}

# Features, stamped on the viewer's left from column `c` of row `r` and
# mirrored to the right unless marked ONE_SIDE.
ONE_SIDE = "one side"
FEATURES = [
    # The brow: an arch, thick at its inner end, tapering as it drops.
    (7, 27, " #@@@@@@"),
    (8, 25, "##"),
    # The eye: long lashes flicking up from the outer corner, the upper
    # lid, the iris and its pupil under it, the lower lid.
    (9, 24, "# #  #     "),
    (10, 25, " #@@@@@@@@@#"),
    (11, 25, "@@ #@@@@#   "),
    (12, 25, "    ##@@##  "),
    # The nose: a shadow down one side of its bridge, the tip, nostrils.
    (13, 39, "#", ONE_SIDE),
    (14, 34, "#@  @#", ONE_SIDE),
    # The lips: the upper lip with its bow, the line between them, the
    # fuller lower lip.
    (16, 32, " ##@@ @@## ", ONE_SIDE),
    (17, 32, "#@@@@@@@@@@#", ONE_SIDE),
    (18, 33, "#@@@@@@@@#", ONE_SIDE),
    # The necklace's pendant.
    (26, 37, "@@", ONE_SIDE),
]


def bezier(points, steps=80):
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


def line_cells(points):
    """The cells of a curve, one per row where it runs steeply and one per
    column where it runs flat, so it never thickens."""
    cells = []
    for x, y in points:
        at = (round(x), round(y))
        if not cells or cells[-1] != at:
            cells.append(at)
    out = []
    for i, cur in enumerate(cells):
        prev_ = out[-1] if out else None
        next_ = cells[i + 1] if i + 1 < len(cells) else None
        # A corner cell between two that already touch diagonally.
        if prev_ and next_ and abs(prev_[0] - next_[0]) == 1 \
                and abs(prev_[1] - next_[1]) == 1:
            continue
        out.append(cur)
    return out


def mirror_half(marks):
    half = COLS // 2
    for row in marks:
        row[:half] = row[half:][::-1]


def hair(marks):
    """The hair filled on a fine canvas, each cell taking what covers most
    of it, then its strands drawn through it in the darker mark."""
    scale = 8
    img = Image.new("L", (COLS * scale, ROWS * scale * 2), 0)
    ImageDraw.Draw(img).polygon(
        [((x + 0.5) * scale, (y + 0.5) * scale * 2) for x, y in path(HAIR_OUTLINE)],
        fill=1)
    pix = img.load()
    half = COLS // 2
    for r in range(ROWS):
        for c in range(half, COLS):
            n = sum(pix[c * scale + i, r * scale * 2 + j]
                    for i in range(0, scale, 2) for j in range(0, scale * 2, 2))
            if n * 2 > scale * scale // 2:
                marks[r][c] = HAIR
    for strand in STRANDS:
        for c, r in line_cells(path([strand])):
            if c >= half and 0 <= r < ROWS and marks[r][c] == HAIR:
                marks[r][c] = DARK
    for parting in PARTINGS:
        for c, r in line_cells(path([parting])):
            if c >= half and 0 <= r < ROWS:
                marks[r][c] = " "
    mirror_half(marks)

    # The shadow on the inner edge, against the face, is darkest.
    def blank(r, c):
        return 0 <= r < ROWS and 0 <= c < COLS and marks[r][c] == " "
    edge = [(r, c) for r in range(ROWS) for c in range(COLS)
            if marks[r][c] == HAIR and abs(c - C) < 19
            and (blank(r, c - 1 if c > C else c + 1))]
    for r, c in edge:
        marks[r][c] = DARK if EDGE_SHADOW else HAIR


def inside(points, c, r):
    """Whether the centre of cell (c, r) lies inside a closed outline."""
    hit = False
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        if (y0 > r) != (y1 > r) and c < x0 + (r - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


def top(marks):
    """Her top: below the shoulder, outside the neckline, behind the hair."""
    hair_cols = {r: [c for c in range(COLS // 2, COLS) if marks[r][c] != " "]
                 for r in range(ROWS)}
    lowest = max(r for r in range(ROWS) if r < 26 and hair_cols[r])
    span = (min(hair_cols[lowest]), max(hair_cols[lowest]))
    outline = path(HAIR_OUTLINE)
    shoulder = path(SHOULDER)
    body = shoulder + [(C + 40, 31), (C, 31)]
    neck = path(NECKLINE)[::-1] + [(C, 24.0), (C + 11.0, 24.0)]
    for r in range(ROWS):
        for c in range(COLS // 2, COLS):
            if marks[r][c] == " " and inside(body, c, r) \
                    and not inside(neck, c, r) \
                    and not inside(outline, c, r) \
                    and not (r > lowest and span[0] <= c <= span[1] + 1):
                marks[r][c] = TEXT
    mirror_half(marks)


def lines(marks):
    """Each line a run of cells; where it runs steeply the run is two
    cells wide across the row, toward the middle, so that its letters
    touch and read as a stroke rather than as loose letters."""
    for segments in LINES:
        pts = path(segments)
        for ps in (pts, [(2 * C - x, y) for x, y in pts]):
            cells = line_cells(ps)
            per_row = {}
            for c, r in cells:
                per_row.setdefault(r, []).append(c)
            for c, r in cells:
                if 0 <= r < ROWS and 0 <= c < COLS:
                    marks[r][c] = TEXT
                    if len(per_row[r]) == 1 and WIDE.get(id(segments)):
                        marks[r][c + (-1 if c > C else 1)] = TEXT


def features(marks):
    for r, c, stamp, *one_side in FEATURES:
        for i, ch in enumerate(stamp):
            marks[r][c + i] = ch
            if not one_side:
                marks[r][COLS - 1 - (c + i)] = ch


def grid():
    """Each cell's mark: TEXT for program text, "@"/"#" shading, " " blank."""
    marks = [[" "] * COLS for _ in range(ROWS)]
    hair(marks)
    top(marks)
    features(marks)
    lines(marks)
    return marks


def rows(marks):
    text = iter(PROGRAM * 4)
    return ["".join(next(text) if ch == TEXT else ch for ch in row).rstrip()
            for row in marks]


def main(argv):
    out = rows(grid())
    if "--png" in argv:
        sys.path.insert(0, __file__.rsplit("/", 1)[0])
        from glyphfit import preview
        preview(out, argv[argv.index("--png") + 1])
        return
    for row in out:
        print(row if "--plain" in argv else '    R"(%s)",' % row)


if __name__ == "__main__":
    main(sys.argv)
