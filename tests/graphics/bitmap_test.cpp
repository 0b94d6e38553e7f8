// The bitmap's bookkeeping: pixels still pending from a uniform fill, the copy
// that writes them straight from their colour, resizing, the memory pool, and
// the painter path agreeing with the bitmap's own pixels.
#include "figure/figure.h"
#include "platform/graphics/qimage_bitmap.h"
#include "platform/graphics/qt_canvas.h"

#include <QPainter>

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

// Copies of a bitmap whose background is still pending, onto another bitmap
// (row by row) and onto a painter's device: pixel for pixel what the settled
// image shows, wherever it is placed.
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
            // The drawing area's way: rows straight into its own image.
            QImage area(size, QImage::Format_RGB32);
            area.fill(kMagenta);
            EXPECT_TRUE(CopyBitmapPixels(source, area, at));

            const QImage expected = Placed(source.Image(), size, at, kMagenta);
            EXPECT_EQ(onBitmap.Image(), expected) << background << " at " << at.x() << "," << at.y();
            EXPECT_EQ(device, expected) << background << " at " << at.x() << "," << at.y();
            EXPECT_EQ(area, expected) << background << " at " << at.x() << "," << at.y();
        }
    }
}

// Where rows cannot simply be copied, nothing is copied and the caller paints.
TEST(QImageBitmap, CopyBitmapPixelsRefusesWhatItCannotCopyRowByRow)
{
    QImageBitmap source(2.0);
    source.SetWidth(10);
    source.SetHeight(10);
    QImage atRatio1(20, 20, QImage::Format_RGB32);
    atRatio1.fill(kMagenta);
    EXPECT_FALSE(CopyBitmapPixels(source, atRatio1, QPoint(0, 0)));  // another ratio
    QImage argb(20, 20, QImage::Format_ARGB32);
    argb.setDevicePixelRatio(2.0);
    EXPECT_FALSE(CopyBitmapPixels(source, argb, QPoint(0, 0)));  // another format
    QImage shared(20, 20, QImage::Format_RGB32);
    shared.setDevicePixelRatio(2.0);
    const QImage holder = shared;
    EXPECT_FALSE(CopyBitmapPixels(source, shared, QPoint(0, 0)));  // shares its pixels
    EXPECT_EQ(atRatio1.pixel(0, 0), kMagenta);
    QImage fine(20, 20, QImage::Format_RGB32);
    fine.setDevicePixelRatio(2.0);
    fine.fill(kMagenta);
    EXPECT_TRUE(CopyBitmapPixels(source, fine, QPoint(2, 3)));
    EXPECT_EQ(fine.pixel(4, 6), kWhite);
    EXPECT_EQ(fine.pixel(3, 6), kMagenta);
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

// The factory lends the memory of a released bitmap to the next one, which is
// white all the same.
TEST(QImageBitmapFactory, NextBitmapIsWhiteOnReusedMemory)
{
    QImageBitmapFactory factory;
    const uchar* memory = nullptr;
    {
        auto first = factory.CreateImageBitmap();
        first->SetWidth(64);
        first->SetHeight(48);
        DrawScene(first->Canvas(), 64, 48, clBlue);
        memory = first->Image().constBits();
    }
    auto second = factory.CreateImageBitmap();
    second->SetWidth(64);
    second->SetHeight(48);
    const QImage& image = second->Image();
    EXPECT_EQ(image.constBits(), memory);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(image.pixel(x, y), kWhite) << x << "," << y;
    // A released image that someone still holds is not lent out.
    QImage held;
    {
        auto third = factory.CreateImageBitmap();
        third->SetWidth(64);
        third->SetHeight(48);
        held = third->Image();
    }
    second.reset();
    auto fourth = factory.CreateImageBitmap();
    fourth->SetWidth(64);
    fourth->SetHeight(48);
    EXPECT_NE(fourth->Image().constBits(), held.constBits());
}

// The painter path (a canvas over a device it does not own) and the bitmap's
// own pixels give the same figure, pixel for pixel.
TEST(QtCanvas, PainterPathMatchesOwnPixels)
{
    const FigureInput in{791, 612, 40, 4.0, 5.0, false};
    QImageBitmapFactory factory;
    QImageBitmap own;
    own.SetWidth(791);
    own.SetHeight(612);
    DrawFigure(in, factory, own.Canvas());

    QImage device(791, 612, QImage::Format_RGB32);
    device.fill(kMagenta);
    {
        QPainter painter(&device);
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

} // namespace
} // namespace rz
