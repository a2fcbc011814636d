#!/usr/bin/python3
"""The lady: a woman's head and shoulders in profile, facing left. Her long
hair is tucked behind the ear and falls down her back, and one lock curls
up at its end; she wears a strapless dress.

The shapes are drawn with Pillow on the picture's own grid of cells:

- the head and the body (neck, shoulder, bust) are skin, filled with ":";
  the body is outlined where it meets the ground and the dress, whose
  neckline is the only line drawn across the skin;
- the hair lies over the head and behind the body. It is a dark mass of
  "@" kept one blank cell clear of the skin, so the skull's curve shows;
  each edge cell takes the letter whose ink fills the same corners of the
  cell ("d", "b", "P", "Y", "o", ...), so the mass keeps a soft outline.

Profile, eye, brow, ear, earring and jaw are too small for a traced
contour, so they are set by hand in FINISH over what the shapes give, as
are the shoulder line, the neckline's ends and the curl at the lock's tip.

    /usr/bin/python3 tools/art/lady.py                  # the rows, caption placed
    /usr/bin/python3 tools/art/lady.py --guide OUT.png  # the drawn shapes
"""

import sys

from PIL import Image, ImageDraw

from cells import CELL_H, CELL_W, Scene, path

COLS, ROWS = 58, 18
CAPTION_ROW, CAPTION_COL, CAPTION = 3, 31, "I Love C++"

SKIN, HAIR, DRESS = 60, 120, 180
FILLS = {SKIN: ":"}


def cells(*pts):
    """Points given in cells (x columns, y rows) as pixels of the grid."""
    return tuple((x * CELL_W, y * CELL_H) for x, y in pts)


def P(start, *segments):
    """path() in cell units."""
    segs = [cells(*s) if len(s) == 3 and isinstance(s[0], tuple) else cells(s)[0] for s in segments]
    return path(cells(start)[0], *segs)


# The shapes, in cells (x columns, y rows from the top left).
HEAD_SHAPE = P((11.0, 1.3),
               ((9.6, 1.8), (8.4, 2.9), (7.8, 4.0)),       # forehead
               ((7.3, 5.0), (7.6, 5.6), (8.2, 6.3)),       # brow, root of the nose
               ((7.6, 7.0), (6.4, 7.7), (5.4, 8.3)),       # nose
               ((5.0, 8.55), (5.2, 8.9), (6.0, 8.85)),
               ((6.6, 8.8), (7.4, 8.85), (7.6, 9.0)),
               ((6.9, 9.2), (6.3, 9.5), (6.6, 9.75)),      # lips
               ((6.9, 9.9), (7.6, 9.95), (7.9, 10.0)),
               ((7.0, 10.15), (6.3, 10.45), (6.7, 10.75)),
               ((7.1, 10.95), (7.7, 10.9), (7.8, 11.05)),
               ((6.9, 11.3), (6.8, 11.9), (8.0, 12.2)),    # chin
               ((10.0, 12.5), (13.0, 12.0), (16.5, 10.2)), # jaw, up to the ear
               (22, 10), (22, 3), (12, 1.0))
HAIR_SHAPE = P((10.4, 1.9),
               ((10.6, 0.8), (13.5, 0.05), (19, 0.0)),
               ((23.5, 0.0), (26.5, 0.5), (27.5, 1.7)),    # crown
               ((28.4, 2.8), (28.8, 4.2), (28.4, 5.2)),    # back of the head
               ((27.4, 5.8), (27.2, 6.6), (27.9, 7.2)),    # waves down her back
               ((28.8, 8.0), (28.9, 8.8), (28.5, 9.5)),
               ((28.0, 10.0), (28.4, 10.8), (29.0, 11.4)),
               ((29.6, 12.0), (29.9, 12.7), (29.6, 13.5)),
               ((30.5, 14.5), (33.5, 15.0), (37, 16.0)),
               ((41, 17.1), (45, 17.3), (48.5, 16.6)),     # the lock
               ((52, 15.8), (54.5, 14.6), (57.8, 13.8)),   # its end curls up
               ((56.5, 15.6), (53, 17.6), (49, 18.3)),
               ((45, 19), (41, 19), (38, 18.6)),
               (25, 16), (20, 14),                         # behind the neck
               (22.6, 10.5),
               ((23.0, 8.0), (23.0, 6.0), (23.0, 5.0)),    # behind the ear
               ((21.5, 4.6), (19.5, 4.6), (17.4, 4.6)),    # over the ear
               ((15, 3.8), (13.0, 2.6), (10.4, 1.9)))      # hairline
BODY_SHAPE = P((11.0, 10.5), (12.6, 12.6),
               (12.6, 14.6),                                # throat
               ((11.6, 15.2), (10.0, 15.6), (8.6, 16.6)),   # breast
               ((7.8, 17.2), (7.6, 17.8), (7.6, 18.6)),
               (36.2, 18.6),
               ((36.2, 17.2), (35.8, 16.2), (33.0, 15.4)),  # arm, shoulder
               ((29, 14.8), (25.5, 14.5), (22.5, 14.0)),
               ((21.5, 13.0), (21.2, 11.5), (20.8, 9.0)),   # back of the neck
               (16.0, 7.0))
DRESS_SHAPE = P((7.8, 17.4), ((9.5, 17.9), (11, 17.92), (12, 17.92)), (32, 17.92),
                ((34, 17.92), (35.5, 17.7), (36.4, 17.2)), (36.6, 18.6), (7.4, 18.6))


class BodyScene(Scene):
    """Outlines the body only against the ground and the dress: against the
    hair a blank gap parts them instead, as it does the head."""

    def _samples(self):
        out = []
        for x, y, dx, dy, ident in super()._samples():
            sides = (self.label_at(x - dy * 3, y + dx * 3), self.label_at(x + dy * 3, y - dx * 3))
            if HAIR not in sides:
                out.append((x, y, dx, dy, ident))
        return out


def scene():
    """The body over the head and the hair, with its outline; the head and
    the hair are painted without one (the profile is set by hand, the hair
    takes letters)."""
    s = BodyScene(COLS, ROWS)
    s._ld.polygon(HEAD_SHAPE, fill=SKIN)
    s._ld.polygon(HAIR_SHAPE, fill=HAIR)
    s.region(BODY_SHAPE, SKIN)
    s.region(DRESS_SHAPE, DRESS)
    return s


def mask(shape, erase=()):
    """A shape at twice the grid's resolution, less the shapes over it."""
    img = Image.new("L", (COLS * CELL_W * 2, ROWS * CELL_H * 2), 0)
    d = ImageDraw.Draw(img)
    d.polygon([(x * 2, y * 2) for x, y in shape], fill=255)
    for over in erase:
        d.polygon([(x * 2, y * 2) for x, y in over], fill=0)
    return img


# The corners of a cell the hair covers (top left, top right, bottom left,
# bottom right), and the letter whose ink lies in them. A cell covered on
# its right half only stays solid: it is the inner edge, and the blank gap
# beside it already draws that edge.
CORNERS = {
    (1, 1, 1, 1): "@", (0, 1, 0, 1): "@",
    (0, 1, 1, 1): "d", (1, 0, 1, 1): "b", (1, 1, 0, 1): "Y", (1, 1, 1, 0): "P",
    (0, 0, 1, 1): "o", (1, 1, 0, 0): "Y", (1, 0, 1, 0): "|",
    (0, 0, 1, 0): ".", (0, 0, 0, 1): ".", (1, 0, 0, 0): "`", (0, 1, 0, 0): "'",
    (1, 0, 0, 1): "\\", (0, 1, 1, 0): "/",
}


def hair_letters():
    """The hair's letter in each cell it covers."""
    img = mask(HAIR_SHAPE, [BODY_SHAPE])
    w, h = CELL_W * 2, CELL_H * 2
    out = {}
    for r in range(ROWS):
        for c in range(COLS):
            quads = []
            for qy in (0, 1):
                for qx in (0, 1):
                    box = (c * w + qx * w // 2, r * h + qy * h // 2,
                           c * w + (qx + 1) * w // 2, r * h + (qy + 1) * h // 2)
                    quads.append(2 * img.crop(box).histogram()[-1] >= (w // 2) * (h // 2))
            if any(quads):
                out[(c, r)] = CORNERS[tuple(int(q) for q in quads)]
    return out


# The hand finishing, row by row: (column, text), columns from 0; a space
# clears a cell.
FINISH = {
    0: [(12, "_.od"), (25, "._")],                     # the crown
    1: [(11, "d"), (26, "b")],
    2: [(9, "/:: Y"), (27, "b")],                      # forehead, hairline
    3: [(8, "/"), (13, " `Y"), (28, ")")],
    4: [(7, "("), (15, " `Y@@@@")],
    5: [(7, "|::.-~~-.:  ,-. Y"), (28, "P")],          # brow; ear
    6: [(7, "):\\\\(@)>::  (  ) "), (27, "@(")],        # lashes, eye
    7: [(6, "/"), (18, "  `;/ "), (28, "@b")],
    8: [(4, "<__."), (20, "  o "), (28, "@@)")],       # nose; earring
    9: [(6, "(_"), (20, "  Y")],                       # parted lips
    10: [(6, "("), (19, ".-' "), (28, "b")],
    11: [(7, "("), (15, "_.-'::  d"), (29, "b")],      # chin; jaw
    12: [(8, "`-.__.-'"), (20, "  d"), (29, ")")],
    13: [(22, " "), (29, "P")],
    14: [(12, "|"), (24, "`Y@@"), (31, "b"), (54, "   .")],         # throat
    15: [(10, "_/"), (29, "`-.`Y@@@b."), (51, "   .d@)")],         # shoulder; the curl
    16: [(9, ":"), (34, "\\ `Y@@@b."), (47, "   .d@@P'")],
    17: [(7, "(::`-.."), (32, "..-'   `Y"), (45, "b.__.od@@P\"'")],  # neckline
}


def rows():
    grid = [list(r.ljust(COLS)) for r in scene().render(FILLS)]
    for (c, r), letter in hair_letters().items():
        if grid[r][c] == " ":
            grid[r][c] = letter
    # A blank cell between skin and hair, so the head's curve shows.
    for r in range(ROWS):
        for c in range(1, COLS):
            if grid[r][c] in "@dbPYo" and grid[r][c - 1] == ":":
                grid[r][c - 1] = " "
    for r, marks in FINISH.items():
        for c, text in marks:
            grid[r][c:c + len(text)] = list(text)
    out = ["".join(g).rstrip() for g in grid]
    line = out[CAPTION_ROW - 1]
    assert len(line) < CAPTION_COL - 2, "no gap before the caption"
    out[CAPTION_ROW - 1] = line.ljust(CAPTION_COL) + CAPTION
    assert max(len(r) for r in out) == COLS, "the widest row must reach the width"
    return out


def guide(out_path):
    """The shapes in colour on the grid, to check proportions."""
    img = Image.new("RGB", (COLS * CELL_W, ROWS * CELL_H), (30, 30, 30))
    d = ImageDraw.Draw(img)
    d.polygon(HEAD_SHAPE, fill=(230, 190, 160))
    d.polygon(HAIR_SHAPE, fill=(90, 50, 20))
    d.polygon(BODY_SHAPE, fill=(230, 190, 160))
    d.polygon(DRESS_SHAPE, fill=(160, 40, 90))
    for c in range(COLS + 1):
        d.line([(c * CELL_W, 0), (c * CELL_W, img.size[1])], fill=(70, 70, 70))
    for r in range(ROWS + 1):
        d.line([(0, r * CELL_H), (img.size[0], r * CELL_H)], fill=(70, 70, 70))
    img.save(out_path)


def main(argv):
    if len(argv) > 2 and argv[1] == "--guide":
        guide(argv[2])
    for r in rows():
        print(r)


if __name__ == "__main__":
    main(sys.argv)
