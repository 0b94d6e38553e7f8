// SPDX-License-Identifier: GPL-3.0-or-later
// The figure on a vector paint device (SVG, PDF, a printer): every operation
// of the canvas becomes the exact shape at its integer coordinates, not the
// pixels a screen would light, so polygons, lines, the arc and the letters
// (as text) stay exact at any zoom.
//
// Coordinates are those of the raster canvas: the point (x, y) is the centre
// of the area's pixel (x, y), so an area of W x H pixels covers the rectangle
// (-0.5, -0.5) to (W - 0.5, H - 0.5). Set the painter's transform so that
// this rectangle lands where the figure belongs (FigureDeviceTransform).
//
//     VectorPictureFactory pictures;
//     VectorCanvas target(painter, {W, H});
//     DrawFigure(input, pictures, target);   // replayed onto the painter by Draw
#pragma once

#include "figure/canvas.h"
#include "figure/recording_canvas.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace rz {

// Maps the area of `area` pixels (the rectangle above) onto `target`,
// keeping its proportions, as large as fits and centred.
QTransform FigureDeviceTransform(QSize area, const QRectF& target);
// The same for the part `view` of the area, given as the rectangle of the
// area's pixels it covers in the area's corner coordinates (the area's own
// view is (0, 0, W, H); its pixel (x, y) is the square (x, y)-(x + 1, y + 1)).
QTransform FigureDeviceTransform(const QRectF& view, const QRectF& target);

// What Rectangle(x1, y1, x2, y2) shows on an area of `area` pixels, in the
// canvas's coordinates: its pixels' rectangle cut to the area (`fill`, empty
// when nothing of it is on the area) and the centre lines of the outline's
// edges that lie on the area's pixels, each cut to the area's rows or
// columns; an edge on a row or column outside the area (the background's
// frame at -1 and W, H) is left out. `closed`: all four edges are there and
// uncut, one closed outline (x1, y1)-(x2 - 1, y2 - 1). Drawn with square caps
// the edges cover the outline's pixels and no others.
struct RectangleOnArea {
    QRectF fill;
    std::vector<QLineF> edges;
    bool closed = false;
    QRectF outline;
};
RectangleOnArea RectangleShape(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, QSize area);

// The arc of Arc(x1, ..., y4) as an ellipse and two angles in degrees, Qt's
// convention (counter-clockwise on the screen, of the ellipse's parameter):
// the arc runs from `start` through `sweep` (0 < sweep <= 360; 360 the whole
// ellipse). Nothing when the bounding rectangle has no width or height.
struct ArcShape {
    QRectF box;
    double start = 0;
    double sweep = 0;
};
std::optional<ArcShape> ArcShapeOf(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                   std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4);

// The family that stands in for `font`'s on this system, by name, and the
// font with it: what the letters are drawn in on every device.
QFont ResolvedFont(const QFont& font);

// What each operation draws, with a black pen one unit wide centred on the
// outlines and lines:
// - Polygon: the closed polygon through the points, filled (odd-even rule)
//   with the brush when it is solid, outlined with the pen.
// - Rectangle(x1, y1, x2, y2): the raster canvas's columns x1 .. x2 - 1 and
//   rows y1 .. y2 - 1: the rectangle (x1, y1)-(x2 - 1, y2 - 1), outlined,
//   as far as it lies on the area (RectangleShape): the background's frame
//   just outside the area is not drawn, as it is not on the screen.
// - LineTo: the segment from the pen position to the point.
// - Arc: the arc of the ellipse through the bounding rectangle's corner
//   columns and rows, counter-clockwise on the screen from the direction of
//   the start point to that of the end point.
// - TextOut: the text, in the system's window-text colour, the top-left
//   corner of its cell where the raster canvas puts it.
// - Draw: replays a VectorPicture with its top-left corner at the point,
//   clipped to the picture's size.
class VectorCanvas final : public TCanvas {
public:
    // Paints on `painter`, which stays active while the canvas is used; the
    // area is `area` pixels (the clip of Draw).
    VectorCanvas(QPainter& painter, QSize area);

    void SetBrushColor(TColor color) override { brushColor_ = color; }
    void SetBrushStyle(TBrushStyle style) override { brushStyle_ = style; }
    void SetFontName(std::string_view family) override;
    void SetFontSize(int points) override;
    void Polygon(const TPoint* points, int count) override;
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override { pen_ = {x, y}; }
    void LineTo(std::int32_t x, std::int32_t y) override;
    void Arc(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
             std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    // `source` must be a VectorPicture (rz::EInternalError otherwise).
    void Draw(std::int32_t x, std::int32_t y, const TBitmap& source) override;

    const QFont& Font() const { return font_; }

private:
    void UsePen();

    QPainter& painter_;
    QSize area_;
    TColor brushColor_ = clWhite;
    TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
    QFont font_;
    QColor fontColor_;
    TPoint pen_;
};

// The off-screen bitmap of a vector drawing: it keeps the operations made on
// its canvas, in order, in a call log (recording_canvas.h) until a
// VectorCanvas replays them with Draw. Nothing reaches the device before
// that, so a drawing that fails half-way leaves the device untouched.
class VectorPicture final : public TBitmap {
public:
    VectorPicture();
    // The same size and operations, with a canvas of its own.
    VectorPicture(const VectorPicture& other);
    VectorPicture& operator=(const VectorPicture&) = delete;
    ~VectorPicture() override;

    void SetWidth(int width) override { width_ = width < 0 ? 0 : width; }
    void SetHeight(int height) override { height_ = height < 0 ? 0 : height; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    TCanvas& Canvas() override;

    // Makes the kept operations on `target`, in order. A picture drawn
    // onto the picture's canvas cannot be kept: EInternalError here.
    void ReplayOn(TCanvas& target) const;
    const CallLog& Operations() const { return operations_; }

private:
    int width_ = 0;
    int height_ = 0;
    CallLog operations_;
    RecordingCanvas canvas_{operations_, "picture"};
};

class VectorPictureFactory final : public TBitmapFactory {
public:
    std::unique_ptr<TBitmap> CreateBitmap() override { return std::make_unique<VectorPicture>(); }
};

} // namespace rz
