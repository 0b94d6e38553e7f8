// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_canvas.h"

#include "raster/line_pixels.h"
#include "raster/polygon_fill.h"
#include "raster/pixel_rules.h"
#include "pixel_fill.h"
#include "qimage_bitmap.h"
#include "errors/errors.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QScreen>
#include <QTextLayout>
#include <QThread>
#include <QTextOption>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <cstring>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace rz {

using graphics::GuardRect;
using graphics::PointD;

namespace {

// The pixel rules (guard, arc tolerance, shifts) are raster/pixel_rules.h's.
using graphics::kArcTolerance;
using graphics::kCurveShift;
using graphics::kFillShift;
using graphics::kGuardMargin;

QGuiApplication* GuiApp()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

bool IsUnitRatio(double ratio)
{
    return std::abs(ratio - 1) < 1e-9;
}

// A black pen one logical pixel wide, no brush.
void UsePen(QPainter& p, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    QPen pen(Qt::black);
    pen.setWidthF(1);
    pen.setCapStyle(cap);
    pen.setJoinStyle(join);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
}

// The 1-pixel black pen. At ratio 1 lines are drawn as their own pixels (see
// raster/line_pixels.h); above 1 they are widened to one logical pixel and drawn with
// square caps between the centres of their first and last pixel.
void UseLinePen(QPainter& p)
{
    UsePen(p, Qt::SquareCap, Qt::MiterJoin);
}

// Half-open integer span [lo, hi) cut to the guard.
void ClampSpan(std::int64_t& lo, std::int64_t& hi, double guardLo, double guardHi)
{
    lo = std::max<std::int64_t>(lo, static_cast<std::int64_t>(std::floor(guardLo)));
    hi = std::min<std::int64_t>(hi, static_cast<std::int64_t>(std::ceil(guardHi)));
}

// The pixels of the 32-bit image a painter paints plainly into: an image of
// its own (not shared), no transform, no clip, no antialiasing, full opacity
// and a composition that replaces what is below with an opaque colour. There
// an opaque colour's pixels are set in the image itself, exactly as the
// raster engine sets them. Empty otherwise.
struct PlainPixels {
    uchar* bits = nullptr;
    qsizetype stride = 0;
    int width = 0;
    int height = 0;
    QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits + y * stride); }
};

std::optional<PlainPixels> PlainImage(QPainter& p)
{
    QPaintDevice* device = p.device();
    if (!device || device->devType() != QInternal::Image || p.paintEngine()->type() != QPaintEngine::Raster)
        return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    const QPainter::CompositionMode mode = p.compositionMode();
    if (!image->isDetached() || p.hasClipping() || p.deviceTransform().type() != QTransform::TxNone ||
        p.testRenderHint(QPainter::Antialiasing) || p.opacity() != 1.0 ||
        (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source))
        return std::nullopt;
    return PlainPixels{image->bits(), image->bytesPerLine(), image->width(), image->height()};
}

// The image, when a pixel of the current pen can also be set there: an opaque
// solid pen at most one pixel wide. Empty otherwise.
std::optional<PlainPixels> DirectImage(QPainter& p)
{
    const QPen& pen = p.pen();
    if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern || pen.color().alpha() != 255 ||
        pen.widthF() > 1)
        return std::nullopt;
    return PlainImage(p);
}

// Fills [x1, x2) x [y1, y2) in logical pixels, cut to the guard first; in
// the image itself where the painter paints plainly into one.
void FillSpan(QPainter& p, const GuardRect& g, std::int64_t x1, std::int64_t y1, std::int64_t x2,
              std::int64_t y2, const QColor& color)
{
    ClampSpan(x1, x2, g.left, g.right);
    ClampSpan(y1, y2, g.top, g.bottom);
    if (x1 >= x2 || y1 >= y2)
        return;
    if (color.alpha() == 255) {
        if (const std::optional<PlainPixels> image = PlainImage(p)) {
            // The raster engine fills the same pixels of an integer rectangle.
            const int left = static_cast<int>(std::max<std::int64_t>(x1, 0));
            const int right = static_cast<int>(std::min<std::int64_t>(x2, image->width));
            const int top = static_cast<int>(std::max<std::int64_t>(y1, 0));
            const int bottom = static_cast<int>(std::min<std::int64_t>(y2, image->height));
            const QRgb rgb = color.rgba();  // opaque: the same premultiplied
            if (right - left == 1) {
                for (int y = top; y < bottom; ++y)
                    image->Row(y)[left] = rgb;
            } else if (left < right && top < bottom) {
                FillRows32(image->Row(top) + left, static_cast<std::size_t>(image->stride / 4),
                           static_cast<std::size_t>(right - left), static_cast<std::size_t>(bottom - top), rgb);
            }
            return;
        }
    }
    p.fillRect(QRectF(static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2 - x1),
                      static_cast<double>(y2 - y1)),
               color);
}

// Draws the pixels a walk hands to its `put(x, y)`, each as one logical pixel
// with the current pen: set in the image itself where the painter allows
// (see DirectImage), else handed to the painter as points.
// The walks hand over only pixels inside the canvas's `walked` size: where
// the image is at least as large, they are set without a check of their own.
template <class Walk>
void DrawPixels(QPainter& p, QSize walked, Walk&& walk)
{
    if (const std::optional<PlainPixels> image = DirectImage(p)) {
        const QRgb color = p.pen().color().rgba();  // opaque: the same premultiplied
        if (walked.width() <= image->width && walked.height() <= image->height) {
            walk([&](int x, int y) { image->Row(y)[x] = color; });
            return;
        }
        const unsigned width = static_cast<unsigned>(image->width);
        const unsigned height = static_cast<unsigned>(image->height);
        walk([&](int x, int y) {
            if (static_cast<unsigned>(x) < width && static_cast<unsigned>(y) < height)
                image->Row(y)[x] = color;
        });
        return;
    }
    QVarLengthArray<QPoint, 1024> pixels;
    walk([&](int x, int y) { pixels.append(QPoint(x, y)); });
    if (!pixels.isEmpty())
        p.drawPoints(pixels.constData(), static_cast<int>(pixels.size()));
}

// A text shaped once: its glyphs in the font that painted it, positioned
// relative to the start of its baseline.
struct Shaped {
    QFont font;
    QRawFont engine;  // the font's face and size as the painter resolved them
    QString text;
    QList<QGlyphRun> runs;
};

// The glyphs that QPainter::drawText(point, text) paints with the painter's
// font, shaped at their first use and kept for the same text in the same
// font (the letters of the figure in every drawing). nullptr for a text that
// drawText lays out otherwise than one plain line (right to left, tabs, line
// breaks, control characters) or in a decorated font, and for painting
// outside the application's own thread or without an application: those are
// drawn by drawText itself. The glyphs hold their fonts; they are let go
// when the application ends, before its fonts are.
std::vector<Shaped>& KeptShapes()
{
    static std::vector<Shaped> kept;
    return kept;
}

const QList<QGlyphRun>* ShapedText(const QPainter& p, const QString& text)
{
    constexpr std::size_t kKept = 32;
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
    static bool releasedAtExit = false;
    if (!releasedAtExit) {
        qAddPostRoutine([] {
            KeptShapes().clear();
            KeptShapes().shrink_to_fit();
            releasedAtExit = false;  // a later application registers again
        });
        releasedAtExit = true;
    }
    std::vector<Shaped>& kept = KeptShapes();
    const QFont& font = p.font();
    if (text.isEmpty() || p.layoutDirection() == Qt::RightToLeft || text.isRightToLeft() || font.underline() ||
        font.overline() || font.strikeOut())
        return nullptr;
    for (const QChar c : text) {
        if (!c.isPrint() || c.isSpace())
            return nullptr;
    }
    const QRawFont engine = QRawFont::fromFont(font);
    for (const Shaped& s : kept) {
        if (s.text == text && s.engine == engine && s.font == font)
            return &s.runs;
    }
    QTextLayout layout(text, font, p.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid())
        return nullptr;
    line.setNumColumns(static_cast<int>(text.size()));
    // The baseline at y = 0.
    line.setPosition(QPointF(0, -line.ascent()));
    layout.endLayout();
    if (kept.size() >= kKept)
        kept.clear();
    kept.push_back({font, engine, text, layout.glyphRuns()});
    return &kept.back().runs;
}

} // namespace

QColor ToQColor(TColor c)
{
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

QFont DefaultCanvasFont()
{
    QFont font;
    font.setFamily(QString::fromLatin1(kCanvasFontName.data(), static_cast<qsizetype>(kCanvasFontName.size())));
    font.setPixelSize(FontPixelHeight(kCanvasFontPoints));
    return font;
}

QColor WindowTextColor()
{
    if (GuiApp())
        return QGuiApplication::palette().color(QPalette::WindowText);
    return QColor(Qt::black);
}

int FontPixelHeight(int points)
{
    int dpi = 96;
    if (QGuiApplication* app = GuiApp()) {
        if (const QScreen* screen = app->primaryScreen())
            dpi = qRound(screen->logicalDotsPerInch());
    }
    // points * dpi / 72, rounded half away from zero.
    const std::int64_t v = std::int64_t{points} * dpi;
    const std::int64_t px = v >= 0 ? (v + 36) / 72 : -((-v + 36) / 72);
    return static_cast<int>(std::clamp<std::int64_t>(px, 1, 32767));
}

struct QtCanvas::Surface {
    double ratio = 1;
    int width = 0;
    int height = 0;
    GuardRect guard;
};

QtCanvas::QtCanvas() : font_(DefaultCanvasFont()), fontColor_(WindowTextColor())
{
}

QtCanvas::~QtCanvas() = default;

bool QtCanvas::Begin(Surface& s)
{
    const QSize size = LogicalSize();
    if (size.isEmpty())
        return false;
    s.ratio = DeviceRatio();
    s.width = size.width();
    s.height = size.height();
    s.guard = graphics::GuardAround(size.width(), size.height(), kGuardMargin);
    return true;
}

void QtCanvas::SetFontName(std::string_view family)
{
    // A family that is not installed gets the system's substitute.
    font_.setFamily(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    metrics_.reset();
}

void QtCanvas::SetFontSize(int points)
{
    font_.setPixelSize(FontPixelHeight(points));
    metrics_.reset();
}

const QFontMetrics& QtCanvas::Metrics()
{
    if (!metrics_) {
        metrics_.emplace(font_);
        ascent_ = QFontMetricsF(font_).ascent();
    }
    return *metrics_;
}

void QtCanvas::StrokeSegment(QPainter& p, const Surface& s, TPoint from, TPoint to)
{
    if (IsUnitRatio(s.ratio) && (from.X == to.X || from.Y == to.Y)) {
        // Along a row or a column: the pixels from the start up to the end,
        // which is left out.
        // [first, end) of one coordinate, in 64 bits.
        const auto span = [](std::int64_t a, std::int64_t b) {
            return a < b ? std::pair{a, b} : a > b ? std::pair{b + 1, a + 1} : std::pair{a, a + 1};
        };
        const auto [xa, xb] = span(from.X, to.X);
        const auto [ya, yb] = span(from.Y, to.Y);
        if (from.X != to.X || from.Y != to.Y)
            FillSpan(p, s.guard, xa, ya, xb, yb, Qt::black);
        return;
    }
    if (IsUnitRatio(s.ratio)) {
        DrawPixels(p, QSize(s.width, s.height),
                   [&](auto&& put) { graphics::ForEachLinePixel(from.X, from.Y, to.X, to.Y, s.width, s.height, put); });
        return;
    }
    const double dx = double(to.X) - from.X;
    const double dy = double(to.Y) - from.Y;
    const double steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0)
        return;
    if (steps == 1) {
        if (s.guard.Contains({double(from.X), double(from.Y)}))
            p.fillRect(QRectF(from.X, from.Y, 1, 1), Qt::black);
        return;
    }
    // Centres of the first and the last pixel drawn (the end point is left
    // out); the square caps then cover both pixels whole.
    const PointD first{from.X + kCurveShift, from.Y + kCurveShift};
    const PointD last{to.X - dx / steps + kCurveShift, to.Y - dy / steps + kCurveShift};
    const graphics::ClippedSegment c = graphics::ClipSegment(first, last, s.guard);
    if (c.visible)
        p.drawLine(QLineF(c.from.x, c.from.y, c.to.x, c.to.y));
}

namespace {

// The pixels a shape with these extreme coordinates can touch, cut to the
// device (empty when it lies wholly outside).
QRect ExtentOf(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width, int height)
{
    x0 = std::max<std::int64_t>(x0, 0);
    y0 = std::max<std::int64_t>(y0, 0);
    x1 = std::min<std::int64_t>(x1, width - 1);
    y1 = std::min<std::int64_t>(y1, height - 1);
    if (x0 > x1 || y0 > y1)
        return {};
    return QRect(QPoint(static_cast<int>(x0), static_cast<int>(y0)), QPoint(static_cast<int>(x1), static_cast<int>(y1)));
}

} // namespace

void QtCanvas::Polygon(const TPoint* points, int count)
{
    if (!points || count < 2)
        return;
    Surface s;
    if (!Begin(s))
        return;
    std::int64_t x0 = INT64_MAX, y0 = INT64_MAX, x1 = INT64_MIN, y1 = INT64_MIN;
    for (int i = 0; i < count; ++i) {
        x0 = std::min<std::int64_t>(x0, points[i].X);
        x1 = std::max<std::int64_t>(x1, points[i].X);
        y0 = std::min<std::int64_t>(y0, points[i].Y);
        y1 = std::max<std::int64_t>(y1, points[i].Y);
    }
    const QRect extent = ExtentOf(x0, y0, x1, y1, s.width, s.height);
    if (extent.isEmpty())
        return;  // fill and outline lie within the vertices' bounding box
    QPainter* painter = ActivePainter();
    if (!painter)
        return;
    Touched(extent);
    QPainter& p = *painter;
    const auto rightAngled = [&](int i) {  // the edge from corner i turns at a right angle along the axes
        const TPoint a = points[i], b = points[(i + 1) % 4], c = points[(i + 2) % 4];
        return (a.X == b.X && b.Y == c.Y) || (a.Y == b.Y && b.X == c.X);
    };
    if (brushStyle_ == TBrushStyle::bsSolid && count == 4 && rightAngled(0) && rightAngled(1) && rightAngled(2)) {
        // A rectangle along the axes: its fill is the columns and rows from
        // its left and top edge up to its right and bottom one.
        FillSpan(p, s.guard, x0, y0, x1, y1, ToQColor(brushColor_));
    } else if (brushStyle_ == TBrushStyle::bsSolid && count >= 3) {
        // Cut to the guard first: the raster engine's own fill strays by
        // many pixels once vertices lie some 10^5 pixels away.
        std::vector<PointD> corners, clipped;
        for (int i = 0; i < count; ++i)
            corners.push_back({static_cast<double>(points[i].X), static_cast<double>(points[i].Y)});
        graphics::ClipPolygon(corners.data(), count, s.guard, clipped);
        const std::optional<PlainPixels> image = PlainImage(p);
        if (clipped.size() >= 3 && image) {
            // The raster engine's aliased fill, run for run (raster/polygon_fill.h).
            const QRgb rgb = ToQColor(brushColor_).rgba();
            const PixelRunFill fillRun = PixelRunFiller();
            graphics::ForEachFilledRunWith(clipped.data(), static_cast<int>(clipped.size()), kFillShift, image->width,
                                           image->height, [&](int y, int from, int to) {
                                               fillRun(image->Row(y) + from, static_cast<std::size_t>(to - from), rgb);
                                           });
        } else if (clipped.size() >= 3) {
            QVarLengthArray<QPointF, 16> fill;
            for (const PointD& v : clipped)
                fill.append(QPointF(v.x + kFillShift, v.y + kFillShift));
            p.setPen(Qt::NoPen);
            p.setBrush(ToQColor(brushColor_));
            p.drawPolygon(fill.constData(), static_cast<int>(fill.size()), Qt::OddEvenFill);
        }
    }
    // The outline: every edge from its start to just before the next vertex,
    // so every vertex is drawn once.
    UseLinePen(p);
    for (int i = 0; i < count; ++i)
        StrokeSegment(p, s, points[i], points[(i + 1) % count]);
}

void QtCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    Surface s;
    if (!Begin(s))
        return;
    const std::int64_t left = std::min(x1, x2);
    const std::int64_t right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2);
    const std::int64_t bottom = std::max(y1, y2);
    if (left == right || top == bottom)
        return;
    const QRect extent = ExtentOf(left, top, right - 1, bottom - 1, s.width, s.height);
    if (extent.isEmpty())
        return;
    // The figure's white background on a fresh bitmap, its outline beyond
    // every edge, changes no pixel: one fill of the whole bitmap saved in
    // every drawing.
    if (brushStyle_ == TBrushStyle::bsSolid && (brushColor_ & 0xFFFFFF) == clWhite && left + 1 <= 0 &&
        top + 1 <= 0 && right - 1 >= s.width && bottom - 1 >= s.height && StillWhite())
        return;
    QPainter* painter = ActivePainter();
    if (!painter)
        return;
    Touched(extent);
    QPainter& p = *painter;
    if (brushStyle_ == TBrushStyle::bsSolid)
        FillSpan(p, s.guard, left + 1, top + 1, right - 1, bottom - 1, ToQColor(brushColor_));
    const QColor pen(Qt::black);
    FillSpan(p, s.guard, left, top, right, top + 1, pen);
    FillSpan(p, s.guard, left, bottom - 1, right, bottom, pen);
    FillSpan(p, s.guard, left, top, left + 1, bottom, pen);
    FillSpan(p, s.guard, right - 1, top, right, bottom, pen);
}

void QtCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    const TPoint from = penPos_;
    penPos_ = {x, y};
    Surface s;
    if (!Begin(s))
        return;
    const QRect extent = ExtentOf(std::min(from.X, x), std::min(from.Y, y), std::max(from.X, x),
                                  std::max(from.Y, y), s.width, s.height);
    if (extent.isEmpty())
        return;
    QPainter* painter = ActivePainter();
    if (!painter)
        return;
    Touched(extent);
    UseLinePen(*painter);
    StrokeSegment(*painter, s, from, {x, y});
}

void QtCanvas::Arc(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                   std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4)
{
    Surface s;
    if (!Begin(s))
        return;
    const double left = std::min(x1, x2);
    const double right = std::max(x1, x2);
    const double top = std::min(y1, y2);
    const double bottom = std::max(y1, y2);
    if (left == right || top == bottom)
        return;
    graphics::EllipseArc e;
    e.cx = (left + right) / 2;
    e.cy = (top + bottom) / 2;
    e.rx = (right - left) / 2;
    e.ry = (bottom - top) / 2;
    e.start = graphics::RayAngle(e, x3, y3);
    const double twoPi = 2 * std::numbers::pi;
    double sweep = std::fmod(graphics::RayAngle(e, x4, y4) - e.start, twoPi);
    if (sweep <= 0)
        sweep += twoPi;  // the same direction twice: the whole ellipse
    e.sweep = sweep;

    std::vector<std::vector<PointD>> pieces;
    graphics::FlattenVisibleArc(e, s.guard, kArcTolerance / s.ratio, pieces);
    if (pieces.empty())
        return;
    double bx0 = s.guard.right, by0 = s.guard.bottom, bx1 = s.guard.left, by1 = s.guard.top;
    for (const std::vector<PointD>& piece : pieces)
        for (const PointD& v : piece) {
            bx0 = std::min(bx0, v.x);
            bx1 = std::max(bx1, v.x);
            by0 = std::min(by0, v.y);
            by1 = std::max(by1, v.y);
        }
    const QRect extent =
        ExtentOf(static_cast<std::int64_t>(std::floor(bx0)) - 1, static_cast<std::int64_t>(std::floor(by0)) - 1,
                 static_cast<std::int64_t>(std::ceil(bx1)) + 1, static_cast<std::int64_t>(std::ceil(by1)) + 1, s.width,
                 s.height);
    if (extent.isEmpty())
        return;
    QPainter* painter = ActivePainter();
    if (!painter)
        return;
    Touched(extent);
    QPainter& p = *painter;
    // At ratio 1: the chords between the curve's points, each up to the next
    // point, which the next chord starts with (points on the guard, so small).
    if (IsUnitRatio(s.ratio)) {
        const auto sub = [](double v) { return std::llround(v * graphics::kSubPixels); };
        UseLinePen(p);
        DrawPixels(p, QSize(s.width, s.height), [&](auto&& put) {
            for (const std::vector<PointD>& piece : pieces)
                for (std::size_t k = 1; k < piece.size(); ++k)
                    graphics::ForEachSubPixelLinePixel(sub(piece[k - 1].x), sub(piece[k - 1].y), sub(piece[k].x),
                                                       sub(piece[k].y), s.width, s.height, put);
        });
        return;
    }
    // The curve itself: no caps beyond its ends, round between its chords.
    UsePen(p, Qt::FlatCap, Qt::RoundJoin);
    QVarLengthArray<QPointF, 256> line;
    for (const std::vector<PointD>& piece : pieces) {
        line.clear();
        for (const PointD& v : piece)
            line.append(QPointF(v.x + kCurveShift, v.y + kCurveShift));
        p.drawPolyline(line.constData(), static_cast<int>(line.size()));
    }
}

void QtCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    Surface s;
    if (!Begin(s))
        return;
    const QString str = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics& metrics = Metrics();
    const std::int64_t height = metrics.height();
    const GuardRect& g = s.guard;
    // Coordinates and guard are small integers here, exact as doubles.
    const auto d = [](std::int64_t v) { return static_cast<double>(v); };
    if (x > g.right || d(y + height) < g.top || y > g.bottom)
        return;
    // The cell's width takes laying the text out: needed for its background,
    // or to tell whether a text starting left of the device reaches into it.
    const bool solid = brushStyle_ == TBrushStyle::bsSolid;
    std::int64_t width = 0;
    if (solid || x < g.left) {
        width = metrics.horizontalAdvance(str);
        if (d(x + width) < g.left)
            return;
    }
    QPainter* painter = ActivePainter();
    if (!painter)
        return;
    QPainter& p = *painter;
    const QRect device(0, 0, s.width, s.height);
    if (solid) {
        Touched(ExtentOf(x, y, x + width - 1, y + height - 1, s.width, s.height));
        FillSpan(p, g, x, y, x + width, y + height, ToQColor(brushColor_));
    }
    p.setFont(font_);
    p.setPen(fontColor_);
    const QPointF baseline(x, y + ascent_);
    if (const QList<QGlyphRun>* runs = ShapedText(p, str)) {
        // The glyphs' boxes with a margin of the whole cell's height around
        // them, far more than their smoothed edges reach.
        QRectF box;
        for (const QGlyphRun& run : *runs)
            box |= run.boundingRect();
        const auto margin = static_cast<int>(height);
        Touched(box.translated(baseline).toAlignedRect().adjusted(-margin, -margin, margin, margin) & device);
        for (const QGlyphRun& run : *runs)
            p.drawGlyphRun(baseline, run);
    } else {
        Touched(device);
        p.drawText(baseline, str);
    }
}

void QtCanvas::Draw(std::int32_t x, std::int32_t y, const TBitmap& source)
{
    if (!dynamic_cast<const QImageBitmap*>(&source))
        throw EInternalError("not a bitmap of the QImage bitmap factory");
    Surface s;
    if (!Begin(s))
        return;
    const QSize size = LogicalSize();
    if (x >= size.width() || y >= size.height() || x + source.Width() <= 0 || y + source.Height() <= 0)
        return;
    const QImage& image = BitmapImage(source);
    QPainter* painter = ActivePainter();
    if (!painter)
        return;
    Touched(QRect(x, y, source.Width(), source.Height()) & QRect(QPoint(0, 0), size));
    QPainter& p = *painter;
    const QPainter::CompositionMode mode = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPointF(x, y), image);
    p.setCompositionMode(mode);
}

QPainter* QPainterCanvas::ActivePainter()
{
    return painter_.isActive() ? &painter_ : nullptr;
}

qreal QPainterCanvas::DeviceRatio() const
{
    return painter_.device() ? painter_.device()->devicePixelRatio() : 1.0;
}

} // namespace rz
