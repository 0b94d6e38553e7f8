// SPDX-License-Identifier: GPL-3.0-or-later
// The raster canvas on its own, without Qt (so in the WebAssembly build
// too): the pixels of its operations by their rules, and the figure's colours
// and lines where the layout puts them. That it covers the desktop's pixels
// exactly is tested against the desktop's canvas (tests/graphics) and its
// export (tests/raster/compare_export.py).
#include "figure/figure.h"
#include "figure/figure_layout.h"
#include "raster/glyph_atlas.h"
#include "raster/raster_canvas.h"
#include "errors/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rz {
namespace {

// The pixels of a canvas as rows of characters: '.' white, '#' black, 'y'
// yellow, 'o' any other colour.
std::vector<std::string> Rows(const RasterPixels& p)
{
    std::vector<std::string> rows;
    for (int y = 0; y < p.height; ++y) {
        std::string row;
        for (int x = 0; x < p.width; ++x) {
            const std::uint32_t v = p.At(x, y);
            row += v == clWhite ? '.' : v == clBlack ? '#' : v == clYellow ? 'y' : 'o';
        }
        rows.push_back(row);
    }
    return rows;
}

// A fresh white bitmap of w x h.
struct Bitmap : RasterBitmap {
    Bitmap(int w, int h)
    {
        SetWidth(w);
        SetHeight(h);
    }
};

TEST(RasterOperations, LinesDrawTheirStartAndLeaveTheirEndOut)
{
    Bitmap b(8, 6);
    b.Canvas().MoveTo(1, 1);
    b.Canvas().LineTo(5, 3);  // (1, 1), (2, 2), (3, 2), (4, 3): ties across go to the larger y
    b.Canvas().MoveTo(6, 0);
    b.Canvas().LineTo(6, 4);
    EXPECT_EQ(Rows(b.Pixels()), (std::vector<std::string>{
                                    "......#.",
                                    ".#....#.",
                                    "..##..#.",
                                    "....#.#.",
                                    "........",
                                    "........",
                                }));
}

TEST(RasterOperations, RectanglesAndAxisPolygonsCoverUpToTheirFarEdge)
{
    Bitmap b(8, 6);
    b.Canvas().SetBrushColor(clYellow);
    b.Canvas().Rectangle(0, 0, 4, 4);  // columns and rows 0..3, the outermost the outline
    const TPoint square[] = {{5, 1}, {7, 1}, {7, 4}, {5, 4}};
    b.Canvas().Polygon(square, 4);  // filled 5..6 x 1..3, then outlined through every vertex
    EXPECT_EQ(Rows(b.Pixels()), (std::vector<std::string>{
                                    "####....",
                                    "#yy#.###",
                                    "#yy#.#y#",
                                    "####.#y#",
                                    ".....###",
                                    "........",
                                }));
}

TEST(RasterOperations, ClearBrushLeavesTheInsideAndTextWithoutGlyphsAdvances)
{
    Bitmap b(5, 5);
    b.Canvas().SetBrushStyle(TBrushStyle::bsClear);
    const TPoint tri[] = {{0, 0}, {4, 0}, {0, 4}};
    b.Canvas().Polygon(tri, 3);
    EXPECT_EQ(b.Pixels().At(1, 1), clWhite);
    EXPECT_EQ(b.Pixels().At(2, 0), clBlack);
    EXPECT_EQ(b.Pixels().At(2, 2), clBlack);  // the diagonal
    // A character the atlas lacks draws nothing of its own.
    Bitmap t(40, 30);
    t.Canvas().SetBrushStyle(TBrushStyle::bsClear);
    t.Canvas().TextOut(2, 2, "\xD0\x96");  // U+0416
    int dark = 0;
    for (std::uint32_t v : t.Pixels().pixels)
        dark += v != clWhite;
    EXPECT_EQ(dark, 0);
}

TEST(RasterOperations, FarCoordinatesAreSafe)
{
    Bitmap b(20, 20);
    b.Canvas().SetBrushColor(clRed);
    const TPoint huge[] = {{-2147483647, -2147483647}, {2147483647, -2147483647}, {0, 2147483647}};
    b.Canvas().Polygon(huge, 3);
    b.Canvas().MoveTo(-2147483647, 10);
    b.Canvas().LineTo(2147483647, 10);
    b.Canvas().Arc(-2147483647, -2147483647, 2147483647, 2147483647, 0, 0, 1, 1);
    EXPECT_EQ(b.Pixels().At(5, 5), clRed);
    EXPECT_EQ(b.Pixels().At(5, 10), clBlack);
}

TEST(RasterBitmaps, ResizeKeepsTheOverlapAndCopiesOnlyTheirOwnKind)
{
    Bitmap b(4, 3);
    b.Canvas().SetBrushColor(clBlue);
    b.Canvas().Rectangle(-1, -1, 5, 4);
    b.SetWidth(6);
    EXPECT_EQ(b.Pixels().At(3, 2), clBlue);
    EXPECT_EQ(b.Pixels().At(5, 2), clWhite);
    b.SetHeight(-3);
    EXPECT_EQ(b.Width(), 6);
    EXPECT_EQ(b.Height(), 0);
    EXPECT_TRUE(b.Pixels().pixels.empty());

    class OtherBitmap : public TBitmap {
    public:
        void SetWidth(int) override {}
        void SetHeight(int) override {}
        int Width() const override { return 1; }
        int Height() const override { return 1; }
        TCanvas& Canvas() override { return area; }
        RasterArea area{1, 1};
    } other;
    RasterArea area(2, 2);
    EXPECT_THROW(area.Draw(0, 0, other), EInternalError);
}

// Legs 3 and 4 at scale 40 on the window's drawing area: the colours inside
// each shape, the outlines through the vertices, the height, the top of the
// arc and the letters where the layout's table puts them.
TEST(RasterFigure, ColoursAndLinesWhereTheLayoutPutsThem)
{
    for (const bool legTheorem : {false, true}) {
        const FigureInput in{791, 612, 40, 4.0, 5.0, legTheorem};
        RasterBitmapFactory factory;
        RasterArea area(in.width, in.height);
        DrawFigure(in, factory, area);
        const RasterPixels& p = area.Pixels();
        for (const TPoint v : {TPoint{296, 327}, TPoint{496, 327}, TPoint{424, 231}, TPoint{592, 255},
                               TPoint{520, 159}, TPoint{328, 103}, TPoint{200, 199}, TPoint{296, 527},
                               TPoint{496, 527}})
            EXPECT_EQ(p.At(v.X, v.Y), clBlack) << v.X << ", " << v.Y;
        EXPECT_EQ(p.At(405, 300), clYellow);
        EXPECT_EQ(p.At(508, 243), clRed);
        EXPECT_EQ(p.At(312, 215), clGreen);
        EXPECT_EQ(p.At(424, 400), clBlack);  // the height
        EXPECT_EQ(p.At(396, 227), clBlack);  // the top of the Thales circle, over the square over b
        EXPECT_EQ(p.At(396, 228), clGreen);
        if (legTheorem) {
            EXPECT_EQ(p.At(360, 430), clGreen);
            EXPECT_EQ(p.At(460, 430), clRed);
        } else {
            EXPECT_EQ(p.At(360, 430), clBlue);
            EXPECT_EQ(p.At(460, 430), clBlue);
        }
        EXPECT_EQ(p.At(0, 0), clWhite);
        EXPECT_EQ(p.At(790, 611), clWhite);
        // Each letter leaves dark pixels inside its cell, none left of A's.
        const graphics::GlyphAtlas& atlas = graphics::FigureGlyphs();
        for (const TPoint cell : {TPoint{276, 327}, TPoint{501, 327}, TPoint{419, 195}}) {
            int dark = 0;
            for (int y = cell.Y; y < cell.Y + atlas.cellHeight; ++y)
                for (int x = cell.X; x < cell.X + 16; ++x) {
                    const std::uint32_t v = p.At(x, y);
                    dark += ((v >> 16) & 0xFF) < 100 && ((v >> 8) & 0xFF) < 100 && (v & 0xFF) < 100;
                }
            EXPECT_GT(dark, 20) << cell.X << ", " << cell.Y;
        }
    }
}

TEST(RasterFigure, AFailingConversionCopiesNothing)
{
    const FigureInput in{791, 612, 40, 1e18, 1.4142135623730951e18, false};
    RasterBitmapFactory factory;
    RasterArea area(in.width, in.height);
    EXPECT_THROW(DrawFigure(in, factory, area), EInvalidOp);
    for (std::uint32_t v : area.Pixels().pixels)
        ASSERT_EQ(v, clWhite);
}

} // namespace
} // namespace rz
