// SPDX-License-Identifier: GPL-3.0-or-later
// The figure as an SVG 1.1 document of its own exact shapes, without Qt: the
// polygons with their integer vertices, the background, the line, the arc and
// the letters as text, everything clipped to the drawing area (what lies
// outside it, such as the background's frame, is left out), with the
// figure's words as <title> and <desc>. The one writer of the program's SVG:
// the desktop's "Save figure as…" and --export FILE.svg (output/figure_export.h,
// the letters' font from the system's fonts) and the web page's (the font as
// the glyph atlas recorded it).
#pragma once

#include "figure/figure.h"

#include <functional>
#include <string>
#include <string_view>

namespace rz {

// The letters' font as the caller draws them: the family it draws with, its
// pixel size, ascent and cell height, its weight and colour, and the advance
// of a text in it (for a text on a solid brush).
struct SvgFont {
    std::string family;
    int pixelSize = 0;
    int ascent = 0;
    int height = 0;
    std::function<int(std::string_view)> advance;
    bool bold = false;
    TColor colour = clBlack;
};

// The font for a canvas's font as the drawing chose it: the family asked for
// and the size in points (a new canvas's is kCanvasFontName, kCanvasFontPoints).
using SvgFontOf = std::function<SvgFont(std::string_view family, int points)>;

struct SvgWords {
    std::string title;        // <title>, one line (UTF-8); the program's title when empty
    std::string description;  // <desc>
    std::string language;     // xml:lang ("de", "ru", ...); none when empty
};

// The part of the area shown and its size on paper.
struct SvgPage {
    // The view in the area's corner coordinates (pixel (x, y) is the square
    // (x, y)-(x + 1, y + 1)); all of the area when its width or height is
    // negative.
    int x = 0, y = 0, width = -1, height = -1;
    double pixelMm = 0;  // millimetres per pixel on paper; 0: the size in pixels (96 dpi)
};

// The document (UTF-8) of the figure for `in`. The user coordinates are the
// area's corner coordinates (the viewBox is the view); the shapes sit in a
// group moved by half a pixel, so that their coordinates are the canvas's own.
// An area without pixels gives a document of the view's size without shapes.
// Texts lose what XML cannot hold (control characters but tab, line feed and
// carriage return; U+FFFE, U+FFFF).
std::string FigureSvg(const FigureInput& in, const SvgFontOf& fonts, const SvgWords& words, const SvgPage& page);
// A number as the document writes it: at most four decimals, a half at the
// fifth rounded away from zero, no trailing zeros, no "-0" ("3", "10.5625").
std::string SvgNumber(double v);

// All of the area in pixels, every text in `font`.
std::string FigureSvg(const FigureInput& in, const SvgFont& font, const SvgWords& words);

} // namespace rz
