// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows1252.h"

#include "engine/window_engine.h"

namespace rz {

// Decodes byte by byte into a string allocated at full length, since each byte gives exactly one
// UTF-16 unit.
QString DecodeWindows1252(std::string_view bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes)
        *out++ = QChar(Windows1252ToUnicode(static_cast<unsigned char>(c)));
    return text;
}

} // namespace rz
