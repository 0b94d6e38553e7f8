// SPDX-License-Identifier: GPL-3.0-or-later
#include "tedit.h"

#include <QFocusEvent>

namespace rz {

// Passes text changes on to OnChange and decides, each time the focus arrives, whether to select
// all the text.
TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Read before the flag is set. A first focus by mouse click also counts, so a later window
    // activation keeps the selection.
    const bool firstFocus = !hadFocus_;
    hadFocus_ = true;
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        return;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        // The window, or a menu over it, hands the focus back.
        if (!firstFocus)
            return;
        break;
    default:
        break;
    }
    selectAll();
}

void TEdit::SetText(const QString& text)
{
    // Even with equal text, setText would drop the selection and move the cursor to the end.
    if (text != QLineEdit::text())
        setText(text);
}

} // namespace rz
