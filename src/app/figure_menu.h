// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area's menu: copy the figure, save it as PNG (at the area's
// resolution, twice or four times it), SVG or PDF, print it, fit the scale
// to the area; two choices for worksheets: "Crop" cuts what is copied and
// saved to the figure's box, "Print size: 1 unit = 1 cm" prints (and saves)
// at true size, one unit of length 10 mm on paper; and its "View" part: zoom
// the whole window in and out, or back to its actual size
// (app/window_zoom.h). Opened by the right mouse button on the area, and by
// the context-menu key or Shift+F10 wherever the focus is but in an entry
// field (which opens the field's own edit menu); Ctrl+Shift+C,
// Ctrl+S and Ctrl+P do the first three from anywhere in the window. Its texts
// follow the language selected in RadioGroup1.
//
// Each command works on the figure as it stands: the window recalculates and
// redraws from its fields first, as a repaint does (a failure goes to the
// error report as there, and nothing is copied, written or printed).
#pragma once

#include "output/figure_export.h"
#include "output/fit_scale.h"
#include "figure/figure_layout.h"
#include "language/language.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <optional>

class QAction;
class QMenu;

namespace rz {

class TForm1;
class WindowZoom;

class FigureMenu final : public QObject {
    Q_OBJECT
public:
    // Made as a child of `form`; installs the menu and the shortcuts.
    explicit FigureMenu(TForm1& form);

    // The figure a repaint draws now, after that recalculation and drawing;
    // nothing when it failed (and was reported).
    std::optional<FigureInput> FigureAsItStands();

    void CopyFigure();
    // Asks for a file (desktop/save_dialog.h) and saves the figure into it.
    void SaveFigureAs();
    // Saves into `path`, of the type of its extension (PNG otherwise), a PNG
    // at `ratio` device pixels per pixel (the area's when 0); a file that
    // cannot be written is reported. True when it was saved.
    bool SaveFigureTo(const QString& path, qreal ratio = 0);
    // The system's print dialog (in the printing module, loaded now), then
    // PrintFigureOn; without the module, or where the dialog is the system's
    // and there is no printer, the error report says that the printer cannot
    // be used.
    void PrintFigureWithDialog();
    bool PrintFigureOn(PrintPage& page);
    // Sets UpDown1 to the fitting scale; the scale field's change redraws.
    void FitScaleToArea();

    // The two choices, unchecked at start.
    void SetCrop(bool crop);
    bool Crop() const;
    void SetTrueSize(bool trueSize);
    bool TrueSize() const;

    // Millimetres on paper per unit of length at true size.
    static constexpr double kTrueSizeUnitMm = 10;

    // Opens the menu at `global` (screen coordinates), its texts in the
    // window's language; returns it, shown.
    QMenu* OpenMenu(QPoint global);
    // The menu, once it has been opened.
    QMenu* Menu() const { return menu_; }

    // The commands as actions, for their shortcuts.
    QAction* CopyAction() const { return copy_; }
    QAction* SaveAction() const { return save_; }
    QAction* PrintAction() const { return print_; }

private:
    rz::Language WindowLanguage() const;
    void UpdateTexts();
    // How the figure goes out now: the choices, the description in the
    // window's language, PNG at `ratio`.
    FigureOutput OutputFor(const FigureInput& in, qreal ratio) const;

    TForm1& form_;
    QMenu* menu_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* save_ = nullptr;
    QAction* print_ = nullptr;
    QAction* fit_ = nullptr;
    QAction* crop_ = nullptr;
    QAction* trueSize_ = nullptr;
    WindowZoom& zoom_;
    QMenu* view_ = nullptr;
    QString lastDirectory_;
};

// Gives `form` its figure menu (once).
FigureMenu& InstallFigureMenu(TForm1& form);

} // namespace rz
