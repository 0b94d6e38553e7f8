// SPDX-License-Identifier: GPL-3.0-or-later
#include "tpaintbox.h"

#include "platform/graphics/qimage_bitmap.h"
#include "platform/graphics/qt_canvas.h"

#include <QHash>
#include <QList>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QtMath>

#include <optional>
#include <string>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace rz {

// The area's own canvas. Draw copies a bitmap onto the kept figure and,
// outside a paint event, shows it at once. The other operations paint onto
// the kept figure through the graphics canvas over a QPainter, with this
// canvas's brush, font and pen position, and are shown by the next paint.
class TPaintBox::AreaCanvas final : public TCanvas {
public:
    explicit AreaCanvas(TPaintBox& box) : box_(box) {}

    void SetBrushColor(TColor color) override { brushColor_ = color; }
    void SetBrushStyle(TBrushStyle style) override { brushStyle_ = style; }
    void SetFontName(std::string_view family) override { fontName_ = std::string(family); }
    void SetFontSize(int points) override { fontSize_ = points; }
    void Polygon(const TPoint* points, int count) override
    {
        Paint([&](TCanvas& c) { c.Polygon(points, count); });
    }
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        Paint([&](TCanvas& c) { c.Rectangle(x1, y1, x2, y2); });
    }
    void MoveTo(std::int32_t x, std::int32_t y) override { pen_ = {x, y}; }
    void LineTo(std::int32_t x, std::int32_t y) override
    {
        Paint([&](TCanvas& c) { c.LineTo(x, y); });
    }
    void Arc(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
             std::int32_t y3, std::int32_t x4, std::int32_t y4) override
    {
        Paint([&](TCanvas& c) { c.Arc(x1, y1, x2, y2, x3, y3, x4, y4); });
    }
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override
    {
        Paint([&](TCanvas& c) { c.TextOut(x, y, text); });
    }

    void Draw(std::int32_t x, std::int32_t y, const TBitmap& source) override
    {
        const QImage& image = BitmapImage(source);
        if (image.isNull())
            return;
        const QRect painted = static_cast<const QImageBitmap&>(source).PaintedRect();
        if (!box_.ShareFigure(QPoint(x, y), image, painted)) {
            box_.MatchRatio(image.devicePixelRatio());
            QImage& surface = box_.SurfaceForDrawing();
            if (surface.isNull())
                return;
            // Pixel for pixel: no blending, no scaling.
            QPainter p;
            BeginImagePainting(p, surface);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QPoint(x, y), image);
        }
        box_.ShowSurfaceNow();
    }

private:
    template <class F>
    void Paint(F&& operation)
    {
        QImage& surface = box_.SurfaceForDrawing();
        if (surface.isNull())
            return;
        {
            QPainter painter;
            BeginImagePainting(painter, surface);
            QPainterCanvas canvas(painter, box_.LayoutSize());
            canvas.SetBrushColor(brushColor_);
            canvas.SetBrushStyle(brushStyle_);
            if (fontName_)
                canvas.SetFontName(*fontName_);
            if (fontSize_)
                canvas.SetFontSize(*fontSize_);
            canvas.MoveTo(pen_.X, pen_.Y);
            operation(canvas);
            pen_ = canvas.PenPos();
        }
        // Drawing inside a paint is shown by that paint.
        if (!box_.InPaint())
            box_.update();
    }

    TPaintBox& box_;
    TColor brushColor_ = clWhite;
    TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
    std::optional<std::string> fontName_;
    std::optional<int> fontSize_;
    TPoint pen_;
};

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent), canvas_(std::make_unique<AreaCanvas>(*this))
{
    // The paint event covers every pixel of the area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    restTimer_.setSingleShot(true);
    restTimer_.setInterval(1000);
    connect(&restTimer_, &QTimer::timeout, this, &TPaintBox::PackAtRest);
}

TPaintBox::~TPaintBox() = default;

TCanvas& TPaintBox::Canvas()
{
    return *canvas_;
}

const QImage& TPaintBox::Surface() const
{
    Unpack();
    return surface_;
}

void TPaintBox::Unpack() const
{
    if (packed_.isNull())
        return;
    QImage unpacked = packed_.convertToFormat(QImage::Format_RGB32);
    unpacked.setDevicePixelRatio(packed_.devicePixelRatio());
    surface_ = std::move(unpacked);
    packed_ = QImage();
}

// The kept figure as 8-bit indices into a table of its colours, where it has
// at most 256 and no one else holds its image; the memory freed goes back
// to the system.
void TPaintBox::PackAtRest()
{
    DropImageKeptForReuse();
    if (surface_.isNull() || surface_.format() != QImage::Format_RGB32 || !surface_.isDetached())
        return;
    QImage packed(surface_.size(), QImage::Format_Indexed8);
    if (packed.isNull())
        return;
    QList<QRgb> colours;
    QHash<QRgb, uchar> index;
    QRgb last = 0;
    uchar lastIndex = 0;
    bool any = false;
    for (int y = 0; y < surface_.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(surface_.constScanLine(y));
        uchar* to = packed.scanLine(y);
        for (int x = 0; x < surface_.width(); ++x) {
            const QRgb pixel = from[x];
            if (!any || pixel != last) {
                auto found = index.constFind(pixel);
                if (found == index.cend()) {
                    if (colours.size() == 256)
                        return;  // too many colours: kept as it is
                    found = index.insert(pixel, static_cast<uchar>(colours.size()));
                    colours << pixel;
                }
                last = pixel;
                lastIndex = *found;
                any = true;
            }
            to[x] = lastIndex;
        }
    }
    packed.setColorTable(colours);
    packed.setDevicePixelRatio(surface_.devicePixelRatio());
    packed_ = std::move(packed);
    surface_ = QImage();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    Unpack();
    restTimer_.start();
    const quint64 version = surfaceVersion_;
    // After this paint the screen shows the kept figure everywhere if the
    // paint covers the whole area, or if it showed it before and the figure
    // did not change during this paint (a change outside the paint's region
    // would not be shown).
    struct Shown {
        TPaintBox& box;
        quint64 version;
        bool whole;
        ~Shown()
        {
            box.screenShowsSurface_ = !box.surface_.isNull() &&
                                      (whole || (box.screenShowsSurface_ && box.surfaceVersion_ == version));
        }
    } showing{*this, version, QRegion(rect()).subtracted(event->region()).isEmpty()};
    if (!copyOnly_) {
        // The first paint at a new zoom draws the kept figure anew.
        const bool redraw = redrawDue_ && OnRedraw && !surface_.isNull();
        redrawDue_ = false;
        const std::function<void()>& handler = redraw ? OnRedraw : OnPaint;
        if (handler) {
            struct Painting {
                bool& flag;
                explicit Painting(bool& f) : flag(f) { flag = true; }
                ~Painting() { flag = false; }
            } painting(inPaint_);
            handler();
        }
    }
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Window);
    if (surface_.isNull()) {
        painter.fillRect(event->rect(), background);
        return;
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    QSize shown;
    if (zoom_ == 1.0) {
        painter.drawImage(QPoint(0, 0), surface_);
        shown = surface_.deviceIndependentSize().toSize();
    } else {
        // Zoomed, the kept figure's device pixels are the screen's: copied
        // one to one in the screen's device pixels, not scaled.
        const qreal screenRatio = devicePixelRatioF();
        painter.save();
        painter.setWorldTransform(QTransform::fromScale(1 / screenRatio, 1 / screenRatio));
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(surface_.size())), surface_, QRectF(surface_.rect()));
        painter.restore();
        shown = QSize(qFloor(surface_.width() / screenRatio), qFloor(surface_.height() / screenRatio));
    }
    // Where the area has grown beyond the kept figure.
    if (shown.width() < width())
        painter.fillRect(QRect(shown.width(), 0, width() - shown.width(), height()), background);
    if (shown.height() < height())
        painter.fillRect(QRect(0, shown.height(), width(), height() - shown.height()), background);
    if (hasFocus()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
}

// The mark: a dashed line 2 pixels wide, 2 pixels inside the edge.
QRegion TPaintBox::FocusBand() const
{
    constexpr int kBand = 5;
    return QRegion(rect()).subtracted(QRegion(rect().adjusted(kBand, kBand, -kBand, -kBand)));
}

// Showing or hiding the focus mark copies the kept figure under it again:
// the paint handler does not run for it.
void TPaintBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    CopyNow(FocusBand());
}

void TPaintBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    CopyNow(FocusBand());
}

bool TPaintBox::event(QEvent* event)
{
    // The area looks the same in an active and an inactive window (its mark
    // needs the focus, whose changes come as focus events): nothing to paint.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        return true;
    return QWidget::event(event);
}

void TPaintBox::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        // The area paints no text and nothing of a style.
        return;
    default:
        QWidget::changeEvent(event);
    }
}

// The kept figure, at least as large as the area, in the window's colour
// where nothing has been copied yet.
QImage& TPaintBox::SurfaceForDrawing()
{
    Unpack();
    const qreal ratio = surface_.isNull() ? FigureRatio() : surface_.devicePixelRatio();
    const QSize area = LayoutSize();
    const QSize needed(qCeil(area.width() * ratio), qCeil(area.height() * ratio));
    if (surface_.isNull() || surface_.width() < needed.width() || surface_.height() < needed.height()) {
        QImage grown(needed.expandedTo(surface_.size()), QImage::Format_RGB32);
        grown.setDevicePixelRatio(ratio);
        grown.fill(palette().color(QPalette::Window));
        if (!surface_.isNull()) {
            QPainter p;
            BeginImagePainting(p, grown);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QPoint(0, 0), surface_);
        }
        surface_ = std::move(grown);
    }
    // What is drawn onto it is not kept account of.
    surfaceStale_ = surface_.rect();
    pendingChange_ = surface_.rect();
    ++surfaceVersion_;
    return surface_;
}

// A figure that covers all the area would keep, placed at its top-left
// corner, becomes the kept figure itself: the image is shared with the bitmap
// (Qt copies it only when one side paints on it again), not copied.
bool TPaintBox::ShareFigure(QPoint at, const QImage& image, QRect painted)
{
    Unpack();
    const qreal ratio = image.devicePixelRatio();
    const QSize area = LayoutSize();
    QSize kept(qCeil(area.width() * ratio), qCeil(area.height() * ratio));
    if (!surface_.isNull() && surface_.devicePixelRatio() == ratio)
        kept = kept.expandedTo(surface_.size());
    if (at != QPoint(0, 0) || image.format() != QImage::Format_RGB32 || image.width() < kept.width() ||
        image.height() < kept.height())
        return false;
    // Where the old figure or the new one is not white; all of it when
    // there was none.
    const QRect before = lentOut_ ? lentStale_ : surface_.isNull() ? image.rect() : surfaceStale_;
    pendingChange_ |= before | painted;
    ++surfaceVersion_;
    // The figure replaced (unless it was lent to this very drawing) gives
    // its memory to the next bitmap.
    KeepImageForReuse(std::exchange(surface_, image), surfaceStale_);
    surfaceStale_ = painted;
    lentOut_ = false;
    spoilt_ = false;
    return true;
}

QImage TPaintBox::Lend(QSize size, qreal ratio, QRect& stale)
{
    Unpack();
    if (surface_.isNull() || surface_.size() != size || surface_.devicePixelRatio() != ratio ||
        surface_.format() != QImage::Format_RGB32 || !surface_.isDetached())
        return {};
    stale = surfaceStale_;
    lentStale_ = surfaceStale_;
    lentOut_ = true;
    return std::exchange(surface_, QImage());
}

void TPaintBox::GiveBack(QImage&& image, bool changed)
{
    const QRect all = image.rect();
    if (surface_.isNull() && packed_.isNull()) {
        // Still lent out: the kept figure again, as the drawing left it.
        surface_ = std::move(image);
        lentOut_ = false;
        if (changed) {
            surfaceStale_ = all;
            pendingChange_ = all;
            ++surfaceVersion_;
            spoilt_ = true;
        }
    } else {
        KeepImageForReuse(std::move(image), all);
    }
}

// A bitmap made at another device pixel ratio (the window moved to another
// screen) starts a new kept figure at that ratio.
void TPaintBox::MatchRatio(qreal ratio)
{
    Unpack();
    if (!surface_.isNull() && surface_.devicePixelRatio() == ratio)
        return;
    const QSize area = LayoutSize();
    surface_ = QImage(QSize(qCeil(area.width() * ratio), qCeil(area.height() * ratio)), QImage::Format_RGB32);
    surface_.setDevicePixelRatio(ratio);
    surface_.fill(palette().color(QPalette::Window));
    surfaceStale_ = surface_.rect();
    pendingChange_ = surface_.rect();
    ++surfaceVersion_;
}

void TPaintBox::SetZoom(double zoom, QSize layoutSize)
{
    if (zoom == zoom_ && layoutSize == layoutSize_)
        return;
    // A new zoom is the window's own change; a new size alone (maximized or
    // restored at a zoom) is the window system's, whose paint recalculates.
    if (zoom != zoom_)
        redrawDue_ = true;
    zoom_ = zoom;
    layoutSize_ = layoutSize;
    update();
}

// Outside a paint event the new figure reaches the screen at once, by a
// repaint that only copies the kept figure.
void TPaintBox::ShowSurfaceNow()
{
    const QRect changed = std::exchange(pendingChange_, QRect());
    if (inPaint_)
        return;  // the paint shows it
    if (screenShowsSurface_ && zoom_ == 1.0 && devicePixelRatioF() == 1.0 && surface_.devicePixelRatio() == 1.0) {
        // Device pixels are the area's: only where a figure was not white.
        const QRect region = changed & rect();
        if (!region.isEmpty())
            CopyNow(QRegion(region));
        return;
    }
    CopyNow(QRegion(rect()));
}

// A repaint of `region` at once that only copies the kept figure.
void TPaintBox::CopyNow(const QRegion& region)
{
    if (!inPaint_ && !isVisible())
        screenShowsSurface_ = false;  // a change the screen will not show
    if (inPaint_ || !isVisible())
        return;
    copyOnly_ = true;
    repaint(region);
    copyOnly_ = false;
}

} // namespace rz
