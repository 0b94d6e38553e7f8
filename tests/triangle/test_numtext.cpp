// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts: reading a field's text, writing a value in the general
// format, the shared decimal separator and the arc sine.
#include "number_formats.h"

#include "errors/errors.h"
#include "triangle/fpu.h"
#include "triangle/numtext.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdlib>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>
#include <string>

namespace rz {
namespace {


// Bitwise equality, so that -0.0 and 0.0 count as different.
bool SameBits(double x, double y)
{
    return std::memcmp(&x, &y, sizeof x) == 0;
}

std::string Rejection(const std::string& text, const NumberFormat& format = {})
{
    try {
        StrToFloat(text, format);
    } catch (const EConvertError& e) {
        return e.Message();
    }
    return "(accepted)";
}

// ---------------------------------------------------------------------------
// Text to number: what the grammar accepts, and the value stored as a double.

struct Accepted {
    const char* text;
    double value;
    friend void PrintTo(const Accepted& a, std::ostream* os) { *os << "'" << a.text << "'"; }
};

class StrToFloatAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(StrToFloatAccepts, StoresTheExpectedDouble)
{
    const Accepted& c = GetParam();
    const double stored = fpu::Store(StrToFloat(c.text, NumberFormat()));
    EXPECT_TRUE(SameBits(stored, c.value)) << "text '" << c.text << "' gave " << stored;
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, StrToFloatAccepts,
    ::testing::Values(
        Accepted{"3", 3.0}, Accepted{" 3 ", 3.0},  // spaces around are skipped
        Accepted{"   -2.5  ", -2.5}, Accepted{"+7", 7.0},
        Accepted{".", 0.0},                        // the separator alone reads as 0
        Accepted{"5.", 5.0}, Accepted{".5", 0.5}, Accepted{"+.", 0.0},
        Accepted{"1e", 1.0}, Accepted{"1e+", 1.0},  // an exponent may have no digits
        Accepted{"2E+3", 2000.0}, Accepted{"12e-1", 1.2}, Accepted{"5e-0", 5.0},
        Accepted{"1.000", 1.0}, Accepted{"0003", 3.0},  // leading zeros have no effect
        Accepted{"1e0000000005", 1e5},  // zeros do not bring the exponent to 500
        Accepted{"1e-400", 0.0},        // below the double range: zero, no error
        Accepted{"-0", -0.0},           // the sign is applied last: negative zero
        Accepted{"-.", -0.0}, Accepted{"0.1", 0.1}, Accepted{"2.95", 2.95},
        Accepted{"1.7976931348623157e308", 1.7976931348623157e308},
        Accepted{"4.9406564584124654e-324", 4.9406564584124654e-324},
        Accepted{"0e4999", 0.0}));

class StrToFloatRejects : public ::testing::TestWithParam<const char*> {};

TEST_P(StrToFloatRejects, QuotesTheTextInTheMessage)
{
    const std::string text = GetParam();
    EXPECT_EQ(Rejection(text), "'" + text + "' ist kein gültiger Gleitkommawert");
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, StrToFloatRejects,
    ::testing::Values("", "+", "-", "E5", "e5", "abc", " x", "\t3", "3\t",  // only spaces are blanks
                      "3,5", "1,000",   // not the separator of a "." setting
                      "1e12345",        // a digit left over after the exponent reached 500
                      "1e-5000", "--3", "+-3", " - 3", "3e--1", "3.5.", "1e5e5", "3 3",
                      "1e4990",         // accepted by the grammar, beyond the extended range
                      "\xC2\xA0" "3"));  // a no-break space is not a blank

TEST(StrToFloatRejects, QuotesAnyBytesUnchanged)
{
    // UTF-8 letters and bytes that are no UTF-8 at all come back exactly.
    const std::string umlaut = "\xC3\xA4\xC3\xB6\xC3\xBC";
    const std::string broken = std::string("1\xFF\xFE", 3) + std::string(1, '\0') + "2";
    EXPECT_EQ(Rejection(umlaut), "'" + umlaut + "' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(Rejection(broken), "'" + broken + "' ist kein gültiger Gleitkommawert");
}

TEST(StrToFloatExtendedRange, AcceptsWhatOnlyTheStoreOverflows)
{
    // 1e1234 is a fine extended number; storing it into a double overflows.
    const Extended v = StrToFloat("1e1234", NumberFormat());
    EXPECT_GT(v, 1e1233L);
    try {
        fpu::Store(v);
        FAIL() << "the store did not overflow";
    } catch (const EOverflow& e) {
        EXPECT_EQ(e.Message(), "Gleitkommaüberlauf");
    }
    EXPECT_THROW(fpu::Store(StrToFloat("1.8e308", NumberFormat())), EOverflow);
    EXPECT_THROW(fpu::Store(StrToFloat("-1E309", NumberFormat())), EOverflow);
}

TEST(StrToFloatExtendedRange, RejectsTextsBeyondIt)
{
    // Beyond about 1.19e4932 the overflow flag rejects the text.
    EXPECT_NO_THROW(StrToFloat("1.1e4932", NumberFormat()));
    EXPECT_EQ(Rejection("1.2e4932"), "'1.2e4932' ist kein gültiger Gleitkommawert");
    // So does an integer of more digits than the extended range holds.
    EXPECT_NO_THROW(StrToFloat(std::string(4932, '1'), NumberFormat()));
    EXPECT_THROW(StrToFloat(std::string(5000, '1'), NumberFormat()), EConvertError);
    // Tiny values fade to zero without an error, however many digits.
    EXPECT_EQ(StrToFloat("0." + std::string(6000, '0') + "1", NumberFormat()), 0.0L);
    EXPECT_EQ(StrToFloat("1e-4999", NumberFormat()), 0.0L);
}

TEST(StrToFloatExtendedRange, ScalesBeyondTheLargestPowerInSteps)
{
    // 4811 nines, a point, 121 nines and e-4999 need a division by 10^5120,
    // beyond the extended range; the text still reads as its value, about 1e-188.
    const std::string text = std::string(4811, '9') + "." + std::string(121, '9') + "e-4999";
    const double d = fpu::Store(StrToFloat(text, NumberFormat()));
    EXPECT_GT(d, 0.99e-188);
    EXPECT_LT(d, 1.01e-188);
}

TEST(StrToFloatNegativeZero, IsNotGreaterThanZero)
{
    const double z = fpu::Store(StrToFloat("-0", NumberFormat()));
    EXPECT_TRUE(std::signbit(z));
    EXPECT_FALSE(z > 0);
}

TEST(StrToFloatPowersOfTen, TableEntriesAreCorrectlyRounded)
{
    // "1eK" for a K that is one table entry multiplies 1 by that entry alone,
    // so it must equal the correctly rounded conversion of the C library.
    std::vector<int> exponents;
    for (int k = 0; k < 32; ++k)
        exponents.push_back(k);
    for (int j = 1; j < 16; ++j)
        exponents.push_back(32 * j);
    for (int m = 1; m < 10; ++m)
        exponents.push_back(512 * m);
    for (const int k : exponents) {
        const std::string text = "1e" + std::to_string(k);
        // strtold in the "C" locale: libstdc++'s from_chars for long double
        // goes through double on MinGW-w64, which is no reference there.
        const long double host = std::strtold(text.c_str(), nullptr);
        const Extended expected = host;
        EXPECT_EQ(StrToFloat(text, NumberFormat()), expected) << text;
        // A negative power divides by the same entry.
        EXPECT_EQ(StrToFloat("1e-" + std::to_string(k), NumberFormat()), Extended(1) / expected) << text;
    }
}

TEST(StrToFloatAccumulation, RoundsAtEveryDigit)
{
    // 2^64 + 1 cannot be held with a 64-bit significand: the last digit is
    // added to a rounded value. 18446744073709551617 = 2^64 + 1 reads as 2^64.
    EXPECT_EQ(StrToFloat("18446744073709551617", NumberFormat()), 18446744073709551616.0L);
    // 10^19 + 1 is below 2^64: every step is exact.
    EXPECT_EQ(StrToFloat("10000000000000000001", NumberFormat()), 10000000000000000001.0L);
}

TEST(StrToFloatFlags, LeavesPendingFlagsAloneAndIsNotFooledByThem)
{
    fpu::Clear();
    fpu::Raise(fpu::kOverflow);
    EXPECT_EQ(StrToFloat("2", NumberFormat()), 2.0L);  // an earlier overflow does not reject the text
    EXPECT_TRUE(fpu::Raised(fpu::kOverflow));
    fpu::Clear();
    EXPECT_THROW(StrToFloat("1e4999", NumberFormat()), EConvertError);
    EXPECT_FALSE(fpu::Raised(fpu::kOverflow));  // its own overflow does not leak out
}

// ---------------------------------------------------------------------------
// The decimal separator.

TEST(DecimalSeparator, CommaSetting)
{
    const NumberFormat comma = test::Format(U',');
    EXPECT_EQ(StrToFloat("3,5", comma), 3.5L);
    EXPECT_EQ(Rejection("3.5", comma), "'3.5' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(StrToFloat(",", comma), 0.0L);
    EXPECT_EQ(FloatToStrF(36.86989764584402, TFloatFormat::ffGeneral, 4, 2, comma), "36,87");
    EXPECT_EQ(FloatToStrF(0.0000123, TFloatFormat::ffGeneral, 4, 2, comma), "1,23E-5");
    EXPECT_EQ(FloatToStr(2.95, comma), "2,95");
}

TEST(DecimalSeparator, MultiByteSeparator)
{
    const NumberFormat arabic = test::Format(U'\u066B');  // two bytes in UTF-8
    EXPECT_EQ(StrToFloat("3\xD9\xAB" "25", arabic), 3.25L);
    EXPECT_THROW(StrToFloat("3\xD9" "25", arabic), EConvertError);  // half a separator
    EXPECT_THROW(StrToFloat("3.25", arabic), EConvertError);
    EXPECT_EQ(FloatToStr(3.25, arabic), "3\xD9\xAB" "25");
}

TEST(DecimalSeparator, RefusesCharactersThatWouldMakeTextsAmbiguous)
{
    for (const char32_t c : {U'0', U'9', U'+', U'-', U' ', U'E', U'e', char32_t{0},
                             char32_t{0xD800}, char32_t{0x110000}}) {
        EXPECT_FALSE(NumberFormat::WithSeparator(c)) << static_cast<unsigned>(c);
    }
}

// A format given to the conversions is theirs alone: two callers with two
// separators take turns in one process, each keeping its own.
TEST(DecimalSeparator, EachCallerKeepsItsOwnFormat)
{
    const NumberFormat window = test::Format(U',');
    const NumberFormat point;
    const NumberFormat arabic = NumberFormat::WithSeparator(U'\u066B').value();
    EXPECT_EQ(point.Separator(), U'.');
    EXPECT_EQ(StrToFloat("3.5", point), 3.5L);
    EXPECT_THROW(StrToFloat("3,5", point), EConvertError);
    EXPECT_EQ(FloatToStrF(36.86989764584402, TFloatFormat::ffGeneral, 4, 2, point), "36.87");
    EXPECT_EQ(StrToFloat("3\xD9\xAB" "25", arabic), 3.25L);
    EXPECT_EQ(FloatToStr(0.0000123, arabic), "1\xD9\xAB" "23E-5");
    EXPECT_EQ(FloatToStr(2.95, point), "2.95");
    // Meanwhile the window's comma is still the comma.
    EXPECT_EQ(window.Separator(), U',');
    EXPECT_EQ(StrToFloat("3,5", window), 3.5L);
    EXPECT_EQ(FloatToStr(2.95, window), "2,95");
}

// ---------------------------------------------------------------------------
// Number to text in the general format.

struct Formatted {
    double value;
    const char* p4;
    const char* p15;
    friend void PrintTo(const Formatted& f, std::ostream* os) { *os << f.p15; }
};

class GeneralFormat : public ::testing::TestWithParam<Formatted> {};

TEST_P(GeneralFormat, AtPrecision4And15)
{
    const Formatted& c = GetParam();
    EXPECT_EQ(FloatToStrF(c.value, TFloatFormat::ffGeneral, 4, 2, NumberFormat()), c.p4);
    EXPECT_EQ(FloatToStr(c.value, NumberFormat()), c.p15);
    EXPECT_EQ(FloatToStrF(c.value, TFloatFormat::ffGeneral, 15, 2, NumberFormat()), c.p15);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, GeneralFormat,
    ::testing::Values(
        Formatted{5, "5", "5"}, Formatted{6, "6", "6"},
        Formatted{36.86989764584402, "36.87", "36.869897645844"},
        Formatted{53.13010235415598, "53.13", "53.130102354156"},
        Formatted{1.8, "1.8", "1.8"}, Formatted{2.4000000000000004, "2.4", "2.4"},
        Formatted{7.0710678118654755, "7.071", "7.07106781186548"},
        Formatted{12345.6, "1.235E4", "12345.6"},
        Formatted{0.0000123, "1.23E-5", "1.23E-5"},  // no leading zeros in the exponent
        Formatted{100000, "1E5", "100000"}, Formatted{0.0001, "0.0001", "0.0001"},
        // The double nearest 0.00012345 lies below it: no tie on its record.
        Formatted{0.00012345, "0.0001234", "0.00012345"},
        Formatted{1234.5, "1235", "1234.5"},  // half away from zero
        Formatted{9999.4, "9999", "9999.4"},
        Formatted{9999.5, "1E4", "9999.5"},  // rounding moves the exponent
        Formatted{1e15, "1E15", "1E15"},
        Formatted{123456789012345.6, "1.235E14", "123456789012346"},
        Formatted{-2.5, "-2.5", "-2.5"}, Formatted{0, "0", "0"}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, GeneralFormat,
    ::testing::Values(
        Formatted{0.00009999, "9.999E-5", "9.999E-5"},
        Formatted{-0.0, "0", "0"},  // never "-0"
        Formatted{100, "100", "100"},
        Formatted{2.95, "2.95", "2.95"},  // 3 - 0.05 in the animation's field
        Formatted{0.30000000000000004, "0.3", "0.3"},
        Formatted{2.77487993520509e-18, "2.775E-18", "2.77487993520509E-18"},
        Formatted{-0.0001234, "-0.0001234", "-0.0001234"},
        Formatted{999999999999999.4, "1E15", "999999999999999"},
        // Rounding at precision 4 lifts the exponent into fixed notation; the
        // double nearest 0.000099995 lies below the tie and stays scientific.
        Formatted{0.0000999951, "0.0001", "9.99951E-5"},
        Formatted{0.000099995, "9.999E-5", "9.9995E-5"}));

// The digit record worked out with 128-bit integers against the one the
// conversion to characters writes (the independent measure): random bit
// patterns across the whole range the integers cover and beyond it, random
// doubles of the sizes the window shows, the powers of ten and their
// neighbours, and exact ties at the 18th digit, which go to the even digit.
bool SameRecord(const DigitRecord& a, const DigitRecord& b)
{
    return a.exponent == b.exponent && std::memcmp(a.digits, b.digits, sizeof a.digits) == 0;
}

std::string RecordText(const DigitRecord& r)
{
    return std::string(r.digits, sizeof r.digits) + "e" + std::to_string(r.exponent);
}

TEST(DigitRecord, IntegersGiveTheDigitsOfTheCharacterConversion)
{
    std::mt19937_64 rng(31);
    std::vector<Extended> values;
    std::uniform_int_distribution<int> exponent(16383 - 80, 16383 + 140);  // about 1e-24 to 1e42
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t m = rng() | (1ULL << 63);
        values.push_back(ExtendedScaled(m, exponent(rng) - 16383 - 63));
    }
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 100000; ++i)
        values.push_back(Extended(std::ldexp(unit(rng) + 0.5, static_cast<int>(rng() % 60) - 30)));
    Extended power = 1;
    for (int n = 0; n <= 40; ++n, power = power * 10) {
        for (const Extended v : {power, power / 1000000, power * 3 / 7})
            values.push_back(v);
    }
    // n + 1/2 with 18 digits before the point, and odd multiples of 5 with
    // 19 digits: the 19th digit is an exact 5.
    for (std::uint64_t n = 100000000000000000ULL; n < 100000000000000000ULL + 200; ++n) {
        values.push_back(Extended(n) + Extended(0.5));
        values.push_back(Extended(n * 10 + 5));
    }
    values.push_back(Extended(999999999999999999ULL) + Extended(0.5));  // ties up to 10^18
    values.push_back(Extended(9999999999999999995ULL));
    int ties = 0;
    for (const Extended v : values) {
        const DigitRecord fast = DigitRecordOf(v);
        const DigitRecord chars = DigitRecordByChars(v);
        ASSERT_TRUE(SameRecord(fast, chars)) << RecordText(fast) << " against " << RecordText(chars);
        ASSERT_TRUE(SameRecord(DigitRecordOf(-v), chars));
    }
    for (std::uint64_t n = 100000000000000000ULL; n < 100000000000000000ULL + 200; ++n)
        ties += DigitRecordOf(Extended(n) + Extended(0.5)).digits[17] % 2 == 0;
    EXPECT_EQ(ties, 200) << "ties go to the even digit";
    EXPECT_EQ(RecordText(DigitRecordOf(Extended(9999999999999999995ULL))), "100000000000000000e19");
}

// Values the integers do not cover take the conversion to characters itself.
TEST(DigitRecord, TheRestOfTheRangeAsTheCharacterConversionWritesIt)
{
    for (const Extended v : {std::numeric_limits<Extended>::max(), std::numeric_limits<Extended>::min(),
                             std::numeric_limits<Extended>::denorm_min(), ExtendedScaled(0x8000000000000001ULL, -16400),
                             ExtendedScaled(0xC000000000000000ULL, 500), ExtendedScaled(0xFFFFFFFFFFFFFFFFULL, -200),
                             Extended(2.77487993520509e-18)})
        EXPECT_TRUE(SameRecord(DigitRecordOf(v), DigitRecordByChars(v))) << RecordText(DigitRecordByChars(v));
}

TEST(GeneralFormatSpecials, InfinityAndNaN)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FloatToStr(inf, NumberFormat()), "INF");
    EXPECT_EQ(FloatToStr(-inf, NumberFormat()), "-INF");
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN(), NumberFormat()), "NAN");
}

TEST(GeneralFormatPrecision, IsClampedAndDigitsHaveNoEffect)
{
    const double v = 3.14159265358979;
    EXPECT_EQ(FloatToStrF(v, TFloatFormat::ffGeneral, 1, 2, NumberFormat()), "3.1");
    EXPECT_EQ(FloatToStrF(v, TFloatFormat::ffGeneral, -7, 2, NumberFormat()), "3.1");
    EXPECT_EQ(FloatToStrF(v, TFloatFormat::ffGeneral, 2, 2, NumberFormat()), "3.1");
    // At 18 the whole record is written, with no rounding step of its own.
    EXPECT_EQ(FloatToStrF(0.1, TFloatFormat::ffGeneral, 18, 2, NumberFormat()), "0.100000000000000006");
    EXPECT_EQ(FloatToStrF(0.1, TFloatFormat::ffGeneral, 40, 2, NumberFormat()), "0.100000000000000006");
    for (const int digits : {-3, 0, 2, 15, 99})
        EXPECT_EQ(FloatToStrF(12345.6, TFloatFormat::ffGeneral, 4, digits, NumberFormat()), "1.235E4");
}

TEST(GeneralFormatExtended, FormatsTheExtendedValueNotItsDouble)
{
    // 0.1 as an extended number has the record 100000000000000000 (exact to
    // 18 digits: 0.1000000000000000000013...), unlike the double.
    EXPECT_EQ(FloatToStrF(0.1L, TFloatFormat::ffGeneral, 18, 2, NumberFormat()), "0.1");
    EXPECT_EQ(FloatToStrF(1e4000L, TFloatFormat::ffGeneral, 4, 2, NumberFormat()), "1E4000");
    EXPECT_EQ(FloatToStrF(-1e-4000L, TFloatFormat::ffGeneral, 4, 2, NumberFormat()), "-1E-4000");
}

// ---------------------------------------------------------------------------
// Arc sine.

TEST(ArcSin, KnownAngles)
{
    EXPECT_EQ(ArcSin(0.0L), 0.0L);
    EXPECT_EQ(ArcSin(1.0L), Atan2(1.0L, 0.0L));  // pi/2 in extended precision
    EXPECT_EQ(ArcSin(1.0L), ExtendedScaled(0xC90FDAA22168C235ULL, -63));
    EXPECT_EQ(ArcSin(-0.5L), -ArcSin(0.5L));
    // The angle of the 3-4-5 triangle, the value of the example table.
    const double alpha = fpu::Store(ArcSin(3.0L / 5.0L) * 180 / 3.14159265358979323851L);
    EXPECT_EQ(alpha, 36.86989764584402);
}

TEST(ArcSin, OutsideTheUnitIntervalIsInvalid)
{
    for (const Extended x : {1.0000000000000000001L, -1.5L, 2.0L}) {
        try {
            ArcSin(x);
            FAIL() << "no error for " << static_cast<double>(x);
        } catch (const EInvalidOp& e) {
            EXPECT_EQ(e.Message(), "Ungültige Gleitkommaoperation");
        }
    }
}

TEST(ArcSin, IgnoresFlagsPendingFromEarlierWork)
{
    fpu::Clear();
    fpu::Raise(fpu::kInvalid);
    EXPECT_NO_THROW(ArcSin(0.5L));
    EXPECT_TRUE(fpu::Raised(fpu::kInvalid));
    fpu::Clear();
}

} // namespace
} // namespace rz
