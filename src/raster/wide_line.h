// SPDX-License-Identifier: GPL-3.0-or-later
// The device pixels of a line wider than one pixel, without antialiasing,
// as the desktop's raster engine covers them when the figure is drawn at a
// device pixel ratio above 1 (a 1-pixel pen is then `ratio` device pixels
// wide). The line is the rectangle around the segment a -> b (device
// coordinates, the engine's pixel (x, y) the square from (x, y) to
// (x + 1, y + 1)) `width` times the segment's length wide, with square caps
// half that width beyond both ends when asked for.
//
// How the engine decides, step by step:
// - Along a row or a column (the ends in the same 1/64 row or column): the
//   rows from int(top + 0.5) to int(bottom - 0.5) and the columns from
//   int(left + 0.5) to int(right - 0.5), the rectangle first cut to the
//   device.
// - Otherwise the rectangle's four corners, taken down to 1/64 of a pixel,
//   bound it: on each row from the top corner's down to the bottom corner's
//   (rows by their centres), the pixels from the left edge's crossing at the
//   row's centre plus half a pixel up to the right edge's minus half a
//   pixel, both in 16.16 fixed point with the slopes truncated to 16.16 and
//   stepped row by row, each taken down to its pixel.
#pragma once

#include "raster/guard_clip.h"

#include <functional>

namespace rz::graphics {

// Calls fill(y, x1, x2) for every run [x1, x2) of row y in [0, width) x
// [0, height) that the line covers.
void ForEachWideLineRun(PointD a, PointD b, double width, bool squareCap, int deviceWidth, int deviceHeight,
                        const std::function<void(int y, int x1, int x2)>& fill);

} // namespace rz::graphics
