// SPDX-License-Identifier: GPL-3.0-or-later
// Rechtwinkliges Zuvazaz: the right triangle for geometry lessons.
#include "cli/command_line.h"
#include "app/figure_menu.h"
#include "app/form_layout.h"
#include "desktop/startup.h"
#include "app/tform1.h"
#include "app/window_zoom.h"
#include "errors/errors.h"
#include "language/language.h"
#include "language/translations.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <optional>
#include <string>

// A failure before the message loop runs (the window cannot be built) ends the
// program with one line on the standard error and exit code 1.
int main(int argc, char* argv[])
try {
    // Options (--export, --help, --version) need no display.
    if (argc > 1)
        return rz::RunCommandLine(argc, argv);
    std::string why;
    if (!rz::DisplayAvailable(why)) {
        rz::WriteErrorLine(why);
        return 1;
    }
    // Qt's accessibility bridge joins the accessibility bus at start only
    // when a screen reader is on then, and never looks again: switched on
    // always, it joins whenever the bus is there or appears, and a screen
    // reader started after the program finds it too.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // Qt sees only the program's name.
    int qtArgc = argc > 0 ? 1 : 0;
    std::optional<rz::DisplayFailureGuard> startingQt(std::in_place);
    QApplication qtApplication(qtArgc, argv);
    startingQt.reset();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(rz::kProgramName));
    // The icon read as the PNG it is, by Qt's own reader: detecting the
    // format (even with the format given) would load every image format
    // plugin before the window shows.
    QImageReader iconReader(QStringLiteral(":/icons/rechtwinkliges-zuvazaz.png"), "png");
    iconReader.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(iconReader.read())));
    rz::TApplication application;
    application.SetTitle(QString::fromUtf8(rz::layout::kCaption));
    application.SetDialogPlacement(rz::CentreDialogOverItsWindow);
    rz::TForm1 form;
    rz::InstallFigureMenu(form);
    if (rz::StartupTimeLogged())
        QObject::connect(&form, &rz::TForm1::FirstFigureOnScreen, &form, &rz::LogFirstFigureOnScreen);
    // The window fits the screen it opens on, and follows it.
    rz::WindowZoom& zoom = rz::InstallWindowZoom(form);
    rz::ShowMainWindow(form, [&zoom](const QMargins& frame) { zoom.FollowScreen(frame); });
    return qtApplication.exec();
} catch (...) {
    return rz::ReportStartupFailure(rz::TranslateUtf8(
        rz::MessageLanguage(), "Startup",
        //: heading of a failure while the window is built
        QT_TRANSLATE_NOOP("Startup", "cannot start")));
}
