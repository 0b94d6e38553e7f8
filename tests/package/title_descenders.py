#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the title's first descender lies: tells the Russian title drawn in
Cyrillic ("Прямоугольный треугольник": р, the second letter, reaches below
the line) from its stored Latin codes drawn in an ordinary font
("Prämougolónßj treugolónik": the first descender is g, the seventh letter).

    title_descenders.py STRIP.png

STRIP is the window's title strip (984 x 36). Prints the first descender's
place as a fraction of the title's width; exit status 0 when it lies in the
first tenth, 1 when it lies further on or there is none.
"""
import subprocess
import sys
from collections import Counter


def grey_rows(path):
    data = subprocess.run(["convert", path, "-colorspace", "gray", "-depth", "8", "pgm:-"],
                          check=True, capture_output=True).stdout
    # Binary PGM: "P5", width, height, maximum, one blank, then the pixels.
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    pos += 1
    width, height = int(fields[1]), int(fields[2])
    return [data[pos + y * width:pos + (y + 1) * width] for y in range(height)]


def main(path):
    rows = grey_rows(path)
    height, width = len(rows), len(rows[0])
    lowest = {}                         # column -> lowest ink row
    for y in range(2, height - 2):      # the bevel lies on the outer rows and columns
        for x in range(2, width - 2):
            if rows[y][x] < 128:
                lowest[x] = y
    if not lowest:
        print("no ink in the title strip")
        return 1
    baseline = Counter(lowest.values()).most_common(1)[0][0]
    left, right = min(lowest), max(lowest)
    below = sorted(x for x, y in lowest.items() if y > baseline + 1)
    if not below:
        print(f"no descender in the title (ink {left}..{right}, line at row {baseline})")
        return 1
    place = (below[0] - left) / (right - left)
    print(f"first descender at {place:.3f} of the title's width "
          f"(column {below[0]}, ink {left}..{right}, line at row {baseline})")
    return 0 if place < 0.1 else 1


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
