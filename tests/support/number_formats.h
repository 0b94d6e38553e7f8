// SPDX-License-Identifier: GPL-3.0-or-later
// The number format with a given separator, for tests that read or write
// numbers with one other than the point.
#pragma once

#include "triangle/numtext.h"

#include <stdexcept>

namespace rz::test {

// The format with `separator`; a separator the number texts refuse is a
// fault of the test itself.
inline NumberFormat Format(char32_t separator)
{
    const std::optional<NumberFormat> format = NumberFormat::WithSeparator(separator);
    if (!format)
        throw std::invalid_argument("no separator the number texts can use");
    return *format;
}

} // namespace rz::test
