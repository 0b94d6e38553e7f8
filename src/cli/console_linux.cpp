// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console.h"

#include <QByteArray>

namespace rz {

QStringList ProgramArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void WriteLine(std::FILE* stream, const QString& text)
{
    const QString line = text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n');
    std::fputs(line.toLocal8Bit().constData(), stream);
}

void UseHeadlessPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace rz
