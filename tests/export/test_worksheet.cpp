// SPDX-License-Identifier: GPL-3.0-or-later
// The figure for worksheets: vector output with nothing outside the figure's
// own pixels at any zoom, true size on paper, the picture cropped to the
// figure, the fitting scale and the PNG's resolution on the command line, and
// a clean SVG with the figure's description.
#include "print/printer_page.h"
#include "export_fixture.h"
#include "process_start.h"

#include "language/figure_description.h"
#include "output/fit_scale.h"

#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <array>
#include <climits>
#include <cmath>

namespace rz::test {
namespace {

// rsvg-convert at `zoom` times the SVG's own size.
QImage RenderSvg(const QString& svg, double zoom, const QString& png)
{
    QProcess p;
    p.start(QStringLiteral("rsvg-convert"),
            {QStringLiteral("-z"), QString::number(zoom, 'f', 4), QStringLiteral("-b"), QStringLiteral("white"),
             QStringLiteral("-o"), png, svg});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "rsvg-convert failed (librsvg2-bin, scripts/deps.sh): "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

QImage RenderPdf(const QString& pdf, int dpi, const QString& prefix)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, prefix});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm failed (poppler-utils, scripts/deps.sh): " << p.readAllStandardError().toStdString();
        return {};
    }
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The page size pdfinfo reports, in points.
QSizeF PdfPageSize(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdfinfo failed (poppler-utils)";
        return {};
    }
    static const QRegularExpression kSize(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    const QRegularExpressionMatch m = kSize.match(QString::fromUtf8(p.readAllStandardOutput()));
    if (!m.hasMatch()) {
        ADD_FAILURE() << "no page size";
        return {};
    }
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Attribute(const QByteArray& svg, const char* name)
{
    const QRegularExpression re(QStringLiteral("<svg [^>]*\\b%1=\"([^\"]*)\"").arg(QString::fromLatin1(name)));
    return re.match(QString::fromUtf8(svg)).captured(1);
}

QRectF ViewBox(const QByteArray& svg)
{
    const QStringList v = Attribute(svg, "viewBox").split(QLatin1Char(' '));
    if (v.size() != 4)
        return {};
    return QRectF(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble());
}

bool White(QRgb p)
{
    return qRed(p) >= 250 && qGreen(p) >= 250 && qBlue(p) >= 250;
}

// Every pixel of `image` (of the view `view` at `zoom` device pixels per
// pixel, the last row and column perhaps partly on it) that is not white
// lies on the figure's extent, one pixel of smoothing around it allowed; and
// some do.
::testing::AssertionResult NothingOutsideTheFigure(const QImage& image, const QRect& view, double zoom,
                                                   const FigureExtent& e)
{
    if (image.width() != std::ceil(view.width() * zoom - 1e-6) ||
        image.height() != std::ceil(view.height() * zoom - 1e-6))
        return ::testing::AssertionFailure() << "size " << image.width() << "x" << image.height();
    int inside = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (White(row[x]))
                continue;
            const double ax = view.left() + double(x) / zoom, ay = view.top() + double(y) / zoom;
            if (ax < double(e.left - 1) || ax > double(e.right + 2) || ay < double(e.top - 1) ||
                ay > double(e.bottom + 2))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") " << std::hex << row[x]
                                                     << " outside the figure";
            ++inside;
        }
    }
    if (inside == 0)
        return ::testing::AssertionFailure() << "no figure";
    return ::testing::AssertionSuccess();
}

const FigureCase kInsideCases[] = {
    {"start", "3", "4", 40, false},
    {"start_leg_theorem", "3", "4", 40, true},
    {"scale_42_ties_to_even", "3", "4", 42, false},
    {"small_legs_leg_theorem", "0.7", "0.3", 5, true},
};

TEST_F(ExportTest, SvgAndPdfShowNothingOutsideTheFigureAtAnyZoom)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    for (const FigureCase& c : kInsideCases) {
        for (bool crop : {false, true}) {
            // Cropped: one figure with the squares, one with the rectangles.
            if (crop && std::string_view(c.name) != "start" && std::string_view(c.name) != "small_legs_leg_theorem")
                continue;
            SCOPED_TRACE(std::string(c.name) + (crop ? " cropped" : ""));
            SetFigure(c);
            menu_->SetCrop(crop);
            const std::optional<FigureInput> in = menu_->FigureAsItStands();
            ASSERT_TRUE(in);
            const FigureExtent extent = ExtentOf(*in, FigureLetterCells());
            const QRect view = FigureView(*in, crop);
            const QString name = QString::fromLatin1(c.name) + (crop ? QStringLiteral("-crop") : QString());
            ASSERT_TRUE(menu_->SaveFigureTo(Path(name + QStringLiteral(".svg"))));
            ASSERT_TRUE(menu_->SaveFigureTo(Path(name + QStringLiteral(".pdf"))));
            // 1x to 4x, and 150 dpi, where the page's last row lies partly on it.
            for (const int dpi : {96, 150, 192, 288, 384}) {
                SCOPED_TRACE(dpi);
                const double zoom = dpi / 96.0;
                const QString at = name + QString::number(dpi);
                EXPECT_TRUE(NothingOutsideTheFigure(
                    RenderSvg(Path(name + QStringLiteral(".svg")), zoom, Path(at + QStringLiteral("-svg.png"))), view,
                    zoom, extent));
                EXPECT_TRUE(NothingOutsideTheFigure(
                    RenderPdf(Path(name + QStringLiteral(".pdf")), dpi, Path(at + QStringLiteral("-pdf"))), view,
                    zoom, extent));
            }
        }
    }
    EXPECT_TRUE(reports_.empty());
}

// A figure larger than the area: what lies outside is cut at its edge, in
// the SVG as on the screen (the colours where the shapes cross the edge).
TEST_F(ExportTest, ShapesCrossingTheEdgeAreCutThere)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    SetFigure({"legs_5_12_off_the_area", "5", "12", 40, false});
    ASSERT_TRUE(menu_->SaveFigureTo(Path(QStringLiteral("off.svg"))));
    const QImage svg = RenderSvg(Path(QStringLiteral("off.svg")), 1, Path(QStringLiteral("off.png")));
    ASSERT_EQ(svg.size(), QSize(791, 612));
    const QImage area = AreaImage();
    // The bottom row: the square over c on the screen and in the drawing.
    int same = 0, coloured = 0;
    for (int x = 0; x < 791; ++x) {
        const QRgb want = area.pixel(x, 611);
        if (White(want))
            continue;
        ++coloured;
        const QRgb got = svg.pixel(x, 611);
        same += std::abs(qRed(got) - qRed(want)) + std::abs(qGreen(got) - qGreen(want)) +
                        std::abs(qBlue(got) - qBlue(want)) < 60;
    }
    EXPECT_GT(coloured, 100);
    EXPECT_GT(same, coloured * 9 / 10);
}

TEST_F(ExportTest, TrueSizeMakesOneUnitTheLengthAskedFor)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    struct Case {
        QStringList options;
        double unitMm;
        QRect view;  // in area pixels at scale 40
    };
    const std::optional<FigureInput> in = menu_->FigureAsItStands();
    ASSERT_TRUE(in);
    const QRect cropped = FigureView(*in, true);
    const Case cases[] = {
        {{"--unit-mm", "10"}, 10, QRect(0, 0, 791, 612)},
        {{"--unit-mm", "10", "--crop"}, 10, cropped},
        {{"--unit-mm", "2.5", "--crop"}, 2.5, cropped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const Outcome pdf = RunProgram(QStringList{"--export", "t.pdf"} + c.options, "C.UTF-8", dir_.path());
        const Outcome svg = RunProgram(QStringList{"--export", "t.svg"} + c.options, "C.UTF-8", dir_.path());
        const Outcome png = RunProgram(QStringList{"--export", "t.png", "--ratio", "2"} + c.options, "C.UTF-8",
                                       dir_.path());
        ASSERT_EQ(pdf.exitCode, 0) << pdf.err.toStdString();
        ASSERT_EQ(svg.exitCode, 0) << svg.err.toStdString();
        ASSERT_EQ(png.exitCode, 0) << png.err.toStdString();
        // Units in the view: pixels / scale.
        const double unitsWide = c.view.width() / 40.0, unitsHigh = c.view.height() / 40.0;

        const QSizeF page = PdfPageSize(Path(QStringLiteral("t.pdf")));
        EXPECT_NEAR(page.width() * 25.4 / 72 / unitsWide, c.unitMm, 0.01);
        EXPECT_NEAR(page.height() * 25.4 / 72 / unitsHigh, c.unitMm, 0.01);

        const QByteArray svgBytes = ReadAll(Path(QStringLiteral("t.svg")));
        const QString width = Attribute(svgBytes, "width"), height = Attribute(svgBytes, "height");
        ASSERT_TRUE(width.endsWith(QStringLiteral("mm"))) << width.toStdString();
        ASSERT_TRUE(height.endsWith(QStringLiteral("mm"))) << height.toStdString();
        EXPECT_EQ(ViewBox(svgBytes), QRectF(c.view));
        EXPECT_NEAR(width.chopped(2).toDouble() / unitsWide, c.unitMm, 0.01);
        EXPECT_NEAR(height.chopped(2).toDouble() / unitsHigh, c.unitMm, 0.01);

        // 80 device pixels per unit of 10 mm: 8 per millimetre.
        const QImage image(Path(QStringLiteral("t.png")));
        EXPECT_EQ(image.size(), c.view.size() * 2);
        EXPECT_EQ(image.dotsPerMeterX(), std::lround(2 * 40 * 1000 / c.unitMm));
        EXPECT_EQ(image.dotsPerMeterY(), std::lround(2 * 40 * 1000 / c.unitMm));
    }
}

// How many pixels of `page` are nearest to each of the figure's colours
// (white, black, yellow, red, green, blue): a smoothed edge counts for each
// colour as far as it is that colour.
std::array<qint64, 6> NearestColourCounts(const QImage& page)
{
    const QColor palette[] = {kWhite, QColor(Qt::black), kYellow, kRed, kGreen, kBlue};
    std::array<qint64, 6> counts{};
    for (int y = 0; y < page.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (row[x] == 0xFFFFFFFF) {
                ++counts[0];
                continue;
            }
            int best = 0, bestDistance = INT_MAX;
            for (int i = 0; i < 6; ++i) {
                const int r = qRed(row[x]) - palette[i].red(), g = qGreen(row[x]) - palette[i].green(),
                          bl = qBlue(row[x]) - palette[i].blue();
                if (r * r + g * g + bl * bl < bestDistance) {
                    bestDistance = r * r + g * g + bl * bl;
                    best = i;
                }
            }
            ++counts[best];
        }
    }
    return counts;
}

// The side of a square that fills `count` pixels of a page of `dotsPerMm`
// inside its outline of `penMm` (half of which lies inside).
double SquareSideMm(qint64 count, double dotsPerMm, double penMm)
{
    return std::sqrt(double(count)) / dotsPerMm + penMm;
}

TEST_F(ExportTest, PrintedAtTrueSizeTheLegsMeasureThirtyAndFortyMillimetres)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    menu_->SetTrueSize(true);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path(QStringLiteral("true-size.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    PrinterPage printerPage(printer);
    ASSERT_TRUE(menu_->PrintFigureOn(printerPage));
    constexpr int kDpi = 254;  // 10 dots a millimetre
    const QImage page = RenderPdf(printer.outputFileName(), kDpi, Path(QStringLiteral("true-size")));
    ASSERT_EQ(page.width(), 2100);
    ASSERT_NEAR(page.height(), 2970, 1);  // 841.89 points
    // The pen, one pixel at scale 40, is 0.25 mm; half of it lies inside.
    const std::array<qint64, 6> counts = NearestColourCounts(page);
    EXPECT_NEAR(SquareSideMm(counts[3], 10, 0.25), 30, 0.15);  // red, over a
    EXPECT_NEAR(SquareSideMm(counts[4], 10, 0.25), 40, 0.15);  // green, over b
    EXPECT_NEAR(SquareSideMm(counts[5], 10, 0.25), 50, 0.2);   // blue, over c, the height across it
    // Nothing on the page outside the figure: the page's edges stay white.
    for (int x = 0; x < page.width(); ++x) {
        ASSERT_TRUE(White(page.pixel(x, 0))) << x;
        ASSERT_TRUE(White(page.pixel(x, page.height() - 1))) << x;
    }
    EXPECT_TRUE(reports_.empty());

    // Legs 9 and 12 at 1 cm a unit do not fit an A4 page: said, not printed.
    SetFigure({"legs_9_12", "9", "12", 40, false});
    printer.setOutputFileName(Path(QStringLiteral("too-large.pdf")));
    EXPECT_FALSE(menu_->PrintFigureOn(printerPage));
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_TRUE(reports_[0].text.startsWith(QStringLiteral("Bei 1 Einheit = 1 cm braucht die Figur ")))
        << reports_[0].text.toStdString();
    EXPECT_TRUE(reports_[0].text.contains(QStringLiteral("Platz für 190.0 × 277.0 mm")))
        << reports_[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(printer.outputFileName()));
}

// The cropped picture is the area's pixels inside the layout's box and the
// margin, exactly; the SVG's view the same box.
TEST_F(ExportTest, CropCutsThePictureToTheFiguresBox)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    const FigureCase cases[] = {
        {"start", "3", "4", 40, false},
        {"leg_theorem_scale_70", "3", "4", 70, true},
        {"small_legs", "0.7", "0.3", 5, false},
        {"legs_5_12_off_the_area", "5", "12", 40, true},
    };
    menu_->SetCrop(true);
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetFigure(c);
        const std::optional<FigureInput> in = menu_->FigureAsItStands();
        ASSERT_TRUE(in);
        const FigureExtent e = ExtentOf(*in, FigureLetterCells());
        const QRect box = QRect(QPoint(int(e.left) - kCropMargin, int(e.top) - kCropMargin),
                                QPoint(int(e.right) + kCropMargin, int(e.bottom) + kCropMargin))
                              .intersected(QRect(0, 0, 791, 612));
        const QString png = Path(QString::fromLatin1(c.name) + QStringLiteral(".png"));
        ASSERT_TRUE(menu_->SaveFigureTo(png, 1));
        EXPECT_TRUE(SamePixels(AreaImage().copy(box), QImage(png)));
        const QString svg = Path(QString::fromLatin1(c.name) + QStringLiteral(".svg"));
        ASSERT_TRUE(menu_->SaveFigureTo(svg));
        EXPECT_EQ(ViewBox(ReadAll(svg)), QRectF(box));
        // The command line's --crop cuts the same.
        QStringList options = {"--export", "cli.png", "--crop", "--leg-a", c.legA, "--leg-b", c.legB,
                               "--scale", QString::number(c.scale)};
        if (c.legTheorem)
            options.append(QStringLiteral("--leg-theorem"));
        const Outcome run = RunProgram(options, "C.UTF-8", dir_.path());
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(SamePixels(AreaImage().copy(box), QImage(Path(QStringLiteral("cli.png")))));
    }
    // Copying crops as saving does.
    SetFigure({"start", "3", "4", 40, false});
    menu_->CopyFigure();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QImage copied = QImage::fromData(data->data(QStringLiteral("image/png")), "PNG");
    EXPECT_EQ(copied.size(), FigureView(*menu_->FigureAsItStands(), true).size());
    EXPECT_TRUE(reports_.empty());
}

// --scale fit: the scale the window's "fit scale" sets for the same area.
TEST_F(ExportTest, ScaleFitIsTheWindowsFit)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    const FigureCase cases[] = {
        {"legs_9_40", "9", "40", 40, false},
        {"legs_5_12", "5", "12", 40, true},
        {"small_legs", "0.7", "0.3", 40, false},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetFigure(c);
        menu_->FitScaleToArea();
        Repaint();
        QStringList options = {"--export", "fit.png", "--leg-a", c.legA, "--leg-b", c.legB, "--scale", "fit"};
        if (c.legTheorem)
            options.append(QStringLiteral("--leg-theorem"));
        const Outcome run = RunProgram(options, "C.UTF-8", dir_.path());
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(SamePixels(AreaImage(), QImage(Path(QStringLiteral("fit.png")))))
            << "window's scale " << form_->UpDown1->Position();
    }
    EXPECT_TRUE(reports_.empty());
}

// --ratio 2: the figure drawn by its own rules at the device pixel ratio 2;
// under a scale factor of 2 the very pixels of the area.
TEST_F(ExportTest, RatioTwoIsTheAreaAtRatioTwo)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    const Outcome run = RunProgram({"--export", "r2.png", "--ratio", "2"}, "C.UTF-8", dir_.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage png(Path(QStringLiteral("r2.png")));
    EXPECT_TRUE(SamePixels(FigureImage({791, 612, 40, 4, 5, false}, 2.0), png));
    if (form_->PaintBox1->devicePixelRatioF() == 2) {
        EXPECT_TRUE(SamePixels(AreaImage(), png));
    }
    // Saved from the window at twice and four times the pixels.
    for (int ratio : {2, 4}) {
        const QString path = Path(QStringLiteral("window%1.png").arg(ratio));
        ASSERT_TRUE(menu_->SaveFigureTo(path, ratio));
        EXPECT_TRUE(SamePixels(FigureImage({791, 612, 40, 4, 5, false}, ratio), QImage(path)));
    }
}

// The SVG as written: SVG 1.1, the clip, the description in the window's
// language, no empty groups, nothing of a generator.
TEST_F(ExportTest, SvgIsCleanAndDescribesTheFigure)
{
    for (int language : {0, 4}) {
        SCOPED_TRACE(language);
        form_->RadioGroup1->SetItemIndex(language);
        form_->RadioGroup1Click(nullptr);
        const QString path = Path(QStringLiteral("described%1.svg").arg(language));
        ASSERT_TRUE(menu_->SaveFigureTo(path));
        const QByteArray svg = ReadAll(path);
        EXPECT_FALSE(svg.contains("Generated with Qt"));
        EXPECT_EQ(Attribute(svg, "version"), QStringLiteral("1.1"));
        EXPECT_TRUE(svg.contains("<clipPath id=\"area\">"));
        const FigureText expected = DescribeFigure(LanguageAt(language), {"3", "4", "5", "2.4", "1.8", "3.2"}, false);
        QXmlStreamReader xml(svg);
        QString title, desc, lang;
        std::vector<int> children;  // of the open elements
        std::vector<QString> names;
        int emptyGroups = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (!children.empty())
                    ++children.back();
                if (xml.name() == QLatin1String("svg"))
                    lang = xml.attributes().value(QStringLiteral("xml:lang")).toString();
                names.push_back(xml.name().toString());
                children.push_back(0);
                if (names.back() == QLatin1String("title"))
                    title = xml.readElementText();
                else if (names.back() == QLatin1String("desc"))
                    desc = xml.readElementText();
                else
                    continue;
                names.pop_back();
                children.pop_back();
            } else if (xml.isEndElement()) {
                emptyGroups += names.back() == QLatin1String("g") && children.back() == 0;
                names.pop_back();
                children.pop_back();
            }
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(title, expected.name);
        EXPECT_EQ(desc, expected.description);
        EXPECT_EQ(lang, language == 0 ? QStringLiteral("de") : QStringLiteral("ru"));
        EXPECT_EQ(emptyGroups, 0);
    }
}

TEST(Worksheet, TheProgramNeedsNoQtSvg)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(RZ_PROGRAM)});
    ASSERT_TRUE(ldd.waitForFinished(30000));
    const QString libraries = QString::fromUtf8(ldd.readAllStandardOutput());
    ASSERT_TRUE(libraries.contains(QStringLiteral("libQt6Gui"))) << libraries.toStdString();
    EXPECT_FALSE(libraries.contains(QStringLiteral("libQt6Svg"))) << libraries.toStdString();
}

} // namespace
} // namespace rz::test
