// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/figure_layout.h"

#include "triangle/fpu.h"


namespace rz {

namespace {

// R(v) of the formulas.
std::int32_t R(Extended v)
{
    return RoundCoord(v);
}

} // namespace

FigureLengths ComputeFigureLengths(double b, double c)
{
    // Flags left by whatever ran before (the bitmap's creation included) are
    // not this computation's.
    fpu::Clear();
    // Widened before the first product, so that b*b and the division run in extended precision and
    // q is rounded once, by Store. With b = 4 and c = 5: q = 16/5 = 3.2, c - q = 1.8 and h =
    // sqrt(1.8 * 3.2) = 2.4.
    const Extended bx = b;
    const Extended cx = c;
    FigureLengths len;
    len.q = fpu::Store(bx * bx / cx);
    // Starts from the stored, already rounded q, not from the unrounded quotient.
    const Extended cMinusQ = cx - len.q;  // kept in extended precision for h'
    len.p = fpu::Store(cMinusQ);
    len.h = fpu::Store(Sqrt(cMinusQ * len.q));
    return len;
}

FigureInput FigureInputOf(const TriangleValues& values, std::int32_t scale, int width, int height,
                          bool legTheorem)
{
    FigureInput in;
    in.width = width;
    in.height = height;
    in.scale = scale;
    in.b = values.b;
    in.c = values.c;
    in.legTheorem = legTheorem;
    return in;
}

FigureOrigin ComputeFigureOrigin(const FigureInput& in, const FigureLengths& len)
{
    const Extended s = in.scale;
    const Extended c = in.c;
    const Extended q = len.q;
    const Extended h = len.h;
    FigureOrigin o;
    // Half of what the hypotenuse leaves free goes to its left, which centres it across the width.
    o.x0 = R((Extended(in.width) - s * c) / 2);
    // c and h' in units of length here, unlike c in x0.
    o.y0 = R(((Extended(in.height) - c) - h + 50) / 2);
    // These four build on the rounded x0 and y0, which must therefore be set first. In the
    // header's example s*c = 200, s*q = 128 and s*h = 96, so xF = 296 + 128 = 424 and yC = 327 -
    // 96 = 231.
    o.xB = R(o.x0 + s * c);
    o.xF = R(o.x0 + s * q);
    o.yC = R(o.y0 - s * h);
    o.yD = R(o.y0 + s * c);
    return o;
}

FigureTriangle TrianglePoints(const FigureOrigin& o)
{
    return {{{o.x0, o.y0}, {o.xB, o.y0}, {o.xF, o.yC}}};
}

FigureQuad SquareOverAPoints(const FigureInput& in, const FigureLengths& len, const FigureOrigin& o)
{
    const Extended s = in.scale;
    const Extended c = in.c;
    const Extended p = len.p;
    const Extended h = len.h;
    FigureQuad pts{};
    // The first and last corners are B and C as the triangle has them, so the shared side
    // coincides to the pixel. In the header's example the outer corners are (592, 255) and (520,
    // 159), each 96 right of and 72 above its inner neighbour.
    pts[0] = {o.xB, o.y0};
    pts[1].X = R(o.x0 + (c + h) * s);
    pts[1].Y = R(o.y0 - s * p);
    pts[2].X = R(o.x0 + ((c + h) - p) * s);
    pts[2].Y = R(o.y0 - (p + h) * s);
    pts[3] = {o.xF, o.yC};
    return pts;
}

FigureQuad SquareOverBPoints(const FigureInput& in, const FigureLengths& len, const FigureOrigin& o)
{
    const Extended s = in.scale;
    const Extended q = len.q;
    const Extended h = len.h;
    FigureQuad pts{};
    // Runs from C over the two outer corners to A. In the header's example these are (328, 103)
    // and (200, 199), each 96 left of and 128 above C and A.
    pts[0] = {o.xF, o.yC};
    pts[1].X = R(o.x0 + (q - h) * s);
    pts[1].Y = R(o.y0 - (q + h) * s);
    pts[2].X = R(o.x0 - s * h);
    pts[2].Y = R(o.y0 - s * q);
    pts[3] = {o.x0, o.y0};
    return pts;
}

FigureQuad SquareOverCPoints(const FigureOrigin& o)
{
    // The corners follow the outline, A, B and then back along the bottom; swapping two neighbours
    // would make the polygon cross itself.
    return {{{o.x0, o.y0}, {o.xB, o.y0}, {o.xB, o.yD}, {o.x0, o.yD}}};
}

FigureQuad RectangleCQPoints(const FigureOrigin& o)
{
    // Shares the edge at xF with RectangleCPPoints, so the two rectangles meet below the foot of
    // the height and together cover the square over c.
    return {{{o.x0, o.y0}, {o.xF, o.y0}, {o.xF, o.yD}, {o.x0, o.yD}}};
}

FigureQuad RectangleCPPoints(const FigureOrigin& o)
{
    return {{{o.xF, o.y0}, {o.xB, o.y0}, {o.xB, o.yD}, {o.xF, o.yD}}};
}

ThalesArc ThalesArcPoints(const FigureInput& in, const FigureOrigin& o)
{
    const Extended s = in.scale;
    const Extended c = in.c;
    ThalesArc arc;
    // The box is as wide as the hypotenuse and reaches half of c above and below y0, so its centre
    // is the middle of AB. In the header's example it spans y = 227 to 427, a radius of 100.
    arc.topLeft = {o.x0, R(o.y0 - (c / 2) * s)};
    arc.bottomRight = {o.xB, R(o.y0 + (c / 2) * s)};
    arc.start = {o.xB, o.y0};
    arc.end = {o.x0, o.y0};
    return arc;
}

TPoint LetterAPosition(const FigureOrigin& o)
{
    // Both operands are integers, so nothing is rounded; the 64-bit difference cannot overflow
    // before Wrap32 cuts it to 32 bits.
    return {Wrap32(std::int64_t{o.x0} - 20), o.y0};
}

TPoint LetterBPosition(const FigureInput& in, const FigureOrigin& o)
{
    const Extended s = in.scale;
    const Extended c = in.c;
    // Formed anew instead of as xB + 5: with x0 = 0 and s*c = 0.5, xB is 0, but 5.5 rounds to 6,
    // not 5.
    return {R((o.x0 + s * c) + 5), o.y0};
}

TPoint LetterCPosition(const FigureInput& in, const FigureLengths& len, const FigureOrigin& o)
{
    const Extended s = in.scale;
    const Extended q = len.q;
    const Extended h = len.h;
    TPoint at;
    at.X = R((o.x0 + s * q) - 5);
    at.Y = R((o.y0 - s * h) - 36);
    return at;
}

LetterPositions LetterPositionsOf(const FigureInput& in, const FigureLengths& len, const FigureOrigin& o)
{
    return {LetterAPosition(o), LetterBPosition(in, o), LetterCPosition(in, len, o)};
}

FigureLayout ComputeFigureLayout(const FigureInput& in)
{
    FigureLayout layout;
    // Lengths first, then the origin made from them; the shapes below read both.
    layout.lengths = ComputeFigureLengths(in.b, in.c);
    layout.origin = ComputeFigureOrigin(in, layout.lengths);
    const FigureOrigin& o = layout.origin;
    layout.triangle = TrianglePoints(o);
    layout.squareA = SquareOverAPoints(in, layout.lengths, o);
    layout.squareB = SquareOverBPoints(in, layout.lengths, o);
    layout.squareC = SquareOverCPoints(o);
    layout.rectangleCQ = RectangleCQPoints(o);
    layout.rectangleCP = RectangleCPPoints(o);
    layout.arc = ThalesArcPoints(in, o);
    layout.letters = LetterPositionsOf(in, layout.lengths, o);
    return layout;
}

} // namespace rz
