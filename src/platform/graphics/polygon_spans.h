// The pixels a filled polygon covers, row by row, in exact integer
// arithmetic: any 32-bit vertices give the exact shape inside the bitmap,
// with no clipping and at a cost bounded by the bitmap's rows.
//
// Pixel (x, y) is the unit square centred on the point (x, y) and belongs to
// the polygon when that point lies inside by the odd-even rule. A point on
// an edge counts as inside on the shape's left and top edges and as outside
// on its right and bottom ones, so the square (0, 0), (10, 0), (10, 10),
// (0, 10) covers the pixels 0 to 9 in both directions and two polygons that
// share an edge never both cover a pixel on it.
#pragma once

#include "figure/canvas.h"

#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <vector>

namespace rz::graphics {

// The pixels x0 .. x1 - 1 of row y.
struct Span {
    int y = 0;
    int x0 = 0;
    int x1 = 0;
    friend bool operator==(const Span&, const Span&) = default;
};

// Appends the spans of the closed polygon points[0 .. count) that lie in
// [0, width) x [0, height) to `out`, rows in increasing order.
void AppendPolygonSpans(const TPoint* points, int count, int width, int height, std::vector<Span>& out);

// Sets n 32-bit pixels to `color` at the speed of memset (the C library's
// wide-character fill is its 32-bit twin; a plain loop is several times slower).
inline void FillRun(std::uint32_t* pixels, std::size_t n, std::uint32_t color)
{
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    if (n <= 8) {  // a call costs more than a few stores
        for (std::size_t i = 0; i < n; ++i)
            pixels[i] = color;
        return;
    }
    std::wmemset(reinterpret_cast<wchar_t*>(pixels), static_cast<wchar_t>(color), n);
}

} // namespace rz::graphics
