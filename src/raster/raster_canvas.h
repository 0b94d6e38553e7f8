// SPDX-License-Identifier: GPL-3.0-or-later
// The figure drawn into memory without Qt: a bitmap of 0x00RRGGBB pixels and
// its canvas, which covers the same pixels as the desktop's canvas over Qt
// draws at ratio 1 (platform/graphics/qt_canvas.h says which):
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
// Any 32-bit coordinate is safe: shapes are cut to the guard first.
#pragma once

#include "figure/canvas.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rz {

// Pixels of width x height, row after row, 0x00RRGGBB.
struct RasterPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The drawing operations on a RasterPixels owned by someone else. A new
// canvas has a solid black 1-pixel pen, a solid white brush and black text.
class RasterCanvas : public TCanvas {
public:
    explicit RasterCanvas(RasterPixels& target, TColor fontColor = clBlack)
        : target_(target), fontColor_(fontColor)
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

private:
    void Fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, TColor color);
    void Stroke(TPoint from, TPoint to);

    RasterPixels& target_;
    TColor brushColor_ = clWhite;
    TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
    TColor fontColor_;
    TPoint penPos_;
};

// The off-screen bitmap in memory, white when created.
class RasterBitmap : public TBitmap {
public:
    RasterBitmap() : canvas_(pixels_) {}
    RasterBitmap(const RasterBitmap&) = delete;
    RasterBitmap& operator=(const RasterBitmap&) = delete;

    // A new size keeps the pixels of the old one where both overlap; new
    // pixels are white. A negative size counts as 0. Pixels that cannot be
    // allocated throw EOutOfMemory and leave the bitmap without pixels.
    void SetWidth(int width) override { Resize(width, pixels_.height); }
    void SetHeight(int height) override { Resize(pixels_.width, height); }
    int Width() const override { return pixels_.width; }
    int Height() const override { return pixels_.height; }
    TCanvas& Canvas() override { return canvas_; }
    const RasterPixels& Pixels() const { return pixels_; }

private:
    void Resize(int width, int height);

    RasterPixels pixels_;
    RasterCanvas canvas_;
};

class RasterBitmapFactory final : public TBitmapFactory {
public:
    std::unique_ptr<TBitmap> CreateBitmap() override { return std::make_unique<RasterBitmap>(); }
};

// A drawing area that keeps the last bitmap drawn onto it (the page's
// figure): width x height pixels, white at first.
class RasterArea final : public TBitmapArea {
public:
    RasterArea(int width, int height);
    void Draw(std::int32_t x, std::int32_t y, const TBitmap& source) override;
    const RasterPixels& Pixels() const { return pixels_; }

private:
    RasterPixels pixels_;
};

} // namespace rz
