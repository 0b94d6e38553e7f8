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

#include <climits>
#include <memory>

namespace rz {

// Where a bitmap may take its image from: the image a drawing area shows,
// lent to the drawing that is to replace it, so that the new figure is drawn
// into the memory of the old one and no second image exists.
class ImageLender {
public:
    virtual ~ImageLender() = default;
    // An image of `size` device pixels at `ratio`, no longer held by the
    // lender, and in `stale` the pixels of it that are not white (the rest
    // is); a null image when the lender has none to give.
    virtual QImage Lend(QSize size, qreal ratio, QRect& stale) = 0;
    // A lent image the drawing did not show, given back: unchanged when
    // `changed` is false, else whitened and partly drawn.
    virtual void GiveBack(QImage&& image, bool changed) = 0;
};

class QImageBitmap final : public TBitmap {
public:
    // `devicePixelRatio` device pixels per logical pixel in each direction (2 on
    // a 4K projector at 200 %); the canvas works in logical pixels throughout.
    // A `lender` (optional) gives the bitmap its image where it has one of
    // the bitmap's size; it must outlive the bitmap.
    explicit QImageBitmap(qreal devicePixelRatio = 1.0, ImageLender* lender = nullptr);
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
    // The device pixels painted on since the bitmap was white (all others
    // are white), at most the whole image.
    QRect PaintedRect() const { return painted_; }

private:
    class ImageCanvas;
    void Resize(int width, int height);
    QPainter* BeginPainting();
    void EndPainting() const;
    // The image's stale pixels made white, once, before it is read or
    // painted on.
    void MakeWhite() const;
    // `logical` pixels (at most) are about to be painted on.
    void Touch(const QRect& logical);

    qreal ratio_;
    ImageLender* lender_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    mutable QImage image_;
    bool white_ = false;  // white as created, not painted on since
    // The pixels of a reused image that still hold its old content: made
    // white at the first painting or reading, not before (a drawing that
    // fails before it paints gives a lent image back unchanged).
    mutable QRect stale_;
    mutable bool changed_ = false;  // the image made white or painted on
    bool lent_ = false;
    QRect painted_;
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
// `stale` are the pixels of it that are not white (the rest is): only they
// are made white for the next bitmap.
void KeepImageForReuse(QImage&& image, QRect stale = QRect(0, 0, INT_MAX / 2, INT_MAX / 2));
void DropImageKeptForReuse();
// True while an image is kept for reuse.
bool ImageKeptForReuse();

// The image of a bitmap made by QImageBitmapFactory; rz::EInternalError
// for any other kind of bitmap.
const QImage& BitmapImage(const TBitmap& bitmap);

class QImageBitmapFactory final : public TBitmapFactory {
public:
    explicit QImageBitmapFactory(qreal devicePixelRatio = 1.0) { SetDevicePixelRatio(devicePixelRatio); }

    // Ratios that are not positive finite numbers count as 1.
    void SetDevicePixelRatio(qreal ratio);
    qreal DevicePixelRatio() const { return ratio_; }
    // The lender of the bitmaps made from now on (nullptr: none); it must
    // outlive them.
    void SetLender(ImageLender* lender) { lender_ = lender; }

    std::unique_ptr<TBitmap> CreateBitmap() override;
    std::unique_ptr<QImageBitmap> CreateImageBitmap();

private:
    qreal ratio_ = 1.0;
    ImageLender* lender_ = nullptr;
};

} // namespace rz
