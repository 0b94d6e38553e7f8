// SPDX-License-Identifier: GPL-3.0-or-later
// Draws one figure with the raster canvas and writes its pixels as a binary
// PPM, then prints the boxes the letters' glyphs cover, one "glyph x y w h"
// line each, so that a comparison can tell the letters' pixels from the
// shapes'.
//
//     raster_figure OUT.ppm WIDTH HEIGHT SCALE LEG_A LEG_B [legtheorem] [ratio=R]
//
// The legs are texts as typed in the window, computed by the recalculation;
// R is the device pixel ratio (1 to 4, default 1): the pixels and the glyph
// boxes are then the device's.
#include "figure/figure.h"
#include "figure/figure_layout.h"
#include "raster/glyph_atlas.h"
#include "raster/raster_canvas.h"
#include "engine/recalculation.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

[[maybe_unused]] bool ReadInt(std::string_view text, int& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// The two legs as typed, and the scale, for the recalculation.
class Fields final : public rz::TriangleFields {
public:
    Fields(std::int16_t scale, std::string a, std::string b) : scale_(scale), a_(std::move(a)), b_(std::move(b)) {}
    std::int16_t ScalePosition() const override { return scale_; }
    std::string LegText(Leg leg) const override { return leg == Leg::A ? a_ : b_; }
    void SetLegText(Leg leg, std::string_view text) override { (leg == Leg::A ? a_ : b_) = text; }
    void SetValueCaption(Value, std::string_view) override {}

private:
    std::int16_t scale_;
    std::string a_, b_;
};

} // namespace

#ifdef RZ_RASTER_FIGURE_MODULE
// The browser's entry: the figure of legs a and b (texts as typed) at
// `scale` as width x height RGBA pixels, for an HTML canvas's putImageData;
// nullptr when the recalculation or the drawing fails. The pixels stay valid
// until the next call.
extern "C" __attribute__((used)) const unsigned char* rz_figure_rgba(int width, int height, int scale,
                                                                      const char* legA, const char* legB,
                                                                      int legTheorem, int ratio)
{
    static std::vector<unsigned char> rgba;
    try {
        Fields fields(static_cast<std::int16_t>(scale), legA, legB);
        const rz::TriangleValues values = rz::ComputeTriangleValues(fields, rz::NumberFormat());
        const rz::FigureInput in = rz::FigureInputOf(values, values.scale, width, height, legTheorem != 0);
        rz::RasterBitmapFactory factory(ratio);
        rz::RasterArea area(in.width, in.height, ratio);
        rz::DrawFigure(in, factory, area);
        rgba.clear();
        for (std::uint32_t v : area.Pixels().pixels) {
            rgba.push_back(static_cast<unsigned char>(v >> 16));
            rgba.push_back(static_cast<unsigned char>(v >> 8));
            rgba.push_back(static_cast<unsigned char>(v));
            rgba.push_back(255);
        }
        return rgba.data();
    } catch (...) {
        return nullptr;
    }
}
#else
int main(int argc, char** argv)
{
    int width = 0, height = 0, scale = 0;
    if (argc < 7 || !ReadInt(argv[2], width) || !ReadInt(argv[3], height) || !ReadInt(argv[4], scale) ||
        scale < 5 || scale > 100) {
        std::fprintf(stderr, "usage: raster_figure OUT.ppm WIDTH HEIGHT SCALE LEG_A LEG_B [legtheorem] [ratio=R]\n");
        return 2;
    }
    bool legTheorem = false;
    int ratio = 1;
    for (int i = 7; i < argc; ++i) {
        if (std::strcmp(argv[i], "legtheorem") == 0) {
            legTheorem = true;
        } else if (std::strncmp(argv[i], "ratio=", 6) != 0 || !ReadInt(argv[i] + 6, ratio) || ratio < 1 ||
                   ratio > rz::kMaxRasterRatio) {
            std::fprintf(stderr, "raster_figure: %s is neither legtheorem nor ratio=1 .. ratio=4\n", argv[i]);
            return 2;
        }
    }
    Fields fields(static_cast<std::int16_t>(scale), argv[5], argv[6]);
    const rz::TriangleValues values = rz::ComputeTriangleValues(fields, rz::NumberFormat());
    const rz::FigureInput in = rz::FigureInputOf(values, values.scale, width, height, legTheorem);
    rz::RasterBitmapFactory factory(ratio);
    rz::RasterArea area(in.width, in.height, ratio);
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
    const rz::graphics::GlyphAtlas& atlas = rz::graphics::FigureGlyphs(ratio);
    const std::pair<rz::TPoint, char32_t> letters[] = {
        {layout.letters.a, U'A'}, {layout.letters.b, U'B'}, {layout.letters.c, U'C'}};
    for (const auto& [at, code] : letters) {
        const rz::graphics::GlyphImage* g = atlas.Find(code);
        if (g)
            std::printf("glyph %d %d %d %d\n", at.X * ratio + g->left, at.Y * ratio + g->top, g->width, g->height);
    }
    return 0;
}
#endif
