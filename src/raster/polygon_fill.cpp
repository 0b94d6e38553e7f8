// SPDX-License-Identifier: GPL-3.0-or-later
#include "polygon_fill.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rz::graphics {

namespace {

struct Fixed26Dot6 {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

constexpr std::int64_t kOne16 = 65536;   // 1.0 in 16.16
constexpr std::int64_t kHalf16 = 32768;  // 0.5 in 16.16

std::int64_t To26Dot6(double v)
{
    return static_cast<std::int64_t>(std::round(v * 64));
}

} // namespace

namespace detail {

bool PrepareFilledEdges(const PointD* points, int count, double shift, int width, int height, FilledEdges& out)
{
    out.edges.clear();
    if (!points || count < 3 || width <= 0 || height <= 0)
        return false;
    std::vector<Fixed26Dot6> v;
    v.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i < count; ++i)
        v.push_back({To26Dot6(points[i].x + shift), To26Dot6(points[i].y + shift)});
    // Closed: back to the first vertex unless the last one is there already.
    if (points[count - 1].x != points[0].x || points[count - 1].y != points[0].y)
        v.push_back(v.front());

    std::int64_t minY = v[0].y, maxY = v[0].y;
    for (const Fixed26Dot6& p : v) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const std::int64_t top = std::max<std::int64_t>(0, (minY + 32) >> 6);
    const std::int64_t bottom = std::min<std::int64_t>(height - 1, (maxY - 32) >> 6);
    if (top > bottom)
        return false;
    out.top = top;
    out.bottom = bottom;

    std::vector<EdgeCrossings>& edges = out.edges;
    for (std::size_t j = 0; j + 1 < v.size(); ++j) {
        Fixed26Dot6 a = v[j], b = v[j + 1];
        if (a.y > b.y)
            std::swap(a, b);
        const std::int64_t first = std::max(top, (a.y + 32) >> 6);
        const std::int64_t last = std::min(bottom, (b.y - 32) >> 6);
        if (first > last)
            continue;
        const std::int64_t ax = kHalf16 + a.x * 1024;  // 26.6 to 16.16, plus half a pixel
        if (b.x == a.x) {
            edges.push_back({ax, 0, first, last});
            continue;
        }
        const double slope = static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y);
        const auto step = static_cast<std::int64_t>(slope * 65536.0);  // truncated
        const std::int64_t x = ax + ((step * (first * kOne16 + kHalf16 - a.y * 1024)) >> 16);
        edges.push_back({x, step, first, last});
    }
    // In the order of their first rows.
    std::sort(edges.begin(), edges.end(),
              [](const EdgeCrossings& a, const EdgeCrossings& b) { return a.top < b.top; });
    return !edges.empty();
}

} // namespace detail

void ForEachFilledRun(const PointD* points, int count, double shift, int width, int height,
                      const std::function<void(int y, int x1, int x2)>& fill)
{
    ForEachFilledRunWith(points, count, shift, width, height, fill);
}

} // namespace rz::graphics
