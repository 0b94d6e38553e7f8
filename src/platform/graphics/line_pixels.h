// The pixels of a 1-pixel line, in exact integer arithmetic so that any
// 32-bit end points give the same pixels inside the bitmap.
//
// Pixel (x, y) is the unit square centred on the point (x, y). A line from
// (x1, y1) to (x2, y2) takes one pixel per step along its longer axis, from
// the start point up to but not including the end point; across that axis
// it takes the pixel nearest the exact line, a tie going to the larger
// coordinate. So the start pixel is always (x1, y1) and the end pixel
// (x2, y2) is never drawn:
//     (2, 2) -> (6, 4): (2, 2), (3, 3), (4, 3), (5, 4)
#pragma once

#include <cstdint>
#include <vector>

namespace rz::graphics {

struct Pixel {
    int x = 0;
    int y = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// Appends the line's pixels that lie in [0, width) x [0, height) to `out`, in
// the order they are drawn. Costs at most one step per column (or row) of
// the bitmap, however long the line.
void AppendLinePixels(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int width,
                      int height, std::vector<Pixel>& out);

} // namespace rz::graphics
