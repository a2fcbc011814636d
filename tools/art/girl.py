#!/usr/bin/python3
"""Draws the girl with long hair (kGirl) and prints its rows.

A half figure, head to hem: her hair parted in the middle and falling to
her shoulders in a lock a side, which ends behind the shoulder; a dress with
a scoop neckline and a fitted bodice, a seam at the waist and the skirt
flaring below it to a scalloped hem. Her hands are on her hips, so each arm
bends out from the shoulder to the elbow and back in to the waist, leaving
a clear gap between arm and body; arms, hands and body each read on their
own, and none of them runs beside the hair.

The figure is symmetric about its middle column, so each row is given as
its left half and the middle cell; the right half is the mirror image
(with "/" and "\\", "(" and ")" swapped). What is not symmetric (her nose)
is laid over it afterwards. The verse then goes to the right of
the drawing at its fixed rows and columns, counted from the left edge of
the picture (the table indents every row by two tabs).

    tools/art/girl.py           the rows as C++ literals
    tools/art/girl.py --plain   the rows as they look (tabs expanded)
    tools/art/girl.py --write   replace kGirl's rows
"""

import sys

from table import row_lines, write_rows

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
    # Brows; almond eyes, a lash at the outer corner of each upper lid and
    # the pupil between the lids.
    ("      /   /   .--.   ", " "),
    ("      |   | \\_.-._   ", " "),
    ("      |   |  '-o-'   ", " "),
    ("      |   |          ", " "),
    ("      |   |          ", " "),
    # A smile, and one clean line from the cheek round the chin.
    ("      |   |\\         ", " "),
    ("      |   | \\     '._", "_"),
    ("      |   |  \\       ", " "),
    ("      |   |   '.     ", " "),
    ("      |   |     '-.__", "_"),
    # Her neck between the locks; the locks end where her shoulders pass
    # in front of them, and the shoulders slope down into her arms.
    ("      |   |      |   ", " "),
    ("      |   |      |   ", " "),
    ("      |   |     /    ", " "),
    ("     _|___|__.-'     ", " "),
    ("   .'         \\      ", " "),
    # A scoop neckline.
    ("  /   .        \\     ", " "),
    (" /   / \\        '.   ", " "),
    # Her hands on her hips: each upper arm angles out from the shoulder
    # to the elbow, apart from the fitted bodice, and the forearm comes
    # back in to the hand at the seam of her waist...
    ("|   /   \\         '-.", "_"),
    ("|  |     \\           ", " "),
    ("|  |     |           ", " "),
    ("|  |     |           ", " "),
    (" \\  \\    |           ", " "),
    ("  \\  '-._|           ", " "),
    ("   '-._ _|___________", "_"),
    ("       (_)           ", " "),
    # ...below which the skirt flares out to a scalloped hem.
    ("        /            ", " "),
    ("       /             ", " "),
    ("      /              ", " "),
    ("     /               ", " "),
    ("    /                ", " "),
    ("   '-.__.-.__.-.__.-.", "_"),
]

# (row, column, text) laid over the mirrored figure.
DETAILS = [
    # The nose, lit from her right.
    (9, 22, ")"), (10, 21, "'"),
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
    rows = compose()
    if "--write" in argv:
        write_rows("pictures/figures.cpp", "kGirl", rows, tabs=2)
    elif "--plain" in argv:
        print("\n".join(" " * INDENT + row for row in rows))
    else:
        print("\n".join(row_lines(rows, tabs=2)))


if __name__ == "__main__":
    main(sys.argv)
