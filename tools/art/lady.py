#!/usr/bin/python3
"""The lady: a woman in profile facing left, hair up in a bun, a long neck,
one arm raised with the hand behind her head, in a fitted gown that flares
below the knee into a train sweeping out along the floor to the right.

At eighteen rows a figure is too small for contours to be traced by
machine (the couple's generator does that at 44 rows): every edge cell here
is chosen by hand, "<" for the nose, "(@)" for the bun, ":" inside. SHAPE
is the silhouette the rows follow; --guide draws it with the rows over it,
to check proportions after an edit.

    /usr/bin/python3 tools/art/lady.py            # the rows, caption placed
    /usr/bin/python3 tools/art/lady.py --guide OUT.png
"""

import sys

from cells import CELL_H, CELL_W, FONT, path

COLS, ROWS = 58, 18
CAPTION_ROW, CAPTION_COL, CAPTION = 3, 31, "I Love C++"

ROWS_DRAWN = r"""
               _.-._   _
             .'::::'(@)':.
            <:::::::'  |::|
             `-.:::|   /::/
               |::|   /::/
             _.'::`--'::/
           .':::::::::::'
          (::::::::::::|
           `.:::::::::/
             )::::::::\
             |:::::::::)
             |::::::::::)
             /::::::::::/
            /::::::::::::\
          _/::::::::::::::`-._
        _/::::::::::::::::::::`--..__
     _.'::::::::::::::::::::::::::::::::`''--..__
   .'::::::::::::::::::::::::::::::::::::::::::::::`''--._
""".split("\n")[1:-1]

# The silhouette in cell units (x columns, y rows from the top).
SHAPE = [
    path((15.0, 0.75), ((17.0, 0.5), (19.0, 0.7), (19.6, 1.4)),      # crown
         ((20.0, 0.9), (22.4, 1.0), (22.2, 1.8)),                      # bun
         ((22.0, 2.4), (20.4, 2.4), (19.6, 2.2)),
         ((19.4, 2.9), (19.2, 3.4), (19.0, 4.0)),                      # nape
         (18.6, 5.4),
         ((20.6, 5.6), (22.4, 6.2), (23.0, 7.0)),                      # shoulder
         ((22.6, 8.0), (21.6, 8.4), (21.4, 9.0)),                      # back, waist
         ((22.6, 9.6), (24.2, 10.4), (24.0, 11.6)),                    # hips
         ((23.8, 12.6), (23.0, 13.0), (24.0, 13.8)),                   # knee
         ((30.0, 16.0), (46.0, 17.0), (58.0, 18.0)),                   # train
         (3.0, 18.0),
         ((7.0, 16.5), (10.5, 15.0), (12.2, 13.2)),                    # hem
         ((13.2, 12.0), (13.2, 10.8), (13.6, 9.6)),
         ((12.4, 9.0), (10.2, 8.6), (10.2, 7.6)),                      # bust
         ((10.6, 6.6), (12.6, 6.0), (15.0, 5.4)),
         (15.2, 4.0),
         ((14.0, 3.9), (13.4, 3.7), (13.2, 3.3)),                      # chin
         (12.2, 2.5),                                                  # nose
         ((13.0, 2.0), (13.6, 1.3), (15.0, 0.75))),
    # The raised arm: the hand behind her head, the elbow up by the bun,
    # the upper arm down to the shoulder.
    path((21.6, 2.0), ((22.4, 1.0), (25.0, 0.9), (26.4, 2.0)), (26.6, 3.2),
         (23.6, 6.2), (21.0, 6.0), (23.4, 3.6), (23.2, 2.4)),
]
HOLE = []


def rows():
    out = [r.rstrip() for r in ROWS_DRAWN]
    line = out[CAPTION_ROW - 1].ljust(CAPTION_COL)
    assert not line[CAPTION_COL:].strip(), "caption over the drawing"
    out[CAPTION_ROW - 1] = line[:CAPTION_COL] + CAPTION
    assert len(out) == ROWS and max(len(r) for r in out) == COLS
    return out


def guide(out_path):
    from PIL import Image, ImageDraw, ImageFont
    img = Image.new("RGB", (COLS * CELL_W, ROWS * CELL_H), (20, 20, 20))
    d = ImageDraw.Draw(img)
    px = lambda pts: [(x * CELL_W, y * CELL_H) for x, y in pts]
    for poly in SHAPE:
        d.polygon(px(poly), fill=(70, 70, 140))
    for poly in HOLE:
        d.polygon(px(poly), fill=(20, 20, 20))
    font = ImageFont.truetype(FONT, 16)
    for r, line in enumerate(rows()):
        d.text((0, r * CELL_H), line, font=font, fill=(240, 240, 240))
    img.save(out_path)


def main(argv):
    if len(argv) > 2 and argv[1] == "--guide":
        guide(argv[2])
    for r in rows():
        print(r)


if __name__ == "__main__":
    main(sys.argv)
