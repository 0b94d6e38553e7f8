// SPDX-License-Identifier: GPL-3.0-or-later
// Every event binding recalculates or switches as the window's table says,
// and the window's keyboard and docking behaviour.
#include "app/form_bindings.h"
#include "language/embedded_font.h"
#include "language/windows1252.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>

#include <map>
#include <string>
#include <utility>

namespace rz::test {
namespace {

// The window's nine bindings and the engine's table of the events that
// recalculate say the same: the handlers that recalculate are the
// recalculation's own and the tick's.
TEST(EventTable, TheBindingsRecalculateWhereTheEngineSaysSo)
{
    using Key = std::pair<std::string, std::string>;
    // The pair of component and event name is the key because neither is unique alone: Form1 has
    // two events, and OnClick belongs to five components.
    const std::map<Key, WindowEvent> events = {
        {{"Form1", "OnActivate"}, WindowEvent::Activate},
        {{"Form1", "OnClose"}, WindowEvent::Close},
        {{"PaintBox1", "OnPaint"}, WindowEvent::AreaPaint},
        {{"Button1", "OnClick"}, WindowEvent::CalculateClick},
        {{"CheckBox1", "OnClick"}, WindowEvent::LegTheoremClick},
        {{"Edit3", "OnChange"}, WindowEvent::ScaleChange},
        {{"RadioGroup1", "OnClick"}, WindowEvent::LanguageClick},
        {{"Button2", "OnClick"}, WindowEvent::AnimationClick},
        {{"Timer1", "OnTimer"}, WindowEvent::AnimationTick},
    };
    // The loop walks the window's bindings only, so an event missing there would go unnoticed
    // without comparing the counts.
    ASSERT_EQ(layout::EventBindings().size(), events.size());
    for (const layout::EventBinding& binding : layout::EventBindings()) {
        const auto event = events.find({binding.component, binding.event});
        // Fatal, unlike the check of the flag below, because that one dereferences the iterator.
        ASSERT_NE(event, events.end()) << binding.component << "." << binding.event;
        // As a std::string the handler's name is compared by its characters; two plain char
        // pointers would be compared by address.
        const std::string handler = binding.handler;
        EXPECT_EQ(Recalculates(event->second), handler == "Button1Click" || handler == "Timer1Timer")
            << binding.component << "." << binding.event << " -> " << handler;
    }
    // Typing into a leg has no binding, so the loop never reaches this event and it is asked for
    // by itself.
    EXPECT_FALSE(Recalculates(WindowEvent::LegTyped));
}

TEST_F(WindowTest, TypingALegAloneChangesNothingOnScreen)
{
    // Legs 6 and 8 would give c = 10 instead of 5, so a recalculation would show in this picture
    // as well as in the captions.
    const QImage before = form_->PaintBox1->Surface();
    form_->Edit1->setFocus();
    // With the old text selected, the typed digit replaces it instead of joining it.
    form_->Edit1->selectAll();
    QTest::keyClicks(form_->Edit1, "6");
    form_->Edit2->selectAll();
    QTest::keyClicks(form_->Edit2, "8");
    // Runs what is still queued, so that a recalculation put off to the event loop would be seen
    // too.
    QApplication::processEvents();
    EXPECT_EQ(ValueCaptions(), kValues34);
    EXPECT_EQ(form_->PaintBox1->Surface(), before);
}

TEST_F(WindowTest, ButtonClickRecalculates)
{
    form_->Edit1->SetText("6");
    form_->Edit2->SetText("8");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    // c = sqrt(36 + 64) = 10 and the area is 6 * 8 / 2 = 24.
    EXPECT_EQ(form_->Label10->Caption(), "10");
    EXPECT_EQ(form_->Label11->Caption(), "24");
}

TEST_F(WindowTest, RepaintRecalculatesFromTheFields)
{
    form_->Edit1->SetText("1");
    form_->Edit2->SetText("1");
    Repaint();
    // Equal legs of 1: c = sqrt(2), the area is 1/2, both angles are 45°, and the height 1 * 1 / c
    // and the sections p = q = 1 / c all come to 0.7071.
    EXPECT_EQ(ValueCaptions(),
              (std::vector<QString>{"1.414", "0.5", "45°", "45°", "0.7071", "0.7071", "0.7071"}));
}

TEST_F(WindowTest, CheckBoxShowsTheRectanglesAtOnce)
{
    // The point lies at the left end of the box; ClicksRightOfTheCaptionsCount covers the other
    // end.
    QTest::mouseClick(form_->CheckBox1, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(form_->CheckBox1->Checked());
    // Nothing asks for a repaint in between, so the click itself must have redrawn the figure. The
    // two parts of the square over c take the colours of the legs' squares, green for b and red
    // for a.
    EXPECT_EQ(AreaPixel(kInSquareCLeft), kGreen);
    EXPECT_EQ(AreaPixel(kInSquareCRight), kRed);
    EXPECT_EQ(AreaPixel(kInTriangle), kYellow);
    // The keyboard has to take the same path as the mouse, redrawing included.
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
    // Two changes arrive, "2" and then "20". The first lies below UpDown1's minimum of 5; the
    // checks look at the state after the second.
    QTest::keyClicks(form_->Edit3, "20");
    EXPECT_EQ(form_->UpDown1->Position(), 20);
    EXPECT_EQ(LastScale(), 20);
    EXPECT_EQ(form_->Label10->Caption(), "10");
    // c = 10 at scale 20: x0 = R((791 - 200) / 2) = 296 (295.5, ties to even).
    EXPECT_EQ(AreaPixel({297, 330}), kBlue);
    // Taking only one of the changes would move the edge: c = 10 at scale 40 is 400 pixels wide
    // and starts near 195, c = 5 at scale 20 is 100 wide and starts near 345. The first figure, 5
    // at 40, is 200 wide as well, so Label10 and LastScale are what tell the new one from it.
    EXPECT_EQ(AreaPixel({294, 330}), kWhite);
}

TEST_F(WindowTest, UpDownRecalculatesAndStopsAtItsEnds)
{
    // The button writes the new position into Edit3, and the change of that text recalculates: 40
    // becomes 41 in both.
    QTest::mouseClick(form_->UpDown1->UpButton(), Qt::LeftButton);
    EXPECT_EQ(form_->Edit3->Text(), "41");
    EXPECT_EQ(LastScale(), 41);

    // Text set in the field moves the position as well, so the next click up starts at the maximum
    // and has nowhere to go.
    form_->Edit3->SetText("100");
    EXPECT_EQ(LastScale(), 100);
    QTest::mouseClick(form_->UpDown1->UpButton(), Qt::LeftButton);
    EXPECT_EQ(form_->Edit3->Text(), "100");
    EXPECT_EQ(form_->UpDown1->Position(), 100);

    form_->Edit3->SetText("5");
    QTest::mouseClick(form_->UpDown1->DownButton(), Qt::LeftButton);
    EXPECT_EQ(form_->Edit3->Text(), "5");
    form_->Edit3->setFocus();
    // The arrow keys in the field step the scale like the buttons and stop at the same minimum.
    QTest::keyClick(form_->Edit3, Qt::Key_Down);
    EXPECT_EQ(form_->Edit3->Text(), "5");
    QTest::keyClick(form_->Edit3, Qt::Key_Up);
    EXPECT_EQ(form_->Edit3->Text(), "6");
    EXPECT_EQ(LastScale(), 6);
}

TEST_F(WindowTest, ScaleTextThatIsNoPositionKeepsTheLastScale)
{
    // Unlike a leg that is no number, such a scale brings no report; the last scale that was valid
    // stays in force.
    form_->Edit3->SetText("x");
    EXPECT_EQ(LastScale(), 40);
    EXPECT_TRUE(reports_.empty());
    EXPECT_EQ(ValueCaptions(), kValues34);
}

TEST_F(WindowTest, RadioGroupClickSwitchesTheLanguage)
{
    QTest::mouseClick(form_->RadioGroup1->ItemButton(2), Qt::LeftButton);
    EXPECT_EQ(form_->RadioGroup1->ItemIndex(), 2);
    EXPECT_EQ(form_->Panel2->Caption(), DecodeWindows1252(form_->ListBox1->Item(49)));
    EXPECT_EQ(form_->Button1->Caption(), DecodeWindows1252(form_->ListBox1->Item(48 + 22)));
    // Only the heading in Panel2 is translated; the title bar keeps its German text.
    EXPECT_EQ(form_->windowTitle(), "Rechtwinkliges Zuvazaz");
    // The values and the figure stay.
    EXPECT_EQ(ValueCaptions(), kValues34);
}

TEST_F(WindowTest, ActivationChecksTheDisplayFontAndClosingReleasesIt)
{
    // The font is added only where the system lacks the family, so the expectation holds on
    // machines with and without it.
    EXPECT_EQ(form_->DisplayFont().Added(), !FontFamilyInstalled(kDisplayFontFamily));
    form_->close();
    EXPECT_FALSE(form_->isVisible());
    EXPECT_FALSE(form_->DisplayFont().Added());
    EXPECT_TRUE(reports_.empty());
}

TEST_F(WindowTest, TabVisitsTheControlsInTheirOrder)
{
    // Tab enters a radio group at its checked button, so choosing item 3 makes that one the
    // group's stop.
    form_->RadioGroup1->SetItemIndex(3);
    form_->Edit1->setFocus();
    // Edit1 comes last to show that the order closes into a ring.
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

// Where the figure's grab `marked` differs from `plain`: nowhere outside the
// band of the focus mark, and somewhere inside it.
::testing::AssertionResult MarkedInTheBandAlone(const QImage& plain, const QImage& marked, const QRegion& band)
{
    if (plain.size() != marked.size())
        return ::testing::AssertionFailure() << "another size";
    int inBand = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == marked.pixel(x, y))
                continue;
            if (!band.contains(QPoint(x, y)))
                return ::testing::AssertionFailure() << "differs at " << x << "," << y << ", outside the mark";
            ++inBand;
        }
    }
    // Without this count a figure with no mark at all would pass as equal.
    if (inBand == 0)
        return ::testing::AssertionFailure() << "no focus mark";
    return ::testing::AssertionSuccess();
}

// Tab and Shift+Tab round the whole window, the figure included, and the
// window going inactive and active again, are no events that recalculate: a
// leg typed and not taken yet stays untaken, a text that is no number brings
// no report. The figure shows its focus mark while it has the focus, and
// the same figure without it afterwards. A zoom and back shows the same
// figure at the new ratio, and takes no leg either.
TEST_F(WindowTest, TabbingRoundTheWindowAndZoomingRecalculateNothing)
{
    const auto grab = [this] { return OnScreen(*form_->PaintBox1); };
    const QImage figure = grab();
    // "5" would change the values if it were taken, c becoming 6.403; "abc" would bring a report.
    for (const char* typed : {"5", "abc"}) {
        SCOPED_TRACE(typed);
        form_->Edit1->setFocus();
        form_->Edit1->selectAll();
        QTest::keyClicks(form_->Edit1, typed);
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            int marks = 0;
            // Eight steps are one full round of the eight stops, so each direction passes the
            // figure once and ends on Edit1 again.
            for (int i = 0; i < 8; ++i) {
                QTest::keyClick(QApplication::focusWidget(), key);
                QApplication::processEvents();
                const QImage shown = grab();
                if (QApplication::focusWidget() == form_->PaintBox1) {
                    ++marks;
                    EXPECT_TRUE(MarkedInTheBandAlone(figure, shown, form_->PaintBox1->FocusBand()));
                } else {
                    EXPECT_EQ(shown, figure) << "focus on " << QApplication::focusWidget()->objectName().toStdString();
                }
            }
            EXPECT_EQ(marks, 1);
            EXPECT_EQ(QApplication::focusWidget(), form_->Edit1);
        }
        // A second window takes the activation away. Both changes arrive through the event loop,
        // hence the waits.
        QWidget other;
        other.show();
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
        form_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        QApplication::processEvents();

        // The ratio 1.25 is exact in binary, so it can be compared for equality.
        form_->SetZoom(1.25);
        QApplication::processEvents();
        EXPECT_EQ(form_->PaintBox1->Surface().devicePixelRatio(), 1.25) << "the figure was not drawn anew";
        form_->SetZoom(1.0);
        QApplication::processEvents();
        EXPECT_EQ(form_->PaintBox1->Surface().devicePixelRatio(), 1.0) << "the figure was not drawn anew";

        EXPECT_EQ(ValueCaptions(), kValues34);
        EXPECT_EQ(ReportTexts(), std::vector<QString>{});
        EXPECT_EQ(grab(), figure);
        EXPECT_EQ(form_->Edit1->Text(), QString::fromLatin1(typed));
    }
    // The next event of the table takes the text typed.
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    // Shows that the silence before was not for want of a report: the same text fails as soon as
    // it is taken.
    EXPECT_EQ(ReportTexts(), std::vector<QString>{QStringLiteral("'abc' ist kein gültiger Gleitkommawert.")});
}

// The box and every language take a click anywhere in their place, also
// right of the caption, where the caption's text ends long before the edge.
TEST_F(WindowTest, ClicksRightOfTheCaptionsCount)
{
    QCheckBox& box = *form_->CheckBox1;
    // Makes sure the click below really lands beyond the caption; the 30 pixels allow for the
    // check mark and its gap.
    ASSERT_LT(box.fontMetrics().horizontalAdvance(box.text()) + 30, box.width());
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 3, box.height() / 2));
    EXPECT_TRUE(form_->CheckBox1->Checked());
    EXPECT_EQ(AreaPixel(kInSquareCLeft), kGreen);
    // Item 0 is checked at the start, so it comes last, where clicking it is a change again and
    // brings the German captions back.
    for (int item : {3, 6, 0}) {
        QRadioButton& button = *form_->RadioGroup1->ItemButton(item);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() - 3, button.height() / 2));
        EXPECT_EQ(form_->RadioGroup1->ItemIndex(), item);
    }
    EXPECT_EQ(form_->Label1->Caption(), QStringLiteral("Seite a"));
}

TEST_F(WindowTest, MaximizingStretchesTheStripsAndTheDrawingArea)
{
    const QRect edit1 = form_->Edit1->geometry();
    form_->showMaximized();
    // Maximizing is up to the window system and may take effect later, so the test waits for the
    // state before it measures.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form_->isMaximized(); }, 2000));
    QApplication::processEvents();
    const int w = form_->width(), h = form_->height();
    ASSERT_NE(form_->size(), QSize(984, 684)) << "the platform did not maximize";
    EXPECT_EQ(form_->Panel2->geometry(), QRect(0, 0, w, 36));
    EXPECT_EQ(form_->Panel3->geometry(), QRect(0, h - 36, w, 36));
    // The two strips take 36 pixels each, which leaves h - 72 for the middle; Panel1 keeps its
    // width of 193 and the drawing area gets the rest. At the normal size that is 984 - 193 = 791
    // by 684 - 72 = 612.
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
