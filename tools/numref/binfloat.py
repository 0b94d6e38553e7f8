# SPDX-License-Identifier: GPL-3.0-or-later
"""Exact binary floating point on rationals, for the reference tables.

A value is a pair (negative, magnitude) where magnitude is a Fraction or INF.
Rounding is always to nearest with ties to even, with gradual underflow and
overflow to infinity, as the hardware does with every fault masked.
"""

from fractions import Fraction

INF = "inf"


class Format:
    """A binary format with `bits` significand bits (hidden bit included)."""

    def __init__(self, name, bits, min_quantum, max_exponent):
        self.name = name
        self.bits = bits
        # Smallest exponent of the last significand bit (the subnormal quantum).
        self.min_quantum = min_quantum
        # Values >= 2**max_exponent are beyond the range.
        self.max_exponent = max_exponent
        self.max_finite = (2 ** bits - 1) * Fraction(2) ** (max_exponent - bits)

    def round(self, x):
        """Rounds the non-negative Fraction x; returns (magnitude, overflowed)."""
        if x == 0:
            return Fraction(0), False
        num, den = x.numerator, x.denominator
        # q such that 2**(bits-1) <= x / 2**q < 2**bits, but never below the quantum.
        q = num.bit_length() - den.bit_length() - self.bits
        while True:
            scaled = x / (Fraction(2) ** q)
            if scaled >= 2 ** self.bits:
                q += 1
            elif scaled < 2 ** (self.bits - 1):
                q -= 1
            else:
                break
        q = max(q, self.min_quantum)
        scaled = x / (Fraction(2) ** q)
        m, rest = divmod(scaled.numerator, scaled.denominator)
        twice = 2 * rest
        if twice > scaled.denominator or (twice == scaled.denominator and m % 2 == 1):
            m += 1
        r = m * Fraction(2) ** q
        if r > self.max_finite:
            return INF, True
        return r, False


# x87 extended: 64-bit significand with explicit integer bit, exponent bias 16383.
EXT = Format("extended", 64, -16445, 16384)
# IEEE binary64.
DBL = Format("double", 53, -1074, 1024)


def ext_bits(negative, mag):
    """The 80-bit pattern as 20 hex digits: sign/exponent word, then significand."""
    if mag == INF:
        return "%04X%016X" % ((0x8000 if negative else 0) | 0x7FFF, 1 << 63)
    sign = 0x8000 if negative else 0
    if mag == 0:
        return "%04X%016X" % (sign, 0)
    m, q = _significand(mag, EXT)
    if m < 2 ** 63:  # subnormal (or pseudo-denormal range): biased exponent 0
        assert q == EXT.min_quantum
        return "%04X%016X" % (sign, m)
    biased = q + 63 + 16383
    return "%04X%016X" % (sign | biased, m)


def dbl_bits(negative, mag):
    if mag == INF:
        return "%016X" % ((1 << 63 if negative else 0) | (0x7FF << 52))
    sign = (1 << 63) if negative else 0
    if mag == 0:
        return "%016X" % sign
    m, q = _significand(mag, DBL)
    if m < 2 ** 52:
        assert q == DBL.min_quantum
        return "%016X" % (sign | m)
    biased = q + 52 + 1023
    return "%016X" % (sign | (biased << 52) | (m - 2 ** 52))


def dbl_from_bits(bits):
    """(negative, magnitude) of a binary64 pattern; NaN gives (negative, None)."""
    negative = bool(bits >> 63)
    biased = (bits >> 52) & 0x7FF
    frac = bits & ((1 << 52) - 1)
    if biased == 0x7FF:
        return negative, (INF if frac == 0 else None)
    if biased == 0:
        return negative, frac * Fraction(2) ** -1074
    return negative, (frac + 2 ** 52) * Fraction(2) ** (biased - 1075)


def ext_from_bits(word, mantissa):
    negative = bool(word >> 15)
    biased = word & 0x7FFF
    if biased == 0x7FFF:
        return negative, (INF if mantissa == 1 << 63 else None)
    if biased == 0:
        return negative, mantissa * Fraction(2) ** -16445
    return negative, mantissa * Fraction(2) ** (biased - 16383 - 63)


def _significand(mag, fmt):
    """Integer significand m and quantum exponent q with mag == m * 2**q exactly."""
    r, _ = fmt.round(mag)
    assert r == mag, "value is not representable in " + fmt.name
    q = mag.numerator.bit_length() - mag.denominator.bit_length() - fmt.bits
    q = max(q - 2, fmt.min_quantum)
    while True:
        scaled = mag / (Fraction(2) ** q)
        if scaled.denominator == 1 and scaled.numerator < 2 ** fmt.bits:
            if scaled.numerator >= 2 ** (fmt.bits - 1) or q == fmt.min_quantum:
                return scaled.numerator, q
            q -= 1
        else:
            q += 1
