#include "line_pixels.h"

#include <algorithm>
#include <utility>

namespace rz::graphics {

namespace {

__extension__ typedef __int128 Int128;  // products of two 33-bit differences

// Floor of n / d for d > 0.
Int128 FloorDiv(Int128 n, Int128 d)
{
    Int128 q = n / d;
    if (n % d != 0 && n < 0)
        --q;
    return q;
}

// The line stepping along `major` (a1 -> a2, |a2 - a1| >= |b2 - b1|); `minor`
// is b. Emits (major, minor) pairs through `emit`.
template <class Emit>
void Walk(std::int64_t a1, std::int64_t b1, std::int64_t a2, std::int64_t b2, std::int64_t majorLimit,
          std::int64_t minorLimit, Emit emit)
{
    std::int64_t da = a2 - a1;
    std::int64_t db = b2 - b1;
    // The pixels drawn are a1, a1 + s, ..., a2 - s (s the step's sign); walk
    // them upwards. minor(a) = round(b1 + (a - a1) * db / da), ties up:
    // floor((2 * b1 * da + 2 * (a - a1) * db + da) / (2 * da)).
    std::int64_t first = a1;
    std::int64_t last = a2 - 1;
    if (da < 0) {
        first = a2 + 1;
        last = a1;
        da = -da;
        db = -db;
    }
    // Now minor(a) = floor((2 * b1 * da + 2 * (a - a1) * db + da) / (2 * da)), da > 0.
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, majorLimit - 1);
    if (first > last)
        return;
    const std::int64_t den = 2 * da;
    const Int128 num = Int128{2} * b1 * da + Int128{2} * (first - a1) * db + da;
    Int128 q = FloorDiv(num, den);
    std::int64_t r = static_cast<std::int64_t>(num - q * den);  // 0 <= r < den
    const std::int64_t step = 2 * db;                              // |step| <= den
    for (std::int64_t a = first; a <= last; ++a) {
        if (q >= 0 && q < minorLimit)
            emit(a, static_cast<std::int64_t>(q));
        else if ((db >= 0 && q >= minorLimit) || (db <= 0 && q < 0))
            return;  // left the bitmap for good
        r += step;
        if (r >= den) {
            r -= den;
            ++q;
        } else if (r < 0) {
            r += den;
            --q;
        }
    }
}

} // namespace

void AppendLinePixels(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int width,
                      int height, std::vector<Pixel>& out)
{
    if (x1 == x2 && y1 == y2)
        return;
    const std::size_t begin = out.size();
    const bool reversed = std::abs(x2 - x1) >= std::abs(y2 - y1) ? x2 < x1 : y2 < y1;
    if (std::abs(x2 - x1) >= std::abs(y2 - y1)) {
        Walk(x1, y1, x2, y2, width, height, [&](std::int64_t a, std::int64_t b) {
            out.push_back({static_cast<int>(a), static_cast<int>(b)});
        });
    } else {
        Walk(y1, x1, y2, x2, height, width, [&](std::int64_t a, std::int64_t b) {
            out.push_back({static_cast<int>(b), static_cast<int>(a)});
        });
    }
    // The walk goes towards larger coordinates; keep the drawing's order.
    if (reversed)
        std::reverse(out.begin() + static_cast<std::ptrdiff_t>(begin), out.end());
}

} // namespace rz::graphics
