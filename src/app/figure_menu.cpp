// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/figure_menu.h"

#include "output/figure_export.h"
#include "app/figure_menu_texts.h"
#include "app/tform1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QStandardPaths>

namespace rz {

namespace {

QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The figure's input for the window's present fields and drawing area.
FigureInput InputOf(TForm1& form)
{
    const TriangleValues values = ComputeTriangleValues(form);
    FigureInput in;
    in.width = form.PaintBox1->width();
    in.height = form.PaintBox1->height();
    in.scale = values.scale;
    in.b = values.b;
    in.c = values.c;
    in.legTheorem = form.CheckBox1->Checked();
    return in;
}

} // namespace

FigureMenu::FigureMenu(TForm1& form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("FigureMenu"));
    const auto action = [this](void (FigureMenu::*command)()) {
        auto* a = new QAction(this);
        connect(a, &QAction::triggered, this, command);
        return a;
    };
    copy_ = action(&FigureMenu::CopyFigure);
    save_ = action(&FigureMenu::SaveFigureAs);
    print_ = action(&FigureMenu::PrintFigureWithDialog);
    fit_ = action(&FigureMenu::FitScaleToArea);
    copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    print_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // The shortcuts work wherever the focus is in the window.
    for (QAction* a : {copy_, save_, print_}) {
        a->setShortcutContext(Qt::WindowShortcut);
        form.addAction(a);
    }
    UpdateTexts();

    TPaintBox* area = form.PaintBox1;
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(area, &QWidget::customContextMenuRequested, this,
            [this, area](QPoint at) { OpenMenu(area->mapToGlobal(at)); });
    // The context-menu key and Shift+F10 open the menu of what has the
    // focus: a field's own edit menu in a field, else the figure's, at the
    // area's centre.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* key = new QShortcut(keys, &form);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this, area] {
            if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
                const QPoint at = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
                QContextMenuEvent event(QContextMenuEvent::Keyboard, at, field->mapToGlobal(at));
                QApplication::sendEvent(field, &event);
                return;
            }
            OpenMenu(area->mapToGlobal(area->rect().center()));
        });
    }
}

int FigureMenu::Language() const
{
    return form_.RadioGroup1->ItemIndex();
}

void FigureMenu::UpdateTexts()
{
    const menu_texts::FigureMenuTexts& t = menu_texts::FigureMenu(Language());
    copy_->setText(Text(t.copy));
    save_->setText(Text(t.saveAs));
    print_->setText(Text(t.print));
    fit_->setText(Text(t.fitScale));
}

QMenu* FigureMenu::OpenMenu(QPoint global)
{
    if (menu_ == nullptr) {
        // Made when first needed: the window's start does not wait for it.
        // A popup of its own: the system's font and colours, not the window's.
        menu_ = new QMenu(&form_);
        menu_->setObjectName(QStringLiteral("FigureMenuPopup"));
        menu_->addActions({copy_, save_, print_});
        menu_->addSeparator();
        menu_->addAction(fit_);
    }
    UpdateTexts();
    menu_->popup(global);
    return menu_;
}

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
        std::unique_ptr<QMimeData> data = FigureMimeData(*in, form_.PaintBox1->devicePixelRatioF());
        QGuiApplication::clipboard()->setMimeData(data.release());
    });
}

void FigureMenu::SaveFigureAs()
{
    const menu_texts::FigureMenuTexts& t = menu_texts::FigureMenu(Language());
    const QStringList filters = {Text(t.pngFilter), Text(t.svgFilter), Text(t.pdfFilter)};
    static constexpr const char* kSuffixes[] = {"png", "svg", "pdf"};
    if (lastDirectory_.isEmpty()) {
        lastDirectory_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (lastDirectory_.isEmpty() || !QDir(lastDirectory_).exists())
            lastDirectory_ = QDir::homePath();
    }
    // Qt's own dialog, the same on every desktop.
    QFileDialog dialog(&form_, Text(t.saveCaption), lastDirectory_);
    dialog.setObjectName(QStringLiteral("SaveFigureDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectFile(QStringLiteral("zuvazaz.png"));
    // The name's extension follows the chosen type.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const qsizetype index = filters.indexOf(filter);
        if (index < 0)
            return;
        const QStringList chosen = dialog.selectedFiles();
        const QString base = chosen.isEmpty() ? QStringLiteral("zuvazaz") : QFileInfo(chosen.first()).completeBaseName();
        dialog.selectFile(base + QLatin1Char('.') + QLatin1String(kSuffixes[index]));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString path = dialog.selectedFiles().first();
    lastDirectory_ = QFileInfo(path).absolutePath();
    if (!FigureFormatOf(path)) {
        const qsizetype index = std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()));
        path += QLatin1Char('.') + QLatin1String(kSuffixes[index]);
    }
    SaveFigureTo(path);
}

bool FigureMenu::SaveFigureTo(const QString& path)
{
    const std::optional<FigureInput> in = FigureAsItStands();
    if (!in)
        return false;
    bool saved = false;
    TApplication::Instance().Guard([&] {
        const FigureFormat format = FigureFormatOf(path).value_or(FigureFormat::Png);
        const QByteArray bytes = FigureFileBytes(*in, format, form_.PaintBox1->devicePixelRatioF());
        std::optional<QString> failure;
        if (bytes.isEmpty())
            failure = QStringLiteral("no data");
        else
            failure = SaveWholeFile(path, bytes);
        if (failure) {
            const menu_texts::FigureMenuTexts& t = menu_texts::FigureMenu(Language());
            TApplication::Instance().ShowException(
                Text(t.cannotSave).arg(QDir::toNativeSeparators(path), *failure));
            return;
        }
        saved = true;
    });
    return saved;
}

void FigureMenu::PrintFigureWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &form_);
    dialog.setObjectName(QStringLiteral("PrintFigureDialog"));
    dialog.setWindowTitle(Text(menu_texts::FigureMenu(Language()).print).remove(QStringLiteral("…")));
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintFigureOn(printer);
}

bool FigureMenu::PrintFigureOn(QPrinter& printer)
{
    const std::optional<FigureInput> in = FigureAsItStands();
    if (!in)
        return false;
    bool printed = false;
    TApplication::Instance().Guard([&] {
        printed = PrintFigure(*in, printer);
        if (!printed)
            TApplication::Instance().ShowException(Text(menu_texts::FigureMenu(Language()).cannotPrint));
    });
    return printed;
}

void FigureMenu::FitScaleToArea()
{
    TApplication::Instance().Guard([&] {
        const FigureInput in = InputOf(form_);
        const std::int32_t scale = FittingScale(in, FigureLetterCells());
        if (scale == form_.UpDown1->Position()) {
            // No change of the scale field: redraw as it would have.
            form_.Button1Click(nullptr);
            return;
        }
        form_.UpDown1->SetPosition(static_cast<std::int16_t>(scale));
    });
}

FigureMenu& InstallFigureMenu(TForm1& form)
{
    if (auto* existing = form.findChild<FigureMenu*>(QStringLiteral("FigureMenu"), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new FigureMenu(form);
}

} // namespace rz
