// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area's menu: opened by the right mouse button and by the
// context-menu key, in the window's language and the system's font; the
// window's shortcuts; and the window's own bindings left as they were.
#include "export_fixture.h"

#include "language/translations.h"
#include "output/figure_export.h"
#include "app/form_bindings.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QMenu>
#include <QMimeData>
#include <QSet>

namespace rz::test {
namespace {

QStringList ActionTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* a : menu.actions())
        if (!a->isSeparator())
            texts.append(a->text());
    return texts;
}

// A right click as the window system delivers it (press and release on the
// window, which then sends the context-menu event).
void RightClick(TForm1& form, QPoint inArea)
{
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, form.PaintBox1->mapTo(&form, inArea));
}

QMenu* OpenPopup()
{
    for (int i = 0; i < 50; ++i) {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            return popup;
        QTest::qWait(10);
    }
    return nullptr;
}

// The entries in the order the menu shows them: the context and English
// source of each text.
struct Entry {
    const char* context;
    const char* source;
};
const Entry kEntries[] = {
    {"FigureMenu", "Copy figure"},    {"FigureMenu", "Save figure as…"},
    {"FigureMenu", "Print figure…"},  {"WorksheetMenu", "Crop"},
    {"WorksheetMenu", "Print size: 1 unit = 1 cm"}, {"FigureMenu", "Fit scale to the area"},
};

TEST_F(ExportTest, RightClickOnTheAreaOpensTheMenuInTheWindowsLanguage)
{
    QSet<QString> seen;
    for (int index = 0; index < kLanguageCount; ++index) {
        SCOPED_TRACE(index);
        const Language language = LanguageAt(index);
        QStringList expected;
        for (const Entry& entry : kEntries)
            expected.append(Translate(language, entry.context, entry.source));
        // Then the title of the View part.
        expected.append(Translate(language, "WindowZoom", "View"));
        form_->RadioGroup1->SetItemIndex(index);
        form_->RadioGroup1Click(nullptr);
        RightClick(*form_, QPoint(100, 100));
        QMenu* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(ActionTexts(*popup), expected);
        // Each language's own words: a text missing from a language's file
        // would show the English one there.
        for (std::size_t i = 0; i < std::size(kEntries); ++i)
            EXPECT_EQ(expected[qsizetype(i)] == QString::fromUtf8(kEntries[i].source), language == Language::English)
                << kEntries[i].source;
        if (language == Language::German) {
            EXPECT_EQ(expected[3], QStringLiteral("Zuschneiden"));
            EXPECT_EQ(expected[4], QStringLiteral("Druckgröße: 1 Einheit = 1 cm"));
        }
        seen.insert(expected.join(u'|'));
        // The system's font, never the display font of the Russian captions.
        EXPECT_NE(popup->font().family(), QStringLiteral("Kovrex7t"));
        EXPECT_EQ(popup->font().family(), QApplication::font(popup).family());
        popup->close();
    }
    EXPECT_EQ(seen.size(), kLanguageCount);
    EXPECT_EQ(form_->Panel2->font().family(), QStringLiteral("Verdana"));  // the window's own switch
}

// The context-menu key and Shift+F10 open the menu of what has the focus: the
// figure's on the figure and on a control without a menu of its own, a field's
// own edit menu in a field.
TEST_F(ExportTest, TheContextMenuKeysOpenTheMenuOfWhatHasTheFocus)
{
    struct Case {
        QWidget* focus;
        bool figureMenu;
    };
    const Case cases[] = {
        {form_->PaintBox1, true},
        {form_->Button1, true},
        {form_->CheckBox1, true},
        {form_->Edit1, false},
        {form_->Edit3, false},
    };
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        for (const Case& c : cases) {
            const std::string what = c.focus->objectName().toStdString() + " " +
                                     keys.toString().toStdString();
            form_->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get())) << what;
            c.focus->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return c.focus->hasFocus(); }, 2000)) << what;
            QTest::keySequence(c.focus, keys);
            QMenu* popup = OpenPopup();
            ASSERT_NE(popup, nullptr) << what;
            if (c.figureMenu) {
                EXPECT_EQ(popup, menu_->Menu()) << what;
                EXPECT_EQ(ActionTexts(*popup).first(), QStringLiteral("Figur kopieren")) << what;
            } else {
                EXPECT_NE(popup, menu_->Menu()) << what;
                EXPECT_FALSE(ActionTexts(*popup).contains(QStringLiteral("Figur kopieren"))) << what;
            }
            popup->close();
            QApplication::processEvents();
        }
    }
}

TEST_F(ExportTest, ChoosingFitFromTheMenuChangesTheScale)
{
    SetFigure({"legs_5_12", "5", "12", 40, false});
    QMenu* popup = menu_->OpenMenu(form_->PaintBox1->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(popup->isVisible());
    const auto actions = popup->actions();
    const auto fit = std::find_if(actions.begin(), actions.end(), [](const QAction* a) {
        return a->text() == QStringLiteral("Maßstab an die Fläche anpassen");
    });
    ASSERT_NE(fit, actions.end());
    (*fit)->trigger();
    QApplication::processEvents();
    EXPECT_LT(form_->UpDown1->Position(), 40);
    EXPECT_TRUE(reports_.empty());
}

TEST_F(ExportTest, ControlShiftCCopiesFromAnywhereInTheWindow)
{
    form_->Edit2->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(form_->Edit2, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    EXPECT_TRUE(SamePixels(AreaImage(), qvariant_cast<QImage>(data->imageData())));
    // The field itself is unchanged: Ctrl+Shift+C is no edit key.
    EXPECT_EQ(form_->Edit2->Text(), QStringLiteral("4"));
}

TEST_F(ExportTest, ShortcutsOfTheWindow)
{
    struct Expected {
        QKeySequence keys;
        const char* text;
    };
    const Expected expected[] = {
        {QKeySequence(QStringLiteral("Ctrl+Shift+C")), "Figur kopieren"},
        {QKeySequence(QStringLiteral("Ctrl+S")), "Figur speichern unter…"},
        {QKeySequence(QStringLiteral("Ctrl+P")), "Figur drucken…"},
        // The zoom's, the same actions as the menu's View part shows.
        {QKeySequence(QStringLiteral("Ctrl++")), "Vergrößern"},
        {QKeySequence(QStringLiteral("Ctrl+=")), "Vergrößern"},
        {QKeySequence(QStringLiteral("Ctrl+-")), "Verkleinern"},
        {QKeySequence(QStringLiteral("Ctrl+0")), "Originalgröße"},
    };
    for (const Expected& e : expected) {
        const auto actions = form_->actions();
        const auto found = std::find_if(actions.begin(), actions.end(),
                                        [&](const QAction* a) { return a->shortcuts().contains(e.keys); });
        ASSERT_NE(found, actions.end()) << e.text;
        EXPECT_EQ((*found)->text(), QString::fromUtf8(e.text));
        EXPECT_EQ((*found)->shortcutContext(), Qt::WindowShortcut);
    }
}

// What the menu's texts must keep in every language: the dots of the entries
// that open a dialog, the patterns of the file types, the file and the reason
// in the report. (That no translation is empty or lacks a placeholder, the
// translation files' own test checks.)
TEST(FigureMenuTexts, EveryLanguageKeepsWhatTheMenuNeeds)
{
    for (const Language language : kLanguages) {
        SCOPED_TRACE(LanguageCode(language));
        const auto text = [language](const char* source) { return Translate(language, "FigureMenu", source); };
        EXPECT_TRUE(text("Save figure as…").endsWith(QChar(0x2026)));
        EXPECT_TRUE(text("Print figure…").endsWith(QChar(0x2026)));
        EXPECT_FALSE(text("Save figure as").endsWith(QChar(0x2026)));
        EXPECT_TRUE(text("PNG image (*.png)").endsWith(QStringLiteral(" (*.png)")));
        EXPECT_TRUE(text("SVG drawing (*.svg)").endsWith(QStringLiteral(" (*.svg)")));
        EXPECT_TRUE(text("PDF document (*.pdf)").endsWith(QStringLiteral(" (*.pdf)")));
        const QString report = CannotSaveText(language, QStringLiteral("/tmp/x.png"), QStringLiteral("No space"));
        EXPECT_TRUE(report.contains(QStringLiteral("'/tmp/x.png'"))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("No space"))) << report.toStdString();
        EXPECT_FALSE(report.contains(QLatin1Char('%'))) << report.toStdString();
    }
}

// The save dialog's name box holds a bare name, and choosing another type
// swaps only its extension: the suggested name, then one typed with dots of
// its own, one in capitals, and one without an extension, which stays as
// typed and is saved with the type's. The file is of the chosen type.
TEST_F(ExportTest, ChoosingATypeSwapsOnlyTheNamesExtension)
{
    struct Case {
        const char* typed; // nothing: the suggested name stays
        int type;          // index of the type list
        const char* shown; // the name box afterwards
        const char* saved;
    };
    const Case cases[] = {
        {nullptr, 3, "zuvazaz.svg", "zuvazaz.svg"},
        {"bild.v2.png", 4, "bild.v2.pdf", "bild.v2.pdf"},
        {"Bild.PDF", 1, "Bild.png", "Bild.png"},
        {"bild", 3, "bild", "bild.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        QString before, after;
        bool done = false;
        std::function<void()> step = [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                QTimer::singleShot(20, step);
                return;
            }
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            if (name == nullptr || types == nullptr) {
                dialog->reject();
                done = true;
                return;
            }
            dialog->setDirectory(dir_.path());
            if (c.typed != nullptr)
                name->setText(QString::fromUtf8(c.typed));
            before = name->text();
            // Chosen by the keyboard, as a user does (the list starts at
            // the first type).
            for (int i = types->currentIndex(); i < c.type; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            after = types->currentIndex() == c.type ? name->text() : QStringLiteral("(type not chosen)");
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
            done = true;
        };
        QTimer::singleShot(20, step);
        menu_->SaveFigureAs();
        ASSERT_TRUE(done);
        EXPECT_EQ(before, c.typed != nullptr ? QString::fromUtf8(c.typed) : QStringLiteral("zuvazaz.png"));
        EXPECT_EQ(after, QString::fromUtf8(c.shown));
        QFile saved(Path(QString::fromUtf8(c.saved)));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << saved.fileName().toStdString();
        const QByteArray head = saved.read(64);
        const char* magic = c.type == 3 ? "<svg" : c.type == 4 ? "%PDF" : "\x89PNG";
        EXPECT_TRUE(head.contains(magic)) << head.toStdString();
    }
    EXPECT_TRUE(reports_.empty());
}

TEST_F(ExportTest, TheWindowKeepsItsNineBindings)
{
    EXPECT_EQ(layout::EventBindings().size(), 9u);
    // A right click on the area runs no handler of the window by itself.
    const QString before = form_->Label10->Caption();
    form_->Edit1->SetText(QStringLiteral("6"));
    RightClick(*form_, QPoint(5, 5));
    QMenu* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    popup->close();
    EXPECT_EQ(form_->Label10->Caption(), before);
}

} // namespace
} // namespace rz::test
