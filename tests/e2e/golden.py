#!/usr/bin/env python3
"""The golden files in tests/golden/: the exact bytes the viewer writes for
each entry drawn alone (`vellumorascopia N`), in UTF-8 and in GBK, and for
one whole piped session.  test_golden.py compares them byte for byte.

After a change that is meant to alter them (a picture redrawn, a caption
moved), write them anew from the program and read the difference before
committing it:

    make golden                          (builds, then runs this)
    tests/e2e/golden.py --write PROGRAM
    git diff tests/golden
"""

import os
import subprocess
import sys
import tempfile

from session import base_env, make_gbk_locale

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GOLDEN = os.path.join(ROOT, "tests", "golden")
SESSIONS = os.path.join(ROOT, "tests", "sessions")

# The encodings a golden file is kept in, by the name it ends with (which
# is also Python's name for it), and the locale that gives it.
LOCALES = {"utf8": "C.UTF-8", "gbk": "zh_CN.GBK"}
# The session that goes through every entry, the menu and the pauses.
SESSION = "every-entry"


class Case:
    def __init__(self, name, arguments, stdin, encoding):
        self.name = name
        self.arguments = arguments
        self.stdin = stdin
        self.encoding = encoding


def entry_numbers(program):
    """The entries, as the program itself lists them ("3  Horse")."""
    listed = subprocess.run([program, "--list"], stdout=subprocess.PIPE, env=base_env(), check=True,
                            timeout=60).stdout
    return [int(line.split()[0]) for line in listed.splitlines()]


def cases(program):
    table = []
    for number in entry_numbers(program):
        for encoding in LOCALES:
            table.append(Case("entry-%02d.%s" % (number, encoding), [str(number)], None, encoding))
    table.append(Case(SESSION + ".utf8", [], os.path.join(SESSIONS, SESSION + ".in"), "utf8"))
    return table


def run(program, case, locpath):
    """The program's run for a case: its output, status and standard error."""
    env = base_env(LANG=LOCALES[case.encoding], LOCPATH=locpath)
    with open(case.stdin or os.devnull, "rb") as given:
        return subprocess.run([program, *case.arguments], stdin=given, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, env=env, timeout=60)


def first_difference(expected, got, encoding):
    """Where `got` parts from `expected`: the line number and both lines;
    None when they are the same bytes."""
    if expected == got:
        return None
    wanted = expected.split(b"\n")
    written = got.split(b"\n")

    def shown(lines, number):
        if number > len(lines):
            return "(the end of the output)"
        return repr(lines[number - 1].decode(encoding, "backslashreplace"))

    number = 1
    while number <= min(len(wanted), len(written)) and wanted[number - 1] == written[number - 1]:
        number += 1
    return "line %d\n  expected: %s\n  got:      %s" % (number, shown(wanted, number), shown(written, number))


def golden_path(case):
    return os.path.join(GOLDEN, case.name)


def kept_files():
    return {name for name in os.listdir(GOLDEN) if not name.startswith(".")} if os.path.isdir(GOLDEN) else set()


def write(program):
    with tempfile.TemporaryDirectory(prefix="vellum-locale-") as scratch:
        locpath = make_gbk_locale(scratch)
        if locpath is None:
            sys.exit("golden.py: localedef could not make zh_CN.GBK (is the locales package installed?)")
        table = cases(program)
        outputs = {}
        for case in table:
            result = run(program, case, locpath)
            if result.returncode != 0 or result.stderr:
                sys.exit("golden.py: %s: status %d, standard error %r; nothing was written"
                         % (case.name, result.returncode, result.stderr[-300:]))
            outputs[case.name] = result.stdout
    os.makedirs(GOLDEN, exist_ok=True)
    changed = []
    for case in table:
        path = golden_path(case)
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old != outputs[case.name]:
            with open(path, "wb") as f:
                f.write(outputs[case.name])
            changed.append(case.name + ("" if old is not None else " (new)"))
    for stale in sorted(kept_files() - set(outputs)):
        os.remove(os.path.join(GOLDEN, stale))
        changed.append(stale + " (removed)")
    print("golden files: %d kept, %d changed%s" % (len(table), len(changed),
                                                    "".join("\n  " + name for name in changed)))


def main(argv):
    if len(argv) != 3 or argv[1] != "--write":
        sys.exit("usage: golden.py --write PROGRAM")
    write(os.path.abspath(argv[2]))


if __name__ == "__main__":
    main(sys.argv)
