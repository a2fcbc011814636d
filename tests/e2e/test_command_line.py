"""The command line, as scripts and login banners use it."""

import errno
import os
import re
import subprocess
import tempfile
import unittest

from session import BIN, FAREWELL, PAUSE, PROMPT, Terminal, base_env, run_piped

VERSION = os.environ.get("VELLUM_VERSION", "")


def run(*arguments, stdin=subprocess.DEVNULL, env=None):
    return subprocess.run([BIN, *arguments], stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          env=env or base_env(), timeout=60)


def drawn_in_menu(entry):
    """What the menu session writes for an entry, between its prompt and the
    pause (or, for the exit, the end)."""
    out = run_piped(b"%d\n\n24\n\n" % entry if entry != 24 else b"24\n\n").stdout
    start = out.index(PROMPT) + len(PROMPT)
    end = out.index(b"\n\t " + PAUSE) if entry != 24 else len(out)
    return out[start:end]


class Options(unittest.TestCase):
    def test_help_names_every_option_and_the_exit_statuses(self):
        result = run("--help")
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        for part in (b"ENTRY", b"-r, --random", b"--color[=WHEN]", b"--colour", b"--list", b"-h, --help",
                     b"-V, --version", b"Exit status: 0 on success; 1 when", b"2 when the command line is wrong"):
            self.assertIn(part, result.stdout)
        self.assertEqual(run("-h").stdout, result.stdout)

    def test_version_is_the_projects(self):
        self.assertRegex(VERSION, r"^\d+\.\d+\.\d+$", "VELLUM_VERSION is not set by the build")
        for option in ("--version", "-V"):
            result = run(option)
            self.assertEqual((result.returncode, result.stdout, result.stderr),
                             (0, b"vellumorascopia " + VERSION.encode() + b"\n", b""))

    def test_list_names_the_entries_as_the_menu_does(self):
        result = run("--list")
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        lines = result.stdout.decode().splitlines()
        self.assertEqual(len(lines), 24)
        self.assertEqual(lines[2], "3  Horse")
        self.assertEqual(lines[0], "1  520中国")
        self.assertEqual(lines[23], "24  Exit")

    def test_a_wrong_command_line_is_one_line_on_standard_error_and_status_2(self):
        list_hint = b"; try 'vellumorascopia --list'"
        cases = (
            (["--foo"], b"'--foo': unknown option; try 'vellumorascopia --help'"),
            (["-x"], b"'-x': unknown option; try 'vellumorascopia --help'"),
            (["0"], b"'0': no such entry; the entries are 1 to 24"),
            (["25"], b"'25': no such entry; the entries are 1 to 24"),
            (["-3"], b"'-3': no such entry; the entries are 1 to 24"),
            (["abc"], b"'abc': no such entry" + list_hint),
            (["9x"], b"'9x': no such entry" + list_hint),
            ([""], b"'': no such entry" + list_hint),
            (["c"], b"'c' could be Cupid, Couple, Cars, Church & Temple"),
            (["--color=sometimes", "9"], b"'--color=sometimes': WHEN is auto, always or never"),
            (["9", "10"], b"'10': one entry, --random, --list, --help or --version at a time"),
        )
        for arguments, problem in cases:
            with self.subTest(arguments):
                result = run(*arguments)
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (2, b"", b"vellumorascopia: " + problem + b"\n"))

    def test_a_wrong_argument_reaches_the_terminal_escaped(self):
        # It would recolour the window if it were written as it is.
        result = run("\x1b]11;#ff0000\x07")
        self.assertEqual((result.returncode, result.stdout), (2, b""))
        self.assertEqual(result.stderr,
                         b"vellumorascopia: '\\033]11;#ff0000\\a': no such entry; try 'vellumorascopia --list'\n")


class OneEntry(unittest.TestCase):
    def test_each_entry_draws_what_the_menu_draws_and_exits_0(self):
        for entry in range(1, 25):
            with self.subTest(entry=entry):
                result = run(str(entry))
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout, drawn_in_menu(entry))

    def test_an_entry_by_its_name_or_with_a_plus_sign_is_that_entry(self):
        for word, entry in (("horse", 3), ("Girl's Face", 12), ("squid", 23), ("EXIT", 24), ("+3", 3)):
            with self.subTest(word):
                result = run(word)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout, run(str(entry)).stdout)

    def test_random_draws_an_entry_but_the_exit_and_not_always_the_same(self):
        drawings = {run(str(entry)).stdout: entry for entry in range(1, 24)}
        drawn = set()
        for _ in range(30):
            result = run("--random" if len(drawn) % 2 else "-r")
            self.assertEqual((result.returncode, result.stderr), (0, b""))
            self.assertIn(result.stdout, drawings, "not the drawing of an entry from 1 to 23")
            drawn.add(drawings[result.stdout])
        # Thirty runs of a fresh seed all alike: about one chance in 10^39.
        self.assertGreater(len(drawn), 1)

    def test_standard_input_is_not_read(self):
        # Reading a directory fails: status 1 would tell that it was read.
        directory = os.open(tempfile.gettempdir(), os.O_RDONLY)
        try:
            result = run("9", stdin=directory)
        finally:
            os.close(directory)
        self.assertEqual((result.returncode, result.stderr), (0, b""))

    def test_a_lost_write_is_still_status_1(self):
        with open("/dev/full", "wb") as full:
            result = subprocess.run([BIN, "9"], stdout=full, stderr=subprocess.PIPE, env=base_env(), timeout=60)
        self.assertEqual(result.returncode, 1)

    def test_on_a_terminal_the_window_keeps_its_colours(self):
        term = Terminal(arguments=["9"])
        self.addCleanup(term.close)
        self.assertEqual(term.wait_exit(), 0)
        self.assertIn(b"\x1b[96;49m", term.output, "the pictures are highlighted")
        self.assertNotIn(b"\x1b]11;", term.output, "the window was recoloured")
        self.assertNotIn(b"\x1b]111", term.output)
        self.assertTrue(term.output.endswith(b"\x1b[0m"), term.output[-20:])
        self.assertNotIn(PROMPT, term.output)

    def test_colours_follow_the_usual_rules(self):
        for env in (base_env(NO_COLOR="1"), base_env(TERM="dumb")):
            term = Terminal(env=env, arguments=["9"])
            self.addCleanup(term.close)
            self.assertEqual(term.wait_exit(), 0)
            self.assertNotIn(b"\x1b", term.output)


def run_with_output_to(output, arguments, env, data):
    """The viewer with `data` on standard input and its output to a pipe or
    a pseudo-terminal; returns the status, the output and standard error."""
    if output == "pipe":
        result = subprocess.run([BIN, *arguments], input=data, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                env=env, timeout=60)
        return result.returncode, result.stdout, result.stderr
    master, slave = os.openpty()
    with subprocess.Popen([BIN, *arguments], stdin=subprocess.PIPE, stdout=slave, stderr=subprocess.PIPE,
                          env=env) as process:
        os.close(slave)
        process.stdin.write(data)
        process.stdin.close()
        out = b""
        while True:
            try:
                chunk = os.read(master, 65536)
            except OSError as e:
                if e.errno != errno.EIO:
                    raise
                break
            if not chunk:
                break
            out += chunk
        os.close(master)
        return process.wait(timeout=60), out, process.stderr.read()


class ColourOption(unittest.TestCase):
    RESET_WINDOW = b"\x1b]110\x1b\\\x1b]111\x1b\\\x1b[0m"
    HIGHLIGHT = b"\x1b[96;49m"  # the heart's

    def test_each_wish_with_and_without_no_color_on_a_terminal_and_into_a_pipe(self):
        # (option, NO_COLOR, output): text colours, window colours.
        cases = (
            ([], None, "pty", True, True),
            ([], "1", "pty", False, False),
            ([], None, "pipe", False, False),
            ([], "1", "pipe", False, False),
            (["--color=auto"], None, "pty", True, True),
            (["--color=auto"], "1", "pty", False, False),
            (["--color=auto"], None, "pipe", False, False),
            (["--color=always"], None, "pty", True, True),
            (["--color=always"], "1", "pty", True, True),
            (["--color=always"], None, "pipe", True, False),
            (["--colour=always"], "1", "pipe", True, False),
            (["--color"], "1", "pipe", True, False),
            (["--color=never"], None, "pty", False, False),
            (["--color=never"], "1", "pty", False, False),
            (["--color=never"], None, "pipe", False, False),
            (["--color=always", "--color=never"], None, "pty", False, False),
        )
        for option, no_color, output, text, window in cases:
            with self.subTest(option=option, NO_COLOR=no_color, output=output):
                # The menu: the heart, a key, the exit and Enter.
                status, out, err = run_with_output_to(output, option, base_env(NO_COLOR=no_color),
                                                      b"9\n\n24\n\n")
                self.assertEqual((status, err), (0, b""))
                self.assertIn(FAREWELL, out)
                self.assertEqual(self.HIGHLIGHT in out, text)
                self.assertEqual(b"\x1b]" in out, window, "window colours")
                if not text:
                    self.assertNotIn(b"\x1b", out)
                elif window:
                    self.assertTrue(out.endswith(self.RESET_WINDOW), out[-40:])
                else:
                    self.assertTrue(out.endswith(b"\x1b[0m"), out[-40:])

    def test_an_entry_into_a_pipe_for_less(self):
        result = run("--color=always", "16", env=base_env(NO_COLOR="1"))
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertTrue(result.stdout.startswith(b"\x1b[92;49m"), result.stdout[:20])
        self.assertTrue(result.stdout.endswith(b"\x1b[0m"), result.stdout[-20:])
        self.assertNotIn(b"\x1b]", result.stdout)
        plain = run("--color=never", "16")
        self.assertEqual(re.sub(rb"\x1b\[[0-9;]*m", b"", result.stdout), plain.stdout)
        self.assertNotIn(b"\x1b", plain.stdout)


class Completion(unittest.TestCase):
    COMPLETION = os.path.join(os.path.dirname(__file__), "..", "..", "completion", "vellumorascopia")

    def complete(self, word):
        script = ('source "$1"; COMP_WORDS=(vellumorascopia "$2"); COMP_CWORD=1; '
                  '_vellumorascopia; printf "%s\\n" "${COMPREPLY[@]}"')
        result = subprocess.run(["bash", "--norc", "-c", script, "bash", self.COMPLETION, word],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30, check=True)
        return result.stdout.decode().split()

    def test_offers_the_options_and_the_entries(self):
        offered = self.complete("")
        for option in ("--list", "--help", "-h", "--version", "-V"):
            self.assertIn(option, offered)
        for entry in range(1, 25):
            self.assertIn(str(entry), offered)
        self.assertEqual(sorted(self.complete("--")), ["--help", "--list", "--version"])
        self.assertEqual(sorted(self.complete("2"), key=int), ["2", "20", "21", "22", "23", "24"])

    def test_offers_nothing_after_the_first_argument(self):
        script = ('source "$1"; COMP_WORDS=(vellumorascopia 9 ""); COMP_CWORD=2; '
                  '_vellumorascopia; printf "%s\\n" "${COMPREPLY[@]}"')
        result = subprocess.run(["bash", "--norc", "-c", script, "bash", self.COMPLETION],
                                stdout=subprocess.PIPE, timeout=30, check=True)
        self.assertEqual(result.stdout.strip(), b"")


if __name__ == "__main__":
    unittest.main()
