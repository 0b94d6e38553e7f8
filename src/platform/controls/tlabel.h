// SPDX-License-Identifier: GPL-3.0-or-later
// Static text that sizes itself to its caption and shows its parent's colour
// behind it. Plain text: no markup, no mnemonics.
#pragma once

#include "control_text.h"

#include <QHash>
#include <QLabel>
#include <QSize>

namespace rz {

class TLabel : public QLabel, public TCaptionedControl {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const override { return text(); }
    // Resizes the label to the caption's extent in its font.
    void SetCaption(const QString& caption) override;

protected:
    // A new font also resizes the label.
    void changeEvent(QEvent* event) override;

private:
    QSize CaptionExtent(const QString& caption);

    // The sizes of the captions measured in the present font and style. The
    // animation shows the same values on every swing, out and back; each is
    // measured once. Emptied when the font or the style changes, and when
    // it holds kKeptSizes captions.
    static constexpr qsizetype kKeptSizes = 1024;
    QHash<QString, QSize> sizes_;
};

} // namespace rz
