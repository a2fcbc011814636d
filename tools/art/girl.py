#!/usr/bin/python3
"""Draws the girl with long hair (kGirl) and prints its rows.

The drawing is put together from parts, each a list of strokes placed at
(row, column); columns count from the left of the drawing, which the table
indents by two tabs. Later parts overwrite earlier ones cell by cell, but
only with their non-blank characters. The verse goes to the right of the
drawing at its fixed rows and columns.

    tools/art/girl.py           the rows as C++ literals
    tools/art/girl.py --plain   the rows as they look (tabs expanded)
"""

import sys

ROWS = 36
INDENT = 16  # two tabs
VERSE = [(12, 56, "但愿人长久~~"), (14, 56, "千里共婵娟~~")]

# The hair around her head, falling beside her neck; on her left (the
# viewer's right) it ends on the shoulder, on her right a lock falls in
# front of the shoulder to her chest.
HAIR = [
    (0, 18, "_.-'''''''-._"),
    (1, 15, ".-'"), (1, 31, "'-."),
    (2, 13, ".'"), (2, 34, "'."),
    (3, 12, "/"), (3, 36, "\\"),
    (4, 11, "/"), (4, 37, "\\"),
    (5, 10, "/"), (5, 38, "\\"),
    (6, 9, "|"), (6, 39, "|"),
    (7, 9, "|"), (7, 39, "|"),
    (8, 9, "|"), (8, 39, "|"),
    (9, 9, "|"), (9, 39, "|"),
    (10, 9, "|"), (10, 39, "|"),
    (11, 10, "\\"), (11, 38, "/"),
    (12, 11, ")"), (12, 37, "("),
    (13, 10, "("), (13, 38, ")"),
    (14, 11, ")"), (14, 37, "("),
    (15, 10, "("), (15, 38, "\\"),
    (16, 11, ")"), (17, 10, "("), (18, 11, ")"),
    # Inner edges, beside the jaw and the neck.
    (11, 13, "\\"), (11, 35, "/"),
    (12, 14, ")"), (12, 34, "("),
    (13, 13, "("), (13, 35, ")"),
    (14, 14, ")"), (14, 34, "("),
    (15, 13, "("), (15, 35, ")"),
    (16, 14, ")"), (17, 13, "("), (18, 14, ")"),
    # A strand down each side of her face.
    (6, 11, "("), (7, 12, ")"), (8, 11, "("), (9, 12, ")"), (10, 11, "("),
    (4, 35, "|"), (5, 36, "\\"), (6, 37, ")"), (7, 36, "("), (8, 37, ")"),
    (9, 36, "("), (10, 37, ")"),
    # The tip of the lock on her chest.
    (19, 11, "\\__/"),
    # A fringe swept from the parting over to her right temple.
    (1, 21, "_.-'-./ \\"),
    (2, 18, ".-'   .-'   \\  \\"),
    (3, 16, ".'   .-'      '. \\"),
    (4, 15, "/  .-'          \\ |"),
    (5, 14, "/ .'              \\|"),
]

FACE = [
    (6, 14, "|/"), (6, 34, "|"),
    (7, 14, "|"), (7, 34, "|"),
    (8, 14, "|"), (8, 34, "|"),
    (9, 14, "|"), (9, 34, "|"),
    (10, 15, "\\"), (10, 33, "/"),
    (11, 16, "\\"), (11, 32, "/"),
    (12, 17, "'."), (12, 30, ".'"),
    (13, 19, "'-._____.-'"),
    # Eyes under their lids, the nose, a smile.
    (6, 17, ".--."), (6, 28, ".--."),
    (7, 18, "(@)"), (7, 28, "(@)"),
    (8, 24, ")"),
    (9, 23, "'"),
    (10, 21, "'.___.'"),
]

# Neck, shoulders in puffed sleeves, and the bodice with its V neckline.
BODY = [
    (14, 21, "|     |"),
    (15, 16, ".----'     '----."),
    (16, 17, "'."), (16, 30, ".'"),
    (17, 19, "'."), (17, 28, ".'"),
    (18, 21, "'.   .'"),
    (19, 23, "'.'"),
    # Sleeves.
    (16, 7, ".-'"), (16, 39, "'-."),
    (17, 6, "/"), (17, 42, "\\"),
    (18, 5, "/"), (18, 43, "\\"),
    (19, 4, "|"), (19, 44, "|"),
    (20, 4, "|'.___.'"), (20, 37, "'.___.'|"),
    (18, 36, "|"), (19, 36, "|"),
    # Sides of the bodice down to the sash, which is tied in a bow.
    (21, 12, "\\"), (21, 36, "/"),
    (22, 13, "\\"), (22, 35, "/"),
    (23, 14, "|"), (23, 34, "|"),
    (24, 14, "|"), (24, 34, "|"),
    (25, 14, "|________>o<________|"),
    (26, 14, "|________/ \\________|"),
]

# The skirt flaring from the sash, with three folds.
SKIRT = [(27 + i, 13 - i, "/") for i in range(9)] + \
        [(27 + i, 35 + i, "\\") for i in range(9)] + \
        [(27 + i, 20 - i // 2, "/") for i in range(9)] + \
        [(27 + i, 24, "|") for i in range(9)] + \
        [(27 + i, 28 + i // 2, "\\") for i in range(9)]

# Her right arm hangs down; her left rests its hand on her hip.
ARMS = [(21 + i, 4, "|   |") for i in range(8)] + [
    (29, 4, "(   )"), (30, 5, "'-'"),
    (21, 37, "\\"), (21, 44, "\\"),
    (22, 38, "\\"), (22, 45, "\\"),
    (23, 39, "\\"), (23, 46, "\\"),
    (24, 40, "\\"), (24, 47, "\\"),
    (25, 41, ")"), (25, 48, ")"),
    (26, 39, ".'"), (26, 47, "/"),
    (27, 36, "(  "), (27, 44, "_.'"),
    (28, 37, "'-.___.-'"),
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
    rows = ["".join(row).rstrip() for row in grid]
    for r, col, verse in VERSE:
        at = col - INDENT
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
