// SPDX-License-Identifier: GPL-3.0-or-later
// Writes src/raster/glyph_atlas.inc: the figure's letters as the desktop's
// canvas draws them (the font and size the figure sets, on the off-screen
// platform the export uses), for the raster canvas that draws the figure
// without Qt.
//
//     glyph_atlas_writer > src/raster/glyph_atlas.inc
//     glyph_atlas_writer --check src/raster/glyph_atlas.inc   (exit 1 when it differs)
//     glyph_atlas_writer --ratio 2 [--check FILE]   (src/raster/glyph_atlas_2.inc)
//
// At ratio 1 the atlas holds printable ASCII; at a device pixel ratio above 1
// (in device pixels, the cell's corner at a whole device pixel) only the
// letters the figure writes, A, B and C, and the "?".
//
// Each printable ASCII character is drawn black on white with a clear brush
// at a known cell position; its coverage is read back from the pixels
// (0 where they stayed white, 255 where black; between, the coverage whose
// blend over white gives that grey, so that the raster canvas's blend over
// white gives the same pixel). The same letter drawn over the figure's fill
// colours must then come out of that blend too: the tool fails otherwise.
#include "platform/graphics/qimage_bitmap.h"
#include "platform/graphics/qt_canvas.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kPad = 24;
constexpr const char* kFamily = "Verdana";  // the figure's letters
constexpr int kPoints = 16;

std::uint32_t Blend(std::uint32_t below, std::uint32_t color, unsigned a)
{
    // The raster canvas's blend (src/raster/raster_canvas.cpp).
    if (a == 0)
        return below;
    if (a >= 255)
        return color & 0xFFFFFF;
    const std::uint32_t b = 255 - a, x = color | 0xFF000000u, y = below | 0xFF000000u;
    std::uint32_t t = (x & 0xFF00FFu) * a + (y & 0xFF00FFu) * b;
    t = ((t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
    std::uint32_t u = ((x >> 8) & 0xFF00FFu) * a + ((y >> 8) & 0xFF00FFu) * b;
    u = (u + ((u >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
    return (u | t) & 0xFFFFFF;
}

QImage Drawn(const QString& text, rz::TColor background, int size, int ratio)
{
    rz::QImageBitmap bitmap(ratio);
    bitmap.SetWidth(size);
    bitmap.SetHeight(size);
    rz::TCanvas& c = bitmap.Canvas();
    c.SetBrushColor(background);
    c.Rectangle(-1, -1, size + 1, size + 1);
    c.SetBrushStyle(rz::TBrushStyle::bsClear);
    c.SetFontName(kFamily);
    c.SetFontSize(kPoints);
    const QByteArray utf8 = text.toUtf8();
    c.TextOut(kPad, kPad, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    return bitmap.Image().convertToFormat(QImage::Format_RGB32);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int ratio = 1;
    const char* check = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--ratio" && i + 1 < argc && std::atoi(argv[i + 1]) >= 1) {
            ratio = std::atoi(argv[++i]);
        } else if (arg == "--check" && i + 1 < argc) {
            check = argv[++i];
        } else {
            std::fprintf(stderr, "usage: glyph_atlas_writer [--ratio R] [--check FILE]\n");
            return 2;
        }
    }
    std::u32string codes;
    for (char32_t code = 0x20; code < 0x7F; ++code)
        if (ratio == 1 || code == U'A' || code == U'B' || code == U'C' || code == U'?')
            codes += code;
    QFont font = rz::DefaultCanvasFont();
    font.setFamily(QString::fromLatin1(kFamily));
    font.setPixelSize(rz::FontPixelHeight(kPoints));
    const QFontMetrics metrics(font);
    const int size = 2 * kPad + 2 * font.pixelSize();  // logical
    const int deviceSize = size * ratio, pad = kPad * ratio;

    std::ostringstream out;
    out << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
        << "// Written by tools/glyph-atlas (glyph_atlas_writer); do not edit.\n"
        << "constexpr std::string_view kRequestedFamily = \"" << kFamily << "\";\n"
        << "constexpr std::string_view kFamily = \"" << QFontInfo(font).family().toStdString() << "\";\n"
        << "constexpr int kPixelSize = " << font.pixelSize() * ratio << ";\n"
        << "constexpr int kCellHeight = " << metrics.height() * ratio << ";\n"
        << "constexpr int kAscent = " << metrics.ascent() * ratio << ";\n";
    std::vector<int> coverage;
    std::ostringstream glyphs;
    int mismatches = 0;
    for (const char32_t code : codes) {
        const QString text(QChar(static_cast<char16_t>(code)));
        const QImage white = Drawn(text, rz::clWhite, size, ratio);
        int x0 = deviceSize, y0 = deviceSize, x1 = -1, y1 = -1;
        for (int y = 0; y < deviceSize; ++y)
            for (int x = 0; x < deviceSize; ++x)
                if ((white.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                    x0 = std::min(x0, x); x1 = std::max(x1, x);
                    y0 = std::min(y0, y); y1 = std::max(y1, y);
                }
        if (x1 < x0)
            x0 = y0 = pad;  // nothing drawn (the blank)
        const int offset = static_cast<int>(coverage.size());
        const int w = x1 >= x0 ? x1 - x0 + 1 : 0, h = y1 >= y0 ? y1 - y0 + 1 : 0;
        std::vector<unsigned> cov;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const std::uint32_t p = white.pixel(x, y) & 0xFFFFFF;
                unsigned a = 0;
                while (a < 255 && Blend(0xFFFFFF, 0, a) != p)
                    ++a;
                if (Blend(0xFFFFFF, 0, a) != p) {
                    std::fprintf(stderr, "glyph_atlas_writer: U+%04X: pixel %06X is no grey of the blend\n",
                                 unsigned(code), unsigned(p));
                    return 1;
                }
                cov.push_back(a);
                coverage.push_back(static_cast<int>(a));
            }
        // The same letter over the fill colours: the blend must give it.
        for (rz::TColor fill : {rz::clYellow, rz::clRed, rz::clGreen, rz::clBlue}) {
            const QImage over = Drawn(text, fill, size, ratio);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if ((over.pixel(x0 + x, y0 + y) & 0xFFFFFF) != Blend(fill, 0, cov[y * w + x]))
                        ++mismatches;
        }
        glyphs << "    {U'\\x" << std::hex << unsigned(code) << std::dec << "', "
               << metrics.horizontalAdvance(text) * ratio << ", " << (x0 - pad) << ", " << (y0 - pad) << ", " << w
               << ", " << h << ", " << offset << "},\n";
    }
    out << "constexpr GlyphImage kGlyphs[] = {\n" << glyphs.str() << "};\n";
    out << "constexpr std::uint8_t kCoverage[] = {";
    for (std::size_t i = 0; i < coverage.size(); ++i)
        out << (i % 24 == 0 ? "\n    " : " ") << coverage[i] << ",";
    out << "\n};\n";
    if (mismatches != 0) {
        std::fprintf(stderr, "glyph_atlas_writer: %d pixels over the fill colours differ from the blend\n",
                     mismatches);
        return 1;
    }
    const std::string text = out.str();
    if (check) {
        QFile file(QString::fromLocal8Bit(check));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "glyph_atlas_writer: cannot read %s\n", check);
            return 1;
        }
        if (file.readAll().toStdString() != text) {
            std::fprintf(stderr, "glyph_atlas_writer: %s is not what the desktop draws today; write it anew\n",
                         check);
            return 1;
        }
        return 0;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
