// SPDX-License-Identifier: GPL-3.0-or-later
#include "tbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace rz {

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            OnClick();
    });
}

void TButton::paintEvent(QPaintEvent* event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect label = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int line = option.fontMetrics.height();
    if (label.height() >= line || label.isEmpty()) {
        QPushButton::paintEvent(event);
        return;
    }
    // The parts the style's whole button is made of: frame, caption, focus.
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const int height = std::min(line, rect().height());
    label.setTop(rect().top() + (rect().height() - height) / 2);
    label.setHeight(height);
    QStyleOptionButton caption = option;
    caption.rect = label;
    painter.drawControl(QStyle::CE_PushButtonLabel, caption);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace rz
