#!/usr/bin/python3
"""Writes a picture's rows into its table in a source file, replacing the
rows that are there (the table's comment and declaration stay as they are).

    /usr/bin/python3 tools/art/couple.py > /tmp/rows.txt
    /usr/bin/python3 tools/art/table.py pictures/figures.cpp kCouple /tmp/rows.txt
    /usr/bin/python3 tools/art/table.py pictures/figures.cpp kLady /tmp/rows.txt --tabs 1

--tabs N   starts every row with N tabs, written as "\\t" before the literal
"""

import re
import sys


def literal(row):
    """A raw string literal for one row; the delimiter changes only if the
    row itself contains the plain one's end."""
    delim = ""
    while ")" + delim + '"' in row:
        delim += "x"
    return 'R"%s(%s)%s"' % (delim, row, delim)


def row_lines(rows, tabs=0):
    """The rows as the table's lines, each indented and ended with a comma."""
    prefix = '"%s" ' % ("\\t" * tabs) if tabs else ""
    return ["    %s%s," % (prefix, literal(r)) for r in rows]


def write_lines(source, name, lines):
    """Replaces the lines inside the braces of table `name` in the file
    `source` with `lines`."""
    text = open(source, encoding="utf-8").read()
    start = re.search(r"\b%s\[\]\s*=\s*\{\n" % re.escape(name), text)
    if not start:
        sys.exit("no table %s in %s" % (name, source))
    end = text.index("};", start.end())
    body = "".join(line + "\n" for line in lines)
    open(source, "w", encoding="utf-8").write(text[:start.end()] + body + text[end:])


def write_rows(source, name, rows, tabs=0):
    """Replaces the rows of table `name` in the file `source` with `rows`."""
    write_lines(source, name, row_lines(rows, tabs))


def main(argv):
    args = argv[1:]
    tabs = 0
    if "--tabs" in args:
        i = args.index("--tabs")
        tabs = int(args[i + 1])
        del args[i:i + 2]
    source, name, rows_file = args
    rows = open(rows_file, encoding="utf-8").read().rstrip("\n").split("\n")
    write_rows(source, name, rows, tabs)


if __name__ == "__main__":
    main(sys.argv)
