// SPDX-License-Identifier: GPL-3.0-or-later
// The figure saved, copied and printed from the window is the figure the
// drawing area shows: PNG pixel for pixel, SVG with the very vertices the
// drawing made, PDF and the printed page in the figure's colours; failures
// write nothing.
#include "print/printer_page.h"
#include "export_fixture.h"
#include "process_start.h"

#include "figure/figure_svg.h"
#include "figure/recording_canvas.h"
#include "raster/glyph_atlas.h"
#include "platform/graphics/qimage_bitmap.h"

#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPrinter>
#include <QFileInfo>
#include <QDir>
#include <QTemporaryDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <unistd.h>

namespace rz::test {
namespace {

// Sends the figure out by each of its ways (PNG, SVG and PDF files, the clipboard, a printer, the
// command line) and reads the result back to compare it with the drawing area or with freshly
// recorded drawing calls. The fixture's tests act through menu_ on the figure the form holds, so a
// figure has to be set before it is exported. Failures are provoked too: what was on disk or on
// the clipboard must stay, and the messages gathered in reports_ must match. Two tests stand apart
// from the window, one for finding the print module and one for comparing two SVG writers.
const FigureCase kCases[] = {
    {"start", "3", "4", 40, false},
    {"start_leg_theorem", "3", "4", 40, true},
    {"scale_42_ties_to_even", "3", "4", 42, false},
    {"legs_5_12_off_the_area", "5", "12", 40, true},
    {"legs_1_5_and_2_at_100", "1.5", "2", 100, false},
    {"small_legs_leg_theorem", "0.7", "0.3", 5, true},
};

// Pixels inside the shapes for legs 3 and 4 at scale 40 (window_fixture.h).
struct Sample {
    // In pixels of the 791 x 612 area; a test on a larger or smaller image has to convert it
    // first.
    QPoint at;
    // The colours expected with the leg theorem view off and on.
    QColor squares, legTheorem;
};
// Only the two points in the square over c change colour between the views, so they alone tell
// whether the right view was exported.
const Sample kSamples[] = {
    {kInTriangle, kYellow, kYellow},     {kInSquareA, kRed, kRed},          {kInSquareB, kGreen, kGreen},
    {kInSquareCLeft, kBlue, kGreen},     {kInSquareCRight, kBlue, kRed},    {kBackground, kWhite, kWhite},
};

// With -singlefile, pdftoppm adds no page number to the name, so the picture is found at prefix
// plus ".png". On failure the null image returned makes the caller's size check stop the test.
QImage Render(const QString& pdf, const QString& prefix, int dpi)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, prefix});
    // waitForFinished is also false when the program could not be started, so a missing pdftoppm
    // ends up here as well.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm failed (poppler-utils, scripts/deps.sh): " << p.readAllStandardError().toStdString();
        return {};
    }
    return QImage(prefix + QStringLiteral(".png"));
}

TEST_F(ExportTest, PngIsTheDrawingAreaPixelForPixel)
{
    for (const FigureCase& c : kCases) {
        SCOPED_TRACE(c.name);
        SetFigure(c);
        const QString path = Path(QString::fromLatin1(c.name) + QStringLiteral(".png"));
        ASSERT_TRUE(menu_->SaveFigureTo(path));
        const QImage saved(path);
        EXPECT_TRUE(SamePixels(AreaImage(), saved));
        // At the area's device pixel ratio (2 under QT_SCALE_FACTOR=2).
        EXPECT_EQ(saved.width(), qRound(791 * form_->PaintBox1->devicePixelRatioF()));
    }
    // Checked once after the loop: a report raised by any of the figures is still in the list.
    EXPECT_TRUE(reports_.empty());
}

TEST_F(ExportTest, CommandLineExportWithDefaultsIsTheAreaAtStart)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    // Taken without SetFigure, while the window still shows its starting figure; the program below
    // gets no figure options either, so its defaults must agree with the window's.
    const QImage atStart = AreaImage();
    const QString path = Path(QStringLiteral("defaults.png"));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child inherits neither a display nor the platform plugin chosen for this test run, so
    // the export has to manage without them.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(RZ_PROGRAM), {QStringLiteral("--export"), path});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(SamePixels(atStart, QImage(path)));
}

TEST_F(ExportTest, PngAtRatioTwoHasTwiceThePixelsAndTheirResolution)
{
    // 4 and 5 are sides of the 3-4-5 triangle, at scale 40: the figure the sample points belong
    // to.
    FigureInput in{791, 612, 40, 4, 5, false};
    const QImage image = FigureImage(in, 2.0);
    EXPECT_EQ(image.size(), QSize(1582, 1224));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    // 192 dots per inch / 0.0254 metres per inch = 7559.06, stored as a whole number.
    EXPECT_EQ(image.dotsPerMeterX(), 7559);  // 192 dpi
    // pixelColor counts real pixels whatever the device pixel ratio, hence the doubled position.
    for (const Sample& s : kSamples)
        EXPECT_EQ(image.pixelColor(s.at * 2), s.squares) << s.at.x() << "," << s.at.y();
}

// The SVG's shapes: each path of straight segments (closed or not) as its list of points.
std::vector<std::vector<std::int64_t>> SvgPolygons(const QByteArray& svg)
{
    std::vector<std::vector<std::int64_t>> polygons;
    // Only M, L, numbers and separators may stand in the path data, so a path with curves does not
    // match and is left out.
    static const QRegularExpression kPath(QStringLiteral("<path [^>]*d=\"(M[-0-9., L]*)Z?\""));
    static const QRegularExpression kNumber(QStringLiteral("-?[0-9.]+"));
    for (const auto& m : kPath.globalMatch(QString::fromUtf8(svg))) {
        // A flat list x0, y0, x1, y1 and so on, the same form as the arguments of a recorded
        // Polygon call. toLongLong gives 0 for text such as 3.5, so only whole coordinates come
        // through as written.
        std::vector<std::int64_t> points;
        for (const auto& n : kNumber.globalMatch(m.captured(1)))
            points.push_back(n.captured(0).toLongLong());
        // Closed by returning to the first point.
        if (points.size() >= 4 && points[0] == points[points.size() - 2] && points[1] == points.back())
            points.resize(points.size() - 2);
        // For example, M0,0 L10,0 L10,10 L0,0 gives eight numbers; the last two repeat the first
        // two and are dropped, leaving the six of a triangle.
        polygons.push_back(points);
    }
    return polygons;
}

TEST_F(ExportTest, SvgRendersAndHoldsTheDrawnVertices)
{
    for (const FigureCase& c : kCases) {
        SCOPED_TRACE(c.name);
        SetFigure(c);
        const QString path = Path(QString::fromLatin1(c.name) + QStringLiteral(".svg"));
        ASSERT_TRUE(menu_->SaveFigureTo(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();

        // The vertices of every polygon the drawing made, in order.
        CallLog log;
        // The figure is drawn a second time, onto canvases that share one log; the polygons are
        // then picked from the calls logged under "bitmap", not from those under "area".
        RecordingBitmapFactory factory(log);
        RecordingCanvas area(log, "area");
        const Result* values = form_->Engine().Last();
        ASSERT_NE(values, nullptr);
        DrawFigure(values->Figure(791, 612), factory, area);
        // Makes sure the view asked for reached the engine; otherwise file and recording could
        // agree on the wrong view.
        EXPECT_EQ(values->legTheorem, c.legTheorem);
        std::vector<std::vector<std::int64_t>> drawn;
        for (const RecordedCall& call : log.CallsOf("bitmap"))
            if (call.op == "Polygon")
                drawn.push_back(call.args);
        EXPECT_EQ(SvgPolygons(svg), drawn);
        // The letters as text.
        for (const char* letter : {">A<", ">B<", ">C<"})
            EXPECT_TRUE(svg.contains(letter)) << letter;

        QSvgRenderer renderer(svg);
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 791, 612));
        // The sample points fit only legs 3 and 4 at scale 40, which are the cases named
        // "start...". A new case with such a name must keep to that geometry.
        if (std::string_view(c.name).starts_with("start")) {
            QImage image(791, 612, QImage::Format_RGB32);
            // The background sample expects white, so on grey the SVG has to paint its own
            // background to pass.
            image.fill(Qt::gray);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            for (const Sample& s : kSamples)
                EXPECT_EQ(image.pixelColor(s.at), c.legTheorem ? s.legTheorem : s.squares)
                    << s.at.x() << "," << s.at.y();
        }
    }
}

TEST_F(ExportTest, PdfShowsTheFigureInItsColours)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    for (bool legTheorem : {false, true}) {
        SetFigure({"start", "3", "4", 40, legTheorem});
        const QString path = Path(QStringLiteral("figure%1.pdf").arg(legTheorem));
        ASSERT_TRUE(menu_->SaveFigureTo(path));
        // At 96 dpi one page pixel is one pixel of the area (791 pixels are 593.25 points), so the
        // sample points need no conversion.
        const QImage page = Render(path, Path(QStringLiteral("page%1").arg(legTheorem)), 96);
        ASSERT_EQ(page.size(), QSize(791, 612));  // one page the size of the area
        for (const Sample& s : kSamples)
            EXPECT_EQ(page.pixelColor(s.at), legTheorem ? s.legTheorem : s.squares) << s.at.x() << "," << s.at.y();
    }
}

#if !defined(_WIN32)
// The printing module is found beside the program and in the program's
// private library folder (../lib/<arch>/rechtwinkliges-zuvazaz, as
// installed), and nowhere else; a file of its name that is no module is not
// taken.
TEST(PrintModule, FoundBesideTheProgramOrInItsLibraryFolderOnly)
{
    const QString built = QFileInfo(QStringLiteral(RZ_PROGRAM)).absolutePath();
    // Checked first, so that a module that was not built is told apart from one that does not
    // load.
    ASSERT_TRUE(QFileInfo::exists(built + QStringLiteral("/rechtwinkliges-zuvazaz-print.so")));
    EXPECT_NE(LoadPrintModule(built), nullptr);

    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString bin = root.path() + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    // The module was loaded from the build folder just before, so this also shows that an earlier
    // success does not answer for another folder.
    EXPECT_EQ(LoadPrintModule(bin), nullptr);  // none there
    // Installed: lib/<arch>/rechtwinkliges-zuvazaz beside bin, as the package has it.
    const QString installed = root.path() + QStringLiteral("/lib/" RZ_ARCH_FOLDER "rechtwinkliges-zuvazaz");
    ASSERT_TRUE(QDir().mkpath(installed));
    ASSERT_TRUE(QFile::copy(built + QStringLiteral("/rechtwinkliges-zuvazaz-print.so"),
                            installed + QStringLiteral("/rechtwinkliges-zuvazaz-print.so")));
    // The same folder as in the failed call above; only the installed copy is new, so a failure
    // must not be remembered.
    EXPECT_NE(LoadPrintModule(bin), nullptr);

    // A file of the module's name that is no library (another tree, with
    // no library folder beside it).
    QTemporaryDir otherRoot;
    // Under the first root the good copy in lib would be found and hide whether the junk file was
    // refused.
    ASSERT_TRUE(otherRoot.isValid());
    const QString other = otherRoot.path();
    QFile junk(other + QStringLiteral("/rechtwinkliges-zuvazaz-print.so"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    // Closing writes the buffered text out, so the loader meets the junk and not an empty file.
    junk.close();
    EXPECT_EQ(LoadPrintModule(other), nullptr);
}
#endif

TEST_F(ExportTest, PrintingPutsTheFigureFittedAndCentredOnThePage)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path(QStringLiteral("printed.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Left, top, right and bottom all differ, so swapped margins, or centring on the sheet instead
    // of between the margins, would move the figure.
    printer.setPageMargins(QMarginsF(10, 20, 30, 40), QPageLayout::Millimeter);
    PrinterPage printerPage(printer);
    ASSERT_TRUE(menu_->PrintFigureOn(printerPage));
    // At 72 dpi a pixel is one point, and A4 is 595 x 842 points.
    const QImage page = Render(printer.outputFileName(), Path(QStringLiteral("printed")), 72);
    ASSERT_EQ(page.size(), QSize(595, 842));

    // The area of 791 x 612 as large as fits between the margins, centred.
    const double mm = 72 / 25.4;
    const double left = 10 * mm, top = 20 * mm, width = (210 - 40) * mm, height = (297 - 60) * mm;
    // Here 481.9 / 791 = 0.609 is smaller than 671.8 / 612 = 1.098, so the width decides: the
    // figure fills the space between the side margins and is centred only vertically, from about y
    // = 206.
    const double factor = std::min(width / 791, height / 612);
    const double x0 = left + (width - 791 * factor) / 2, y0 = top + (height - 612 * factor) / 2;
    // The half pixel aims at the middle of the area's pixel; int then cuts down to the page pixel
    // holding that point, so (0, 0) lands in column 28.
    const auto onPage = [&](QPoint p) {
        return QPoint(int(x0 + (p.x() + 0.5) * factor), int(y0 + (p.y() + 0.5) * factor));
    };
    for (const Sample& s : kSamples)
        EXPECT_EQ(page.pixelColor(onPage(s.at)), s.squares) << s.at.x() << "," << s.at.y();
    // The square over c spans the columns 296 to 496 of the area.
    const int row = onPage({0, 427}).y();
    // If no blue is found both stay -1 and the comparisons below fail.
    int first = -1, last = -1;
    for (int x = 0; x < page.width(); ++x) {
        const QColor c = page.pixelColor(x, row);
        // The limits leave out edge pixels blended with much white, whose red and green are
        // higher.
        if (c.blue() > 200 && c.red() < 60 && c.green() < 60) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    // About column 209 for the first and 330.5 for the last; two page pixels of tolerance are a
    // little over three pixels of the area.
    EXPECT_NEAR(first, x0 + 296.5 * factor, 2);
    EXPECT_NEAR(last, x0 + 496 * factor, 2);
    EXPECT_TRUE(reports_.empty());
}

TEST_F(ExportTest, CopyPutsTheAreaOnTheClipboardAsImageAndPng)
{
    SetFigure({"start_leg_theorem", "3", "4", 40, true});
    // Emptied first, so that an image left from earlier cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    menu_->CopyFigure();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    EXPECT_TRUE(SamePixels(AreaImage(), qvariant_cast<QImage>(data->imageData())));
    EXPECT_TRUE(SamePixels(AreaImage(), QImage::fromData(data->data(QStringLiteral("image/png")), "PNG")));
}

// A figure the window cannot draw: the same report as a repaint's, and no
// file, no clipboard.
TEST_F(ExportTest, AFailingFigureIsReportedAndNothingIsWritten)
{
    struct Failing {
        const char* legA;
        QString report;
    };
    // Three kinds of failure: a number that can be read but not drawn, a text that is no number,
    // and a number beyond the range of a double.
    const Failing failing[] = {
        {"1e18", QStringLiteral("Ungültige Gleitkommaoperation.")},
        {"abc", QStringLiteral("'abc' ist kein gültiger Gleitkommawert.")},
        {"1e1234", QStringLiteral("Gleitkommaüberlauf.")},
    };
    const QString existing = Path(QStringLiteral("existing.png"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the old contents");
    }
    for (const Failing& f : failing) {
        SCOPED_TRACE(f.legA);
        form_->Edit1->SetText(QString::fromLatin1(f.legA));
        // Set anew for each figure, so a copy that cleared or replaced the clipboard would show.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        reports_.clear();
        for (const char* name : {"new.png", "new.svg", "new.pdf", "existing.png"})
            EXPECT_FALSE(menu_->SaveFigureTo(Path(QString::fromLatin1(name))));
        menu_->CopyFigure();
        QApplication::processEvents();
        // Five reports: one for each of the four saves and one for the copy.
        EXPECT_EQ(ReportTexts(), std::vector<QString>(5, f.report));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("existing.png")});
        QFile f2(existing);
        ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
        EXPECT_EQ(f2.readAll(), QByteArray("the old contents"));
    }
}

TEST_F(ExportTest, AnUnwritablePlaceIsReportedAndChangesNothing)
{
    const QString missingDir = Path(QStringLiteral("no such folder/figure.png"));
    EXPECT_FALSE(menu_->SaveFigureTo(missingDir));
    // A folder already bears the name of the file to be written, so here the parent folder exists
    // and the target itself is the obstacle.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("a folder.png")));
    EXPECT_FALSE(menu_->SaveFigureTo(Path(QStringLiteral("a folder.png"))));
    QApplication::processEvents();
    ASSERT_EQ(reports_.size(), 2u);
    EXPECT_TRUE(reports_[0].text.startsWith(QStringLiteral("'") + missingDir +
                                            QStringLiteral("' kann nicht gespeichert werden: ")))
        << reports_[0].text.toStdString();
    EXPECT_TRUE(reports_[0].text.endsWith(QLatin1Char('.')));
    EXPECT_EQ(reports_[0].caption, QStringLiteral("Rechtwinkliges Zuvazaz"));
    EXPECT_TRUE(reports_[1].text.contains(QStringLiteral("kann nicht gespeichert werden")));
    // Hidden entries are listed too, so a temporary file left behind by the failed save would
    // show.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("a folder.png")});

    // The report speaks the window's language.
    form_->RadioGroup1->SetItemIndex(4);
    // Drops the two German reports, so that the first entry is the new one.
    reports_.clear();
    EXPECT_FALSE(menu_->SaveFigureTo(missingDir));
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_TRUE(reports_[0].text.startsWith(QStringLiteral("Невозможно сохранить '"))) << reports_[0].text.toStdString();
}

TEST_F(ExportTest, AReadOnlyFileIsNotReplaced)
{
    // Permission bits do not stop root, so the save would not fail.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write every file";
    const QString path = Path(QStringLiteral("read-only.png"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    // The folder stays writable, so a new file could still be renamed over this one; the save has
    // to respect the file's own permission.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    EXPECT_FALSE(menu_->SaveFigureTo(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("kept"));
    EXPECT_EQ(reports_.size(), 1u);
}

TEST_F(ExportTest, SavingReplacesAnExistingFileWholeAndLeavesNoTemporaryFile)
{
    const QString path = Path(QStringLiteral("figure.svg"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Were the file overwritten in place without being shortened, a tail of x would remain
        // after the drawing, and the search for "xxxx" below would find it.
        f.write(QByteArray(100000, 'x'));  // longer than the drawing
    }
    ASSERT_TRUE(menu_->SaveFigureTo(path));
    QSvgRenderer renderer(path);
    EXPECT_TRUE(renderer.isValid());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("xxxx"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("figure.svg")});
}

// The web page's SVG (the letters' font as the raster canvas's atlas
// recorded it) is byte for byte the desktop's (the font the system resolves),
// for the figure's views, a figure beyond the area, texts with XML's special
// characters and none at all.
TEST(FigureSvgWithoutQt, TheSameBytesAsTheDesktopsSvg)
{
    const graphics::GlyphAtlas& atlas = graphics::FigureGlyphs();
    const SvgFont font{std::string(atlas.family), atlas.pixelSize, atlas.ascent, atlas.cellHeight,
                       [&atlas](std::string_view text) {
                           // A text's width is the plain sum of its glyphs' advances. Find's
                           // result is used directly, so each character measured must be in the
                           // atlas; the cast keeps codes above 127 from turning negative.
                           int width = 0;
                           for (const char c : text)
                               width += atlas.Find(static_cast<unsigned char>(c))->advance;
                           return width;
                       }};
    // The fourth has legs 3 and 40 (3² + 40² = 1609, the square of 40.112...); at scale 100 the
    // longer one takes 4000 pixels, far beyond the area. The last is a tiny area, where 5 x 9 = 45
    // exceeds the width of 37.
    const FigureInput inputs[] = {
        {791, 612, 40, 4.0, 5.0, false},
        {791, 612, 40, 4.0, 5.0, true},
        {791, 612, 5, 20.0, 25.0, false},
        {791, 612, 100, 3.0, 40.11234224026316, false},
        {37, 23, 9, 4.0, 5.0, true},
    };
    const SvgWords words[] = {
        {"Right triangle", "The right angle is at the top, at C.", "en"},
        {"<a & \"b\">", "line\nbreak\ttab", "ru"},
        {"", "", ""},
    };
    for (const FigureInput& in : inputs)
        for (const SvgWords& w : words) {
            // The desktop's writer takes the words as QString, the page's as std::string. Both get
            // the same three, so a difference in the bytes comes from the writers or their fonts.
            FigureOutput out;
            out.title = QString::fromStdString(w.title);
            out.description = QString::fromStdString(w.description);
            out.language = QString::fromStdString(w.language);
            const QByteArray desktop = FigureFileBytes(in, FigureFormat::Svg, out);
            const std::string page = FigureSvg(in, font, w);
            EXPECT_EQ(page, desktop.toStdString()) << in.width << " x " << in.height << ", scale " << in.scale;
        }
}

} // namespace
} // namespace rz::test
