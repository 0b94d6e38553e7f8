// SPDX-License-Identifier: GPL-3.0-or-later
// The languages in the program's own window: the table against the layout's
// captions, the display font registered at activation, Russian in every
// caption, and the window's title in every language.
#include "language/embedded_font.h"
#include "language/text_table.h"
#include "language/windows1252.h"

#include "platform/controls/application.h"
#include "app/tform1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRadioButton>
#include <QElapsedTimer>

#include <memory>
#include <vector>

namespace rz {
namespace {

// Runs the real main window and compares what its controls show with the compiled text table,
// section by section. SetUp builds the application, then the form, and waits until the window is
// active, because activation registers the display font. Each test switches language by clicking a
// radio item, then reads captions, fonts or the title back from the controls. Errors the
// application reports collect in a shared list, which tests expect to stay empty. TearDown
// releases the form before the application.
class LanguageWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The Russian test expects this family to be gone after closing, which an installed copy
        // would prevent.
        if (QFontDatabase::families().contains(QStringLiteral("Kovrex7t"), Qt::CaseInsensitive))
            GTEST_SKIP() << "a font family Kovrex7t is installed on this system";
        app_ = std::make_unique<TApplication>();
        app_->SetTitle(QStringLiteral("Rechtwinkliges Zuvazaz"));
        app_->SetErrorReport([this](const QString&, const QString& text) { reports_.push_back(text); });
        form_ = std::make_unique<TForm1>();
        form_->show();
        form_->activateWindow();
        // The offscreen platform activates the window within a few event rounds.
        QElapsedTimer waited;
        waited.start();
        // Gives up after two seconds, so a platform that never activates the window fails the
        // assertion below instead of hanging.
        while (!form_->isActiveWindow() && waited.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(form_->isActiveWindow());
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // TearDown also runs after a skip in SetUp, when no form exists yet.
        if (form_)
            form_->close();
        form_.reset();
        app_.reset();
    }

    // Line numbers count from 0 over the whole table; at() throws for one outside it.
    static QString Line(int n) { return DecodeWindows1252(LoadTextTable().at(static_cast<std::size_t>(n))); }

    // The 23 targets of a section's texts, in the section's order.
    std::vector<QString> Targets() const
    {
        const TForm1& f = *form_;
        std::vector<QString> t{f.Panel2->Caption(), f.Panel3->Caption()};
        for (const TLabel* l : {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5, f.Label6, f.Label7,
                                f.Label8, f.Label9, f.Label0})
            t.push_back(l->Caption());
        t.push_back(f.RadioGroup1->Caption());
        for (const QString& item : f.RadioGroup1->Items())
            t.push_back(item);
        t.push_back(f.CheckBox1->Caption());
        t.push_back(f.Button1->Caption());
        t.push_back(f.Button2->Caption());
        return t;
    }

    std::vector<QWidget*> SwitchedControls() const
    {
        const TForm1& f = *form_;
        return {f.Panel2, f.Panel3, f.Button1, f.Button2, f.Label0, f.Label1, f.Label2, f.Label3,
                f.Label4, f.Label5, f.Label6, f.Label7, f.Label8, f.Label9, f.CheckBox1, f.RadioGroup1};
    }

    void Select(int language)
    {
        // Clicking takes the same route as a user's choice; the event round then delivers whatever
        // the switch posted.
        form_->RadioGroup1->ItemButton(language)->click();
        QApplication::processEvents();
    }

    std::unique_ptr<TApplication> app_;
    std::unique_ptr<TForm1> form_;
    std::vector<QString> reports_;
};

TEST_F(LanguageWindowTest, SectionZeroIsTheLayoutsCaptionsButForLabel0)
{
    // Read before any switch, so these are still the layout's own captions.
    const std::vector<QString> shown = Targets();
    ASSERT_EQ(shown.size(), 23u);
    for (int k = 1; k <= 23; ++k) {
        if (k == 12)
            continue;
        EXPECT_EQ(shown[k - 1], Line(k)) << "line " << k;
    }
    EXPECT_EQ(shown[11], QString::fromUtf8("Maßstab 1: "));
    EXPECT_EQ(Line(12), QString::fromUtf8("Maßstab"));
}

TEST_F(LanguageWindowTest, RussianIsDrawnInTheRegisteredDisplayFont)
{
    ASSERT_TRUE(form_->DisplayFont().Added()) << "the activation did not register the display font";
    EXPECT_TRUE(reports_.empty());
    Select(4);
    EXPECT_TRUE(reports_.empty());
    EXPECT_EQ(Targets(), [] {
        std::vector<QString> lines;
        for (int k = 1; k <= 23; ++k)
            lines.push_back(Line(96 + k));
        return lines;
    }());
    for (QWidget* control : SwitchedControls()) {
        EXPECT_EQ(FontName(*control), "Kovrex7t") << control->objectName().toStdString();
        // Drawn with the display font itself, not a substitute.
        EXPECT_EQ(QFontInfo(control->font()).family(), "Kovrex7t") << control->objectName().toStdString();
    }
    // Controls outside the switched set must keep their font, or their contents would be drawn
    // with the display font's glyphs.
    for (QWidget* untouched : std::vector<QWidget*>{form_->Label10, form_->Label16, form_->Edit1,
                                                    form_->Edit2, form_->Edit3})
        EXPECT_EQ(FontName(*untouched), "Verdana") << untouched->objectName().toStdString();
    EXPECT_EQ(form_->RadioGroup1->ItemIndex(), 4);
    EXPECT_EQ(form_->windowTitle(), "Rechtwinkliges Zuvazaz");
    // For looking at: the Russian window as it renders here.
    form_->grab().save(QStringLiteral("language_russian_window.png"));

    // Closing releases the registration.
    form_->close();
    // Checked while the form object still exists, so closing alone must release the font, not the
    // destructor.
    EXPECT_FALSE(QFontDatabase::families().contains(QStringLiteral("Kovrex7t"), Qt::CaseInsensitive));
}

TEST_F(LanguageWindowTest, TitleAndValuesStayInEveryLanguage)
{
    std::vector<QString> values;
    for (const TLabel* l : {form_->Label10, form_->Label13, form_->Label16})
        values.push_back(l->Caption());
    // German comes last, so it is reached by a real switch and not just as the starting state.
    for (int language : {1, 2, 3, 4, 5, 6, 0}) {
        Select(language);
        EXPECT_EQ(form_->windowTitle(), "Rechtwinkliges Zuvazaz") << language;
        EXPECT_EQ(Targets()[0], Line(24 * language + 1)) << language;
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ((std::vector<QString>{form_->Label10->Caption(), form_->Label13->Caption(),
                                        form_->Label16->Caption()}),
                  values);
    }
    // Back in German the caption comes from the table, without the layout's " 1: ".
    EXPECT_EQ(form_->Label0->Caption(), QString::fromUtf8("Maßstab"));
    EXPECT_TRUE(reports_.empty());
}

} // namespace
} // namespace rz
