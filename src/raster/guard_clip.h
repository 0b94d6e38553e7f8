// SPDX-License-Identifier: GPL-3.0-or-later
// Geometry in floating point that keeps far coordinates away from the raster
// engine. Qt's fill of a polygon goes wrong by many pixels when vertices lie
// some 10^5 to 10^7 pixels away (its rasterizer works in fixed point), and a
// 32-bit coordinate can be 2^31 away. So every shape is first cut down to a
// guard rectangle a few pixels larger than the bitmap; inside the bitmap the
// cut shape covers exactly the pixels of the original one.
#pragma once

#include <vector>

namespace rz::graphics {

struct PointD {
    double x = 0;
    double y = 0;
};

struct GuardRect {
    double left = 0, top = 0, right = 0, bottom = 0;

    bool Contains(PointD p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

// The guard around a bitmap of width x height pixels: `margin` pixels wider
// on every side.
GuardRect GuardAround(double width, double height, double margin);

// The closed polygon `points[0..count)` cut to `guard` (Sutherland-Hodgman),
// written into `out` as a closed polygon. At every point inside the guard the
// winding number is that of the original polygon, so odd-even and non-zero
// fills agree with it there; the new edges run along the guard's border.
// `out` is empty when nothing of the polygon lies inside.
void ClipPolygon(const PointD* points, int count, const GuardRect& guard, std::vector<PointD>& out);

// The part of the segment from -> to inside `guard` (Liang-Barsky).
struct ClippedSegment {
    bool visible = false;
    PointD from, to;
    bool fromCut = false;  // from was moved onto the guard's border
    bool toCut = false;    // to was moved onto the guard's border
};
ClippedSegment ClipSegment(PointD from, PointD to, const GuardRect& guard);

// An arc of the ellipse with centre (cx, cy) and radii rx, ry > 0, given by
// parametric angles in radians, counter-clockwise on the screen (y down):
// the point at angle t is (cx + rx cos t, cy - ry sin t). The arc runs from
// `start` through `sweep` radians (0 < sweep <= 2 pi).
struct EllipseArc {
    double cx = 0, cy = 0, rx = 0, ry = 0;
    double start = 0, sweep = 0;
};

// The parametric angle at which the ray from the ellipse's centre towards
// (x, y) meets the ellipse; 0 when (x, y) is the centre.
double RayAngle(const EllipseArc& ellipse, double x, double y);

// The pieces of the arc that lie inside `guard`, each as a polyline whose
// chords stay within `tolerance` pixels of the curve. Pieces follow the
// arc's direction. Only the visible parts are flattened, so a circle of
// radius 2^31 costs no more than one of radius 100.
void FlattenVisibleArc(const EllipseArc& arc, const GuardRect& guard, double tolerance,
                       std::vector<std::vector<PointD>>& pieces);

} // namespace rz::graphics
