// SPDX-License-Identifier: GPL-3.0-or-later
// The few numbers that decide which pixels a shape covers, shared by every
// canvas that draws pixels (the desktop's over Qt, the raster canvas in
// memory), so that both draw the same figure.
#pragma once

#include <cstdint>

namespace rz::graphics {

// How far the guard reaches beyond the device, in logical pixels: more than
// the pen's width and the half pixel lines are moved by at ratios above 1, so
// that the guard's own border never shows.
inline constexpr double kGuardMargin = 4;

// Chords of a flattened arc stay this close to the curve, in device pixels.
inline constexpr double kArcTolerance = 0.2;

// The canvas's pixel (x, y) is centred on the point (x, y); the raster
// engine's pixel (x, y) is the square from (x, y) to (x + 1, y + 1). Curves and
// widened lines are handed over moved by half a pixel. Fills are moved by a
// little less, so that a pixel centre exactly on an edge belongs to the shape
// on its left and top edges and not on its right and bottom ones (and the
// polygon (0, 0), (10, 0), (10, 10), (0, 10) fills the pixels 0 to 9).
inline constexpr double kCurveShift = 0.5;
inline constexpr double kFillShift = 0.5 - 1.0 / 256;

} // namespace rz::graphics
