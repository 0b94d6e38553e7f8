#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the controls of the window's left panel as the screen shows them,
for the Windows edition's tests under Wine at a high dots-per-inch setting:

    control_pixels.py <screenshot.png> <client x> <client y> <client width> <layout.cpp>

The client area's place and width on the screen give the scale at which the
window shows its layout (width / 984); each control's place is the one of
the layout file (src/app/form_layout.cpp) at that scale. For each field and
button: its right border is there (a column of frame pixels, darker than the
panel and the field's white, near the scaled right edge), and its text lies
inside it with a row or column of background between the text and the frame
on every side (no glyph cut by the control's edge). For the up-down control:
both arrows (dark pixels in the upper and in the lower half). The caption
"Berechnung" keeps the descender of its "g". One line per
check, "ok:" or "FAIL:"; exit code 1 when one failed.

Pictures are read through ImageMagick (no Python imaging module needed).
"""
import re
import subprocess
import sys

CLIENT_WIDTH = 984
SLACK = 3          # the scaled edges' rounding, in screen pixels
FRAME = 215        # a frame pixel is darker than this (panel 240, field 255)
INK = 140          # a text pixel is darker than this
# The captions (German, at start) whose last letter has a descender.
DESCENDERS = {"Button1": "Berechnung"}


def read(path):
    size = subprocess.run(["identify", "-format", "%w %h", path + "[0]"],
                          check=True, capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    raw = subprocess.run(["convert", path + "[0]", "-colorspace", "gray", "-depth", "8", "gray:-"],
                         check=True, capture_output=True).stdout
    return width, height, raw


def layout_places(path):
    """name -> (left, top, width, height) in the client area, from the layout."""
    rows = {}
    pattern = re.compile(r'\{"(\w+)", (\w+), (nullptr|"\w+"), (\d+), (\d+), ([\w:]+), ([\w:]+),')
    with open(path, encoding="utf-8") as f:
        for m in pattern.finditer(f.read()):
            name, kind, parent = m.group(1), m.group(2), m.group(3).strip('"')
            if not m.group(6).isdigit():
                continue
            rows[name] = (kind, parent, int(m.group(4)), int(m.group(5)), int(m.group(6)), int(m.group(7)))
    places = {}
    for name, (kind, parent, left, top, width, height) in rows.items():
        if parent != "nullptr" and parent in rows:
            left += rows[parent][2]
            top += rows[parent][3]
        places[name] = (kind, left, top, width, height)
    return places


def main(argv):
    if len(argv) != 6:
        print(__doc__, file=sys.stderr)
        return 2
    shot, cx, cy, cw, layout = argv[1], int(argv[2]), int(argv[3]), int(argv[4]), argv[5]
    width, height, raw = read(shot)
    scale = cw / CLIENT_WIDTH

    def lum(x, y):
        if 0 <= x < width and 0 <= y < height:
            return raw[y * width + x]
        return 255

    def box(left, top, w, h):
        x0, y0 = cx + round(left * scale), cy + round(top * scale)
        return x0, y0, cx + round((left + w) * scale) - 1, cy + round((top + h) * scale) - 1

    failures = 0

    def report(ok, what):
        nonlocal failures
        print(("ok:   " if ok else "FAIL: ") + what)
        failures += 0 if ok else 1

    places = layout_places(layout)
    for name in ("Edit1", "Edit2", "Button1", "Edit3", "Button2"):
        kind, left, top, w, h = places[name]
        x0, y0, x1, y1 = box(left, top, w, h)
        rows = range(y0 + SLACK + 1, y1 - SLACK)
        # The right border: the column near the scaled right edge that is
        # frame most often; it must be frame in nine of ten rows.
        best, best_x = 0, None
        for x in range(x1 - SLACK, x1 + SLACK + 1):
            count = sum(1 for y in rows if lum(x, y) < FRAME)
            if count > best:
                best, best_x = count, x
        report(best * 10 >= 9 * len(rows), f"{name}: right border near x = {x1} "
               f"({best} of {len(rows)} rows at x = {best_x})")
        right_x = best_x if best * 10 >= 9 * len(rows) else x1
        # The frame's other edges near their scaled places: the column and
        # the rows that are frame most often.
        middle_y = (y0 + y1) // 2
        left_x = max(range(x0 - SLACK, x0 + SLACK + 1),
                     key=lambda x: sum(1 for y in rows if lum(x, y) < FRAME))
        span = range(left_x + 4, right_x - 3)
        top_y = max(range(y0 - SLACK, y0 + SLACK + 1), key=lambda y: sum(1 for x in span if lum(x, y) < FRAME))
        bottom_y = max(range(y1 - SLACK, y1 + SLACK + 1), key=lambda y: sum(1 for x in span if lum(x, y) < FRAME))
        # Inside the frame, whatever its thickness (a focused field's is more
        # than a pixel at a fractional scale).
        middle_x = (left_x + right_x) // 2
        while left_x < middle_x and lum(left_x + 1, middle_y) < FRAME and lum(left_x + 1, y0 + 2 * SLACK) < FRAME:
            left_x += 1
        while right_x > middle_x and lum(right_x - 1, middle_y) < FRAME and lum(right_x - 1, y0 + 2 * SLACK) < FRAME:
            right_x -= 1
        while top_y < middle_y and all(lum(x, top_y + 1) < FRAME for x in (left_x + 3, middle_x, right_x - 3)):
            top_y += 1
        while bottom_y > middle_y and all(lum(x, bottom_y - 1) < FRAME for x in (left_x + 3, middle_x, right_x - 3)):
            bottom_y -= 1
        ink = [(x, y) for y in range(top_y + 1, bottom_y) for x in range(left_x + 1, right_x)
               if lum(x, y) < INK]
        if not ink:
            report(False, f"{name}: no text inside its frame {left_x},{top_y}-{right_x},{bottom_y}")
            continue
        ix0, iy0 = min(x for x, _ in ink), min(y for _, y in ink)
        ix1, iy1 = max(x for x, _ in ink), max(y for _, y in ink)
        inside = ix0 > left_x + 1 and iy0 > top_y + 1 and ix1 < right_x - 1 and iy1 < bottom_y - 1
        report(inside, f"{name}: its text {ix0},{iy0}-{ix1},{iy1} inside the frame "
               f"{left_x},{top_y}-{right_x},{bottom_y} with room on every side")
        if name in DESCENDERS:
            # The caption's last letter reaches below the baseline, which is
            # where its first letter (a capital) ends: a descender not cut
            # off by the text's own clip.
            columns = sorted({x for x, _ in ink})
            first = [columns[0]]
            for x in columns[1:]:
                if x != first[-1] + 1:
                    break
                first.append(x)
            baseline = max(y for x, y in ink if x in set(first))
            cap = baseline - iy0 + 1
            last = [y for x, y in ink if x > ix1 - (ix1 - ix0) // len(DESCENDERS[name])]
            below = max(last) - baseline
            report(below * 5 >= cap, f"{name}: the descender of '{DESCENDERS[name][-1]}' "
                   f"{below} px below the baseline (capital {cap} px high)")
    kind, left, top, w, h = places["UpDown1"]
    x0, y0, x1, y1 = box(left, top, w, h)
    middle = (y0 + y1) // 2
    for half, ys in (("up", range(y0 + 2, middle - 1)), ("down", range(middle + 2, y1 - 1))):
        dark = sum(1 for y in ys for x in range(x0 + 2, x1 - 1) if lum(x, y) < INK)
        report(dark >= 3, f"UpDown1: the {half} arrow ({dark} dark pixels)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
