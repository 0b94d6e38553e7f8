#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pixel checks of the figure for the Windows edition's tests under Wine.

  figure_pixels.py same <a.png> <b.png>
      The two pictures of one figure are equal in every pixel outside the
      three vertex letters: the pixels that differ form at most three small
      patches (the letters A, B, C in two renderings of text). Exit 1 if not.

  figure_pixels.py locate <screenshot.png> <figure.png>
      Where the drawing area showing <figure.png> lies in <screenshot.png>:
      the yellow triangle's bounding box in both gives the offset, then the
      area must equal the figure outside the letters as with `same`. Prints
      "X Y", the area's top-left corner on the screen. Exit 1 if not found.

Pictures are read through ImageMagick (no Python imaging module needed).
"""
import subprocess
import sys

YELLOW = (255, 255, 0)
# A letter's patch: the letters are drawn at height 14 or so; a patch of
# differing pixels larger than this is no letter.
LETTER_BOX = 28
NEAR = 6  # differing pixels this close belong to one patch


def read(path):
    size = subprocess.run(["identify", "-format", "%w %h", path + "[0]"],
                          check=True, capture_output=True, text=True).stdout.split()
    w, h = int(size[0]), int(size[1])
    raw = subprocess.run(["convert", path + "[0]", "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    return w, h, raw


def pixel(img, x, y):
    w, _, raw = img
    i = 3 * (y * w + x)
    return raw[i], raw[i + 1], raw[i + 2]


def yellow_box(img, area=None):
    w, h, raw = img
    x0, y0, x1, y1 = area or (0, 0, w, h)
    found = None
    for y in range(y0, y1):
        row = raw[3 * (y * w + x0):3 * (y * w + x1)]
        start = 0
        while True:
            i = row.find(b"\xff\xff\x00", start)
            if i < 0:
                break
            if i % 3 == 0:
                x = x0 + i // 3
                if found is None:
                    found = [x, y, x, y]
                else:
                    found = [min(found[0], x), min(found[1], y), max(found[2], x), max(found[3], y)]
            start = i + 1
    return found


def patches(points):
    """Groups points into patches of neighbours; returns their boxes."""
    boxes = []
    for x, y in points:
        for b in boxes:
            if b[0] - NEAR <= x <= b[2] + NEAR and b[1] - NEAR <= y <= b[3] + NEAR:
                b[0], b[1], b[2], b[3] = min(b[0], x), min(b[1], y), max(b[2], x), max(b[3], y)
                break
        else:
            boxes.append([x, y, x, y])
    # Merge boxes that grew into one another.
    merged = True
    while merged:
        merged = False
        for i in range(len(boxes)):
            for j in range(i + 1, len(boxes)):
                a, b = boxes[i], boxes[j]
                if a[0] - NEAR <= b[2] and b[0] - NEAR <= a[2] and a[1] - NEAR <= b[3] and b[1] - NEAR <= a[3]:
                    boxes[i] = [min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3])]
                    del boxes[j]
                    merged = True
                    break
            if merged:
                break
    return boxes


def differences(a, b, dx, dy):
    """Pixels of figure b that differ from a at offset (dx, dy) in a."""
    bw, bh, _ = b
    out = []
    for y in range(bh):
        for x in range(bw):
            if pixel(a, x + dx, y + dy) != pixel(b, x, y):
                out.append((x, y))
    return out


def judge(diff, what):
    boxes = patches(diff)
    big = [b for b in boxes if b[2] - b[0] >= LETTER_BOX or b[3] - b[1] >= LETTER_BOX]
    print(f"{what}: {len(diff)} pixels differ, in {len(boxes)} patches "
          + " ".join(f"{b[0]},{b[1]}-{b[2]},{b[3]}" for b in boxes), file=sys.stderr)
    return len(boxes) <= 3 and not big


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "same":
        a, b = read(sys.argv[2]), read(sys.argv[3])
        if a[:2] != b[:2]:
            print(f"sizes differ: {a[:2]} and {b[:2]}", file=sys.stderr)
            return 1
        return 0 if judge(differences(a, b, 0, 0), "same") else 1
    if len(sys.argv) == 4 and sys.argv[1] == "locate":
        shot, figure = read(sys.argv[2]), read(sys.argv[3])
        s, f = yellow_box(shot), yellow_box(figure)
        if s is None or f is None:
            print("no yellow triangle", file=sys.stderr)
            return 1
        dx, dy = s[0] - f[0], s[1] - f[1]
        if dx < 0 or dy < 0 or dx + figure[0] > shot[0] or dy + figure[1] > shot[1] \
                or (s[2] - s[0], s[3] - s[1]) != (f[2] - f[0], f[3] - f[1]):
            print(f"the triangle on the screen {s} is not the figure's {f}", file=sys.stderr)
            return 1
        if not judge(differences(shot, figure, dx, dy), "on screen"):
            return 1
        print(dx, dy)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
