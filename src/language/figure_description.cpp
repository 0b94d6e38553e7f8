// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/figure_description.h"

#include "engine/figure_words.h"
#include "engine/window_engine.h"

namespace rz {

namespace {

// Converts between the window's QStrings and the UTF-8 strings of the engine's word functions,
// which choose all the wording. A Result becomes number texts, and these together with a language
// index become a name and a description.
QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

FigureText FromWords(const FigureWords& words)
{
    return {FromUtf8(words.name), FromUtf8(words.description)};
}

} // namespace

FigureNumbers FigureNumbersOf(const Result& result)
{
    const FigureWordNumbers n = FigureWordNumbersOf(result);
    return {FromUtf8(n.a), FromUtf8(n.b), FromUtf8(n.c), FromUtf8(n.h), FromUtf8(n.p), FromUtf8(n.q)};
}

FigureText DescribeFigure(Language language, const FigureNumbers& n, bool legTheorem)
{
    // Filled by position, so the order a, b, c, h, p, q must match the one in FigureNumbersOf.
    const FigureWordNumbers numbers{n.a.toStdString(), n.b.toStdString(), n.c.toStdString(),
                                    n.h.toStdString(), n.p.toStdString(), n.q.toStdString()};
    return FromWords(DescribeFigureWords(IndexOf(language), numbers, legTheorem));
}

FigureText DescribeNoFigure(Language language, bool failed)
{
    return FromWords(DescribeNoFigureWords(IndexOf(language), failed));
}

} // namespace rz
