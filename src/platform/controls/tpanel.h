// SPDX-License-Identifier: GPL-3.0-or-later
// A container that paints its colour, an optional one-pixel raised bevel and
// its caption on one line, centred both ways and clipped to the panel.
#pragma once

#include "control_text.h"

#include <QColor>
#include <QWidget>

namespace rz {

enum class TBevelCut { bvNone, bvRaised };

class TPanel : public QWidget, public TCaptionedControl {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

    QString Caption() const override { return caption_; }
    void SetCaption(const QString& caption) override;

    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

    TBevelCut BevelOuter() const { return bevel_; }
    void SetBevelOuter(TBevelCut bevel);

    // The caption's colour (the font colour).
    void SetFontColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor color_{0xF0, 0xF0, 0xF0};
    TBevelCut bevel_ = TBevelCut::bvRaised;
};

} // namespace rz
