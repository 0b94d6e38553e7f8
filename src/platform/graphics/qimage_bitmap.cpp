// SPDX-License-Identifier: GPL-3.0-or-later
#include "qimage_bitmap.h"

#include "errors/errors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace rz {

namespace {

qreal ValidRatio(qreal ratio)
{
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0;
}

// Device pixels for `logical` pixels at `ratio`, or -1 beyond the range of
// an image's side.
int DevicePixels(int logical, qreal ratio)
{
    const double device = std::ceil(logical * ratio);
    return device > std::numeric_limits<int>::max() ? -1 : static_cast<int>(device);
}

// The image memory one figure gave back for the next bitmap of its size.
thread_local QImage tSpareImage;

} // namespace

void KeepImageForReuse(QImage&& image)
{
    if (!image.isNull() && image.isDetached() && image.format() == QImage::Format_RGB32)
        tSpareImage = std::move(image);
    else
        image = QImage();
}

void DropImageKeptForReuse()
{
    tSpareImage = QImage();
}

class QImageBitmap::ImageCanvas final : public QtCanvas {
public:
    explicit ImageCanvas(QImageBitmap& bitmap) : bitmap_(bitmap) {}

protected:
    QPainter* ActivePainter() override { return bitmap_.BeginPainting(); }
    QSize LogicalSize() const override { return {bitmap_.width_, bitmap_.height_}; }
    qreal DeviceRatio() const override { return bitmap_.ratio_; }
    bool StillWhite() const override { return bitmap_.white_; }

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
    QImage old = std::exchange(image_, QImage());
    const bool wasWhite = white_ || old.isNull();
    white_ = false;
    width_ = width;
    height_ = height;
    if (width == 0 || height == 0)
        return;
    const int w = DevicePixels(width, ratio_);
    const int h = DevicePixels(height, ratio_);
    QImage image;
    if (w > 0 && h > 0) {
        // The spare image's memory where it is of this size, else new.
        if (tSpareImage.width() == w && tSpareImage.height() == h && tSpareImage.isDetached())
            image = std::exchange(tSpareImage, QImage());
        else
            image = QImage(w, h, QImage::Format_RGB32);
    }
    if (image.isNull()) {
        width_ = height_ = 0;
        throw EOutOfMemory();
    }
    image.setDevicePixelRatio(ratio_);
    image.fill(Qt::white);
    if (!wasWhite) {
        // The old pixels where both sizes overlap.
        QPainter p;
        BeginImagePainting(p, image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), old);
    }
    image_ = std::move(image);
    white_ = wasWhite;
}

TCanvas& QImageBitmap::Canvas()
{
    return *canvas_;
}

QPainter* QImageBitmap::BeginPainting()
{
    if (image_.isNull())
        return nullptr;
    white_ = false;
    if (!painter_.isActive()) {
        if (!BeginImagePainting(painter_, image_))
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

bool BeginImagePainting(QPainter& painter, QImage& image)
{
    if (!painter.begin(&image))
        return false;
    const qreal ratio = image.devicePixelRatio();
    if (ratio < 1)
        painter.setWorldTransform(QTransform::fromScale(ratio, ratio));
    return true;
}

const QImage& BitmapImage(const TBitmap& bitmap)
{
    const auto* image = dynamic_cast<const QImageBitmap*>(&bitmap);
    if (!image)
        throw EInternalError("not a bitmap of the QImage bitmap factory");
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
