#!/usr/bin/python3
"""Draws the couple: two heads in profile about to kiss, eyes closed. He is
on the left facing right, short hair (#) and a dark jacket (d); she is on
the right facing left, chin raised, long hair down her back (m) and a dress
(8). Her hand lies on his nape and his on her back.

Prints the rows for the table, captions included; given a path, also saves
the drawn regions as an image to compare with the rows.

    /usr/bin/python3 tools/art/couple.py [regions.png]
"""

import sys

from cells import Scene, path

COLS, ROWS = 68, 44
CAPTIONS = [(2, 36, "两情若是久长时~~"), (4, 40, "尤其在朝朝暮暮~~")]

# Region labels, in the order they are painted.
SKIN, HAIR, SUIT, HER_SKIN, HER_HAIR, DRESS = 40, 80, 120, 160, 200, 240


def hatch(ch, step=2):
    """Every other cell in a diagonal weave: shading that leaves the lines
    drawn over it readable."""
    return lambda c, r: ch if (c + r) % step == 0 else " "


FILLS = {HAIR: "#", HER_HAIR: "m", SUIT: hatch("d"), DRESS: hatch("8")}


def scene():
    s = Scene(COLS, ROWS)
    # His jacket.
    s.region(path((70, 420), ((40, 520), (20, 660), (10, 836)), (410, 836),
                  ((395, 720), (370, 620), (320, 540)), ((290, 500), (265, 478), (250, 465))), SUIT)
    # His neck and head.
    s.region(path((110, 330), (245, 382), (252, 470), ((200, 478), (140, 460), (95, 430))), SKIN)
    s.region(path((170, 40),
                  ((245, 38), (298, 72), (312, 120)),   # crown to forehead
                  ((320, 150), (328, 178), (324, 198)),  # brow
                  ((334, 222), (350, 240), (356, 252)),  # nose
                  ((350, 262), (340, 263), (334, 265)),
                  ((342, 275), (342, 282), (331, 288)),  # lips
                  ((340, 296), (340, 305), (327, 312)),
                  ((334, 322), (336, 338), (318, 348)),  # chin
                  ((290, 364), (262, 370), (242, 384)),  # under the jaw
                  (110, 340),
                  ((55, 300), (38, 220), (58, 140)),
                  ((80, 78), (120, 45), (170, 40))), SKIN)
    s.region(path((170, 34), ((262, 28), (318, 70), (318, 122)),
                  ((290, 108), (250, 120), (228, 150)),
                  ((212, 185), (205, 205), (200, 222)),   # sideburn
                  ((170, 280), (145, 325), (110, 334)),
                  ((52, 300), (34, 220), (54, 138)), ((80, 68), (120, 38), (170, 34))), HAIR)
    s.region(path((172, 222), ((206, 204), (232, 236), (224, 268)),
                  ((218, 296), (196, 306), (176, 296))), SKIN)   # ear
    # Her hair behind her, her neck, the dress and her face.
    s.region(path((450, 148), ((480, 105), (560, 85), (620, 122)),
                  ((662, 160), (672, 240), (652, 320)),     # crown and the back
                  ((636, 390), (680, 440), (672, 520)),     # waves down her back
                  ((656, 590), (680, 650), (672, 720)),
                  ((662, 770), (640, 810), (650, 836)),
                  (580, 836), ((596, 760), (572, 700), (584, 640)),
                  ((592, 580), (556, 520), (532, 470)),
                  ((512, 420), (508, 390), (505, 372)),
                  ((512, 300), (505, 220), (478, 178))), HER_HAIR)
    s.region(path((430, 360), (500, 372), (530, 480), ((490, 500), (450, 495), (438, 480))), HER_SKIN)
    s.region(path((438, 480), ((480, 495), (520, 492), (535, 478)),
                  ((570, 520), (590, 600), (600, 836)), (392, 836),
                  ((394, 720), (396, 640), (402, 580)), ((400, 540), (410, 500), (438, 480))), DRESS)
    s.region(path((450, 148),
                  ((430, 165), (414, 185), (410, 205)),  # forehead
                  ((402, 228), (386, 252), (377, 271)),  # nose
                  ((384, 280), (392, 281), (396, 283)),
                  ((388, 292), (384, 298), (392, 305)),  # lips
                  ((386, 312), (386, 320), (396, 326)),
                  ((394, 338), (400, 350), (414, 358)),  # chin
                  ((440, 370), (475, 376), (505, 372)),
                  ((512, 300), (505, 220), (478, 178))), HER_SKIN)
    # Touches by hand where a contour alone does not say enough: closed eyes
    # under their brows, his ear, the tip of each nose, lips, and the hands
    # (her arm is round his neck and his round her waist, both out of sight
    # behind the other's body).
    for row, col, text in TOUCHES:
        s.mark(col, row - 1, text)
    return s


# (row from 1, column from 0, text); a space clears a cell.
TOUCHES = [
    # his brow, and the closed eye with its lashes
    (9, 26, ".--."), (10, 26, "    "), (11, 26, "`--'"), (12, 27, "'''"),
    # his ear
    (12, 17, ".-."), (13, 16, "(  ("), (14, 17, "\\  )"), (15, 18, "`'"),
    # his nose and lips
    (12, 33, "\\ "), (13, 33, " \\"), (14, 33, "__)"), (15, 33, " )"), (16, 33, " )"), (17, 32, " )"),
    # her brow, and the closed eye with its lashes
    (10, 43, "    "), (11, 43, ".--."), (12, 43, "    "), (13, 42, "`--'"), (14, 42, "'''"),
    # her nose and lips
    (15, 37, "(__"), (16, 37, " ("), (17, 37, " ("), (18, 38, " ("),
    # her hand on his nape, fingers curled round it
    (20, 6, "   _______"), (21, 5, " .'_____   `."), (22, 5, "(______    |"), (23, 5, "(______    |"),
    (24, 5, " (_____ __.'"),
    # his hand on her back
    (29, 53, "  _______ "), (30, 52, " .'  _____`."), (31, 52, "|    ______)"), (32, 52, "|    ______)"),
    (33, 52, " `.__ ____) "),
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
        assert not line[col:col + width].strip(), "caption over the drawing"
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
