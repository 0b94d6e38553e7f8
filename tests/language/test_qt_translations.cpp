// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the window's language: shortcut names, the fields' edit
// menu, the file dialog and its overwrite question follow every switch
// (Latin in English, as Qt has no Latin), and loading them changes nothing
// the window shows.
#include "app/figure_menu.h"
#include "app/tform1.h"
#include "language/translations.h"
#include "platform/controls/application.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

#include <functional>
#include <memory>
#include <vector>

namespace rz {
namespace {

class QtTranslationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app_ = std::make_unique<TApplication>();
        app_->SetErrorReport([this](const QString&, const QString& text) { reports_.push_back(text); });
        form_ = std::make_unique<TForm1>();
        menu_ = &InstallFigureMenu(*form_);
        form_->show();
        // The first paint has drawn the figure of the layout's legs.
        QElapsedTimer waited;
        waited.start();
        while (!form_->FirstFigureShown() && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(form_->FirstFigureShown());
    }
    void TearDown() override
    {
        form_.reset();
        app_.reset();
    }

    void Select(int language)
    {
        form_->RadioGroup1->ItemButton(language)->click();
        QApplication::processEvents();
    }

    std::unique_ptr<TApplication> app_;
    std::unique_ptr<TForm1> form_;
    FigureMenu* menu_ = nullptr;
    std::vector<QString> reports_;
};

struct Expected {
    int language;
    const char* copyShortcut;  // Ctrl+Shift+C as the menu writes it
    const char* undo;          // the first entry of a field's edit menu
};

// What Debian's Qt translations (qtbase_<code>.qm) say.
const Expected kExpected[] = {
    {0, "Strg+Umschalt+C", "&Rückgängig"},
    {1, "Ctrl+Maj+C", "&Annuler"},
    {2, "Ctrl+Shift+C", "&Undo"},
    {3, "Ctrl+Shift+C", "&Undo"},
    {4, "Ctrl+Shift+C", "&Отменить действие"},
    {5, "Ctrl+Shift+C", "&Ongedaan maken"},
    {6, "Control+Mayúsculas+C", "&Deshacer"},
};

// Every switch, in an order that leaves each language for another one, and
// German again at the end (the first language, loaded at the start).
TEST_F(QtTranslationsTest, ShortcutNamesAndTheEditMenuFollowEverySwitch)
{
    const QKeySequence copy(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    EXPECT_EQ(copy.toString(QKeySequence::NativeText), QStringLiteral("Strg+Umschalt+C")) << "at the start";
    for (int language : {2, 4, 1, 3, 6, 5, 0}) {
        const Expected& e = kExpected[language];
        SCOPED_TRACE(language);
        Select(language);
        EXPECT_EQ(copy.toString(QKeySequence::NativeText), QString::fromUtf8(e.copyShortcut));
        // The portable form is never translated: what settings and tests write.
        EXPECT_EQ(copy.toString(QKeySequence::PortableText), QStringLiteral("Ctrl+Shift+C"));

        std::unique_ptr<QMenu> edit(form_->Edit1->createStandardContextMenu());
        ASSERT_FALSE(edit->actions().isEmpty());
        EXPECT_TRUE(edit->actions().first()->text().startsWith(QString::fromUtf8(e.undo)))
            << edit->actions().first()->text().toStdString();

        // The figure menu's entry with its shortcut, as the open menu shows them.
        QMenu* popup = menu_->OpenMenu(form_->PaintBox1->mapToGlobal(QPoint(20, 20)));
        ASSERT_NE(popup, nullptr);
        const QAction* first = popup->actions().first();
        EXPECT_EQ(first->shortcut().toString(QKeySequence::NativeText), QString::fromUtf8(e.copyShortcut));
        popup->close();
    }
    EXPECT_TRUE(reports_.empty());
}

TEST_F(QtTranslationsTest, TheFileDialogSpeaksTheWindowsLanguage)
{
    for (int language : {5, 2, 0}) {
        SCOPED_TRACE(language);
        Select(language);
        QFileDialog dialog(form_.get());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        ASSERT_NE(lookIn, nullptr);
        EXPECT_EQ(lookIn->text(), QCoreApplication::translate("QFileDialog", "Look in:"));
        EXPECT_EQ(lookIn->text() == QStringLiteral("Look in:"), language == 2) << lookIn->text().toStdString();
    }
}

// The figure's save dialog asks before a file is replaced, in Qt's words of
// the window's language; the dialog's buttons too.
TEST_F(QtTranslationsTest, TheOverwriteQuestionSpeaksTheWindowsLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("zuvazaz.png"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    Select(1);  // French
    QString question, cancel;
    bool chosen = false;
    // Each step is a timer of its own: the question runs in a loop nested in
    // the step that accepted the dialog.
    std::function<void()> step = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            question = box->text();
            box->button(QMessageBox::No)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (chosen) {
                cancel = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
                dialog->reject();
                return;
            }
            chosen = true;
            dialog->selectFile(existing);
            QTimer::singleShot(20, step);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
            return;
        }
        QTimer::singleShot(20, step);
    };
    QTimer::singleShot(20, step);
    menu_->SaveFigureAs();
    EXPECT_EQ(question, QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                            .arg(QStringLiteral("zuvazaz.png")));
    EXPECT_TRUE(question.startsWith(QStringLiteral("Le fichier zuvazaz.png existe"))) << question.toStdString();
    EXPECT_EQ(cancel, QStringLiteral("Annuler"));
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
    EXPECT_TRUE(reports_.empty());
}

// Installing Qt's translations sends every window a language change, and a
// widget repaints on it. The drawing area's paint recalculates; the switch
// must not: a value typed but not yet calculated stays uncalculated.
TEST_F(QtTranslationsTest, SwitchingRecalculatesNothing)
{
    const QString hypotenuse = form_->Label10->Caption();
    form_->Edit1->SetText(QStringLiteral("6"));
    form_->Edit2->SetText(QStringLiteral("8"));
    for (int language : {1, 4, 0}) {
        Select(language);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_EQ(form_->Label10->Caption(), hypotenuse) << "language " << language;
    }
    EXPECT_EQ(form_->Edit1->Text(), QStringLiteral("6"));
    form_->Button1->click();
    EXPECT_EQ(form_->Label10->Caption(), QStringLiteral("10"));
}

TEST(QtTranslations, LatinAndEnglishNeedNoFileAndTheSameLanguageChangesNothing)
{
    {
        QtTranslations translations;
        EXPECT_TRUE(translations.Use(Language::German));
        EXPECT_EQ(QCoreApplication::translate("QShortcut", "Shift"), QStringLiteral("Umschalt"));
        EXPECT_TRUE(translations.Use(Language::German));
        EXPECT_EQ(QCoreApplication::translate("QShortcut", "Shift"), QStringLiteral("Umschalt"));
        EXPECT_TRUE(translations.Use(Language::Latin));
        EXPECT_EQ(QCoreApplication::translate("QShortcut", "Shift"), QStringLiteral("Shift"));
        EXPECT_TRUE(translations.Use(Language::French));
        EXPECT_EQ(QCoreApplication::translate("QShortcut", "Shift"), QStringLiteral("Maj"));
        EXPECT_TRUE(translations.Use(Language::English));
        EXPECT_EQ(QCoreApplication::translate("QShortcut", "Shift"), QStringLiteral("Shift"));
        EXPECT_TRUE(translations.Use(Language::French));
        EXPECT_EQ(QCoreApplication::translate("QShortcut", "Shift"), QStringLiteral("Maj"));
    }
    // Gone with its owner: Qt's texts are English again.
    EXPECT_EQ(QCoreApplication::translate("QShortcut", "Shift"), QStringLiteral("Shift"));
}

} // namespace
} // namespace rz
