// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels a filled polygon covers, without antialiasing, computed exactly
// as the desktop's raster engine computes them, so that a figure drawn in
// memory (the raster canvas) and one drawn by the desktop agree pixel for
// pixel.
//
// The engine's pixel (x, y) is the square from (x, y) to (x + 1, y + 1). The
// vertices, already moved by `shift`, are taken in 26.6 fixed point (rounded
// half away from zero). A row y is sampled at its centre y + 0.5: an edge
// from a (top) to b (bottom) crosses the rows whose centre lies in
// [a.y, b.y), rounded as the engine rounds (first row (a.y + 32) >> 6, last
// (b.y - 32) >> 6, in 26.6 units). Across, the edge's x at the first row's
// centre plus half a pixel is worked out in 16.16 fixed point with the slope
// truncated to 16.16, and stepped by that slope from row to row; the
// crossing's pixel column is the integer part. On each row the pixels from
// one crossing's column up to the next one's are filled (odd-even rule).
//
// Vertices are expected within a few pixels of the bitmap (cut to the guard
// of guard_clip.h first): far ones overflow the fixed point.
#pragma once

#include "raster/guard_clip.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace rz::graphics {

// Calls fill(y, x1, x2) for each run of pixels [x1, x2) of row y inside
// [0, width) x [0, height) that the closed polygon points[0..count) covers,
// every vertex moved by (shift, shift) first.
void ForEachFilledRun(const PointD* points, int count, double shift, int width, int height,
                      const std::function<void(int y, int x1, int x2)>& fill);

// The same for closed outlines (each a list of vertices) at `scale` device
// pixels per unit: every vertex moved by (shift, shift), then scaled, then
// taken to 26.6. `nonZero` fills where the outlines wind round a pixel's
// centre at all (an edge going down counts +1, up -1), else odd-even.
void ForEachFilledRun(const std::vector<std::vector<PointD>>& outlines, double shift, double scale, bool nonZero,
                      int width, int height, const std::function<void(int y, int x1, int x2)>& fill);

// The same with any callable, called directly.
template <class Fill>
void ForEachFilledRunWith(const PointD* points, int count, double shift, int width, int height, Fill&& fill);

namespace detail {

// An edge's crossings: the 16.16 x at row `top`, its step per row, and the
// rows it crosses.
struct EdgeCrossings {
    std::int64_t x = 0;
    std::int64_t step = 0;
    std::int64_t top = 0;
    std::int64_t bottom = 0;
};

// The edges that cross rows of [0, height), in the order of their first
// rows, and the rows the polygon covers; false when it covers none.
struct FilledEdges {
    std::vector<EdgeCrossings> edges;
    std::int64_t top = 0;
    std::int64_t bottom = -1;
};
bool PrepareFilledEdges(const PointD* points, int count, double shift, int width, int height, FilledEdges& out);

} // namespace detail

template <class Fill>
void ForEachFilledRunWith(const PointD* points, int count, double shift, int width, int height, Fill&& fill)
{
    detail::FilledEdges prepared;
    if (!detail::PrepareFilledEdges(points, count, shift, width, height, prepared))
        return;
    const std::vector<detail::EdgeCrossings>& edges = prepared.edges;
    const std::int64_t top = prepared.top;
    const std::int64_t bottom = prepared.bottom;
    using Crossings = detail::EdgeCrossings;
    // The rows go in bands between
    // the rows where an edge begins or ends; within a band the same edges
    // cross every row. A band crossed by two edges (every band of a convex
    // polygon) fills from the one crossing to the other on each row; in
    // others each row's crossings are put in order as they come and paired.
    std::vector<const Crossings*> active;
    active.reserve(edges.size());
    std::vector<std::int64_t> columns(edges.size());
    const auto run = [&](std::int64_t y, std::int64_t from, std::int64_t to) {
        const std::int64_t x1 = std::max<std::int64_t>(from, 0);
        const std::int64_t x2 = std::min<std::int64_t>(to, width);
        if (x1 < x2)
            fill(static_cast<int>(y), static_cast<int>(x1), static_cast<int>(x2));
    };
    std::size_t next = 0;
    for (std::int64_t y = top; y <= bottom;) {
        while (next < edges.size() && edges[next].top <= y)
            active.push_back(&edges[next++]);
        std::int64_t last = bottom;  // the band's last row
        if (next < edges.size())
            last = std::min(last, edges[next].top - 1);
        for (std::size_t j = 0; j < active.size();) {
            if (active[j]->bottom < y) {
                active[j] = active.back();
                active.pop_back();
                continue;
            }
            last = std::min(last, active[j]->bottom);
            ++j;
        }
        if (active.size() == 2) {
            const Crossings& a = *active[0];
            const Crossings& b = *active[1];
            std::int64_t xa = a.x + (y - a.top) * a.step;
            std::int64_t xb = b.x + (y - b.top) * b.step;
            for (; y <= last; ++y, xa += a.step, xb += b.step) {
                const std::int64_t ca = xa >> 16, cb = xb >> 16;
                run(y, std::min(ca, cb), std::max(ca, cb));
            }
            continue;
        }
        for (; y <= last; ++y) {
            std::size_t n = 0;
            for (const Crossings* e : active) {
                const std::int64_t column = (e->x + (y - e->top) * e->step) >> 16;
                std::size_t k = n++;
                for (; k > 0 && columns[k - 1] > column; --k)
                    columns[k] = columns[k - 1];
                columns[k] = column;
            }
            for (std::size_t k = 0; k + 1 < n; k += 2)
                run(y, columns[k], columns[k + 1]);
        }
    }
}

} // namespace rz::graphics
