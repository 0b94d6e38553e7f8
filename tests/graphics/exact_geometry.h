// SPDX-License-Identifier: GPL-3.0-or-later
// Exact reference geometry for the pixel tests, in integer arithmetic on
// coordinates scaled by kSub (so that pixel edges and small margins are
// integers too). Pixel (i, j) is the unit square centred on the point (i, j).
#pragma once

#include "figure/canvas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rz::test {

__extension__ typedef __int128 i128;  // exact products of 2^38-sized coordinates

inline constexpr std::int64_t kSub = 64;  // sub-pixel units per pixel

struct SubPoint {
    i128 x, y;
};

inline SubPoint Sub(TPoint p)
{
    return {i128{p.X} * kSub, i128{p.Y} * kSub};
}

// The centre of device pixel (i, j) at device pixel ratio 1 or 2, in the
// canvas's coordinates (at ratio 2 a device pixel is a quarter of a pixel).
inline SubPoint PixelCentre(int i, int j, int ratio = 1)
{
    return {(i128{2 * i + 1} * kSub / 2) / ratio - kSub / 2, (i128{2 * j + 1} * kSub / 2) / ratio - kSub / 2};
}

// Odd-even rule, exact; a point exactly on an edge counts either way (the
// tests never judge such pixels).
inline bool InsidePolygon(const std::vector<TPoint>& poly, SubPoint p)
{
    bool inside = false;
    const std::size_t n = poly.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const SubPoint a = Sub(poly[i]);
        const SubPoint b = Sub(poly[j]);
        if ((a.y > p.y) == (b.y > p.y))
            continue;
        // p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)
        const i128 lhs = (p.x - a.x) * (b.y - a.y);
        const i128 rhs = (p.y - a.y) * (b.x - a.x);
        if (b.y > a.y ? lhs < rhs : lhs > rhs)
            inside = !inside;
    }
    return inside;
}

// Whether the segment a-b meets the square of device pixel (i, j) at device
// pixel ratio 1 or 2, grown by `margin` sub-pixel units on every side.
inline bool SegmentTouchesPixel(TPoint a, TPoint b, int i, int j, i128 margin, int ratio = 1)
{
    const SubPoint p = Sub(a);
    const SubPoint q = Sub(b);
    const i128 x1 = i128{i} * kSub / ratio - kSub / 2 - margin, x2 = i128{i + 1} * kSub / ratio - kSub / 2 + margin;
    const i128 y1 = i128{j} * kSub / ratio - kSub / 2 - margin, y2 = i128{j + 1} * kSub / ratio - kSub / 2 + margin;
    if (std::max(p.x, q.x) < x1 || std::min(p.x, q.x) > x2 || std::max(p.y, q.y) < y1 ||
        std::min(p.y, q.y) > y2)
        return false;
    // The square's corners on both sides of (or on) the segment's line.
    const auto side = [&](i128 x, i128 y) {
        const i128 c = (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
        return c > 0 ? 1 : c < 0 ? -1 : 0;
    };
    const int s1 = side(x1, y1), s2 = side(x2, y1), s3 = side(x1, y2), s4 = side(x2, y2);
    return !((s1 > 0 && s2 > 0 && s3 > 0 && s4 > 0) || (s1 < 0 && s2 < 0 && s3 < 0 && s4 < 0));
}

} // namespace rz::test
