// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/svg_writer.h"

#include "output/decimal_text.h"
#include "errors/errors.h"
#include "platform/graphics/qt_canvas.h"

#include <QFontMetrics>
#include <QXmlStreamWriter>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace rz {

namespace {

// A number as SVG writes it: at most four decimals, no trailing zeros.
QString Num(double v)
{
    // A tiny negative such as -0.00001 becomes "-0.0000", loses its zeros and its point, and comes
    // out as "0".
    return DecimalText(v, 4);
}

QString Colour(TColor c)
{
    // The mask drops the bits above the low 24, and the zeros on the left keep six digits:
    // 0x0000FF becomes "#0000ff".
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

QString Colour(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

struct Element {
    QString name;
    // Written in this order and not checked for repeats; the same name twice in one element would
    // make the XML invalid.
    std::vector<std::pair<QString, QString>> attributes;
    // Character content; when empty, the element is written without an end tag of its own.
    QString text;
};

// Turns each operation into its element, in the canvas's coordinates.
class SvgCanvas final : public TCanvas {
public:
    // The operations are only collected here. SvgOfPicture writes them out afterwards, when it
    // knows whether there are any.
    explicit SvgCanvas(QSize area) : area_(area), font_(DefaultCanvasFont()), fontColour_(WindowTextColor()) {}

    void SetBrushColor(TColor color) override { brush_ = color; }
    void SetBrushStyle(TBrushStyle style) override { style_ = style; }
    void SetFontName(std::string_view family) override
    {
        // The view need not end in a zero byte, so its length is passed.
        font_.setFamily(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    }
    // The same conversion FigureLetterCells uses, so a letter's cell measured for the crop and its
    // size in the file rest on the same pixel height.
    void SetFontSize(int points) override { font_.setPixelSize(FontPixelHeight(points)); }

    void Polygon(const TPoint* points, int count) override
    {
        // One point makes no line. Two are accepted and give a line drawn there and back.
        if (points == nullptr || count < 2)
            return;
        QString d;
        for (int i = 0; i < count; ++i)
            d += (i == 0 ? QStringLiteral("M") : QStringLiteral(" L")) + Num(points[i].X) + QLatin1Char(',') +
                 Num(points[i].Y);
        // Z closes the shape, so the first point need not be repeated: (0,0), (4,0), (4,3) give
        // "M0,0 L4,0 L4,3 Z".
        d += QStringLiteral(" Z");
        Element e{QStringLiteral("path"), {{QStringLiteral("d"), d}}, {}};
        // Without a solid brush no fill is written, and the element inherits fill "none" from the
        // group around it, as it inherits the black stroke.
        if (style_ == TBrushStyle::bsSolid) {
            e.attributes.emplace_back(QStringLiteral("fill"), Colour(brush_));
            e.attributes.emplace_back(QStringLiteral("fill-rule"), QStringLiteral("evenodd"));
        }
        elements_.push_back(std::move(e));
    }

    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        const RectangleOnArea shape = RectangleShape(x1, y1, x2, y2, area_);
        if (shape.fill.isEmpty())
            return;
        // Fill and outline have different rectangles, so they are separate elements, the fill
        // first so that the outline lies over it. Its stroke is switched off because the group
        // would give it one.
        if (style_ == TBrushStyle::bsSolid)
            elements_.push_back(Rect(shape.fill, {{QStringLiteral("fill"), Colour(brush_)},
                                                  {QStringLiteral("stroke"), QStringLiteral("none")}}));
        if (shape.closed) {
            elements_.push_back(Rect(shape.outline, {}));
            return;
        }
        // An outline that is not closed is drawn edge by edge. Square caps lengthen each line by
        // half its width at both ends, so that edges meeting at a corner leave no notch.
        for (const QLineF& edge : shape.edges)
            elements_.push_back(Line(edge.p1(), edge.p2(), QStringLiteral("square")));
    }

    void MoveTo(std::int32_t x, std::int32_t y) override { pen_ = {x, y}; }

    void LineTo(std::int32_t x, std::int32_t y) override
    {
        const TPoint from = pen_;
        // The pen moves even when the line has no length and no element is made.
        pen_ = {x, y};
        if (from == pen_)
            return;
        elements_.push_back(Line(QPointF(from.X, from.Y), QPointF(x, y), {}));
    }

    void Arc(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
             std::int32_t y3, std::int32_t x4, std::int32_t y4) override
    {
        const std::optional<ArcShape> arc = ArcShapeOf(x1, y1, x2, y2, x3, y3, x4, y4);
        if (!arc)
            return;
        const QPointF centre = arc->box.center();
        const double rx = arc->box.width() / 2, ry = arc->box.height() / 2;
        // An SVG arc whose start and end coincide draws nothing, so a full turn has to be an
        // ellipse.
        if (arc->sweep >= 360) {
            elements_.push_back({QStringLiteral("ellipse"),
                                 {{QStringLiteral("cx"), Num(centre.x())},
                                  {QStringLiteral("cy"), Num(centre.y())},
                                  {QStringLiteral("rx"), Num(rx)},
                                  {QStringLiteral("ry"), Num(ry)}},
                                 {}});
            return;
        }
        const auto at = [&](double degrees) {
            const double t = degrees * std::numbers::pi / 180;
            // The sine is subtracted because y grows downwards: 90 degrees is the top of the
            // ellipse.
            return QPointF(centre.x() + rx * std::cos(t), centre.y() - ry * std::sin(t));
        };
        // In a box from (0,0) to (10,10), start 0 and sweep 180 go from (10,5) to (0,5) and give
        // "M10,5 A5,5 0 0 0 0,5". The large-arc flag becomes 1 only above 180.
        const QPointF from = at(arc->start), to = at(arc->start + arc->sweep);
        // Counter-clockwise on the screen is SVG's negative direction.
        const QString d = QStringLiteral("M%1,%2 A%3,%4 0 %5 0 %6,%7")
                              .arg(Num(from.x()), Num(from.y()), Num(rx), Num(ry),
                                   arc->sweep > 180 ? QStringLiteral("1") : QStringLiteral("0"), Num(to.x()),
                                   Num(to.y()));
        elements_.push_back({QStringLiteral("path"), {{QStringLiteral("d"), d}}, {}});
    }

    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override
    {
        const QString str = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        if (str.isEmpty())
            return;
        // The resolved font supplies both the metrics and the family and size written below, so
        // the cell and the letters belong to the same font.
        const QFont font = ResolvedFont(font_);
        const QFontMetrics metrics(font);
        // The cell's corner on the corner of pixel (x, y), as on the screen.
        const QPointF corner(x - 0.5, y - 0.5);
        // A solid brush paints the text's cell first, and the letters are added after it and so
        // lie on top.
        if (style_ == TBrushStyle::bsSolid)
            elements_.push_back(Rect(QRectF(corner, QSizeF(metrics.horizontalAdvance(str), metrics.height())),
                                     {{QStringLiteral("fill"), Colour(brush_)},
                                      {QStringLiteral("stroke"), QStringLiteral("none")}}));
        // SVG places text by its baseline, so the ascent is added to the cell's top: y = 30 with
        // an ascent of 18 gives 47.5. Without stroke "none" the letters would get the group's
        // black outline.
        Element e{QStringLiteral("text"),
                  {{QStringLiteral("x"), Num(corner.x())},
                   {QStringLiteral("y"), Num(corner.y() + metrics.ascent())},
                   {QStringLiteral("font-family"), font.family()},
                   {QStringLiteral("font-size"), Num(font.pixelSize())},
                   {QStringLiteral("fill"), Colour(fontColour_)},
                   {QStringLiteral("stroke"), QStringLiteral("none")}},
                  str};
        if (font.bold())
            e.attributes.emplace_back(QStringLiteral("font-weight"), QStringLiteral("bold"));
        elements_.push_back(std::move(e));
    }

    void Draw(std::int32_t, std::int32_t, const TBitmap&) override
    {
        throw EInternalError("an SVG picture holds no other pictures");
    }

    const std::vector<Element>& Elements() const { return elements_; }

private:
    static Element Rect(const QRectF& r, std::vector<std::pair<QString, QString>> more)
    {
        Element e{QStringLiteral("rect"),
                  {{QStringLiteral("x"), Num(r.x())},
                   {QStringLiteral("y"), Num(r.y())},
                   {QStringLiteral("width"), Num(r.width())},
                   {QStringLiteral("height"), Num(r.height())}},
                  {}};
        // `more` comes after the position and size and must not name them again.
        e.attributes.insert(e.attributes.end(), more.begin(), more.end());
        return e;
    }

    static Element Line(QPointF from, QPointF to, const QString& cap)
    {
        Element e{QStringLiteral("line"),
                  {{QStringLiteral("x1"), Num(from.x())},
                   {QStringLiteral("y1"), Num(from.y())},
                   {QStringLiteral("x2"), Num(to.x())},
                   {QStringLiteral("y2"), Num(to.y())}},
                  {}};
        // With no cap given, the line takes "butt" from the group.
        if (!cap.isEmpty())
            e.attributes.emplace_back(QStringLiteral("stroke-linecap"), cap);
        return e;
    }

    QSize area_;
    // Together with the solid style below, a shape drawn before any brush call is filled white.
    TColor brush_ = clWhite;
    TBrushStyle style_ = TBrushStyle::bsSolid;
    QFont font_;
    QColor fontColour_;
    TPoint pen_;
    std::vector<Element> elements_;
};

QString Length(double pixels, double pixelMm)
{
    // 400 pixels at 0.25 mm give "100mm"; without a pixel size the result is "400", which SVG
    // reads as pixels.
    if (pixelMm > 0)
        return Num(pixels * pixelMm) + QStringLiteral("mm");
    return Num(pixels);
}

} // namespace

QByteArray SvgOfPicture(const VectorPicture& picture, TPoint at, const SvgPage& page)
{
    // The picture's pixels that lie on the area, in the canvas's coordinates.
    const QRectF areaRect(-0.5, -0.5, page.area.width(), page.area.height());
    // Whole numbers are pixel centres here, hence the half pixel at each edge. With an area and a
    // picture both 400 wide and the picture at x = 10, the common part runs from 9.5 to 399.5;
    // moved back by 10 it starts at -0.5 and is 390 wide.
    const QRectF clip = areaRect.intersected(QRectF(at.X - 0.5, at.Y - 0.5, picture.Width(), picture.Height()))
                            .translated(-at.X, -at.Y);
    SvgCanvas canvas(QSize(picture.Width(), picture.Height()));
    // With nothing visible the canvas stays empty, and the document is still written, with its
    // size and title but no drawing.
    if (!page.area.isEmpty() && !clip.isEmpty())
        picture.ReplayOn(canvas);

    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument(QStringLiteral("1.0"), false);
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    // The xml prefix is built into XML and needs no declaration.
    if (!page.language.isEmpty())
        xml.writeAttribute(QStringLiteral("xml:lang"), page.language);
    xml.writeAttribute(QStringLiteral("width"), Length(page.view.width(), page.pixelMm));
    xml.writeAttribute(QStringLiteral("height"), Length(page.view.height(), page.pixelMm));
    // Always in the area's pixels, even when width and height are in millimetres; the viewer
    // scales one to the other. A view at (10, 20) of 380 x 250 pixels at 0.25 mm gives 95mm x
    // 62.5mm and "10 20 380 250".
    xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("%1 %2 %3 %4")
                                                      .arg(Num(page.view.x()), Num(page.view.y()),
                                                           Num(page.view.width()), Num(page.view.height())));
    if (!page.title.isEmpty())
        xml.writeTextElement(QStringLiteral("title"), page.title);
    if (!page.description.isEmpty())
        xml.writeTextElement(QStringLiteral("desc"), page.description);

    if (!canvas.Elements().empty()) {
        xml.writeStartElement(QStringLiteral("defs"));
        xml.writeStartElement(QStringLiteral("clipPath"));
        // The name that the clip-path below refers to; the two must stay the same.
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("area"));
        // Attributes still go to an empty element until the next one is written, and it takes no
        // writeEndElement, so the first call below closes clipPath.
        xml.writeEmptyElement(QStringLiteral("rect"));
        xml.writeAttribute(QStringLiteral("x"), Num(clip.x()));
        xml.writeAttribute(QStringLiteral("y"), Num(clip.y()));
        xml.writeAttribute(QStringLiteral("width"), Num(clip.width()));
        xml.writeAttribute(QStringLiteral("height"), Num(clip.height()));
        xml.writeEndElement();  // clipPath
        xml.writeEndElement();  // defs

        // The canvas's point (x, y) is the centre of the area's pixel (x, y).
        xml.writeStartElement(QStringLiteral("g"));
        xml.writeAttribute(QStringLiteral("transform"), QStringLiteral("translate(%1,%2)")
                                                            .arg(Num(at.X + 0.5), Num(at.Y + 0.5)));
        // The clip rectangle is in the canvas's coordinates, so it is applied inside the shifted
        // group. The attributes set here are defaults that the elements inherit unless they carry
        // their own.
        xml.writeStartElement(QStringLiteral("g"));
        xml.writeAttribute(QStringLiteral("clip-path"), QStringLiteral("url(#area)"));
        xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("#000000"));
        xml.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("1"));
        xml.writeAttribute(QStringLiteral("stroke-linecap"), QStringLiteral("butt"));
        xml.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("miter"));
        // A corner sharper than 60 degrees would have a mitre longer than twice the line width and
        // is cut flat instead.
        xml.writeAttribute(QStringLiteral("stroke-miterlimit"), QStringLiteral("2"));
        for (const Element& e : canvas.Elements()) {
            if (e.text.isEmpty())
                xml.writeEmptyElement(e.name);
            else
                xml.writeStartElement(e.name);
            for (const auto& [name, value] : e.attributes)
                xml.writeAttribute(name, value);
            if (!e.text.isEmpty()) {
                // The writer escapes characters such as "<" and "&" here and in the attributes.
                xml.writeCharacters(e.text);
                xml.writeEndElement();
            }
        }
        xml.writeEndElement();  // g clip-path
        xml.writeEndElement();  // g transform
    }
    xml.writeEndElement();  // svg
    xml.writeEndDocument();
    return bytes;
}

} // namespace rz
