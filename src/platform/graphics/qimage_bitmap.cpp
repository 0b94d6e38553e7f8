// SPDX-License-Identifier: GPL-3.0-or-later
#include "qimage_bitmap.h"

#include "errors/errors.h"
#include "pixel_fill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace rz {

namespace {

// NaN, infinite, zero and negative ratios all become 1.
qreal ValidRatio(qreal ratio)
{
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0;
}

// Device pixels for `logical` pixels at `ratio`, or -1 beyond the range of
// an image's side.
int DevicePixels(int logical, qreal ratio)
{
    // Rounded up so that a partly covered device pixel is included: 101 at 1.5 gives 152. The
    // limit is tested on the double, because casting an out-of-range value to int is undefined.
    const double device = std::ceil(logical * ratio);
    return device > std::numeric_limits<int>::max() ? -1 : static_cast<int>(device);
}

// The image memory one figure gave back for the next bitmap of its size, and
// the pixels of it that are not white.
thread_local QImage tSpareImage;
thread_local QRect tSpareStale;

} // namespace

void KeepImageForReuse(QImage&& image, QRect stale)
{
    if (!image.isNull() && image.isDetached() && image.format() == QImage::Format_RGB32) {
        tSpareImage = std::move(image);
        tSpareStale = stale & tSpareImage.rect();
    } else {
        image = QImage();
    }
}

void DropImageKeptForReuse()
{
    tSpareImage = QImage();
    tSpareStale = QRect();
}

bool ImageKeptForReuse()
{
    return !tSpareImage.isNull();
}

class QImageBitmap::ImageCanvas final : public QtCanvas {
public:
    explicit ImageCanvas(QImageBitmap& bitmap) : bitmap_(bitmap) {}

protected:
    QPainter* ActivePainter() override { return bitmap_.BeginPainting(); }
    QSize LogicalSize() const override { return {bitmap_.width_, bitmap_.height_}; }
    qreal DeviceRatio() const override { return bitmap_.ratio_; }
    bool StillWhite() const override { return bitmap_.white_; }
    void Touched(const QRect& logical) override { bitmap_.Touch(logical); }

private:
    QImageBitmap& bitmap_;
};

QImageBitmap::QImageBitmap(qreal devicePixelRatio, ImageLender* lender)
    : ratio_(ValidRatio(devicePixelRatio)), lender_(lender), canvas_(std::make_unique<ImageCanvas>(*this))
{
}

QImageBitmap::~QImageBitmap()
{
    EndPainting();
    // A lent image that was not shown (no one else holds it) goes back.
    if (lent_ && !image_.isNull() && image_.isDetached())
        lender_->GiveBack(std::move(image_), changed_);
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
    const bool oldLent = std::exchange(lent_, false);
    const bool oldChanged = std::exchange(changed_, false);
    white_ = false;
    width_ = width;
    height_ = height;
    painted_ = QRect();
    stale_ = QRect();
    // A lent image goes back to its lender, once its pixels are copied.
    const auto giveBack = [&] {
        if (oldLent && !old.isNull())
            lender_->GiveBack(std::move(old), oldChanged);
        old = QImage();
    };
    if (width == 0 || height == 0) {
        giveBack();
        return;
    }
    const int w = DevicePixels(width, ratio_);
    const int h = DevicePixels(height, ratio_);
    QImage image;
    QRect stale;
    if (w > 0 && h > 0) {
        // The lender's image, or else the spare image's memory, where it is
        // of this size; else new memory.
        if (lender_ != nullptr) {
            image = lender_->Lend(QSize(w, h), ratio_, stale);
            lent_ = !image.isNull();
        }
        if (image.isNull() && tSpareImage.width() == w && tSpareImage.height() == h && tSpareImage.isDetached()) {
            image = std::exchange(tSpareImage, QImage());
            stale = std::exchange(tSpareStale, QRect());
        }
        if (image.isNull()) {
            image = QImage(w, h, QImage::Format_RGB32);
            stale = image.rect();
        }
    }
    if (image.isNull()) {
        width_ = height_ = 0;
        giveBack();
        throw EOutOfMemory();
    }
    image.setDevicePixelRatio(ratio_);
    image_ = std::move(image);
    stale_ = stale & image_.rect();
    if (!wasWhite) {
        // The old pixels where both sizes overlap.
        MakeWhite();
        QPainter p;
        BeginImagePainting(p, image_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), old);
        painted_ = image_.rect();
    }
    giveBack();
    white_ = wasWhite;
}

void QImageBitmap::MakeWhite() const
{
    if (stale_.isEmpty())
        return;
    changed_ = true;
    // White is 0xFFFFFFFF in RGB32. Where the stale pixels span nearly the
    // whole width, their rows are filled whole, as one run (rows without
    // padding); else row by row.
    uchar* const bits = image_.bits();  // the bitmap's own image: no copy
    const qsizetype stride = image_.bytesPerLine();
    const auto row = [&](int y) { return reinterpret_cast<std::uint32_t*>(bits + y * stride) + stale_.left(); };
    if (8 * stale_.width() >= 7 * image_.width() && stride == qsizetype{4} * image_.width()) {
        FillPixels32(reinterpret_cast<std::uint32_t*>(bits + stale_.top() * stride),
                     static_cast<std::size_t>(stale_.height()) * image_.width(), 0xFFFFFFFFu);
    } else {
        FillRows32(row(stale_.top()), static_cast<std::size_t>(stride / 4), static_cast<std::size_t>(stale_.width()),
                   static_cast<std::size_t>(stale_.height()), 0xFFFFFFFFu);
    }
    stale_ = QRect();
}

void QImageBitmap::Touch(const QRect& logical)
{
    const QRect all = image_.rect();
    if (ratio_ == 1.0)
        painted_ |= logical & all;
    else
        painted_ = all;
}

TCanvas& QImageBitmap::Canvas()
{
    return *canvas_;
}

QPainter* QImageBitmap::BeginPainting()
{
    if (image_.isNull())
        return nullptr;
    MakeWhite();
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
    MakeWhite();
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
    // Bitmaps already created keep the ratio they were given.
    ratio_ = ValidRatio(ratio);
}

std::unique_ptr<TBitmap> QImageBitmapFactory::CreateBitmap()
{
    return CreateImageBitmap();
}

std::unique_ptr<QImageBitmap> QImageBitmapFactory::CreateImageBitmap()
{
    return std::make_unique<QImageBitmap>(ratio_, lender_);
}

} // namespace rz
