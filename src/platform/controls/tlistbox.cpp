#include "tlistbox.h"

#include "errors/errors.h"

#include <charconv>

namespace rz {

TListBox::TListBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

const std::string& TListBox::Item(int index) const
{
    if (index < 0 || index >= Count()) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
        throw Exception("Listenindex überschreitet das Maximum (" + std::string(digits, end) + ")");
    }
    return items_[static_cast<std::size_t>(index)];
}

} // namespace rz
