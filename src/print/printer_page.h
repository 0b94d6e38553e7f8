// SPDX-License-Identifier: GPL-3.0-or-later
// A QPrinter as the page the figure is printed on (output/print_page.h).
#pragma once

#include "output/print_page.h"

#include <QPrinter>

namespace rz {

class PrinterPage final : public PrintPage {
public:
    explicit PrinterPage(QPrinter& printer) : printer_(printer) {}
    QPagedPaintDevice& Device() override { return printer_; }
    int Resolution() const override { return printer_.resolution(); }
    void SetDocName(const QString& name) override { printer_.setDocName(name); }

private:
    QPrinter& printer_;
};

} // namespace rz
