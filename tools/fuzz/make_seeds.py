#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpora of the fuzz targets from the documented examples.

    tools/fuzz/make_seeds.py            (rewrites fuzz/seeds/strtofloat/, floattostr/, figure/)
    tools/fuzz/make_seeds.py --out DIR  (writes them below DIR instead)

strtofloat: one separator byte ('0' is ".", '1' is ","), then the text.
floattostr: precision byte, separator/mode byte, digits byte, 8-byte double.
figure:     two 8-byte doubles (legs a and b), scale byte, view byte, width
            and height bytes (see fuzz_figure.cpp).
"""
import hashlib
import os
import struct
import sys

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fuzz", "seeds")

TEXTS_POINT = [
    "3", "4", " 3 ", "3\t", "\t3", ".", "5.", ".5", "", "+", "-", "E5", "e5",
    "1e", "1e+", "2E+3", "12e-1", "1e1234", "1e12345", "1e-5000", "1e-400",
    "1E-400", "-0", "0", "-2", "1.000", "1,000", "3,5", "3.5", " x", "x", "abc",
    "1E155", "1e309", "1e308", "1.7976931348623157e308", "1.7976931348623159e308",
    "4.9e-324", "2.95", "0.05", "0.02", "6.05", "10", "0.1", "0.30000000000000004",
    "2.77487993520509E-18", "123456789012345678901234567890", "0." + "0" * 60 + "1",
    "9" * 40 + "e-4999", "1e4999", "1e-4999", "1e4932", "-1e-4951", "00000000001e0001",
    "1e0000000000000005", "+.e", "-.E-", "1..2", "1e5e5", "1e+-5", "  -7.25e+2  ",
    "36.87", "1.235E4", "9999.5",
    # digits enough to leave the extended range while they are accumulated,
    # and fraction digits enough to need a power of ten beyond it
    "7" * 4940, "0." + "0" * 5200 + "1", "9" * 4000 + "." + "9" * 200 + "e-4999",
]
TEXTS_COMMA = ["3,5", "3.5", "1,000", "1.000", ",5", "5,", ",", "36,87", "-0,0e-1"]

DOUBLES = [
    5, 6, 36.86989764584402, 53.13010235415598, 1.8, 2.4000000000000004,
    7.0710678118654755, 12345.6, 0.0000123, 100000, 0.0001, 0.00012345, 1234.5,
    9999.4, 9999.5, 1e15, 123456789012345.6, -2.5, 0.0, -0.0, 0.00009999,
    0.30000000000000004, 2.95, 2.77487993520509e-18, 1e155, 1.4142135623730951,
    0.7071067811865476, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
    float("inf"), float("-inf"), float("nan"), 999999999999999.9, 0.00099995,
]

FIGURE = [  # a, b, scale, view
    (3, 4, 40, 0), (3, 4, 40, 1), (3, 4, 42, 0), (15, 20, 5, 0), (1, 1, 40, 0),
    (1e17, 1e17, 40, 0), (1e18, 1e18, 40, 1), (1e-320, 1e-320, 100, 0),
    (0.5, 6, 100, 1), (6.05, 4, 5, 0), (1e150, 1e-150, 40, 0),
]


def write(folder, name, data):
    path = os.path.join(HERE, folder)
    os.makedirs(path, exist_ok=True)
    digest = hashlib.sha1(data).hexdigest()[:12]
    with open(os.path.join(path, f"{name}-{digest}"), "wb") as f:
        f.write(data)


def main():
    global HERE
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        HERE = sys.argv[2]
    for folder in ("strtofloat", "floattostr", "figure"):
        path = os.path.join(HERE, folder)
        if os.path.isdir(path):
            for f in os.listdir(path):
                os.remove(os.path.join(path, f))
    for t in TEXTS_POINT:
        write("strtofloat", "point", b"0" + t.encode())
    for t in TEXTS_COMMA:
        write("strtofloat", "comma", b"1" + t.encode())
    for v in DOUBLES:
        payload = struct.pack("<d", v)
        for precision in (4, 15):
            write("floattostr", "p%d" % precision, bytes([precision + 2, 0, 2]) + payload)
        write("floattostr", "comma", bytes([4 + 2, 1, 2]) + payload)
    for a, b, scale, view in FIGURE:
        for width, height in ((64, 48), (1, 1), (0, 5)):
            write("figure", "legs", struct.pack("<dd", a, b) + bytes([scale - 5, view, width, height]))


if __name__ == "__main__":
    main()
