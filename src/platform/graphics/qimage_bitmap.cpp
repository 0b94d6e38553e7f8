#include "qimage_bitmap.h"

#include <cmath>
#include <stdexcept>

namespace rz {

namespace {

qreal ValidRatio(qreal ratio)
{
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0;
}

constexpr QRgb kWhite = 0xFFFFFFFFu;

} // namespace

class QImageBitmap::ImageCanvas final : public QtCanvas {
public:
    explicit ImageCanvas(QImageBitmap& bitmap) : bitmap_(bitmap) {}

protected:
    QPainter* ActivePainter() override { return bitmap_.BeginPainting(); }
    QSize LogicalSize() const override { return {bitmap_.width_, bitmap_.height_}; }

private:
    QImageBitmap& bitmap_;
};

QImageBitmap::QImageBitmap(qreal devicePixelRatio)
    : ratio_(ValidRatio(devicePixelRatio)), canvas_(std::make_unique<ImageCanvas>(*this))
{
}

QImageBitmap::~QImageBitmap()
{
    EndPainting();
}

void QImageBitmap::SetWidth(int width)
{
    Resize(width, height_);
}

void QImageBitmap::SetHeight(int height)
{
    Resize(width_, height);
}

void QImageBitmap::Resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_)
        return;
    EndPainting();
    width_ = width;
    height_ = height;
    QImage old = std::move(image_);
    image_ = QImage();
    if (width == 0 || height == 0)
        return;
    const int w = static_cast<int>(std::ceil(width * ratio_));
    const int h = static_cast<int>(std::ceil(height * ratio_));
    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull())
        return;  // too large to allocate: a bitmap that draws nothing
    image.fill(kWhite);
    image.setDevicePixelRatio(ratio_);
    if (!old.isNull()) {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), old);
    }
    image_ = std::move(image);
}

TCanvas& QImageBitmap::Canvas()
{
    return *canvas_;
}

QPainter* QImageBitmap::BeginPainting()
{
    if (image_.isNull())
        return nullptr;
    if (!painter_.isActive()) {
        if (!painter_.begin(&image_))
            return nullptr;
        // Shapes are never antialiased; text keeps the system's smoothing.
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }
    return &painter_;
}

void QImageBitmap::EndPainting() const
{
    if (painter_.isActive())
        painter_.end();
}

const QImage& QImageBitmap::Image() const
{
    EndPainting();
    return image_;
}

const QImage& BitmapImage(const TBitmap& bitmap)
{
    const auto* image = dynamic_cast<const QImageBitmap*>(&bitmap);
    if (!image)
        throw std::invalid_argument("not a bitmap of the QImage bitmap factory");
    return image->Image();
}

void QImageBitmapFactory::SetDevicePixelRatio(qreal ratio)
{
    ratio_ = ValidRatio(ratio);
}

std::unique_ptr<TBitmap> QImageBitmapFactory::CreateBitmap()
{
    return CreateImageBitmap();
}

std::unique_ptr<QImageBitmap> QImageBitmapFactory::CreateImageBitmap()
{
    return std::make_unique<QImageBitmap>(ratio_);
}

} // namespace rz
