#!/usr/bin/python3
"""The lady: a woman's head and shoulders in profile, facing left, her long
hair streaming back in three locks.

The shapes are drawn with Pillow on the picture's own grid of cells, then
read back cell by cell: the skin (face, neck, shoulders) is filled with
":", the dress with a frill, and the hair, a darker mass, with "@". Each
run of hair along a row gets ends that follow its edge: a lock running down
to the right starts with '"Y' under the row above and ends in "b." over the
row below, so the locks keep smooth outlines.

The face is too small for a traced contour to keep nose, lips and chin, so
the profile, the eye and lashes, the jewellery and the tapering ends of the
locks are set by hand in FINISH, over what the shapes give.

    /usr/bin/python3 tools/art/lady.py                  # the rows, caption placed
    /usr/bin/python3 tools/art/lady.py --guide OUT.png  # the drawn shapes
"""

import math
import sys

from PIL import Image, ImageDraw

from cells import CELL_H, CELL_W, path

COLS, ROWS = 58, 18
CAPTION_ROW, CAPTION_COL, CAPTION = 3, 31, "I Love C++"

SCALE = 4  # shapes are drawn this many times finer than the cells
CW, CH = CELL_W * SCALE, CELL_H * SCALE
GROUND, SKIN, HAIR, DRESS = 0, 1, 2, 3


def fill(label, c):
    """The character inside a region; the dress is a frill."""
    return {GROUND: " ", SKIN: ":", HAIR: "@", DRESS: "\\/"[c % 2]}[label]


def P(start, *segments):
    """path() with points given in cells (x columns, y rows)."""
    def px(p):
        return (p[0] * CW, p[1] * CH)
    segs = [tuple(px(q) for q in s) if len(s) == 3 and isinstance(s[0], tuple) else px(s)
            for s in segments]
    return path(px(start), *segs)


def wave(x0, y0, x1, y1, lift, steps=60):
    """A lock's centre line from (x0, y0) to (x1, y1), falling ever faster
    and swinging once up and down by `lift` rows on the way."""
    out = []
    for i in range(steps + 1):
        t = i / steps
        y = y0 + (y1 - y0) * t ** 1.3 - lift * math.sin(2 * math.pi * t) * (1 - 0.5 * t)
        out.append(((x0 + (x1 - x0) * t) * CW, y * CH))
    return out


def band(centre, width):
    """A lock: `width` rows either side of its centre line at the root,
    narrowing to a point at the tip."""
    left, right = [], []
    n = len(centre)
    for i, (x, y) in enumerate(centre):
        (ax, ay), (bx, by) = centre[max(i - 1, 0)], centre[min(i + 1, n - 1)]
        length = math.hypot(bx - ax, by - ay) or 1
        nx, ny = -(by - ay) / length, (bx - ax) / length
        w = width * (1 - (i / (n - 1)) ** 1.3) * CH + 1
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + right[::-1]


# The shapes, in cells. The skin runs on under the hair and the dress.
SKIN_SHAPE = P((9.0, 1.5),
               ((7.0, 2.2), (5.9, 3.2), (5.6, 4.3)),       # forehead
               ((5.5, 4.8), (5.7, 5.1), (5.8, 5.4)),
               ((5.0, 6.2), (3.4, 7.0), (2.6, 7.6)),       # nose
               ((2.2, 7.9), (2.6, 8.2), (3.2, 8.1)),
               ((3.8, 8.0), (4.4, 8.0), (4.8, 8.1)),
               ((4.5, 8.3), (4.0, 8.5), (3.9, 8.8)),       # lips
               ((4.0, 9.0), (4.5, 9.05), (4.8, 9.1)),
               ((4.3, 9.2), (4.0, 9.4), (4.2, 9.7)),
               ((4.5, 9.95), (5.0, 10.0), (5.2, 10.1)),
               ((4.6, 10.4), (4.6, 10.9), (5.4, 11.2)),    # chin
               ((6.5, 11.5), (8.5, 11.3), (10.2, 11.1)),
               ((10.6, 12.4), (10.8, 13.6), (10.2, 14.6)), # throat
               ((8.6, 15.6), (6.8, 16.4), (6.2, 17.6)),    # breast
               (6.0, 18.6), (42, 18.6),
               ((41.6, 17.0), (39, 15.6), (33, 14.8)),     # shoulder
               ((27, 14.0), (22, 13.4), (20.2, 11.6)),
               (23, 8), (23, 3))
DRESS_SHAPE = P((5.6, 17.0), ((16, 17.6), (30, 17.6), (42.6, 16.9)), (42.6, 18.6), (5.4, 18.6))
HAIR_SHAPE = P((9.0, 1.6),
               ((8.4, 0.4), (12, -0.1), (17, -0.1)),
               ((22, -0.1), (25.5, 0.6), (26.8, 2.6)),      # crown
               ((27.8, 4.6), (28.0, 7.4), (26.4, 9.8)),     # the back of the head
               ((26.0, 11.6), (22.6, 11.8), (21.0, 11.4)),  # nape
               ((20.6, 10.0), (20.8, 8.0), (20.6, 6.4)),    # behind the ear
               ((20.0, 4.8), (18.0, 3.6), (15.4, 2.8)),     # over the ear
               ((13.0, 2.2), (11.0, 1.6), (9.0, 1.6)))      # hairline
# The locks streaming back from the nape: centre line, half width at the root.
LOCKS = [
    (wave(21, 4.4, 57.7, 9.6, lift=0.7), 1.0),
    (wave(21, 7.0, 54.0, 12.4, lift=0.7), 0.95),
    (wave(21, 9.6, 48.0, 14.4, lift=0.6), 0.9),
]


def draw():
    img = Image.new("L", (COLS * CW, ROWS * CH), GROUND)
    d = ImageDraw.Draw(img)
    d.polygon(SKIN_SHAPE, fill=SKIN)
    d.polygon(DRESS_SHAPE, fill=DRESS)
    d.polygon(HAIR_SHAPE, fill=HAIR)
    for centre, width in LOCKS:
        d.polygon(band(centre, width), fill=HAIR)
    return img


def covers(img, c, r, label, share):
    box = (c * CW, r * CH, (c + 1) * CW, (r + 1) * CH)
    return img.crop(box).histogram()[label] >= CW * CH * share


def hair_runs(img):
    """For each row, the runs of cells at least half covered by hair, as
    (first, last) columns."""
    out = []
    for r in range(ROWS):
        runs, start = [], None
        for c in range(COLS + 1):
            inside = c < COLS and covers(img, c, r, HAIR, 0.5)
            if inside and start is None:
                start = c
            elif not inside and start is not None:
                runs.append((start, c - 1))
                start = None
        out.append(runs)
    return out


def draw_hair(grid, runs):
    """Each run of hair as "@", with ends that follow the mass's edge."""
    def put(r, c, ch):
        if 0 <= c < COLS and grid[r][c] == " ":
            grid[r][c] = ch

    def touching(row, first, last):
        return [run for run in row if run[0] <= last + 1 and run[1] >= first - 1]

    for r, row in enumerate(runs):
        for first, last in row:
            grid[r][first:last + 1] = [fill(HAIR, 0)] * (last + 1 - first)
    for r, row in enumerate(runs):
        above = runs[r - 1] if r > 0 else []
        below = runs[r + 1] if r + 1 < ROWS else []
        for first, last in row:
            up, down = touching(above, first, last), touching(below, first, last)
            if up and min(u[0] for u in up) < first:  # the edge runs down to the right
                grid[r][first] = "Y"
                if grid[r][first - 1] == fill(SKIN, 0):  # the hairline
                    grid[r][first - 1] = "`"
                put(r, first - 1, '"')
                put(r, first - 2, "`")
            else:
                put(r, first - 1, "d" if up else ".")
            if down and max(d[1] for d in down) > last:  # the mass goes on below
                put(r, last + 1, "b")
                put(r, last + 2, ".")
            elif down:
                put(r, last + 1, "P" if up else "b")
            elif last > first:
                grid[r][last] = "P"


# The hand finishing, row by row: (column, text), columns from 0; a space
# clears a cell.
FINISH = {
    0: [(9, " _.od@@@@@@@bo._")],                           # the crown
    1: [(7, ".")],
    2: [(6, "/")],                                           # forehead
    3: [(5, "/"), (9, "_.~._"), (19, "`-._"), (28, "b. ")],  # brow; hair combed back
    4: [(5, "|"), (8, ",\\\\\\\\,"), (23, "`-._")],            # lashes
    5: [(5, "|"), (7, "<(@)>"), (27, "`-._@")],              # the eye
    6: [(4, "/"), (8, "`-'"), (20, "`")],
    7: [(2, "<__."), (20, "|"), (45, "@b.")],                # nose
    8: [(4, "("), (20, "|"), (44, "`\"Y@@@bo.__")],          # lips
    9: [(4, " <"), (20, "|"), (54, "`-._")],
    10: [(5, "("), (19, "o"), (38, "`\"Y@@@b.")],            # chin, earring
    11: [(5, "\\_____"), (19, "0"), (20, "`Y@P"), (44, "`\"Y@bo._")],  # jaw
    12: [(10, "|"), (22, "\\"), (34, "`\"Y@@@b."), (51, "`-._")],  # neck
    13: [(10, "|"), (22, "`-.__"), (40, "`\"Y@bo._")],
    14: [(9, "/"), (12, "`o.o.o.o.o'"), (27, "``--..__"), (47, "`-._")],  # necklace
    15: [(8, "/"), (35, "``--..")],                          # shoulder
    16: [(6, "/"), (40, "`.")],
    17: [(5, "("), (43, "|")],                               # the dress
}


def rows(img):
    grid = []
    for r in range(ROWS):
        line = []
        for c in range(COLS):
            hist = img.crop((c * CW, r * CH, (c + 1) * CW, (r + 1) * CH)).histogram()
            label = max((GROUND, SKIN, DRESS), key=lambda k: hist[k])
            line.append(fill(label, c))
        grid.append(line)
    draw_hair(grid, hair_runs(img))
    for r, marks in FINISH.items():
        for c, text in marks:
            grid[r][c:c + len(text)] = list(text)
    out = ["".join(g).rstrip() for g in grid]
    line = out[CAPTION_ROW - 1]
    assert len(line) < CAPTION_COL - 1, "no gap before the caption"
    out[CAPTION_ROW - 1] = line.ljust(CAPTION_COL) + CAPTION
    assert max(len(r) for r in out) == COLS, "the widest row must reach the width"
    return out


def guide(img, out_path):
    """The shapes in colour on the grid, to check proportions."""
    colours = {GROUND: (30, 30, 30), SKIN: (230, 190, 160), HAIR: (90, 50, 20), DRESS: (160, 40, 90)}
    rgb = Image.new("RGB", img.size)
    rgb.putdata([colours[v] for v in img.getdata()])
    d = ImageDraw.Draw(rgb)
    for c in range(COLS + 1):
        d.line([(c * CW, 0), (c * CW, img.size[1])], fill=(70, 70, 70))
    for r in range(ROWS + 1):
        d.line([(0, r * CH), (img.size[0], r * CH)], fill=(70, 70, 70))
    rgb.resize((img.size[0] // 2, img.size[1] // 2)).save(out_path)


def main(argv):
    img = draw()
    if len(argv) > 2 and argv[1] == "--guide":
        guide(img, argv[2])
    for r in rows(img):
        print(r)


if __name__ == "__main__":
    main(sys.argv)
