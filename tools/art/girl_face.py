#!/usr/bin/python3
"""Draws the girl's face made of program text (kGirlFace) and prints its rows.

The large shapes (hair, face, neck, shoulders) are painted with Pillow on a
canvas of CELL_W x CELL_H pixels per console cell, in cell units, and each
cell takes the region covering most of it. The small features (brows, eyes,
nose, lips) are too fine for that and are stamped cell by cell afterwards.

    skin     the program text, character after character in reading order
    hair     "@", with "#" strands following its flow
    gap      blank: the background and the cut around face and locks

    tools/art/girl_face.py              the rows as C++ literals
    tools/art/girl_face.py --plain      the rows as they look
    tools/art/girl_face.py --mask OUT   also saves the painted regions
"""

import math
import sys

from PIL import Image, ImageChops, ImageDraw

COLS, ROWS = 76, 30
CELL_W, CELL_H = 10, 20
C = 38.0  # the face's middle, in columns

PROGRAM = ("#include<iostream>intmain(){for(floaty=1.5f;y>-1.5f;y-=0.1f){"
           "for(floatx=-1.5f;x<1.5f;x+=0.05f){floata=x*x+y*y-1;std::cout<<"
           "((a*a*a-x*x*y*y*y)<=0.0f?'*':'');}std::cout<<'\\n';}}")

GAP, SKIN, HAIR, STRAND = range(4)
COLOURS = [(25, 25, 25), (230, 190, 160), (90, 50, 20), (160, 100, 50)]

# Face half-width in columns, row by row from the hairline to the chin.
FACE = {3: 6, 4: 10, 5: 12, 6: 13, 7: 13.5, 8: 14, 9: 14, 10: 14, 11: 14,
        12: 14, 13: 13.8, 14: 13.4, 15: 12.8, 16: 12, 17: 10.8, 18: 9.2,
        19: 7, 20: 4}

# Features: (row, column of the first character, cells). "@" and "#" are
# marks, " " is blank and "." leaves the skin as it is.
FEATURES = [
    # Brows: thin arches, highest over the outer half of the eye.
    (6, 29, " ##### "), (7, 26, " ##  "),
    (6, 40, " ##### "), (7, 46, " ##  "),
    # Eyes: a lash line over the open eye, the iris in the middle.
    (9, 25, " @@@@@@@@@ "), (9, 40, " @@@@@@@@@ "),
    (10, 24, " @@  @@@   @ "), (10, 39, " @   @@@  @@ "),
    (11, 25, "    @@@    "), (11, 40, "    @@@    "),
    # Nose: its shadow and the nostrils.
    (12, 39, " # "), (13, 39, " # "), (14, 34, " @@  @@ "),
    # Lips: a bowed upper lip and a full lower one.
    (16, 32, " ####  #### "), (17, 32, " @@######@@ "),
]


# Strands combed over the crown from the parting.
CROWN_STRANDS = 3

# Locks as (centre line, width in columns, where the taper starts, strands
# drawn along it), from the back to the front.
LOCKS = [
    # Hair at the back of the head, showing down her left side to the jaw.
    ([[(34, 0.5), (44, -0.5), (53, 1), (55.5, 6)],
      [(55.5, 6), (57, 9), (57, 12), (56.5, 15)],
      [(56.5, 15), (56.5, 17), (57, 18), (57.5, 19)]], 4, 0.7, 1),
]
FRONT_LOCKS = [
    # The rest swept from the parting over to her right and down over
    # her right shoulder in a long fall, spreading out as it lands.
    ([[(40, 0.5), (27, 0), (18, 5), (17.5, 13)],
      [(17.5, 13), (17, 18), (12, 21), (10, 25)],
      [(10, 25), (8.5, 28), (10, 31), (8, 34)]], 6, 0.85, 1),
    ([[(45, 0.5), (28, 0), (20, 4), (20, 12)],
      [(20, 12), (19.5, 18), (16, 22), (17, 26)],
      [(17, 26), (18, 28), (16, 31), (15, 34)]], 8, 0.9, 3),
    ([[(46, 1.2), (38, 3), (30, 4.5), (25, 8)],
      [(25, 8), (22.5, 12), (24, 17), (23.5, 21)],
      [(23.5, 21), (23, 24), (21.5, 27), (22.5, 31)]], 5, 0.75, 1),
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


def path(*segments):
    out = []
    for seg in segments:
        pts = bezier(seg)
        out += pts if not out else pts[1:]
    return out


def px(points):
    """Cell units to canvas pixels."""
    return [(x * CELL_W, y * CELL_H) for x, y in points]


def mirror(points):
    return [(2 * C - x, y) for x, y in points]


def face_outline(grow=0.0):
    right = [(C + hw + grow, r + 0.5) for r, hw in sorted(FACE.items())]
    top = min(FACE) - grow / 2
    bottom = max(FACE) + 1 + grow / 2
    right = [(C, top)] + right + [(C, bottom)]
    return right + mirror(right[::-1])


def lock_edges(centre, width, taper=0.6):
    """The two edges of a lock of hair around its centre line: full width
    down to `taper` of its length, then narrowing to a point."""
    pts = path(*centre)
    n = len(pts)
    left, right = [], []
    for i, (x, y) in enumerate(pts):
        a, b = pts[max(i - 1, 0)], pts[min(i + 1, n - 1)]
        dx, dy = (b[0] - a[0]), (b[1] - a[1]) * 2  # rows are twice as tall
        length = math.hypot(dx, dy) or 1
        t = i / (n - 1)
        w = width / 2 if t < taper else width / 2 * (1 - (t - taper) / (1 - taper))
        nx, ny = -dy / length * w, dx / length * w / 2
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    return left, right


def paint():
    img = Image.new("L", (COLS * CELL_W, ROWS * CELL_H), GAP)
    d = ImageDraw.Draw(img)

    def shape(points, fill, margin=0.0):
        if margin:
            d.line(px(points + points[:1]), fill=GAP, width=int(margin * CELL_W))
        d.polygon(px(points), fill=fill)

    def draw_lock(lock, margin=1.2):
        centre, width, taper, strands = lock
        left, right = lock_edges(centre, width, taper)
        shape(left + right[::-1], HAIR, margin)
        for k in range(1, strands + 1):
            t = k / (strands + 1)
            line = [(a[0] * (1 - t) + b[0] * t, a[1] * (1 - t) + b[1] * t)
                    for a, b in zip(left, right)]
            d.line(px(line[: int(len(line) * 0.9)]), fill=STRAND, width=CELL_W - 3)

    # Neck, then shoulders sloping out to both edges.
    shoulder = path([(C + 5, 22), (C + 8, 25.5), (C + 20, 25), (COLS + 1, 28)])
    shape([(C - 5, 18), (C + 5, 18)] + shoulder + [(COLS + 1, ROWS + 1),
          (-1, ROWS + 1)] + mirror(shoulder)[::-1], SKIN)

    # The crown, then locks from the back to the front, each cut from the
    # ones behind it so the hair falls in strands.
    d.ellipse(px([(C - 19, -0.3), (C + 18, 15)]), fill=HAIR)
    for lock in LOCKS:
        draw_lock(lock)

    # The face, cut out of the hair by a ring of blank.
    shape(face_outline(grow=2), GAP)
    shape(face_outline(), SKIN)
    # A straight cut between the chin and the neck.
    d.rectangle(px([(C - 7, max(FACE) + 1), (C + 7, max(FACE) + 2)]), fill=GAP)
    for lock in FRONT_LOCKS:
        draw_lock(lock, margin=1.5)
    # Strands combed from the parting over the crown, marked only where
    # they cross hair.
    combed = Image.new("L", img.size, 0)
    cd = ImageDraw.Draw(combed)
    for k in range(CROWN_STRANDS):
        cd.line(px(bezier([(44 - k, 0.6 + 0.9 * k), (34, 0.2 + 1.1 * k),
                           (24 + k, 1.5 + k), (20 + 0.8 * k, 8 + k)])),
                fill=1, width=CELL_W - 3)
    hair = img.point(lambda v: 255 if v == HAIR else 0)
    marks = combed.point(lambda v: 255 if v else 0)
    img.paste(STRAND, mask=ImageChops.multiply(hair, marks))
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


def rows(grid):
    marks = [["@" if v == HAIR else "#" if v == STRAND else
              "." if v == SKIN else " " for v in row] for row in grid]
    for r, c, stamp in FEATURES:
        for i, ch in enumerate(stamp):
            if ch != ".":
                marks[r][c + i] = ch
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
