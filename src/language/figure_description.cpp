// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/figure_description.h"

#include "language/translations.h"
#include "engine/window_engine.h"

#include <QtGlobal>

namespace rz {

namespace {

// The English sources, the keys of the translations ("Accessibility" in
// translations/rz_<code>.ts). %1 a, %2 b, %3 c, %4 h, %5 p, %6 q. q lies next
// to A, p next to B; the rectangle c·q is as large as the square over b, c·p
// as that over a.
//: the figure's accessible name, squares over the three sides; %1 a, %2 b, %3 c
constexpr const char* kNamePythagoras = QT_TRANSLATE_NOOP(
    "Accessibility",
    "Right triangle with legs %1 and %2 and hypotenuse %3, squares over the three sides");
//: the figure's accessible name, leg-theorem view; %1 a, %2 b, %3 c
constexpr const char* kNameLegTheorem = QT_TRANSLATE_NOOP(
    "Accessibility",
    "Right triangle with legs %1 and %2 and hypotenuse %3, the square over the hypotenuse "
    "divided into the rectangles c·p and c·q");
//: the figure's accessible description, squares view; %1 a, %2 b, %3 c, %4 h, %5 p, %6 q (q lies
//: next to A, p next to B)
constexpr const char* kDescribePythagoras = QT_TRANSLATE_NOOP(
    "Accessibility",
    "The right angle is at the top, at C. The hypotenuse AB = %3 lies level below it. A red "
    "square stands over leg a = %1, a green one over leg b = %2 and a blue one below the "
    "hypotenuse. The height h = %4 runs from C down through the square and divides the "
    "hypotenuse into q = %6 next to A and p = %5 next to B. The Thales semicircle over AB "
    "passes through C.");
//: the figure's accessible description, leg-theorem view; %1 a, %2 b, %3 c, %4 h, %5 p, %6 q (the
//: rectangle c·q is as large as the square over b, c·p as that over a)
constexpr const char* kDescribeLegTheorem = QT_TRANSLATE_NOOP(
    "Accessibility",
    "The right angle is at the top, at C. The hypotenuse AB = %3 lies level below it. A red "
    "square stands over leg a = %1 and a green one over leg b = %2. The height h = %4 divides "
    "the hypotenuse into q = %6 next to A and p = %5 next to B. It divides the square below it "
    "into the green rectangle c·q, as large as the square over b, and the red rectangle c·p, as "
    "large as the square over a. The Thales semicircle over AB passes through C.");
//: the drawing area's accessible name when it shows no figure
constexpr const char* kNoFigure = QT_TRANSLATE_NOOP(
    "Accessibility",
    "No figure");
//: the drawing area's accessible description when the last calculation failed
constexpr const char* kFailed = QT_TRANSLATE_NOOP(
    "Accessibility",
    "No figure. The last calculation failed.");

QString Text(Language language, const char* source)
{
    return Translate(language, "Accessibility", source);
}

// The numbers go in by QString::arg in one pass, so that nothing in a
// number text is ever read as a marker.
QString Name(Language language, const char* source, const FigureNumbers& n)
{
    return Text(language, source).arg(n.a, n.b, n.c);
}

QString Description(Language language, const char* source, const FigureNumbers& n)
{
    return Text(language, source).arg(n.a, n.b, n.c, n.h, n.p, n.q);
}

} // namespace

FigureNumbers FigureNumbersOf(const Result& result)
{
    const auto text = [&result](Value value) { return QString::fromStdString(result.Text(value)); };
    return {QString::fromStdString(result.legTextA), QString::fromStdString(result.legTextB),
            text(Value::C), text(Value::H), text(Value::P), text(Value::Q)};
}

FigureText DescribeFigure(Language language, const FigureNumbers& numbers, bool legTheorem)
{
    return {Name(language, legTheorem ? kNameLegTheorem : kNamePythagoras, numbers),
            Description(language, legTheorem ? kDescribeLegTheorem : kDescribePythagoras, numbers)};
}

FigureText DescribeNoFigure(Language language, bool failed)
{
    return {Text(language, kNoFigure), failed ? Text(language, kFailed) : QString()};
}

} // namespace rz
