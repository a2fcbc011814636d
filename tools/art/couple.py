#!/usr/bin/python3
"""Draws the couple: two heads in profile about to kiss, eyes closed.

He is on the left facing right, short hair (#) and a jacket (d); she is on
the right facing left, chin raised, long hair down her back (m) and a dress
(8). The faces are the point: they are left open, drawn large, with a clear
gap between them except where the lips nearly meet; clothes are only
lightly shaded so the weight stays on the faces.

Prints the rows for the table, captions included; given a path, also saves
the drawn regions as an image to compare with the rows.

    /usr/bin/python3 tools/art/couple.py [regions.png]
"""

import sys

from cells import CELL_H, CELL_W, Scene, path

COLS, ROWS = 68, 44
CAPTIONS = [(2, 36, "两情若是久长时~~"), (4, 40, "尤其在朝朝暮暮~~")]

# Region labels, in the order they are painted.
SKIN, HAIR, SUIT, HER_SKIN, HER_HAIR, DRESS = 40, 80, 120, 160, 200, 240


def hatch(ch, step=4):
    """A sparse diagonal weave: shading light enough that the lines drawn
    over it stay readable."""
    return lambda c, r: ch if (c + 2 * r) % step == 0 else " "


FILLS = {HAIR: "#", HER_HAIR: "m", SUIT: hatch("d"), DRESS: hatch("8")}


def cells(*pts):
    """Points given in cells (x columns, y rows) as pixels of the grid."""
    return tuple((x * CELL_W, y * CELL_H) for x, y in pts)


def P(start, *segments):
    """path() in cell units."""
    segs = [cells(*s) if len(s) == 3 and isinstance(s[0], tuple) else cells(s)[0] for s in segments]
    return path(cells(start)[0], *segs)


def scene():
    s = Scene(COLS, ROWS)
    # His jacket, then his neck and head.
    s.region(P((0, 27.5), ((4, 26.4), (8, 25.6), (11.4, 25.2)), (24.4, 26.2),
               ((29, 27), (32.5, 29), (33.6, 34)), (34.2, 44), (0, 44)), SUIT)
    s.region(P((12.2, 19.0), (23.5, 22.5), ((23.8, 24.0), (24.1, 25.5), (24.4, 26.5)),
               ((20, 27.6), (15, 27.4), (11.5, 25.4)), ((11.6, 23), (12, 21), (12.2, 19.0))), SKIN)
    s.region(P((15, 0.6),
               ((21, 0.4), (26, 2.5), (28, 5.0)),           # crown to forehead
               ((29.2, 6.4), (30.2, 7.6), (30.3, 8.6)),     # brow
               ((30.2, 9.4), (29.6, 9.8), (29.8, 10.2)),    # root of the nose
               ((31.4, 11.6), (33.0, 13.4), (33.9, 14.6)),  # nose to its tip
               ((33.4, 15.2), (32.0, 15.1), (31.2, 15.2)),  # under the nose
               ((32.4, 15.6), (33.2, 16.0), (33.0, 16.6)),  # upper lip
               ((32.6, 17.0), (31.8, 17.1), (31.6, 17.2)),
               ((32.4, 17.5), (32.8, 18.0), (32.4, 18.4)),  # lower lip
               ((31.8, 18.8), (31.2, 19.0), (31.2, 19.3)),
               ((32.4, 19.8), (32.6, 21.0), (31.2, 22.0)),  # chin
               ((29, 23.0), (26, 23.0), (23.5, 22.5)),      # under the jaw
               (12.2, 19.0),
               ((4, 15), (1.5, 10), (3.0, 6.0)),
               ((5.5, 2.2), (10, 0.7), (15, 0.6))), SKIN)
    s.region(P((15, 0.2), ((22, 0.0), (27, 2.2), (28.6, 5.6)),
               ((26, 4.4), (23, 4.6), (21, 6.0)),           # hairline over the temple
               ((19.5, 7.6), (19.0, 9.5), (18.6, 11.0)),    # sideburn
               ((16.5, 10.2), (14.5, 10.6), (13.6, 12.0)),  # round the ear
               ((13.2, 15), (13.0, 17.5), (12.2, 19.0)),    # down to the nape
               ((6, 17), (1.0, 11), (2.6, 5.6)),
               ((5.2, 1.8), (10, 0.3), (15, 0.2))), HAIR)
    # Her hair behind her, her neck, the dress and her face.
    s.region(P((44, 6.6), ((48, 4.6), (56, 4.4), (61, 6.6)),
               ((65, 9), (66.5, 13), (65.5, 18)),           # crown and the back
               ((64.5, 22), (67, 26), (66.6, 31)),          # waves down her back
               ((66.2, 35), (67.6, 39), (67, 44)), (57, 44),
               ((56, 38), (54, 33), (54, 28)),
               ((54, 24), (54, 21.5), (53.5, 19)),
               ((52, 16), (52, 12), (49, 9.5)), ((47, 8.2), (45.5, 7.4), (44, 6.6))), HER_HAIR)
    s.region(P((43.5, 21.5), (54.5, 19.5), ((55.5, 23.5), (56, 26), (56.5, 28.5)),
               ((52, 30), (46, 30), (42.6, 28.5)), ((42.8, 26), (43.2, 24), (43.5, 21.5))), HER_SKIN)
    s.region(P((42.6, 28.5), ((46, 30.3), (52, 30.3), (56.5, 28.5)),
               ((58.5, 31.5), (59.5, 37), (60, 44)), (37.6, 44),
               ((38, 40), (38.4, 35), (39.4, 31.5)), ((40, 30), (41.2, 29.1), (42.6, 28.5))), DRESS)
    s.region(P((44, 6.6),
               ((42.2, 7.4), (40.8, 8.8), (40.3, 10.2)),    # forehead
               ((39.8, 11.0), (39.2, 11.4), (39.3, 11.8)),  # brow
               ((39.6, 12.2), (39.6, 12.4), (39.4, 12.6)),  # root of the nose
               ((38.2, 13.8), (36.6, 15.2), (35.7, 16.2)),  # nose to its tip
               ((36.2, 16.7), (37.0, 16.6), (37.6, 16.6)),  # under the nose
               ((36.4, 16.9), (35.6, 17.2), (35.5, 17.6)),  # upper lip
               ((35.9, 17.9), (36.4, 18.1), (36.6, 18.2)),
               ((35.8, 18.5), (35.6, 19.0), (35.9, 19.3)),  # lower lip
               ((36.5, 19.6), (37.2, 19.8), (37.2, 20.1)),
               ((36.2, 20.6), (36.0, 22.0), (37.8, 23.0)),  # chin
               ((41, 23.6), (46, 23.0), (49, 21.8)),        # under the jaw
               ((52, 20.6), (54, 19.8), (54.5, 19.5)),
               ((53.5, 16), (52, 12), (49, 9.5)), ((47, 8.2), (45.5, 7.4), (44, 6.6))), HER_SKIN)
    for row, (first, last, his, hers) in PROFILES.items():
        s.mark(first, row, " " * (last - first + 1))
        for edge in (his, hers):
            if edge:
                s.mark(edge[0], row, edge[1])
    for row, col, text in TOUCHES:
        for i, ch in enumerate(text):
            s.mark(col + i, row, s._fill(FILLS, col + i, row) if ch == "~" else ch)
    return s


# The two profiles between brow and jaw, set by hand: at this size a traced
# contour blurs nose, lips and chin. For each row (from 0), the span of
# columns cleared, then his edge and her edge as (column, text).
PROFILES = {
    5: (26, 31, (28, "\\"), None),
    6: (26, 33, (29, "\\"), None),
    7: (26, 42, (29, "|"), (42, "/")),
    8: (26, 41, (30, ")"), (41, "/")),
    9: (26, 41, (30, "("), (40, "|")),
    10: (26, 41, (30, "\\"), (40, "|")),
    11: (26, 40, (31, "\\"), (39, "(")),
    12: (26, 40, (32, "\\"), (39, ")")),
    13: (26, 39, (33, "\\"), (38, "/")),
    14: (26, 38, (32, "__)"), (37, "/")),
    15: (26, 38, (33, ")"), (35, "(__")),
    16: (26, 38, (32, "<"), (35, "(")),
    17: (26, 38, (33, ")"), (36, ">")),
    18: (26, 38, (32, "("), (35, "(")),
    19: (26, 38, (33, ")"), (36, ")")),
    20: (26, 38, (33, ")"), (35, "(")),
    21: (26, 38, (32, "/"), (35, "(")),
    22: (23, 38, (23, "_______.'"), (36, "\\")),
    23: (32, 44, None, (37, "`-.____")),
}

# Other marks set by hand: (row from 0, column, text); a space clears a cell.
TOUCHES = [
    # his brow, closed eye and lashes
    (8, 21, ".--._"), (10, 21, "`-.__.'"), (11, 22, "' ' '"),
    # his ear
    (11, 15, ".-."), (12, 14, "(  ("), (13, 15, "\\  )"), (14, 16, "`'"),
    # her brow, closed eye and lashes
    (10, 42, "_.--."), (12, 41, "`.__.-'"), (13, 42, "' ' '"),
    # his collar and shoulders ("~" keeps the shading under it)
    (25, 0, "      _.--'\\            |"),
    (26, 0, "  _.-'~~~~~~`-.______.-'`-.._"),
    (27, 0, "-'~~~~~~~~~~~~~~~~~~~~~~~~~~~`."),
    # her neckline
    (28, 42, "/`-.________.-'"),
    (29, 41, "~~~~~~~~~~~~~~~~\\"),
]


def regions_image(s):
    from PIL import Image
    colours = {0: (30, 30, 30), SKIN: (220, 180, 150), HAIR: (60, 40, 20), SUIT: (80, 80, 150),
               HER_SKIN: (240, 200, 170), HER_HAIR: (150, 80, 20),
               DRESS: (160, 40, 90)}
    rgb = Image.new("RGB", s.size)
    src = s.labels.load()
    out = rgb.load()
    for y in range(s.size[1]):
        for x in range(s.size[0]):
            out[x, y] = colours.get(src[x, y], (255, 0, 255))
    return rgb


def rows(s):
    out = [r.ljust(COLS) for r in s.render(FILLS)]
    for row, col, text in CAPTIONS:
        width = sum(2 if ord(ch) > 127 else 1 for ch in text)
        line = out[row - 1]
        assert not line[col - 1:col + width + 1].strip(), "caption over the drawing"
        out[row - 1] = line[:col] + text + line[col + width:]
    return [r.rstrip() for r in out]


def main(argv):
    s = scene()
    if len(argv) > 1:
        regions_image(s).save(argv[1])
    for r in rows(s):
        print(r)


if __name__ == "__main__":
    main(sys.argv)
