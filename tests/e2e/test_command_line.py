"""The command line, as scripts and login banners use it."""

import errno
import functools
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


@functools.lru_cache(maxsize=None)
def run_entry(entry):
    """`vellumorascopia ENTRY`, run once for all the tests that compare with it."""
    return run(str(entry))


def entry_drawn(output):
    """The entry whose drawing the output is, or None."""
    for entry in range(1, 25):
        if run_entry(entry).stdout == output:
            return entry
    return None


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
                result = run_entry(entry)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout, drawn_in_menu(entry))

    def test_an_entry_by_its_name_or_with_a_plus_sign_is_that_entry(self):
        for word, entry in (("horse", 3), ("Girl's Face", 12), ("squid", 23), ("EXIT", 24), ("+3", 3)):
            with self.subTest(word):
                result = run(word)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout, run_entry(entry).stdout)

    def test_random_draws_an_entry_but_the_exit_and_not_always_the_same(self):
        drawn = set()
        for _ in range(30):
            result = run("--random" if len(drawn) % 2 else "-r")
            self.assertEqual((result.returncode, result.stderr), (0, b""))
            entry = entry_drawn(result.stdout)
            self.assertIn(entry, range(1, 24), "not the drawing of an entry from 1 to 23")
            drawn.add(entry)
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
        # less -R shows each line in the colours set on that line.
        lines = result.stdout.split(b"\n")
        for number, line in enumerate(lines[:-1], 1):
            self.assertTrue(line.startswith(b"\x1b[92;49m"), "line %d: %r" % (number, line[:20]))
        self.assertTrue(lines[-1].endswith(b"\x1b[0m"), lines[-1])
        self.assertNotIn(b"\x1b]", result.stdout)
        plain = run("--color=never", "16")
        self.assertEqual(re.sub(rb"\x1b\[[0-9;]*m", b"", result.stdout), plain.stdout)
        self.assertNotIn(b"\x1b", plain.stdout)


COMPLETION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "completion")
OPTIONS = {"-r", "--random", "--list", "-h", "--help", "-V", "--version", "--color", "--colour"}

# What a word completes to, in every shell: a line and the words offered for
# its last word, an option's "=" and the text before it dropped.
CASES = (
    ("vellumorascopia --c", {"--color", "--colour"}),
    ("vellumorascopia --color=", {"auto", "always", "never"}),
    ("vellumorascopia --colour=n", {"never"}),
    ("vellumorascopia -", OPTIONS),
    ("vellumorascopia gi", {"girl", "girlsface"}),
    ("vellumorascopia 2", {"2", "20", "21", "22", "23", "24"}),
    ("vellumorascopia --color=always h", {"heart", "horse"}),
    ("vellumorascopia --color h", {"heart", "horse"}),
    # After an entry or another request only --color is left.
    ("vellumorascopia 9 -", {"--color", "--colour"}),
    ("vellumorascopia --list --c", {"--color", "--colour"}),
)


def offered_words(matches):
    return {m.rstrip("=").rsplit("=", 1)[-1] for m in matches if m}


def shell_env():
    env = base_env()
    env["PATH"] = os.path.dirname(os.path.abspath(BIN)) + os.pathsep + env["PATH"]
    return env


def bash_completes(line, split_at_equals=True):
    """The bash completion function on the words bash makes of the line (by
    default '=' is a word of its own)."""
    words = line.split(" ")
    if split_at_equals:
        words = [part for word in words for part in re.split(r"(=)", word) if part or word == ""]
    script = ('source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); '
              'COMP_LINE="${COMP_WORDS[*]}"; _vellumorascopia "$1" "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"; '
              'printf "%s\\n" "${COMPREPLY[@]}"')
    result = subprocess.run(["bash", "--norc", "--noprofile", "-c", script, "bash",
                             os.path.join(COMPLETION, "vellumorascopia"), *words],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=shell_env(), timeout=30)
    assert (result.returncode, result.stderr) == (0, b""), result
    return result.stdout.decode().splitlines()


# zsh completes only in its line editor: an interactive zsh in a zpty gets
# each line and a Tab, every match offered is written to a file, and Ctrl-U
# clears the line for the next; what it shows is read and dropped.  The
# function that marks the end is set anew each time: zsh calls it once.  One zsh for all lines: compinit takes a
# second.  A call of compadd that only asks which matches there are (-O,
# -A, -D) adds none.
ZSH_CAPTURE = r"""
zmodload zsh/zpty
dir=$1 out=$2
shift 2
zpty z zsh -f -i
zpty -w z "PS1=; fpath=($dir \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w z 'compadd() {
  if [[ ${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then builtin compadd "$@"; return; fi
  local -a found; builtin compadd -A found "$@"; print -rl -- $found >>$capture
}'
zpty -w z '_captured() { print -r -- "-- end --" >>$capture; }'
n=0
for line; do
  (( ++n ))
  : >$out.$n
  zpty -w z "capture=$out.$n; comppostfuncs=(_captured)"
  zpty -w -n z "$line"$'\t'
  repeat 400 {
    while zpty -rt z echoed; do :; done
    [[ $(<$out.$n) == *"-- end --"* ]] && break
    sleep 0.05
  }
  zpty -w -n z $'\C-u'
done
zpty -d z
"""


def zsh_completes(*lines):
    """The matches zsh offers for each line."""
    with tempfile.TemporaryDirectory() as directory:
        out = os.path.join(directory, "matches")
        subprocess.run(["zsh", "-f", "-c", ZSH_CAPTURE, "zsh", COMPLETION, out, *lines], stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=shell_env(), timeout=120)
        offered = []
        for n, line in enumerate(lines, 1):
            with open("%s.%d" % (out, n), encoding="utf-8") as f:
                matches = f.read().splitlines()
            assert matches and matches[-1] == "-- end --", "zsh completed nothing for %r: %r" % (line, matches)
            offered.append(matches[:-1])
    return offered


def fish_completes(line):
    result = subprocess.run(["fish", "--no-config", "-c", 'source $argv[1]; complete -C $argv[2]',
                             os.path.join(COMPLETION, "vellumorascopia.fish"), line],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=shell_env(), timeout=30)
    assert (result.returncode, result.stderr) == (0, b""), result
    return [match.split("\t")[0] for match in result.stdout.decode().splitlines()]


class Completion(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        lines = [line for line, _ in CASES] + ["vellumorascopia "]
        zsh = dict(zip(lines, zsh_completes(*lines)))
        cls.SHELLS = {"bash": bash_completes, "zsh": zsh.get, "fish": fish_completes}

    def test_each_shell_offers_the_options_the_colour_values_and_the_entries(self):
        for shell, completes in self.SHELLS.items():
            for line, expected in CASES:
                with self.subTest(shell=shell, line=line):
                    self.assertEqual(offered_words(completes(line)), expected)
        for line, expected in CASES:
            with self.subTest(shell="bash, '=' in the word", line=line):
                self.assertEqual(offered_words(bash_completes(line, split_at_equals=False)), expected)

    def test_every_name_offered_draws_its_entry(self):
        # zsh offers options only for a word that starts with "-".
        offered = {shell: offered_words(completes("vellumorascopia ")) - OPTIONS
                   for shell, completes in self.SHELLS.items()}
        self.assertEqual(offered["zsh"], offered["bash"])
        self.assertEqual(offered["fish"], offered["bash"])
        numbers = {str(entry) for entry in range(1, 25)}
        self.assertEqual(offered["bash"] & numbers, numbers)
        names = offered["bash"] - numbers
        self.assertEqual(len(names), 24, names)
        drawn = set()
        for name in names:
            result = run(name)
            self.assertEqual((result.returncode, result.stderr), (0, b""), name)
            drawn.add(entry_drawn(result.stdout))
        self.assertEqual(drawn, set(range(1, 25)))

    def test_without_the_program_only_the_options_are_offered(self):
        self.assertEqual(offered_words(bash_completes("nowhere/vellumorascopia ")), OPTIONS)


if __name__ == "__main__":
    unittest.main()
