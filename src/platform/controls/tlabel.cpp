// SPDX-License-Identifier: GPL-3.0-or-later
#include "tlabel.h"

#include <QEvent>

namespace rz {

// Shows plain text and sizes itself to it, keeping each measured size by caption so that a
// repeated caption skips adjustSize.
TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
    setWordWrap(false);
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    if (const auto known = sizes_.constFind(caption); known != sizes_.cend()) {
        // A caption as wide as the one before it leaves the geometry as it is.
        if (size() != *known)
            resize(*known);
        return;
    }
    QSize measured;
    if (caption.isEmpty()) {
        // QLabel sizes an empty text otherwise than its one line.
        adjustSize();
        measured = size();
    } else {
        measured = CaptionExtent(caption);
        if (size() != measured)
            resize(measured);
    }
    if (sizes_.size() >= kKeptSizes)
        sizes_.clear();
    sizes_.insert(caption, measured);
}

// What adjustSize gives this label (plain text on one line, no margin, indent,
// frame or minimum size), by one layout of the text where QLabel lays it out
// three times for its size hints: the text's bounding box, left aligned, tabs
// expanded, in a box as large as QLabel measures it in.
QSize TLabel::CaptionExtent(const QString& caption)
{
    ensurePolished();
    constexpr int kBox = 2000;
    return fontMetrics().boundingRect(QRect(0, 0, kBox, kBox), Qt::AlignLeft | Qt::TextExpandTabs, caption).size();
}

void TLabel::changeEvent(QEvent* event)
{
    // Sizes measured in the old font or style no longer fit their captions.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        sizes_.clear();
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustSize();
}

} // namespace rz
