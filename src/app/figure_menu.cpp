// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/figure_menu.h"

#include "output/figure_export.h"
#include "app/form_bindings.h"
#include "app/tform1.h"
#include "engine/recalculation.h"
#include "language/figure_description.h"
#include "app/window_zoom.h"
#include "desktop/save_dialog.h"
#include "desktop/startup.h"
#include "language/translations.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <iterator>

namespace rz {

namespace {

// The menu's texts: context "FigureMenu" of the translation files.
QString Text(Language language, const char* source)
{
    return Translate(language, "FigureMenu", source);
}

// The worksheet choices' texts: context "WorksheetMenu".
QString W(Language language, const char* source)
{
    return Translate(language, "WorksheetMenu", source);
}

QString Millimetres(double mm)
{
    // One decimal and always a point, whatever the locale: 123.46 gives "123.5".
    return QString::number(mm, 'f', 1);
}

// The figure's input for the window's last recalculation and its drawing
// area; nothing when that failed.
std::optional<FigureInput> InputOf(const TForm1& form)
{
    const Result* last = form.Engine().Last();
    if (last == nullptr)
        return std::nullopt;
    const QSize area = form.PaintBox1->LayoutSize();
    return last->Figure(area.width(), area.height());
}

} // namespace

// The form becomes the QObject parent and so the owner. The window zoom is fetched in the
// initialiser list because UpdateTexts, called at the end of the body, already labels its actions.
FigureMenu::FigureMenu(TForm1& form) : QObject(&form), form_(form), zoom_(InstallWindowZoom(form))
{
    // InstallFigureMenu finds an existing menu by this name; the two strings must stay equal, or a
    // second FigureMenu would be made for the same form.
    setObjectName(QStringLiteral("FigureMenu"));
    // Makes an action owned by this object and wired to a command without parameters; the checked
    // flag that triggered carries is dropped by the connection.
    const auto action = [this](void (FigureMenu::*command)()) {
        auto* a = new QAction(this);
        connect(a, &QAction::triggered, this, command);
        return a;
    };
    copy_ = action(&FigureMenu::CopyFigure);
    save_ = action(&FigureMenu::SaveFigureAs);
    print_ = action(&FigureMenu::PrintFigureWithDialog);
    fit_ = action(&FigureMenu::FitScaleToArea);
    // The two checkable actions run no command. Their check mark is itself the stored setting,
    // which OutputFor reads each time a figure is put out.
    crop_ = new QAction(this);
    crop_->setCheckable(true);
    crop_->setObjectName(QStringLiteral("CropChoice"));
    trueSize_ = new QAction(this);
    trueSize_->setCheckable(true);
    trueSize_->setObjectName(QStringLiteral("TrueSizeChoice"));
    // The shortcuts, the right button and the menu key: the window's table
    // of wiring (form_bindings.cpp).
    layout::BindMenuAddOns(form, *this);
    // Comes last because it sets a text on each of the actions made above.
    UpdateTexts();
}

// Read from the radio group on every call and not kept, so texts and messages follow a language
// change without being told of it.
Language FigureMenu::WindowLanguage() const
{
    return LanguageAt(form_.RadioGroup1->ItemIndex());
}

// Runs at construction and again at each opening of the menu, so a language chosen in between
// shows at the latest when the menu next appears. The zoom actions belong to another object but
// get their texts here too.
void FigureMenu::UpdateTexts()
{
    const Language language = WindowLanguage();
    //: menu entry: puts the figure on the clipboard
    copy_->setText(Text(language, QT_TRANSLATE_NOOP("FigureMenu", "Copy figure")));
    //: menu entry: opens the file dialog
    save_->setText(Text(language, QT_TRANSLATE_NOOP("FigureMenu", "Save figure as…")));
    //: menu entry: opens the print dialog
    print_->setText(Text(language, QT_TRANSLATE_NOOP("FigureMenu", "Print figure…")));
    //: menu entry: sets the scale so the figure fills the drawing area
    fit_->setText(Text(language, QT_TRANSLATE_NOOP("FigureMenu", "Fit scale to the area")));
    //: menu choice: saved and copied pictures cut to the figure
    crop_->setText(W(language, QT_TRANSLATE_NOOP("WorksheetMenu", "Crop")));
    //: menu choice: print (and save) at true size
    trueSize_->setText(W(language, QT_TRANSLATE_NOOP("WorksheetMenu", "Print size: 1 unit = 1 cm")));
    const auto zoomText = [language](const char* source) { return Translate(language, "WindowZoom", source); };
    //: makes the whole window larger, one step (Ctrl+Plus)
    zoom_.ZoomInAction()->setText(zoomText(QT_TRANSLATE_NOOP("WindowZoom", "Zoom in")));
    //: makes the whole window smaller, one step (Ctrl+Minus)
    zoom_.ZoomOutAction()->setText(zoomText(QT_TRANSLATE_NOOP("WindowZoom", "Zoom out")));
    //: the whole window at its designed size, 100 % (Ctrl+0)
    zoom_.ActualSizeAction()->setText(zoomText(QT_TRANSLATE_NOOP("WindowZoom", "Actual size")));
    // The submenu exists only after the first OpenMenu; the call from the constructor comes before
    // that.
    if (view_ != nullptr)
        //: the part of the figure menu that zooms the whole window
        view_->setTitle(zoomText(QT_TRANSLATE_NOOP("WindowZoom", "View")));
}

void FigureMenu::SetCrop(bool crop)
{
    crop_->setChecked(crop);
}

bool FigureMenu::Crop() const
{
    return crop_->isChecked();
}

void FigureMenu::SetTrueSize(bool trueSize)
{
    trueSize_->setChecked(trueSize);
}

bool FigureMenu::TrueSize() const
{
    return trueSize_->isChecked();
}

FigureOutput FigureMenu::OutputFor(const FigureInput& in, qreal ratio) const
{
    FigureOutput out;
    out.ratio = ratio > 0 ? ratio : form_.PaintBox1->devicePixelRatioF();
    out.crop = Crop();
    out.unitMm = TrueSize() ? kTrueSizeUnitMm : 0;
    out.language = QString::fromUtf8(LanguageCode(WindowLanguage()).data());
    // The figure as it stands was just recalculated: nothing to describe
    // only when that failed, and then nothing is put out.
    if (const Result* last = form_.Engine().Last()) {
        const FigureText text = DescribeFigure(WindowLanguage(), FigureNumbersOf(*last), in.legTheorem);
        out.title = text.name;
        out.description = text.description;
    }
    return out;
}

// Builds the popup once and keeps it as a child of the form. popup returns without waiting for a
// choice, so the caller gets the menu while it is still open.
QMenu* FigureMenu::OpenMenu(QPoint global)
{
    if (menu_ == nullptr) {
        // Made when first needed: the window's start does not wait for it.
        // A popup of its own: the system's font and colours, not the window's.
        menu_ = new QMenu(&form_);
        menu_->setObjectName(QStringLiteral("FigureMenuPopup"));
        // addActions does not hand over ownership: the actions stay with this object, and those of
        // the submenu below with the zoom, so shortcuts and menu share the same actions.
        menu_->addActions({copy_, save_, print_});
        menu_->addSeparator();
        menu_->addActions({crop_, trueSize_});
        menu_->addSeparator();
        menu_->addAction(fit_);
        menu_->addSeparator();
        // Made without a title; the UpdateTexts call below supplies it, which is why that call
        // must follow the building.
        view_ = menu_->addMenu(QString());
        view_->setObjectName(QStringLiteral("FigureMenuView"));
        view_->addActions({zoom_.ZoomInAction(), zoom_.ZoomOutAction(), zoom_.ActualSizeAction()});
    }
    UpdateTexts();
    menu_->popup(global);
    return menu_;
}

// Redraws through Button1's handler first, so that what is put out matches what the window shows,
// then takes the input. The assignment is the last step: if either step throws, the result stays
// empty and the calling command ends without output.
std::optional<FigureInput> FigureMenu::FigureAsItStands()
{
    std::optional<FigureInput> in;
    TApplication::Instance().Guard([&] {
        form_.Button1Click(nullptr);
        in = InputOf(form_);
    });
    return in;
}

void FigureMenu::CopyFigure()
{
    const std::optional<FigureInput> in = FigureAsItStands();
    if (!in)
        return;
    TApplication::Instance().Guard([&] {
        std::unique_ptr<QMimeData> data = FigureMimeData(*in, OutputFor(*in, 0));
        // The clipboard takes ownership of the data, hence release. It is reached only once the
        // data is complete, so an exception while making it leaves the clipboard's old content in
        // place.
        QGuiApplication::clipboard()->setMimeData(data.release());
    });
}

void FigureMenu::SaveFigureAs()
{
    const Language language = WindowLanguage();
    //: file type in the file dialog; keep (*.png)
    const QStringList filters = {Text(language, QT_TRANSLATE_NOOP("FigureMenu", "PNG image (*.png)")),
                                 //: name filter of the file dialog
                                 W(language, QT_TRANSLATE_NOOP("WorksheetMenu", "PNG image, double resolution (*.png)")),
                                 //: name filter of the file dialog
                                 W(language, QT_TRANSLATE_NOOP("WorksheetMenu", "PNG image, fourfold resolution (*.png)")),
                                 //: file type in the file dialog; keep (*.svg)
                                 Text(language, QT_TRANSLATE_NOOP("FigureMenu", "SVG drawing (*.svg)")),
                                 //: file type in the file dialog; keep (*.pdf)
                                 Text(language, QT_TRANSLATE_NOOP("FigureMenu", "PDF document (*.pdf)"))};
    static constexpr const char* kSuffixes[] = {"png", "png", "png", "svg", "pdf"};
    // Device pixels per pixel of each type's PNG; 0 the area's own.
    static constexpr qreal kRatios[] = {0, 2, 4, 0, 0};
    if (lastDirectory_.isEmpty()) {
        lastDirectory_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (lastDirectory_.isEmpty() || !QDir(lastDirectory_).exists())
            lastDirectory_ = QDir::homePath();
    }
    SaveRequest request;
    //: caption of the file dialog
    request.caption = Text(language, QT_TRANSLATE_NOOP("FigureMenu", "Save figure as"));
    request.folder = lastDirectory_;
    request.name = QStringLiteral("zuvazaz.png");
    request.filters = filters;
    for (const char* suffix : kSuffixes)
        request.suffixes.append(QLatin1String(suffix));
    const std::optional<SaveChoice> choice = AskFileToSave(form_, request);
    if (!choice)
        return;
    QString path = choice->path;
    lastDirectory_ = QFileInfo(path).absolutePath();
    const int index = std::clamp(choice->filter, 0, static_cast<int>(std::size(kSuffixes)) - 1);
    if (!FigureFormatOf(path))
        path += QLatin1Char('.') + QLatin1String(kSuffixes[index]);
    SaveFigureTo(path, kRatios[index]);
}

// The whole file is made in memory before anything is written, so a figure that cannot be made
// does not touch the path. The result is true only when the last step of the guarded block is
// reached.
bool FigureMenu::SaveFigureTo(const QString& path, qreal ratio)
{
    const std::optional<FigureInput> in = FigureAsItStands();
    if (!in)
        return false;
    bool saved = false;
    TApplication::Instance().Guard([&] {
        // A path whose extension names no known format is written as PNG under its unchanged name.
        const FigureFormat format = FigureFormatOf(path).value_or(FigureFormat::Png);
        const QByteArray bytes = FigureFileBytes(*in, format, OutputFor(*in, ratio));
        // No bytes: the picture could not be made in memory.
        const std::optional<QString> failure = bytes.isEmpty()
                                                   ? std::optional<QString>(WriteFailureText(ENOMEM, {}, WindowLanguage()))
                                                   : SaveWholeFile(NativePath(path), bytes, WindowLanguage());
        // Here a value means failure and holds its reason; an empty optional means the file was
        // written. The return leaves only the lambda, with saved still false.
        if (failure) {
            TApplication::Instance().ShowException(
                CannotSaveText(WindowLanguage(), QDir::toNativeSeparators(path), *failure));
            return;
        }
        saved = true;
    });
    return saved;
}

void FigureMenu::PrintFigureWithDialog()
{
    // Without the module, or where the dialog is the system's and there is
    // no printer to offer, the window says so itself rather than leave the
    // command without an answer.
    const PrintWithDialogFunction printWithDialog = PrintModule();
    const QString entry = Text(WindowLanguage(), QT_TRANSLATE_NOOP("FigureMenu", "Print figure…"));
    if (printWithDialog == nullptr ||
        !printWithDialog(&form_, QStringLiteral("PrintFigureDialog"), QString(entry).remove(QStringLiteral("…")),
                         SystemPrintDialog(),
                         [](PrintPage& page, void* menu) { static_cast<FigureMenu*>(menu)->PrintFigureOn(page); },
                         this)) {
        TApplication::Instance().ShowException(
            Text(WindowLanguage(), QT_TRANSLATE_NOOP("FigureMenu", "The printer cannot be used")));
    }
}

bool FigureMenu::PrintFigureOn(PrintPage& page)
{
    const std::optional<FigureInput> in = FigureAsItStands();
    if (!in)
        return false;
    bool printed = false;
    TApplication::Instance().Guard([&] {
        FigureOutput out = OutputFor(*in, 0);
        const PrintOutcome outcome = PrintFigure(*in, page, out);
        printed = outcome == PrintOutcome::Printed;
        if (outcome == PrintOutcome::NotStarted) {
            TApplication::Instance().ShowException(
                //: report: the printer could not be started
                Text(WindowLanguage(), QT_TRANSLATE_NOOP("FigureMenu", "The printer cannot be used")));
        } else if (outcome == PrintOutcome::TooLarge) {
            out.crop = true;
            const QSizeF needed = FigurePaperSize(*in, out);
            const QSizeF room = page.Device().pageLayout().paintRect(QPageLayout::Millimeter).size();
            TApplication::Instance().ShowException(
                //: %1, %2: the figure's width and height; %3, %4: the printable area's
                W(WindowLanguage(), QT_TRANSLATE_NOOP("WorksheetMenu", "At 1 unit = 1 cm the figure needs %1 × %2 mm; "
                                                                       "the page has room for %3 × %4 mm"))
                    .arg(Millimetres(needed.width()), Millimetres(needed.height()), Millimetres(room.width()),
                         Millimetres(room.height())));
        }
    });
    return printed;
}

void FigureMenu::FitScaleToArea()
{
    TApplication::Instance().Guard([&] {
        // The legs as the fields hold them now, typed or not: the values of
        // the labels follow, as with the recalculation.
        const TriangleValues values = ComputeTriangleValues(form_, form_.Engine().Format());
        const QSize area = form_.PaintBox1->LayoutSize();
        const FigureInput in =
            FigureInputOf(values, values.scale, area.width(), area.height(), form_.CheckBox1->Checked());
        const std::int32_t scale = FittingScale(in, FigureLetterCells());
        if (scale == form_.UpDown1->Position()) {
            // No change of the scale field: redraw as it would have.
            form_.Button1Click(nullptr);
            return;
        }
        form_.UpDown1->SetPosition(static_cast<std::int16_t>(scale));
    });
}

// Can be called repeatedly: the form has one menu, and later calls return it. The new object is
// owned by the form through its parent link, so the reference is valid as long as the form lives
// and must not be deleted by the caller.
FigureMenu& InstallFigureMenu(TForm1& form)
{
    if (auto* existing = form.findChild<FigureMenu*>(QStringLiteral("FigureMenu"), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new FigureMenu(form);
}

} // namespace rz
