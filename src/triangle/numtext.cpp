// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext.h"

#include "errors/charconv.h"
#include "errors/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rz {

namespace {

#include "pow10_table.inc"

// UTF-8 encoding of one scalar value.
struct Utf8Char {
    char bytes[4];
    std::size_t size;
    std::string_view View() const { return {bytes, size}; }
};

Utf8Char Encode(char32_t c)
{
    Utf8Char u{};
    if (c < 0x80) {
        u.bytes[0] = static_cast<char>(c);
        u.size = 1;
    } else if (c < 0x800) {
        u.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
        u.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
        u.size = 2;
    } else if (c < 0x10000) {
        u.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
        u.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        u.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
        u.size = 3;
    } else {
        u.bytes[0] = static_cast<char>(0xF0 | (c >> 18));
        u.bytes[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        u.bytes[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        u.bytes[3] = static_cast<char>(0x80 | (c & 0x3F));
        u.size = 4;
    }
    return u;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The text's parts, as the grammar found them.
struct Scanned {
    bool negative = false;
    std::string_view digits[2];  // integer digits, fraction digits
    long long exponent = 0;      // with its sign, |exponent| < 5000
};

// The grammar of a number text; false when the text is not one.
bool Scan(std::string_view t, std::string_view sep, Scanned& out)
{
    std::size_t i = 0;
    const std::size_t n = t.size();
    while (i < n && t[i] == ' ')
        ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        out.negative = t[i] == '-';
        ++i;
    }
    std::size_t start = i;
    while (i < n && IsDigit(t[i]))
        ++i;
    out.digits[0] = t.substr(start, i - start);
    bool consumed = i > start;
    if (t.substr(i, sep.size()) == sep) {
        i += sep.size();
        consumed = true;
        start = i;
        while (i < n && IsDigit(t[i]))
            ++i;
        out.digits[1] = t.substr(start, i - start);
    }
    if (!consumed)
        return false;
    if (i < n && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < n && (t[i] == '+' || t[i] == '-')) {
            negative = t[i] == '-';
            ++i;
        }
        // Reading stops after the digit that brings the exponent to 500 or
        // more; a digit after that is left over and rejects the text.
        long long e = 0;
        while (i < n && IsDigit(t[i]) && e < 500) {
            e = e * 10 + (t[i] - '0');
            ++i;
        }
        out.exponent = negative ? -e : e;
    }
    while (i < n && t[i] == ' ')
        ++i;
    return i == n;
}

} // namespace

std::optional<NumberFormat> NumberFormat::WithSeparator(char32_t separator)
{
    const bool scalar = separator != 0 && separator <= 0x10FFFF &&
                        !(separator >= 0xD800 && separator <= 0xDFFF);
    const bool reserved = (separator >= U'0' && separator <= U'9') || separator == U'+' ||
                          separator == U'-' || separator == U' ' || separator == U'E' ||
                          separator == U'e';
    if (!scalar || reserved)
        return std::nullopt;
    NumberFormat format;
    format.separator_ = separator;
    return format;
}

Extended StrToFloat(std::string_view text, const NumberFormat& format)
{
    const Utf8Char sep = Encode(format.Separator());
    Scanned s;
    if (!Scan(text, sep.View(), s))
        throw EConvertError::NotAFloat(std::string(text));

    bool rejected = false;
    Extended value = 0;
    {
        fpu::FlagScope flags;
        // All digits form one integer, accumulated digit by digit; each step
        // rounds to the 64-bit significand, so a long digit string is not
        // always read as the double nearest to its decimal value.
        for (const std::string_view part : s.digits)
            for (const char c : part)
                value = value * 10 + static_cast<Extended>(c - '0');

        const long long k = s.exponent - static_cast<long long>(s.digits[1].size());
        const unsigned long long n = k < 0 ? 0ULL - static_cast<unsigned long long>(k)
                                           : static_cast<unsigned long long>(k);
        // 10^n as at most three factors: 10^(n mod 32), 10^(32((n div 32) mod 16))
        // and 10^(512(n div 512)). The last lies beyond the extended range for
        // n div 512 >= 10, which only a text with thousands of fraction digits
        // reaches (the exponent stays below 5000); its division is then done
        // in steps of 10^4608, so the text reads as its tiny value instead of 0.
        const Extended factors[2] = {kPow10Low[n % 32], kPow10Mid[(n / 32) % 16]};
        const bool used[2] = {n % 32 != 0, (n / 32) % 16 != 0};
        for (int j = 0; j < 2; ++j) {
            if (!used[j])
                continue;
            if (k > 0)
                value = value * factors[j];
            else
                value = value / factors[j];
        }
        unsigned long long high = n / 512;
        for (; high >= 10; high -= 9)
            value = value / kPow10High[9];
        if (high != 0)
            value = k > 0 ? value * kPow10High[high] : value / kPow10High[high];
        value = fpu::Materialize(value);
        rejected = fpu::Raised(fpu::kInvalid | fpu::kOverflow) != 0;
    }
    if (rejected)
        throw EConvertError::NotAFloat(std::string(text));
    return s.negative ? -value : value;
}

DigitRecord DigitRecordByChars(Extended v)
{
    // d.ddddddddddddddddde[+-]x
    char buf[64];
    const auto [end, ec] = ExtendedToChars(buf, buf + sizeof buf, Abs(v), 17);
    if (ec != std::errc())
        throw EInternalError("number text does not fit its buffer");
    const std::string_view text(buf, static_cast<std::size_t>(end - buf));
    DigitRecord r{};
    r.digits[0] = buf[0];
    for (int j = 0; j < 17; ++j)
        r.digits[j + 1] = buf[j + 2];
    const std::string_view e = text.substr(19);  // past "d." and 17 digits: the 'e'
    if (!FromChars(e.substr(e[1] == '+' ? 2 : 1), r.exponent))
        throw EInternalError("no exponent in the digit record");
    return r;
}

namespace {

__extension__ typedef unsigned __int128 U128;

constexpr std::uint64_t kLow18 = 100000000000000000ULL;   // 10^17
constexpr std::uint64_t kHigh18 = 1000000000000000000ULL; // 10^18

constexpr U128 Pow10U128(int n)
{
    U128 r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

constexpr std::uint64_t Pow5(int n)
{
    std::uint64_t r = 1;
    for (int i = 0; i < n; ++i)
        r *= 5;
    return r;
}

// Where v lies against the halfway points of q = floor(v * 10^k): the
// remainder is zero, below half a unit, exactly half, or above.
enum class Rest { Zero, Below, Half, Above };

struct Scaled {
    U128 q = 0;
    Rest rest = Rest::Zero;
};

// floor(m * 2^e2 * 10^k) with what is left over, exactly; false where it
// does not fit 128 bits.
bool ScaleExactly(std::uint64_t m, int e2, int k, Scaled& out)
{
    if (k >= 0) {
        if (k > 27)  // 5^27 < 2^63: m * 5^k fits 127 bits
            return false;
        const U128 n = static_cast<U128>(m) * Pow5(k);
        const int shift = -(k + e2);  // m * 5^k * 2^(k + e2)
        if (shift <= 0) {
            if (-shift >= 64 || (n >> (127 + shift)) != 0)
                return false;
            out = {n << -shift, Rest::Zero};
            return true;
        }
        if (shift >= 127)
            return false;
        const U128 one = static_cast<U128>(1) << shift;
        const U128 rest = n & (one - 1);
        const U128 half = one >> 1;
        out.q = n >> shift;
        out.rest = rest == 0 ? Rest::Zero : rest < half ? Rest::Below : rest == half ? Rest::Half : Rest::Above;
        return true;
    }
    const int j = -k;
    if (j > 38)
        return false;
    U128 n = m;
    U128 d = Pow10U128(j);
    if (e2 >= 0) {
        if (e2 > 63)
            return false;
        n <<= e2;
    } else {
        if (-e2 > 63 || (d >> (127 + e2)) != 0)
            return false;
        d <<= -e2;
    }
    out.q = n / d;
    const U128 rest = n % d;  // < d < 2^127: twice it fits
    out.rest = rest == 0 ? Rest::Zero : 2 * rest < d ? Rest::Below : 2 * rest == d ? Rest::Half : Rest::Above;
    return true;
}

} // namespace

DigitRecord DigitRecordOf(Extended v)
{
    const ExtendedPattern bits = PatternOf(v);
    const int biased = bits.signExponent & 0x7FFF;
    const std::uint64_t m = bits.significand;
    // Normal numbers only (the integer bit set); others take the long way.
    if (biased == 0 || biased == 0x7FFF || (m >> 63) == 0)
        return DigitRecordByChars(v);
    const int e2 = biased - 16383 - 63;  // |v| = m * 2^e2
    // floor(log10 |v|), estimated and then corrected by the scaled value.
    int exp10 = static_cast<int>(std::floor((63 + e2) * 0.30102999566398120 + std::log10(static_cast<double>(m) * 0x1p-63)));
    for (int attempt = 0; attempt < 4; ++attempt) {
        Scaled s;
        if (!ScaleExactly(m, e2, 17 - exp10, s))
            return DigitRecordByChars(v);
        if (s.q < kLow18) {
            --exp10;
            continue;
        }
        if (s.q >= kHigh18) {
            ++exp10;
            continue;
        }
        auto q = static_cast<std::uint64_t>(s.q);
        if (s.rest == Rest::Above || (s.rest == Rest::Half && (q & 1) != 0))
            ++q;
        if (q == kHigh18) {  // 9.99...95 and above: 1.000 of the next power
            q = kLow18;
            ++exp10;
        }
        DigitRecord r{};
        for (int i = 17; i >= 0; --i) {
            r.digits[i] = static_cast<char>('0' + q % 10);
            q /= 10;
        }
        r.exponent = exp10;
        return r;
    }
    return DigitRecordByChars(v);
}

std::string FloatToStrF(Extended value, TFloatFormat /*format*/, int precision, int /*digits*/,
                        const NumberFormat& number)
{
    const int p = precision < 2 ? 2 : (precision > 18 ? 18 : precision);
    if (IsNan(value))
        return "NAN";
    const bool negative = SignBit(value);
    if (IsInf(value))
        return negative ? "-INF" : "INF";
    if (value == 0)
        return "0";

    // The 18-digit record, correctly rounded.
    const DigitRecord record = DigitRecordOf(value);
    char digits[19];
    std::copy(record.digits, record.digits + 18, digits);
    int E = record.exponent + 1;  // |value| ~ 0.d1d2...d18 * 10^E

    // Half away from zero on the record, with carry.
    int count = p;
    if (p < 18 && digits[p] >= '5') {
        int j = p - 1;
        while (j >= 0 && digits[j] == '9') {
            digits[j] = '0';
            --j;
        }
        if (j < 0) {
            digits[0] = '1';
            count = 1;
            ++E;
        } else {
            ++digits[j];
        }
    }
    while (count > 1 && digits[count - 1] == '0')
        --count;

    const std::string sep(Encode(number.Separator()).View());
    std::string out;
    if (negative)
        out += '-';
    if (E >= -3 && E <= p) {
        if (E <= 0) {
            out += '0';
            out += sep;
            out.append(static_cast<std::size_t>(-E), '0');
            out.append(digits, static_cast<std::size_t>(count));
        } else {
            for (int j = 0; j < E; ++j)
                out += j < count ? digits[j] : '0';
            if (count > E) {
                out += sep;
                out.append(digits + E, static_cast<std::size_t>(count - E));
            }
        }
    } else {
        out += digits[0];
        if (count > 1) {
            out += sep;
            out.append(digits + 1, static_cast<std::size_t>(count - 1));
        }
        out += 'E';
        char exp_buf[8];
        out += ToChars(exp_buf, E - 1);
    }
    return out;
}

std::string FloatToStr(Extended value, const NumberFormat& format)
{
    return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0, format);
}

Extended ArcSin(Extended x)
{
    bool invalid = false;
    Extended r = 0;
    {
        fpu::FlagScope flags;
        r = fpu::Materialize(Atan2(x, Sqrt(1 - x * x)));
        invalid = fpu::Raised(fpu::kInvalid) != 0;
    }
    if (invalid)
        throw EInvalidOp();
    return r;
}

} // namespace rz
