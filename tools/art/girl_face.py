#!/usr/bin/python3
"""Draws the girl's face made of program text (kGirlFace) and prints its rows.

A front-view bust. Her skin and the ground stay blank. Her long hair,
parted in the middle, sweeps from the parting down both sides of her face
like curtains and falls in front of her shoulders; it is "#" with "@"
strands that follow its fall and blank partings between the locks, and it
keeps a blank cell off her face, so the hair's edge is her jaw's line.
Her brows, eyes, nose, lips, chin and neck are stamped cell by cell in
"@" and "#". Every other mark is a small program's text, once, as her
top: a whole line of C++ to a row, each centred under her neck and wider
than the one above, between two shoulder lines sloping out to the
corners. The locks end above it, so no lock breaks the text into pieces.

Shapes are given for the right half of the picture as (dx, y): dx columns
from the middle, y rows from the top; a row is about twice as tall as a
column is wide. The left half is the mirror image.

    tools/art/girl_face.py              the rows as C++ literals
    tools/art/girl_face.py --plain      the rows as they look
    tools/art/girl_face.py --png F      a preview of them, drawn as a terminal would
"""

import math
import sys

from PIL import Image, ImageDraw

COLS, ROWS = 76, 30
MID = COLS / 2  # x of the middle line; cell c mirrors cell COLS-1-c
SX, SY = 8, 16  # mask pixels per column and per row

HAIR, DARK = "#", "@"

# The hair's two edges, right half, from the parting to where its locks
# end: the outer edge over a round crown and down a softly waving side,
# flaring over the shoulder; the inner edge along the hairline, down past
# the cheek and jaw, in beside the neck and out over the chest.
HAIR_OUTER = [
    [(0, 0.0), (6.5, -0.2), (14, 0.6), (19.5, 2.8)],
    [(19.5, 2.8), (26, 6.8), (22.8, 9.5), (25.0, 12)],
    [(25.0, 12), (27.8, 14.5), (24.2, 17), (26.0, 19.5)],
    [(26.0, 19.5), (28.0, 22), (26.5, 23.5), (27.5, 25.5)],
    [(27.5, 25.5), (28.4, 27), (27.3, 28.5), (26.0, 29.8)],
]
HAIR_INNER = [
    [(0.6, 1.6), (4, 2.6), (8.5, 3.8), (12.5, 5.6)],
    [(12.5, 5.6), (16.5, 8), (17.2, 12.5), (14.5, 17.5)],
    [(14.5, 17.5), (11.5, 20), (6.8, 20.5), (6.6, 22.5)],
    [(6.6, 22.5), (7.0, 25.5), (10.5, 28.5), (14, 29.8)],
]
# Where the locks end, across the hair from its inner edge (0) to its
# outer (1): (share, rows short of the bottom), points and notches between
# them, so the hair ends in a fringe of locks of different lengths.
LOCK_ENDS = [(0.0, 0.0), (0.2, 3.0), (0.4, 1.4), (0.62, 3.8), (0.85, 0.2),
             (1.0, 1.8)]
# Strands of "@" and a blank parting that sway as they fall, so the hair
# reads as loose waves rather than a hood's folds. Each: (share of the way
# across from the inner edge, share of the way down where it starts, how
# far it sways across, where in its sway it starts).
STRANDS = [(0.4, 0.16, 0.14, 0.0), (0.72, 0.12, 0.12, 0.5)]
PARTINGS = [(0.56, 0.4, 0.1, 0.25)]
WAVES = 2.5  # how many times a strand sways from the parting to its end

# Her face and neck, cut out of the hair with a blank margin around them.
FACE = [
    [(0, 3.0), (7.5, 3.3), (13.5, 5.0), (15.2, 8.5)],
    [(15.2, 8.5), (16.6, 12), (15.8, 15), (13.2, 17.6)],
    [(13.2, 17.6), (10, 20.4), (6, 21.5), (0, 21.6)],
]
NECK = [
    [(0, 19), (4.9, 19), (4.4, 22), (4.8, 23.8)],
    [(4.8, 23.8), (4.8, 25), (0, 25)],
]
# Her top's upper edge, right half, as (dx, y): the shoulders slope from
# the base of her neck out and down to her arms at the picture's edge, and
# the neckline scoops down between them. The hair ends above the shoulders,
# so the text of her top runs whole from one side to the other.
SHOULDER = [(0, 24.8), (5, 24.8), (8, 25.4), (15, 26.0), (24, 26.8), (30, 27.6),
            (34, 28.4), (37, 29.1), (38.5, 29.5)]
# The program, broken only between tokens; its spaces stay blank cells so
# it reads as real C++.
TOP_ROW = 26
TOP_LINES = [
    "#include<iostream>",
    "int main(){for(float y=1.5f;y>-1.5f;y-=0.1f){",
    "for(float x=-1.5f;x<1.5f;x+=0.05f){float a=x*x+y*y-1;",
    "std::cout<<((a*a*a-x*x*y*y*y)<=0.0f?'*':' ');}std::cout<<'\\n';}}",
]
# The left shoulder's line, (row, first column, last column): from the
# base of her neck out and down to the corner; the right one mirrors it.
SHOULDER_LINE = [(26, 19, 26), (27, 11, 13), (28, 6, 9), (29, 0, 3)]
# How far above her shoulders each lock ends, (dx, rows): locks of
# different lengths, so the hair ends in points rather than a straight cut.
HAIR_CLEAR = [(0, 1.0), (12, 1.0), (15, 2.0), (18, 1.0), (27, 1.0),
              (28, 3.0)]

# Features, stamped on the viewer's left from column `c` of row `r` and
# mirrored to the right unless marked ONE_SIDE.
ONE_SIDE = "one side"
FEATURES = [
    # The brow: an arch, thick at its inner end, tapering as it drops.
    (6, 27, " #@@@@@@"),
    (7, 25, "##"),
    # The eye: an almond, the upper lid arching over the iris, which hangs
    # from it, the lower lid meeting it at both corners; lashes sweep out
    # and up from the outer corner.
    (9, 22, "# #"),
    (10, 24, "##@@@@@@@@@##"),
    (11, 23, "#"),
    (11, 29, "@@@"),
    (11, 36, "#"),
    (12, 26, "########"),
    # The chin: the jaw's ends curving in to a line under the lips.
    (20, 31, "##"),
    (21, 33, "#####"),
    # The neck's sides, from under the chin down to her top.
    (22, 34, "#"),
    (23, 34, "#"),
    (24, 34, "#"),
    (25, 34, "#"),
    # The nose: a shadow down one side of its bridge, the tip, nostrils.
    (13, 39, "#", ONE_SIDE),
    (14, 34, "#@  @#", ONE_SIDE),
    # The lips: the upper lip with its bow, the line between them, the
    # fuller lower lip.
    (16, 32, " ##@@ @@## ", ONE_SIDE),
    (17, 32, "#@@@@@@@@@@#", ONE_SIDE),
    (18, 33, "#@@@@@@@@#", ONE_SIDE),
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


def sample(segments, n=400):
    """A curve as n+1 points evenly spaced along it."""
    pts = path(segments)
    lengths = [0.0]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        lengths.append(lengths[-1] + ((x1 - x0) ** 2 + (2 * (y1 - y0)) ** 2) ** 0.5)
    out, j = [], 0
    for i in range(n + 1):
        want = lengths[-1] * i / n
        while j < len(lengths) - 2 and lengths[j + 1] < want:
            j += 1
        t = (want - lengths[j]) / max(1e-9, lengths[j + 1] - lengths[j])
        (x0, y0), (x1, y1) = pts[j], pts[j + 1]
        out.append((x0 + t * (x1 - x0), y0 + t * (y1 - y0)))
    return out


INNER, OUTER = sample(HAIR_INNER), sample(HAIR_OUTER)


def across(f, from_t=0.0, wave=0.0, phase=0.0):
    """The line about a share f of the way from the hair's inner edge to
    its outer, from a share from_t of the way down, swaying to either side
    by `wave` as it falls."""
    n = len(INNER) - 1
    out = []
    for i in range(int(from_t * n), n + 1):
        a, b = INNER[i], OUTER[i]
        g = f + wave * math.sin(2 * math.pi * (WAVES * i / n + phase)) * min(1, i / (0.15 * n))
        out.append((a[0] + g * (b[0] - a[0]), a[1] + g * (b[1] - a[1])))
    return out


def along(curve, dx):
    """A (dx, y) curve's y at dx, straight between its points."""
    for (x0, y0), (x1, y1) in zip(curve, curve[1:]):
        if x0 <= dx <= x1:
            return y0 + (dx - x0) / (x1 - x0) * (y1 - y0)
    return curve[-1][1]


def lift(f):
    for (f0, l0), (f1, l1) in zip(LOCK_ENDS, LOCK_ENDS[1:]):
        if f0 <= f <= f1:
            return l0 + (f - f0) / (f1 - f0) * (l1 - l0)
    return 0.0


def hair_outline():
    a, b = INNER[-1], OUTER[-1]
    ends = [(a[0] + f * (b[0] - a[0]), a[1] + f * (b[1] - a[1]) - lift(f))
            for f in (i / 40 for i in range(40, -1, -1))]
    return OUTER + ends + INNER[::-1]


def cells_of(points):
    """The cells a right-half line passes through, on both sides."""
    cells = set()
    for dx, y in points:
        for x in (MID + dx, MID - dx):
            c, r = int(x), int(y)
            if 0 <= c < COLS and 0 <= r < ROWS:
                cells.add((c, r))
    return cells


def mask(outline):
    img = Image.new("L", (COLS * SX, ROWS * SY), 0)
    ImageDraw.Draw(img).polygon([(x * SX, y * SY) for x, y in outline], fill=255)
    return img


def coverage(outline):
    """Each cell's share of a right-half outline and its mirror image."""
    right = [(MID + dx, y) for dx, y in outline]
    left = [(MID - dx, y) for dx, y in outline]
    img = mask(right)
    img.paste(255, mask=mask(left))
    small = img.resize((COLS, ROWS), Image.BOX)
    return [[small.getpixel((c, r)) / 255 for c in range(COLS)] for r in range(ROWS)]


def grid():
    """Each cell's mark: program text, "@"/"#" shading, " " blank."""
    hair = coverage(hair_outline())
    face, neck = coverage(path(FACE)), coverage(path(NECK))
    skin = [[max(face[r][c], neck[r][c]) for c in range(COLS)] for r in range(ROWS)]
    marks = [[" "] * COLS for _ in range(ROWS)]

    def near(cover, r, c, share=0.05):
        return any(cover[rr][cc] > share
                   for rr, cc in ((r, c), (r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1))
                   if 0 <= rr < ROWS and 0 <= cc < COLS)

    # The hair, a cell off her face and neck.
    for r in range(ROWS):
        for c in range(COLS):
            if hair[r][c] > 0.4 and not near(skin, r, c):
                marks[r][c] = HAIR
    # The locks end above her shoulders.
    for r in range(ROWS):
        for c in range(COLS):
            if r + 0.5 > along(SHOULDER, abs(c + 0.5 - MID)) \
                    - along(HAIR_CLEAR, abs(c + 0.5 - MID)):
                marks[r][c] = " "
    for c in range(COLS):
        for r in range(ROWS):
            if abs(c + 0.5 - MID) < 1 and r < 2:
                marks[r][c] = " "  # the parting
    for strand in STRANDS:
        for c, r in cells_of(across(*strand)):
            if marks[r][c] == HAIR:
                marks[r][c] = DARK
    for parting in PARTINGS:
        for c, r in cells_of(across(*parting)):
            marks[r][c] = " "

    # A lock's tip is at least two cells wide where it ends; a single
    # cell there reads as a stray mark.
    for r in range(ROWS - 1, 20, -1):
        for c in range(COLS):
            if marks[r][c] != " " and all(
                    not 0 <= cc < COLS or marks[r][cc] == " " for cc in (c - 1, c + 1)):
                marks[r][c] = " "

    # Her top: the program once, a line to a row, each centred under her
    # neck and wider than the last, so the text takes the shoulders' shape;
    # the shoulders' lines run just outside it down to the corners.
    for r in range(TOP_ROW, ROWS):
        for c in range(COLS):
            marks[r][c] = " "
    for i, line in enumerate(TOP_LINES):
        r = TOP_ROW + i
        left = (COLS - len(line)) // 2
        for j, ch in enumerate(line):
            marks[r][left + j] = ch
    for r, c0, c1 in SHOULDER_LINE:
        for c in range(c0, c1 + 1):
            marks[r][c] = marks[r][COLS - 1 - c] = HAIR

    for r, c, stamp, *one_side in FEATURES:
        for i, ch in enumerate(stamp):
            marks[r][c + i] = ch
            if not one_side:
                marks[r][COLS - 1 - (c + i)] = ch
    return marks


def rows(marks):
    return ["".join(row).rstrip() for row in marks]


def main(argv):
    out = rows(grid())
    if "--png" in argv:
        sys.path.insert(0, __file__.rsplit("/", 1)[0])
        from cells import preview
        preview(out, argv[argv.index("--png") + 1])
        return
    for row in out:
        print(row if "--plain" in argv else '    R"(%s)",' % row)


if __name__ == "__main__":
    main(sys.argv)
