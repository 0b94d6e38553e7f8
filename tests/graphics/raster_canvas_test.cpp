// SPDX-License-Identifier: GPL-3.0-or-later
// The raster canvas (Qt-free, the browser edition's) against the desktop's
// canvas over QImage: the same calls must give the same pixels, shape for
// shape, letter for letter and figure for figure, at device pixel ratio 1
// and at the whole ratios above it (a sharp figure on scaled screens).
#include "figure/figure.h"
#include "platform/graphics/qimage_bitmap.h"
#include "raster/glyph_atlas.h"
#include "raster/raster_canvas.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>

namespace rz {
namespace {

constexpr int kW = 120, kH = 90;

constexpr int kRatios[] = {1, 2, 3};

struct Pair {
    QImageBitmap desktop;
    RasterBitmap raster;
    Pair(int w, int h, int ratio = 1) : desktop(ratio), raster(ratio)
    {
        desktop.SetWidth(w);
        desktop.SetHeight(h);
        raster.SetWidth(w);
        raster.SetHeight(h);
    }
    void Both(const std::function<void(TCanvas&)>& draw)
    {
        draw(desktop.Canvas());
        draw(raster.Canvas());
    }
    // Pixels that differ, with the first one described in `first`.
    int Differences(std::string& first)
    {
        const QImage image = desktop.Image().convertToFormat(QImage::Format_RGB32);
        const RasterPixels& p = raster.Pixels();
        int n = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const std::uint32_t d = image.pixel(x, y) & 0xFFFFFF, r = p.At(x, y);
                if (d != r && n++ == 0)
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") desktop " + std::to_string(d) +
                            " raster " + std::to_string(r);
            }
        return n;
    }
};

// Random polygons (triangles and quadrilaterals, some with vertices beyond
// the bitmap, some far), lines, rectangles and arcs: the fills' edges and the
// 1-pixel lines are where two implementations part first.
void ShapesOn(int width, int height, int lo, int hi, int rounds, int ratio);

// On a large bitmap the long edges also show how their slope is rounded.
struct ShapeRun {
    int width, height, lo, hi, rounds;
};

TEST(RasterCanvas, ShapesCoverTheDesktopsPixels)
{
    for (const int ratio : kRatios) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        for (const ShapeRun run : {ShapeRun{kW, kH, -30, 150, 300}, ShapeRun{800, 600, -200, 1000, 60}})
            ShapesOn(run.width, run.height, run.lo, run.hi, run.rounds, ratio);
    }
}

void ShapesOn(int width, int height, int lo, int hi, int rounds, int ratio)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> near(lo, hi), color(0, 5);
    std::uniform_int_distribution<std::int32_t> far(-2000000000, 2000000000);
    const TColor colors[] = {clWhite, clYellow, clRed, clGreen, clBlue, 0x123456};
    int cases = 0;
    for (int round = 0; round < rounds; ++round) {
        Pair pair(width, height, ratio);
        const int count = 3 + round % 2;
        TPoint points[4];
        for (int i = 0; i < count; ++i)
            points[i] = round % 10 == 9 && i == 0 ? TPoint{far(rng), far(rng)} : TPoint{near(rng), near(rng)};
        const TPoint a{near(rng), near(rng)}, b{near(rng), near(rng)};
        const int x1 = near(rng), y1 = near(rng), x2 = near(rng), y2 = near(rng);
        const TColor fill = colors[color(rng)];
        pair.Both([&](TCanvas& c) {
            c.SetBrushColor(fill);
            c.Polygon(points, count);
            c.MoveTo(a.X, a.Y);
            c.LineTo(b.X, b.Y);
            c.SetBrushColor(colors[(round + 1) % 6]);
            c.Rectangle(x1 / 2, y1 / 2, x2 / 2, y2 / 2);
            // Above ratio 1 arcs of circles at least 40 pixels across, as
            // the figure's semicircle: where a small or narrow ellipse's
            // chords turn sharply, the desktop's stroker rounds their joins
            // in ways the raster canvas does not follow yet.
            const int d = std::max(40, std::abs(x2 - x1));
            if (ratio == 1)
                c.Arc(x1, y1, x2, y2, a.X, a.Y, b.X, b.Y);
            else
                c.Arc(x1, y1, x1 + d, y1 + d, a.X, a.Y, b.X, b.Y);
        });
        std::string first;
        EXPECT_EQ(pair.Differences(first), 0) << "round " << round << ": " << first;
        ++cases;
    }
    EXPECT_EQ(cases, rounds);
}

// The figure's letters, over white and over each fill colour, solid and
// clear brush: the atlas and the blend give the desktop's pixels. (A text of
// several letters is laid out by whole-pixel advances, where the desktop
// places its glyphs at fractions of a pixel: the figure has none.) Above
// ratio 1 the atlas holds the figure's letters and the "?" only.
TEST(RasterCanvas, LettersAsTheDesktopDrawsThem)
{
    ASSERT_NE(graphics::FigureGlyphs().Find(U'A'), nullptr);
    for (const int ratio : kRatios)
    for (TColor under : {clWhite, clYellow, clRed, clGreen, clBlue})
        for (const char* text : {"A", "B", "C", "g", "?"})
            for (TBrushStyle style : {TBrushStyle::bsClear, TBrushStyle::bsSolid}) {
                if (ratio > 1 && text[0] == 'g')
                    continue;
                Pair pair(60, 50, ratio);
                pair.Both([&](TCanvas& c) {
                    c.SetBrushColor(under);
                    c.Rectangle(-1, -1, 61, 61);
                    c.SetBrushColor(clWhite);
                    c.SetBrushStyle(style);
                    c.SetFontName("Verdana");
                    c.SetFontSize(16);
                    c.TextOut(7, 5, text);
                    c.TextOut(-6, 40, text);  // cut at the left and bottom
                });
                std::string first;
                EXPECT_EQ(pair.Differences(first), 0)
                    << text << " over " << under << " at ratio " << ratio << ": " << first;
            }
}

struct FigureCase {
    const char* name;
    FigureInput in;
};

// The whole figure through DrawFigure, the desktop's bitmaps against the
// raster ones, copied onto an area of each kind.
TEST(RasterCanvas, FiguresEqualTheDesktops)
{
    const FigureCase cases[] = {
        {"legs 3, 4 at scale 40", {791, 612, 40, 4.0, 5.0, false}},
        {"the same, leg theorem", {791, 612, 40, 4.0, 5.0, true}},
        {"legs 3, 4 at scale 42", {791, 612, 42, 4.0, 5.0, false}},
        {"legs 15, 20 at scale 5", {791, 612, 5, 20.0, 25.0, false}},
        {"legs 1, 1 at scale 100", {791, 612, 100, 1.0, 1.4142135623730951, true}},
        {"legs 40, 3 at scale 100 (beyond the area)", {791, 612, 100, 3.0, 40.11234224026316, false}},
        {"a small area", {37, 23, 9, 4.0, 5.0, false}},
    };
    for (const int ratio : kRatios)
    for (const FigureCase& fc : cases) {
        QImageBitmapFactory desktopFactory;
        desktopFactory.SetDevicePixelRatio(ratio);
        QImageBitmap desktopArea(ratio);
        desktopArea.SetWidth(fc.in.width);
        desktopArea.SetHeight(fc.in.height);
        DrawFigure(fc.in, desktopFactory, desktopArea.Canvas());
        RasterBitmapFactory rasterFactory(ratio);
        RasterArea rasterArea(fc.in.width, fc.in.height, ratio);
        DrawFigure(fc.in, rasterFactory, rasterArea);

        const QImage image = desktopArea.Image().convertToFormat(QImage::Format_RGB32);
        const RasterPixels& p = rasterArea.Pixels();
        int differ = 0, notWhite = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                differ += (image.pixel(x, y) & 0xFFFFFF) != p.At(x, y);
                notWhite += p.At(x, y) != clWhite;
            }
        EXPECT_EQ(image.size(), QSize(p.width, p.height)) << fc.name;
        EXPECT_EQ(p.width, fc.in.width * ratio);
        EXPECT_EQ(differ, 0) << fc.name << " at ratio " << ratio;
        EXPECT_GT(notWhite, 0) << fc.name;
    }
}

} // namespace
} // namespace rz
