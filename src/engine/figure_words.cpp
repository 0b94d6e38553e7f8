// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/figure_words.h"

#include "engine/window_engine.h"
#include "language/language.h"

#include <cstring>

// The English sources below are marked for Qt's lupdate, which writes them
// into the translation files; here, without Qt, the mark is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace rz {

namespace {

struct WordText {
    const char* source;
    const char* translations[7];
};

#include "figure_words_table.inc"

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

// `text` with %1 .. %9 replaced by numbers[0 .. count) in one pass; a
// marker beyond them stays as it is.
std::string Filled(const std::string& text, const std::string* numbers, int count)
{
    std::string out;
    out.reserve(text.size() + 64);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
            text[i + 1] - '1' < count) {
            out += numbers[text[i + 1] - '1'];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string FigureWordText(int language, const char* source)
{
    static_assert(kWordLanguages == kLanguageCount);
    const int index = IndexOf(LanguageAt(language));  // outside the choice: the fallback, English
    for (const WordText& t : kWordTexts)
        if (std::strcmp(t.source, source) == 0)
            return t.translations[index];
    return source;
}

FigureWordNumbers FigureWordNumbersOf(const Result& result)
{
    return {result.legTextA, result.legTextB, result.Text(Value::C), result.Text(Value::H), result.Text(Value::P),
            result.Text(Value::Q)};
}

FigureWords DescribeFigureWords(int language, const FigureWordNumbers& n, bool legTheorem)
{
    const std::string numbers[] = {n.a, n.b, n.c, n.h, n.p, n.q};
    return {Filled(FigureWordText(language, legTheorem ? kNameLegTheorem : kNamePythagoras), numbers, 3),
            Filled(FigureWordText(language, legTheorem ? kDescribeLegTheorem : kDescribePythagoras), numbers, 6)};
}

FigureWords DescribeNoFigureWords(int language, bool failed)
{
    return {FigureWordText(language, kNoFigure), failed ? FigureWordText(language, kFailed) : std::string()};
}

} // namespace rz
