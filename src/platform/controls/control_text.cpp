// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_text.h"

#include <QFont>
#include <QWidget>

namespace rz {

// Reads a control's font family, or replaces it by editing a copy of the font and setting that
// back.
QString FontName(const QWidget& control)
{
    return control.font().family();
}

void SetFontName(QWidget& control, const QString& family)
{
    QFont font = control.font();
    font.setFamilies({family});
    control.setFont(font);
}

} // namespace rz
