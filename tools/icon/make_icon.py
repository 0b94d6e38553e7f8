#!/usr/bin/python3
"""Draws the application icon: the right triangle with the squares over its
three sides (the theorem of Pythagoras), in the figure's colours.

    /usr/bin/python3 tools/icon/make_icon.py [--out DIR]

writes DIR/rechtwinkliges-zuvazaz.png (64 x 64, RGBA, anti-aliased) and
DIR/rechtwinkliges-zuvazaz.ico (one 64 x 64 image, 8 bits per pixel with a
256-colour palette and a 1-bit transparency mask). Default DIR:
resources/icons. Standard library only; the output is the same on every run.
"""
import argparse
import math
import pathlib
import struct
import sys
import zlib

REPO = pathlib.Path(__file__).resolve().parents[2]
DEFAULT_OUT = REPO / "resources" / "icons"
NAME = "rechtwinkliges-zuvazaz"

SIZE = 64
MARGIN = 1.5
SUPERSAMPLE = 4                 # 4 x 4 samples per pixel
OUTLINE_WIDTH = 1.0             # pixels

YELLOW = (255, 255, 0)
RED = (255, 0, 0)
GREEN = (0, 128, 0)
BLUE = (0, 0, 255)
BLACK = (0, 0, 0)


def figure():
    """Shapes in drawing order, each (colour, polygon), in pixel coordinates.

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
    scale = (SIZE - 2 * MARGIN) / max(max(xs) - min(xs), max(ys) - min(ys))
    ox = (SIZE - (max(xs) - min(xs)) * scale) / 2 - min(xs) * scale
    oy = (SIZE - (max(ys) - min(ys)) * scale) / 2 - min(ys) * scale
    return [(colour, [(x * scale + ox, y * scale + oy) for x, y in poly])
            for colour, poly in shapes]


def inside(poly, x, y):
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def near_edge(poly, x, y):
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % len(poly)]
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        if math.hypot(x1 + t * dx - x, y1 + t * dy - y) <= OUTLINE_WIDTH / 2:
            return True
    return False


def render():
    """Rows of (r, g, b, coverage 0..16) per pixel, coverage in sixteenths."""
    shapes = figure()
    rows = []
    n = SUPERSAMPLE
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            total = [0, 0, 0]
            covered = 0
            for sy in range(n):
                for sx in range(n):
                    x = px + (sx + 0.5) / n
                    y = py + (sy + 0.5) / n
                    colour = None
                    for fill, poly in shapes:
                        if inside(poly, x, y):
                            colour = fill
                        if near_edge(poly, x, y):
                            colour = BLACK
                    if colour is not None:
                        covered += 1
                        for k in range(3):
                            total[k] += colour[k]
            if covered:
                rgb = tuple((total[k] + covered // 2) // covered for k in range(3))
            else:
                rgb = (0, 0, 0)
            row.append(rgb + (covered,))
        rows.append(row)
    return rows


def png(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = bytearray()
    for row in rows:
        raw.append(0)                   # filter type: none
        for r, g, b, cov in row:
            raw += bytes((r, g, b, (cov * 255 + 8) // 16))
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)    # 8-bit RGBA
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
    rows = render()
    args.out.mkdir(parents=True, exist_ok=True)
    (args.out / f"{NAME}.png").write_bytes(png(rows))
    (args.out / f"{NAME}.ico").write_bytes(ico(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
