#!/usr/bin/env python3
"""Screenshots for the README: the real program in a real terminal (tmux),
its screen read back with the colours of every cell (capture-pane -e) and
drawn as a PNG with Pillow, in the Windows console's palette and a
terminal's fonts.

    scripts/screenshots.py PROGRAM OUT_DIR

Writes OUT_DIR/screenshot-menu.png and one OUT_DIR/screenshot-ENTRY.png for
each entry in SHOTS.  Needs tmux, Pillow, DejaVu Sans Mono and WenQuanYi
Zen Hei (Debian: tmux python3-pil fonts-dejavu-core fonts-wqy-zenhei).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unicodedata

from PIL import Image, ImageDraw, ImageFont

# The entries shown beside the menu, by number and file name.
SHOTS = ((2, "bear"), (6, "mouse-and-lion"), (13, "girl"))
COLUMNS = 80

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
WIDE_FONT = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"
FONT_PX = 16
CELL_W, CELL_H = 10, 20
BASELINE = 15
MARGIN = 12

# The Windows console's palette (Campbell) in SGR order, as the program
# sets it for a scheme; a window the program has not recoloured is the
# console's default, grey on black.
PALETTE = ("#0c0c0c", "#c50f1f", "#13a10e", "#c19c00", "#0037da", "#881798", "#3a96dd", "#cccccc",
           "#767676", "#e74856", "#16c60c", "#f9f1a5", "#3b78ff", "#b4009e", "#61d6d6", "#f2f2f2")
DEFAULT_FG, DEFAULT_BG = PALETTE[7], PALETTE[0]


class Tmux:
    """The program alone in a tmux pane of a given size, on a UTF-8 locale."""

    def __init__(self, program, rows):
        self.directory = tempfile.mkdtemp(prefix="vellum-shots-")
        self.socket = os.path.join(self.directory, "socket")
        command = "env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=tmux-256color %s; sleep 60" % program
        self.tmux("new-session", "-d", "-x", str(COLUMNS), "-y", str(rows), command)

    def tmux(self, *args):
        # A tmux of its own, also when started from inside another.
        env = {k: v for k, v in os.environ.items() if k != "TMUX"}
        return subprocess.run(["tmux", "-S", self.socket, "-f", "/dev/null", *args], check=True,
                              stdout=subprocess.PIPE, env=dict(env, LANG="C.UTF-8")).stdout.decode()

    def wait_for(self, text, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if text in self.tmux("capture-pane", "-p"):
                return
            time.sleep(0.05)
        raise SystemExit("screenshots: %r never appeared on the screen" % text)

    def keys(self, *keys):
        self.tmux("send-keys", *keys)

    def screen(self):
        """The rows of the screen, each a list of (character, fg, bg), and
        the window's own colours."""
        text = self.tmux("capture-pane", "-p", "-e", "-N")
        fg, bg = (self.tmux("display", "-p", "#{pane_%s}" % which).strip() for which in ("fg", "bg"))
        fg = fg if fg.startswith("#") else DEFAULT_FG
        bg = bg if bg.startswith("#") else DEFAULT_BG
        return cells(text), fg, bg

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], stderr=subprocess.DEVNULL)
        shutil.rmtree(self.directory, ignore_errors=True)


def cells(text):
    """capture-pane -e output as rows of cells: (character, fg, bg), colours
    as palette indexes, "#rrggbb" or None for the window's own.  A colour
    holds until it changes, from one row to the next too."""
    rows = [[]]
    fg = bg = None
    for escape, chunk in re.findall(r"\x1b\[([0-9;:]*)m|([^\x1b]+)", text):
        if chunk:
            for ch in chunk:
                if ch == "\n":
                    rows.append([])
                else:
                    rows[-1].append((ch, fg, bg))
            continue
        codes = [int(c) if c else 0 for c in re.split("[;:]", escape)]
        i = 0
        while i < len(codes):
            c = codes[i]
            if c == 0:
                fg = bg = None
            elif 30 <= c <= 37 or 90 <= c <= 97:
                fg = c - 30 if c < 90 else c - 90 + 8
            elif 40 <= c <= 47 or 100 <= c <= 107:
                bg = c - 40 if c < 100 else c - 100 + 8
            elif c == 39:
                fg = None
            elif c == 49:
                bg = None
            elif c in (38, 48) and i + 1 < len(codes):
                if codes[i + 1] == 5 and i + 2 < len(codes):
                    value = codes[i + 2] if codes[i + 2] < 16 else None
                    i += 2
                elif codes[i + 1] == 2 and i + 4 < len(codes):
                    value = "#%02x%02x%02x" % tuple(codes[i + 2:i + 5])
                    i += 4
                else:
                    value = None
                if c == 38:
                    fg = value
                else:
                    bg = value
            i += 1
    return rows[:-1] if not rows[-1] else rows


def colour(value, default):
    if value is None:
        return default
    return PALETTE[value] if isinstance(value, int) else value


def render(rows, fg, bg, path):
    font = ImageFont.truetype(FONT, FONT_PX)
    wide_font = ImageFont.truetype(WIDE_FONT, FONT_PX)
    image = Image.new("RGB", (COLUMNS * CELL_W + 2 * MARGIN, len(rows) * CELL_H + 2 * MARGIN), bg)
    draw = ImageDraw.Draw(image)
    for y, row in enumerate(rows):
        x = 0
        for ch, cell_fg, cell_bg in row:
            wide = unicodedata.east_asian_width(ch) in ("W", "F")
            width = 2 if wide else 1
            left, top = MARGIN + x * CELL_W, MARGIN + y * CELL_H
            if cell_bg is not None:
                draw.rectangle((left, top, left + width * CELL_W - 1, top + CELL_H - 1), fill=colour(cell_bg, bg))
            if ch != " ":
                draw.text((left + (width * CELL_W) / 2, top + BASELINE), ch, fill=colour(cell_fg, fg),
                          font=wide_font if wide else font, anchor="ms")
            x += width
    image.save(path, optimize=True)
    print("screenshots: %s (%d x %d)" % (path, image.width, image.height))


def trimmed(rows):
    """Without the blank rows at the bottom, where the cursor waits."""
    while rows and not "".join(ch for ch, _, _ in rows[-1]).strip():
        rows = rows[:-1]
    return rows


def menu_shot(program, out_dir):
    term = Tmux(program, 30)
    try:
        term.wait_for("Please choose:")
        rows, fg, bg = term.screen()
        render(trimmed(rows), fg, bg, os.path.join(out_dir, "screenshot-menu.png"))
    finally:
        term.close()


def entry_shot(program, out_dir, entry, name):
    # Tall enough for the picture and the pause below it; the menu scrolls
    # up and away, as in a window of that size.
    drawn = subprocess.run([program, str(entry)], stdout=subprocess.PIPE, check=True,
                           env=dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")).stdout
    term = Tmux(program, drawn.count(b"\n") + 3)
    try:
        term.wait_for("Please choose:")
        term.keys("%d" % entry, "Enter")
        term.wait_for("Press ANY key")
        rows, fg, bg = term.screen()
        render(trimmed(rows), fg, bg, os.path.join(out_dir, "screenshot-%s.png" % name))
    finally:
        term.close()


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: screenshots.py PROGRAM OUT_DIR")
    program, out_dir = os.path.abspath(sys.argv[1]), sys.argv[2]
    menu_shot(program, out_dir)
    for entry, name in SHOTS:
        entry_shot(program, out_dir, entry, name)


if __name__ == "__main__":
    main()
