// SPDX-License-Identifier: GPL-3.0-or-later
// The letters as the desktop draws them: for each character, the coverage of
// its pixels (0 none, 255 full) as the desktop's text rendering leaves them,
// placed relative to the top-left corner of the text cell, and its advance.
// Written by tools/glyph-atlas from the desktop's own canvas (the figure's
// font, "Verdana" at 16 points, 96 dots per inch, or the system's substitute
// for it) into glyph_atlas.inc; a test of the desktop build checks that the
// file is what the tool writes today.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace rz::graphics {

struct GlyphImage {
    char32_t code = 0;
    int advance = 0;  // pixels to the next character's cell
    int left = 0;     // the coverage's top-left corner, from the cell's
    int top = 0;
    int width = 0;
    int height = 0;
    int offset = 0;   // where its rows start in the atlas's coverage
};

struct GlyphAtlas {
    std::string_view requestedFamily;  // what the canvas was asked for
    std::string_view family;           // what the desktop drew with
    int pixelSize = 0;
    int cellHeight = 0;                // ascent + descent
    int ascent = 0;                    // from the cell's top to the baseline
    std::span<const GlyphImage> glyphs;
    std::span<const std::uint8_t> coverage;

    // The glyph of `code`, or nullptr when the atlas has none.
    const GlyphImage* Find(char32_t code) const;
    // Row `row` of a glyph's coverage, glyph.width values.
    const std::uint8_t* Row(const GlyphImage& glyph, int row) const
    {
        return coverage.data() + glyph.offset + row * glyph.width;
    }
};

// The figure's letters in the figure's font and size as the desktop draws
// them at device pixel ratio `ratio`, in device pixels: at ratio 1 printable
// ASCII (glyph_atlas.inc), at 2, 3 and 4 the letters the figure writes and
// the "?" (glyph_atlas_<ratio>.inc). Another ratio gives the atlas of the
// nearest one below it.
const GlyphAtlas& FigureGlyphs(int ratio = 1);

} // namespace rz::graphics
