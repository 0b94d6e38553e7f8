// SPDX-License-Identifier: GPL-3.0-or-later
// std::to_chars and std::from_chars with their results checked. Every buffer
// of the program is sized for the values written into it, so a failure here
// is a fault of the program (EInternalError), never of the user's input.
#pragma once

#include "errors/errors.h"

#include <charconv>
#include <span>
#include <string_view>
#include <system_error>

namespace rz {

// The text of `value` (and the format arguments after it) written into `buffer`.
//     char digits[12];  ToChars(digits, 42) == "42"
template <class... Args>
std::string_view ToChars(std::span<char> buffer, Args... args)
{
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), args...);
    if (ec != std::errc())
        throw EInternalError("number text does not fit its buffer");
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

// Reads all of `text` as a T; false (and `value` unchanged) when `text` is
// not exactly one number of T's range.
template <class T, class... Args>
bool FromChars(std::string_view text, T& value, Args... args)
{
    T read{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read, args...);
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    value = read;
    return true;
}

} // namespace rz
