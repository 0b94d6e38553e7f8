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
        resize(*known);
        return;
    }
    adjustSize();
    // The store is emptied whole: with 1024 sizes held, the next new caption clears them and is
    // then the only entry.
    if (sizes_.size() >= kKeptSizes)
        sizes_.clear();
    sizes_.insert(caption, size());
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
