#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference layouts of the figure, computed independently of the C++ code.

Every operation is done on exact rationals and then rounded to a 64-bit
significand (ties to even), as the x87 extended format does; a stored value is
rounded once more to a double. R(v) rounds to the nearest integer, ties to
even, fails beyond the signed 64-bit range and keeps the low 32 bits.

Prints the rows of reference_layouts.inc:
    /usr/bin/python3 tools/figure/layout_reference.py > tests/figure/reference_layouts.inc
"""
from fractions import Fraction as F
import math
import random


def rnd(x, bits):
    """x rounded to `bits` significant bits, ties to even."""
    x = F(x)
    if x == 0:
        return F(0)
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = x.numerator.bit_length() - x.denominator.bit_length() - bits
    while x / F(2) ** e >= 2 ** bits:
        e += 1
    while x / F(2) ** e < 2 ** (bits - 1):
        e -= 1
    m = x / F(2) ** e
    q = m.numerator // m.denominator
    rem = m - q
    if rem > F(1, 2) or (rem == F(1, 2) and q % 2 == 1):
        q += 1
    return sign * q * F(2) ** e


def ext(x):
    return rnd(x, 64)


def dbl(x):
    return rnd(x, 53)


def ext_sqrt(x):
    """Correctly rounded square root with a 64-bit significand."""
    x = F(x)
    if x < 0:
        raise ArithmeticError("invalid")
    if x == 0:
        return F(0)
    k = 0
    while True:
        n = x * F(4) ** k
        r = math.isqrt(n.numerator // n.denominator)
        if r.bit_length() >= 66:
            break
        k += 1
    exact = F(r * r) == n
    # With at least 66 bits no rounding boundary lies strictly between r and
    # r + 1, so any value inside stands for the inexact root.
    proxy = F(r) if exact else F(r) + F(1, 2)
    return ext(proxy / F(2) ** k)


class Invalid(Exception):
    pass


def R(v):
    v = F(v)
    n = math.floor(v)
    rem = v - n
    if rem > F(1, 2) or (rem == F(1, 2) and n % 2 == 1):
        n += 1
    if n < -2 ** 63 or n > 2 ** 63 - 1:
        raise Invalid()
    return ((n + 2 ** 31) % 2 ** 32) - 2 ** 31


def hypotenuse(a, b):
    """c as the recalculation stores it: sqrt(a*a + b*b), all in extended."""
    a, b = F(a), F(b)
    return dbl(ext_sqrt(ext(ext(a * a) + ext(b * b))))


def layout(W, H, s, b, c):
    """Coordinates in the order the drawing converts them, and the step of
    the first conversion that fails (None when none does)."""
    b, c = F(b), F(c)
    q = dbl(ext(ext(b * b) / c))
    cmq = ext(c - q)
    p = dbl(cmq)
    h = dbl(ext_sqrt(ext(cmq * q)))
    out = {"lengths": [p_ for p_ in (q, p, h)]}
    step = 4
    try:
        sc = ext(s * c)
        x0 = R(ext(ext(W - sc) / 2))
        y0 = R(ext(ext(ext(ext(H - c) - h) + 50) / 2))
        xB = R(ext(x0 + sc))
        xF = R(ext(x0 + ext(s * q)))
        yC = R(ext(y0 - ext(s * h)))
        yD = R(ext(y0 + sc))
        out["origin"] = [x0, y0, xB, xF, yC, yD]
        step = 6
        ch = ext(c + h)
        out["squareA"] = [
            R(ext(x0 + ext(ch * s))), R(ext(y0 - ext(s * p))),
            R(ext(x0 + ext(ext(ch - p) * s))), R(ext(y0 - ext(ext(p + h) * s))),
        ]
        step = 7
        out["squareB"] = [
            R(ext(x0 + ext(ext(q - h) * s))), R(ext(y0 - ext(ext(q + h) * s))),
            R(ext(x0 - ext(s * h))), R(ext(y0 - ext(s * q))),
        ]
        step = 10
        half = ext(c / 2)
        out["arc"] = [R(ext(y0 - ext(half * s))), R(ext(y0 + ext(half * s)))]
        step = 11
        out["letters"] = [
            R(ext(ext(x0 + sc) + 5)),
            R(ext(ext(x0 + ext(s * q)) - 5)),
            R(ext(ext(y0 - ext(s * h)) - 36)),
        ]
        step = None
    except Invalid:
        pass
    return out, step


def cases():
    yield "legs 3 4 scale 40", 791, 612, 40, 3, 4
    yield "legs 1 1 scale 100", 791, 612, 100, 1, 1
    yield "legs 15 20 scale 5", 791, 612, 5, 15, 20
    yield "legs 0.05 6 scale 100", 791, 612, 100, 0.05, 6
    yield "legs 6 0.05 scale 100", 791, 612, 100, 6, 0.05
    yield "legs 2.95 4 scale 57", 791, 612, 57, 2.95, 4
    yield "legs 1e-5 1e-5 scale 5", 791, 612, 5, 1e-5, 1e-5
    yield "legs 1e-300 4 scale 40", 791, 612, 40, 1e-300, 4
    yield "legs 1e9 3 scale 100", 791, 612, 100, 1e9, 3
    yield "legs 3 1e9 scale 100", 791, 612, 100, 3, 1e9
    yield "legs 1e15 1e15 scale 100", 791, 612, 100, 1e15, 1e15
    yield "legs 1e17 1e17 scale 40", 791, 612, 40, 1e17, 1e17
    yield "legs 3e16 7e16 scale 99", 791, 612, 99, 3e16, 7e16
    yield "legs 1e18 1e18 scale 40", 791, 612, 40, 1e18, 1e18
    yield "legs 1e18 1e18 scale 5", 791, 612, 5, 1e18, 1e18
    yield "legs 1e18 1 scale 5", 791, 612, 5, 1e18, 1
    yield "legs 1 1e18 scale 5", 791, 612, 5, 1, 1e18
    yield "legs 3 4 scale 40 area 0x0", 0, 0, 40, 3, 4
    yield "legs 3 4 scale 40 area 1x1", 1, 1, 40, 3, 4
    yield "legs 3 4 scale 100 area 3840x2160", 3840, 2160, 100, 3, 4
    # h' must use c - q unrounded: with these legs sqrt(p' * q) would differ.
    yield "legs 0.07 0.03 scale 100 (h' from unrounded c - q)", 791, 612, 100, 0.07, 0.03
    # Each formula against its shortcut: legs and scales for which a value
    # formed as the formula groups it lands on a tie (or the regrouped value
    # falls on the other side of one), so that the shortcut is one pixel off.
    # Ties go to even, so R(v + n) = R(v) + n only for even n.
    yield "tie legs 1.2 0.9 scale 7 (B.x: R((x0 + s c) + 5), not xB + 5)", 791, 612, 7, 1.2, 0.9
    yield "tie legs 2.5 6 scale 71 (xB: R(x0 + s c), not x0 + R(s c); yD likewise)", 791, 612, 71, 2.5, 6.0
    yield "tie legs 3.8 2.85 scale 10 (yD: R(y0 + s c), not y0 + R(s c))", 791, 612, 10, 3.8, 2.85
    yield "tie s q (C.x: R((x0 + s q) - 5), not xF - 5)", 791, 612, 16, 1.3801405451337605, 4.0
    yield "tie s q (xF: R(x0 + s q), not x0 + R(s q))", 791, 612, 16, 1.584830283580005, 4.0
    yield "tie s q (square over b, 3rd point: R(y0 - s q), not y0 - R(s q))", 791, 612, 32, 1.0616795163799424, 3.0
    yield "tie s h (yC: R(y0 - s h), not y0 - R(s h))", 791, 612, 16, 2.66657850511059, 4.0
    yield "tie s h (square over b, 3rd point: R(x0 - s h), not x0 - R(s h))", 791, 612, 16, 1.5021399875174846, 4.0
    yield "tie s p (square over a, 2nd point: R(y0 - s p), not y0 - R(s p))", 791, 612, 16, 2.721865697664872, 4.0
    yield "grouping (square over a, 3rd point: x0 + ((c + h) - p) s, not x0 + (c + h) s - p s)", \
        791, 612, 100, 4.0, 0.05426878636631132
    yield "grouping (square over a, 3rd point: y0 - (p + h) s, not y0 - s p - s h)", \
        791, 612, 83, 5.0, 0.03021230932265289
    yield "grouping (square over a, 2nd point: x0 + (c + h) s, not x0 + c s + h s)", \
        791, 612, 64, 2.6171274993122378, 6.000000000106165e-05
    yield "tie c s / 2 (arc: R(y0 -+ (c / 2) s), not y0 -+ R((c / 2) s))", 791, 612, 42, 6.0, 2.5
    rng = random.Random(20240521)
    for i in range(16):
        a = float(f"{rng.uniform(0.5, 6.0):.2f}")
        bb = float(f"{rng.uniform(0.5, 6.0):.2f}")
        s = rng.randint(5, 100)
        W = rng.randint(0, 2000)
        H = rng.randint(0, 1500)
        yield f"random {i} legs {a!r} {bb!r} scale {s} area {W}x{H}", W, H, s, a, bb
    for i in range(8):
        a = 10.0 ** rng.uniform(-3, 17.5)
        bb = 10.0 ** rng.uniform(-3, 17.5)
        s = rng.randint(5, 100)
        yield f"random wide {i} scale {s}", 791, 612, s, a, bb


def ints(values):
    return "{" + ", ".join(str(v) for v in values) + "}"


def main():
    print("// SPDX-License-Identifier: GPL-3.0-or-later")
    print("// Generated by tools/figure/layout_reference.py (exact rational arithmetic")
    print("// rounded as the extended format rounds); do not edit by hand.")
    print("// name, W, H, s, b, c, q, p', h', failing step (0: none),")
    print("// origin {x0, y0, xB, xF, yC, yD}, square over a {x2, y2, x3, y3},")
    print("// square over b {x2, y2, x3, y3}, arc {top, bottom}, letters {xB, xC, yC}")
    for name, W, H, s, a, b in cases():
        c = hypotenuse(a, b)
        out, step = layout(W, H, s, b, c)
        fields = [
            '"' + name + '"', str(W), str(H), str(s),
            float(b).hex(), float(c).hex(),
            *[float(v).hex() for v in out["lengths"]], str(step or 0),
            ints(out.get("origin", [])), ints(out.get("squareA", [])),
            ints(out.get("squareB", [])), ints(out.get("arc", [])),
            ints(out.get("letters", [])),
        ]
        print("{" + ", ".join(fields) + "},")


if __name__ == "__main__":
    main()


def find_h_case():
    """Legs for which sqrt((c - q) q) and sqrt(p' q) round to different doubles."""
    for i in range(1, 600):
        for j in range(1, 600):
            a, b = i / 100, j / 100
            bb, cc = F(b), hypotenuse(a, b)
            q = dbl(ext(ext(bb * bb) / cc))
            cmq = ext(cc - q)
            if cmq == dbl(cmq):
                continue
            if dbl(ext_sqrt(ext(cmq * q))) != dbl(ext_sqrt(ext(dbl(cmq) * q))):
                return a, b
    return None
