// SPDX-License-Identifier: GPL-3.0-or-later
// Static text that sizes itself to its caption and shows its parent's colour
// behind it. Plain text: no markup, no mnemonics.
#pragma once

#include "control_text.h"

#include <QLabel>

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
};

} // namespace rz
