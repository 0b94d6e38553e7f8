// SPDX-License-Identifier: GPL-3.0-or-later
// What the figure shows, in words, for assistive technology (and the title
// and description of a saved drawing), in the seven languages of the
// language choice; standard library only, so that the desktop and the web
// page say the same. The words are those of the context "Accessibility" in
// the translation files (translations/rz_<code>.ts), compiled in at build
// time. None of them is ever drawn.
#pragma once

#include <string>

namespace rz {

struct Result;  // engine/window_engine.h

// The lengths of a drawn figure as number texts (UTF-8), as the value
// labels show them ("3", "2.4").
struct FigureWordNumbers {
    std::string a, b, c, h, p, q;
    bool operator==(const FigureWordNumbers&) const = default;
};

// The numbers of a recalculation as its value labels show them (the legs
// in the same format: four significant digits, its decimal separator).
FigureWordNumbers FigureWordNumbersOf(const Result& result);

// A name (one line) and a description (whole sentences), UTF-8.
struct FigureWords {
    std::string name;
    std::string description;
    bool operator==(const FigureWords&) const = default;
};

// What the drawing area shows for `numbers` in the language of index
// `language` (the language choice's order; any other index is English, the
// fallback): the squares over the three sides, or with `legTheorem` the
// square over the hypotenuse divided into the rectangles c·p and c·q.
// English, legs 3 and 4:
//     name "Right triangle with legs 3 and 4 and hypotenuse 5, squares over
//     the three sides"; the description places the right angle, the
//     squares, the height with p and q, and the Thales semicircle.
// The numbers go in for the markers %1 .. %6 in one pass: nothing in a
// number's text is read as a marker.
FigureWords DescribeFigureWords(int language, const FigureWordNumbers& numbers, bool legTheorem);

// The drawing area when it shows no figure of the current values: nothing
// drawn yet (no description), or the last recalculation failed.
//     English: "No figure"; failed: "No figure. The last calculation failed."
FigureWords DescribeNoFigureWords(int language, bool failed);

// One of the texts above by its English source, in `language` (the source
// itself for a text the table lacks).
std::string FigureWordText(int language, const char* source);

} // namespace rz
