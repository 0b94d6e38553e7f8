// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: without arguments the window opens; with
//   rechtwinkliges-zuvazaz --export FILE [--leg-a A] [--leg-b B] [--scale S|fit]
//                          [--leg-theorem] [--size WxH] [--crop] [--unit-mm MM]
//                          [--ratio R]
// the figure is drawn without a display (Qt's offscreen platform) into FILE,
// of the type its extension names (.png, .svg, .pdf): --scale fit takes the
// window's fitting scale for the area, --crop cuts the picture to the
// figure's box, --unit-mm makes one unit of length MM millimetres on paper,
// --ratio draws the PNG at R device pixels per pixel. --help and --version
// print and end. Numbers are read with "." whatever the locale.
//
// Exit status: 0 done; 2 a bad, missing or unknown option or value (one line
// on stderr naming it, no file), also a PDF page too large at --unit-mm; 1 a
// leg the recalculation or the drawing fails on (one line naming the options
// and why, no file) or a file that cannot be written.
#pragma once

#include "language/language.h"
#include "triangle/defaults.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>

namespace rz {

// What the options ask for, checked.
struct ExportRequest {
    QString file;
    std::string legA = defaults::kLegAText;
    std::string legB = defaults::kLegBText;
    int scale = defaults::kScale;
    bool fitScale = false;   // --scale fit
    bool legTheorem = false;
    bool crop = false;
    double unitMm = 0;       // 0: not at true size
    double ratio = 1;
    int width = defaults::kAreaWidth;
    int height = defaults::kAreaHeight;
};

struct CommandLine {
    enum class Action { Export, Help, Version, Fail };
    Action action = Action::Fail;
    ExportRequest request;
    QString message;  // Help: the help text; Version: the line; Fail: the error line
    int exitCode = 2; // for Fail: 2 a bad option
};

// Parses `arguments` (the program's name first) in `language`. The legs are
// read with "." (the window's separator, if any, stays as it is).
CommandLine ParseCommandLine(const QStringList& arguments, Language language);

// Draws what `request` asks for into its file. Returns the exit status and
// sets `error` to the line for stderr when it is not 0. Needs a Qt GUI
// application; reads the legs and writes the figure's numbers with ".".
int ExportFigure(const ExportRequest& request, Language language, QString& error);

// An argument as text: on Linux its bytes as UTF-8, each byte that is not
// part of valid UTF-8 kept as the lone surrogate U+DC80..U+DCFF, so that
// ArgumentPath gives back exactly the bytes given.
QString ArgumentText(const char* bytes);
std::filesystem::path ArgumentPath(const QString& text);

// `text` on one line: line breaks, tabs and other control characters as
// \n, \r, \t, \uXXXX, the marks that turn the writing direction round
// (IsBidiControl) as \uXXXX, the bytes kept by ArgumentText as \xNN.
QString OneLine(const QString& text);

// The whole command line for main(): parses, prints, exports. Returns the
// exit status. Starts Qt on the offscreen platform only to export.
int RunCommandLine(int argc, char* argv[]);

} // namespace rz
