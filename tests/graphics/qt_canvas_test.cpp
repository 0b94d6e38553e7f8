// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas over QImage, operation by operation, on small bitmaps.
#include "errors/errors.h"
#include "platform/graphics/qimage_bitmap.h"
#include "platform/graphics/pixel_fill.h"
#include "platform/graphics/qt_canvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>
#include <algorithm>
#include <random>
#include <vector>
#include <string>

namespace rz {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF008000;

struct Bitmap {
    std::unique_ptr<QImageBitmap> bitmap;
    TCanvas& canvas;
    QRgb At(int x, int y) const { return bitmap->Image().pixel(x, y); }
};

Bitmap Make(int w, int h, qreal ratio = 1.0)
{
    auto bmp = std::make_unique<QImageBitmap>(ratio);
    bmp->SetWidth(w);
    bmp->SetHeight(h);
    TCanvas& canvas = bmp->Canvas();
    return {std::move(bmp), canvas};
}

// Rows of the image as text, '#' black, '.' white, 'r' red, '?' other: for
// failure messages.
std::string Picture(const QImage& image, int x0, int y0, int w, int h)
{
    std::string s = "\n";
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const QRgb c = image.pixel(x, y);
            s += c == kBlack ? '#' : c == kWhite ? '.' : c == kRed ? 'r' : '?';
        }
        s += '\n';
    }
    return s;
}

TEST(QImageBitmap, WhiteWhenCreatedAt32Bits)
{
    Bitmap b = Make(37, 21);
    const QImage& image = b.bitmap->Image();
    ASSERT_EQ(image.size(), QSize(37, 21));
    EXPECT_EQ(image.depth(), 32);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 37; ++x)
            ASSERT_EQ(image.pixel(x, y), kWhite) << x << "," << y;
}

TEST(QImageBitmap, ZeroSizeHasNoPixelsAndIgnoresDrawing)
{
    for (const auto& [w, h] : {std::pair{0, 0}, std::pair{0, 10}, std::pair{10, 0}, std::pair{-5, 10}}) {
        Bitmap b = Make(w, h);
        b.canvas.Rectangle(-1, -1, 20, 20);
        const TPoint tri[3] = {{0, 0}, {9, 0}, {0, 9}};
        b.canvas.Polygon(tri, 3);
        b.canvas.TextOut(0, 0, "A");
        EXPECT_TRUE(b.bitmap->Image().isNull());
        EXPECT_EQ(b.bitmap->Width(), std::max(w, 0));
    }
}

TEST(QImageBitmap, ResizingKeepsTheOverlapAndWhitensTheRest)
{
    Bitmap b = Make(10, 10);
    b.canvas.SetBrushColor(clRed);
    b.canvas.Rectangle(0, 0, 10, 10);
    b.bitmap->SetWidth(20);
    EXPECT_EQ(b.At(5, 5), kRed);
    EXPECT_EQ(b.At(15, 5), kWhite);
    EXPECT_EQ(b.bitmap->Image().size(), QSize(20, 10));
}

TEST(QImageBitmap, OtherBitmapsHaveNoImage)
{
    struct Other : TBitmap {
        void SetWidth(int) override {}
        void SetHeight(int) override {}
        int Width() const override { return 1; }
        int Height() const override { return 1; }
        TCanvas& Canvas() override { throw 0; }
    } other;
    EXPECT_THROW(BitmapImage(other), rz::EInternalError);
    Bitmap b = Make(4, 4);
    EXPECT_THROW(b.canvas.Draw(0, 0, other), rz::EInternalError);
}

TEST(QtCanvas, Defaults)
{
    Bitmap b = Make(4, 4);
    auto& canvas = static_cast<QtCanvas&>(b.canvas);
    EXPECT_EQ(canvas.BrushColor(), clWhite);
    EXPECT_EQ(canvas.BrushStyle(), TBrushStyle::bsSolid);
    EXPECT_EQ(canvas.FontColor(), QGuiApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(canvas.PenPos(), (TPoint{0, 0}));
}

// 16 points at the screen's 96 dots per inch are 21 pixels (16 * 96 / 72 = 21.33).
TEST(QtCanvas, FontSizeInPointsBecomesPixelsAtTheScreenResolution)
{
    ASSERT_EQ(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch()), 96);
    EXPECT_EQ(FontPixelHeight(16), 21);
    EXPECT_EQ(FontPixelHeight(8), 11);   // 10.67
    EXPECT_EQ(FontPixelHeight(9), 12);   // exactly 12
    EXPECT_EQ(FontPixelHeight(3), 4);    // 4
    Bitmap b = Make(4, 4);
    b.canvas.SetFontName("Verdana");
    b.canvas.SetFontSize(16);
    const QFont& font = static_cast<QtCanvas&>(b.canvas).Font();
    EXPECT_EQ(font.pixelSize(), 21);
    EXPECT_EQ(font.family(), "Verdana");
    // Where Verdana is missing the system's substitute answers (some font is always found).
    EXPECT_FALSE(QFontInfo(font).family().isEmpty());
    EXPECT_FALSE(font.bold());
    EXPECT_FALSE(font.italic());
}

// LineTo draws from the pen position up to, not including, the end point.
TEST(QtCanvas, LineToLeavesTheEndPointOut)
{
    struct Case {
        TPoint from, to;
    };
    for (const Case& c : {Case{{2, 5}, {12, 5}}, Case{{12, 5}, {2, 5}}, Case{{7, 1}, {7, 11}},
                          Case{{7, 11}, {7, 1}}, Case{{2, 2}, {12, 7}}, Case{{3, 3}, {10, 10}}}) {
        Bitmap b = Make(15, 13);
        b.canvas.MoveTo(c.from.X, c.from.Y);
        b.canvas.LineTo(c.to.X, c.to.Y);
        const QImage& image = b.bitmap->Image();
        const std::string where = Picture(image, 0, 0, 15, 13);
        EXPECT_EQ(image.pixel(c.from.X, c.from.Y), kBlack) << where;
        EXPECT_EQ(image.pixel(c.to.X, c.to.Y), kWhite) << where;
        // One pixel per step along the longer axis, the last step left out.
        int black = 0;
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 15; ++x)
                black += image.pixel(x, y) == kBlack;
        EXPECT_EQ(black, std::max(std::abs(c.to.X - c.from.X), std::abs(c.to.Y - c.from.Y))) << where;
        EXPECT_EQ(static_cast<QtCanvas&>(b.canvas).PenPos(), c.to);
    }
}

TEST(QtCanvas, LineToTheSamePointDrawsNothing)
{
    Bitmap b = Make(5, 5);
    b.canvas.MoveTo(2, 2);
    b.canvas.LineTo(2, 2);
    EXPECT_EQ(b.At(2, 2), kWhite);
}

// Rectangle(x1, y1, x2, y2): outline on the columns x1 and x2 - 1 and the rows
// y1 and y2 - 1, brush inside, nothing beyond.
TEST(QtCanvas, RectangleCoversUpToButExcludingTheSecondCorner)
{
    Bitmap b = Make(12, 10);
    b.canvas.SetBrushColor(clRed);
    b.canvas.Rectangle(2, 1, 9, 7);
    const QImage& image = b.bitmap->Image();
    const std::string where = Picture(image, 0, 0, 12, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool inRect = x >= 2 && x <= 8 && y >= 1 && y <= 6;
            const bool outline = inRect && (x == 2 || x == 8 || y == 1 || y == 6);
            const QRgb expected = outline ? kBlack : inRect ? kRed : kWhite;
            ASSERT_EQ(image.pixel(x, y), expected) << x << "," << y << where;
        }
    }
}

// The background of the figure: the outline falls just outside the bitmap.
TEST(QtCanvas, RectangleOneBeyondEverySideShowsNoBorder)
{
    Bitmap b = Make(9, 7);
    b.canvas.SetBrushColor(clRed);
    b.canvas.Rectangle(-1, -1, 10, 8);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(b.At(x, y), kRed) << x << "," << y;
}

TEST(QtCanvas, ClearBrushLeavesShapesUnfilled)
{
    Bitmap b = Make(12, 10);
    b.canvas.SetBrushColor(clRed);
    b.canvas.SetBrushStyle(TBrushStyle::bsClear);
    b.canvas.Rectangle(1, 1, 10, 9);
    const TPoint quad[4] = {{3, 3}, {8, 3}, {8, 6}, {3, 6}};
    b.canvas.Polygon(quad, 4);
    EXPECT_EQ(b.At(1, 1), kBlack);
    EXPECT_EQ(b.At(2, 2), kWhite);
    EXPECT_EQ(b.At(3, 3), kBlack);
    EXPECT_EQ(b.At(5, 4), kWhite);
}

// Fill: pixels whose centre is inside; outline through every vertex.
TEST(QtCanvas, PolygonFillsInsideAndOutlinesEveryVertex)
{
    Bitmap b = Make(20, 16);
    b.canvas.SetBrushColor(clGreen);
    const TPoint tri[3] = {{2, 2}, {17, 2}, {2, 13}};
    b.canvas.Polygon(tri, 3);
    const QImage& image = b.bitmap->Image();
    const std::string where = Picture(image, 0, 0, 20, 16);
    for (const TPoint& v : tri)
        EXPECT_EQ(image.pixel(v.X, v.Y), kBlack) << v.X << "," << v.Y << where;
    EXPECT_EQ(image.pixel(5, 5), kGreen) << where;
    EXPECT_EQ(image.pixel(12, 10), kWhite) << where;
    EXPECT_EQ(image.pixel(1, 1), kWhite) << where;
    // Only the count's points: a fourth point in the list is not used.
    Bitmap c = Make(20, 16);
    const TPoint four[4] = {{2, 2}, {17, 2}, {2, 13}, {17, 13}};
    c.canvas.Polygon(four, 3);
    EXPECT_EQ(c.At(15, 11), kWhite);
}

TEST(QtCanvas, TextCellTopLeftAtThePoint)
{
    Bitmap b = Make(80, 60);
    b.canvas.SetFontName("Verdana");
    b.canvas.SetFontSize(16);
    b.canvas.SetBrushStyle(TBrushStyle::bsClear);
    b.canvas.TextOut(20, 15, "B");
    const QImage& image = b.bitmap->Image();
    const QFontMetrics metrics(static_cast<QtCanvas&>(b.canvas).Font());
    // The ink of "B" starts a little right of x and, the cell's internal
    // leading above the capital, below y; it ends above the baseline.
    int minX = 80, minY = 60, maxY = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxY, 0) << "no ink";
    EXPECT_GE(minX, 20);
    EXPECT_LE(minX, 20 + 4);
    EXPECT_GE(minY, 15);
    EXPECT_LE(maxY, 15 + metrics.ascent());
    EXPECT_GE(maxY, 15 + metrics.ascent() - 2);
}

TEST(QtCanvas, SolidBrushPaintsTheTextCell)
{
    Bitmap b = Make(60, 40);
    b.canvas.SetBrushColor(clRed);
    b.canvas.TextOut(5, 5, "A");
    const QFontMetrics metrics(static_cast<QtCanvas&>(b.canvas).Font());
    EXPECT_EQ(b.At(5, 5), kRed);
    EXPECT_EQ(b.At(5, 5 + metrics.height() - 1), kRed);
    EXPECT_EQ(b.At(5, 5 + metrics.height()), kWhite);
    EXPECT_EQ(b.At(4, 5), kWhite);
}

// The Thales arc: counter-clockwise on the screen from the right end over the
// top to the left end; the lower half stays empty.
TEST(QtCanvas, ArcCounterClockwiseFromStartToEndDirection)
{
    Bitmap b = Make(60, 60);
    b.canvas.Arc(10, 10, 50, 50, 50, 30, 10, 30);
    const QImage& image = b.bitmap->Image();
    const std::string where = Picture(image, 0, 0, 60, 60);
    EXPECT_EQ(image.pixel(30, 10), kBlack) << where;  // top
    EXPECT_EQ(image.pixel(11, 24), kBlack) << where;  // near the left end, 163 degrees
    EXPECT_EQ(image.pixel(49, 24), kBlack) << where;  // near the right end, 17 degrees
    for (int y = 33; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(image.pixel(x, y), kWhite) << x << "," << y << where;
    // Swapping start and end draws the lower half instead.
    Bitmap c = Make(60, 60);
    c.canvas.Arc(10, 10, 50, 50, 10, 30, 50, 30);
    EXPECT_EQ(c.At(30, 50), kBlack) << Picture(c.bitmap->Image(), 0, 0, 60, 60);
    EXPECT_EQ(c.At(30, 10), kWhite);
}

// The points only fix directions from the centre: far points on the same
// rays draw the same arc; the same direction twice draws the whole ellipse.
TEST(QtCanvas, ArcPointsGiveOnlyDirections)
{
    Bitmap near = Make(60, 60);
    near.canvas.Arc(10, 10, 50, 50, 40, 20, 20, 20);
    Bitmap far = Make(60, 60);
    far.canvas.Arc(10, 10, 50, 50, 30 + 1000, 30 - 1000, 30 - 7, 30 - 7);
    EXPECT_EQ(near.bitmap->Image(), far.bitmap->Image());
    EXPECT_EQ(near.At(30, 10), kBlack);
    EXPECT_EQ(near.At(10, 30), kWhite);

    Bitmap whole = Make(60, 60);
    whole.canvas.Arc(10, 10, 50, 50, 50, 30, 55, 30);
    for (const auto& [x, y] : {std::pair{30, 10}, std::pair{10, 30}, std::pair{30, 50}, std::pair{50, 30}})
        EXPECT_EQ(whole.At(x, y), kBlack) << x << "," << y;
}

// Draw copies every pixel unchanged at the position, cut at the edges.
TEST(QtCanvas, DrawCopiesPixelForPixel)
{
    Bitmap src = Make(7, 5);
    src.canvas.SetBrushColor(0x123456);
    src.canvas.Rectangle(0, 0, 4, 3);
    src.canvas.MoveTo(0, 4);
    src.canvas.LineTo(7, 4);
    Bitmap dst = Make(12, 9);
    dst.canvas.SetBrushColor(clRed);
    dst.canvas.Rectangle(-1, -1, 13, 10);
    dst.canvas.Draw(3, 2, *src.bitmap);
    dst.canvas.Draw(9, 7, *src.bitmap);  // only partly inside
    const QImage& s = src.bitmap->Image();
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 12; ++x) {
            QRgb expected = kRed;
            if (x >= 9 && y >= 7)
                expected = s.pixel(x - 9, y - 7);
            else if (x >= 3 && x < 10 && y >= 2 && y < 7)
                expected = s.pixel(x - 3, y - 2);
            ASSERT_EQ(dst.At(x, y), expected) << x << "," << y;
        }
    }
    EXPECT_EQ(dst.At(4, 3), 0xFF123456);
}

// Far coordinates: a rectangle and a text far outside change nothing, one
// around the whole bitmap fills it.
TEST(QtCanvas, FarRectanglesAndTextAreSafe)
{
    Bitmap b = Make(30, 20);
    b.canvas.SetBrushColor(clRed);
    b.canvas.Rectangle(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(b.At(x, y), kRed);
    b.canvas.SetBrushColor(clGreen);
    b.canvas.Rectangle(INT32_MAX - 5, 3, INT32_MIN + 5, 10);  // wraps: spans everything
    EXPECT_EQ(b.At(15, 5), kGreen);
    b.canvas.TextOut(INT32_MIN, INT32_MIN, "A");
    b.canvas.TextOut(INT32_MAX, 5, "B");
    b.canvas.Draw(INT32_MAX, INT32_MAX, *b.bitmap);
    EXPECT_EQ(b.At(15, 5), kGreen);
    EXPECT_EQ(b.At(15, 15), kRed);
}

// The runs of one value, of every length up to several rounds of the widest
// stores and at every offset: exactly the run set, nothing before or after.
TEST(PixelFill, SetsTheRunAndNothingBeside)
{
    std::vector<std::uint32_t> row(200);
    for (std::size_t offset = 0; offset < 9; ++offset)
        for (std::size_t count = 0; count <= 150; ++count) {
            std::fill(row.begin(), row.end(), 0x11111111u);
            FillPixels32(row.data() + offset, count, 0xFF00FF00u);
            for (std::size_t i = 0; i < row.size(); ++i)
                ASSERT_EQ(row[i], i >= offset && i < offset + count ? 0xFF00FF00u : 0x11111111u)
                    << "offset " << offset << ", count " << count << ", at " << i;
            std::fill(row.begin(), row.end(), 0x11111111u);
            PixelRunFiller()(row.data() + offset, count, 0xFF00FF00u);
            EXPECT_EQ(std::count(row.begin(), row.end(), 0xFF00FF00u), static_cast<std::ptrdiff_t>(count));
        }
    // Rows of a block: each row's run, the pixels between them untouched.
    std::vector<std::uint32_t> block(40 * 10, 0x11111111u);
    FillRows32(block.data() + 3 * 40 + 5, 40, 17, 4, 0xFF00FF00u);
    for (std::size_t y = 0; y < 10; ++y)
        for (std::size_t x = 0; x < 40; ++x)
            ASSERT_EQ(block[y * 40 + x], y >= 3 && y < 7 && x >= 5 && x < 22 ? 0xFF00FF00u : 0x11111111u)
                << x << "," << y;
}

// What the canvas sets in the bitmap's image itself (the polygons' fills, the
// rectangles along the axes, the outlines' spans and their lines) against
// the raster engine's own pixels: the same
// calls over a painter whose clip covers the whole device, which the canvas
// leaves to QPainter. Thousands of random triangles and quadrilaterals
// (convex and not, slivers, edges along rows and columns, vertices beyond the
// device and far away), rectangles of every shape from a pixel up and lines
// along both axes, on a small device and on one of the figure's size.
TEST(QtCanvas, OwnPixelsAreThoseOfThePainter)
{
    struct Run {
        int width, height, lo, hi, rounds;
    };
    const TColor colors[] = {clYellow, clRed, clGreen, clBlue, 0x123456};
    std::mt19937 rng(31);
    int compared = 0, filled = 0;
    for (const Run run : {Run{64, 48, -24, 88, 4000}, Run{791, 612, -300, 1100, 300}}) {
        std::uniform_int_distribution<int> near(run.lo, run.hi), pick(0, 99);
        std::uniform_int_distribution<std::int32_t> far(-2000000000, 2000000000);
        for (int round = 0; round < run.rounds; ++round) {
            const int count = 3 + round % 2;
            TPoint points[4];
            for (int i = 0; i < count; ++i) {
                const int kind = pick(rng);
                points[i] = kind < 3 ? TPoint{far(rng), far(rng)} : TPoint{near(rng), near(rng)};
                if (kind >= 3 && kind < 15 && i > 0)
                    points[i].X = points[i - 1].X;  // an edge along a column
                else if (kind >= 15 && kind < 27 && i > 0)
                    points[i].Y = points[i - 1].Y;  // an edge along a row
            }
            const TColor color = colors[round % 5];
            const auto draw = [&](TCanvas& c) {
                c.SetBrushColor(color);
                c.Polygon(points, count);
                c.SetBrushColor(colors[(round + 2) % 5]);
                c.Rectangle(points[0].X, points[0].Y, points[1].X, points[1].Y);
                c.MoveTo(points[1].X, points[1].Y);
                c.LineTo(points[1].X, points[2].Y);
                c.LineTo(points[0].X, points[2].Y);
            };
            Bitmap own = Make(run.width, run.height);
            draw(own.canvas);
            QImage device(run.width, run.height, QImage::Format_RGB32);
            device.fill(Qt::white);
            {
                QPainter painter(&device);
                painter.setClipRect(QRect(-10, -10, run.width + 20, run.height + 20));
                QPainterCanvas canvas(painter, QSize(run.width, run.height));
                draw(canvas);
            }
            const QImage& mine = own.bitmap->Image();
            bool any = false;
            for (int y = 0; y < run.height; ++y)
                for (int x = 0; x < run.width; ++x) {
                    ASSERT_EQ(mine.pixel(x, y), device.pixel(x, y))
                        << run.width << "x" << run.height << " round " << round << " at " << x << "," << y;
                    any = any || device.pixel(x, y) == ToQColor(color).rgba();
                }
            filled += any;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 4300);
    EXPECT_GT(filled, 2000) << "too few polygons reach the device";
}

// A text's pixels are those QPainter::drawText paints in the canvas's font
// and colour with the cell's top-left corner at the point, also the second
// time the same text is drawn in the same font (its glyphs kept from the
// first), in every font and size the program uses, and for texts drawn by
// drawText itself (spaces, right to left).
TEST(QtCanvas, TextPixelsAreThoseOfDrawText)
{
    struct Case {
        const char* family;
        int points;
        const char* text;
        int x, y;
    };
    const Case cases[] = {
        {"Verdana", 16, "A", 20, 15},       {"Verdana", 16, "B", 3, 40},     {"Verdana", 16, "C", 71, 2},
        {"Verdana", 16, "A", 21, 15},       {"Verdana", 12, "Hypotenuse", 4, 30},
        {"MS Sans Serif", 8, "C", 10, 10},  {"MS Sans Serif", 8, "Wq", -3, 50},
        {"DejaVu Sans", 11, "\xd0\x93\xd0\xb8\xd0\xbf", 30, 60},  // Cyrillic
        {"Verdana", 16, "a b", 5, 70},      {"Verdana", 16, "\xd7\x90\xd7\x91", 50, 70},  // Hebrew, right to left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.points) + " \"" + c.text + "\" at " +
                     std::to_string(c.x) + "," + std::to_string(c.y));
        for (int round = 0; round < 2; ++round) {
            Bitmap b = Make(120, 100);
            b.canvas.SetBrushStyle(TBrushStyle::bsClear);
            b.canvas.SetFontName(c.family);
            b.canvas.SetFontSize(c.points);
            b.canvas.TextOut(c.x, c.y, c.text);
            const auto& canvas = static_cast<const QtCanvas&>(b.canvas);

            QImage expected(120, 100, QImage::Format_RGB32);
            expected.fill(Qt::white);
            {
                QPainter p(&expected);
                p.setFont(canvas.Font());
                p.setPen(canvas.FontColor());
                p.drawText(QPointF(c.x, c.y + QFontMetricsF(canvas.Font()).ascent()), QString::fromUtf8(c.text));
            }
            const QImage& image = b.bitmap->Image();
            bool inked = false;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 120; ++x) {
                    ASSERT_EQ(image.pixel(x, y), expected.pixel(x, y)) << "round " << round << " at " << x << "," << y;
                    inked = inked || image.pixel(x, y) != kWhite;
                }
            EXPECT_TRUE(inked) << "no text drawn";
        }
    }
}

} // namespace
} // namespace rz
