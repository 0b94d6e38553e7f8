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

namespace rz {

namespace {

QColor ToQColor(TColor c)
{
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

} // namespace

QTransform FigureDeviceTransform(QSize area, const QRectF& target)
{
    if (area.isEmpty() || target.isEmpty())
        return {};
    const double factor = std::min(target.width() / area.width(), target.height() / area.height());
    const double left = target.left() + (target.width() - factor * area.width()) / 2;
    const double top = target.top() + (target.height() - factor * area.height()) / 2;
    // The area's top-left corner is the point (-0.5, -0.5).
    QTransform t;
    t.translate(left, top);
    t.scale(factor, factor);
    t.translate(0.5, 0.5);
    return t;
}

VectorCanvas::VectorCanvas(QPainter& painter, QSize area)
    : painter_(painter), area_(area), fontColor_(WindowTextColor())
{
    font_.setFamily(QStringLiteral("MS Sans Serif"));
    font_.setPixelSize(FontPixelHeight(8));
}

void VectorCanvas::SetFontName(std::string_view family)
{
    font_.setFamily(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
}

void VectorCanvas::SetFontSize(int points)
{
    font_.setPixelSize(FontPixelHeight(points));
}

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
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (left == right || top == bottom)
        return;
    UsePen();
    painter_.setBrush(brushStyle_ == TBrushStyle::bsSolid ? QBrush(ToQColor(brushColor_)) : QBrush());
    painter_.drawRect(QRectF(QPointF(left, top), QPointF(right - 1, bottom - 1)));
}

void VectorCanvas::LineTo(std::int32_t x, std::int32_t y)
{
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
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (left == right || top == bottom)
        return;
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double rx = (right - left) / 2, ry = (bottom - top) / 2;
    // Qt's angles on an ellipse are those of its parameter, counter-clockwise
    // on the screen: the ray to (x, y) meets the ellipse at this one.
    const auto angle = [&](double x, double y) { return Degrees(std::atan2((cy - y) / ry, (x - cx) / rx)); };
    const double start = angle(x3, y3);
    double sweep = std::fmod(angle(x4, y4) - start, 360.0);
    if (sweep <= 0)
        sweep += 360;  // the same direction twice: the whole ellipse
    const QRectF box(QPointF(left, top), QPointF(right, bottom));
    QPainterPath path;
    path.arcMoveTo(box, start);
    path.arcTo(box, start, sweep);
    UsePen();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
}

void VectorCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    const QString str = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // The family the system put in place of the one asked for, by name, so
    // that the file names the font the screen shows.
    QFont font = font_;
    font.setFamily(QFontInfo(font_).family());
    const QFontMetrics metrics(font);
    // The raster canvas puts the cell's corner on the corner of pixel (x, y).
    const QPointF corner(x - 0.5, y - 0.5);
    if (brushStyle_ == TBrushStyle::bsSolid)
        painter_.fillRect(QRectF(corner, QSizeF(metrics.horizontalAdvance(str), metrics.height())),
                          ToQColor(brushColor_));
    painter_.setFont(font);
    painter_.setPen(fontColor_);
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
    painter_.setClipRect(QRectF(-0.5, -0.5, area_.width(), area_.height()), Qt::IntersectClip);
    painter_.translate(x, y);
    painter_.setClipRect(QRectF(-0.5, -0.5, picture->Width(), picture->Height()), Qt::IntersectClip);
    VectorCanvas canvas(painter_, QSize(picture->Width(), picture->Height()));
    picture->ReplayOn(canvas);
    painter_.restore();
}

// ---------------------------------------------------------------------------

class VectorPicture::KeepingCanvas final : public TCanvas {
public:
    explicit KeepingCanvas(std::vector<std::function<void(TCanvas&)>>& ops) : ops_(ops) {}

    void SetBrushColor(TColor color) override
    {
        ops_.push_back([color](TCanvas& c) { c.SetBrushColor(color); });
    }
    void SetBrushStyle(TBrushStyle style) override
    {
        ops_.push_back([style](TCanvas& c) { c.SetBrushStyle(style); });
    }
    void SetFontName(std::string_view family) override
    {
        ops_.push_back([f = std::string(family)](TCanvas& c) { c.SetFontName(f); });
    }
    void SetFontSize(int points) override
    {
        ops_.push_back([points](TCanvas& c) { c.SetFontSize(points); });
    }
    void Polygon(const TPoint* points, int count) override
    {
        if (points == nullptr || count <= 0)
            return;
        ops_.push_back([p = std::vector<TPoint>(points, points + count)](TCanvas& c) {
            c.Polygon(p.data(), static_cast<int>(p.size()));
        });
    }
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        ops_.push_back([=](TCanvas& c) { c.Rectangle(x1, y1, x2, y2); });
    }
    void MoveTo(std::int32_t x, std::int32_t y) override
    {
        ops_.push_back([=](TCanvas& c) { c.MoveTo(x, y); });
    }
    void LineTo(std::int32_t x, std::int32_t y) override
    {
        ops_.push_back([=](TCanvas& c) { c.LineTo(x, y); });
    }
    void Arc(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
             std::int32_t y3, std::int32_t x4, std::int32_t y4) override
    {
        ops_.push_back([=](TCanvas& c) { c.Arc(x1, y1, x2, y2, x3, y3, x4, y4); });
    }
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override
    {
        ops_.push_back([x, y, t = std::string(text)](TCanvas& c) { c.TextOut(x, y, t); });
    }
    void Draw(std::int32_t, std::int32_t, const TBitmap&) override
    {
        throw EInternalError("a vector picture keeps no other pictures");
    }

private:
    std::vector<std::function<void(TCanvas&)>>& ops_;
};

VectorPicture::VectorPicture() : canvas_(std::make_unique<KeepingCanvas>(operations_)) {}

VectorPicture::VectorPicture(const VectorPicture& other)
    : width_(other.width_), height_(other.height_), operations_(other.operations_),
      canvas_(std::make_unique<KeepingCanvas>(operations_))
{
}

VectorPicture::~VectorPicture() = default;

TCanvas& VectorPicture::Canvas()
{
    return *canvas_;
}

void VectorPicture::ReplayOn(TCanvas& target) const
{
    for (const auto& operation : operations_)
        operation(target);
}

} // namespace rz
