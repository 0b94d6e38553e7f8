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

} // namespace rz::graphics
