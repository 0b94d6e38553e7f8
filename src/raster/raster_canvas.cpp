// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster_canvas.h"

#include "errors/errors.h"
#include "raster/glyph_atlas.h"
#include "raster/guard_clip.h"
#include "raster/line_pixels.h"
#include "raster/pixel_rules.h"
#include "raster/polygon_fill.h"
#include "raster/wide_line.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

namespace rz {

using graphics::GuardRect;
using graphics::PointD;

namespace {

// The guard around the canvas's logical pixels.
GuardRect GuardOf(const RasterPixels& p, int ratio)
{
    // Dividing the device size by the ratio gives the guard in the figure's own units, so shapes
    // are cut before they are multiplied up to device pixels.
    return graphics::GuardAround(double(p.width) / ratio, double(p.height) / ratio, graphics::kGuardMargin);
}

// Where two chords of a stroked arc meet, the side of the turn's inside: the
// chords' offset edges cross there (between their ends).
bool Crossing(PointD a1, PointD a2, PointD b1, PointD b2)
{
    // Solves a1 + na * (a2 - a1) = b1 + nb * (b2 - b1) for na and nb. The segments meet only when
    // both parameters lie in [0, 1], since outside that range the crossing is on a segment's
    // extension.
    const double ax = a2.x - a1.x, ay = a2.y - a1.y, bx = b2.x - b1.x, by = b2.y - b1.y;
    const double denominator = ay * bx - ax * by;
    // Parallel or zero-length edges have no single crossing point; leaving here also keeps the
    // divisions below from dividing by zero.
    if (denominator == 0 || !std::isfinite(denominator))
        return false;
    const double cx = a1.x - b1.x, cy = a1.y - b1.y;
    const double na = (by * cx - bx * cy) / denominator;
    const double nb = (ay * cx - ax * cy) / denominator;
    return na >= 0 && na <= 1 && nb >= 0 && nb <= 1;
}

// What lies below, covered by `color` to `coverage` / 255, rounded as the
// desktop's text blending rounds (each channel x * a + y * (255 - a), divided
// by 255 through (t + (t >> 8) + 128) >> 8).
std::uint32_t Blend(std::uint32_t below, TColor color, unsigned coverage)
{
    // The two ends of the range skip the arithmetic, and full coverage drops the colour's top byte
    // so that pixels stay 0x00RRGGBB.
    if (coverage == 0)
        return below;
    if (coverage >= 255)
        return color & 0xFFFFFF;
    const std::uint32_t a = coverage, b = 255 - coverage;
    const std::uint32_t x = color | 0xFF000000u, y = below | 0xFF000000u;
    // Red and blue are worked out together, 16 bits apart. The largest sum, 255 * 255 plus the
    // rounding terms, stays below 65536, so blue never carries into red. Black over white at
    // coverage 128: 255 * 127 = 32385, plus 126 and 128 is 32639, and shifted down gives 127.
    std::uint32_t t = (x & 0xFF00FFu) * a + (y & 0xFF00FFu) * b;
    t = (t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8;
    t &= 0xFF00FFu;
    // Green gets the same arithmetic after a shift down by 8. Its result already sits in the upper
    // byte of its 16 bits, which is green's place in the pixel, so it is masked and not shifted
    // back.
    std::uint32_t u = ((x >> 8) & 0xFF00FFu) * a + ((y >> 8) & 0xFF00FFu) * b;
    u = u + ((u >> 8) & 0xFF00FFu) + 0x800080u;
    u &= 0xFF00FF00u;
    return (u | t) & 0xFFFFFF;
}

// Decodes one character of UTF-8 at text[i], moving i past it; U+FFFD for a
// broken sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& i)
{
    // Goes through unsigned char because a plain char may be signed, and bytes from 0x80 up would
    // then compare as negative numbers.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned c = byte(i++);
    if (c < 0x80)
        return c;
    // The count of continuation bytes follows from the lead byte. A byte from 0x80 to 0xBF cannot
    // lead; it has been consumed already, so the caller's loop still moves on.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0)
        return 0xFFFD;
    // The mask keeps the lead byte's payload: 5 bits for one continuation byte, 4 for two, 3 for
    // three. For 0xC3 0xA9 that is 3, then 3 * 64 + 0x29 = 0xE9.
    char32_t cp = c & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The byte that breaks a sequence is not consumed, so the next call decodes it as a
        // character of its own. The size test comes first because byte() does not check its index.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

} // namespace

int RasterRatio(double ratio)
{
    // Written as a negation so that NaN, which fails every comparison, also gives 1.
    if (!(ratio >= 1))
        return 1;
    // The limit is applied while the value is still a double, so a huge or infinite ratio is never
    // cast to int. 1.5 gives 2, 2.4 gives 2 and 7 gives 4.
    return static_cast<int>(std::min<double>(std::round(ratio), kMaxRasterRatio));
}

// Does no clipping: y must be a row of the target and 0 <= x1 <= x2 <= width. Callers pass runs
// that were cut to the target's size beforehand.
void RasterCanvas::FillRun(int y, int x1, int x2, TColor color)
{
    std::uint32_t* row = target_.pixels.data() + static_cast<std::size_t>(y) * target_.width;
    std::fill(row + x1, row + x2, color & 0xFFFFFF);
}

void RasterCanvas::Fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, TColor color)
{
    // Logical coordinates are 32-bit: times the ratio they stay in 64 bits.
    x1 *= ratio_;
    // Both borders are scaled, so the half-open range stays half-open: columns [2, 5) at ratio 2
    // become device columns [4, 10), and neighbouring rectangles neither overlap nor leave a gap.
    y1 *= ratio_;
    x2 *= ratio_;
    y2 *= ratio_;
    x1 = std::max<std::int64_t>(x1, 0);
    y1 = std::max<std::int64_t>(y1, 0);
    x2 = std::min<std::int64_t>(x2, target_.width);
    y2 = std::min<std::int64_t>(y2, target_.height);
    for (std::int64_t y = y1; y < y2; ++y) {
        std::uint32_t* row = target_.pixels.data() + y * target_.width;
        // An empty rectangle, or one left of the canvas, ends up with x2 below x1 after the
        // clamping; the max turns that into an empty range instead of a reversed one.
        std::fill(row + x1, row + std::max(x1, x2), color & 0xFFFFFF);
    }
}

// The start pixel is drawn and the end pixel left out, so in a chain of lines each shared corner
// is drawn by the line that starts there. A line without length therefore draws nothing. Above
// ratio 1 the line becomes a filled strip; at ratio 1 lines along an axis are filled as rectangles
// and the others are walked pixel by pixel.
void RasterCanvas::Stroke(TPoint from, TPoint to)
{
    if (from.X == to.X && from.Y == to.Y)
        return;
    if (ratio_ > 1) {
        // One logical pixel wide, square caps, from the centre of the first
        // pixel to that of the last (the end is left out).
        const double dx = double(to.X) - from.X, dy = double(to.Y) - from.Y;
        // The pixels the line advances along its longer axis. Dividing dx and dy by it gives the
        // step of one pixel, which is taken off the end below: from (0, 0) to (4, 2) there are 4
        // steps, and the last pixel is at (3, 1.5) before the shift.
        const double steps = std::max(std::abs(dx), std::abs(dy));
        // With a single step the first and last pixel are the same and the strip would have no
        // direction, so the one logical pixel is filled as a square.
        if (steps == 1) {
            if (GuardOf(target_, ratio_).Contains({double(from.X), double(from.Y)}))
                Fill(from.X, from.Y, std::int64_t{from.X} + 1, std::int64_t{from.Y} + 1, clBlack);
            return;
        }
        const PointD first{from.X + graphics::kCurveShift, from.Y + graphics::kCurveShift};
        const PointD last{to.X - dx / steps + graphics::kCurveShift, to.Y - dy / steps + graphics::kCurveShift};
        const graphics::ClippedSegment c = graphics::ClipSegment(first, last, GuardOf(target_, ratio_));
        if (!c.visible)
            return;
        // Scaled only after the cut, so the device coordinates stay near the canvas however long
        // the line was.
        const PointD a{c.from.x * ratio_, c.from.y * ratio_}, b{c.to.x * ratio_, c.to.y * ratio_};
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length == 0)
            return;
        graphics::ForEachWideLineRun(a, b, ratio_ / length, true, target_.width, target_.height,
                                     [&](int y, int x1, int x2) { FillRun(y, x1, x2, clBlack); });
        return;
    }
    if (from.X == to.X || from.Y == to.Y) {
        // Along a row or a column: from the start up to the end, left out.
        const auto span = [](std::int64_t a, std::int64_t b) {
            // Turns a directed stretch into a half-open range that holds a and not b: 2 to 5 gives
            // [2, 5), while 5 to 2 gives [3, 6), the pixels 5, 4 and 3. Equal values are the axis
            // the line does not move along, one pixel thick.
            return a < b ? std::pair{a, b} : a > b ? std::pair{b + 1, a + 1} : std::pair{a, a + 1};
        };
        const auto [xa, xb] = span(from.X, to.X);
        const auto [ya, yb] = span(from.Y, to.Y);
        Fill(xa, ya, xb, yb, clBlack);
        return;
    }
    graphics::ForEachLinePixel(from.X, from.Y, to.X, to.Y, target_.width, target_.height, [&](int x, int y) {
        // The write has no bounds check of its own; it relies on the walk reporting only pixels
        // inside the size passed to it.
        target_.pixels[static_cast<std::size_t>(y) * target_.width + x] = clBlack;
    });
}

void RasterCanvas::Polygon(const TPoint* points, int count)
{
    if (!points || count < 2 || target_.width <= 0 || target_.height <= 0)
        return;
    // The box is kept in 64 bits because its corners are multiplied by the ratio below. The
    // extreme start values are replaced by the first vertex, which exists since count is at least
    // 2.
    std::int64_t x0 = INT64_MAX, y0 = INT64_MAX, x1 = INT64_MIN, y1 = INT64_MIN;
    for (int i = 0; i < count; ++i) {
        x0 = std::min<std::int64_t>(x0, points[i].X);
        x1 = std::max<std::int64_t>(x1, points[i].X);
        y0 = std::min<std::int64_t>(y0, points[i].Y);
        y1 = std::max<std::int64_t>(y1, points[i].Y);
    }
    // The box is inclusive: with x1 == 0 the outline still covers column 0, so only a negative
    // maximum is out of sight.
    if (x1 < 0 || y1 < 0 || x0 * ratio_ >= target_.width || y0 * ratio_ >= target_.height)
        return;  // fill and outline lie within the vertices' bounding box
    const auto rightAngled = [&](int i) {  // the edge from corner i turns at a right angle along the axes
        const TPoint a = points[i], b = points[(i + 1) % 4], c = points[(i + 2) % 4];
        return (a.X == b.X && b.Y == c.Y) || (a.Y == b.Y && b.X == c.X);
    };
    // The count is tested before rightAngled, whose indices wrap at 4 and need exactly four
    // points. Three right angles settle the fourth. The fill for corners (0, 0) to (4, 3) is [0,
    // 4) x [0, 3); column 4 and row 3 come from the outline.
    if (brushStyle_ == TBrushStyle::bsSolid && count == 4 && rightAngled(0) && rightAngled(1) && rightAngled(2)) {
        Fill(x0, y0, x1, y1, brushColor_);
    } else if (brushStyle_ == TBrushStyle::bsSolid && count >= 3) {
        std::vector<PointD> corners, clipped;
        for (int i = 0; i < count; ++i)
            corners.push_back({static_cast<double>(points[i].X), static_cast<double>(points[i].Y)});
        // The cut must come before the fill, whose fixed point only holds vertices near the
        // bitmap. It may leave fewer than three corners, and then there is no area to fill.
        graphics::ClipPolygon(corners.data(), count, GuardOf(target_, ratio_), clipped);
        if (clipped.size() >= 3)
            graphics::ForEachFilledRun({clipped}, graphics::kFillShift, ratio_, false, target_.width, target_.height,
                                       [&](int y, int xa, int xb) { FillRun(y, xa, xb, brushColor_); });
    }
    // The outline goes on last so that it covers the fill's border pixels, and it is drawn
    // whatever the brush style. The wrapped index closes the figure; with two points the line goes
    // there and back, which draws both ends.
    for (int i = 0; i < count; ++i)
        Stroke(points[i], points[(i + 1) % count]);
}

void RasterCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    // The corners may come in any order. They are held in 64 bits so that the + 1 and - 1 below
    // cannot overflow at the ends of the 32-bit range.
    const std::int64_t left = std::min(x1, x2);
    const std::int64_t right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2);
    const std::int64_t bottom = std::max(y1, y2);
    if (left == right || top == bottom)
        return;
    // The brush covers only the inside: for corners (0, 0) and (4, 3) that is [1, 3) x [1, 2). A
    // rectangle one pixel wide gives a reversed range here, which Fill treats as empty.
    if (brushStyle_ == TBrushStyle::bsSolid)
        Fill(left + 1, top + 1, right - 1, bottom - 1, brushColor_);
    // The four sides overlap at the corners, which does no harm because they share one opaque
    // colour.
    Fill(left, top, right, top + 1, clBlack);
    Fill(left, bottom - 1, right, bottom, clBlack);
    Fill(left, top, left + 1, bottom, clBlack);
    Fill(right - 1, top, right, bottom, clBlack);
}

void RasterCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    const TPoint from = penPos_;
    // The pen moves even when nothing of the line is visible, so the next LineTo starts from the
    // right place.
    penPos_ = {x, y};
    Stroke(from, {x, y});
}

// The box's corners define the ellipse; the points (x3, y3) and (x4, y4) only give the directions
// in which the arc starts and ends, so they need not lie on the curve.
void RasterCanvas::Arc(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                       std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4)
{
    if (target_.width <= 0 || target_.height <= 0)
        return;
    // A double holds every 32-bit integer exactly, so the sums and differences below can neither
    // overflow nor lose a unit.
    const double left = std::min(x1, x2);
    const double right = std::max(x1, x2);
    const double top = std::min(y1, y2);
    const double bottom = std::max(y1, y2);
    if (left == right || top == bottom)
        return;
    graphics::EllipseArc e;
    e.cx = (left + right) / 2;
    e.cy = (top + bottom) / 2;
    e.rx = (right - left) / 2;
    e.ry = (bottom - top) / 2;
    e.start = graphics::RayAngle(e, x3, y3);
    const double twoPi = 2 * std::numbers::pi;
    // fmod leaves a value between -2 pi and 2 pi, and the correction below brings it into (0, 2
    // pi]. A start at 3/2 pi and an end at 1/2 pi differ by -pi, which becomes a sweep of pi.
    double sweep = std::fmod(graphics::RayAngle(e, x4, y4) - e.start, twoPi);
    if (sweep <= 0)
        sweep += twoPi;  // the same direction twice: the whole ellipse
    e.sweep = sweep;
    std::vector<std::vector<PointD>> pieces;
    // The flattening works in logical units, so the tolerance is divided by the ratio to keep the
    // same error in device pixels. The guard can cut the arc into several pieces; each is drawn by
    // itself, with no chord across the gap.
    graphics::FlattenVisibleArc(e, GuardOf(target_, ratio_), graphics::kArcTolerance / ratio_, pieces);
    if (ratio_ > 1) {
        WideArc(pieces);
        return;
    }
    // A joint is rounded the same way as the end of one chord and as the start of the next, so the
    // chords still meet exactly.
    const auto sub = [](double v) { return std::llround(v * graphics::kSubPixels); };
    for (const std::vector<PointD>& piece : pieces)
        for (std::size_t k = 1; k < piece.size(); ++k)
            graphics::ForEachSubPixelLinePixel(sub(piece[k - 1].x), sub(piece[k - 1].y), sub(piece[k].x),
                                               sub(piece[k].y), target_.width, target_.height, [&](int x, int y) {
                                                   target_.pixels[static_cast<std::size_t>(y) * target_.width + x] =
                                                       clBlack;
                                               });
}

// The chords one logical pixel wide, flat at the arc's ends and joined round
// between (the joins are far smaller than a pixel: their curve is the chord
// between the two offset edges' ends); on the inside of a turn the outline
// runs through the joint itself. Filled non-zero, as one outline per piece.
void RasterCanvas::WideArc(const std::vector<std::vector<PointD>>& pieces)
{
    constexpr double kHalf = 0.5;  // half the pen, in logical pixels
    std::vector<std::vector<PointD>> outlines;
    for (const std::vector<PointD>& raw : pieces) {
        std::vector<PointD> piece;
        for (const PointD& v : raw) {
            const PointD p{v.x + graphics::kCurveShift, v.y + graphics::kCurveShift};
            // Repeated points are dropped because a chord without length would divide by zero when
            // its offset is computed.
            if (piece.empty() || piece.back().x != p.x || piece.back().y != p.y)
                piece.push_back(p);
        }
        if (piece.size() < 2)
            continue;
        // The offset of each chord to its left (on the screen).
        std::vector<PointD> normals;
        for (std::size_t k = 0; k + 1 < piece.size(); ++k) {
            const double dx = piece[k + 1].x - piece[k].x, dy = piece[k + 1].y - piece[k].y;
            // The factor that scales the chord to half the pen's width. A chord of (3, 4) has
            // length 5, so w is 0.1 and its offset is (-0.4, 0.3), which is 0.5 long. Chords along
            // an axis need no square root.
            const double w = dx == 0 ? kHalf / std::abs(dy) : dy == 0 ? kHalf / std::abs(dx)
                                                                      : kHalf / std::sqrt(dx * dx + dy * dy);
            normals.push_back({-dy * w, dx * w});
        }
        std::vector<PointD> outline;
        // One side along the piece, then the other back.
        for (int side : {1, -1}) {
            const std::size_t n = normals.size();
            for (std::size_t i = 0; i < n; ++i) {
                // The second pass takes the chords in reverse, with their ends swapped and their
                // offsets negated. The outline thus runs on round the piece, and the steps between
                // the passes and back to the start form the flat ends.
                const std::size_t k = side > 0 ? i : n - 1 - i;
                const PointD nk{normals[k].x * side, normals[k].y * side};
                const PointD a = side > 0 ? piece[k] : piece[k + 1];
                const PointD b = side > 0 ? piece[k + 1] : piece[k];
                const PointD start{a.x + nk.x, a.y + nk.y}, end{b.x + nk.x, b.y + nk.y};
                if (i > 0 && !outline.empty()) {
                    // The join at a: inside the turn through the joint.
                    const PointD prevStart = outline[outline.size() - 2], prevEnd = outline.back();
                    // On the outside of a turn nothing is added, and the straight step from
                    // prevEnd to start is the join. Where the two ends coincide there is no gap to
                    // join.
                    if ((prevEnd.x != start.x || prevEnd.y != start.y) && Crossing(prevStart, prevEnd, start, end))
                        outline.push_back(a);
                }
                outline.push_back(start);
                outline.push_back(end);
            }
        }
        outlines.push_back(std::move(outline));
    }
    // The shift is 0 because the points were already moved by kCurveShift above. The outline can
    // overlap itself at the joints, where the odd-even rule could leave holes.
    graphics::ForEachFilledRun(outlines, 0, ratio_, true, target_.width, target_.height,
                               [&](int y, int x1, int x2) { FillRun(y, x1, x2, clBlack); });
}

// The text is decoded and measured first because the background must lie below the letters and
// needs the full width; the glyphs found on the way are kept for the drawing pass.
void RasterCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    if (target_.width <= 0 || target_.height <= 0)
        return;
    // The cell in logical pixels (as at ratio 1), the letters from the atlas
    // of the canvas's ratio in device pixels.
    const graphics::GlyphAtlas& logical = graphics::FigureGlyphs(1);
    const graphics::GlyphAtlas& atlas = graphics::FigureGlyphs(ratio_);
    const graphics::GlyphImage* logicalFallback = logical.Find(U'?');
    const graphics::GlyphImage* fallback = atlas.Find(U'?');
    std::vector<const graphics::GlyphImage*> glyphs;
    std::int64_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t code = NextCodePoint(text, i);
        const graphics::GlyphImage* g = logical.Find(code);
        glyphs.push_back(atlas.Find(code));
        // A character without a glyph keeps its place as a null entry and counts with the advance
        // of "?", or with nothing if that is lacking too.
        width += g ? g->advance : logicalFallback ? logicalFallback->advance : 0;
    }
    if (brushStyle_ == TBrushStyle::bsSolid)
        Fill(x, y, x + width, std::int64_t{y} + logical.cellHeight, brushColor_);
    const std::int64_t deviceY = std::int64_t{y} * ratio_;
    // From here on the pen counts device pixels and moves by the advances of the ratio's own
    // atlas, while the background above was measured with the logical ones.
    std::int64_t penX = std::int64_t{x} * ratio_;
    for (const graphics::GlyphImage* g : glyphs) {
        if (!g) {
            penX += fallback ? fallback->advance : 0;
            continue;
        }
        for (int row = 0; row < g->height; ++row) {
            const std::int64_t py = deviceY + g->top + row;
            if (py < 0 || py >= target_.height)
                continue;
            const std::uint8_t* coverage = atlas.Row(*g, row);
            for (int col = 0; col < g->width; ++col) {
                // Held in 64 bits, so text placed far outside the canvas fails the range test
                // instead of wrapping round into it.
                const std::int64_t px = penX + g->left + col;
                if (px < 0 || px >= target_.width || coverage[col] == 0)
                    continue;
                std::uint32_t& pixel = target_.pixels[static_cast<std::size_t>(py) * target_.width + px];
                // Blends with the pixel as it is now, background and earlier letters included, so
                // glyphs that overlap add up.
                pixel = Blend(pixel, fontColor_, coverage[col]);
            }
        }
        penX += g->advance;
    }
}

void RasterCanvas::Draw(std::int32_t x, std::int32_t y, const TBitmap& source)
{
    const auto* bitmap = dynamic_cast<const RasterBitmap*>(&source);
    if (!bitmap)
        throw EInternalError("not a bitmap of the raster bitmap factory");
    const RasterPixels& from = bitmap->Pixels();
    // A bitmap of another ratio is copied pixel for pixel all the same.
    const std::int64_t left = std::int64_t{x} * ratio_, top = std::int64_t{y} * ratio_;
    for (int sy = 0; sy < from.height; ++sy) {
        // Each target row and column is tested by itself, so the source may hang over any side of
        // the canvas or miss it altogether.
        const std::int64_t ty = top + sy;
        if (ty < 0 || ty >= target_.height)
            continue;
        for (int sx = 0; sx < from.width; ++sx) {
            const std::int64_t tx = left + sx;
            if (tx >= 0 && tx < target_.width)
                target_.pixels[static_cast<std::size_t>(ty) * target_.width + tx] = from.At(sx, sy);
        }
    }
}

void RasterBitmap::Resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    // An unchanged size keeps the pixels as they are; this does not clear the bitmap.
    if (width == width_ && height == height_)
        return;
    const int deviceWidth = DevicePixels(width, ratio_), deviceHeight = DevicePixels(height, ratio_);
    RasterPixels resized;
    try {
        // DevicePixels stops at INT32_MAX, so dividing back shows whether it had to: 1500000000 at
        // ratio 2 gives 2147483647, and half of that is not the width asked for. The throw joins
        // the path of a failed allocation.
        if (deviceWidth / ratio_ != width || deviceHeight / ratio_ != height)
            throw std::bad_alloc();  // beyond int
        resized.pixels.assign(static_cast<std::size_t>(deviceWidth) * static_cast<std::size_t>(deviceHeight), clWhite);
    } catch (const std::bad_alloc&) {
        // Pixels and size are reset together, so Width() and Height() keep agreeing with the
        // buffer when the exception reaches the caller.
        pixels_ = RasterPixels{};
        width_ = height_ = 0;
        throw EOutOfMemory();
    }
    resized.width = deviceWidth;
    resized.height = deviceHeight;
    // The overlap is copied row by row because the old and new rows differ in length, so a pixel's
    // index changes even though its place does not.
    const int w = std::min(deviceWidth, pixels_.width), h = std::min(deviceHeight, pixels_.height);
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels_.pixels.data() + static_cast<std::size_t>(y) * pixels_.width, w,
                    resized.pixels.data() + static_cast<std::size_t>(y) * deviceWidth);
    // The new pixels are moved into the same member object. The canvas holds a reference to
    // pixels_, so it draws on the new buffer without being told.
    pixels_ = std::move(resized);
    width_ = width;
    height_ = height;
}

RasterArea::RasterArea(int width, int height, int ratio) : ratio_(RasterRatio(ratio))
{
    // Uses ratio_, already limited by RasterRatio, and not the raw argument, so the buffer matches
    // the ratio at which Draw places bitmaps.
    pixels_.width = DevicePixels(std::max(width, 0), ratio_);
    pixels_.height = DevicePixels(std::max(height, 0), ratio_);
    pixels_.pixels.assign(static_cast<std::size_t>(pixels_.width) * pixels_.height, clWhite);
}

void RasterArea::Draw(std::int32_t x, std::int32_t y, const TBitmap& source)
{
    // A canvas made for one call is enough, because copying a bitmap uses only the target and the
    // ratio and no pen or brush state.
    RasterCanvas(pixels_, ratio_).Draw(x, y, source);
}

} // namespace rz
