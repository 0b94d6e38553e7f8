// SPDX-License-Identifier: GPL-3.0-or-later
#include "polygon_fill.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rz::graphics {

namespace {

// A vertex in 1/64 pixel. The 64-bit fields leave room for the later factor of 1024, which would
// overflow 32 bits from 32768 pixels on.
struct Fixed26Dot6 {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// An edge's crossings with its direction, for outlines filled non-zero or
// odd-even: the 16.16 x at row `top`, its step per row, and the rows it
// crosses.
struct Crossings {
    std::int64_t x = 0;
    std::int64_t step = 0;
    std::int64_t top = 0;
    std::int64_t bottom = 0;
    int winding = 1;  // +1 for an edge going down, -1 going up
};

constexpr std::int64_t kOne16 = 65536;   // 1.0 in 16.16
constexpr std::int64_t kHalf16 = 32768;  // 0.5 in 16.16

std::int64_t To26Dot6(double v)
{
    return static_cast<std::int64_t>(std::round(v * 64));
}

} // namespace

namespace detail {

// Turns one polygon into edges cut to the bitmap's rows, each with its x at the centre of its
// first row and its step per row. False means there is nothing to fill; out.top and out.bottom may
// then be left unwritten.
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
    // Row y has its centre at 64 y + 32. The rows taken are those whose centre is greater than
    // minY and not greater than maxY: 64 to 192 gives rows 1 and 2.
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
        // The same half-open rule per edge: where two edges meet at 96, the centre of row 1, the
        // upper one ends with row 1 and the lower one starts at row 2, so the row is crossed once.
        // A horizontal edge gets last < first and drops out, which keeps the slope's divisor from
        // being zero.
        const std::int64_t first = std::max(top, (a.y + 32) >> 6);
        const std::int64_t last = std::min(bottom, (b.y - 32) >> 6);
        if (first > last)
            continue;
        // The added half makes the later shift by 16 round to the nearest column: x = 1.25 gives
        // column 1, x = 1.5 gives 2.
        const std::int64_t ax = kHalf16 + a.x * 1024;  // 26.6 to 16.16, plus half a pixel
        if (b.x == a.x) {
            edges.push_back({ax, 0, first, last});
            continue;
        }
        const double slope = static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y);
        const auto step = static_cast<std::int64_t>(slope * 65536.0);  // truncated
        // Moves x from the upper vertex to the centre of row `first`. With slope 0.5 from (0, 0),
        // step is 32768 and row 0 adds 16384.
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

void ForEachFilledRun(const std::vector<std::vector<PointD>>& outlines, double shift, double scale, bool nonZero,
                      int width, int height, const std::function<void(int y, int x1, int x2)>& fill)
{
    if (width <= 0 || height <= 0)
        return;
    // Every outline's edges, closed, in 26.6.
    std::vector<std::pair<Fixed26Dot6, Fixed26Dot6>> lines;
    bool any = false;
    std::int64_t minY = 0, maxY = 0;
    for (const std::vector<PointD>& points : outlines) {
        if (points.size() < 2)
            continue;
        std::vector<Fixed26Dot6> v;
        v.reserve(points.size() + 1);
        for (const PointD& p : points)
            v.push_back({To26Dot6((p.x + shift) * scale), To26Dot6((p.y + shift) * scale)});
        // Closed: back to the first vertex unless the last one is there already.
        if (points.back().x != points.front().x || points.back().y != points.front().y)
            v.push_back(v.front());
        for (const Fixed26Dot6& p : v) {
            minY = any ? std::min(minY, p.y) : p.y;
            maxY = any ? std::max(maxY, p.y) : p.y;
            any = true;
        }
        // Kept until all outlines are read, because the row range that cuts the edges spans them
        // all.
        for (std::size_t j = 0; j + 1 < v.size(); ++j)
            lines.push_back({v[j], v[j + 1]});
    }
    if (!any)
        return;
    const std::int64_t top = std::max<std::int64_t>(0, (minY + 32) >> 6);
    const std::int64_t bottom = std::min<std::int64_t>(height - 1, (maxY - 32) >> 6);
    if (top > bottom)
        return;

    std::vector<Crossings> edges;
    for (auto [a, b] : lines) {
        // Edges are turned to run downwards, so the sign keeps the direction the outline had,
        // which non-zero filling needs.
        int winding = 1;
        if (a.y > b.y) {
            std::swap(a, b);
            winding = -1;
        }
        const std::int64_t first = std::max(top, (a.y + 32) >> 6);
        const std::int64_t last = std::min(bottom, (b.y - 32) >> 6);
        if (first > last)
            continue;
        const std::int64_t ax = kHalf16 + a.x * 1024;  // 26.6 to 16.16, plus half a pixel
        if (b.x == a.x) {
            edges.push_back({ax, 0, first, last, winding});
            continue;
        }
        const double slope = static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y);
        const auto step = static_cast<std::int64_t>(slope * 65536.0);  // truncated
        const std::int64_t x = ax + ((step * (first * kOne16 + kHalf16 - a.y * 1024)) >> 16);
        edges.push_back({x, step, first, last, winding});
    }

    std::vector<std::pair<std::int64_t, int>> columns;
    for (std::int64_t y = top; y <= bottom; ++y) {
        columns.clear();
        for (const Crossings& e : edges)
            if (y >= e.top && y <= e.bottom)
                columns.push_back({(e.x + (y - e.top) * e.step) >> 16, e.winding});
        // Equal columns may come in any order: the run between them is empty and the sum after
        // them is the same.
        std::sort(columns.begin(), columns.end(),
                  [](const auto& p, const auto& q) { return p.first < q.first; });
        int winding = 0;
        for (std::size_t k = 0; k + 1 < columns.size(); ++k) {
            winding += columns[k].second;
            // Two nested squares of the same direction, crossed at columns 0, 2, 8 and 10, leave 2
            // to 8 open with odd-even, while non-zero fills 0 to 10 in three runs.
            const bool inside = nonZero ? winding != 0 : (k % 2) == 0;
            if (!inside)
                continue;
            // Column x2 itself is not filled. Cutting to the width comes after the winding is
            // summed, so crossings left of the bitmap still count.
            const std::int64_t x1 = std::max<std::int64_t>(columns[k].first, 0);
            const std::int64_t x2 = std::min<std::int64_t>(columns[k + 1].first, width);
            if (x1 < x2)
                fill(static_cast<int>(y), static_cast<int>(x1), static_cast<int>(x2));
        }
    }
}

} // namespace rz::graphics
