// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_separator.h"

namespace rz {

char32_t DecimalSeparatorOf(const QLocale& locale)
{
    const QList<uint> codes = locale.decimalPoint().toUcs4();
    if (codes.size() != 1)
        return U'.';
    return static_cast<char32_t>(codes.front());
}

NumberFormat SystemNumberFormat()
{
    // A separator the number texts cannot use falls back to the point, as a
    // separator of several characters does.
    return NumberFormat::WithSeparator(DecimalSeparatorOf(QLocale::system())).value_or(NumberFormat());
}

} // namespace rz
