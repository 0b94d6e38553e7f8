// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/value_rows.h"

#include <stdexcept>

namespace rz {

// Looks up a value's row in the table and forms number texts from it, with the degree sign
// appended for angle rows. A value without a row throws, since IndexOf then returns the table's
// size.
const ValueRow& RowOf(Value value)
{
    const std::size_t i = IndexOf(value);
    if (i >= kValueRows.size())
        throw std::out_of_range("no row for this value");
    return kValueRows[i];
}

std::string ValueText(const ValueRow& row, Extended v, const NumberFormat& format)
{
    std::string text = FloatToStrF(v, TFloatFormat::ffGeneral, 4, 2, format);
    if (row.format == ValueFormat::Degrees)
        text += "\u00B0";
    return text;
}

std::string LengthText(double v, const NumberFormat& format)
{
    return FloatToStrF(v, TFloatFormat::ffGeneral, 4, 2, format);
}

} // namespace rz
