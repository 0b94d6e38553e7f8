// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinates of the figure, checked against worked examples and against
// layouts computed independently with exact rational arithmetic.
#include "figure/figure_layout.h"
#include "reference_layout.h"
#include "errors/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace rz {
namespace {

using test::ReferenceLayout;
using test::ReferenceLayouts;

FigureInput InputOf(const ReferenceLayout& row, bool legTheorem = false)
{
    return {row.width, row.height, row.scale, row.b, row.c, legTheorem};
}

// Legs 3 and 4 as the recalculation stores them.
FigureInput Legs34(std::int32_t scale, int width = 791, int height = 612)
{
    return {width, height, scale, 4.0, 5.0, false};
}

bool SameBits(double x, double y)
{
    return std::memcmp(&x, &y, sizeof x) == 0;
}

class ReferenceLayoutTest : public testing::TestWithParam<ReferenceLayout> {};

TEST_P(ReferenceLayoutTest, LengthsRoundLikeTheExtendedFormat)
{
    const ReferenceLayout& row = GetParam();
    const FigureLengths len = ComputeFigureLengths(row.b, row.c);
    EXPECT_TRUE(SameBits(len.q, row.q)) << std::hexfloat << len.q << " vs " << row.q;
    EXPECT_TRUE(SameBits(len.p, row.p)) << std::hexfloat << len.p << " vs " << row.p;
    EXPECT_TRUE(SameBits(len.h, row.h)) << std::hexfloat << len.h << " vs " << row.h;
}

TEST_P(ReferenceLayoutTest, EveryCoordinateByItsFormula)
{
    const ReferenceLayout& row = GetParam();
    if (row.failingStep != 0) {
        EXPECT_THROW(ComputeFigureLayout(InputOf(row)), EInvalidOp);
        return;
    }
    const FigureLayout l = ComputeFigureLayout(InputOf(row));
    const FigureOrigin& o = l.origin;
    EXPECT_EQ((std::vector<std::int32_t>{o.x0, o.y0, o.xB, o.xF, o.yC, o.yD}), row.origin);
    EXPECT_EQ((std::vector<std::int32_t>{l.squareA[1].X, l.squareA[1].Y, l.squareA[2].X, l.squareA[2].Y}),
              row.squareA);
    EXPECT_EQ((std::vector<std::int32_t>{l.squareB[1].X, l.squareB[1].Y, l.squareB[2].X, l.squareB[2].Y}),
              row.squareB);
    EXPECT_EQ((std::vector<std::int32_t>{l.arc.topLeft.Y, l.arc.bottomRight.Y}), row.arc);
    EXPECT_EQ((std::vector<std::int32_t>{l.letters.b.X, l.letters.c.X, l.letters.c.Y}), row.letters);
}

// The origin is computed before anything else can fail: it either succeeds
// with the reference values or the reference says it fails at step 4.
TEST_P(ReferenceLayoutTest, OriginOrItsFailure)
{
    const ReferenceLayout& row = GetParam();
    const FigureLengths len = ComputeFigureLengths(row.b, row.c);
    if (row.failingStep == 4) {
        EXPECT_THROW(ComputeFigureOrigin(InputOf(row), len), EInvalidOp);
        return;
    }
    const FigureOrigin o = ComputeFigureOrigin(InputOf(row), len);
    EXPECT_EQ((std::vector<std::int32_t>{o.x0, o.y0, o.xB, o.xF, o.yC, o.yD}), row.origin);
}

std::string RowName(const testing::TestParamInfo<ReferenceLayout>& info)
{
    std::string name;
    for (const char ch : info.param.name)
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Reference, ReferenceLayoutTest, testing::ValuesIn(ReferenceLayouts()), RowName);

// The worked example: every shape of both views.
TEST(FigureLayout, Legs3And4Scale40)
{
    const FigureLayout l = ComputeFigureLayout(Legs34(40));
    EXPECT_EQ(l.lengths.q, 3.2);
    const FigureOrigin& o = l.origin;
    EXPECT_EQ((std::array{o.x0, o.y0, o.xB, o.xF, o.yC, o.yD}), (std::array{296, 327, 496, 424, 231, 527}));
    EXPECT_EQ(l.triangle, (FigureTriangle{{{296, 327}, {496, 327}, {424, 231}}}));
    EXPECT_EQ(l.squareA, (FigureQuad{{{496, 327}, {592, 255}, {520, 159}, {424, 231}}}));
    EXPECT_EQ(l.squareB, (FigureQuad{{{424, 231}, {328, 103}, {200, 199}, {296, 327}}}));
    EXPECT_EQ(l.squareC, (FigureQuad{{{296, 327}, {496, 327}, {496, 527}, {296, 527}}}));
    EXPECT_EQ(l.rectangleCQ, (FigureQuad{{{296, 327}, {424, 327}, {424, 527}, {296, 527}}}));
    EXPECT_EQ(l.rectangleCP, (FigureQuad{{{424, 327}, {496, 327}, {496, 527}, {424, 527}}}));
    EXPECT_EQ(l.arc.topLeft, (TPoint{296, 227}));
    EXPECT_EQ(l.arc.bottomRight, (TPoint{496, 427}));
    EXPECT_EQ(l.arc.start, (TPoint{496, 327}));
    EXPECT_EQ(l.arc.end, (TPoint{296, 327}));
    EXPECT_EQ(l.letters.a, (TPoint{276, 327}));
    EXPECT_EQ(l.letters.b, (TPoint{501, 327}));
    EXPECT_EQ(l.letters.c, (TPoint{419, 195}));
}

// Halves round to the even neighbour.
TEST(FigureLayout, TiesGoToEven)
{
    // (791 - 42 * 5) / 2 = 290.5.
    EXPECT_EQ(ComputeFigureLayout(Legs34(42)).origin.x0, 290);
    // Legs 15 and 20: ((612 - 25) - 12 + 50) / 2 = 312.5.
    const FigureOrigin o = ComputeFigureLayout({791, 612, 5, 20.0, 25.0, false}).origin;
    EXPECT_EQ(o.y0, 312);
    EXPECT_EQ(o.x0, 333);
}

// The hypotenuse's height does not depend on the scale (c and h' enter y0 in
// units of length), while x0 keeps it centred across the area.
TEST(FigureLayout, HypotenuseHeightIndependentOfScale)
{
    for (std::int32_t s = 5; s <= 100; ++s) {
        const FigureOrigin o = ComputeFigureLayout(Legs34(s)).origin;
        EXPECT_EQ(o.y0, 327) << "scale " << s;
        EXPECT_LE(std::abs(o.x0 + o.xB - 791), 1) << "scale " << s;
    }
}

// p' is c - q, not a*a/c: with legs 1 and 1 it is two units in the last place
// larger than the recalculation's p (which equals q there).
TEST(FigureLayout, PPrimeIsCMinusQ)
{
    const double c = 0x1.6a09e667f3bcdp+0;  // sqrt(2) as the recalculation stores it
    const FigureLengths len = ComputeFigureLengths(1.0, c);
    const double p = static_cast<double>(1.0L / c);
    EXPECT_EQ(len.q, p);
    EXPECT_GT(len.p, p);
    EXPECT_EQ(len.p, std::nextafter(std::nextafter(p, 1.0), 1.0));
}

TEST(FigureLayout, ArithmeticFaultsRaiseTheirErrors)
{
    EXPECT_THROW(ComputeFigureLengths(1.0, 0.0), EZeroDivide);
    EXPECT_THROW(ComputeFigureLengths(0.0, 0.0), EInvalidOp);
    // q > c would make h' the root of a negative number.
    EXPECT_THROW(ComputeFigureLengths(2.0, 1.0), EInvalidOp);
}

// A quiet NaN passes the arithmetic silently; its conversion is what fails.
TEST(FigureLayout, NaNFailsAtTheFirstConversion)
{
    EXPECT_THROW(ComputeFigureLayout({791, 612, 40, 4.0, std::nan(""), false}), EInvalidOp);
}

TEST(FigureLayout, WrapsLowBitsOfIntegerSums)
{
    EXPECT_EQ(Wrap32(std::int64_t{INT32_MIN} - 20), INT32_MAX - 19);
    EXPECT_EQ(Wrap32(std::int64_t{INT32_MAX} + 1), INT32_MIN);
    EXPECT_EQ(Wrap32(-1), -1);
}

} // namespace
} // namespace rz
