// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own texts for assistive technology, in the seven languages of
// the language choice: what the figure shows (also the title and description
// of a saved drawing), as QStrings over the Qt-free core's words
// (engine/figure_words.h, which the web page uses too). None of them is ever
// drawn.
#pragma once

#include "language/language.h"

#include <QString>

namespace rz {

struct Result;  // engine/window_engine.h

// The lengths of a drawn figure as number texts, as the value labels show
// them ("3", "2.4").
struct FigureNumbers {
    QString a, b, c, h, p, q;
    bool operator==(const FigureNumbers&) const = default;
};

// The numbers of a recalculation as its value labels show them (the legs
// in the same format: four significant digits, its decimal separator).
FigureNumbers FigureNumbersOf(const Result& result);

// A name (one line) and a description (whole sentences).
struct FigureText {
    QString name;
    QString description;
    bool operator==(const FigureText&) const = default;
};

// What the drawing area shows for `numbers`: the squares over the three
// sides, or with `legTheorem` the square over the hypotenuse divided into
// the rectangles c·p and c·q. English, legs 3 and 4:
//     name "Right triangle with legs 3 and 4 and hypotenuse 5, squares over
//     the three sides"; the description places the right angle, the
//     squares, the height with p and q, and the Thales semicircle.
FigureText DescribeFigure(Language language, const FigureNumbers& numbers, bool legTheorem);

// The drawing area when it shows no figure of the current values: nothing
// drawn yet (no description), or the last recalculation failed.
//     English: "No figure"; failed: "No figure. The last calculation failed."
FigureText DescribeNoFigure(Language language, bool failed);

} // namespace rz
