// SPDX-License-Identifier: GPL-3.0-or-later
// Draws one figure with the raster canvas and writes its pixels as a binary
// PPM, then prints the boxes the letters' glyphs cover, one "glyph x y w h"
// line each, so that a comparison can tell the letters' pixels from the
// shapes'.
//
//     raster_figure OUT.ppm WIDTH HEIGHT SCALE B C [legtheorem]
#include "figure/figure.h"
#include "figure/figure_layout.h"
#include "raster/glyph_atlas.h"
#include "raster/raster_canvas.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool Read(std::string_view text, double& value)
{
    // Plain decimal texts only; from_chars for double is not in every
    // library this builds with, so digits, one point and an exponent by hand.
    double v = 0, scale = 1;
    bool point = false, any = false;
    for (char ch : text) {
        if (ch == '.' && !point) {
            point = true;
        } else if (ch >= '0' && ch <= '9') {
            any = true;
            if (point) {
                scale /= 10;
                v += (ch - '0') * scale;
            } else {
                v = v * 10 + (ch - '0');
            }
        } else {
            return false;
        }
    }
    value = v;
    return any;
}

bool ReadInt(std::string_view text, int& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

int main(int argc, char** argv)
{
    rz::FigureInput in;
    int scale = 0;
    if (argc < 7 || !ReadInt(argv[2], in.width) || !ReadInt(argv[3], in.height) || !ReadInt(argv[4], scale) ||
        !Read(argv[5], in.b) || !Read(argv[6], in.c)) {
        std::fprintf(stderr, "usage: raster_figure OUT.ppm WIDTH HEIGHT SCALE B C [legtheorem]\n");
        return 2;
    }
    in.scale = scale;
    in.legTheorem = argc > 7 && std::strcmp(argv[7], "legtheorem") == 0;
    rz::RasterBitmapFactory factory;
    rz::RasterArea area(in.width, in.height);
    rz::DrawFigure(in, factory, area);

    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    const rz::RasterPixels& p = area.Pixels();
    std::fprintf(out, "P6\n%d %d\n255\n", p.width, p.height);
    for (std::uint32_t v : p.pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 8),
                                      static_cast<unsigned char>(v)};
        std::fwrite(rgb, 1, 3, out);
    }
    if (std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    const rz::FigureLayout layout = rz::ComputeFigureLayout(in);
    const rz::graphics::GlyphAtlas& atlas = rz::graphics::FigureGlyphs();
    const std::pair<rz::TPoint, char32_t> letters[] = {
        {layout.letters.a, U'A'}, {layout.letters.b, U'B'}, {layout.letters.c, U'C'}};
    for (const auto& [at, code] : letters) {
        const rz::graphics::GlyphImage* g = atlas.Find(code);
        if (g)
            std::printf("glyph %d %d %d %d\n", at.X + g->left, at.Y + g->top, g->width, g->height);
    }
    return 0;
}
