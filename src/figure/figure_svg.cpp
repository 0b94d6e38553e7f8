// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/figure_svg.h"

#include "errors/charconv.h"
#include "errors/errors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace rz {

namespace {

// Builds an SVG document out of the drawing calls that DrawFigure makes. FigureSvg passes it a
// factory and an area; the canvas of a bitmap from that factory turns calls into Element records,
// and brush, font and pen settings stay behind as state for later calls. Drawing the bitmap on the
// area copies its records, position and size there, and only then does FigureSvg work out the clip
// and write the text. Attribute values stay unescaped until Line writes them. The font callback is
// held by reference throughout, so it must outlive the drawing.
std::string Num(double v)
{
    return SvgNumber(v);
}

} // namespace

// The half is found in the value's exact binary fraction: the C library's
// formatting follows the process's locale and rounds halves to even.
std::string SvgNumber(double v)
{
    if (std::isnan(v))
        return "nan";
    if (std::isinf(v))
        return v < 0 ? "-inf" : "inf";
    const double magnitude = std::fabs(v);
    std::array<char, 32> digits;
    std::string out;
    // From here up a double has no fraction bits, so the rounding below is not needed. Values
    // under 2^64 still fit the integer conversion; larger ones would overflow it and go through
    // snprintf.
    if (magnitude >= 9007199254740992.0) {  // 2^53 and above: whole numbers
        out = v < 0 ? "-" : "";
        if (magnitude < 18446744073709551616.0)
            return out + std::string(ToChars(digits, static_cast<std::uint64_t>(magnitude)));
        // The largest double has 309 digits before the point, so 400 bytes hold it with the
        // terminator. With no decimals asked for, no locale-dependent point is written.
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
        return out + buffer;
    }
    std::uint64_t whole = static_cast<std::uint64_t>(magnitude);
    // The fraction m / 2^k (m < 2^53) times 10000 = m * 625 / 2^(k - 4), and
    // m * 625 fits 64 bits.
    std::uint64_t tenThousandths = 0;
    // Exact, because below 2^53 both the whole part and the remainder are representable as
    // doubles.
    const double fraction = magnitude - static_cast<double>(whole);
    if (fraction > 0) {
        int exponent = 0;
        const double significand = std::frexp(fraction, &exponent);
        // frexp gives a significand from 0.5 up to 1, so scaling by 2^53 yields an integer without
        // loss.
        const auto m = static_cast<std::uint64_t>(std::ldexp(significand, 53));
        const int shift = 53 - exponent - 4;  // at least 49: the fraction is below 1
        const std::uint64_t product = m * 625;
        // With a shift of 64 or more the fraction is below 2^-15, about 0.00003, which rounds to
        // zero at four decimals; shifting a 64-bit value that far would also be undefined.
        if (shift < 64) {
            tenThousandths = product >> shift;
            // The highest bit shifted out is the half, so adding it rounds halves up in magnitude.
            // For 0.03125, m is 2^52 and the shift 53: the quotient is 312, the next bit 1, and
            // the result 313 is written as 0.0313.
            tenThousandths += (product >> (shift - 1)) & 1;
        }
    }
    // Rounding can reach a full unit: 0.99996 gives 10000 ten-thousandths, which becomes 1 whole
    // and no decimals.
    whole += tenThousandths / 10000;
    tenThousandths %= 10000;
    // Tested after rounding and before the sign is added, so -0.00001 comes out as "0" and not
    // "-0".
    if (whole == 0 && tenThousandths == 0)
        return "0";
    out = v < 0 ? "-" : "";
    out += ToChars(digits, whole);
    if (tenThousandths > 0) {
        // Adding 10000 and cutting the first digit keeps the leading zeros: 313 becomes 10313,
        // then "0313". The loop below ends because at least one digit is not zero.
        std::string decimals(ToChars(digits, tenThousandths + 10000).substr(1));
        while (decimals.back() == '0')
            decimals.pop_back();
        out += "." + decimals;
    }
    return out;
}

namespace {

std::string Colour(TColor c)
{
    // Room for "#", six hex digits and the terminator; the mask keeps the value within six digits.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06x", static_cast<unsigned>(c & 0xFFFFFF));
    return buffer;
}

// XML's escapes (in attributes also the line ends and tabs); what XML cannot
// hold is left out: the control characters but tab, line feed and carriage
// return, and U+FFFE, U+FFFF.
std::string Escaped(std::string_view text, bool attribute)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\t': out += attribute ? "&#9;" : "\t"; break;
        case '\n': out += attribute ? "&#10;" : "\n"; break;
        case '\r': out += attribute ? "&#13;" : "\r"; break;
        default:
            // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character
            // would be negative there and be dropped as control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                break;
            if (text.substr(i, 3) == "\xEF\xBF\xBE" || text.substr(i, 3) == "\xEF\xBF\xBF") {
                // Together with the loop's own step this skips all three bytes of the character.
                i += 2;
                break;
            }
            out += c;
        }
    }
    return out;
}

// One SVG element waiting to be written. Attributes keep their insertion order, values and text
// are unescaped, and an empty text makes Line write a self-closing tag.
struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
};

// The geometry comes first and `more` after it. Without a fill or stroke in `more`, the rectangle
// takes those of the group around it.
Element RectElement(const Rect& r, std::vector<std::pair<std::string, std::string>> more)
{
    Element e{"rect", {{"x", Num(r.x)}, {"y", Num(r.y)}, {"width", Num(r.width)}, {"height", Num(r.height)}}, {}};
    e.attributes.insert(e.attributes.end(), more.begin(), more.end());
    return e;
}

// An empty `cap` writes no attribute, so the group's butt ends apply.
Element LineElement(double x1, double y1, double x2, double y2, const std::string& cap)
{
    Element e{"line", {{"x1", Num(x1)}, {"y1", Num(y1)}, {"x2", Num(x2)}, {"y2", Num(y2)}}, {}};
    if (!cap.empty())
        e.attributes.emplace_back("stroke-linecap", cap);
    return e;
}

// Each operation as its element, in the canvas's coordinates (the point
// (x, y) the centre of pixel (x, y)), on a bitmap of `width` x `height`.
class SvgCanvas final : public TCanvas {
public:
    // Width and height are bound by reference to the bitmap's own fields, so a size set after
    // construction is the one Rectangle cuts to.
    SvgCanvas(const int& width, const int& height, const SvgFontOf& fonts)
        : width_(width), height_(height), fonts_(fonts)
    {
    }

    void SetBrushColor(TColor color) override { brush_ = color; }
    void SetBrushStyle(TBrushStyle style) override { style_ = style; }
    void SetFontName(std::string_view family) override { family_ = family; }
    void SetFontSize(int points) override { points_ = points; }

    void Polygon(const TPoint* points, int count) override
    {
        // A single point has no edge, so nothing is recorded for it.
        if (points == nullptr || count < 2)
            return;
        std::string d;
        for (int i = 0; i < count; ++i)
            d += (i == 0 ? "M" : " L") + Num(points[i].X) + "," + Num(points[i].Y);
        d += " Z";
        Element e{"path", {{"d", d}}, {}};
        // On a clear brush no fill is written and the group's fill="none" holds, leaving the
        // outline alone. Even-odd leaves areas that a self-crossing outline encloses twice
        // unfilled.
        if (style_ == TBrushStyle::bsSolid) {
            e.attributes.emplace_back("fill", Colour(brush_));
            e.attributes.emplace_back("fill-rule", "evenodd");
        }
        elements_.push_back(std::move(e));
    }

    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        // Columns left .. right and rows top .. bottom, inclusive, cut to
        // the bitmap; the outline's edges on its rows and columns.
        const std::int64_t left = std::min(x1, x2), right = std::int64_t{std::max(x1, x2)} - 1;
        const std::int64_t top = std::min(y1, y2), bottom = std::int64_t{std::max(y1, y2)} - 1;
        if (right < left || bottom < top || width_ <= 0 || height_ <= 0)
            return;
        const std::int64_t lastColumn = width_ - 1, lastRow = height_ - 1;
        const std::int64_t fromColumn = std::max<std::int64_t>(left, 0), toColumn = std::min(right, lastColumn);
        const std::int64_t fromRow = std::max<std::int64_t>(top, 0), toRow = std::min(bottom, lastRow);
        if (fromColumn > toColumn || fromRow > toRow)
            return;
        const auto d = [](std::int64_t v) { return static_cast<double>(v); };
        // Pixel centres lie on whole coordinates, so the fill starts half a pixel before the first
        // centre and is one longer than the difference: columns 0 to 9 give x = -0.5 and width 10.
        // It is recorded before the outline so that the outline lies on top.
        if (style_ == TBrushStyle::bsSolid)
            elements_.push_back(RectElement({d(fromColumn) - 0.5, d(fromRow) - 0.5, d(toColumn - fromColumn) + 1,
                                             d(toRow - fromRow) + 1},
                                            {{"fill", Colour(brush_)}, {"stroke", "none"}}));
        // Only an uncut outline at least two pixels wide and high can be one stroked rectangle;
        // otherwise the edges are recorded as separate lines.
        const bool closed = fromColumn == left && toColumn == right && fromRow == top && toRow == bottom &&
                            left != right && top != bottom;
        if (closed) {
            elements_.push_back(RectElement({d(left), d(top), d(right - left), d(bottom - top)}, {}));
            return;
        }
        const auto onArea = [](std::int64_t v, std::int64_t last) { return v >= 0 && v <= last; };
        // The square ends add half a pixel on both sides, so a line between two pixel centres
        // covers both end pixels entirely, and a line of zero length still shows as one pixel. An
        // edge outside the bitmap is skipped.
        const auto row = [&](std::int64_t y) {
            if (onArea(y, lastRow))
                elements_.push_back(LineElement(d(fromColumn), d(y), d(toColumn), d(y), "square"));
        };
        const auto column = [&](std::int64_t x) {
            if (onArea(x, lastColumn))
                elements_.push_back(LineElement(d(x), d(fromRow), d(x), d(toRow), "square"));
        };
        row(top);
        column(right);
        // When top and bottom, or left and right, fall together, the shared edge is recorded once.
        if (bottom != top)
            row(bottom);
        if (left != right)
            column(left);
    }

    void MoveTo(std::int32_t x, std::int32_t y) override { pen_ = {x, y}; }

    void LineTo(std::int32_t x, std::int32_t y) override
    {
        // Taken before the pen moves, since the pen goes to the new point even when the line has
        // no length and records nothing.
        const TPoint from = pen_;
        pen_ = {x, y};
        if (from.X == x && from.Y == y)
            return;
        elements_.push_back(LineElement(from.X, from.Y, x, y, {}));
    }

    void Arc(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
             std::int32_t y3, std::int32_t x4, std::int32_t y4) override
    {
        const double left = std::min(x1, x2), right = std::max(x1, x2);
        const double top = std::min(y1, y2), bottom = std::max(y1, y2);
        // A flat box has a zero radius, by which the angle computation would divide.
        if (left == right || top == bottom)
            return;
        const double cx = left + (right - left) / 2, cy = top + (bottom - top) / 2;
        const double rx = (right - left) / 2, ry = (bottom - top) / 2;
        const double ecx = (left + right) / 2, ecy = (top + bottom) / 2;
        // The angles of the ellipse's parameter, counter-clockwise on the
        // screen, in degrees.
        const auto angle = [&](double x, double y) {
            return std::atan2((ecy - y) / ry, (x - ecx) / rx) * 180 / std::numbers::pi;
        };
        const double start = angle(x3, y3);
        // fmod keeps the sign, so a start at 90 and an end at 0 degrees give -90, made 270 below.
        // Equal directions give 0 and so the full turn.
        double sweep = std::fmod(angle(x4, y4) - start, 360.0);
        if (sweep <= 0)
            sweep += 360;
        // An SVG arc whose two ends coincide draws nothing, so the full turn needs an ellipse
        // element.
        if (sweep >= 360) {
            elements_.push_back({"ellipse", {{"cx", Num(cx)}, {"cy", Num(cy)}, {"rx", Num(rx)}, {"ry", Num(ry)}}, {}});
            return;
        }
        const auto at = [&](double degrees, double& x, double& y) {
            const double t = degrees * std::numbers::pi / 180;
            x = cx + rx * std::cos(t);
            y = cy - ry * std::sin(t);
        };
        double fx, fy, tx, ty;
        at(start, fx, fy);
        at(start + sweep, tx, ty);
        // Counter-clockwise on the screen is SVG's negative direction.
        const std::string d = "M" + Num(fx) + "," + Num(fy) + " A" + Num(rx) + "," + Num(ry) + " 0 " +
                              (sweep > 180 ? "1" : "0") + " 0 " + Num(tx) + "," + Num(ty);
        elements_.push_back({"path", {{"d", d}}, {}});
    }

    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override
    {
        if (text.empty())
            return;
        // Asked anew for each text, with the family and size set at that moment; without a
        // callback a default SvgFont is used.
        const SvgFont font = fonts_ ? fonts_(family_, points_) : SvgFont{};
        // The cell's corner on the corner of pixel (x, y), as on the screen.
        const double cornerX = x - 0.5, cornerY = y - 0.5;
        // The background goes in before the text, which would otherwise be covered. Without an
        // advance function its width is 0.
        if (style_ == TBrushStyle::bsSolid)
            elements_.push_back(RectElement({cornerX, cornerY, double(font.advance ? font.advance(text) : 0),
                                             double(font.height)},
                                            {{"fill", Colour(brush_)}, {"stroke", "none"}}));
        // SVG places text by its baseline, hence the ascent added to the cell's top. Fill and
        // stroke are set here because the surrounding group would give hollow letters with a black
        // outline.
        Element e{"text",
                  {{"x", Num(cornerX)},
                   {"y", Num(cornerY + font.ascent)},
                   {"font-family", font.family},
                   {"font-size", Num(font.pixelSize)},
                   {"fill", Colour(font.colour)},
                   {"stroke", "none"}},
                  std::string(text)};
        if (font.bold)
            e.attributes.emplace_back("font-weight", "bold");
        elements_.push_back(std::move(e));
    }

    void Draw(std::int32_t, std::int32_t, const TBitmap&) override
    {
        throw EInternalError("an SVG picture holds no other pictures");
    }

    const std::vector<Element>& Elements() const { return elements_; }

private:
    const int& width_;
    const int& height_;
    const SvgFontOf& fonts_;
    std::string family_{kCanvasFontName};
    int points_ = kCanvasFontPoints;
    TColor brush_ = clWhite;
    TBrushStyle style_ = TBrushStyle::bsSolid;
    TPoint pen_;
    std::vector<Element> elements_;
};

// The canvas refers to this object's width and height, so a copied or moved bitmap would have a
// canvas still reading the size of the first one.
class SvgBitmap final : public TBitmap {
public:
    explicit SvgBitmap(const SvgFontOf& fonts) : canvas_(width_, height_, fonts) {}
    void SetWidth(int width) override { width_ = std::max(width, 0); }
    void SetHeight(int height) override { height_ = std::max(height, 0); }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    TCanvas& Canvas() override { return canvas_; }
    const SvgCanvas& Picture() const { return canvas_; }

private:
    int width_ = 0, height_ = 0;
    SvgCanvas canvas_;
};

class SvgFactory final : public TBitmapFactory {
public:
    explicit SvgFactory(const SvgFontOf& fonts) : fonts_(fonts) {}
    std::unique_ptr<TBitmap> CreateBitmap() override { return std::make_unique<SvgBitmap>(fonts_); }

private:
    const SvgFontOf& fonts_;
};

// The drawing area: keeps where the last bitmap went and its elements.
class SvgArea final : public TBitmapArea {
public:
    void Draw(std::int32_t x, std::int32_t y, const TBitmap& source) override
    {
        // Only this factory's bitmaps carry a list of elements to take over.
        const auto* bitmap = dynamic_cast<const SvgBitmap*>(&source);
        if (!bitmap)
            throw EInternalError("not a bitmap of the SVG factory");
        at = {x, y};
        width = bitmap->Width();
        height = bitmap->Height();
        // A copy, so the list stays usable after the bitmap is destroyed. A further Draw replaces
        // the earlier picture and does not add to it.
        elements = bitmap->Picture().Elements();
        drawn = true;
    }

    bool drawn = false;
    TPoint at;
    int width = 0, height = 0;
    std::vector<Element> elements;
};

// One element on a line of its own, `depth` blanks in: empty as <name .../>.
std::string Line(int depth, const Element& e)
{
    std::string out(static_cast<std::size_t>(depth), ' ');
    out += "<" + e.name;
    for (const auto& [name, value] : e.attributes)
        out += " " + name + "=\"" + Escaped(value, true) + "\"";
    // FigureSvg relies on this three-character ending when it reopens the svg tag.
    if (e.text.empty())
        return out + "/>\n";
    return out + ">" + Escaped(e.text, false) + "</" + e.name + ">\n";
}

// A length on paper: pixels, or millimetres at `pixelMm`.
std::string Length(double pixels, double pixelMm)
{
    // At 0.25 mm per pixel, 791 pixels become "197.75mm".
    return pixelMm > 0 ? Num(pixels * pixelMm) + "mm" : Num(pixels);
}

} // namespace

std::string FigureSvg(const FigureInput& in, const SvgFontOf& fonts, const SvgWords& words, const SvgPage& page)
{
    SvgFactory factory(fonts);
    SvgArea area;
    const int width = std::max(in.width, 0), height = std::max(in.height, 0);
    if (width > 0 && height > 0)
        DrawFigure(in, factory, area);

    // The picture's pixels that lie on the area, in the canvas's coordinates.
    Rect clip{-0.5, -0.5, double(width), double(height)};
    {
        // Intersects area and bitmap in the area's pixel-centre coordinates, then moves the result
        // to the bitmap's. A 120 x 60 bitmap at (10, 20) on a 100 x 80 area gives left 9.5, top
        // 19.5, right 99.5 and bottom 79.5, so the clip is (-0.5, -0.5) with size 90 x 60. No
        // overlap gives an empty rectangle.
        const double l = std::max(-0.5, area.at.X - 0.5), t = std::max(-0.5, area.at.Y - 0.5);
        const double r = std::min(width - 0.5, area.at.X - 0.5 + area.width);
        const double b = std::min(height - 0.5, area.at.Y - 0.5 + area.height);
        clip = r > l && b > t ? Rect{l - area.at.X, t - area.at.Y, r - l, b - t} : Rect{};
    }
    const bool shown = area.drawn && clip.width > 0 && clip.height > 0 && !area.elements.empty();
    // One negative side is enough to show all of the area; the page's x and y are then ignored.
    const bool whole = page.width < 0 || page.height < 0;
    const int viewX = whole ? 0 : page.x, viewY = whole ? 0 : page.y;
    const int viewWidth = whole ? width : page.width, viewHeight = whole ? height : page.height;

    Element svg{"svg",
                {{"xmlns", "http://www.w3.org/2000/svg"}, {"version", "1.1"}},
                {}};
    if (!words.language.empty())
        svg.attributes.emplace_back("xml:lang", words.language);
    // Width and height give the size on paper while the viewBox stays in pixels; the viewer scales
    // one to the other.
    svg.attributes.emplace_back("width", Length(viewWidth, page.pixelMm));
    svg.attributes.emplace_back("height", Length(viewHeight, page.pixelMm));
    svg.attributes.emplace_back("viewBox", Num(viewX) + " " + Num(viewY) + " " + Num(viewWidth) + " " + Num(viewHeight));
    std::string body;
    // Without a title of its own the document's is the program's.
    body += Line(1, {"title", {}, words.title.empty() ? std::string(kProgramTitle) : words.title});
    if (!words.description.empty())
        body += Line(1, {"desc", {}, words.description});
    if (shown) {
        body += " <defs>\n  <clipPath id=\"area\">\n";
        body += Line(3, RectElement(clip, {}));
        body += "  </clipPath>\n </defs>\n";
        // The extra half turns pixel centres into corner coordinates: canvas point (0, 0) of a
        // bitmap at (10, 20) lands on (10.5, 20.5).
        body += " <g transform=\"translate(" + Num(area.at.X + 0.5) + "," + Num(area.at.Y + 0.5) + ")\">\n";
        // Elements inherit these settings unless they carry their own. The miter limit of 2 bevels
        // corners sharper than 60 degrees instead of drawing long spikes.
        body += "  <g clip-path=\"url(#area)\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\" "
                "stroke-linecap=\"butt\" stroke-linejoin=\"miter\" stroke-miterlimit=\"2\">\n";
        // SVG paints in document order, so keeping the order of the calls keeps later shapes on
        // top.
        for (const Element& e : area.elements)
            body += Line(3, e);
        body += "  </g>\n </g>\n";
    }
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    const std::string start = Line(0, svg);
    if (body.empty())
        return out + start;
    // Cuts the "/>" and line feed off the self-closing tag and ends it with ">" so that the body
    // can follow.
    return out + start.substr(0, start.size() - 3) + ">\n" + body + "</svg>\n";
}

std::string FigureSvg(const FigureInput& in, const SvgFont& font, const SvgWords& words)
{
    // The lambda ignores family and size. It may capture `font` by reference because it is used
    // only during this call.
    return FigureSvg(in, [&font](std::string_view, int) { return font; }, words, SvgPage{});
}

} // namespace rz
