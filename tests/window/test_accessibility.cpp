// SPDX-License-Identifier: GPL-3.0-or-later
// The window as assistive technology sees it through Qt's accessibility
// interfaces (the same ones the desktop bridge reads): roles, names and
// relations of every control in German and Russian, the figure's name and
// description through recalculations and a failure, the scale as a spin
// control, and the keyboard: Return in a leg field, every control without a
// mouse.
#include "accessibility/speech_texts.h"
#include "triangle/numtext.h"
#include "language/figure_description.h"
#include "language/display_font_text.h"
#include "language/text_table.h"
#include "language/windows1252.h"
#include "accessible_tree.h"
#include "number_formats.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QImage>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include <optional>

namespace rz {

void PrintTo(const FigureText& text, std::ostream* out)
{
    *out << "{" << text.name.toStdString() << " | " << text.description.toStdString() << "}";
}

namespace test {
namespace {

QAccessibleInterface* Iface(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface;
}

QString Name(QObject* object)
{
    return Iface(object)->text(QAccessible::Name);
}

// What the drawing area is named and described as, as a voice reads it: the
// numbers in words, products and sides as letters.
FigureText Spoken(Language language, const FigureNumbers& n, bool legTheorem)
{
    const auto spoken = [language](const QString& number) { return SpokenNumber(language, NumberFormat(), number); };
    const FigureText text = DescribeFigure(
        language, {spoken(n.a), spoken(n.b), spoken(n.c), spoken(n.h), spoken(n.p), spoken(n.q)}, legTheorem);
    return {ForSpeech(language, text.name), ForSpeech(language, text.description)};
}

// The objects `object` has relation `relation` to.
std::vector<QObject*> Related(QObject* object, QAccessible::Relation relation)
{
    std::vector<QObject*> objects;
    for (const auto& [iface, r] : Iface(object)->relations(relation)) {
        if (r & relation)
            objects.push_back(iface->object());
    }
    return objects;
}

class AccessibilityTest : public WindowTest {
protected:
    void Select(int language)
    {
        form_->RadioGroup1->ItemButton(language)->click();
        QApplication::processEvents();
    }

    FigureText Figure() const
    {
        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(form_->PaintBox1);
        return {area->text(QAccessible::Name), area->text(QAccessible::Description)};
    }

    // Each entry field, the label that names it; each value, its caption.
    std::vector<std::pair<QWidget*, TLabel*>> Labelled() const
    {
        const TForm1& f = *form_;
        return {{f.Edit1, f.Label1},   {f.Edit2, f.Label2},   {f.Edit3, f.Label0},
                {f.Label10, f.Label3}, {f.Label11, f.Label4}, {f.Label12, f.Label5},
                {f.Label13, f.Label6}, {f.Label14, f.Label7}, {f.Label15, f.Label8},
                {f.Label16, f.Label9}};
    }
};

// AT-SPI's names of the roles the window's objects have, as Qt's bridge
// hands them on; the expected tree is written in them.
QString AtSpiRoleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Window: return "frame";
    case QAccessible::Pane: return "panel";
    case QAccessible::StaticText: return "label";
    case QAccessible::EditableText: return "text";
    case QAccessible::SpinBox: return "spin button";
    case QAccessible::Button: return "push button";
    case QAccessible::CheckBox: return "check box";
    case QAccessible::RadioButton: return "radio button";
    case QAccessible::Section: return "section";
    case QAccessible::Graphic: return "image";
    case QAccessible::Notification: return "notification";
    case QAccessible::Client: return "filler";
    default: return QStringLiteral("role 0x%1").arg(int(role), 0, 16);
    }
}

class AccessibleTreeTest : public AccessibilityTest {
protected:
    // The object a component of the expected tree stands for.
    QObject* Resolve(const QString& component) const
    {
        if (component == "Form1")
            return form_.get();
        if (component == "UpDown1.up")
            return form_->UpDown1->UpButton();
        if (component == "UpDown1.down")
            return form_->UpDown1->DownButton();
        if (component.startsWith("RadioGroup1.item"))
            return form_->RadioGroup1->ItemButton(component.mid(16).toInt());
        return form_->findChild<QObject*>(component);
    }

    // `iface` and everything below it as `expected` describes them.
    void Compare(QAccessibleInterface* iface, const AccessibleNode& expected)
    {
        const std::string what = expected.component.toStdString() + " (line " +
                                 std::to_string(expected.line) + ")";
        ASSERT_NE(iface, nullptr) << what;
        QObject* object = Resolve(expected.component);
        EXPECT_NE(object, nullptr) << what;
        EXPECT_EQ(iface->object(), object) << what;
        EXPECT_EQ(AtSpiRoleName(iface->role()).toStdString(), expected.role.toStdString()) << what;
        EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), expected.name.toStdString()) << what;
        const auto key = [&](const char* k) {
            const auto found = expected.keys.find(QString::fromLatin1(k));
            return found == expected.keys.end() ? std::optional<QString>() : found->second;
        };
        EXPECT_EQ(iface->text(QAccessible::Description).toStdString(),
                  key("description").value_or(QString()).toStdString())
            << what;
        QAccessibleValueInterface* value = iface->valueInterface();
        if (key("value")) {
            ASSERT_NE(value, nullptr) << what;
            EXPECT_EQ(value->currentValue().toDouble(), key("value")->toDouble()) << what;
            EXPECT_EQ(value->minimumValue().toDouble(), key("min").value_or("").toDouble()) << what;
            EXPECT_EQ(value->maximumValue().toDouble(), key("max").value_or("").toDouble()) << what;
        } else {
            EXPECT_EQ(value, nullptr) << what;
        }
        ASSERT_EQ(iface->childCount(), int(expected.children.size())) << what;
        for (int i = 0; i < iface->childCount(); ++i)
            Compare(iface->child(i), expected.children[std::size_t(i)]);
    }
};

// Every object of the window in the order Qt gives them, with role, name,
// description and value: the tree the end-to-end test reads over AT-SPI.
TEST_F(AccessibleTreeTest, TheGermanTreeIsTheExpectedOne)
{
    const AccessibleNode expected = ReadAccessibleTree(QStringLiteral(RZ_ACCESSIBLE_TREE_DE));
    ASSERT_EQ(expected.component, "Form1");
    Compare(Iface(form_.get()), expected);
}

TEST_F(AccessibilityTest, FieldsAndValuesAreLabelledByTheirCaptions)
{
    for (const auto& [control, label] : Labelled()) {
        const std::string what = control->objectName().toStdString();
        EXPECT_EQ(Related(control, QAccessible::Label), std::vector<QObject*>{label}) << what;
        EXPECT_EQ(Related(label, QAccessible::Labelled), std::vector<QObject*>{control}) << what;
    }
    // The scale control works its field.
    EXPECT_EQ(Related(form_->UpDown1, QAccessible::Controlled), std::vector<QObject*>{form_->Edit3});
    // The radio group labels its items, as Qt relates them.
    EXPECT_EQ(Related(form_->RadioGroup1->ItemButton(3), QAccessible::Label),
              std::vector<QObject*>{form_->RadioGroup1});
}

// The Russian captions are stored in the display font's codes; assistive
// technology gets the Russian words the screen shows.
TEST_F(AccessibilityTest, RussianNamesAreTheCyrillicTheScreenShows)
{
    Select(kRussianLanguage);
    const TForm1& f = *form_;
    const std::pair<QWidget*, const char*> rows[] = {
        {f.Panel2, "Прямоугольный треугольник"},
        {f.Panel3, "В прямоугольном треугольнике площадь квадрата, построенного на гипотенузе, равна "
                   "сумме площадей квадратов, построенных на катетах."},
        {f.Label1, "Катет а"},
        {f.Edit1, "Катет а"},
        {f.Edit2, "Катет б"},
        {f.Label0, "Масштаб"},
        {f.Edit3, "Масштаб"},
        {f.UpDown1, "Масштаб"},
        {f.UpDown1->UpButton(), "Увеличить масштаб"},
        {f.UpDown1->DownButton(), "Уменьшить масштаб"},
        {f.Label10, "5"},
        {f.Label11, "6"},
        {f.Label12, "36 запятая 87 градуса"},
        {f.Label14, "2 запятая 4"},
        {f.Label15, "1 запятая 8"},
        {f.Label16, "3 запятая 2"},
        {f.Button1, "Вычисление"},
        {f.Button2, "Моделирование"},
        {f.CheckBox1, "Теорема Евклида"},
        {f.RadioGroup1, "Язык"},
        {f.RadioGroup1->ItemButton(0), "Немецкий"},
        {f.RadioGroup1->ItemButton(4), "Русский"},
        {f.RadioGroup1->ItemButton(6), "Испанский"},
        {f.PaintBox1, "Прямоугольный треугольник с катетами 3 и 4 и гипотенузой 5, квадраты на трёх "
                      "сторонах"},
    };
    for (const auto& [control, name] : rows)
        EXPECT_EQ(Name(control), QString::fromUtf8(name)) << control->objectName().toStdString();
    // The screen still shows the stored codes.
    EXPECT_EQ(f.Label1->Caption(), "Katet a");
    EXPECT_EQ(f.Button1->Caption(), QString::fromUtf8("Wßyiclenie"));

    // The animation's stop caption is in the same codes.
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    EXPECT_EQ(f.Button2->Caption(), "Ctop");
    EXPECT_EQ(Name(f.Button2), QString::fromUtf8("Стоп"));
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    EXPECT_EQ(Name(f.Button2), QString::fromUtf8("Моделирование"));
}

// After every switch each caption's name is that language's caption, with
// nothing left of the language before; only Russian is read from the
// display font's codes.
TEST_F(AccessibilityTest, EveryLanguageNamesEveryCaption)
{
    const TForm1& f = *form_;
    const std::vector<QWidget*> captioned = {
        f.Panel2, f.Panel3, f.Label0, f.Label1, f.Label2, f.Label3, f.Label4, f.Label5, f.Label6,
        f.Label7, f.Label8, f.Label9, f.Button1, f.Button2, f.CheckBox1, f.RadioGroup1,
        f.RadioGroup1->ItemButton(0), f.RadioGroup1->ItemButton(4), f.RadioGroup1->ItemButton(6),
    };
    const QRegularExpression latinButQ(QStringLiteral("[A-Za-pr-zÀ-ÿ]"));
    const std::vector<std::string> table = LoadTextTable();
    for (int language : {4, 1, 2, 3, 5, 6, 4, 0}) {
        Select(language);
        const int base = kTextTableSectionLength * language;
        EXPECT_EQ(Name(f.Label1), language == kRussianLanguage
                                      ? DisplayFontText(DecodeWindows1252(table[base + 3]))
                                      : DecodeWindows1252(table[base + 3]));
        for (QWidget* control : captioned) {
            const QString name = Name(control);
            const auto* withCaption = dynamic_cast<const TCaptionedControl*>(control);
            const auto* button = qobject_cast<const QAbstractButton*>(control);
            const QString caption = withCaption ? withCaption->Caption() : button->text();
            const std::string what = control->objectName().toStdString() + " in language " +
                                     std::to_string(language) + ": " + name.toStdString();
            EXPECT_FALSE(name.isEmpty()) << what;
            if (language == kRussianLanguage)
                EXPECT_FALSE(name.contains(latinButQ)) << what;
            else
                EXPECT_EQ(name, caption.trimmed()) << what;
        }
        EXPECT_EQ(Name(f.UpDown1->UpButton()), ScaleArrowName(LanguageAt(language), true));
        EXPECT_EQ(Figure(), Spoken(LanguageAt(language), {"3", "4", "5", "2.4", "1.8", "3.2"}, false));
    }
    EXPECT_EQ(Name(f.Label0), QString::fromUtf8("Maßstab"));
}

TEST_F(AccessibilityTest, ValueNamesFollowEveryRecalculation)
{
    form_->Edit1->SetText("6");
    form_->Edit2->SetText("8");
    // Typed values alone change nothing, for the screen reader neither.
    EXPECT_EQ(Name(form_->Label10), "5");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    EXPECT_EQ(Name(form_->Label10), "10");
    EXPECT_EQ(Name(form_->Label11), "24");
    EXPECT_EQ(Name(form_->Label16), "6 Komma 4");
    EXPECT_EQ(form_->Label16->Caption(), "6.4");
    // A drawing that fails after the values were shown: the names follow the
    // values all the same.
    form_->Edit1->SetText("1e18");
    form_->Edit2->SetText("1e18");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    ASSERT_EQ(ReportTexts(), std::vector<QString>{QString::fromUtf8("Ungültige Gleitkommaoperation.")});
    EXPECT_EQ(Name(form_->Label10), "1 Komma 4 1 4 mal zehn hoch 18");
    EXPECT_EQ(form_->Label10->Caption(), "1.414E18");
}

TEST_F(AccessibilityTest, FigureIsDescribedFromTheLastRecalculation)
{
    const FigureText start = Figure();
    EXPECT_EQ(start, Spoken(Language::German, {"3", "4", "5", "2.4", "1.8", "3.2"}, false));
    EXPECT_TRUE(start.description.startsWith("Der rechte Winkel liegt oben bei C")) << start.description.toStdString();

    form_->Edit1->SetText("6");
    form_->Edit2->SetText("8");
    EXPECT_EQ(Figure(), start);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    EXPECT_EQ(Figure(), Spoken(Language::German, {"6", "8", "10", "4.8", "3.6", "6.4"}, false));

    QTest::keyClick(form_->CheckBox1, Qt::Key_Space);
    EXPECT_EQ(Figure(), Spoken(Language::German, {"6", "8", "10", "4.8", "3.6", "6.4"}, true));
    Select(2);
    EXPECT_EQ(Figure().name, "Right triangle with legs 6 and 8 and hypotenuse 10, the square over the "
                             "hypotenuse divided into the rectangles c times p and c times q");

    // A failed recalculation: no figure, in the current language.
    form_->Edit1->SetText("x");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(Figure(), DescribeNoFigure(Language::English, true));
    EXPECT_EQ(Figure().description, "No figure. The last calculation failed.");
    Select(0);
    EXPECT_EQ(Figure().name, "Keine Abbildung");

    // Mended, the figure is back; an empty leg is drawn with its default.
    form_->Edit1->SetText("");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    EXPECT_EQ(form_->Edit1->Text(), "3");
    EXPECT_EQ(Figure(), Spoken(Language::German, {"3", "8", "8.544", "2.809", "1.053", "7.491"}, true));
}

// The screen shows the separator of the regional settings; a screen reader
// is given the same words with either.
TEST_F(AccessibilityTest, SpokenNumbersAreTheSameWithEitherSeparator)
{
    form_->Edit1->SetText("6");
    form_->Edit2->SetText("8");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    const FigureText withPoint = Figure();
    form_->SetNumberFormat(test::Format(U','));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    EXPECT_EQ(form_->Label14->Caption(), "4,8");
    EXPECT_EQ(form_->Label12->Caption(), QString::fromUtf8("36,87°"));
    EXPECT_TRUE(Figure().description.contains("h = 4 Komma 8")) << Figure().description.toStdString();
    EXPECT_EQ(Figure(), withPoint);
    EXPECT_EQ(Name(form_->Label14), "4 Komma 8");
    EXPECT_EQ(Name(form_->Label12), "36 Komma 8 7 Grad");
}

TEST_F(AccessibilityTest, ScaleIsASpinControlAssistiveTechnologyCanSet)
{
    QAccessibleInterface* spin = Iface(form_->UpDown1);
    QAccessibleValueInterface* value = spin->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 40);
    EXPECT_EQ(value->minimumValue().toInt(), 5);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    EXPECT_EQ(value->minimumStepSize().toInt(), 1);

    // Setting the value is a change of the scale field: it recalculates.
    value->setCurrentValue(60);
    EXPECT_EQ(form_->Edit3->Text(), "60");
    EXPECT_EQ(LastScale(), 60);
    value->setCurrentValue(1000);
    EXPECT_EQ(form_->Edit3->Text(), "100");
    QAccessibleActionInterface* actions = spin->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(value->currentValue().toInt(), 100);
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(form_->Edit3->Text(), "99");
    EXPECT_EQ(LastScale(), 99);
    // Typing in the field moves the value.
    form_->Edit3->SetText("7");
    EXPECT_EQ(value->currentValue().toInt(), 7);
    EXPECT_TRUE(reports_.empty());
}

// The buddies that carry the label relations add no mnemonic: every caption
// of every language is drawn as it was, which holds while no caption has an
// '&'.
TEST_F(AccessibilityTest, LabelRelationsChangeNothingOnScreen)
{
    for (const std::string& line : LoadTextTable())
        EXPECT_EQ(line.find('&'), std::string::npos) << line;
    for (int language : {0, kRussianLanguage}) {
        Select(language);
        for (TLabel* label : {form_->Label0, form_->Label1, form_->Label9}) {
            TLabel plain(label->parentWidget());
            plain.setFont(label->font());
            plain.setPalette(label->palette());
            plain.SetCaption(label->Caption());
            ASSERT_EQ(plain.size(), label->size());
            EXPECT_EQ(plain.grab().toImage(), label->grab().toImage())
                << label->objectName().toStdString();
        }
    }
}

// Return or keypad Enter in a leg field is a click on the calculate button,
// error report included; in the scale field it adds nothing.
TEST_F(AccessibilityTest, EnterInALegFieldCalculates)
{
    struct Case {
        TEdit* field;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {form_->Edit1, Qt::Key_Return, Qt::NoModifier},
        {form_->Edit2, Qt::Key_Return, Qt::NoModifier},
        {form_->Edit1, Qt::Key_Enter, Qt::KeypadModifier},
        {form_->Edit2, Qt::Key_Enter, Qt::KeypadModifier},
    };
    int leg = 5;
    for (const Case& c : cases) {
        form_->Edit1->SetText("3");
        form_->Edit2->SetText(QString::number(++leg));
        c.field->setFocus();
        QTest::keyClick(c.field, c.key, c.modifiers);
        EXPECT_EQ(form_->Label11->Caption(), QString::number(1.5 * leg))
            << c.field->objectName().toStdString() << " key " << c.key;
    }
    EXPECT_TRUE(reports_.empty());

    form_->Edit2->SetText("y");
    form_->Edit2->setFocus();
    QTest::keyClick(form_->Edit2, Qt::Key_Return);
    EXPECT_EQ(ReportTexts(), std::vector<QString>{QString::fromUtf8("'y' ist kein gültiger Gleitkommawert.")});

    reports_.clear();
    form_->Edit2->SetText("4");
    form_->Edit3->setFocus();
    const std::vector<QString> before = ValueCaptions();
    QTest::keyClick(form_->Edit3, Qt::Key_Return);
    EXPECT_EQ(ValueCaptions(), before);
    EXPECT_TRUE(reports_.empty());
}

// Every control, reached by Tab and worked with keys alone.
TEST_F(AccessibilityTest, KeyboardAloneWorksEveryControl)
{
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    };
    const auto type = [](const char* text) {
        QWidget* field = QApplication::focusWidget();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    };
    ASSERT_EQ(QApplication::focusWidget(), form_->Edit1);
    type("5");
    press(Qt::Key_Return);
    EXPECT_EQ(form_->Label10->Caption(), "6.403");
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form_->Edit2);
    type("12");
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form_->Button1);
    EXPECT_EQ(form_->Label10->Caption(), "6.403");
    press(Qt::Key_Space);
    EXPECT_EQ(form_->Label10->Caption(), "13");
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form_->RadioGroup1->ItemButton(0));
    press(Qt::Key_Down);
    EXPECT_EQ(form_->RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(form_->Button1->Caption(), "Calcul");
    press(Qt::Key_Up);
    EXPECT_EQ(form_->RadioGroup1->ItemIndex(), 0);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form_->Button2);
    press(Qt::Key_Space);
    EXPECT_TRUE(form_->Timer1->Enabled());
    press(Qt::Key_Space);
    EXPECT_FALSE(form_->Timer1->Enabled());
    EXPECT_EQ(form_->Button2->Caption(), "Animation");
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form_->CheckBox1);
    press(Qt::Key_Space);
    EXPECT_TRUE(form_->CheckBox1->Checked());
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form_->Edit3);
    press(Qt::Key_Up);
    EXPECT_EQ(form_->Edit3->Text(), "41");
    type("20");
    EXPECT_EQ(LastScale(), 20);
    // The figure is last; focused, it shows a focus mark, and the figure's
    // pixels are as they were again once the focus has left.
    QApplication::processEvents();
    const QImage unfocused = form_->PaintBox1->grab().toImage();
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form_->PaintBox1);
    QApplication::processEvents();
    const QImage focused = form_->PaintBox1->grab().toImage();
    EXPECT_NE(focused, unfocused);
    // The mark lies at the edge only: the middle is the figure's.
    EXPECT_EQ(focused.pixel(focused.width() / 2, focused.height() / 2),
              unfocused.pixel(unfocused.width() / 2, unfocused.height() / 2));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form_->Edit1);
    QApplication::processEvents();
    EXPECT_EQ(form_->PaintBox1->grab().toImage(), unfocused);
    // Shift+Tab goes back the same way.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form_->PaintBox1);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form_->Edit3);
    // A click on the figure does not take the focus from the field.
    QTest::mouseClick(form_->PaintBox1, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form_->Edit3);
    EXPECT_TRUE(reports_.empty());
}

} // namespace
} // namespace test
} // namespace rz

namespace rz::test {
namespace {

QString Announced(const TForm1& form)
{
    QApplication::processEvents();
    auto* announcement = form.findChild<QWidget*>(QStringLiteral("Announcement"));
    EXPECT_NE(announcement, nullptr);
    return announcement ? Iface(announcement)->text(QAccessible::Name) : QString();
}

TEST_F(AccessibilityTest, ResultsAreAnnouncedAfterARecalculationTheUserStarted)
{
    auto* announcement = form_->findChild<QWidget*>(QStringLiteral("Announcement"));
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(Iface(announcement)->role(), QAccessible::Notification);
    // No pixels: it has no size.
    EXPECT_TRUE(announcement->size().isEmpty());
    // The start and a paint announce nothing.
    Repaint();
    EXPECT_EQ(Announced(*form_), "");

    form_->Edit1->SetText("5");
    form_->Edit2->SetText("12");
    QTest::keyClick(form_->Edit2, Qt::Key_Return);
    // The numbers in words, whichever separator the labels show.
    const QString summary = QString::fromUtf8(
        "Hypotenuse 13, Flächeninhalt 30, Alpha 22 Komma 6 2 Grad, Beta 67 Komma 3 8 Grad, "
        "Höhe auf c 4 Komma 6 1 5, Abschnitt p 1 Komma 9 2 3, Abschnitt q 11 Komma 0 8");
    EXPECT_EQ(Announced(*form_), summary);
    form_->SetNumberFormat(test::Format(U','));
    QTest::keyClick(form_->Edit2, Qt::Key_Return);
    EXPECT_EQ(form_->Label14->Caption(), "4,615");
    EXPECT_EQ(Announced(*form_), summary);
    form_->SetNumberFormat(NumberFormat());
    // In the window's language, after the switch.
    Select(kRussianLanguage);
    EXPECT_TRUE(Announced(*form_).startsWith(QString::fromUtf8("Гипотенуза 13, Площадь 30, ")))
        << Announced(*form_).toStdString();
    Select(0);
    // A failure is told by the error report, not by old values.
    const QString before = Announced(*form_);
    form_->Edit1->SetText("x");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(Announced(*form_), before);
    // The check box recalculates: its results are announced.
    form_->Edit1->SetText("6");
    form_->Edit2->SetText("8");
    QTest::keyClick(form_->CheckBox1, Qt::Key_Space);
    EXPECT_TRUE(Announced(*form_).startsWith("Hypotenuse 10, ")) << Announced(*form_).toStdString();
    // Ticked again, the values are the same: not read again (the box says
    // its own state). Return asks for them: read again.
    announcement->setAccessibleName(QString());
    QTest::keyClick(form_->CheckBox1, Qt::Key_Space);
    EXPECT_EQ(Announced(*form_), "");
    QTest::keyClick(form_->Edit2, Qt::Key_Return);
    EXPECT_TRUE(Announced(*form_).startsWith("Hypotenuse 10, ")) << Announced(*form_).toStdString();
}

TEST_F(AccessibilityTest, TheAnimationPassesNamesOnWhenItStops)
{
    form_->Button2->click();
    EXPECT_EQ(Announced(*form_), "Stop");
    const QString named = Name(form_->Label10);
    const QString figure = Figure().name;
    for (int i = 0; i < 5; ++i)
        form_->Timer1Timer(form_->Timer1);
    // The ticks changed the values, not yet their names.
    EXPECT_NE(form_->Label10->Caption(), named);
    EXPECT_EQ(Name(form_->Label10), named);
    EXPECT_EQ(Figure().name, figure);
    form_->Button2->click();
    // Stopped: every name at once, the caption and the values spoken.
    EXPECT_EQ(Name(form_->Label10), SpokenNumber(Language::German, NumberFormat(), form_->Label10->Caption()));
    EXPECT_TRUE(Figure().name.contains(SpokenNumber(Language::German, NumberFormat(), form_->Edit1->Text())))
        << Figure().name.toStdString();
    EXPECT_TRUE(Announced(*form_).startsWith(
        "Animation. Hypotenuse " + SpokenNumber(Language::German, NumberFormat(), form_->Label10->Caption())))
        << Announced(*form_).toStdString();
}

TEST_F(AccessibilityTest, FieldsGiveTheirWholeTextInOneAttributeRun)
{
    form_->Edit1->SetText("abc def");
    QAccessibleTextInterface* text = Iface(form_->Edit1)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 7);
    EXPECT_EQ(text->text(0, -1), "abc def");
    for (int offset : {0, 3, 6, 7}) {
        int start = -2, end = -2;
        const QString attributes = text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0) << offset;
        EXPECT_EQ(end, 7) << offset;
        EXPECT_TRUE(attributes.contains("language:de")) << attributes.toStdString();
    }
    int start = 0, end = 0;
    EXPECT_EQ(text->textAtOffset(5, QAccessible::WordBoundary, &start, &end), "def");
    EXPECT_EQ(text->textAtOffset(1, QAccessible::WordBoundary, &start, &end), "abc ");
    EXPECT_EQ(text->textAtOffset(6, QAccessible::CharBoundary, &start, &end), "f");
    EXPECT_EQ(text->textAtOffset(2, QAccessible::LineBoundary, &start, &end), "abc def");
    EXPECT_EQ(text->textAfterOffset(1, QAccessible::WordBoundary, &start, &end), "def");
    EXPECT_EQ(text->textBeforeOffset(5, QAccessible::WordBoundary, &start, &end), "abc ");
    // The language follows the window's.
    Select(kRussianLanguage);
    EXPECT_TRUE(text->attributes(0, &start, &end).contains("language:ru"));
    // Written through the editable text, as a screen reader may.
    Iface(form_->Edit2)->editableTextInterface()->replaceText(0, 1, "12");
    EXPECT_EQ(form_->Edit2->Text(), "12");
}

TEST_F(AccessibilityTest, TheScaleFieldIsTheSpinControlWithItsRange)
{
    QAccessibleInterface* field = Iface(form_->Edit3);
    EXPECT_EQ(field->role(), QAccessible::SpinBox);
    ASSERT_NE(field->valueInterface(), nullptr);
    EXPECT_EQ(field->valueInterface()->currentValue().toInt(), 40);
    EXPECT_EQ(field->text(QAccessible::Description), QString::fromUtf8("von 5 bis 100"));
    QTest::keyClick(form_->Edit3, Qt::Key_Up);
    EXPECT_EQ(field->valueInterface()->currentValue().toInt(), 41);
    // The other fields are plain texts.
    EXPECT_EQ(Iface(form_->Edit1)->role(), QAccessible::EditableText);
    EXPECT_EQ(Iface(form_->Edit1)->valueInterface(), nullptr);
}

struct SpokenCase {
    int language;
    const char* written;
    const char* spoken;
};

TEST(SpeechTexts, ProductsAndSidesAreReadAsLetters)
{
    const SpokenCase cases[] = {
        {0, "die Rechtecke c·p und c·q", "die Rechtecke c mal p und c mal q"},
        {4, "прямоугольники c·p и c·q", "прямоугольники c умножить на p и c умножить на q"},
        {4, "прямоугольники c·п и c·q", "прямоугольники c умножить на п и c умножить на q"},
        {2, "the hypotenuse AB = 5 lies", "the hypotenuse A B = 5 lies"},
        {0, "Der Thaleskreis über AB geht durch C.", "Der Thaleskreis über A B geht durch C."},
        // Nothing else is touched: a word, a single letter, a dot between numbers.
        {0, "ABER C 1·2 ab", "ABER C 1·2 ab"},
    };
    for (const SpokenCase& c : cases)
        EXPECT_EQ(ForSpeech(LanguageAt(c.language), QString::fromUtf8(c.written)), QString::fromUtf8(c.spoken))
            << c.written;
}

// The error report keeps its German text; its description, which a screen
// reader reads after it, says in the window's language which field holds
// what (the explanation of the failure being reported, in the box that
// reports it).
TEST_F(AccessibilityTest, TheErrorReportIsExplainedInTheWindowsLanguage)
{
    struct Case {
        int language;
        const char *a, *b, *message, *explained;
    };
    const Case cases[] = {
        {0, "abc", "4", "'abc' ist kein gültiger Gleitkommawert", "Seite a. 'abc' ist keine Zahl."},
        {4, "abc", "4", "'abc' ist kein gültiger Gleitkommawert", "Катет а. 'abc' не число."},
        {1, "3", "x1", "'x1' ist kein gültiger Gleitkommawert", "Cathète b. 'x1' n'est pas un nombre."},
        {6, "1e200", "1e200", "Gleitkommaüberlauf",
         "El triángulo no se puede calcular con los catetos 1e200 y 1e200."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.explained);
        Select(c.language);
        form_->Edit1->SetText(QString::fromUtf8(c.a));
        form_->Edit2->SetText(QString::fromUtf8(c.b));
        reports_.clear();
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        ASSERT_EQ(ReportTexts(), std::vector<QString>{QString::fromUtf8(c.message) + u'.'});
        // The report's box as the application shows it: German, explained.
        QMessageBox box(QMessageBox::Critical, "Rechtwinkliges Zuvazaz", ReportTexts().front(),
                        QMessageBox::Ok);
        box.show();
        EXPECT_EQ(box.text(), QString::fromUtf8(c.message) + u'.');
        EXPECT_EQ(Iface(&box)->text(QAccessible::Description), QString::fromUtf8(c.explained));
    }
    // Another box (a file that could not be written) is not explained, nor
    // is anything after a success.
    QMessageBox other(QMessageBox::Warning, "Rechtwinkliges Zuvazaz", "Die Datei ist schreibgeschützt.",
                      QMessageBox::Ok);
    other.show();
    EXPECT_EQ(other.accessibleDescription(), "");
    form_->Edit1->SetText("3");
    form_->Edit2->SetText("4");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QMessageBox late(QMessageBox::Critical, "Rechtwinkliges Zuvazaz",
                     QString::fromUtf8("Gleitkommaüberlauf."), QMessageBox::Ok);
    late.show();
    EXPECT_EQ(late.accessibleDescription(), "");
}

// The figure put on the clipboard is confirmed in the window's language; a
// field's copied text is not the figure.
TEST_F(AccessibilityTest, ACopiedFigureIsConfirmed)
{
    QGuiApplication::clipboard()->setText("5");
    if (!QGuiApplication::clipboard()->ownsClipboard())
        GTEST_SKIP() << "this platform (" << QGuiApplication::platformName().toStdString()
                     << ") does not tell whose the clipboard's data is; e2e.orca hears the confirmation";
    EXPECT_EQ(Announced(*form_), "");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QGuiApplication::clipboard()->setImage(picture);
    EXPECT_EQ(Announced(*form_), "Figur kopiert.");
    Select(kRussianLanguage);
    QGuiApplication::clipboard()->setImage(picture);
    EXPECT_EQ(Announced(*form_), QString::fromUtf8("Фигура скопирована."));
}

// Numbers as each language's voice is to read them: the separator as a
// word, whichever sign the number texts are written with; the digits after
// it one by one (German, English, Latin, Dutch) or as one number behind
// their leading zeros (French, Russian, Spanish); degrees as the word, in
// the form the number takes.
TEST(SpeechTexts, NumbersAreWrittenForTheEar)
{
    struct Case {
        int language;
        const char* written;
        const char* spoken;
    };
    const Case numbers[] = {
        {0, "4.615", "4 Komma 6 1 5"}, {0, "1.923", "1 Komma 9 2 3"},
        {1, "4.615", "4 virgule 615"}, {1, "11.08", "11 virgule 0 8"}, {1, "0.0625", "0 virgule 0 625"},
        {2, "4.615", "4 point 6 1 5"},
        {3, "4.615", "4 virgula 6 1 5"},
        {4, "4.615", "4 запятая 615"}, {4, "1.923", "1 запятая 923"}, {4, "1.05", "1 запятая 0 5"},
        {5, "4.615", "4 komma 6 1 5"},
        {6, "4.615", "4 coma 615"}, {6, "1.923", "1 coma 923"},
        // Whole numbers and texts that are no number stay as they are.
        {0, "13", "13"}, {4, "30", "30"}, {0, "abc", "abc"}, {0, "", ""}, {0, "4.", "4."},
        // Scientific notation, as the value labels show large and small values.
        {0, "1.414E18", "1 Komma 4 1 4 mal zehn hoch 18"},
        {2, "1.23E-5", "1 point 2 3 times ten to the power of -5"},
        {4, "1E20", "1 умножить на десять в степени 20"},
    };
    for (char32_t separator : {U'.', U','}) {
        const NumberFormat format = test::Format(separator);
        for (const Case& c : numbers) {
            QString written = QString::fromUtf8(c.written);
            if (separator == U',')
                written.replace(u'.', u',');
            EXPECT_EQ(SpokenNumber(LanguageAt(c.language), format, written).toStdString(),
                      separator == U',' && written.endsWith(u',') ? written.toStdString() : c.spoken)
                << c.written;
        }
        // A separator the number texts do not use now is no separator.
        EXPECT_EQ(SpokenNumber(Language::German, format, separator == U'.' ? "4,615" : "4.615"),
                  separator == U'.' ? "4,615" : "4.615");
    }

    const Case degrees[] = {
        {0, "22.62", "22 Komma 6 2 Grad"}, {0, "45", "45 Grad"},
        {1, "22.62", "22 virgule 62 degrés"}, {1, "1", "1 degré"},
        {2, "22.62", "22 point 6 2 degrees"}, {2, "1", "1 degree"}, {2, "45", "45 degrees"},
        {3, "22.62", "22 virgula 6 2 gradus"},
        {4, "22.62", "22 запятая 62 градуса"}, {4, "45", "45 градусов"}, {4, "21", "21 градус"},
        {4, "22", "22 градуса"}, {4, "11", "11 градусов"}, {4, "12", "12 градусов"},
        {5, "22.62", "22 komma 6 2 graden"}, {5, "1", "1 graad"},
        {6, "22.62", "22 coma 62 grados"}, {6, "1", "1 grado"},
    };
    for (const Case& c : degrees) {
        EXPECT_EQ(SpokenDegrees(LanguageAt(c.language), NumberFormat(), QString::fromUtf8(c.written)).toStdString(), c.spoken)
            << c.language << " " << c.written;
    }
    // In a text: every number, an angle with its sign, punctuation between
    // numbers left alone.
    EXPECT_EQ(SpokenNumbers(Language::German, NumberFormat(), QString::fromUtf8("36.87°")), "36 Komma 8 7 Grad");
    EXPECT_EQ(SpokenNumbers(Language::Russian, NumberFormat(), QString::fromUtf8("h = 2.4, q = 3.2, 5, 12 и 13")),
              QString::fromUtf8("h = 2 запятая 4, q = 3 запятая 2, 5, 12 и 13"));
    EXPECT_EQ(SpokenNumbers(Language::English, NumberFormat(), "legs 5 and 12"), "legs 5 and 12");
}

// The start caption's ratio colon as the word a voice reads before the
// value ("Maßstab 1 zu" 40); captions without it stay as they are.
TEST(SpeechTexts, TheScalesRatioIsAWord)
{
    EXPECT_EQ(ScaleName(Language::German, QString::fromUtf8("Maßstab 1:")), QString::fromUtf8("Maßstab 1 zu"));
    EXPECT_EQ(ScaleName(Language::English, "Scale 1:"), "Scale 1 to");
    EXPECT_EQ(ScaleName(Language::Russian, QString::fromUtf8("Масштаб 1:")), QString::fromUtf8("Масштаб 1 к"));
    EXPECT_EQ(ScaleName(Language::German, QString::fromUtf8("Maßstab")), QString::fromUtf8("Maßstab"));
    EXPECT_EQ(ScaleName(Language::French, QString::fromUtf8("Échelle")), QString::fromUtf8("Échelle"));
}

} // namespace
} // namespace rz::test
