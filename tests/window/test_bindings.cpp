// SPDX-License-Identifier: GPL-3.0-or-later
// Every event binding recalculates or switches as the window's table says,
// and the window's keyboard and docking behaviour.
#include "language/embedded_font.h"
#include "language/windows1252.h"
#include "window_fixture.h"

#include <QRadioButton>
#include <QToolButton>

namespace rz::test {
namespace {

TEST_F(WindowTest, TypingALegAloneChangesNothingOnScreen)
{
    const QImage before = form_->PaintBox1->Surface();
    form_->Edit1->setFocus();
    form_->Edit1->selectAll();
    QTest::keyClicks(form_->Edit1, "6");
    form_->Edit2->selectAll();
    QTest::keyClicks(form_->Edit2, "8");
    QApplication::processEvents();
    EXPECT_EQ(ValueCaptions(), kValues34);
    EXPECT_EQ(form_->PaintBox1->Surface(), before);
}

TEST_F(WindowTest, ButtonClickRecalculates)
{
    form_->Edit1->SetText("6");
    form_->Edit2->SetText("8");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    EXPECT_EQ(form_->Label10->Caption(), "10");
    EXPECT_EQ(form_->Label11->Caption(), "24");
}

TEST_F(WindowTest, RepaintRecalculatesFromTheFields)
{
    form_->Edit1->SetText("1");
    form_->Edit2->SetText("1");
    Repaint();
    EXPECT_EQ(ValueCaptions(),
              (std::vector<QString>{"1.414", "0.5", "45°", "45°", "0.7071", "0.7071", "0.7071"}));
}

TEST_F(WindowTest, CheckBoxShowsTheRectanglesAtOnce)
{
    QTest::mouseClick(form_->CheckBox1, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(form_->CheckBox1->Checked());
    EXPECT_EQ(AreaPixel(kInSquareCLeft), kGreen);
    EXPECT_EQ(AreaPixel(kInSquareCRight), kRed);
    EXPECT_EQ(AreaPixel(kInTriangle), kYellow);
    QTest::keyClick(form_->CheckBox1, Qt::Key_Space);
    EXPECT_FALSE(form_->CheckBox1->Checked());
    EXPECT_EQ(AreaPixel(kInSquareCLeft), kBlue);
    EXPECT_EQ(AreaPixel(kInSquareCRight), kBlue);
}

TEST_F(WindowTest, ScaleFieldRecalculatesOnEveryChange)
{
    // New legs wait in the fields; the scale change takes them at once.
    form_->Edit1->SetText("6");
    form_->Edit2->SetText("8");
    form_->Edit3->setFocus();
    form_->Edit3->selectAll();
    QTest::keyClicks(form_->Edit3, "20");
    EXPECT_EQ(form_->UpDown1->Position(), 20);
    EXPECT_EQ(Scale, 20);
    EXPECT_EQ(form_->Label10->Caption(), "10");
    // c = 10 at scale 20: x0 = R((791 - 200) / 2) = 296 (295.5, ties to even).
    EXPECT_EQ(AreaPixel({297, 330}), kBlue);
    EXPECT_EQ(AreaPixel({294, 330}), kWhite);
}

TEST_F(WindowTest, UpDownRecalculatesAndStopsAtItsEnds)
{
    QTest::mouseClick(form_->UpDown1->UpButton(), Qt::LeftButton);
    EXPECT_EQ(form_->Edit3->Text(), "41");
    EXPECT_EQ(Scale, 41);

    form_->Edit3->SetText("100");
    EXPECT_EQ(Scale, 100);
    QTest::mouseClick(form_->UpDown1->UpButton(), Qt::LeftButton);
    EXPECT_EQ(form_->Edit3->Text(), "100");
    EXPECT_EQ(form_->UpDown1->Position(), 100);

    form_->Edit3->SetText("5");
    QTest::mouseClick(form_->UpDown1->DownButton(), Qt::LeftButton);
    EXPECT_EQ(form_->Edit3->Text(), "5");
    form_->Edit3->setFocus();
    QTest::keyClick(form_->Edit3, Qt::Key_Down);
    EXPECT_EQ(form_->Edit3->Text(), "5");
    QTest::keyClick(form_->Edit3, Qt::Key_Up);
    EXPECT_EQ(form_->Edit3->Text(), "6");
    EXPECT_EQ(Scale, 6);
}

TEST_F(WindowTest, ScaleTextThatIsNoPositionKeepsTheLastScale)
{
    form_->Edit3->SetText("x");
    EXPECT_EQ(Scale, 40);
    EXPECT_TRUE(reports_.empty());
    EXPECT_EQ(ValueCaptions(), kValues34);
}

TEST_F(WindowTest, RadioGroupClickSwitchesTheLanguage)
{
    QTest::mouseClick(form_->RadioGroup1->ItemButton(2), Qt::LeftButton);
    EXPECT_EQ(form_->RadioGroup1->ItemIndex(), 2);
    EXPECT_EQ(form_->Panel2->Caption(), DecodeWindows1252(form_->ListBox1->Item(49)));
    EXPECT_EQ(form_->Button1->Caption(), DecodeWindows1252(form_->ListBox1->Item(48 + 22)));
    EXPECT_EQ(form_->windowTitle(), "Rechtwinkliges Zuvazaz");
    // The values and the figure stay.
    EXPECT_EQ(ValueCaptions(), kValues34);
}

TEST_F(WindowTest, ActivationChecksTheDisplayFontAndClosingReleasesIt)
{
    EXPECT_EQ(form_->DisplayFont().Added(), !FontFamilyInstalled(kDisplayFontFamily));
    form_->close();
    EXPECT_FALSE(form_->isVisible());
    EXPECT_FALSE(form_->DisplayFont().Added());
    EXPECT_TRUE(reports_.empty());
}

TEST_F(WindowTest, TabVisitsTheControlsInTheirOrder)
{
    form_->RadioGroup1->SetItemIndex(3);
    form_->Edit1->setFocus();
    const std::vector<QWidget*> expected = {
        form_->Edit2, form_->Button1, form_->RadioGroup1->ItemButton(3), form_->Button2,
        form_->CheckBox1, form_->Edit3, form_->PaintBox1, form_->Edit1,
    };
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next)
            << "expected " << next->objectName().toStdString() << ", got "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : "nothing");
    }
}

TEST_F(WindowTest, MaximizingStretchesTheStripsAndTheDrawingArea)
{
    const QRect edit1 = form_->Edit1->geometry();
    form_->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form_->isMaximized(); }, 2000));
    QApplication::processEvents();
    const int w = form_->width(), h = form_->height();
    ASSERT_NE(form_->size(), QSize(984, 684)) << "the platform did not maximize";
    EXPECT_EQ(form_->Panel2->geometry(), QRect(0, 0, w, 36));
    EXPECT_EQ(form_->Panel3->geometry(), QRect(0, h - 36, w, 36));
    EXPECT_EQ(form_->Panel1->geometry(), QRect(0, 36, 193, h - 72));
    EXPECT_EQ(form_->PaintBox1->geometry(), QRect(193, 36, w - 193, h - 72));
    EXPECT_EQ(form_->Edit1->geometry(), edit1);

    form_->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form_->isMaximized(); }, 2000));
    QApplication::processEvents();
    EXPECT_EQ(form_->size(), QSize(984, 684));
    EXPECT_EQ(form_->PaintBox1->geometry(), QRect(193, 36, 791, 612));
}

} // namespace
} // namespace rz::test
