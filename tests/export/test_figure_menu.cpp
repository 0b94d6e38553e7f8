// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area's menu: opened by the right mouse button and by the
// context-menu key, in the window's language and the system's font; the
// window's shortcuts; and the window's own bindings left as they were.
#include "export_fixture.h"

#include "app/figure_menu_texts.h"
#include "app/form_bindings.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>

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

TEST_F(ExportTest, RightClickOnTheAreaOpensTheMenuInTheWindowsLanguage)
{
    const QStringList expected[] = {
        {"Figur kopieren", "Figur speichern unter…", "Figur drucken…", "Maßstab an die Fläche anpassen"},
        {"Copier la figure", "Enregistrer la figure sous…", "Imprimer la figure…", "Ajuster l’échelle à la zone"},
        {"Copy figure", "Save figure as…", "Print figure…", "Fit scale to the area"},
        {"Figuram exscribere", "Figuram servare ut…", "Figuram imprimere…", "Modulum areae accommodare"},
        {"Копировать фигуру", "Сохранить фигуру как…", "Печать фигуры…", "Подогнать масштаб к области"},
        {"Figuur kopiëren", "Figuur opslaan als…", "Figuur afdrukken…", "Schaal aan het vlak aanpassen"},
        {"Copiar figura", "Guardar figura como…", "Imprimir figura…", "Ajustar la escala al área"},
    };
    for (int language = 0; language < 7; ++language) {
        SCOPED_TRACE(language);
        form_->RadioGroup1->SetItemIndex(language);
        form_->RadioGroup1Click(nullptr);
        RightClick(*form_, QPoint(100, 100));
        QMenu* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(ActionTexts(*popup), expected[language]);
        // The system's font, never the display font of the Russian captions.
        EXPECT_NE(popup->font().family(), QStringLiteral("Kovrex7t"));
        EXPECT_EQ(popup->font().family(), QApplication::font(popup).family());
        popup->close();
    }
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
    popup->actions().last()->trigger();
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
    };
    for (const Expected& e : expected) {
        const auto actions = form_->actions();
        const auto found = std::find_if(actions.begin(), actions.end(),
                                        [&](const QAction* a) { return a->shortcut() == e.keys; });
        ASSERT_NE(found, actions.end()) << e.text;
        EXPECT_EQ((*found)->text(), QString::fromUtf8(e.text));
        EXPECT_EQ((*found)->shortcutContext(), Qt::WindowShortcut);
    }
}

TEST(FigureMenuTexts, EveryLanguageHasEveryText)
{
    for (const menu_texts::FigureMenuTexts& t : menu_texts::kFigureMenu) {
        for (const char* text : {t.copy, t.saveAs, t.print, t.fitScale, t.saveCaption, t.pngFilter,
                                 t.svgFilter, t.pdfFilter, t.cannotSave, t.cannotPrint})
            EXPECT_GT(std::string_view(text).size(), 3u);
        EXPECT_TRUE(QString::fromUtf8(t.saveAs).endsWith(QChar(0x2026)));
        EXPECT_TRUE(QString::fromUtf8(t.print).endsWith(QChar(0x2026)));
        EXPECT_TRUE(QString::fromUtf8(t.pngFilter).endsWith(QStringLiteral("(*.png)")));
        EXPECT_TRUE(QString::fromUtf8(t.svgFilter).endsWith(QStringLiteral("(*.svg)")));
        EXPECT_TRUE(QString::fromUtf8(t.pdfFilter).endsWith(QStringLiteral("(*.pdf)")));
        EXPECT_TRUE(QString::fromUtf8(t.cannotSave).contains(QStringLiteral("'%1'")));
        EXPECT_TRUE(QString::fromUtf8(t.cannotSave).contains(QStringLiteral("%2")));
    }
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
