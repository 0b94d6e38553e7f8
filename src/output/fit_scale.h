// SPDX-License-Identifier: GPL-3.0-or-later
// The scale at which the whole figure fits the drawing area, found from the
// figure's layout: the squares (or rectangles), the triangle, the Thales arc
// and the cells of the letters A, B and C.
#pragma once

#include "figure/figure_layout.h"

#include <cstdint>

namespace rz {

// The text cell of a letter, in pixels (advance width, line height).
struct CellSize {
    int width = 0;
    int height = 0;
};

struct LetterCells {
    CellSize a, b, c;
};

// The cells of "A", "B" and "C" in the figure's font ("Verdana", 16 points,
// or the system's substitute), as the canvas measures them. Needs a Qt GUI
// application.
LetterCells FigureLetterCells();

// The smallest pixel rectangle holding every pixel the figure sets for `in`
// (its scale included), inclusive on all four sides.
struct FigureExtent {
    std::int64_t left = 0, top = 0, right = 0, bottom = 0;
};
FigureExtent ExtentOf(const FigureInput& in, const LetterCells& letters);

// Whether the figure for `in` lies wholly inside the area in.width x
// in.height. False where the layout fails (a coordinate beyond the 64-bit
// range) or the hypotenuse alone is wider than the area.
bool FigureFits(const FigureInput& in, const LetterCells& letters);

// The largest scale from 5 to 100 at which FigureFits holds for `in` (its
// own scale ignored), or 5 when it holds for none.
std::int32_t FittingScale(FigureInput in, const LetterCells& letters);

} // namespace rz
