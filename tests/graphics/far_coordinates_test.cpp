// SPDX-License-Identifier: GPL-3.0-or-later
// Shapes with vertices anywhere in the 32-bit range: inside the bitmap the
// pixels must be those of the exact shape. Qt's own fill is off by many
// pixels once vertices lie some 10^5 pixels away. Each way the canvas draws
// is checked: its own exact spans and lines on a bitmap at ratio 1, and the
// painter (shapes cut to a guard rectangle in floating point first) on a
// device it does not own and on a bitmap at ratio 2.
#include "exact_geometry.h"
#include "raster/guard_clip.h"
#include "platform/graphics/qimage_bitmap.h"
#include "platform/graphics/qt_canvas.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace rz {
namespace {

using test::InsidePolygon;
using test::PixelCentre;
using test::SegmentTouchesPixel;

constexpr int kW = 160;
constexpr int kH = 120;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kBlue = 0xFF0000FF;

// Pixels within 1/32 pixel of an exact edge are judged as touched: the
// raster engine places fill vertices to a fraction of a pixel.
constexpr test::i128 kMargin = test::kSub / 32;

enum class Path { OwnPixels, Painter, Ratio2 };

std::string PathName(const testing::TestParamInfo<Path>& info)
{
    switch (info.param) {
    case Path::OwnPixels: return "OwnPixels";
    case Path::Painter: return "Painter";
    case Path::Ratio2: return "Ratio2";
    }
    return "?";
}

// A canvas of kW x kH logical pixels drawing along one of the paths.
class Render {
public:
    explicit Render(Path path) : path_(path)
    {
        if (path == Path::Painter) {
            image_ = QImage(kW, kH, QImage::Format_RGB32);
            image_.fill(0xFFFFFFFFu);
            painter_ = std::make_unique<QPainter>(&image_);
            canvas_ = std::make_unique<QPainterCanvas>(*painter_, QSize(kW, kH));
        } else {
            bitmap_ = std::make_unique<QImageBitmap>(path == Path::Ratio2 ? 2.0 : 1.0);
            bitmap_->SetWidth(kW);
            bitmap_->SetHeight(kH);
        }
    }
    TCanvas& Canvas() { return canvas_ ? static_cast<TCanvas&>(*canvas_) : bitmap_->Canvas(); }
    QImage Image()
    {
        if (painter_)
            painter_->end();
        return bitmap_ ? bitmap_->Image() : image_;
    }
    int Ratio() const { return path_ == Path::Ratio2 ? 2 : 1; }
    // Lines above ratio 1 are widened to one logical pixel about the exact line.
    test::i128 LineMargin() const { return path_ == Path::Ratio2 ? test::kSub / 2 + kMargin : kMargin; }

private:
    Path path_;
    std::unique_ptr<QImageBitmap> bitmap_;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QPainterCanvas> canvas_;
};

std::int32_t Clamp32(double v)
{
    return static_cast<std::int32_t>(std::clamp(std::round(v), double(INT32_MIN), double(INT32_MAX)));
}

// A random vertex at distance about `magnitude` from the bitmap's centre.
TPoint FarVertex(std::mt19937_64& rng, double magnitude)
{
    std::uniform_real_distribution<double> angle(0, 2 * std::numbers::pi);
    std::uniform_real_distribution<double> spread(0.5, 1.0);
    const double t = angle(rng);
    const double r = magnitude * spread(rng);
    return {Clamp32(kW / 2 + r * std::cos(t)), Clamp32(kH / 2 + r * std::sin(t))};
}

TPoint NearVertex(std::mt19937_64& rng)
{
    std::uniform_int_distribution<int> x(-20, kW + 20), y(-20, kH + 20);
    return {x(rng), y(rng)};
}

const std::vector<double>& Magnitudes()
{
    static const std::vector<double> m = {1e3, 1e4, 3e4, 1e5, 3e5, 1e6, 4e6, 1e7, 1e8, 1e9, 2147483647.0};
    return m;
}

bool TouchesAnyEdge(const std::vector<TPoint>& poly, int i, int j, test::i128 margin, int ratio)
{
    for (std::size_t k = 0; k < poly.size(); ++k)
        if (SegmentTouchesPixel(poly[k], poly[(k + 1) % poly.size()], i, j, margin, ratio))
            return true;
    return false;
}

// Every device pixel the exact edges miss is blue inside and white outside;
// pixels an edge passes through are black, blue or white, and black only there.
void ExpectExactPolygon(Path path, const std::vector<TPoint>& poly, const std::string& what)
{
    Render r(path);
    r.Canvas().SetBrushColor(clBlue);
    r.Canvas().Polygon(poly.data(), static_cast<int>(poly.size()));
    const QImage image = r.Image();
    const int ratio = r.Ratio();
    int wrong = 0;
    std::string first;
    for (int j = 0; j < image.height(); ++j) {
        for (int i = 0; i < image.width(); ++i) {
            const QRgb got = image.pixel(i, j);
            bool ok;
            if (TouchesAnyEdge(poly, i, j, r.LineMargin(), ratio))
                ok = got == kBlack || got == kBlue || got == kWhite;
            else
                ok = got == (InsidePolygon(poly, PixelCentre(i, j, ratio)) ? kBlue : kWhite);
            if (!ok && wrong++ == 0)
                first = std::to_string(i) + "," + std::to_string(j);
        }
    }
    EXPECT_EQ(wrong, 0) << what << ": first at device pixel " << first;
}

std::string Describe(const std::vector<TPoint>& poly)
{
    std::string s;
    for (const TPoint& p : poly)
        s += "(" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ") ";
    return s;
}

class FarCoordinates : public testing::TestWithParam<Path> {};

// Edges from one vertex near the bitmap to far ones cross it at every angle.
TEST_P(FarCoordinates, PolygonsWithOneNearVertex)
{
    std::mt19937_64 rng(7);
    for (const double m : Magnitudes())
        for (int n = 0; n < 8; ++n) {
            const std::vector<TPoint> poly = {NearVertex(rng), FarVertex(rng, m), FarVertex(rng, m),
                                              FarVertex(rng, m)};
            ExpectExactPolygon(GetParam(), poly, Describe(poly));
        }
}

// All vertices far away: the bitmap lies inside, outside or across an edge.
TEST_P(FarCoordinates, PolygonsWithAllVerticesFar)
{
    std::mt19937_64 rng(11);
    for (const double m : Magnitudes())
        for (int n = 0; n < 8; ++n) {
            std::vector<TPoint> poly;
            for (int k = 0; k < (n % 2 ? 3 : 4); ++k)
                poly.push_back(FarVertex(rng, m));
            ExpectExactPolygon(GetParam(), poly, Describe(poly));
        }
}

// Long thin shapes whose edges pass just beside the bitmap's pixels, and
// vertices at the very ends of the 32-bit range.
TEST_P(FarCoordinates, SliversAndExtremes)
{
    const std::vector<std::vector<TPoint>> cases = {
        {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MIN}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MAX}},
        {{INT32_MIN, 60}, {INT32_MAX, 61}, {INT32_MAX, 70}, {INT32_MIN, 64}},
        {{80, INT32_MIN}, {81, INT32_MIN}, {90, INT32_MAX}},
        {{-1000000, -999999}, {1000000, 1000061}, {0, 5}},
        {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MIN}},
        {{40, 30}, {40 + 200000, 30 + 1}, {40 + 200000, 30 + 3}},
    };
    for (const auto& poly : cases)
        ExpectExactPolygon(GetParam(), poly, Describe(poly));
}

// Lines: black pixels only where the exact segment passes, and at ratio 1
// one in every column (or row) that the segment crosses inside the bitmap.
void ExpectExactLine(Path path, TPoint a, TPoint b)
{
    Render r(path);
    r.Canvas().MoveTo(a.X, a.Y);
    r.Canvas().LineTo(b.X, b.Y);
    const QImage image = r.Image();
    const int ratio = r.Ratio();
    const std::string what = Describe({a, b});
    for (int j = 0; j < image.height(); ++j)
        for (int i = 0; i < image.width(); ++i) {
            const QRgb got = image.pixel(i, j);
            ASSERT_TRUE(got == kWhite || got == kBlack) << what;
            if (got == kBlack) {
                ASSERT_TRUE(SegmentTouchesPixel(a, b, i, j, r.LineMargin(), ratio))
                    << what << " at device pixel " << i << "," << j;
            }
        }
    if (ratio != 1)
        return;
    const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int lines = xMajor ? kW : kH;
    for (int k = 0; k < lines; ++k) {
        // Where the segment crosses the middle of column (row) k.
        const double t = xMajor ? (k - double(a.X)) / dx : (k - double(a.Y)) / dy;
        if (!(t > 0.001 && t < 0.999))
            continue;
        const double across = xMajor ? a.Y + t * dy : a.X + t * dx;
        if (across < 2 || across > (xMajor ? kH : kW) - 3)
            continue;
        bool found = false;
        for (int d = -2; d <= 2; ++d) {
            const int o = static_cast<int>(std::round(across)) + d;
            found = found || (xMajor ? image.pixel(k, o) : image.pixel(o, k)) == kBlack;
        }
        ASSERT_TRUE(found) << what << " missing near " << k;
    }
}

TEST_P(FarCoordinates, LinesAtAnyDistance)
{
    std::mt19937_64 rng(3);
    for (const double m : Magnitudes())
        for (int n = 0; n < 8; ++n) {
            ExpectExactLine(GetParam(), FarVertex(rng, m), FarVertex(rng, m));
            ExpectExactLine(GetParam(), NearVertex(rng), FarVertex(rng, m));
            ExpectExactLine(GetParam(), FarVertex(rng, m), NearVertex(rng));
        }
    ExpectExactLine(GetParam(), {INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX});
    ExpectExactLine(GetParam(), {INT32_MIN, 50}, {INT32_MAX, 51});
    // Along one row or column, both ways, from far off to inside.
    for (const auto& [a, b] : std::vector<std::pair<TPoint, TPoint>>{{{INT32_MIN, 50}, {INT32_MAX, 50}},
                                                                      {{INT32_MAX, 50}, {INT32_MIN, 50}},
                                                                      {{INT32_MIN, 7}, {20, 7}},
                                                                      {{20, 7}, {INT32_MIN, 7}},
                                                                      {{30, INT32_MAX}, {30, 9}},
                                                                      {{30, 9}, {30, INT32_MAX}}})
        ExpectExactLine(GetParam(), a, b);
}

// Arcs of huge ellipses through the bitmap: black pixels lie on the curve and
// the visible part of the curve is drawn.
TEST_P(FarCoordinates, ArcsOfHugeEllipses)
{
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> angle(0, 2 * std::numbers::pi);
    for (const double m : Magnitudes()) {
        for (int n = 0; n < 6; ++n) {
            // A circle of radius m centred so that it passes the bitmap's centre.
            const double phi = angle(rng);
            const double r = std::min(m, 2.0e9 / 2);
            const double cx = kW / 2 + r * std::cos(phi), cy = kH / 2 - r * std::sin(phi);
            const TPoint tl{Clamp32(cx - r), Clamp32(cy - r)}, br{Clamp32(cx + r), Clamp32(cy + r)};
            const double ex = (double(tl.X) + br.X) / 2, ey = (double(tl.Y) + br.Y) / 2;
            const double rx = (double(br.X) - tl.X) / 2, ry = (double(br.Y) - tl.Y) / 2;
            Render rd(GetParam());
            // The whole ellipse (same direction twice).
            rd.Canvas().Arc(tl.X, tl.Y, br.X, br.Y, br.X, Clamp32(ey), br.X, Clamp32(ey));
            const QImage image = rd.Image();
            const int ratio = rd.Ratio();
            int black = 0;
            for (int j = 0; j < image.height(); ++j)
                for (int i = 0; i < image.width(); ++i) {
                    if (image.pixel(i, j) != kBlack)
                        continue;
                    ++black;
                    // Distance from the device pixel's centre to the ellipse, to first order.
                    const long double px = (i + 0.5L) / ratio - 0.5L, py = (j + 0.5L) / ratio - 0.5L;
                    const long double u = (px - ex) / rx, v = (py - ey) / ry;
                    const long double f = u * u + v * v - 1;
                    const long double grad = 2 * std::sqrt(u * u / (rx * rx) + v * v / (ry * ry));
                    ASSERT_LE(std::abs(f / grad), 1.0L) << "pixel " << i << "," << j << " radius " << r;
                }
            // The curve crosses the bitmap: roughly one pixel per pixel of length.
            EXPECT_GE(black, ratio * std::min(kW, kH) / 2) << "radius " << r;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, FarCoordinates, testing::Values(Path::OwnPixels, Path::Painter, Path::Ratio2),
                         PathName);

TEST(GuardClip, SegmentsCutToTheGuard)
{
    using graphics::ClipSegment;
    const graphics::GuardRect g{0, 0, 10, 10};
    const auto inside = ClipSegment({2, 3}, {7, 8}, g);
    EXPECT_TRUE(inside.visible);
    EXPECT_FALSE(inside.fromCut || inside.toCut);
    const auto across = ClipSegment({-10, 5}, {20, 5}, g);
    ASSERT_TRUE(across.visible);
    EXPECT_TRUE(across.fromCut && across.toCut);
    EXPECT_DOUBLE_EQ(across.from.x, 0);
    EXPECT_DOUBLE_EQ(across.to.x, 10);
    EXPECT_FALSE(ClipSegment({-10, -1}, {20, -1}, g).visible);
    EXPECT_FALSE(ClipSegment({-10, 12}, {12, 30}, g).visible);
    const auto far = ClipSegment({-2147483648.0, 5}, {2147483647.0, 6}, g);
    ASSERT_TRUE(far.visible);
    EXPECT_NEAR(far.from.y, 5.5, 1e-6);
}

// The cut polygon has the original's winding number at every point inside the
// guard, also for a self-intersecting one.
TEST(GuardClip, PolygonKeepsItsWindingInsideTheGuard)
{
    using graphics::PointD;
    const graphics::GuardRect g{-4, -4, 44, 34};
    const auto winding = [](const std::vector<PointD>& poly, PointD p) {
        int w = 0;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const PointD a = poly[i], b = poly[(i + 1) % poly.size()];
            const double cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
            if (a.y <= p.y && b.y > p.y && cross > 0)
                ++w;
            if (a.y > p.y && b.y <= p.y && cross < 0)
                --w;
        }
        return w;
    };
    const std::vector<std::vector<PointD>> shapes = {
        {{-1e9, -1e9}, {1e9, 2e8}, {20, 15}},
        {{-3e9, 10}, {3e9, 20}, {-3e9, 25}, {3e9, 5}},  // a bow tie across the guard
        {{10, 10}, {30, 10}, {30, 20}, {10, 20}},
        {{1e6, 1e6}, {2e6, 1e6}, {2e6, 2e6}},            // wholly outside
    };
    for (const auto& shape : shapes) {
        std::vector<PointD> cut;
        graphics::ClipPolygon(shape.data(), static_cast<int>(shape.size()), g, cut);
        for (const PointD& v : cut)
            EXPECT_TRUE(g.Contains(v));
        for (double y = -3.7; y < 34; y += 1.3)
            for (double x = -3.9; x < 44; x += 1.1)
                ASSERT_EQ(winding(cut, {x, y}), winding(shape, {x, y})) << x << "," << y;
    }
}

// Only the visible part of a huge arc is flattened, within the tolerance.
TEST(GuardClip, VisibleArcPiecesFollowTheCurve)
{
    graphics::EllipseArc arc;
    arc.cx = 100 + 2e9;
    arc.cy = 50;
    arc.rx = arc.ry = 2e9;
    arc.start = 0;
    arc.sweep = 2 * std::numbers::pi;
    const graphics::GuardRect g{-4, -4, 204, 104};
    std::vector<std::vector<graphics::PointD>> pieces;
    graphics::FlattenVisibleArc(arc, g, 0.2, pieces);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_LT(pieces[0].size(), 100u);
    for (const auto& p : pieces[0]) {
        EXPECT_TRUE(g.Contains(p));
        EXPECT_NEAR(std::hypot(p.x - arc.cx, p.y - arc.cy), arc.rx, 0.05);
    }
    // A small circle wholly inside: one closed piece, chords within tolerance.
    arc = {100, 50, 40, 30, 1.0, 2 * std::numbers::pi};
    graphics::FlattenVisibleArc(arc, g, 0.2, pieces);
    ASSERT_EQ(pieces.size(), 1u);
    const auto& piece = pieces[0];
    EXPECT_NEAR(piece.front().x, piece.back().x, 1e-9);
    for (std::size_t k = 0; k + 1 < piece.size(); ++k) {
        const graphics::PointD mid{(piece[k].x + piece[k + 1].x) / 2, (piece[k].y + piece[k + 1].y) / 2};
        const double u = (mid.x - 100) / 40, v = (mid.y - 50) / 30;
        EXPECT_LT(1 - std::sqrt(u * u + v * v), 0.2 / 30);
    }
}

} // namespace
} // namespace rz
