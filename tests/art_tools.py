#!/usr/bin/python3
"""The art tools reproduce what ships.  Every generator in tools/art that
has a --write option is run in a scratch copy of the tree, and the picture
sources it leaves there must be byte for byte the ones in pictures/.

Some tools draw with Pillow (Debian: python3-pil).  Without it nothing is
run: the check says it was skipped and exits with 77, which CTest counts as
skipped.

Usage: art_tools.py
"""

import glob
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SKIPPED = 77
# What a tool needs of the tree: its neighbours, and the sources it writes.
COPIED = ("tools", "pictures")


def generators():
    """The tools that write their tables themselves."""
    found = []
    for path in sorted(glob.glob(os.path.join(ROOT, "tools", "art", "*.py"))):
        with open(path, encoding="utf-8") as f:
            if '"--write"' in f.read():
                found.append(os.path.relpath(path, ROOT))
    return found


def first_difference(shipped, written):
    """The first line where the two texts part, with both lines."""
    old = shipped.split(b"\n")
    new = written.split(b"\n")
    number = 1
    while number <= min(len(old), len(new)) and old[number - 1] == new[number - 1]:
        number += 1

    def shown(lines):
        return repr(lines[number - 1].decode("utf-8", "backslashreplace")) if number <= len(lines) else "(the end)"

    return "line %d\n    ships:   %s\n    written: %s" % (number, shown(old), shown(new))


def picture_files(tree):
    base = os.path.join(tree, "pictures")
    return {os.path.relpath(os.path.join(d, f), tree) for d, _, files in os.walk(base) for f in files}


def check(tool):
    """What differs after running `tool --write` in a scratch tree; empty
    when it reproduces the sources exactly."""
    with tempfile.TemporaryDirectory(prefix="vellum-art-") as scratch:
        for part in COPIED:
            shutil.copytree(os.path.join(ROOT, part), os.path.join(scratch, part),
                            ignore=shutil.ignore_patterns("__pycache__"))
        # Run from the top of the copy: some tools name their sources from
        # there, others from their own place, which is in the copy too.
        run = subprocess.run([sys.executable, os.path.join(scratch, tool), "--write"], cwd=scratch,
                             stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1"), timeout=600)
        if run.returncode != 0:
            return ["%s --write ended with status %d:\n%s" % (tool, run.returncode,
                                                            run.stderr.decode(errors="replace")[-1500:])]
        problems = []
        for name in sorted(picture_files(ROOT) | picture_files(scratch)):
            shipped = os.path.join(ROOT, name)
            written = os.path.join(scratch, name)
            if not os.path.exists(written):
                problems.append("%s removed %s" % (tool, name))
            elif not os.path.exists(shipped):
                problems.append("%s made %s, which does not ship" % (tool, name))
            else:
                with open(shipped, "rb") as a, open(written, "rb") as b:
                    old, new = a.read(), b.read()
                if old != new:
                    problems.append("%s writes %s otherwise, from %s" % (tool, name, first_difference(old, new)))
        return problems


def main():
    if importlib.util.find_spec("PIL") is None:
        print("art_tools: skipped, Pillow is not installed for %s (Debian: python3-pil); "
              "the art tools were not run" % sys.executable)
        return SKIPPED
    tools = generators()
    if not tools:
        print("art_tools: no tool in tools/art has a --write option")
        return 1
    failed = False
    for tool in tools:
        problems = check(tool)
        failed = failed or bool(problems)
        if problems:
            print("FAIL " + "\nFAIL ".join(problems))
        else:
            print("ok   %s writes its table as it ships" % tool)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
