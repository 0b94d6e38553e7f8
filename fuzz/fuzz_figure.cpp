// SPDX-License-Identifier: GPL-3.0-or-later
// The recalculation and the figure's drawing for arbitrary legs, scales,
// views and (small) drawing areas, rendered into real QImage bitmaps on the
// offscreen platform.
//
// Input: [8 bytes double a] [8 bytes double b] [scale byte] [view byte]
//        [width byte] [height byte]; missing bytes count as zero.
//   scale = 5 + byte % 96, view: odd byte ticks the leg-theorem box,
//   width = byte % 128, height = byte % 128.
// The legs reach the recalculation as the shortest texts of the doubles.
// Properties:
//   - the recalculation ends normally or with EOverflow (or, for a leg that
//     is not finite, EConvertError); the drawing ends normally or with
//     EInvalidOp, and with EInvalidOp exactly when the layout does;
//   - EInvalidOp only where a coordinate can leave the 64-bit range, and
//     always where x0 must;
//   - after a drawing every pixel of the area is the bitmap's (none keeps the
//     area's canary colour) and every pixel of the bitmap was painted (none
//     keeps the canary colour the bitmap was handed over in);
//   - after a failed drawing the area is untouched;
//   - drawing the same input again gives the same pixels.
#include "figure/figure.h"
#include "fuzz_common.h"
#include "platform/graphics/qimage_bitmap.h"
#include "errors/errors.h"
#include "engine/recalculation.h"

#include <QGuiApplication>
#include <QImage>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

namespace {

constexpr rz::TColor kBitmapCanary = 0xFF00FF;  // no mix of the figure's colours gives these
constexpr rz::TColor kAreaCanary = 0x00FFFF;

std::string ShortestText(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

class Fields final : public rz::TriangleFields {
public:
    Fields(std::string a, std::string b, std::int16_t scale) : legs_{std::move(a), std::move(b)}, scale_(scale) {}
    std::int16_t ScalePosition() const override { return scale_; }
    std::string LegText(Leg leg) const override { return legs_[leg == Leg::A ? 0 : 1]; }
    void SetLegText(Leg leg, std::string_view text) override { legs_[leg == Leg::A ? 0 : 1] = text; }
    void SetValueCaption(Value, std::string_view) override {}

private:
    std::string legs_[2];
    std::int16_t scale_;
};

void Fill(rz::TBitmap& bitmap, rz::TColor color)
{
    rz::TCanvas& canvas = bitmap.Canvas();
    canvas.SetBrushColor(color);
    canvas.Rectangle(-1, -1, bitmap.Width() + 1, bitmap.Height() + 1);
    canvas.SetBrushColor(rz::clWhite);  // the state of a fresh canvas again
}

// Hands out bitmaps already of the drawing's size and filled with the canary:
// setting the same size again keeps the pixels, so whatever the drawing does
// not paint stays visible.
class CanaryFactory final : public rz::TBitmapFactory {
public:
    CanaryFactory(int width, int height) : width_(width), height_(height) {}
    std::unique_ptr<rz::TBitmap> CreateBitmap() override
    {
        ++created_;
        auto bitmap = inner_.CreateBitmap();
        bitmap->SetWidth(width_);
        bitmap->SetHeight(height_);
        if (width_ > 0 && height_ > 0)
            Fill(*bitmap, kBitmapCanary);
        return bitmap;
    }
    int Created() const { return created_; }

private:
    rz::QImageBitmapFactory inner_;
    int width_, height_, created_ = 0;
};

long CountColour(const QImage& image, rz::TColor colour)
{
    long n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += (line[x] & 0xFFFFFF) == colour;
    }
    return n;
}

struct Outcome {
    bool invalidOp = false;
    QImage area;
};

Outcome Draw(const rz::FigureInput& in, std::string_view input)
{
    CanaryFactory factory(in.width, in.height);
    rz::QImageBitmapFactory areaFactory;
    auto area = areaFactory.CreateBitmap();
    area->SetWidth(in.width);
    area->SetHeight(in.height);
    if (in.width > 0 && in.height > 0)
        Fill(*area, kAreaCanary);
    Outcome out;
    try {
        rz::DrawFigure(in, factory, area->Canvas());
    } catch (const rz::EInvalidOp&) {
        out.invalidOp = true;
    } catch (const std::exception& e) {
        rzfuzz::Fail("drawing raised an error other than EInvalidOp", input, e.what());
    }
    if (factory.Created() != 1)
        rzfuzz::Fail("drawing must create exactly one bitmap", input, "");
    out.area = rz::BitmapImage(*area).copy();
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using rzfuzz::Fail;
    std::uint8_t buf[20] = {};
    std::memcpy(buf, data, size < sizeof buf ? size : sizeof buf);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    double a, b;
    std::memcpy(&a, buf, 8);
    std::memcpy(&b, buf + 8, 8);
    const auto scale = static_cast<std::int16_t>(5 + buf[16] % 96);
    const bool legTheorem = (buf[17] & 1) != 0;
    const int width = buf[18] % 128;
    const int height = buf[19] % 128;

    Fields fields(ShortestText(a), ShortestText(b), scale);
    rz::TriangleValues values;
    try {
        values = rz::ComputeTriangleValues(fields, rz::NumberFormat());
    } catch (const rz::EOverflow&) {
        return 0;
    } catch (const rz::EConvertError& e) {
        if (std::isfinite(a) && std::isfinite(b))
            Fail("a finite leg's shortest text was refused", input, e.what());
        return 0;
    } catch (const std::exception& e) {
        Fail("recalculation raised an unexpected error", input, e.what());
    }
    if (!(values.a > 0 && values.b > 0 && values.c >= values.b))
        Fail("recalculation handed on impossible legs", input, fields.LegText(rz::TriangleFields::Leg::A));

    rz::FigureInput in;
    in.width = width;
    in.height = height;
    in.scale = values.scale;
    in.b = values.b;
    in.c = values.c;
    in.legTheorem = legTheorem;
    const std::string context = "a " + ShortestText(values.a) + ", b " + ShortestText(values.b) + ", scale " +
                                ShortestText(scale) + ", area " + ShortestText(width) + "x" + ShortestText(height);

    std::optional<bool> layoutFails;
    try {
        (void)rz::ComputeFigureLayout(in);
        layoutFails = false;
    } catch (const rz::EInvalidOp&) {
        layoutFails = true;
    } catch (const std::exception& e) {
        Fail("layout raised an error other than EInvalidOp", input, context + ": " + e.what());
    }

    // Every coordinate is within a few multiples of s*c (plus the area's size) of 0.
    const long double reach = static_cast<long double>(scale) * values.c;
    const bool mustFit = 3 * reach + 1000 < 0x1p63L;
    const bool mustFail = reach / 2 > 1.01L * 0x1p63L;

    const Outcome first = Draw(in, input);
    if (first.invalidOp != *layoutFails)
        Fail("drawing and layout disagree about EInvalidOp", input, context);
    if (first.invalidOp && mustFit)
        Fail("EInvalidOp although every coordinate is within 64 bits", input, context);
    if (!first.invalidOp && mustFail)
        Fail("no EInvalidOp although x0 lies beyond 64 bits", input, context);
    if (width > 0 && height > 0) {
        if (first.invalidOp) {
            if (CountColour(first.area, kAreaCanary) != long{width} * height)
                Fail("a failed drawing changed the area", input, context);
        } else {
            if (CountColour(first.area, kAreaCanary) != 0)
                Fail("the copy left pixels of the area uncovered", input, context);
            if (CountColour(first.area, kBitmapCanary) != 0)
                Fail("the drawing left pixels of the bitmap unpainted", input, context);
        }
    }
    const Outcome second = Draw(in, input);
    if (second.invalidOp != first.invalidOp || second.area != first.area)
        Fail("the same input drew different pixels", input, context);
    return 0;
}
