// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console.h"

#include "cli/command_line.h"

#include <QByteArray>

#include <windows.h>
#include <shellapi.h>

#include <io.h>

namespace rz {

namespace {

bool Leads(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// Joins the streams that lead nowhere to the parent's console, once. A
// stream that the caller redirected (a file, a pipe) stays as it is. The
// console's output is opened by the system, for reading too (a console's
// mode needs that), not through the C runtime, whose streams of a window
// program may have no file behind them to reopen (Wine's `start`).
void JoinParentConsole()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const bool out = Leads(STD_OUTPUT_HANDLE);
    const bool err = Leads(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE)
        return;
    if (!out)
        SetStdHandle(STD_OUTPUT_HANDLE, console);
    if (!err)
        SetStdHandle(STD_ERROR_HANDLE, console);
}

// The system's handle behind `stream`: the standard handle for the standard
// streams (the joined console, where they were joined), else the C
// runtime's.
HANDLE HandleOf(std::FILE* stream)
{
    if (stream == stdout)
        return GetStdHandle(STD_OUTPUT_HANDLE);
    if (stream == stderr)
        return GetStdHandle(STD_ERROR_HANDLE);
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

} // namespace

QStringList ProgramArguments(int argc, char* argv[])
{
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    if (wide == nullptr || count != argc) {
        for (int i = 0; i < argc; ++i)
            arguments.append(ArgumentText(argv[i]));
    } else {
        for (int i = 0; i < count; ++i)
            arguments.append(QString::fromWCharArray(wide[i]));
    }
    if (wide != nullptr)
        LocalFree(wide);
    return arguments;
}

bool WriteLine(std::FILE* stream, const QString& text)
{
    JoinParentConsole();
    const QString line = text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n');
    std::fflush(stream);
    const HANDLE handle = HandleOf(stream);
    DWORD mode = 0;
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // A console: the characters themselves, whatever its code page.
        const std::wstring wide = QString(line).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdWString();
        DWORD written = 0;
        return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0 &&
               written == wide.size();
    }
    return std::fputs(line.toUtf8().constData(), stream) >= 0 && std::fflush(stream) == 0 &&
           std::ferror(stream) == 0;
}

void UseHeadlessPlatform()
{
    // The windows platform opens no window unless asked and needs no display.
}

} // namespace rz
