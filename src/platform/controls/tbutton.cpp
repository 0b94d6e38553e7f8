// SPDX-License-Identifier: GPL-3.0-or-later
#include "tbutton.h"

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

} // namespace rz
