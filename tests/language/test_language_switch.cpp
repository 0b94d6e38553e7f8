// SPDX-License-Identifier: GPL-3.0-or-later
// The language switch on a window's worth of component stand-ins.
#include "language/language_switch.h"
#include "language/text_table.h"
#include "language/windows1252.h"

#include "platform/controls/controls.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QRadioButton>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rz {
namespace {

// Tests SwitchLanguage without the real form. Window builds components under their layout names,
// registers them with a TComponentOwner and lets the radio group's OnClick call the switch. Tests
// change the selection or call the switch directly, then compare captions and font families with
// the table, which is loaded once and shared. A text's line is 24 * language plus its place in the
// section. Two constructor hooks rename, drop or replace components to provoke lookup errors.
const std::vector<std::string>& Table()
{
    static const std::vector<std::string> table = LoadTextTable();
    return table;
}

// Counts from 0, headers included; at() throws on a number outside the table instead of reading
// past it.
QString Line(int n)
{
    return DecodeWindows1252(Table().at(static_cast<std::size_t>(n)));
}

// Sized in pixels because ExpectSameFontBesidesFamily compares pixelSize(), which is -1 for a font
// sized in points.
QFont LayoutFont(int pixels, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The components the switch touches, and the ones it must leave alone, with
// their layout names, fonts and captions (section 0, and "Maßstab 1: " for
// Label0). `name` lets a test spell a name otherwise or drop a component
// (empty name); `make` lets it put another kind in a place.
class Window {
public:
    using Rename = std::function<QString(const QString&)>;
    using Replace = std::function<QWidget*(const QString&, QWidget*)>;

    // An empty rename hook becomes the identity, so Add can call name_ unchecked; make_ may stay
    // empty and Add tests for it. Both are called only while the constructor runs.
    explicit Window(Rename name = {}, Replace make = {})
        : name_(name ? std::move(name) : [](const QString& n) { return n; }), make_(std::move(make))
    {
        form_.setWindowTitle(QStringLiteral("Rechtwinkliges Zuvazaz"));
        // Panel2 gets its own size, bold, italic and colour, so that a switch which replaced the
        // whole font or the colour would show. The pointer is null when a hook drops the panel or
        // puts another kind in its place.
        if (auto* panel2 = Add<TPanel>("Panel2")) {
            panel2->setFont(LayoutFont(19, true, true));
            panel2->SetFontColor(QColor(0, 0, 128));
        }
        if (auto* panel3 = Add<TPanel>("Panel3"))
            panel3->setFont(LayoutFont(11));
        for (int n = 0; n <= 16; ++n)
            Add<TLabel>("Label" + std::to_string(n));
        Add<TButton>("Button1");
        Add<TButton>("Button2");
        Add<TCheckBox>("CheckBox1");
        auto* group = Add<TRadioGroup>("RadioGroup1");
        for (int n = 1; n <= 3; ++n)
            Add<TEdit>("Edit" + std::to_string(n));
        auto* list = Add<TListBox>("ListBox1");

        // Holds the whole table, headers included, so a line's number is also its item index. The
        // switch looks this list box up by name and fails without it.
        if (list)
            list->SetItems(Table());
        Caption("Panel2", Line(1));
        Caption("Panel3", Line(2));
        for (int n = 1; n <= 9; ++n)
            Caption("Label" + std::to_string(n), Line(2 + n));
        Caption("Label0", QString::fromUtf8("Maßstab 1: "));
        for (int n = 10; n <= 16; ++n)
            Caption("Label" + std::to_string(n), QStringLiteral("..."));
        Caption("RadioGroup1", Line(13));
        Caption("CheckBox1", Line(21));
        Caption("Button1", Line(22));
        Caption("Button2", Line(23));
        if (group) {
            QStringList items;
            for (int k = 14; k <= 20; ++k)
                items << Line(k);
            // Items and selection are set before OnClick is attached. Setting the index raises the
            // event when the selection changes, so the other order could run a switch during
            // construction and spoil both the click count and the layout captions.
            group->SetItems(items);
            group->SetItemIndex(0);
            group->OnClick = [this] {
                ++clicks;
                SwitchLanguage(owner);
            };
        }
    }

    // Looks up by layout name even when a hook gave the widget another object name. Gives null for
    // a dropped component and for one that is not a T.
    template <class T = QWidget>
    T* Get(const std::string& layoutName) const
    {
        auto it = byLayoutName_.find(layoutName);
        return it == byLayoutName_.end() ? nullptr : dynamic_cast<T*>(it->second);
    }
    // Dereferences without a check, so a test must not drop or replace RadioGroup1.
    TRadioGroup& Group() const { return *Get<TRadioGroup>("RadioGroup1"); }
    QString CaptionOf(const std::string& layoutName) const
    {
        // The component must exist; one without a caption makes the reference cast throw
        // std::bad_cast.
        return dynamic_cast<TCaptionedControl&>(*Get(layoutName)).Caption();
    }

    // As their Qt parent, form_ deletes the widgets. It is declared before owner and so destroyed
    // after it, which keeps the widgets alive while owner goes away.
    QWidget form_;
    TComponentOwner owner;
    int clicks = 0;

private:
    // Creates one component, applies the hooks and registers it. An empty name leaves it out of
    // both owner and the map, so the switch and Get alike find nothing.
    template <class T>
    T* Add(const std::string& layoutName)
    {
        const QString layout = QString::fromStdString(layoutName);
        const QString name = name_(layout);
        if (name.isEmpty())
            return nullptr;
        // A null result from the hook means no replacement, and the usual T is created.
        QWidget* widget = make_ ? make_(layout, &form_) : nullptr;
        if (widget == nullptr)
            widget = new T(&form_);
        widget->setObjectName(name);
        widget->setFont(LayoutFont(12));
        owner.InsertComponent(widget);
        byLayoutName_[layoutName] = widget;
        // Null if the hook supplied another kind; the widget is registered all the same.
        return dynamic_cast<T*>(widget);
    }
    void Caption(const std::string& layoutName, const QString& text)
    {
        // Skips dropped components silently, so the constructor can set captions without knowing
        // what the hooks removed.
        if (auto* control = dynamic_cast<TCaptionedControl*>(Get(layoutName)))
            control->SetCaption(text);
    }

    Rename name_;
    Replace make_;
    std::map<std::string, QWidget*> byLayoutName_;
};

std::vector<std::string> SwitchedControls()
{
    std::vector<std::string> names{"Panel2", "Panel3", "Button1", "Button2"};
    for (int n = 0; n <= 9; ++n)
        names.push_back("Label" + std::to_string(n));
    names.push_back("CheckBox1");
    names.push_back("RadioGroup1");
    return names;
}

std::vector<std::string> UntouchedControls()
{
    std::vector<std::string> names;
    for (int n = 10; n <= 16; ++n)
        names.push_back("Label" + std::to_string(n));
    for (int n = 1; n <= 3; ++n)
        names.push_back("Edit" + std::to_string(n));
    return names;
}

// Everything of the control's font but its family.
void ExpectSameFontBesidesFamily(const QFont& before, const QFont& after, const std::string& name)
{
    EXPECT_EQ(after.pixelSize(), before.pixelSize()) << name;
    EXPECT_EQ(after.bold(), before.bold()) << name;
    EXPECT_EQ(after.italic(), before.italic()) << name;
    EXPECT_EQ(after.underline(), before.underline()) << name;
    EXPECT_EQ(after.styleStrategy(), before.styleStrategy()) << name;
}

// The 23 texts of section `language` in their targets, in the section's order.
void ExpectSection(const Window& w, int language)
{
    const int base = 24 * language;
    EXPECT_EQ(w.CaptionOf("Panel2"), Line(base + 1));
    EXPECT_EQ(w.CaptionOf("Panel3"), Line(base + 2));
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(w.CaptionOf("Label" + std::to_string(n)), Line(base + 2 + n)) << "Label" << n;
    EXPECT_EQ(w.CaptionOf("Label0"), Line(base + 12));
    EXPECT_EQ(w.CaptionOf("RadioGroup1"), Line(base + 13));
    // Stops this helper before Items() is indexed past its end; the calling test carries on.
    ASSERT_EQ(w.Group().ItemCount(), 7);
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(w.Group().Items()[j], Line(base + 14 + j)) << "item " << j;
    EXPECT_EQ(w.CaptionOf("CheckBox1"), Line(base + 21));
    EXPECT_EQ(w.CaptionOf("Button1"), Line(base + 22));
    EXPECT_EQ(w.CaptionOf("Button2"), Line(base + 23));
}

TEST(LanguageSwitch, RussianRightAfterStart)
{
    Window w;
    std::map<std::string, QFont> before;
    for (const auto& name : SwitchedControls())
        before[name] = w.Get(name)->font();
    const QColor titleColour = w.Get("Panel2")->palette().color(QPalette::WindowText);

    // Moving from item 0 to 4 runs OnClick, and with it the switch, before the call returns, so no
    // event processing is needed.
    w.Group().SetItemIndex(4);

    EXPECT_EQ(w.clicks, 1);
    for (const auto& name : SwitchedControls()) {
        EXPECT_EQ(FontName(*w.Get(name)), "Kovrex7t") << name;
        ExpectSameFontBesidesFamily(before[name], w.Get(name)->font(), name);
    }
    // The item buttons take the group's font.
    EXPECT_EQ(w.Group().ItemButton(4)->font().family(), "Kovrex7t");
    EXPECT_EQ(w.Get("Panel2")->palette().color(QPalette::WindowText), titleColour);
    EXPECT_EQ(w.CaptionOf("Panel2"), Line(97));
    // Spelled out here because Line() would repeat a fault of the table or the decoder on both
    // sides of the comparison.
    EXPECT_EQ(w.CaptionOf("Panel2"), QString::fromUtf8("Prämougolónßj treugolónik"));
    EXPECT_EQ(w.CaptionOf("Button2"), "Modelirowanie");
    EXPECT_EQ(w.Group().Items().front(), "Nemezkij");
    EXPECT_EQ(w.Group().Items().back(), "Icpanckij");
    EXPECT_EQ(w.Group().ItemIndex(), 4);
    EXPECT_TRUE(w.Group().ItemButton(4)->isChecked());
    ExpectSection(w, 4);
    for (const auto& name : UntouchedControls())
        EXPECT_EQ(FontName(*w.Get(name)), "Verdana") << name;
    for (int n = 10; n <= 16; ++n)
        EXPECT_EQ(w.CaptionOf("Label" + std::to_string(n)), "...");
    EXPECT_EQ(w.form_.windowTitle(), "Rechtwinkliges Zuvazaz");
}

TEST(LanguageSwitch, EnglishThenTheEnglishItemGermanRestoresSectionZero)
{
    Window w;
    w.Group().SetItemIndex(2);
    EXPECT_EQ(w.CaptionOf("Label0"), "Scale");
    EXPECT_EQ(w.Group().Items()[0], "German");
    w.Group().ItemButton(0)->click();
    EXPECT_EQ(w.clicks, 2);
    ExpectSection(w, 0);
    EXPECT_EQ(w.CaptionOf("Label0"), QString::fromUtf8("Maßstab"));
    for (const auto& name : SwitchedControls())
        EXPECT_EQ(FontName(*w.Get(name)), "Verdana") << name;
}

TEST(LanguageSwitch, SelectingTheSelectedItemChangesNothing)
{
    Window w;
    w.Group().SetItemIndex(0);
    w.Group().ItemButton(0)->click();
    EXPECT_EQ(w.clicks, 0);
    // The ratio is the evidence: had the switch run, it would have written "Maßstab" without it.
    EXPECT_EQ(w.CaptionOf("Label0"), QString::fromUtf8("Maßstab 1: "));
}

// From every language to every other: the whole section each time, one
// click event per selection (replacing the items raises none), the fonts
// following, the title staying.
TEST(LanguageSwitch, EveryLanguageFromEveryLanguage)
{
    Window w;
    for (int from = 0; from < kLanguageCount; ++from) {
        for (int to = 0; to < kLanguageCount; ++to) {
            if (to == from)
                continue;
            // This may raise a click of its own or none, depending on where the last round ended,
            // so the count is read only afterwards. From 0 to 1 the group already stands at 0; for
            // 0 to 2 it first comes back from 1.
            w.Group().SetItemIndex(from);
            const int clicks = w.clicks;
            w.Group().SetItemIndex(to);
            SCOPED_TRACE("from " + std::to_string(from) + " to " + std::to_string(to));
            EXPECT_EQ(w.clicks, clicks + 1);
            EXPECT_EQ(w.Group().ItemIndex(), to);
            ExpectSection(w, to);
            const char* family = to == 4 ? "Kovrex7t" : "Verdana";
            for (const auto& name : SwitchedControls())
                EXPECT_EQ(FontName(*w.Get(name)), family) << name;
            EXPECT_EQ(w.form_.windowTitle(), "Rechtwinkliges Zuvazaz");
        }
    }
}

TEST(LanguageSwitch, ApostropheAndSuperscriptsReachTheirCaptions)
{
    Window w;
    w.Group().SetItemIndex(1);
    EXPECT_TRUE(w.CaptionOf("Panel3").contains(QString::fromUtf8("l’hypoténuse")));
    w.Group().SetItemIndex(3);
    EXPECT_TRUE(w.CaptionOf("Panel3").endsWith(QString::fromUtf8("AC² + BC² = AB².")));
}

// The stop button calls the switch directly to get its caption back.
TEST(LanguageSwitch, DirectCallRestoresTheAnimationCaption)
{
    Window w;
    w.Group().SetItemIndex(4);
    w.Get<TButton>("Button2")->SetCaption("Ctop");
    SwitchLanguage(w.owner);
    EXPECT_EQ(w.CaptionOf("Button2"), "Modelirowanie");
    w.Group().SetItemIndex(6);
    w.Get<TButton>("Button2")->SetCaption("Stop");
    SwitchLanguage(w.owner);
    EXPECT_EQ(w.CaptionOf("Button2"), QString::fromUtf8("Animación"));
}

TEST(LanguageSwitch, NamesAreFoundIgnoringLetterCase)
{
    // Spells labels and the list box in capitals and the rest in small letters, so whichever case
    // the switch asks for, some names differ from it.
    Window w([](const QString& n) { return n.startsWith('L') ? n.toUpper() : n.toLower(); });
    w.Group().SetItemIndex(2);
    ExpectSection(w, 2);
    EXPECT_EQ(FontName(*w.Get("Label9")), "Verdana");
    EXPECT_EQ(w.Get("Label9")->objectName(), "LABEL9");
}

// One component is either dropped or replaced by a TButton. The control in fontSetBefore must be
// present, since the test dereferences it.
struct Broken {
    const char* what;
    std::string component;      // the layout name that is dropped or replaced
    bool replaceWithButton;     // otherwise dropped
    std::string message;
    std::string fontSetBefore;  // a control whose font the switch changed first
};

// With a control missing or of the wrong kind the switch ends with the
// lookup's error; what it had changed stays changed.
TEST(LanguageSwitch, MissingOrMistypedControlEndsTheSwitch)
{
    // The last column pins the order of the font changes: Panel2 before Panel3, Panel3 before
    // Button1, Label4 before Label5, Label9 before CheckBox1, and RadioGroup1 before the list box
    // is looked up.
    const Broken cases[] = {
        {"Panel3 missing", "Panel3", false, "Komponente 'panel3' nicht gefunden", "Panel2"},
        {"Label5 a button", "Label5", true, "Ungültige Typumwandlung", "Label4"},
        {"Button1 missing", "Button1", false, "Komponente 'button1' nicht gefunden",
         "Panel3"},
        {"CheckBox1 a button", "CheckBox1", true, "Ungültige Typumwandlung", "Label9"},
        {"ListBox1 missing", "ListBox1", false, "Komponente 'ListBox1' nicht gefunden", "RadioGroup1"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        Window w([&](const QString& n) { return n.toStdString() == c.component && !c.replaceWithButton ? QString() : n; },
                 [&](const QString& n, QWidget* parent) -> QWidget* {
                     return c.replaceWithButton && n.toStdString() == c.component ? new TButton(parent) : nullptr;
                 });
        // Without the handler, selecting item 4 only sets the index. The switch then runs inside
        // the try block, where its exception can be caught.
        w.Group().OnClick = nullptr;
        w.Group().SetItemIndex(4);
        try {
            SwitchLanguage(w.owner);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(FontName(*w.Get(c.fontSetBefore)), "Kovrex7t");
        // Panel2 takes the first text of a section, so its German caption shows that the error
        // came before the copying.
        EXPECT_EQ(w.CaptionOf("Panel2"), Line(1));     // no text was copied
    }
}

TEST(LanguageSwitch, NoSelectionReadsOutsideTheTable)
{
    Window w;
    w.Group().OnClick = nullptr;
    w.Group().SetItemIndex(-1);
    try {
        SwitchLanguage(w.owner);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Listenindex überschreitet das Maximum (-23)");
    }
    // Only selection 4 brings in the display font, so -1 leaves the group in Verdana.
    EXPECT_EQ(FontName(*w.Get("RadioGroup1")), "Verdana");
}

} // namespace
} // namespace rz
