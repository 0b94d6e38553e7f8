// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyph_atlas.h"

namespace rz::graphics {

namespace {
#include "glyph_atlas.inc"
} // namespace

const GlyphImage* GlyphAtlas::Find(char32_t code) const
{
    for (const GlyphImage& g : glyphs)
        if (g.code == code)
            return &g;
    return nullptr;
}

const GlyphAtlas& FigureGlyphs()
{
    static const GlyphAtlas atlas{kRequestedFamily, kFamily, kPixelSize, kCellHeight, kGlyphs, kCoverage};
    return atlas;
}

} // namespace rz::graphics
