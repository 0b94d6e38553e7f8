#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference tables for the number core, computed with exact rationals.

    /usr/bin/python3 tools/numref/gen.py

writes, with a fixed seed (the output is the same on every run):

  tests/triangle/data/format_double.tsv    bits<TAB>precision 4<TAB>precision 15
      the general format of doubles (random bit patterns, ties, boundaries,
      powers of ten, subnormals, specials), separator "."
  tests/triangle/data/format_extended.tsv  bits<TAB>precision 4<TAB>precision 15
      the same for 80-bit extended values (the beta label formats one)
  tests/triangle/data/strtofloat.tsv       separator<TAB>text<TAB>extended<TAB>double
      the text-to-number conversion: the extended result and its store into
      a double as hex bit patterns, "OVERFLOW" when the store overflows, or
      "REJECT" in both columns when the text is not a number

The conversion to text rounds the exact value to the 18-digit record (ties to
even), then half away from zero to the precision.  The conversion from text is
simulated step by step as the program does it: the digits accumulated as
value * 10 + digit with every operation rounded to a 64-bit significand, then
at most three multiplications or divisions by the extended powers of ten,
each rounded; so the table gives what that algorithm yields, which for long
digit strings is not always the double nearest to the decimal value.

Texts are written with \\\\, \\t and \\xHH escapes for every byte outside
printable ASCII.
"""

import os
import random
import sys
from fractions import Fraction

from binfloat import DBL, EXT, INF, dbl_bits, dbl_from_bits, ext_bits, ext_from_bits

sys.set_int_max_str_digits(0)  # exact values of extended numbers have ~5000 digits

SEED = 20240531
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "triangle", "data"))


# --------------------------------------------------------------------------
# Number to text: the general format


def general(negative, mag, precision, sep="."):
    """The general format of the value (negative, mag) with `precision` digits."""
    if mag is None:
        return "NAN"
    if mag == INF:
        return "-INF" if negative else "INF"
    if mag == 0:
        return "0"
    p = min(max(precision, 2), 18)
    # E with 10^(E-1) <= mag < 10^E.
    e = len(str(mag.numerator)) - len(str(mag.denominator))
    while Fraction(10) ** e <= mag:
        e += 1
    while Fraction(10) ** (e - 1) > mag:
        e -= 1
    # The 18-digit record, rounded to nearest with ties to even.
    scaled = mag * Fraction(10) ** (18 - e)
    record, rest = divmod(scaled.numerator, scaled.denominator)
    if 2 * rest > scaled.denominator or (2 * rest == scaled.denominator and record % 2 == 1):
        record += 1
    if record == 10 ** 18:
        record = 10 ** 17
        e += 1
    digits = str(record)
    assert len(digits) == 18
    # Half away from zero on the record.
    head = int(digits[:p])
    if p < 18 and digits[p] >= "5":
        head += 1
        if head == 10 ** p:
            head = 10 ** (p - 1)
            e += 1
    digits = str(head).rstrip("0")
    out = "-" if negative else ""
    if -3 <= e <= p:
        if e <= 0:
            out += "0" + sep + "0" * (-e) + digits
        else:
            whole = digits[:e].ljust(e, "0")
            out += whole
            if len(digits) > e:
                out += sep + digits[e:]
    else:
        out += digits[0]
        if len(digits) > 1:
            out += sep + digits[1:]
        out += "E" + str(e - 1)
    return out


def dbl_value(bits):
    return dbl_from_bits(bits)


def nearest_double(x):
    """Bit pattern of the double nearest to the non-negative Fraction x."""
    r, overflow = DBL.round(x)
    assert not overflow
    return int(dbl_bits(False, r), 16)


def format_rows_double(rng):
    values = []

    def add(bits):
        values.append(bits & ((1 << 64) - 1))

    def add_fraction(x, neighbours=0):
        b = nearest_double(x)
        for d in range(-neighbours, neighbours + 1):
            if 0 <= b + d < 0x7FF0000000000000:
                add(b + d)

    # Specials and the ends of the range.
    for b in (0, 1 << 63, 0x7FF0000000000000, 0xFFF0000000000000, 0x7FF8000000000000,
              1, 0x000FFFFFFFFFFFFF, 0x0010000000000000, 0x7FEFFFFFFFFFFFFF,
              0x8000000000000001, 0xFFEFFFFFFFFFFFFF):
        add(b)
    # Random bit patterns across the whole range, both signs.
    while len(values) < 4500:
        b = rng.getrandbits(64)
        if (b >> 52) & 0x7FF != 0x7FF:
            add(b)
    # Values of ordinary size (what the labels mostly show).
    for _ in range(1500):
        m = rng.getrandbits(52) | (1 << 52)
        q = rng.randint(-80, 60)
        add(nearest_double(m * Fraction(2) ** q) | (rng.getrandbits(1) << 63))
    # Short decimals, as typed or as stepped by the animation.
    for _ in range(1200):
        k = rng.randint(1, 7)
        mant = rng.randint(1, 10 ** k - 1)
        add_fraction(Fraction(mant, 10 ** rng.randint(0, 9)))
    # Ties at precision 4 and 15: d1..dP 5 (exact decimal), and the doubles around it.
    for p in (4, 15):
        for _ in range(500):
            mant = rng.randint(10 ** (p - 1), 10 ** p - 1) * 10 + 5
            add_fraction(mant * Fraction(10) ** rng.randint(-25, 25), neighbours=1)
    # Ties of the 18-digit record itself: m / 2^k (m odd) with exactly 19
    # significant digits, the last a 5.
    count = 0
    while count < 600:
        k = rng.randint(3, 27)
        lo = -(-10 ** 18 // 5 ** k)
        hi = min((10 ** 19 - 1) // 5 ** k, 2 ** 53 - 1)
        if lo > hi:
            continue
        m = rng.randint(lo, hi) | 1
        if m > hi:
            continue
        x = m * Fraction(1, 2 ** k)
        assert len(str(m * 5 ** k)) == 19
        add(nearest_double(x))
        count += 1
    # Powers of ten and their neighbours, across the whole double range.
    for k in range(-324, 309):
        add_fraction(Fraction(10) ** k, neighbours=2)
    # The boundaries of fixed notation, and where rounding moves the exponent.
    for x in ("0.0001", "0.00009999", "0.000099995", "0.00009999499999", "9999.4",
              "9999.5", "9999.49999999", "10000", "1e15", "999999999999999.5",
              "999999999999999.4", "99999999999999.95", "123456789012345.6", "0.00012345",
              "1234.5", "12345.6", "0.0000123", "100000", "1e14", "1e16"):
        add_fraction(Fraction(x), neighbours=3)
    for base in (Fraction(1, 10 ** 4), Fraction(10 ** 4), Fraction(10 ** 15)):
        for _ in range(100):
            add_fraction(base * (1 + Fraction(rng.randint(-10 ** 6, 10 ** 6), 10 ** 12)))
    # Subnormals.
    for _ in range(600):
        add(rng.getrandbits(52) | (rng.getrandbits(1) << 63))
    for b in range(1, 40):
        add(b)
    # The values the animation writes: k * 0.05 stepped in extended precision.
    step, _ = EXT.round(Fraction(1, 20))
    for sign, steps in ((-1, 59), (1, 200)):
        x = Fraction(3)
        for _ in range(steps):
            s, _ = EXT.round(x + sign * step)
            x, _ = DBL.round(s)
            add(int(dbl_bits(False, x), 16))
    add(nearest_double(Fraction(3) - Fraction(5, 100)))
    add(nearest_double(Fraction(3, 10)) + 1)  # 0.30000000000000004

    rows = []
    seen = set()
    for b in values:
        if b in seen:
            continue
        seen.add(b)
        neg, mag = dbl_value(b)
        rows.append("%016X\t%s\t%s" % (b, general(neg, mag, 4), general(neg, mag, 15)))
    return rows


def format_rows_extended(rng):
    values = []
    # Random 80-bit patterns (canonical: integer bit set unless denormal).
    for _ in range(1200):
        word = rng.getrandbits(16)
        if word & 0x7FFF == 0x7FFF:
            continue
        m = rng.getrandbits(64)
        if word & 0x7FFF == 0:
            m &= (1 << 63) - 1
        else:
            m |= 1 << 63
        values.append((word, m))
    # beta = 90 - alpha with alpha a double in (0, 90): extended differences.
    for _ in range(800):
        alpha = Fraction(rng.randint(1, 89 * 10 ** 6), 10 ** 6) + Fraction(rng.randint(0, 999), 10 ** 12)
        a, _ = DBL.round(alpha)
        beta, _ = EXT.round(90 - a)
        bits = ext_bits(False, beta)
        values.append((int(bits[:4], 16), int(bits[4:], 16)))
    # Extended values near ties of the 18-digit record and near fixed-notation bounds.
    for x in (Fraction(1, 10 ** 4), Fraction(10 ** 4), Fraction(10 ** 15), Fraction(99995, 10 ** 9)):
        r, _ = EXT.round(x)
        bits = int(ext_bits(False, r), 16)
        for d in range(-3, 4):
            b = bits + d
            values.append((b >> 64, b & ((1 << 64) - 1)))
    rows = []
    seen = set()
    for word, m in values:
        if (word, m) in seen:
            continue
        seen.add((word, m))
        neg, mag = ext_from_bits(word, m)
        rows.append("%04X%016X\t%s\t%s" % (word, m, general(neg, mag, 4), general(neg, mag, 15)))
    return rows


# --------------------------------------------------------------------------
# Text to number


def ext_round(x):
    """Rounds a non-negative Fraction (or INF) to extended; INF marks an overflow."""
    if x == INF:
        return INF
    r, overflow = EXT.round(x)
    return INF if overflow else r


POW_CACHE = {}
STATS = {}


def ext_pow10(k):
    if k not in POW_CACHE:
        POW_CACHE[k] = INF if k >= 5120 else ext_round(Fraction(10) ** k)
    return POW_CACHE[k]


def str_to_float(text, sep):
    """Text (bytes) and separator (bytes) to (negative, extended magnitude,
    exact decimal magnitude), or None when the text is rejected."""
    n = len(text)
    i = 0
    while i < n and text[i] == 0x20:
        i += 1
    negative = False
    if i < n and text[i] in b"+-":
        negative = text[i] == ord("-")
        i += 1
    digits = []
    consumed = False
    while i < n and 0x30 <= text[i] <= 0x39:
        digits.append(text[i] - 0x30)
        i += 1
        consumed = True
    fraction_digits = 0
    if text.startswith(sep, i):
        i += len(sep)
        consumed = True
        while i < n and 0x30 <= text[i] <= 0x39:
            digits.append(text[i] - 0x30)
            fraction_digits += 1
            i += 1
    if not consumed:
        return None
    exponent = 0
    if i < n and text[i] in b"Ee":
        i += 1
        exp_negative = False
        if i < n and text[i] in b"+-":
            exp_negative = text[i] == ord("-")
            i += 1
        while i < n and 0x30 <= text[i] <= 0x39 and exponent < 500:
            exponent = exponent * 10 + (text[i] - 0x30)
            i += 1
        if exp_negative:
            exponent = -exponent
    while i < n and text[i] == 0x20:
        i += 1
    if i != n:
        return None
    k = exponent - fraction_digits
    exact = int("".join(map(str, digits)) or "0") * Fraction(10) ** k
    value = Fraction(0)
    for d in digits:
        value = ext_round(value * 10)
        if value == INF:
            return None  # the overflow flag rejects the text
        value = ext_round(value + d)
        if value == INF:
            return None
    a = abs(k)
    for f in (a % 32, 32 * ((a // 32) % 16), 512 * (a // 512)):
        if f == 0:
            continue
        p = ext_pow10(f)
        if k > 0:
            assert p != INF
            value = ext_round(value * p)
            if value == INF:
                return None
        else:
            value = Fraction(0) if p == INF else ext_round(value / p)
    return negative, value, exact


def escape(text):
    out = []
    for b in text:
        if b == 0x5C:
            out.append("\\\\")
        elif b == 0x09:
            out.append("\\t")
        elif 0x20 <= b < 0x7F:
            out.append(chr(b))
        else:
            out.append("\\x%02X" % b)
    return "".join(out)


SEPARATORS = [".", ",", "\u066b", "\u2396"]


def random_text(rng, sep):
    """A random text, mostly numbers of many shapes, some near misses."""
    kind = rng.random()

    def digits(lo, hi):
        return "".join(rng.choice("0123456789") for _ in range(rng.randint(lo, hi)))

    if kind < 0.55:
        # [blanks][sign] int [sep frac] [exp][blanks]
        s = " " * (rng.random() < 0.1) * rng.randint(1, 3)
        s += rng.choice(["", "", "", "+", "-"])
        s += digits(0 if rng.random() < 0.2 else 1, 22)
        if rng.random() < 0.6:
            s += sep + digits(0, 22)
        if not any(c.isdigit() for c in s) and sep not in s:
            s += digits(1, 3)
        if rng.random() < 0.6:
            s += rng.choice("Ee") + rng.choice(["", "", "+", "-"])
            r = rng.random()
            if r < 0.7:
                s += str(rng.randint(0, 330))
            elif r < 0.9:
                s += str(rng.randint(0, 4999))
            else:
                s += "0" * rng.randint(1, 6) + str(rng.randint(0, 600))
        s += " " * (rng.random() < 0.1) * rng.randint(1, 3)
        return s
    if kind < 0.70:
        # Long digit strings: the accumulation rounds at every step.
        s = digits(19, 45)
        if rng.random() < 0.5:
            cut = rng.randint(0, len(s))
            s = s[:cut] + sep + s[cut:]
        if rng.random() < 0.5:
            s += "e" + rng.choice(["", "-"]) + str(rng.randint(0, 400))
        return s
    if kind < 0.80:
        # Near the ends of the double and extended ranges.
        base = rng.choice(["1.7976931348623157", "1.7976931348623158", "1.797693134862315807",
                           "2.2250738585072014", "4.9406564584124654", "2.4703282292062327",
                           "2.4703282292062328", "1.18973149535723176502", "3.6451995318824746",
                           "1.8225997659412373", "1", "9.99999999999999999999"])
        e = rng.choice(["e308", "e-308", "e-324", "e4932", "e-4951", "e-4950", "e309",
                        "e-323", "e4931", "e-4940", "e-400", "e1234"])
        return base.replace(".", sep) + e
    if kind < 0.90:
        # Junk from the alphabet of numbers: mostly rejected.
        alphabet = "0123456789  +-eE" + sep + ".,\tx"
        return "".join(rng.choice(alphabet) for _ in range(rng.randint(0, 8)))
    # Short decimals as the animation writes and re-reads them.
    return "%d%s%02d" % (rng.randint(0, 7), sep, rng.randint(0, 99))


FIXED_TEXTS = [
    "3", " 3 ", "\t3", "3\t", ".", "5.", ".5", "", "+", "-", "E5", "e5", "1e", "1e+",
    "2E+3", "12e-1", "1e1234", "1e12345", "1e-5000", "1e-400", "-0", "1.000", "1,000",
    "3,5", "3.5", "abc", " x", "1e499", "1e4990", "1e4999", "1e5000", "1e0000000005",
    "+.", "-.", " - 3", "--3", "3e-", "3e--1", "0e4999", "1e-4999", "1e-4950", "1e-4951",
    "0.1", "0.05", "2.95", "6.05", "1E155", "1E309", "1e308", "1.8e308",
    "0." + "0" * 6000 + "1", "1" * 4932, "1" * 4933, "1" * 5000, "0." + "1" * 5000,
    "12345678901234567890123456789", "0.1e-4990", "123456789e-4960",
]


def text_rows(rng):
    cases = []
    for sep in SEPARATORS:
        for t in FIXED_TEXTS:
            cases.append((sep, t))
            cases.append((sep, t.replace(".", sep)))
    for _ in range(13000):
        sep = rng.choices(SEPARATORS, weights=[6, 3, 1, 1])[0]
        t = random_text(rng, sep)
        if rng.random() < 0.05:  # the other separators inside
            t = t.replace(sep, rng.choice(SEPARATORS))
        cases.append((sep, t))
    rows = []
    seen = set()
    STATS["differs from nearest"] = 0
    STATS["accepted"] = 0
    for sep, t in cases:
        if (sep, t) in seen:
            continue
        seen.add((sep, t))
        tb = t.encode("utf-8")
        r = str_to_float(tb, sep.encode("utf-8"))
        if r is None:
            ext, dbl = "REJECT", "REJECT"
        else:
            neg, mag, exact = r
            ext = ext_bits(neg, mag)
            stored, overflow = DBL.round(mag)
            dbl = "OVERFLOW" if overflow else dbl_bits(neg, stored)
            nearest, nearest_overflow = DBL.round(exact)
            STATS["accepted"] += 1
            if (nearest_overflow, nearest) != (overflow, stored):
                STATS["differs from nearest"] += 1
        rows.append("%X\t%s\t%s\t%s" % (ord(sep), escape(tb), ext, dbl))
    return rows


def write(name, header, rows):
    with open(os.path.join(OUT, name), "w", encoding="ascii", newline="\n") as f:
        f.write(header + "\n")
        for r in rows:
            f.write(r + "\n")
    print("%s: %d rows" % (name, len(rows)))


def main():
    os.makedirs(OUT, exist_ok=True)
    write("format_double.tsv", "# double bits\tprecision 4\tprecision 15",
          format_rows_double(random.Random(SEED)))
    write("format_extended.tsv", "# extended bits (sign/exponent, significand)\tprecision 4\tprecision 15",
          format_rows_extended(random.Random(SEED + 1)))
    write("strtofloat.tsv", "# separator code point\ttext\textended bits\tdouble bits",
          text_rows(random.Random(SEED + 2)))
    print("strtofloat.tsv: %d accepted texts, %d of them stored as a double other than "
          "the one nearest to their decimal value" % (STATS["accepted"], STATS["differs from nearest"]))


if __name__ == "__main__":
    main()
