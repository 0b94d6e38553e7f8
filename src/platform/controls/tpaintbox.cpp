#include "tpaintbox.h"

#include "graphics/qimage_bitmap.h"
#include "graphics/qt_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtMath>


namespace rz {

// The area's own canvas: the graphics canvas over the kept figure. Draw
// copies a bitmap onto it and, outside a paint event, shows it at once; the
// other operations paint onto the kept figure, which the next paint shows.
class TPaintBox::AreaCanvas final : public QtCanvas {
public:
    explicit AreaCanvas(TPaintBox& box) : box_(box) {}
    ~AreaCanvas() override { End(); }

    void Draw(std::int32_t x, std::int32_t y, const TBitmap& source) override
    {
        const QImage& image = BitmapImage(source);
        End();
        if (image.isNull())
            return;
        box_.MatchRatio(image.devicePixelRatio());
        copying_ = true;
        QtCanvas::Draw(x, y, source);
        copying_ = false;
        End();
        box_.ShowSurfaceNow();
    }

    // Finishes the painting on the kept figure, so it can be shown or replaced.
    void End()
    {
        if (painter_.isActive())
            painter_.end();
    }

protected:
    QPainter* ActivePainter() override
    {
        if (!painter_.isActive()) {
            QImage& surface = box_.SurfaceForDrawing();
            if (surface.isNull() || !painter_.begin(&surface))
                return nullptr;
            // A copy is shown by Draw itself, drawing inside a paint by that
            // paint; other drawing by the next one.
            if (!copying_ && !box_.InPaint())
                box_.update();
        }
        return &painter_;
    }
    QSize LogicalSize() const override { return box_.size(); }
    qreal DeviceRatio() const override
    {
        return box_.surface_.isNull() ? box_.devicePixelRatioF() : box_.surface_.devicePixelRatio();
    }

private:
    TPaintBox& box_;
    QPainter painter_;
    bool copying_ = false;
};

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent), canvas_(std::make_unique<AreaCanvas>(*this))
{
    // The paint event covers every pixel of the area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

TPaintBox::~TPaintBox() = default;

TCanvas& TPaintBox::Canvas()
{
    return *canvas_;
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    if (!copyOnly_ && OnPaint) {
        struct Painting {
            bool& flag;
            explicit Painting(bool& f) : flag(f) { flag = true; }
            ~Painting() { flag = false; }
        } painting(inPaint_);
        OnPaint();
    }
    canvas_->End();
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Window);
    if (surface_.isNull()) {
        painter.fillRect(event->rect(), background);
        return;
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), surface_);
    // Where the area has grown beyond the kept figure.
    const QSize shown = surface_.deviceIndependentSize().toSize();
    if (shown.width() < width())
        painter.fillRect(QRect(shown.width(), 0, width() - shown.width(), height()), background);
    if (shown.height() < height())
        painter.fillRect(QRect(0, shown.height(), width(), height() - shown.height()), background);
}

// The kept figure, at least as large as the area, in the window's colour
// where nothing has been copied yet.
QImage& TPaintBox::SurfaceForDrawing()
{
    const qreal ratio = surface_.isNull() ? devicePixelRatioF() : surface_.devicePixelRatio();
    const QSize needed(qCeil(width() * ratio), qCeil(height() * ratio));
    if (surface_.isNull() || surface_.width() < needed.width() || surface_.height() < needed.height()) {
        QImage grown(needed.expandedTo(surface_.size()), QImage::Format_RGB32);
        grown.setDevicePixelRatio(ratio);
        grown.fill(palette().color(QPalette::Window));
        if (!surface_.isNull()) {
            QPainter p(&grown);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QPoint(0, 0), surface_);
        }
        surface_ = std::move(grown);
    }
    return surface_;
}

// A bitmap made at another device pixel ratio (the window moved to another
// screen) starts a new kept figure at that ratio.
void TPaintBox::MatchRatio(qreal ratio)
{
    if (!surface_.isNull() && surface_.devicePixelRatio() == ratio)
        return;
    canvas_->End();
    surface_ = QImage(QSize(qCeil(width() * ratio), qCeil(height() * ratio)), QImage::Format_RGB32);
    surface_.setDevicePixelRatio(ratio);
    surface_.fill(palette().color(QPalette::Window));
}

// Outside a paint event the new figure reaches the screen at once, by a
// repaint that only copies the kept figure.
void TPaintBox::ShowSurfaceNow()
{
    if (inPaint_ || !isVisible())
        return;
    copyOnly_ = true;
    repaint();
    copyOnly_ = false;
}

} // namespace rz
