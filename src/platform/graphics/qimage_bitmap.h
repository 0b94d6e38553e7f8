// SPDX-License-Identifier: GPL-3.0-or-later
// The off-screen bitmap over a QImage (32 bits per pixel), white when created,
// and the factory the window makes its bitmaps with.
//
//     QImageBitmapFactory factory(widget->devicePixelRatioF());
//     DrawFigure(input, factory, area);   // each call: a fresh bitmap, released at its end
#pragma once

#include "figure/canvas.h"
#include "qt_canvas.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace rz {

class QImageBitmap final : public TBitmap {
public:
    // `devicePixelRatio` device pixels per logical pixel in each direction (2 on
    // a 4K projector at 200 %); the canvas works in logical pixels throughout.
    explicit QImageBitmap(qreal devicePixelRatio = 1.0);
    ~QImageBitmap() override;
    QImageBitmap(const QImageBitmap&) = delete;
    QImageBitmap& operator=(const QImageBitmap&) = delete;

    // A new size keeps the pixels of the old one where both overlap; new
    // pixels are white. A negative size counts as 0. Pixels that cannot be
    // allocated throw EOutOfMemory and leave the bitmap without pixels.
    void SetWidth(int width) override;
    void SetHeight(int height) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    TCanvas& Canvas() override;

    // The pixels: ceil(Width() * ratio) x ceil(Height() * ratio), format RGB32,
    // with the ratio set as the image's device pixel ratio; a null image while
    // the bitmap has no pixels. Ends the painting in progress, so the image is
    // complete and can be shared (a copy of the QImage costs nothing until
    // one side paints again); the canvas's next operation carries on.
    const QImage& Image() const;
    qreal DevicePixelRatio() const { return ratio_; }

private:
    class ImageCanvas;
    void Resize(int width, int height);
    QPainter* BeginPainting();
    void EndPainting() const;

    qreal ratio_;
    int width_ = 0;
    int height_ = 0;
    QImage image_;
    bool white_ = false;  // white as created, not painted on since
    // Kept active between the canvas's operations; ended whenever the image
    // is read or resized.
    mutable QPainter painter_;
    std::unique_ptr<ImageCanvas> canvas_;
};

// Begins `painter` on `image` so that it paints in the image's logical pixels
// at every device pixel ratio. QPainter applies an image's ratio from 1 up
// only; below 1 (a window zoomed out on a screen of ratio 1) it would paint
// one device pixel for each logical one, the figure too large and off its
// place, so the painter is scaled to the ratio instead. Every painter on an
// image of this layer begins here. False when the painter cannot begin.
bool BeginImagePainting(QPainter& painter, QImage& image);

// An image no longer needed (the figure a new one replaces) kept for the
// next bitmap of its size in this thread, which takes its memory instead of
// new memory (its pixels are made white first, as a new bitmap's are). One
// is kept; an image shared elsewhere or of another format is let go.
// DropImageKeptForReuse lets it go (at rest).
void KeepImageForReuse(QImage&& image);
void DropImageKeptForReuse();

// The image of a bitmap made by QImageBitmapFactory; rz::EInternalError
// for any other kind of bitmap.
const QImage& BitmapImage(const TBitmap& bitmap);

class QImageBitmapFactory final : public TBitmapFactory {
public:
    explicit QImageBitmapFactory(qreal devicePixelRatio = 1.0) { SetDevicePixelRatio(devicePixelRatio); }

    // Ratios that are not positive finite numbers count as 1.
    void SetDevicePixelRatio(qreal ratio);
    qreal DevicePixelRatio() const { return ratio_; }

    std::unique_ptr<TBitmap> CreateBitmap() override;
    std::unique_ptr<QImageBitmap> CreateImageBitmap();

private:
    qreal ratio_ = 1.0;
};

} // namespace rz
