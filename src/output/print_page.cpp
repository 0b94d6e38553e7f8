// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/print_page.h"

#include <QCoreApplication>
#include <QFileInfo>

#if defined(_WIN32)
extern "C" bool rz_print_with_dialog(QWidget* parent, const QString& objectName, const QString& title,
                                     bool needsPrinter, rz::PrintFunction print, void* context);
#else
#include <dlfcn.h>
#endif

namespace rz {

#if defined(_WIN32)

PrintWithDialogFunction PrintModule()
{
    return &rz_print_with_dialog;
}

#else

PrintWithDialogFunction LoadPrintModule(const QString& here)
{
    const QString name = QStringLiteral(RZ_PRINT_MODULE_NAME);
    // Absolute paths only: the dynamic linker searches no folder for them.
    for (const QString& path : {here + u'/' + name,
                                here + QStringLiteral("/" RZ_PRINT_MODULE_FROM_PROGRAM "/") + name}) {
        const QFileInfo file(path);
        // A relative folder makes both candidates relative, and they are skipped here, since
        // dlopen would resolve them against the working directory.
        if (!file.isAbsolute() || !file.isFile())
            continue;
        // RTLD_NOW resolves the module's undefined functions at once, so a missing one fails here
        // and the next path is tried, not in the middle of a print.
        void* module = dlopen(QFile::encodeName(file.absoluteFilePath()).constData(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr)
            continue;
        // The module stays open on success because the returned pointer leads into its code; the
        // cast checks no signature.
        if (void* entry = dlsym(module, "rz_print_with_dialog"))
            return reinterpret_cast<PrintWithDialogFunction>(entry);
        dlclose(module);
    }
    return nullptr;
}

PrintWithDialogFunction PrintModule()
{
    // Initialised once, so a null result is kept too: a module installed later is found only after
    // a restart.
    static const PrintWithDialogFunction entry = LoadPrintModule(QCoreApplication::applicationDirPath());
    return entry;
}

#endif

} // namespace rz
