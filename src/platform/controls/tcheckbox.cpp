// SPDX-License-Identifier: GPL-3.0-or-later
#include "tcheckbox.h"

namespace rz {

// Routes toggled, not clicked, to OnClick, so SetChecked with the present state raises nothing.
TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::toggled, this, [this] {
        if (OnClick)
            OnClick();
    });
}

} // namespace rz
