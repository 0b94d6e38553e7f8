// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_pixels.h"

#include <algorithm>

namespace rz::graphics {

void AppendLinePixels(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int width,
                      int height, std::vector<Pixel>& out)
{
    const std::size_t begin = out.size();
    ForEachLinePixel(x1, y1, x2, y2, width, height, [&](int x, int y) { out.push_back({x, y}); });
    // The walk goes towards larger coordinates; keep the drawing's order.
    const bool reversed = std::abs(x2 - x1) >= std::abs(y2 - y1) ? x2 < x1 : y2 < y1;
    if (reversed)
        std::reverse(out.begin() + static_cast<std::ptrdiff_t>(begin), out.end());
}

} // namespace rz::graphics
