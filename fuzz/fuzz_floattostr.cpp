// SPDX-License-Identifier: GPL-3.0-or-later
// FloatToStrF (general format) and FloatToStr on arbitrary values.
//
// Input: [precision byte] [separator/mode byte] [digits byte] [payload].
//   precision = byte % 24 - 2, so -2 .. 21 (the format clamps it to 2 .. 18);
//   separator = (byte & 0x7F) % count; bit 7 set: the payload is an 80-bit
//   value (8 bytes significand, 2 bytes sign and exponent), otherwise the
//   8 bytes of a double, the type every stored value has;
//   digits = the byte as a signed number (it must have no effect).
// Properties:
//   - no crash, no exception;
//   - the text is the general-format layout of the exact value's 18-digit
//     record rounded half away from zero to the precision; where the 18th
//     digit of the record may differ by one (a near tie), the neighbouring
//     records are accepted too;
//   - the exact value of the text lies within half a unit of the precision's
//     last digit of the value (plus the record's own rounding);
//   - StrToFloat reads every finite text back;
//   - the digits argument changes nothing, and FloatToStr equals precision 15.
#include "fuzz_common.h"
#include "reference/number_reference.h"
#include "errors/errors.h"
#include "triangle/numtext.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

long double FromPayload(const std::uint8_t* p, bool extended)
{
    if (!extended) {
        double d;
        std::memcpy(&d, p, sizeof d);
        return d;
    }
    std::uint64_t significand;
    std::memcpy(&significand, p, sizeof significand);
    const unsigned top = static_cast<unsigned>(p[8]) | (static_cast<unsigned>(p[9]) << 8);
    const bool negative = (top & 0x8000) != 0;
    const int exponent = static_cast<int>(top & 0x7FFF);
    long double v;
    if (exponent == 0x7FFF) {
        v = (significand << 1) == 0 ? HUGE_VALL : std::nanl("");
    } else if (exponent == 0) {
        v = std::ldexp(static_cast<long double>(significand & ~(1ULL << 63)), -16445);
    } else {
        v = std::ldexp(static_cast<long double>(significand | (1ULL << 63)), exponent - 16383 - 63);
    }
    return negative ? -v : v;
}

// The record with its 18th digit moved by one unit up (+1) or down (-1).
rzref::DecimalRecord Neighbour(rzref::DecimalRecord r, int step)
{
    r.digits.resize(18, '0');
    int j = 17;
    if (step > 0) {
        while (j >= 0 && r.digits[static_cast<std::size_t>(j)] == '9')
            r.digits[static_cast<std::size_t>(j--)] = '0';
        if (j < 0) {
            r.digits = "1";
            ++r.point;
        } else {
            ++r.digits[static_cast<std::size_t>(j)];
        }
    } else {
        while (j >= 0 && r.digits[static_cast<std::size_t>(j)] == '0')
            r.digits[static_cast<std::size_t>(j--)] = '9';
        --r.digits[static_cast<std::size_t>(j)];  // d1 is not zero
        if (r.digits[0] == '0') {
            r.digits.erase(0, 1);
            --r.point;
        }
    }
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using rzfuzz::Fail;
    std::uint8_t buf[13] = {};
    std::memcpy(buf, data, size < sizeof buf ? size : sizeof buf);
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const int precision = buf[0] % 24 - 2;
    const rzfuzz::Separator& separator = rzfuzz::kSeparators[(buf[1] & 0x7F) % rzfuzz::kSeparatorCount];
    const bool extended = (buf[1] & 0x80) != 0;
    const int digits = static_cast<std::int8_t>(buf[2]);
    const long double v = FromPayload(buf + 3, extended);
    const std::optional<rz::NumberFormat> format = rz::NumberFormat::WithSeparator(separator.code);
    if (!format)
        Fail("separator refused", input, separator.utf8);

    std::string got, plain, general15, with15;
    try {
        got = rz::FloatToStrF(v, rz::TFloatFormat::ffGeneral, precision, digits, *format);
        plain = rz::FloatToStrF(v, rz::TFloatFormat::ffGeneral, precision, 2, *format);
        general15 = rz::FloatToStr(v, *format);
        with15 = rz::FloatToStrF(v, rz::TFloatFormat::ffGeneral, 15, digits, *format);
    } catch (const std::exception& e) {
        Fail("formatting raised an error", input, e.what());
    }
    const std::string context = "value " + rzfuzz::Exact(v) + ", text \"" + got + "\"";
    if (got != plain)
        Fail("the digits argument changed the text", input, context + " vs \"" + plain + "\"");
    if (general15 != with15)
        Fail("FloatToStr differs from precision 15", input, general15 + " vs " + with15);

    const int p = precision < 2 ? 2 : precision > 18 ? 18 : precision;
    std::string expected;
    if (std::isnan(v))
        expected = "NAN";
    else if (std::isinf(v))
        expected = v < 0 ? "-INF" : "INF";
    else if (v == 0)
        expected = "0";
    if (!expected.empty()) {
        if (got != expected)
            Fail("special value", input, context + ", expected \"" + expected + "\"");
        return 0;
    }

    const bool negative = v < 0;
    const rzref::DecimalRecord record = rzref::ExactRecord(v, 18);
    expected = rzref::GeneralFromRecord(negative, record, p, separator.utf8);
    double slack = 0.5 * std::pow(10.0, p - 18);
    if (got != expected) {
        const bool near_tie =
            got == rzref::GeneralFromRecord(negative, Neighbour(record, +1), p, separator.utf8) ||
            got == rzref::GeneralFromRecord(negative, Neighbour(record, -1), p, separator.utf8);
        if (!near_tie)
            Fail("text differs from the exact layout", input, context + ", expected \"" + expected + "\"");
        slack *= 2;
    }
    const auto distance = rzref::DistanceInUnits(got, separator.utf8, v, record.point - p);
    if (!distance)
        Fail("text is not in the general format's shape", input, context);
    if (*distance > 0.5 + slack)
        Fail("text lies more than half a unit from the value", input, context);
    try {
        (void)rz::StrToFloat(got, *format);
    } catch (const std::exception& e) {
        // A value near the top of the extended range may read back beyond it.
        if (std::fabs(v) < 1e4900L)
            Fail("StrToFloat does not read the text back", input, context + ": " + e.what());
    }
    return 0;
}
