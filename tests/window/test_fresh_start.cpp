// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it opens: size, captions, fields, focus, the first figure,
// and the layout's places, fonts and colours.
#include "window_fixture.h"

#include "language/windows1252.h"

#include <QRadioButton>

#include <iterator>
#include <string_view>

namespace rz::test {
namespace {

TEST_F(WindowTest, FreshStartShowsTheGermanWindowAndTheFigureFor3And4)
{
    EXPECT_EQ(form_->size(), QSize(984, 684));
    EXPECT_EQ(form_->windowTitle(), "Rechtwinkliges Zuvazaz");
    EXPECT_EQ(form_->Panel2->Caption(), "Rechtwinkliges Zuvazaz");
    EXPECT_EQ(form_->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(form_->RadioGroup1->Items().front(), "Deutsch");
    EXPECT_FALSE(form_->CheckBox1->Checked());
    EXPECT_EQ(form_->Edit1->Text(), "3");
    EXPECT_EQ(form_->Edit2->Text(), "4");
    EXPECT_EQ(form_->Edit3->Text(), "40");
    EXPECT_EQ(form_->UpDown1->Position(), 40);
    EXPECT_EQ(form_->Button2->Caption(), "Animation");
    EXPECT_EQ(QApplication::focusWidget(), form_->Edit1);

    // The first paint has computed and drawn legs 3 and 4 at scale 40.
    EXPECT_EQ(ValueCaptions(), kValues34);
    EXPECT_EQ(LastScale(), 40);
    EXPECT_EQ(AreaPixel(kInTriangle), kYellow);
    EXPECT_EQ(AreaPixel(kInSquareA), kRed);
    EXPECT_EQ(AreaPixel(kInSquareB), kGreen);
    EXPECT_EQ(AreaPixel(kInSquareCLeft), kBlue);
    EXPECT_EQ(AreaPixel(kInSquareCRight), kBlue);
    EXPECT_EQ(AreaPixel(kBackground), kWhite);
    EXPECT_TRUE(reports_.empty());
}

TEST_F(WindowTest, CaptionsOfTheLayout)
{
    const std::vector<std::pair<TCaptionedControl*, QString>> captions = {
        {form_->Label1, "Seite a"},        {form_->Label2, "Seite b"},
        {form_->Label3, "Hypotenuse"},     {form_->Label4, "Flächeninhalt"},
        {form_->Label5, "Alpha"},          {form_->Label6, "Beta"},
        {form_->Label7, "Höhe auf c"},     {form_->Label8, "Abschnitt p"},
        {form_->Label9, "Abschnitt q"},    {form_->Label0, "Maßstab 1: "},
        {form_->Button1, "Berechnung"},    {form_->RadioGroup1, "Sprache"},
        {form_->CheckBox1, "Kathetensatz"}, {form_->Panel1, ""},
        {form_->Panel3, "Satz des Pythagoras: In einem rechtwinkligen Zuvazaz gilt, dass die "
                        "Summe der Quadrate über den Katheten gleich dem Quadrat über der "
                        "Hypotenuse ist."},
    };
    for (const auto& [control, text] : captions)
        EXPECT_EQ(control->Caption(), text);
    // The order counts as well as the names: the position in this list is the number by which a
    // language is selected, 0 for Deutsch and 6 for Spanisch.
    const QStringList items = {"Deutsch", "Französisch", "Englisch", "Latein",
                               "Russisch", "Niederländisch", "Spanisch"};
    EXPECT_EQ(form_->RadioGroup1->Items(), items);
}

// The window's components in creation order, with their parents, places and
// sizes as the window's design gives them (labels: their first size; the
// timer has none).
TEST_F(WindowTest, ComponentsStandWhereTheLayoutPutsThem)
{
    struct Place {
        const char* name;
        const char* parent;  // nullptr: the window
        // Relative to the parent, as QWidget::pos() gives it. Label1 at 16, 20 in Panel1, which
        // starts at 0, 36, stands at 16, 56 in the window.
        int left, top, width, height;
    };
    // The rows fit together: 193 + 791 = 984 across and 36 + 612 + 36 = 684 down. ListBox1 is the
    // exception, ending at 592 + 97 = 689 in a panel 612 high, which does not show because the
    // list is hidden.
    static const Place kPlaces[] = {
        {"PaintBox1", nullptr, 193, 36, 791, 612}, {"Panel1", nullptr, 0, 36, 193, 612},
        {"Label1", "Panel1", 16, 20, 44, 14},      {"Label2", "Panel1", 16, 44, 44, 14},
        {"Label3", "Panel1", 16, 112, 76, 14},     {"Label4", "Panel1", 16, 136, 83, 14},
        {"Label5", "Panel1", 16, 160, 35, 14},     {"Label6", "Panel1", 16, 184, 29, 14},
        {"Label7", "Panel1", 16, 208, 67, 14},     {"Label8", "Panel1", 16, 232, 70, 14},
        {"Label9", "Panel1", 16, 256, 70, 14},     {"Label10", "Panel1", 128, 112, 12, 14},
        {"Label11", "Panel1", 128, 136, 12, 14},   {"Label12", "Panel1", 128, 160, 12, 14},
        {"Label13", "Panel1", 128, 184, 12, 14},   {"Label14", "Panel1", 128, 208, 12, 14},
        {"Label15", "Panel1", 128, 232, 12, 14},   {"Label16", "Panel1", 128, 256, 12, 14},
        {"Label0", "Panel1", 16, 288, 74, 14},     {"Edit1", "Panel1", 88, 16, 81, 22},
        {"Edit2", "Panel1", 88, 40, 81, 22},       {"Button1", "Panel1", 16, 72, 153, 25},
        {"RadioGroup1", "Panel1", 16, 392, 153, 146}, {"Button2", "Panel1", 16, 320, 153, 25},
        {"CheckBox1", "Panel1", 24, 360, 153, 17}, {"ListBox1", "Panel1", 16, 592, 121, 97},
        {"Edit3", "Panel1", 96, 284, 49, 22},      {"UpDown1", "Panel1", 145, 284, 16, 22},
        {"Panel2", nullptr, 0, 0, 984, 36},        {"Panel3", nullptr, 0, 648, 984, 36},
        {"Timer1", nullptr, 0, 0, 0, 0},
    };
    const auto& components = form_->Components().Components();
    // The loop below indexes the component list by the table's rows. A different count has to end
    // the test here, as a shorter list would be read past its end.
    ASSERT_EQ(components.size(), std::size(kPlaces));
    for (std::size_t i = 0; i < std::size(kPlaces); ++i) {
        const Place& want = kPlaces[i];
        SCOPED_TRACE(want.name);
        QObject* component = components[i];
        EXPECT_EQ(component->objectName(), want.name) << "creation order";
        EXPECT_EQ(form_->Components().FindComponent(want.name), component);
        // The cast gives nullptr for an object that is no QWidget, which is right for Timer1 and a
        // failure for the other rows.
        auto* widget = qobject_cast<QWidget*>(component);
        // string_view compares the characters, where == on two char pointers would compare
        // addresses. The continue below keeps the timer's zeros in the table from being compared
        // with anything.
        if (std::string_view(want.name) == "Timer1") {
            EXPECT_EQ(widget, nullptr);
            continue;
        }
        ASSERT_NE(widget, nullptr);
        const QWidget* parent = want.parent ? form_->Components().FindComponentAs<QWidget>(want.parent)
                                            : form_.get();
        EXPECT_EQ(widget->parentWidget(), parent);
        EXPECT_EQ(widget->pos(), QPoint(want.left, want.top));
        // The first five characters decide, so Label0 to Label16 are checked for their position
        // but not for the size in their row.
        if (std::string_view(want.name).substr(0, 5) != "Label") {  // labels size themselves
            EXPECT_EQ(widget->size(), QSize(want.width, want.height));
        }
        // isVisible() is true only if the ancestors are shown too, so this also proves that the
        // window and Panel1 are on screen.
        EXPECT_EQ(widget->isVisible(), std::string_view(want.name) != "ListBox1");
        EXPECT_TRUE(widget->isEnabled());
    }
}

// Label12 shows that a label follows its text: it starts 12 wide, and after the first paint it has
// to hold "36.87°", the angle whose tangent is 3/4, without moving from 128, 160.
TEST_F(WindowTest, LabelsKeepTheirPlaceAndFitTheirCaptions)
{
    const QFontMetrics metrics(form_->Label4->font());
    // The text's advance, give or take the pixel its ink overhangs.
    EXPECT_NEAR(form_->Label4->width(), metrics.horizontalAdvance("Flächeninhalt"), 1);
    EXPECT_EQ(form_->Label12->pos(), QPoint(128, 160));
    EXPECT_NEAR(form_->Label12->width(),
                QFontMetrics(form_->Label12->font()).horizontalAdvance("36.87°"), 1);
    // The metrics were taken from Label4's font. They serve for Label12 as well because both
    // labels show the font of Panel1.
    EXPECT_EQ(form_->Label12->height(), metrics.height());
}

TEST_F(WindowTest, FontsByNameWithPixelHeights)
{
    struct Row {
        QWidget* control;
        const char* family;
        int pixels;
        bool bold, italic;
        QColor color;
    };
    const QColor text(0, 0, 0);
    const Row rows[] = {
        {form_->PaintBox1, "MS Sans Serif", 11, false, false, text},
        {form_->Panel1, "Verdana", 12, false, false, text},
        {form_->Label1, "Verdana", 12, false, false, text},
        {form_->Label10, "Verdana", 12, false, false, text},
        {form_->Edit1, "Verdana", 12, false, false, text},
        {form_->Edit3, "Verdana", 12, false, false, text},
        {form_->Button1, "Verdana", 12, false, false, text},
        {form_->RadioGroup1, "Verdana", 12, false, false, text},
        {form_->CheckBox1, "Verdana", 12, false, false, text},
        {form_->Panel2, "Verdana", 19, true, true, QColor(0, 0, 128)},
        {form_->Panel3, "Verdana", 11, false, false, QColor(0, 0, 0)},
    };
    for (const Row& row : rows) {
        const QFont font = row.control->font();
        // family() returns the name that was asked for, not the font the system substitutes, so
        // the check also passes where Verdana is not installed.
        EXPECT_EQ(font.family(), row.family) << row.control->objectName().toStdString();
        // pixelSize() is -1 for a font set in points, so this also proves that the sizes are given
        // in pixels and do not depend on the screen's resolution.
        EXPECT_EQ(font.pixelSize(), row.pixels) << row.control->objectName().toStdString();
        EXPECT_EQ(font.bold(), row.bold) << row.control->objectName().toStdString();
        EXPECT_EQ(font.italic(), row.italic) << row.control->objectName().toStdString();
        EXPECT_EQ(row.control->palette().color(QPalette::WindowText), row.color)
            << row.control->objectName().toStdString();
    }
    // Edit3's font is its own, the others' that of Panel1.
    EXPECT_TRUE(form_->Edit3->testAttribute(Qt::WA_SetFont));
    // Edit1 and Edit3 have equal rows in the table above, so the font's values cannot tell them
    // apart. Qt sets this attribute on a widget that was given a font itself and not on one that
    // inherits it.
    EXPECT_FALSE(form_->Edit1->testAttribute(Qt::WA_SetFont));
}

TEST_F(WindowTest, ColoursOfWindowAndStrips)
{
    EXPECT_EQ(form_->palette().color(QPalette::Window), kWhite);
    for (TPanel* panel : {form_->Panel1, form_->Panel2, form_->Panel3})
        EXPECT_EQ(panel->Color(), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(form_->Panel1->BevelOuter(), TBevelCut::bvNone);
    EXPECT_EQ(form_->Panel2->BevelOuter(), TBevelCut::bvRaised);
    EXPECT_EQ(form_->Panel3->BevelOuter(), TBevelCut::bvNone);

    // The grab renders the window with its children, so the points below are in window coordinates
    // and show what is really painted, not just the properties set.
    const QImage shot = form_->grab().toImage();
    // This is 100, 564 in Panel1, below the radio group, which ends at 392 + 146 = 538, and above
    // the place of the hidden list at 592.
    EXPECT_EQ(shot.pixelColor(100, 600), QColor(0xF0, 0xF0, 0xF0)) << "Panel1";
    EXPECT_EQ(shot.pixelColor(5, 660), QColor(0xF0, 0xF0, 0xF0)) << "Panel3";
    EXPECT_EQ(shot.pixelColor(5, 18), QColor(0xF0, 0xF0, 0xF0)) << "Panel2";
    // The corner pixel belongs to the bevel's light edge and not to the panel's face, so it
    // differs from the point at 5, 18.
    EXPECT_EQ(shot.pixelColor(0, 0), kWhite) << "Panel2's raised bevel";
    // Inside the radio group's frame, right of the items' texts and between
    // two items: the parent's colour, no shade of the style's own.
    const QPoint group = form_->RadioGroup1->mapTo(form_.get(), QPoint(0, 0));
    for (const QPoint inside : {QPoint(140, 40), QPoint(140, 120), QPoint(6, 135)})
        EXPECT_EQ(shot.pixelColor(group + inside), QColor(0xF0, 0xF0, 0xF0))
            << "RadioGroup1 at " << inside.x() << "," << inside.y();
    // 193, 36 is the top left corner of PaintBox1. Adding it turns a point of the drawing area
    // into one of the window.
    EXPECT_EQ(shot.pixelColor(193 + 20, 36 + 20), kWhite) << "drawing area";
    EXPECT_EQ(shot.pixelColor(193 + kInTriangle.x(), 36 + kInTriangle.y()), kYellow);
}

// What is typed right after the start replaces the leg: "5" gives 5, not 35.
// Tab and Shift+Tab select the text of the field they reach; a click into a
// field and a return of the window's focus leave the selection alone.
TEST_F(WindowTest, EditFieldsSelectTheirTextWhenFocusedByKeyboardOrAtStart)
{
    EXPECT_EQ(form_->Edit1->selectedText(), "3");
    // The key goes to whatever widget has the focus, not to Edit1 by name, so the next check
    // proves both the focus and the replaced selection.
    QTest::keyClicks(QApplication::focusWidget(), "5");
    EXPECT_EQ(form_->Edit1->Text(), "5");

    QTest::keyClick(form_->Edit1, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form_->Edit2);
    EXPECT_EQ(form_->Edit2->selectedText(), "4");
    // Shift+Tab reaches a widget as Key_Backtab with the Shift modifier, so a plain Tab with Shift
    // would not be the same event.
    QTest::keyClick(form_->Edit2, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), form_->Edit1);
    EXPECT_EQ(form_->Edit1->selectedText(), "5");

    // Clicked into: the cursor goes where the click was, nothing is selected.
    QTest::mouseClick(form_->Edit2, Qt::LeftButton, {}, QPoint(60, 11));
    // Edit1 had the focus before the click, so the click itself must have moved it here.
    ASSERT_EQ(QApplication::focusWidget(), form_->Edit2);
    EXPECT_FALSE(form_->Edit2->hasSelectedText());

    // The window loses and regains the focus: the field keeps its cursor.
    form_->Edit2->setCursorPosition(0);
    // The events are sent straight to the field with the reason Qt gives when a window is
    // deactivated or activated, so the result does not depend on a window manager.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(form_->Edit2, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(form_->Edit2, &in);
    EXPECT_FALSE(form_->Edit2->hasSelectedText());

    // Given the focus by the program: selected.
    form_->Edit3->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(form_->Edit3->selectedText(), "40");
}

TEST_F(WindowTest, HiddenListHoldsTheTextTable)
{
    EXPECT_FALSE(form_->ListBox1->isVisible());
    EXPECT_EQ(form_->ListBox1->Count(), 169);
    // The entry is compared in full, with the opening bracket and without a closing one.
    EXPECT_EQ(form_->ListBox1->Item(0), "[Deutsch");
    EXPECT_EQ(form_->ListBox1->ItemHeight(), 14);
}

TEST_F(WindowTest, TimerStartsSwitchedOff)
{
    EXPECT_FALSE(form_->Timer1->Enabled());
    EXPECT_FALSE(form_->Timer1->Running());
    // The interval is set although the timer is off, so switching it on needs no further setup of
    // the interval.
    EXPECT_EQ(form_->Timer1->Interval(), 25);
}

TEST_F(WindowTest, UpDownIsBoundToTheScaleField)
{
    EXPECT_EQ(form_->UpDown1->Associate(), form_->Edit3);
    EXPECT_EQ(form_->UpDown1->Min(), 5);
    EXPECT_EQ(form_->UpDown1->Max(), 100);
    EXPECT_EQ(form_->UpDown1->geometry().left(), form_->Edit3->geometry().right() + 1);
}

// The value table and the window agree: each row's labels are the
// components of its layout names, the caption label shows the row's line of
// the German section, the value label the last result's text. A component
// renamed in the layout fails here (and in the accessible tree's test), not
// at run time.
TEST_F(WindowTest, TheValueTableNamesTheWindowsLabels)
{
    const Result* last = form_->Engine().Last();
    ASSERT_NE(last, nullptr);
    for (const ValueRow& row : kValueRows) {
        SCOPED_TRACE(std::string(row.key));
        const TLabel& value = form_->ValueLabel(row.value);
        const TLabel& caption = form_->CaptionLabel(row.value);
        EXPECT_EQ(value.objectName().toStdString(), row.valueLabel);
        EXPECT_EQ(caption.objectName().toStdString(), row.captionLabel);
        EXPECT_EQ(&form_->Components().ComponentAs<TLabel>(row.valueLabel), &value);
        EXPECT_EQ(caption.Caption(), DecodeWindows1252(form_->ListBox1->Item(row.captionLine)));
        EXPECT_EQ(value.Caption().toStdString(), last->Text(row.value));
        // The caption stands left of its value, on its line.
        EXPECT_EQ(caption.y(), value.y());
        EXPECT_LT(caption.x(), value.x());
    }
    EXPECT_EQ(&form_->LegField(Leg::A), form_->Edit1);
    EXPECT_EQ(&form_->LegField(Leg::B), form_->Edit2);
}

} // namespace
} // namespace rz::test
