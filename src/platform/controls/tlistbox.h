// SPDX-License-Identifier: GPL-3.0-or-later
// A list of byte strings that is never shown (the window keeps its text table
// in one). The strings are held exactly as given: no decoding happens here.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

namespace rz {

class TListBox : public QWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);

    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items) { items_ = std::move(items); }
    int Count() const { return static_cast<int>(items_.size()); }
    // Item `index` (0-based); throws rz::Exception "Listenindex überschreitet
    // das Maximum (n)" when out of range.
    const std::string& Item(int index) const;

    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height) { itemHeight_ = height; }

private:
    std::vector<std::string> items_;
    int itemHeight_ = 14;
};

} // namespace rz
