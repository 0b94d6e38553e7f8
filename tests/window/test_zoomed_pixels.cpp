// SPDX-License-Identifier: GPL-3.0-or-later
// What the zoomed window shows, read from its rendered pixels alone (no
// drawing of the figure or of a control is called to compare with): the
// figure's lengths and place at every zoom.
#include "window_fixture.h"

#include "app/form_zoom.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

#include <QImage>

#include <cmath>
#include <string>
#include <vector>

namespace rz::test {
namespace {

// The columns of the first and the last pixel in row `y` that is not white,
// (-1, -1) for a white row.
std::pair<int, int> InkInRow(const QImage& image, int y)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) != kWhite) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

// The rows of the first and the last pixel in column `x` of colour `colour`.
std::pair<int, int> ColourInColumn(const QImage& image, int x, const QColor& colour)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) == colour) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    return {first, last};
}

// The bounding box of the pixels of one colour.
QRect ColourBox(const QImage& image, const QColor& colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

class ZoomedFigureTest : public WindowTest, public ::testing::WithParamInterface<double> {};

// Legs 3 and 4 at scale 40 on the 791 x 612 area: the hypotenuse is 200
// pixels long from A (296, 327) to B (496, 327), the square over it reaches
// down to row 527, the triangle's apex C is at (424, 231). Zoomed, every
// length is the zoom's multiple, in the area's own (screen) pixels.
TEST_P(ZoomedFigureTest, TheFigureIsDrawnAtTheZoomsSize)
{
    const double z = GetParam();
    form_->SetZoom(z);
    QApplication::processEvents();
    const QImage shown = OnScreen(*form_->PaintBox1);
    ASSERT_EQ(shown.size(), form_->PaintBox1->size() * form_->PaintBox1->devicePixelRatioF());
    // The figure drawn anew for the zoom is the one a recalculation draws.
    Repaint();
    EXPECT_EQ(OnScreen(*form_->PaintBox1), shown);
    const double px = z * form_->PaintBox1->devicePixelRatioF();

    // The row through the middle of the square over c holds nothing but
    // that square, outline to outline as wide as the hypotenuse is long.
    const auto [left, right] = InkInRow(shown, static_cast<int>(std::lround(427 * px)));
    ASSERT_GE(left, 0) << "nothing drawn";
    EXPECT_NEAR(right - left, 200 * px, 1.5) << "from " << left << " to " << right;
    EXPECT_NEAR(left, 296 * px, 1.5);
    EXPECT_EQ(shown.pixelColor((left + right) / 2, static_cast<int>(std::lround(427 * px))), kBlue);
    // Centred across the area, as at the layout's size.
    EXPECT_NEAR((left + right) / 2.0, shown.width() / 2.0, 1.5);

    // The square reaches down to row 527, not cut off by the area's edge.
    const auto [top, bottom] = ColourInColumn(shown, static_cast<int>(std::lround(360 * px)), kBlue);
    EXPECT_NEAR(top, 328 * px, 1.5);
    EXPECT_NEAR(bottom, 526 * px, 1.5);
    EXPECT_LT(bottom + 2, shown.height());

    // The triangle itself: its yellow inside the box of its vertices A, B
    // and C, short of it by no more than its outline and the tips of its
    // acute corners (two pixels of the layout).
    const QRect yellow = ColourBox(shown, kYellow);
    const QRectF vertices(QPointF(296 * px, 231 * px), QPointF(496 * px, 327 * px));
    EXPECT_GE(yellow.left(), vertices.left() - 0.5);
    EXPECT_LE(yellow.left(), vertices.left() + 2 + 2 * px);
    EXPECT_LE(yellow.right(), vertices.right() + 0.5);
    EXPECT_GE(yellow.right(), vertices.right() - 2 - 2 * px);
    EXPECT_GE(yellow.top(), vertices.top() - 0.5);
    EXPECT_LE(yellow.top(), vertices.top() + 2 + 2 * px);
    EXPECT_LE(yellow.bottom(), vertices.bottom() + 0.5);
    EXPECT_GE(yellow.bottom(), vertices.bottom() - 2);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedFigureTest, ::testing::Values(0.8, 0.84, 0.9, 1.0, 1.25, 2.0));

// ---------------------------------------------------------------------------
// The controls at a zoom: each one's frame whole and its text inside it, read
// from what the screen shows of the panel, in device pixels.

int Lightness(QRgb c)
{
    return qGray(c);
}

// The device pixels of `rect` (logical, in the panel's coordinates): those
// whose centre lies inside it.
QRect DeviceInside(const QRectF& rect, qreal ratio)
{
    const auto edge = [ratio](double v) { return static_cast<int>(std::lround(v * ratio)); };
    return QRect(QPoint(edge(rect.left()), edge(rect.top())),
                 QPoint(edge(rect.left() + rect.width()) - 1, edge(rect.top() + rect.height()) - 1));
}

// The box of the pixels in `area` darker than `darkest`.
QRect InkBox(const QImage& image, const QRect& area, int darkest)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Lightness(image.pixel(x, y)) < darkest)
                box |= QRect(x, y, 1, 1);
    return box;
}

// True when every row of the middle half of `area` has a pixel of the frame
// (darker than the panel's and the field's light colours) among the `depth`
// columns at its right (or left) edge.
bool FrameAtEdge(const QImage& image, const QRect& area, bool right, int depth)
{
    const int frameLight = 215;
    for (int y = area.top() + area.height() / 4; y <= area.bottom() - area.height() / 4; ++y) {
        bool found = false;
        for (int i = 0; i < depth && !found; ++i) {
            const int x = right ? area.right() - i : area.left() + i;
            found = Lightness(image.pixel(x, y)) < frameLight;
        }
        if (!found)
            return false;
    }
    return true;
}

// The problems of the controls of Panel1 as the screen shows them at the
// present zoom: frames cut at an edge, texts cut or outside their frames,
// indicators that did not grow with their captions. Empty when all is well.
std::vector<std::string> ControlFaults(TForm1& form)
{
    std::vector<std::string> faults;
    // The panel and its controls painted into an image of the screen's
    // ratio (nothing in the panel recalculates when painted).
    const QImage panel = form.Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = form.Panel1->devicePixelRatioF();
    const auto fault = [&](const QWidget& w, const std::string& what) {
        faults.push_back((w.objectName().isEmpty() ? static_cast<const QAbstractButton&>(w).text().toStdString() : w.objectName().toStdString()) + ": " + what);
    };
    // A text is whole when its ink keeps off the edges of the room it has:
    // a text cut by its control's edge or running into its frame reaches
    // them. The light edges of smoothed glyphs count as ink too.
    const auto textFits = [&](const QWidget& w, const QRect& room) {
        const QRect ink = InkBox(panel, room, 200);
        if (ink.isEmpty()) {
            fault(w, "no text");
            return;
        }
        if (ink.left() <= room.left() || ink.right() >= room.right() || ink.top() <= room.top() ||
            ink.bottom() >= room.bottom())
            fault(w, "text cut or on the frame: ink " + std::to_string(ink.left()) + ".." + std::to_string(ink.right()) +
                         ", " + std::to_string(ink.top()) + ".." + std::to_string(ink.bottom()) + " in " +
                         std::to_string(room.left()) + ".." + std::to_string(room.right()) + ", " +
                         std::to_string(room.top()) + ".." + std::to_string(room.bottom()));
    };
    const auto framed = [&](QWidget& w) {
        const QRect device = DeviceInside(QRectF(w.geometry()), ratio);
        if (!FrameAtEdge(panel, device, true, 2))
            fault(w, "right border missing");
        if (!FrameAtEdge(panel, device, false, 2))
            fault(w, "left border missing");
        // The text inside the frame: a device pixel or more inside each border.
        const int border = static_cast<int>(std::ceil(ratio)) + 1;
        textFits(w, device.adjusted(border, border, -border, -border));
    };
    for (TEdit* edit : {form.Edit1, form.Edit2, form.Edit3})
        framed(*edit);
    for (TButton* button : {form.Button1, form.Button2})
        framed(*button);

    // The box and the items: the caption whole inside the control, the
    // indicator as much larger than the application style's as the zoom.
    std::vector<QAbstractButton*> indicated{form.CheckBox1};
    for (int i = 0; i < form.RadioGroup1->ItemCount(); ++i)
        indicated.push_back(form.RadioGroup1->ItemButton(i));
    for (QAbstractButton* b : indicated) {
        const QRect device = DeviceInside(QRectF(QRect(b->mapTo(form.Panel1, QPoint(0, 0)), b->size())), ratio);
        const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
        const int base = QApplication::style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                                                  : QStyle::PM_IndicatorWidth);
        const int indicator = std::max(1, zoom::Zoomed(base, form.Zoom()));
        // The indicator: the frame's pixels in the columns before the caption.
        const QRect box = InkBox(panel, QRect(device.left(), device.top(), qCeil(indicator * ratio) + 1,
                                              device.height()), 215);
        const double expected = indicator * ratio;
        if (std::min(box.width(), box.height()) < 0.85 * expected ||
            std::max(box.width(), box.height()) > 1.2 * expected + 2)
            fault(*b, "indicator " + std::to_string(box.width()) + "x" + std::to_string(box.height()) + " for " +
                          std::to_string(indicator * ratio));
        textFits(*b, QRect(QPoint(box.right() + 1, device.top()), device.bottomRight()));
        if (!form.Panel1->rect().contains(b->mapTo(form.Panel1, QPoint(b->width() - 1, b->height() - 1))))
            fault(*b, "outside the panel");
    }
    return faults;
}

// At every zoom from 80 % to 200 % in hundredths (the steps and the fits to
// a screen), and first at the zoom that a display scaled as this test's
// screen fits at (1366 x 768 at 125 %, 1920 x 1080 at 200 %, xfwm4's frame:
// 84 % and 74 %). The suite runs on screens of ratio 1, 1.25 and 2
// (QT_SCALE_FACTOR).
TEST_F(WindowTest, EveryControlWholeInsideItsFrameAtEveryZoom)
{
    // The focus on the figure: no control shows its focus or a selection.
    form_->PaintBox1->setFocus();
    const qreal ratio = form_->devicePixelRatioF();
    std::vector<double> zooms;
    const QMargins xfwm4(5, 29, 5, 5);
    if (std::abs(ratio - 1.25) < 1e-9)
        zooms.push_back(zoom::FitZoom(QSize(984, 684), xfwm4, QSize(1366 * 4 / 5, 768 * 4 / 5)));
    if (std::abs(ratio - 2) < 1e-9)
        zooms.push_back(zoom::FitZoom(QSize(984, 684), xfwm4, QSize(1920 / 2, 1080 / 2)));
    for (int hundredths = 80; hundredths <= 200; ++hundredths)
        zooms.push_back(hundredths / 100.0);
    for (double z : zooms) {
        form_->SetZoom(z);
        QApplication::processEvents();
        for (const std::string& f : ControlFaults(*form_))
            ADD_FAILURE() << "at " << z << " on a screen of ratio " << ratio << ": " << f;
    }
}

} // namespace
} // namespace rz::test

