#!/usr/bin/python3
"""The bear holding a heart, kept here as text and turned into the glyph
codes that printBear decodes (kBearGlyphCodes in pictures/words.cpp).

    /usr/bin/python3 tools/art/bear.py            prints the table's lines
    /usr/bin/python3 tools/art/bear.py --write    writes them into the table
    /usr/bin/python3 tools/art/bear.py --show     prints the drawing as the
                                                  console shows it, then waits
    /usr/bin/python3 tools/art/bear.py --show-source
                                                  decodes the table in the
                                                  source and prints it, then
                                                  waits
    /usr/bin/python3 tools/art/bear.py --rows FILE ...
                                                  takes the drawing from FILE

The star takes two columns on the console but one in most terminals, so
--show and --show-source print a space after it to keep the rows aligned.

The rows must keep the code counts the picture tests measure; this script
refuses a drawing that does not.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import table  # noqa: E402

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "pictures", "words.cpp")
TABLE = "kBearGlyphCodes"

# The drawing.  "*" marks the row-6 code that writes nothing (it keeps that
# row one column shorter than its code count); "☆" is the two-column star
# and "ILOVE U!" the words, stored as four codes.  Rows are padded with
# spaces to their code counts.
BEAR = [
    r'  .-.  .-"""-.  .-.',
    r" ( (_.'     '._) )",
    r"  `-/  o   o  \-'",
    r"   (   .###.   )",
    r"    `-._`-'-'_.-'",
    r" __.-'.##.*.##.'-.__",
    r"/ (_)#   \/   #(_) \ ",
    r"(   # ☆ ☆ ☆ #   )",
    r"(    #ILOVE U!#    )",
    r" \    `#    #'    /",
    r" .-\   `#  #'   /-.",
    r"(___)   `##'    (___)",
]

# Codes per row, the closing -1 included.
ROW_CODES = [20, 19, 20, 20, 20, 21, 22, 18, 18, 21, 21, 22]

# What each code writes, as writeGlyph has it.
CHARS = {" ": 0, "(": 1, ")": 2, "`": 3, "'": 4, '"': 5, "-": 6, "/": 7,
         "\\": 8, ".": 9, "o": 10, ";": 11, "#": 12, "_": 13, "=": 14,
         "☆": 15, "I": 16, "!": 19}
WORDS = "ILOVE U!"
NOTHING = 96
GLYPHS = {v: k for k, v in CHARS.items()}
GLYPHS.update({17: "LOVE", 18: " U"})


def encode(row):
    codes, i = [], 0
    while i < len(row):
        if row.startswith(WORDS, i):
            codes += [16, 17, 18, 19]
            i += len(WORDS)
        elif row[i] == "*":
            codes.append(NOTHING)
            i += 1
        elif row[i] in CHARS:
            codes.append(CHARS[row[i]])
            i += 1
        else:
            sys.exit("no glyph code for %r in %r" % (row[i], row))
    return codes


def decode(codes):
    return "".join(GLYPHS.get(c, "") for c in codes)


def columns(text):
    return sum(2 if ord(c) > 127 else 1 for c in text.rstrip())


def code_rows(drawing, strict=True):
    """The code rows, padded with spaces to their counts."""
    if len(drawing) != len(ROW_CODES):
        sys.exit("%d rows, want %d" % (len(drawing), len(ROW_CODES)))
    rows, errors = [], []
    for n, (row, count) in enumerate(zip(drawing, ROW_CODES), 1):
        codes = encode(row)
        if len(codes) > count - 1:
            errors.append("row %d has %d codes, room for %d: %r" % (n, len(codes), count - 1, row))
        rows.append(codes + [0] * (count - 1 - len(codes)) + [-1])
    if len(rows[5]) > 10 and rows[5][10] != NOTHING:
        errors.append("row 6's 11th code must be the one that writes nothing")
    widths = [columns(decode(r)) for r in rows]
    if max(widths) != 21 or widths[5] != 19:
        errors.append("widths %s: the widest must be 21, row 6 19" % widths)
    if errors and strict:
        sys.exit("\n".join(errors))
    for e in errors:
        print(e, file=sys.stderr)
    return rows


def table_lines(rows):
    """The table's lines.  Beside each row, the row as the console shows it:
    the star is given a space for its second column so that editors line
    the comments up."""
    codes = [", ".join(str(c) for c in r) + "," for r in rows]
    pad = max(len(c) for c in codes)
    return ["    %s // |%s|" % (c.ljust(pad), decode(r[:-1]).replace("☆", "☆ ").ljust(21))
            for c, r in zip(codes, rows)]


def source_rows(path):
    text = open(path, encoding="utf-8").read()
    body = text[text.index("%s[] = {" % TABLE):]
    body = body[body.index("{") + 1:body.index("};")]
    body = re.sub(r"//[^\n]*", "", body)
    codes = [int(c) for c in re.findall(r"-?\d+", body)]
    rows, row = [], []
    for c in codes:
        if c == -1:
            rows.append(row)
            row = []
        else:
            row.append(c)
    return [decode(r) for r in rows]


def terminal(row):
    return "\t\t\t" + row.replace("☆", "☆ ")


def main(args):
    drawing = BEAR
    if args[:1] == ["--rows"]:
        drawing = open(args[1], encoding="utf-8").read().split("\n")[:len(ROW_CODES)]
        args = args[2:]
    if args[:1] == ["--write"]:
        table.write_lines(SOURCE, TABLE, table_lines(code_rows(drawing)))
        return
    if args[:1] == ["--show"]:
        # A draft that breaks the measures is still shown, to be looked at.
        shown = [decode(r[:-1]) for r in code_rows(drawing, strict=False)]
    elif args[:1] == ["--show-source"]:
        shown = source_rows(SOURCE)
    else:
        print("\n".join(table_lines(code_rows(drawing))))
        return
    for row in shown:
        print(terminal(row))
    # Keep the terminal still until the screen has been captured.
    sys.stdin.read()


if __name__ == "__main__":
    main(sys.argv[1:])
