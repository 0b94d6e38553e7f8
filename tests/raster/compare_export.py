#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The raster canvas's figure (the browser edition's, run as WebAssembly under
node) against the desktop program's --export PNG, case by case.

Every pixel of the shapes must be equal. The cases, their exports and the
glyph boxes are left in OUT_DIR (cases.json) for the same comparison on a
page in Chromium. The letters A, B and C are told
apart by the boxes of their glyphs, which the raster program prints: pixels
that differ inside them are counted as the letters' antialiasing and
reported, pixels that differ anywhere else fail the case.

    compare_export.py DESKTOP_PROGRAM RASTER_FIGURE OUT_DIR

Every case at device pixel ratio 1 and 2 (the export's --ratio): at 2 both
are 1582 x 1224 device pixels. RASTER_FIGURE is the WebAssembly program
(raster_figure.js, run under node) or the native one.
"""
import json
import os
import struct
import subprocess
import sys
import zlib

# legs a and b as typed, scale, leg theorem
CASES = [
    ("3", "4", 40, False),
    ("3", "4", 40, True),
    ("3", "4", 42, False),
    ("15", "20", 5, False),
    ("1", "1", 100, True),
    ("2.5", "7.25", 33, False),
    ("40", "3", 100, False),
]
WIDTH, HEIGHT = 791, 612
RATIOS = (1, 2)


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG without interlacing, as rows of (r, g, b)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: depth {depth}, colour type {colour}, interlace {interlace}")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = data.split(b"\n", 3)
    if parts[0] != b"P6" or parts[2] != b"255":
        raise ValueError(f"{path}: not a binary PPM")
    width, height = map(int, parts[1].split())
    pixels = parts[3]
    rows = [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]
    return width, height, rows


def main():
    desktop, raster_js, out = sys.argv[1:4]
    os.makedirs(out, exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    failed = 0
    written = []
    runner = ["node", "--no-experimental-fetch"] if raster_js.endswith(".js") else []
    for (a, b, scale, theorem), ratio in ((c, r) for r in RATIOS for c in CASES):
        name = (f"legs {a}, {b} at scale {scale}" + (", leg theorem" if theorem else "")
                + f", ratio {ratio}")
        stem = os.path.join(out, f"figure-{a}-{b}-{scale}{'-theorem' if theorem else ''}"
                            + (f"-ratio{ratio}" if ratio != 1 else ""))
        subprocess.run([desktop, "--export", stem + ".png", "--leg-a", a, "--leg-b", b, "--scale", str(scale),
                        "--ratio", str(ratio)] + (["--leg-theorem"] if theorem else []), check=True, env=env)
        if ratio == 1:
            # The SVG document too, in English, for the page's "SVG drawing"
            # (tests/web/page_in_chromium.test.mjs).
            subprocess.run([desktop, "--export", stem + ".svg", "--leg-a", a, "--leg-b", b, "--scale", str(scale)]
                           + (["--leg-theorem"] if theorem else []), check=True,
                           env=dict(env, LANGUAGE="en", LC_ALL="C.UTF-8", LANG="C.UTF-8"))
        printed = subprocess.run(runner + [raster_js, stem + ".ppm", str(WIDTH), str(HEIGHT), str(scale), a, b]
                                 + (["legtheorem"] if theorem else []) + [f"ratio={ratio}"],
                                 check=True, capture_output=True, text=True).stdout
        boxes = [tuple(map(int, line.split()[1:])) for line in printed.splitlines() if line.startswith("glyph ")]
        if len(boxes) != 3:
            print(f"FAIL {name}: the raster program printed {len(boxes)} glyph boxes, not 3")
            failed += 1
            continue
        written.append({"png": os.path.basename(stem) + ".png", "a": a, "b": b, "scale": scale,
                        "legTheorem": theorem, "width": WIDTH, "height": HEIGHT, "ratio": ratio, "glyphs": boxes})
        dw, dh, drows = read_png(stem + ".png")
        rw, rh, rrows = read_ppm(stem + ".ppm")
        if (dw, dh) != (rw, rh) or (dw, dh) != (WIDTH * ratio, HEIGHT * ratio):
            print(f"FAIL {name}: export {dw} x {dh}, raster {rw} x {rh}")
            failed += 1
            continue

        def in_letter(x, y):
            return any(bx <= x < bx + bw and by <= y < by + bh for bx, by, bw, bh in boxes)

        shape_pixels = shape_diff = letter_pixels = letter_diff = 0
        first = None
        for y in range(dh):
            for x in range(dw):
                same = drows[y][x] == rrows[y][x]
                if in_letter(x, y):
                    letter_pixels += 1
                    letter_diff += not same
                else:
                    shape_pixels += 1
                    if not same:
                        shape_diff += 1
                        first = first or (x, y, drows[y][x], rrows[y][x])
        verdict = "ok  " if shape_diff == 0 else "FAIL"
        print(f"{verdict} {name}: shapes {shape_diff} of {shape_pixels} pixels differ, "
              f"letters {letter_diff} of {letter_pixels}" + (f"; first {first}" if first else ""))
        failed += shape_diff != 0
    # The cases with their exports and glyph boxes, for the same comparison
    # on a page in Chromium (tests/web/figure_in_chromium.test.mjs).
    with open(os.path.join(out, "cases.json"), "w", encoding="utf-8") as f:
        json.dump(written, f, indent=1)
    print(f"{len(CASES) * len(RATIOS) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
