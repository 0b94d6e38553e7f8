// SPDX-License-Identifier: GPL-3.0-or-later
// The component stand-ins: what the window relies on of each.
#include "platform/controls/application.h"
#include "platform/controls/control_text.h"
#include "platform/controls/tcheckbox.h"
#include "platform/controls/tedit.h"
#include "platform/controls/tlabel.h"
#include "platform/controls/tlistbox.h"
#include "platform/controls/tpanel.h"
#include "platform/controls/tradiogroup.h"
#include "platform/controls/ttimer.h"
#include "triangle/numtext.h"
#include "errors/errors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTest>
#include <QThread>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace rz {
namespace {

// Seven entries: the radio group tests loop to 7 and pick items as high as index 5, so a shorter
// list would break them.
QStringList Languages()
{
    return {"Deutsch", "Französisch", "Englisch", "Latein", "Russisch", "Niederländisch", "Spanisch"};
}

class RadioGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        group_ = std::make_unique<TRadioGroup>();
        group_->setGeometry(16, 392, 153, 146);
        group_->SetCaption("Sprache");
        group_->SetItems(Languages());
        group_->SetItemIndex(0);
        // Attached only after the first selection, because SetItemIndex raises OnClick when the
        // index changes. So clicks_ starts empty and holds just what the test itself causes. The
        // handler reads ItemIndex() during the event, which also proves that the new index is
        // already set by then.
        group_->OnClick = [this] { clicks_.push_back(group_->ItemIndex()); };
        group_->show();
    }

    std::unique_ptr<TRadioGroup> group_;
    std::vector<int> clicks_;
};

// Three clicks give two events: item 2 is a change from 0, the second click on it is none, item 4
// is a change again.
TEST_F(RadioGroupTest, ClickRaisesTheEventOnlyWhenTheSelectionChanges)
{
    QTest::mouseClick(group_->ItemButton(2), Qt::LeftButton);
    QTest::mouseClick(group_->ItemButton(2), Qt::LeftButton);  // already selected
    QTest::mouseClick(group_->ItemButton(4), Qt::LeftButton);
    EXPECT_EQ(group_->ItemIndex(), 4);
    EXPECT_EQ(clicks_, (std::vector<int>{2, 4}));
}

TEST_F(RadioGroupTest, SettingTheIndexRaisesTheEventLikeAClick)
{
    group_->SetItemIndex(3);
    group_->SetItemIndex(3);
    // -1 clears the selection and counts as a change like any other, hence the second entry in
    // clicks_.
    group_->SetItemIndex(-1);
    EXPECT_EQ(clicks_, (std::vector<int>{3, -1}));
    // Checked apart from the index, because Qt ignores setChecked(false) on the checked button of
    // an exclusive group.
    EXPECT_FALSE(group_->ItemButton(3)->isChecked());
}

TEST_F(RadioGroupTest, ItemTextsAreReplacedInPlaceWithoutEvent)
{
    group_->SetItemIndex(4);
    // Selecting item 4 has raised an event of its own; it is dropped so that the final check sees
    // only what SetItem causes.
    clicks_.clear();
    const QStringList russian = {"Nemezkij", "Francuzkij", "Anglijskij", "Latinskij",
                                 "Russkij", "Gollandskij", "Icpanckij"};
    // Count and index are checked after each single replacement, so a selection lost for a moment
    // would show, above all at i == 4, where the selected item's own text changes.
    for (int i = 0; i < 7; ++i) {
        group_->SetItem(i, russian[i]);
        EXPECT_EQ(group_->ItemCount(), 7);
        EXPECT_EQ(group_->ItemIndex(), 4);
    }
    EXPECT_EQ(group_->Items(), russian);
    EXPECT_TRUE(group_->ItemButton(4)->isChecked());
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(RadioGroupTest, ArrowKeysMoveTheSelection)
{
    group_->activateWindow();
    // Key focus needs an active window; without one the key press below would prove nothing, so
    // the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(group_.get()));
    group_->ItemButton(0)->setFocus();
    QTest::keyClick(group_->ItemButton(0), Qt::Key_Down);
    EXPECT_EQ(group_->ItemIndex(), 1);
    EXPECT_EQ(clicks_, std::vector<int>{1});
}

TEST_F(RadioGroupTest, OnlyTheSelectedItemIsATabStop)
{
    group_->SetItemIndex(5);
    for (int i = 0; i < 7; ++i) {
        // Masked rather than compared, since Qt's policies such as StrongFocus hold the tab bit
        // together with others.
        const bool tabStop = (group_->ItemButton(i)->focusPolicy() & Qt::TabFocus) != 0;
        EXPECT_EQ(tabStop, i == 5) << i;
    }
}

TEST_F(RadioGroupTest, ItemsShareTheFrameInOneColumn)
{
    int previousBottom = -1;
    for (int i = 0; i < 7; ++i) {
        const QRect r = group_->ItemButton(i)->geometry();
        EXPECT_EQ(r.left(), 8);
        // QRect::bottom() is the last row inside the rectangle. After an item ending at row 40 the
        // next may start at 40 or later, while 39 fails. The starting value -1 lets the first item
        // begin at the top of the frame.
        EXPECT_GT(r.top(), previousBottom - 1) << "items overlap";
        EXPECT_LE(r.bottom(), group_->height());
        previousBottom = r.bottom();
    }
}

TEST(Label, SizesItselfToCaptionAndFont)
{
    TLabel label;
    // The 12 by 14 size is only a start: SetCaption replaces it, while the position must stay as
    // set here.
    label.setGeometry(128, 112, 12, 14);
    label.SetCaption("...");
    const QSize dots = label.size();
    label.SetCaption("53.13°");
    EXPECT_GT(label.width(), dots.width());
    EXPECT_EQ(label.pos(), QPoint(128, 112));
    const QSize normal = label.size();
    QFont big = label.font();
    // pixelSize() is -1 for a font whose size was given in points, so doubling it would be no
    // valid size; 24 stands in then.
    big.setPixelSize(big.pixelSize() > 0 ? big.pixelSize() * 2 : 24);
    // No SetCaption follows: the change of font alone must make the label measure itself again.
    label.setFont(big);
    EXPECT_GT(label.height(), normal.height());
    EXPECT_EQ(label.text(), "53.13°");
}

// A caption shown again takes the size it was measured at, in the font it
// has now: each size equals what a label that never saw the text measures.
TEST(Label, ACaptionShownAgainHasTheSizeOfAFreshMeasure)
{
    TLabel label;
    const QStringList captions = {"5", "6.25", "36.87°", "...", "6.25", "5", "1.2E-5", "36.87°"};
    // The fresh label takes over the present font but has no earlier sizes, so a size kept from
    // another caption or font shows up as a difference.
    const auto expectFresh = [&](const QString& caption, const char* when) {
        TLabel fresh;
        fresh.setFont(label.font());
        fresh.SetCaption(caption);
        EXPECT_EQ(label.size(), fresh.size()) << caption.toStdString() << " " << when;
    };
    for (const QString& caption : captions) {
        label.SetCaption(caption);
        expectFresh(caption, "first font");
    }
    QFont big = label.font();
    big.setPixelSize(big.pixelSize() > 0 ? big.pixelSize() * 2 : 24);
    label.setFont(big);
    // The same texts as in the first pass, now in the larger font: a size remembered by text alone
    // would be wrong here.
    for (const QString& caption : captions) {
        label.SetCaption(caption);
        expectFresh(caption, "second font");
    }
    // Going back to a size the label had in the first font.
    const QSize twice = label.size();
    // This constructor takes points, not pixels. The label still shows the last caption, the one
    // measured in twice, so the height compared below differs through the font alone.
    label.setFont(QFont(big.family(), 8));
    label.SetCaption(captions.back());
    EXPECT_LT(label.height(), twice.height());
    expectFresh(captions.back(), "third font");
}

// The label measures its caption once where QLabel's own size hints lay the
// text out three times: the size must be what adjustSize gives a QLabel with
// the same settings (the independent measure), for the window's captions in
// several languages, number texts of every shape with both separators, blanks,
// tabs and the empty text, in every font the window's labels use.
TEST(Label, MeasuresItsCaptionAsAdjustSizeDoes)
{
    QStringList captions = {"", " ", "...", "Seite a", "Flächeninhalt", "Höhe auf c", "Abschnitt q",
                            "Maßstab 1: ", "Côté a", "Aire", "Hauteur sur c", "Sectio p", "Katet a",
                            "Gipotenusa", "Ploschtschad", "Oppervlakte", "Cateto b", "Área", "a\tb", "  5  ",
                            "\xd0\x93\xd0\xb8\xd0\xbf", "WWWWWWWWWW", "iiiiiiiiii", "1.2E-5", "53.13\xc2\xb0"};
    // A fixed seed, so a failing caption comes up again on the next run.
    std::mt19937_64 rng(31);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int i = 0; i < 600; ++i) {
        // The exponent runs from -12 to 11. The cast must come before the subtraction: rng() is
        // unsigned, and 3 - 12 would wrap round to a huge number instead of giving -9.
        const double v = mantissa(rng) * std::pow(10.0, static_cast<int>(rng() % 24) - 12);
        // Every third number gets 15 digits of precision and the others 4, which mixes long and
        // short captions.
        const std::string text = FloatToStrF(v, TFloatFormat::ffGeneral, i % 3 == 0 ? 15 : 4, 2, NumberFormat());
        captions << QString::fromStdString(text);
        // The replacement works on a temporary, so text keeps its point for the next line. Each
        // number thus gives three captions, such as 1.5, 1,5 and 1.5°.
        captions << QString::fromStdString(text).replace('.', ',');
        captions << QString::fromStdString(text) + QString::fromUtf8("\xc2\xb0");
    }
    QFont bold("Verdana");
    bold.setPixelSize(19);
    bold.setBold(true);
    bold.setItalic(true);
    // A family that is not installed is substituted by Qt, for both labels alike, so the
    // comparison holds on any machine.
    QList<QFont> fonts{QFont("Verdana"), QFont("MS Sans Serif"), QFont("DejaVu Sans"), bold};
    fonts[0].setPixelSize(12);
    fonts[1].setPixelSize(11);
    fonts[2].setPixelSize(13);
    for (const QFont& font : fonts) {
        SCOPED_TRACE(font.toString().toStdString());
        TLabel label;
        label.setFont(font);
        QLabel plain;
        // Set outright because QLabel by default guesses whether a text is rich text, and its
        // default indent of -1 can depend on the font.
        plain.setTextFormat(Qt::PlainText);
        plain.setContentsMargins(0, 0, 0, 0);
        plain.setMargin(0);
        plain.setIndent(0);
        plain.setWordWrap(false);
        plain.setFont(font);
        // One label runs through all the captions, so each size is also tested against what the
        // previous caption left behind.
        for (const QString& caption : captions) {
            label.SetCaption(caption);
            plain.setText(caption);
            plain.adjustSize();
            ASSERT_EQ(label.size(), plain.size()) << "\"" << caption.toStdString() << "\"";
        }
    }
}

// The first SetText counts one, its repetition none and the typed character one. The text "34"
// also shows that the cursor stands behind the text after SetText.
TEST(Edit, ChangeEventOnEveryTextChangeOnly)
{
    TEdit edit;
    int changes = 0;
    edit.OnChange = [&] { ++changes; };
    edit.SetText("3");
    edit.SetText("3");  // the same text: no change
    QTest::keyClicks(&edit, "4");
    EXPECT_EQ(edit.Text(), "34");
    EXPECT_EQ(changes, 2);
}

TEST(CheckBox, ClickEventOnEveryChangeOfState)
{
    TCheckBox box;
    box.SetCaption("Kathetensatz");
    box.resize(153, 17);
    box.show();
    std::vector<bool> states;
    box.OnClick = [&] { states.push_back(box.Checked()); };
    // Aimed at the left end, at half the height of 17, where the check mark's box is drawn; QTest
    // would otherwise click the centre.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, 8));
    QTest::keyClick(&box, Qt::Key_Space);
    box.SetChecked(true);
    box.SetChecked(true);
    // Click, space bar and the first SetChecked each flip the state; the second SetChecked finds
    // it already true and adds nothing.
    EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
}

TEST(Panel, PaintsItsColourBevelAndCentredCaption)
{
    TPanel panel;
    panel.resize(300, 36);
    panel.SetColor(QColor(0xF0, 0xF0, 0xF0));
    panel.SetCaption("Rechtwinkliges Zuvazaz");
    // grab() renders the panel into an image without showing it. The raised bevel is light at the
    // top left and dark at the last pixel, (299, 35).
    const QImage raised = panel.grab().toImage();
    EXPECT_EQ(raised.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(raised.pixelColor(299, 35), QColor(0xA0, 0xA0, 0xA0));
    EXPECT_EQ(raised.pixelColor(5, 18), QColor(0xF0, 0xF0, 0xF0));

    // The caption's ink lies around the centre, both ways.
    int left = 300, right = -1, top = 36, bottom = -1;
    // The outermost pixels hold the bevel and are left out. The bounds start inverted, so the
    // first ink pixel sets all four, and right stays -1 when nothing was drawn.
    for (int y = 1; y < 35; ++y) {
        for (int x = 1; x < 299; ++x) {
            if (raised.pixelColor(x, y) != QColor(0xF0, 0xF0, 0xF0)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right, 0) << "no caption drawn";
    EXPECT_NEAR((left + right) / 2.0, 150, 3);
    EXPECT_NEAR((top + bottom) / 2.0, 18, 3);

    panel.SetBevelOuter(TBevelCut::bvNone);
    EXPECT_EQ(panel.grab().toImage().pixelColor(0, 0), QColor(0xF0, 0xF0, 0xF0));
}

TEST(ListBox, HoldsBytesUnchangedAndRefusesIndexesOutside)
{
    TListBox list;
    // \x92 and \xe9 are not valid UTF-8 here: a detour through a UTF-8 conversion would alter
    // them, and the comparison below would fail.
    list.SetItems({"[Deutsch", "l\x92hypot\xe9nuse"});
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(1), "l\x92hypot\xe9nuse");
    try {
        // Two items have the indexes 0 and 1, so 2 is the first one outside.
        list.Item(2);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Listenindex überschreitet das Maximum (2)");
    }
}

TEST(FontName, ChangesOnlyTheFamily)
{
    // Declared before the label, so that the label is destroyed first and takes itself off the
    // parent, which would otherwise delete a child on the stack.
    QWidget parent;
    TLabel label(&parent);
    QFont font("Verdana");
    font.setPixelSize(19);
    font.setBold(true);
    font.setItalic(true);
    label.setFont(font);
    SetFontName(label, "Kovrex7t");
    // QFont keeps the family name asked for even where no such font is installed, so the test
    // needs none.
    EXPECT_EQ(FontName(label), "Kovrex7t");
    EXPECT_EQ(label.font().pixelSize(), 19);
    EXPECT_TRUE(label.font().bold());
    EXPECT_TRUE(label.font().italic());
}

TEST(FontName, ItemButtonsFollowTheGroup)
{
    TRadioGroup group;
    group.SetItems(Languages());
    SetFontName(group, "Kovrex7t");
    // The name was set on the group only; it is read back from one of its buttons.
    EXPECT_EQ(group.ItemButton(4)->font().family(), "Kovrex7t");
}

TEST(Timer, TicksWhileEnabled)
{
    TTimer timer;
    EXPECT_FALSE(timer.Enabled());   // a new timer: off, one second
    EXPECT_EQ(timer.Interval(), 1000);
    timer.SetInterval(5);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    // Interval and handler are set, but the timer is still off: six intervals pass without a tick.
    QTest::qWait(30);
    EXPECT_EQ(ticks, 0);
    timer.SetEnabled(true);
    // Waits for at least three ticks with a generous limit instead of counting over a fixed time,
    // which would fail on a busy machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 2000));
    timer.SetEnabled(false);
    // Read after the stop, so a tick delivered later would show as a difference.
    const int stopped = ticks;
    QTest::qWait(30);
    EXPECT_EQ(ticks, stopped);
}

// After the program's end no tick runs while that application object lives;
// the next application object (the next test, or a run repeated in the same
// process) starts unended.
TEST(Timer, DropsTicksAfterTheEndUntilTheNextApplication)
{
    TTimer timer;
    timer.SetInterval(5);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    {
        TApplication ended;
        EXPECT_FALSE(TApplication::Terminated());
        TApplication::Terminate();
        EXPECT_TRUE(TApplication::Terminated());
        // Enabled only after the end: the ticks of ten intervals must be dropped, not merely those
        // of a timer already running.
        timer.SetEnabled(true);
        QTest::qWait(50);
        EXPECT_EQ(ticks, 0);
    }
    EXPECT_FALSE(TApplication::Terminated());
    const TApplication next;
    EXPECT_FALSE(TApplication::Terminated());
    // The timer was never switched off and is not enabled again here, so the ticks must resume by
    // themselves once the ended application object is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 5000));
    timer.SetEnabled(false);
}

TEST(Timer, RefusedStartReportsAndStillReadsEnabled)
{
    // A timer that belongs to a thread without an event loop cannot be
    // started from here: the system refuses it.
    QThread other;
    TTimer timer;
    timer.SetInterval(25);
    timer.moveToThread(&other);
    try {
        timer.SetEnabled(true);
        FAIL() << "the refused start raised nothing";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Nicht genügend Timer verfügbar");
    }
    // Enabled tells what was asked for, Running whether the system granted it; after a refusal the
    // two differ.
    EXPECT_TRUE(timer.Enabled());
    EXPECT_FALSE(timer.Running());
    timer.SetEnabled(false);  // the stop needs no timer
    EXPECT_FALSE(timer.Enabled());
}

} // namespace
} // namespace rz
