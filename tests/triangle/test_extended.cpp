// SPDX-License-Identifier: GPL-3.0-or-later
// The extended type against the x87 unit: a table of operations whose results
// and flags an x87 build recorded (tools/numref/x87_ops.cpp), checked with
// whichever implementation this build has; and, where the build has the
// software type on an x86 processor, the software type against the
// processor's own long double on random operands.
#include "triangle/extended.h"
#include "triangle/fpu.h"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifndef RZ_NUMREF_DIR
#error "RZ_NUMREF_DIR must name the folder of the reference tables"
#endif

namespace rz {
namespace {

Extended FromBits(std::uint16_t signExponent, std::uint64_t significand)
{
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, 8);
    bytes[8] = static_cast<unsigned char>(signExponent & 0xFF);
    bytes[9] = static_cast<unsigned char>(signExponent >> 8);
    Extended v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

std::string Hex(Extended v)
{
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &v, sizeof v);
    std::uint64_t significand;
    std::memcpy(&significand, bytes, 8);
    char out[24];
    std::snprintf(out, sizeof out, "%02X%02X%016llX", bytes[9], bytes[8],
                  static_cast<unsigned long long>(significand));
    return out;
}

std::string HexDouble(double d)
{
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    char out[20];
    std::snprintf(out, sizeof out, "%016llX", static_cast<unsigned long long>(bits));
    return out;
}

Extended ParseExtended(const std::string& s)
{
    std::uint64_t word = 0, significand = 0;
    std::from_chars(s.data(), s.data() + 4, word, 16);
    std::from_chars(s.data() + 4, s.data() + s.size(), significand, 16);
    return FromBits(static_cast<std::uint16_t>(word), significand);
}

// The flags that the table records: I(nvalid), Z(ero-divide), O(verflow).
std::string FlagLetters(unsigned flags)
{
    std::string out;
    if (flags & fpu::kInvalid)
        out += 'I';
    if (flags & fpu::kZeroDivide)
        out += 'Z';
    if (flags & fpu::kOverflow)
        out += 'O';
    return out.empty() ? "-" : out;
}

// One operation by its table name: its result as text, and the flags raised.
std::string Apply(const std::string& op, Extended x, Extended y, unsigned& flags)
{
    fpu::Clear();
    std::string result;
    if (op == "add") {
        result = Hex(fpu::Materialize(x + y));
    } else if (op == "sub") {
        result = Hex(fpu::Materialize(x - y));
    } else if (op == "mul") {
        result = Hex(fpu::Materialize(x * y));
    } else if (op == "div") {
        result = Hex(fpu::Materialize(x / y));
    } else if (op == "sqrt") {
        result = Hex(fpu::Materialize(Sqrt(x)));
    } else if (op == "atan2") {
        result = Hex(fpu::Materialize(Atan2(x, y)));
    } else if (op == "double") {
        result = HexDouble(fpu::Materialize(static_cast<double>(x)));
    } else if (op == "int64") {
        result = std::to_string(fpu::Materialize(RoundToInt64(x)));
    } else if (op == "digits") {
        char buf[64];
        const auto [end, ec] = ExtendedToChars(buf, buf + sizeof buf, x, 17);
        result = ec == std::errc() ? std::string(buf, end) : "ERROR";
    } else if (op == "less") {
        result = fpu::Materialize(x < y) ? "1" : "0";
    } else if (op == "equal") {
        result = fpu::Materialize(x == y) ? "1" : "0";
    } else {
        ADD_FAILURE() << "unknown operation " << op;
    }
    flags = fpu::Raised(fpu::kInvalid | fpu::kZeroDivide | fpu::kOverflow);
    fpu::Clear();
    return result;
}

// Rows: operation, x, y, result, flags (tab-separated).
TEST(ExtendedAgainstX87Table, EveryRowGivesTheRecordedBitsAndFlags)
{
    std::ifstream in(std::string(RZ_NUMREF_DIR) + "/x87_ops.tsv", std::ios::binary);
    ASSERT_TRUE(in.good());
    std::string line;
    int rows = 0, bad = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream cols(line);
        std::string op, x, y, want, wantFlags;
        std::getline(cols, op, '\t');
        std::getline(cols, x, '\t');
        std::getline(cols, y, '\t');
        std::getline(cols, want, '\t');
        std::getline(cols, wantFlags, '\t');
        unsigned flags = 0;
        const std::string got = Apply(op, ParseExtended(x), ParseExtended(y), flags);
        ++rows;
        if (got != want || FlagLetters(flags) != wantFlags) {
            if (++bad <= 20)
                ADD_FAILURE() << op << " " << x << " " << y << ": got " << got << " "
                              << FlagLetters(flags) << ", want " << want << " " << wantFlags;
        }
    }
    EXPECT_GT(rows, 10000);
    EXPECT_EQ(bad, 0) << "of " << rows << " rows";
    ::testing::Test::RecordProperty("rows", rows);
}

TEST(ExtendedConstants, ScaledConstantsAreExact)
{
    EXPECT_EQ(Hex(ExtendedScaled(0xC90FDAA22168C235ULL, -62)), "4000C90FDAA22168C235");
    EXPECT_EQ(Hex(ExtendedScaled(0xCCCCCCCCCCCCCCCDULL, -68)), "3FFACCCCCCCCCCCCCCCD");
    EXPECT_EQ(Hex(ExtendedScaled(1, 0)), "3FFF8000000000000000");
    EXPECT_EQ(Hex(Extended(-3)), "C000C000000000000000");
    EXPECT_EQ(Hex(Extended(5e-324)), "3BCD8000000000000000");  // the smallest subnormal double
    EXPECT_EQ(Hex(Extended(-0.0)), "80000000000000000000");
}

#if RZ_SOFT_EXTENDED && (defined(__x86_64__) || defined(__i386__))

// The processor's long double, for the software type to be measured against.
using Hardware = long double;

Hardware ToHardware(Extended v)
{
    Hardware h = 0;
    std::memcpy(&h, &v, 10);
    return h;
}

Extended FromHardware(Hardware h)
{
    Extended v;
    std::memcpy(static_cast<void*>(&v), &h, 10);
    return v;
}

unsigned HardwareFlags()
{
    unsigned flags = 0;
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised & FE_INVALID)
        flags |= fpu::kInvalid;
    if (raised & FE_DIVBYZERO)
        flags |= fpu::kZeroDivide;
    if (raised & FE_OVERFLOW)
        flags |= fpu::kOverflow;
    return flags;
}

// Random operands with exponents from every part of the range, subnormals,
// zeros, infinities and NaNs among them.
class Operands {
public:
    Extended Next()
    {
        const std::uint64_t r = Bits();
        std::uint64_t significand = Bits() | (1ULL << 63);
        int biased = 0;
        switch (r % 16) {
        case 0:  // subnormal or zero
            significand >>= 1 + (r >> 8) % 63;  // 1 .. 63: bit 63 clear
            biased = 0;
            break;
        case 1:  // the top of the range
            biased = 0x7FFE - static_cast<int>((r >> 8) % 70);
            break;
        case 2:  // around the double range's ends
            biased = 16383 + (((r >> 8) & 1) ? 1024 : -1074) + static_cast<int>((r >> 9) % 80) - 40;
            break;
        case 3:  // infinity, NaN, or few significant bits
            if ((r >> 8) % 4 == 0)
                return Extended(std::numeric_limits<double>::infinity());
            if ((r >> 8) % 4 == 1)
                return std::numeric_limits<Extended>::quiet_NaN();
            significand &= ~0ULL << (r >> 10) % 64;
            biased = 16383 + static_cast<int>((r >> 16) % 130) - 65;
            break;
        case 4:  // near the low end of the normal range
            biased = 1 + static_cast<int>((r >> 8) % 70);
            break;
        default:  // the values a triangle has
            biased = 16383 + static_cast<int>((r >> 8) % 200) - 100;
            break;
        }
        const std::uint16_t sign = (r >> 40) & 1 ? 0x8000u : 0u;
        return FromBits(static_cast<std::uint16_t>(sign | biased), significand);
    }

private:
    std::uint64_t Bits()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

// Result and flags of the processor for the same operation.
std::string ApplyHardware(const std::string& op, Hardware x, Hardware y, unsigned& flags)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    std::string result;
    if (op == "add") {
        result = Hex(FromHardware(fpu::Materialize(x + y)));
    } else if (op == "sub") {
        result = Hex(FromHardware(fpu::Materialize(x - y)));
    } else if (op == "mul") {
        result = Hex(FromHardware(fpu::Materialize(x * y)));
    } else if (op == "div") {
        result = Hex(FromHardware(fpu::Materialize(x / y)));
    } else if (op == "sqrt") {
        result = Hex(FromHardware(fpu::Materialize(std::sqrt(x))));
    } else if (op == "double") {
        result = HexDouble(fpu::Materialize(static_cast<double>(x)));
    } else if (op == "int64") {
        result = std::to_string(fpu::Materialize(std::llrintl(x)));
    } else if (op == "digits") {
        char buf[64];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 17);
        result = ec == std::errc() ? std::string(buf, end) : "ERROR";
    } else if (op == "less") {
        result = fpu::Materialize(x < y) ? "1" : "0";
    } else if (op == "equal") {
        result = fpu::Materialize(x == y) ? "1" : "0";
    }
    flags = HardwareFlags();
    std::feclearexcept(FE_ALL_EXCEPT);
    return result;
}

TEST(SoftwareExtendedOnX86, AgreesWithTheProcessorOnRandomOperands)
{
    Operands operands;
    const char* const ops[] = {"add", "sub", "mul", "div", "sqrt", "double", "int64", "digits", "less", "equal"};
    int bad = 0, count = 0;
    for (int i = 0; i < 400000; ++i) {
        const std::string op = ops[i % 10];
        Extended x = operands.Next();
        Extended y = operands.Next();
        if (op == "int64" && i % 3 != 0)  // mostly values inside the 64-bit range
            x = FromBits(static_cast<std::uint16_t>((x.SignExponent() & 0x8000) | (16383 + i % 66 - 2)),
                         x.Significand() | (1ULL << 63));
        if (op == "digits" && IsNan(x))
            continue;
        unsigned flags = 0, hardwareFlags = 0;
        const std::string soft = Apply(op, x, y, flags);
        const std::string hard = ApplyHardware(op, ToHardware(x), ToHardware(y), hardwareFlags);
        ++count;
        // A NaN's payload and sign are not part of the contract, only that it is one.
        const bool bothNaN = soft.size() == 20 && hard.size() == 20 &&
                             IsNan(ParseExtended(soft)) && IsNan(ParseExtended(hard));
        if ((soft != hard && !bothNaN) || flags != hardwareFlags) {
            if (++bad <= 20)
                ADD_FAILURE() << op << " " << Hex(x) << " " << Hex(y) << ": software " << soft << " "
                              << FlagLetters(flags) << ", processor " << hard << " "
                              << FlagLetters(hardwareFlags);
        }
    }
    EXPECT_EQ(bad, 0) << "of " << count;
}

// The angle alpha of the recalculation, (ArcSin(a/c) * 180) / pi stored as a
// double, for random legs: the software arc tangent is correctly rounded, the
// x87 FPATAN is not always (it differs from the correctly rounded value by
// one unit in the last place where the exact value lies very near the
// midpoint of two neighbours), and how often that reaches the stored angle.
TEST(SoftwareExtendedOnX86, AngleAgreesWithTheProcessor)
{
    const Hardware piHardware = 0xC.90FDAA22168C235p-2L;
    const Extended pi = ExtendedScaled(0xC90FDAA22168C235ULL, -62);
    std::uint64_t state = 0x853C49E6748FEA9BULL;
    const auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    int arcsinDiffers = 0, angleDiffers = 0, notNeighbours = 0;
    const int count = 200000;
    for (int i = 0; i < count; ++i) {
        // Legs from 1e-6 to 1e6, as a pupil types them and as the animation makes them.
        const double a = std::ldexp(1.0 + static_cast<double>(next() >> 12) * 0x1p-52, static_cast<int>(next() % 40) - 20);
        const double b = std::ldexp(1.0 + static_cast<double>(next() >> 12) * 0x1p-52, static_cast<int>(next() % 40) - 20);
        const Hardware ah = a, bh = b;
        const double c = static_cast<double>(std::sqrt(ah * ah + bh * bh));
        const Hardware xh = ah / c;
        const Hardware asinHardware = std::atan2(xh, std::sqrt(1 - xh * xh));
        const double alphaHardware = static_cast<double>((asinHardware * 180) / piHardware);

        const Extended x = Extended(a) / Extended(c);
        const Extended asinSoft = Atan2(x, Sqrt(1 - x * x));
        const double alphaSoft = static_cast<double>((asinSoft * 180) / pi);
        fpu::Clear();
        ASSERT_EQ(Hex(x), Hex(FromHardware(xh)));
        if (Hex(asinSoft) != Hex(FromHardware(asinHardware))) {
            ++arcsinDiffers;
            // Neighbours: the significands one apart at the same exponent.
            const Hardware gap = std::fabs(asinHardware - ToHardware(asinSoft));
            if (gap != std::ldexp(1.0L, std::ilogb(asinHardware) - 63))
                ++notNeighbours;
        }
        if (alphaSoft != alphaHardware)
            ++angleDiffers;
    }
    ::testing::Test::RecordProperty("arcsin_differs", arcsinDiffers);
    ::testing::Test::RecordProperty("angle_differs", angleDiffers);
    std::printf("of %d angles: arc sine differs in the last bit %d times, the stored angle %d times\n",
                count, arcsinDiffers, angleDiffers);
    // Always the neighbour, and rarely: the processor's misrounded last bit
    // reaches the stored angle only where the products round near a tie
    // (none of these 200000 on the processors measured; a few are allowed,
    // as another processor's FPATAN misrounds other arguments).
    EXPECT_EQ(notNeighbours, 0);
    EXPECT_LT(arcsinDiffers, count / 20);
    EXPECT_LE(angleDiffers, 20);
}

#endif

} // namespace
} // namespace rz
