// SPDX-License-Identifier: GPL-3.0-or-later
// A printer's page as the figure is printed on it, without Qt Print
// Support: the program links that library only in its printing module
// (src/print), which it loads at the first print; the module hands the
// printer over as a PrintPage.
#pragma once

#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace rz {

class PrintPage {
public:
    virtual ~PrintPage() = default;
    // The printer as a device to paint on, its page layout with it.
    virtual QPagedPaintDevice& Device() = 0;
    // Dots per inch of the printer's page.
    virtual int Resolution() const = 0;
    // The name of the print job.
    virtual void SetDocName(const QString& name) = 0;
};

// What the printing module does: the system's print dialog (its object name
// and title given) over `parent`, and on "Print" `print` called with the
// chosen printer's page and `context`. With `needsPrinter` (the system's
// dialog, which offers installed printers only) and no printer installed,
// no dialog: false, so that the caller says the printer cannot be used.
using PrintFunction = void (*)(PrintPage& page, void* context);
using PrintWithDialogFunction = bool (*)(QWidget* parent, const QString& objectName, const QString& title,
                                         bool needsPrinter, PrintFunction print, void* context);

// The printing module's entry, loaded at the first call and kept: from the
// program's own folder, else from its folder of private libraries beside
// the program's (../lib/<arch>/rechtwinkliges-zuvazaz, as installed), never
// from a searched path. Nothing when no module is there or it cannot be
// loaded. In the Windows edition the printing code is linked in.
PrintWithDialogFunction PrintModule();

#if !defined(_WIN32)
// The module's entry as PrintModule finds it for a program in `programFolder`
// (an absolute path); loaded anew (the dynamic linker keeps one copy).
PrintWithDialogFunction LoadPrintModule(const QString& programFolder);
#endif

} // namespace rz
