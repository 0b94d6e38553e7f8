// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line needs of the system it runs on: its arguments, the
// standard output and error as the user sees them, and a Qt platform that
// draws without a window. One file per platform (console_linux.cpp,
// console_windows.cpp); the build picks one.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

namespace rz {

// The program's arguments, its name first. On Windows they come from the
// system's own command line, so that every character of a file name
// survives; elsewhere argv as ArgumentText reads it.
QStringList ProgramArguments(int argc, char* argv[]);

// Writes `text` and a line end, unless it ends with one, to `stream`
// (stdout or stderr). A Windows program of the window subsystem has no
// console of its own: there the streams that lead nowhere are first joined
// to the console of the program that started it (cmd.exe, PowerShell) when
// there is one, and a console gets the text as Unicode; a file or a pipe
// gets UTF-8. False when the text could not be written whole (errno says
// why where the system says it).
bool WriteLine(std::FILE* stream, const QString& text);

// Tells Qt, before the application object exists, to draw without a window
// and without a display: the offscreen platform on Linux; on Windows the
// system's own platform, which needs neither.
void UseHeadlessPlatform();

} // namespace rz
