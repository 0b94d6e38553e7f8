// SPDX-License-Identifier: GPL-3.0-or-later
// A pair of vertical arrow buttons bound to a text field (its associate).
//
// The position lies in Min..Max and moves by Increment (one); it stops at
// either end (no wrapping), and a step beyond an end changes nothing. Every change of the
// position writes it into the associate as decimal text (which raises the
// associate's OnChange). The Up and Down keys step it while the associate has
// the focus. Text typed into the associate that is a whole number within
// Min..Max becomes the position; any other text leaves the last position.
#pragma once

#include <QWidget>

#include <cstdint>

class QToolButton;

namespace rz {

class TEdit;

// The dynamic property of an associate that holds its up-down (a QObject*).
inline constexpr char kUpDownProperty[] = "rz_upDown";

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    // Binds the control to `edit` and writes the position into it.
    void SetAssociate(TEdit* edit);
    TEdit* Associate() const { return associate_; }

    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetMin(int min);
    void SetMax(int max);
    // One step moves the position by one.
    static constexpr int kIncrement = 1;
    int Increment() const { return kIncrement; }

    // The position as a signed 16-bit value. Reads the associate's text first,
    // so a valid number typed there is seen even before its change event ends.
    std::int16_t Position() const;
    // Clamped to Min..Max; a different value is written into the associate.
    void SetPosition(int position);

    // What one click on an arrow does: steps > 0 up, < 0 down.
    void Step(int steps);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SyncFromText() const;
    void WritePosition();

    TEdit* associate_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    mutable int position_ = 0;
};

} // namespace rz
