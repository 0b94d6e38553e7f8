// SPDX-License-Identifier: GPL-3.0-or-later
// Extended arithmetic with faults: rounding to coordinates and the store
// into a double.
#include "errors/errors.h"
#include "triangle/fpu.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rz {
namespace {

struct Rounding {
    Extended value;
    std::int32_t coordinate;
};

class RoundCoordTies : public ::testing::TestWithParam<Rounding> {};

TEST_P(RoundCoordTies, RoundsToNearestEven)
{
    EXPECT_EQ(RoundCoord(GetParam().value), GetParam().coordinate);
}

INSTANTIATE_TEST_SUITE_P(
    Coordinates, RoundCoordTies,
    ::testing::Values(Rounding{2.5L, 2}, Rounding{3.5L, 4}, Rounding{-2.5L, -2},
                      Rounding{0.5L, 0}, Rounding{-0.5L, 0}, Rounding{100.5L, 100},
                      Rounding{101.5L, 102}, Rounding{2.4999L, 2}, Rounding{-7.6L, -8},
                      // The extended value counts, not its double: 2.5 + 2^-62 is
                      // above the tie although its double is 2.5.
                      Rounding{2.5L + 0x1p-62L, 3},
                      // The low 32 bits of the 64-bit result, as a signed value.
                      Rounding{3e9L, static_cast<std::int32_t>(3000000000LL - 4294967296LL)},
                      Rounding{4294967296.0L + 17, 17}, Rounding{-2147483648.0L, INT32_MIN},
                      Rounding{2147483648.0L, INT32_MIN}));

TEST(RoundCoordRange, OutsideTheSigned64BitRangeIsInvalid)
{
    const Extended outside[] = {1e19L, -1e19L, 0x1p63L, std::numeric_limits<Extended>::infinity(),
                                std::numeric_limits<Extended>::quiet_NaN()};
    for (const Extended v : outside) {
        try {
            RoundCoord(v);
            FAIL() << "no error for " << static_cast<double>(v);
        } catch (const EInvalidOp& e) {
            EXPECT_EQ(e.Message(), "Ungültige Gleitkommaoperation");
        }
    }
    // The last integers inside the range still convert.
    EXPECT_EQ(RoundCoord(-0x1p63L), 0);
    EXPECT_EQ(RoundCoord(0x1p63L - 1), -1);
}

TEST(StoreToDouble, OverflowAndUnderflow)
{
    fpu::Clear();
    EXPECT_THROW(fpu::Store(1e309L), EOverflow);
    EXPECT_THROW(fpu::Store(-1.8e308L), EOverflow);
    fpu::Clear();
    EXPECT_EQ(fpu::Store(1e-400L), 0.0);      // below the range: zero, no error
    EXPECT_EQ(fpu::Store(5e-324L), 5e-324);   // subnormal
    // Just below the rounding boundary of the largest double it still fits;
    // on the boundary the tie rounds to even, away from the odd largest double.
    EXPECT_EQ(fpu::Store(0x1.fffffffffffff7fep1023L), std::numeric_limits<double>::max());
    EXPECT_THROW(fpu::Store(0x1.fffffffffffff8p1023L), EOverflow);
}

TEST(CheckFaults, RaisesTheErrorOfThePendingFlag)
{
    fpu::Clear();
    fpu::Raise(fpu::kZeroDivide);
    EXPECT_THROW(fpu::Check(), EZeroDivide);
    fpu::Raise(fpu::kInvalid | fpu::kOverflow);
    EXPECT_THROW(fpu::Check(), EInvalidOp);  // invalid first
    EXPECT_NO_THROW(fpu::Check());           // the flags are gone after a throw
    fpu::Raise(fpu::kUnderflow | fpu::kInexact);
    EXPECT_NO_THROW(fpu::Check());  // underflow and inexact pass silently
    fpu::Clear();
}

TEST(CheckFaults, MessagesAreTheGermanTexts)
{
    EXPECT_EQ(EZeroDivide().Message(), "Gleitkommadivision durch Null");
    EXPECT_EQ(EOverflow().Message(), "Gleitkommaüberlauf");
    EXPECT_EQ(EInvalidOp().Message(), "Ungültige Gleitkommaoperation");
    EXPECT_EQ(EConvertError::NotAFloat("").Message(), "'' ist kein gültiger Gleitkommawert");
}

} // namespace
} // namespace rz

#if !RZ_SOFT_EXTENDED
// The hardware Extended: the x87 unit's and SSE's own words.
namespace rz {
namespace {

struct ControlWords {
    std::uint16_t x87;
    std::uint32_t sse;
};

ControlWords Controls()
{
    ControlWords c{};
    asm volatile("fnstcw %0" : "=m"(c.x87));
    asm volatile("stmxcsr %0" : "=m"(c.sse));
    c.sse &= ~0x3Fu;  // the flags are not control
    return c;
}

TEST(FlagScope, PutsTheFlagsBackWithMasksAndModesUnchanged)
{
    const ControlWords before = Controls();
    for (const unsigned raised : {0u, unsigned{fpu::kInexact}, fpu::kOverflow | fpu::kInexact,
                                  unsigned{fpu::kInvalid}, fpu::kZeroDivide | fpu::kUnderflow,
                                  unsigned{fpu::kAllFlags}}) {
        fpu::Clear();
        fpu::Raise(raised);
        {
            fpu::FlagScope scope;
            EXPECT_EQ(fpu::Raised(fpu::kAllFlags), 0u) << raised;
            volatile double one = 1, three = 3;
            volatile double third = one / three;  // inexact, inside the scope
            (void)third;
        }
        EXPECT_EQ(fpu::Raised(fpu::kAllFlags), raised) << raised;
        const ControlWords after = Controls();
        EXPECT_EQ(after.x87, before.x87) << raised;
        EXPECT_EQ(after.sse, before.sse) << raised;
    }
    fpu::Clear();
    // With every fault still masked, a fault after the scope gives a result
    // and a flag, not a trap.
    volatile double zero = 0;
    EXPECT_TRUE(std::isnan(zero / zero));
    EXPECT_TRUE(fpu::Raised(fpu::kInvalid));
    fpu::Clear();
}

TEST(SquareRoot, CorrectlyRoundedAndNegativeIsInvalid)
{
    fpu::Clear();
    EXPECT_EQ(Sqrt(25.0L), 5.0L);
    EXPECT_EQ(Sqrt(2.0L), std::sqrt(2.0L));
    EXPECT_EQ(Sqrt(0x1p-16382L), 0x1p-8191L);
    EXPECT_FALSE(fpu::Raised(fpu::kInvalid));
    EXPECT_TRUE(std::signbit(Sqrt(-0.0L)));
    EXPECT_FALSE(fpu::Raised(fpu::kInvalid));  // the root of -0 is -0, valid
    volatile long double negative = -12;
    EXPECT_TRUE(std::isnan(Sqrt(negative)));
    EXPECT_THROW(fpu::Check(), EInvalidOp);
}

} // namespace
} // namespace rz
#endif
