// SPDX-License-Identifier: GPL-3.0-or-later
// A number as the output's files and messages write it: fixed-point with at
// most `decimals` decimals, no trailing zeros, no "-0" ("3", "10.58", "0.5").
#pragma once

#include <QLatin1Char>
#include <QLatin1String>
#include <QString>

namespace rz {

inline QString DecimalText(double value, int decimals)
{
    QString s = QString::number(value, 'f', decimals);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

} // namespace rz
