// SPDX-License-Identifier: GPL-3.0-or-later
// What the zoomed window shows, read from its rendered pixels alone (no
// drawing of the figure or of a control is called to compare with): the
// figure's lengths and place at every zoom.
#include "window_fixture.h"

#include <QImage>

#include <cmath>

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

} // namespace
} // namespace rz::test
