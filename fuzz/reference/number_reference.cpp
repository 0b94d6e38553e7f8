// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_reference.h"

#include <gmpxx.h>

#include <cmath>
#include <map>

namespace rzref {
namespace {

// The 80-bit format: 64-bit significand, largest finite value just below
// 2^16384, smallest subnormal 2^-16445 (normal numbers from 2^-16382 on).
constexpr long kMinQuantum = -16445;          // exponent of the last significand bit, subnormals
// The bound is 16320: a full significand of 2^64 - 1 at this exponent is the largest finite value,
// so an exponent above it after rounding means overflow.
constexpr long kMaxQuantum = 16383 - 63;      // same, for the largest binade

// What Round returns. On overflow the significand and exponent stay 0, which looks just like a
// zero result, so callers must test the flag before they use the numbers.
struct Rounded {
    bool overflow = false;
    std::uint64_t significand = 0;
    long exponent = 0;
};

// mpz_get_ui returns only the low 64 bits, so the argument must already be below 2^64. Round makes
// sure of that with its carry step.
std::uint64_t ToU64(const mpz_class& z)
{
    // mpz_get_ui is 64 bits wide on this platform.
    static_assert(sizeof(unsigned long) == 8);
    return mpz_get_ui(z.get_mpz_t());
}

// For powers of two as base the size is exact, but GMP gives 1 for zero as well. Round therefore
// handles a zero numerator before it estimates a magnitude.
long BitLength(const mpz_class& z)
{
    return static_cast<long>(mpz_sizeinbase(z.get_mpz_t(), 2));
}

// Rounds the positive exact value num / den * 2^shift into the extended
// format: round to nearest, ties to even, gradual underflow to zero.
Rounded Round(const mpz_class& num, const mpz_class& den, long shift)
{
    Rounded r;
    if (num == 0)
        return r;
    // 2^(k-1) < num/den * 2^shift < 2^(k+1)
    const long k = BitLength(num) - BitLength(den) + shift;
    // Aims at a 64-bit quotient. The estimate k can be one too high, so the first try has 63 or 64
    // bits. For 1/3, k = 1 - 2 = -1 and q = -64, and floor(2^64 / 3) has 63 bits; the second pass
    // with q = -65 gives 64. The lower bound keeps subnormals on their fixed exponent with fewer
    // bits.
    long q = std::max(k - 63, kMinQuantum);
    mpz_class quotient, remainder, divisor;
    for (;;) {
        // quotient = floor(num * 2^(shift - q) / den)
        mpz_class n = num;
        mpz_class d = den;
        const long s = shift - q;
        if (s >= 0)
            n <<= static_cast<mp_bitcnt_t>(s);
        else
            d <<= static_cast<mp_bitcnt_t>(-s);
        mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
        // d ends with the loop pass, but the rounding below still needs the divisor that belongs
        // to the remainder.
        divisor = d;
        // Only 63 bits: one binade lower, unless already at the subnormal floor.
        if (BitLength(quotient) == 63 && q > kMinQuantum) {
            --q;
            continue;
        }
        break;
    }
    // Compares the remainder with half the divisor in integers, so a tie is recognised exactly.
    // Quotient 5 with remainder 1 and divisor 2 is a tie and goes to 6, while quotient 4 stays 4.
    const mpz_class twice = remainder * 2;
    const int c = cmp(twice, divisor);
    if (c > 0 || (c == 0 && mpz_odd_p(quotient.get_mpz_t())))
        quotient += 1;
    // 2^64 - 1 rounded up needs 65 bits. Halving 2^64 is exact and gives 2^63 with q one higher.
    // This must come before the overflow test, because the carry itself can lift q past the
    // largest exponent.
    if (BitLength(quotient) > 64) {  // carried into 2^64
        quotient >>= 1;
        ++q;
    }
    if (q > kMaxQuantum) {
        r.overflow = true;
        return r;
    }
    r.significand = ToU64(quotient);
    // A value that underflowed to zero gets exponent 0 instead of -16445, so zero has one form
    // wherever it comes from.
    r.exponent = r.significand == 0 ? 0 : q;
    return r;
}

Ext FromRounded(const Rounded& r, bool negative)
{
    Ext e;
    e.negative = negative;
    e.significand = r.significand;
    e.exponent = r.exponent;
    return e;
}

// Takes the 64 bits as one native word. Sign and exponent are left out, and callers account for
// them separately.
mpz_class Significand(const Ext& x)
{
    mpz_class z;
    mpz_import(z.get_mpz_t(), 1, 1, sizeof(x.significand), 0, 0, &x.significand);
    return z;
}

mpz_class PowerOf(unsigned base, unsigned long exponent)
{
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), base, exponent);
    return z;
}

// The correctly rounded extended power 10^k; empty beyond the extended range.
std::optional<Ext> PowerOfTen(unsigned long k)
{
    // Empty results are stored too, so a power beyond the range is also computed only once.
    static std::map<unsigned long, std::optional<Ext>> cache;
    auto it = cache.find(k);
    if (it != cache.end())
        return it->second;
    const Rounded r = Round(PowerOf(10, k), 1, 0);
    std::optional<Ext> p;
    if (!r.overflow)
        p = FromRounded(r, false);
    cache.emplace(k, p);
    return p;
}

// round(x * y) and round(x / y) for positive x, y; empty on overflow.
std::optional<Ext> Multiply(const Ext& x, const Ext& y)
{
    // The product of two significands has up to 128 bits and is held exactly, so the result is
    // rounded once. A zero factor gives zero.
    const Rounded r = Round(Significand(x) * Significand(y), 1, x.exponent + y.exponent);
    if (r.overflow)
        return std::nullopt;
    return FromRounded(r, false);
}

// y must not be zero. A quotient too small for the format comes back as a subnormal or zero, not
// as empty.
std::optional<Ext> Divide(const Ext& x, const Ext& y)
{
    const Rounded r = Round(Significand(x), Significand(y), x.exponent - y.exponent);
    if (r.overflow)
        return std::nullopt;
    return FromRounded(r, false);
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

} // namespace

long double Ext::ToLongDouble() const
{
    // Exact: the significand fits the 64-bit significand of long double and
    // the scaled value is representable by construction.
    const long double magnitude =
        std::ldexp(static_cast<long double>(significand), static_cast<int>(exponent));
    return negative ? -magnitude : magnitude;
}

ParseResult ReferenceStrToFloat(std::string_view text, std::string_view separator)
{
    ParseResult result;  // Rejected
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string digits;
    long fraction_digits = 0;
    bool consumed = false;
    while (i < n && IsDigit(text[i])) {
        digits += text[i++];
        consumed = true;
    }
    // A separator without digits on either side sets consumed too, so a lone separator is read as
    // zero. Near the end of the text substr returns a shorter piece, which then does not match.
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        i += separator.size();
        consumed = true;
        while (i < n && IsDigit(text[i])) {
            digits += text[i++];
            ++fraction_digits;
        }
    }
    if (!consumed)
        return result;
    long exponent = 0;
    // The letter may stand without digits after it: "5E" has exponent 0 and means 5.
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponent_negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponent_negative = text[i] == '-';
            ++i;
        }
        while (i < n && IsDigit(text[i])) {
            exponent = exponent * 10 + (text[i++] - '0');
            // The digit that brings the value to 500 or more is still taken, so the largest
            // exponent is 4999. For "E12345" reading stops after 1234, and the 5 left over makes
            // the text Rejected below.
            if (exponent >= 500)
                break;
        }
        if (exponent_negative)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return result;

    // Accumulate: v := round(round(v * 10) + digit).
    Ext v;
    const Ext ten = FromRounded(Round(10, 1, 0), false);
    for (char ch : digits) {
        auto product = Multiply(v, ten);
        if (!product)
            return result;
        v = *product;
        // v + d exactly: both as integers scaled by 2^min(exponent, 0).
        const long base = std::min(v.exponent, 0L);
        // Neither shift count can be negative, as base is the smaller of the exponent and 0. For
        // "12" the second step has product 10 as 10 * 2^60 with exponent -60; the digit becomes 2
        // * 2^60, and the sum is exactly 12.
        mpz_class a = Significand(v) << static_cast<mp_bitcnt_t>(v.exponent - base);
        mpz_class d = mpz_class(ch - '0') << static_cast<mp_bitcnt_t>(-base);
        const Rounded r = Round(a + d, 1, base);
        if (r.overflow)
            return result;
        v = FromRounded(r, false);
    }

    // Scale by 10^(exponent - fraction digits) in three steps.
    const long scale = exponent - fraction_digits;
    const unsigned long m = static_cast<unsigned long>(scale < 0 ? -scale : scale);
    // The parts add up to m: 1234 gives 18, 192 and 1024. A part of 0 means the power 1, which
    // leaves v unchanged.
    const unsigned long parts[3] = {m % 32, 32 * ((m / 32) % 16), 512 * (m / 512)};
    for (unsigned long part : parts) {
        const auto power = PowerOfTen(part);
        // The exponent alone reaches at most 4999, so m gets to 5120 only with a negative scale
        // and many fraction digits. The power is tested before v is used, so a zero value ends
        // here as well.
        if (!power) {
            result.kind = ParseResult::Kind::Ambiguous;
            return result;
        }
        const auto next = scale < 0 ? Divide(v, *power) : Multiply(v, *power);
        if (!next)
            return result;
        v = *next;
    }
    v.negative = negative;
    result.kind = ParseResult::Kind::Number;
    result.value = v;
    return result;
}

DecimalRecord ExactRecord(long double v, int count)
{
    int binary_exponent = 0;
    const long double fraction = std::frexp(std::fabs(v), &binary_exponent);
    // The fraction lies in [0.5, 1), so this is a whole number from 2^63 to below 2^64 and the
    // conversion loses nothing. |v| = m * 2^e then holds exactly, for subnormals too.
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const long e = binary_exponent - 64L;
    Ext x;
    x.significand = m;
    mpz_class n = Significand(x);
    long decimal_shift = 0;  // |v| = n * 10^decimal_shift
    if (e >= 0) {
        n <<= static_cast<mp_bitcnt_t>(e);
    } else {
        // Uses 2^e = 5^-e * 10^e to stay in integers. For 0.5, m is 2^63 and e is -64: n becomes 5
        // * 10^63 with 64 digits, so the point is 64 - 64 = 0.
        n *= PowerOf(5, static_cast<unsigned long>(-e));
        decimal_shift = e;
    }
    std::string all = n.get_str();
    DecimalRecord record;
    record.point = static_cast<int>(static_cast<long>(all.size()) + decimal_shift);
    if (static_cast<int>(all.size()) <= count) {
        record.digits = all;
    } else {
        record.digits = all.substr(0, static_cast<std::size_t>(count));
        const char first = all[static_cast<std::size_t>(count)];
        bool up = first > '5';
        // With count 2, 1251 goes up to 13 because of the 1 behind the five; 125 is a tie and
        // stays 12, and 135 goes to 14.
        if (first == '5') {
            const bool rest_nonzero =
                all.find_first_not_of('0', static_cast<std::size_t>(count) + 1) != std::string::npos;
            up = rest_nonzero || ((record.digits.back() - '0') % 2 == 1);
        }
        if (up) {
            int j = count - 1;
            while (j >= 0 && record.digits[static_cast<std::size_t>(j)] == '9')
                record.digits[static_cast<std::size_t>(j--)] = '0';
            // All kept digits were nines: 99 becomes 10, and the point moves up by one to keep the
            // magnitude.
            if (j < 0) {
                record.digits = "1" + std::string(static_cast<std::size_t>(count - 1), '0');
                ++record.point;
            } else {
                ++record.digits[static_cast<std::size_t>(j)];
            }
        }
    }
    while (record.digits.size() > 1 && record.digits.back() == '0')
        record.digits.pop_back();
    return record;
}

std::string GeneralFromRecord(bool negative, const DecimalRecord& record18, int precision,
                              std::string_view separator)
{
    std::string d = record18.digits;
    int point = record18.point;
    const auto p = static_cast<std::size_t>(precision);
    if (d.size() > p) {
        // The first dropped digit alone decides. The record is already rounded, so digits 124
        // followed by twenty nines arrive as 125 and become 13 at precision 2.
        const bool up = d[p] >= '5';
        d.resize(p);
        if (up) {
            int j = precision - 1;
            while (j >= 0 && d[static_cast<std::size_t>(j)] == '9')
                d[static_cast<std::size_t>(j--)] = '0';
            if (j < 0) {
                d = "1";
                ++point;
            } else {
                ++d[static_cast<std::size_t>(j)];
            }
        }
    }
    while (d.size() > 1 && d.back() == '0')
        d.pop_back();

    std::string out = negative ? "-" : "";
    // Point is one more than the scientific exponent: 0.0001 has point -3 and stays fixed, 0.00001
    // has point -4 and becomes 1E-5.
    if (point >= -3 && point <= precision) {
        if (point <= 0) {
            out += "0";
            out += separator;
            out += std::string(static_cast<std::size_t>(-point), '0');
            out += d;
        } else {
            // Digits 12 with point 4 are filled up to 1200; digits 1234 with point 2 are split
            // after the 12.
            const auto whole = static_cast<std::size_t>(point);
            out += d.substr(0, whole);
            if (d.size() < whole)
                out += std::string(whole - d.size(), '0');
            if (d.size() > whole) {
                out += separator;
                out += d.substr(whole);
            }
        }
    } else {
        out += d[0];
        if (d.size() > 1) {
            out += separator;
            out += d.substr(1);
        }
        out += "E";
        const int shown = point - 1;
        if (shown < 0)
            out += "-";
        const std::string magnitude = mpz_class(shown < 0 ? -shown : shown).get_str();
        out += magnitude;
    }
    return out;
}

std::optional<double> DistanceInUnits(std::string_view text, std::string_view separator,
                                      long double v, int unit_exponent)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && text[i] == '-') {
        negative = true;
        ++i;
    }
    std::string digits;
    long fraction_digits = 0;
    while (i < n && IsDigit(text[i]))
        digits += text[i++];
    if (digits.empty())
        return std::nullopt;
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        i += separator.size();
        while (i < n && IsDigit(text[i])) {
            digits += text[i++];
            ++fraction_digits;
        }
        if (fraction_digits == 0)
            return std::nullopt;
    }
    long exponent = 0;
    if (i < n && text[i] == 'E') {
        ++i;
        bool exponent_negative = false;
        if (i < n && text[i] == '-') {
            exponent_negative = true;
            ++i;
        }
        const std::size_t start = i;
        // At most nine digits are read, so the exponent cannot overflow. A tenth stays unread and
        // makes the text fail the end test.
        while (i < n && IsDigit(text[i]) && i - start < 9)
            exponent = exponent * 10 + (text[i++] - '0');
        if (i == start)
            return std::nullopt;
        if (exponent_negative)
            exponent = -exponent;
    }
    if (i != n)
        return std::nullopt;

    auto power10 = [](long k) -> mpq_class {
        const mpq_class q{PowerOf(10, static_cast<unsigned long>(k < 0 ? -k : k))};
        if (k < 0)
            return mpq_class(1) / q;
        return q;
    };
    // The explicit base 10 keeps leading zeros, as in 0,05, from being taken for an octal prefix.
    mpq_class shown{mpz_class(digits, 10)};
    shown *= power10(exponent - fraction_digits);
    if (negative)
        shown = -shown;

    int binary_exponent = 0;
    const long double fraction = std::frexp(v, &binary_exponent);
    Ext x;
    x.significand = static_cast<std::uint64_t>(std::ldexp(std::fabs(fraction), 64));
    mpq_class exact(Significand(x));
    const long e = binary_exponent - 64L;
    mpz_class two = mpz_class(1) << static_cast<mp_bitcnt_t>(e < 0 ? -e : e);
    if (e < 0)
        exact /= mpq_class(two);
    else
        exact *= mpq_class(two);
    if (v < 0)
        exact = -exact;
    // Exact up to here; get_d cuts toward zero. The text 1.3 against 1.25 with unit exponent -1
    // gives 0.05 / 0.1 = 0.5.
    mpq_class distance = mpq_class(abs(shown - exact)) / power10(unit_exponent);
    distance.canonicalize();
    return distance.get_d();
}

} // namespace rzref
