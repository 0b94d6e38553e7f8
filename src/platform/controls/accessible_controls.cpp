// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_controls.h"

#include "tedit.h"
#include "tradiogroup.h"
#include "tpaintbox.h"
#include "tpanel.h"
#include "tupdown.h"

#include <QAccessibleWidget>

#include <algorithm>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>

namespace rz {

namespace {

// Supplies Qt's accessibility layer with interfaces for five kinds of control.
// InstallAccessibleControls registers ControlInterface as a factory; Qt calls it with a class name
// and an object and gets back the wrapper for that class, or null. The wrappers add no data
// members, so what they report follows the control's present caption, text or position. The field
// and the up-down are linked both ways: the field finds its up-down through a property, the
// up-down finds the field through Associate(), and each names the other as a relation. The field's
// three offset methods rely on Boundaries to cut the text into units.
class AccessiblePanel final : public QAccessibleWidget {
public:
    explicit AccessiblePanel(TPanel* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    QAccessible::Role role() const override
    {
        // Decided on each request, so a caption set later changes the role without a new
        // interface; the role given to the constructor is not what callers see.
        return Panel().Caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        // An accessibleName() set on the widget wins over the caption; the other kinds of text go
        // to the base class.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Panel().Caption();
        return QAccessibleWidget::text(t);
    }

private:
    const TPanel& Panel() const { return *static_cast<const TPanel*>(widget()); }
};

// Its name and description are set by the window from what it draws.
class AccessibleDrawingArea final : public QAccessibleWidget {
public:
    explicit AccessibleDrawingArea(TPaintBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}
};

class AccessibleUpDown final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleUpDown(TUpDown* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast must come before the conversion to void*: with several base classes each
        // interface sits at its own address, and Qt casts the pointer straight back to the
        // interface it asked for. A bare this would point at the wrong base.
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override { return int(UpDown().Position()); }
    // What a click on the arrows could reach: clamped to Min..Max.
    void setCurrentValue(const QVariant& value) override { UpDown().SetPosition(value.toInt()); }
    QVariant maximumValue() const override { return UpDown().Max(); }
    QVariant minimumValue() const override { return UpDown().Min(); }
    QVariant minimumStepSize() const override { return UpDown().Increment(); }

    QStringList actionNames() const override
    {
        // Replaces the base class's list instead of extending it. doAction answers to exactly
        // these two names, so the two methods have to change together.
        return {increaseAction(), decreaseAction()};
    }
    void doAction(const QString& action) override
    {
        if (action == increaseAction())
            UpDown().Step(1);
        else if (action == decreaseAction())
            UpDown().Step(-1);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        // match is a bit mask, so one call can ask for several relations. The entry mirrors the
        // one in AccessibleEdit::relations, which reports this up-down as the Controller.
        if ((match & QAccessible::Controlled) && UpDown().Associate() != nullptr) {
            if (QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(UpDown().Associate()))
                found.append({edit, QAccessible::Controlled});
        }
        return found;
    }

private:
    TUpDown& UpDown() const { return *static_cast<TUpDown*>(widget()); }
};


// A single-line field. Its text interface gives one attribute run over the
// whole text (with the language of the field's locale), so a screen reader
// reads the text to its last character. With an up-down bound to it (the
// scale) it is a spin control: its value is the up-down's position, its
// range Min..Max, and Up and Down step it.
class AccessibleEdit final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface,
                             public QAccessibleValueInterface {
public:
    explicit AccessibleEdit(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QAccessible::Role role() const override
    {
        return UpDown() != nullptr ? QAccessible::SpinBox : QAccessible::EditableText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (Edit().isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Edit().text();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        // Offered only while an up-down is bound. The value methods below dereference UpDown()
        // without a test of their own and depend on this condition, which is also the one that
        // makes role() a SpinBox.
        if (t == QAccessible::ValueInterface && UpDown() != nullptr)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Controller) && UpDown() != nullptr) {
            if (QAccessibleInterface* upDown = QAccessible::queryAccessibleInterface(UpDown()))
                found.append({upDown, QAccessible::Controller});
        }
        return found;
    }

    // Text
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // A line edit has at most one selection, so index 0 is the only valid one; for others, or
        // with nothing selected, both ends stay 0. The end is exclusive.
        if (index == 0 && Edit().hasSelectedText()) {
            *start = int(Edit().selectionStart());
            *end = *start + int(Edit().selectedText().size());
        }
    }
    int selectionCount() const override { return Edit().hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            Edit().deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        // The interface passes an exclusive end, the line edit wants a length: 2 to 5 becomes
        // start 2, length 3.
        if (index == 0)
            Edit().setSelection(start, end - start);
    }
    int cursorPosition() const override { return int(Edit().cursorPosition()); }
    void setCursorPosition(int position) override { Edit().setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        const QString all = Edit().text();
        // start is clamped first because it is the lower bound for end, and std::clamp needs its
        // bounds in order. With five characters, (9, 2) becomes (5, 5) and gives an empty text;
        // (1, -1) reads from 1 to the end.
        start = std::clamp(start, 0, int(all.size()));
        end = end < 0 ? int(all.size()) : std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(Edit().text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString all = Edit().text();
        const QRect area = TextArea();
        const QFontMetrics metrics(Edit().font());
        const int x = area.left() + metrics.horizontalAdvance(all.left(offset));
        // The offset just past the last character has no glyph, so its rectangle has no width and
        // marks only the place.
        const int width = offset < all.size() ? metrics.horizontalAdvance(all.at(offset)) : 0;
        const QRect local(x, area.top(), width, area.height());
        return QRect(Edit().mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = Edit().mapFromGlobal(point);
        const QString all = Edit().text();
        const QFontMetrics metrics(Edit().font());
        const int x = local.x() - TextArea().left();
        for (int i = 0; i < all.size(); ++i) {
            // Finds the first character whose right edge lies beyond the point. With glyphs 10
            // pixels wide, x = 25 fails against 10 and 20, passes against 30 and gives offset 2. A
            // point past the text gives the character count.
            if (x < metrics.horizontalAdvance(all.left(i + 1)))
                return i;
        }
        return int(all.size());
    }
    void scrollToSubstring(int start, int) override { Edit().setCursorPosition(start); }
    QString attributes(int offset, int* start, int* end) const override
    {
        const int count = characterCount();
        // An offset equal to the count is accepted: it is the cursor's place after the last
        // character and belongs to the same run.
        if (offset < 0 || offset > count) {
            *start = *end = -1;
            return {};
        }
        *start = 0;
        *end = count;
        return QStringLiteral("language:%1;").arg(Edit().locale().bcp47Name());
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override
    {
        int s = 0, e = 0;
        // Finds the unit around offset first, then the unit holding the character just before it.
        // By words in "ab cd", offset 4 lies in 3 to 5, so position 2 is looked up next and gives
        // "ab " from 0 to 3.
        Boundaries(offset, type, &s, &e);
        if (s <= 0)
            return Empty(start, end);
        Boundaries(s - 1, type, start, end);
        return text(*start, *end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override
    {
        int s = 0, e = 0;
        Boundaries(offset, type, &s, &e);
        // A unit that reaches the end of the text has none after it. Otherwise e is the first
        // position of the next unit: by words in "ab cd", offset 1 gives 0 to 3, and the lookup at
        // 3 gives "cd".
        if (e >= characterCount() || e <= offset)
            return Empty(start, end);
        Boundaries(e, type, start, end);
        return text(*start, *end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override
    {
        Boundaries(offset, type, start, end);
        return text(*start, *end);
    }

    // Editable text
    void deleteText(int start, int end) override
    {
        QString all = Edit().text();
        // Edits a copy and sets it back whole. The end is exclusive: removing 2 to 4 from "abcdef"
        // leaves "abef".
        all.remove(start, end - start);
        Edit().setText(all);
    }
    void insertText(int offset, const QString& text) override
    {
        QString all = Edit().text();
        all.insert(offset, text);
        Edit().setText(all);
    }
    void replaceText(int start, int end, const QString& text) override
    {
        QString all = Edit().text();
        // One replacement on the copy means the field changes once, without showing the text with
        // the old part gone and the new one not yet in.
        all.replace(start, end - start, text);
        Edit().setText(all);
    }

    // Value (the scale)
    QVariant currentValue() const override { return int(UpDown()->Position()); }
    void setCurrentValue(const QVariant& value) override { UpDown()->SetPosition(value.toInt()); }
    QVariant maximumValue() const override { return UpDown()->Max(); }
    QVariant minimumValue() const override { return UpDown()->Min(); }
    QVariant minimumStepSize() const override { return UpDown()->Increment(); }

private:
    TEdit& Edit() const { return *static_cast<TEdit*>(widget()); }
    TUpDown* UpDown() const
    {
        // Null when the property is unset or holds something other than a TUpDown. Looked up on
        // each call, so binding an up-down later takes effect at once.
        return qobject_cast<TUpDown*>(Edit().property(kUpDownProperty).value<QObject*>());
    }
    // characterRect and offsetAtPoint both measure from the left edge of this rectangle; they
    // agree with each other only as long as they share it.
    QRect TextArea() const
    {
        QStyleOptionFrame option;
        option.initFrom(&Edit());
        QRect area = Edit().style()->subElementRect(QStyle::SE_LineEditContents, &option, &Edit());
        const QMargins margins = Edit().textMargins();
        return area.marginsRemoved(margins);
    }
    // The answer for "no such unit". Callers return it directly, since text(-1, -1) would take the
    // negative end as the end of the text and give all of it.
    static QString Empty(int* start, int* end)
    {
        *start = *end = -1;
        return {};
    }
    // The unit of `type` around `offset`: a character, a word (with the
    // spaces after it), or else the whole line.
    void Boundaries(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const
    {
        const QString all = Edit().text();
        const int count = int(all.size());
        offset = std::clamp(offset, 0, count);
        if (type == QAccessible::CharBoundary) {
            *start = offset;
            *end = std::min(offset + 1, count);
            return;
        }
        if (type != QAccessible::WordBoundary) {
            *start = 0;
            *end = count;
            return;
        }
        QTextBoundaryFinder words(QTextBoundaryFinder::Word, all);
        words.setPosition(std::min(offset, count));
        int s = offset;
        // A position inside a word or right behind its last letter counts as that word, so the
        // start is sought backwards. In "ab cd", 4 goes back to 3 and 2 goes back to 0, while 3,
        // where "cd" starts, stays.
        if (!words.isAtBoundary() || (words.boundaryReasons() & QTextBoundaryFinder::EndOfItem))
            s = int(words.toPreviousBoundary());
        if (s < 0)
            s = 0;
        words.setPosition(s);
        // Gives -1 when no boundary follows, as in an empty text. The loop then does not run, and
        // the end becomes the character count.
        int e = int(words.toNextBoundary());
        // The spaces after a word belong to it.
        while (e >= 0 && e < count && all.at(e).isSpace())
            ++e;
        *start = s;
        *end = e < 0 ? count : e;
    }
};

// The language group: its name (the group's caption) labels each of its
// items, so a screen reader says it once as it enters the group. As a
// grouping of its own the group's name would be said before that as well
// ("Sprache panel. Sprache. Deutsch."): it is a section, which a screen
// reader passes over as mere layout.
class AccessibleRadioGroup final : public QAccessibleWidget {
public:
    explicit AccessibleRadioGroup(TRadioGroup* group) : QAccessibleWidget(group, QAccessible::Section) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const TRadioGroup*>(widget())->Caption();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* ControlInterface(const QString& className, QObject* object)
{
    // The names are those of the meta-objects, namespace included. Qt asks with the object's own
    // class first and then with its base classes, so a match means the object is of that class or
    // derived from it, which is what makes the static_cast valid. Qt takes over the new interface.
    if (className == QLatin1String("rz::TPanel"))
        return new AccessiblePanel(static_cast<TPanel*>(object));
    if (className == QLatin1String("rz::TPaintBox"))
        return new AccessibleDrawingArea(static_cast<TPaintBox*>(object));
    if (className == QLatin1String("rz::TRadioGroup"))
        return new AccessibleRadioGroup(static_cast<TRadioGroup*>(object));
    if (className == QLatin1String("rz::TEdit"))
        return new AccessibleEdit(static_cast<TEdit*>(object));
    if (className == QLatin1String("rz::TUpDown"))
        return new AccessibleUpDown(static_cast<TUpDown*>(object));
    // Null tells Qt that this factory does not serve the class, and the search goes on.
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    // The initializer of a local static runs once, on the first call, even if several threads
    // arrive together.
    static const bool installed = [] {
        QAccessible::installFactory(ControlInterface);
        return true;
    }();
    (void)installed;
}

} // namespace rz
