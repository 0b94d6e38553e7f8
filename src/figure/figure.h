// SPDX-License-Identifier: GPL-3.0-or-later
// The figure of the right triangle: drawn to scale into a fresh off-screen
// bitmap and copied onto the drawing area in one piece.
#pragma once

#include "figure/canvas.h"
#include "figure/figure_layout.h"

namespace rz {

// Creates a bitmap of in.width x in.height (width set first), draws the
// triangle with the squares over its sides (or the leg-theorem rectangles),
// the height, the Thales semicircle and the letters A, B and C, copies the
// bitmap onto `area` at (0, 0) and releases it.
//
// A coordinate beyond the 64-bit range raises EInvalidOp at its conversion
// and ends the drawing there: nothing is copied and the bitmap is released.
// Coordinates beyond 32 bits are drawn with their low 32 bits. A bitmap
// without pixels (zero width or height) is drawn into to no effect and not
// copied.
void DrawFigure(const FigureInput& in, TBitmapFactory& factory, TCanvas& area);

} // namespace rz
