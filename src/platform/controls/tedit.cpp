#include "tedit.h"

namespace rz {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

void TEdit::SetText(const QString& text)
{
    if (text != QLineEdit::text())
        setText(text);
}

} // namespace rz
