// SPDX-License-Identifier: GPL-3.0-or-later
// A framed group with a caption and one column of radio buttons, one of them
// selected (ItemIndex, -1 for none).
//
// OnClick runs when the selection changes, after ItemIndex has taken the new
// value: by mouse, by keyboard or by SetItemIndex with another index.
// Selecting the item that is already selected raises nothing, and neither
// does replacing item texts.
//
// The group draws its caption and a thin frame line; inside the frame it
// shows its parent's colour, as the items do.
#pragma once

#include "control_text.h"

#include <QGroupBox>
#include <QStringList>

#include <functional>
#include <vector>

class QRadioButton;

class QStyleOptionGroupBox;

namespace rz {

class TRadioGroup : public QGroupBox, public TCaptionedControl {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QString Caption() const override { return title(); }
    void SetCaption(const QString& caption) override { setTitle(caption); }

    QStringList Items() const;
    int ItemCount() const { return static_cast<int>(buttons_.size()); }
    // Replaces all items; the selection is cleared (ItemIndex -1), no OnClick.
    void SetItems(const QStringList& items);
    // Replaces the text of item `index` in place: the items keep their count
    // and the selection stays; no OnClick. An index out of range is ignored.
    void SetItem(int index, const QString& text);

    int ItemIndex() const { return itemIndex_; }
    // An index outside 0..ItemCount()-1 clears the selection.
    void SetItemIndex(int index);

    // The item button, for tests and focus handling.
    QRadioButton* ItemButton(int index) const;

    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ButtonToggled(int index, bool checked);
    void ArrangeButtons();
    QRect FrameLine(const QStyleOptionGroupBox& option) const;
    void UpdateTabStops();

    std::vector<QRadioButton*> buttons_;
    int itemIndex_ = -1;
    bool updating_ = false;
};

} // namespace rz
