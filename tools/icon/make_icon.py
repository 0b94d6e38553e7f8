#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the application icon: the right triangle with the squares over its
three sides (the theorem of Pythagoras), in the figure's colours.

    /usr/bin/python3 tools/icon/make_icon.py [--out DIR]

writes into DIR (default resources/icons):
  rechtwinkliges-zuvazaz.png      64 x 64, RGBA, anti-aliased: the window's
                                  icon and the desktop's 64 x 64 one
  rechtwinkliges-zuvazaz-N.png    the same drawing at N x N for the other
                                  desktop sizes (16, 22, 24, 32, 48, 128, 256)
  rechtwinkliges-zuvazaz.svg      the same shapes as a scalable drawing on a
                                  64 x 64 canvas
  rechtwinkliges-zuvazaz.ico      one 64 x 64 image, 8 bits per pixel with a
                                  256-colour palette and a 1-bit mask
Standard library only; the output is the same on every run.
"""
import argparse
import bisect
import math
import pathlib
import struct
import sys
import zlib

REPO = pathlib.Path(__file__).resolve().parents[2]
DEFAULT_OUT = REPO / "resources" / "icons"
NAME = "rechtwinkliges-zuvazaz"

SIZE = 64                       # the window's and the Windows icon's size
DESKTOP_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
MARGIN = 1.5                    # pixels at SIZE, in proportion elsewhere
SUPERSAMPLE = 4                 # 4 x 4 samples per pixel
OUTLINE_WIDTH = 1.0             # pixels at SIZE, in proportion above
MIN_OUTLINE_WIDTH = 0.75        # below SIZE the outline thins to this, no further

YELLOW = (255, 255, 0)
RED = (255, 0, 0)
GREEN = (0, 128, 0)
BLUE = (0, 0, 255)
BLACK = (0, 0, 0)


def figure(size=SIZE):
    """Shapes in drawing order, each (colour, polygon), in pixel coordinates
    of a size x size image.

    The 3-4-5 triangle stands on its hypotenuse AB with the right angle C
    above it; each square lies on the side away from the triangle.
    """
    a, b = 3.0, 4.0
    c = math.hypot(a, b)
    A, B = (0.0, 0.0), (c, 0.0)
    p = b * b / c                       # foot of the height, measured from A
    h = a * b / c
    C = (p, -h)                         # y grows downwards

    def square(P, Q, away_from):
        # Square over PQ on the side that does not hold away_from.
        dx, dy = Q[0] - P[0], Q[1] - P[1]
        nx, ny = -dy, dx
        mx, my = (P[0] + Q[0]) / 2, (P[1] + Q[1]) / 2
        if (away_from[0] - mx) * nx + (away_from[1] - my) * ny > 0:
            nx, ny = -nx, -ny
        return [P, Q, (Q[0] + nx, Q[1] + ny), (P[0] + nx, P[1] + ny)]

    shapes = [
        (BLUE, square(A, B, C)),
        (RED, square(B, C, A)),         # side a lies opposite A
        (GREEN, square(C, A, B)),       # side b lies opposite B
        (YELLOW, [A, B, C]),
    ]
    xs = [x for _, poly in shapes for x, _ in poly]
    ys = [y for _, poly in shapes for _, y in poly]
    margin = MARGIN * size / SIZE
    scale = (size - 2 * margin) / max(max(xs) - min(xs), max(ys) - min(ys))
    ox = (size - (max(xs) - min(xs)) * scale) / 2 - min(xs) * scale
    oy = (size - (max(ys) - min(ys)) * scale) / 2 - min(ys) * scale
    return [(colour, [(x * scale + ox, y * scale + oy) for x, y in poly])
            for colour, poly in shapes]


def outline_width(size):
    """Above 64 the outline grows with the icon, as the scalable drawing's
    does; below, a line in proportion would fade out, so it thins only to
    three quarters of a pixel."""
    return max(MIN_OUTLINE_WIDTH, OUTLINE_WIDTH * size / SIZE)


class Shape:
    """One polygon with what a row of samples needs to ask of it."""

    def __init__(self, fill, poly, width):
        self.fill = fill
        self.poly = poly
        self.half = width / 2
        n = len(poly)
        self.edges = [(poly[i], poly[(i + 1) % n]) for i in range(n)]
        # Crossing edges for the odd-even rule, each from vertex j to vertex i.
        self.crossing = [(poly[i - 1], poly[i]) for i in range(n)]

    def row(self, y):
        """(sorted crossings, outline segments that reach this row)."""
        crossings = []
        for (xj, yj), (xi, yi) in self.crossing:
            if (yi > y) != (yj > y):
                crossings.append((xj - xi) * (y - yi) / (yj - yi) + xi)
        crossings.sort()
        reach = self.half + 1e-9
        near = [e for e in self.edges
                if min(e[0][1], e[1][1]) - reach <= y <= max(e[0][1], e[1][1]) + reach]
        return crossings, near

    def inside(self, crossings, x):
        # Odd-even: an odd number of crossings to the right of x.
        return (len(crossings) - bisect.bisect_right(crossings, x)) % 2 == 1

    def near_edge(self, near, x, y):
        reach = self.half + 1e-9
        for (x1, y1), (x2, y2) in near:
            if x < min(x1, x2) - reach or x > max(x1, x2) + reach:
                continue
            dx, dy = x2 - x1, y2 - y1
            t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
            if math.hypot(x1 + t * dx - x, y1 + t * dy - y) <= self.half:
                return True
        return False


def render(size=SIZE):
    """Rows of (r, g, b, coverage 0..16) per pixel, coverage in sixteenths.

    Each sample takes the colour of the last shape that holds it, black
    where it lies on that shape's outline: every shape is filled and then
    outlined, in drawing order.
    """
    width = outline_width(size)
    shapes = [Shape(fill, poly, width) for fill, poly in figure(size)]
    n = SUPERSAMPLE
    totals = [[[0, 0, 0, 0] for _ in range(size)] for _ in range(size)]
    for py in range(size):
        line = totals[py]
        for sy in range(n):
            y = py + (sy + 0.5) / n
            rows = [(shape, *shape.row(y)) for shape in reversed(shapes)]
            rows = [r for r in rows if r[1] or r[2]]
            if not rows:
                continue
            for px in range(size):
                acc = line[px]
                for sx in range(n):
                    x = px + (sx + 0.5) / n
                    for shape, crossings, near in rows:
                        if near and shape.near_edge(near, x, y):
                            colour = BLACK
                        elif crossings and shape.inside(crossings, x):
                            colour = shape.fill
                        else:
                            continue
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 1
                        break
    rows = []
    for line in totals:
        row = []
        for r, g, b, covered in line:
            if covered:
                rgb = tuple((t + covered // 2) // covered for t in (r, g, b))
            else:
                rgb = (0, 0, 0)
            row.append(rgb + (covered,))
        rows.append(row)
    return rows


def svg():
    """The shapes of the 64 x 64 icon as a scalable drawing: each filled,
    then outlined with round joins, in drawing order."""
    def num(v):
        text = f"{v:.4f}".rstrip("0").rstrip(".")
        return "0" if text == "-0" else text

    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->",
             "<!-- Made by tools/icon/make_icon.py. -->",
             f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
             f'viewBox="0 0 {SIZE} {SIZE}">',
             f'  <g stroke="#000000" stroke-width="{num(OUTLINE_WIDTH)}" stroke-linejoin="round">']
    for (r, g, b), poly in figure(SIZE):
        points = " ".join(f"{num(x)},{num(y)}" for x, y in poly)
        lines.append(f'    <polygon fill="#{r:02x}{g:02x}{b:02x}" points="{points}"/>')
    lines += ["  </g>", "</svg>", ""]
    return "\n".join(lines).encode("ascii")


def png(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = bytearray()
    for row in rows:
        raw.append(0)                   # filter type: none
        for r, g, b, cov in row:
            raw += bytes((r, g, b, (cov * 255 + 8) // 16))
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def ico(rows):
    # A pixel is opaque when at least half of its samples are covered; the
    # mask cannot blend, so edges against the background stay hard.
    opaque = [[cov * 2 >= SUPERSAMPLE * SUPERSAMPLE for *_, cov in row] for row in rows]
    colours = sorted({row[x][:3] for y, row in enumerate(rows) for x in range(SIZE)
                      if opaque[y][x]} | {BLACK})
    if len(colours) > 256:
        raise SystemExit(f"{len(colours)} colours do not fit a 256-colour palette")
    index = {c: i for i, c in enumerate(colours)}
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
    palette += b"\0" * (1024 - len(palette))

    pixels = bytearray()
    mask = bytearray()
    for y in reversed(range(SIZE)):     # bottom-up rows
        for x in range(SIZE):
            pixels.append(index[rows[y][x][:3]] if opaque[y][x] else index[BLACK])
        bits = 0
        for x in range(SIZE):
            bits = (bits << 1) | (0 if opaque[y][x] else 1)
        mask += bits.to_bytes(SIZE // 8, "big")     # rows of 8 bytes: already 32-bit aligned

    info = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 8, 0,
                       len(pixels) + len(mask), 0, 0, 0, 0)
    image = info + palette + bytes(pixels) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 8, len(image), 6 + 16)
    return directory + entry + image


def main(argv):
    parser = argparse.ArgumentParser(description="Draws the application icon.")
    parser.add_argument("--out", type=pathlib.Path, default=DEFAULT_OUT)
    args = parser.parse_args(argv[1:])
    args.out.mkdir(parents=True, exist_ok=True)
    for size in DESKTOP_SIZES:
        rows = render(size)
        if size == SIZE:
            (args.out / f"{NAME}.png").write_bytes(png(rows))
            (args.out / f"{NAME}.ico").write_bytes(ico(rows))
        else:
            (args.out / f"{NAME}-{size}.png").write_bytes(png(rows))
    (args.out / f"{NAME}.svg").write_bytes(svg())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
