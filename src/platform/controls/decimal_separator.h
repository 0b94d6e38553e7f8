// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of the user's regional settings.
#pragma once

#include "triangle/numtext.h"

#include <QLocale>

namespace rz {

// The locale's decimal separator when it is exactly one Unicode character
// (and usable as a separator), otherwise '.'.
char32_t DecimalSeparatorOf(const QLocale& locale);

// The number format of QLocale::system(), which follows LC_ALL, LC_NUMERIC
// and LANG: its separator where the number texts can use it (not a digit, a
// sign, 'E' or a blank), otherwise the point. Read anew at every call; the
// window keeps what it read and reads again when Qt announces a change of the
// regional settings.
NumberFormat SystemNumberFormat();

} // namespace rz
