#include "tcheckbox.h"

namespace rz {

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::toggled, this, [this] {
        if (OnClick)
            OnClick();
    });
}

} // namespace rz
