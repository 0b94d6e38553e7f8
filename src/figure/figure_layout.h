// SPDX-License-Identifier: GPL-3.0-or-later
// Where every part of the figure goes: the lengths the drawing uses and the
// integer pixel coordinates of each shape, each by its own formula.
//
// A coordinate written R(v) below is formed in extended precision from the
// integer and double operands exactly as the formula groups them and is then
// converted once by RoundCoord (nearest, ties to even, low 32 bits; EInvalidOp
// beyond the 64-bit range). Because of ties to even R(v + 5) is not always
// R(v) + 5, so no coordinate is derived from another by adding afterwards.
//
// Worked example, legs 3 and 4 (b = 4, c = 5), scale 40, area 791 x 612:
//     (W - s*c)/2 = 295.5 -> x0 = 296,  ((H - c) - h + 50)/2 = 327.3 -> y0 = 327,
//     xB = 496, xF = 424, yC = 231, yD = 527.
#pragma once

#include "figure/canvas.h"
#include "triangle/triangle_values.h"

#include <array>
#include <cstdint>

namespace rz {

// What one drawing of the figure works from, all from the same recalculation.
struct FigureInput {
    int width = 0;             // W, the drawing area's width in pixels
    int height = 0;            // H
    std::int32_t scale = 0;    // s, pixels per unit of length
    double b = 0;              // leg b, as stored by the recalculation
    double c = 0;              // hypotenuse c, as stored by the recalculation
    bool legTheorem = false;   // rectangles c*q and c*p below the hypotenuse instead of the square
};

// The input for a drawing of `width` x `height` at `scale` from one
// recalculation's b and c. The window passes its `Scale` as the recalculation
// set it; the figure menu and the command line the recalculation's own.
FigureInput FigureInputOf(const TriangleValues& values, std::int32_t scale, int width, int height,
                          bool legTheorem);

// The lengths the drawing uses, each rounded to a double when stored.
struct FigureLengths {
    double q = 0;  // (b*b)/c, the same value the recalculation shows
    double p = 0;  // p' = c - q
    double h = 0;  // h' = sqrt((c - q)*q), with c - q in extended precision (not p')
};

// Raises EInvalidOp, EZeroDivide or EOverflow where the arithmetic faults
// (only possible for inputs the recalculation never hands on, such as c = 0).
FigureLengths ComputeFigureLengths(double b, double c);

// Vertex A and the coordinates that recur in several shapes.
struct FigureOrigin {
    std::int32_t x0 = 0;  // R((W - s*c) / 2), x of A
    std::int32_t y0 = 0;  // R(((H - c) - h' + 50) / 2), y of the hypotenuse (c, h' in units, not pixels)
    std::int32_t xB = 0;  // R(x0 + s*c), x of B
    std::int32_t xF = 0;  // R(x0 + s*q), x of C and of the foot of the height
    std::int32_t yC = 0;  // R(y0 - s*h'), y of C
    std::int32_t yD = 0;  // R(y0 + s*c), bottom edge of the square over c
};

FigureOrigin ComputeFigureOrigin(const FigureInput& in, const FigureLengths& len);

using FigureTriangle = std::array<TPoint, 3>;
using FigureQuad = std::array<TPoint, 4>;

// Triangle A, B, C.
FigureTriangle TrianglePoints(const FigureOrigin& o);
// Square over a (side BC), outside the triangle:
//   (xB, y0), (R(x0 + (c + h')*s), R(y0 - s*p')), (R(x0 + ((c + h') - p')*s), R(y0 - (p' + h')*s)), (xF, yC).
FigureQuad SquareOverAPoints(const FigureInput& in, const FigureLengths& len, const FigureOrigin& o);
// Square over b (side AC), outside the triangle:
//   (xF, yC), (R(x0 + (q - h')*s), R(y0 - (q + h')*s)), (R(x0 - s*h'), R(y0 - s*q)), (x0, y0).
FigureQuad SquareOverBPoints(const FigureInput& in, const FigureLengths& len, const FigureOrigin& o);
// Below the hypotenuse: the square over c, or the rectangles c*q (left) and c*p (right).
FigureQuad SquareOverCPoints(const FigureOrigin& o);
FigureQuad RectangleCQPoints(const FigureOrigin& o);
FigureQuad RectangleCPPoints(const FigureOrigin& o);

// The Thales semicircle as canvas Arc arguments: bounding rectangle
// (x0, R(y0 - (c/2)*s)) - (xB, R(y0 + (c/2)*s)), from the direction of B to
// the direction of A, counter-clockwise on the screen.
struct ThalesArc {
    TPoint topLeft, bottomRight, start, end;
};
ThalesArc ThalesArcPoints(const FigureInput& in, const FigureOrigin& o);

// Top-left corners of the letters' text cells:
//   A (x0 - 20, y0), B (R((x0 + s*c) + 5), y0), C (R((x0 + s*q) - 5), R((y0 - s*h') - 36)).
TPoint LetterAPosition(const FigureOrigin& o);
TPoint LetterBPosition(const FigureInput& in, const FigureOrigin& o);
TPoint LetterCPosition(const FigureInput& in, const FigureLengths& len, const FigureOrigin& o);
struct LetterPositions {
    TPoint a, b, c;
};
LetterPositions LetterPositionsOf(const FigureInput& in, const FigureLengths& len, const FigureOrigin& o);

// Everything above at once, for tests and fuzzers; raises what the parts raise.
struct FigureLayout {
    FigureLengths lengths;
    FigureOrigin origin;
    FigureTriangle triangle;
    FigureQuad squareA, squareB, squareC, rectangleCQ, rectangleCP;
    ThalesArc arc;
    LetterPositions letters;
};
FigureLayout ComputeFigureLayout(const FigureInput& in);

// Low 32 bits of an integer sum, as a signed coordinate.
constexpr std::int32_t Wrap32(std::int64_t v)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

} // namespace rz
