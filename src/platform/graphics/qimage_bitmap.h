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
#include <optional>
#include <vector>

namespace rz {

// Keeps the pixel memory of a released bitmap for the next one of the same
// size: a fresh 2 MB image would otherwise come from the system page by page
// in every drawing (the C library gives the memory back on release). The new
// bitmap is as white as any fresh one.
class ImagePool {
public:
    // A spare image of exactly this size and format, or a null image.
    QImage Take(int width, int height, QImage::Format format);
    void Give(QImage image);

private:
    QImage spare_;
};

class QImageBitmap final : public TBitmap {
public:
    // `devicePixelRatio` device pixels per logical pixel in each direction (2 on
    // a 4K projector at 200 %); the canvas works in logical pixels throughout.
    // `pool`, if given, lends the pixel memory.
    explicit QImageBitmap(qreal devicePixelRatio = 1.0, std::shared_ptr<ImagePool> pool = {});
    ~QImageBitmap() override;
    QImageBitmap(const QImageBitmap&) = delete;
    QImageBitmap& operator=(const QImageBitmap&) = delete;

    // A new size keeps the pixels of the old one where both overlap; new
    // pixels are white. A negative size counts as 0.
    void SetWidth(int width) override;
    void SetHeight(int height) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    TCanvas& Canvas() override;

    // The pixels: ceil(Width() * ratio) x ceil(Height() * ratio), format RGB32,
    // with the ratio set as the image's device pixel ratio; a null image while
    // the bitmap has no pixels. Finishes the drawing in progress, so the image
    // is complete; the canvas's next operation carries on.
    const QImage& Image() const;
    qreal DevicePixelRatio() const { return ratio_; }

private:
    class ImageCanvas;
    friend bool CopyBitmapPixels(const TBitmap& source, QImage& target, QPoint at);
    friend std::optional<QPoint> RowCopyPlacement(const TBitmap& source, const QImage& target, QPoint at);
    void Resize(int width, int height);
    QPainter* BeginPainting();
    void EndPainting() const;
    // About to change some pixels inside `device` (device pixels): writes the
    // pending uniform colour there first.
    void Reserve(const QRect& device) const;
    void Settle() const;
    // Row y's written interval grows over [x0, x1); with `coming`, the caller
    // writes every pixel of [x0, x1) itself, so only the rest of the growth
    // is filled in.
    void Extend(int y, int x0, int x1, bool coming, QRgb* row) const;
    // Copies this bitmap's device pixels into `target` with the top-left
    // corner at `at`, pending pixels straight from their colour.
    void CopyInto(QImage& target, QPoint at) const;

    qreal ratio_;
    std::shared_ptr<ImagePool> pool_;
    int width_ = 0;
    int height_ = 0;
    // While `uniform_` is set, the pixels of each device row outside its
    // interval in `written_` are that colour without having been written. A
    // fresh bitmap is white and the figure's background covers it whole at
    // once; the figure then touches less than half of the pixels, and the
    // copy writes the rest straight from the colour. Whatever reads the
    // image or paints on it with Qt reserves the pixels it needs first.
    struct Interval {
        int x0 = 0, x1 = 0;
    };
    mutable QImage image_;
    int deviceWidth_ = 0;  // image_.width(), read for every row written
    mutable std::optional<QRgb> uniform_;
    mutable std::vector<Interval> written_;
    mutable QPainter painter_;
    std::unique_ptr<ImageCanvas> canvas_;
};

// The image of a bitmap made by QImageBitmapFactory; rz::EInternalError
// for any other kind of bitmap.
const QImage& BitmapImage(const TBitmap& bitmap);

// Copies `source` (a QImageBitmap) into `target` with its top-left corner at
// `at` (logical pixels), pixel for pixel and clipped to `target`, writing the
// pixels still pending from a uniform fill straight from their colour: the
// fast way to put a figure on a drawing area. Needs the same format and
// device pixel ratio on both sides, `at` on whole device pixels and a target
// that shares its pixels with no other image; returns false and copies
// nothing otherwise (then paint BitmapImage(source) instead).
bool CopyBitmapPixels(const TBitmap& source, QImage& target, QPoint at);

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
    std::shared_ptr<ImagePool> pool_ = std::make_shared<ImagePool>();
};

} // namespace rz
