// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/fit_scale.h"

#include "triangle/defaults.h"
#include "platform/graphics/qt_canvas.h"
#include "errors/errors.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>

namespace rz {

namespace {

// The figure's letters: "Verdana", 16 points.
constexpr const char* kLetterFamily = "Verdana";
constexpr int kLetterPoints = 16;

CellSize Measure(const QFontMetrics& metrics, QChar letter)
{
    return {metrics.horizontalAdvance(letter), metrics.height()};
}

void Include(FigureExtent& e, std::int64_t x, std::int64_t y)
{
    e.left = std::min(e.left, x);
    e.right = std::max(e.right, x);
    e.top = std::min(e.top, y);
    e.bottom = std::max(e.bottom, y);
}

template <class Points>
void IncludeAll(FigureExtent& e, const Points& points)
{
    for (const TPoint& p : points)
        Include(e, p.X, p.Y);
}

void IncludeCell(FigureExtent& e, TPoint at, CellSize cell)
{
    if (cell.width <= 0 || cell.height <= 0)
        return;
    Include(e, at.X, at.Y);
    Include(e, std::int64_t{at.X} + cell.width - 1, std::int64_t{at.Y} + cell.height - 1);
}

} // namespace

LetterCells FigureLetterCells()
{
    QFont font;
    font.setFamily(QString::fromLatin1(kLetterFamily));
    font.setPixelSize(FontPixelHeight(kLetterPoints));
    const QFontMetrics metrics(font);
    return {Measure(metrics, u'A'), Measure(metrics, u'B'), Measure(metrics, u'C')};
}

FigureExtent ExtentOf(const FigureInput& in, const LetterCells& letters)
{
    const FigureLayout layout = ComputeFigureLayout(in);
    FigureExtent e{layout.origin.x0, layout.origin.y0, layout.origin.x0, layout.origin.y0};
    IncludeAll(e, layout.triangle);
    IncludeAll(e, layout.squareA);
    IncludeAll(e, layout.squareB);
    // The square over c and the two rectangles cover the same place.
    IncludeAll(e, in.legTheorem ? layout.rectangleCQ : layout.squareC);
    if (in.legTheorem)
        IncludeAll(e, layout.rectangleCP);
    // The upper half of the circle: its box's top row down to the
    // hypotenuse, between the columns of A and B.
    Include(e, layout.arc.topLeft.X, layout.arc.topLeft.Y);
    Include(e, layout.arc.bottomRight.X, layout.origin.y0);
    IncludeCell(e, layout.letters.a, letters.a);
    IncludeCell(e, layout.letters.b, letters.b);
    IncludeCell(e, layout.letters.c, letters.c);
    return e;
}

bool FigureFits(const FigureInput& in, const LetterCells& letters)
{
    // Wider than the area already along the hypotenuse; also keeps every
    // coordinate far inside 32 bits, so none of them has wrapped.
    if (static_cast<long double>(in.scale) * in.c > in.width)
        return false;
    FigureExtent e;
    try {
        e = ExtentOf(in, letters);
    } catch (const EMathError&) {
        return false;
    }
    return e.left >= 0 && e.top >= 0 && e.right <= in.width - 1 && e.bottom <= in.height - 1;
}

std::int32_t FittingScale(FigureInput in, const LetterCells& letters)
{
    for (std::int32_t s = defaults::kScaleMax; s >= defaults::kScaleMin; --s) {
        in.scale = s;
        if (FigureFits(in, letters))
            return s;
    }
    return defaults::kScaleMin;
}

} // namespace rz
