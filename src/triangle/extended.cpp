// SPDX-License-Identifier: GPL-3.0-or-later
// The software Extended (extended.h, RZ_SOFT_EXTENDED=1).
//
// Conversions between the format and integers or doubles are done here on the
// bit patterns. The operations +, -, *, /, sqrt and atan2 are computed by MPFR
// at 64 bits of precision in the x87 exponent range (a value m * 2^e with
// 0.5 <= m < 1 has -16444 <= e <= 16384), each result rounded once to
// nearest, ties to even; mpfr_subnormalize then rounds a result below 2^-16382
// to the fewer bits a subnormal keeps, without rounding twice. The flags are
// those the x87 unit raises with every exception masked: invalid (a NaN made
// from operands that are not NaNs: inf - inf, 0 * inf, 0/0, inf/inf, sqrt of
// a negative), zero-divide (finite nonzero / 0), overflow, underflow (tiny
// and inexact) and inexact.
//
// Atan2 is MPFR's correctly rounded arc tangent. The x87 FPATAN instruction
// is specified to less than one unit in the last place, not to correct
// rounding, and processors differ in the last bit where the exact value lies
// very near the midpoint of two neighbours; see ArcSin in numtext.cpp.
#include "extended.h"

#if RZ_SOFT_EXTENDED

#include "fpu.h"

#include <mpfr.h>

#include <cstring>

namespace rz {

namespace detail {
unsigned& SoftFlags() noexcept
{
    thread_local unsigned flags = 0;
    return flags;
}
} // namespace detail

namespace {

constexpr int kBias = 16383;
constexpr std::uint64_t kTop = 1ULL << 63;
constexpr std::uint64_t kQuiet = 1ULL << 62;

void RaiseSoft(unsigned flags)
{
    detail::SoftFlags() |= flags;
}

// The default NaN of an invalid operation (the x87 "real indefinite").
constexpr Extended kIndefinite = Extended::FromBits(0xFFFF, 0xC000000000000000ULL);

bool IsSignaling(Extended v)
{
    return IsNan(v) && (v.Significand() & kQuiet) == 0;
}

Extended Quieted(Extended v)
{
    return Extended::FromBits(v.SignExponent(), v.Significand() | kQuiet);
}

// A finite nonzero value as m * 2^(e - 63) with bit 63 of m set.
struct Unpacked {
    bool negative;
    std::uint64_t m;
    int e;
};

Unpacked Unpack(Extended v)
{
    Unpacked u{SignBit(v), v.Significand(), 0};
    const int biased = v.SignExponent() & 0x7FFF;
    u.e = (biased == 0 ? 1 : biased) - kBias;
    const int shift = std::countl_zero(u.m);  // subnormals (and unnormals) normalized
    u.m <<= shift;
    u.e -= shift;
    return u;
}

bool IsZero(Extended v)
{
    return (v.SignExponent() & 0x7FFF) != 0x7FFF && v.Significand() == 0;
}

// Rounds m * 2^-shift to an integer, nearest, ties to even, shift >= 0;
// `inexact` tells whether bits were lost.
std::uint64_t RoundShift(std::uint64_t m, int shift, bool& inexact)
{
    if (shift == 0) {
        inexact = false;
        return m;
    }
    if (shift > 64) {
        inexact = m != 0;
        return 0;
    }
    const std::uint64_t q = shift == 64 ? 0 : m >> shift;
    const std::uint64_t rest = shift == 64 ? m : m & ((1ULL << shift) - 1);
    const std::uint64_t half = 1ULL << (shift - 1);
    inexact = rest != 0;
    if (rest > half || (rest == half && (q & 1)))
        return q + 1;
    return q;
}

// The MPFR side: three numbers per thread at 64 bits, and the exponent range
// of the format around each operation.
struct Work {
    mpfr_t a, b, r, t;
    Work() { mpfr_inits2(64, a, b, r, t, static_cast<mpfr_ptr>(nullptr)); }
    ~Work() { mpfr_clears(a, b, r, t, static_cast<mpfr_ptr>(nullptr)); }
    Work(const Work&) = delete;
    Work& operator=(const Work&) = delete;
};

Work& Numbers()
{
    thread_local Work work;
    return work;
}

class FormatRange {
public:
    FormatRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax())
    {
        mpfr_set_emin(-16444);
        mpfr_set_emax(16384);
    }
    ~FormatRange()
    {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    FormatRange(const FormatRange&) = delete;
    FormatRange& operator=(const FormatRange&) = delete;

private:
    mpfr_exp_t emin_, emax_;
};

// Exact: every value of the format has 64 bits or fewer.
void ToMpfr(mpfr_t out, Extended v)
{
    const int sign = SignBit(v) ? -1 : 1;
    if (IsNan(v)) {
        mpfr_set_nan(out);
    } else if (IsInf(v)) {
        mpfr_set_inf(out, sign);
    } else if (IsZero(v)) {
        mpfr_set_zero(out, sign);
    } else {
        const Unpacked u = Unpack(v);
        mpfr_set_uj_2exp(out, u.m, u.e - 63, MPFR_RNDN);
        if (u.negative)
            mpfr_neg(out, out, MPFR_RNDN);
    }
}

// x is rounded to 64 bits (or fewer for a subnormal) within the format's range.
Extended FromMpfr(mpfr_t x, mpfr_t scratch)
{
    if (mpfr_nan_p(x))
        return kIndefinite;
    const std::uint16_t sign = mpfr_signbit(x) ? 0x8000u : 0u;
    if (mpfr_inf_p(x))
        return Extended::FromBits(static_cast<std::uint16_t>(sign | 0x7FFF), kTop);
    if (mpfr_zero_p(x))
        return Extended::FromBits(sign, 0);
    // |x| = 0.1b...b * 2^E = m * 2^(E - 64) with bit 63 of m set.
    const mpfr_exp_t E = mpfr_get_exp(x);
    mpfr_abs(scratch, x, MPFR_RNDN);
    mpfr_set_exp(scratch, 64);
    const std::uint64_t m = static_cast<std::uint64_t>(mpfr_get_uj(scratch, MPFR_RNDZ));
    const long biased = static_cast<long>(E) - 1 + kBias;
    if (biased >= 1)
        return Extended::FromBits(static_cast<std::uint16_t>(sign | biased), m);
    // A subnormal: m * 2^(E - 64) = (m >> (1 - biased)) * 2^(1 - 16383 - 63),
    // and the bits shifted out are zero after mpfr_subnormalize.
    return Extended::FromBits(sign, m >> (1 - biased));
}

// Rounds the exact result of `op` into the format and raises its flags.
template <class Op>
Extended Compute(Op op, bool operandNaN)
{
    Work& w = Numbers();
    FormatRange range;
    mpfr_clear_flags();
    int ternary = op(w);
    ternary = mpfr_check_range(w.r, ternary, MPFR_RNDN);
    ternary = mpfr_subnormalize(w.r, ternary, MPFR_RNDN);
    unsigned flags = 0;
    if (mpfr_nanflag_p() && !operandNaN)
        flags |= fpu::kInvalid;
    if (mpfr_divby0_p())
        flags |= fpu::kZeroDivide;
    if (mpfr_overflow_p())
        flags |= fpu::kOverflow;
    if (ternary != 0) {
        flags |= fpu::kInexact;
        if (mpfr_underflow_p() || (mpfr_regular_p(w.r) && mpfr_get_exp(w.r) <= -16382))
            flags |= fpu::kUnderflow;
    }
    RaiseSoft(flags);
    return FromMpfr(w.r, w.t);
}

// A NaN operand: the result is that NaN, quieted; a signaling one is invalid.
bool PropagateNaN(Extended x, Extended y, Extended& result)
{
    if (!IsNan(x) && !IsNan(y))
        return false;
    if (IsSignaling(x) || IsSignaling(y))
        RaiseSoft(fpu::kInvalid);
    result = Quieted(IsNan(x) ? x : y);
    return true;
}

template <int (*Fn)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t)>
Extended Binary(Extended x, Extended y)
{
    Extended nan;
    if (PropagateNaN(x, y, nan))
        return nan;
    return Compute(
        [&](Work& w) {
            ToMpfr(w.a, x);
            ToMpfr(w.b, y);
            return Fn(w.r, w.a, w.b, MPFR_RNDN);
        },
        false);
}

// Orders finite and infinite values by their bit patterns; no NaNs.
int Compare(Extended x, Extended y)
{
    if (IsZero(x) && IsZero(y))
        return 0;
    const bool nx = SignBit(x) && !IsZero(x);
    const bool ny = SignBit(y) && !IsZero(y);
    if (nx != ny)
        return nx ? -1 : 1;
    // Magnitudes: exponent field first, then the significand (the encodings
    // the type makes are canonical: bit 63 set exactly for normal values).
    const unsigned ex = x.SignExponent() & 0x7FFFu;
    const unsigned ey = y.SignExponent() & 0x7FFFu;
    const std::uint64_t mx = IsZero(x) ? 0 : x.Significand();
    const std::uint64_t my = IsZero(y) ? 0 : y.Significand();
    int magnitude = 0;
    if (ex != ey)
        magnitude = ex < ey ? -1 : 1;
    else if (mx != my)
        magnitude = mx < my ? -1 : 1;
    return nx ? -magnitude : magnitude;
}

} // namespace

Extended::Extended(long double v)
{
    mpfr_t host;
    mpfr_init2(host, LDBL_MANT_DIG);
    mpfr_set_ld(host, v, MPFR_RNDN);  // exact at the host's precision
    Extended result = Compute([&](Work& work) { return mpfr_set(work.r, host, MPFR_RNDN); },
                              std::isnan(v));
    mpfr_clear(host);
    *this = result;
}

Extended::operator double() const
{
    const std::uint64_t sign = SignBit(*this) ? 1ULL << 63 : 0;
    if (IsNan(*this)) {
        if (IsSignaling(*this))
            RaiseSoft(fpu::kInvalid);
        return BitCast<double>(sign | (0x7FFULL << 52) | (1ULL << 51) |
                                     ((significand_ >> 11) & ((1ULL << 52) - 1)));
    }
    if (IsInf(*this))
        return BitCast<double>(sign | (0x7FFULL << 52));
    if (IsZero(*this))
        return BitCast<double>(sign);
    const Unpacked u = Unpack(*this);
    const std::uint64_t inf = sign | (0x7FFULL << 52);
    bool inexact = false;
    if (u.e >= -1022) {
        std::uint64_t m = RoundShift(u.m, 11, inexact);  // 53 bits, or 2^53 after a carry
        int e = u.e;
        if (m == 1ULL << 53) {
            m >>= 1;
            ++e;
        }
        if (inexact)
            RaiseSoft(fpu::kInexact);
        if (e > 1023) {
            RaiseSoft(fpu::kOverflow | fpu::kInexact);
            return BitCast<double>(inf);
        }
        return BitCast<double>(sign | (static_cast<std::uint64_t>(e + 1023) << 52) |
                                     (m & ((1ULL << 52) - 1)));
    }
    // Below the normal range: multiples of 2^-1074. A carry into bit 52
    // gives the smallest normal double, which the same bits encode.
    const std::uint64_t q = RoundShift(u.m, 63 - 1074 - u.e, inexact);
    if (inexact)
        RaiseSoft(fpu::kInexact | fpu::kUnderflow);
    return BitCast<double>(sign | q);
}

Extended::operator long double() const
{
    if (IsNan(*this))
        return std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    if (IsInf(*this))
        return SignBit(*this) ? -inf : inf;
    if (IsZero(*this))
        return SignBit(*this) ? -0.0L : 0.0L;
    if constexpr (LDBL_MANT_DIG >= 64 && LDBL_MAX_EXP >= 16384 && LDBL_MIN_EXP - LDBL_MANT_DIG <= -16444) {
        const Unpacked u = Unpack(*this);
        const long double magnitude = std::ldexp(static_cast<long double>(u.m), u.e - 63);
        return u.negative ? -magnitude : magnitude;
    } else {
        return static_cast<long double>(static_cast<double>(*this));
    }
}

Extended operator+(Extended x, Extended y)
{
    return Binary<mpfr_add>(x, y);
}

Extended operator-(Extended x, Extended y)
{
    return Binary<mpfr_sub>(x, y);
}

Extended operator*(Extended x, Extended y)
{
    return Binary<mpfr_mul>(x, y);
}

Extended operator/(Extended x, Extended y)
{
    return Binary<mpfr_div>(x, y);
}

bool operator==(Extended x, Extended y) noexcept
{
    if (IsNan(x) || IsNan(y)) {
        if (IsSignaling(x) || IsSignaling(y))
            RaiseSoft(fpu::kInvalid);
        return false;
    }
    return Compare(x, y) == 0;
}

bool operator<(Extended x, Extended y) noexcept
{
    if (IsNan(x) || IsNan(y)) {
        RaiseSoft(fpu::kInvalid);
        return false;
    }
    return Compare(x, y) < 0;
}

bool operator<=(Extended x, Extended y) noexcept
{
    if (IsNan(x) || IsNan(y)) {
        RaiseSoft(fpu::kInvalid);
        return false;
    }
    return Compare(x, y) <= 0;
}

Extended Sqrt(Extended v)
{
    if (IsNan(v)) {
        if (IsSignaling(v))
            RaiseSoft(fpu::kInvalid);
        return Quieted(v);
    }
    return Compute(
        [&](Work& w) {
            ToMpfr(w.a, v);
            return mpfr_sqrt(w.r, w.a, MPFR_RNDN);
        },
        false);
}

Extended Atan2(Extended y, Extended x)
{
    Extended nan;
    if (PropagateNaN(y, x, nan))
        return nan;
    return Compute(
        [&](Work& w) {
            ToMpfr(w.a, y);
            ToMpfr(w.b, x);
            return mpfr_atan2(w.r, w.a, w.b, MPFR_RNDN);
        },
        false);
}

long long RoundToInt64(Extended v)
{
    constexpr long long kIndefiniteInteger = std::numeric_limits<long long>::min();
    if (IsNan(v) || IsInf(v)) {
        RaiseSoft(fpu::kInvalid);
        return kIndefiniteInteger;
    }
    if (IsZero(v))
        return 0;
    const Unpacked u = Unpack(v);
    if (u.e > 63) {
        RaiseSoft(fpu::kInvalid);
        return kIndefiniteInteger;
    }
    // u.e == 63 shifts nothing, so 2^64 cannot come out.
    bool inexact = false;
    const std::uint64_t q = RoundShift(u.m, 63 - u.e, inexact);
    if (inexact)
        RaiseSoft(fpu::kInexact);
    if (u.negative) {
        if (q > kTop) {
            RaiseSoft(fpu::kInvalid);
            return kIndefiniteInteger;
        }
        return static_cast<long long>(0ULL - q);
    }
    if (q >= kTop) {
        RaiseSoft(fpu::kInvalid);
        return kIndefiniteInteger;
    }
    return static_cast<long long>(q);
}

std::to_chars_result ExtendedToChars(char* first, char* last, Extended v, int precision)
{
    // What std::to_chars writes for the scientific format: [-]d.ddd...e[+-]xx,
    // the exponent with at least two digits; "inf", "nan".
    char out[64 + 16];
    std::size_t n = 0;
    if (SignBit(v) && !IsNan(v))
        out[n++] = '-';
    if (precision < 0)
        precision = 6;
    if (IsNan(v) || IsInf(v)) {
        const char* word = IsNan(v) ? "nan" : "inf";
        std::memcpy(out + n, word, 3);
        n += 3;
    } else {
        if (precision > 63)
            return {last, std::errc::value_too_large};
        char digits[64 + 2];
        long exponent = 0;
        if (IsZero(v)) {
            std::memset(digits, '0', static_cast<std::size_t>(precision) + 1);
            exponent = 1;
        } else {
            Work& w = Numbers();
            ToMpfr(w.a, Abs(v));
            mpfr_exp_t e = 0;
            // The correctly rounded digits (ties to even), value 0.ddd * 10^e.
            mpfr_get_str(digits, &e, 10, static_cast<std::size_t>(precision) + 1, w.a, MPFR_RNDN);
            exponent = static_cast<long>(e);
        }
        out[n++] = digits[0];
        if (precision > 0) {
            out[n++] = '.';
            std::memcpy(out + n, digits + 1, static_cast<std::size_t>(precision));
            n += static_cast<std::size_t>(precision);
        }
        long e10 = exponent - 1;
        out[n++] = 'e';
        out[n++] = e10 < 0 ? '-' : '+';
        if (e10 < 0)
            e10 = -e10;
        char reversed[8];
        int count = 0;
        do {
            reversed[count++] = static_cast<char>('0' + e10 % 10);
            e10 /= 10;
        } while (e10 != 0);
        if (count < 2)
            reversed[count++] = '0';
        while (count > 0)
            out[n++] = reversed[--count];
    }
    if (static_cast<std::size_t>(last - first) < n)
        return {last, std::errc::value_too_large};
    std::memcpy(first, out, n);
    return {first + n, std::errc()};
}

} // namespace rz

#endif // RZ_SOFT_EXTENDED
