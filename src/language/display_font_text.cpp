// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_font_text.h"

#include "engine/window_engine.h"

namespace rz {

QString DisplayFontText(QStringView codes)
{
    // The assignment is the engine's (DisplayFontReading), which the page
    // of the browser edition reads too.
    return QString::fromStdString(DisplayFontReading(codes.toString().toStdString()));
}

} // namespace rz
