// SPDX-License-Identifier: GPL-3.0-or-later
// StrToFloat on arbitrary bytes.
//
// Input: one byte choosing the decimal separator (its value modulo the number
// of separators in fuzz_common.h: '0' is ".", '1' is ","), then the text.
// Properties:
//   - the conversion never crashes and raises nothing but EConvertError;
//   - it accepts exactly the texts the exact model accepts, and then returns
//     the model's value bit for bit (sign of zero included);
//   - a rejection quotes the whole text, unchanged, in its message (every
//     byte, a NUL included);
//   - an accepted text leaves no invalid, zero-divide or overflow flag pending.
#include "fuzz_common.h"
#include "reference/number_reference.h"
#include "errors/errors.h"
#include "triangle/fpu.h"
#include "triangle/numtext.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using rzfuzz::Fail;
    if (size == 0)
        return 0;
    const rzfuzz::Separator& separator = rzfuzz::kSeparators[data[0] % rzfuzz::kSeparatorCount];
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view text = input.substr(1);
    const std::optional<rz::NumberFormat> format = rz::NumberFormat::WithSeparator(separator.code);
    if (!format)
        Fail("separator refused", input, separator.utf8);

    const rzref::ParseResult expected = rzref::ReferenceStrToFloat(text, separator.utf8);

    bool accepted = false;
    long double value = 0;  // exact: the host's long double holds every extended value
    rz::fpu::Clear();
    try {
        value = static_cast<long double>(rz::StrToFloat(text, *format));
        accepted = true;
    } catch (const rz::EConvertError& e) {
        const std::string message = "'" + std::string(text) + "' ist kein gültiger Gleitkommawert";
        if (e.Message() != message)
            Fail("rejection must quote the text", input, "message: " + e.Message());
    } catch (const std::exception& e) {
        Fail("only EConvertError may escape", input, e.what());
    }
    const unsigned pending = rz::fpu::Raised(rz::fpu::kInvalid | rz::fpu::kZeroDivide | rz::fpu::kOverflow);
    rz::fpu::Clear();

    switch (expected.kind) {
    case rzref::ParseResult::Kind::Ambiguous:
        return 0;
    case rzref::ParseResult::Kind::Rejected:
        if (accepted)
            Fail("accepted a text the model rejects", input, "value " + rzfuzz::Exact(value));
        return 0;
    case rzref::ParseResult::Kind::Number:
        break;
    }
    if (!accepted)
        Fail("rejected a text the model accepts", input,
             "model value " + rzfuzz::Exact(expected.value.ToLongDouble()));
    const long double want = expected.value.ToLongDouble();
    if (std::isnan(value) || value != want || std::signbit(value) != std::signbit(want))
        Fail("value differs from the exact model", input,
             "got " + rzfuzz::Exact(value) + ", model " + rzfuzz::Exact(want));
    if (pending != 0)
        Fail("accepted text left a fault flag pending", input,
             std::string(pending & rz::fpu::kInvalid ? "invalid " : "") +
                 (pending & rz::fpu::kZeroDivide ? "zero-divide " : "") +
                 (pending & rz::fpu::kOverflow ? "overflow" : ""));
    return 0;
}
