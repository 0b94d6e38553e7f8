// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas over a QPainter: the drawing operations of the figure in the
// integer pixels of the bitmap, without antialiasing of the shapes.
//
// What each operation covers, pixel (x, y) being the unit square centred on
// the point (x, y):
// - Polygon: fills the pixels whose centre lies inside the closed polygon
//   (odd-even rule; a centre on the left or top edge counts as inside, on the
//   right or bottom one as outside), then outlines every edge with the
//   1-pixel black pen, so that every vertex is drawn.
// - Rectangle(x1, y1, x2, y2): the columns x1 .. x2 - 1 and rows y1 .. y2 - 1;
//   the outermost of them are the outline, the rest are filled.
// - LineTo: one pixel per step along the longer axis from the pen position
//   up to the point, the pixel nearest the line, the end point itself left
//   out (raster/line_pixels.h).
// - Arc: the curve through the bounding rectangle's corners' columns and rows,
//   counter-clockwise on the screen from the direction of the start point to
//   the direction of the end point (a whole ellipse when they coincide).
// - TextOut: the text in the font colour with the top-left corner of its cell
//   (ascent + descent high) at the point, on the brush colour when the brush
//   is solid, without background when it is clear.
// - Draw: the source bitmap's pixels copied unchanged, no blending, no scaling.
// Any 32-bit coordinate is safe: shapes are cut to a guard rectangle around
// the device in floating point before the raster engine sees them.
//
// At a device pixel ratio above 1 every logical pixel is drawn as a block of
// device pixels: fills and text at full resolution, lines one logical pixel
// wide over the same logical pixels as at ratio 1.
//
// Everything is painted with QPainter, whatever the device: a bitmap of this
// layer, a widget, or a vector device (SVG, PDF, printer) behind
// QPainterCanvas. Only the line pixels at ratio 1 are the canvas's own, since
// Qt's thin lines leave out the end with the larger coordinate, whichever the
// direction. On an image that the painter paints plainly into (a 32-bit
// image of its own, no transform, clip, antialiasing or blending) the line
// pixels, the polygons' fills (run for run as the raster engine finds them,
// raster/polygon_fill.h) and the rectangles along the axes (fills and the
// outlines' pieces) are set in the image itself, exactly as the raster engine
// would set them; everything else the painter paints.
#pragma once

#include "figure/canvas.h"
#include "raster/guard_clip.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QSize>

#include <optional>

class QPainter;
class QImage;

namespace rz {

// 0x00RRGGBB as a colour.
QColor ToQColor(TColor color);

// The font every new canvas starts with: "MS Sans Serif", 8 points
// (FontPixelHeight), or the system's substitute.
QFont DefaultCanvasFont();

// The system's window-text colour: the application palette's when a Qt GUI
// application exists, black otherwise.
QColor WindowTextColor();

// Pixel height of a font of `points` points at the screen's logical
// resolution (96 dots per inch without a screen), rounded half away from
// zero: 16 points at 96 dpi give 21 pixels.
int FontPixelHeight(int points);

// The drawing itself; a subclass says where it goes. A new canvas has a solid
// black 1-pixel pen, a solid white brush and the font "MS Sans Serif", 8
// points, in the window-text colour.
class QtCanvas : public TCanvas {
public:
    QtCanvas();
    ~QtCanvas() override;

    void SetBrushColor(TColor color) override { brushColor_ = color; }
    void SetBrushStyle(TBrushStyle style) override { brushStyle_ = style; }
    void SetFontName(std::string_view family) override;
    void SetFontSize(int points) override;
    void Polygon(const TPoint* points, int count) override;
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override { penPos_ = {x, y}; }
    void LineTo(std::int32_t x, std::int32_t y) override;
    void Arc(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
             std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    // `source` must be a QImageBitmap (throws rz::EInternalError otherwise).
    void Draw(std::int32_t x, std::int32_t y, const TBitmap& source) override;

    TColor BrushColor() const { return brushColor_; }
    TBrushStyle BrushStyle() const { return brushStyle_; }
    const QFont& Font() const { return font_; }
    QColor FontColor() const { return fontColor_; }
    TPoint PenPos() const { return penPos_; }

protected:
    // The painter to draw with, active on the device; nullptr when the device
    // has no pixels (then every operation only keeps its state).
    virtual QPainter* ActivePainter() = 0;
    // The device's size in the canvas's (logical) pixels.
    virtual QSize LogicalSize() const = 0;
    // Device pixels per logical pixel.
    virtual qreal DeviceRatio() const = 0;
    // True while every pixel of the device is white and nothing has been
    // painted on it yet (a fresh bitmap); devices that cannot tell say false.
    virtual bool StillWhite() const { return false; }
    // The operation about to paint changes at most these logical pixels
    // (within the device); devices that keep no account ignore it.
    virtual void Touched(const QRect& /*logical*/) {}

private:
    struct Surface;
    // The device's size, ratio and guard; false when it has no pixels.
    bool Begin(Surface& s);
    void StrokeSegment(QPainter& p, const Surface& s, TPoint from, TPoint to);
    // The present font's metrics, looked up once for all texts in that font.
    const QFontMetrics& Metrics();

    TColor brushColor_ = clWhite;
    TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
    QFont font_;
    std::optional<QFontMetrics> metrics_;
    qreal ascent_ = 0;  // the present font's ascent, unrounded
    QColor fontColor_;
    TPoint penPos_;
};

// A canvas over a painter owned by someone else (a widget's paint event, say),
// active on a device of `logicalSize` logical pixels.
class QPainterCanvas final : public QtCanvas {
public:
    QPainterCanvas(QPainter& painter, QSize logicalSize) : painter_(painter), size_(logicalSize) {}

protected:
    QPainter* ActivePainter() override;
    QSize LogicalSize() const override { return size_; }
    qreal DeviceRatio() const override;

private:
    QPainter& painter_;
    QSize size_;
};

} // namespace rz
