// SPDX-License-Identifier: GPL-3.0-or-later
// A push button. OnClick runs on every click, by mouse or keyboard. Where
// the style's room for the caption inside its frame is lower than a line of
// the button's font (a zoomed window at a small size: the styles' margins do
// not shrink with the font), the caption gets a line's height, centred in
// the button, so that no descender is cut; otherwise the style draws the
// button as it is.
#pragma once

#include "control_text.h"

#include <QPushButton>

class QStyleOptionButton;
class QStylePainter;

#include <functional>

namespace rz {

class TButton : public QPushButton, public TCaptionedControl {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);

    QString Caption() const override { return text(); }
    void SetCaption(const QString& caption) override { setText(caption); }

    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawFocus(QStylePainter& painter, const QStyleOptionButton& option) const;
};

} // namespace rz
