// SPDX-License-Identifier: GPL-3.0-or-later
// A freshly built main window on the offscreen platform, shown and active,
// with the error report replaced by a recorder.
#pragma once

#include "platform/controls/application.h"
#include "app/tform1.h"
#include "triangle/numtext.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <memory>
#include <vector>

namespace rz::test {

struct Report {
    QString caption;
    QString text;
    bool duringPaint = false;  // the drawing area was in its paint event
};

// What the screen shows of `widget` (of the window's backing store, as
// the platform hands it to the screen), in device pixels: unlike
// QWidget::grab, which paints the widget anew, nothing of it is painted.
inline QImage OnScreen(const QWidget& widget)
{
    const QWidget* window = widget.window();
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app_ = std::make_unique<TApplication>();
        app_->SetTitle("Rechtwinkliges Zuvazaz");
        app_->SetErrorReport([this](const QString& caption, const QString& text) {
            reports_.push_back({caption, text, form_ && form_->PaintBox1->InPaint()});
        });
        form_ = std::make_unique<TForm1>();
        // The point, whatever the regional settings of the run.
        form_->SetNumberFormat(NumberFormat());
        form_->show();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        QApplication::processEvents();
    }

    void TearDown() override
    {
        form_.reset();
        app_.reset();
    }

    // The scale of the window's last recalculation; -1 when it failed.
    std::int32_t LastScale() const
    {
        const Result* last = form_->Engine().Last();
        return last != nullptr ? last->values.scale : -1;
    }

    // What the drawing area shows at `p`, in its own coordinates.
    QColor AreaPixel(QPoint p) const { return form_->PaintBox1->Surface().pixelColor(p); }

    // A repaint of the drawing area as the window system asks for one, with
    // everything it queued handled afterwards.
    void Repaint()
    {
        form_->PaintBox1->repaint();
        QApplication::processEvents();
    }

    std::vector<QString> ReportTexts() const
    {
        std::vector<QString> texts;
        for (const Report& r : reports_)
            texts.push_back(r.text);
        return texts;
    }

    std::vector<QString> ValueCaptions() const
    {
        std::vector<QString> captions;
        for (const ValueRow& row : kValueRows)
            captions.push_back(form_->ValueLabel(row.value).Caption());
        return captions;
    }

    std::unique_ptr<TApplication> app_;
    std::unique_ptr<TForm1> form_;
    std::vector<Report> reports_;
};

// The values of legs 3 and 4: c, area, alpha, beta, h, p, q.
inline const std::vector<QString> kValues34 = {"5", "6", "36.87°", "53.13°", "2.4", "1.8", "3.2"};

// Interior points of the shapes for legs 3 and 4 at scale 40 on the 791 x 612
// area: A (296, 327), B (496, 327), C (424, 231), bottom edge 527.
inline constexpr QPoint kInTriangle{410, 300};  // left of the height line x = 424
inline constexpr QPoint kInSquareA{508, 243};
inline constexpr QPoint kInSquareB{312, 215};
inline constexpr QPoint kInSquareCLeft{360, 427};   // rectangle c*q when ticked
inline constexpr QPoint kInSquareCRight{460, 427};  // rectangle c*p when ticked
inline constexpr QPoint kBackground{20, 20};

inline const QColor kYellow{255, 255, 0};
inline const QColor kRed{255, 0, 0};
inline const QColor kGreen{0, 128, 0};
inline const QColor kBlue{0, 0, 255};
inline const QColor kWhite{255, 255, 255};

} // namespace rz::test
