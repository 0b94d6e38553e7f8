// SPDX-License-Identifier: GPL-3.0-or-later
// `Extended`: the number core's arithmetic type, the x87 extended format
// (64-bit significand, 15-bit exponent, subnormals down to 2^-16445), rounded
// to nearest, ties to even, after every operation.
//
// Two implementations with the same results bit for bit, chosen by the build
// (RZ_SOFT_EXTENDED, set by cmake/CompilerSettings.cmake for every target
// that links the core):
//
//   0  x86 and x86-64: the x87 `long double` itself. Extended is an alias, the
//      functions below are the standard ones, the flags are the processor's.
//   1  every other target (the 113-bit `long double` of aarch64, or none at
//      all), or x86-64 with -DRZ_SOFT_EXTENDED=ON: a class holding the x87
//      bit pattern, whose operations are computed correctly rounded at 64
//      bits in the x87 exponent range with subnormals, and which raises its
//      own exception flags (fpu.h reads and clears them like the processor's).
//
// Code of the core uses only what both provide: the arithmetic operators and
// comparisons, conversions from integers and doubles (exact), Sqrt, Atan2,
// Abs, IsNan, IsInf, SignBit, RoundToInt64, ExtendedScaled for constants, and
// ExtendedToChars for the digits of a value, PatternOf for its bits. The conversion to double that
// checks for overflow is fpu::Store.
#pragma once

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#ifndef RZ_SOFT_EXTENDED
#error "RZ_SOFT_EXTENDED must be set by the build (0: x87 long double, 1: software type)"
#endif

namespace rz {

// std::bit_cast, which the C++ library of the WebAssembly build (libc++ 13)
// lacks; the compilers' builtin is what it is made of.
template <class To, class From>
constexpr To BitCast(const From& from) noexcept
{
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

#if !RZ_SOFT_EXTENDED

static_assert(LDBL_MANT_DIG == 64, "the hardware Extended needs the x87 80-bit long double");

using Extended = long double;

namespace detail {
// 2^k exactly, by squaring only as far as needed (no intermediate overflow).
constexpr long double Pow2(int k)
{
    long double r = 1;
    long double base = k < 0 ? 0.5L : 2.0L;
    unsigned n = k < 0 ? 0u - static_cast<unsigned>(k) : static_cast<unsigned>(k);
    while (n != 0) {
        if (n & 1u)
            r *= base;
        n >>= 1;
        if (n != 0)
            base *= base;
    }
    return r;
}
} // namespace detail

// significand * 2^exponent, exact; for constants (the value must be normal).
constexpr Extended ExtendedScaled(std::uint64_t significand, int exponent)
{
    return static_cast<long double>(significand) * detail::Pow2(exponent);
}

// The square root by the x87 unit itself (fsqrt): correctly rounded, and a
// negative argument raises the invalid flag, as the C library on Linux does.
// (MinGW-w64's sqrtl, which the compiler calls for a negative argument,
// leaves the flag clear.)
inline Extended Sqrt(Extended v)
{
#if defined(__GNUC__) || defined(__clang__)
    asm volatile("fsqrt" : "+t"(v));
    return v;
#else
    return std::sqrt(v);
#endif
}
inline Extended Atan2(Extended y, Extended x) { return std::atan2(y, x); }
inline Extended Abs(Extended v) { return std::fabs(v); }
inline bool IsNan(Extended v) { return std::isnan(v); }
inline bool IsInf(Extended v) { return std::isinf(v); }
inline bool SignBit(Extended v) { return std::signbit(v); }

// Nearest 64-bit integer, ties to even; a NaN or a value outside the range
// raises the invalid flag and gives INT64_MIN.
inline long long RoundToInt64(Extended v) { return std::llrintl(v); }

// As std::to_chars(first, last, v, std::chars_format::scientific, precision).
inline std::to_chars_result ExtendedToChars(char* first, char* last, Extended v, int precision)
{
    return std::to_chars(first, last, v, std::chars_format::scientific, precision);
}

// The x87 memory layout of v: the significand with its explicit integer bit,
// and the sign with the 15-bit biased exponent.
struct ExtendedPattern {
    std::uint64_t significand;
    std::uint16_t signExponent;
};
inline ExtendedPattern PatternOf(Extended v)
{
    struct Raw {
        std::uint64_t significand;
        std::uint16_t signExponent;
        std::uint16_t padding[(sizeof(long double) - 10) / 2];
    };
    const Raw raw = BitCast<Raw>(v);
    return {raw.significand, raw.signExponent};
}

#else // RZ_SOFT_EXTENDED

class Extended {
public:
    // Uninitialized, as a `long double` variable is (trivial, so that the
    // bytes of a value may be copied in and out like those of a long double).
    Extended() noexcept = default;

    // Exact: every 64-bit integer and every double is an extended value.
    constexpr Extended(int v) noexcept : Extended(FromInteger(v < 0, Magnitude(v))) {}
    constexpr Extended(long v) noexcept : Extended(FromInteger(v < 0, Magnitude(v))) {}
    constexpr Extended(long long v) noexcept : Extended(FromInteger(v < 0, Magnitude(v))) {}
    constexpr Extended(unsigned v) noexcept : Extended(FromInteger(false, v)) {}
    constexpr Extended(unsigned long v) noexcept : Extended(FromInteger(false, v)) {}
    constexpr Extended(unsigned long long v) noexcept : Extended(FromInteger(false, v)) {}
    constexpr Extended(double v) noexcept : Extended(FromDouble(v)) {}
    // The host's long double rounded to the format (exact where it is wider,
    // as on aarch64); for tests and tools that write their values as literals.
    Extended(long double v);

    // Rounded to nearest like the hardware's conversion; sets the flags
    // (overflow beyond the double range). fpu::Store also checks them.
    explicit operator double() const;
    // Exact where the host's long double holds the format (x87, binary128).
    explicit operator long double() const;

    // The x87 memory layout: sign and 15-bit biased exponent, and the
    // significand with its explicit integer bit.
    static constexpr Extended FromBits(std::uint16_t signExponent, std::uint64_t significand) noexcept
    {
        return Extended(significand, signExponent, Bits{});
    }
    constexpr std::uint16_t SignExponent() const noexcept { return signExponent_; }
    constexpr std::uint64_t Significand() const noexcept { return significand_; }

    constexpr Extended operator-() const noexcept
    {
        return FromBits(static_cast<std::uint16_t>(signExponent_ ^ 0x8000u), significand_);
    }
    constexpr Extended operator+() const noexcept { return *this; }

    friend Extended operator+(Extended x, Extended y);
    friend Extended operator-(Extended x, Extended y);
    friend Extended operator*(Extended x, Extended y);
    friend Extended operator/(Extended x, Extended y);
    Extended& operator+=(Extended y) { return *this = *this + y; }
    Extended& operator-=(Extended y) { return *this = *this - y; }
    Extended& operator*=(Extended y) { return *this = *this * y; }
    Extended& operator/=(Extended y) { return *this = *this / y; }

    // IEEE comparisons: -0 == +0; a NaN is unordered (== false, != true) and
    // makes <, <=, >, >= raise the invalid flag.
    friend bool operator==(Extended x, Extended y) noexcept;
    friend bool operator!=(Extended x, Extended y) noexcept { return !(x == y); }
    friend bool operator<(Extended x, Extended y) noexcept;
    friend bool operator>(Extended x, Extended y) noexcept { return y < x; }
    friend bool operator<=(Extended x, Extended y) noexcept;
    friend bool operator>=(Extended x, Extended y) noexcept { return y <= x; }

private:
    struct Bits {};
    constexpr Extended(std::uint64_t significand, std::uint16_t signExponent, Bits) noexcept
        : significand_(significand), signExponent_(signExponent)
    {
    }
    static constexpr std::uint64_t Magnitude(long long v) noexcept
    {
        return v < 0 ? 0ULL - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    }
    static constexpr Extended FromInteger(bool negative, std::uint64_t magnitude) noexcept
    {
        const std::uint16_t sign = negative ? 0x8000u : 0u;
        if (magnitude == 0)
            return FromBits(sign, 0);
        const int shift = std::countl_zero(magnitude);
        return FromBits(static_cast<std::uint16_t>(sign | (16383 + 63 - shift)), magnitude << shift);
    }
    static constexpr Extended FromDouble(double v) noexcept
    {
        const std::uint64_t bits = BitCast<std::uint64_t>(v);
        const std::uint16_t sign = (bits >> 63) ? 0x8000u : 0u;
        const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((1ULL << 52) - 1);
        if (exponent == 0x7FF)  // infinity, or NaN with its payload (quiet bit included)
            return FromBits(static_cast<std::uint16_t>(sign | 0x7FFF), (1ULL << 63) | (fraction << 11));
        if (exponent == 0) {
            if (fraction == 0)
                return FromBits(sign, 0);
            const int shift = std::countl_zero(fraction);  // 12 .. 63
            return FromBits(static_cast<std::uint16_t>(sign | (16383 - 1022 - (shift - 11))),
                            fraction << shift);
        }
        return FromBits(static_cast<std::uint16_t>(sign | (exponent - 1023 + 16383)),
                        (1ULL << 63) | (fraction << 11));
    }

    std::uint64_t significand_;
    std::uint16_t signExponent_;
};

// significand * 2^exponent, exact; for constants (the value must be normal).
constexpr Extended ExtendedScaled(std::uint64_t significand, int exponent)
{
    const int shift = std::countl_zero(significand);
    const int biased = 16383 + 63 - shift + exponent;
    if (significand == 0 || biased < 1 || biased > 0x7FFE)
        throw "ExtendedScaled: not a normal extended value";  // a compile-time error in constants
    return Extended::FromBits(static_cast<std::uint16_t>(biased), significand << shift);
}

namespace detail {
// The software type's exception flags (fpu::Flag bits), one word per thread.
unsigned& SoftFlags() noexcept;
} // namespace detail

Extended Sqrt(Extended v);
// Correctly rounded; see extended.cpp for how it relates to the x87 FPATAN.
Extended Atan2(Extended y, Extended x);

constexpr Extended Abs(Extended v) noexcept
{
    return Extended::FromBits(static_cast<std::uint16_t>(v.SignExponent() & 0x7FFFu), v.Significand());
}
constexpr bool IsNan(Extended v) noexcept
{
    return (v.SignExponent() & 0x7FFF) == 0x7FFF && (v.Significand() << 1) != 0;
}
constexpr bool IsInf(Extended v) noexcept
{
    return (v.SignExponent() & 0x7FFF) == 0x7FFF && (v.Significand() << 1) == 0;
}
constexpr bool SignBit(Extended v) noexcept
{
    return (v.SignExponent() & 0x8000) != 0;
}

long long RoundToInt64(Extended v);

std::to_chars_result ExtendedToChars(char* first, char* last, Extended v, int precision);

// The x87 memory layout of v, as for the hardware type.
struct ExtendedPattern {
    std::uint64_t significand;
    std::uint16_t signExponent;
};
inline ExtendedPattern PatternOf(Extended v)
{
    return {v.Significand(), v.SignExponent()};
}

#endif // RZ_SOFT_EXTENDED

} // namespace rz

#if RZ_SOFT_EXTENDED
template <>
struct std::numeric_limits<rz::Extended> {
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr bool is_iec559 = true;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr rz::Extended min() noexcept { return rz::Extended::FromBits(0x0001, 1ULL << 63); }
    static constexpr rz::Extended max() noexcept { return rz::Extended::FromBits(0x7FFE, ~0ULL); }
    static constexpr rz::Extended lowest() noexcept { return rz::Extended::FromBits(0xFFFE, ~0ULL); }
    static constexpr rz::Extended denorm_min() noexcept { return rz::Extended::FromBits(0, 1); }
    static constexpr rz::Extended epsilon() noexcept { return rz::Extended::FromBits(0x3FFF - 63, 1ULL << 63); }
    static constexpr rz::Extended infinity() noexcept { return rz::Extended::FromBits(0x7FFF, 1ULL << 63); }
    static constexpr rz::Extended quiet_NaN() noexcept
    {
        return rz::Extended::FromBits(0x7FFF, 0xC000000000000000ULL);
    }
};
#endif
