#!/usr/bin/python3
"""The lady: a woman in profile facing left, hair up in a bun, a long neck,
one hand on her hip, in a fitted gown that flares below the knee into a
train sweeping out along the floor to the right.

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
               _.-._
             .'::::'(@)
            <:::::::'
             `-.:::|
               |::|
            _.-'::`-._
          .'::::::::::\
         (:::::::::/`\:\
          `.::::::(   \:\
            )::::::`-.)::)
            |:::::::::::::)
            |::::::::::::/
            /:::::::::::|
           /:::::::::::::\
          /:::::::::::::::`-._
        _/::::::::::::::::::::`--..__
     _.'::::::::::::::::::::::::::::::::`""--..__
   .'::::::::::::::::::::::::::::::::::::::::::::::`""--._
""".split("\n")[1:-1]

# The silhouette in cell units (x columns, y rows from the top).
SHAPE = [
    path((15.0, 0.75), ((17.0, 0.5), (19.0, 0.7), (19.6, 1.4)),      # crown
         ((20.0, 0.9), (22.4, 1.0), (22.2, 1.8)),                      # bun
         ((22.0, 2.4), (20.4, 2.4), (19.6, 2.2)),
         ((19.4, 2.9), (19.2, 3.4), (19.0, 4.0)),                      # nape
         (18.6, 5.2),
         ((20.0, 5.4), (21.6, 5.8), (22.4, 6.6)),                      # shoulder
         ((22.8, 8.6), (24.4, 9.0), (24.6, 9.6)),                      # elbow
         ((24.0, 10.2), (23.0, 10.0), (23.8, 10.4)),
         ((26.6, 10.8), (25.8, 11.8), (25.0, 12.4)),                   # hips
         ((24.0, 13.0), (24.6, 14.0), (26.0, 14.6)),                   # knee
         ((32.0, 16.0), (46.0, 17.0), (58.0, 18.0)),                   # train
         (3.0, 18.0),
         ((7.0, 16.5), (9.5, 15.0), (11.0, 13.5)),                     # hem
         ((12.2, 12.0), (12.2, 11.0), (12.6, 10.2)),
         ((11.4, 9.4), (9.2, 8.6), (9.2, 7.6)),                        # bust
         ((9.6, 6.6), (11.8, 6.0), (15.0, 5.2)),
         (15.2, 4.0),
         ((14.0, 3.9), (13.4, 3.7), (13.2, 3.3)),                      # chin
         (12.2, 2.5),                                                  # nose
         ((13.0, 2.0), (13.6, 1.3), (15.0, 0.75))),
]
# The hole between her arm, bent to her hip, and her back.
HOLE = [path((20.2, 8.0), ((21.4, 8.0), (22.4, 9.0), (22.2, 9.9)), (19.8, 9.8),
             ((19.4, 9.2), (19.6, 8.4), (20.2, 8.0)))]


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
