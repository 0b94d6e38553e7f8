// SPDX-License-Identifier: GPL-3.0-or-later
#include "tpanel.h"

#include <QPainter>

namespace rz {

TPanel::TPanel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::SetCaption(const QString& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    update();
}

void TPanel::SetColor(const QColor& color)
{
    color_ = color;
    // Children that show their parent's colour (labels, check box, radio
    // group) paint nothing behind themselves, but the palette is what
    // auto-filled children would take.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    update();
}

void TPanel::SetBevelOuter(TBevelCut bevel)
{
    bevel_ = bevel;
    update();
}

void TPanel::SetFontColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, color_);
    QRect inner = all;
    if (bevel_ == TBevelCut::bvRaised && all.width() > 1 && all.height() > 1) {
        // Light on the top and left edges, shadow on the bottom and right.
        painter.setPen(Qt::white);
        painter.drawLine(all.left(), all.top(), all.right() - 1, all.top());
        painter.drawLine(all.left(), all.top(), all.left(), all.bottom() - 1);
        painter.setPen(QColor(0xA0, 0xA0, 0xA0));
        painter.drawLine(all.left(), all.bottom(), all.right(), all.bottom());
        painter.drawLine(all.right(), all.top(), all.right(), all.bottom());
        inner.adjust(1, 1, -1, -1);
    }
    if (caption_.isEmpty())
        return;
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setClipRect(inner);
    painter.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

} // namespace rz
