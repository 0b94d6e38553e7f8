// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyph_atlas.h"

#include <iterator>

namespace rz::graphics {

namespace {
namespace ratio1 {
#include "glyph_atlas.inc"
}
namespace ratio2 {
#include "glyph_atlas_2.inc"
}
namespace ratio3 {
#include "glyph_atlas_3.inc"
}
namespace ratio4 {
#include "glyph_atlas_4.inc"
}
} // namespace

const GlyphImage* GlyphAtlas::Find(char32_t code) const
{
    for (const GlyphImage& g : glyphs)
        if (g.code == code)
            return &g;
    return nullptr;
}

const GlyphAtlas& FigureGlyphs(int ratio)
{
#define RZ_ATLAS(n) \
    GlyphAtlas{n::kRequestedFamily, n::kFamily, n::kPixelSize, n::kCellHeight, n::kAscent, n::kGlyphs, n::kCoverage}
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Index i must hold the atlas of ratio i + 1.
    static const GlyphAtlas atlases[] = {RZ_ATLAS(ratio1), RZ_ATLAS(ratio2), RZ_ATLAS(ratio3), RZ_ATLAS(ratio4)};
#undef RZ_ATLAS
    const int n = static_cast<int>(std::size(atlases));
    // Ratios outside the table are clamped: 0 or less gives index 0, and 7 gives index 3, the last
    // of four.
    return atlases[ratio <= 1 ? 0 : ratio >= n ? n - 1 : ratio - 1];
}

} // namespace rz::graphics
