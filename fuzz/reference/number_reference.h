// SPDX-License-Identifier: GPL-3.0-or-later
// Exact-arithmetic models of the number-text conversions, written apart from
// the program's own code so that the fuzzers and the replay tests can hold
// one against the other.
//
// Every value here is exact (GMP integers scaled by powers of two); the only
// roundings are the ones the modelled algorithm itself performs, each done
// explicitly to the x87 extended format: 64-bit significand, exponent range
// of the 80-bit format including its subnormals, round to nearest, ties to
// even.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rzref {

// An extended-format number: (-1)^negative * significand * 2^exponent.
// `significand` is below 2^64; a subnormal has exponent -16445 and a
// significand below 2^63. Zero has significand 0.
struct Ext {
    bool negative = false;
    std::uint64_t significand = 0;
    long exponent = 0;

    long double ToLongDouble() const;
};

// The outcome of the text-to-number conversion.
struct ParseResult {
    enum class Kind {
        Number,    // `value` holds the result
        Rejected,  // the text does not follow the grammar, or its value leaves the extended range
        Ambiguous, // grammar accepted, but the scaling needs a power of ten beyond the extended
                   // range (10^5120 and up); the model gives no value, either outcome is taken
    };
    Kind kind = Kind::Rejected;
    Ext value;
};

// Models the conversion:
//   [spaces] [+|-] digits [sep digits] [(E|e) [+|-] digits] [spaces]
// with at least one digit or the separator before the exponent, exponent
// digits read until their value reaches 500, every digit accumulated as
// v := round(round(v * 10) + d), then scaled by the three correctly rounded
// powers 10^(n mod 32), 10^(32 ((n div 32) mod 16)), 10^(512 (n div 512)) in
// this order (multiplied for a positive, divided for a negative power, each
// result rounded), n = |exponent - fraction digits|, and finally negated for
// a "-" sign. `separator` is the UTF-8 text of the decimal separator.
ParseResult ReferenceStrToFloat(std::string_view text, std::string_view separator);

// The decimal record of the general number format: the `digits` most
// significant decimal digits of |v| (d1 not zero), with |v| ~ 0.d1 d2 ... * 10^point.
struct DecimalRecord {
    std::string digits;
    int point = 0;
};

// The exact value of |v| (finite, not zero) rounded to `count` significant
// decimal digits, ties to even.
DecimalRecord ExactRecord(long double v, int count);

// The general-format text of a finite, non-zero value built from a record of
// 18 digits: rounded half away from zero to `precision` digits (2..18),
// trailing zeros removed, fixed notation for -3 <= E <= precision, else
// scientific with a plain exponent. `separator` is UTF-8.
std::string GeneralFromRecord(bool negative, const DecimalRecord& record18, int precision,
                              std::string_view separator);

// The exact value of a text in the shape the general format writes
// ([-] digits [sep digits] [E [-] digits]) compared with v: returns the
// absolute difference divided by 10^unit_exponent as a double (a quotient of
// 0.5 is half a unit of 10^unit_exponent). Empty when the text has another shape.
std::optional<double> DistanceInUnits(std::string_view text, std::string_view separator,
                                      long double v, int unit_exponent);

} // namespace rzref
