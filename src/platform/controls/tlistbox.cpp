// SPDX-License-Identifier: GPL-3.0-or-later
#include "tlistbox.h"

#include "errors/charconv.h"
#include "errors/errors.h"

namespace rz {

// Keeps a list of strings and takes no focus. Item returns a reference into the list, which
// SetItems or AddItem can invalidate.
TListBox::TListBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

const std::string& TListBox::Item(int index) const
{
    // With 3 items, indexes 0 to 2 pass and 3 throws; an empty list rejects every index.
    if (index < 0 || index >= Count()) {
        char digits[16];
        throw Exception("Listenindex überschreitet das Maximum (" + std::string(ToChars(digits, index)) + ")");
    }
    return items_[static_cast<std::size_t>(index)];
}

} // namespace rz
