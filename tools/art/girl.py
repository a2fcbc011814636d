#!/usr/bin/python3
"""Draws the girl with long hair (kGirl) and prints its rows.

A half figure, head to hem: her hair parted in the middle and falling in
front of her shoulders in a lock a side that ends in a point, short puffed
sleeves, her arms bent at the elbows so that her forearms come in to her
waist, where her hands close round the stem of the flower she holds; a
bodice with a scoop neckline narrowing to the waist, and a flared skirt
ending in a scalloped hem.

The figure is symmetric about its middle column, so each row is given as
its left half and the middle cell; the right half is the mirror image
(with "/" and "\\", "(" and ")" swapped). What is not symmetric (her nose,
the flower) is laid over it afterwards. The verse then goes to the right of
the drawing at its fixed rows and columns, counted from the left edge of
the picture (the table indents every row by two tabs).

    tools/art/girl.py           the rows as C++ literals
    tools/art/girl.py --plain   the rows as they look (tabs expanded)
"""

import sys

ROWS = 36
INDENT = 16  # two tabs
HALF = 21    # cells left of the middle column
VERSE = [(12, 56, "但愿人长久~~"), (14, 56, "千里共婵娟~~")]
# The verse needs a clear gap after the drawing on its rows.
GAP = 2

MIRROR = str.maketrans("/\\()<>", "\\/)(><")

# Left half of each row, then its middle cell.
FIGURE = [
    # Her hair over the crown, parted in the middle; two curtains sweep
    # down over her forehead.
    ("              _.--''-", "."),
    ("           .-'   _.-'", " "),
    ("         .'   _.-'   ", " "),
    ("        /   .'       ", " "),
    ("       /   /         ", " "),
    # Brows; lids with a lash at the outer corner over big eyes, and no
    # line under them, which would make a frame like glasses.
    ("      /   /   .--.   ", " "),
    ("      |   | \\_.--._  ", " "),
    ("      |   |   (@@)   ", " "),
    ("      |   |          ", " "),
    ("      |   |          ", " "),
    # A smile, and one clean line from the cheek round the chin.
    ("      |   |\\         ", " "),
    ("      |   | \\     '._", "_"),
    ("      |   |  \\       ", " "),
    ("      |   |   '.     ", " "),
    ("      |   |     '-.__", "_"),
    # Her neck between the locks.
    ("      |   |      |   ", " "),
    ("      |   |      |   ", " "),
    # Her shoulders under the locks, the puffed sleeves outside them; each
    # lock ends in a point above the bodice's scoop neckline.
    ("  .--.|   |__.--'    ", " "),
    (" /    \\ | /  \\       ", " "),
    ("(      \\|/    '-.____", "_"),
    (" \\      V            ", " "),
    # Her upper arms below the sleeves' hems, apart from the bodice, which
    # narrows to her waist...
    ("  '.__.'\\            ", " "),
    ("  |   |  \\           ", " "),
    ("  |   |   \\          ", " "),
    ("  |   |   |          ", " "),
    # ...the elbows, and the forearms slanting in to her hands, which close
    # round the stem in front of her waist.
    ("  |    \\  |          ", " "),
    ("  \\     '-.|_        ", " "),
    ("   '-._     '-._     ", " "),
    ("       '-._     '-.,-", "."),
    ("        /  '-._   (((", "|"),
    # Her skirt flaring out below them, to the hem.
    ("       /       '--'-'", " "),
    ("      /              ", " "),
    ("     /               ", " "),
    ("    /                ", " "),
    ("   /                 ", " "),
    ("   '-.__.-.__.-.__.-.", "_"),
]

# (row, column, text) laid over the mirrored figure.
DETAILS = [
    # The nose, lit from her right.
    (9, 22, ")"), (10, 21, "'"),
    # The flower at her breast, its stem down through her hands.
    (21, 21, "_"), (22, 19, "_(_)_"), (23, 18, "(_)@(_)"), (24, 19, "/(_)"),
] + [(r, 21, "|") for r in range(25, 32)]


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
