// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/figure.h"

#include <algorithm>
#include <array>
#include <memory>

namespace rz {

void DrawFigure(const FigureInput& in, TBitmapFactory& factory, TCanvas& area)
{
    // 1. The bitmap, width first, then height. The unique_ptr releases it on
    // every way out, also when a conversion below fails.
    const std::unique_ptr<TBitmap> bitmap = factory.CreateBitmap();
    bitmap->SetWidth(in.width);
    bitmap->SetHeight(in.height);
    TCanvas& canvas = bitmap->Canvas();

    // 2. The lengths q, p' and h' the drawing uses.
    const FigureLengths len = ComputeFigureLengths(in.b, in.c);

    // 3. Background: the outline falls on the columns -1 and W and the rows
    // -1 and H, just outside the bitmap.
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(-1, -1, Wrap32(std::int64_t{in.width} + 1), Wrap32(std::int64_t{in.height} + 1));

    // 4. Vertex A and the coordinates that recur (xB, xF, yC, yD).
    const FigureOrigin o = ComputeFigureOrigin(in, len);

    // One list of four points serves every polygon; each passes its own count.
    // Each step sets its brush before its coordinates are computed.
    std::array<TPoint, 4> points{};
    const auto polygon = [&](const auto& shape) {
        std::copy(shape.begin(), shape.end(), points.begin());
        canvas.Polygon(points.data(), static_cast<int>(shape.size()));
    };

    // 5. Triangle.
    canvas.SetBrushColor(clYellow);
    polygon(TrianglePoints(o));

    // 6. Square over a.
    canvas.SetBrushColor(clRed);
    polygon(SquareOverAPoints(in, len, o));

    // 7. Square over b.
    canvas.SetBrushColor(clGreen);
    polygon(SquareOverBPoints(in, len, o));

    // 8. Below the hypotenuse.
    if (in.legTheorem) {
        canvas.SetBrushColor(clGreen);
        polygon(RectangleCQPoints(o));
        canvas.SetBrushColor(clRed);
        polygon(RectangleCPPoints(o));
    } else {
        canvas.SetBrushColor(clBlue);
        polygon(SquareOverCPoints(o));
    }

    // 9. Height from C down to the bottom of the square.
    canvas.MoveTo(o.xF, o.yC);
    canvas.LineTo(o.xF, o.yD);

    // 10. Thales semicircle, from B over the top to A.
    const ThalesArc arc = ThalesArcPoints(in, o);
    canvas.Arc(arc.topLeft.X, arc.topLeft.Y, arc.bottomRight.X, arc.bottomRight.Y,
               arc.start.X, arc.start.Y, arc.end.X, arc.end.Y);

    // 11. Letters, without background.
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.SetFontName("Verdana");
    canvas.SetFontSize(16);
    const TPoint a = LetterAPosition(o);
    canvas.TextOut(a.X, a.Y, "A");
    const TPoint b = LetterBPosition(in, o);
    canvas.TextOut(b.X, b.Y, "B");
    const TPoint c = LetterCPosition(in, len, o);
    canvas.TextOut(c.X, c.Y, "C");

    // 12. One copy onto the drawing area; a bitmap without pixels has nothing to copy.
    if (bitmap->Width() > 0 && bitmap->Height() > 0)
        area.Draw(0, 0, *bitmap);
}

} // namespace rz
