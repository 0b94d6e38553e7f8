// SPDX-License-Identifier: GPL-3.0-or-later
// A check box with its caption to the right of the box. OnClick runs after
// every change of its state: by mouse, by keyboard or by SetChecked. A click
// anywhere on the control counts, also right of its caption.
#pragma once

#include "control_text.h"

#include <QCheckBox>

#include <functional>

namespace rz {

class TCheckBox : public QCheckBox, public TCaptionedControl {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget* parent = nullptr);

    QString Caption() const override { return text(); }
    void SetCaption(const QString& caption) override { setText(caption); }

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

    std::function<void()> OnClick;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace rz
