"""The viewer in a real terminal emulator (tmux) on a UTF-8 locale: what a
person sees on the screen."""

import os
import shutil
import subprocess
import tempfile
import time
import unicodedata
import unittest

from session import BIN, base_env


def columns(text):
    """Display columns of a screen line, as the terminal lays it out."""
    col = 0
    for ch in text:
        col += 2 if unicodedata.east_asian_width(ch) in ("W", "F") else 1
    return col


class Tmux:
    def __init__(self, cols=100, rows=60):
        self.directory = tempfile.mkdtemp(prefix="vellum-tmux-")
        self.socket = os.path.join(self.directory, "sock")
        env = base_env()
        command = " ".join("%s=%s" % (k, v) for k, v in env.items() if k != "TERM") + " " + BIN
        self.tmux("new-session", "-d", "-x", str(cols), "-y", str(rows), "env " + command + "; sleep 30")

    def tmux(self, *args):
        return subprocess.run(["tmux", "-S", self.socket, "-f", "/dev/null", *args], check=True,
                              stdout=subprocess.PIPE, env=dict(os.environ, LANG="C.UTF-8")).stdout

    def screen(self, escapes=False):
        args = ["capture-pane", "-p", "-J"] + (["-e"] if escapes else [])
        return self.tmux(*args).decode("utf-8", "replace")

    def wait_for(self, text, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            screen = self.screen()
            if text in screen:
                return screen
            time.sleep(0.05)
        raise AssertionError("%r never appeared; screen:\n%s" % (text, self.screen()))

    def wait_for_last_line(self, text, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            lines = [line for line in self.screen().splitlines() if line.strip()]
            if lines and lines[-1].strip() == text:
                return
            time.sleep(0.05)
        raise AssertionError("the last line never became %r; screen:\n%s" % (text, self.screen()))

    def keys(self, *keys):
        self.tmux("send-keys", *keys)

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], stderr=subprocess.DEVNULL)
        shutil.rmtree(self.directory, ignore_errors=True)


@unittest.skipUnless(shutil.which("tmux"), "tmux is needed")
class OnScreen(unittest.TestCase):
    def setUp(self):
        self.term = Tmux()
        self.addCleanup(self.term.close)

    def test_menu_box_right_edge_stands_in_one_column(self):
        screen = self.term.wait_for("Please choose:")
        # capture-pane gives the tab before each line as spaces.
        box = [line.rstrip() for line in screen.splitlines() if line.startswith("        ")]
        box = [line for line in box if line.strip() and "Please" not in line]
        self.assertEqual(len(box), 20, "\n".join(box))
        self.assertIn("千里之行始于足下", box[0])
        for line in box:
            self.assertEqual(columns(line), 72, line)
        for line in box[2:-1]:
            self.assertTrue(line.endswith("$"), line)

    def test_scheme_and_highlight_show_as_colours(self):
        self.term.wait_for("Please choose:")
        self.term.keys("9", "Enter")
        self.term.wait_for("Press ANY key")
        coloured = self.term.screen(escapes=True)
        picture, pause = coloured.split("Press ANY key")[0].rsplit("\n", 1)
        self.assertIn("\x1b[96m", picture, "the heart is drawn in bright cyan")
        # The scheme made the window's default colours its own, so the pause
        # prompt is in the defaults: they read in the user's colours later.
        self.assertIn("\x1b[39m", pause, "the pause prompt is in the window's default colours")
        self.assertNotIn("\x1b[9", pause, "the pause prompt has an explicit colour")
        self.term.keys("x")
        self.term.wait_for_last_line("Please choose:")


if __name__ == "__main__":
    unittest.main()
