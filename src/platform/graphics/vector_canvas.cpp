// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/vector_canvas.h"

#include "errors/errors.h"
#include "platform/graphics/qt_canvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace rz {

namespace {

// Draws the figure as vector shapes through a QPainter, with pixel (x, y) as the unit square
// centred on the point (x, y). The transform functions compute how an area in these coordinates
// lands on a device rectangle; they set nothing on a painter. Rectangles and arcs get their
// geometry from functions that need no painter, and the canvas then strokes the result. Painter
// state is shared between operations, so each one sets the pen it needs before drawing. A picture
// holds recorded calls, which Draw replays through a second canvas on the same painter.
double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

} // namespace

QTransform FigureDeviceTransform(QSize area, const QRectF& target)
{
    if (area.isEmpty())
        return {};
    return FigureDeviceTransform(QRectF(0, 0, area.width(), area.height()), target);
}

QTransform FigureDeviceTransform(const QRectF& view, const QRectF& target)
{
    if (view.isEmpty() || target.isEmpty())
        return {};
    // The smaller ratio fits the whole view without distortion, and the spare space is split
    // evenly. A 200 x 100 view in a 400 x 400 target gets factor 2, left 0 and top 100 within the
    // target.
    const double factor = std::min(target.width() / view.width(), target.height() / view.height());
    const double left = target.left() + (target.width() - factor * view.width()) / 2;
    const double top = target.top() + (target.height() - factor * view.height()) / 2;
    // The area's top-left corner is the point (-0.5, -0.5).
    QTransform t;
    // QTransform applies the last call to a point first: shift, then scale, then move into the
    // target. With view.left() 0, x = -0.5 becomes 0 and lands exactly on `left`.
    t.translate(left, top);
    t.scale(factor, factor);
    t.translate(0.5 - view.left(), 0.5 - view.top());
    return t;
}

RectangleOnArea RectangleShape(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, QSize area)
{
    RectangleOnArea shape;
    // Columns left .. right and rows top .. bottom, inclusive; every value
    // fits a double exactly.
    const std::int64_t left = std::min(x1, x2), right = std::int64_t{std::max(x1, x2)} - 1;
    // Widening to 64 bits before subtracting 1 avoids overflow at the lowest 32-bit value. Equal
    // coordinates give bottom = top - 1, which the next test treats as empty.
    const std::int64_t top = std::min(y1, y2), bottom = std::int64_t{std::max(y1, y2)} - 1;
    if (right < left || bottom < top || area.isEmpty())
        return shape;
    const std::int64_t lastColumn = area.width() - 1, lastRow = area.height() - 1;
    const std::int64_t fromColumn = std::max<std::int64_t>(left, 0), toColumn = std::min(right, lastColumn);
    const std::int64_t fromRow = std::max<std::int64_t>(top, 0), toRow = std::min(bottom, lastRow);
    if (fromColumn > toColumn || fromRow > toRow)
        return shape;
    const auto at = [](std::int64_t x, std::int64_t y) { return QPointF(static_cast<double>(x), static_cast<double>(y)); };
    // Half a pixel on each side turns pixel centres into pixel borders: columns 0 to 9 become -0.5
    // to 9.5, a width of 10.
    shape.fill = QRectF(at(fromColumn, fromRow) - QPointF(0.5, 0.5), at(toColumn, toRow) + QPointF(0.5, 0.5));
    const auto onArea = [](std::int64_t v, std::int64_t last) { return v >= 0 && v <= last; };
    // An edge is kept only if its own row is on the area, and it runs just over the visible
    // columns. A border cut off by the area thus leaves no line along the cut.
    const auto row = [&](std::int64_t y) {
        if (onArea(y, lastRow))
            shape.edges.emplace_back(at(fromColumn, y), at(toColumn, y));
    };
    const auto column = [&](std::int64_t x) {
        if (onArea(x, lastColumn))
            shape.edges.emplace_back(at(x, fromRow), at(x, toRow));
    };
    row(top);
    column(right);
    // A rectangle one row high has the same top and bottom row, which must not be listed twice.
    if (bottom != top)
        row(bottom);
    if (left != right)
        column(left);
    shape.closed = fromColumn == left && toColumn == right && fromRow == top && toRow == bottom &&
                   left != right && top != bottom;
    // These are the uncut coordinates, so they can reach far beyond the area; Rectangle uses them
    // only when `closed` is set.
    shape.outline = QRectF(at(left, top), at(right, bottom));
    return shape;
}

std::optional<ArcShape> ArcShapeOf(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                   std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4)
{
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (left == right || top == bottom)
        return std::nullopt;
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double rx = (right - left) / 2, ry = (bottom - top) / 2;
    // Qt's angles on an ellipse are those of its parameter, counter-clockwise
    // on the screen: the ray to (x, y) meets the ellipse at this one.
    const auto angle = [&](double x, double y) { return Degrees(std::atan2((cy - y) / ry, (x - cx) / rx)); };
    ArcShape arc;
    arc.box = QRectF(QPointF(left, top), QPointF(right, bottom));
    arc.start = angle(x3, y3);
    // fmod keeps the sign, so the difference can be negative. From 170 to -170 degrees it is -340,
    // which the next step turns into a sweep of 20.
    arc.sweep = std::fmod(angle(x4, y4) - arc.start, 360.0);
    if (arc.sweep <= 0)
        arc.sweep += 360;  // the same direction twice: the whole ellipse
    return arc;
}

QFont ResolvedFont(const QFont& font)
{
    QFont resolved = font;
    resolved.setFamily(QFontInfo(font).family());
    return resolved;
}

// The painter is used by reference and must outlive the canvas.
VectorCanvas::VectorCanvas(QPainter& painter, QSize area)
    : painter_(painter), area_(area), font_(DefaultCanvasFont()), fontColor_(WindowTextColor())
{
}

void VectorCanvas::SetFontName(std::string_view family)
{
    font_.setFamily(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
}

void VectorCanvas::SetFontSize(int points)
{
    font_.setPixelSize(FontPixelHeight(points));
}

// The width is in canvas units, so it scales with the painter's transform. The brush is left
// alone; shapes that could be filled must set it themselves.
void VectorCanvas::UsePen()
{
    QPen pen(Qt::black);
    pen.setWidthF(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
}

void VectorCanvas::Polygon(const TPoint* points, int count)
{
    if (points == nullptr || count < 2)
        return;
    std::vector<QPointF> corners;
    corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        corners.emplace_back(points[i].X, points[i].Y);
    UsePen();
    painter_.setBrush(brushStyle_ == TBrushStyle::bsSolid ? QBrush(ToQColor(brushColor_)) : QBrush());
    painter_.drawPolygon(corners.data(), count, Qt::OddEvenFill);
}

void VectorCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    const RectangleOnArea shape = RectangleShape(x1, y1, x2, y2, area_);
    if (shape.fill.isEmpty())
        return;
    // The fill also covers the border pixels, so it has to come before the outline.
    if (brushStyle_ == TBrushStyle::bsSolid)
        painter_.fillRect(shape.fill, ToQColor(brushColor_));
    UsePen();
    painter_.setBrush(Qt::NoBrush);
    if (shape.closed) {
        painter_.drawRect(shape.outline);
        return;
    }
    // Open edges run between pixel centres, and flat caps would leave half of each end pixel bare.
    // Square caps stretch columns 3 to 7 to cover 2.5 to 7.5.
    QPen pen = painter_.pen();
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    for (const QLineF& edge : shape.edges)
        painter_.drawLine(edge);
}

void VectorCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    // The pen position moves even when the line has no length and nothing is drawn.
    const TPoint from = pen_;
    pen_ = {x, y};
    if (from == pen_)
        return;
    UsePen();
    painter_.drawLine(QPointF(from.X, from.Y), QPointF(x, y));
}

void VectorCanvas::Arc(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                       std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4)
{
    const std::optional<ArcShape> arc = ArcShapeOf(x1, y1, x2, y2, x3, y3, x4, y4);
    if (!arc)
        return;
    QPainterPath path;
    // Without this move, arcTo would join the path's origin to the start of the arc with a line.
    path.arcMoveTo(arc->box, arc->start);
    path.arcTo(arc->box, arc->start, arc->sweep);
    UsePen();
    // A brush left by an earlier polygon would otherwise fill the arc.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
}

void VectorCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    const QString str = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // The family the system put in place of the one asked for, by name, so
    // that the file names the font the screen shows.
    const QFont font = ResolvedFont(font_);
    const QFontMetrics metrics(font);
    // The raster canvas puts the cell's corner on the corner of pixel (x, y).
    const QPointF corner(x - 0.5, y - 0.5);
    if (brushStyle_ == TBrushStyle::bsSolid)
        painter_.fillRect(QRectF(corner, QSizeF(metrics.horizontalAdvance(str), metrics.height())),
                          ToQColor(brushColor_));
    painter_.setFont(font);
    painter_.setPen(fontColor_);
    // drawText takes the baseline, so the ascent is added to the cell's top.
    painter_.drawText(corner + QPointF(0, metrics.ascent()), str);
}

void VectorCanvas::Draw(std::int32_t x, std::int32_t y, const TBitmap& source)
{
    const auto* picture = dynamic_cast<const VectorPicture*>(&source);
    if (picture == nullptr)
        throw EInternalError("not a picture of the vector picture factory");
    if (picture->Width() == 0 || picture->Height() == 0 || area_.isEmpty())
        return;
    painter_.save();
    // The first clip is in this canvas's coordinates, the second, after the translation, in the
    // picture's. Intersecting keeps any clip already set, such as that of an enclosing picture.
    painter_.setClipRect(QRectF(-0.5, -0.5, area_.width(), area_.height()), Qt::IntersectClip);
    painter_.translate(x, y);
    painter_.setClipRect(QRectF(-0.5, -0.5, picture->Width(), picture->Height()), Qt::IntersectClip);
    // The replay runs on a canvas with its own font and pen position, so this canvas's state
    // neither affects it nor changes.
    VectorCanvas canvas(painter_, QSize(picture->Width(), picture->Height()));
    picture->ReplayOn(canvas);
    painter_.restore();
}

// ---------------------------------------------------------------------------

VectorPicture::VectorPicture() = default;

// canvas_ is not taken from `other`: the copy shares the size and recorded calls but gets a new
// canvas.
VectorPicture::VectorPicture(const VectorPicture& other)
    : width_(other.width_), height_(other.height_), operations_(other.operations_)
{
}

VectorPicture::~VectorPicture() = default;

TCanvas& VectorPicture::Canvas()
{
    return canvas_;
}

void VectorPicture::ReplayOn(TCanvas& target) const
{
    for (const RecordedCall& call : operations_.Calls())
        ReplayCall(call, target);
}

} // namespace rz
