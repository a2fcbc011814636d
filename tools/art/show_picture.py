#!/usr/bin/env python3
"""Prints one picture's rows straight from its source table, so that it can
be looked at on its own: without the menu, and with its captions blanked for
a blind look.

    tools/art/show_picture.py pictures/animals.cpp kBird --blank "I LOVE C++"
    tools/art/show_picture.py pictures/figures.cpp kCouple --blank-wide

--blank TEXT    replaces TEXT (as many times as it occurs) with spaces
--blank-wide    replaces every non-ASCII character with two spaces
"""

import re
import sys

ESCAPES = {"t": "\t", "n": "\n", "\\": "\\", '"': '"', "'": "'"}


def literals(line):
    """The C++ string literals on one line, joined."""
    out, i = [], 0
    while i < len(line):
        if line.startswith("//", i):
            break
        raw = re.match(r'R"([^(]*)\(', line[i:])
        if raw:
            end = line.index(")" + raw.group(1) + '"', i + raw.end())
            out.append(line[i + raw.end():end])
            i = end + len(raw.group(1)) + 2
        elif line[i] == '"':
            i += 1
            while line[i] != '"':
                if line[i] == "\\":
                    out.append(ESCAPES[line[i + 1]])
                    i += 2
                else:
                    out.append(line[i])
                    i += 1
            i += 1
        else:
            i += 1
    return "".join(out)


def rows(source, name):
    text = open(source, encoding="utf-8").read()
    start = re.search(r"\b%s\[\]\s*=\s*\{" % re.escape(name), text)
    if not start:
        sys.exit("no table %s in %s" % (name, source))
    body = text[start.end():text.index("};", start.end())]
    return [literals(line) for line in body.splitlines() if '"' in line]


def main(argv):
    args = argv[1:]
    if len(args) < 2:
        sys.exit(__doc__)
    source, name, rest = args[0], args[1], args[2:]
    blanks, wide = [], False
    while rest:
        if rest[0] == "--blank":
            blanks.append(rest[1])
            rest = rest[2:]
        elif rest[0] == "--blank-wide":
            wide = True
            rest = rest[1:]
        else:
            sys.exit("unknown option " + rest[0])
    for row in rows(source, name):
        for b in blanks:
            row = row.replace(b, " " * len(b))
        if wide:
            row = "".join("  " if ord(c) > 127 else c for c in row)
        print(row)
    # Keep the terminal still until the screen has been captured.
    sys.stdin.read()


if __name__ == "__main__":
    main(sys.argv)
