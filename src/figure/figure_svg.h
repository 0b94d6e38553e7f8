// SPDX-License-Identifier: GPL-3.0-or-later
// The figure as an SVG 1.1 document without Qt, byte for byte the document
// the desktop writes for its whole drawing area (output/svg_writer.h: the
// polygons with their integer vertices, the background, the line, the arc
// and the letters as text, clipped to the area, the figure's words as
// <title> and <desc>), so that the web page saves the same file as the
// desktop's "Save figure as…" and --export FILE.svg.
#pragma once

#include "figure/figure.h"

#include <functional>
#include <string>
#include <string_view>

namespace rz {

// The letters' font as the desktop resolves the figure's ("Verdana",
// 16 points): the family it draws with, its pixel size, ascent and cell
// height, and the advance of a text in it (for a text on a solid brush).
struct SvgFont {
    std::string family;
    int pixelSize = 0;
    int ascent = 0;
    int height = 0;
    std::function<int(std::string_view)> advance;
};

struct SvgWords {
    std::string title;        // <title>, one line (UTF-8); the program's title when empty
    std::string description;  // <desc>
    std::string language;     // xml:lang ("de", "ru", ...); none when empty
};

// The document (UTF-8) of the figure for `in`, its size in pixels (96 dpi).
std::string FigureSvg(const FigureInput& in, const SvgFont& font, const SvgWords& words);

} // namespace rz
