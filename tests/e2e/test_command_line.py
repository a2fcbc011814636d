"""The command line, as scripts and login banners use it."""

import os
import re
import subprocess
import tempfile
import unittest

from session import BIN, PAUSE, PROMPT, Terminal, base_env, run_piped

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
        for part in (b"ENTRY", b"--list", b"-h, --help", b"-V, --version", b"Exit status"):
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
        for arguments in (["--foo"], ["-x"], ["0"], ["25"], ["-3"], ["abc"], ["9x"], [""], ["9", "10"]):
            with self.subTest(arguments):
                result = run(*arguments)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(result.stderr.count(b"\n"), 1, result.stderr)
                self.assertTrue(result.stderr.startswith(b"vellumorascopia: "), result.stderr)


class OneEntry(unittest.TestCase):
    def test_each_entry_draws_what_the_menu_draws_and_exits_0(self):
        for entry in range(1, 25):
            with self.subTest(entry=entry):
                result = run(str(entry))
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout, drawn_in_menu(entry))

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
