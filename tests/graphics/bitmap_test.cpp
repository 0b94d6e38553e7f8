// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap's bookkeeping: copies of a bitmap, resizing, pixels that cannot
// be allocated, and the painter on a foreign device agreeing with the
// bitmap's own canvas.
#include "errors/errors.h"
#include "figure/figure.h"
#include "platform/graphics/qimage_bitmap.h"
#include "platform/graphics/qt_canvas.h"

#include <QPainter>
#include <QtMath>

#include <gtest/gtest.h>


namespace rz {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kMagenta = 0xFFFF00FF;

// A scene that leaves most of the bitmap in its background colour.
void DrawScene(TCanvas& c, int w, int h, TColor background)
{
    c.SetBrushColor(background);
    c.Rectangle(-1, -1, w + 1, h + 1);
    c.SetBrushColor(clGreen);
    const TPoint tri[3] = {{5, 4}, {30, 9}, {12, 25}};
    c.Polygon(tri, 3);
    c.MoveTo(40, 2);
    c.LineTo(44, 30);
    c.SetBrushColor(clYellow);
    c.Rectangle(20, 28, 35, 34);
}

QImage Placed(const QImage& source, QSize size, QPoint at, QRgb around)
{
    QImage out(size, QImage::Format_RGB32);
    out.fill(around);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(at, source);
    return out;
}

// Copies of a bitmap onto another bitmap and onto a painter's device: pixel
// for pixel what its image shows, wherever it is placed.
TEST(QImageBitmap, CopyOfPendingPixels)
{
    const QSize size(50, 36);
    for (const TColor background : {clWhite, clRed}) {
        for (const QPoint at : {QPoint(0, 0), QPoint(7, 3), QPoint(-9, -4), QPoint(30, 20)}) {
            QImageBitmap source;
            source.SetWidth(size.width());
            source.SetHeight(size.height());
            DrawScene(source.Canvas(), size.width(), size.height(), background);

            QImageBitmap onBitmap;
            onBitmap.SetWidth(size.width());
            onBitmap.SetHeight(size.height());
            onBitmap.Canvas().SetBrushColor(0xFF00FF);
            onBitmap.Canvas().Rectangle(-1, -1, size.width() + 1, size.height() + 1);
            onBitmap.Canvas().Draw(at.x(), at.y(), source);

            QImage device(size, QImage::Format_RGB32);
            device.fill(kMagenta);
            {
                QPainter painter(&device);
                QPainterCanvas canvas(painter, size);
                canvas.Draw(at.x(), at.y(), source);
            }

            const QImage expected = Placed(source.Image(), size, at, kMagenta);
            EXPECT_EQ(onBitmap.Image(), expected) << background << " at " << at.x() << "," << at.y();
            EXPECT_EQ(device, expected) << background << " at " << at.x() << "," << at.y();
        }
    }
}

// The box of the pixels that are not white (an empty box for none).
QRect InkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Below a ratio of 1 (a window zoomed out) a shape covers its share of the
// device pixels, as above 1: at 0.5 the rectangle from (20, 20) to (60, 40)
// covers the device pixels 10 to 29 and 10 to 19. A resize keeps it in its
// place, and a copy onto a bitmap of the same ratio is pixel for pixel,
// moved by the offset's share.
TEST(QImageBitmap, BelowRatioOneShapesCoverTheirShareOfTheDevicePixels)
{
    for (const qreal ratio : {0.5, 0.84}) {
        SCOPED_TRACE(ratio);
        QImageBitmap b(ratio);
        b.SetWidth(100);
        b.SetHeight(80);
        b.Canvas().SetBrushColor(clRed);
        b.Canvas().Rectangle(20, 20, 60, 40);
        const QSize device(qCeil(100 * ratio), qCeil(80 * ratio));
        EXPECT_EQ(b.Image().size(), device);
        const QRectF share(QPointF(20 * ratio, 20 * ratio), QPointF(60 * ratio, 40 * ratio));
        const QRect ink = InkBox(b.Image());
        EXPECT_NEAR(ink.left(), share.left(), 1);
        EXPECT_NEAR(ink.top(), share.top(), 1);
        EXPECT_NEAR(ink.right() + 1, share.right(), 1);
        EXPECT_NEAR(ink.bottom() + 1, share.bottom(), 1);
        EXPECT_EQ(b.Image().pixel(qFloor(40 * ratio), qFloor(30 * ratio)), 0xFFFF0000u);

        const QImage before = b.Image();
        b.SetWidth(120);
        EXPECT_EQ(b.Image().copy(QRect(QPoint(0, 0), device)), before);

        QImageBitmap target(ratio);
        target.SetWidth(120);
        target.SetHeight(80);
        target.Canvas().Draw(20, 10, b);
        const QPoint offset(qRound(20 * ratio), qRound(10 * ratio));
        EXPECT_EQ(InkBox(target.Image()), ink.translated(offset));
        EXPECT_EQ(target.Image().copy(ink.translated(offset)), before.copy(ink));
    }
}

TEST(QImageBitmap, ResizeKeepsPendingAndDrawnPixels)
{
    QImageBitmap b;
    b.SetWidth(50);
    b.SetHeight(36);
    DrawScene(b.Canvas(), 50, 36, clRed);
    QImageBitmap reference;
    reference.SetWidth(50);
    reference.SetHeight(36);
    DrawScene(reference.Canvas(), 50, 36, clRed);
    b.SetWidth(70);
    b.SetHeight(40);
    const QImage& image = b.Image();
    const QImage& before = reference.Image();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 70; ++x)
            ASSERT_EQ(image.pixel(x, y), x < 50 && y < 36 ? before.pixel(x, y) : kWhite) << x << "," << y;
}

// The white background over a whole bitmap whitens what was painted before,
// also after a resize kept it; on a fresh bitmap it has nothing to change.
TEST(QImageBitmap, WhiteBackgroundCoversWhatWasPainted)
{
    for (const bool resized : {false, true}) {
        QImageBitmap b;
        b.SetWidth(30);
        b.SetHeight(20);
        b.Canvas().SetBrushColor(clRed);
        b.Canvas().Rectangle(-1, -1, 31, 21);
        if (resized) {
            b.SetWidth(40);
            b.SetHeight(25);
        }
        b.Canvas().SetBrushColor(clWhite);
        b.Canvas().Rectangle(-1, -1, b.Width() + 1, b.Height() + 1);
        const QImage& image = b.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), kWhite) << x << "," << y << (resized ? " resized" : "");
    }
}

// Pixels the system cannot give end the drawing with the program's own
// error, before anything is drawn or copied: the recalculation reports it
// instead of showing nothing.
// A figure's image given back is the memory of the next bitmap of its size,
// white as a new one; one of another size, or still shared, is not taken.
TEST(QImageBitmap, AnImageGivenBackIsTheNextBitmapsMemoryMadeWhite)
{
    QImage old(120, 80, QImage::Format_RGB32);
    old.fill(Qt::red);
    const uchar* memory = old.constBits();
    KeepImageForReuse(std::move(old));
    QImageBitmap same(1.0);
    same.SetWidth(120);
    same.SetHeight(80);
    EXPECT_EQ(same.Image().constBits(), memory);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_EQ(same.Image().pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;

    QImage other(60, 80, QImage::Format_RGB32);
    const uchar* otherMemory = other.constBits();
    KeepImageForReuse(std::move(other));
    QImageBitmap larger(1.0);
    larger.SetWidth(120);
    larger.SetHeight(80);
    EXPECT_NE(larger.Image().constBits(), otherMemory);

    QImage shared(120, 80, QImage::Format_RGB32);
    const QImage holder = shared;  // still shown elsewhere
    KeepImageForReuse(std::move(shared));
    QImageBitmap next(1.0);
    next.SetWidth(120);
    next.SetHeight(80);
    EXPECT_NE(next.Image().constBits(), holder.constBits());
    DropImageKeptForReuse();
}

TEST(QImageBitmap, PixelsThatCannotBeAllocatedAreAnError)
{
    struct Case {
        const char* what;
        qreal ratio;
        int width, height;
    };
    for (const Case& c : {Case{"wider than an image can be", 1.0, 100'000'000, 2},
                          Case{"too many device pixels for a side", 4.0, 1 << 30, 1}}) {
        QImageBitmap b(c.ratio);
        b.SetWidth(c.width);
        EXPECT_THROW(b.SetHeight(c.height), EOutOfMemory) << c.what;
        EXPECT_EQ(b.Width(), 0) << c.what;
        EXPECT_EQ(b.Height(), 0) << c.what;
        EXPECT_TRUE(b.Image().isNull()) << c.what;
        // The bitmap stays usable.
        b.SetWidth(4);
        b.SetHeight(3);
        EXPECT_EQ(b.Image().pixel(3, 2), kWhite) << c.what;
    }

    QImageBitmapFactory factory;
    QImageBitmap area;
    area.SetWidth(8);
    area.SetHeight(8);
    area.Canvas().SetBrushColor(0xFF00FF);
    area.Canvas().Rectangle(-1, -1, 9, 9);
    const FigureInput huge{100'000'000, 612, 40, 4.0, 5.0, false};
    try {
        DrawFigure(huge, factory, area.Canvas());
        ADD_FAILURE() << "the drawing ended normally";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), EOutOfMemory().Message());
    }
    EXPECT_EQ(area.Image().pixel(4, 4), kMagenta) << "something was copied";
}

// The painter path (a canvas over a device it does not own) and the bitmap's
// own pixels give the same figure, pixel for pixel: over a plain painter
// (lines set in the image itself, as on the bitmap), and over one whose clip
// covers the whole device (lines handed to the raster engine as points, the
// way for a painter the canvas cannot write past), so that both ways of
// drawing a line's pixels are held against each other.
TEST(QtCanvas, PainterPathMatchesOwnPixels)
{
    const FigureInput in{791, 612, 40, 4.0, 5.0, false};
    QImageBitmapFactory factory;
    QImageBitmap own;
    own.SetWidth(791);
    own.SetHeight(612);
    DrawFigure(in, factory, own.Canvas());

    for (const bool clipped : {false, true}) {
        SCOPED_TRACE(clipped ? "clipped painter" : "plain painter");
        QImage device(791, 612, QImage::Format_RGB32);
        device.fill(kMagenta);
        {
            QPainter painter(&device);
            if (clipped)
                painter.setClipRect(QRect(-10, -10, 811, 632));
            QPainterCanvas canvas(painter, QSize(791, 612));
            // The drawing's steps straight onto the device, no bitmap in between.
            canvas.SetBrushColor(clWhite);
            canvas.Rectangle(-1, -1, 792, 613);
            const FigureLayout l = ComputeFigureLayout(in);
            canvas.SetBrushColor(clYellow);
            canvas.Polygon(l.triangle.data(), 3);
            canvas.SetBrushColor(clRed);
            canvas.Polygon(l.squareA.data(), 4);
            canvas.SetBrushColor(clGreen);
            canvas.Polygon(l.squareB.data(), 4);
            canvas.SetBrushColor(clBlue);
            canvas.Polygon(l.squareC.data(), 4);
            canvas.MoveTo(l.origin.xF, l.origin.yC);
            canvas.LineTo(l.origin.xF, l.origin.yD);
            canvas.Arc(l.arc.topLeft.X, l.arc.topLeft.Y, l.arc.bottomRight.X, l.arc.bottomRight.Y, l.arc.start.X,
                       l.arc.start.Y, l.arc.end.X, l.arc.end.Y);
            canvas.SetBrushStyle(TBrushStyle::bsClear);
            canvas.SetFontName("Verdana");
            canvas.SetFontSize(16);
            canvas.TextOut(l.letters.a.X, l.letters.a.Y, "A");
            canvas.TextOut(l.letters.b.X, l.letters.b.Y, "B");
            canvas.TextOut(l.letters.c.X, l.letters.c.Y, "C");
        }
        const QImage& mine = own.Image();
        for (int y = 0; y < 612; ++y)
            for (int x = 0; x < 791; ++x)
                ASSERT_EQ(mine.pixel(x, y), device.pixel(x, y)) << x << "," << y;
    }
}

} // namespace
} // namespace rz
