// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that asks where to save: Qt's own on Linux (the same on every
// desktop), the system's on Windows. One implementation per platform
// (save_dialog_qt.cpp, save_dialog_windows.cpp); the build picks one.
//
// Neither leaves anything behind: the program keeps no settings between
// runs. Qt's dialog writes its state (folder history, side bar, view) into
// the user's "QtProject" settings when it is destroyed; on Linux those
// settings of this process go to a folder of its own, removed when the
// program ends, and on Windows, where they would go to the registry, Qt's
// dialog is not used: the system's dialog is asked directly.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace rz {

struct SaveRequest {
    QString caption;
    QString folder;      // shown first
    QString name;        // suggested, a bare name with its type's extension
    QStringList filters; // "PNG image (*.png)": the text shown, one pattern in parentheses
    QStringList suffixes; // each filter's extension without the dot
};

struct SaveChoice {
    QString path;  // absolute, with '/' separators
    int filter = 0; // index into SaveRequest::filters
};

// Asks, modal over `parent`'s window, for a file to save into; nothing when
// the user cancels. The name box holds a bare name; choosing another type
// swaps the extension of the name for the type's and keeps the rest (both
// dialogs do that themselves: Qt's in its save mode, the system's given a
// default extension); a name without an extension is left as typed, and
// the caller adds the type's. Replacing an existing file is asked first.
std::optional<SaveChoice> AskFileToSave(QWidget& parent, const SaveRequest& request);

} // namespace rz
