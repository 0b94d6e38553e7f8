// SPDX-License-Identifier: GPL-3.0-or-later
#include "tbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace rz {

// Routes Qt's clicked signal to OnClick, which is read at each click and may be empty.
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
    const bool roomForCaption = label.height() >= line || label.isEmpty();
    // At a fractional device pixel ratio the Windows style (which draws the
    // system's theme in whole device pixels) rounds the frame's place and
    // size each on its own and may put its right edge one device pixel past
    // the button's, where it is cut off: there the frame is drawn one pixel
    // narrower. Styles that draw with Qt's painter need nothing of the kind.
    const qreal ratio = devicePixelRatioF();
    const bool fractional = ratio != std::floor(ratio) &&
                            style()->name().compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) == 0;
    if (roomForCaption && !fractional) {
        QPushButton::paintEvent(event);
        return;
    }
    // The parts the style's whole button is made of: frame, caption, focus.
    QStylePainter painter(this);
    QStyleOptionButton bevel = option;
    if (fractional)
        bevel.rect.setWidth(bevel.rect.width() - 1);
    painter.drawControl(QStyle::CE_PushButtonBevel, bevel);
    if (roomForCaption) {
        QStyleOptionButton caption = option;
        caption.rect = label;
        painter.drawControl(QStyle::CE_PushButtonLabel, caption);
        DrawFocus(painter, option);
        return;
    }
    const int height = std::min(line, rect().height());
    label.setTop(rect().top() + (rect().height() - height) / 2);
    label.setHeight(height);
    QStyleOptionButton caption = option;
    caption.rect = label;
    painter.drawControl(QStyle::CE_PushButtonLabel, caption);
    DrawFocus(painter, option);
}

void TButton::DrawFocus(QStylePainter& painter, const QStyleOptionButton& option) const
{
    if (!(option.state & QStyle::State_HasFocus))
        return;
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

} // namespace rz
