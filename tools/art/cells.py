"""Shared pieces for the picture generators: shapes are drawn with Pillow on
a picture's own grid of character cells, then each cell is read back from
the drawing and turned into a character.

A cell is drawn CELL_W by CELL_H pixels: a console cell is about twice as
tall as it is wide, and the shapes must be drawn in that proportion.
"""

import math

from PIL import Image, ImageDraw, ImageFont

CELL_W, CELL_H = 10, 19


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


def join(rows):
    """Rows with their trailing spaces cut."""
    return [r.rstrip() for r in rows]


FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"  # for guide images
FONT_PX, ASCENT = 16, 0.928  # a 10 x 19 cell, baseline where a terminal puts it


def preview(rows, out, fg=(97, 214, 214), bg=(12, 12, 12)):
    """The rows drawn as a terminal would, to look at without one."""
    font = ImageFont.truetype(FONT, FONT_PX)
    img = Image.new("RGB", (max(len(r) for r in rows) * CELL_W, len(rows) * CELL_H), bg)
    d = ImageDraw.Draw(img)
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != " ":
                d.text((x * CELL_W, y * CELL_H + round(ASCENT * FONT_PX)), ch, fill=fg, font=font, anchor="ls")
    img.save(out)


class Scene:
    """Regions painted one over another, each with a label, free strokes
    (creases, lids) drawn as lines, and marks set by hand. Coordinates are pixels of the cell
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

    def region(self, pts, label):
        pts = [tuple(p) for p in pts]
        self._ld.polygon(pts, fill=label)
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

    def _samples(self):
        """Points along the visible contours and the strokes: (x, y, dx, dy,
        contour id)."""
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
                        # Only where this region itself meets another: a
                        # region painted over it hides that part.
                        a = self.label_at(x - dy * 3, y + dx * 3)
                        b = self.label_at(x + dy * 3, y - dx * 3)
                        if a == b or own not in (a, b):
                            continue
                    out.append((x, y, dx, dy, ident))
        return out

    @staticmethod
    def _glyph(pts):
        """The character for the contour points that fall in one cell, given
        relative to the cell (x, y in 0..1, direction in pixels)."""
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

    def _visits(self):
        """Each contour as the cells it passes through, in order, with the
        points in each; where a steep contour steps sideways within a row,
        or a shallow one steps up or down within a column, only the cell it
        spends longer in is kept, so a line is one character thick."""
        runs = []
        current, last_ident = None, None
        for x, y, dx, dy, ident in self._samples():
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
                        run[i:i + 2] = [run[i] if len(p0) >= len(p1) else run[i + 1]]
                        changed = True
                        break
            out.extend(run)
        return out

    def render(self, fills, min_points=3):
        """The rows: marks where set, contour characters where a contour
        passes, and elsewhere the fill of the label under the cell (a
        character, or a function of column and row for a pattern)."""
        cells = {}
        for cell, pts in self._visits():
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
