// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line text field. OnChange runs after every change of the text, typed
// or set by the program (SetText with a different text, the up-down control).
// The field selects all of its text when it receives the focus, except when
// it is clicked into: by Tab or Shift+Tab, when the program gives it the
// focus, and when its window first becomes active with the focus in it, so
// that what the user types replaces the text. A window that becomes active
// again gives the focus back without changing the selection.
#pragma once

#include <QLineEdit>

#include <functional>

namespace rz {

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // Setting the text it already holds is no change and raises no OnChange.
    void SetText(const QString& text);

    std::function<void()> OnChange;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool hadFocus_ = false;
};

} // namespace rz
