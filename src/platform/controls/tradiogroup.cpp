// SPDX-License-Identifier: GPL-3.0-or-later
#include "tradiogroup.h"

#include <QEvent>
#include <QPainter>
#include <QStylePainter>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <QRadioButton>

namespace rz {

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent)
{
    setFlat(false);
    // The group itself takes no focus; its selected item does.
    setFocusPolicy(Qt::NoFocus);
}

namespace {

// An item: a click anywhere on its row counts, also right of its caption.
class GroupItem final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

QStringList TRadioGroup::Items() const
{
    QStringList items;
    for (const QRadioButton* button : buttons_)
        items.append(button->text());
    return items;
}

void TRadioGroup::SetItems(const QStringList& items)
{
    updating_ = true;
    for (QRadioButton* button : buttons_)
        delete button;
    buttons_.clear();
    itemIndex_ = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new GroupItem(items[i], this);
        button->setAutoExclusive(true);
        connect(button, &QRadioButton::toggled, this,
                [this, i](bool checked) { ButtonToggled(i, checked); });
        button->show();
        buttons_.push_back(button);
    }
    updating_ = false;
    ArrangeButtons();
    UpdateTabStops();
}

void TRadioGroup::SetItem(int index, const QString& text)
{
    if (index < 0 || index >= ItemCount())
        return;
    // Only the button's text changes: its checked state, and with it the
    // selection, stay as they are, so no toggled signal comes.
    buttons_[static_cast<std::size_t>(index)]->setText(text);
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index < 0 || index >= ItemCount())
        index = -1;
    if (index == itemIndex_)
        return;
    if (index >= 0) {
        // Checking the new button unchecks the old one; the toggled signal
        // sets itemIndex_ and raises OnClick.
        buttons_[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    QRadioButton* old = buttons_[static_cast<std::size_t>(itemIndex_)];
    updating_ = true;
    old->setAutoExclusive(false);
    old->setChecked(false);
    old->setAutoExclusive(true);
    updating_ = false;
    itemIndex_ = -1;
    UpdateTabStops();
    if (OnClick)
        OnClick();
}

QRadioButton* TRadioGroup::ItemButton(int index) const
{
    if (index < 0 || index >= ItemCount())
        return nullptr;
    return buttons_[static_cast<std::size_t>(index)];
}

void TRadioGroup::ButtonToggled(int index, bool checked)
{
    if (!checked || updating_ || index == itemIndex_)
        return;
    itemIndex_ = index;
    UpdateTabStops();
    if (OnClick)
        OnClick();
}

// The style's caption and focus, without its frame, which some styles fill
// with a shade of their own; the frame is a line round a transparent inside.
void TRadioGroup::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect frame = FrameLine(option);
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Window).darker(140));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ArrangeButtons();
}

// Where the frame's line is drawn: the style's frame, its top below the
// caption, as the style's own frame runs.
QRect TRadioGroup::FrameLine(const QStyleOptionGroupBox& option) const
{
    QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    if (!title().isEmpty()) {
        const QRect label = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        frame.setTop(std::max(frame.top(), label.bottom() + 4));
    }
    return frame;
}

// One column: the buttons share the height inside the frame evenly, 8 pixels
// in from the left edge, the remainder of the division split above and
// below. The frame is where the style draws it, below or through the caption;
// the buttons start below its line also where the style's contents would
// begin on it (some zoomed fonts).
void TRadioGroup::ArrangeButtons()
{
    const int count = ItemCount();
    if (count == 0)
        return;
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QRect inside = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    inside.setTop(std::max(inside.top(), FrameLine(option).top()));
    const int room = std::max(0, inside.height() - 2);
    const int buttonHeight = room / count;
    const int top = inside.top() + 1 + (room % count) / 2;
    const int buttonWidth = std::max(0, width() - 10);
    for (int i = 0; i < count; ++i)
        buttons_[static_cast<std::size_t>(i)]->setGeometry(8, top + i * buttonHeight, buttonWidth,
                                                           buttonHeight);
}

// The Tab key reaches the group at its selected item only (at the first
// item while none is selected); the arrow keys move between the items.
void TRadioGroup::UpdateTabStops()
{
    const int tabItem = itemIndex_ >= 0 ? itemIndex_ : 0;
    for (int i = 0; i < ItemCount(); ++i)
        buttons_[static_cast<std::size_t>(i)]->setFocusPolicy(i == tabItem ? Qt::StrongFocus
                                                                           : Qt::ClickFocus);
}

} // namespace rz
