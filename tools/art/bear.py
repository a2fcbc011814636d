#!/usr/bin/env python3
"""The bear holding a heart, kept here as text and turned into the glyph
codes that printBear decodes.

    tools/art/bear.py                  prints the C++ rows of the flags table
    tools/art/bear.py --show           prints the drawing below, then waits
    tools/art/bear.py --show-source pictures/words.cpp
                                       decodes the flags table in the source
                                       and prints it, then waits
    tools/art/bear.py --rows FILE ...  takes the drawing from FILE instead

The star takes two columns on the console but one in most terminals, so
--show and --show-source print a space after it to keep the rows aligned.

The rows must keep the code counts the console tests measure; this script
refuses a drawing that does not.
"""

import re
import sys

# The drawing.  "*" marks the row-6 code that writes nothing (it keeps that
# row one column shorter than its code count); "☆" is the two-column star
# and "ILOVE U!" the words, stored as four codes.
BEAR = [
    r"  .-.  .-'''-.  .-.",
    r" (   )'       '(   )",
    r"  `-/  o     o  \-'",
    r"   (     .-.     )",
    r"    `-._ `Y' _.-'",
    r"  .-'.##.*.##.'-.  /",
    r" /  (#   `.'   #)  \ ",
    r" (  # ☆ ☆ ☆ #  ) ",
    r" (  #ILOVE U!#  ) ",
    r"  \  `#    #'  / ",
    r"   )  `# #'  ( ",
    r" (___)  `#'  (___)",
]

# Codes per row, the closing -1 included.
ROW_CODES = [20, 19, 20, 20, 20, 21, 22, 18, 18, 21, 21, 22]

CHARS = {" ": 0, "(": 1, ")": 2, "`": 3, "'": 4, '"': 5, "-": 6, "/": 7,
         "\\": 8, ".": 9, "o": 10, ";": 11, "#": 12, "_": 13, "=": 14,
         "☆": 15, "I": 16, "!": 19}
WORDS = "ILOVE U!"
NOTHING = 96
GLYPHS = {v: k for k, v in CHARS.items()}
GLYPHS.update({17: "LOVE", 18: " U", 0: " "})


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


def table(drawing, strict=True):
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


def cpp(rows):
    # Beside each row, the row as the console shows it: the star is given a
    # space for its second column so that editors line the comments up.
    lines = [", ".join(str(c) for c in r) + "," for r in rows]
    pad = max(len(l) for l in lines)
    for l, r in zip(lines, rows):
        shown = decode(r[:-1]).replace("☆", "☆ ")
        print("    %s // |%s|" % (l.ljust(pad), shown.ljust(21)))


def source_rows(path):
    text = open(path, encoding="utf-8").read()
    body = text[text.index("const int flags[] = {"):]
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
    if args[:1] == ["--show"]:
        # A draft that breaks the measures is still shown, to be looked at.
        for r in table(drawing, strict=False):
            print(terminal(decode(r[:-1])))
    elif args[:1] == ["--show-source"]:
        for r in source_rows(args[1]):
            print(terminal(r))
    else:
        cpp(table(drawing))
        return
    # Keep the terminal still until the screen has been captured.
    sys.stdin.read()


if __name__ == "__main__":
    main(sys.argv[1:])
