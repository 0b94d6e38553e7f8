// SPDX-License-Identifier: GPL-3.0-or-later
// The exact models the fuzzers judge by must themselves be right: they are
// checked here against the documented examples and against a correctly
// rounded conversion where the modelled algorithm rounds only once.
#include "reference/number_reference.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <charconv>
#include <cmath>
#include <ostream>
#include <random>
#include <string>

namespace {

using rzref::ParseResult;

// For a rejected text the value is a filler and is not compared. A double would cut the 64-bit
// significand to 53 bits.
struct ParseCase {
    const char* text;
    bool accepted;
    long double value;
};

void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class ReferenceParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ReferenceParse, GrammarAndValue)
{
    const ParseCase& c = GetParam();
    const ParseResult r = rzref::ReferenceStrToFloat(c.text, ".");
    ASSERT_EQ(r.kind == ParseResult::Kind::Number, c.accepted) << '"' << c.text << '"';
    if (c.accepted) {
        EXPECT_EQ(r.value.ToLongDouble(), c.value) << '"' << c.text << '"';
        // Zero and minus zero compare equal, so only the sign bit tells whether "-0" kept its
        // sign.
        EXPECT_EQ(std::signbit(r.value.ToLongDouble()), std::signbit(c.value)) << '"' << c.text << '"';
    }
}

// Near neighbours differ: a trailing space passes but a trailing tab does not, a lone separator is
// zero but an empty text is refused, and an exponent mark without digits counts as exponent zero.
// 12e-1 is written in hexadecimal because 1.2L would carry more bits on a binary128 host and
// compare unequal.
INSTANTIATE_TEST_SUITE_P(
    DocumentedTexts, ReferenceParse,
    ::testing::Values(ParseCase{" 3 ", true, 3}, ParseCase{"3\t", false, 0}, ParseCase{"\t3", false, 0},
                      ParseCase{".", true, 0}, ParseCase{"5.", true, 5}, ParseCase{".5", true, 0.5},
                      ParseCase{"", false, 0}, ParseCase{"+", false, 0}, ParseCase{"-", false, 0},
                      ParseCase{"E5", false, 0}, ParseCase{"1e", true, 1}, ParseCase{"1e+", true, 1},
                      ParseCase{"2E+3", true, 2000}, ParseCase{"12e-1", true, 0x9.99999999999999Ap-3L /* 1.2 to 64 bits */},
                      ParseCase{"1e12345", false, 0}, ParseCase{"1e-5000", false, 0},
                      ParseCase{"-0", true, -0.0L}, ParseCase{"1.000", true, 1},
                      ParseCase{"1,000", false, 0}, ParseCase{"1e5e5", false, 0},
                      // the exponent stops at 500: 4999 exceeds the extended range
                      ParseCase{"1e4999", false, 0}, ParseCase{"1e4933", false, 0},
                      ParseCase{"1e-4999", true, 0}));

TEST(ReferenceParse, HugeAndTinyStayInTheExtendedRange)
{
    // 1e1234 is far beyond a double, which ends near 1.8e308. The bounds are loose because such
    // scaling may round more than once.
    const ParseResult big = rzref::ReferenceStrToFloat("1e1234", ".");
    ASSERT_EQ(big.kind, ParseResult::Kind::Number);
    EXPECT_GT(big.value.ToLongDouble(), 9.9e1233L);
    EXPECT_LT(big.value.ToLongDouble(), 1.1e1234L);
    const ParseResult tiny = rzref::ReferenceStrToFloat("1e-400", ".");
    ASSERT_EQ(tiny.kind, ParseResult::Kind::Number);
    EXPECT_GT(tiny.value.ToLongDouble(), 0.99e-400L);
    EXPECT_EQ(static_cast<double>(tiny.value.ToLongDouble()), 0.0);  // too small for a double
    // Extended subnormals keep fewer bits but are still reached.
    const ParseResult sub = rzref::ReferenceStrToFloat("1e-4950", ".");
    ASSERT_EQ(sub.kind, ParseResult::Kind::Number);
    // 1e-4950 lies between the smallest extended subnormal, about 3.6e-4951, and the smallest
    // normal, about 3.4e-4932, so few bits are left and only its rough size is checked.
    EXPECT_GT(sub.value.ToLongDouble(), 0);
    EXPECT_LT(sub.value.ToLongDouble(), 1e-4940L);
}

TEST(ReferenceParse, OtherSeparators)
{
    EXPECT_EQ(rzref::ReferenceStrToFloat("3,5", ",").value.ToLongDouble(), 3.5L);
    EXPECT_EQ(rzref::ReferenceStrToFloat("3.5", ",").kind, ParseResult::Kind::Rejected);
    // A separator may be several bytes, here the UTF-8 form of U+066B. The literal is split before
    // 25, as those digits would otherwise join the hexadecimal escape.
    EXPECT_EQ(rzref::ReferenceStrToFloat("3\xD9\xAB" "25", "\xD9\xAB").value.ToLongDouble(), 3.25L);
    // A separator cut short is no separator.
    EXPECT_EQ(rzref::ReferenceStrToFloat("3\xD9", "\xD9\xAB").kind, ParseResult::Kind::Rejected);
}

// The decimal text correctly rounded to a 64-bit significand (MPFR; exact as
// a long double on x86 and on binary128 hosts alike, unlike a conversion to
// the host's long double, which on binary128 hosts would round twice).
long double CorrectlyRounded(const std::string& text)
{
    mpfr_t x;
    mpfr_init2(x, 64);
    // All rounding happens in this call, to nearest at the 64 bits set above; the later conversion
    // has nothing left to round.
    mpfr_strtofr(x, text.c_str(), nullptr, 10, MPFR_RNDN);
    const long double v = mpfr_get_ld(x, MPFR_RNDN);
    mpfr_clear(x);
    return v;
}

// With at most 19 digits and a scale of at most 10^27 the model rounds once,
// so it must agree with a correctly rounded conversion.
TEST(ReferenceParse, AgreesWithCorrectRoundingWhereItRoundsOnce)
{
    // The fixed seed and plain remainders give the same texts on each platform, which the
    // standard's distributions do not promise.
    std::mt19937_64 random(20240607);
    int compared = 0;
    while (compared < 20000) {
        std::string s;
        const int count = 1 + static_cast<int>(random() % 19);
        for (int k = 0; k < count; ++k)
            s += static_cast<char>('0' + random() % 10);
        const int point = static_cast<int>(random() % static_cast<unsigned>(count + 1));
        s.insert(static_cast<std::size_t>(point), ".");
        const int exponent = static_cast<int>(random() % 61) - 30;
        // The power of ten left once the digits are read as an integer: 12.345e4 has five digits
        // with the point after two, so it is 12345 times 10^(4 - 3).
        const int scale = exponent - (count - point);
        // Up to 27 the power of ten has an exact 64-bit significand, since 5^27 is below 2^64 and
        // 5^28 is not; 19 digits fit too. One multiplication or division of exact operands is then
        // the only rounding.
        if (scale < -27 || scale > 27)
            continue;
        char e[8];
        const auto end = std::to_chars(e, e + sizeof e, exponent).ptr;
        s += "e" + std::string(e, end);
        const long double want = CorrectlyRounded(s);
        const ParseResult r = rzref::ReferenceStrToFloat(s, ".");
        ASSERT_EQ(r.kind, ParseResult::Kind::Number) << s;
        ASSERT_EQ(r.value.ToLongDouble(), want) << s;
        ++compared;
    }
}

// The texts expected for the value at 4 and at 15 significant digits.
struct FormatCase {
    double value;
    const char* precision4;
    const char* precision15;
};

void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.precision15;
}

class ReferenceFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ReferenceFormat, DocumentedExamples)
{
    const FormatCase& c = GetParam();
    const rzref::DecimalRecord r = rzref::ExactRecord(c.value, 18);
    EXPECT_EQ(rzref::GeneralFromRecord(c.value < 0, r, 4, "."), c.precision4);
    EXPECT_EQ(rzref::GeneralFromRecord(c.value < 0, r, 15, "."), c.precision15);
    // The unit is that of the fourth significant digit. For 12345.6 the point is 5, so the unit is
    // 10^1, and 1.235E4 is 4.4 away, or 0.44 units. An exact half passes too, as with 1234.5 shown
    // as 1235.
    const auto distance = rzref::DistanceInUnits(c.precision4, ".", c.value, r.point - 4);
    ASSERT_TRUE(distance.has_value());
    EXPECT_LE(*distance, 0.5 + 1e-14);
}

// Several rows sit where the notation switches: 100000 has more integer digits than 4 but not than
// 15, 0.0001 stays fixed while 0.00009999 takes an exponent, and 9999.5 carries into a fifth digit
// and becomes 1E4.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferenceFormat,
    ::testing::Values(FormatCase{5, "5", "5"}, FormatCase{36.86989764584402, "36.87", "36.869897645844"},
                      FormatCase{53.13010235415598, "53.13", "53.130102354156"},
                      FormatCase{2.4000000000000004, "2.4", "2.4"},
                      FormatCase{7.0710678118654755, "7.071", "7.07106781186548"},
                      FormatCase{12345.6, "1.235E4", "12345.6"}, FormatCase{0.0000123, "1.23E-5", "1.23E-5"},
                      FormatCase{100000, "1E5", "100000"}, FormatCase{0.0001, "0.0001", "0.0001"},
                      FormatCase{0.00012345, "0.0001234", "0.00012345"}, FormatCase{1234.5, "1235", "1234.5"},
                      FormatCase{9999.4, "9999", "9999.4"}, FormatCase{9999.5, "1E4", "9999.5"},
                      FormatCase{1e15, "1E15", "1E15"},
                      FormatCase{123456789012345.6, "1.235E14", "123456789012346"},
                      FormatCase{-2.5, "-2.5", "-2.5"}, FormatCase{0.00009999, "9.999E-5", "9.999E-5"},
                      FormatCase{0.30000000000000004, "0.3", "0.3"},
                      FormatCase{2.77487993520509e-18, "2.775E-18", "2.77487993520509E-18"}));

// A refused text gives no distance: a separator or an E with no digits after it, a leading plus,
// or the wrong separator.
TEST(ReferenceFormat, DistanceRejectsOtherShapes)
{
    EXPECT_FALSE(rzref::DistanceInUnits("1.", ".", 1, 0).has_value());
    EXPECT_FALSE(rzref::DistanceInUnits("1E", ".", 1, 0).has_value());
    EXPECT_FALSE(rzref::DistanceInUnits("+1", ".", 1, 0).has_value());
    EXPECT_FALSE(rzref::DistanceInUnits("1,5", ".", 1.5, 0).has_value());
    // The text's 1.5 is 0.25 away from 1.25, which is 2.5 units of 10^-1.
    EXPECT_DOUBLE_EQ(*rzref::DistanceInUnits("1,5", ",", 1.25, -1), 2.5);
}

} // namespace
