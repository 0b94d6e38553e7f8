// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface the figure is drawn onto: a bitmap with a canvas that
// offers the few operations the figure needs, in integer pixel coordinates
// (origin top left, y downwards). Implementations: a raster canvas over a
// QImage (platform) and a recording canvas for tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace rz {

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// 0x00RRGGBB.
using TColor = std::uint32_t;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clYellow = 0xFFFF00;
inline constexpr TColor clRed = 0xFF0000;
inline constexpr TColor clGreen = 0x008000;  // half-intensity green
inline constexpr TColor clBlue = 0x0000FF;

enum class TBrushStyle { bsSolid, bsClear };

class TBitmap;

// The font a new canvas starts with, "MS Sans Serif" at 8 points.
inline constexpr std::string_view kCanvasFontName = "MS Sans Serif";
inline constexpr int kCanvasFontPoints = 8;

// A new canvas has a solid black pen one pixel wide, a solid white brush and
// the font kCanvasFontName, kCanvasFontPoints, in the system's window-text
// colour.
class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual void SetBrushColor(TColor color) = 0;
    virtual void SetBrushStyle(TBrushStyle style) = 0;
    virtual void SetFontName(std::string_view family) = 0;
    virtual void SetFontSize(int points) = 0;

    // Closed polygon over the first `count` points, filled with the brush and
    // outlined with the pen.
    virtual void Polygon(const TPoint* points, int count) = 0;
    // Filled and outlined rectangle; (x2, y2) lies just outside it.
    virtual void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
    // Line from the current position to (x, y), the end point itself not drawn.
    virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
    // Arc of the ellipse bounded by (x1, y1)-(x2, y2), counter-clockwise on the
    // screen from the direction of (x3, y3) to the direction of (x4, y4), as
    // seen from the centre. Pen only.
    virtual void Arc(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                     std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4) = 0;
    // Text with the top-left corner of its cell at (x, y); UTF-8.
    virtual void TextOut(std::int32_t x, std::int32_t y, std::string_view text) = 0;
    // Copies `source` pixel for pixel with its top-left corner at (x, y).
    virtual void Draw(std::int32_t x, std::int32_t y, const TBitmap& source) = 0;
};

// The canvas of an area that only ever receives finished bitmaps, as the
// figure's area does (DrawFigure draws into a bitmap of its own and copies it
// onto the area in one piece): every drawing operation does nothing, and a
// subclass says what becomes of a bitmap handed to Draw.
class TBitmapArea : public TCanvas {
public:
    void SetBrushColor(TColor) override {}
    void SetBrushStyle(TBrushStyle) override {}
    void SetFontName(std::string_view) override {}
    void SetFontSize(int) override {}
    void Polygon(const TPoint*, int) override {}
    void Rectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void MoveTo(std::int32_t, std::int32_t) override {}
    void LineTo(std::int32_t, std::int32_t) override {}
    void Arc(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
             std::int32_t) override
    {
    }
    void TextOut(std::int32_t, std::int32_t, std::string_view) override {}
};

class TBitmap {
public:
    virtual ~TBitmap() = default;
    virtual void SetWidth(int width) = 0;
    virtual void SetHeight(int height) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual TCanvas& Canvas() = 0;
};

// Makes the fresh, white off-screen bitmaps the drawing works in.
class TBitmapFactory {
public:
    virtual ~TBitmapFactory() = default;
    virtual std::unique_ptr<TBitmap> CreateBitmap() = 0;
};

} // namespace rz
