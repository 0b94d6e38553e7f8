// SPDX-License-Identifier: GPL-3.0-or-later
// A push button. OnClick runs on every click, by mouse or keyboard.
#pragma once

#include "control_text.h"

#include <QPushButton>

#include <functional>

namespace rz {

class TButton : public QPushButton, public TCaptionedControl {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);

    QString Caption() const override { return text(); }
    void SetCaption(const QString& caption) override { setText(caption); }

    std::function<void()> OnClick;
};

} // namespace rz
