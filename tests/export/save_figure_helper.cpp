// SPDX-License-Identifier: GPL-3.0-or-later
// The window's save on its own, for a test that kills the process while it
// writes: builds the main window on the offscreen platform and saves its
// figure through the menu's SaveFigureTo into the file named (bytes).
//   save_figure_helper FILE     exit 0 saved, 1 reported, 2 usage
#include "app/figure_menu.h"
#include "app/tform1.h"
#include "platform/controls/application.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: save_figure_helper FILE\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication qtApplication(qtArgc, argv);
    rz::TApplication application;
    application.SetErrorReport([](const QString&, const QString& text) {
        std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    });
    rz::TForm1 form;
    form.show();
    QApplication::processEvents();
    return rz::InstallFigureMenu(form).SaveFigureTo(QFile::decodeName(argv[1])) ? 0 : 1;
}
