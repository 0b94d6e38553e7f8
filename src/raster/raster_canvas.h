// SPDX-License-Identifier: GPL-3.0-or-later
// The figure drawn into memory without Qt: a bitmap of 0x00RRGGBB pixels and
// its canvas, which covers the same pixels as the desktop's canvas over Qt
// (platform/graphics/qt_canvas.h says which), at device pixel ratio 1 and at
// the whole ratios above it. At ratio 1:
// - Polygon: filled as the desktop's raster engine fills (polygon_fill.h),
//   vertices moved by kFillShift, so that pixel centres on the left and top
//   edges are in and on the right and bottom ones out; a rectangle along the
//   axes from its left and top edge up to its right and bottom one; then
//   every edge outlined with the 1-pixel black pen.
// - Rectangle(x1, y1, x2, y2): the columns x1 .. x2 - 1 and rows y1 .. y2 - 1,
//   the outermost of them the outline.
// - LineTo: the line's own pixels, the start drawn, the end left out
//   (line_pixels.h).
// - Arc: the curve flattened into chords that stay within kArcTolerance of
//   it, each chord's pixels up to the next one's start.
// - TextOut: the letters' coverage as the desktop drew it (glyph_atlas.h),
//   blended over what lies below in the font colour; on the brush colour when
//   the brush is solid. Characters the atlas lacks are left out (their cell
//   advances by the atlas's "?"). Every font name and size draws with the
//   atlas's one font: the figure uses only that one.
// - Draw: the source bitmap's pixels copied unchanged.
// At a ratio r above 1 the canvas's coordinates stay those of the figure and
// every logical pixel is r x r device pixels, as on the desktop's scaled
// screens: fills and rectangles cover the device pixels from their edges
// times r (rounded); a polygon's fill is the same rule on its vertices times
// r; a line is one logical pixel wide with square caps between the centres
// of its first and last pixel (wide_line.h); an arc's chords are r device
// pixels wide and joined (polygon_fill.h's non-zero rule on their outline);
// letters come from the atlas drawn at that ratio (ratios without one take
// the nearest below).
// Any 32-bit coordinate is safe: shapes are cut to the guard first.
#pragma once

#include "figure/canvas.h"
#include "raster/guard_clip.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rz {

// Device pixels of width x height, row after row, 0x00RRGGBB.
struct RasterPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The largest device pixel ratio the canvas draws at (a larger one draws at
// this one).
inline constexpr int kMaxRasterRatio = 4;

// The ratio a canvas draws at for `ratio`: a whole number from 1 to
// kMaxRasterRatio, `ratio` rounded (1 for what is no number).
int RasterRatio(double ratio);

// The device pixels of `logical` pixels at a whole `ratio`.
inline int DevicePixels(int logical, int ratio)
{
    const std::int64_t device = logical > 0 ? std::int64_t{logical} * ratio : 0;
    return device > INT32_MAX ? INT32_MAX : static_cast<int>(device);
}

// The drawing operations on a RasterPixels owned by someone else, of
// `logicalWidth` x `logicalHeight` logical pixels at `ratio` (a whole number,
// see RasterRatio; the pixels are the device's). A new canvas has a solid
// black 1-pixel pen, a solid white brush and black text.
class RasterCanvas : public TCanvas {
public:
    explicit RasterCanvas(RasterPixels& target, TColor fontColor = clBlack)
        : RasterCanvas(target, 1, fontColor)
    {
    }
    RasterCanvas(RasterPixels& target, int ratio, TColor fontColor = clBlack)
        : target_(target), fontColor_(fontColor), ratio_(RasterRatio(ratio))
    {
    }

    void SetBrushColor(TColor color) override { brushColor_ = color; }
    void SetBrushStyle(TBrushStyle style) override { brushStyle_ = style; }
    void SetFontName(std::string_view) override {}
    void SetFontSize(int) override {}
    void Polygon(const TPoint* points, int count) override;
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override { penPos_ = {x, y}; }
    void LineTo(std::int32_t x, std::int32_t y) override;
    void Arc(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
             std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    // `source` must be a RasterBitmap (throws rz::EInternalError otherwise).
    void Draw(std::int32_t x, std::int32_t y, const TBitmap& source) override;

    TPoint PenPos() const { return penPos_; }
    int Ratio() const { return ratio_; }

private:
    // Logical pixels [x1, x2) x [y1, y2) in `color`.
    void Fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, TColor color);
    // Device pixels [x1, x2) of row y.
    void FillRun(int y, int x1, int x2, TColor color);
    void Stroke(TPoint from, TPoint to);
    void WideArc(const std::vector<std::vector<graphics::PointD>>& pieces);

    RasterPixels& target_;
    TColor brushColor_ = clWhite;
    TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
    TColor fontColor_;
    TPoint penPos_;
    int ratio_ = 1;
};

// The off-screen bitmap in memory, white when created; its size in logical
// pixels, its pixels at `ratio` device pixels each way.
class RasterBitmap : public TBitmap {
public:
    explicit RasterBitmap(int ratio = 1) : ratio_(RasterRatio(ratio)), canvas_(pixels_, ratio_) {}
    RasterBitmap(const RasterBitmap&) = delete;
    RasterBitmap& operator=(const RasterBitmap&) = delete;

    // A new size keeps the pixels of the old one where both overlap; new
    // pixels are white. A negative size counts as 0. Pixels that cannot be
    // allocated throw EOutOfMemory and leave the bitmap without pixels.
    void SetWidth(int width) override { Resize(width, height_); }
    void SetHeight(int height) override { Resize(width_, height); }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    TCanvas& Canvas() override { return canvas_; }
    const RasterPixels& Pixels() const { return pixels_; }
    int Ratio() const { return ratio_; }

private:
    void Resize(int width, int height);

    int ratio_;
    int width_ = 0, height_ = 0;
    RasterPixels pixels_;
    RasterCanvas canvas_;
};

class RasterBitmapFactory final : public TBitmapFactory {
public:
    explicit RasterBitmapFactory(int ratio = 1) : ratio_(RasterRatio(ratio)) {}
    std::unique_ptr<TBitmap> CreateBitmap() override { return std::make_unique<RasterBitmap>(ratio_); }

private:
    int ratio_;
};

// A drawing area that keeps the last bitmap drawn onto it (the page's
// figure): width x height logical pixels at `ratio`, white at first.
class RasterArea final : public TBitmapArea {
public:
    RasterArea(int width, int height, int ratio = 1);
    void Draw(std::int32_t x, std::int32_t y, const TBitmap& source) override;
    const RasterPixels& Pixels() const { return pixels_; }

private:
    int ratio_;
    RasterPixels pixels_;
};

} // namespace rz
