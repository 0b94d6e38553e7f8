// SPDX-License-Identifier: GPL-3.0-or-later
// The figure rendered through the QImage canvas: colours, lines, arc and
// letters where the layout puts them, the copy onto the area, and the same
// figure at device pixel ratio 2.
#include "figure/figure.h"
#include "platform/graphics/qimage_bitmap.h"
#include "errors/errors.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <cmath>

namespace rz {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF008000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kMagenta = 0xFFFF00FF;

FigureInput Legs34(bool legTheorem = false)
{
    return {791, 612, 40, 4.0, 5.0, legTheorem};
}

// The drawing area: a bitmap that starts magenta, so that a missing copy shows.
struct Area {
    QImageBitmap bitmap;
    explicit Area(int w, int h, qreal ratio = 1.0) : bitmap(ratio)
    {
        bitmap.SetWidth(w);
        bitmap.SetHeight(h);
        bitmap.Canvas().SetBrushColor(0xFF00FF);
        bitmap.Canvas().Rectangle(-1, -1, w + 1, h + 1);
    }
    const QImage& Image() { return bitmap.Image(); }
};

QImage Render(const FigureInput& in, qreal ratio = 1.0)
{
    QImageBitmapFactory factory(ratio);
    Area area(in.width, in.height, ratio);
    DrawFigure(in, factory, area.bitmap.Canvas());
    return area.Image();
}

int CountIn(const QImage& image, QRect rect, const std::function<bool(QRgb)>& pred)
{
    int n = 0;
    rect = rect.intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += pred(image.pixel(x, y));
    return n;
}

bool Dark(QRgb c)
{
    return qGray(c) < 100;
}

TEST(FigureRender, FillColoursInsideEveryShape)
{
    const QImage plain = Render(Legs34(false));
    EXPECT_EQ(plain.pixel(405, 295), kYellow);  // triangle
    EXPECT_EQ(plain.pixel(508, 243), kRed);     // square over a
    EXPECT_EQ(plain.pixel(312, 215), kGreen);   // square over b: (0, 128, 0)
    EXPECT_EQ(plain.pixel(396, 480), kBlue);    // square over c
    EXPECT_EQ(plain.pixel(330, 500), kBlue);

    const QImage ticked = Render(Legs34(true));
    EXPECT_EQ(ticked.pixel(360, 427), kGreen);  // rectangle c*q
    EXPECT_EQ(ticked.pixel(460, 427), kRed);    // rectangle c*p
    // Ticking changes only what lies below the hypotenuse.
    for (int y = 0; y < 327; ++y)
        for (int x = 0; x < 791; ++x)
            ASSERT_EQ(plain.pixel(x, y), ticked.pixel(x, y)) << x << "," << y;
}

TEST(FigureRender, WhiteBackgroundWithoutBorder)
{
    const QImage image = Render(Legs34());
    for (int x = 0; x < 791; ++x) {
        ASSERT_EQ(image.pixel(x, 0), kWhite) << x;
        ASSERT_EQ(image.pixel(x, 611), kWhite) << x;
    }
    for (int y = 0; y < 612; ++y) {
        ASSERT_EQ(image.pixel(0, y), kWhite) << y;
        ASSERT_EQ(image.pixel(790, y), kWhite) << y;
    }
    EXPECT_EQ(image.pixel(700, 550), kWhite);
    EXPECT_EQ(image.pixel(100, 100), kWhite);
}

// The height runs from C (424, 231) down to the bottom edge at y = 527, one
// pixel wide; inside the triangle and the square it shows on their fill.
TEST(FigureRender, HeightLine)
{
    for (const bool legTheorem : {false, true}) {
        const QImage image = Render(Legs34(legTheorem));
        for (int y = 231; y < 527; ++y)
            ASSERT_EQ(image.pixel(424, y), kBlack) << y;
        EXPECT_EQ(image.pixel(423, 280), kYellow);
        EXPECT_EQ(image.pixel(425, 280), kYellow);
        EXPECT_NE(image.pixel(425, 400), kBlack);
        // Nothing below the square's bottom edge.
        EXPECT_EQ(image.pixel(424, 528), kWhite);
    }
}

// The Thales semicircle: its top (396, 227) is drawn over the square over b,
// the lower half is not drawn.
TEST(FigureRender, ArcTopDrawnLowerHalfNot)
{
    const QImage image = Render(Legs34());
    EXPECT_EQ(image.pixel(396, 227), kBlack);
    EXPECT_EQ(image.pixel(396, 230), kGreen);
    EXPECT_EQ(image.pixel(396, 427), kBlue);
    EXPECT_EQ(image.pixel(326, 398), kBlue);  // 45 degrees below the left end
    EXPECT_EQ(CountIn(image, QRect(294, 190, 205, 50), [](QRgb c) { return c == kBlack; }) > 100, true);
}

// The glyphs depend on the installed font: test that ink is there, in the
// font colour, and not beyond the text cells.
TEST(FigureRender, LettersPresent)
{
    const QImage image = Render(Legs34());
    QFont font("Verdana");
    font.setPixelSize(21);
    const QFontMetrics metrics(font);
    const QRgb textColour = QGuiApplication::palette().color(QPalette::WindowText).rgb();
    for (const auto& [letter, at] : {std::pair{"A", QPoint(276, 327)}, std::pair{"B", QPoint(501, 327)},
                                     std::pair{"C", QPoint(419, 195)}}) {
        const QRect cell(at, QSize(metrics.horizontalAdvance(letter), metrics.height()));
        EXPECT_GE(CountIn(image, cell, Dark), 15) << letter;
        // The glyphs' stems are in the font colour itself.
        EXPECT_GT(CountIn(image, cell, [&](QRgb c) { return c == textColour; }), 0) << letter;
    }
}

TEST(FigureRender, CopiedOntoTheWholeArea)
{
    const QImage image = Render(Legs34());
    EXPECT_EQ(CountIn(image, image.rect(), [](QRgb c) { return c == kMagenta; }), 0);
}

TEST(FigureRender, FailedDrawingCopiesNothing)
{
    QImageBitmapFactory factory;
    Area area(791, 612);
    const double c = 0x1.3a04bbdfdc9bfp+60;  // legs 10^18
    EXPECT_THROW(DrawFigure({791, 612, 40, 1e18, c, false}, factory, area.bitmap.Canvas()), EInvalidOp);
    const QImage& image = area.Image();
    EXPECT_EQ(CountIn(image, image.rect(), [](QRgb px) { return px != kMagenta; }), 0);
}

TEST(FigureRender, ZeroSizeAreaStaysUntouched)
{
    QImageBitmapFactory factory;
    Area area(20, 20);
    EXPECT_NO_THROW(DrawFigure({0, 612, 40, 4.0, 5.0, false}, factory, area.bitmap.Canvas()));
    const QImage& image = area.Image();
    EXPECT_EQ(CountIn(image, image.rect(), [](QRgb c) { return c != kMagenta; }), 0);
}

// Marks the pixels within about two pixels of the segment a-b: samples every
// half pixel along the part of it near the bitmap.
void MarkNearSegment(TPoint a, TPoint b, int w, int h, std::vector<char>& mask)
{
    const double ax = a.X, ay = a.Y, dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
    double t0 = 0, t1 = 1;
    const double lo[2] = {-3, -3}, hi[2] = {w + 3.0, h + 3.0}, p0[2] = {ax, ay}, d[2] = {dx, dy};
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            if (p0[k] < lo[k] || p0[k] > hi[k])
                return;
            continue;
        }
        double ta = (lo[k] - p0[k]) / d[k], tb = (hi[k] - p0[k]) / d[k];
        if (ta > tb)
            std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    if (t0 > t1)
        return;
    const double length = std::hypot(dx, dy) * (t1 - t0);
    const int samples = static_cast<int>(std::ceil(length * 2)) + 1;
    for (int n = 0; n <= samples; ++n) {
        const double t = t0 + (t1 - t0) * n / samples;
        const int cx = static_cast<int>(std::lround(ax + t * dx)), cy = static_cast<int>(std::lround(ay + t * dy));
        for (int y = std::max(cy - 2, 0); y <= std::min(cy + 2, h - 1); ++y)
            for (int x = std::max(cx - 2, 0); x <= std::min(cx + 2, w - 1); ++x)
                mask[static_cast<std::size_t>(y) * w + x] = 1;
    }
}

bool InsideExact(const std::vector<TPoint>& poly, double px, double py)
{
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const double ax = poly[i].X, ay = poly[i].Y, bx = poly[j].X, by = poly[j].Y;
        if ((ay > py) != (by > py) && px < ax + (py - ay) * (bx - ax) / (by - ay))
            inside = !inside;
    }
    return inside;
}

// Pixel by pixel against the exact shapes painted in the drawing's order:
// away from every outline, the height, the arc and the letters each pixel has
// the colour of the last shape whose exact interior holds its centre. For
// wrapped coordinates too: nothing but the figure's own colours appears.
void ExpectExactFigure(const FigureInput& in, const std::string& what)
{
    const FigureLayout l = ComputeFigureLayout(in);
    std::vector<std::pair<std::vector<TPoint>, QRgb>> shapes = {
        {{l.triangle.begin(), l.triangle.end()}, kYellow},
        {{l.squareA.begin(), l.squareA.end()}, kRed},
        {{l.squareB.begin(), l.squareB.end()}, kGreen},
    };
    if (in.legTheorem) {
        shapes.push_back({{l.rectangleCQ.begin(), l.rectangleCQ.end()}, kGreen});
        shapes.push_back({{l.rectangleCP.begin(), l.rectangleCP.end()}, kRed});
    } else {
        shapes.push_back({{l.squareC.begin(), l.squareC.end()}, kBlue});
    }
    const int w = in.width, h = in.height;
    std::vector<char> nearLine(static_cast<std::size_t>(w) * h, 0);
    for (const auto& [poly, colour] : shapes)
        for (std::size_t k = 0; k < poly.size(); ++k)
            MarkNearSegment(poly[k], poly[(k + 1) % poly.size()], w, h, nearLine);
    MarkNearSegment({l.origin.xF, l.origin.yC}, {l.origin.xF, l.origin.yD}, w, h, nearLine);
    const double left = std::min(l.arc.topLeft.X, l.arc.bottomRight.X);
    const double right = std::max(l.arc.topLeft.X, l.arc.bottomRight.X);
    const double top = std::min(l.arc.topLeft.Y, l.arc.bottomRight.Y);
    const double bottom = std::max(l.arc.topLeft.Y, l.arc.bottomRight.Y);
    const double ex = (left + right) / 2, ey = (top + bottom) / 2;
    const double rx = (right - left) / 2, ry = (bottom - top) / 2;
    const std::vector<TPoint> letters = {l.letters.a, l.letters.b, l.letters.c};

    const QImage image = Render(in);
    int wrong = 0;
    std::string first;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const QRgb got = image.pixel(i, j);
            const bool inText = std::any_of(letters.begin(), letters.end(), [&](TPoint t) {
                return std::int64_t{i} >= std::int64_t{t.X} - 3 && std::int64_t{i} < std::int64_t{t.X} + 30 &&
                       std::int64_t{j} >= std::int64_t{t.Y} - 3 && std::int64_t{j} < std::int64_t{t.Y} + 32;
            });
            if (inText)
                continue;
            bool near = nearLine[static_cast<std::size_t>(j) * w + i] != 0;
            if (!near && rx > 0 && ry > 0) {
                // Distance to the ellipse, to first order.
                const double u = (i - ex) / rx, v = (j - ey) / ry;
                const double grad = 2 * std::sqrt(u * u / (rx * rx) + v * v / (ry * ry));
                near = std::abs(u * u + v * v - 1) / grad <= 1.5;
            }
            QRgb expected = kWhite;
            for (const auto& [poly, colour] : shapes)
                if (InsideExact(poly, i, j))
                    expected = colour;
            const bool ok = near ? (got == kBlack || got == kWhite || got == kYellow || got == kRed ||
                                    got == kGreen || got == kBlue)
                                 : got == expected;
            if (!ok && wrong++ == 0)
                first = std::to_string(i) + "," + std::to_string(j);
        }
    }
    EXPECT_EQ(wrong, 0) << what << ": first at " << first;
}

TEST(FigureRender, PixelsOfTheExactShapes)
{
    struct Case {
        const char* name;
        FigureInput in;
    };
    const std::vector<Case> cases = {
        {"legs 3 4 scale 40", Legs34(false)},
        {"legs 3 4 scale 40 ticked", Legs34(true)},
        {"legs 0.05 6 scale 100", {791, 612, 100, 6.0, 0x1.800369cc54714p+2, false}},
        {"legs 1e9 3 scale 100", {791, 612, 100, 3.0, 0x1.dcd6500000000p+29, false}},
        {"legs 1e15 1e15 scale 100", {791, 612, 100, 0x1.c6bf526340000p+49, 0x1.418e104164f9cp+50, false}},
        {"legs 1e17 1e17 scale 40", {791, 612, 40, 1e17, 0x1.f66df9662dc64p+56, false}},
        {"legs 1e17 1e17 scale 40 ticked", {791, 612, 40, 1e17, 0x1.f66df9662dc64p+56, true}},
        {"legs 1e18 1 scale 5", {791, 612, 5, 1.0, 0x1.bc16d674ec800p+59, true}},
        {"legs 1 1e18 scale 5", {791, 612, 5, 0x1.bc16d674ec800p+59, 0x1.bc16d674ec800p+59, false}},
    };
    for (const Case& c : cases)
        ExpectExactFigure(c.in, c.name);
}

// At device pixel ratio 2 the bitmap has twice the pixels each way and every
// shape sits at twice its coordinates: wherever the ratio-1 figure is uniform
// around a pixel, the 2 x 2 block of that pixel has its colour.
TEST(FigureRender, DevicePixelRatio2)
{
    const QImage one = Render(Legs34());
    const QImage two = Render(Legs34(), 2.0);
    ASSERT_EQ(two.size(), QSize(1582, 1224));
    EXPECT_EQ(two.devicePixelRatio(), 2.0);
    const auto inText = [](int x, int y) {
        for (const QPoint t : {QPoint(276, 327), QPoint(501, 327), QPoint(419, 195)})
            if (x >= t.x() - 3 && x < t.x() + 30 && y >= t.y() - 3 && y < t.y() + 32)
                return true;
        return false;
    };
    int compared = 0;
    for (int y = 1; y < 611; ++y) {
        for (int x = 1; x < 790; ++x) {
            const QRgb c = one.pixel(x, y);
            bool uniform = !inText(x, y);
            for (int dy = -1; dy <= 1 && uniform; ++dy)
                for (int dx = -1; dx <= 1 && uniform; ++dx)
                    uniform = one.pixel(x + dx, y + dy) == c;
            if (!uniform)
                continue;
            ++compared;
            for (int k = 0; k < 4; ++k)
                ASSERT_EQ(two.pixel(2 * x + k % 2, 2 * y + k / 2), c) << x << "," << y;
        }
    }
    EXPECT_GT(compared, 400000);
    // The height: one logical pixel wide, two device pixels, over the same rows.
    for (int y = 2 * 232; y < 2 * 527; ++y) {
        ASSERT_EQ(two.pixel(848, y), kBlack) << y;
        ASSERT_EQ(two.pixel(849, y), kBlack) << y;
    }
    EXPECT_EQ(two.pixel(847, 2 * 280), kYellow);
    EXPECT_EQ(two.pixel(850, 2 * 280), kYellow);
    // The arc's top and the letters' ink at full resolution.
    EXPECT_GT(CountIn(two, QRect(790, 452, 6, 6), [](QRgb c) { return c == kBlack; }), 0);
    EXPECT_GE(CountIn(two, QRect(2 * 276, 2 * 327, 40, 52), Dark), 60);
}

} // namespace
} // namespace rz
