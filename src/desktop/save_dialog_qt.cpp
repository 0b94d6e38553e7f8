// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/save_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>

namespace rz {

namespace {

// Points the user's settings of this process (Qt's dialog keeps its state
// in those of "QtProject") at a folder of the process's own, made at the
// first call and removed with everything in it when the program ends.
void KeepQtSettingsInTheProcess()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/rechtwinkliges-zuvazaz-XXXXXX"));
    static const bool done = [] {
        // Without a temporary folder, a path below the program's own file,
        // which no one can create: the settings are then written nowhere.
        const QString path = folder.isValid() ? folder.path()
                                              : QCoreApplication::applicationFilePath() + QStringLiteral("/settings");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
        return true;
    }();
    (void)done;
}

} // namespace

std::optional<SaveChoice> AskFileToSave(QWidget& parent, const SaveRequest& request)
{
    KeepQtSettingsInTheProcess();
    QFileDialog dialog(&parent, request.caption, request.folder);
    dialog.setObjectName(QStringLiteral("SaveFigureDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    dialog.selectFile(request.name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return SaveChoice{dialog.selectedFiles().first(),
                      static_cast<int>(std::max<qsizetype>(0, request.filters.indexOf(dialog.selectedNameFilter())))};
}

} // namespace rz
