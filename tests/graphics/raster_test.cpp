// SPDX-License-Identifier: GPL-3.0-or-later
// The exact integer rasterizer of the canvas's line pixels.
#include "exact_geometry.h"
#include "raster/line_pixels.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace rz::graphics {
namespace {

std::vector<Pixel> Pixels(TPoint a, TPoint b, int w = 100, int h = 100)
{
    std::vector<Pixel> out;
    AppendLinePixels(a.X, a.Y, b.X, b.Y, w, h, out);
    return out;
}

TEST(LinePixels, StartDrawnEndLeftOut)
{
    EXPECT_EQ(Pixels({2, 2}, {6, 4}), (std::vector<Pixel>{{2, 2}, {3, 3}, {4, 3}, {5, 4}}));
    EXPECT_EQ(Pixels({5, 1}, {5, 4}), (std::vector<Pixel>{{5, 1}, {5, 2}, {5, 3}}));
    EXPECT_EQ(Pixels({5, 4}, {5, 1}), (std::vector<Pixel>{{5, 4}, {5, 3}, {5, 2}}));
    EXPECT_TRUE(Pixels({3, 3}, {3, 3}).empty());
    EXPECT_EQ(Pixels({0, 0}, {1, 0}), (std::vector<Pixel>{{0, 0}}));
}

// A line and its reverse take the same pixels but for their ends: each
// draws its own start and leaves its own end out.
TEST(LinePixels, ReverseDiffersOnlyAtTheEnds)
{
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> c(0, 99);
    for (int n = 0; n < 500; ++n) {
        const TPoint a{c(rng), c(rng)}, b{c(rng), c(rng)};
        if (a == b)
            continue;
        std::set<std::pair<int, int>> fwd, rev;
        for (const Pixel& p : Pixels(a, b))
            fwd.insert({p.x, p.y});
        for (const Pixel& p : Pixels(b, a))
            rev.insert({p.x, p.y});
        fwd.erase({a.X, a.Y});
        rev.erase({b.X, b.Y});
        ASSERT_EQ(fwd, rev) << a.X << "," << a.Y << " -> " << b.X << "," << b.Y;
    }
}

// One pixel per step along the longer axis, each the nearest to the exact
// line (within half a pixel across it), for far end points too.
TEST(LinePixels, NearestPixelPerStepAtAnyDistance)
{
    std::mt19937_64 rng(2);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<std::int32_t> near(-50, 150);
    for (int n = 0; n < 300; ++n) {
        const TPoint a{n % 2 ? near(rng) : any(rng), near(rng)};
        const TPoint b{any(rng), n % 3 ? near(rng) : any(rng)};
        const long double dx = static_cast<long double>(b.X) - a.X, dy = static_cast<long double>(b.Y) - a.Y;
        const bool xMajor = std::abs(dx) >= std::abs(dy);
        std::map<int, int> byStep;
        for (const Pixel& p : Pixels(a, b)) {
            const int step = xMajor ? p.x : p.y;
            ASSERT_TRUE(byStep.emplace(step, xMajor ? p.y : p.x).second) << "two pixels in one step";
            const long double t = xMajor ? (p.x - a.X) / dx : (p.y - a.Y) / dy;
            const long double across = xMajor ? a.Y + t * dy : a.X + t * dx;
            ASSERT_LE(std::abs(across - (xMajor ? p.y : p.x)), 0.5L + 1e-9L);
            ASSERT_TRUE(p.x >= 0 && p.x < 100 && p.y >= 0 && p.y < 100);
        }
    }
}

TEST(LinePixels, SubPixelEndPoints)
{
    // From (1.5, 1) to (5.5, 3): the pixel centres 2 .. 5 along x, where the
    // line is at 1.25, 1.75, 2.25 and 2.75.
    std::vector<Pixel> out;
    ForEachSubPixelLinePixel(384, 256, 1408, 768, 10, 10, [&](int x, int y) { out.push_back({x, y}); });
    EXPECT_EQ(out, (std::vector<Pixel>{{2, 1}, {3, 2}, {4, 2}, {5, 3}}));
    // A tie goes to the larger coordinate: at x = 2 this line is at 1.5.
    out.clear();
    ForEachSubPixelLinePixel(384, 320, 1408, 832, 10, 10, [&](int x, int y) { out.push_back({x, y}); });
    EXPECT_EQ(out.front(), (Pixel{2, 2}));
}

} // namespace
} // namespace rz::graphics
