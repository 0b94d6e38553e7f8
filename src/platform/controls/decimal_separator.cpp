// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_separator.h"

#include "triangle/numtext.h"

namespace rz {

char32_t DecimalSeparatorOf(const QLocale& locale)
{
    const QList<uint> codes = locale.decimalPoint().toUcs4();
    if (codes.size() != 1)
        return U'.';
    return static_cast<char32_t>(codes.front());
}

char32_t ApplySystemDecimalSeparator()
{
    // A separator the number texts cannot use (a digit, a sign, 'E', a
    // blank) falls back to the point, as a separator of several characters
    // does.
    if (!SetDecimalSeparator(DecimalSeparatorOf(QLocale::system())))
        SetDecimalSeparator(U'.');
    return DecimalSeparator();
}

} // namespace rz
