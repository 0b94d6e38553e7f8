// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace rz::graphics {

struct Pixel {
    int x = 0;
    int y = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

namespace detail {

__extension__ typedef __int128 Int128;  // products of two 40-bit differences

inline std::int64_t FloorDiv(std::int64_t n, std::int64_t d)  // d > 0
{
    return n / d - ((n % d != 0) && (n < 0));
}

// Steps along the major axis a and calls visit(a, b) for each pixel with
// 0 <= a < aLimit and 0 <= b < bLimit, in increasing a. Coordinates are in
// units of 1 / scale pixel; the pixels taken are those whose centre a * scale
// lies in [a1, a2) (or (a2, a1] going down), and across the axis
// b(a) = round((b1 + (a * scale - a1) * db / da) / scale), ties up.
template <class Visit>
void WalkLine(std::int64_t a1, std::int64_t b1, std::int64_t a2, std::int64_t b2, std::int64_t scale,
              std::int64_t aLimit, std::int64_t bLimit, Visit&& visit)
{
    std::int64_t da = a2 - a1;
    std::int64_t db = b2 - b1;
    std::int64_t first, last;
    if (da > 0) {
        first = -FloorDiv(-a1, scale);    // ceil(a1 / scale)
        last = -FloorDiv(-a2, scale) - 1;
    } else {
        first = FloorDiv(a2, scale) + 1;
        last = FloorDiv(a1, scale);
        da = -da;
        db = -db;
    }
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, aLimit - 1);
    if (first > last)
        return;
    // b(a) = floor((2 b1 da + 2 (a scale - a1) db + scale da) / (2 scale da)), kept as q + r / den.
    const std::int64_t den = 2 * scale * da;
    const Int128 num = Int128{2} * b1 * da + Int128{2} * (Int128{first} * scale - a1) * db + Int128{scale} * da;
    Int128 q128 = num / den;
    if (num % den != 0 && num < 0)
        --q128;
    std::int64_t q = static_cast<std::int64_t>(q128);
    std::int64_t r = static_cast<std::int64_t>(num - q128 * den);  // 0 <= r < den
    const std::int64_t step = 2 * scale * db;                        // |step| <= den
    for (std::int64_t a = first; a <= last; ++a) {
        if (q >= 0 && q < bLimit)
            visit(a, q);
        else if ((db >= 0 && q >= bLimit) || (db <= 0 && q < 0))
            return;  // left the bitmap for good
        // Without branches: a diagonal line carries about every other step.
        r += step;
        const std::int64_t up = r >= den;
        const std::int64_t down = r < 0;
        r += (down - up) * den;
        q += up - down;
    }
}

} // namespace detail

// Calls visit(x, y) for the pixels of the line from (x1, y1) to (x2, y2), end
// points in units of 1 / scale pixel (scale 1: whole pixels), inside
// [0, width) x [0, height); see ForEachLinePixel.
template <class Visit>
void ForEachScaledLinePixel(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t scale, int width,
             int height, Visit&& visit)
{
    if (x1 == x2 && y1 == y2)
        return;
    if (std::abs(x2 - x1) >= std::abs(y2 - y1))
        detail::WalkLine(x1, y1, x2, y2, scale, width, height,
                 [&](std::int64_t a, std::int64_t b) { visit(static_cast<int>(a), static_cast<int>(b)); });
    else
        detail::WalkLine(y1, x1, y2, x2, scale, height, width,
                         [&](std::int64_t a, std::int64_t b) { visit(static_cast<int>(b), static_cast<int>(a)); });
}

// Calls visit(x, y) for each pixel of the line inside [0, width) x [0, height),
// walking towards larger coordinates along the longer axis (so not always in
// the drawing's direction). Costs at most one step per column (or row) of the
// bitmap, however long the line.
template <class Visit>
void ForEachLinePixel(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int width,
                      int height, Visit&& visit)
{
    ForEachScaledLinePixel(x1, y1, x2, y2, 1, width, height, visit);
}

// The same for end points between pixel centres, given in units of
// 1 / kSubPixels pixel: one pixel for each pixel centre along the longer axis
// from the start (included) to the end (excluded), the nearest across it.
inline constexpr std::int64_t kSubPixels = 256;
template <class Visit>
void ForEachSubPixelLinePixel(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int width,
                              int height, Visit&& visit)
{
    ForEachScaledLinePixel(x1, y1, x2, y2, kSubPixels, width, height, visit);
}

// The same pixels appended to `out`, in the order they are drawn.
void AppendLinePixels(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int width,
                      int height, std::vector<Pixel>& out);

} // namespace rz::graphics
