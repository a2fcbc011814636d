#!/usr/bin/env python3
"""The Windows build on a console: Wine inside a tmux pane.

Wine's console follows the pane's locale (a private zh_CN.UTF-8, so its
code page is 936) and shows the console's colours as terminal colours,
which tmux keeps for capture-pane -e.  One session walks through the menu
and checks, in order: the menu's Chinese text is legible; entry 9 turns the
whole window aqua, the menu written before it included; a single key
without Enter ends the pause, once, and is not echoed; keys typed while an
entry is drawn are dropped; an arrow key and a Chinese character each end
a pause once and leave nothing behind for the next prompt; entry 24 draws
its farewell in the highlight colour, does not pause, and exits with status
0 after Enter.  Another session ends with Ctrl-C at the pause.  A second session with NO_COLOR set shows
no colour at all, and a third, in a locale whose console code page (437)
has no Chinese, still shows the menu's Chinese.  Then long_text.exe
writes Chinese rows whose characters straddle the output buffer's fills.
Last, console_probe.exe presses keys a terminal cannot send (Shift alone)
and reads the console's colours back after the viewer ends.

Usage: console_session.py WINDOWS_EXE POSIX_EXE LONG_TEXT_EXE PROBE_EXE
The environment must hold WINEPREFIX and LOCPATH (see wine_env.sh).
"""

import os
import re
import shlex
import subprocess
import sys
import tempfile
import time

WAIT_SECONDS = 90
SGR = re.compile(r"\x1b\[([0-9;]*)m")

# Console colour numbers as the terminal shows them: Wine writes the
# console's 16 colours as SGR 30-37/90-97 and 40-47/100-107.
BG_AQUA = 46
BG_PURPLE = 45
FG_BRIGHT_CYAN = 96
FG_BRIGHT_WHITE = 97


class Failure(Exception):
    pass


def tail(screen, lines=30):
    """The last lines of a screen that hold something, for a report."""
    kept = [line.rstrip() for line in screen.splitlines() if line.strip()]
    return "\n".join(kept[-lines:])


class Pane:
    """One tmux server of our own with one pane running a command."""

    def __init__(self, name, command, env):
        self.socket = f"vellum-windows-{name}-{os.getpid()}"
        self.env = env
        self.tmux("-f", "/dev/null", "new-session", "-d", "-x", "110", "-y", "60", command)
        self.tmux("set-option", "-g", "history-limit", "10000")

    def tmux(self, *args):
        return subprocess.run(["tmux", "-L", self.socket, *args], env=self.env, check=True,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30).stdout

    def text(self, escapes=False):
        args = ["capture-pane", "-p", "-J", "-S", "-"]
        if escapes:
            args.append("-e")
        return self.tmux(*args).decode("utf-8", "replace")

    def keys(self, *keys):
        self.tmux("send-keys", *keys)

    def type(self, text):
        self.tmux("send-keys", "-l", text)

    def wait(self, what, predicate, escapes=False):
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            screen = self.text(escapes)
            if predicate(screen):
                return screen
            if time.monotonic() > deadline:
                raise Failure(f"timed out waiting for {what}; the screen was:\n{tail(self.text())}")
            time.sleep(0.2)

    def wait_count(self, text, count):
        return self.wait(f"{count} x {text!r}", lambda s: s.count(text) >= count)

    def close(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)


def colours_at(screen, needle, first=False):
    """(foreground, background) SGR numbers where the last needle starts,
    or the first with first=True.

    capture-pane -e writes a sequence only where the colours change, so the
    state is followed through the whole capture."""
    fg, bg = None, None
    plain = []
    states = []
    pos = 0
    for match in SGR.finditer(screen + "\x1b[m"):
        for ch in screen[pos:match.start()]:
            plain.append(ch)
            states.append((fg, bg))
        pos = match.end()
        codes = [int(c) if c else 0 for c in match.group(1).split(";")]
        i = 0
        while i < len(codes):
            c = codes[i]
            if c == 0:
                fg, bg = None, None
            elif 30 <= c <= 37 or 90 <= c <= 97:
                fg = c
            elif 40 <= c <= 47 or 100 <= c <= 107:
                bg = c
            elif c == 39:
                fg = None
            elif c == 49:
                bg = None
            elif c in (38, 48):  # 256-colour or direct colour: not Wine's
                value = ("x", tuple(codes[i:i + 5]))
                if c == 38:
                    fg = value
                else:
                    bg = value
                i += 2 if len(codes) > i + 1 and codes[i + 1] == 5 else 4
            i += 1
    text = "".join(plain)
    index = text.find(needle) if first else text.rfind(needle)
    if index < 0:
        return None
    return states[index]


def wait_colours(pane, needle, fg, bg, first=False):
    pane.wait(f"{needle!r} in colours fg {fg} bg {bg}",
              lambda s: colours_at(s, needle, first) == (fg, bg), escapes=True)


def expect_once(pane, text, count):
    """`text` is on the screen `count` times, and stays so: a key that ends
    a pause brings the menu back once, not once per byte or event."""
    pane.wait_count(text, count)
    time.sleep(1.0)
    screen = pane.text()
    if screen.count(text) != count or "Invalid" in screen:
        raise Failure(f"expected {count} x {text!r} and no rejection:\n{tail(screen)}")


def menu_chinese(posix_exe, env):
    """The Chinese runs of the menu, from the POSIX build's GBK bytes."""
    gbk_env = dict(env, LANG="zh_CN.GBK", LC_ALL="zh_CN.GBK")
    gbk_env.pop("NO_COLOR", None)
    output = subprocess.run([posix_exe], input=b"", env=gbk_env, stdout=subprocess.PIPE,
                            check=True, timeout=60).stdout
    try:
        text = output.decode("gbk")
    except UnicodeDecodeError as error:
        raise Failure(f"the POSIX build did not write GBK in zh_CN.GBK (LOCPATH?): {error}")
    runs = re.findall(r"[\u3000-\u9fff\uff00-\uffef]+", text)
    if not runs:
        raise Failure("the menu holds no Chinese text to look for")
    return runs


def start(name, windows_exe, env, extra="", locale="zh_CN.UTF-8", arguments=()):
    # timeout --foreground: the program stays in the terminal's foreground
    # process group, or its console reads would stop it (SIGTTIN).
    command = (f"env {extra} LANG={locale} LC_ALL={locale} "
               f"timeout --foreground 300 wine {shlex.join([windows_exe, *arguments])}; "
               f"echo \"exit status $?\"; sleep 600")
    return Pane(name, command, env)


def walk_through_menu(windows_exe, posix_exe, env):
    pane = start("colours", windows_exe, env, "-u NO_COLOR")
    try:
        screen = pane.wait_count("Please choose:", 1)
        for run in menu_chinese(posix_exe, env):
            if run not in screen:
                raise Failure(f"the menu's {run!r} is not legible on screen:\n{tail(screen)}")

        # Entry 9: the whole window turns aqua, text bright white.  The "z"
        # typed at once arrives while the entry is drawn and must not end
        # the pause (it would, and leave the "x" below to spoil a number).
        pane.keys("9", "Enter", "z")
        pane.wait_count("Press ANY key to return to the Menu.", 1)
        wait_colours(pane, "Press ANY key", FG_BRIGHT_WHITE, BG_AQUA)
        # The whole window: the first menu, written before, takes the scheme.
        wait_colours(pane, "Please choose:", FG_BRIGHT_WHITE, BG_AQUA, first=True)

        # One key, no Enter, ends the pause, once; it is not echoed.
        pane.type("x")
        expect_once(pane, "Please choose:", 2)
        screen = pane.text()
        for line in screen.splitlines():
            if "Press ANY key" in line and not line.rstrip().endswith("Menu."):
                raise Failure(f"the key was echoed after the pause prompt: {line!r}")
        wait_colours(pane, "Please choose:", FG_BRIGHT_WHITE, BG_AQUA)

        # An arrow key ends a pause and leaves nothing behind: the next
        # pause still waits for its own key ("y").  A leftover half would
        # end that pause at once and "y" would spoil the next number.
        pane.type("4")
        pane.keys("Enter")
        pane.wait_count("Press ANY key to return to the Menu.", 2)
        pane.keys("Up")
        expect_once(pane, "Please choose:", 3)
        pane.type("5")
        pane.keys("Enter")
        pane.wait_count("Press ANY key to return to the Menu.", 3)
        pane.type("y")
        pane.wait_count("Please choose:", 4)

        # A Chinese character, two bytes on code page 936, is one key too.
        pane.type("6")
        pane.keys("Enter")
        pane.wait_count("Press ANY key to return to the Menu.", 4)
        pane.type("中")
        expect_once(pane, "Please choose:", 5)

        # Entry 24: purple window, farewell in bright cyan, no pause.
        pane.type("24")
        pane.keys("Enter")
        screen = pane.wait("the farewell or a rejection",
                           lambda s: "Thank you! ~~Bye~~" in s or "Invalid" in s)
        if "Invalid" in screen:
            raise Failure(f"a key was left over and answered the menu:\n{tail(screen)}")
        wait_colours(pane, "Thank you! ~~Bye~~", FG_BRIGHT_CYAN, BG_PURPLE)
        if "exit status" in screen:
            raise Failure("the program ended before Enter")
        if screen.count("Press ANY key") != 4:
            raise Failure("entry 24 paused like a picture")
        pane.keys("Enter")
        screen = pane.wait("the exit", lambda s: "exit status" in s)
        if "exit status 0" not in screen:
            raise Failure(f"the exit status was not 0:\n{tail(screen)}")
    finally:
        pane.close()


def first_pause(pane):
    """Chooses the heart at the first prompt and waits for its pause."""
    pane.wait_count("Please choose:", 1)
    pane.type("9")
    pane.keys("Enter")
    pane.wait_count("Press ANY key to return to the Menu.", 1)


def walk_ctrl_c_at_the_pause(windows_exe, env):
    pane = start("ctrl-c", windows_exe, env, "-u NO_COLOR")
    try:
        first_pause(pane)
        time.sleep(0.5)
        pane.keys("C-c")
        # Taken as a key, it would bring the menu back and the program would
        # wait on.  (Wine reports the end as status 0, Windows as 0xC000013A.)
        screen = pane.wait("the end of the program", lambda s: "exit status" in s or s.count("Please choose:") > 1)
        if screen.count("Please choose:") != 1:
            raise Failure(f"Ctrl-C was taken as a key:\n{tail(screen)}")
    finally:
        pane.close()


def walk_without_colour(windows_exe, env):
    pane = start("no-colour", windows_exe, env, "NO_COLOR=1")
    try:
        first_pause(pane)
        pane.type("x")
        pane.wait_count("Please choose:", 2)
        pane.type("24")
        pane.keys("Enter")
        pane.wait_count("Thank you! ~~Bye~~", 1)
        pane.keys("Enter")
        screen = pane.wait("the exit", lambda s: "exit status 0" in s)
        coloured = pane.text(escapes=True)
        for needle in ("Please choose:", "Press ANY key", "Thank you! ~~Bye~~", "exit status 0"):
            if colours_at(coloured, needle) != (None, None):
                raise Failure(f"NO_COLOR is set but {needle!r} is coloured "
                              f"{colours_at(coloured, needle)}:\n{tail(screen)}")
    finally:
        pane.close()


def walk_on_western_console(windows_exe, posix_exe, env):
    # C.UTF-8 gives Wine's console code page 437, which has no Chinese:
    # only text handed over as Unicode is legible there.
    # An empty NO_COLOR counts as unset: the colours stay on.
    pane = start("western", windows_exe, env, "NO_COLOR=", locale="C.UTF-8")
    try:
        screen = pane.wait_count("Please choose:", 1)
        for run in menu_chinese(posix_exe, env):
            if run not in screen:
                raise Failure(f"the menu's {run!r} is not legible on screen:\n{tail(screen)}")
        pane.type("24")
        pane.keys("Enter")
        pane.wait_count("Thank you! ~~Bye~~", 1)
        wait_colours(pane, "Thank you! ~~Bye~~", FG_BRIGHT_CYAN, BG_PURPLE)
        pane.keys("Enter")
        pane.wait("exit status 0", lambda s: "exit status 0" in s)
    finally:
        pane.close()


LONG_TEXT_ROW = "春夏秋冬东南西北上下" * 5
LONG_TEXT_ROWS = 90


def walk_long_text(long_text_exe, env):
    # Characters split between two fills of the output buffer come out
    # whole: every row of long_text.exe must be on screen as written.
    pane = start("long-text", long_text_exe, env)
    try:
        screen = pane.wait("exit status 0", lambda s: "exit status 0" in s)
        lines = [line.strip() for line in screen.splitlines()]
        start_row = lines.index("x") + 1 if "x" in lines else None
        if start_row is None or "end of rows" not in lines:
            raise Failure(f"long_text.exe did not write its rows:\n{tail(screen)}")
        rows = lines[start_row:lines.index("end of rows")]
        broken = [i for i, row in enumerate(rows) if row != LONG_TEXT_ROW]
        if len(rows) != LONG_TEXT_ROWS or broken:
            raise Failure(f"{len(rows)} rows, broken: {broken[:5]}; first: {rows[broken[0]] if broken else ''}")
    finally:
        pane.close()


def walk_probe(probe_exe, windows_exe, env):
    # The probe reports each check as a line of its results file.
    with tempfile.TemporaryDirectory() as scratch:
        results = os.path.join(scratch, "results")
        pane = start("probe", probe_exe, env, "-u NO_COLOR", arguments=("Z:" + results, "Z:" + windows_exe))
        try:
            screen = pane.wait("exit status", lambda s: "exit status" in s)
            lines = open(results, encoding="utf-8").read().splitlines() if os.path.exists(results) else []
            failed = [line for line in lines if not line.startswith("ok")]
            if failed or not lines or "exit status 0" not in screen:
                raise Failure("\n".join(failed) if failed else f"console_probe.exe failed:\n{tail(screen)}")
        finally:
            pane.close()


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    for name in ("WINEPREFIX", "LOCPATH"):
        if not os.environ.get(name):
            print(f"{name} is not set: source wine_env.sh and call vellum_wine_setup", file=sys.stderr)
            return 2
    windows_exe = os.path.abspath(argv[1])
    posix_exe = os.path.abspath(argv[2])
    long_text_exe = os.path.abspath(argv[3])
    probe_exe = os.path.abspath(argv[4])
    env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", WINEDEBUG="-all")
    env.pop("TMUX", None)
    failed = 0
    for name, walk in (("colours, keys and exit", lambda: walk_through_menu(windows_exe, posix_exe, env)),
                       ("Ctrl-C at the pause", lambda: walk_ctrl_c_at_the_pause(windows_exe, env)),
                       ("NO_COLOR", lambda: walk_without_colour(windows_exe, env)),
                       ("code page 437, empty NO_COLOR", lambda: walk_on_western_console(windows_exe, posix_exe, env)),
                       ("characters across buffer fills", lambda: walk_long_text(long_text_exe, env)),
                       ("Shift alone, the colours given back", lambda: walk_probe(probe_exe, windows_exe, env))):
        try:
            walk()
            print(f"ok   console: {name}")
        except (Failure, subprocess.SubprocessError) as error:
            print(f"FAIL console: {name}: {error}", file=sys.stderr)
            failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
