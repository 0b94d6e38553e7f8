// A one-line text field. OnChange runs after every change of the text, typed
// or set by the program (SetText with a different text, the up-down control).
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
};

} // namespace rz
