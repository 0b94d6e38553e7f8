// SPDX-License-Identifier: GPL-3.0-or-later
#include "wide_line.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace rz::graphics {

namespace {

using Fixed = std::int64_t;  // 16.16

// Two coordinates within the same 1/64 of a pixel.
bool SameSixtyFourth(double p, double q)
{
    // The cast cuts towards zero, so any difference smaller than 1/64 counts as equal in either
    // direction.
    return static_cast<int>((q - p) * 64.) == 0;
}

double Floor64(double v)
{
    // Rounds down for negative values too: 1.99 becomes 127 / 64 = 1.984375.
    return std::floor(v * 64) * (1 / 64.0);
}

// x / y, with a large number of the right sign for y = 0.
double Divide(double x, double y)
{
    if (y == 0)
        return x > 0 ? 1e20 : -1e20;
    return x / y;
}

Fixed ToFixed(double v)
{
    const double t = v * 65536;
    // Casting a double outside the integer's range is undefined, so such values are pinned to the
    // limits first. Others are cut towards zero: 1.5 gives 98304.
    if (t > static_cast<double>(std::numeric_limits<Fixed>::max()))
        return std::numeric_limits<Fixed>::max();
    if (t < static_cast<double>(std::numeric_limits<Fixed>::min()))
        return std::numeric_limits<Fixed>::min();
    return static_cast<Fixed>(t);
}

int FixedToInt(Fixed v)
{
    // The shift rounds down, not towards zero: -0.5 is -32768 and gives column -1, so crossings
    // left of the device do not fall onto column 0.
    return static_cast<int>(v >> 16);
}

struct Point {
    double x, y;
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(double s) const { return {x * s, y * s}; }
};

// False when nothing of the line p1 -> p2 is left in [xmin, xmax] x
// [ymin, ymax].
bool CutToClip(Point& p1, Point& p2, double xmin, double ymin, double xmax, double ymax)
{
    // References, so each move changes the caller's points and the later steps work with the ends
    // already moved.
    double &x1 = p1.x, &y1 = p1.y, &x2 = p2.x, &y2 = p2.y;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    if (x1 < xmin) {
        // With the other end beyond the same border nothing is left. Otherwise the two x values
        // differ, so the division is sound: (-2, 0) to (2, 4) cut at x = 0 starts at (0, 2).
        if (x2 <= xmin)
            return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
        x1 = xmin;
    } else if (x1 > xmax) {
        if (x2 >= xmax)
            return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
        x1 = xmax;
    }
    // The first end is within the x range by now, so a second end outside it has a different x and
    // no further test for an empty result is needed.
    if (x2 < xmin) {
        y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
        x2 = xmin;
    } else if (x2 > xmax) {
        y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
        x2 = xmax;
    }
    // The same for y, on the line as the x cuts left it.
    if (y1 < ymin) {
        if (y2 <= ymin)
            return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
        y1 = ymin;
    } else if (y1 > ymax) {
        if (y2 >= ymax)
            return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
        y1 = ymax;
    }
    if (y2 < ymin) {
        x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
        y2 = ymin;
    } else if (y2 > ymax) {
        x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
        y2 = ymax;
    }
    return true;
}

} // namespace

// The line is a rectangle round its axis. After the caps and the cut, one along a row or column is
// filled directly, and a slanted one is split at its corners into bands of rows, each between one
// left and one right edge. `width` is a fraction of the line's length, not a number of pixels.
void ForEachWideLineRun(PointD from, PointD to, double width, bool squareCap, int deviceWidth, int deviceHeight,
                        const std::function<void(int y, int x1, int x2)>& fill)
{
    const Point a{from.x, from.y}, b{to.x, to.y};
    // The negated test also turns away a NaN width. Equal ends give no direction to lay the width
    // across.
    if ((a.x == b.x && a.y == b.y) || !(width > 0) || deviceWidth <= 0 || deviceHeight <= 0)
        return;
    const int clipLeft = 0, clipTop = 0, clipRight = deviceWidth - 1, clipBottom = deviceHeight - 1;
    const auto span = [&](int x, int length, int y) {
        if (length > 0)
            fill(y, x, x + length);
    };

    Point pa = a, pb = b;
    if (squareCap) {
        // Taken before either end moves, so both move equally. From (0, 0) to (10, 0) with width
        // 0.2 the real width is 2, and the ends go to (-1, 0) and (11, 0).
        const Point delta = pb - pa;
        pa = pa - delta * (0.5 * width);
        pb = pb + delta * (0.5 * width);
    }
    // Cut to the device widened by half the line's width across: each end
    // moved onto the borders it lies beyond, x first, along the line as it
    // is after the moves before (nothing left when both lie beyond one).
    const Point offs = Point{std::abs(b.y - a.y), std::abs(b.x - a.x)} * width * 0.5;
    if (!CutToClip(pa, pb, clipLeft - offs.x, clipTop - offs.y, clipRight + 1 + offs.x, clipBottom + 1 + offs.y))
        return;
    {
        // The width is relative to the length: keep it for the cut line.
        const Point d0 = a - b, d1 = pa - pb;
        const double w0 = d0.x * d0.x + d0.y * d0.y, w1 = d1.x * d1.x + d1.y * d1.y;
        if (w1 == 0)
            return;
        // In that example the line is now 12 long, so width becomes 0.2 * 10 / 12 and the real
        // width stays 2.
        width *= std::sqrt(w0 / w1);
    }

    if (SameSixtyFourth(pa.y, pb.y)) {
        // Along a row: handled as the column of the same rectangle.
        const double x = (pa.x + pb.x) * 0.5, dx = std::abs(pb.x - pa.x) * 0.5;
        // From (0, 5) to (10, 5) with width 0.2, dx is 5 and dy 1: the column runs from (5, 4) to
        // (5, 6), and width 5 times its length 2 gives back the 10 pixels across. The branch below
        // then does the filling.
        const double y = pa.y, dy = width * dx;
        pa = {x, y - dy};
        pb = {x, y + dy};
        width = 1 / width;
    }

    if (SameSixtyFourth(pa.x, pb.x)) {
        if (pa.y > pb.y)
            std::swap(pa, pb);
        const double halfWidth = 0.5 * width * (pb.y - pa.y);
        const double left = std::clamp(pa.x - halfWidth, double(clipLeft), double(clipRight + 1));
        const double right = std::clamp(pa.x + halfWidth, double(clipLeft), double(clipRight + 1));
        pa.y = std::clamp(pa.y, double(clipTop), double(clipBottom + 1));
        pb.y = std::clamp(pb.y, double(clipTop), double(clipBottom + 1));
        if (SameSixtyFourth(left, right) || SameSixtyFourth(pa.y, pb.y))
            return;
        // Takes the rows and columns whose centres lie inside: y from 4 to 6 gives rows 4 and 5.
        const int iTop = static_cast<int>(pa.y + 0.5);
        // Below 0.5 the cast would cut a negative number to 0 and fill row 0; -1 leaves the loop
        // empty.
        const int iBottom = pb.y < 0.5 ? -1 : static_cast<int>(pb.y - 0.5);
        const int iLeft = static_cast<int>(left + 0.5);
        const int iRight = right < 0.5 ? -1 : static_cast<int>(right - 0.5);
        for (int y = iTop; y <= iBottom; ++y)
            span(iLeft, iRight - iLeft + 1, y);
        return;
    }

    if (pa.y > pb.y)
        std::swap(pa, pb);
    const Point delta = (pb - pa) * (0.5 * width);
    // At right angles to the line and half its width long, so adding and subtracting it at both
    // ends gives the four corners.
    const Point perp{delta.y, -delta.x};
    Point top, left, right, bottom;
    // Which corner is the highest depends on the lean. From (0, 0) to (10, 10) with width 0.2,
    // perp is (1, -1), so top is (1, -1), left (-1, 1), right (11, 9) and bottom (9, 11).
    if (pa.x < pb.x) {
        top = pa + perp;
        left = pa - perp;
        right = pb + perp;
        bottom = pb - perp;
    } else {
        top = pa - perp;
        left = pb - perp;
        right = pa + perp;
        bottom = pb + perp;
    }
    for (Point* p : {&top, &bottom, &left, &right})
        *p = {Floor64(p->x), Floor64(p->y)};

    const Point topLeft = left - top, topRight = right - top, bottomLeft = bottom - left,
                bottomRight = bottom - right;
    const double topLeftSlope = Divide(topLeft.x, topLeft.y);
    const double bottomLeftSlope = Divide(bottomLeft.x, bottomLeft.y);
    const double topRightSlope = Divide(topRight.x, topRight.y);
    const double bottomRightSlope = Divide(bottomRight.x, bottomRight.y);
    const Fixed topLeftStep = ToFixed(topLeftSlope), topRightStep = ToFixed(topRightSlope);
    const Fixed bottomLeftStep = ToFixed(bottomLeftSlope), bottomRightStep = ToFixed(bottomRightSlope);

    const int iTop = static_cast<int>(top.y + 0.5);
    // The last row whose centre is still above the left corner; the lower left edge takes over on
    // the row after it. The right and bottom corners are treated alike.
    int iLeft = left.y < 0.5 ? -1 : static_cast<int>(left.y - 0.5);
    int iRight = right.y < 0.5 ? -1 : static_cast<int>(right.y - 0.5);
    int iBottom = bottom.y < 0.5 ? -1 : static_cast<int>(bottom.y - 0.5);
    int iMiddle = std::min(iLeft, iRight);

    // The edge's x at the centre of its first row. The + 0.5 on the left and - 0.5 on the right
    // make the rounding down pick pixels with their centres inside: edges at 2.3 and 7.3 give 2.8
    // and 6.8, columns 2 to 6. The lower edges start one row after their corner, hence the 1.5.
    Fixed leftA = ToFixed(top.x + 0.5 + (iTop + 0.5 - top.y) * topLeftSlope);
    Fixed leftB = ToFixed(left.x + 0.5 + (iLeft + 1.5 - left.y) * bottomLeftSlope);
    Fixed rightA = ToFixed(top.x - 0.5 + (iTop + 0.5 - top.y) * topRightSlope);
    Fixed rightB = ToFixed(right.x - 0.5 + (iRight + 1.5 - right.y) * bottomRightSlope);

    // Rows y .. next between one pair of edges, the edges' crossings
    // stepped along (first past the rows above the device).
    int y = iTop;
    const auto segment = [&](int next, Fixed& li, Fixed& ri, Fixed ls, Fixed rs) {
        // Rows above the device are passed in one step, but not beyond this band, because the next
        // band may use another edge.
        const int skipTo = std::min(next + 1, clipTop);
        if (y < skipTo) {
            li += ls * (skipTo - y);
            ri += rs * (skipTo - y);
            y = skipTo;
        }
        next = std::min(next, clipBottom);
        for (; y <= next; ++y) {
            const int x1 = std::max(FixedToInt(li), clipLeft);
            const int x2 = std::min(FixedToInt(ri), clipRight);
            if (x2 >= x1)
                span(x1, x2 - x1 + 1, y);
            li += ls;
            ri += rs;
        }
    };
    // y and the crossings carry over from call to call, so an edge that spans two bands goes on
    // where it stopped. Of the two middle calls, the one for the higher corner finds its rows
    // already done and draws nothing.
    segment(iMiddle, leftA, rightA, topLeftStep, topRightStep);
    segment(iRight, leftB, rightA, bottomLeftStep, topRightStep);
    segment(iLeft, leftA, rightB, topLeftStep, bottomRightStep);
    segment(iBottom, leftB, rightB, bottomLeftStep, bottomRightStep);
}

} // namespace rz::graphics
