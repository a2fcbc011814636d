#!/usr/bin/python3
"""Draws the girl with long hair (kGirl) and prints its rows.

A half figure, head to hips: her hair parted in the middle and falling in
front of her shoulders in two locks a side, a scoop neckline with a bow,
and her arms bent so that her hands meet at her waist behind the flower
she holds.

The figure is symmetric about its middle column, so each row is given as
its left half and the middle cell; the right half is the mirror image
(with "/" and "\\", "(" and ")" swapped). What is not symmetric (her nose,
the bow, the flower) is laid over it afterwards. The verse then goes to the
right of the drawing at its fixed rows and columns, counted from the left
edge of the picture (the table indents every row by two tabs).

    tools/art/girl.py           the rows as C++ literals
    tools/art/girl.py --plain   the rows as they look (tabs expanded)
"""

import sys

ROWS = 36
INDENT = 16  # two tabs
HALF = 20    # cells left of the middle column
VERSE = [(12, 56, "但愿人长久~~"), (14, 56, "千里共婵娟~~")]
# The verse needs a clear gap after the drawing on its rows.
GAP = 2

MIRROR = str.maketrans("/\\()<>", "\\/)(><")

# Left half of each row, then its middle cell.
FIGURE = [
    # Her hair over the crown, parted in the middle; two curtains sweep
    # down over her forehead.
    ("             _.--''-", "."),
    ("          .-'   _.-'", " "),
    ("        .'   _.-'   ", " "),
    ("       /   .'       ", " "),
    ("      /   /         ", " "),
    # Brows, lashes over the lids, big eyes; the hair falls straight past
    # her cheeks.
    ("     /   /   .---.  ", " "),
    ("     |   |  \\_..._  ", " "),
    ("     |   | .'(@@)'. ", " "),
    ("     |   |    '--'  ", " "),
    ("     |   |          ", " "),
    # A smile, and one clean line from the cheek round the chin.
    ("     |   |\\         ", " "),
    ("     |   | \\     '._", "_"),
    ("     |   |  \\       ", " "),
    ("     |   |   '.     ", " "),
    ("     |   |     '-.__", "_"),
    # Her neck, and her shoulders going out under the hair.
    ("     |   |      |   ", " "),
    ("    /    |      |   ", " "),
    ("  _.|    |  _.-'    ", " "),
    (" /  |    |  |       ", " "),
    # The locks end in points in front of her shoulders; the neckline.
    ("|   |    |  \\       ", " "),
    ("|   \\ /\\ /   '.     ", " "),
    ("|    V  V      '-.__", "_"),
    # Her upper arms at her sides...
    ("|   |               ", " "),
    ("|   |               ", " "),
    ("|   |               ", " "),
    ("|   |               ", " "),
    ("|   |               ", " "),
    # ...bent at the elbows, the forearms meeting at her waist.
    ("|    \\              ", " "),
    (" \\    '-._          ", " "),
    ("  \\       '--..__   ", " "),
    ("   '-.__            ", " "),
    ("        '--..___(__ ", "|"),
    # Her skirt below.
    ("         /          ", " "),
    ("        /           ", " "),
    ("       /            ", " "),
    ("      /             ", " "),
]

# (row, column, text) laid over the mirrored figure.
DETAILS = [
    # The nose, lit from her right.
    (9, 21, ")"), (10, 20, "'"),
    # A bow at the bottom of the neckline.
    (21, 19, ">o<"),
    # The flower in her hands, its stem hanging below them.
    (27, 20, "_"), (28, 18, "_(_)_"), (29, 17, "(_)@(_)"), (30, 18, "/(_)"),
    (31, 20, "|"), (32, 20, "|"), (33, 20, "|"),
]


def compose():
    assert len(FIGURE) == ROWS
    rows = []
    for left, middle in FIGURE:
        assert len(left) == HALF and len(middle) == 1, left
        rows.append(list(left + middle + left[::-1].translate(MIRROR)))
    for r, c, text in DETAILS:
        rows[r][c:c + len(text)] = text
    rows = ["".join(row).rstrip() for row in rows]
    for r, col, verse in VERSE:
        at = col - INDENT
        assert len(rows[r]) + GAP <= at, "the drawing runs into the verse"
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
