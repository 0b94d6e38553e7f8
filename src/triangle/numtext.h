// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: the conversions between the texts of the entry fields and
// labels and the numbers the program computes with.
//
// Texts are UTF-8. Digits, signs, blanks and the exponent letter are ASCII;
// the decimal separator is one Unicode character shared by both directions.
// None of these functions uses the C library's locale: the window runs with
// the user's C locale, under which strtod/printf would read and write other
// separators.
#pragma once

#include "fpu.h"

#include <optional>
#include <string>
#include <string_view>

namespace rz {

// How numbers are written as text: the decimal separator, "." unless made
// otherwise. Every conversion below takes the caller's: there is no
// process-wide separator, so callers with different separators (a window with
// the user's, the command line with ".") share one process.
class NumberFormat {
public:
    constexpr NumberFormat() = default;
    // The format with `separator`; none when the code point is not a single
    // valid Unicode scalar value, or is a digit, sign, blank or 'E'/'e'.
    static std::optional<NumberFormat> WithSeparator(char32_t separator);
    constexpr char32_t Separator() const { return separator_; }
    friend constexpr bool operator==(const NumberFormat&, const NumberFormat&) = default;

private:
    char32_t separator_ = U'.';
};

// Text to number.
//   [spaces] [+|-] digits [sep digits] [(E|e) [+|-] digits] [spaces]
// At least one digit or the separator before the exponent ("." reads as 0,
// "5." as 5, ".5" as 0.5); the exponent may be empty ("1e" reads as 1) and
// stops at the digit that brings it to 500 or more ("1e1234" is accepted,
// "1e12345" is not). Only U+0020 is a blank. The value is accumulated in
// extended precision and scaled by extended powers of ten; "-0" gives -0.0.
// Throws EConvertError quoting the text unchanged when the text is not a
// number or its value lies outside the extended range:
//     StrToFloat(" 3 ") == 3;  StrToFloat("abc") throws "'abc' ist kein gültiger Gleitkommawert"
Extended StrToFloat(std::string_view text, const NumberFormat& format);

enum class TFloatFormat { ffGeneral };

// Number to text in the general format with `precision` significant digits
// (clamped to 2..18); `digits` has no effect on the general format.
// The 18-digit record of |v| is rounded half away from zero to `precision`
// digits, trailing zeros removed; fixed notation for -3 <= E <= precision,
// otherwise scientific with a plain exponent:
//     FloatToStrF(12345.6, ffGeneral, 4, 2) == "1.235E4"
//     FloatToStrF(0.0000123, ffGeneral, 4, 2) == "1.23E-5"
//     FloatToStrF(-0.0, ffGeneral, 4, 2) == "0";  infinities "INF"/"-INF", NaN "NAN"
std::string FloatToStrF(Extended value, TFloatFormat format, int precision, int digits,
                        const NumberFormat& number);

// The 18 significant digits of |v| (finite, not zero) correctly rounded,
// ties to even, and the decimal exponent of the first: the digits and the
// exponent that ExtendedToChars(v, 17) writes as d.ddddddddddddddddde±x,
// which the general format rounds further. DigitRecordOf works them out with
// 128-bit integers where |v| lies between about 10^-10 and 10^38 (every
// value the window shows in practice) and asks ExtendedToChars elsewhere;
// DigitRecordByChars always asks ExtendedToChars.
struct DigitRecord {
    char digits[18];
    int exponent;
};
DigitRecord DigitRecordOf(Extended v);
DigitRecord DigitRecordByChars(Extended v);

// FloatToStrF(value, ffGeneral, 15, 0): FloatToStr(0.30000000000000004) == "0.3".
std::string FloatToStr(Extended value, const NumberFormat& format);

// Arc sine in radians, in extended precision, as atan2(x, sqrt(1 - x*x)).
// |x| > 1 raises EInvalidOp.
Extended ArcSin(Extended x);

} // namespace rz
