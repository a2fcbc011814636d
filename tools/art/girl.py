#!/usr/bin/python3
"""Draws the girl with long hair (kGirl) and prints its rows.

The drawing is put together from parts, each a list of strokes placed at
(row, column), with her face centred on column 24; the whole is then
moved SHIFT columns to the left so that her hair clears the verse, which
goes to the right of the drawing at its fixed rows and columns (counted
from the left of the drawing, which the table indents by two tabs). Later
parts overwrite earlier ones cell by cell, but only with their non-blank
characters.

    tools/art/girl.py           the rows as C++ literals
    tools/art/girl.py --plain   the rows as they look (tabs expanded)
"""

import sys

ROWS = 36
INDENT = 16  # two tabs
SHIFT = 2
VERSE = [(12, 56, "但愿人长久~~"), (14, 56, "千里共婵娟~~")]

# Her hair: parted in the middle, two curtains sweeping out over her
# forehead, then falling straight past her face and in front of her
# shoulders to a point on each side of her chest.
HAIR = [
    (0, 18, "_.-'''''''-._"),
    (1, 15, ".-'"), (1, 23, "/ \\"), (1, 31, "'-."),
    (2, 13, ".'"), (2, 18, "_.-''"), (2, 26, "''-._"), (2, 34, "'."),
    (3, 12, "/"), (3, 16, ".'"), (3, 31, "'."), (3, 36, "\\"),
    (4, 11, "/"), (4, 15, "/"), (4, 33, "\\"), (4, 37, "\\"),
    (5, 10, "/"), (5, 38, "\\"),
]
HAIR += [(r, c, "|") for r in range(6, 16) for c in (9, 39)]
HAIR += [(r, c, "|") for r in range(10, 16) for c in (13, 35)]
HAIR += [
    # Each lock narrowing to a point.
    (16, 9, "\\   /"), (17, 10, "\\ /"), (18, 11, "V"),
    (16, 35, "\\   /"), (17, 36, "\\ /"), (18, 37, "V"),
]

FACE = [
    (5, 14, "|"), (6, 14, "|"), (7, 14, "|"), (8, 14, "|"), (9, 14, "|"),
    (5, 34, "|"), (6, 34, "|"), (7, 34, "|"), (8, 34, "|"), (9, 34, "|"),
    (10, 15, "\\"), (10, 33, "/"),
    (11, 16, "\\"), (11, 32, "/"),
    (12, 17, "'."), (12, 30, ".'"),
    (13, 19, "'-._____.-'"),
    # Eyes under their lids, the nose, a smile.
    (6, 17, ".--."), (6, 28, ".--."),
    (7, 18, "(@)"), (7, 28, "(@)"),
    (8, 24, ")"),
    (9, 23, "'"),
    (11, 21, "'.___.'"),
]

# Neck, shoulders, the V neckline, puffed sleeves, the bodice and the sash
# tied in a bow.
BODY = [
    (14, 21, "|     |"),
    (15, 14, ".------'     '------."),
    (16, 15, "'."), (16, 32, ".'"),
    (17, 18, "'."), (17, 29, ".'"),
    (18, 20, "'."), (18, 27, ".'"),
    (19, 22, "'._.'"),
    # Sleeves, puffed out beside the locks.
    (15, 6, ".-'"), (15, 40, "'-."),
    (16, 4, ".'"), (16, 43, "'."),
    (17, 3, "/"), (17, 45, "\\"),
    (18, 3, "|"), (18, 45, "|"),
    (19, 3, "|"), (19, 45, "|"),
    (19, 9, "|"), (19, 39, "|"),
    (20, 3, "'.___.'"), (20, 39, "'.___.'"),
    # Sides of the bodice down to the sash.
    (21, 11, "\\"), (21, 37, "/"),
    (22, 12, "\\"), (22, 36, "/"),
    (23, 13, "\\"), (23, 35, "/"),
    (24, 14, "|"), (24, 34, "|"),
    (25, 14, "|________>o<________|"),
    (26, 14, "|________/ \\________|"),
]

# The skirt flaring from the sash, with three folds, to a hem.
SKIRT = [(27 + i, 13 - 3 * i // 4, "/") for i in range(8)] + \
        [(27 + i, 35 + 3 * i // 4, "\\") for i in range(8)] + \
        [(27 + i, 20 - i // 2, "/") for i in range(8)] + \
        [(27 + i, 24, "|") for i in range(8)] + \
        [(27 + i, 28 + i // 2, "\\") for i in range(8)] + [
    # The hem, scalloped between the folds.
    (35, 7, "'-.____.-'-.___.-'-.___.-'-.____.-'"),
]

# Her right arm hangs down, narrowing to a small hand; her left is bent,
# the elbow out and the hand on her hip.
ARMS = [(21 + i, 4, "|   |") for i in range(3)] + \
       [(24 + i, 5, "|  |") for i in range(4)] + [
    # The hand: the thumb in front, the fingers hanging.
    (28, 5, "|  '."), (29, 5, "|  ' )"), (30, 5, "\\|||/"), (31, 6, "'''"),
    # Upper arm out to the elbow, forearm back in to her waist, the fingers
    # curled over it.
    (21, 40, "\\"), (21, 45, "\\"),
    (22, 41, "\\"), (22, 46, "\\"),
    (23, 42, "\\"), (23, 47, "\\"),
    (24, 35, "(((_.--')"), (24, 48, ")"),
    (25, 35, "'''-.______.'"),
]

PARTS = [SKIRT, BODY, ARMS, HAIR, FACE]


def compose():
    width = max(c + len(t) for part in PARTS for _, c, t in part)
    grid = [[" "] * width for _ in range(ROWS)]
    for part in PARTS:
        for r, c, text in part:
            for i, ch in enumerate(text):
                if ch != " ":
                    grid[r][c + i] = ch
    rows = ["".join(row[SHIFT:]).rstrip() for row in grid]
    for r, col, verse in VERSE:
        at = col - INDENT
        assert len(rows[r]) < at, "the drawing runs into the verse"
        rows[r] = rows[r].ljust(at) + verse
    return rows


def main(argv):
    for row in compose():
        if "--plain" in argv:
            print(" " * INDENT + row)
        else:
            print('    "\\t\\t" R"(%s)",' % row)


if __name__ == "__main__":
    main(sys.argv)
