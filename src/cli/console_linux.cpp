// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console.h"

#include "cli/command_line.h"

#include <QByteArray>

namespace rz {

// Reads argv through ArgumentText, writes lines as local 8-bit text and selects Qt's offscreen
// platform.
QStringList ProgramArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(ArgumentText(argv[i]));
    return arguments;
}

bool WriteLine(std::FILE* stream, const QString& text)
{
    const QString line = text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n');
    // Flushing at once brings out errors, such as a full disk, that buffering would hide.
    return std::fputs(line.toLocal8Bit().constData(), stream) >= 0 && std::fflush(stream) == 0 &&
           std::ferror(stream) == 0;
}

void UseHeadlessPlatform()
{
    // Replaces a value already set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace rz
