// SPDX-License-Identifier: GPL-3.0-or-later
// The printing module: everything of the program that needs Qt Print
// Support, so that the program starts without that library and loads it
// with this module at the first print.
#include "print/printer_page.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#if defined(RZ_PRINT_MODULE)
#define RZ_PRINT_ENTRY extern "C" __attribute__((visibility("default")))
#else
#define RZ_PRINT_ENTRY extern "C"
#endif

RZ_PRINT_ENTRY bool rz_print_with_dialog(QWidget* parent, const QString& objectName, const QString& title,
                                         bool needsPrinter, rz::PrintFunction print, void* context)
{
    if (needsPrinter && QPrinterInfo::availablePrinterNames().isEmpty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return true;
    rz::PrinterPage page(printer);
    print(page, context);
    return true;
}
