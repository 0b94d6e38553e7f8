// SPDX-License-Identifier: GPL-3.0-or-later
// Errors of the handlers in the application's report: texts, full stops,
// what stays on screen, and a failing repaint that is reported once.
#include "number_formats.h"
#include "window_fixture.h"

namespace rz::test {
namespace {

TEST_F(WindowTest, ClickWithALegThatIsNoNumberReportsTheConversionError)
{
    form_->Edit1->SetText("0");
    form_->Edit2->SetText("x");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].caption, "Rechtwinkliges Zuvazaz");
    EXPECT_EQ(reports_[0].text, "'x' ist kein gültiger Gleitkommawert.");
    EXPECT_FALSE(reports_[0].duringPaint);
    EXPECT_EQ(form_->Edit1->Text(), "3") << "the default written before the failure stays";
    EXPECT_EQ(ValueCaptions(), kValues34);
}

TEST_F(WindowTest, OverflowReportsEndTheCalculationWhereTheyHappen)
{
    struct Row {
        const char* a;
        const char* b;
        const char* c;  // Label10 afterwards
    };
    const Row rows[] = {
        {"1E309", "4", "5"},              // the leg itself: no label changes
        {"1E155", "1E155", "1.414E155"},  // c is shown, the area overflows
    };
    for (const Row& row : rows) {
        form_->Edit1->SetText("3");
        form_->Edit2->SetText("4");
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        reports_.clear();
        form_->Edit1->SetText(row.a);
        form_->Edit2->SetText(row.b);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        EXPECT_EQ(ReportTexts(), std::vector<QString>{"Gleitkommaüberlauf."}) << row.a;
        EXPECT_EQ(form_->Label10->Caption(), row.c) << row.a;
        EXPECT_EQ(form_->Label11->Caption(), "6") << row.a;
    }
}

TEST_F(WindowTest, DrawingBeyondTheCoordinateRangeReportsAnInvalidOperation)
{
    form_->Edit1->SetText("1E18");
    form_->Edit2->SetText("1E18");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    EXPECT_EQ(ReportTexts(), std::vector<QString>{"Ungültige Gleitkommaoperation."});
    EXPECT_EQ(form_->Label10->Caption(), "1.414E18") << "the values are shown before the drawing";
    EXPECT_EQ(AreaPixel(kInTriangle), kYellow) << "nothing was copied";
}

// Legs of 6.3·10^16 and 3.6·10^16 at scale 92 fail at the square over a,
// after the triangle (its corners' low 32 bits around the area) has been
// drawn into the memory of the figure shown: the area keeps showing the
// figure before, pixel for pixel, and the next figure is drawn as always.
TEST_F(WindowTest, ADrawingThatFailsHalfwayLeavesTheFigureShown)
{
    form_->Edit3->SetText("92");
    QApplication::processEvents();
    const QImage before = form_->PaintBox1->Surface().copy();
    reports_.clear();
    form_->Edit1->SetText("63000000000000000");
    form_->Edit2->SetText("36000000000000000");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    EXPECT_EQ(ReportTexts(), std::vector<QString>{"Ungültige Gleitkommaoperation."});
    EXPECT_EQ(form_->Label10->Caption(), "7.256E16");
    EXPECT_FALSE(form_->PaintBox1->FigureSpoilt());
    EXPECT_EQ(form_->PaintBox1->Surface(), before) << "the area lost the figure it showed";
    Repaint();  // the paint fails the same way and shows the same figure
    EXPECT_EQ(form_->PaintBox1->Surface(), before);
    reports_.clear();
    form_->Edit1->SetText("3");
    form_->Edit2->SetText("4");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    EXPECT_TRUE(reports_.empty());
    EXPECT_EQ(form_->PaintBox1->Surface(), before) << "legs 3 and 4 at scale 92 again";
}

TEST_F(WindowTest, FailingRepaintIsReportedOnceAfterThePaint)
{
    form_->Edit1->SetText("x");
    Repaint();
    Repaint();
    Repaint();
    ASSERT_EQ(ReportTexts(), std::vector<QString>{"'x' ist kein gültiger Gleitkommawert."});
    EXPECT_FALSE(reports_[0].duringPaint);
    // The area keeps the last good figure.
    EXPECT_EQ(AreaPixel(kInTriangle), kYellow);
    EXPECT_EQ(AreaPixel(kInSquareCLeft), kBlue);

    // A click reports every time, also the failure a repaint already showed;
    // the repaint after it stays quiet.
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    Repaint();
    EXPECT_EQ(reports_.size(), 2u);

    // Another failure is reported again, once.
    form_->Edit1->SetText("y");
    Repaint();
    Repaint();
    EXPECT_EQ(ReportTexts().back(), "'y' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(reports_.size(), 3u);

    // After a good call the same failure counts as new.
    form_->Edit1->SetText("3");
    Repaint();
    form_->Edit1->SetText("y");
    Repaint();
    Repaint();
    EXPECT_EQ(reports_.size(), 4u);
    for (const Report& r : reports_)
        EXPECT_FALSE(r.duringPaint);
}

TEST_F(WindowTest, RepaintsWhileTheReportIsOpenDoNotReportAgain)
{
    // The report covers the area; while it is open and when it closes, the
    // area repaints with the same failure.
    app_->SetErrorReport([this](const QString& caption, const QString& text) {
        reports_.push_back({caption, text, form_->PaintBox1->InPaint()});
        Repaint();
        Repaint();
    });
    form_->Edit2->SetText("b?");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    Repaint();
    EXPECT_EQ(ReportTexts(), std::vector<QString>{"'b?' ist kein gültiger Gleitkommawert."});
}

TEST_F(WindowTest, ValuesUseTheDecimalSeparatorInForce)
{
    form_->SetNumberFormat(test::Format(U','));
    form_->Edit1->SetText("1,5");
    form_->Edit2->SetText("2");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    EXPECT_EQ(form_->Label10->Caption(), "2,5");
    EXPECT_EQ(form_->Label12->Caption(), "36,87°");
    EXPECT_TRUE(reports_.empty());

    form_->Edit1->SetText("1.5");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    EXPECT_EQ(ReportTexts(), std::vector<QString>{"'1.5' ist kein gültiger Gleitkommawert."});
}

// The separator is the window's own: two windows keep two, and a change of
// the regional settings that Qt announces gives each window the system's
// again (the separator of QLocale::system(), a point where it has none of
// one character).
TEST_F(WindowTest, EachWindowKeepsItsSeparatorUntilTheRegionalSettingsChange)
{
    TForm1 other;
    other.SetNumberFormat(test::Format(U';'));
    form_->SetNumberFormat(test::Format(U','));
    other.Edit1->SetText("1;5");
    other.Edit2->SetText("2");
    other.Button1Click(nullptr);
    form_->Edit1->SetText("1,5");
    form_->Edit2->SetText("2");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    EXPECT_EQ(other.Label12->Caption(), "36;87°");
    EXPECT_EQ(form_->Label12->Caption(), "36,87°");

    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    const QString point = QLocale::system().decimalPoint();
    const QString expected = point.size() == 1 ? point : QStringLiteral(".");
    for (TForm1* window : {form_.get(), &other}) {
        window->Edit1->SetText("1" + expected + "5");
        window->Button1Click(nullptr);
        EXPECT_EQ(window->Label12->Caption(), "36" + expected + "87°");
    }
    EXPECT_TRUE(reports_.empty());
}

} // namespace
} // namespace rz::test
