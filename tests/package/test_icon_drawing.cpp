// SPDX-License-Identifier: GPL-3.0-or-later
// The scalable icon drawn by Qt's SVG renderer, as a desktop draws it, against
// the images of the same sizes: the same figure in the same places.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

const QString kIcons = QStringLiteral(RZ_ICON_DIR "/");

QImage ImageOfSize(int size)
{
    const QString name = size == 64 ? QStringLiteral("rechtwinkliges-zuvazaz.png")
                                    : QStringLiteral("rechtwinkliges-zuvazaz-%1.png").arg(size);
    return QImage(kIcons + name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Rendered(QSvgRenderer& svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return image;
}

// The largest difference of the four premultiplied channels.
int Difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

TEST(IconDrawing, IsTheFigureOfTheImagesAtEverySizeFrom64Up)
{
    QSvgRenderer svg(kIcons + QStringLiteral("rechtwinkliges-zuvazaz.svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 64, 64));
    // Up from 64 the images' outline grows with them, as the drawing's does.
    // Two anti-aliasing methods differ only in the shades along the edges: a
    // pixel of another colour (blue for green, or background for a shape)
    // differs by 128 levels or more in one channel.
    for (int size : {64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage expected = ImageOfSize(size);
        ASSERT_EQ(expected.size(), QSize(size, size));
        const QImage drawn = Rendered(svg, size);
        int close = 0;
        int largest = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int d = Difference(expected.pixel(x, y), drawn.pixel(x, y));
                close += d <= 8;
                largest = std::max(largest, d);
            }
        }
        EXPECT_LE(largest, 96);
        EXPECT_GE(close, size * size * 85 / 100) << "pixels within 8 levels";
    }
}

TEST(IconDrawing, EveryImageShowsTheFourColours)
{
    const QRgb colours[] = {qRgb(0, 0, 255), qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(255, 255, 0)};
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage image = ImageOfSize(size);
        ASSERT_EQ(image.size(), QSize(size, size));
        for (QRgb colour : colours) {
            bool found = false;
            for (int y = 0; y < size && !found; ++y)
                for (int x = 0; x < size && !found; ++x)
                    found = image.pixel(x, y) == colour;
            EXPECT_TRUE(found) << std::hex << colour;
        }
    }
}

} // namespace
