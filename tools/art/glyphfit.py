"""Turn a drawing into characters by matching shapes: each cell of the
drawing gets the character whose glyph, as a terminal draws it in DejaVu
Sans Mono, covers the same ink. A curve then keeps its place inside the
cell ("," low, "'" high, "(" on the left) instead of snapping to a grid.

Draw the picture on a Sketch (a Pillow canvas on the picture's grid,
SCALE times finer than a screen cell, in cell units), then call fit():

    s = Sketch(58, 18)
    s.line([(3, 2), (10, 2.5)], width=0.15)    # cells; width in columns
    rows = fit(s.image, "/\\|()_-.,'`", cols=58, rows=18)

fit() leaves a cell blank where the drawing has less ink than the emptiest
candidate would add; otherwise it takes the candidate with the least
squared difference after both are blurred a little, so a stroke a third of
a cell off still finds its character.
"""

from PIL import Image, ImageDraw, ImageFilter, ImageFont

from cells import CELL_H, CELL_W

SCALE = 3
FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
FONT_PX = 16          # a 10 x 19 cell, as termshot draws it
ASCENT = 0.928        # DejaVu Sans Mono's ascent, as a share of the size
BLUR = 0.12           # of a cell's width
MIN_INK = 0.012       # share of a cell's area: less is a stray touch, left blank
SURE_INK = 0.035      # more is a line that crosses the cell, never left blank

CW, CH = CELL_W * SCALE, CELL_H * SCALE


class Sketch:
    """A canvas in cell units: x counts columns, y counts rows."""

    def __init__(self, cols, rows):
        self.cols, self.rows = cols, rows
        self.image = Image.new("L", (cols * CW, rows * CH), 0)
        self.draw = ImageDraw.Draw(self.image)

    def px(self, pts):
        return [(x * CW, y * CH) for x, y in pts]

    def line(self, pts, width=0.14, ink=255):
        w = max(1, round(width * CW))
        self.draw.line(self.px(pts), fill=ink, width=w, joint="curve")
        r = w / 2
        for x, y in self.px(pts):
            self.draw.ellipse((x - r, y - r, x + r, y + r), fill=ink)

    def polygon(self, pts, ink=255):
        self.draw.polygon(self.px(pts), fill=ink)

    def ellipse(self, box, ink=255, outline=None, width=0.14):
        (x0, y0), (x1, y1) = self.px([box[:2], box[2:]])
        if outline is None:
            self.draw.ellipse((x0, y0, x1, y1), fill=ink)
        else:
            self.draw.ellipse((x0, y0, x1, y1), outline=outline, width=max(1, round(width * CW)))


_glyph_cache = {}


def glyph(ch):
    """The character's ink in one cell, as the terminal places it."""
    if ch not in _glyph_cache:
        font = ImageFont.truetype(FONT_PATH, FONT_PX * SCALE)
        img = Image.new("L", (CW, CH), 0)
        ImageDraw.Draw(img).text((0, round(ASCENT * FONT_PX * SCALE)), ch, fill=255, font=font, anchor="ls")
        _glyph_cache[ch] = img
    return _glyph_cache[ch]


def _blurred(img):
    """Blurred, then compared at screen resolution: fine enough to tell
    glyphs apart, coarse enough to be quick."""
    return img.filter(ImageFilter.GaussianBlur(BLUR * CW)).resize((CELL_W, CELL_H), Image.BILINEAR)


def _pixels(img):
    return [v / 255.0 for v in img.getdata()]


def fit(image, chars, cols, rows, only=None):
    """Rows of characters for the drawing. `only(col, row)`, if given,
    says which cells to fit; the others come back as None in the rows'
    lists (rows are lists of characters, for the caller to merge)."""
    cand = [(c, _pixels(_blurred(glyph(c)))) for c in chars]
    out = []
    for r in range(rows):
        line = []
        for c in range(cols):
            if only is not None and not only(c, r):
                line.append(None)
                continue
            cell = image.crop((c * CW, r * CH, (c + 1) * CW, (r + 1) * CH))
            ink = sum(cell.getdata()) / (255.0 * CW * CH)
            if ink < MIN_INK:
                line.append(" ")
                continue
            target = _pixels(_blurred(cell))
            # A cell the line clearly crosses is never left blank, or a
            # contour that runs along a cell border would break.
            best, best_err = " ", (sum(t * t for t in target) if ink < SURE_INK else float("inf"))
            for ch, g in cand:
                err = sum((t - v) * (t - v) for t, v in zip(target, g))
                if err < best_err:
                    best, best_err = ch, err
            line.append(best)
        out.append(line)
    return out


def preview(rows, path, fg=(97, 214, 214), bg=(12, 12, 12)):
    """The rows drawn as the terminal would, to look at without termshot."""
    cols = max(len(r) for r in rows)
    font = ImageFont.truetype(FONT_PATH, FONT_PX)
    img = Image.new("RGB", (cols * CELL_W, len(rows) * CELL_H), bg)
    d = ImageDraw.Draw(img)
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch and ch != " ":
                d.text((x * CELL_W, y * CELL_H + round(ASCENT * FONT_PX)), ch, fill=fg, font=font, anchor="ls")
    img.save(path)
