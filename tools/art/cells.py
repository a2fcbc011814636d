"""Shared pieces for the picture generators: shapes are drawn with Pillow on
a picture's own grid of character cells, then each cell is read back from
the drawing and turned into a character.

Coordinates are in cell units: x counts columns, y counts rows, and a cell
is drawn CELL_W by CELL_H pixels (a console cell is about twice as tall as
it is wide), times SCALE for smooth coverage.
"""

from PIL import Image, ImageDraw

CELL_W, CELL_H = 10, 19
SCALE = 4


def bezier(p0, p1, p2, p3, steps=24):
    """Points along one cubic Bezier segment, end points included."""
    out = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        out.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                    u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return out


def path(start, *segments):
    """A polyline from a start point and segments, each either a point (a
    straight line) or a tuple of three points (a cubic curve's two controls
    and its end)."""
    pts = [start]
    for seg in segments:
        if len(seg) == 3 and isinstance(seg[0], tuple):
            pts.extend(bezier(pts[-1], *seg)[1:])
        else:
            pts.append(seg)
    return pts


class Layer:
    """One greyscale mask on the cell grid."""

    def __init__(self, cols, rows):
        self.cols, self.rows = cols, rows
        self.img = Image.new("L", (cols * CELL_W * SCALE, rows * CELL_H * SCALE), 0)
        self.draw = ImageDraw.Draw(self.img)

    @staticmethod
    def px(p):
        return (p[0] * CELL_W * SCALE, p[1] * CELL_H * SCALE)

    def polygon(self, pts, fill=255):
        self.draw.polygon([self.px(p) for p in pts], fill=fill)

    def ellipse(self, cx, cy, rx, ry, fill=255):
        a, b = self.px((cx - rx, cy - ry)), self.px((cx + rx, cy + ry))
        self.draw.ellipse([a, b], fill=fill)

    def line(self, pts, width, fill=255):
        """A polyline `width` columns thick, with round joints and ends."""
        w = width * CELL_W * SCALE
        xy = [self.px(p) for p in pts]
        self.draw.line(xy, fill=fill, width=int(round(w)))
        r = w / 2
        for x, y in xy:
            self.draw.ellipse([x - r, y - r, x + r, y + r], fill=fill)

    def coverage(self, col, row, part=None):
        """How much of a cell (0..1) is drawn; part 'top' or 'bottom' reads
        that half only."""
        w, h = CELL_W * SCALE, CELL_H * SCALE
        x0, y0 = col * w, row * h
        y1 = y0 + h
        if part == "top":
            y1 = y0 + h // 2
        elif part == "bottom":
            y0 = y0 + h // 2
        box = self.img.crop((x0, y0, x0 + w, y1))
        hist = box.histogram()
        total = sum(i * n for i, n in enumerate(hist))
        return total / (255.0 * box.size[0] * box.size[1])

    def preview(self, path_out):
        self.img.resize((self.img.size[0] // SCALE, self.img.size[1] // SCALE)).save(path_out)


def join(rows):
    """Rows with their trailing spaces cut."""
    return [r.rstrip() for r in rows]


def moments(layer, col, row, n=6):
    """Coverage of a cell and the offset of its drawn part from the cell's
    centre (dx, dy in -1..1), from an n by n sampling of the cell."""
    w, h = CELL_W * SCALE, CELL_H * SCALE
    box = layer.img.crop((col * w, row * h, col * w + w, row * h + h)).resize((n, n), resample=2)
    data = list(box.getdata())
    total = sum(data) / 255.0
    if total == 0:
        return 0.0, 0.0, 0.0
    sx = sy = 0.0
    for i, v in enumerate(data):
        x, y = (i % n + 0.5) / n * 2 - 1, (i // n + 0.5) / n * 2 - 1
        sx += x * v / 255.0
        sy += y * v / 255.0
    return total / (n * n), sx / total, sy / total


def edge_char(cov, dx, dy, full=":", side=None):
    """The character for one cell of a filled shape: `full` inside, and at the
    edge a stroke that follows the contour (the drawn part lies towards
    dx, dy)."""
    import math
    if cov >= 0.72:
        return full
    if cov < 0.16:
        return " "
    ang = math.degrees(math.atan2(dy, dx)) % 360  # 90 = drawn part below
    sector = int(((ang + 22.5) % 360) // 45)
    # 0 right, 1 below-right, 2 below, 3 below-left, 4 left, 5 above-left,
    # 6 above, 7 above-right
    if side is None:
        side = full
    return [side, "/", ".", "\\", side, "/", "'", "\\"][sector]


FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
STROKES = "/\\|_-()'`.,<>"


def _glyphs(chars):
    """Each character's ink at one pixel per cell pixel, softened a little
    so that a contour a pixel off still matches."""
    from PIL import ImageFont, ImageFilter
    font = ImageFont.truetype(FONT, 16)
    out = {}
    for ch in chars:
        img = Image.new("L", (CELL_W, CELL_H), 0)
        d = ImageDraw.Draw(img)
        d.text((0, 0), ch, font=font, fill=255)
        out[ch] = img.filter(ImageFilter.GaussianBlur(1.2))
    return out


def _cosine(a, b):
    da, db = a.tobytes(), b.tobytes()
    ab = sum(x * y for x, y in zip(da, db))
    aa = sum(x * x for x in da)
    bb = sum(y * y for y in db)
    if aa == 0 or bb == 0:
        return 0.0
    return ab / (aa * bb) ** 0.5


def trace(layer, fill=":", strokes=STROKES, inside=0.8, edge_ink=0.06):
    """Rows for a filled shape: `fill` inside, and along the contour the
    stroke character whose ink best follows the contour through that cell."""
    from PIL import ImageFilter
    small = layer.img.resize((layer.cols * CELL_W, layer.rows * CELL_H), Image.BOX)
    hard = small.point(lambda v: 255 if v >= 128 else 0)
    edge = Image.eval(hard.filter(ImageFilter.MaxFilter(3)), lambda v: v)
    inner = hard.filter(ImageFilter.MinFilter(3))
    from PIL import ImageChops
    edge = ImageChops.subtract(edge, inner).filter(ImageFilter.GaussianBlur(1.2))
    glyphs = _glyphs(strokes)
    rows = []
    for r in range(layer.rows):
        line = ""
        for c in range(layer.cols):
            box = (c * CELL_W, r * CELL_H, c * CELL_W + CELL_W, r * CELL_H + CELL_H)
            f = sum(hard.crop(box).tobytes()) / (255.0 * CELL_W * CELL_H)
            e = edge.crop(box)
            ink = sum(e.tobytes()) / (255.0 * CELL_W * CELL_H)
            if f >= inside or (ink < edge_ink and f >= 0.5):
                line += fill
            elif ink < edge_ink:
                line += " "
            else:
                line += max(strokes, key=lambda ch: _cosine(glyphs[ch], e))
        rows.append(line)
    return join(rows)


class Scene:
    """Regions painted one over another, each with a label, and strokes
    (eyelids, lips, folds) drawn as lines. Coordinates are pixels of the cell
    grid: a column is CELL_W pixels wide, a row CELL_H pixels tall.

    Contours are drawn by following them: where a visible contour crosses a
    cell, the cell gets the character that best matches the contour's slope
    and height there, which keeps curves smooth ("_.-'" on a gentle slope,
    "/" on a steep one)."""

    def __init__(self, cols, rows):
        self.cols, self.rows = cols, rows
        self.size = (cols * CELL_W, rows * CELL_H)
        self.labels = Image.new("L", self.size, 0)
        self._ld = ImageDraw.Draw(self.labels)
        self.outlines = []   # polylines that bound regions
        self.lines = []      # free strokes, always drawn
        self.marks = {}      # (col, row) -> character, set by hand

    def region(self, pts, label, outline=True):
        pts = [tuple(p) for p in pts]
        self._ld.polygon(pts, fill=label)
        if outline:
            self.outlines.append((pts + [pts[0]], label))

    def stroke(self, pts):
        self.lines.append([tuple(p) for p in pts])

    def mark(self, col, row, text):
        for i, ch in enumerate(text):
            self.marks[(col + i, row)] = ch

    def label_at(self, x, y):
        x = min(max(int(x), 0), self.size[0] - 1)
        y = min(max(int(y), 0), self.size[1] - 1)
        return self.labels.getpixel((x, y))

    def _samples(self, quiet):
        """Points along the visible contours and the strokes: (x, y, dx, dy,
        contour id)."""
        import math
        qs = {tuple(sorted(q)) for q in quiet}
        out = []
        polys = self.outlines + [(p, None) for p in self.lines]
        for ident, (poly, own) in enumerate(polys):
            for (x0, y0), (x1, y1) in zip(poly, poly[1:]):
                length = math.hypot(x1 - x0, y1 - y0)
                n = max(1, int(length))
                dx, dy = (x1 - x0) / (length or 1), (y1 - y0) / (length or 1)
                for i in range(n):
                    x, y = x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n
                    if own is not None:
                        # Only where this region itself meets another.
                        a = self.label_at(x - dy * 3, y + dx * 3)
                        b = self.label_at(x + dy * 3, y - dx * 3)
                        if a == b or own not in (a, b) or tuple(sorted((a, b))) in qs:
                            continue
                    out.append((x, y, dx, dy, ident))
        return out

    @staticmethod
    def _glyph(pts):
        """The character for the contour points that fall in one cell, given
        relative to the cell (x, y in 0..1, direction in pixels)."""
        import math
        n = len(pts)
        my = sum(p[1] for p in pts) / n
        mx = sum(p[0] for p in pts) / n
        # Mean direction without sign, measured in cells: a cell's diagonal
        # is 45 degrees, which is what "/" and "\\" draw.
        sxx = sum((p[2] / CELL_W) ** 2 for p in pts)
        sxy = sum((p[2] / CELL_W) * (p[3] / CELL_H) for p in pts)
        syy = sum((p[3] / CELL_H) ** 2 for p in pts)
        ang = 0.5 * math.degrees(math.atan2(2 * sxy, sxx - syy))  # y down
        a = abs(ang)
        rise = max(p[1] for p in pts) - min(p[1] for p in pts)
        if a >= 68:
            return "|"
        if a >= 34 or (a >= 18 and rise >= 0.6):
            return "\\" if ang > 0 else "/"
        if my > 0.66:
            return "_"
        if my > 0.40:
            return "-"
        return "'" if mx > 0.5 or ang > 0 else "`"

    def _visits(self, quiet):
        """Each contour as the cells it passes through, in order, with the
        points in each; where a steep contour steps sideways within a row,
        or a shallow one steps up or down within a column, only the cell it
        spends longer in is kept, so a line is one character thick."""
        runs = []
        current, last_ident = None, None
        for x, y, dx, dy, ident in self._samples(quiet):
            c, r = int(x // CELL_W), int(y // CELL_H)
            if not (0 <= c < self.cols and 0 <= r < self.rows):
                continue
            p = ((x - c * CELL_W) / CELL_W, (y - r * CELL_H) / CELL_H, dx, dy)
            if current and ident == last_ident and current[-1][0] == (c, r):
                current[-1][1].append(p)
            else:
                if ident != last_ident or not current:
                    current = []
                    runs.append(current)
                current.append([(c, r), [p]])
            last_ident = ident
        out = []
        for run in runs:
            changed = True
            while changed:
                changed = False
                for i in range(len(run) - 1):
                    (c0, r0), p0 = run[i]
                    (c1, r1), p1 = run[i + 1]
                    pts = p0 + p1
                    sx = abs(sum(p[2] for p in pts)) / CELL_W
                    sy = abs(sum(p[3] for p in pts)) / CELL_H
                    if (r0 == r1 and sy > sx) or (c0 == c1 and sx >= sy):
                        keep = run[i] if len(p0) >= len(p1) else run[i + 1]
                        run[i:i + 2] = [[keep[0], pts if False else keep[1]]]
                        changed = True
                        break
            out.extend(run)
        return out

    def render(self, fills, quiet=(), min_points=3):
        cells = {}
        for cell, pts in self._visits(quiet):
            if len(pts) > len(cells.get(cell, [])):
                cells[cell] = pts
        glyphs = {cell: self._glyph(pts) for cell, pts in cells.items() if len(pts) >= min_points}
        # A slope drawn twice side by side ("//") reads as two lines: the
        # cell the contour spends less time in takes its flat form ("_/").
        for (c, r), g in sorted(glyphs.items()):
            if g in "/\\" and glyphs.get((c + 1, r)) == g:
                weaker = (c, r) if len(cells[(c, r)]) < len(cells[(c + 1, r)]) else (c + 1, r)
                fill = self._fill(fills, *weaker)
                if fill.strip():
                    glyphs[weaker] = fill
                else:
                    pts = cells[weaker]
                    my = sum(p[1] for p in pts) / len(pts)
                    glyphs[weaker] = "_" if my > 0.55 else "-" if my > 0.3 else "'"
        out = []
        for r in range(self.rows):
            line = ""
            for c in range(self.cols):
                if (c, r) in self.marks:
                    line += self.marks[(c, r)]
                elif (c, r) in glyphs:
                    line += glyphs[(c, r)]
                else:
                    line += self._fill(fills, c, r)
            out.append(line)
        return join(out)

    def _fill(self, fills, c, r):
        """The fill of the label covering most of a cell."""
        box = (c * CELL_W, r * CELL_H, (c + 1) * CELL_W, (r + 1) * CELL_H)
        hist = self.labels.crop(box).histogram()
        fill = fills.get(max(range(256), key=lambda i: hist[i]), " ")
        return fill(c, r) if callable(fill) else fill
