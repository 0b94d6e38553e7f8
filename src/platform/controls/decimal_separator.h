// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of the user's regional settings.
#pragma once

#include <QLocale>

namespace rz {

// The locale's decimal separator when it is exactly one Unicode character
// (and usable as a separator), otherwise '.'.
char32_t DecimalSeparatorOf(const QLocale& locale);

// Gives the number texts the separator of QLocale::system(), which follows
// LC_ALL, LC_NUMERIC and LANG. Returns the separator now in use.
char32_t ApplySystemDecimalSeparator();

} // namespace rz
