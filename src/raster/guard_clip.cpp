// SPDX-License-Identifier: GPL-3.0-or-later
#include "guard_clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rz::graphics {

GuardRect GuardAround(double width, double height, double margin)
{
    return {-margin, -margin, width + margin, height + margin};
}

namespace {

// One side of the guard: the points with Side(p) >= 0 are kept.
enum class Edge { Left, Right, Top, Bottom };

bool Inside(Edge edge, const GuardRect& g, PointD p)
{
    switch (edge) {
    case Edge::Left: return p.x >= g.left;
    case Edge::Right: return p.x <= g.right;
    case Edge::Top: return p.y >= g.top;
    case Edge::Bottom: return p.y <= g.bottom;
    }
    return true;
}

// Where the segment a-b (one end inside, one outside) crosses the side's
// line. Computed from the end nearer the line, and the crossing coordinate
// is set exactly, so the new vertex lies on the border.
PointD Crossing(Edge edge, const GuardRect& g, PointD a, PointD b)
{
    const bool vertical = edge == Edge::Left || edge == Edge::Right;
    const double line = edge == Edge::Left ? g.left : edge == Edge::Right ? g.right
                      : edge == Edge::Top  ? g.top
                                           : g.bottom;
    const double da = vertical ? a.x - line : a.y - line;
    const double db = vertical ? b.x - line : b.y - line;
    if (std::abs(db) < std::abs(da))
        std::swap(a, b);
    const double t = vertical ? (line - a.x) / (b.x - a.x) : (line - a.y) / (b.y - a.y);
    if (vertical)
        return {line, a.y + t * (b.y - a.y)};
    return {a.x + t * (b.x - a.x), line};
}

void ClipAgainst(Edge edge, const GuardRect& g, const std::vector<PointD>& in, std::vector<PointD>& out)
{
    out.clear();
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PointD cur = in[i];
        const PointD prev = in[(i + n - 1) % n];
        const bool curIn = Inside(edge, g, cur);
        const bool prevIn = Inside(edge, g, prev);
        if (curIn) {
            if (!prevIn)
                out.push_back(Crossing(edge, g, prev, cur));
            out.push_back(cur);
        } else if (prevIn) {
            out.push_back(Crossing(edge, g, prev, cur));
        }
    }
}

} // namespace

void ClipPolygon(const PointD* points, int count, const GuardRect& guard, std::vector<PointD>& out)
{
    out.assign(points, points + (count > 0 ? count : 0));
    if (std::all_of(out.begin(), out.end(), [&](PointD p) { return guard.Contains(p); }))
        return;
    std::vector<PointD> scratch;
    for (const Edge edge : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom}) {
        ClipAgainst(edge, guard, out, scratch);
        out.swap(scratch);
        if (out.empty())
            return;
    }
}

ClippedSegment ClipSegment(PointD from, PointD to, const GuardRect& guard)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {from.x - guard.left, guard.right - from.x, from.y - guard.top, guard.bottom - from.y};
    double t0 = 0;
    double t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return {};
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    if (t0 > t1)
        return {};
    ClippedSegment s;
    s.visible = true;
    s.fromCut = t0 > 0;
    s.toCut = t1 < 1;
    s.from = s.fromCut ? PointD{from.x + t0 * dx, from.y + t0 * dy} : from;
    s.to = s.toCut ? PointD{from.x + t1 * dx, from.y + t1 * dy} : to;
    return s;
}

double RayAngle(const EllipseArc& e, double x, double y)
{
    // The ellipse point at angle t lies on the ray with direction
    // (rx cos t, ry sin t) in y-up terms, so tan t = (dy / ry) / (dx / rx).
    const double dx = x - e.cx;
    const double dy = e.cy - y;
    if (dx == 0 && dy == 0)
        return 0;
    return std::atan2(dy * e.rx, dx * e.ry);
}

namespace {

PointD PointAt(const EllipseArc& e, double t)
{
    return {e.cx + e.rx * std::cos(t), e.cy - e.ry * std::sin(t)};
}

// Adds the angles in (start, start + sweep) at which the ellipse meets the
// line x = value (or y = value).
void AddCrossings(const EllipseArc& e, bool vertical, double value, std::vector<double>& angles)
{
    const double twoPi = 2 * std::numbers::pi;
    // x = cx + rx cos t, or y = cy - ry sin t.
    const double ratio = vertical ? (value - e.cx) / e.rx : (e.cy - value) / e.ry;
    if (!(std::abs(ratio) <= 1))
        return;
    double base[2];
    if (vertical) {
        base[0] = std::acos(ratio);
        base[1] = -base[0];
    } else {
        base[0] = std::asin(ratio);
        base[1] = std::numbers::pi - base[0];
    }
    for (double t : base) {
        t = std::fmod(t - e.start, twoPi);
        if (t < 0)
            t += twoPi;
        if (t > 0 && t < e.sweep)
            angles.push_back(e.start + t);
    }
}

} // namespace

void FlattenVisibleArc(const EllipseArc& arc, const GuardRect& guard, double tolerance,
                       std::vector<std::vector<PointD>>& pieces)
{
    pieces.clear();
    if (!(arc.rx > 0) || !(arc.ry > 0) || !(arc.sweep > 0) || !std::isfinite(arc.cx) ||
        !std::isfinite(arc.cy))
        return;
    // The angles where the arc may enter or leave the guard split it into
    // stretches that are wholly inside or wholly outside.
    std::vector<double> cuts{arc.start};
    AddCrossings(arc, true, guard.left, cuts);
    AddCrossings(arc, true, guard.right, cuts);
    AddCrossings(arc, false, guard.top, cuts);
    AddCrossings(arc, false, guard.bottom, cuts);
    cuts.push_back(arc.start + arc.sweep);
    std::sort(cuts.begin(), cuts.end());

    // Angle step whose chord strays at most `tolerance` from the curve.
    const double radius = std::max(arc.rx, arc.ry);
    const double step = tolerance >= radius ? std::numbers::pi / 2
                                            : 2 * std::acos(1 - tolerance / radius);
    constexpr double kMaxChords = 1 << 16;

    bool joined = false;  // the stretch before this one was drawn and ends where this one starts
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double a = cuts[i];
        const double b = cuts[i + 1];
        if (!(b > a))
            continue;
        if (!guard.Contains(PointAt(arc, (a + b) / 2))) {
            joined = false;
            continue;
        }
        const double chords = std::clamp(std::ceil((b - a) / step), 1.0, kMaxChords);
        const int n = static_cast<int>(chords);
        if (!joined)
            pieces.emplace_back();
        std::vector<PointD>& piece = pieces.back();
        piece.reserve(piece.size() + static_cast<std::size_t>(n) + 1);
        for (int k = joined ? 1 : 0; k <= n; ++k) {
            const double t = k == n ? b : a + (b - a) * k / n;
            PointD p = PointAt(arc, t);
            // Points at the cut angles can stray past the border by rounding.
            p.x = std::clamp(p.x, guard.left, guard.right);
            p.y = std::clamp(p.y, guard.top, guard.bottom);
            piece.push_back(p);
        }
        joined = true;
    }
}

} // namespace rz::graphics
