#include "qimage_bitmap.h"

#include "polygon_spans.h"
#include "errors/errors.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace rz {

namespace {

qreal ValidRatio(qreal ratio)
{
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0;
}

constexpr QRgb kWhite = 0xFFFFFFFFu;

// Rows of 32-bit pixels, the image's detach test done once.
template <class Pixel, class Bits>
class Rows {
public:
    Rows(Bits* bits, qsizetype stride) : bits_(bits), stride_(static_cast<std::size_t>(stride)) {}
    Pixel* operator[](int y) const { return reinterpret_cast<Pixel*>(bits_ + static_cast<std::size_t>(y) * stride_); }

private:
    Bits* bits_;
    std::size_t stride_;
};

Rows<QRgb, uchar> RowsOf(QImage& image)
{
    return {image.bits(), image.bytesPerLine()};
}

Rows<const QRgb, const uchar> RowsOf(const QImage& image)
{
    return {image.constBits(), image.bytesPerLine()};
}


// A device rectangle covering `logical` at `ratio`, a device pixel to spare.
QRect DeviceRect(const QRectF& logical, qreal ratio, const QRect& bounds)
{
    if (logical.isEmpty())
        return {};
    const auto lo = [&](double v) { return static_cast<int>(std::max(std::floor(v * ratio) - 1, -1.0)); };
    const double xMax = static_cast<double>(bounds.right()) + 1;
    const double yMax = static_cast<double>(bounds.bottom()) + 1;
    const int x0 = lo(logical.left());
    const int y0 = lo(logical.top());
    const int x1 = static_cast<int>(std::min(std::ceil(logical.right() * ratio) + 1, xMax));
    const int y1 = static_cast<int>(std::min(std::ceil(logical.bottom() * ratio) + 1, yMax));
    return QRect(QPoint(x0, y0), QPoint(x1, y1)).intersected(bounds);
}

} // namespace

class QImageBitmap::ImageCanvas final : public QtCanvas, private PixelSink {
public:
    explicit ImageCanvas(QImageBitmap& bitmap) : bitmap_(bitmap) {}

protected:
    QPainter* ActivePainter(const QRectF& bounds) override
    {
        bitmap_.Reserve(DeviceRect(bounds, bitmap_.ratio_, bitmap_.image_.rect()));
        return bitmap_.BeginPainting();
    }
    QSize LogicalSize() const override { return {bitmap_.width_, bitmap_.height_}; }
    qreal DeviceRatio() const override { return bitmap_.ratio_; }
    PixelSink* DirectPixels(const QRect& bounds) override;
    bool FillEverything(QRgb color) override;
    bool CopyBitmap(int x, int y, const TBitmap& source) override;

private:
    QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits_ + static_cast<std::size_t>(y) * stride_); }
    // The raster engine paints synchronously into the same memory, so these
    // writes between two of its operations are as good as its own. Each write
    // first widens its row's written columns to cover it, the pending colour
    // going only where the write does not.
    void FillSpans(const graphics::Span* spans, std::size_t count, QRgb color) override
    {
        for (std::size_t i = 0; i < count; ++i) {
            const graphics::Span& s = spans[i];
            QRgb* row = Row(s.y);
            bitmap_.Extend(s.y, s.x0, s.x1, true, row);
            graphics::FillRun(row + s.x0, static_cast<std::size_t>(s.x1 - s.x0), color);
        }
    }
    void Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t scale,
              QRgb color) override
    {
        const QImage& image = bitmap_.image_;
        const int width = bitmap_.deviceWidth_;
        if (scale == 1 && y1 == y2 && x1 != x2) {
            // Along a row: from the start up to the end, which is left out.
            if (y1 < 0 || y1 >= image.height())
                return;
            const std::int64_t from = std::max<std::int64_t>(x1 < x2 ? x1 : x2 + 1, 0);
            const std::int64_t to = std::min<std::int64_t>(x1 < x2 ? x2 : x1 + 1, width);
            if (from >= to)
                return;
            QRgb* row = Row(static_cast<int>(y1));
            bitmap_.Extend(static_cast<int>(y1), static_cast<int>(from), static_cast<int>(to), true, row);
            graphics::FillRun(row + from, static_cast<std::size_t>(to - from), color);
            return;
        }
        graphics::ForEachScaledLinePixel(x1, y1, x2, y2, scale, width, image.height(), [&](int x, int y) {
            QRgb* row = Row(y);
            if (bitmap_.uniform_) {
                // A line's pixel mostly lies inside its row's written columns
                // or right next to them.
                Interval& w = bitmap_.written_[static_cast<std::size_t>(y)];
                if (x < w.x0 || x >= w.x1) {
                    const bool any = w.x0 < w.x1;
                    if (any && x == w.x1)
                        ++w.x1;
                    else if (any && x + 1 == w.x0)
                        --w.x0;
                    else
                        bitmap_.Extend(y, x, x + 1, true, row);
                }
            }
            row[x] = color;
        });
    }

    QImageBitmap& bitmap_;
    uchar* bits_ = nullptr;
    std::size_t stride_ = 0;
};

PixelSink* QImageBitmap::ImageCanvas::DirectPixels(const QRect& /*bounds*/)
{
    QImage& image = bitmap_.image_;
    if (image.isNull() || bitmap_.ratio_ != 1.0 || image.format() != QImage::Format_RGB32 ||
        !image.isDetached())
        return nullptr;
    bits_ = image.bits();
    stride_ = static_cast<std::size_t>(image.bytesPerLine());
    return this;
}

bool QImageBitmap::ImageCanvas::FillEverything(QRgb color)
{
    if (bitmap_.image_.isNull())
        return false;
    bitmap_.EndPainting();
    bitmap_.uniform_ = color | 0xFF000000u;
    bitmap_.written_.assign(static_cast<std::size_t>(bitmap_.image_.height()), {});
    return true;
}

// Where `source` can be copied row by row into `target` at logical `at`:
// the device position, or nothing when it must be painted instead.
std::optional<QPoint> RowCopyPlacement(const TBitmap& source, const QImage& target, QPoint at)
{
    const auto* from = dynamic_cast<const QImageBitmap*>(&source);
    if (!from)
        return std::nullopt;
    const QImage& image = from->image_;
    if (image.isNull() || target.isNull() || image.format() != target.format() || image.depth() != 32 ||
        from->ratio_ != target.devicePixelRatio() || !target.isDetached() || &image == &target)
        return std::nullopt;
    const double dx = at.x() * from->ratio_, dy = at.y() * from->ratio_;
    if (dx != std::round(dx) || dy != std::round(dy) || std::abs(dx) > 1e9 || std::abs(dy) > 1e9)
        return std::nullopt;
    return QPoint(static_cast<int>(dx), static_cast<int>(dy));
}

// Row by row between two bitmaps of the same format and ratio (the copy of a
// figure onto the drawing area); anything else is painted.
bool QImageBitmap::ImageCanvas::CopyBitmap(int x, int y, const TBitmap& source)
{
    QImage& target = bitmap_.image_;
    const std::optional<QPoint> at = RowCopyPlacement(source, target, QPoint(x, y));
    if (!at)
        return false;
    const auto& from = static_cast<const QImageBitmap&>(source);
    const QRect to = QRect(*at, from.image_.size()).intersected(target.rect());
    if (to.isEmpty())
        return true;
    bitmap_.EndPainting();
    // The pixels the copy covers are written whole: none of them needs its
    // pending colour first.
    if (to == target.rect()) {
        bitmap_.uniform_.reset();
        bitmap_.written_.clear();
    } else {
        const auto rows = RowsOf(target);
        for (int row = to.top(); row <= to.bottom(); ++row)
            bitmap_.Extend(row, to.left(), to.right() + 1, true, rows[row]);
    }
    from.CopyInto(target, *at);
    return true;
}

QImage ImagePool::Take(int width, int height, QImage::Format format)
{
    if (spare_.isNull() || spare_.width() != width || spare_.height() != height || spare_.format() != format)
        return QImage();
    return std::move(spare_);
}

void ImagePool::Give(QImage image)
{
    // Only memory nobody else shares.
    if (!image.isNull() && image.isDetached())
        spare_ = std::move(image);
}

QImageBitmap::QImageBitmap(qreal devicePixelRatio, std::shared_ptr<ImagePool> pool)
    : ratio_(ValidRatio(devicePixelRatio)), pool_(std::move(pool)),
      canvas_(std::make_unique<ImageCanvas>(*this))
{
}

QImageBitmap::~QImageBitmap()
{
    EndPainting();
    if (pool_)
        pool_->Give(std::move(image_));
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
    const bool hadPixels = !image_.isNull();
    const bool wasWhite =
        !hadPixels || (uniform_ == kWhite && std::all_of(written_.begin(), written_.end(),
                                                         [](const Interval& w) { return w.x0 == w.x1; }));
    if (!wasWhite)
        Settle();
    QImage old = std::move(image_);
    image_ = QImage();
    deviceWidth_ = 0;
    uniform_.reset();
    written_.clear();
    if (width == 0 || height == 0) {
        if (pool_)
            pool_->Give(std::move(old));
        return;
    }
    const int w = static_cast<int>(std::ceil(width * ratio_));
    const int h = static_cast<int>(std::ceil(height * ratio_));
    QImage image = pool_ ? pool_->Take(w, h, QImage::Format_RGB32) : QImage();
    if (image.isNull())
        image = QImage(w, h, QImage::Format_RGB32);
    if (image.isNull())
        return;  // too large to allocate: a bitmap that draws nothing
    image.setDevicePixelRatio(ratio_);
    image_ = std::move(image);
    deviceWidth_ = image_.width();
    uniform_ = kWhite;  // written when first needed
    written_.assign(static_cast<std::size_t>(h), {});
    if (!wasWhite) {
        // The old pixels where both sizes overlap, white elsewhere.
        const QRect keep = old.rect().intersected(image_.rect());
        Reserve(keep);
        const auto to = RowsOf(image_);
        const auto from = RowsOf(std::as_const(old));
        for (int y = keep.top(); y <= keep.bottom(); ++y)
            std::memcpy(to[y], from[y], static_cast<std::size_t>(keep.width()) * sizeof(QRgb));
    }
}

namespace {

// Fills [from, to) of `row` except [skip0, skip1) (which may be empty).
inline void FillAround(QRgb* row, int from, int to, int skip0, int skip1, QRgb color)
{
    const int end = std::min(to, skip0);
    if (from < end)
        graphics::FillRun(row + from, static_cast<std::size_t>(end - from), color);
    const int start = std::max(from, skip1);
    if (start < to)
        graphics::FillRun(row + start, static_cast<std::size_t>(to - start), color);
}

} // namespace

void QImageBitmap::Extend(int y, int x0, int x1, bool coming, QRgb* row) const
{
    if (!uniform_ || x0 >= x1)
        return;
    Interval& w = written_[static_cast<std::size_t>(y)];
    const int a = std::max(x0, 0);
    const int b = std::min(x1, deviceWidth_);
    if (a >= w.x0 && b <= w.x1)
        return;
    const QRgb color = *uniform_;
    // What the caller writes itself needs no colour first.
    const int skip0 = coming ? x0 : b;
    const int skip1 = coming ? x1 : b;
    if (w.x0 >= w.x1) {
        FillAround(row, a, b, skip0, skip1, color);
        w = {a, b};
        return;
    }
    if (a < w.x0) {
        FillAround(row, a, w.x0, skip0, skip1, color);
        w.x0 = a;
    }
    if (b > w.x1) {
        FillAround(row, w.x1, b, skip0, skip1, color);
        w.x1 = b;
    }
}

void QImageBitmap::Reserve(const QRect& device) const
{
    if (!uniform_)
        return;
    const QRect r = device.intersected(image_.rect());
    const auto rows = RowsOf(image_);
    for (int y = r.top(); y <= r.bottom(); ++y)
        Extend(y, r.left(), r.right() + 1, false, rows[y]);
}

void QImageBitmap::Settle() const
{
    Reserve(image_.rect());
    uniform_.reset();
    written_.clear();
}

void QImageBitmap::CopyInto(QImage& target, QPoint at) const
{
    const QRect to = QRect(at, image_.size()).intersected(target.rect());
    const auto into = RowsOf(target);
    const auto from = RowsOf(std::as_const(image_));
    const int sx0 = to.left() - at.x();
    const int n = to.width();
    if (!uniform_) {
        for (int ty = to.top(); ty <= to.bottom(); ++ty)
            std::memcpy(into[ty] + to.left(), from[ty - at.y()] + sx0, static_cast<std::size_t>(n) * sizeof(QRgb));
        return;
    }
    // Each row's written columns, in source pixels [w0, w1), are copied; the
    // rest comes straight from the pending colour. Runs of that colour that
    // meet in memory (the end of one row and the start of the next, whole
    // rows with nothing written) go out as one fill.
    const QRgb color = *uniform_;
    QRgb* pending = nullptr;
    std::size_t pendingCount = 0;
    const auto flush = [&] {
        graphics::FillRun(pending, pendingCount, color);
        pendingCount = 0;
    };
    const auto fill = [&](QRgb* out, std::size_t count) {
        if (count == 0)
            return;
        if (pendingCount != 0 && pending + pendingCount == out) {
            pendingCount += count;
            return;
        }
        if (pendingCount != 0)
            flush();
        pending = out;
        pendingCount = count;
    };
    for (int ty = to.top(); ty <= to.bottom(); ++ty) {
        const int sy = ty - at.y();
        QRgb* out = into[ty] + to.left();
        const Interval& w = written_[static_cast<std::size_t>(sy)];
        const int w0 = std::clamp(w.x0, sx0, sx0 + n);
        const int w1 = std::clamp(w.x1, w0, sx0 + n);
        fill(out, static_cast<std::size_t>(w0 - sx0));
        if (w1 > w0) {
            if (pendingCount != 0)
                flush();
            std::memcpy(out + (w0 - sx0), from[sy] + w0, static_cast<std::size_t>(w1 - w0) * sizeof(QRgb));
        }
        fill(out + (w1 - sx0), static_cast<std::size_t>(sx0 + n - w1));
    }
    if (pendingCount != 0)
        flush();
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
    Settle();
    return image_;
}

bool CopyBitmapPixels(const TBitmap& source, QImage& target, QPoint at)
{
    const std::optional<QPoint> device = RowCopyPlacement(source, target, at);
    if (!device)
        return false;
    static_cast<const QImageBitmap&>(source).CopyInto(target, *device);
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
    return std::make_unique<QImageBitmap>(ratio_, pool_);
}

} // namespace rz
