#include "polygon_spans.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace rz::graphics {

namespace {

__extension__ typedef __int128 Int128;

// An edge that is not horizontal, with y1 < y2. It crosses the rows
// y1 .. y2 - 1 (the top row counts, the bottom one does not). On row j it
// meets x(j) = x1 + (j - y1) * dx / dy; `ceil` is the first pixel at or right
// of that point, kept exactly as ceil * dy - rem = x(j) * dy with 0 <= rem < dy.
struct Edge {
    std::int64_t yEnd;  // first row no longer crossed
    std::int64_t dy;
    std::int64_t stepQ, stepR;  // dx = stepQ * dy + stepR, 0 <= stepR < dy
    std::int64_t ceil, rem;

    void Next()
    {
        const std::int64_t s = stepR - rem;  // -dy < s < dy
        const std::int64_t up = s > 0;
        ceil += stepQ + up;
        rem = up * dy - s;
    }
};

Int128 FloorDiv(Int128 n, Int128 d)
{
    Int128 q = n / d;
    if (n % d != 0 && (n < 0) != (d < 0))
        --q;
    return q;
}

} // namespace

void AppendPolygonSpans(const TPoint* points, int count, int width, int height, std::vector<Span>& out)
{
    if (!points || count < 3 || width <= 0 || height <= 0)
        return;
    // Edges crossing at least one row of the bitmap, started at their first
    // such row; sorted by that row.
    struct Pending {
        std::int64_t yStart;
        Edge edge;
    };
    std::vector<Pending> pending;
    for (int i = 0; i < count; ++i) {
        TPoint a = points[i];
        TPoint b = points[(i + 1) % count];
        if (a.Y == b.Y)
            continue;
        if (a.Y > b.Y)
            std::swap(a, b);
        const std::int64_t y1 = a.Y, y2 = b.Y;
        const std::int64_t start = std::max<std::int64_t>(y1, 0);
        const std::int64_t end = std::min<std::int64_t>(y2, height);
        if (start >= end)
            continue;
        Edge e{};
        e.yEnd = end;
        e.dy = y2 - y1;
        const std::int64_t dx = std::int64_t{b.X} - a.X;
        e.stepQ = static_cast<std::int64_t>(FloorDiv(dx, e.dy));
        e.stepR = dx - e.stepQ * e.dy;
        // x(start) * dy = x1 * dy + (start - y1) * dx.
        const Int128 n = Int128{a.X} * e.dy + Int128{start - y1} * dx;
        const Int128 c = -FloorDiv(-n, e.dy);  // ceil
        e.ceil = static_cast<std::int64_t>(c);
        e.rem = static_cast<std::int64_t>(c * e.dy - n);
        pending.push_back({start, e});
    }
    if (pending.empty())
        return;
    out.reserve(out.size() + static_cast<std::size_t>(height));
    std::sort(pending.begin(), pending.end(),
              [](const Pending& l, const Pending& r) { return l.yStart < r.yStart; });

    std::vector<Edge> active;
    std::vector<std::int64_t> xs;
    active.reserve(pending.size());
    xs.resize(pending.size());
    std::size_t next = 0;
    std::int64_t y = pending.front().yStart;
    std::int64_t nextEnd = INT64_MAX;  // first row at which an active edge ends
    bool n2 = false;
    while (next < pending.size() || !active.empty()) {
        if (active.empty())
            y = std::max(y, pending[next].yStart);
        while (next < pending.size() && pending[next].yStart == y) {
            active.push_back(pending[next++].edge);
            nextEnd = std::min(nextEnd, active.back().yEnd);
        }
        const std::size_t n = active.size();
        if (n == 2) {
            // The common case: a convex shape, one span.
            const std::int64_t a = active[0].ceil, b = active[1].ceil;
            const std::int64_t x0 = std::max<std::int64_t>(std::min(a, b), 0);
            const std::int64_t x1 = std::min<std::int64_t>(std::max(a, b), width);
            if (x0 < x1)
                out.push_back({static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1)});
            n2 = true;
        } else {
            n2 = false;
        }
        // The crossings in increasing order (insertion: rows rarely cross
        // more than a few edges), filled between odd and even ones.
        for (std::size_t i = 0; i < n && !n2; ++i) {
            const std::int64_t x = active[i].ceil;
            std::size_t k = i;
            for (; k > 0 && xs[k - 1] > x; --k)
                xs[k] = xs[k - 1];
            xs[k] = x;
        }
        for (std::size_t k = 0; k + 1 < n && !n2; k += 2) {
            const std::int64_t x0 = std::max<std::int64_t>(xs[k], 0);
            const std::int64_t x1 = std::min<std::int64_t>(xs[k + 1], width);
            if (x0 < x1)
                out.push_back({static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1)});
        }
        ++y;
        if (y >= nextEnd) {
            std::size_t kept = 0;
            nextEnd = INT64_MAX;
            for (const Edge& e : active)
                if (y < e.yEnd) {
                    active[kept++] = e;
                    nextEnd = std::min(nextEnd, e.yEnd);
                }
            active.resize(kept);
        }
        for (Edge& e : active)
            e.Next();
    }
}

} // namespace rz::graphics
