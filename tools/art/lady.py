#!/usr/bin/python3
"""The lady: a woman's head and shoulders in profile, facing left, her long
hair streaming back behind her in three locks.

Face, neck and shoulders are one solid cut-out in ":" with a hand-set edge
(the profile's nose, lips and chin are too small for a traced contour to
keep); the hair is drawn as lines, so that it reads as hair and not as more
of the head. Each lock is two lines that meet in a point; STRANDS are the
curves, traced into "`-._" where they are shallow and "\\" or "|" where they
fall steeply.

    /usr/bin/python3 tools/art/lady.py            # the rows, caption placed
"""

import sys

from cells import path

COLS, ROWS = 58, 18
CAPTION_ROW, CAPTION_COL, CAPTION = 3, 31, "I Love C++"

# (row, first column, text), rows and columns from 0.
FACE = [
    (0, 9, "_.-''''''''''''-."),
    (1, 8, "/`-._"), (1, 26, "\\"),
    (2, 7, "/:::::`-.._"), (2, 27, "\\"),
    (3, 6, "/::::::::::\\"),
    (4, 6, "|:::::::::::\\"),
    (5, 6, "|::::::::::::|"),
    (6, 5, "/::::::::::::::|"),
    (7, 3, "<__.:::::::::::::|"),
    (8, 5, "(::::::::::::::\\"),
    (9, 5, "<:::::::::::::::|"),
    (10, 5, "(:::::::::::::::|"),
    (11, 6, "\\_____:::::::::|"),
    (12, 11, "|:::::::::|"),
    (13, 11, "|:::::::::\\"),
    (14, 11, "|::::::::::`."),
    (15, 9, "_.':::::::::::::`-._"),
    (16, 7, "/::::::::::::::::::::::``--.._"),
    (17, 6, "(:::::::::::::::::::::::::::::`-."),
    # the eye and its lashes
    (4, 10, "\\\\"), (5, 10, "<"),
]

# Curves in cell units (x columns, y rows), each falling to the right.
STRANDS = [
    path((27.6, 3.0), ((31, 3.8), (40, 4.1), (46, 5.4)), ((51, 6.8), (54.5, 8.6), (55.6, 10.5))),
    path((13.5, 1.2), ((18, 1.3), (22, 1.8), (24.5, 2.5)), ((25.2, 2.6), (26.2, 2.8), (27.2, 2.95))),
    path((18.6, 3.2), ((23, 3.6), (31, 4.8), (38, 5.8)), ((44, 6.8), (48, 8.0), (50.4, 9.5))),
    path((20.6, 5.2), ((24, 5.8), (31, 7.0), (38, 7.9)), ((42, 8.6), (45, 9.5), (46.6, 10.5))),
    path((21.6, 7.2), ((26, 7.8), (31, 8.8), (36, 9.6)), ((39, 10.2), (41, 11), (42.4, 11.5))),
    path((22.6, 9.2), ((27, 9.8), (31, 10.6), (35, 11.3)), ((36.5, 11.7), (37.5, 12.2), (38.4, 12.5))),
    path((22.6, 11.1), ((26, 11.6), (30, 12.4), (32, 13.0)), ((33, 13.3), (34, 13.6), (34.4, 13.9))),
]

# Where the locks end, each pair of lines meeting in a point.
TIPS = [
    (10, 55, "\\"), (11, 56, "\\"), (12, 57, "|"), (13, 57, "|"), (14, 57, "|"), (15, 57, "/"),
    (9, 50, "\\"), (10, 51, "\\"), (11, 52, "\\"), (12, 53, "\\"), (13, 54, "\\"), (14, 55, "\\"), (15, 56, "\\"),
    (10, 46, "\\"), (11, 47, "\\"), (12, 48, "|"), (13, 48, "|"), (14, 48, "|"), (15, 48, "|"), (16, 48, "/"),
    (11, 41, "`."), (12, 43, "\\"), (13, 44, "\\"), (14, 45, "\\"), (15, 46, "\\"), (16, 47, "\\"),
    (12, 37, "`."), (13, 39, "\\"), (14, 40, "|"), (15, 40, "|"), (16, 39, "/"),
    (13, 32, "`-."), (14, 35, "`."), (15, 37, "\\"), (16, 38, "\\"),
]


def _at(pts, x):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1 and x1 > x0:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return None


def _x_at(pts, y):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if min(y0, y1) <= y <= max(y0, y1) and y1 != y0:
            return x0 + (x1 - x0) * (y - y0) / (y1 - y0)
    return None


def trace(pts, steep=0.6):
    """The cells a falling curve passes: by column where it drops less than
    `steep` rows a column, the character giving its height in the cell;
    by row where it drops faster."""
    cells = {}

    def slope(x):
        a, b = _at(pts, x - 0.5), _at(pts, x + 0.5)
        return None if a is None or b is None else b - a

    xs = [p[0] for p in pts]
    for c in range(int(min(xs)), int(max(xs)) + 1):
        y, s = _at(pts, c + 0.5), slope(c + 0.5)
        if y is not None and s is not None and abs(s) < steep:
            f = y - int(y)
            cells[(int(y), c)] = "`" if f < 0.25 else "-" if f < 0.5 else "." if f < 0.75 else "_"
    ys = [p[1] for p in pts]
    for r in range(int(min(ys)), int(max(ys)) + 1):
        x = _x_at(pts, r + 0.5)
        if x is not None:
            s = slope(x)
            if s is None or abs(s) >= steep:
                cells[(r, int(x))] = "|" if s is None or abs(s) > 2.5 else "\\" if s > 0 else "/"
    return cells


def rows():
    grid = [[" "] * COLS for _ in range(ROWS)]
    placed = []
    for pts in STRANDS:
        placed += [(r, c, ch) for (r, c), ch in trace(pts).items()]
    placed += FACE + TIPS
    for r, c, text in placed:
        for i, ch in enumerate(text):
            if 0 <= r < ROWS:
                assert c + i < COLS, "past the right edge"
                grid[r][c + i] = ch
    out = ["".join(g).rstrip() for g in grid]
    line = out[CAPTION_ROW - 1]
    assert len(line) < CAPTION_COL, "no gap before the caption"
    out[CAPTION_ROW - 1] = line.ljust(CAPTION_COL) + CAPTION
    assert max(len(r) for r in out) == COLS
    return out


def main(argv):
    for r in rows():
        print(r)


if __name__ == "__main__":
    main(sys.argv)
